// The bare-tube form: layout, fluid types, units, Clear, the .e01 data file
// and the report sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "exchanger/bare_tube.h"
#include "exchanger/forms.h"
#include "shell/core/program.h"
#include "tests/support/files.h"

using namespace shell;

namespace {

// Each test gets its own scripted UI and program, opened on the bare-tube form. f stays null until
// SetUp has clicked the main window's menu item that shows the form.
struct BareTube : ::testing::Test {
    ScriptUi ui;
    // Declared after ui because members are initialised in declaration order, so ui already exists
    // when the program is built on it.
    std::unique_ptr<Program> program = makeTamsoltProgram(ui);
    Form* f = nullptr;
    void SetUp() override
    {
        // The program is started first. Then the CDoubbare item on MDIForm1 opens the form that
        // form("Form2") hands back.
        program->start();
        program->form("MDIForm1").click("CDoubbare");
        f = &program->form("Form2");
    }
    // Types a full water/water input set with setText only. The fluid types, metalcond (45) and
    // the property boxes keep their fresh state. With these inputs Calculate gives the 19.4 %
    // overdesign that the Clear and report tests expect.
    void fill()
    {
        // Box name and text pairs, typed in this order; no combo is picked here.
        const std::pair<const char*, const char*> boxes[] = {
            {"tag1", "E-101"},        {"description", "Cooler"}, {"duty", "100"},        {"tubeindia", "35"},
            {"tubeoutdia", "42"},     {"shellindia", "62"},     {"length", "6"},        {"hairpin", "2"},
            {"tubetempin", "20"},     {"tubetempout", "40"},    {"sheltempin", "80"},   {"sheltempout", "60"},
            {"tubeflow", "4300"},     {"shelflow", "4300"},     {"tubefouling", "0.0002"}, {"shelfouling", "0.0002"},
        };
        for (const auto& [b, t] : boxes) f->setText(b, t);
    }
};

// The seven fluid property boxes of each side, in the same order: index i names the same property
// in both arrays. The open[7] flags of the fluid-type cases follow this order.
constexpr const char* kTubeProps[] = {"tubevisc", "tubeviscmet", "tubedensity", "tubespheat",
                                      "tubecond", "tubevapden",  "tubevapvis"};
constexpr const char* kShellProps[] = {"shelvisc", "shelviscmet", "sheldensity", "shelspheat",
                                       "shelcond", "shelvapden",  "shelvapvis"};

// Files go to the system temp directory, and the tests that write them remove them at their end.
std::string tempPath(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / ("tamsolt_test_" + name)).string();
}

using testsupport::slurp;

}  // namespace

