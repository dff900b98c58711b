// Main window, introduction, about box, orifice table and the return from
// the calculation forms.
#include <gtest/gtest.h>

#include "relief_valve/forms.h"
#include "shell/core/program.h"
#include "test_util.h"

using namespace shell;

namespace {

// Fixture for each test: a fresh ScriptUi and a program built on it, with start() already run in
// SetUp, so every test body begins from the start-up state.
struct Quenrid : ::testing::Test {
    ScriptUi ui;
    // Declared after ui, so ui is constructed first and destroyed last; the program built from it
    // never outlives it.
    std::unique_ptr<Program> program = makeQuenridProgram(ui);
    void SetUp() override { program->start(); }
    // existing() returns null for a form that has not been created (the first test expects this),
    // so this yields false for it rather than failing.
    bool visible(const char* name)
    {
        Form* f = program->existing(name);
        return f && f->visible();
    }
    // Picks a menu item the way a user would, by clicking it on the main window.
    void choose(const char* item) { program->form("MDIForm1").click(item); }
};

}  // namespace

TEST_F(Quenrid, StartsWithMainWindowAndIntroductionOnly)
{
    EXPECT_EQ(program->title(), "Quenrid");
    EXPECT_TRUE(visible("MDIForm1"));
    EXPECT_TRUE(visible("Form1"));
    // Uses existing() rather than visible(), so these forms must not have been created at all, not
    // merely be hidden.
    for (const char* f : {"Form2", "Form3", "Form5", "Form6", "Form7", "Form9", "Orifice", "Project", "Help"})
        EXPECT_EQ(program->existing(f), nullptr) << f;
    Form& main = program->form("MDIForm1");
    EXPECT_EQ(main.caption(), "Design of PRV - Rev C");
    EXPECT_EQ(main.spec().kind, WindowKind::Main);
    EXPECT_EQ(main.spec().width, 9645);
    EXPECT_EQ(main.spec().height, 7455);
    EXPECT_EQ(main.spec().back, (Rgb{192, 255, 255}));
    EXPECT_EQ(program->form("Form1").caption(), "Design of PRV - Rev C");
    EXPECT_EQ(program->form("Form1").spec().kind, WindowKind::Child);
}

// Table-driven check of the menu bar; each row gives the menu name and caption, then the item
// name, caption and shortcut.
TEST_F(Quenrid, MenuBar)
{
    Form& main = program->form("MDIForm1");
    struct Item {
        const char* menu;
        const char* menuCaption;
        const char* item;
        const char* caption;
        const char* shortcut;
    } const items[] = {
        {"CLiq", "Liquid", "CLiquid", "Liquid", ""},       {"CVap", "Vapour", "CVapour", "Vapour", ""},
        {"CStm", "Steam", "CSteam", "Steam", ""},          {"CTwo", "Two Phase", "CType1", "Type1", ""},
        {"CTwo", "Two Phase", "CType2", "Type2", ""},      {"CTwo", "Two Phase", "CType3", "Type3", ""},
        {"CDetails", "Project Details", "CProject", "Project", ""},
        {"CHelp1", "Help", "CHelp", "Help", "Ctrl+H"},
    };
    // The three Two Phase items share the CTwo menu, so that menu's kind and caption are checked
    // three times.
    for (const auto& i : items) {
        // Tags each failure with the item name; otherwise failures from different rows would read
        // alike.
        SCOPED_TRACE(i.item);
        EXPECT_EQ(main.control(i.menu).kind(), Kind::Menu);
        EXPECT_EQ(main.text(i.menu), i.menuCaption);
        const Control& c = main.control(i.item);
        EXPECT_EQ(c.kind(), Kind::MenuItem);
        EXPECT_EQ(c.text, i.caption);
        // An item's parent is stored as the menu's name, which ties it to its menu.
        EXPECT_EQ(c.spec.parent, i.menu);
        EXPECT_EQ(c.spec.shortcut, i.shortcut);
    }
}

