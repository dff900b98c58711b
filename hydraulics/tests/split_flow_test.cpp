// The unfinished split-flow form `Form5` and its sketch `Split13`.
#include <gtest/gtest.h>

#include <string>

#include "hydraulics/hydraulics_program.h"
#include "hydraulics/split_flow.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"

using namespace shell;

namespace {

// Each test gets a fresh ScriptUi and a program built on it, started in SetUp. The program is made
// from ui, so ui must stay declared first, because members are initialised in declaration order.
struct SplitFlow : ::testing::Test {
    ScriptUi ui;
    std::unique_ptr<Program> program = makeHydraulicsProgram(ui);
    void SetUp() override { program->start(); }
    // Goes through existing() rather than form(), so it returns false both for a form that has
    // never been created and for one that exists but is hidden.
    bool visible(const char* name)
    {
        Form* f = program->existing(name);
        return f && f->visible();
    }
};

}  // namespace

TEST_F(SplitFlow, NoMenuOfTheMainWindowOpensIt)
{
    Form& main = program->form("MDIForm1");
    // Clicks every menu item of the main window in turn. Afterwards neither Form5 nor Split13
    // exists, so no menu path reaches them.
    for (const auto& c : main.controls())
        if (c.kind() == Kind::MenuItem) main.click(c.name());
    EXPECT_EQ(program->existing("Form5"), nullptr);
    EXPECT_EQ(program->existing("Split13"), nullptr);
}

TEST_F(SplitFlow, ShowSplitFlowLoadsTheListOnce)
{
    // showSplitFlow is the only way in that this test uses; Form1 must end up hidden while Form5
    // is shown.
    hydraulics::showSplitFlow(*program);
    EXPECT_TRUE(visible("Form5"));
    EXPECT_FALSE(visible("Form1"));
    Form& f = program->form("Form5");
    EXPECT_EQ(f.caption(), "Split Flow Pressure Drop");
    const std::vector<std::string> items = {"No split",    "Split 1,3",   "Split 1,2",  "Split 3,1",
                                            "Split 1,2,3", "Split 1,3,2", "Split 3,1,2"};
    EXPECT_EQ(f.control("Combo1").items, items);
    EXPECT_EQ(f.text("Combo1"), "No split");
    // The combo's text reads "No split" while its list index is -1, so that text is preset and no
    // item is selected.
    EXPECT_EQ(f.listIndex("Combo1"), -1);
    EXPECT_EQ(f.text("Label14"), "Label14");
    // Hiding and showing again must not fill the list a second time: it still holds 7 items, not
    // 14.
    program->hide("Form5");
    hydraulics::showSplitFlow(*program);
    EXPECT_EQ(f.control("Combo1").items.size(), 7u);
    // Each box shows its own name.
    for (int n = 1; n <= 48; ++n) EXPECT_EQ(f.text("Text" + std::to_string(n)), "Text" + std::to_string(n));
    EXPECT_EQ(f.text("Label16"), "kg/h");
    EXPECT_EQ(f.text("Section4"), "Calc Sec4");
}

TEST_F(SplitFlow, ChoosingEchoesAndSplit13ShowsItsSketch)
{
    hydraulics::showSplitFlow(*program);
    Form& f = program->form("Form5");
    // Picking a list item copies its text into Label14. Only "Split 1,3" brings up Split13, so
    // these three picks leave it uncreated.
    for (const char* item : {"No split", "Split 1,2", "Split 3,1,2"}) {
        ASSERT_TRUE(f.pickText("Combo1", item));
        EXPECT_EQ(f.text("Label14"), item);
        EXPECT_EQ(program->existing("Split13"), nullptr) << item;
    }
    // Typing into the edit field is no choice.
    f.type("Combo1", "Split 1,3");
    EXPECT_EQ(f.text("Label14"), "Split 3,1,2");
    EXPECT_EQ(program->existing("Split13"), nullptr);

    ASSERT_TRUE(f.pickText("Combo1", "Split 1,3"));
    EXPECT_EQ(f.text("Label14"), "Split 1,3");
    EXPECT_TRUE(visible("Split13"));
    // After Split13 is hidden, picking another item does not show it again; picking "Split 1,3"
    // once more does.
    program->hide("Split13");
    f.pickText("Combo1", "Split 1,2");
    EXPECT_FALSE(visible("Split13"));
    f.pickText("Combo1", "Split 1,3");
    EXPECT_TRUE(visible("Split13"));
    // Counting forms by name checks that showing Split13 again reuses the one instance instead of
    // adding a second.
    int count = 0;
    for (Form* form : program->forms()) count += form->name() == "Split13" ? 1 : 0;
    EXPECT_EQ(count, 1);
}

TEST_F(SplitFlow, ButtonsAndMenusDoNothing)
{
    hydraulics::showSplitFlow(*program);
    Form& f = program->form("Form5");
    // Every section button and every menu item is clicked. The form stays up, neither unit item
    // becomes checked, and no print document or file dialog is produced.
    for (const char* name : {"Section1", "Section2", "Section3", "Section4", "COpen", "CSave", "CPrint", "CExit",
                             "CSIUnit", "CEngUnit"})
        f.click(name);
    EXPECT_TRUE(visible("Form5"));
    EXPECT_FALSE(f.checked("CSIUnit"));
    EXPECT_FALSE(f.checked("CEngUnit"));
    EXPECT_TRUE(ui.documents.empty());
    EXPECT_TRUE(ui.fileDialogs.empty());
    // Label23 keeps its design text "mm" even after CEngUnit is clicked.
    EXPECT_EQ(f.text("Label23"), "mm");
}

TEST_F(SplitFlow, SketchLines)
{
    // Reads the sketch through form() directly, without picking anything on Form5 first.
    Form& s = program->form("Split13");
    EXPECT_EQ(s.caption(), "Split 1,3");
    EXPECT_EQ(s.text("Label2"), "2");
    const auto& l12 = s.control("Line12").spec;
    // Line12's placement and width are compared as raw spec numbers; Line14 is the thin
    // counterpart with border width 1.
    EXPECT_EQ(l12.left, 1320);
    EXPECT_EQ(l12.top, 960);
    EXPECT_EQ(l12.width, 2160);
    EXPECT_EQ(l12.height, 960);
    EXPECT_EQ(l12.borderWidth, 3);
    EXPECT_EQ(s.control("Line14").spec.borderWidth, 1);
    int lines = 0;
    for (const auto& c : s.controls()) lines += c.kind() == Kind::Line ? 1 : 0;
    // The sketch holds exactly 15 Line controls.
    EXPECT_EQ(lines, 15);
}
