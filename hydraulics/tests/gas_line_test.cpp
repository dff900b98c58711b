// Golden cases of the gas-line form `Form3`, run through the test driver.
// Expected texts are worked from the calculation's steps in their order:
// Re read back as a whole number, the friction factor with four decimals,
// the K values with two, every per-segment value rounded to single
// precision when stored, and the velocity head, outlet pressure and total
// drop read back as shown before the later steps use them.
//
// Worked: forward SI, isothermal (first case of the table).
//   rho = 18/22.4 x 5101.3/101.3 x 273/313/0.9 = 39.2167596 kg/m3
//   A = 3.14159/4 x 0.1023^2 = 0.0082194126 m2; v = 10000/rho/3600/A = 8.6175738 m/s
//   Re = 102.3 x 8.6175738 x 39.2167596 / 0.012 = 2881052.05 -> "2881052"
//   Serghides: A = 7.80146796, B = 7.78347048, fD = 0.01650599, f = fD/4 = 0.0041265 -> "0.0041"
//   K pipe = 4 x 1 x 0.0041 x 500 x 1000 / 102.3 = 80.1564 -> "80.16"
//   K fittings = 4 (800/Re + 0.25 (1 + 25.4/102.3)) + 2 (300/Re + 0.1 (1 + 25.4/102.3)) = 1.49927 -> "1.5"
//   K total = 81.6557 -> "81.66"; 5 segments of 100 m; equivalent length 100 x 81.66/80.16 = 101.8713 m
//   segment K = 4 x 101.8713 x 0.0041 x 1 x 1000/102.3 = 16.33127
//   gamma = 39.6/(39.6 - 8.314) = 1.26574187; sonic velocity at 313 K (single) = 405.785 m/s
//   p(1) = single(5101.3) = 5101.2998 kPa; five Newton-damped ratios; outlet 4981.03 kPa abs
//   -> pressure1 "4879.73", dropTotal "120.27", dropPipe 80.16 x 120.27/81.66 = "118.06",
//      dropFittings 1.5 x 120.27/81.66 = "2.21", per 100 m 118.06 x 100/500 = "23.61", sonic "405.8".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "hydraulics/gas_line.h"
#include "hydraulics/tests/run_script.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"

using hydraulics::testing::DriverOutput;
using hydraulics::testing::runDriver;
using namespace shell;

