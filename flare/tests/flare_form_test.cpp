// Calbrek windows and form: start-up, navigation, layout, approach
// selector, unit captions, Clear, the .flr data file and the report sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "flare/flare_form.h"
#include "flare/program.h"
#include "shell/core/canvas.h"
#include "shell/core/contact.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"
#include "tests/support/files.h"

using namespace shell;

namespace {

// Each test gets its own scripted UI and a freshly built Calbrek program. ui is declared before
// program, so it is fully constructed when makeCalbrekProgram receives it, and it is destroyed
// after the program.
struct Calbrek : ::testing::Test {
    // Tests script the user through this object. They queue file-dialog answers in answers and set
    // the printer-dialog result in copies. They read back the shown file dialogs in fileDialogs
    // and one recorded canvas per print in documents.
    ScriptUi ui;
    std::unique_ptr<Program> program = makeCalbrekProgram(ui);
    // SetUp points this at the program's Form1; it is null until then.
    Form* f = nullptr;
    void SetUp() override
    {
        // The program must be started before any form is looked up; after start both MDIForm1 and
        // Form1 are visible.
        program->start();
        f = &program->form("Form1");
    }
    // Fills 14 of the 18 input boxes with one consistent case. ambtemp, lowexplosive and the two
    // flame centres keep what the fresh form holds, so the file and report tests see "N/A" and "0"
    // there.
    void fill()
    {
        const std::pair<const char*, const char*> inputs[] = {
            {"tag1", "FS-1"},     {"description", "HP flare"}, {"massflow", "50000"}, {"temp", "50"},
            {"molwt", "25"},      {"compress", "0.95"},        {"spheatratio", "1.25"}, {"tippress", "110"},
            {"radiation", "6.31"}, {"hordist", "60"},          {"windvel", "8.9"},     {"mach", "0.5"},
            {"heatvalue", "48"},  {"radfact", "0.3"},
        };
        for (const auto& [box, text] : inputs) f->setText(box, text);
    }
};

// The 18 input boxes, in the order they take in the tab order and in a .flr file. Combo1 and
// Calculate sit among them in the tab order but are left out here.
const char* const kInputs[] = {"tag1",     "description", "massflow", "temp",         "ambtemp", "molwt",
                               "compress", "spheatratio", "tippress", "radiation",    "hordist", "windvel",
                               "lowexplosive", "mach",    "heatvalue", "radfact",     "flamecenver", "flamecenhor"};
// The nine result boxes of Frame2, in tab order.
const char* const kResults[] = {"heatrelease", "flamelength", "stackdia", "tipvelocity", "distortion",
                                "concpara",    "thrust",      "mindist",  "stackheight"};

// Builds a path in the system temp directory with a fixed prefix. For example, "roundtrip.flr"
// gives <temp>/calbrek_test_roundtrip.flr.
std::string tempPath(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / ("calbrek_test_" + name)).string();
}

using testsupport::slurp;

}  // namespace

TEST_F(Calbrek, StartUpShowsMainWindowAndForm)
{
    Form* main = program->existing("MDIForm1");
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->visible());
    EXPECT_TRUE(f->visible());
    EXPECT_EQ(main->caption(), "Calbrek");
    EXPECT_TRUE(main->spec().maximized);
    EXPECT_EQ(main->spec().back, (Rgb{192, 255, 255}));
    EXPECT_EQ(main->text("CDetails"), "Project Details");
    EXPECT_EQ(main->text("CProject"), "Project");
    main->click("CProject");  // no action of its own
    // existing() still finds no Project form, so the click on the main window's menu item created
    // none.
    EXPECT_EQ(program->existing("Project"), nullptr);
    EXPECT_EQ(program->title(), "Calbrek");
}

