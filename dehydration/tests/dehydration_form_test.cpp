// Dehydration windows and form: start-up, navigation, menus, the column
// internal, unit captions, Clear, the .teg data file and the report sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "dehydration/program.h"
#include "dehydration/teg_form.h"
#include "shell/core/canvas.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"
#include "tests/support/files.h"

using namespace shell;

namespace {

// Checks the windows and Form1 directly through a ScriptUi: start-up, menus, navigation, layout,
// tab order, Combo1, unit captions, Clear, the .teg data file and the printed report. Each test
// gets a new program on its own ScriptUi, started, with Form1 taken from it. ScriptUi answers must
// be queued before the click that opens a file dialog; printed pages are recorded as canvases in
// documents, and copies answers the print dialog. fill() types the 14 input boxes with the same SI
// set as the calculation base, plus tag and description. kInputs and kResults list those boxes and
// the 26 result boxes.
struct Dehydration : ::testing::Test {
    ScriptUi ui;
    std::unique_ptr<Program> program = makeDehydrationProgram(ui);
    Form* f = nullptr;
    void SetUp() override
    {
        program->start();
        f = &program->form("Form1");
    }
    void fill()
    {
        const std::pair<const char*, const char*> inputs[] = {
            {"tag1", "V-101"},   {"description", "TEG unit"}, {"flow", "100000"},   {"pressure", "7000"},
            {"intemp", "30"},    {"molwt", "18"},             {"moisture", "100"},  {"flashpress", "400"},
            {"flashret", "10"},  {"apptemp", "5"},            {"recirculation", "0.025"}, {"glytemp", "150"},
            {"heatflux", "60000"}, {"heatden", "2"},
        };
        for (const auto& [box, text] : inputs) f->setText(box, text);
    }
};

const char* const kInputs[] = {"tag1",    "description",   "flow",    "pressure", "intemp",   "molwt",   "moisture",
                               "flashpress", "flashret",   "apptemp", "recirculation", "glytemp", "heatflux", "heatden"};
// These are all locked, pink, inside Frame2 and absent from the data file; only Calculate writes
// them.
const char* const kResults[] = {"inmoisture", "waterrem", "dewpoint", "watereff", "depression", "leanconc",
                                "circulation", "thestage", "actstage", "htpacking", "massflux", "refluxtemp",
                                "colindia",   "height1",  "flaindia", "length",   "retemp",     "stilldia",
                                "coilarea",   "fireod",   "firelength", "stripping", "strstage", "rebduty",
                                "glyduty",    "gasduty"};

std::string tempPath(const std::string& name)
{
    // The prefix keeps these files apart from other temp files; each test removes its files when
    // done.
    return (std::filesystem::temp_directory_path() / ("dehydration_test_" + name)).string();
}

using testsupport::slurp;

// Returns the first recorded text at height y whose text matches exactly, or nullptr, so a nearby
// or partial match does not count.
const RecordingCanvas::Item* textAt(const RecordingCanvas& c, const std::string& text, double y)
{
    for (const auto* i : c.textsAt(y))
        if (i->text == text) return i;
    return nullptr;
}

}  // namespace

TEST_F(Dehydration, StartUpShowsMainWindowAndForm)
{
    Form* main = program->existing("MDIForm1");
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->visible());
    EXPECT_TRUE(f->visible());
    EXPECT_EQ(main->caption(), "TEG Dehydration Design");
    EXPECT_TRUE(main->spec().maximized);
    EXPECT_EQ(main->spec().back, (Rgb{192, 255, 255}));
    // The main window carries no controls, so the menus checked below belong to Form1.
    EXPECT_TRUE(main->controls().empty());  // no menu bar of its own
    EXPECT_EQ(program->title(), "Dehydration");
    EXPECT_EQ(f->caption(), "TEG Dehydration Design");
    EXPECT_EQ(f->spec().width, 9135);
    EXPECT_EQ(f->spec().height, 10215);
    // Neither unit item checked, SI captions.
    EXPECT_FALSE(f->checked("CSIUnit"));
    EXPECT_FALSE(f->checked("CEngUnit"));
    EXPECT_EQ(f->text("Label17"), "Sm\u00b3/h");
}

