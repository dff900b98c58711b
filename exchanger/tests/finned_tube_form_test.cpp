// The finned-tube form: layout, fluid types, units, Clear, the .e02 data
// file and the report sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "exchanger/forms.h"
#include "shell/core/program.h"
#include "tests/support/files.h"

using namespace shell;

namespace {

// Each test gets its own program, started and with the finned-tube form (Form3) opened from the
// main window's CDoubfin item. f points at a form owned by program, so it is valid only while
// program lives.
struct Finned : ::testing::Test {
    ScriptUi ui;
    // ui is declared before program, so it is built first for makeTamsoltProgram to take, and it
    // is destroyed only after the program.
    std::unique_ptr<Program> program = makeTamsoltProgram(ui);
    Form* f = nullptr;
    void SetUp() override
    {
        program->start();
        program->form("MDIForm1").click("CDoubfin");
        // The form is looked up after the click, once start has run and the form has been shown.
        f = &program->form("Form3");
    }
    // Types a complete SI rating into the inputs, the same values as the rating test's SiWater
    // case. Three kinds of box are left alone: the tube-property boxes, Combo1 and the two
    // conductivities, which keep their defaults (45 and 204).
    void fill()
    {
        const std::pair<const char*, const char*> boxes[] = {
            {"tag1", "E-7"},          {"description", "Air heater"}, {"duty", "30"},          {"tubeindia", "35"},
            {"tubeoutdia", "42"},     {"shellindia", "78"},          {"length", "6"},         {"hairpin", "2"},
            {"tubetempin", "20"},     {"tubetempout", "30"},         {"sheltempin", "120"},   {"sheltempout", "60"},
            {"tubeflow", "2580"},     {"shelflow", "1800"},          {"shelvisc", "0.02"},    {"shelviscmet", "0.021"},
            {"sheldensity", "1"},     {"shelspheat", "1"},           {"shelcond", "0.03"},    {"tubefouling", "0.0002"},
            {"shelfouling", "0.0003"}, {"finnumber", "24"},          {"finthick", "0.9"},     {"finheight", "12.7"},
        };
        for (const auto& [b, t] : boxes) f->setText(b, t);
    }
};

// The order matters: the fluid-type test pairs open[i] with kTubeProps[i], seven boxes in all.
constexpr const char* kTubeProps[] = {"tubevisc", "tubeviscmet", "tubedensity", "tubespheat",
                                      "tubecond", "tubevapden",  "tubevapvis"};
// The eighteen output boxes that Calculate fills; on a fresh form each is empty, locked and
// coloured 255,128,128.
constexpr const char* kResults[] = {"tubenre",    "tpdropnre",   "tubehi",  "tubeff",   "tubeprdrop", "shelnre",
                                    "spdropnre",  "shelho",      "fineff",  "surfacefin", "surfacebare", "shelhoi",
                                    "shelff",     "shelprdrop",  "lmtd",    "overallu", "surfacetube", "overdes"};

// The prefix keeps these files apart from others in the system temp directory; each test removes
// its files at the end.
std::string tempPath(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / ("tamsolt_fin_test_" + name)).string();
}

using testsupport::slurp;

}  // namespace

