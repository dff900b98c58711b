// The overall heat-transfer dialog `Heattransfer`: its tables, the
// installation switch, the resistance calculation and the hand-back into
// the gas-line form. Expected texts are worked from the calculation's
// steps, reading back Re (whole number), Pr (three decimals), the film
// coefficient (two) and the four resistances (five) where it does.
//
// Worked: above ground, SI (first case of the table).
//   A = 3.1416/4 x 0.1023^2 = 0.00821943877 m2
//   rho = 273/313 x 5101.3 x (18/22.4)/101.3/0.9 = 39.2167596 kg/m3
//   v = 10000/rho/A/3600 = 8.6175464 m/s; Re = 0.1023 x v x rho x 1000/0.012 = 2881042.9 -> "2881043"
//   Pr = 0.012 x 2.2/0.035 = 0.754286 -> "0.754"
//   h = 0.027 x 2881043^0.8 x 0.754^0.3333 x 0.035 x 1000/102.3 = 1236.869 -> "1236.87"
//   rfilm = 1000/(102.3 x 1236.87) = 0.0079032 -> "0.0079"
//   rpipe = ln(114.3/102.3)/(2 x 48.5) = 0.0011435 -> "0.00114"
//   Dc = 114.3 + 2 x 50 = 214.3 mm; rcoating = ln(214.3/114.3)/(2 x 0.035) = 8.9792905 -> "8.97929"
//   air at 5 C: mu = exp(-4.364 + 49.375/185.225) = 0.0166153 cP, k = 0.02445 W/(m C),
//   rho = 29/22.4 x 273/278 = 1.2713579 kg/m3; Re_o = 214.3 x 3 x rho/mu = 49193.02 (> 40000)
//   renv = 1/(0.02445 x 0.0239 x 49193.02^0.805) = 0.2859835 -> "0.28598"
//   total = 0.28598 + 8.97929 + 0.00114 + 0.0079 = 9.27431 -> "9.2743"
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hydraulics/heat_transfer.h"
#include "hydraulics/hydraulics_program.h"
#include "hydraulics/tests/run_script.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"

using namespace shell;