TEST_F(Calbrek, MenusOfTheForm)
{
    // Each entry gives the control name, its parent menu, its caption and its shortcut. The name
    // is streamed into every failure message, so a broken entry can be told apart.
    const std::tuple<const char*, const char*, const char*, const char*> items[] = {
        {"COpen", "CFile", "Open", "Ctrl+O"},       {"CSave", "CFile", "Save", "Ctrl+S"},
        {"CPrint", "CFile", "Print", "Ctrl+P"},     {"CExit", "CFile", "Exit", "Ctrl+X"},
        {"CSIUnit", "CUnit", "SI Unit", "Ctrl+I"},  {"CEngUnit", "CUnit", "Eng Unit", "Ctrl+E"},
        {"CProject", "CDetails", "Project", "Ctrl+D"}, {"CHelp", "CHelp1", "Help", "Ctrl+H"},
    };
    for (const auto& [name, menu, caption, key] : items) {
        EXPECT_EQ(f->control(name).spec.parent, menu) << name;
        EXPECT_EQ(f->text(name), caption) << name;
        EXPECT_EQ(f->control(name).spec.shortcut, key) << name;
    }
    EXPECT_EQ(f->text("CFile"), "File");
    EXPECT_EQ(f->text("CUnit"), "Unit");
    EXPECT_EQ(f->text("CDetails"), "Project Details");
    EXPECT_EQ(f->text("CHelp1"), "Help");
}

TEST_F(Calbrek, NavigationProjectHelpAndExit)
{
    f->click("CProject");
    Form& project = program->form("Project");
    EXPECT_TRUE(project.visible());
    EXPECT_EQ(project.spec().kind, WindowKind::TopLevel);
    project.click("ok");
    EXPECT_FALSE(project.visible());

    f->click("CHelp");
    Form& help = program->form("Help");
    EXPECT_TRUE(help.visible());
    EXPECT_EQ(help.caption(), "Help");
    EXPECT_EQ(help.spec().kind, WindowKind::TopLevel);
    EXPECT_EQ(help.spec().width, 3030);
    EXPECT_EQ(help.spec().height, 2205);
    // Each Help label has a name, a text and a top in twips. All of them share left 120, and the
    // fourth line is compared with shell::kContactLine rather than a literal.
    const std::tuple<const char*, std::string_view, int> lines[] = {
        {"Label1", "Flare Stack", 120}, {"Label5", "Version 5.01", 480},
        {"Label2", "For further information and feed back", 840}, {"Label3", "please contact", 1080},
        {"Label4", shell::kContactLine, 1440}};
    for (const auto& [name, text, top] : lines) {
        EXPECT_EQ(help.text(name), text);
        EXPECT_EQ(help.control(name).spec.left, 120);
        EXPECT_EQ(help.control(name).spec.top, top);
    }
    EXPECT_TRUE(help.control("Label1").spec.bold);
    EXPECT_EQ(help.control("Label1").spec.fontSize, 12);
    EXPECT_TRUE(help.control("Label5").spec.bold);

    // Filling before Exit shows that hiding Form1 keeps the typed values while the main window
    // stays up.
    fill();
    f->click("CExit");
    EXPECT_FALSE(f->visible());
    EXPECT_TRUE(program->form("MDIForm1").visible());
    EXPECT_EQ(f->text("massflow"), "50000");  // kept, hidden
}