// A fresh form shows SI captions, yet neither unit item is checked. Property boxes read "N/A", and
// result boxes are empty, locked, coloured alike and share one left edge.
TEST_F(BareTube, FreshForm)
{
    EXPECT_EQ(f->caption(), "Bare Tube Double Pipe Exchanger - A");
    EXPECT_EQ(f->spec().width, 11460);
    EXPECT_EQ(f->spec().height, 9150);
    EXPECT_EQ(f->text("Label1"), "RATING OF BARE TUBE DOUBLE PIPE HEAT EXCHANGER");
    // Both fluid-type combos start on Water with the same four items, and the labels that echo
    // them (Label24 tube, Label25 annulus) say Water too.
    for (const char* combo : {"Combo1", "Combo2"}) {
        EXPECT_EQ(f->text(combo), "Water");
        EXPECT_EQ(f->control(combo).items,
                  (std::vector<std::string>{"Water", "Other fluid", "Cond vertical", "Cond horizontal"}));
    }
    EXPECT_EQ(f->text("Label24"), "Water");
    EXPECT_EQ(f->text("Label25"), "Water");
    EXPECT_EQ(f->text("metalcond"), "45");
    EXPECT_EQ(f->control("metalcond").back, (Rgb{255, 255, 0}));
    // Only the tube side's lock is checked here; the shell boxes are checked for their text alone.
    for (const char* b : kTubeProps) {
        EXPECT_EQ(f->text(b), "N/A") << b;
        EXPECT_TRUE(f->control(b).locked) << b;
    }
    for (const char* b : kShellProps) EXPECT_EQ(f->text(b), "N/A") << b;
    for (const char* r : {"tubenre", "tpdropnre", "tubehi", "tubehio", "tubeff", "tubeprdrop", "shelnre", "spdropnre",
                          "shelho", "shelff", "shelprdrop", "lmtd", "overallu", "surarea", "overdes"}) {
        EXPECT_EQ(f->text(r), "") << r;
        EXPECT_TRUE(f->control(r).locked) << r;
        EXPECT_EQ(f->control(r).back, (Rgb{255, 128, 128})) << r;
        EXPECT_EQ(f->control(r).spec.left, 3840) << r;
    }
    // Label68 and Label72 differ by one space. After an SI click Label68 takes Label72's spelling,
    // as the unit test shows.
    EXPECT_EQ(f->text("Label68"), "W/(m\u00b2 \u00b0C)");
    EXPECT_EQ(f->text("Label72"), "W/(m\u00b2\u00b0C)");
    EXPECT_FALSE(f->checked("CSIUnit"));
    EXPECT_FALSE(f->checked("CEngUnit"));
    EXPECT_EQ(f->control("shelvapvis").spec.left, 4680);
    EXPECT_EQ(f->control("shelvapvis").spec.top, 5880);
    EXPECT_EQ(f->control("overdes").spec.top, 4800);
    EXPECT_EQ(f->control("Image1").spec.picture, "Hairpin.gif");
    EXPECT_EQ(f->control("CExit").spec.shortcut, "Ctrl+X");
    EXPECT_EQ(f->control("CEngUnit").spec.shortcut, "Ctrl+E");
}