namespace {

using Boxes = std::vector<std::pair<std::string, std::string>>;

// One golden row: the unit system, the installation picked in Combo3, the gas-line boxes typed
// before the dialog opens, the dialog boxes typed afterwards, and the exact texts read back after
// Calculate. Because the comparison is on strings, the expected values must carry the rounding of
// each box.
struct ResistanceCase {
    // Streamed into every failure message so that a mismatch names its row.
    const char* name;
    // True clicks CSIUnit on the gas-line form and false clicks CEngUnit, before the gas boxes are
    // typed.
    bool si;
    // Must equal one of the Combo3 items ("Buried", "Submerged", "Above ground"); otherwise
    // pickText returns false and the ASSERT ends the whole test.
    const char* installation;
    Boxes gas;       // typed on the gas-line form and copied by its heat button
    // The order matters: picking an installation sets the rows it does not use to "N/A" and clears
    // the rows it does use, so anything typed before the pick would be overwritten.
    Boxes dialog;    // typed in the dialog after the installation is chosen
    // Checked with EXPECT_EQ, so one wrong box is reported without stopping the other boxes or
    // rows.
    Boxes expected;
};

const ResistanceCase kCases[] = {
    {"above ground SI, above 40000", true, "Above ground",  // Re_o 49193.02163926595
     {{"massFlow", "10000"}, {"pressure", "5000"}, {"temperature", "40"}, {"molWt", "18"}, {"compressibility", "0.9"}, {"spheat", "2.2"}, {"viscosity", "0.012"}},
     {{"kfluid", "0.035"}, {"pipeId", "102.3"}, {"pipeOd", "114.3"}, {"kpipe", "48.5"}, {"kcoating", "0.035"}, {"coatthick", "50"}, {"surtemp", "5"}, {"survelocity", "3"}},
     {{"reynoldNo", "2881043"}, {"prandtlNo", "0.754"}, {"hfilm", "1236.87"}, {"rfilm", "0.0079"}, {"rpipe", "0.00114"}, {"rcoating", "8.97929"}, {"renv", "0.28598"}, {"coefficient", "9.2743"}}},
    {"above ground SI, 4000 to 40000", true, "Above ground",  // Re_o 16397.673879755315
     {{"massFlow", "10000"}, {"pressure", "5000"}, {"temperature", "40"}, {"molWt", "18"}, {"compressibility", "0.9"}, {"spheat", "2.2"}, {"viscosity", "0.012"}},
     {{"kfluid", "0.035"}, {"pipeId", "102.3"}, {"pipeOd", "114.3"}, {"kpipe", "48.5"}, {"kcoating", "0.035"}, {"coatthick", "50"}, {"surtemp", "5"}, {"survelocity", "1"}},
     {{"reynoldNo", "2881043"}, {"prandtlNo", "0.754"}, {"hfilm", "1236.87"}, {"rfilm", "0.0079"}, {"rpipe", "0.00114"}, {"rcoating", "8.97929"}, {"renv", "0.58403"}, {"coefficient", "9.5724"}}},
    {"above ground SI, 40 to 4000", true, "Above ground",  // Re_o 1639.7673879755318
     {{"massFlow", "10000"}, {"pressure", "5000"}, {"temperature", "40"}, {"molWt", "18"}, {"compressibility", "0.9"}, {"spheat", "2.2"}, {"viscosity", "0.012"}},
     {{"kfluid", "0.035"}, {"pipeId", "102.3"}, {"pipeOd", "114.3"}, {"kpipe", "48.5"}, {"kcoating", "0.035"}, {"coatthick", "50"}, {"surtemp", "5"}, {"survelocity", "0.1"}},
     {{"reynoldNo", "2881043"}, {"prandtlNo", "0.754"}, {"hfilm", "1236.87"}, {"rfilm", "0.0079"}, {"rpipe", "0.00114"}, {"rcoating", "8.97929"}, {"renv", "2.11231"}, {"coefficient", "11.1006"}}},
    {"above ground SI, 4 to 40", true, "Above ground",  // Re_o 32.795347759510626
     {{"massFlow", "10000"}, {"pressure", "5000"}, {"temperature", "40"}, {"molWt", "18"}, {"compressibility", "0.9"}, {"spheat", "2.2"}, {"viscosity", "0.012"}},
     {{"kfluid", "0.035"}, {"pipeId", "102.3"}, {"pipeOd", "114.3"}, {"kpipe", "48.5"}, {"kcoating", "0.035"}, {"coatthick", "50"}, {"surtemp", "5"}, {"survelocity", "0.002"}},
     {{"reynoldNo", "2881043"}, {"prandtlNo", "0.754"}, {"hfilm", "1236.87"}, {"rfilm", "0.0079"}, {"rpipe", "0.00114"}, {"rcoating", "8.97929"}, {"renv", "12.99542"}, {"coefficient", "21.9838"}}},
    {"above ground SI, up to 4", true, "Above ground",  // Re_o 3.279534775951063
     {{"massFlow", "10000"}, {"pressure", "5000"}, {"temperature", "40"}, {"molWt", "18"}, {"compressibility", "0.9"}, {"spheat", "2.2"}, {"viscosity", "0.012"}},
     {{"kfluid", "0.035"}, {"pipeId", "102.3"}, {"pipeOd", "114.3"}, {"kpipe", "48.5"}, {"kcoating", "0.035"}, {"coatthick", "50"}, {"surtemp", "5"}, {"survelocity", "0.0002"}},
     {{"reynoldNo", "2881043"}, {"prandtlNo", "0.754"}, {"hfilm", "1236.87"}, {"rfilm", "0.0079"}, {"rpipe", "0.00114"}, {"rcoating", "8.97929"}, {"renv", "31.01883"}, {"coefficient", "40.0072"}}},
    {"submerged SI, above 40000", true, "Submerged",  // Re_o 427895.8402366611
     {{"massFlow", "10000"}, {"pressure", "5000"}, {"temperature", "40"}, {"molWt", "18"}, {"compressibility", "0.9"}, {"spheat", "2.2"}, {"viscosity", "0.012"}},
     {{"kfluid", "0.035"}, {"pipeId", "102.3"}, {"pipeOd", "114.3"}, {"kpipe", "48.5"}, {"kcoating", "0.035"}, {"coatthick", "50"}, {"surtemp", "5"}, {"survelocity", "3"}},
     {{"reynoldNo", "2881043"}, {"prandtlNo", "0.754"}, {"hfilm", "1236.87"}, {"rfilm", "0.0079"}, {"rpipe", "0.00114"}, {"rcoating", "8.97929"}, {"renv", "0.00084"}, {"coefficient", "8.9892"}}},
    {"submerged SI, 4000 to 40000", true, "Submerged",  // Re_o 14263.194674555369
     {{"massFlow", "10000"}, {"pressure", "5000"}, {"temperature", "40"}, {"molWt", "18"}, {"compressibility", "0.9"}, {"spheat", "2.2"}, {"viscosity", "0.012"}},
     {{"kfluid", "0.035"}, {"pipeId", "102.3"}, {"pipeOd", "114.3"}, {"kpipe", "48.5"}, {"kcoating", "0.035"}, {"coatthick", "50"}, {"surtemp", "5"}, {"survelocity", "0.1"}},
     {{"reynoldNo", "2881043"}, {"prandtlNo", "0.754"}, {"hfilm", "1236.87"}, {"rfilm", "0.0079"}, {"rpipe", "0.00114"}, {"rcoating", "8.97929"}, {"renv", "0.01072"}, {"coefficient", "8.9991"}}},
    {"submerged SI, 40 to 4000, the total a half", true, "Submerged",  // Re_o 142.63194674555368
     {{"massFlow", "10000"}, {"pressure", "5000"}, {"temperature", "40"}, {"molWt", "18"}, {"compressibility", "0.9"}, {"spheat", "2.2"}, {"viscosity", "0.012"}},
     {{"kfluid", "0.035"}, {"pipeId", "102.3"}, {"pipeOd", "114.3"}, {"kpipe", "48.5"}, {"kcoating", "0.035"}, {"coatthick", "50"}, {"surtemp", "5"}, {"survelocity", "0.001"}},
     {{"reynoldNo", "2881043"}, {"prandtlNo", "0.754"}, {"hfilm", "1236.87"}, {"rfilm", "0.0079"}, {"rpipe", "0.00114"}, {"rcoating", "8.97929"}, {"renv", "0.11082"}, {"coefficient", "9.0992"}}},
    {"submerged SI, up to 4", true, "Submerged",  // Re_o 2.8526389349110737
     {{"massFlow", "10000"}, {"pressure", "5000"}, {"temperature", "40"}, {"molWt", "18"}, {"compressibility", "0.9"}, {"spheat", "2.2"}, {"viscosity", "0.012"}},
     {{"kfluid", "0.035"}, {"pipeId", "102.3"}, {"pipeOd", "114.3"}, {"kpipe", "48.5"}, {"kcoating", "0.035"}, {"coatthick", "50"}, {"surtemp", "5"}, {"survelocity", "2e-05"}},
     {{"reynoldNo", "2881043"}, {"prandtlNo", "0.754"}, {"hfilm", "1236.87"}, {"rfilm", "0.0079"}, {"rpipe", "0.00114"}, {"rcoating", "8.97929"}, {"renv", "0.54636"}, {"coefficient", "9.5347"}}},
    {"buried SI", true, "Buried",  // Re_o -
     {{"massFlow", "10000"}, {"pressure", "5000"}, {"temperature", "40"}, {"molWt", "18"}, {"compressibility", "0.9"}, {"spheat", "2.2"}, {"viscosity", "0.012"}},
     {{"kfluid", "0.035"}, {"pipeId", "102.3"}, {"pipeOd", "114.3"}, {"kpipe", "48.5"}, {"kcoating", "0.035"}, {"coatthick", "50"}, {"surtemp", "5"}, {"ksoil", "1.3"}, {"depth", "1.2"}},
     {{"reynoldNo", "2881043"}, {"prandtlNo", "0.754"}, {"hfilm", "1236.87"}, {"rfilm", "0.0079"}, {"rpipe", "0.00114"}, {"rcoating", "8.97929"}, {"renv", "1.195"}, {"coefficient", "10.1833"}}},
    {"laminar SI, default coating", true, "Above ground",  // Re_o 26238.26765940912
     {{"massFlow", "7"}, {"pressure", "5000"}, {"temperature", "40"}, {"molWt", "18"}, {"compressibility", "0.9"}, {"spheat", "2.2"}, {"viscosity", "0.012"}},
     {{"kfluid", "0.035"}, {"pipeId", "102.3"}, {"pipeOd", "114.3"}, {"kpipe", "48.5"}, {"kcoating", "0.035"}, {"coatthick", "0"}, {"surtemp", "5"}, {"survelocity", "3"}},
     {{"reynoldNo", "2017"}, {"prandtlNo", "0.754"}, {"hfilm", "1.25"}, {"rfilm", "7.82014"}, {"rpipe", "0.00114"}, {"rcoating", "0.00025"}, {"renv", "0.43679"}, {"coefficient", "8.2583"}}},
    {"above ground English", false, "Above ground",  // Re_o 50466.76783755703
     {{"massFlow", "20000"}, {"pressure", "700"}, {"temperature", "100"}, {"molWt", "18"}, {"compressibility", "0.9"}, {"spheat", "0.53"}, {"viscosity", "0.012"}},
     {{"kfluid", "0.02"}, {"pipeId", "4.026"}, {"pipeOd", "4.5"}, {"kpipe", "28.03"}, {"kcoating", "0.02"}, {"coatthick", "2"}, {"surtemp", "40"}, {"survelocity", "10"}},
     {{"reynoldNo", "2614530"}, {"prandtlNo", "0.77"}, {"hfilm", "200.81"}, {"rfilm", "0.01484"}, {"rpipe", "0.00199"}, {"rcoating", "15.89972"}, {"renv", "0.48556"}, {"coefficient", "16.4021"}}},
    {"submerged English", false, "Submerged",  // Re_o 430645.94618187717
     {{"massFlow", "20000"}, {"pressure", "700"}, {"temperature", "100"}, {"molWt", "18"}, {"compressibility", "0.9"}, {"spheat", "0.53"}, {"viscosity", "0.012"}},
     {{"kfluid", "0.02"}, {"pipeId", "4.026"}, {"pipeOd", "4.5"}, {"kpipe", "28.03"}, {"kcoating", "0.02"}, {"coatthick", "2"}, {"surtemp", "40"}, {"survelocity", "10"}},
     {{"reynoldNo", "2614530"}, {"prandtlNo", "0.77"}, {"hfilm", "200.81"}, {"rfilm", "0.01484"}, {"rpipe", "0.00199"}, {"rcoating", "15.89972"}, {"renv", "0.00144"}, {"coefficient", "15.918"}}},
    {"buried English", false, "Buried",  // Re_o -
     {{"massFlow", "20000"}, {"pressure", "700"}, {"temperature", "100"}, {"molWt", "18"}, {"compressibility", "0.9"}, {"spheat", "0.53"}, {"viscosity", "0.012"}},
     {{"kfluid", "0.02"}, {"pipeId", "4.026"}, {"pipeOd", "4.5"}, {"kpipe", "28.03"}, {"kcoating", "0.02"}, {"coatthick", "2"}, {"surtemp", "40"}, {"ksoil", "0.75"}, {"depth", "4"}},
     {{"reynoldNo", "2614530"}, {"prandtlNo", "0.77"}, {"hfilm", "200.81"}, {"rfilm", "0.01484"}, {"rpipe", "0.00199"}, {"rcoating", "15.89972"}, {"renv", "2.07698"}, {"coefficient", "17.9935"}}},
};

// Each TEST_F builds a new fixture, but within one test the program and its forms persist. A later
// loop iteration therefore sees whatever earlier iterations left in boxes it does not retype.
struct HeatTransfer : ::testing::Test {
    ScriptUi ui;
    // This initializer uses ui, which is declared above it and so is constructed first; reordering
    // the two members would pass an unconstructed ui.
    std::unique_ptr<Program> program = makeHydraulicsProgram(ui);
    // The program is started before any form is looked up by name.
    void SetUp() override { program->start(); }
    Form& gasLine() { return program->form("Form3"); }
    // Opens the dialog the way the user does: Forward, then the heat button.
    Form& open(bool si = true, const Boxes& gas = {})
    {
        // Forward on the main form comes first; the driver script below takes the same step before
        // touching Form3.
        program->form("MDIForm1").click("CForward");
        Form& g = gasLine();
        // The unit button is clicked before heat, so the dialog opens in that system;
        // ConductivityTables shows that the material lookups follow it.
        g.click(si ? "CSIUnit" : "CEngUnit");
        for (const auto& [box, text] : gas) g.setText(box, text);
        // The dialog is fetched by name only after heat, so the caller works on the form that heat
        // has just filled.
        g.click("heat");
        return program->form("Heattransfer");
    }
};

}  // namespace