// One program runs every case in turn, so each case starts from the state the previous one left:
// calculation form hidden, introduction shown.
TEST_F(Quenrid, EachMenuItemShowsItsFormAndHidesTheIntroduction)
{
    struct Case {
        const char* item;
        const char* form;
        const char* caption;
        // The steam form opens the table from Command3, the others from Command1.
        const char* orificeButton;
    } const cases[] = {
        {"CLiquid", "Form5", "PRV design for liquid flow - Rev C", "Command1"},
        {"CVapour", "Form6", "PRV design for vapour flow - Rev C", "Command1"},
        {"CSteam", "Form7", "PRV SIZING FOR STEAM SERVICE - REV C", "Command3"},
        {"CType1", "Form3", "Two Phase PRV design - Type 1 - Rev C", "Command1"},
        {"CType2", "Form2", "Two Phase PRV design - Type 2 - Rev C", "Command1"},
        {"CType3", "Form9", "PRV Design - Integration Method - Rev C", "Command1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        choose(c.item);
        EXPECT_TRUE(visible(c.form));
        EXPECT_FALSE(visible("Form1"));
        // f is clicked again after cancel and reopening, so the test relies on cancel hiding the
        // form rather than destroying it.
        Form& f = program->form(c.form);
        EXPECT_EQ(f.caption(), c.caption);
        EXPECT_EQ(f.spec().kind, WindowKind::Child);

        // Orifice Size shows the one table window; the form stays.
        f.click(c.orificeButton);
        EXPECT_TRUE(visible("Orifice"));
        EXPECT_TRUE(visible(c.form));
        // The table's own OK closes it and leaves the calculation form open.
        program->form("Orifice").click("Command1");
        EXPECT_FALSE(visible("Orifice"));
        EXPECT_TRUE(visible(c.form));

        // Cancel and File > Exit: main window, introduction, form hidden.
        f.click("cancel");
        EXPECT_FALSE(visible(c.form));
        EXPECT_TRUE(visible("Form1"));
        EXPECT_TRUE(visible("MDIForm1"));
        // Reopens the form, since cancel hid it, before testing the CExit route.
        choose(c.item);
        EXPECT_TRUE(visible(c.form));
        f.click("CExit");
        EXPECT_FALSE(visible(c.form));
        EXPECT_TRUE(visible("Form1"));
    }
    // Shortcuts for CExit differ between forms; these two are checked as examples.
    EXPECT_EQ(program->form("Form9").control("CExit").spec.shortcut, "Ctrl+Y");
    EXPECT_EQ(program->form("Form6").control("CExit").spec.shortcut, "Ctrl+X");
}

// Label1 is read before any menu choice, so form() gives a usable form here even though nothing
// has shown it.
TEST_F(Quenrid, LiquidItemSetsTheTitleAfterShowing)
{
    // The liquid form's title is blank until the Liquid item sets it.
    EXPECT_EQ(program->form("Form5").text("Label1"), "");
    choose("CLiquid");
    EXPECT_EQ(program->form("Form5").text("Label1"), "PRV SIZING FOR LIQUID RELIEF - REV B");
    // Vapour then Liquid: both open, introduction hidden; Liquid again sets the same text.
    choose("CVapour");
    choose("CLiquid");
    EXPECT_TRUE(visible("Form5"));
    EXPECT_TRUE(visible("Form6"));
    EXPECT_FALSE(visible("Form1"));
    EXPECT_EQ(program->form("Form5").text("Label1"), "PRV SIZING FOR LIQUID RELIEF - REV B");
}

// Project and Help are top-level windows and, unlike the calculation forms, leave the introduction
// visible.
TEST_F(Quenrid, ProjectAndHelpLeaveTheIntroduction)
{
    choose("CProject");
    EXPECT_TRUE(visible("Project"));
    EXPECT_TRUE(visible("Form1"));
    EXPECT_EQ(program->form("Project").spec().kind, WindowKind::TopLevel);
    program->form("Project").setText("client", "ACME");
    program->form("Project").click("cancel");
    EXPECT_FALSE(visible("Project"));
    // The text entered before cancel is still there, so cancel only hides Project.
    EXPECT_EQ(program->form("Project").text("client"), "ACME");

    choose("CHelp");
    EXPECT_TRUE(visible("Help"));
    EXPECT_TRUE(visible("Form1"));
    Form& help = program->form("Help");
    EXPECT_EQ(help.caption(), "Help");
    EXPECT_EQ(help.spec().kind, WindowKind::TopLevel);
    EXPECT_EQ(help.spec().width, 6015);
    EXPECT_EQ(help.spec().height, 2955);
    const Control& title = help.control("Label1");
    EXPECT_EQ(title.text, "PRV Design - Rev C");
    EXPECT_TRUE(title.spec.bold);
    EXPECT_EQ(title.spec.fontSize, 12);
    EXPECT_EQ(title.spec.left, 1800);
    EXPECT_EQ(title.spec.top, 120);
    EXPECT_EQ(help.text("Label2"), "For additional information and feed back");
    EXPECT_EQ(help.text("Label3"), "please contact");
    // A second Help brings the same box forward.
    choose("CHelp");
    // Exactly one form named Help after two choices means the second choice reused the existing
    // box.
    int helps = 0;
    for (Form* f : program->forms()) helps += f->name() == "Help";
    EXPECT_EQ(helps, 1);
}

// Hiding keeps entered values; only destroy() discards them, and reopening then builds a new form.
TEST_F(Quenrid, ClosedFormStartsAfresh)
{
    choose("CVapour");
    program->form("Form6").setText("massflow", "123");
    program->form("Form6").click("cancel");
    choose("CVapour");
    EXPECT_EQ(program->form("Form6").text("massflow"), "123");
    program->destroy("Form6");
    choose("CVapour");
    EXPECT_EQ(program->form("Form6").text("massflow"), "");
    // Three items, not six, shows the list was filled once, for the new instance only.
    EXPECT_EQ(program->form("Form6").control("Combo1").items.size(), 3u);  // Load ran again
}

TEST_F(Quenrid, OrificeTableWindow)
{
    // Opened directly through form() without the menu, so only its layout is checked at first.
    Form& o = program->form("Orifice");
    EXPECT_EQ(o.caption(), "Standard Orifice Sizes");
    EXPECT_EQ(o.spec().kind, WindowKind::Child);
    EXPECT_EQ(o.spec().width, 6540);
    EXPECT_EQ(o.spec().height, 8715);
    EXPECT_EQ(o.text("Command1"), "OK");
    EXPECT_EQ(o.control("Command1").spec.left, 5520);

    // Every cell where the table puts it: letters at x 720, values at x 2280,
    // 3240, 4320 and 5280, row n at y 2040 + 360 (n - 1).
    const char* rows[][5] = {
        {"D", "70.97", "0.11", "96.77", "0.15"},         {"E", "126.46", "0.196", "145.16", "0.225"},
        {"F", "198.06", "0.307", "239.35", "0.371"},     {"G", "324.52", "0.503", "360.64", "0.559"},
        {"H", "506.45", "0.785", "563.22", "0.873"},     {"J", "830.32", "1.287", "922.58", "1.430"},
        {"K", "1185.8", "1.838", "1317.42", "2.042"},    {"L", "1840.64", "2.853", "2045.16", "3.170"},
        {"M", "2322.58", "3.6", "2580.64", "4.000"},     {"N", "2799.99", "4.34", "3110.96", "4.822"},
        {"P", "4116.12", "6.38", "4572.25", "7.087"},    {"Q", "7129.02", "11.05", "7916.11", "12.270"},
        {"R", "10322.56", "16", "11470.94", "17.780"},   {"T", "16774.16", "26", "18670.93", "28.940"},
    };
    // Column x positions; row r (zero-based) sits at y 2040 + 360 r, so the first row is at 2040
    // and the fourteenth at 2040 + 360 × 13 = 6720.
    const int xs[] = {720, 2280, 3240, 4320, 5280};
    // Returns the first label at exactly these coordinates, ignoring other kinds of control there,
    // or null if there is none.
    auto at = [&](int x, int y) -> const Control* {
        for (const Control& c : o.controls())
            if (c.kind() == Kind::Label && c.spec.left == x && c.spec.top == y) return &c;
        return nullptr;
    };
    for (int r = 0; r < 14; ++r) {
        for (int col = 0; col < 5; ++col) {
            const Control* c = at(xs[col], 2040 + 360 * r);
            // ASSERT stops the test before the null pointer is dereferenced below.
            ASSERT_NE(c, nullptr) << r << "," << col;
            EXPECT_EQ(c->text, rows[r][col]);
            // Only the letter column is bold.
            EXPECT_EQ(c->spec.bold, col == 0);
        }
    }
    // The unit heading is at y 1560, 480 above the first row, in the first value column.
    const Control* unit = at(2280, 1560);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->text, "mm\u00b2");
    const Control* note1 = at(240, 7560);
    ASSERT_NE(note1, nullptr);
    EXPECT_EQ(note1->text, "1.  Effective orifice area is based on API  526");
    EXPECT_EQ(note1->fore, (Rgb{255, 0, 0}));

    // OK hides only the table.
    program->show("Orifice");
    o.click("Command1");
    EXPECT_FALSE(o.visible());
    // The introduction was never hidden by the table, so it is still visible after OK.
    EXPECT_TRUE(visible("Form1"));
}

