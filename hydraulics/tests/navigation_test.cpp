// Main window, introduction, about box, unit captions, Clear and the
// returns of the liquid-line form.
#include <gtest/gtest.h>

#include "hydraulics/hydraulics_program.h"
#include "hydraulics/liquid_line.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"

using namespace shell;

namespace {

// Fixture that builds a fresh program on a ScriptUi for each test and starts it in SetUp, so every
// test begins from the start-up state that the first test checks.
struct Hydraulics : ::testing::Test {
    ScriptUi ui;
    std::unique_ptr<Program> program = makeHydraulicsProgram(ui);
    void SetUp() override { program->start(); }
    Form& form(const char* name) { return program->form(name); }
    // The form is looked up with existing, which can yield null for a form not yet created, so a
    // form that was never made counts as not visible, the same as a hidden one.
    bool visible(const char* name)
    {
        Form* f = program->existing(name);
        return f && f->visible();
    }
    // All menu items live on the main window MDIForm1, so every menu click goes there.
    void menu(const char* item) { form("MDIForm1").click(item); }
};

}  // namespace

// At start-up the main window and the introduction Form1 are both shown, and the liquid-line form
// Form2 does not exist yet.
TEST_F(Hydraulics, StartUpShowsMainWindowAndIntroduction)
{
    EXPECT_EQ(program->title(), "Hydraulics");
    EXPECT_TRUE(visible("MDIForm1"));
    EXPECT_TRUE(visible("Form1"));
    EXPECT_EQ(form("MDIForm1").caption(), "Hydraulics Ver 0104");
    EXPECT_EQ(form("MDIForm1").spec().kind, WindowKind::Main);
    EXPECT_EQ(form("Form1").caption(), "Hydraulics RevB");
    EXPECT_EQ(form("Form1").text("Label1"), "HYDRAULIC CALCULATION FOR LIQUID, VAPOR AND TWO PHASE FLOW");
    EXPECT_EQ(form("Form1").text("Label20"), "7.  File menu will allow to Open, Save and Print a file");
    EXPECT_EQ(program->existing("Form2"), nullptr);
}

TEST_F(Hydraulics, MenuBarAsDesigned)
{
    const Form& m = form("MDIForm1");
    // One row per menu entry: an empty parent marks a top-level menu, and an empty shortcut means
    // the item has none.
    struct Item {
        const char* control;
        const char* caption;
        const char* parent;
        const char* shortcut;
    };
    const Item items[] = {
        {"CLiq", "Liquid", "", ""},           {"CLiquid", "Liquid", "CLiq", ""},
        {"CVapor", "Vapour", "", ""},         {"CForward", "Forward", "CVapor", ""},
        {"CBackward", "Backward", "CVapor", ""}, {"CTwophase", "Two Phase", "", ""},
        {"CBeggs", "Beggs and Brill", "CTwophase", ""}, {"CMuk", "Mukherjee and Brill", "CTwophase", ""},
        {"CDetails", "Project Details", "", ""}, {"CProject", "Project", "CDetails", ""},
        {"CHelp1", "Help", "", ""},           {"CHelp", "Help", "CHelp1", "Ctrl+H"},
    };
    for (const auto& i : items) {
        // Streaming the control name tags each failure with the entry that broke, since a loop
        // assertion on its own does not say which row failed.
        EXPECT_EQ(m.text(i.control), i.caption) << i.control;
        EXPECT_EQ(m.control(i.control).spec.parent, i.parent) << i.control;
        EXPECT_EQ(m.control(i.control).spec.shortcut, i.shortcut) << i.control;
    }
}

TEST_F(Hydraulics, CalculationItemsHideTheIntroduction)
{
    // Each calculation item is clicked once with the introduction freshly shown and once more
    // after it is already hidden, so the item must hide Form1 every time rather than toggle it.
    for (const char* item : {"CLiquid", "CForward", "CBackward", "CBeggs", "CMuk"}) {
        program->show("Form1");
        menu(item);
        EXPECT_FALSE(visible("Form1")) << item;
        menu(item);  // also when it was already hidden
        EXPECT_FALSE(visible("Form1")) << item;
    }
    // The five items open three forms: Form2 for liquid, Form3 for both vapour directions and
    // Form4 for both two-phase methods, and all three stay shown together.
    EXPECT_TRUE(visible("Form2"));
    EXPECT_TRUE(visible("Form3"));
    EXPECT_TRUE(visible("Form4"));
}

