// Main window, start-up, menus, the about box and the project details
// dialog, and closing Form1 with its close box.
#include <gtest/gtest.h>

#include "joule_thomson/forms.h"
#include "shell/core/ui.h"

using namespace shell;

namespace {

// Each test gets a fresh ScriptUi and program; ui is declared first, so it is constructed before
// the program that makeVentrixProgram builds with it, and SetUp starts that program.
struct Ventrix : ::testing::Test {
    ScriptUi ui;
    std::unique_ptr<Program> program = makeVentrixProgram(ui);
    void SetUp() override { program->start(); }
    // A form that does not exist counts as not visible.
    bool visible(const char* name)
    {
        Form* f = program->existing(name);
        return f && f->visible();
    }
};

}  // namespace

// Start-up opens the main window and Form1 only; neither dialog exists until its menu item is
// clicked. Outpress starts at "0" while the other two inputs are empty.
TEST_F(Ventrix, StartsWithMainWindowAndForm1)
{
    EXPECT_EQ(program->title(), "Ventrix");
    EXPECT_TRUE(visible("MDIForm1"));
    EXPECT_TRUE(visible("Form1"));
    EXPECT_EQ(program->existing("Help"), nullptr);
    EXPECT_EQ(program->existing("Project"), nullptr);
    Form& main = program->form("MDIForm1");
    EXPECT_EQ(main.caption(), "Ventrix - A14");
    EXPECT_EQ(main.spec().kind, WindowKind::Main);
    EXPECT_TRUE(main.spec().maximized);
    EXPECT_FALSE(main.spec().movable);
    EXPECT_EQ(main.spec().width, 4680);
    EXPECT_EQ(main.spec().height, 3090);
    Form& f = program->form("Form1");
    EXPECT_EQ(f.caption(), "Ventrix - A");
    EXPECT_EQ(f.spec().kind, WindowKind::Child);
    EXPECT_EQ(f.spec().width, 13590);
    EXPECT_EQ(f.spec().height, 7620);
    EXPECT_TRUE(f.spec().closeBox);
    EXPECT_FALSE(f.spec().sizable);
    EXPECT_EQ(f.text("Inpress"), "");
    EXPECT_EQ(f.text("Intemp"), "");
    EXPECT_EQ(f.text("Outpress"), "0");
    EXPECT_EQ(f.text("Label29"), "");
    EXPECT_EQ(f.text("Command1"), "CALCULATE");
}

TEST_F(Ventrix, MenuBars)
{
    // Each row names a form, a menu and its caption, one item under it, that item's caption and
    // its shortcut; only Print has one, and both windows carry the Project Details menu.
    struct Item {
        const char* form;
        const char* menu;
        const char* menuCaption;
        const char* item;
        const char* caption;
        const char* shortcut;
    } const items[] = {
        {"MDIForm1", "CVtx", "Ventrix", "CVentrix", "Ventrix", ""},
        {"MDIForm1", "CDetails", "Project Details", "CProject", "Project", ""},
        {"Form1", "CFile", "File", "CPrint", "Print", "Ctrl+P"},
        {"Form1", "CDetails", "Project Details", "CProject", "Project", ""},
        {"Form1", "CHelp1", "Help", "CHelp", "Help", ""},
    };
    for (const auto& i : items) {
        SCOPED_TRACE(i.item);
        Form& f = program->form(i.form);
        EXPECT_EQ(f.control(i.menu).kind(), Kind::Menu);
        EXPECT_EQ(f.text(i.menu), i.menuCaption);
        const Control& c = f.control(i.item);
        EXPECT_EQ(c.kind(), Kind::MenuItem);
        EXPECT_EQ(c.text, i.caption);
        EXPECT_EQ(c.spec.parent, i.menu);
        EXPECT_EQ(c.spec.shortcut, i.shortcut);
    }
    // Form1's menus hold no Exit or Open item.
    EXPECT_FALSE(program->form("Form1").has("CExit"));
    EXPECT_FALSE(program->form("Form1").has("COpen"));
}

// A second Help click must return the same form object, so at most one about box exists, and Form1
// stays visible behind it.
TEST_F(Ventrix, HelpShowsOneAboutBox)
{
    Form& f = program->form("Form1");
    f.click("CHelp");
    Form* help = program->existing("Help");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->visible());
    EXPECT_EQ(help->caption(), "Help");
    EXPECT_EQ(help->spec().kind, WindowKind::TopLevel);
    EXPECT_EQ(help->text("Label1"), "Joule Thomson Calculation - Rev A");
    EXPECT_EQ(help->text("Label3"), "For additional information and feed back");
    EXPECT_EQ(help->text("Label4"), "please contact");
    EXPECT_EQ(help->control("Label1").spec.left, 840);
    f.click("CHelp");
    EXPECT_EQ(program->existing("Help"), help);
    EXPECT_TRUE(visible("Form1"));
}