namespace {

using Boxes = std::vector<std::pair<std::string, std::string>>;

// One row of the golden table: the direction and unit system to pick, the heat-transfer inputs,
// the Form3 boxes to type in table order, and the Form3 boxes to compare after Calculate.
struct GoldenCase {
    const char* name;
    // True picks MDIForm1.CForward and false picks CBackward; this is the first line of the
    // script.
    bool forward;
    // When false, the script clicks Form3.CEngUnit. SI cases click no unit item, because the form
    // computes in SI while neither item is checked, as DesignContents and the SI rows show.
    bool si;
    const char* resistance;  // the heat-transfer dialog's total, "" for none
    // Surroundings temperature typed into Form3.surtemp; an empty text leaves the box untouched.
    const char* surroundings;
    // Written in order, so a later pair for the same box would overwrite an earlier one.
    Boxes inputs;
    // Compared as exact texts, so every value must carry the form's own rounding, for example
    // "1.5" and not "1.50".
    Boxes expected;
};

// Builds the driver script for one case: direction, units, inputs, resistance, surroundings, then
// Calculate. The direction click comes first, as in the fixture's open(), so every later line acts
// on Form3 in that mode.
std::string script(const GoldenCase& c)
{
    std::string s = c.forward ? "click MDIForm1.CForward\n" : "click MDIForm1.CBackward\n";
    if (!c.si) s += "click Form3.CEngUnit\n";
    // Each pair becomes a line "Form3.box=text"; the box name is used as the control name without
    // any checking here.
    for (const auto& [box, text] : c.inputs) s += "Form3." + box + "=" + text + "\n";
    // The resistance goes to the Heattransfer dialog's coefficient box, not to Form3, and only
    // when the text is non-empty.
    if (*c.resistance) s += std::string("Heattransfer.coefficient=") + c.resistance + "\n";
    if (*c.surroundings) s += std::string("Form3.surtemp=") + c.surroundings + "\n";
    // Command1 is the button captioned "Calculate" (see DesignContents); it must come last so that
    // every input is in place.
    s += "click Form3.Command1\n";
    return s;
}

// Rows cover forward and backward marches in SI and English units, entered heat loads, a
// resistance to the surroundings, reducers, expanders, rises and falls, 50 segments and a laminar
// flow. The laminar row shows Re "576", and 16/576 = 0.02778 gives "0.0278". Only the two
// resistance rows show a non-zero heatgain. The long-line rows are 150000 m, above 100000 m, and
// so use 50 segments.
const GoldenCase kCases[] = {
    {"forward SI, isothermal", true, true, "", "",
     {{"massFlow", "10000"}, {"pressure", "5000"}, {"temperature", "40"}, {"molWt", "18"}, {"compressibility", "0.9"}, {"spheat", "2.2"}, {"viscosity", "0.012"}, {"length", "500"}, {"roughness", "0.046"}, {"pipeId", "102.3"}, {"welded3", "4"}, {"gateFull", "2"}},
     {{"reynoldNo", "2881052"}, {"frictionFact", "0.0041"}, {"pipek", "80.16"}, {"fittingsk", "1.5"}, {"totalk", "81.66"}, {"heatgain", "0"}, {"maxVelocity", "8.83"}, {"velocityHead", "0"}, {"pressure1", "4879.73"}, {"dropTotal", "120.27"}, {"dropPipe", "118.06"}, {"dropFittings", "2.21"}, {"dropPerunit", "23.61"}, {"temperature1", "40"}, {"machNo", "0.022"}, {"sonic", "405.8"}}},
    {"forward SI, heat load, elevation, reducer, margins", true, true, "", "",
     {{"massFlow", "10000"}, {"pressure", "5000"}, {"temperature", "40"}, {"molWt", "18"}, {"compressibility", "0.9"}, {"spheat", "2.2"}, {"viscosity", "0.012"}, {"length", "500"}, {"roughness", "0.046"}, {"pipeId", "102.3"}, {"welded3", "4"}, {"gateFull", "2"}, {"heatvalue", "-50"}, {"elevation", "30"}, {"reducer", "77.9"}, {"addDrop", "10"}, {"factor", "1.2"}, {"additionalk", "2"}},
     {{"reynoldNo", "2881052"}, {"frictionFact", "0.0041"}, {"pipek", "96.19"}, {"fittingsk", "1.8"}, {"totalk", "99.99"}, {"heatgain", "0"}, {"maxVelocity", "8.64"}, {"velocityHead", "3.44"}, {"pressure1", "4828.86"}, {"dropTotal", "171.14"}, {"dropPipe", "164.64"}, {"dropFittings", "3.08"}, {"dropPerunit", "32.93"}, {"temperature1", "31.8"}, {"machNo", "0.022"}, {"sonic", "403.7"}}},
    {"forward SI, expander and a fall", true, true, "", "",
     {{"massFlow", "10000"}, {"pressure", "5000"}, {"temperature", "40"}, {"molWt", "18"}, {"compressibility", "0.9"}, {"spheat", "2.2"}, {"viscosity", "0.012"}, {"length", "500"}, {"roughness", "0.046"}, {"pipeId", "102.3"}, {"welded3", "4"}, {"gateFull", "2"}, {"expander", "154.1"}, {"elevation", "-12"}},
     {{"reynoldNo", "2881052"}, {"frictionFact", "0.0041"}, {"pipek", "80.16"}, {"fittingsk", "1.5"}, {"totalk", "81.66"}, {"heatgain", "0"}, {"maxVelocity", "8.83"}, {"velocityHead", "-0.74"}, {"pressure1", "4885.04"}, {"dropTotal", "114.96"}, {"dropPipe", "112.85"}, {"dropFittings", "2.11"}, {"dropPerunit", "22.57"}, {"temperature1", "40"}, {"machNo", "0.022"}, {"sonic", "405.8"}}},
    {"forward SI, resistance 0.25 to 5 C", true, true, "0.25", "5",
     {{"massFlow", "5000"}, {"pressure", "5000"}, {"temperature", "40"}, {"molWt", "18"}, {"compressibility", "0.9"}, {"spheat", "2.2"}, {"viscosity", "0.012"}, {"length", "5000"}, {"roughness", "0.046"}, {"pipeId", "102.3"}, {"welded3", "4"}, {"gateFull", "2"}},
     {{"reynoldNo", "1440526"}, {"frictionFact", "0.0042"}, {"pipek", "821.11"}, {"fittingsk", "1.5"}, {"totalk", "822.61"}, {"heatgain", "-106.9"}, {"maxVelocity", "4.05"}, {"velocityHead", "0"}, {"pressure1", "4723.28"}, {"dropTotal", "276.72"}, {"dropPipe", "276.22"}, {"dropFittings", "0.5"}, {"dropPerunit", "5.52"}, {"temperature1", "5"}, {"machNo", "0.011"}, {"sonic", "394.1"}}},
    {"forward SI, 50 segments", true, true, "", "",
     {{"massFlow", "2000"}, {"pressure", "9000"}, {"temperature", "40"}, {"molWt", "18"}, {"compressibility", "0.9"}, {"spheat", "2.2"}, {"viscosity", "0.012"}, {"length", "150000"}, {"roughness", "0.046"}, {"pipeId", "102.3"}, {"welded3", "4"}, {"gateFull", "2"}},
     {{"reynoldNo", "576210"}, {"frictionFact", "0.0043"}, {"pipek", "25219.94"}, {"fittingsk", "1.5"}, {"totalk", "25221.45"}, {"heatgain", "0"}, {"maxVelocity", "1.07"}, {"velocityHead", "0"}, {"pressure1", "8137.38"}, {"dropTotal", "862.62"}, {"dropPipe", "862.57"}, {"dropFittings", "0.05"}, {"dropPerunit", "0.58"}, {"temperature1", "40"}, {"machNo", "0.003"}, {"sonic", "405.8"}}},
    {"forward SI, laminar", true, true, "", "",
     {{"massFlow", "2"}, {"pressure", "100"}, {"temperature", "40"}, {"molWt", "18"}, {"compressibility", "0.9"}, {"spheat", "2.2"}, {"viscosity", "0.012"}, {"length", "100"}, {"roughness", "0.046"}, {"pipeId", "102.3"}, {"welded3", "4"}, {"gateFull", "2"}},
     {{"reynoldNo", "576"}, {"frictionFact", "0.0278"}, {"pipek", "108.7"}, {"fittingsk", "8.1"}, {"totalk", "116.8"}, {"heatgain", "0"}, {"maxVelocity", "0.04"}, {"velocityHead", "0"}, {"pressure1", "100"}, {"dropTotal", "0"}, {"dropPipe", "0"}, {"dropFittings", "0"}, {"dropPerunit", "0"}, {"temperature1", "40"}, {"machNo", "0"}, {"sonic", "405.8"}}},
    {"forward SI, Mach just below 1", true, true, "", "",
     {{"massFlow", "10000"}, {"pressure", "500"}, {"temperature", "40"}, {"molWt", "18"}, {"compressibility", "0.9"}, {"spheat", "2.2"}, {"viscosity", "0.012"}, {"length", "5"}, {"roughness", "0.046"}, {"pipeId", "102.3"}, {"welded3", "0"}, {"gateFull", "0"}, {"heatvalue", "10000"}},
     {{"reynoldNo", "2881052"}, {"frictionFact", "0.0041"}, {"pipek", "0.8"}, {"fittingsk", "0"}, {"totalk", "0.8"}, {"heatgain", "0"}, {"maxVelocity", "476.72"}, {"velocityHead", "0"}, {"pressure1", "473.02"}, {"dropTotal", "26.98"}, {"dropPipe", "26.98"}, {"dropFittings", "0"}, {"dropPerunit", "539.6"}, {"temperature1", "1676.4"}, {"machNo", "0.618"}, {"sonic", "588.6"}}},
    {"backward SI, heat gain, reducer, expander, rise", false, true, "", "",
     {{"massFlow", "10000"}, {"pressure", "5000"}, {"temperature", "40"}, {"molWt", "18"}, {"compressibility", "0.9"}, {"spheat", "2.2"}, {"viscosity", "0.012"}, {"length", "500"}, {"roughness", "0.046"}, {"pipeId", "102.3"}, {"welded3", "4"}, {"gateFull", "2"}, {"heatvalue", "30"}, {"reducer", "77.9"}, {"expander", "154.1"}, {"elevation", "15"}, {"addDrop", "5"}},
     {{"reynoldNo", "2881052"}, {"frictionFact", "0.0041"}, {"pipek", "80.16"}, {"fittingsk", "1.5"}, {"totalk", "81.66"}, {"heatgain", "0"}, {"maxVelocity", "8.29"}, {"velocityHead", "2.61"}, {"pressure1", "5130.27"}, {"dropTotal", "130.27"}, {"dropPipe", "127.88"}, {"dropFittings", "2.39"}, {"dropPerunit", "25.58"}, {"temperature1", "35.1"}, {"machNo", "0.021"}, {"sonic", "404.5"}}},
    {"backward SI, 50 segments", false, true, "", "",
     {{"massFlow", "2000"}, {"pressure", "3000"}, {"temperature", "40"}, {"molWt", "18"}, {"compressibility", "0.9"}, {"spheat", "2.2"}, {"viscosity", "0.012"}, {"length", "150000"}, {"roughness", "0.046"}, {"pipeId", "102.3"}, {"welded3", "4"}, {"gateFull", "2"}},
     {{"reynoldNo", "576210"}, {"frictionFact", "0.0043"}, {"pipek", "25219.94"}, {"fittingsk", "1.5"}, {"totalk", "25221.45"}, {"heatgain", "0"}, {"maxVelocity", "1.77"}, {"velocityHead", "0"}, {"pressure1", "4858.53"}, {"dropTotal", "1858.53"}, {"dropPipe", "1858.42"}, {"dropFittings", "0.11"}, {"dropPerunit", "1.24"}, {"temperature1", "40"}, {"machNo", "0.004"}, {"sonic", "405.8"}}},
    {"forward English, heat loss, reducer, rise", true, false, "", "",
     {{"massFlow", "20000"}, {"pressure", "700"}, {"temperature", "100"}, {"molWt", "18"}, {"compressibility", "0.9"}, {"spheat", "0.53"}, {"viscosity", "0.012"}, {"length", "1500"}, {"roughness", "0.0018"}, {"pipeId", "4.026"}, {"welded3", "4"}, {"entrance", "1"}, {"exit1", "1"}, {"heatvalue", "-100000"}, {"elevation", "50"}, {"reducer", "3.068"}, {"addDrop", "1"}},
     {{"reynoldNo", "2614538"}, {"frictionFact", "0.0041"}, {"pipek", "73.32"}, {"fittingsk", "3.12"}, {"totalk", "76.45"}, {"heatgain", "0"}, {"maxVelocity", "26.46"}, {"velocityHead", "0.42"}, {"pressure1", "684.04"}, {"dropTotal", "15.96"}, {"dropPipe", "15.31"}, {"dropFittings", "0.65"}, {"dropPerunit", "1.02"}, {"temperature1", "90.6"}, {"machNo", "0.02"}, {"sonic", "1321.3"}}},
    {"forward English, resistance 1.5 to 40 F", true, false, "1.5", "40",
     {{"massFlow", "8000"}, {"pressure", "700"}, {"temperature", "100"}, {"molWt", "18"}, {"compressibility", "0.9"}, {"spheat", "0.53"}, {"viscosity", "0.012"}, {"length", "10000"}, {"roughness", "0.0018"}, {"pipeId", "4.026"}, {"welded3", "4"}, {"entrance", "1"}, {"exit1", "1"}},
     {{"reynoldNo", "1045815"}, {"frictionFact", "0.0042"}, {"pipek", "500.75"}, {"fittingsk", "3.12"}, {"totalk", "503.87"}, {"heatgain", "-254120.1"}, {"maxVelocity", "9.61"}, {"velocityHead", "0"}, {"pressure1", "686.71"}, {"dropTotal", "13.29"}, {"dropPipe", "13.21"}, {"dropFittings", "0.08"}, {"dropPerunit", "0.13"}, {"temperature1", "40.1"}, {"machNo", "0.008"}, {"sonic", "1289.4"}}},
    {"backward English, heat gain, expander, fall", false, false, "", "",
     {{"massFlow", "20000"}, {"pressure", "700"}, {"temperature", "100"}, {"molWt", "18"}, {"compressibility", "0.9"}, {"spheat", "0.53"}, {"viscosity", "0.012"}, {"length", "1500"}, {"roughness", "0.0018"}, {"pipeId", "4.026"}, {"welded3", "4"}, {"entrance", "1"}, {"exit1", "1"}, {"heatvalue", "50000"}, {"expander", "6.065"}, {"elevation", "-20"}},
     {{"reynoldNo", "2614538"}, {"frictionFact", "0.0041"}, {"pipek", "73.32"}, {"fittingsk", "3.12"}, {"totalk", "76.45"}, {"heatgain", "0"}, {"maxVelocity", "25.69"}, {"velocityHead", "-0.09"}, {"pressure1", "713.08"}, {"dropTotal", "13.08"}, {"dropPipe", "12.54"}, {"dropFittings", "0.53"}, {"dropPerunit", "0.84"}, {"temperature1", "95.3"}, {"machNo", "0.019"}, {"sonic", "1323.6"}}},
};

}  // namespace

