// Main window, introduction page, thermal conductivity table and the way
// back from the bare-tube form.
#include <gtest/gtest.h>

#include "exchanger/forms.h"
#include "shell/core/program.h"

using namespace shell;

namespace {

// Each test gets its own ScriptUi and its own program, built on that ui and started in SetUp, so
// windows opened or text typed in one test never carry into the next. The ui is declared before
// the program, so it is already constructed when makeTamsoltProgram receives it.
struct Tamsolt : ::testing::Test {
    ScriptUi ui;
    std::unique_ptr<Program> program = makeTamsoltProgram(ui);
    void SetUp() override { program->start(); }
    // Goes through existing() rather than form(), so a window that has not been created counts as
    // hidden and the check creates nothing. ConductivityTable shows that form() hands back
    // ThermalCond even though no window was opened first.
    bool visible(const char* name)
    {
        Form* f = program->existing(name);
        return f && f->visible();
    }
    // Picks a menu entry by clicking the item's control name on the main window, as a user
    // choosing it from the menu bar.
    void choose(const char* item) { program->form("MDIForm1").click(item); }
};

}  // namespace

// The per-form windows are not merely hidden at start: existing() returns nullptr for each of
// them, so they have not been created yet.
TEST_F(Tamsolt, StartsWithMainWindowAndIntroduction)
{
    EXPECT_EQ(program->title(), "Tamsolt");
    EXPECT_TRUE(visible("MDIForm1"));
    EXPECT_TRUE(visible("Form1"));
    for (const char* f : {"Form2", "Form3", "Form4", "Project", "ThermalCond"})
        EXPECT_EQ(program->existing(f), nullptr) << f;
    Form& main = program->form("MDIForm1");
    EXPECT_EQ(main.caption(), "Heat Exchanger");
    EXPECT_EQ(main.spec().kind, WindowKind::Main);
    Form& intro = program->form("Form1");
    EXPECT_EQ(intro.caption(), "Heat Exchanger");
    EXPECT_EQ(intro.spec().kind, WindowKind::Child);
    EXPECT_EQ(intro.spec().width, 9135);
    EXPECT_EQ(intro.spec().height, 5295);
}

TEST_F(Tamsolt, MenuBarHasNoShortcutsAndNoHelp)
{
    Form& main = program->form("MDIForm1");
    struct Item {
        const char* menu;
        const char* menuCaption;
        const char* item;
        const char* caption;
    } const items[] = {
        {"CDoublepipe", "Double Pipe", "CDoubbare", "Bare Tube "},
        {"CDoublepipe", "Double Pipe", "CDoubfin", "Finned Tube"},
        {"CDetails", "Project Details", "CProject", "Project"},
    };
    // Only controls of kind MenuItem are counted, and the total of 3 equals the three rows above.
    // This proves the parent menus CDoublepipe and CDetails are of another kind and that no
    // further item, such as Help, exists.
    int menuItems = 0;
    for (const auto& c : main.controls()) menuItems += c.kind() == Kind::MenuItem;
    EXPECT_EQ(menuItems, 3);
    for (const auto& i : items) {
        EXPECT_EQ(main.text(i.menu), i.menuCaption);
        // Captions are compared exactly, so the trailing space in "Bare Tube " is part of the
        // expected text.
        EXPECT_EQ(main.text(i.item), i.caption);
        EXPECT_EQ(main.control(i.item).spec.parent, i.menu);
        EXPECT_EQ(main.control(i.item).spec.shortcut, "");
    }
}

TEST_F(Tamsolt, IntroductionTexts)
{
    Form& intro = program->form("Form1");
    struct Row {
        const char* name;
        int x, y;
        Rgb colour;
        const char* start;
    } const rows[] = {
        {"Label1", 360, 240, {255, 0, 0}, "GENERAL NOTES"},
        {"Label2", 360, 600, {0, 0, 255}, "1.   For bare tube echanger type"},
        {"Label3", 600, 960, {0, 0, 255}, "a)  Water :  different equations"},
        {"Label4", 600, 1320, {0, 0, 255}, "b)  Other fluid: other fluid means"},
        {"Label5", 600, 1680, {0, 0, 255}, "c)  Cond vertical:  means"},
        {"Label6", 600, 2280, {0, 0, 255}, "d)  Cond horizontal:  means"},
        {"Label7", 360, 3000, {255, 0, 0}, "2.  For finned tube exchanger"},
        {"Label9", 600, 3360, {255, 0, 0}, "a)  In tube side all type"},
        {"Label10", 600, 3720, {255, 0, 0}, "b)  It is assumed that only non-condensing"},
        {"Label8", 360, 4440, {0, 0, 255}, "3.   It is assumed that the condensed fluid"},
    };
    // Each label's text is checked only by prefix: rfind(start, 0) is 0 only when the text begins
    // with start. The font name and size are checked on every row, and boldness only on Label1.
    for (const auto& r : rows) {
        const Control& c = intro.control(r.name);
        EXPECT_EQ(c.spec.left, r.x) << r.name;
        EXPECT_EQ(c.spec.top, r.y) << r.name;
        EXPECT_EQ(c.spec.fore, r.colour) << r.name;
        EXPECT_EQ(c.text.rfind(r.start, 0), 0u) << r.name;
        EXPECT_EQ(c.spec.fontName, "MS Sans Serif");
        EXPECT_DOUBLE_EQ(c.spec.fontSize, 9.75);
    }
    EXPECT_TRUE(intro.control("Label1").spec.bold);
    // One label's full text is pinned as well, including its trailing space.
    EXPECT_EQ(intro.text("Label3"), "a)  Water :  different equations used to calculate film coefficient for water ");
}