// The cases run one after another on the same form, so each starts from what the previous pick
// left. The last one, Water on the tube side, locks boxes that earlier cases opened.
TEST_F(BareTube, FluidTypesOpenAndLockTheirBoxes)
{
    // Expected state of the seven property boxes: true = open and empty.
    struct Case {
        bool tube;
        const char* type;
        // open[i] follows the kTubeProps/kShellProps order. Other fluid opens the first five and
        // leaves the two vapor boxes at N/A. Cond vertical keeps specific heat (index 3) locked,
        // and Cond horizontal on the tube side opens all seven.
        bool open[7];
    } const cases[] = {
        {true, "Other fluid", {true, true, true, true, true, false, false}},
        {true, "Cond vertical", {true, true, true, false, true, true, true}},
        {true, "Cond horizontal", {true, true, true, true, true, true, true}},
        {false, "Cond horizontal", {true, true, true, false, true, true, true}},
        {false, "Other fluid", {true, true, true, true, true, false, false}},
        {true, "Water", {false, false, false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        // References to the arrays themselves, so boxes[i] and others[i] index the seven names.
        const auto& boxes = c.tube ? kTubeProps : kShellProps;
        const auto& others = c.tube ? kShellProps : kTubeProps;
        // Snapshot of the opposite side, compared after the pick to show that a pick touches only
        // its own side.
        std::vector<std::string> before;
        for (const char* b : others) before.push_back(f->text(b));
        // Every box of the side, locked or not, gets "7" first. An opened box that then reads ""
        // proves the pick empties it rather than keeping the typed text.
        for (const char* b : boxes) f->setText(b, "7");  // typed values are discarded
        // ASSERT stops the test if the item is not in the list, since the checks below would then
        // mean nothing.
        ASSERT_TRUE(f->pickText(c.tube ? "Combo1" : "Combo2", c.type));
        EXPECT_EQ(f->text(c.tube ? "Label24" : "Label25"), c.type);
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(f->text(boxes[i]), c.open[i] ? "" : "N/A") << c.type << " " << boxes[i];
            EXPECT_EQ(f->control(boxes[i]).locked, !c.open[i]) << c.type << " " << boxes[i];
        }
        for (int i = 0; i < 7; ++i) EXPECT_EQ(f->text(others[i]), before[static_cast<size_t>(i)]);
    }
    // Typing into the box without picking changes nothing.
    f->setText("Combo1", "Other fluid");
    // Setting the combo text is not a pick: the label and the locked boxes keep their state.
    EXPECT_EQ(f->text("Label24"), "Water");
    EXPECT_EQ(f->text("tubevisc"), "N/A");
}

// The English item rewrites the captions and puts 26 in metalcond over the typed 16. It leaves
// typed values such as the 35 bore unconverted.
TEST_F(BareTube, UnitItemsRewriteCaptionsAndResetMetalConductivity)
{
    fill();
    f->setText("metalcond", "16");
    f->click("CEngUnit");
    EXPECT_TRUE(f->checked("CEngUnit"));
    EXPECT_FALSE(f->checked("CSIUnit"));
    EXPECT_EQ(f->text("metalcond"), "26");
    EXPECT_EQ(f->text("tubeindia"), "35");
    const std::pair<const char*, const char*> eng[] = {
        {"Label26", "Btu/h"}, {"Label27", "in"}, {"Label29", "ft"}, {"Label30", "\u00b0F"}, {"Label32", "lb/h"},
        {"Label33", "cP"}, {"Label35", "lb/ft\u00b3"}, {"Label36", "Btu/(lb \u00b0F)"},
        {"Label37", "(ft\u00b2h\u00b0F)/Btu"}, {"Label38", "Btu/(ft h\u00b0F)"}, {"Label46", "Btu/(ft h\u00b0F)"},
        {"Label68", "Btu/(h ft\u00b2\u00b0F)"}, {"Label71", "psi"}, {"Label75", "\u00b0F"}, {"Label77", "ft\u00b2"},
    };
    // Fifteen of the captions are checked here; unitCaptions holds 24 in all.
    for (const auto& [l, c] : eng) EXPECT_EQ(f->text(l), c) << l;
    // metalcond gets 20 so that the SI click can be seen to reset it to 45. Two SI clicks in a row
    // still leave the SI captions, so a second click does not switch back to English.
    f->setText("metalcond", "20");
    f->click("CSIUnit");
    f->click("CSIUnit");
    EXPECT_EQ(f->text("metalcond"), "45");
    EXPECT_EQ(f->text("Label27"), "mm");
    EXPECT_EQ(f->text("Label68"), "W/(m\u00b2\u00b0C)");
    EXPECT_EQ(f->text("Label37"), "(m\u00b2 \u00b0C)/W");
    EXPECT_EQ(exchanger::BareTubeForm::unitCaptions().size(), 24u);
}

// Clear empties typed inputs, property boxes and results. It keeps the tag, description, metal
// conductivity, fluid-type labels and lock state.
TEST_F(BareTube, ClearEmptiesInputsAndResultsKeepsTheRest)
{
    fill();
    f->click("Calculate");
    // The ASSERT confirms the results were filled, so their emptiness afterwards comes from Clear.
    ASSERT_EQ(f->text("overdes"), "19.4");
    f->click("Clear");
    for (const char* b : {"tubeindia", "duty", "hairpin", "tubevisc", "shelviscmet", "tubevapvis", "tubefouling",
                          "tubenre", "shelff", "lmtd", "overallu", "surarea", "overdes"})
        EXPECT_EQ(f->text(b), "") << b;
    EXPECT_EQ(f->text("tag1"), "E-101");
    EXPECT_EQ(f->text("description"), "Cooler");
    EXPECT_EQ(f->text("metalcond"), "45");
    EXPECT_EQ(f->text("Label24"), "Water");
    EXPECT_TRUE(f->control("tubevisc").locked);  // empty now, still read-only
}

// Saves a filled form and checks the exact bytes. It then opens them in a second program and saves
// again, which must give the same bytes.
TEST_F(BareTube, DataFileRoundTrip)
{
    const auto path = tempPath("roundtrip.e01");
    fill();
    f->pickText("Combo1", "Other fluid");
    f->setText("tubevisc", "0.50");
    // An open property box left empty is saved as an empty line.
    f->setText("tubecond", "");
    f->pickText("Combo2", "Cond horizontal");
    // Setting Combo2's text without a pick leaves Label25 at "Cond horizontal". The file keeps the
    // combo text and the label on separate lines.
    f->setText("Combo2", "typed");  // the box text is stored, not the caption
    Form& p = program->form("Project");
    const std::pair<const char*, const char*> project[] = {{"client", "ACME"}, {"number", "P-7"}, {"calc", "C-1"},
                                                           {"by", "JS"},      {"date1", "1/2"},  {"chkd", ""},
                                                           {"date2", "x"}};
    for (const auto& [b, t] : project) p.setText(b, t);

    // The queued answer is the path the save dialog hands back.
    ui.answers.push_back(path);
    f->click("CSave");
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ui.fileDialogs[0].title, "Save the File");
    EXPECT_EQ(ui.fileDialogs[0].filter, "Text Files(*.e01)|*.e01");
    const std::string bytes = slurp(path);
    // Forty-two CRLF lines. First come fifteen main inputs from tag to shell flow, with metalcond
    // ninth after hairpin. Then sixteen property and fouling lines, the seven Project fields from
    // client to date2, and finally Combo1's text, Combo2's text, Label24 and Label25.
    EXPECT_EQ(bytes,
              "E-101\r\nCooler\r\n100\r\n35\r\n42\r\n62\r\n6\r\n2\r\n45\r\n20\r\n40\r\n80\r\n60\r\n4300\r\n4300\r\n"
              "0.50\r\n\r\n\r\n\r\n\r\n\r\n\r\nN/A\r\n\r\n\r\n0.0002\r\n0.0002\r\nN/A\r\n\r\nN/A\r\n\r\n"
              "ACME\r\nP-7\r\nC-1\r\nJS\r\n1/2\r\n\r\nx\r\n"
              "Other fluid\r\ntyped\r\nOther fluid\r\nCond horizontal\r\n");

    // A fresh program: the texts, fluid-type boxes and captions come back;
    // the read-only state of the property boxes stays as it was.
    ScriptUi ui2;
    auto other = makeTamsoltProgram(ui2);
    other->start();
    other->form("MDIForm1").click("CDoubbare");
    Form& g = other->form("Form2");
    // English is picked before opening. The file carries no unit flag, so the captions stay
    // English while metalcond takes the saved 45.
    g.click("CEngUnit");
    ui2.answers.push_back(path);
    g.click("COpen");
    EXPECT_EQ(ui2.fileDialogs.at(0).title, "Open the File");
    EXPECT_EQ(g.text("tag1"), "E-101");
    EXPECT_EQ(g.text("tubevisc"), "0.50");
    // Loading a value does not unlock the box: tubevisc holds 0.50 yet stays read-only.
    EXPECT_TRUE(g.control("tubevisc").locked);
    EXPECT_EQ(g.text("shelspheat"), "N/A");
    EXPECT_EQ(g.text("Combo1"), "Other fluid");
    EXPECT_EQ(g.text("Combo2"), "typed");
    EXPECT_EQ(g.text("Label24"), "Other fluid");
    EXPECT_EQ(g.text("Label25"), "Cond horizontal");
    EXPECT_EQ(g.text("Label27"), "in");  // no unit flag in the file
    EXPECT_EQ(g.text("metalcond"), "45");
    // Opening fills the Project form without showing it.
    EXPECT_FALSE(other->existing("Project")->visible());
    EXPECT_EQ(other->form("Project").text("client"), "ACME");
    EXPECT_EQ(other->form("Project").text("date2"), "x");

    const auto path2 = tempPath("roundtrip2.e01");
    ui2.answers.push_back(path2);
    g.click("CSave");
    // Re-saving the loaded form gives the same bytes, so opening and saving use the same 42-line
    // order.
    EXPECT_EQ(slurp(path2), bytes);
    std::filesystem::remove(path);
    std::filesystem::remove(path2);
}