// Each row runs in its own driver call. A row passes only with no driver failures, no message box,
// and every expected box matching exactly.
TEST(GasLineGolden, ForwardAndBackwardInBothUnitSystems)
{
    for (const auto& c : kCases) {
        // Indexing out by "Form3.box" reads the control text the driver reports under that
        // qualified name.
        const DriverOutput out = runDriver(script(c));
        EXPECT_EQ(out.failures, 0) << c.name;
        // The ternary keeps messages[0] from being read when the list is empty; otherwise the
        // first message names the cause of a failure.
        EXPECT_TRUE(out.messages.empty()) << c.name << ": " << (out.messages.empty() ? "" : out.messages[0]);
        for (const auto& [box, text] : c.expected) EXPECT_EQ(out["Form3." + box], text) << c.name << ": " << box;
    }
}

namespace {

// Fixture that drives one program directly instead of through script text. ui is declared before
// program, so it already exists when makeHydraulicsProgram receives it. The messages it collects
// are what the tests count.
struct GasLine : ::testing::Test {
    ScriptUi ui;
    std::unique_ptr<Program> program = makeHydraulicsProgram(ui);
    // The program is started before each test body, so every test begins from the start-up forms.
    void SetUp() override { program->start(); }
    // Clicks the direction item on MDIForm1 and returns Form3. Tests call it again to switch
    // direction, and the boxes keep their texts across the switch, as
    // EnteredHeatLoadIsSharedByTheSegments relies on.
    hydraulics::GasLineForm& open(bool forward = true)
    {
        program->form("MDIForm1").click(forward ? "CForward" : "CBackward");
        // The reference dynamic_cast throws std::bad_cast if Form3 is not a GasLineForm, so a
        // wrong form ends the test with an exception rather than a null.
        return dynamic_cast<hydraulics::GasLineForm&>(program->form("Form3"));
    }
    static void fill(Form& f, const Boxes& boxes)
    {
        // Boxes are set in list order, the same way the golden script writes them.
        for (const auto& [box, text] : boxes) f.setText(box, text);
    }
};

// The inputs of the first golden row. Its worked numbers in the header (Re 2881052, K pipe 80.16,
// outlet 4879.73) are the baseline that several fixture tests vary one box at a time.
const Boxes kBase = {
    {"massFlow", "10000"}, {"pressure", "5000"}, {"temperature", "40"}, {"molWt", "18"},
    {"compressibility", "0.9"}, {"spheat", "2.2"}, {"viscosity", "0.012"}, {"length", "500"},
    {"roughness", "0.046"}, {"pipeId", "102.3"}, {"welded3", "4"}, {"gateFull", "2"},
};

// Boxes written only at the end of the march. reynoldNo, frictionFact and the K boxes are left out
// because they are written before it, which MessagesEndTheMarchAndKeepThePreviousResults depends
// on.
const char* const kResultBoxes[] = {"heatgain", "maxVelocity", "velocityHead", "pressure1", "dropTotal", "dropPipe",
                                    "dropFittings", "dropPerunit", "temperature1", "machNo", "sonic"};

}  // namespace