TEST_F(Finned, FreshForm)
{
    // Opening the finned-tube form hides Form1, as the Cancel and CExit paths later show it again.
    EXPECT_TRUE(f->visible());
    EXPECT_FALSE(program->form("Form1").visible());
    EXPECT_EQ(f->caption(), "Finned Tube Double Pipe Exchanger A");
    EXPECT_EQ(f->text("Label1"), "RATING OF FINNED TUBE DOUBLE PIPE HEAT EXCHANGER");
    EXPECT_EQ(f->text("Combo1"), "Water");
    EXPECT_EQ(f->control("Combo1").items,
              (std::vector<std::string>{"Water", "Other fluid", "Cond vertical", "Cond horizontal"}));
    EXPECT_EQ(f->text("Label33"), "Water");
    EXPECT_EQ(f->text("Label34"), "Other fluid");
    EXPECT_EQ(f->text("Label35"), "Longitudinal");
    EXPECT_EQ(f->text("metalcond"), "45");
    EXPECT_EQ(f->text("fincond"), "204");
    // The fresh caption has a dot, "W/(m.°C)". After a switch back to SI units it reads "W/(m
    // °C)", so both spellings are tested.
    EXPECT_EQ(f->text("Label41"), "W/(m.\u00b0C)");
    EXPECT_EQ(f->text("Label38"), "mm");
    for (const char* b : kTubeProps) {
        EXPECT_EQ(f->text(b), "N/A") << b;
        EXPECT_FALSE(f->control(b).locked) << b;  // editable until a type is picked
    }
    for (const char* b : kResults) {
        EXPECT_EQ(f->text(b), "") << b;
        EXPECT_TRUE(f->control(b).locked) << b;
        EXPECT_EQ(f->control(b).back, (Rgb{255, 128, 128})) << b;
    }
    // Neither unit item is checked on a fresh form, although the captions already show SI units.
    EXPECT_FALSE(f->checked("CSIUnit"));
    EXPECT_FALSE(f->checked("CEngUnit"));
}

TEST_F(Finned, FluidTypesOpenAndLockTheTubeBoxes)
{
    // Before each pick, all seven tube boxes are filled with "7". This shows what the pick does to
    // each box: an opened box is emptied and unlocked, and a closed one gets "N/A" and is locked.
    // The shell viscosity and Label34 must survive every pick. The final Other fluid after Water
    // shows that a pick unlocks boxes that Water had locked.
    struct Case {
        const char* type;
        bool open[7];
    } const cases[] = {
        {"Other fluid", {true, true, true, true, true, false, false}},
        {"Cond vertical", {true, true, true, false, true, true, true}},
        {"Cond horizontal", {true, true, true, true, true, true, true}},
        {"Water", {false, false, false, false, false, false, false}},
        {"Other fluid", {true, true, true, true, true, false, false}},
    };
    for (const auto& c : cases) {
        for (const char* b : kTubeProps) f->setText(b, "7");
        f->setText("shelvisc", "0.02");
        // pickText fails for an item that is not in the list. ASSERT stops the test there rather
        // than checking stale state.
        ASSERT_TRUE(f->pickText("Combo1", c.type));
        EXPECT_EQ(f->text("Label33"), c.type);
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(f->text(kTubeProps[i]), c.open[i] ? "" : "N/A") << c.type << " " << kTubeProps[i];
            EXPECT_EQ(f->control(kTubeProps[i]).locked, !c.open[i]) << c.type << " " << kTubeProps[i];
        }
        EXPECT_EQ(f->text("shelvisc"), "0.02");
        EXPECT_EQ(f->text("Label34"), "Other fluid");
    }
    // Typing into the combo picks nothing.
    f->setText("Combo1", "Water");
    // Label33 still shows the last picked type, and the tube boxes are left as that pick set them.
    EXPECT_EQ(f->text("Label33"), "Other fluid");
    EXPECT_EQ(f->text("tubevisc"), "");
}

// A unit switch overwrites typed conductivities with the defaults for the unit system (50/300
// become 26/117.9 in English units and 45/204 in SI). It rewrites the unit captions but leaves
// every other typed input as it was.
TEST_F(Finned, UnitItemsRewriteCaptionsAndResetConductivities)
{
    fill();
    f->setText("metalcond", "50");
    f->setText("fincond", "300");
    f->click("CEngUnit");
    EXPECT_TRUE(f->checked("CEngUnit"));
    EXPECT_FALSE(f->checked("CSIUnit"));
    EXPECT_EQ(f->text("metalcond"), "26");
    EXPECT_EQ(f->text("fincond"), "117.9");
    const std::pair<const char*, const char*> eng[] = {
        {"Label37", "Btu/h"}, {"Label38", "in"}, {"Label40", "ft"}, {"Label41", "Btu/(h ft\u00b0F)"},
        {"Label42", "\u00b0F"}, {"Label44", "lb/h"}, {"Label47", "lb/ft\u00b3"}, {"Label48", "Btu/(lb \u00b0F)"},
        {"Label50", "(ft\u00b2 h\u00b0F)/Btu"}, {"Label55", "in"}, {"Label83", "Btu/(h ft\u00b2\u00b0F)"},
        {"Label89", "psi"}, {"Label90", "\u00b0F"}, {"Label91", "Btu/(hft\u00b2\u00b0F)"}, {"Label74", "ft\u00b2"},
    };
    for (const auto& [l, t] : eng) EXPECT_EQ(f->text(l), t) << l;
    EXPECT_EQ(f->text("tubeindia"), "35");  // nothing converted
    EXPECT_EQ(f->text("tubetempin"), "20");
    f->click("CSIUnit");
    EXPECT_TRUE(f->checked("CSIUnit"));
    EXPECT_FALSE(f->checked("CEngUnit"));
    EXPECT_EQ(f->text("metalcond"), "45");
    EXPECT_EQ(f->text("fincond"), "204");
    EXPECT_EQ(f->text("Label41"), "W/(m \u00b0C)");
    EXPECT_EQ(f->text("Label50"), "(m\u00b2 \u00b0C)/W");
    EXPECT_EQ(f->text("Label83"), "W/(m\u00b2 \u00b0C)");
}