// Opening assigns every field from its own line. A three-line file empties the rest, and a
// fifty-line file fills the forty-two fields from its first lines.
TEST_F(BareTube, ShortAndLongFiles)
{
    const auto path = tempPath("short.e01");
    {
        // Binary mode writes the CRLF bytes exactly as given.
        std::ofstream out(path, std::ios::binary);
        out << "T-1\r\ndesc\r\n500\r\n";
    }
    fill();
    program->form("Project").setText("client", "old");
    ui.answers.push_back(path);
    f->click("COpen");
    EXPECT_EQ(f->text("tag1"), "T-1");
    EXPECT_EQ(f->text("duty"), "500");
    EXPECT_EQ(f->text("tubeindia"), "");  // missing lines empty their fields
    EXPECT_EQ(f->text("metalcond"), "");
    EXPECT_EQ(f->text("Label24"), "");
    // The Project fields are reset as well: client loses its "old" text.
    EXPECT_EQ(program->form("Project").text("client"), "");

    {
        std::ofstream out(path, std::ios::binary);
        // LF-only lines; the values read back with no trailing carriage return.
        for (int i = 1; i <= 50; ++i) out << "v" << i << "\n";
    }
    ui.answers.push_back(path);
    f->click("COpen");
    EXPECT_EQ(f->text("shelvapvis"), "v31");
    EXPECT_EQ(program->form("Project").text("date2"), "v38");
    EXPECT_EQ(f->text("Combo1"), "v39");
    EXPECT_EQ(f->text("Label25"), "v42");
    std::filesystem::remove(path);
}