TEST_F(Quenrid, IntroductionTexts)
{
    Form& f = program->form("Form1");
    EXPECT_EQ(f.spec().width, 9585);
    EXPECT_EQ(f.spec().height, 8730);
    // Returns the first control of any kind whose text matches exactly, or null.
    auto find = [&](const std::string& text) -> const Control* {
        for (const Control& c : f.controls())
            if (c.text == text) return &c;
        return nullptr;
    };
    struct Line {
        const char* text;
        int x, y;
    } const lines[] = {
        {"DESIGN OF LIQUID, VAPOR AND TWO PHASE PRESSURE RELIEVING VALVE - API 520 (2008)", 600, 120},
        {"LIQUID", 240, 600},
        {"When the fluid is in liquid state at the inlet and outlet of the PRV", 1800, 600},
        {"VAPOUR", 240, 960},
        {"When the fluid is in vapour state at the inlet and outlet of the PRV.", 1800, 960},
        {"STEAM", 240, 1320},
        {"Design of PRV for steam service.", 1800, 1320},
        {"TWO PHASE", 240, 1680},
        {"Type-1 (OMEGA)", 1800, 1680},
        {"Type-2 (OMEGA)", 1800, 2760},
        {"Type-3 (INTEGRATION)", 1560, 5160},
        {"Subcooled propane enters PRV and flashes.", 3840, 2400},
        {"Notes:", 120, 5880},
        {"3. Two phase, Type 3 procedure can also be used for single liquid or vapour phase PRV sizing.", 840, 7200},
        {"PROCEDURE", 120, 7680},
        {"1.  Enter project details through Project Details menu.", 480, 7920},
        {"2.  Select type of calculations.", 4440, 7920},
        {"3.  Select proper unit (default unit is SI).", 480, 8160},
        {"4.  Enter values (frame INPUT DETAILS) - use Tab key.", 4440, 8160},
        {"5.  Calculate", 480, 8400},
        {"6.  File menu will allow to Open, Save and Print a file.", 4440, 8400},
    };
    // Finds each line by its exact text, then checks its position.
    for (const auto& l : lines) {
        SCOPED_TRACE(l.text);
        const Control* c = find(l.text);
        // An ASSERT failure ends the test here, so the direct dereferences below only run once
        // every listed line has been found.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->spec.left, l.x);
        EXPECT_EQ(c->spec.top, l.y);
    }
    // All three texts are in the list above, so these lookups are already known to be non-null.
    EXPECT_TRUE(find("LIQUID")->spec.bold);
    EXPECT_EQ(find("Design of PRV for steam service.")->fore, (Rgb{255, 0, 0}));
    EXPECT_EQ(find("5.  Calculate")->fore, (Rgb{0, 0, 255}));
}

// Plain test without the fixture: runDriver runs a script of commands, one per line, and returns
// the failure count, errors and control texts keyed as "Form.Control".
TEST(QuenridDriver, StartUpThroughTheDriver)
{
    const auto run = relief_valve::testing::runDriver("click MDIForm1.CVapour\n");
    // Streams the collected errors so a failing run shows why.
    EXPECT_EQ(run.failures, 0) << run.errors;
    EXPECT_EQ(run["Form6.Label1"], "PRV SIZING FOR VAPOUR RELIEF - REV C");
    // Only checks that the introduction's label is in the results, not whether it is visible.
    EXPECT_TRUE(run.has("Form1.Label1"));
}
