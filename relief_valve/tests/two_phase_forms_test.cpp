// The two omega-method forms as windows: controls, lists and mirror labels,
// unit captions, Clear, navigation, the .p01 / .p02 data files and the
// report sheets.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "relief_valve/forms.h"
#include "shell/core/program.h"
#include "test_util.h"
#include "tests/support/files.h"

using namespace shell;

namespace {

// Each test gets its own ScriptUi and a program built on it. ui is declared first, so it is
// constructed before the program and destroyed after it. SetUp starts the program, so every test
// body begins with the main window ready for menu clicks.
struct TwoPhase : ::testing::Test {
    ScriptUi ui;
    std::unique_ptr<Program> program = makeQuenridProgram(ui);
    void SetUp() override { program->start(); }
    // Opens a window the way a user does, by clicking a menu item on MDIForm1, then returns that
    // form from the program; the reference lives as long as the fixture's program.
    Form& open(const char* item, const char* name)
    {
        program->form("MDIForm1").click(item);
        return program->form(name);
    }
    // The numbering is crossed: the Type 2 menu item opens Form2, while Type 1 opens Form3.
    Form& type2() { return open("CType2", "Form2"); }
    Form& type1() { return open("CType1", "Form3"); }
};

// Every path shares one fixed prefix under the system temp directory, so two tests using the same
// name share a file; the tests that write a file remove it at their end.
std::string tempPath(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / ("quenrid_r239_" + name)).string();
}

using testsupport::slurp;

const char* kType2Inputs[] = {"tag1", "description", "massflow", "twophspvol", "setpress",
                              "lowspvol", "backpress", "discoff", "overpress"};
// The nine input boxes of Form3, in .p02 order. discoff is not among them, so its value never
// reaches a .p02 file and the tests set it separately.
const char* kType1Inputs[] = {"tag1", "description", "massflow", "liqdensity", "setpress",
                              "bubbpress", "lowdensity", "backpress", "overpress"};
const char* kProject[] = {"client", "number", "calc", "by", "date1", "chkd", "date2"};

}  // namespace