TEST_F(HeatTransfer, ResistancesInBothUnitSystems)
{
    // Rows share one program, and each row retypes every gas box and the dialog boxes it needs.
    for (const auto& c : kCases) {
        Form& h = open(c.si, c.gas);
        // The installation is picked before the dialog boxes are typed, for the reason given on
        // the dialog field.
        ASSERT_TRUE(h.pickText("Combo3", c.installation)) << c.name;
        for (const auto& [box, text] : c.dialog) h.setText(box, text);
        h.click("calculate");
        for (const auto& [box, text] : c.expected) EXPECT_EQ(h.text(box), text) << c.name << ": " << box;
    }
}

// This test feeds the first golden row's SI inputs as driver script text, with no unit click, and
// gets the SI results, so the script starts in SI. kpipe and kcoating are not typed: the Combo1
// and Combo2 lines fill them by lookup, which the first two checks confirm.
TEST_F(HeatTransfer, ThroughTheDriver)
{
    const auto out = hydraulics::testing::runDriver(
        "click MDIForm1.CForward\nForm3.massFlow=10000\nForm3.pressure=5000\nForm3.temperature=40\n"
        "Form3.molWt=18\nForm3.compressibility=0.9\nForm3.spheat=2.2\nForm3.viscosity=0.012\nclick Form3.heat\n"
        "Heattransfer.kfluid=0.035\nHeattransfer.pipeId=102.3\nHeattransfer.pipeOd=114.3\n"
        "Heattransfer.Combo1=Carbon steel\nHeattransfer.Combo2=Polyurethane foam\nHeattransfer.coatthick=50\n"
        "Heattransfer.Combo3=Above ground\nHeattransfer.surtemp=5\nHeattransfer.survelocity=3\n"
        "click Heattransfer.calculate\nclick Heattransfer.ok\n");
    EXPECT_EQ(out.failures, 0);
    EXPECT_EQ(out["Heattransfer.kpipe"], "48.5");
    EXPECT_EQ(out["Heattransfer.kcoating"], "0.035");
    EXPECT_EQ(out["Heattransfer.coefficient"], "9.2743");
    // After ok, the gas-line form holds the dialog's total and surroundings temperature as the
    // same texts.
    EXPECT_EQ(out["Form3.coefficient"], "9.2743");
    EXPECT_EQ(out["Form3.surtemp"], "5");
}