// A factor of 0.99, 0, empty or non-numeric is rejected before anything else happens. The blank
// elevation not becoming "0" and reynoldNo keeping "old" show that the check runs before empty
// boxes are filled and before any result is written.
TEST_F(GasLine, DesignFactorBelowOneStopsWithNothingWritten)
{
    for (const char* factor : {"0.99", "0", "", "x"}) {
        Form& f = open();
        fill(f, kBase);
        f.setText("factor", factor);
        f.setText("elevation", "");
        f.setText("reynoldNo", "old");
        // Cleared so that only messages raised by this click are counted.
        ui.messages.clear();
        f.click("Command1");
        // ASSERT rather than EXPECT, so messages[0] is never read when no message came.
        ASSERT_EQ(ui.messages.size(), 1u) << factor;
        EXPECT_EQ(ui.messages[0], "Design factor can't be less than 1");
        EXPECT_EQ(f.text("elevation"), "") << factor;  // not even the "0" fills
        EXPECT_EQ(f.text("reynoldNo"), "old") << factor;
    }
    // Exactly 1 is accepted. Only this message is counted, so other messages the remaining boxes
    // may raise do not matter here.
    Form& f = open();
    f.setText("factor", "1");
    ui.messages.clear();
    f.click("Command1");
    EXPECT_EQ(std::count(ui.messages.begin(), ui.messages.end(), std::string("Design factor can't be less than 1")), 0);
}

