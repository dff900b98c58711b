// The frame of the vessel program: start-up, menus, the return from each
// form, unit captions and the material list.
#include <gtest/gtest.h>

#include <string>

#include "shell/core/program.h"
#include "shell/core/ui.h"
#include "vessel/tests/driver_util.h"

using shell::Form;

namespace {

// Each test gets a fresh ScriptUi and program; ui is declared first, so it is already built when
// makeVesselProgram receives it and is destroyed after the program. SetUp starts the program, so
// every test begins from the start-up windows.
struct VesselProgram : ::testing::Test {
    shell::ScriptUi ui;
    std::unique_ptr<shell::Program> program = makeVesselProgram(ui);
    void SetUp() override { program->start(); }
    // existing() can return null, which counts here as hidden.
    bool visible(const char* name)
    {
        Form* f = program->existing(name);
        return f && f->visible();
    }
    // MDIForm1 is the frame that holds the Vessel, Project Details and Help menus.
    Form& main() { return program->form("MDIForm1"); }
};

}  // namespace

// After start only the main window and the introduction are shown; the three calculation forms,
// Project and Help are all hidden.
TEST_F(VesselProgram, StartsOnTheIntroductionInsideTheMainWindow)
{
    EXPECT_TRUE(visible("MDIForm1"));
    EXPECT_TRUE(visible("Form1"));
    for (const char* f : {"Horizontal", "Vertical", "Inclined", "Project", "Help"}) EXPECT_FALSE(visible(f)) << f;
    EXPECT_EQ(program->title(), "Vessel");  // the message boxes' title; the captions keep "Rev B"
    EXPECT_EQ(main().caption(), "Vessel Rev B");
    // The main window opens maximized and cannot be moved.
    EXPECT_TRUE(main().spec().maximized);
    EXPECT_FALSE(main().spec().movable);
    EXPECT_EQ(program->form("Form1").caption(), "Vessel Rev B");
}

TEST_F(VesselProgram, MenusAndShortcutKeys)
{
    struct Item {
        const char* name;
        const char* menu;
        const char* caption;
        const char* key;
    };
    // Rows give item name, parent menu, caption and shortcut; Ctrl+H belongs to CHelp, and
    // CHorizontal uses Ctrl+O, the same key as Open in the calculation forms' File menus.
    const Item items[] = {
        {"CHorizontal", "CVessel", "Horizontal", "Ctrl+O"}, {"CInclined", "CVessel", "Inclined", "Ctrl+I"},
        {"CVertical", "CVessel", "Vertical", "Ctrl+V"},     {"CProject", "CDetails", "Project", "Ctrl+D"},
        {"CHelp", "CHelp1", "Help", "Ctrl+H"},
    };
    for (const auto& i : items) {
        const auto& c = main().control(i.name);
        EXPECT_EQ(c.kind(), shell::Kind::MenuItem);
        EXPECT_EQ(c.spec.parent, i.menu);
        EXPECT_EQ(c.text, i.caption);
        EXPECT_EQ(c.spec.shortcut, i.key);
    }
    EXPECT_EQ(main().text("CVessel"), "Vessel");
    EXPECT_EQ(main().text("CDetails"), "Project Details");
    EXPECT_EQ(main().text("CHelp1"), "Help");
    // Each calculation form brings its own File and Unit menus.
    for (const char* form : {"Horizontal", "Vertical", "Inclined"}) {
        Form& f = program->form(form);
        EXPECT_EQ(f.control("COpen").spec.shortcut, "Ctrl+O") << form;
        EXPECT_EQ(f.control("CSave").spec.shortcut, "Ctrl+S") << form;
        EXPECT_EQ(f.control("CPrint").spec.shortcut, "Ctrl+P") << form;
        EXPECT_EQ(f.control("CExit").spec.shortcut, "Ctrl+X") << form;
        EXPECT_EQ(f.control("CSIUnit").spec.shortcut, "Ctrl+I") << form;
        EXPECT_EQ(f.text("CSIUnit"), "SI Unit");
        EXPECT_EQ(f.text("CEngUnit"), "Eng Unit");
        // Neither unit item starts checked, so a fresh form has no unit chosen in its menu.
        EXPECT_FALSE(f.checked("CSIUnit"));
        EXPECT_FALSE(f.checked("CEngUnit"));
    }
    EXPECT_EQ(program->form("Horizontal").control("CEngUnit").spec.shortcut, "Ctrl+E");
    EXPECT_EQ(program->form("Inclined").control("CEngUnit").spec.shortcut, "Ctrl+E");
    // Vertical is the only calculation form whose Eng Unit item has no shortcut.
    EXPECT_EQ(program->form("Vertical").control("CEngUnit").spec.shortcut, "");
}

TEST_F(VesselProgram, CalculationItemsHideTheIntroduction)
{
    for (const char* form : {"Horizontal", "Inclined", "Vertical"}) {
        // Showing the introduction again before each click makes every pass prove that its own
        // menu item hides it; without this the second and third passes would find it already
        // hidden.
        program->show("Form1");
        // Each menu item name is "C" followed by the form name, e.g. CInclined.
        main().click(std::string("C") + form);
        EXPECT_TRUE(visible(form)) << form;
        EXPECT_FALSE(visible("Form1")) << form;
    }
    // all three stay open side by side
    EXPECT_TRUE(visible("Horizontal"));
    EXPECT_TRUE(visible("Inclined"));
}