// With Re = 288.1043 W, the flows give 7.289 -> 2100.0, 8 -> 2304.8 and 10.413 -> 3000.03. All
// three show "3000" and the film coefficient worked at 3000, while 10.4165 -> 3001.04 is shown as
// computed.
TEST_F(HeatTransfer, TransitionReynoldsNumberIsTakenAt3000)
{
    // Re = 288.1043 W at these gas conditions; 2100 to 3000 inclusive is transition.
    const std::pair<const char*, const char*> flows[] = {{"7.289", "2100"}, {"8", "2305"}, {"10.413", "3000"}};
    // shown is only the Re the flow would otherwise display; it appears in failure messages and
    // takes no part in the check.
    for (const auto& [flow, shown] : flows) {
        Form& h = open(true, {{"massFlow", flow}, {"pressure", "5000"}, {"temperature", "40"}, {"molWt", "18"},
                              {"compressibility", "0.9"}, {"spheat", "2.2"}, {"viscosity", "0.012"}});
        h.setText("kfluid", "0.035");
        h.setText("pipeId", "102.3");
        h.setText("pipeOd", "114.3");
        h.click("calculate");
        EXPECT_EQ(h.text("reynoldNo"), "3000") << shown;
        // 0.027 x 3000^0.8 x 0.754^0.3333 x 0.035 x 1000/102.3 = 5.0861
        EXPECT_EQ(h.text("hfilm"), "5.09") << shown;
    }
    // Only massFlow is retyped, so this case relies on the other gas and dialog entries left by
    // the loop.
    Form& h = open(true, {{"massFlow", "10.4165"}});
    h.click("calculate");
    EXPECT_EQ(h.text("reynoldNo"), "3001");
}