TEST_F(TwoPhase, FreshForms)
{
    // One row per form: the menu item, form name, window caption, bold title, type label, design
    // size, default discharge coefficient and the result boxes that must start locked, light red
    // and empty. The result lists differ: only Type 1 has etast and etas, and only Type 2 has
    // critpr.
    struct Case {
        const char* item;
        const char* form;
        const char* caption;
        const char* title;
        const char* type;
        int width, height;
        const char* discoff;
        std::vector<const char*> results;
    } const cases[] = {
        {"CType2", "Form2", "Two Phase PRV design - Type 2 - Rev C",
         "SATURATED LIQUID / VAPOR / NON-CONDENSABLE ENTERS PRV (OMEGA METHOD) - REV C", "Type 2", 12285, 8205, "0.85",
         {"revpress", "omega", "critprratio", "critpr", "backprratio", "flux", "prcorrection", "comcorrection", "area",
          "asmearea", "actarea", "asmeactarea", "maxflow", "asmemaxflow"}},
        {"CType1", "Form3", "Two Phase PRV design - Type 1 - Rev C",
         "SUBCOOLED LIQUID ENTERS PRV AND FLASHES (OMEGA METHOD) - REV C", "Type 1", 12990, 10005, "0",
         {"revpress", "omega", "etast", "etas", "critprratio", "backprratio", "flux", "prcorrection", "comcorrection",
          "area", "asmearea", "actarea", "asmeactarea", "maxflow", "asmemaxflow"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        Form& f = open(c.item, c.form);
        EXPECT_EQ(f.caption(), c.caption);
        EXPECT_EQ(f.spec().width, c.width);
        EXPECT_EQ(f.spec().height, c.height);
        EXPECT_EQ(f.text("Label1"), c.title);
        EXPECT_TRUE(f.control("Label1").spec.bold);
        EXPECT_EQ(f.text("Label2"), "Type of calculation");
        EXPECT_EQ(f.text("Label3"), c.type);
        EXPECT_EQ(f.text("discoff"), c.discoff);
        EXPECT_EQ(f.control("discoff").back, LightOrange);
        // Label35 and Label37 mirror Combo2 and Combo4. They start at Conventional and No while
        // the lists themselves show no text.
        EXPECT_EQ(f.text("Label35"), "Conventional");
        EXPECT_EQ(f.text("Label37"), "No");
        EXPECT_EQ(f.text("Combo2"), "");
        EXPECT_EQ(f.control("Combo2").items,
                  (std::vector<std::string>{"Conventional", "Balanced Bellow", "Pilot Operated"}));
        EXPECT_EQ(f.control("Combo4").items, (std::vector<std::string>{"Yes", "No"}));
        EXPECT_EQ(f.text("Frame1"), "INPUT DETAILS");
        EXPECT_EQ(f.text("Frame2"), "RESULTS");
        for (const char* b : {"calculate", "cancel", "clear", "Command1"}) EXPECT_EQ(f.control(b).kind(), Kind::Button);
        EXPECT_EQ(f.text("Command1"), "Orifice Size");
        for (const char* r : c.results) {
            EXPECT_TRUE(f.control(r).locked) << r;
            EXPECT_EQ(f.control(r).back, LightRed) << r;
            EXPECT_EQ(f.text(r), "") << r;
        }
        // Neither unit item is checked on a fresh form, although the captions already show SI
        // units, as the unit test below expects.
        EXPECT_FALSE(f.checked("CSIUnit"));
        EXPECT_FALSE(f.checked("CEngUnit"));
        EXPECT_EQ(f.control("CExit").spec.shortcut, "Ctrl+X");
        // Load ran once: showing again adds nothing.
        f.click("cancel");
        open(c.item, c.form);
        EXPECT_EQ(f.control("Combo2").items.size(), 3u);
    }
    // Each form lacks the result box that only the other one has, so the two result lists above
    // really differ.
    EXPECT_FALSE(program->form("Form2").has("etast"));
    EXPECT_FALSE(program->form("Form3").has("critpr"));
    EXPECT_EQ(program->form("Form2").text("Label24"), "Actual    area (Note 3)");
    EXPECT_EQ(program->form("Form3").text("Label58"), "NOTES:--");
}

TEST_F(TwoPhase, ListsSetTheirMirrorLabelsOnlyWhenChosen)
{
    for (Form* f : {&type2(), &type1()}) {
        SCOPED_TRACE(f->name());
        // setText stands for typing into the combo's edit part and must leave the mirror label
        // alone. Only pickText, a choice from the list, copies the entry into Label35.
        f->setText("Combo2", "Pilot Operated");  // typed
        EXPECT_EQ(f->text("Label35"), "Conventional");
        f->pickText("Combo2", "Pilot Operated");
        EXPECT_EQ(f->text("Label35"), "Pilot Operated");
        f->pickText("Combo4", "Yes");
        EXPECT_EQ(f->text("Label37"), "Yes");
        // Clear does not reset the mirror labels; they keep the entries picked last.
        f->click("clear");
        EXPECT_EQ(f->text("Label35"), "Pilot Operated");
        EXPECT_EQ(f->text("Label37"), "Yes");
    }
}

TEST_F(TwoPhase, UnitMenuRewritesElevenCaptionsAndNothingElse)
{
    // Each case lists eleven unit labels as (label, SI caption, English caption). Building the
    // array calls type2() and then type1(), so both forms are open before the loop runs.
    struct Case {
        Form* form;
        std::vector<std::tuple<const char*, const char*, const char*>> captions;
    } const cases[] = {
        {&type2(),
         {{"Label55", "kg/h", "lb/h"}, {"Label22", "m\u00b3/kg", "ft\u00b3/lb"}, {"Label23", "kPag", "psig"},
          {"Label28", "m\u00b3/kg", "ft\u00b3/lb"}, {"Label29", "kPag", "psig"}, {"Label16", "kPag", "psig"},
          {"Label50", "kPa", "psia"}, {"Label51", "kg/m\u00b2-S", "lb/ft\u00b2-S"}, {"Label52", "mm\u00b2", "in\u00b2"},
          {"Label11", "mm\u00b2", "in\u00b2"}, {"Label14", "kg/h", "lb/h"}}},
        {&type1(),
         {{"Label25", "kg/h", "lb/h"}, {"Label26", "kg/m\u00b3", "lb/ft\u00b3"}, {"Label28", "kPag", "psig"},
          {"Label29", "kPag", "psig"}, {"Label33", "kg/m\u00b3", "lb/ft\u00b3"}, {"Label34", "kPag", "psig"},
          {"Label27", "kPag", "psig"}, {"Label55", "kg/m\u00b2-S", "lb/ft\u00b2-S"},
          {"Label56", "mm\u00b2", "in\u00b2"}, {"Label15", "mm\u00b2", "in\u00b2"}, {"Label17", "kg/h", "lb/h"}}},
    };
    for (const auto& c : cases) {
        Form& f = *c.form;
        SCOPED_TRACE(f.name());
        for (const auto& [l, si, eng] : c.captions) EXPECT_EQ(f.text(l), si) << l;
        // A value typed before the switch must come through unchanged: the unit items rewrite
        // captions and convert no numbers.
        f.setText("massflow", "1234.5");
        f.click("CEngUnit");
        EXPECT_TRUE(f.checked("CEngUnit"));
        EXPECT_FALSE(f.checked("CSIUnit"));
        for (const auto& [l, si, eng] : c.captions) EXPECT_EQ(f.text(l), eng) << l;
        EXPECT_EQ(f.text("massflow"), "1234.5");
        // CSIUnit is clicked twice and must still be checked, so the items select a unit system
        // rather than toggle it.
        f.click("CSIUnit");
        f.click("CSIUnit");
        EXPECT_TRUE(f.checked("CSIUnit"));
        EXPECT_FALSE(f.checked("CEngUnit"));
        for (const auto& [l, si, eng] : c.captions) EXPECT_EQ(f.text(l), si) << l;
    }
}

TEST_F(TwoPhase, ClearEmptiesItsInputsOnly)
{
    Form& f2 = type2();
    for (const char* b : kType2Inputs) f2.setText(b, "7");
    // omega is a result box, and Clear must leave results alone.
    f2.setText("omega", "1.2");
    f2.click("clear");
    // Form2's Clear empties only the five numeric process inputs. The tag, description, discharge
    // coefficient and overpressure keep their values.
    for (const char* b : {"twophspvol", "setpress", "lowspvol", "backpress", "massflow"}) EXPECT_EQ(f2.text(b), "") << b;
    for (const char* b : {"tag1", "description", "discoff", "overpress"}) EXPECT_EQ(f2.text(b), "7") << b;
    EXPECT_EQ(f2.text("omega"), "1.2");

    Form& f3 = type1();
    for (const char* b : kType1Inputs) f3.setText(b, "7");
    // discoff is not in kType1Inputs, so it gets its own value here. On Form3, Clear sets it back
    // to 0, its fresh-form default, instead of emptying it.
    f3.setText("discoff", "0.7");
    f3.setText("omega", "1.2");
    f3.click("clear");
    for (const char* b : {"massflow", "liqdensity", "setpress", "bubbpress", "backpress", "lowdensity"})
        EXPECT_EQ(f3.text(b), "") << b;
    EXPECT_EQ(f3.text("discoff"), "0");
    for (const char* b : {"tag1", "description", "overpress"}) EXPECT_EQ(f3.text(b), "7") << b;
    EXPECT_EQ(f3.text("omega"), "1.2");
}

TEST_F(TwoPhase, CancelAndExitKeepEverything)
{
    Form& f = type1();
    f.setText("massflow", "55");
    // Cancel hides the form but leaves Form1 and MDIForm1 showing. Reopening shows the same text,
    // so hiding loses nothing typed.
    f.click("cancel");
    EXPECT_FALSE(f.visible());
    EXPECT_TRUE(program->form("Form1").visible());
    EXPECT_TRUE(program->form("MDIForm1").visible());
    type1();
    EXPECT_EQ(f.text("massflow"), "55");
    f.click("CExit");
    EXPECT_FALSE(f.visible());
    EXPECT_TRUE(program->form("Form1").visible());
}

TEST_F(TwoPhase, DataFilesRoundTrip)
{
    struct Case {
        Form* form;
        const char* ext;
        const char* const* boxes;
    } const cases[] = {{&type2(), "p01", kType2Inputs}, {&type1(), "p02", kType1Inputs}};
    for (const auto& c : cases) {
        Form& f = *c.form;
        SCOPED_TRACE(f.name());
        const auto path = tempPath(std::string("roundtrip.") + c.ext);
        std::string expected;
        int k = 1;
        for (int i = 0; i < 9; ++i) {
            // k runs one ahead of i, so box i gets v(i+1), except box 3, which stays empty, and
            // box 4, which gets "1,5". For example, box 8 gets v9. Every expected line ends in CR
            // LF.
            const std::string v = i == 3 ? "" : i == 4 ? "1,5" : "v" + std::to_string(k);
            f.setText(c.boxes[i], v);
            expected += v + "\r\n";
            ++k;
        }
        for (const char* p : kProject) {
            program->form("Project").setText(p, std::string("p-") + p);
            expected += std::string("p-") + p + "\r\n";
        }
        f.setText("discoff", "0.77");  // Form3 keeps it out of its file
        // Neither the picked valve type nor the result omega is stored in the files; Open must
        // leave both as set here.
        f.pickText("Combo2", "Pilot Operated");
        f.setText("omega", "3.3");
        // The queued answer is what the save dialog returns, so it must be pushed before the
        // click.
        ui.answers.push_back(path);
        f.click("CSave");
        EXPECT_EQ(ui.fileDialogs.back().title, "Save the File");
        EXPECT_EQ(ui.fileDialogs.back().filter, std::string("Text Files(*.") + c.ext + ")|*." + c.ext);
        EXPECT_EQ(ui.fileDialogs.back().defaultExt, c.ext);
        if (std::string(c.ext) == "p02") {
            EXPECT_EQ(slurp(path), expected);
        } else {
            // discoff is line 8 of .p01.
            std::string withDiscoff;
            std::istringstream lines(expected);
            std::string line;
            int n = 0;
            while (std::getline(lines, line)) withDiscoff += (++n == 8 ? std::string("0.77\r") : line) + "\n";
            EXPECT_EQ(slurp(path), withDiscoff);
        }

        // Everything typed over, then Open brings the 16 values back.
        for (int i = 0; i < 9; ++i) f.setText(c.boxes[i], "x");
        for (const char* p : kProject) program->form("Project").setText(p, "x");
        // Changing discoff and switching to English units gives Open something to undo. A .p02
        // holds no discoff, so Form3 keeps 0.5.
        f.setText("discoff", "0.5");
        f.click("CEngUnit");
        ui.answers.push_back(path);
        f.click("COpen");
        EXPECT_EQ(ui.fileDialogs.back().title, "Open the File");
        EXPECT_EQ(f.text(c.boxes[0]), "v1");
        // Box 3 comes back empty and box 4 keeps its comma, so each line is restored exactly as it
        // was saved.
        EXPECT_EQ(f.text(c.boxes[3]), "");
        EXPECT_EQ(f.text(c.boxes[4]), "1,5");
        EXPECT_EQ(f.text(c.boxes[8]), "v9");
        EXPECT_EQ(program->form("Project").text("date2"), "p-date2");
        EXPECT_EQ(f.text("discoff"), std::string(c.ext) == "p02" ? "0.5" : "0.77");
        EXPECT_EQ(f.text("Label35"), "Pilot Operated");
        EXPECT_EQ(f.text("omega"), "3.3");
        std::filesystem::remove(path);
    }
}

TEST_F(TwoPhase, ShortAndLongFiles)
{
    Form& f = type1();
    const auto path = tempPath("short.p02");
    {
        std::ofstream out(path, std::ios::binary);
        // Nine CR LF lines and no project lines. The stream closes at the end of the block, so the
        // file is complete before Open reads it; binary mode keeps the CR LF bytes exact.
        for (int i = 1; i <= 9; ++i) out << "n" << i << "\r\n";  // no project lines
    }
    program->form("Project").setText("client", "old");
    ui.answers.push_back(path);
    f.click("COpen");
    EXPECT_EQ(f.text("overpress"), "n9");
    // A missing project line empties its box instead of keeping the old value.
    EXPECT_EQ(program->form("Project").text("client"), "");
    {
        std::ofstream out(path, std::ios::binary);
        for (int i = 1; i <= 20; ++i) out << "m" << i << "\n";
    }
    ui.answers.push_back(path);
    f.click("COpen");
    EXPECT_EQ(f.text("tag1"), "m1");
    EXPECT_EQ(program->form("Project").text("date2"), "m16");
    // Save without the project dialog ever shown: seven empty lines.
    ScriptUi ui2;
    // A second program on its own UI, where only Form2 is ever opened.
    auto other = makeQuenridProgram(ui2);
    other->start();
    other->form("MDIForm1").click("CType2");
    ui2.answers.push_back(path);
    other->form("Form2").click("CSave");
    EXPECT_EQ(slurp(path), "\r\n\r\n\r\n\r\n\r\n\r\n\r\n0.85\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    std::filesystem::remove(path);
}

namespace {

// Maps a 1-based character column to the x where report text in that column starts. Column 1 is x
// 0, and column 15 is 14 average character widths in.
double column(RecordingCanvas& c, int n) { return (n - 1) * c.averageCharWidth(); }

// Returns the first item on row y whose text matches exactly, or nullptr when none does.
const RecordingCanvas::Item* textAt(const RecordingCanvas& c, const std::string& text, double y)
{
    for (const auto* i : c.textsAt(y))
        if (i->text == text) return i;
    return nullptr;
}

// One expected report entry: its exact text, its 1-based character column and its row y.
struct Cell {
    const char* text;
    int col;
    double y;
};

void expectCells(RecordingCanvas& c, const std::vector<Cell>& cells)
{
    for (const auto& cell : cells) {
        // The same text may stand twice on a row (API and ASME columns).
        const RecordingCanvas::Item* i = nullptr;
        for (const auto* item : c.textsAt(cell.y))
            if (item->text == cell.text && (!i || std::abs(item->x1 - column(c, cell.col)) < 0.01)) i = item;
        // On a miss, ASSERT_NE ends only this helper; the calling test goes on with its remaining
        // checks.
        ASSERT_NE(i, nullptr) << cell.text << " at y " << cell.y;
        EXPECT_NEAR(i->x1, column(c, cell.col), 0.01) << cell.text;
        EXPECT_EQ(i->font, "Arial");
        EXPECT_EQ(i->points, 9);
    }
}

}  // namespace

TEST_F(TwoPhase, Type2Report)
{
    Form& f = type2();
    f.setText("tag1", "PSV-2");
    f.setText("description", "Flash drum");
    f.setText("massflow", "10000");
    f.setText("twophspvol", "0.05");
    f.setText("setpress", "1000");
    f.setText("lowspvol", "0.06");
    f.setText("backpress", "50");
    f.setText("overpress", "10");
    f.click("calculate");
    f.click("CEngUnit");  // captions only
    program->form("Project").setText("client", "ACME");
    // Two copies must yield two recorded documents, and the checks below read the second one.
    ui.copies = 2;
    f.click("CPrint");
    ASSERT_EQ(ui.documents.size(), 2u);
    RecordingCanvas& c = *ui.documents[1];
    // Rows are 250 units apart from the header row at 1000. Labels stand at column 15, units at
    // 60, values at 85 and ASME values at 110. The units read English because CEngUnit was clicked
    // after Calculate, while the numbers stay as computed; the 1100 equals the set pressure of
    // 1000 raised by the 10% overpressure.
    expectCells(c, {
                       {"SATURATED LIQUID / VAPOR / NON-CONDENSABLE ENTERS PRV (OMEGA METHOD) - REV C", 30,
                        2 * c.lineHeight()},
                       {"************* I N P U T    D A T A *************", 50, 750},
                       {"DESCRIPTION", 15, 1000},
                       {"UNIT", 60, 1000},
                       {"VALUE", 85, 1000},
                       {"Description", 15, 1250},
                       {"Flash drum", 60, 1250},
                       {"PRV number ", 15, 1500},
                       {"PSV-2", 60, 1500},
                       {"Mass flow rate", 15, 1750},
                       {"lb/h", 60, 1750},
                       {"10000", 85, 1750},
                       {"Specific volume of two phase system", 15, 2000},
                       {"at PRV inlet", 15, 2250},
                       {"ft\u00b3/lb", 60, 2250},
                       {"0.05", 85, 2250},
                       {"PRV set pressure", 15, 2500},
                       {"psig", 60, 2500},
                       {"Two phase sp vol at 90% of the", 15, 2750},
                       {"relieving pressure", 15, 3000},
                       {"0.06", 85, 3000},
                       {"PRV back pressure", 15, 3250},
                       {"Valve discharge coefficient", 15, 3500},
                       {"0.85", 85, 3500},
                       {"Type of PRV", 15, 3750},
                       {"Conventional", 85, 3750},
                       {"%Overpressure", 15, 4000},
                       {"Rupture disk installed", 15, 4250},
                       {"No", 85, 4250},
                       {"Type of design", 15, 4500},
                       {"Type 2", 85, 4500},
                       {"R E S U L T S", 60, 8750},
                       {"PRV relieving pressure", 15, 9000},
                       {"1100", 85, 9000},
                       {"Omega parameter", 15, 9250},
                       {"1.8", 85, 9250},
                       {"Critical pressure ratio", 15, 9500},
                       {"0.68", 85, 9500},
                       {"Critical pressure", 15, 9750},
                       {"psia", 60, 9750},
                       {"817.1", 85, 9750},
                       {"Type of flow", 15, 10000},
                       {"Critical", 85, 10000},
                       {"Back pressure ratio", 15, 10250},
                       {"0.1259", 85, 10250},
                       {"Mass flux", 15, 10500},
                       {"lb/ft\u00b2-S", 60, 10500},
                       {"2485.76", 85, 10500},
                       {"Back pressure correction factor", 15, 10750},
                       {"Combination correction factor", 15, 11000},
                       {"Required discharge area (API/ASME)", 15, 11250},
                       {"in\u00b2", 60, 11250},
                       {"1314.81", 85, 11250},
                       {"1460.9", 110, 11250},
                       {"Orifice designation (API/ASME)", 15, 11500},
                       {"L Orifice", 85, 11500},
                       {"L Orifice", 110, 11500},
                       {"Actual discharge area (API/ASME)", 15, 11750},
                       {"1840.64", 85, 11750},
                       {"2045.16", 110, 11750},
                       {"Maximum flow rate (API/ASME)", 15, 12000},
                       {"13999", 85, 12000},
                       {"13999", 110, 12000},
                       {"Date and time:", 15, 15300},
                   });
    // The client name from the Project form sits at a fixed x of 5800 on row 13950, not on a
    // character column.
    const auto* client = textAt(c, "ACME", 13950);
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->x1, 5800);
    // Nothing between the inputs and the results banner.
    for (double y = 4750; y <= 8500; y += 250)
        for (const auto* i : c.textsAt(y)) EXPECT_LT(i->x1, 500) << i->text << " at " << y;
}

TEST_F(TwoPhase, Type1ReportOfAFreshForm)
{
    Form& f = type1();
    ui.copies = 1;
    f.click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    // With one copy, the only document is at index 0.
    RecordingCanvas& c = *ui.documents[0];
    // A fresh Form3 prints SI units and its discoff default of 0. Its input rows are laid out
    // differently from Type 2, so its results banner is at 8250 rather than 8750, while the last
    // result rows share the same y on both reports.
    expectCells(c, {
                       {"SUBCOOLED LIQUID ENTERS PRV AND FLASHES (OMEGA METHOD) - REV C", 30, 2 * c.lineHeight()},
                       {"Mass flow rate", 15, 1750},
                       {"kg/h", 60, 1750},
                       {"Liquid density at PRV inlet", 15, 2000},
                       {"kg/m\u00b3", 60, 2000},
                       {"PRV set pressure", 15, 2250},
                       {"kPag", 60, 2250},
                       {"Bubble point pressure corresponding", 15, 2500},
                       {"to the PRV inlet temperature", 15, 2750},
                       {"kPag", 60, 2750},
                       {"Density evaluted at 90% of the", 15, 3000},
                       {"bubble point press at PRV inlet temp", 15, 3250},
                       {"kg/m\u00b3", 60, 3250},
                       {"PRV back pressure", 15, 3500},
                       {"Valve discharge coefficient", 15, 3750},
                       {"0", 85, 3750},
                       {"Type of PRV", 15, 4000},
                       {"Conventional", 85, 4000},
                       {"%Overpressure", 15, 4250},
                       {"Rupture disk installed", 15, 4500},
                       {"No", 85, 4500},
                       {"Type of design", 15, 4750},
                       {"Type 1", 85, 4750},
                       {"R E S U L T S", 60, 8250},
                       {"PRV relieving pressure", 15, 8500},
                       {"Omega parameter", 15, 8750},
                       {"Transition saturation pressure ratio", 15, 9000},
                       {"Subcooling region", 15, 9250},
                       {"Saturation pressure ratio", 15, 9500},
                       {"Critical pressure ratio", 15, 9750},
                       {"Type of flow", 15, 10000},
                       {"Backpressure ratio", 15, 10250},
                       {"Mass flux", 15, 10500},
                       {"kg/m\u00b2-S", 60, 10500},
                       {"Backpressure correction factor", 15, 10750},
                       {"Combination correction factor", 15, 11000},
                       {"Required discharge area (API/ASME)", 15, 11250},
                       {"mm\u00b2", 60, 11250},
                       {"Orifice designation(API/ASME)", 15, 11500},
                       {"Actual discharge area (API/ASME)", 15, 11750},
                       {"Maximum flow rate (API/ASME)", 15, 12000},
                       {"kg/h", 60, 12000},
                   });
    // Only the description sits on the orifice row of a fresh form.
    size_t items = 0;
    // Counts items that start right of x 500 on the orifice row. A fresh form has no orifice
    // designation yet, so only the row's label counts.
    for (const auto* i : c.textsAt(11500)) items += i->x1 > 500;
    EXPECT_EQ(items, 1u);
}

TEST(KbInputBox, SameQuestionOnAllThreeForms)
{
    // Each case gives the menu item, the form, a back pressure tried against a set pressure of
    // 1000, and whether the Kb input box should appear. The 500 and 501 pairs bracket the point
    // where a balanced bellows valve starts asking.
    struct Case {
        const char* item;
        const char* form;
        const char* backpress;  // of a set pressure of 1000
        bool asks;
    } const cases[] = {
        {"CType2", "Form2", "501", true}, {"CType2", "Form2", "500", false}, {"CType1", "Form3", "501", true},
        {"CType1", "Form3", "500", false}, {"CType3", "Form9", "501", true}, {"CType3", "Form9", "500", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.backpress);
        // A fresh RecordingUi and program for each case, so asked starts empty and no queued
        // answer carries into the next case.
        relief_valve::testing::RecordingUi ui;
        auto program = makeQuenridProgram(ui);
        program->start();
        program->form("MDIForm1").click(c.item);
        Form& f = program->form(c.form);
        f.pickText("Combo2", "Balanced Bellow");
        f.setText("setpress", "1000");
        f.setText("backpress", c.backpress);
        // The answer is queued before Calculate, so an input box, if shown, returns 0.71. Form9
        // shows it in valuekb; the other two forms show it in prcorrection.
        ui.answers.push_back("0.71");
        f.click("calculate");
        ASSERT_EQ(ui.asked.size(), c.asks ? 1u : 0u);
        if (c.asks) {
            EXPECT_EQ(ui.asked[0].prompt, "Back pressure correction factor from manufacturer");
            EXPECT_EQ(ui.asked[0].title, "Value of Kb");
            EXPECT_EQ(ui.asked[0].defaultText, "0.69");
            EXPECT_EQ(ui.asked[0].x, 500);
            EXPECT_EQ(ui.asked[0].y, 700);
            EXPECT_EQ(f.text(std::string(c.form) == "Form9" ? "valuekb" : "prcorrection"), "0.71");
        }
        // A pilot-operated valve is never asked.
        f.pickText("Combo2", "Pilot Operated");
        f.setText("backpress", "900");
        f.click("calculate");
        // The asked count must not grow: with Pilot Operated and a back pressure of 900, above the
        // 501 that makes a bellows valve ask, no box appears, and no message box appears either.
        EXPECT_EQ(ui.asked.size(), c.asks ? 1u : 0u);
        EXPECT_TRUE(ui.messages.empty());
    }
}