// Project and Help open top-level windows alongside the introduction instead of hiding it, unlike
// the calculation items.
TEST_F(Hydraulics, ProjectAndHelpLeaveTheIntroduction)
{
    menu("CProject");
    menu("CHelp");
    EXPECT_TRUE(visible("Form1"));
    EXPECT_TRUE(visible("Project"));
    EXPECT_TRUE(visible("Help"));
    EXPECT_EQ(form("Project").spec().kind, WindowKind::TopLevel);
    const Form& help = form("Help");
    EXPECT_EQ(help.spec().kind, WindowKind::TopLevel);
    EXPECT_EQ(help.caption(), "Help");
    EXPECT_EQ(help.spec().width, 3030);
    EXPECT_EQ(help.spec().height, 2205);
    EXPECT_EQ(help.text("Label1"), "Hydraulics");
    EXPECT_TRUE(help.control("Label1").spec.bold);
    EXPECT_EQ(help.control("Label1").spec.fontSize, 12);
    EXPECT_EQ(help.text("Label5"), "Version 5.01");
    EXPECT_TRUE(help.control("Label5").spec.bold);
    EXPECT_EQ(help.text("Label2"), "For further information and feed back");
    EXPECT_EQ(help.text("Label3"), "please contact");
}

TEST_F(Hydraulics, ForwardBackwardForwardRewriteTheGasLineCaptions)
{
    menu("CForward");
    Form& g = form("Form3");
    // A value is typed before the switches so that the later check can show that changing
    // direction rewrites only captions and the enabled state, not the inputs.
    g.setText("pressure", "700");
    EXPECT_EQ(g.text("Label31"), "Type1");
    EXPECT_EQ(g.text("Label5"), "Inlet pressure");
    EXPECT_EQ(g.text("Label6"), "Inlet temperature");
    EXPECT_EQ(g.text("Label51"), "Outlet pressure");
    EXPECT_EQ(g.text("Label52"), "Outlet temperature");
    EXPECT_TRUE(g.control("heat").enabled);
    // Backward swaps the two caption pairs, so the first pair now names outlet conditions and the
    // second names inlet ones; Label31 changes to Type2 and the heat-transfer button is disabled.
    menu("CBackward");
    EXPECT_EQ(g.text("Label31"), "Type2");
    EXPECT_EQ(g.text("Label5"), "Outlet pressure");
    EXPECT_EQ(g.text("Label6"), "Outlet temperature");
    EXPECT_EQ(g.text("Label51"), "Inlet pressure");
    EXPECT_EQ(g.text("Label52"), "Inlet temperature");
    EXPECT_FALSE(g.control("heat").enabled);
    // A click on the disabled button must not open Heattransfer, and switching back to Forward
    // must not open it either; only a later enabled click does.
    g.click("heat");  // disabled: does nothing
    EXPECT_FALSE(visible("Heattransfer"));
    menu("CForward");
    EXPECT_EQ(g.text("Label31"), "Type1");
    EXPECT_EQ(g.text("Label5"), "Inlet pressure");
    EXPECT_EQ(g.text("pressure"), "700");
    // Forward gives the heat-transfer button back, and the dialog is reachable again.
    EXPECT_TRUE(g.control("heat").enabled);
    EXPECT_FALSE(visible("Heattransfer"));
    g.click("heat");
    EXPECT_TRUE(visible("Heattransfer"));
}

// Both two-phase items share Form4; switching the method relabels Label3 and Label4 and keeps the
// typed pipe ID, 52.5.
TEST_F(Hydraulics, TwoPhaseMethodSwitch)
{
    menu("CBeggs");
    Form& t = form("Form4");
    EXPECT_EQ(t.caption(), "Two-Phase Fluid Pressure Drop Rev B");
    EXPECT_EQ(t.text("Label3"), "Type1");
    EXPECT_EQ(t.text("Label4"), "Beggs and Brill");
    t.setText("pipeId", "52.5");
    menu("CMuk");
    EXPECT_EQ(t.text("Label3"), "Type2");
    EXPECT_EQ(t.text("Label4"), "Mukherjee and Brill");
    EXPECT_EQ(t.text("pipeId"), "52.5");
}