TEST_F(HeatTransfer, FailedStepsShowZeroAndAddNothing)
{
    // Calculate here runs with no installation picked and no velocity, and with both
    // conductivities zeroed by the two picks below.
    Form& h = open(true, {{"massFlow", "10000"}, {"pressure", "5000"}, {"temperature", "40"}, {"molWt", "18"},
                          {"compressibility", "0.9"}, {"spheat", "2.2"}, {"viscosity", "0.012"}});
    h.setText("kfluid", "0.035");
    h.setText("pipeId", "102.3");
    h.setText("pipeOd", "114.3");
    // "Others" writes 0 into kpipe and "No insulation" writes 0 into kcoating and the SI default
    // 0.001 into coatthick, as ConductivityTables shows. With a zero conductivity, ln(ratio)/(2k)
    // has no value, so rpipe and rcoating show 0 and add nothing to the total.
    h.pickText("Combo1", "Others");
    h.pickText("Combo2", "No insulation");
    h.click("calculate");  // no installation chosen: above ground, but no velocity
    EXPECT_EQ(h.text("kpipe"), "0");
    EXPECT_EQ(h.text("rpipe"), "0");
    EXPECT_EQ(h.text("rcoating"), "0");
    EXPECT_EQ(h.text("renv"), "0");
    EXPECT_EQ(h.text("coatthick"), "0.001");
    EXPECT_EQ(h.text("coefficient"), "0.0079");  // the film alone
    // Buried with the depth half the coated diameter: X = 1, ln 1 = 0.
    h.pickText("Combo3", "Buried");
    h.setText("ksoil", "1.3");
    // The depth is in metres while the diameters are in millimetres: 0.0573 m is half of 114.2 + 2
    // x 0.2 = 114.6 mm.
    h.setText("depth", "0.0573");
    h.setText("coatthick", "0.2");
    h.setText("pipeOd", "114.2");  // Dc = 114.6 mm: half is 0.0573 m
    h.click("calculate");
    EXPECT_EQ(h.text("renv"), "0");
    h.setText("depth", "0.05");  // 2z < D: no root, no resistance
    h.click("calculate");
    EXPECT_EQ(h.text("renv"), "0");
    // Nothing typed at all: every result shows 0.
    Form& empty = open();
    for (const char* box : {"massFlow", "kfluid", "pipeId", "pipeOd", "ksoil", "depth"}) empty.setText(box, "");
    empty.click("calculate");
    for (const char* box : {"reynoldNo", "prandtlNo", "hfilm", "rfilm", "rpipe", "rcoating", "renv", "coefficient"})
        EXPECT_EQ(empty.text(box), "0") << box;
}