// Exit and Cancel both hide Form2, but only Cancel brings the introduction back. The duty typed
// before Exit is still there after choosing the menu item again, so the menu reuses the existing
// Form2 instead of building a new one.
TEST_F(Tamsolt, BareTubeHidesIntroductionCancelShowsItExitDoesNot)
{
    choose("CDoubbare");
    EXPECT_TRUE(visible("Form2"));
    EXPECT_FALSE(visible("Form1"));
    Form& f = program->form("Form2");
    f.setText("duty", "123");
    f.click("CExit");
    EXPECT_FALSE(visible("Form2"));
    EXPECT_FALSE(visible("Form1"));
    EXPECT_TRUE(visible("MDIForm1"));
    choose("CDoubbare");
    EXPECT_EQ(program->form("Form2").text("duty"), "123");  // same instance
    EXPECT_FALSE(visible("Form1"));
    program->form("Form2").click("Cancel");
    EXPECT_FALSE(visible("Form2"));
    EXPECT_TRUE(visible("Form1"));
}

TEST_F(Tamsolt, FinnedTubeItemHidesIntroduction)
{
    choose("CDoubfin");
    EXPECT_TRUE(visible("Form3"));
    EXPECT_FALSE(visible("Form1"));
    EXPECT_EQ(program->form("Form3").caption(), "Finned Tube Double Pipe Exchanger A");
}

TEST_F(Tamsolt, ProjectIsATopLevelDialog)
{
    choose("CProject");
    EXPECT_TRUE(visible("Project"));
    EXPECT_TRUE(visible("Form1"));
    Form& p = program->form("Project");
    EXPECT_EQ(p.caption(), "Project Details");
    EXPECT_EQ(p.spec().kind, WindowKind::TopLevel);
}

// The help button opens the table over Form2 without hiding it. A second click returns the same
// table object, and OK hides only the table, leaving Form2 open with its typed metalcond.
TEST_F(Tamsolt, HelpShowsTheConductivityTableOkHidesIt)
{
    choose("CDoubbare");
    Form& f = program->form("Form2");
    f.setText("metalcond", "16");
    f.click("Command1");
    EXPECT_TRUE(visible("ThermalCond"));
    EXPECT_TRUE(visible("Form2"));
    Form& t = program->form("ThermalCond");
    f.click("Command1");  // the same window again
    EXPECT_EQ(&program->form("ThermalCond"), &t);
    t.click("Command1");
    EXPECT_FALSE(visible("ThermalCond"));
    EXPECT_TRUE(visible("MDIForm1"));
    EXPECT_TRUE(visible("Form2"));
    EXPECT_FALSE(visible("Form1"));
    EXPECT_EQ(f.text("metalcond"), "16");
}

TEST_F(Tamsolt, ConductivityTable)
{
    // The table is read here without first opening it through the help button.
    Form& t = program->form("ThermalCond");
    EXPECT_EQ(t.caption(), "Thermal Conductivity");
    EXPECT_EQ(t.spec().kind, WindowKind::Child);
    EXPECT_EQ(t.spec().width, 7770);
    EXPECT_EQ(t.spec().height, 7995);
    EXPECT_EQ(t.text("Label1"), "Thermal Conductivity of Common Metals/ Alloys");
    EXPECT_EQ(t.text("Command1"), "OK");
    struct Row {
        int index;  // row 1..18
        const char* metal;
        const char* c;
        const char* si;
        const char* f;
        const char* eng;
        int y;
    } const rows[] = {
        {1, "Aluminium", "0", "202", "32", "116.7", 1440},  {5, "Brass", "400", "116", "752", "67.0", 2640},
        {9, "Lead", "0", "34.6", "32", "20.0", 4080},       {15, "Stainless Steel", "20", "16", "68", "9.2", 6000},
        {16, "Steel", "0", "45", "32", "26.0", 6480},       {18, "Steel", "600", "36.3", "1112", "21.0", 6960},
    };
    for (const auto& r : rows) {
        // Each column is a run of 18 consecutive labels, starting at Label3, Label27, Label45,
        // Label63 and Label81 for the columns metal, c, si, f and eng. Row r maps to Label(first +
        // r - 1); for example, row 5 in the eng column is Label85.
        const auto name = [&](int first) { return "Label" + std::to_string(first + r.index - 1); };
        EXPECT_EQ(t.text(name(3)), r.metal);
        EXPECT_EQ(t.text(name(27)), r.c);
        EXPECT_EQ(t.text(name(45)), r.si);
        EXPECT_EQ(t.text(name(63)), r.f);
        EXPECT_EQ(t.text(name(81)), r.eng);
        // Positions are checked only for the eng column (top and left) and the si column (left).
        EXPECT_EQ(t.control(name(81)).spec.top, r.y);
        EXPECT_EQ(t.control(name(81)).spec.left, 6120);
        EXPECT_EQ(t.control(name(45)).spec.left, 3480);
    }
}