// Cancel and Exit both close Form2 but differ in what they leave behind: Cancel brings the
// introduction back, while Exit does not.
TEST_F(Hydraulics, CancelShowsIntroductionExitShowsMainWindow)
{
    menu("CForward");
    menu("CLiquid");
    form("Form2").click("cancel");
    EXPECT_TRUE(visible("Form1"));
    EXPECT_FALSE(visible("Form2"));
    // Cancel touches only Form2 and the introduction; the Form3 opened by Forward keeps showing.
    EXPECT_TRUE(visible("Form3"));  // the gas-line form stays open

    menu("CLiquid");
    form("Form2").setText("massFlow", "123");
    form("Form2").click("CExit");
    EXPECT_FALSE(visible("Form2"));
    EXPECT_FALSE(visible("Form1"));  // Exit leaves the introduction hidden
    EXPECT_TRUE(visible("MDIForm1"));
    menu("CLiquid");
    // Reopening after Exit still finds 123, so closing with Exit keeps the form's typed values.
    EXPECT_EQ(form("Form2").text("massFlow"), "123");
}

TEST_F(Hydraulics, UnitItemsRewriteCaptionsOnly)
{
    menu("CLiquid");
    Form& f = form("Form2");
    // Neither unit item starts checked, and Label60 first reads "/ 100 m", which differs from the
    // "/100m" that CSIUnit writes later, so the start-up captions are not the ones written by the
    // SI item.
    EXPECT_FALSE(f.checked("CSIUnit"));
    EXPECT_FALSE(f.checked("CEngUnit"));
    EXPECT_EQ(f.text("Label60"), "Frictional pressure drop/ 100 m");
    f.setText("massFlow", "1000");
    f.setText("flow", "12.5");
    f.click("CEngUnit");
    int changed = 0;
    // Each table entry pairs a label with its SI and English captions; after CEngUnit each label
    // must read its English caption, and the loop counts how many entries differ between the two
    // systems.
    for (const auto& u : hydraulics::LiquidLineForm::unitCaptions()) {
        EXPECT_EQ(f.text(u.label), u.eng) << u.label;
        changed += u.si != u.eng ? 1 : 0;
    }
    EXPECT_EQ(hydraulics::LiquidLineForm::unitCaptions().size(), 22u);
    EXPECT_EQ(changed, 21);  // Label16 reads "cP" in both
    EXPECT_EQ(f.text("Label14"), "lb/h");
    EXPECT_EQ(f.text("Label15"), "lb/ft\u00b3");
    EXPECT_EQ(f.text("Label60"), "Frictional pressure drop /100ft");
    EXPECT_TRUE(f.checked("CEngUnit"));
    EXPECT_FALSE(f.checked("CSIUnit"));
    // The typed numbers stay the same after the switch, so changing units converts no values and
    // only relabels.
    EXPECT_EQ(f.text("massFlow"), "1000");
    EXPECT_EQ(f.text("flow"), "12.5");
    f.click("CSIUnit");
    EXPECT_EQ(f.text("Label60"), "Frictional pressure drop /100m");
    EXPECT_EQ(f.text("Label51"), "m\u00b3/h");
    EXPECT_EQ(f.text("Label67"), "m");
    // Clicking one unit item checks it and unchecks the other, so exactly one is checked after any
    // click.
    EXPECT_TRUE(f.checked("CSIUnit"));
    EXPECT_FALSE(f.checked("CEngUnit"));
}