// An empty, zero or unparsable coating thickness is replaced by 0.001 and written back into the
// box on Calculate. A positive value is kept as typed, even one below 0.001 such as 0.00004.
TEST_F(HeatTransfer, CoatingThicknessDefault)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "0.001"}, {"0", "0.001"}, {"abc", "0.001"}, {"0.00004", "0.00004"}, {"25", "25"}};
    for (const auto& [typed, after] : cases) {
        Form& h = open();
        h.setText("coatthick", typed);
        h.click("calculate");
        EXPECT_EQ(h.text("coatthick"), after) << typed;
    }
}

// On load, all four lists are filled but nothing is selected, the installation-dependent labels
// are empty, the dialog's copied input and result boxes are locked, and kpipe accepts typing.
TEST_F(HeatTransfer, LoadFillsTheListsAndLeavesSelect)
{
    Form& h = open();
    for (const char* combo : {"Combo1", "Combo2", "Combo3", "Combo4"}) {
        EXPECT_EQ(h.text(combo), "Select") << combo;
        EXPECT_EQ(h.listIndex(combo), -1) << combo;
    }
    // The list sizes and the items at their ends pin the table order that the lookups in
    // ConductivityTables depend on.
    EXPECT_EQ(h.control("Combo1").items.size(), 8u);
    EXPECT_EQ(h.control("Combo1").items.back(), "Others");
    EXPECT_EQ(h.control("Combo2").items.size(), 10u);
    EXPECT_EQ(h.control("Combo2").items.front(), "No insulation");
    EXPECT_EQ(h.control("Combo3").items, (std::vector<std::string>{"Buried", "Submerged", "Above ground"}));
    EXPECT_EQ(h.control("Combo4").items.size(), 19u);
    EXPECT_EQ(h.control("Combo4").items[14], "Ice (0C)");
    EXPECT_TRUE(h.control("Combo4").enabled);
    for (const char* label : {"Label21", "Label22", "Label47", "Label49"}) EXPECT_EQ(h.text(label), "") << label;
    EXPECT_EQ(h.caption(), "Calculation of Overall Heat Transfer Coefficient");
    EXPECT_TRUE(h.control("massFlow").locked);
    EXPECT_TRUE(h.control("coefficient").locked);
    EXPECT_FALSE(h.control("kpipe").locked);
}