TEST_F(Finned, ClearEmptiesInputsAndResultsKeepsTheRest)
{
    // Water is picked first so the tube boxes are locked at "N/A" before Calculate.
    f->pickText("Combo1", "Water");
    fill();
    f->click("Calculate");
    // 688.5 is the overall coefficient worked by hand for the SiWater case in the rating test.
    EXPECT_EQ(f->text("overallu"), "688.5");
    f->click("Clear");
    for (const char* b : kResults) EXPECT_EQ(f->text(b), "") << b;
    for (const char* b : kTubeProps) {
        // Clear turns Water's "N/A" into empty text but leaves the lock from the last pick in
        // place.
        EXPECT_EQ(f->text(b), "") << b;
        EXPECT_TRUE(f->control(b).locked) << b;  // still locked by "Water"
    }
    for (const char* b : {"duty", "tubeindia", "hairpin", "finnumber", "finthick", "finheight", "shelvisc"})
        EXPECT_EQ(f->text(b), "") << b;
    // Tag, description, both conductivities and the fluid caption survive Clear.
    EXPECT_EQ(f->text("tag1"), "E-7");
    EXPECT_EQ(f->text("description"), "Air heater");
    EXPECT_EQ(f->text("metalcond"), "45");
    EXPECT_EQ(f->text("fincond"), "204");
    EXPECT_EQ(f->text("Label33"), "Water");
}

TEST_F(Finned, WayBackAndHelp)
{
    // Command2 opens the ThermalCond form, and this form stays usable afterwards.
    f->click("Command2");
    EXPECT_TRUE(program->form("ThermalCond").visible());
    fill();
    f->click("Cancel");
    EXPECT_FALSE(f->visible());
    EXPECT_TRUE(program->form("Form1").visible());
    // Reopening shows the same form object, so the text typed before Cancel is still there.
    program->form("MDIForm1").click("CDoubfin");
    EXPECT_EQ(f->text("tag1"), "E-7");
    f->click("CExit");
    EXPECT_FALSE(f->visible());
    EXPECT_TRUE(program->form("Form1").visible());
}

