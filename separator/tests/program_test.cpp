// Start-up, main menu, introduction page, about box, project details,
// picture windows and the navigation of every separator form.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "separator/forms.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"

using shell::Form;
using shell::Kind;
using shell::WindowKind;

namespace {

// Each test gets a fresh fixture, so every test starts from a newly built program over its own
// script UI and no state carries between tests.
struct SeparatorProgram : ::testing::Test {
    shell::ScriptUi ui;
    std::unique_ptr<shell::Program> program = makeSeparatorProgram(ui);
    // May yield null for a name that has no form yet, which is why visible checks the pointer
    // before asking.
    Form* existing(const char* name) { return program->existing(name); }
    bool visible(const char* name)
    {
        // A name with no form counts as not visible instead of failing the test.
        Form* f = existing(name);
        return f && f->visible();
    }
};

}  // namespace

TEST_F(SeparatorProgram, StartShowsFrameIntroductionAndForm1Last)
{
    program->start();
    // Starting creates exactly three forms, in the order they are shown, so the list's last entry
    // is the one shown most recently.
    ASSERT_EQ(program->forms().size(), 3u);
    EXPECT_EQ(program->forms()[0]->name(), "MDIForm1");
    EXPECT_EQ(program->forms()[1]->name(), "Form2");
    EXPECT_EQ(program->forms()[2]->name(), "Form1");  // shown last: the active child
    EXPECT_TRUE(visible("MDIForm1"));
    EXPECT_TRUE(visible("Form2"));
    EXPECT_TRUE(visible("Form1"));
    // The program's title is checked apart from the main window's caption, which carries the
    // revision suffix.
    EXPECT_EQ(program->title(), "Separator");
}

TEST_F(SeparatorProgram, MainWindowDesign)
{
    // No start is called here: form is asked for the main window directly and its design is read
    // without showing anything.
    Form& m = program->form("MDIForm1");
    EXPECT_EQ(m.caption(), "Separator Rev B");
    EXPECT_EQ(m.spec().kind, WindowKind::Main);
    EXPECT_EQ(m.spec().width, 11880);
    EXPECT_EQ(m.spec().height, 8190);
    struct Item {
        const char* menu;
        const char* menuCaption;
        const char* item;
        const char* caption;
    } items[] = {
        {"CHorizontal", "Horizontal", "CThreePhFloodedWeir", "ThreePhFloodedWeir"},
        {"CHorizontal", "Horizontal", "CThreePhNonfloodedWeir", "ThreePhNonfloodedWeir"},
        {"CHorizontal", "Horizontal", "CThreePhBoot", "ThreePhBoot"},
        {"CHorizontal", "Horizontal", "CTwoPhVapLiq", "TwoPhVapLiq"},
        {"CHorizontal", "Horizontal", "CTwoPhLiqLiq", "TwoPhLiqLiq"},
        {"CHorizontal", "Horizontal", "CKoDrumApi", "KoDrumApi"},
        {"CVertical", "Vertical", "CVapLiqVertical", "VapLiqVertical"},
        {"CVertical", "Vertical", "CLiqLiqVertical", "LiqLiqVertical"},
        {"CDetails", "Project Details", "CProject", "Project"},
        {"CHelp1", "Help", "CHelp", "Help"},
    };
    // Menus repeat across rows, so a menu's kind and caption are checked once per item under it;
    // each item must sit under its menu, have no shortcut and start unchecked.
    for (const auto& i : items) {
        SCOPED_TRACE(i.item);
        EXPECT_EQ(m.control(i.menu).kind(), Kind::Menu);
        EXPECT_EQ(m.text(i.menu), i.menuCaption);
        const auto& c = m.control(i.item);
        EXPECT_EQ(c.kind(), Kind::MenuItem);
        EXPECT_EQ(c.spec.parent, i.menu);
        EXPECT_EQ(m.text(i.item), i.caption);
        EXPECT_TRUE(c.spec.shortcut.empty());
        EXPECT_FALSE(c.checked);
    }
}