// Empty boxes are read as zero and rewritten as "0". A box holding a blank is not empty: it keeps
// its text, and its count is taken as 0.
TEST_F(GasLine, EmptyBoxesBecomeZeroAndABadCountDropsItsGroup)
{
    Form& f = open();
    fill(f, kBase);
    for (const char* box : {"elevation", "welded1", "tee", "exit1", "additionalk", "reducer", "expander", "addDrop",
                            "heatvalue"})
        f.setText(box, "");
    // The blank here drops the two gate valves from kBase. Fittings fall from 1.5 to 1.25, and the
    // total becomes 80.16 + 1.25 = 81.41.
    f.setText("gateLess", " ");
    f.click("Command1");
    for (const char* box : {"elevation", "welded1", "tee", "exit1", "additionalk", "reducer", "expander", "addDrop",
                            "heatvalue"})
        EXPECT_EQ(f.text(box), "0") << box;
    // Blanks are not empty: the box keeps them and its group (gate/globe) counts 0,
    // leaving only the four elbows: 4 (800/Re + 0.25 (1 + 25.4/102.3)) = 1.2497.
    EXPECT_EQ(f.text("gateLess"), " ");
    EXPECT_EQ(f.text("fittingsk"), "1.25");
    EXPECT_EQ(f.text("totalk"), "81.41");
}

// Checks the laminar bound on the shown Reynolds number and shows that the rounded friction factor
// is what later steps read.
TEST_F(GasLine, ReynoldsBoundAndRoundedReadBacks)
{
    // W chosen so that Re shows 2100: laminar 16/2100 = 0.00762 -> "0.0076".
    // Re = 288.1052053 W at these conditions.
    Form& f = open();
    fill(f, kBase);
    // At 7.289 kg/h, 288.1052053 x 7.289 = 2099.9988, which shows as "2100" and still uses 16/Re.
    f.setText("massFlow", "7.289");  // Re 2099.9988 -> "2100"
    f.click("Command1");
    EXPECT_EQ(f.text("reynoldNo"), "2100");
    EXPECT_EQ(f.text("frictionFact"), "0.0076");
    // K pipe from the shown factor: 4 x 0.0076 x 500 x 1000 / 102.3 = 148.5826
    EXPECT_EQ(f.text("pipek"), "148.58");
    // At 7.293 kg/h, Re is 2101.15 and shows "2101", which is past the bound. Any value other than
    // the laminar one proves that Serghides was chosen.
    f.setText("massFlow", "7.293");  // Re 2101.15 -> "2101": Serghides
    f.click("Command1");
    EXPECT_EQ(f.text("reynoldNo"), "2101");
    EXPECT_NE(f.text("frictionFact"), "0.0076");
}

// With no flow, Re is 0, and the factor and pipe K read back as "0". The four elbows and two gates
// from kBase then add nothing instead of dividing by zero; only the exit's 1 + 25.4/102.3 remains.
TEST_F(GasLine, EmptyMassFlowGivesZeroReynoldsNumberAndOnlyTheExitTerm)
{
    Form& f = open();
    fill(f, kBase);
    f.setText("massFlow", "");
    f.setText("exit1", "1");
    f.click("Command1");
    EXPECT_EQ(f.text("reynoldNo"), "0");
    EXPECT_EQ(f.text("frictionFact"), "0");
    EXPECT_EQ(f.text("pipek"), "0");
    // Exit 1 + 25.4/102.3 = 1.2483
    EXPECT_EQ(f.text("fittingsk"), "1.25");
}

// Segment count against length. In SI: up to 100 gives 2, up to 1000 gives 5, up to 10000 gives
// 10, up to 100000 gives 20, and above that 50. Empty or non-numeric lengths read as 0 and give 2.
// The English rows check the bounds 300, 301, 30000 and 300001.
TEST_F(GasLine, SegmentRule)
{
    struct Case {
        const char* length;
        bool si;
        int segments;
    };
    const Case cases[] = {
        {"100", true, 2},    {"101", true, 5},     {"1000", true, 5},      {"1001", true, 10}, {"10000", true, 10},
        {"100000", true, 20}, {"100001", true, 50}, {"", true, 2},          {"abc", true, 2},   {"300", false, 2},
        {"301", false, 5},   {"30000", false, 10}, {"300001", false, 50},
    };
    for (const auto& c : cases) {
        auto& f = open();
        fill(f, kBase);
        // A flow of 100 kg/h is used for every length, including 150000 m, so the count is checked
        // whatever the flow.
        f.setText("massFlow", "100");
        // The unit item is clicked before the length is typed; the click changes only captions, so
        // the typed text stays as entered.
        f.click(c.si ? "CSIUnit" : "CEngUnit");
        f.setText("length", c.length);
        f.click("Command1");
        EXPECT_EQ(f.segmentCount(), c.segments) << c.length;
    }
}

// After the first golden case, every stored per-segment value must survive a round trip through
// float. Segments are indexed from 1, and each segment starts at the far pressure of the one
// before.
TEST_F(GasLine, SegmentValuesAreStoredInSinglePrecision)
{
    auto& f = open();
    fill(f, kBase);
    f.click("Command1");
    const auto& s = f.segments();
    // 5101.3 kPa abs (5000 + 101.3) is not exact in float, so the stored value equals the float
    // and differs from the double. 313 K is exact in both, so the temperature compares directly.
    EXPECT_EQ(s.knownPressure[1].value(), static_cast<double>(5101.3f));
    EXPECT_NE(s.knownPressure[1].value(), 5101.3);
    EXPECT_EQ(s.knownTemperature[1].value(), 313.0);
    for (int i = 1; i <= 5; ++i) {
        for (const auto* column : {&s.sonicVelocity, &s.knownDensity, &s.pressureRatio, &s.farPressure, &s.farMach}) {
            const double v = (*column)[i].value();
            EXPECT_EQ(v, static_cast<double>(static_cast<float>(v))) << i;
        }
        // Each of the five ratios lies strictly between 0.99 and 1: a small, positive drop in
        // every segment.
        EXPECT_GT(s.pressureRatio[i].value(), 0.99);
        EXPECT_LT(s.pressureRatio[i].value(), 1.0);
        if (i > 1) {
            EXPECT_EQ(s.knownPressure[i].value(), s.farPressure[i - 1].value());
        }
    }
    // Index 6 is past five segments and holds 0, so the far values are written only for the
    // segments marched.
    EXPECT_EQ(s.farPressure[6].value(), 0.0);  // beyond the last segment nothing is stored
}