TEST_F(Hydraulics, ClearEmptiesTheEightInputBoxesOnly)
{
    menu("CLiquid");
    Form& f = form("Form2");
    const char* cleared[] = {"massFlow", "density", "viscosity", "pressure", "length", "elevation", "roughness", "pipeId"};
    const char* kept[] = {"description", "section", "valveCv", "reducer", "expander", "addDrop", "factor",
                          "welded1",     "exit1",   "additionalk", "flow", "dropTotal"};
    // Every box gets the same "7", so an empty box after Clear can only be one that Clear emptied.
    for (const char* b : cleared) f.setText(b, "7");
    for (const char* b : kept) f.setText(b, "7");
    f.click("clear");
    for (const char* b : cleared) EXPECT_EQ(f.text(b), "") << b;
    // The twelve kept boxes include the result boxes flow and dropTotal, so Clear empties only the
    // eight inputs and leaves results and fittings as they are.
    for (const char* b : kept) EXPECT_EQ(f.text(b), "7") << b;
}

TEST_F(Hydraulics, LiquidLineFormAsDesigned)
{
    menu("CLiquid");
    const Form& f = form("Form2");
    EXPECT_EQ(f.caption(), "Incompresible Fluid RevB");
    EXPECT_EQ(f.spec().width, 8595);
    EXPECT_EQ(f.spec().height, 7665);
    EXPECT_EQ(f.text("Label1"), "INCOMPRESSIBLE FLUID PRESSURE DROP - 2K METHOD");
    EXPECT_EQ(f.text("factor"), "1");
    EXPECT_EQ(f.text("reducer"), "0");
    EXPECT_EQ(f.text("welded4"), "0");
    EXPECT_EQ(f.text("description"), "");
    EXPECT_EQ(f.text("dia"), "Get pipe ID");
    EXPECT_EQ(f.text("rough"), "Help");
    EXPECT_EQ(f.text("controlValve"), "Help");
    EXPECT_EQ(f.text("Label11"), "Control valve CV (0 to skip calculation)");
    // The result box dropTotal is locked and has a LightRed background, unlike the input boxes.
    EXPECT_TRUE(f.control("dropTotal").locked);
    EXPECT_EQ(f.control("dropTotal").back, LightRed);
    // The four frames form a two-by-two layout: Frame1 and Frame2 share top 600, Frame3 and Frame4
    // share top 5280; for example, Frame1 runs from left 120 to 4815 and Frame2 starts at 4920.
    const struct {
        const char* name;
        const char* caption;
        int left, top, width, height;
    } frames[] = {{"Frame1", "INPUT DETAILS", 120, 600, 4695, 4575},
                  {"Frame2", "FITTINGS", 4920, 600, 3615, 4575},
                  {"Frame3", "FLOW SUMMARY", 120, 5280, 3615, 2295},
                  {"Frame4", "PRESSURE DROP", 3840, 5280, 4695, 2295}};
    for (const auto& fr : frames) {
        const auto& s = f.control(fr.name).spec;
        EXPECT_EQ(s.text, fr.caption);
        EXPECT_EQ(s.left, fr.left);
        EXPECT_EQ(s.top, fr.top);
        EXPECT_EQ(s.width, fr.width);
        EXPECT_EQ(s.height, fr.height);
    }
    // File and Unit menus with their shortcut keys.
    EXPECT_EQ(f.control("COpen").spec.shortcut, "Ctrl+O");
    EXPECT_EQ(f.control("CExit").spec.shortcut, "Ctrl+X");
    EXPECT_EQ(f.text("CSIUnit"), "SI Unit");
    EXPECT_EQ(f.control("CEngUnit").spec.shortcut, "Ctrl+E");
}

// Back on each table window hides only that window; the main window and Form2 stay shown.
TEST_F(Hydraulics, TableWindowsBackShowMainWindow)
{
    menu("CLiquid");
    form("Form2").click("rough");
    form("Form2").click("controlValve");
    EXPECT_TRUE(visible("Rough1"));
    EXPECT_TRUE(visible("valve"));
    form("Rough1").click("Command1");
    form("valve").click("Command1");
    EXPECT_FALSE(visible("Rough1"));
    EXPECT_FALSE(visible("valve"));
    EXPECT_TRUE(visible("MDIForm1"));
    EXPECT_TRUE(visible("Form2"));
    // One roughness table for the three forms.
    menu("CForward");
    form("Form3").click("rough");
    menu("CBeggs");
    form("Form4").click("rough");
    int count = 0;
    for (Form* f : program->forms()) count += f->name() == "Rough1" ? 1 : 0;
    EXPECT_EQ(count, 1);
}