TEST_F(SeparatorProgram, EachMenuItemShowsItsFormWithItsCaption)
{
    program->start();
    struct Case {
        const char* item;
        const char* form;
        const char* caption;
        WindowKind kind;
    } cases[] = {
        {"CThreePhFloodedWeir", "Form1", "Horizontal Three Phase Flooded Weir - Rev B", WindowKind::Child},
        {"CThreePhNonfloodedWeir", "Form3", "Horizontal Three Phase Non-Flooded weir - Rev B", WindowKind::Child},
        {"CThreePhBoot", "Form4", "Design of Three Phase Separator With Boot - Rev B", WindowKind::Child},
        {"CTwoPhVapLiq", "Form5", "Design of Vapour Liquid Horizontal Separator - Rev B", WindowKind::Child},
        {"CTwoPhLiqLiq", "Form6", "Dersign of Liquid Liquid Horizontal Separator - Rev B", WindowKind::Child},
        {"CKoDrumApi", "Form9", "Design of KO Drum as per API 521 - Rev B", WindowKind::Child},
        {"CVapLiqVertical", "Form7", "Vapour Liquid Vertical - Rev B", WindowKind::Child},
        {"CLiqLiqVertical", "Form8", "Liquid Liquid Vertical - Rev B", WindowKind::Child},
        {"CProject", "Project", "Project Details", WindowKind::Child},
        {"CHelp", "Help", "Help", WindowKind::TopLevel},
    };
    // Clicks accumulate over the loop: forms opened by earlier rows stay open, and after each
    // click the introduction page and Form1 from start must still be visible.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        program->form("MDIForm1").click(c.item);
        ASSERT_TRUE(visible(c.form));
        EXPECT_EQ(existing(c.form)->caption(), c.caption);
        // The about box is the only case that opens as a top-level window; every other item opens
        // a child of the main window.
        EXPECT_EQ(existing(c.form)->spec().kind, c.kind);
        // Nothing else is hidden.
        EXPECT_TRUE(visible("Form2"));
        EXPECT_TRUE(visible("Form1"));
    }
}

TEST_F(SeparatorProgram, CalculationFormsReturnToMainAndKeepTheirContents)
{
    program->start();
    struct Case {
        const char* item;
        const char* form;
        const char* cancel;
    } cases[] = {
        {"CThreePhFloodedWeir", "Form1", "Command4"}, {"CThreePhNonfloodedWeir", "Form3", "Command4"},
        {"CThreePhBoot", "Form4", "Command4"},        {"CTwoPhVapLiq", "Form5", "Command4"},
        {"CVapLiqVertical", "Form7", "Command4"},     {"CTwoPhLiqLiq", "Form6", "Command5"},
        {"CLiqLiqVertical", "Form8", "Command5"},     {"CKoDrumApi", "Form9", "Cancel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        Form& main = program->form("MDIForm1");
        // Each form is closed twice per row: first through its own cancel button, whose name
        // varies by form, then through its CExit menu item.
        for (const char* how : {"cancel", "CExit"}) {
            main.click(c.item);
            Form& f = *existing(c.form);
            // Form6 and Form8 have no gasFlow box, so the test types into lightFlow on those.
            const char* box = f.has("gasFlow") ? "gasFlow" : "lightFlow";  // liquid-liquid forms
            f.setText(box, "1234");
            f.click(std::string(how) == "cancel" ? c.cancel : "CExit");
            EXPECT_FALSE(f.visible());
            EXPECT_TRUE(visible("MDIForm1"));
            // Reopening must show the same Form object held in f, with the typed "1234" still in
            // place, so closing only hides the form.
            main.click(c.item);
            EXPECT_TRUE(f.visible());
            EXPECT_EQ(f.text(box), "1234");
        }
    }
}

// No start is called; each calculation form's menus are read straight from its design.
TEST_F(SeparatorProgram, CalculationFormMenus)
{
    struct Case {
        const char* form;
        const char* open;
        const char* save;
        const char* print;
        const char* unitMenu;
    } cases[] = {
        {"Form1", "File Open", "File Save", "File Print", "Unit"}, {"Form3", "Open", "Save", "Print", "Unit"},
        {"Form4", "Open", "Save", "Print", "Unit"},                {"Form5", "Open", "Save", "Print", "Unit"},
        {"Form6", "Open", "Save", "Print", "Unit"},                {"Form7", "Open", "Save", "Print", "Unit"},
        {"Form8", "Open", "Save", "Print", "Unit"},                {"Form9", "Open", "Save", "Print", "Unit "},
    };
    // The table expects "Unit " with a trailing space for Form9, and the comparison is exact.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        Form& f = program->form(c.form);
        EXPECT_EQ(f.text("CFile"), "File");
        EXPECT_EQ(f.text("COpen"), c.open);
        EXPECT_EQ(f.text("CSave"), c.save);
        EXPECT_EQ(f.text("CPrint"), c.print);
        EXPECT_EQ(f.text("CExit"), "Exit");
        EXPECT_EQ(f.text("CUnit"), c.unitMenu);
        EXPECT_EQ(f.text("CSIUnit"), "SIUnit");
        EXPECT_EQ(f.text("CEngUnit"), "EngUnit");
        EXPECT_EQ(f.control("COpen").spec.shortcut, "Ctrl+O");
        EXPECT_EQ(f.control("CSave").spec.shortcut, "Ctrl+S");
        EXPECT_EQ(f.control("CPrint").spec.shortcut, "Ctrl+P");
        EXPECT_EQ(f.control("CExit").spec.shortcut, "Ctrl+X");
        EXPECT_EQ(f.control("CSIUnit").spec.shortcut, "Ctrl+I");
        EXPECT_EQ(f.control("CEngUnit").spec.shortcut, "Ctrl+E");
        // Neither unit item starts checked, though the unit label tests below show the SI captions
        // at first.
        EXPECT_FALSE(f.checked("CSIUnit"));
        EXPECT_FALSE(f.checked("CEngUnit"));
    }
}