// OK hides the dialog and returns to Form1; the typed client text survives the hide, is there when
// the dialog reopens, and stays after Cancel, which returns to the main window instead.
TEST_F(Ventrix, ProjectOkReturnsToForm1AndCancelToTheMainWindow)
{
    Form& f = program->form("Form1");
    f.click("CProject");
    ASSERT_TRUE(visible("Project"));
    Form& project = program->form("Project");
    EXPECT_EQ(project.spec().kind, WindowKind::TopLevel);
    project.type("client", "Acme");
    project.click("ok");
    EXPECT_FALSE(visible("Project"));
    EXPECT_TRUE(visible("Form1"));
    f.click("CProject");
    EXPECT_EQ(program->form("Project").text("client"), "Acme");
    program->form("Project").click("cancel");
    EXPECT_FALSE(visible("Project"));
    EXPECT_TRUE(visible("MDIForm1"));
    EXPECT_EQ(program->form("Project").text("client"), "Acme");
}

TEST_F(Ventrix, ClosedForm1ComesBackWithItsStartTexts)
{
    {
        Form& f = program->form("Form1");
        f.pick("Combo1", 8);
        f.type("Inpress", "5000");
        f.type("Intemp", "40");
        f.click("CProject");
    }
    program->destroy("Form1");
    EXPECT_EQ(program->existing("Form1"), nullptr);
    // The dialog's OK creates Form1 afresh, with its load step.
    program->form("Project").click("ok");
    // The recreated form runs its load step again: the Methane start texts are back, the inputs
    // and grid are empty, and the list has eleven entries, not twenty-two.
    Form& f = program->form("Form1");
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.text("Label2"), "Methane");
    EXPECT_EQ(f.text("Critpress"), "4640.7");
    EXPECT_EQ(f.text("Inpress"), "");
    EXPECT_EQ(f.text("Intemp"), "");
    EXPECT_EQ(f.text("Press(0)"), "");
    EXPECT_EQ(f.control("Combo1").items.size(), 11u);
}

// Destroying a dialog drops what was typed, so the recreated Project shows an empty client box;
// Help can also be opened again after being destroyed.
TEST_F(Ventrix, ClosedDialogsComeBackEmpty)
{
    program->form("Form1").click("CProject");
    program->form("Project").type("client", "Acme");
    program->destroy("Project");
    program->form("Form1").click("CProject");
    EXPECT_EQ(program->form("Project").text("client"), "");
    program->form("Form1").click("CHelp");
    program->destroy("Help");
    program->form("Form1").click("CHelp");
    EXPECT_TRUE(visible("Help"));
}

// The main window's items recreate a destroyed Form1 and open the dialog.
TEST_F(Ventrix, MainWindowItemsBringBackForm1AndTheDialog)
{
    program->destroy("Form1");
    program->form("MDIForm1").click("CVentrix");
    EXPECT_TRUE(visible("Form1"));
    program->form("MDIForm1").click("CProject");
    EXPECT_TRUE(visible("Project"));
}

// The grid is five blocks of ten: row 10k + j sits in block k at top 1200 + 240j, so Press(23) is
// at left 5040, top 1920, and Temp(23) at left 6240.
TEST_F(Ventrix, ResultGridGeometry)
{
    Form& f = program->form("Form1");
    const int pressLeft[] = {480, 2760, 5040, 7440, 9600};
    const int tempLeft[] = {1560, 3840, 6240, 8520, 10680};
    for (int k = 0; k < 5; ++k) {
        for (int j = 0; j < 10; ++j) {
            const auto& p = f.control(joule_thomson::pressName(10 * k + j)).spec;
            const auto& t = f.control(joule_thomson::tempName(10 * k + j)).spec;
            EXPECT_EQ(p.left, pressLeft[k]);
            EXPECT_EQ(t.left, tempLeft[k]);
            EXPECT_EQ(p.top, 1200 + 240 * j);
            EXPECT_EQ(t.top, 1200 + 240 * j);
            EXPECT_EQ(p.width, 855);
            EXPECT_EQ(p.height, 285);
            EXPECT_EQ(p.parent, "Frame2");
        }
    }
    EXPECT_EQ(f.control("Label29").spec.fore, (Rgb{255, 0, 0}));
    EXPECT_TRUE(f.control("Label20").spec.bold);
    EXPECT_EQ(f.control("Combo1").spec.parent, "Frame1");
    // Combo1 is not a drop-down list, so text can be typed into it, as the components tests do.
    EXPECT_FALSE(f.control("Combo1").spec.dropdownList);
}