TEST_F(Hydraulics, RoughnessTableTexts)
{
    // Rough1 is read here without any button having opened it first.
    const Form& r = form("Rough1");
    EXPECT_EQ(r.caption(), "Roughness");
    EXPECT_EQ(r.text("Command1"), "Back");
    EXPECT_EQ(r.text("Label1"), "ROUGHNESS VALUE FOR DIFFERENT PIPING MATERIALS");
    const struct {
        const char* material;
        const char* mm;
        const char* in;
    } rows[] = {
        {"Reveted Steel", "0.9 - 9.0", "0.035 - 0.35"},
        {"Concrete", "0.3 - 3.0", "0.0118 - 0.118"},
        {"Wood Stave", "0.18 - 0.9", "0.0071 - 0.035"},
        {"Cast Iron", "0.25", "0.0098"},
        {"Galvanised Iron", "0.15", "0.0059"},
        {"Asphalted Cast Iron", "0.12", "0.0047"},
        {"Commercial Steel", "0.046", "0.0018"},
        {"Wrought Iron", "0.046", "0.0018"},
        {"Drawn Tubing", "0.0015", "0.000059"},
        {"PE Pipes", "0.003", "0.000118"},
        {"Glass Plastic Pipe", "Essentially zero", "Essentially zero"},
    };
    // The eleven rows use three runs of labels: materials Label5 to 15, millimetres Label16 to 26
    // and inches Label27 to 37; row k sits at top 1320 + 360k, so k = 10 (glass) uses Label15,
    // Label26 and Label37 at top 4920.
    for (int k = 0; k < 11; ++k) {
        const std::string m = "Label" + std::to_string(5 + k);
        EXPECT_EQ(r.text(m), rows[k].material);
        EXPECT_EQ(r.text("Label" + std::to_string(16 + k)), rows[k].mm);
        EXPECT_EQ(r.text("Label" + std::to_string(27 + k)), rows[k].in);
        EXPECT_EQ(r.control(m).spec.top, 1320 + 360 * k);
    }
}

TEST_F(Hydraulics, ValveCvTableLabelsRunColumnByColumn)
{
    // The valve table's labels are numbered down each column rather than across each row, with
    // gaps where other labels sit in the sequence.
    const Form& v = form("valve");
    EXPECT_EQ(v.caption(), "CV of Control Valve");
    EXPECT_EQ(v.text("Label2"), "Data Source:   Fisher ED full port equal percent case (Catalog-10, page 1-73)");
    EXPECT_EQ(v.text("Label28"), "65");
    EXPECT_EQ(v.text("Label12"), "10");
    EXPECT_EQ(v.text("Label21"), "100");
    // 10 % column: Label22..27, Label29, Label30.
    EXPECT_EQ(v.text("Label22"), "0.783");
    EXPECT_EQ(v.text("Label25"), "3.43");  // 65 row
    EXPECT_EQ(v.text("Label29"), "12.9");  // 150 row
    EXPECT_EQ(v.text("Label30"), "27");    // 200 row
    EXPECT_EQ(v.text("Label31"), "1.54");  // 20 %, size 25
    EXPECT_EQ(v.text("Label95"), "17.2");  // 100 %, size 25
    EXPECT_EQ(v.text("Label102"), "818");  // 100 %, size 200
    // Label102 is the 100 % entry for size 200, column index 9 and row index 7 of a grid that
    // starts at 1080, 1680 and steps 720 across and 360 down, which gives left 7560 and top 4200.
    EXPECT_EQ(v.control("Label102").spec.left, 1080 + 720 * 9);
    EXPECT_EQ(v.control("Label102").spec.top, 1680 + 360 * 7);
    EXPECT_EQ(v.text("Label75"), "66");    // 70 %: Label71 on; size 80 is the fifth row
    EXPECT_EQ(v.text("Label80"), "24.5");  // 80 %: Label79 on; size 40
}