TEST_F(SeparatorProgram, KValueBoxesAndKeyUnitLabels)
{
    struct Case {
        const char* form;
        const char* key;
        const char* lengthBox;
    } cases[] = {
        {"Form1", "Label17", "weir"},         {"Form3", "Label17", "weir"}, {"Form4", "Label17", "vesselLength"},
        {"Form5", "Label12", "vesselLength"}, {"Form7", "Label12", "vesselLength"},
    };
    // Only the five forms with a GPSA K value box are listed; the mass-flow unit label is Label17
    // on three-phase forms and Label12 on vapour-liquid ones.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        Form& f = program->form(c.form);
        const auto& k = f.control("kValue");
        EXPECT_EQ(k.kind(), Kind::TextBox);
        ASSERT_TRUE(k.spec.back.has_value());
        // The braces sit inside parentheses because EXPECT_EQ is a macro, and the commas in {255,
        // 192, 128} would otherwise split its arguments.
        EXPECT_EQ(*k.spec.back, (shell::Rgb{255, 192, 128}));
        EXPECT_EQ(k.text, "");
        EXPECT_EQ(f.text(c.key), "kg/hr");
        EXPECT_EQ(f.control(c.lengthBox).kind(), Kind::TextBox);
        EXPECT_EQ(f.text("Command1"), "GPSA K Value");
        // Choosing EngUnit turns the flow label to lb/hr and choosing SIUnit turns it back to
        // kg/hr.
        f.click("CEngUnit");
        EXPECT_EQ(f.text(c.key), "lb/hr");
        f.click("CSIUnit");
        EXPECT_EQ(f.text(c.key), "kg/hr");
    }
    // The KO drum and the liquid-liquid form have no K value box.
    EXPECT_FALSE(program->form("Form9").has("kValue"));
    EXPECT_FALSE(program->form("Form6").has("kValue"));
}