TEST_F(Calbrek, FreshForm)
{
    EXPECT_EQ(f->caption(), "Calbrek");
    EXPECT_EQ(f->spec().width, 10230);
    EXPECT_EQ(f->spec().height, 9720);
    EXPECT_EQ(f->text("Label1"), "CALBREK");
    EXPECT_TRUE(f->control("Label1").spec.bold);
    EXPECT_EQ(f->text("Combo1"), "Simple approach");
    // The approach combo holds exactly two items and is not a drop-down list, so its text can be
    // typed; ApproachSelection shows that typing has no effect.
    EXPECT_EQ(f->control("Combo1").items, (std::vector<std::string>{"Simple approach", "B and S approach"}));
    EXPECT_FALSE(f->control("Combo1").spec.dropdownList);
    EXPECT_EQ(f->text("Label31"), "Simple approach");
    EXPECT_EQ(f->text("Frame1"), "INPUT DETAILS");
    EXPECT_EQ(f->text("Frame2"), "RESULTS");
    EXPECT_EQ(f->control("Image1").spec.picture, "Stack.gif");
    EXPECT_FALSE(f->checked("CSIUnit"));
    EXPECT_FALSE(f->checked("CEngUnit"));
    for (const char* box : kInputs) {
        const std::string t = f->text(box);
        // Expected fresh text: "N/A" for ambtemp and lowexplosive, "0" for any name starting with
        // "flamecen" (rfind at position 0 is a prefix test), and empty for the rest.
        const std::string want = std::string(box) == "ambtemp" || std::string(box) == "lowexplosive" ? "N/A"
                                 : std::string(box).rfind("flamecen", 0) == 0                        ? "0"
                                                                                                     : "";
        EXPECT_EQ(t, want) << box;
        // A fresh form shows "N/A" in ambtemp and lowexplosive but leaves them unlocked; only
        // picking Simple approach locks them.
        EXPECT_FALSE(f->control(box).locked) << box;
        EXPECT_EQ(f->control(box).spec.parent, "Frame1") << box;
    }
    // Only the flame centres get the orange back colour; a plain input such as massflow has none
    // set.
    EXPECT_EQ(f->control("flamecenver").back, (Rgb{255, 192, 128}));
    EXPECT_EQ(f->control("flamecenhor").back, (Rgb{255, 192, 128}));
    EXPECT_FALSE(f->control("massflow").back.has_value());
    for (const char* box : kResults) {
        EXPECT_TRUE(f->control(box).locked) << box;
        EXPECT_EQ(f->control(box).back, LightRed) << box;
        EXPECT_EQ(f->control(box).spec.parent, "Frame2") << box;
        // concpara and thrust start as "N/A", which matches the Simple approach shown in Label31.
        const bool na = std::string(box) == "concpara" || std::string(box) == "thrust";
        EXPECT_EQ(f->text(box), na ? "N/A" : "") << box;
    }
    // Rows every 240 twips; boxes at 3600, 855 by 285.
    EXPECT_EQ(f->control("massflow").spec.top, 1320);
    // Input rows are 240 twips apart. flamecenhor is 15 rows below massflow in kInputs order, so
    // its top is 1320 + 15 × 240 = 4920.
    EXPECT_EQ(f->control("flamecenhor").spec.top, 4920);
    EXPECT_EQ(f->control("radfact").spec.left, 3600);
    EXPECT_EQ(f->control("radfact").spec.width, 855);
    EXPECT_EQ(f->control("heatrelease").spec.top, 360);
    // Results use the same pitch: stackheight is eight rows below heatrelease, so 360 + 8 × 240 =
    // 2280.
    EXPECT_EQ(f->control("stackheight").spec.top, 2280);
    EXPECT_EQ(f->control("description").spec.left, 1800);
    // description starts further left and is wider, yet it ends at 1800 + 2655 = 4455. That is the
    // same right edge as the other boxes at 3600 + 855.
    EXPECT_EQ(f->control("description").spec.width, 2655);
    EXPECT_EQ(f->control("Frame1").spec.left, 5400);
    EXPECT_EQ(f->control("Frame2").spec.top, 6480);
    EXPECT_EQ(f->control("Calculate").spec.left, 6480);
    EXPECT_EQ(f->control("Clear").spec.left, 7560);
    EXPECT_EQ(f->control("Label56").spec.top, 8880);
    EXPECT_EQ(f->text("Label22"), "kW/m\u00b2");

    // Tab order: the order of the focusable controls in the table.
    std::vector<std::string> order;
    // The tab order is read as the table order of the focusable kinds. Locked result boxes are
    // still TextBox controls, so they count and come after Clear.
    for (const Control& c : f->controls())
        if (c.kind() == Kind::TextBox || c.kind() == Kind::Combo || c.kind() == Kind::Button) order.push_back(c.name());
    const std::vector<std::string> expected = {
        "Combo1",  "tag1",     "description", "massflow",    "temp",        "ambtemp",     "molwt",
        "compress", "spheatratio", "tippress", "radiation",  "hordist",     "windvel",     "lowexplosive",
        "mach",    "heatvalue", "radfact",    "Calculate",   "flamecenver", "flamecenhor", "Clear",
        "heatrelease", "flamelength", "stackdia", "tipvelocity", "distortion", "concpara", "thrust",
        "mindist", "stackheight"};
    EXPECT_EQ(order, expected);
}