TEST_F(Dehydration, MenusOfTheForm)
{
    // Each tuple gives the item name, its parent menu, its caption and its shortcut; Project and
    // Help have an empty shortcut.
    const std::tuple<const char*, const char*, const char*, const char*> items[] = {
        {"COpen", "CFile", "Open", "Ctrl+O"},      {"CSave", "CFile", "Save", "Ctrl+S"},
        {"CPrint", "CFile", "Print", "Ctrl+P"},    {"CExit", "CFile", "Exit", "Ctrl+X"},
        {"CSIUnit", "CUnit", "SI Unit", "Ctrl+I"}, {"CEngUnit", "CUnit", "Eng Unit", "Ctrl+E"},
        {"CProject", "CDetails", "Project", ""},   {"CHelp", "CHelp1", "Help", ""},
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

TEST_F(Dehydration, NavigationProjectHelpAndExit)
{
    f->click("CProject");
    Form& project = program->form("Project");
    EXPECT_TRUE(project.visible());
    project.click("cancel");
    EXPECT_FALSE(project.visible());

    f->click("CHelp");
    Form& help = program->form("Help");
    EXPECT_TRUE(help.visible());
    EXPECT_EQ(help.caption(), "Help");
    EXPECT_EQ(help.spec().kind, WindowKind::TopLevel);
    EXPECT_EQ(help.spec().width, 3030);
    EXPECT_EQ(help.spec().height, 2205);
    EXPECT_EQ(help.text("Label1"), "TEG Dehydration");
    EXPECT_TRUE(help.control("Label1").spec.bold);
    EXPECT_EQ(help.control("Label1").spec.fontSize, 12);
    EXPECT_EQ(help.text("Label5"), "Version 5.01");
    EXPECT_TRUE(help.control("Label5").spec.bold);
    EXPECT_EQ(help.text("Label2"), "For further information and feed back");
    EXPECT_EQ(help.text("Label3"), "please contact");

    // fill runs before Exit to show that hiding Form1 keeps its texts while the main window stays
    // visible.
    fill();
    f->click("CExit");
    EXPECT_FALSE(f->visible());
    EXPECT_TRUE(program->form("MDIForm1").visible());
    EXPECT_EQ(f->text("flow"), "100000");
}

TEST_F(Dehydration, FreshFormAndLayout)
{
    EXPECT_EQ(f->text("Combo1"), "Structured packing");
    // The combo shows "Structured packing" but has list index -1, so its text matches the fourth
    // item with no item selected.
    EXPECT_EQ(f->listIndex("Combo1"), -1);
    EXPECT_EQ(f->control("Combo1").items,
              (std::vector<std::string>{"Tray 508mm (20in) spacing", "Tray 610mm (24in) spacing",
                                        "Tray 762mm (30in) spacing", "Structured packing"}));
    EXPECT_EQ(f->text("Label16"), "Structured packing");
    EXPECT_EQ(f->text("Label47"), "Vertical");
    EXPECT_EQ(f->text("Label79"), "");
    EXPECT_EQ(f->text("Label3"), "DESIGN OF TEG DEHYDRATION UNIT");
    EXPECT_TRUE(f->control("Label3").spec.bold);
    for (const char* box : kInputs) {
        EXPECT_EQ(f->text(box), "") << box;
        EXPECT_FALSE(f->control(box).locked) << box;
        EXPECT_EQ(f->control(box).spec.parent, "Frame1") << box;
    }
    for (const char* box : kResults) {
        EXPECT_EQ(f->text(box), "") << box;
        EXPECT_TRUE(f->control(box).locked) << box;
        EXPECT_EQ(f->control(box).spec.back, (Rgb{255, 128, 128})) << box;
        EXPECT_EQ(f->control(box).spec.parent, "Frame2") << box;
    }
    const auto& calc = f->control("Calculate").spec;
    EXPECT_EQ(calc.left, 6720);
    EXPECT_EQ(f->control("Clear").spec.left, 7800);
    const auto& f1 = f->control("Frame1").spec;
    EXPECT_EQ(std::tie(f1.left, f1.top, f1.width, f1.height), std::make_tuple(240, 360, 8775, 3735));
    const auto& f2 = f->control("Frame2").spec;
    EXPECT_EQ(std::tie(f2.left, f2.top, f2.width, f2.height), std::make_tuple(240, 4320, 8775, 4335));
    EXPECT_EQ(f->text("Frame1"), "INPUT DETAILS");
    EXPECT_EQ(f->text("Frame2"), "RESULTS");
}

TEST_F(Dehydration, TabOrderOfInputs)
{
    // Inputs, Combo1 twelfth, then Calculate and Clear, then the results.
    std::vector<std::string> order;
    // controls() order is taken as tab order; labels, frames and menus are skipped, leaving text
    // boxes, the combo and buttons.
    for (const auto& c : f->controls())
        if (c.kind() == Kind::TextBox || c.kind() == Kind::Combo || c.kind() == Kind::Button) order.push_back(c.name());
    const std::vector<std::string> expected = {"tag1",    "description",   "flow",     "pressure", "intemp",
                                               "molwt",   "moisture",      "flashpress", "flashret", "apptemp",
                                               "recirculation", "Combo1",  "glytemp",  "heatflux", "heatden",
                                               "Calculate", "Clear"};
    // ASSERT_GE keeps the slice begin() + expected.size() inside the vector.
    ASSERT_GE(order.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + expected.size()), expected);
}

TEST_F(Dehydration, ComboPickWritesLabel16Only)
{
    // Only a pick from the list copies the text into Label16; typing the same kind of text leaves
    // the last pick in place.
    f->pickText("Combo1", "Tray 610mm (24in) spacing");
    EXPECT_EQ(f->text("Label16"), "Tray 610mm (24in) spacing");
    f->type("Combo1", "Structured packing");  // typing is no pick
    EXPECT_EQ(f->text("Label16"), "Tray 610mm (24in) spacing");
}

TEST_F(Dehydration, UnitMenuRewritesTheCaptionsOnly)
{
    // The table has 33 label entries. Switching units rewrites captions only, so the filled value
    // 100000 stays as typed and Label79 stays empty in both systems.
    const std::vector<UnitCaption>& t = dehydration::TegForm::unitCaptions();
    EXPECT_EQ(t.size(), 33u);
    fill();
    f->click("CEngUnit");
    EXPECT_TRUE(f->checked("CEngUnit"));
    EXPECT_FALSE(f->checked("CSIUnit"));
    const std::pair<const char*, const char*> eng[] = {
        {"Label17", "MMscfd"}, {"Label18", "psig"},  {"Label19", "deg F"}, {"Label20", "lb/MMscf"},
        {"Label22", "USgal/lb water"}, {"Label25", "Btu/(ft\u00b2.h)"}, {"Label26", "Btu/(in\u00b2.h)"},
        {"Label28", "min"},   {"Label63", "wt%"},   {"Label64", "USgal/h"}, {"Label66", "lb/(ft\u00b2.h)"},
        {"Label75", "scf/galTEG"}, {"Label76", "Btu/h"}, {"Label82", "in"}, {"Label84", "in\u00b2"},
    };
    for (const auto& [l, cap] : eng) EXPECT_EQ(f->text(l), cap) << l;
    EXPECT_EQ(f->text("Label79"), "");
    EXPECT_EQ(f->text("flow"), "100000");  // nothing converted
    f->click("CSIUnit");
    EXPECT_TRUE(f->checked("CSIUnit"));
    EXPECT_FALSE(f->checked("CEngUnit"));
    // Returning to SI must restore every table entry's si caption, not only the ones checked in
    // English.
    for (const auto& u : t) EXPECT_EQ(f->text(u.label), u.si) << u.label;
    EXPECT_EQ(f->text("Label22"), "m\u00b3/kg water");
}

TEST_F(Dehydration, ClearEmptiesInputsOnly)
{
    // After a tray pick and a calculation, Clear empties the 14 inputs but keeps the results,
    // Label16 and the combo text.
    fill();
    f->pickText("Combo1", "Tray 762mm (30in) spacing");
    f->click("Calculate");
    const std::string lean = f->text("leanconc");
    ASSERT_FALSE(lean.empty());
    f->click("Clear");
    for (const char* box : kInputs) EXPECT_EQ(f->text(box), "") << box;
    EXPECT_EQ(f->text("leanconc"), lean);
    EXPECT_EQ(f->text("Label16"), "Tray 762mm (30in) spacing");
    EXPECT_EQ(f->text("Combo1"), "Tray 762mm (30in) spacing");
}

TEST_F(Dehydration, DataFileRoundTrip)
{
    fill();
    // The tray pick and a blank molwt show how Label16 and an empty box land in the file.
    f->pickText("Combo1", "Tray 508mm (20in) spacing");
    f->setText("molwt", "");
    Form& p = program->form("Project");
    const char* const project[] = {"client", "number", "calc", "by", "date1", "chkd", "date2"};
    const char* const values[] = {"ACME", "P-7", "C-1", "JS", "1/2/2026", "", "x"};
    for (int i = 0; i < 7; ++i) p.setText(project[i], values[i]);
    f->click("Calculate");

    const std::string path = tempPath("a.teg");
    // The queued path answers the next file dialog, which here is Save.
    ui.answers.push_back(path);
    f->click("CSave");
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ui.fileDialogs[0].title, "Save the File");
    EXPECT_EQ(ui.fileDialogs[0].filter, "Text Files(*.teg)|*.teg");
    const std::string bytes = slurp(path);
    // The file has 22 CRLF lines: 11 inputs, Label16, 3 inputs and the 7 project fields. The blank
    // molecular weight and checker fields are empty lines.
    EXPECT_EQ(bytes,
              "V-101\r\nTEG unit\r\n100000\r\n7000\r\n30\r\n\r\n100\r\n400\r\n10\r\n5\r\n0.025\r\n"
              "Tray 508mm (20in) spacing\r\n150\r\n60000\r\n2\r\n"
              "ACME\r\nP-7\r\nC-1\r\nJS\r\n1/2/2026\r\n\r\nx\r\n");

    // A second program opens it: inputs, Label16 and project, not the rest.
    ScriptUi ui2;
    auto program2 = makeDehydrationProgram(ui2);
    program2->start();
    Form& g = program2->form("Form1");
    // Switching the second program to English before Open shows that loading a file leaves the
    // unit captions alone. The file also restores no results and no combo text.
    g.click("CEngUnit");
    ui2.answers.push_back(path);
    g.click("COpen");
    EXPECT_EQ(ui2.fileDialogs.at(0).title, "Open the File");
    for (const char* box : kInputs) EXPECT_EQ(g.text(box), f->text(box)) << box;
    EXPECT_EQ(g.text("Label16"), "Tray 508mm (20in) spacing");
    EXPECT_EQ(g.text("Combo1"), "Structured packing");
    EXPECT_EQ(g.text("Label17"), "MMscfd");
    EXPECT_EQ(g.text("leanconc"), "");
    for (int i = 0; i < 7; ++i) EXPECT_EQ(program2->form("Project").text(project[i]), values[i]);

    // Saved again, byte for byte the same.
    const std::string path2 = tempPath("b.teg");
    ui2.answers.push_back(path2);
    // Saving what was opened must give the same bytes, so every line read is written back
    // unchanged.
    g.click("CSave");
    EXPECT_EQ(slurp(path2), bytes);
    std::filesystem::remove(path);
    std::filesystem::remove(path2);
}