TEST_F(SeparatorProgram, ConfigurationButtonsShowTheirPictureWindowOnce)
{
    program->start();
    struct Case {
        const char* form;
        const char* window;
        const char* caption;
        const char* file;
        int width, height, imageLeft, imageTop;
        int okLeft, okTop, okWidth, okHeight;
    } cases[] = {
        {"Form1", "threePhFw", "Flooded Weir", "FloodedWeir.gif", 11520, 9870, 360, 720, 9960, 240, 855, 375},
        {"Form3", "ThreePhNfw", "Non-flooded Weir", "NonfloodedWeir.gif", 11490, 9840, 240, 720, 9720, 120, 855, 375},
        {"Form4", "boot", "Boot Configuration", "Boot.gif", 11490, 9840, 240, 600, 9720, 120, 735, 375},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        Form& f = program->form(c.form);
        EXPECT_EQ(f.text("Command5"), "Configuration");
        // Only Form1 was shown by start, so the opener's visibility is recorded here and compared
        // after OK instead of being assumed.
        const bool openerVisible = f.visible();
        const size_t before = program->forms().size();
        f.click("Command5");
        f.click("Command5");
        // The second click reuses the window opened by the first, so the form list grows by
        // exactly one.
        EXPECT_EQ(program->forms().size(), before + 1);  // one window, shown twice
        Form& w = *existing(c.window);
        EXPECT_TRUE(w.visible());
        EXPECT_EQ(w.caption(), c.caption);
        EXPECT_EQ(w.spec().kind, WindowKind::Child);
        EXPECT_EQ(w.spec().width, c.width);
        EXPECT_EQ(w.spec().height, c.height);
        const auto& img = w.control("Image1").spec;
        EXPECT_EQ(img.kind, Kind::Image);
        EXPECT_EQ(img.picture, c.file);
        EXPECT_EQ(img.left, c.imageLeft);
        EXPECT_EQ(img.top, c.imageTop);
        const auto& ok = w.control("Command1").spec;
        EXPECT_EQ(ok.text, "OK");
        // Left, top, width and height are packed into arrays so one check reports all four
        // positions of the OK button together.
        EXPECT_EQ((std::array<int, 4>{ok.left, ok.top, ok.width, ok.height}),
                  (std::array<int, 4>{c.okLeft, c.okTop, c.okWidth, c.okHeight}));
        // OK hides the picture window and leaves the calculation form that opened it untouched.
        w.click("Command1");
        EXPECT_FALSE(w.visible());
        EXPECT_EQ(f.visible(), openerVisible);  // the opener is left as it was
    }
}

TEST_F(SeparatorProgram, IntroductionPage)
{
    Form& f = program->form("Form2");
    // The introduction page is a captionless child, laid out entirely by absolute label positions.
    EXPECT_EQ(f.caption(), "");
    EXPECT_EQ(f.spec().kind, WindowKind::Child);
    struct Line {
        int x, y;
        const char* text;
        bool bold;
    } lines[] = {
        {240, 240, "This Program has been developed to design both horizontal and vertical separators", false},
        {240, 600, "HORIZONTAL SEPARATORS", true},
        {720, 960, "= ThreePhFloodedWeir", false},
        {720, 1560, "= ThreePhNonfloodedWeir", false},
        {720, 2280, "= ThreePhBoot", false},
        {720, 2760, "= TwoPhVapLiq", false},
        {720, 3360, "= TwoPhLiqLiq", false},
        {720, 4080, "=  KoDrumApi", false},
        {240, 4680, "VERTICAL SEPARATORS", true},
        {720, 5040, "= VapLiqVertical", false},
        {2880, 5040, "This is two phase vapour liquid separator", false},
        {720, 5280, "= LiqLiqVertical", false},
        {2880, 5280, "This is two phase liquid liquid separator", false},
        {240, 5880, "How to operate individual dialog box?", false},
        {720, 6120, "- Select unit.  The design can use SI and English unit", false},
        {720, 6360, "- Use Tab key for data entry", false},
        {720, 6600, "- A sub-dialog has been added to calculate K value using GPSA method", false},
        {720, 6840, "- After data entry, press calculate.  Review warnings if any", false},
        {720, 7080, "- After calulation  go to 'File' menu to print the result", false},
    };
    // Each expected line is found by exact text among the labels, so a changed word fails the
    // ASSERT before any position is compared.
    for (const auto& l : lines) {
        SCOPED_TRACE(l.text);
        const shell::Control* found = nullptr;
        for (const auto& c : f.controls())
            if (c.kind() == Kind::Label && c.text == l.text) found = &c;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->spec.left, l.x);
        EXPECT_EQ(found->spec.top, l.y);
        EXPECT_EQ(found->spec.bold, l.bold);
    }
    // Every item of the page has a description beside it at x 2880.
    for (int y : {960, 1560, 2280, 2760, 3360, 4080}) {
        bool described = false;
        for (const auto& c : f.controls())
            if (c.kind() == Kind::Label && c.spec.left == 2880 && c.spec.top == y && !c.text.empty()) described = true;
        EXPECT_TRUE(described) << y;
    }
    int rules = 0;
    for (const auto& c : f.controls())
        if (c.kind() == Kind::Line) {
            // Exactly two lines are allowed, at y 5640 and 5760, between the vertical rows and the
            // operating notes.
            EXPECT_TRUE(c.spec.top == 5640 || c.spec.top == 5760);
            EXPECT_EQ(c.spec.top, c.spec.height);  // horizontal
            ++rules;
        }
    EXPECT_EQ(rules, 2);
    // The page holds only labels and lines, so it has nothing that can take the focus.
    for (const auto& c : f.controls())
        EXPECT_TRUE(c.kind() == Kind::Label || c.kind() == Kind::Line) << c.name();
}