TEST_F(Calbrek, ApproachSelection)
{
    fill();
    f->click("Calculate");
    // Kept so the later checks can prove that switching approach never touches stackheight.
    const std::string height = f->text("stackheight");
    // B and S: lower explosive limit and ambient temperature open and empty.
    f->setText("lowexplosive", "0.05");
    f->setText("ambtemp", "20");
    // pickText selects a listed item and fires its selection; the ASSERT stops the test if the
    // item is not accepted.
    ASSERT_TRUE(f->pickText("Combo1", "B and S approach"));
    EXPECT_EQ(f->text("Label31"), "B and S approach");
    // B and S approach discards the typed 0.05 and 20 and empties the boxes it uses. flamelength
    // and distortion, which it does not produce, show "N/A".
    const std::pair<const char*, const char*> bands[] = {{"lowexplosive", ""}, {"concpara", ""}, {"thrust", ""},
                                                         {"flamelength", "N/A"}, {"ambtemp", ""}, {"distortion", "N/A"}};
    for (const auto& [box, text] : bands) EXPECT_EQ(f->text(box), text) << box;
    EXPECT_FALSE(f->control("lowexplosive").locked);
    EXPECT_FALSE(f->control("ambtemp").locked);
    EXPECT_EQ(f->text("stackheight"), height);
    EXPECT_EQ(f->text("massflow"), "50000");

    // Twice in a row empties again.
    f->setText("lowexplosive", "0.05");
    f->setText("thrust", "12");
    // Picking the already selected item runs the reset again. It even discards text set into the
    // thrust result.
    f->pickText("Combo1", "B and S approach");
    EXPECT_EQ(f->text("lowexplosive"), "");
    EXPECT_EQ(f->text("thrust"), "");

    // Simple: locked "N/A" boxes, other results kept.
    f->pickText("Combo1", "Simple approach");
    const std::pair<const char*, const char*> simple[] = {{"lowexplosive", "N/A"}, {"concpara", "N/A"}, {"thrust", "N/A"},
                                                          {"flamelength", ""},     {"ambtemp", "N/A"},  {"distortion", ""}};
    for (const auto& [box, text] : simple) EXPECT_EQ(f->text(box), text) << box;
    EXPECT_TRUE(f->control("lowexplosive").locked);
    EXPECT_TRUE(f->control("ambtemp").locked);
    EXPECT_EQ(f->text("stackheight"), height);

    // Typing into the combo's text field changes nothing.
    f->setText("Combo1", "B and S approach");
    EXPECT_EQ(f->text("Label31"), "Simple approach");
    EXPECT_EQ(f->text("concpara"), "N/A");
}

// The two unit items act as mutually exclusive checks, and each rewrites the 16 captions in the
// table below.
TEST_F(Calbrek, UnitItemsRewriteSixteenCaptionsOnly)
{
    fill();
    f->click("CSIUnit");
    EXPECT_TRUE(f->checked("CSIUnit"));
    EXPECT_FALSE(f->checked("CEngUnit"));
    EXPECT_EQ(f->text("Label19"), "kg/h");
    f->click("CEngUnit");
    EXPECT_FALSE(f->checked("CSIUnit"));
    EXPECT_TRUE(f->checked("CEngUnit"));
    // Each entry gives the label, its SI caption and its English caption.
    const std::tuple<const char*, const char*, const char*> captions[] = {
        {"Label19", "kg/h", "lb/h"},   {"Label20", "C", "F"},     {"Label21", "kPaa", "psia"},
        {"Label22", "kW/m\u00b2", "Btu/h/ft\u00b2"}, {"Label23", "m", "ft"}, {"Label24", "m/s", "ft/s"},
        {"Label25", "MJ/kg", "Btu/lb"}, {"Label26", "m", "ft"},   {"Label27", "m", "ft"},
        {"Label43", "W", "Btu/h"},     {"Label44", "m", "ft"},    {"Label45", "m", "ft"},
        {"Label46", "m/s", "ft/s"},    {"Label47", "m", "ft"},    {"Label48", "m", "ft"},
        {"Label50", "C", "F"},
    };
    for (const auto& [label, si, eng] : captions) EXPECT_EQ(f->text(label), eng) << label;
    // Label33 is outside the table and keeps its caption in either system.
    EXPECT_EQ(f->text("Label33"), "mole frac");
    EXPECT_EQ(f->text("massflow"), "50000");
    f->click("CSIUnit");
    for (const auto& [label, si, eng] : captions) EXPECT_EQ(f->text(label), si) << label;
}