// Each pick overwrites the placeholder "before" with that material's value for the open unit
// system, and "Others" writes 0. The same form is reopened for each system.
TEST_F(HeatTransfer, ConductivityTables)
{
    struct Case {
        const char* combo;
        const char* choice;
        const char* box;
        const char* si;
        const char* eng;
    };
    const Case cases[] = {
        {"Combo1", "Carbon steel", "kpipe", "48.5", "28.03"},
        {"Combo1", "Aluminum", "kpipe", "199", "115"},
        {"Combo1", "Copper", "kpipe", "380", "219.61"},
        {"Combo1", "Concrete", "kpipe", "1.1", "0.636"},
        {"Combo1", "Others", "kpipe", "0", "0"},
        {"Combo2", "Asphalt", "kcoating", "0.29", "0.17"},
        {"Combo2", "Concrete (weight)", "kcoating", "0.04", "0.023"},
        {"Combo2", "Polyurethane foam", "kcoating", "0.035", "0.02"},
        {"Combo2", "Others", "kcoating", "0", "0"},
        {"Combo4", "Peat (icy)", "ksoil", "1.89", "1.09"},
        {"Combo4", "Clay soil (frozen)", "ksoil", "2.51", "1.45"},
        {"Combo4", "Gravel (sandy)", "ksoil", "2.51", "1.45"},
        {"Combo4", "Ice (-40C)", "ksoil", "2.66", "1.54"},
        {"Combo4", "Snow (hard packed)", "ksoil", "0.95", "0.55"},
        {"Combo4", "Others", "ksoil", "0", "0"},
    };
    for (bool si : {true, false}) {
        Form& h = open(si);
        for (const auto& c : cases) {
            h.setText(c.box, "before");
            ASSERT_TRUE(h.pickText(c.combo, c.choice)) << c.choice;
            EXPECT_EQ(h.text(c.box), si ? c.si : c.eng) << c.choice;
        }
        // "No insulation" resets a typed thickness to each system's default: 0.001 in SI, 0.00004
        // in English.
        h.setText("coatthick", "5");
        h.pickText("Combo2", "No insulation");
        EXPECT_EQ(h.text("kcoating"), "0");
        EXPECT_EQ(h.text("coatthick"), si ? "0.001" : "0.00004");
    }
}

// Only picking an item triggers a lookup; setting the combo's text leaves kpipe as typed.
TEST_F(HeatTransfer, TypingIntoAComboDoesNotLookUp)
{
    Form& h = open();
    h.setText("kpipe", "12");
    h.setText("Combo1", "Copper");
    EXPECT_EQ(h.text("kpipe"), "12");
}