TEST_F(VesselProgram, ChoosingAFormAgainKeepsItsContents)
{
    main().click("CInclined");
    program->form("Inclined").setText("tlength", "12");
    main().click("CInclined");
    EXPECT_EQ(program->form("Inclined").text("tlength"), "12");
    EXPECT_FALSE(visible("Form1"));
    int count = 0;
    // Counting forms named Inclined shows the second click reused the open form, which is why the
    // typed "12" survives.
    for (Form* f : program->forms()) count += f->name() == "Inclined";
    EXPECT_EQ(count, 1);
}

TEST_F(VesselProgram, ReturnToMainVariants)
{
    struct Case {
        const char* form;
        const char* control;
        bool introduction;
    };
    // Inclined's File Exit is the only way back that leaves the introduction hidden; every other
    // case shows it again.
    const Case cases[] = {
        {"Horizontal", "Command2", true}, {"Horizontal", "CExit", true}, {"Vertical", "Command2", true},
        {"Vertical", "CExit", true},      {"Inclined", "cancel", true},  {"Inclined", "CExit", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + "." + c.control);
        main().click(std::string("C") + c.form);
        Form& f = program->form(c.form);
        // A marker value typed before leaving, checked after the return to show the form keeps its
        // contents.
        f.setText("diameter", "1234");
        // ASSERT ends the whole test, so a case that fails to hide the introduction stops the run
        // before later cases can be misread.
        ASSERT_FALSE(visible("Form1"));
        f.click(c.control);
        EXPECT_FALSE(visible(c.form));
        EXPECT_TRUE(visible("MDIForm1"));
        EXPECT_EQ(visible("Form1"), c.introduction);
        EXPECT_EQ(f.text("diameter"), "1234");  // nothing is cleared
        // The introduction is hidden again so the next case starts as after a menu click.
        program->hide("Form1");
    }
}

TEST_F(VesselProgram, ProjectAndHelpLeaveTheOtherWindowsAlone)
{
    main().click("CProject");
    main().click("CHelp");
    EXPECT_TRUE(visible("Project"));
    EXPECT_TRUE(visible("Help"));
    // Opening Project and Help leaves the introduction showing, unlike the calculation items.
    EXPECT_TRUE(visible("Form1"));
    EXPECT_EQ(program->form("Project").spec().kind, shell::WindowKind::TopLevel);
    EXPECT_EQ(program->form("Help").spec().kind, shell::WindowKind::TopLevel);
    EXPECT_EQ(program->form("Help").text("Label1"), "Vessel - Rev B");
    EXPECT_EQ(program->form("Help").text("Label3"), "For additional information and feed back");
    EXPECT_EQ(program->form("Help").text("Label4"), "please contact");
    program->form("Project").setText("client", "North Field");
    // OK hides Project but keeps the typed client, which is still readable from the hidden form.
    program->form("Project").click("ok");
    EXPECT_FALSE(visible("Project"));
    EXPECT_EQ(program->form("Project").text("client"), "North Field");
}

// Each runScript call starts from a fresh program; "Form.control=value" sets a text, "click
// Form.control" clicks, and the result is keyed by "Form.control", plus "Form.control.checked" for
// checked menu items.
TEST(VesselUnits, HorizontalCaptionsFollowTheUnitMenu)
{
    const auto eng = vessel_test::runScript("Horizontal.diameter=24\nclick Horizontal.CEngUnit\n");
    const std::pair<const char*, const char*> english[] = {
        {"Label2", "in"},     {"Label4", "in"},     {"Label6", "in"},     {"Label8", "ft"},
        {"Label12", "lb/ft³"}, {"Label34", "ft³"},   {"Label35", "ft³"},   {"Label36", "ft²"},
        {"Label41", "ft²"},   {"Label42", "lb"},    {"Label43", "lb"},
    };
    for (const auto& [l, caption] : english) EXPECT_EQ(eng[std::string("Horizontal.") + l], caption) << l;
    EXPECT_EQ(eng["Horizontal.CEngUnit.checked"], "1");
    // Switching units changes captions only; the typed 24 stays as it was.
    EXPECT_EQ(eng["Horizontal.diameter"], "24");  // nothing converted

    const auto si = vessel_test::runScript("click Horizontal.CEngUnit\nclick Horizontal.CSIUnit\n");
    EXPECT_EQ(si["Horizontal.Label8"], "mm");
    EXPECT_EQ(si["Horizontal.Label4"], "mm");
    EXPECT_EQ(si["Horizontal.Label12"], "kg/m³");
    EXPECT_EQ(si["Horizontal.Label40"], "m²");
    EXPECT_EQ(si["Horizontal.CSIUnit.checked"], "1");
    // An unchecked item has no ".checked" key at all, so absence means unchecked.
    EXPECT_EQ(si.controls.count("Horizontal.CEngUnit.checked"), 0u);  // unchecked
}