// A choked flow or Mach message stops the march before any end result is written, so result boxes
// set to "old" keep that text. reynoldNo changes because it is written first, and surtemp is still
// rewritten as "0".
TEST_F(GasLine, MessagesEndTheMarchAndKeepThePreviousResults)
{
    struct Case {
        const char* name;
        bool forward;
        Boxes changes;
        const char* message;
    };
    const Case cases[] = {
        {"choked forward", true, {{"massFlow", "150000"}, {"pressure", "500"}, {"length", "5000"}},
         hydraulics::kTooHighFlowMessage},
        {"hot forward", true,
         {{"pressure", "500"}, {"length", "5"}, {"welded3", "0"}, {"gateFull", "0"}, {"heatvalue", "20000"}},
         hydraulics::kMachMessage},
        {"backward", false,
         {{"massFlow", "120000"}, {"pressure", "500"}, {"length", "50"}, {"heatvalue", "-100000"}},
         hydraulics::kMachMessage},
    };
    for (const auto& c : cases) {
        auto& f = open(c.forward);
        fill(f, kBase);
        // The heat load is reset first; a case's own changes, applied after, may then override it.
        f.setText("heatvalue", "0");
        f.setText("surtemp", "");
        for (const char* box : kResultBoxes) f.setText(box, "old");
        fill(f, c.changes);
        ui.messages.clear();
        f.click("Command1");
        ASSERT_EQ(ui.messages.size(), 1u) << c.name;
        EXPECT_EQ(ui.messages[0], c.message) << c.name;
        for (const char* box : kResultBoxes) EXPECT_EQ(f.text(box), "old") << c.name << ": " << box;
        EXPECT_NE(f.text("reynoldNo"), "old") << c.name;  // written before the march
        EXPECT_EQ(f.text("surtemp"), "0") << c.name;
    }
}

// An entered heat load is split equally over the segments. 20 kW x 3600 gives 72000 kJ/h in total,
// or 14400 kJ/h in each of five segments. Over W cp = 22000, that raises the gas 3.27 C, shown as
// "43.3". heatgain stays "0" because it reports only heat exchanged through a resistance.
TEST_F(GasLine, EnteredHeatLoadIsSharedByTheSegments)
{
    // Q = 20 kW over W cp = 10000 x 2.2 kJ/(h C): 20 x 3600/22000 = 3.2727 C in total.
    auto& f = open();
    fill(f, kBase);
    f.setText("heatvalue", "20");
    f.click("Command1");
    EXPECT_EQ(f.text("temperature1"), "43.3");
    EXPECT_EQ(f.text("heatgain"), "0");
    const auto& s = f.segments();
    EXPECT_FLOAT_EQ(static_cast<float>(s.segmentHeat[3].value()), 20.0f * 3600.0f / 5.0f);
    // Backward: the inlet is colder by the same amount.
    auto& b = open(false);
    b.click("Command1");
    EXPECT_EQ(b.text("temperature1"), "36.7");
    EXPECT_EQ(b.text("heatgain"), "0");
}

// For each resistance at or below the minimum, the gas reaches the surroundings within the first
// segment: farTemperature[1] is 12.6 + 273 = 285.6 K. surtemp is rewritten as a whole number, so
// 12.6 is shown as "13".
TEST_F(GasLine, ResistanceAtOrBelowTheMinimumBringsTheGasToTheSurroundings)
{
    // 5 segments of 100 m: minResistance = 3.14159 x 100 / (10000 x 2.2 / 3.6) = 0.0514079.
    for (const char* r : {"0.05", "0.001", "0.0001"}) {
        auto& f = open();
        fill(f, kBase);
        program->form("Heattransfer").setText("coefficient", r);
        f.setText("surtemp", "12.6");
        f.click("Command1");
        EXPECT_EQ(f.text("temperature1"), "12.6") << r;
        EXPECT_NEAR(f.segments().farTemperature[1].value(), 285.6, 1e-4) << r;
        EXPECT_EQ(f.text("surtemp"), "13") << r;  // rewritten with "0"
    }
}

// With no dialog total, the surroundings have no effect. Reading the total creates the
// Heattransfer form but leaves it hidden; the outlet stays at 40, and Form3's coefficient box is
// rewritten as "0".
TEST_F(GasLine, WithoutAResistanceTheGasKeepsItsTemperature)
{
    auto& f = open();
    fill(f, kBase);
    EXPECT_EQ(program->existing("Heattransfer"), nullptr);
    f.setText("surtemp", "-20");
    f.click("Command1");
    // The read of the dialog's total created it, hidden.
    ASSERT_NE(program->existing("Heattransfer"), nullptr);
    EXPECT_FALSE(program->existing("Heattransfer")->visible());
    EXPECT_EQ(f.text("temperature1"), "40");
    EXPECT_EQ(f.text("heatgain"), "0");
    EXPECT_EQ(f.text("coefficient"), "0");
    EXPECT_EQ(f.text("surtemp"), "-20");
}

// After Calculate, the coefficient is shown with up to three decimals and no trailing zeros, and
// the surroundings as a whole number: 25.6 gives "26" and -3.5 gives "-4". Text that is not a
// number becomes "0".
TEST_F(GasLine, CoefficientAndSurroundingsAreReformatted)
{
    struct Case {
        const char* coefficient;
        const char* surtemp;
        const char* coefficientShown;
        const char* surtempShown;
    };
    const Case cases[] = {
        {"", "", "0", "0"}, {"1.23456", "25.6", "1.235", "26"}, {"abc", "x1", "0", "0"}, {"2", "-3.5", "2", "-4"},
    };
    for (const auto& c : cases) {
        auto& f = open(false);
        fill(f, kBase);
        f.setText("coefficient", c.coefficient);
        f.setText("surtemp", c.surtemp);
        f.click("Command1");
        EXPECT_EQ(f.text("coefficient"), c.coefficientShown) << c.coefficient;
        EXPECT_EQ(f.text("surtemp"), c.surtempShown) << c.surtemp;
    }
}