// Switching installation relabels the soil and velocity rows, enables Combo4 only for Buried, and
// blanks or marks "N/A" the boxes. A Combo4 choice survives while the combo is disabled, but its
// ksoil value is not restored on returning to Buried.
TEST_F(HeatTransfer, InstallationSwitchesTheSoilAndVelocityRows)
{
    Form& h = open();
    h.pickText("Combo3", "Buried");
    EXPECT_EQ(h.text("Label21"), "Type of soil (only for buried pipe)");
    EXPECT_EQ(h.text("Label22"), "Soil thermal conductivity");
    EXPECT_EQ(h.text("Label47"), "Depth of buried pipe");
    EXPECT_EQ(h.text("Label49"), "");
    EXPECT_TRUE(h.control("Combo4").enabled);
    EXPECT_EQ(h.text("survelocity"), "N/A");
    h.pickText("Combo4", "Limestone");
    h.pickText("Combo1", "PVC");
    h.pickText("Combo3", "Above ground");
    EXPECT_EQ(h.text("Label21"), "");
    EXPECT_EQ(h.text("Label49"), "Velocity of surrounding fluid");
    EXPECT_FALSE(h.control("Combo4").enabled);
    EXPECT_EQ(h.text("Combo4"), "Limestone");
    EXPECT_EQ(h.text("ksoil"), "N/A");
    EXPECT_EQ(h.text("depth"), "N/A");
    EXPECT_EQ(h.text("survelocity"), "");
    // The PVC pick made while buried still holds after the switch, so Combo3 leaves the pipe
    // material alone.
    EXPECT_EQ(h.text("kpipe"), "0.17");
    h.pickText("Combo3", "Buried");
    EXPECT_EQ(h.text("ksoil"), "");
    EXPECT_EQ(h.text("depth"), "");
    EXPECT_EQ(h.text("survelocity"), "N/A");
}

// ok hides the dialog, shows the main form, and copies the coefficient and surroundings
// temperature as texts into the gas-line form. cancel hides the dialog without copying.
TEST_F(HeatTransfer, OkHandsBackAndCancelDoesNot)
{
    Form& h = open();
    h.setText("coefficient", "1.2345");
    h.setText("surtemp", "12.6");
    h.click("ok");
    EXPECT_FALSE(h.visible());
    EXPECT_TRUE(program->form("MDIForm1").visible());
    EXPECT_EQ(gasLine().text("coefficient"), "1.2345");
    EXPECT_EQ(gasLine().text("surtemp"), "12.6");
    gasLine().click("heat");
    h.setText("coefficient", "");
    h.setText("surtemp", "");
    h.click("ok");  // before any Calculate: empty texts are handed back as they stand
    EXPECT_EQ(gasLine().text("coefficient"), "");
    gasLine().click("heat");
    h.setText("coefficient", "7");
    h.click("cancel");
    EXPECT_FALSE(h.visible());
    EXPECT_EQ(gasLine().text("coefficient"), "");
}

TEST_F(HeatTransfer, GasLineUsesTheDialogTotalEvenAfterCancel)
{
    // 5 segments of 100 m, W cp / 3.6 = 6111.1 W/C: a total of 0.0001 is
    // below the minimum, so the gas reaches the surroundings in the first segment.
    Form& h = open(true, {{"massFlow", "10000"}, {"pressure", "5000"}, {"temperature", "40"}, {"molWt", "18"},
                          {"compressibility", "0.9"}, {"spheat", "2.2"}, {"viscosity", "0.012"}, {"length", "500"},
                          {"roughness", "0.046"}, {"pipeId", "102.3"}});
    // This value is typed into the dialog only and never handed back by ok.
    h.setText("coefficient", "0.0001");
    h.click("cancel");
    gasLine().setText("surtemp", "10");
    // Command1 runs the gas-line calculation, which reads the dialog's total; the outlet equal to
    // the 10 C surroundings shows that the cancelled 0.0001 was used.
    gasLine().click("Command1");
    EXPECT_EQ(gasLine().text("temperature1"), "10");
    EXPECT_EQ(gasLine().text("coefficient"), "0");  // the form's own box was never handed anything
}

// The dialog opens in English units, so Diameter's Label8 starts as "in". With Label8 and Label9
// set to "mm" before Command1, the picked size and schedule come back as millimetre diameters in
// both the dialog and the gas-line form.
TEST_F(HeatTransfer, PipeSizeDialogFillsBothDiameters)
{
    Form& h = open(false);
    h.click("dia");
    Form& d = program->form("Diameter");
    EXPECT_EQ(d.text("Label8"), "in");
    d.setText("Label8", "mm");
    d.setText("Label9", "mm");
    ASSERT_TRUE(d.pickText("Combo1", "100mm(4in)"));
    ASSERT_TRUE(d.pickText("Combo2", "40"));
    d.click("Command1");
    d.click("ok");
    EXPECT_EQ(h.text("pipeId"), "102.3");
    EXPECT_EQ(h.text("pipeOd"), "114.3");
    EXPECT_EQ(gasLine().text("pipeId"), "102.3");
}