TEST_F(Dehydration, ShortLongAndOddFiles)
{
    fill();
    const std::string path = tempPath("short.teg");
    {
        std::ofstream out(path, std::ios::binary);
        // A three-line file fills tag, description and flow, and every later field, even pressure
        // and heatden set by fill, becomes empty.
        out << "T-1\r\nd\r\n5000\r\n";
    }
    ui.answers.push_back(path);
    f->click("COpen");
    EXPECT_EQ(f->text("tag1"), "T-1");
    EXPECT_EQ(f->text("flow"), "5000");
    EXPECT_EQ(f->text("pressure"), "");
    EXPECT_EQ(f->text("Label16"), "");
    EXPECT_EQ(f->text("heatden"), "");

    {
        std::ofstream out(path, std::ios::binary);
        for (int i = 1; i <= 30; ++i) out << (i == 12 ? std::string("Bubble caps") : std::to_string(i)) << "\r\n";
    }
    ui.answers.push_back(path);
    f->click("COpen");
    EXPECT_EQ(f->text("Label16"), "Bubble caps");  // kept even if no list text
    EXPECT_EQ(f->text("heatden"), "15");
    EXPECT_EQ(program->form("Project").text("date2"), "22");

    // Cancel does nothing.
    ui.answers.push_back(std::nullopt);
    f->click("COpen");
    EXPECT_EQ(f->text("heatden"), "15");
    std::filesystem::remove(path);
}