// With a reducer equal to the bore, the velocity-head change converges to 0. The shown "0" then
// feeds the outlet pressure, which matches the first golden case, 4879.73.
TEST_F(GasLine, ShownVelocityHeadFeedsTheOutletPressure)
{
    // Reducer equal to the pipe: K = 0, so the drop is only the velocity-head
    // change at the same bore, which converges to 0; the shown "0" feeds pressure1.
    auto& f = open();
    fill(f, kBase);
    f.setText("reducer", "102.3");
    f.click("Command1");
    EXPECT_EQ(f.text("velocityHead"), "0");
    EXPECT_EQ(f.text("pressure1"), "4879.73");
    // With fittings and additional K all 0, the pipe takes the whole drop.
    f.setText("welded3", "0");
    f.setText("gateFull", "0");
    f.setText("elevation", "10");
    f.click("Command1");
    EXPECT_EQ(f.text("fittingsk"), "0");
    EXPECT_EQ(f.text("dropPipe"), f.text("dropTotal"));
}

// The rise lowers the outlet by h g times the mean of inlet and outlet density. Here that is 100 x
// 9.81 x (39.2168 + 38.28)/2000 = 38.01 kPa.
TEST_F(GasLine, ElevationHeadUsesTheMeanDensity)
{
    auto& f = open();
    fill(f, kBase);
    f.click("Command1");
    const double flat = std::stod(f.text("pressure1"));
    f.setText("elevation", "100");
    f.click("Command1");
    const double rise = std::stod(f.text("pressure1"));
    // 100 x 9.81 x (39.2168 + outlet density) / 2000 with the outlet density
    // 38.28 kg/m3: about 38.01 kPa less.
    EXPECT_NEAR(flat - rise, 100 * 9.81 * (39.2167596 + f.segments().farDensity[5].value()) / 2000, 0.01);
}

// A unit item only relabels captions and swaps the check marks. Typed values are not converted, as
// the unchanged "1000" shows.
TEST_F(GasLine, UnitItemsChangeOnlyCaptions)
{
    auto& f = open();
    f.setText("massFlow", "1000");
    f.click("CEngUnit");
    EXPECT_TRUE(f.checked("CEngUnit"));
    EXPECT_FALSE(f.checked("CSIUnit"));
    EXPECT_EQ(f.text("massFlow"), "1000");
    const std::pair<const char*, const char*> eng[] = {
        {"Label18", "lb/h"}, {"Label19", "psig"}, {"Label20", "deg F"}, {"Label21", "Btu/lb-F"}, {"Label22", "cP"},
        {"Label23", "Btu/h"}, {"Label24", "ft"}, {"Label25", "in"}, {"Label26", "in"}, {"Label27", "in"},
        {"Label28", "in"}, {"Label29", "psi"}, {"Label57", "ft/s"}, {"Label58", "psig"}, {"Label59", "deg F"},
        {"Label60", "Btu/h"}, {"Label61", "ft/s"}, {"Label69", "Frictional pressure drop/ 100 ft"},
        {"Label70", "psi"}, {"Label71", "psi"}, {"Label72", "psi"}, {"Label73", "psi"}, {"Label74", "psi"},
        {"Label77", "(ft-h-F)/Btu"}, {"Label78", "F"}, {"Label80", "ft"},
    };
    for (const auto& [label, caption] : eng) EXPECT_EQ(f.text(label), caption) << label;
    f.click("CSIUnit");
    EXPECT_EQ(f.text("Label18"), "kg/h");
    EXPECT_EQ(f.text("Label69"), "Frictional pressure drop/ 100 m");
    EXPECT_EQ(f.text("Label78"), "C");
    EXPECT_TRUE(f.checked("CSIUnit"));
}

// The start-up contents of Form3: captions, default box texts, neither unit item checked, and the
// exit shortcut.
TEST_F(GasLine, DesignContents)
{
    auto& f = open();
    EXPECT_EQ(f.caption(), "Compressible Fluid Pressure Drop Rev B");
    EXPECT_EQ(f.text("Command1"), "Calculate");
    EXPECT_EQ(f.text("heat"), "Calculate");
    EXPECT_EQ(f.text("dia"), "Get pipe ID");
    EXPECT_EQ(f.text("rough"), "Help");
    EXPECT_EQ(f.text("factor"), "1");
    for (const char* box : {"heatvalue", "reducer", "expander", "addDrop", "welded1", "exit1", "additionalk"})
        EXPECT_EQ(f.text(box), "0") << box;
    for (const char* box : {"massFlow", "pressure", "length", "elevation", "pipeId", "description"})
        EXPECT_EQ(f.text(box), "") << box;
    EXPECT_EQ(f.text("Label79"), "Elevation change (up =+ve)");
    EXPECT_EQ(f.text("Label11"), "Heat loss/ gain (gain is +ve)");
    EXPECT_EQ(f.text("Label38"), "Runthrough tee");
    EXPECT_EQ(f.text("Label54"), "Heat loss gain (gain is +ve)");
    EXPECT_EQ(f.text("Label76"), "Temp. of surrounding");
    EXPECT_FALSE(f.checked("CSIUnit"));
    EXPECT_FALSE(f.checked("CEngUnit"));
    EXPECT_EQ(f.text("CSIUnit"), "SIUnit");
    EXPECT_EQ(f.control("CExit").spec.shortcut, "Ctrl+X");
}