TEST_F(Finned, DataFileRoundTrip)
{
    const auto path = tempPath("roundtrip.e02");
    fill();
    f->pickText("Combo1", "Cond vertical");
    f->setText("tubevisc", "0.30");
    f->setText("Combo1", "typed");  // the combo's text is stored beside the caption
    program->form("Project").setText("client", "ACME");
    program->form("Project").setText("date2", "d2");

    ui.answers.push_back(path);
    f->click("CSave");
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ui.fileDialogs[0].title, "Save the File");
    EXPECT_EQ(ui.fileDialogs[0].filter, "Text Files(*.e02)|*.e02");
    const std::string bytes = slurp(path);
    EXPECT_EQ(bytes,
              "E-7\r\nAir heater\r\n30\r\n35\r\n42\r\n78\r\n6\r\n2\r\n45\r\n20\r\n30\r\n120\r\n60\r\n2580\r\n1800\r\n"
              "0.30\r\n0.02\r\n\r\n0.021\r\n\r\n1\r\nN/A\r\n1\r\n\r\n0.03\r\n0.0002\r\n0.0003\r\n\r\n\r\n"
              "24\r\n0.9\r\n204\r\n12.7\r\n"
              "ACME\r\n\r\n\r\n\r\n\r\n\r\nd2\r\n"
              "typed\r\nCond vertical\r\n");

    // A second program with its own ScriptUi proves that the file alone carries the state.
    ScriptUi ui2;
    auto other = makeTamsoltProgram(ui2);
    other->start();
    other->form("MDIForm1").click("CDoubfin");
    Form& g = other->form("Form3");
    g.pickText("Combo1", "Water");
    ui2.answers.push_back(path);
    g.click("COpen");
    EXPECT_EQ(ui2.fileDialogs.at(0).title, "Open the File");
    EXPECT_EQ(g.text("tubevisc"), "0.30");
    EXPECT_TRUE(g.control("tubevisc").locked);  // the lock stays as the last pick left it
    EXPECT_EQ(g.text("Combo1"), "typed");
    EXPECT_EQ(g.text("Label33"), "Cond vertical");
    EXPECT_EQ(other->form("Project").text("client"), "ACME");

    const auto path2 = tempPath("roundtrip2.e02");
    ui2.answers.push_back(path2);
    g.click("CSave");
    // Saving what was loaded must give byte-identical output.
    EXPECT_EQ(slurp(path2), bytes);
    std::filesystem::remove(path);
    std::filesystem::remove(path2);
}

TEST_F(Finned, WaterFileStoresNA)
{
    const auto path = tempPath("water.e02");
    ui.answers.push_back(path);
    f->click("CSave");
    std::vector<std::string> lines;
    std::istringstream in(slurp(path));
    // Each line ends in CRLF, so getline leaves a trailing \r, which the substr drops.
    for (std::string l; std::getline(in, l);) lines.push_back(l.substr(0, l.size() - 1));
    ASSERT_EQ(lines.size(), 42u);
    // The numbers are the 1-based file lines of the seven tube-property boxes; the index subtracts
    // one.
    for (int n : {16, 18, 20, 22, 24, 28, 29}) EXPECT_EQ(lines[static_cast<size_t>(n - 1)], "N/A") << n;
    EXPECT_EQ(lines[40], "Water");
    EXPECT_EQ(lines[41], "Water");
    std::filesystem::remove(path);
}

TEST_F(Finned, ShortAndLongFiles)
{
    const auto path = tempPath("short.e02");
    {
        std::ofstream out(path, std::ios::binary);
        out << "T-1\r\ndesc\r\n500\r\n";
    }
    fill();
    ui.answers.push_back(path);
    f->click("COpen");
    EXPECT_EQ(f->text("duty"), "500");
    EXPECT_EQ(f->text("finheight"), "");
    EXPECT_EQ(f->text("fincond"), "");
    EXPECT_EQ(f->text("Label33"), "");
    {
        std::ofstream out(path, std::ios::binary);
        for (int i = 1; i <= 50; ++i) out << "v" << i << "\n";
    }
    ui.answers.push_back(path);
    f->click("COpen");
    EXPECT_EQ(f->text("finheight"), "v33");
    EXPECT_EQ(program->form("Project").text("date2"), "v40");
    EXPECT_EQ(f->text("Combo1"), "v41");
    EXPECT_EQ(f->text("Label33"), "v42");
    std::filesystem::remove(path);
}

namespace {

// Column n is 1-based: column 1 sits at x 0 and each later column one average character width
// further right.
double column(RecordingCanvas& c, int n) { return (n - 1) * c.averageCharWidth(); }

}  // namespace

