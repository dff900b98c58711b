// Main window, start-up, model menu, NORSOK form units, Clear and return,
// the .cor data file and the NORSOK report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "corrosion/forms.h"
#include "shell/core/program.h"
#include "tests/support/files.h"

using namespace shell;

namespace {

// Each test gets a fresh ScriptUi and corrosion program. The program is built from ui in its
// member initializer, so ui must be declared first. SetUp starts the program before every test.
struct Corrosion : ::testing::Test {
    ScriptUi ui;
    std::unique_ptr<Program> program = makeCorrosionProgram(ui);
    void SetUp() override { program->start(); }
    bool visible(const char* name)
    {
        // existing returns null for a form that has not been created yet. visible treats that as
        // hidden, so a check never creates a form.
        Form* f = program->existing(name);
        return f && f->visible();
    }
    Form& form1() { return program->form("Form1"); }
};

// Temporary file named with a co_ prefix. The round-trip test removes its file when it ends.
std::string tempPath(const char* name)
{
    return (std::filesystem::temp_directory_path() / (std::string("co_") + name)).string();
}

using testsupport::slurp;

}  // namespace

TEST_F(Corrosion, StartsWithLimitsPageAndNorsokForm)
{
    EXPECT_EQ(program->title(), "Corrosion");
    EXPECT_TRUE(visible("MDIForm1"));
    EXPECT_TRUE(visible("Form2"));
    EXPECT_TRUE(visible("Form1"));
    // Form3 does not exist at start-up; only the model menu creates it.
    EXPECT_EQ(program->existing("Form3"), nullptr);
    Form& main = program->form("MDIForm1");
    EXPECT_EQ(main.caption(), "Corrosion");
    EXPECT_EQ(main.spec().back, (Rgb{192, 255, 255}));
    EXPECT_EQ(main.text("CCorrosion"), "Corrosion Calculation");
    EXPECT_EQ(program->form("Form2").caption(), "Corrosion Rev - C");
    EXPECT_EQ(program->form("Form2").text("Label24"), "< 20, 000");
    EXPECT_EQ(form1().caption(), "Corrosion - Rev C");
    EXPECT_EQ(form1().text("Label16"), "C");
    // These SI defaults are the values the unit test expects again after switching back to SI.
    EXPECT_EQ(form1().text("inhibitor"), "90");
    EXPECT_EQ(form1().text("mitcorr"), "0.1");
    EXPECT_EQ(form1().text("shear"), "0");
    EXPECT_FALSE(form1().checked("CSIUnit"));
    EXPECT_FALSE(form1().checked("CEngUnit"));
    EXPECT_EQ(form1().control("CProject").spec.shortcut, "Ctrl+D");
    EXPECT_EQ(form1().control("CHelp").spec.shortcut, "Ctrl+H");
}

TEST_F(Corrosion, ModelMenuAndReturn)
{
    Form& main = program->form("MDIForm1");
    // Picking a model shows Form3 in place of the NORSOK form, while the limits page Form2 stays
    // visible.
    main.click("CCorrosion93");
    Form& f3 = program->form("Form3");
    EXPECT_TRUE(visible("Form3"));
    EXPECT_FALSE(visible("Form1"));
    EXPECT_TRUE(visible("Form2"));
    EXPECT_EQ(f3.text("Label1"), "PREDICTION OF CO2 CORROSION - CORROSION 93 MODEL");
    EXPECT_EQ(f3.text("Label29"), "Corrosion 93");
    // The 93 model shows velocity as N/A, locks it and disables Command1. The 95 click reuses the
    // same Form3 object: it unlocks those controls and sets a different set of results to N/A.
    EXPECT_EQ(f3.text("velocity"), "N/A");
    EXPECT_TRUE(f3.control("velocity").locked);
    EXPECT_FALSE(f3.control("Command1").enabled);
    EXPECT_EQ(f3.text("reaccorr"), "N/A");
    main.click("CCorrosion95");
    EXPECT_EQ(f3.text("Label29"), "Corrosion 95");
    EXPECT_EQ(f3.text("velocity"), "");
    EXPECT_FALSE(f3.control("hdiameter").locked);
    EXPECT_EQ(f3.text("phfactor"), "N/A");
    EXPECT_EQ(f3.text("basecorr"), "N/A");
    EXPECT_EQ(f3.text("masscorr"), "");
    EXPECT_TRUE(f3.control("Command1").enabled);

    // CNorsok swaps back, showing Form1 and hiding Form2. Both the Cancel button and the CExit
    // menu item return to the limits page.
    main.click("CNorsok");
    EXPECT_TRUE(visible("Form1"));
    EXPECT_FALSE(visible("Form2"));
    form1().click("Cancel");
    EXPECT_FALSE(visible("Form1"));
    EXPECT_TRUE(visible("Form2"));
    main.click("CNorsok");
    form1().click("CExit");
    EXPECT_FALSE(visible("Form1"));
    EXPECT_TRUE(visible("Form2"));
    // Menu items still act on a hidden Form1: Help and Project open from it.
    form1().click("CHelp");
    EXPECT_TRUE(visible("Help"));
    EXPECT_EQ(program->form("Help").text("Label1"), "Corrosion Calculation - Rev C");
    form1().click("CProject");
    EXPECT_TRUE(visible("Project"));
}