TEST_F(Calbrek, ClearEmptiesInputsAndResetsFlameCentres)
{
    // Sets up results, Simple approach and English units first, so the test can show that Clear
    // leaves all three as they are.
    fill();
    f->click("Calculate");
    f->pickText("Combo1", "Simple approach");
    f->click("CEngUnit");
    const std::string dia = f->text("stackdia");
    f->click("Clear");
    for (const char* box : kInputs) {
        // After Clear the flame centres go back to "0" and every other input is empty. This
        // includes the locked ambtemp and lowexplosive that held "N/A", whose locks stay.
        const bool centre = std::string(box).rfind("flamecen", 0) == 0;
        EXPECT_EQ(f->text(box), centre ? "0" : "") << box;
    }
    EXPECT_EQ(f->text("stackdia"), dia);
    EXPECT_TRUE(f->control("ambtemp").locked);
    EXPECT_TRUE(f->control("lowexplosive").locked);
    EXPECT_EQ(f->text("Label19"), "lb/h");
    EXPECT_TRUE(f->checked("CEngUnit"));
    EXPECT_EQ(f->text("Label31"), "Simple approach");
}

// Saves a filled form with Project details and checks the exact bytes. It then loads them into a
// second program in another state and saves again to compare.
TEST_F(Calbrek, DataFileRoundTrip)
{
    const auto path = tempPath("roundtrip.flr");
    fill();
    f->setText("temp", "50.50");  // kept as typed
    // An empty box writes an empty line, as the sixth line of the expected bytes shows.
    f->setText("molwt", "");
    Form& p = program->form("Project");
    const char* const project[] = {"client", "number", "calc", "by", "date1", "chkd", "date2"};
    const char* const values[] = {"ACME", "P-7", "C-1", "JS", "1/2/2026", "", "x"};
    // The seven Project fields follow the inputs in this order; the empty chkd value also writes
    // an empty line.
    for (int i = 0; i < 7; ++i) p.setText(project[i], values[i]);

    // The queued answer is the path the save dialog returns.
    ui.answers.push_back(path);
    f->click("CSave");
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ui.fileDialogs[0].title, "Save the File");
    EXPECT_EQ(ui.fileDialogs[0].filter, "Text Files(*.flr)|*.flr");
    EXPECT_EQ(ui.fileDialogs[0].defaultExt, "flr");
    const std::string bytes = slurp(path);
    // 25 lines, each ended by CR LF: the 18 inputs in kInputs order, then the seven Project
    // fields.
    EXPECT_EQ(bytes,
              "FS-1\r\nHP flare\r\n50000\r\n50.50\r\nN/A\r\n\r\n0.95\r\n1.25\r\n110\r\n6.31\r\n60\r\n8.9\r\nN/A\r\n"
              "0.5\r\n48\r\n0.3\r\n0\r\n0\r\nACME\r\nP-7\r\nC-1\r\nJS\r\n1/2/2026\r\n\r\nx\r\n");

    // Another run under English captions and the B and S approach: the
    // numbers come back unconverted, the approach and the captions stay.
    ScriptUi ui2;
    // A separate program with its own ScriptUi, so only the file carries over from the first run.
    auto other = makeCalbrekProgram(ui2);
    other->start();
    Form& g = other->form("Form1");
    // This state must survive the load: English captions, Simple approach with its locks, and a
    // result value.
    g.click("CEngUnit");
    g.pickText("Combo1", "Simple approach");  // locks ambtemp and lowexplosive
    g.setText("stackheight", "7.5");
    ui2.answers.push_back(path);
    g.click("COpen");
    EXPECT_EQ(ui2.fileDialogs.at(0).title, "Open the File");
    // Values come back exactly as written, with no unit conversion and no reformatting of "50.50".
    EXPECT_EQ(g.text("temp"), "50.50");
    EXPECT_EQ(g.text("molwt"), "");
    EXPECT_EQ(g.text("ambtemp"), "N/A");
    // Loading "N/A" into ambtemp keeps the lock set by the Simple approach pick.
    EXPECT_TRUE(g.control("ambtemp").locked);
    EXPECT_EQ(g.text("flamecenver"), "0");
    EXPECT_EQ(g.text("Label19"), "lb/h");
    EXPECT_EQ(g.text("Label31"), "Simple approach");
    EXPECT_EQ(g.text("stackheight"), "7.5");
    // Loading fills the Project form without showing it.
    EXPECT_FALSE(other->existing("Project")->visible());
    EXPECT_EQ(other->form("Project").text("client"), "ACME");
    EXPECT_EQ(other->form("Project").text("date2"), "x");

    const auto path2 = tempPath("roundtrip2.flr");
    ui2.answers.push_back(path2);
    g.click("CSave");
    // Saving the loaded state reproduces the first file byte for byte, because captions, approach
    // and results are not written.
    EXPECT_EQ(slurp(path2), bytes);
    std::filesystem::remove(path);
    std::filesystem::remove(path2);
}

