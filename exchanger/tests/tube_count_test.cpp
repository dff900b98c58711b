// The tube-count tables and the fin picture: contents, layout and OK.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "exchanger/forms.h"
#include "exchanger/shell_tube.h"
#include "shell/core/program.h"

using namespace shell;

namespace {

// Each test gets its own program on a fresh ScriptUi, started in SetUp, so windows shown or text
// typed in one test never carry over.
struct Tables : ::testing::Test {
    ScriptUi ui;
    std::unique_ptr<Program> program = makeTamsoltProgram(ui);
    void SetUp() override { program->start(); }

    // The captions of the labels on the row of a shell diameter, left to
    // right, the diameter first.
    std::vector<std::string> row(Form& f, const std::string& shellId)
    {
        // A row is found by position, not by the generated label names: first the control
        // captioned with the shell id, then every control of its kind at exactly the same top.
        const auto& controls = f.spec().controls;
        const auto id = std::find_if(controls.begin(), controls.end(),
                                     [&](const ControlSpec& c) { return c.text == shellId; });
        EXPECT_NE(id, controls.end()) << shellId;
        // EXPECT_NE does not stop the test, so this return keeps the end iterator from being
        // dereferenced below.
        if (id == controls.end()) return {};
        std::vector<const ControlSpec*> cells;
        for (const auto& c : controls)
            if (c.kind == id->kind && c.top == id->top) cells.push_back(&c);
        // Sorting by left gives column order; a cell with no count has no control, so the row
        // comes back shorter, not with a blank.
        std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->left < b->left; });
        std::vector<std::string> out;
        for (const auto* c : cells) out.push_back(c->text);
        return out;
    }
    // Exact match against the caption of any control, labels and buttons alike.
    bool has(Form& f, const std::string& text)
    {
        for (const auto& c : f.spec().controls)
            if (c.text == text) return true;
        return false;
    }
};

using Row = std::vector<std::string>;

TEST_F(Tables, SquarePitch)
{
    Form& f = program->form("TubeCount");
    EXPECT_EQ(f.caption(), "Square Pitch");
    EXPECT_EQ(f.spec().kind, WindowKind::TopLevel);
    for (const char* t : {"Tube Count - Square Pitch", "Shell ID mm (in)", "19.05mm OD on 25.4 mm pitch",
                          "25.4mm OD on 31.8mm pitch", "1-P", "6-P"})
        EXPECT_TRUE(has(f, t)) << t;
    EXPECT_EQ(f.text("Command1"), "OK");
    // No count for 25.4 mm tubes in six passes in an 8 in shell.
    EXPECT_EQ(row(f, "203.2 (8)"), (Row{"203.2 (8)", "32", "26", "20", "20", "21", "16", "14"}));
    // Rows are checked across the table, first to last, so counts shifted by a row against the
    // shell ids fail.
    EXPECT_EQ(row(f, "254 (10)"), (Row{"254 (10)", "52", "52", "40", "36", "32", "32", "26", "24"}));
    EXPECT_EQ(row(f, "438.2 (17.25)"), (Row{"438.2 (17.25)", "177", "166", "158", "150", "112", "112", "96", "90"}));
    EXPECT_EQ(row(f, "990.6 (39)"), (Row{"990.6 (39)", "1049", "1024", "982", "968", "665", "644", "624", "612"}));
}

TEST_F(Tables, TriangularPitch)
{
    Form& f = program->form("TriPitch");
    EXPECT_EQ(f.caption(), "Triangular Pitch");
    // The headings must match those given to tableSpec character for character, the double space
    // in the shell id heading included.
    for (const char* t : {"Tube Count - Triangular Pitch", "Shell ID  mm (in)", "19.05mm OD on 25.4mm pitch",
                          "25.4mm OD on 31.8mm pitch"})
        EXPECT_TRUE(has(f, t)) << t;
    EXPECT_EQ(row(f, "203.2 (8)"), (Row{"203.2 (8)", "37", "30", "24", "24", "21", "16", "16", "14"}));
    EXPECT_EQ(row(f, "590.6 (23.25)"), (Row{"590.6 (23.25)", "384", "376", "352", "342", "241", "232", "212", "212"}));
    EXPECT_EQ(row(f, "736.6 (29)"), (Row{"736.6 (29)", "630", "604", "556", "538", "397", "376", "338", "334"}));
    EXPECT_EQ(row(f, "990.6 (39)"), (Row{"990.6 (39)", "1206", "1176", "1128", "1100", "766", "736", "700", "688"}));
}

TEST_F(Tables, OkHidesOnlyItsOwnWindow)
{
    // After OK on TriPitch, only TriPitch may be hidden; Form4 must stay shown and keep the typed
    // 212.
    exchanger::showShellAndTube(*program);
    Form& form4 = program->form("Form4");
    form4.setText("tube", "212");
    form4.click("Command1");
    form4.click("Command2");
    program->form("TriPitch").click("Command1");
    EXPECT_FALSE(program->form("TriPitch").visible());
    EXPECT_TRUE(program->form("TubeCount").visible());
    EXPECT_TRUE(program->form("MDIForm1").visible());
    EXPECT_TRUE(form4.visible());
    EXPECT_EQ(form4.text("tube"), "212");
}

TEST_F(Tables, FinsPicture)
{
    Form& f = program->form("Fins");
    EXPECT_FALSE(f.visible());  // nothing shows it
    EXPECT_EQ(f.caption(), "Commonly Used Fins");
    EXPECT_EQ(f.control("Image1").kind(), Kind::Image);
    // OK on the picture hides only the picture; the main window stays shown.
    program->show("Fins");
    f.click("Command1");
    EXPECT_FALSE(f.visible());
    EXPECT_TRUE(program->form("MDIForm1").visible());
}

TEST_F(Tables, NoMenuLeadsToTheShellAndTubeForm)
{
    // existing stays null until Form4 is created, so neither CDoubbare nor CDoubfin on the main
    // window may build it.
    EXPECT_EQ(program->existing("Form4"), nullptr);
    for (const char* item : {"CDoubbare", "CDoubfin"}) program->form("MDIForm1").click(item);
    EXPECT_EQ(program->existing("Form4"), nullptr);
}

}  // namespace