TEST_F(Corrosion, UnitItemsRewriteCaptionsAndDefaultsOnly)
{
    Form& f = form1();
    f.setText("pressure", "500");
    f.setText("inhibitor", "50");
    f.setText("mitcorr", "0.3");
    // Switching units rewrites the unit captions and the default-valued boxes, but leaves a typed
    // pressure alone. Inhibitor typed as 50 returns to 90, and mitcorr becomes the English default
    // 0.004. Label34 stays bar in both systems.
    f.click("CEngUnit");
    EXPECT_TRUE(f.checked("CEngUnit"));
    EXPECT_FALSE(f.checked("CSIUnit"));
    EXPECT_EQ(f.text("pressure"), "500");
    EXPECT_EQ(f.text("Label15"), "psig");
    EXPECT_EQ(f.text("Label16"), "\u00b0F");
    EXPECT_EQ(f.text("Label19"), "in/year");
    EXPECT_EQ(f.text("Label38"), "in");
    EXPECT_EQ(f.text("inhibitor"), "90");
    EXPECT_EQ(f.text("mitcorr"), "0.004");
    EXPECT_EQ(f.text("Label34"), "bar");
    f.click("CSIUnit");
    EXPECT_EQ(f.text("Label16"), "\u00b0C");
    EXPECT_EQ(f.text("mitcorr"), "0.1");
    EXPECT_EQ(f.text("Label36"), "mm");
}

TEST_F(Corrosion, ClearEmptiesNineInputs)
{
    Form& f = form1();
    // Eleven boxes get 7. Clear empties nine boxes, including inhibitor and shear, which still
    // held their defaults, and keeps description, section, mitcorr and fugacity.
    for (const char* box : {"description", "section", "pressure", "temperature", "cdioxide", "hsulphide", "life",
                            "valueph", "glycol", "mitcorr", "fugacity"})
        f.setText(box, "7");
    f.click("Clear");
    for (const char* box :
         {"pressure", "temperature", "cdioxide", "hsulphide", "life", "valueph", "inhibitor", "glycol", "shear"})
        EXPECT_EQ(f.text(box), "") << box;
    for (const char* box : {"description", "section", "mitcorr", "fugacity"}) EXPECT_EQ(f.text(box), "7") << box;
}