// Fields are read by line position. A short file empties every field past its end, and a long one
// has its extra lines ignored. A cancelled dialog or an unreadable path leaves the form unchanged.
TEST_F(Calbrek, ShortLongAndMissingFiles)
{
    const auto path = tempPath("short.flr");
    {
        std::ofstream out(path, std::ios::binary);
        // Three lines, the last ended by a bare LF, which still reads as "500".
        out << "T-1\r\ndesc\r\n500\n";
    }
    fill();
    program->form("Project").setText("client", "old");
    ui.answers.push_back(path);
    f->click("COpen");
    EXPECT_EQ(f->text("tag1"), "T-1");
    EXPECT_EQ(f->text("massflow"), "500");
    // Lines missing from the file empty their fields, including the flame centres and the Project
    // details set before.
    EXPECT_EQ(f->text("temp"), "");
    EXPECT_EQ(f->text("flamecenhor"), "");
    EXPECT_EQ(program->form("Project").text("client"), "");

    {
        std::ofstream out(path, std::ios::binary);
        // Thirty lines, v1 to v30. Line n goes to field n, so v18 lands in flamecenhor, v25 in
        // date2, and v26 onwards are ignored.
        for (int i = 1; i <= 30; ++i) out << "v" << i << "\r\n";
    }
    ui.answers.push_back(path);
    f->click("COpen");
    EXPECT_EQ(f->text("flamecenhor"), "v18");
    EXPECT_EQ(program->form("Project").text("date2"), "v25");

    // A cancelled dialog and a missing file change nothing.
    ui.answers.push_back(std::nullopt);
    f->click("COpen");
    EXPECT_EQ(f->text("tag1"), "v1");
    // The directory does not exist, so the file cannot be opened.
    ui.answers.push_back(tempPath("no_such_dir/none.flr"));
    f->click("COpen");
    EXPECT_EQ(f->text("tag1"), "v1");
    std::filesystem::remove(path);
}

namespace {

// Returns the first item printed at height y whose text matches exactly, or null when none does.
const RecordingCanvas::Item* textAt(const RecordingCanvas& c, const std::string& text, double y)
{
    for (const auto* i : c.textsAt(y))
        if (i->text == text) return i;
    return nullptr;
}

}  // namespace

