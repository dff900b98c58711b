// Golden cases of the liquid-line calculation, run through the test driver.
// Expected texts are worked by hand from the calculation's steps, in their
// order, reading back the rounded texts where the calculation does:
// Re as a whole number, f with four decimals, velocity with three, K_pipe,
// the volume flow and the total with two.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hydraulics/tests/run_script.h"

using hydraulics::testing::DriverOutput;
using hydraulics::testing::runDriver;

namespace {

using Boxes = std::vector<std::pair<std::string, std::string>>;

std::string script(const Boxes& boxes, bool english)
{
    std::string s = "click MDIForm1.CLiquid\n";
    if (english) s += "click Form2.CEngUnit\n";
    for (const auto& [box, text] : boxes) s += "Form2." + box + "=" + text + "\n";
    s += "click Form2.calculate\n";
    return s;
}

struct GoldenCase {
    const char* name;
    bool english;
    Boxes inputs;
    Boxes expected;
};

void expectBoxes(const DriverOutput& out, const Boxes& expected, const char* name)
{
    for (const auto& [box, text] : expected) EXPECT_EQ(out["Form2." + box], text) << name << ": " << box;
}

const Boxes kFittingsNone = {
    {"welded1", "0"}, {"welded2", "0"},   {"welded3", "0"},   {"welded4", "0"},   {"tee", "0"},
    {"runThrough", "0"}, {"gateFull", "0"}, {"gateLess", "0"}, {"globeStd", "0"}, {"globeAngle", "0"},
    {"butterfly", "0"}, {"checkLift", "0"}, {"checkSwing", "0"}, {"entrance", "0"}, {"exit1", "0"},
};

Boxes with(Boxes base, const Boxes& more)
{
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

}  // namespace

// SI, turbulent, every term in use: design factor 1.2, reducer, expander,
// control valve, additional K and additional drop.
//   A = (3.14159/4)(102.3/1000)^2 = 0.008219412602775 m2
//   Q = 36000/998 = 36.0721442885772 m3/h -> "36.07"
//   v = (Q/A)/3600 = 1.21907009228097 m/s -> "1.219"
//   Re = ((((102.3/1000) v) 998) 1000)/1.1 = 113146.77 -> "113147"
//   Colebrook (e 0.046, D 102.3, Re 113147) converges to 0.00489... -> "0.0049"
//   K_pipe = ((((1.2 x 4) 0.0049) 1000) 150)/102.3 = 34.4868 -> "34.49"
//   dP_pipe = (998 (1.219^2 x 34.49))/2000 = 25.5741 -> "25.57"
//   t/D = 25.4/102.3; elbows 1.65990, tees 1.18518, gate/globe 5.26138,
//   butterfly/check 2.20483, entrance 0.62556, exit 1.24829,
//   reducer beta 77.9/102.3: 0.38248, expander beta 102.3/128.2: 0.32379;
//   K_fit = 1.2 x 12.8914 = 15.4697 -> "15.47"
//   K_total = 34.4868 + 15.4697 + 0.5 = 50.4565 -> "50.46"
//   dP_fit = ((15.4697 + 0.5) 1.219^2 x 998)/2000 = 11.8414 -> "11.84"
//   dP_valve = (36.07/120)^2 (998 x 0.1337) = 12.0557 -> "12.06"
//   dP_elev = ((998 x 12) 9.81)/1000 = 117.48456 -> "117.48"
//   VH: reducer (998/2000)(u_r^2 - 1.219^2) with u_r = (36.07/A_r)/3600,
//   A_r = (pi/4)(0.0779)^2: +1.4638; expander (A_e = (pi/4)(0.1282)^2): -0.4409;
//   sum 1.02291 -> "1.02"
//   dP_total = 25.5741 + 11.8414 + 12.0557 + 1.0229 + 117.4846 + 10 = 177.9787 -> "177.98"
//   head = ((177.98/9.81) 1000)/998 = 18.1791 -> "18.18"
//   per 100 m = ((25.5741 x 100)/150)/1.2 = 14.2079... -> "14.21"
// English, turbulent: lb/h, lb/ft3, ft, in, psi.
//   A = (3.14159/4)(4.026/12)^2 = 0.088404539 ft2; Q = 80000/62.3 = 1284.109 ft3/h
//   v = (Q/A)/3600 = 4.03483 ft/s -> "4.035"
//   Re = (((4.026/12) v) 62.3)/(1 x 0.000672) = 125497.8 -> "125498"
//   f -> "0.0049"; K_pipe = (((4 x 0.0049) 12) 500)/4.026 = 29.2101 -> "29.21"
//   dP_pipe = (62.3 (4.035^2 x 29.21))/(2 x 32.185 x 144) = 3.1964 psi -> "3.2"
//   t = 1: elbows 0.95541, gate 0.25446, checks 1.88453, entrance 0.62547,
//   exit 1.24839, reducer beta 3.068/4.026: 0.38058; K_fit 5.34883 -> "5.35"
//   dP_fit = (5.34883 x 4.035^2 x 62.3)/9269.28 = 0.5853 -> "0.59"
//   dP_valve = ((1284.11/35.315)/150)^2 ((62.3 x 16.019) 0.1337)/6.893 = 1.1375 -> "1.14"
//   dP_elev = (62.3 x -20)/144 = -8.6528 -> "-8.65"
//   VH reducer ((62.3/2)/32.185)/144 (u_r^2 - 4.035^2) = 0.21504 -> "0.22"
//   total = 3.1964 + 0.5853 + 1.1375 + 0.2150 - 8.6528 + 1.5 = -2.0185 -> "-2.02"
//   head = (-2.02 x 144)/62.3 = -4.669 ft -> "-4.67"; per 100 ft = (3.1964 x 100)/500 = 0.6393 -> "0.64"
// SI, laminar, with blank boxes that the calculation fills with "0".
//   A = (pi/4)(0.0525)^2 = 0.00216475 m2, Q = 5000/900 = 5.5556 -> "5.56"
//   v = 0.712881 -> "0.713"; Re = ((((52.5/1000) v) 900) 1000)/200 = 168.418 -> "168"
//   f = 16/168 = 0.095238 -> "0.0952"
//   K_pipe = (((4 x 0.0952) 1000) 100)/52.5 = 725.333 -> "725.33"
//   dP_pipe = (900 (0.713^2 x 725.33))/2000 = 165.93 -> "165.93"
//   elbows 2 x (800/168 + 0.25 (1 + 25.4/52.5)) = 10.2657, gate 1.93410,
//   entrance 1.69429, exit 1.48381; K_fit 15.3779 -> "15.38"
//   dP_fit = (15.3779 x 0.713^2 x 900)/2000 = 3.5179 -> "3.52"
//   total 169.4488 -> "169.45"; head ((169.45/9.81) 1000)/900 = 19.1924 -> "19.19"
TEST(LiquidLine, GoldenCases)
{
    const GoldenCase cases[] = {
        {"SI turbulent",
         false,
         {{"massFlow", "36000"}, {"density", "998"},    {"viscosity", "1.1"},   {"pressure", "500"},
          {"length", "150"},     {"elevation", "12"},   {"roughness", "0.046"}, {"pipeId", "102.3"},
          {"valveCv", "120"},    {"reducer", "77.9"},   {"expander", "128.2"},  {"addDrop", "10"},
          {"factor", "1.2"},     {"welded1", "0"},      {"welded2", "2"},       {"welded3", "4"},
          {"welded4", "0"},      {"tee", "1"},          {"runThrough", "2"},    {"gateFull", "2"},
          {"gateLess", "0"},     {"globeStd", "1"},     {"globeAngle", "0"},    {"butterfly", "1"},
          {"checkLift", "0"},    {"checkSwing", "1"},   {"entrance", "1"},      {"exit1", "1"},
          {"additionalk", "0.5"}},
         {{"flow", "36.07"},         {"velocity", "1.219"},    {"reynoldNo", "113147"},   {"frictionFact", "0.0049"},
          {"pipek", "34.49"},        {"fittingsk", "15.47"},   {"totalk", "50.46"},       {"dropPipe", "25.57"},
          {"dropFittings", "11.84"}, {"dropValve", "12.06"},   {"velocityHead", "1.02"},  {"dropElevation", "117.48"},
          {"dropTotal", "177.98"},   {"headTotal", "18.18"},   {"dropPerunit", "14.21"}}},
        {"English turbulent",
         true,
         {{"massFlow", "80000"}, {"density", "62.3"},  {"viscosity", "1"},        {"pressure", "100"},
          {"length", "500"},     {"elevation", "-20"}, {"roughness", "0.0018"},   {"pipeId", "4.026"},
          {"valveCv", "150"},    {"reducer", "3.068"}, {"expander", "0"},         {"addDrop", "1.5"},
          {"factor", "1"},       {"welded3", "3"},     {"gateFull", "2"},         {"checkSwing", "1"},
          {"entrance", "1"},     {"exit1", "1"}},
         {{"flow", "1284.11"},      {"velocity", "4.035"},    {"reynoldNo", "125498"},   {"frictionFact", "0.0049"},
          {"pipek", "29.21"},       {"fittingsk", "5.35"},    {"totalk", "34.56"},       {"dropPipe", "3.2"},
          {"dropFittings", "0.59"}, {"dropValve", "1.14"},    {"velocityHead", "0.22"},  {"dropElevation", "-8.65"},
          {"dropTotal", "-2.02"},   {"headTotal", "-4.67"},   {"dropPerunit", "0.64"}}},
        {"SI laminar with blanks",
         false,
         {{"massFlow", "5000"}, {"density", "900"}, {"viscosity", "200"}, {"length", "100"},
          {"elevation", ""},    {"roughness", "0.046"}, {"pipeId", "52.5"}, {"reducer", ""},
          {"addDrop", ""},      {"welded1", ""},    {"welded3", "2"},     {"gateFull", "1"},
          {"entrance", "1"},    {"exit1", "1"},     {"additionalk", ""}},
         {{"flow", "5.56"},          {"velocity", "0.713"},   {"reynoldNo", "168"},      {"frictionFact", "0.0952"},
          {"pipek", "725.33"},       {"fittingsk", "15.38"},  {"totalk", "740.71"},      {"dropPipe", "165.93"},
          {"dropFittings", "3.52"},  {"dropValve", "0"},      {"velocityHead", "0"},     {"dropElevation", "0"},
          {"dropTotal", "169.45"},   {"headTotal", "19.19"},  {"dropPerunit", "165.93"},
          // blank-to-zero
          {"elevation", "0"}, {"reducer", "0"}, {"addDrop", "0"}, {"welded1", "0"}, {"additionalk", "0"}}},
    };
    for (const auto& c : cases) {
        const DriverOutput out = runDriver(script(c.inputs, c.english));
        EXPECT_EQ(out.failures, 0) << c.name;
        EXPECT_TRUE(out.messages.empty()) << c.name;
        expectBoxes(out, c.expected, c.name);
    }
}

// The friction factor is chosen by the Reynolds number as shown: 2100 is
// turbulent (Colebrook), 2099 laminar (16/Re).
//   D 100 mm, 1000 kg/m3, 1 cP: Re = 100000 v, v = (Q / 0.007853975)/3600.
//   593.76 kg/h: Re = 2099.998 -> "2100" -> Colebrook(2100, 0.046, 100) = 0.012256 -> "0.0123"
//   593.70 kg/h: Re = 2099.786 -> "2100" -> "0.0123" too (the shown value decides)
//   593.48 kg/h: Re = 2099.008 -> "2099" -> 16/2099 = 0.0076227 -> "0.0076"
TEST(LiquidLine, ReynoldsNumber2100IsTurbulent)
{
    const std::pair<const char*, const char*> cases[][2] = {
        {{"593.76", "2100"}, {"frictionFact", "0.0123"}},
        {{"593.70", "2100"}, {"frictionFact", "0.0123"}},
        {{"593.48", "2099"}, {"frictionFact", "0.0076"}},
    };
    for (const auto& c : cases) {
        const Boxes in = with(kFittingsNone, {{"massFlow", c[0].first}, {"density", "1000"}, {"viscosity", "1"},
                                              {"length", "10"}, {"roughness", "0.046"}, {"pipeId", "100"}});
        const DriverOutput out = runDriver(script(in, false));
        EXPECT_EQ(out["Form2.reynoldNo"], c[0].second) << c[0].first;
        EXPECT_EQ(out["Form2.frictionFact"], c[1].second) << c[0].first;
    }
}

TEST(LiquidLine, DesignFactorBelowOneStopsWithItsMessage)
{
    for (const char* factor : {"0.99", "", "abc", "-1"}) {
        const DriverOutput out = runDriver(script({{"factor", factor},
                                                   {"massFlow", "36000"},
                                                   {"density", "998"},
                                                   {"viscosity", "1"},
                                                   {"pipeId", "102.3"},
                                                   {"elevation", ""}},
                                                  false));
        ASSERT_EQ(out.messages.size(), 1u) << factor;
        EXPECT_EQ(out.messages[0], "Design factor can't be less than 1");
        EXPECT_EQ(out["Form2.flow"], "");
        EXPECT_EQ(out["Form2.elevation"], "") << "nothing is filled in before the check";
    }
    const DriverOutput ok = runDriver(script({{"factor", "1"}}, false));
    EXPECT_TRUE(ok.messages.empty());
}

// An empty roughness in turbulent flow: Colebrook cannot converge, the
// friction-factor box keeps the text of the earlier Click, and the later
// steps use it.
TEST(LiquidLine, FailedColebrookKeepsTheFrictionFactorBox)
{
    const Boxes in = with(kFittingsNone, {{"massFlow", "36000"}, {"density", "998"}, {"viscosity", "1.1"},
                                          {"length", "150"}, {"roughness", "0.046"}, {"pipeId", "102.3"}});
    std::string s = script(in, false);
    s += "Form2.roughness=\nForm2.length=300\nclick Form2.calculate\n";
    const DriverOutput out = runDriver(s);
    EXPECT_EQ(out["Form2.frictionFact"], "0.0049");
    // K_pipe from the kept 0.0049: (((1 x 4) 0.0049) 1000) 300 / 102.3 = 57.478 -> "57.48"
    EXPECT_EQ(out["Form2.pipek"], "57.48");

    // On a fresh form the box stays empty and K_pipe fails: it counts 0.
    const DriverOutput fresh = runDriver(script(with(in, {{"roughness", ""}}), false));
    EXPECT_EQ(fresh["Form2.frictionFact"], "");
    EXPECT_EQ(fresh["Form2.pipek"], "0");
    EXPECT_EQ(fresh["Form2.dropPipe"], "0");
}

// Empty inputs: no message; every working value computed from a missing
// input counts 0, and a box that the failing statement writes keeps its text.
TEST(LiquidLine, EmptyInputsGiveZeroBasedResults)
{
    const DriverOutput out = runDriver("click MDIForm1.CLiquid\nclick Form2.calculate\n");
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(out["Form2.flow"], "0");
    EXPECT_EQ(out["Form2.velocity"], "0");
    EXPECT_EQ(out["Form2.reynoldNo"], "0");
    EXPECT_EQ(out["Form2.frictionFact"], "");  // 16 / 0 fails: the box keeps its text
    EXPECT_EQ(out["Form2.dropValve"], "0");
    EXPECT_EQ(out["Form2.dropTotal"], "0");
    EXPECT_EQ(out["Form2.headTotal"], "");  // written directly from a failing statement
    for (const auto& [key, text] : out.controls) {
        EXPECT_EQ(text.find("nan"), std::string::npos) << key;
        EXPECT_EQ(text.find("inf"), std::string::npos) << key;
    }
}

// Zero flow: Re = 0 fails 16/Re and every fittings group that divides by
// Re; the exit, reducer and expander terms still count.
//   exit 1 x (1 + 25.4/50.8) = 1.5; reducer beta 0.5: 3.6732; K_fit = 5.1732 -> "5.17"
TEST(LiquidLine, ZeroFlowKeepsTheTermsWithoutReynolds)
{
    const Boxes in = with(kFittingsNone, {{"massFlow", "0"}, {"density", "1000"}, {"viscosity", "1"},
                                          {"length", "10"}, {"roughness", "0.046"}, {"pipeId", "50.8"},
                                          {"welded3", "3"}, {"exit1", "1"}, {"reducer", "25.4"}});
    const DriverOutput out = runDriver(script(in, false));
    EXPECT_EQ(out["Form2.reynoldNo"], "0");
    EXPECT_EQ(out["Form2.fittingsk"], "5.17");
}

TEST(LiquidLine, ReducerEqualToPipeIsNoLossAndValveZeroSkips)
{
    // Reducer beta = 1: coefficient 0; velocity-head term u^2 - u^2 = 0.
    //   A = (pi/4)(0.1)^2; v = (36/A)/3600 = 1.27324 -> "1.273"
    //   the velocity head uses Qs "36" and u "1.273": (1000/2000)((1.27324..)^2 - 1.273^2) = 0.0003 -> "0"
    const Boxes in = with(kFittingsNone, {{"massFlow", "36000"}, {"density", "1000"}, {"viscosity", "1"},
                                          {"length", "100"}, {"roughness", "0.046"}, {"pipeId", "100"},
                                          {"reducer", "100"}, {"valveCv", "0"}, {"factor", "1"}});
    const DriverOutput out = runDriver(script(in, false));
    EXPECT_EQ(out["Form2.fittingsk"], "0");
    EXPECT_EQ(out["Form2.velocityHead"], "0");
    EXPECT_EQ(out["Form2.dropValve"], "0");
}

TEST(LiquidLine, InletPressureChangesNothing)
{
    const Boxes in = with(kFittingsNone, {{"massFlow", "36000"}, {"density", "998"}, {"viscosity", "1.1"},
                                          {"length", "150"}, {"roughness", "0.046"}, {"pipeId", "102.3"}});
    const DriverOutput a = runDriver(script(with(in, {{"pressure", "100"}}), false));
    const DriverOutput b = runDriver(script(with(in, {{"pressure", "9000"}}), false));
    for (const char* box : {"dropPipe", "dropTotal", "headTotal", "dropPerunit"})
        EXPECT_EQ(a[std::string("Form2.") + box], b[std::string("Form2.") + box]) << box;
}

// Extreme and malformed inputs: the calculation finishes and no box shows
// a non-number.
TEST(LiquidLine, HostileInputsNeverShowNanOrInfinity)
{
    const char* values[] = {"1e308", "-1e308", "1e-320", "0", "-0", "abc", " 5 ", "1e400", "-3", "2100", ""};
    const char* boxes[] = {"massFlow", "density", "viscosity", "length", "roughness", "pipeId",
                           "reducer",  "expander", "valveCv", "elevation", "welded1", "factor"};
    for (const char* v : values) {
        for (const char* box : boxes) {
            const Boxes in = {{"massFlow", "36000"}, {"density", "998"},  {"viscosity", "1.1"},
                              {"length", "150"},     {"roughness", "0.046"}, {"pipeId", "102.3"},
                              {"reducer", "77.9"},   {"expander", "128.2"}, {"valveCv", "120"},
                              {box, v}};
            const DriverOutput out = runDriver(script(in, false));
            EXPECT_EQ(out.failures, 0);
            for (const auto& [key, text] : out.controls) {
                if (key.rfind("Form2.", 0) != 0) continue;
                EXPECT_EQ(text.find("nan"), std::string::npos) << box << "=" << v << " " << key;
                EXPECT_EQ(text.find("inf"), std::string::npos) << box << "=" << v << " " << key;
            }
        }
    }
}