TEST(VesselUnits, VerticalAndInclinedCaptions)
{
    const auto v = vessel_test::runScript("click Vertical.CEngUnit\n");
    for (const char* l : {"Label5", "Label6", "Label7", "Label8"}) EXPECT_EQ(v[std::string("Vertical.") + l], "in");
    // Label1 keeps its caption; only the unit labels change.
    EXPECT_EQ(v["Vertical.Label1"], "Length");
    // A run without a unit click gives the starting captions, which are millimetres.
    const auto fresh = vessel_test::runScript("Vertical.length=1\n");
    for (const char* l : {"Label5", "Label6", "Label7", "Label8"}) EXPECT_EQ(fresh[std::string("Vertical.") + l], "mm");

    // Inclined mixes units in English: lengths in feet and diameter and height in inches.
    const auto i = vessel_test::runScript("click Inclined.CEngUnit\n");
    EXPECT_EQ(i["Inclined.Label5"], "ft");
    EXPECT_EQ(i["Inclined.Label7"], "ft");
    EXPECT_EQ(i["Inclined.Label9"], "in");
    EXPECT_EQ(i["Inclined.Label6"], "in");
    EXPECT_EQ(i["Inclined.Label14"], "ft³");
    EXPECT_EQ(i["Inclined.Label20"], "ft²");
    const auto isi = vessel_test::runScript("Inclined.angle=5\n");
    EXPECT_EQ(isi["Inclined.Label5"], "m");
    EXPECT_EQ(isi["Inclined.Label9"], "mm");
    // In a fresh run where only the angle is set, height1 reads "0".
    EXPECT_EQ(isi["Inclined.height1"], "0");
}

TEST(VesselMaterials, ListDensitiesInBothUnitSystems)
{
    struct Case {
        const char* material;
        const char* si;
        const char* eng;
    };
    // The English figures are the SI ones times about 0.0624 rounded to whole numbers, e.g. Gold
    // 19318 → 1206 and Aluminium 2704 → 169; Mild Steel and Stainless Steel share 7817 and 488.
    const Case cases[] = {
        {"Aluminium", "2704", "169"}, {"Copper", "8890", "550"},   {"Gold", "19318", "1206"},
        {"Iron", "7881", "492"},      {"Mild Steel", "7817", "488"}, {"Monel", "8970", "560"},
        {"Nichrome", "8490", "530"},  {"Platinum", "21465", "1340"}, {"Stainless Steel", "7817", "488"},
    };
    for (const char* form : {"Horizontal", "Vertical"}) {
        for (const auto& c : cases) {
            const std::string f = form;
            // Setting Combo2 by script writes a density, so this assignment acts as a pick from
            // the list, unlike type() in the next test.
            const auto si = vessel_test::runScript(f + ".Combo2=" + c.material + "\n");
            EXPECT_EQ(si[f + ".density"], c.si) << form << " " << c.material;
            // The unit is chosen before the material, because the density is written in the unit
            // in force at the pick.
            const auto eng = vessel_test::runScript("click " + f + ".CEngUnit\n" + f + ".Combo2=" + c.material + "\n");
            EXPECT_EQ(eng[f + ".density"], c.eng) << form << " " << c.material;
        }
    }
}

// The program is not started; the checks start from the texts and lists the forms are built with.
TEST(VesselMaterials, ListsAndTypedTexts)
{
    shell::ScriptUi ui;
    auto program = makeVesselProgram(ui);
    Form& h = program->form("Horizontal");
    EXPECT_EQ(h.text("Combo1"), "Elliptical");
    EXPECT_EQ(h.text("Combo2"), "Select");
    // The vessel head list holds exactly these two entries, with Elliptical shown first.
    EXPECT_EQ(h.control("Combo1").items, (std::vector<std::string>{"Elliptical", "Hemispherical"}));
    ASSERT_EQ(h.control("Combo2").items.size(), 9u);
    EXPECT_EQ(h.control("Combo2").items.front(), "Aluminium");
    EXPECT_EQ(h.control("Combo2").items.back(), "Stainless Steel");
    // Vertical must offer the same nine materials in the same order.
    EXPECT_EQ(program->form("Vertical").control("Combo2").items, h.control("Combo2").items);

    // Typing a name writes no density; only a pick from the list does.
    h.type("Combo2", "Copper");
    EXPECT_EQ(h.text("density"), "");
    // A text that names no material (another case) writes nothing either.
    h.type("Combo2", "copper");
    h.click("Combo2");
    EXPECT_EQ(h.text("density"), "");
    // A density stays in the unit it was chosen in.
    h.pickText("Combo2", "Gold");
    EXPECT_EQ(h.text("density"), "19318");
    h.click("CEngUnit");
    EXPECT_EQ(h.text("density"), "19318");
    // Only a new pick writes the English figure, the same 1206 the script test expects for Gold.
    h.pickText("Combo2", "Gold");
    EXPECT_EQ(h.text("density"), "1206");
}