// Clear empties only the gas, pipe and elevation inputs. Description, heat load, design factor,
// fitting counts, reducer and result boxes keep their texts.
TEST_F(GasLine, ClearEmptiesOnlyTheStateInputs)
{
    auto& f = open();
    fill(f, kBase);
    fill(f, {{"elevation", "3"}, {"description", "Gas"}, {"heatvalue", "5"}, {"addDrop", "2"}, {"factor", "1.1"},
             {"reducer", "50"}, {"dropTotal", "9"}});
    f.click("clear");
    for (const char* box : {"massFlow", "pressure", "temperature", "molWt", "compressibility", "spheat", "viscosity",
                            "length", "elevation", "roughness", "pipeId"})
        EXPECT_EQ(f.text(box), "") << box;
    EXPECT_EQ(f.text("description"), "Gas");
    EXPECT_EQ(f.text("heatvalue"), "5");
    EXPECT_EQ(f.text("factor"), "1.1");
    EXPECT_EQ(f.text("welded3"), "4");
    EXPECT_EQ(f.text("reducer"), "50");
    EXPECT_EQ(f.text("dropTotal"), "9");
}

// Cancel hides Form3 and shows the introduction form without bringing back MDIForm1. CExit hides
// Form3 and shows MDIForm1 again.
TEST_F(GasLine, CancelShowsTheIntroductionAndExitTheMainWindow)
{
    auto& f = open();
    program->hide("MDIForm1");
    f.click("cancel");
    EXPECT_FALSE(f.visible());
    EXPECT_TRUE(program->form("Form1").visible());
    EXPECT_FALSE(program->form("MDIForm1").visible());
    open();
    f.click("CExit");
    EXPECT_FALSE(f.visible());
    EXPECT_TRUE(program->form("MDIForm1").visible());
}

// The heat button shows the Heattransfer dialog and copies the seven gas boxes into it. Its
// captions follow Form3's units, and a second click copies the current texts again ("22046").
TEST_F(GasLine, HeatButtonCopiesTheGasAndSetsTheDialogUnits)
{
    auto& f = open();
    fill(f, kBase);
    f.click("heat");
    Form& h = program->form("Heattransfer");
    EXPECT_TRUE(h.visible());
    for (const char* box : {"massFlow", "pressure", "temperature", "molWt", "compressibility", "spheat", "viscosity"})
        EXPECT_EQ(h.text(box), f.text(box)) << box;
    const std::pair<const char*, const char*> si[] = {
        {"Label12", "W/(m-C)"}, {"Label13", "kJ/(kg-C)"}, {"Label15", "mm"}, {"Label18", "W/(m-C)"},
        {"Label23", "C"}, {"Label30", "kg/h"}, {"Label31", "kPag"}, {"Label36", "W/(m\u00b2-C)"},
        {"Label46", "(m-C)/W"}, {"Label48", "m"}, {"Label50", "m/s"},
    };
    for (const auto& [label, caption] : si) EXPECT_EQ(h.text(label), caption) << label;
    f.click("CEngUnit");
    f.setText("massFlow", "22046");
    f.click("heat");
    EXPECT_EQ(h.text("massFlow"), "22046");
    const std::pair<const char*, const char*> eng[] = {
        {"Label12", "Btu/(h-ft-F)"}, {"Label13", "Btu/(lb-F)"}, {"Label14", "cP"}, {"Label15", "in"},
        {"Label16", "in"}, {"Label17", "Btu/(h-ft-F)"}, {"Label19", "in"}, {"Label24", "Btu/(h-ft-F)"},
        {"Label30", "lb/h"}, {"Label32", "F"}, {"Label36", "Btu/(ft\u00b2-h-F)"}, {"Label42", "(ft-h-F)/Btu"},
        {"Label45", "(ft-h-F)/Btu"}, {"Label48", "ft"}, {"Label50", "ft/s"},
    };
    for (const auto& [label, caption] : eng) EXPECT_EQ(h.text(label), caption) << label;
}

// In backward mode the heat button is disabled. Clicking it does nothing, so the dialog is never
// created.
TEST_F(GasLine, BackwardDisablesTheHeatButton)
{
    auto& f = open(false);
    EXPECT_FALSE(f.control("heat").enabled);
    f.click("heat");
    EXPECT_EQ(program->existing("Heattransfer"), nullptr);
}

// A backward march ignores the dialog's resistance and the surroundings, so the outlet temperature
// matches the run without them.
TEST_F(GasLine, BackwardIgnoresTheResistance)
{
    auto& f = open(false);
    fill(f, kBase);
    f.click("Command1");
    const std::string outlet = f.text("temperature1");
    program->form("Heattransfer").setText("coefficient", "0.001");
    f.setText("surtemp", "-30");
    f.click("Command1");
    EXPECT_EQ(f.text("temperature1"), outlet);
    EXPECT_EQ(f.text("heatgain"), "0");
}

// With nothing typed in either direction, no Form3 control may show "nan" or "inf". rfind with
// position 0 tests whether the key starts with "Form3.".
TEST(GasLineDriver, NothingTypedNeverShowsNaN)
{
    for (const char* menuItem : {"CForward", "CBackward"}) {
        const DriverOutput out = runDriver(std::string("click MDIForm1.") + menuItem + "\nclick Form3.Command1\n");
        EXPECT_EQ(out.failures, 0);
        for (const auto& [key, text] : out.controls) {
            if (key.rfind("Form3.", 0) != 0) continue;
            EXPECT_EQ(text.find("nan"), std::string::npos) << key;
            EXPECT_EQ(text.find("inf"), std::string::npos) << key;
        }
    }
}