namespace {

// X of report column n, counted from 1: column 15 starts 14 average character widths in.
double column(RecordingCanvas& c, int n) { return (n - 1) * c.averageCharWidth(); }

// Returns the first text at height y whose text matches exactly, or null.
const RecordingCanvas::Item* textAt(const RecordingCanvas& c, const std::string& text, double y)
{
    for (const auto* i : c.textsAt(y))
        if (i->text == text) return i;
    return nullptr;
}

}  // namespace

// Rows run 250 units apart: inputs from 1000 to 6000 and results from 10000 to 12500. Each row has
// its description at column 15, unit at 60, tube value at 80 and annulus value at 100, all in
// 9-point Arial.
TEST_F(BareTube, ReportPositions)
{
    fill();
    f->click("Calculate");
    program->form("Project").setText("client", "ACME");
    f->click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    RecordingCanvas& c = *ui.documents[0];
    // The same text may stand in both value columns: look for it at its column.
    auto expectAt = [&](const std::string& text, int col, double y) {
        const RecordingCanvas::Item* i = nullptr;
        for (const auto* item : c.textsAt(y))
            if (item->text == text && std::abs(item->x1 - column(c, col)) < 0.01) i = item;
        // ASSERT inside the lambda ends only this lambda call, so the test goes on to the next
        // row.
        ASSERT_NE(i, nullptr) << text << " at column " << col << ", y " << y;
        EXPECT_EQ(i->font, "Arial");
        EXPECT_EQ(i->points, 9);
    };
    expectAt("RATING OF BARE TUBE DOUBLE PIPE HEAT EXCHANGER", 45, 2 * c.lineHeight());
    expectAt("************* I N P U T    D A T A *************", 50, 750);
    // A null unit, tube or annulus means nothing is printed in that column.
    struct Row {
        double y;
        const char* description;
        const char* unit;
        const char* tube;
        const char* annulus;
    } const rows[] = {
        {1000, "DESCRIPTION", "UNIT", "TUBE SIDE", "ANNULUS"},
        {1250, "Exchanger Tag number", nullptr, "E-101", nullptr},
        {1500, "Exchanger description", nullptr, "Cooler", nullptr},
        {1750, "Total heat transfer", "kW", "100", nullptr},
        {2000, "Inner diameter", "mm", "35", "62"},
        {2250, "Outer diameter", "mm", "42", nullptr},
        {2500, "Tube length", "m", "6", nullptr},
        {2750, "Number of hairpins in series", nullptr, "2", nullptr},
        {3000, "Thermal conductivity of metal", "W/(m \u00b0C)", "45", nullptr},
        {3250, "Type of fluids", nullptr, "Water", "Water"},
        {3500, "Inlet temperature", "\u00b0C", "20", "80"},
        {3750, "Outlet temperature", "\u00b0C", "40", "60"},
        {4000, "Flow rate", "kg/h", "4300", "4300"},
        {4250, "Viscosity at fluid temp", "cP", "0.803", "0.402"},
        {4500, "Viscosity at wall temp", "cP", "0.803", "0.402"},
        {4750, "Density", "kg/m\u00b3", "995.19", "978.02"},
        {5000, "Specific heat", "kJ/(kg \u00b0C)", "4.18", "4.2"},
        {5250, "Thermal conductivity", "W/(m \u00b0C)", "N/A", "N/A"},
        {5500, "Fouling factor", "(m\u00b2 \u00b0C)/W", "0.0002", "0.0002"},
        {5750, "Vapor density", "kg/m\u00b3", "N/A", "N/A"},
        {6000, "Vapor viscosity", "cP", "N/A", "N/A"},
        {10000, "Reynolds' number (htc calc)", nullptr, "54119", "89983"},
        {10250, "Reynolds' number (pressure drop calc)", nullptr, "54119", "36339"},
        {10500, "Film coefficient (hi)", "W/(m\u00b2 \u00b0C)", "4780.4", nullptr},
        {10750, "Coefficient on tube OD (hio/ho)", "W/(m\u00b2 \u00b0C)", "3983.7", "4168.4"},
        {11000, "Friction factor", nullptr, "0.0246", "0.0268"},
        {11250, "Total pressure drop", "kPa", "16.306", "9.893"},
        {11750, "Log mean temp difference", "\u00b0C", "40", nullptr},
        {12000, "Overall heat transfer coefficient", "W/(m\u00b2 \u00b0C)", "942.4", nullptr},
        {12250, "Surface area (based on tube OD)", "m\u00b2", "3.2", nullptr},
        {12500, "Overdesign (%)", nullptr, "19.4", nullptr},
    };
    for (const auto& r : rows) {
        size_t items = 0;
        expectAt(r.description, 15, r.y);
        ++items;
        if (r.unit) expectAt(r.unit, 60, r.y), ++items;
        if (r.tube) expectAt(r.tube, 80, r.y), ++items;
        if (r.annulus) expectAt(r.annulus, 100, r.y), ++items;
        // Items at x 500 or less, such as the grid numbers, are not counted. What remains must be
        // exactly the expected items, so no stray text shares the row.
        size_t printed = 0;
        for (const auto* i : c.textsAt(r.y)) printed += i->x1 > 500;
        EXPECT_EQ(printed, items) << r.description;
    }
    expectAt("R E S U L T S", 60, 9750);
    expectAt("OVERALL CALCULATION", 60, 11500);
    expectAt("Date and time:", 15, 15400);
    // The client name sits at a fixed x of 5800, not on a character column.
    const auto* client = textAt(c, "ACME", 13950);
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->x1, 5800);
    // Nothing but the grid numbers between the inputs and the results.
    for (double y = 6250; y <= 9500; y += 250)
        for (const auto* i : c.textsAt(y)) EXPECT_NEAR(i->x1, column(c, 3), 0.01) << i->text << " at " << y;
}

// Printing works before any calculation. English captions and metalcond 26 appear, properties
// print N/A, and rows with empty results show only their description.
TEST_F(BareTube, ReportBeforeCalculationAndInEnglish)
{
    f->click("CEngUnit");
    f->click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    RecordingCanvas& c = *ui.documents[0];
    EXPECT_NE(textAt(c, "Btu/h", 1750), nullptr);
    EXPECT_NE(textAt(c, "in", 2000), nullptr);
    EXPECT_NE(textAt(c, "26", 3000), nullptr);
    EXPECT_NE(textAt(c, "N/A", 4250), nullptr);
    EXPECT_NE(textAt(c, "Btu/(h ft\u00b2\u00b0F)", 10500), nullptr);
    EXPECT_NE(textAt(c, "Overdesign (%)", 12500), nullptr);
    size_t printed = 0;
    for (const auto* i : c.textsAt(12500)) printed += i->x1 > 500;
    EXPECT_EQ(printed, 1u);  // an empty result prints nothing
}