// Report rows are drawn at fixed y positions, 250 units apart. Description, unit, tube and annulus
// texts go in columns 15, 60, 80 and 100, and every checked item must be Arial at 9 points.
TEST_F(Finned, ReportPositions)
{
    fill();
    f->click("Calculate");
    program->form("Project").setText("client", "ACME");
    f->click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    RecordingCanvas& c = *ui.documents[0];
    auto expectAt = [&](const std::string& text, int col, double y) {
        const RecordingCanvas::Item* i = nullptr;
        // When several items match, the last one wins; x is compared with a 0.01 tolerance because
        // the columns are computed from character widths.
        for (const auto* item : c.textsAt(y))
            if (item->text == text && std::abs(item->x1 - column(c, col)) < 0.01) i = item;
        ASSERT_NE(i, nullptr) << text << " at column " << col << ", y " << y;
        EXPECT_EQ(i->font, "Arial");
        EXPECT_EQ(i->points, 9);
    };
    // Only the title is placed relative to the canvas line height; the other y values are
    // absolute.
    expectAt("RATING OF FINNED TUBE DOUBLE PIPE HEAT EXCHANGER", 45, 2 * c.lineHeight());
    expectAt("************* I N P U T    D A T A *************", 50, 750);
    expectAt("DESCRIPTION", 15, 1000);
    expectAt("ANNULUS", 100, 1000);
    struct Row {
        double y;
        const char* description;
        const char* unit;
        const char* tube;
        const char* annulus;
    } const rows[] = {
        {1250, "Exchanger Tag number", nullptr, "E-7", nullptr},
        {1750, "Total heat transfer", "kW", "30", nullptr},
        {2000, "Inner diameter", "mm", "35", "78"},
        {3000, "Thermal conductivity tube / fin", "W/(m.\u00b0C)", "45", "204"},
        {3250, "Type of fluids", nullptr, "Water", nullptr},
        {4250, "Viscosity at fluid temp", "cP", "0.896", "0.02"},
        {5750, "Vapor density", "kg/m\u00b3", "N/A", nullptr},
        {6250, "Number of longitudinal fins", nullptr, "24", nullptr},
        {6500, "Fin thickness / height", "mm", "0.9", "12.7"},
        {8250, "Reynolds' number (htc calc)", nullptr, "29088", "138899"},
        {8750, "Tube film coefficient (hi)", "W/(m\u00b2 \u00b0C)", "3011.6", nullptr},
        {9000, "Shell film coefficient (outside / inside area)", "W/(m\u00b2 \u00b0C)", "455.5", "1612"},
        {9250, "Fin efficiency", nullptr, "0.457", nullptr},
        {9500, "Surface area (fin / bare tube)", "m\u00b2", "14.6", "2.6"},
        {10000, "Total pressure drop", "kPa", "6.299", "582.656"},
        {10500, "Log mean temp difference", "\u00b0C", "61.7", nullptr},
        {11250, "Overdesign (%)", nullptr, "273.4", nullptr},
    };
    // A null column in a row is skipped, not checked to be blank.
    for (const auto& r : rows) {
        expectAt(r.description, 15, r.y);
        if (r.unit) expectAt(r.unit, 60, r.y);
        if (r.tube) expectAt(r.tube, 80, r.y);
        if (r.annulus) expectAt(r.annulus, 100, r.y);
    }
    expectAt("R E S U L T S", 60, 8000);
    expectAt("OVERALL CALCULATION", 60, 10250);
    bool client = false;
    // The client name is placed at an absolute x of 5800, not on a character column.
    for (const auto* i : c.textsAt(13950)) client |= i->text == "ACME" && std::abs(i->x1 - 5800) < 0.01;
    EXPECT_TRUE(client);
}

TEST_F(Finned, ReportInEnglishBeforeCalculation)
{
    // No Calculate is run: the report still prints the English captions and the English
    // conductivity defaults, and "N/A" for a tube property under Water.
    f->click("CEngUnit");
    f->click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    RecordingCanvas& c = *ui.documents[0];
    auto has = [&](const std::string& text, double y) {
        for (const auto* i : c.textsAt(y))
            if (i->text == text) return true;
        return false;
    };
    EXPECT_TRUE(has("Btu/h", 1750));
    EXPECT_TRUE(has("26", 3000));
    EXPECT_TRUE(has("117.9", 3000));
    EXPECT_TRUE(has("N/A", 4750));
    EXPECT_TRUE(has("psi", 10000));
    EXPECT_TRUE(has("Overdesign (%)", 11250));
}