TEST_F(SeparatorProgram, AboutBoxAndProjectDetails)
{
    program->start();
    Form& main = program->form("MDIForm1");
    // Clicking Help twice must leave a single Help form, which the count below confirms.
    main.click("CHelp");
    main.click("CHelp");
    Form& help = *existing("Help");
    EXPECT_EQ(help.spec().kind, WindowKind::TopLevel);
    EXPECT_EQ(help.spec().width, 6015);
    EXPECT_EQ(help.spec().height, 2955);
    const auto& title = help.control("Label1").spec;
    EXPECT_EQ(title.text, "Separator Design - Rev B");
    EXPECT_TRUE(title.bold);
    EXPECT_EQ(title.fontSize, 12);
    // A pair of left and top stands in for two checks; the parentheses keep the macro from
    // splitting on its comma.
    EXPECT_EQ((std::pair{title.left, title.top}), (std::pair{1440, 120}));
    int helpForms = 0;
    for (Form* f : program->forms()) helpForms += f->name() == "Help";
    EXPECT_EQ(helpForms, 1);

    main.click("CProject");
    Form& project = *existing("Project");
    EXPECT_EQ(project.spec().kind, WindowKind::Child);  // a child in this program
    // Text typed into the Project form reaches the program's project record even when the form is
    // left through cancel.
    project.setText("client", "North Field");
    project.click("cancel");
    EXPECT_FALSE(project.visible());
    EXPECT_EQ(program->project().client, "North Field");
    main.click("CProject");
    // Reopening the Project form shows the same stored client name.
    EXPECT_EQ(project.text("client"), "North Field");
}

TEST_F(SeparatorProgram, ClosedFormStartsAfresh)
{
    program->start();
    program->form("MDIForm1").click("CTwoPhVapLiq");
    program->form("Form5").setText("vesselId", "1500");
    // Destroying a form, unlike hiding it, discards its contents: the next click builds a new
    // Form5 with an empty vesselId.
    program->destroy("Form5");
    program->form("MDIForm1").click("CTwoPhVapLiq");
    EXPECT_EQ(program->form("Form5").text("vesselId"), "");
}

// The dialogs are used without start; the liquid-liquid forms they write to are not shown by this
// hand-back.
TEST_F(SeparatorProgram, LiquidDialogsHandBackWithOneDecimal)
{
    Form& constant = program->form("Constant");
    EXPECT_EQ(constant.caption(), "Calculation of Constant");
    constant.setText("valueConstant", "0.1234");
    // Command1 copies the constant to both Form6 and Form8 with one decimal: 0.1234 becomes "0.1".
    constant.click("Command1");
    EXPECT_EQ(program->form("Form6").text("valueConstant"), "0.1");
    EXPECT_EQ(program->form("Form8").text("valueConstant"), "0.1");
    EXPECT_FALSE(program->form("Form6").visible());

    Form& retention = program->form("Retention");
    EXPECT_EQ(retention.caption(), "Retention Time Calculation");
    retention.setText("retentionTime", "12.25");
    retention.setText("interfaceFlow", "abc");
    // Command1 hands back both fields to both forms: "12.25" arrives as "12.3" and the unreadable
    // "abc" arrives as "0".
    retention.click("Command1");
    for (const char* target : {"Form6", "Form8"}) {
        EXPECT_EQ(program->form(target).text("retentionTime"), "12.3");
        EXPECT_EQ(program->form(target).text("interfaceFlow"), "0");
    }
    retention.setText("retentionTime", "99");
    // Command2 leaves without handing back, so the "99" never reaches Form6 and the dialog is
    // hidden.
    retention.click("Command2");
    EXPECT_EQ(program->form("Form6").text("retentionTime"), "12.3");
    EXPECT_FALSE(retention.visible());
}