TEST_F(Calbrek, ReportPositions)
{
    fill();
    f->click("Calculate");
    program->form("Project").setText("client", "ACME");
    f->click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    RecordingCanvas& c = *ui.documents[0];
    // Converts a 1-based Tab column to an x position: column 1 is at 0, and Tab(15) is at 14
    // average character widths.
    auto col = [&](int n) { return (n - 1) * c.averageCharWidth(); };
    // Asserts that the item exists before using it. It then checks x within 0.01 and that the item
    // is Arial 9.
    auto expectAt = [&](const std::string& text, int column, double y) {
        const auto* i = textAt(c, text, y);
        ASSERT_NE(i, nullptr) << text << " at y " << y;
        EXPECT_NEAR(i->x1, col(column), 0.01) << text;
        EXPECT_EQ(i->font, "Arial");
        EXPECT_EQ(i->points, 9);
    };
    // The title keeps its padding spaces and must match whole.
    expectAt("                 CALBREK      ", 30, 2 * c.lineHeight());
    expectAt("************* I N P U T    D A T A *************", 50, 750);
    expectAt("DESCRIPTION", 15, 1000);
    expectAt("UNIT", 60, 1000);
    expectAt("VALUE", 85, 1000);
    struct Row {
        double y;
        const char* description;
        const char* unit;
        const char* value;
        // The value column is 60 for the two text rows, which have no unit, and 85 for the rest.
        int valueColumn;
    };
    // Inputs print 250 twips apart from 1250 to 5500, and results from 9250 to 11500. The flame
    // centres and results shown are what Calculate gave for the filled case.
    const Row rows[] = {
        {1250, "Stack Tag number", nullptr, "FS-1", 60},
        {1500, "Stack description", nullptr, "HP flare", 60},
        {1750, "Flow rate", "kg/h", "50000", 85},
        {2000, "Flowing temperature", "C", "50", 85},
        {2250, "Ambient temperature", "C", "N/A", 85},
        {2500, "Gas molecular weight", nullptr, "25", 85},
        {2750, "Gas compressibility factor", nullptr, "0.95", 85},
        {3000, "Ratio of specific heats", nullptr, "1.25", 85},
        {3250, "Flare tip pressure", "kPaa", "110", 85},
        {3500, "Maximum allowable radiation", "kW/m\u00b2", "6.31", 85},
        {3750, "Horizontal distance, R", "m", "60", 85},
        {4000, "Design wind velocity", "m/s", "8.9", 85},
        {4250, "Lower explosive limit, CL", "mole frac", "N/A", 85},
        {4500, "Design Mach number", nullptr, "0.5", 85},
        {4750, "Heating value", "MJ/kg", "48", 85},
        {5000, "Radiation factor, F", nullptr, "0.3", 85},
        {5250, "Vertical flame centre, yc", "m", "15.633", 85},
        {5500, "Horizontal flame centre, xc", "m", "17.183", 85},
        {9250, "Approach", nullptr, "Simple approach", 85},
        {9500, "Heat release", "W", "666666667", 85},
        {9750, "Flame length", "m", "49.8", 85},
        {10000, "Flare stack diameter", "m", "0.303", 85},
        {10250, "Flare tip velocity", "m/s", "187.63", 85},
        {10500, "Flame distortion, U", nullptr, "0.047", 85},
        {10750, "Concentration parameter", nullptr, "0", 85},
        {11000, "Thrust parameter", nullptr, "0", 85},
        {11250, "Minimum distance, D", "m", "50.2", 85},
        {11500, "Minimum stack height", "m", "10.6", 85},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.description);
        expectAt(r.description, 15, r.y);
        if (r.unit) expectAt(r.unit, 60, r.y);
        expectAt(r.value, r.valueColumn, r.y);
    }
    expectAt("R E S U L T S", 60, 9000);
    expectAt("Date and time:", 15, 15400);
    // Project details are printed too, but only the client's presence at 13950 is checked.
    ASSERT_NE(textAt(c, "ACME", 13950), nullptr);
}

TEST_F(Calbrek, ReportBeforeCalculateAndInEnglish)
{
    f->click("CEngUnit");
    f->pickText("Combo1", "B and S approach");
    // Typed combo text is not printed; the report takes the approach from the last pick.
    f->setText("Combo1", "typed");
    f->click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    RecordingCanvas& c = *ui.documents[0];
    EXPECT_NE(textAt(c, "B and S approach", 9250), nullptr);
    EXPECT_EQ(textAt(c, "typed", 9250), nullptr);
    EXPECT_NE(textAt(c, "N/A", 9750), nullptr);   // flame length
    EXPECT_NE(textAt(c, "N/A", 10500), nullptr);  // distortion
    EXPECT_NE(textAt(c, "lb/h", 1750), nullptr);
    EXPECT_NE(textAt(c, "Btu/h/ft\u00b2", 3500), nullptr);
    EXPECT_NE(textAt(c, "Btu/h", 9500), nullptr);
    EXPECT_NE(textAt(c, "mole frac", 4250), nullptr);
    // Empty result boxes print nothing beside their description.
    size_t items = 0;
    // Counts the items on the stack-height row that start right of x 500.
    for (const auto* i : c.textsAt(11500)) items += i->x1 > 500;
    EXPECT_EQ(items, 2u);  // description and unit

    // Cancel in the printer dialog prints nothing.
    ui.copies = std::nullopt;
    f->click("CPrint");
    EXPECT_EQ(ui.documents.size(), 1u);
}