TEST_F(Corrosion, DataFileRoundTrip)
{
    Form& f = form1();
    // glycol is left empty to show that an empty value is saved as an empty line and loaded back
    // as empty.
    const std::vector<std::pair<const char*, const char*>> inputs = {
        {"description", "Wet gas, export"}, {"section", "KP 0 - 12"}, {"pressure", "900"}, {"temperature", "60"},
        {"cdioxide", "2"}, {"hsulphide", "50"}, {"life", "20"}, {"valueph", "4.5"}, {"inhibitor", "90"},
        {"mitcorr", "0.1"}, {"glycol", ""}, {"shear", "10"},
    };
    for (const auto& [box, text] : inputs) f.setText(box, text);
    Form& project = program->form("Project");
    project.setText("client", "Client A");
    project.setText("date2", "1/2/2026");
    const std::string path = tempPath("round.cor");
    // ScriptUi answers the next file dialog with this path.
    ui.answers.push_back(path);
    f.click("CSave");
    EXPECT_EQ(ui.fileDialogs.back().title, "Save the File");
    EXPECT_EQ(ui.fileDialogs.back().filter, "Text Files(*.cor)|*.cor");
    // The file holds the twelve form values in input order, then client, five empty project fields
    // and date2, each line ending in CR LF.
    EXPECT_EQ(slurp(path),
              "Wet gas, export\r\nKP 0 - 12\r\n900\r\n60\r\n2\r\n50\r\n20\r\n4.5\r\n90\r\n0.1\r\n\r\n10\r\n"
              "Client A\r\n\r\n\r\n\r\n\r\n\r\n1/2/2026\r\n");
    // Overwriting every box with x proves that Open reloads each one.
    for (const auto& [box, text] : inputs) f.setText(box, "x");
    project.setText("client", "");
    ui.answers.push_back(path);
    f.click("COpen");
    for (const auto& [box, text] : inputs) EXPECT_EQ(f.text(box), text) << box;
    EXPECT_EQ(project.text("client"), "Client A");
    EXPECT_EQ(project.text("date2"), "1/2/2026");
    // A second Open works too; a short file empties the missing lines.
    {
        // Binary mode writes the CR LF bytes exactly as given.
        std::ofstream out(path, std::ios::binary);
        out << "Only\r\nTwo\r\n";
    }
    ui.answers.push_back(path);
    f.click("COpen");
    EXPECT_EQ(f.text("description"), "Only");
    EXPECT_EQ(f.text("section"), "Two");
    EXPECT_EQ(f.text("pressure"), "");
    // The file has only two lines, so pressure and the project client, which would come from later
    // lines, load as empty.
    EXPECT_EQ(project.text("client"), "");
    std::filesystem::remove(path);
}

TEST_F(Corrosion, ReportPositions)
{
    Form& f = form1();
    f.setText("description", "Wet gas");
    f.setText("pressure", "900");
    f.setText("fugacity", "0.195");
    f.click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    RecordingCanvas& c = *ui.documents[0];
    // Matches text and exact y only; the x position is checked separately against the expected
    // column.
    auto find = [&c](const std::string& text, double y) -> const RecordingCanvas::Item* {
        for (const auto& i : c.items)
            if (i.type == RecordingCanvas::Item::Text && i.text == text && i.y1 == y) return &i;
        return nullptr;
    };
    // Column n starts n - 1 average character widths from the left, so column 15 starts at 14
    // widths.
    auto col = [&c](int n) { return (n - 1) * c.averageCharWidth(); };
    struct Cell {
        const char* text;
        double y;
        int column;
    } const cells[] = {
        {"DESCRIPTION", 1000, 15},
        {"Wet gas", 1250, 60},
        {"Operating pressure", 1750, 15},
        {"kPag", 1750, 60},
        {"900", 1750, 85},
        {"C", 2000, 60},
        {"pH CALCULATION", 4250, 15},
        {"mili-mole", 4750, 60},
        {"0", 4750, 85},
        {"CALCULATION OF SHEAR STRESS", 6000, 15},
        {"46", 9500, 85},
        {"7.06", 9250, 85},
        {"0.5", 9000, 85},
        {"kg/m\u00b3", 6750, 60},
        {"R E S U L T S", 10250, 60},
        {"0.195", 10500, 85},
        {"bar", 10500, 60},
        {"Corrosion allowance (with inhibitor)", 12250, 15},
    };
    for (const auto& cell : cells) {
        SCOPED_TRACE(cell.text);
        const auto* item = find(cell.text, cell.y);
        ASSERT_NE(item, nullptr);
        EXPECT_DOUBLE_EQ(item->x1, col(cell.column));
    }
    // The title text carries its own leading spaces and is placed at column 25.
    bool title = false;
    for (const auto& i : c.items)
        if (i.text == "               PREDICTION OF CO2 CORROSION - NORSOK MODEL") {
            title = true;
            EXPECT_DOUBLE_EQ(i.x1, col(25));
        }
    EXPECT_TRUE(title);
    // Reading the dialogs created them hidden.
    EXPECT_FALSE(program->form("Phvalue").visible());
    EXPECT_FALSE(program->form("Shearstress").visible());
}