TEST_F(Dehydration, ReportPositions)
{
    fill();
    f->click("Calculate");
    program->form("Project").setText("client", "ACME");
    f->click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    RecordingCanvas& c = *ui.documents[0];
    // Converts a 1-based character column to x by the canvas's average character width, so column
    // 1 is x = 0.
    auto col = [&](int n) { return (n - 1) * c.averageCharWidth(); };
    auto expectAt = [&](const std::string& text, int column, double y) {
        const auto* i = textAt(c, text, y);
        ASSERT_NE(i, nullptr) << text << " at y " << y;
        EXPECT_NEAR(i->x1, col(column), 0.01) << text;
        EXPECT_EQ(i->font, "Arial");
        EXPECT_EQ(i->points, 9);
    };
    // Descriptions sit at column 15, units at 60 and values at 85. Rows are 250 apart, from 1250
    // for the inputs and from 6250 for the results, in the same order as the form.
    expectAt("                       DESIGN OF TEG DEHYDRATION UNIT", 30, 2 * c.lineHeight());
    expectAt("************* I N P U T    D A T A *************", 50, 750);
    expectAt("DESCRIPTION", 15, 1000);
    expectAt("UNIT", 60, 1000);
    expectAt("VALUE", 85, 1000);
    const std::tuple<double, const char*, const char*, const char*> rows[] = {
        {1250, "Unit Tag number", "V-101", nullptr},
        {1500, "Description", "TEG unit", nullptr},
        {1750, "Gas flow rate", "Sm\u00b3/h", "100000"},
        {2000, "Inlet pressure", "kPag", "7000"},
        {2250, "Inlet temperature", "deg C", "30"},
        {2500, "Molecular weight", nullptr, "18"},
        {2750, "Moisture of dehydrated gas", "mg/Sm\u00b3", "100"},
        {3000, "Flash Separator pressure", "kPag", "400"},
        {3250, "Flash Separator liquid retention time", "min", "10"},
        {3500, "Approach to equilibrium", "deg C", "5"},
        {3750, "Glycol recirculation rate", "m\u00b3/kg water", "0.025"},
        {4000, "Column internal", nullptr, "Structured packing"},
        {4250, "Glycol temp to Regen Column", "deg C", "150"},
        {4500, "Fire tube heat flux", "kJ/(m\u00b2.h)", "60000"},
        {4750, "Fire tube heat density", "kJ/(mm\u00b2.h)", "2"},
        {6250, "Inlet gas moisture content", "mg/Sm\u00b3", "598"},
        {6500, "Water removal rate", "kg/h", "49.8"},
        {6750, "Adjusted water dew point", "deg C", "-5.5"},
        {7000, "Water removal efficiency", nullptr, "0.833"},
        {7250, "Dew point depression", "deg C", "35.5"},
        {7500, "Lean TEG concentration", "wt%", "98.5"},
        {7750, "TEG circulation rate", "m\u00b3/h", "1.244"},
        {8000, "Number of theoretical stages", nullptr, "1.5"},
        {8250, "Number of actual stages", nullptr, "0"},
        {8500, "Height of packing", "m", "2.25"},
        {8750, "Gas mass flux", "kg/(m\u00b2.h)", "81601.5"},
        {9000, "Reflux temperature (lean TEG)", "deg C", "38"},
        {9250, "Column I.D.", "m", "1.09"},
        {9500, "Approx Column height", "m", "4.8"},
        {9750, "Flash Separator type", nullptr, "Vertical"},
        {10000, "Flash Separator I.D.", "m", "0.743"},
        {10250, "Flash Separator height", "m", "1.486"},
        {10500, "Reboiler temperature", "deg C", "204"},
        {10750, "Diameter of still Column", "mm", "234.3"},
        {11000, "Reflux coil area", "cm\u00b2", "3466.36"},
        {11250, "Approx fire tube O.D.", "m", "0.617"},
        {11500, "Approx fire tube length", "m", "3.71"},
        {11750, "Stripping gas required", "scm/m\u00b3TEG", "0"},
        {12000, "Stripping Column theoretical stages", nullptr, "0"},
        {12250, "Reboiler duty", "MJ/h", "392"},
        {12500, "Glycol/Glycol exchanger duty", "MJ/h", "416"},
        {12750, "Gas/Glycol exchanger duty", "MJ/h", "177"},
    };
    for (const auto& [y, description, unit, value] : rows) {
        expectAt(description, 15, y);
        if (unit) expectAt(unit, 60, y);
        if (value) expectAt(value, 85, y);
        // Rows without a unit print nothing at column 60.
        if (!unit) {
            for (const auto* i : c.textsAt(y)) {
                EXPECT_GT(std::abs(i->x1 - col(60)), 1.0) << description;
            }
        }
    }
    expectAt("R E S U L T S", 60, 6000);
    EXPECT_NE(c.findText("ACME"), nullptr);
}

TEST_F(Dehydration, ReportBeforeCalculationAndAfterUnitSwitch)
{
    // Printing before any calculation still puts the SI unit caption on the first result row.
    f->click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    EXPECT_NE(textAt(*ui.documents[0], "mg/Sm\u00b3", 6250), nullptr);
    fill();
    f->click("Calculate");
    // The switch to English after the calculation changes the printed units but not the numbers,
    // so the report takes each box and caption as currently shown.
    f->click("CEngUnit");
    f->click("CPrint");
    ASSERT_EQ(ui.documents.size(), 2u);
    RecordingCanvas& c = *ui.documents[1];
    EXPECT_NE(textAt(c, "lb/MMscf", 6250), nullptr);
    EXPECT_NE(textAt(c, "598", 6250), nullptr);  // the earlier SI number
    EXPECT_NE(textAt(c, "Btu/h", 12250), nullptr);
}

TEST_F(Dehydration, PrintCancelPrintsNothing)
{
    // With no copies answer the print dialog counts as cancelled, and nothing is recorded.
    ui.copies = std::nullopt;
    f->click("CPrint");
    EXPECT_TRUE(ui.documents.empty());
}
