// Calculate of the two omega-method forms through the test driver: Form2
// (type 2, saturated inlet) and Form3 (type 1, subcooled liquid that flashes),
// in SI and English units, with the back-pressure, conventional-valve,
// subcooling-region and orifice branches.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "relief_valve/two_phase_type2_form.h"
#include "shell/core/program.h"
#include "test_util.h"

using relief_valve::testing::runDriver;

namespace {

using Lines = std::vector<std::pair<std::string, std::string>>;

struct SizingCase {
    const char* name;
    const char* open;   // main-window item
    const char* form;
    bool english;
    Lines inputs;                     // box (or list entry) = text, in this order
    std::vector<std::string> extra;   // "answer ..." lines before Calculate
    Lines expected;
    std::vector<std::string> messages;
};

std::string script(const SizingCase& c)
{
    std::string s = std::string("click MDIForm1.") + c.open + "\n";
    if (c.english) s += std::string("click ") + c.form + ".CEngUnit\n";
    for (const auto& [box, text] : c.inputs) s += std::string(c.form) + "." + box + "=" + text + "\n";
    for (const auto& e : c.extra) s += e + "\n";
    s += std::string("click ") + c.form + ".calculate\n";
    return s;
}

void check(const SizingCase& c)
{
    SCOPED_TRACE(c.name);
    const auto run = runDriver(script(c));
    EXPECT_EQ(run.failures, 0) << run.errors;
    for (const auto& [box, text] : c.expected) EXPECT_EQ(run[std::string(c.form) + "." + box], text) << box;
    EXPECT_EQ(run.messages, c.messages);
}

const char* kConventionalMessage = "Conventional PRV is not suitable\\nRecalculate using Balanced Bellow PRV";

// Form2, SI, critical flow. Worked by hand:
//   W  = 10000 / 0.4536 = 22045.8553791887 lb/h
//   v0 = 0.05 x 16.01873 = 0.8009365 ft3/lb;  v9 = 0.06 x 16.01873 = 0.9611238
//   P0 = ((10/100 + 1) x 1000 + 101.3) / 6.893 = 174.278253300450 psia
//   Pa = (50 + 101.3) / 6.893 = 21.9497896416654 psia
//   omega = 9 x (0.9611238 / 0.8009365 - 1) = 1.8
//   eta_c: Newton on eta^2 (1-w)^2 - 4 eta (w^2-w) + 2 w^2 ln eta + 3 w^2 - 2 w
//          from 0.1, damped, -> 0.679990532...
//   Pc = 174.278... x 0.67999 = 118.5076 psia > Pa: critical
//   G  = 68.09 x 0.67999 x sqrt(174.278 / (0.8009365 x 1.8)) = 509.06 lb/(s ft2)
//   A  = 0.04 x 22045.86 / (0.85 x 1 x 1 x 509.06) = 2.0380 in2 -> L (2.853)
//   SI: A x 645.16 = 1314.81 mm2; critpr 118.5076 x 6.8947 = 817.1 kPa
//   maxflow = 2.853 x 22045.86 / 2.0380 lb/h x 0.4536 = 13999 kg/h
const SizingCase kType2Cases[] = {
    {"SI critical",
     "CType2",
     "Form2",
     false,
     {{"massflow", "10000"}, {"twophspvol", "0.05"}, {"setpress", "1000"}, {"lowspvol", "0.06"},
      {"backpress", "50"}, {"overpress", "10"}},
     {},
     {{"massflow", "10000"}, {"twophspvol", "0.05"}, {"setpress", "1000"}, {"lowspvol", "0.06"},
      {"backpress", "50"}, {"revpress", "1100"}, {"omega", "1.8"}, {"critprratio", "0.68"}, {"critpr", "817.1"},
      {"Label53", "Critical"}, {"backprratio", "0.1259"}, {"flux", "2485.76"}, {"prcorrection", "1"},
      {"comcorrection", "1"}, {"area", "1314.81"}, {"asmearea", "1460.9"}, {"Label57", "L Orifice"},
      {"Label25", "L Orifice"}, {"actarea", "1840.64"}, {"asmeactarea", "2045.16"}, {"maxflow", "13999"},
      {"asmemaxflow", "13999"}},
     {}},
    {"English subcritical, pilot operated, rupture disk",
     "CType2",
     "Form2",
     true,
     {{"massflow", "20000"}, {"twophspvol", "0.5"}, {"setpress", "100"}, {"lowspvol", "0.55"},
      {"backpress", "90"}, {"overpress", "10"}, {"Combo2", "Pilot Operated"}, {"Combo4", "Yes"}},
     {},
     {{"revpress", "110"}, {"omega", "0.9"}, {"critprratio", "0.5929"}, {"critpr", "73.9"},
      {"Label53", "Subcritical"}, {"backprratio", "0.8396"}, {"flux", "540.3"}, {"prcorrection", "1"},
      {"comcorrection", "0.9"}, {"area", "1.94"}, {"asmearea", "2.15"}, {"Label57", "L Orifice"},
      {"Label25", "L Orifice"}, {"actarea", "2.85"}, {"asmeactarea", "3.17"}, {"maxflow", "29481"},
      {"asmemaxflow", "29481"}, {"backpress", "90"}},
     {}},
    // omega = 1: 1 + 2 ln eta = 0, eta = exp(-0.5) = 0.60653.
    {"omega 1",
     "CType2",
     "Form2",
     true,
     {{"massflow", "1000"}, {"twophspvol", "0.9"}, {"setpress", "100"}, {"lowspvol", "1.0"}, {"backpress", "5"},
      {"overpress", "10"}},
     {},
     {{"omega", "1"}, {"critprratio", "0.6065"}, {"critpr", "75.6"}, {"Label53", "Critical"}, {"flux", "486.12"},
      {"area", "0.1"}, {"asmearea", "0.11"}, {"Label57", "D Orifice"}, {"actarea", "0.11"}, {"maxflow", "1136"},
      {"Label25", "D Orifice"}, {"asmeactarea", "0.15"}, {"asmemaxflow", "1395"}, {"lowspvol", "1"}},
     {}},
    // omega = 0: each Newton step halves eta, no convergence in 100 steps:
    // eta_c counts 0, Pc = 0, subcritical with G = 68.09 sqrt(2 (1 - eta_a)) sqrt(P0 / v0).
    {"omega 0 does not converge",
     "CType2",
     "Form2",
     true,
     {{"massflow", "1000"}, {"twophspvol", "0.9"}, {"setpress", "100"}, {"lowspvol", "0.9"}, {"backpress", "5"},
      {"overpress", "10"}},
     {},
     {{"omega", "0"}, {"critprratio", "0"}, {"critpr", "0"}, {"Label53", "Subcritical"}, {"backprratio", "0.158"},
      {"flux", "1040.09"}, {"area", "0.05"}, {"Label57", "D Orifice"}, {"maxflow", "2431"}},
     {}},
    // Just above 26 in2: the effective column has no orifice, the ASME column (A / 0.9 <= 28.94) still T.
    {"effective column beyond T",
     "CType2",
     "Form2",
     true,
     {{"massflow", "269000"}, {"twophspvol", "0.5"}, {"setpress", "100"}, {"lowspvol", "0.55"},
      {"backpress", "90"}, {"overpress", "10"}, {"Combo2", "Pilot Operated"}, {"Combo4", "Yes"}},
     {},
     {{"area", "26.03"}, {"asmearea", "28.93"}, {"Label57", "Orifice exceeds T"}, {"actarea", "N/A"},
      {"maxflow", "N/A"}, {"Label25", "T Orifice"}, {"asmeactarea", "28.94"}, {"asmemaxflow", "269138"}},
     {}},
    // 51 % back pressure: the manufacturer's factor, as typed.
    {"Kb from the manufacturer",
     "CType2",
     "Form2",
     false,
     {{"massflow", "10000"}, {"twophspvol", "0.05"}, {"setpress", "1000"}, {"lowspvol", "0.06"},
      {"backpress", "510"}, {"overpress", "10"}, {"Combo2", "Balanced Bellow"}},
     {"answer 0.75"},
     {{"prcorrection", "0.75"}, {"backprratio", "0.5089"}, {"area", "1753.08"}, {"asmearea", "1947.87"},
      {"Label57", "L Orifice"}, {"maxflow", "10499"}},
     {}},
    // 15 % with a conventional valve: the message; the sizing boxes of a
    // fresh form show 0 and the orifice labels stay empty.
    {"conventional valve refused",
     "CType2",
     "Form2",
     false,
     {{"massflow", "10000"}, {"twophspvol", "0.05"}, {"setpress", "1000"}, {"lowspvol", "0.06"},
      {"backpress", "150"}, {"overpress", "10"}},
     {},
     {{"revpress", "1100"}, {"omega", "1.8"}, {"critprratio", "0.68"}, {"critpr", "817.1"}, {"backprratio", "0.2092"},
      {"backpress", "150"}, {"massflow", "10000"}, {"flux", "0"}, {"area", "0"}, {"asmearea", "0"}, {"actarea", "0"},
      {"maxflow", "0"}, {"Label53", ""}, {"Label57", ""}, {"Label25", ""}, {"prcorrection", "1"}},
     {kConventionalMessage}},
};

TEST(TwoPhaseType2Sizing, GoldenCases)
{
    for (const auto& c : kType2Cases) check(c);
}

// Form3, SI, low subcooling. Worked by hand:
//   W = 20000 / 0.4536 = 44091.71 lb/h; rho0 = 800 / 16.019 = 49.9407 lb/ft3;
//   rho9 = 650 / 16.019 = 40.5768; P0 = (1.1 x 1000 + 101.3) / 6.893 = 174.2783 psia;
//   Ps = (1000 + 101.3) / 6.893 = 159.7708 psia; Pa = 21.9498 psia
//   omega = 9 (49.9407 / 40.5768 - 1) = 2.0769; eta_st = 2w / (2w + 1) = 0.8059
//   eta_s = 0.91676; eta_st P0 = 140.45 < Ps: low subcooling, Kd 0.85
//   eta_c = eta_s (2w / (2w - 1)) (1 - sqrt(1 - (2w - 1) / (2w eta_s))) = 0.70686
//   Pc = 123.19 > Pa: critical, eta = eta_c
//   G = 68.09 sqrt(2 (1 - eta_s) + 2 [w eta_s ln(eta_s / eta) - (w - 1)(eta_s - eta)])
//       sqrt(P0 rho0) / (w (eta_s / eta - 1) + 1) = 3297.99 lb/(s ft2) -> x 4.883 = 16104.1
//   Q = W / rho0 x 0.124675 = 110.07 gpm; A = 0.3208 Q rho0 / (G Kc Kb Kd) = 0.62907 in2
//   -> 405.85 mm2, H orifice (0.785 in2)
const SizingCase kType1Cases[] = {
    {"SI low subcooling",
     "CType1",
     "Form3",
     false,
     {{"massflow", "20000"}, {"liqdensity", "800"}, {"setpress", "1000"}, {"bubbpress", "1000"},
      {"lowdensity", "650"}, {"backpress", "50"}, {"overpress", "10"}},
     {},
     {{"massflow", "20000"}, {"liqdensity", "800"}, {"setpress", "1000"}, {"bubbpress", "1000"},
      {"lowdensity", "650"}, {"backpress", "50"}, {"revpress", "1100"}, {"omega", "2.077"}, {"etast", "0.806"},
      {"Label44", "Low subcooling"}, {"discoff", "0.85"}, {"etas", "0.917"}, {"critprratio", "0.707"},
      {"Label48", "Critical flow"}, {"backprratio", "0.126"}, {"flux", "16104.1"}, {"prcorrection", "1"},
      {"comcorrection", "1"}, {"area", "405.85"}, {"asmearea", "450.95"}, {"Label57", "H Orifice"},
      {"Label36", "H Orifice"}, {"actarea", "506.45"}, {"asmeactarea", "563.22"}, {"maxflow", "24957"},
      {"asmemaxflow", "24980"}},
     {}},
    {"SI high subcooling",
     "CType1",
     "Form3",
     false,
     {{"massflow", "20000"}, {"liqdensity", "800"}, {"setpress", "1000"}, {"bubbpress", "900"},
      {"lowdensity", "500"}, {"backpress", "50"}, {"overpress", "10"}},
     {},
     {{"omega", "5.4"}, {"etast", "0.915"}, {"Label44", "High subcooling"}, {"discoff", "0.65"}, {"etas", "0.834"},
      {"critprratio", "0.834"}, {"Label48", "Critical flow"}, {"flux", "17899.92"}, {"area", "477.49"},
      {"asmearea", "530.54"}, {"Label57", "H Orifice"}, {"maxflow", "21213"}, {"asmemaxflow", "21232"}},
     {}},
    {"SI low subcooling, subcritical",
     "CType1",
     "Form3",
     false,
     {{"massflow", "20000"}, {"liqdensity", "800"}, {"setpress", "1000"}, {"bubbpress", "1000"},
      {"lowdensity", "650"}, {"backpress", "1080"}, {"overpress", "10"}, {"Combo2", "Pilot Operated"}},
     {},
     {{"Label48", "Subcritical flow"}, {"backprratio", "0.983"}, {"flux", "7474.68"}, {"area", "874.41"},
      {"Label57", "K Orifice"}, {"actarea", "1185.8"}, {"maxflow", "27123"}, {"asmeactarea", "1317.42"},
      {"asmemaxflow", "27120"}, {"backpress", "1080"}},
     {}},
    {"English high subcooling",
     "CType1",
     "Form3",
     true,
     {{"massflow", "50000"}, {"liqdensity", "50"}, {"setpress", "150"}, {"bubbpress", "140"}, {"lowdensity", "30"},
      {"backpress", "20"}, {"overpress", "10"}, {"Combo2", "Balanced Bellow"}},
     {},
     {{"revpress", "165"}, {"omega", "6"}, {"etast", "0.923"}, {"Label44", "High subcooling"}, {"discoff", "0.65"},
      {"etas", "0.861"}, {"critprratio", "0.861"}, {"Label48", "Critical flow"}, {"backprratio", "0.193"},
      {"flux", "3404.72"}, {"area", "0.9"}, {"asmearea", "1"}, {"Label57", "J Orifice"}, {"actarea", "1.29"},
      {"Label36", "J Orifice"}, {"asmeactarea", "1.43"}, {"maxflow", "71213"}, {"backpress", "20"}},
     {}},
    {"English high subcooling, subcritical",
     "CType1",
     "Form3",
     true,
     {{"massflow", "50000"}, {"liqdensity", "50"}, {"setpress", "150"}, {"bubbpress", "140"}, {"lowdensity", "30"},
      {"backpress", "145"}, {"overpress", "10"}, {"Combo2", "Pilot Operated"}},
     {},
     {{"Label48", "Subcritical flow"}, {"flux", "3045.27"}, {"area", "1.01"}, {"maxflow", "63695"}},
     {}},
    // pct 50 on the liquid line: 1.1393 - 0.00929 x 50 = 0.6748; rupture disk 0.9.
    {"pct 50, rupture disk",
     "CType1",
     "Form3",
     false,
     {{"massflow", "20000"}, {"liqdensity", "800"}, {"setpress", "1000"}, {"bubbpress", "1000"},
      {"lowdensity", "650"}, {"backpress", "500"}, {"overpress", "10"}, {"Combo2", "Balanced Bellow"},
      {"Combo4", "Yes"}},
     {},
     {{"prcorrection", "0.675"}, {"comcorrection", "0.9"}, {"area", "668.27"}, {"Label57", "J Orifice"},
      {"maxflow", "24850"}},
     {}},
    {"pct 15 exactly, Kb 1",
     "CType1",
     "Form3",
     false,
     {{"massflow", "20000"}, {"liqdensity", "800"}, {"setpress", "1000"}, {"bubbpress", "1000"},
      {"lowdensity", "650"}, {"backpress", "150"}, {"overpress", "10"}, {"Combo2", "Balanced Bellow"}},
     {},
     {{"prcorrection", "1"}, {"area", "405.85"}},
     {}},
    {"a typed discharge coefficient stays",
     "CType1",
     "Form3",
     false,
     {{"massflow", "20000.4"}, {"liqdensity", "800"}, {"setpress", "1000.04"}, {"bubbpress", "1000"},
      {"lowdensity", "650"}, {"backpress", "50"}, {"overpress", "10"}, {"discoff", "0.7"}},
     {},
     {{"discoff", "0.7"}, {"area", "492.81"}, {"maxflow", "20554"}, {"flux", "16104.98"}, {"massflow", "20000"},
      {"setpress", "1000"}},
     {}},
    {"conventional valve refused",
     "CType1",
     "Form3",
     false,
     {{"massflow", "20000"}, {"liqdensity", "800"}, {"setpress", "1000"}, {"bubbpress", "1000"},
      {"lowdensity", "650"}, {"backpress", "200"}, {"overpress", "10"}},
     {},
     {{"flux", "16104.1"}, {"prcorrection", "0.954"}, {"Label48", "Critical flow"}, {"area", "0"}, {"maxflow", "0"},
      {"Label57", ""}, {"Label36", ""}, {"backpress", "200"}},
     {kConventionalMessage}},
};

TEST(TwoPhaseType1Sizing, GoldenCases)
{
    for (const auto& c : kType1Cases) check(c);
}

TEST(TwoPhaseType2Sizing, CriticalRatioIteration)
{
    shell::ScriptUi ui;
    auto program = makeQuenridProgram(ui);
    auto& f = program->as<relief_valve::TwoPhaseType2Form>("Form2");
    // omega = 1 reduces the equation to 1 + 2 ln eta = 0.
    f.setText("omega", "1");
    const shell::Num eta = f.criticalPressureRatio();
    ASSERT_TRUE(eta.ok());
    EXPECT_NEAR(eta.value(), std::exp(-0.5), 1e-6);
    // The function is zero at the root, and the derivative matches a central difference.
    EXPECT_NEAR(f.criticalRatioFunction(eta).value(), 0, 1e-6);
    f.setText("omega", "2.5");
    const double h = 1e-6, x = 0.4;
    const double numeric =
        (f.criticalRatioFunction(shell::Num(x + h)).value() - f.criticalRatioFunction(shell::Num(x - h)).value()) /
        (2 * h);
    EXPECT_NEAR(f.criticalRatioDerivative(shell::Num(x)).value(), numeric, 1e-5);
    // omega = 0 never meets the tolerance: no value.
    f.setText("omega", "0");
    EXPECT_FALSE(f.criticalPressureRatio().ok());
    // omega read from a box that is no number: every step fails, the first test takes its Then branch.
    f.setText("omega", "abc");
    EXPECT_FALSE(f.criticalRatioFunction(shell::Num(0.5)).ok());
}

TEST(TwoPhaseSizing, KbQuestionCancelledOrNotANumber)
{
    for (const char* form : {"Form2", "Form3"}) {
        SCOPED_TRACE(form);
        const bool type2 = std::string(form) == "Form2";
        std::string s = std::string("click MDIForm1.") + (type2 ? "CType2" : "CType1") + "\n";
        const std::string f = std::string(form) + ".";
        if (type2)
            s += f + "massflow=10000\n" + f + "twophspvol=0.05\n" + f + "lowspvol=0.06\n";
        else
            s += f + "massflow=20000\n" + f + "liqdensity=800\n" + f + "lowdensity=650\n" + f + "bubbpress=1000\n";
        s += f + "setpress=1000\n" + f + "backpress=600\n" + f + "overpress=10\n" + f + "Combo2=Balanced Bellow\n";
        s += "answer 0.8\nclick " + f + "calculate\n";
        // The second time the box is cancelled: Kb is empty, the area keeps its text.
        s += f + "backpress=600\n" + f + "setpress=1000\nanswer\nclick " + f + "calculate\n";
        const auto run = runDriver(s);
        EXPECT_EQ(run[f + "prcorrection"], "0");
        EXPECT_NE(run[f + "area"], "0");
        EXPECT_NE(run[f + "area"], "");
        EXPECT_TRUE(run.messages.empty());
    }
}

TEST(TwoPhaseSizing, EmptyFormNeverFailsLoudly)
{
    for (const char* open : {"CType1", "CType2"}) {
        SCOPED_TRACE(open);
        const std::string form = std::string(open) == "CType1" ? "Form3" : "Form2";
        const auto run = runDriver(std::string("click MDIForm1.") + open + "\nclick " + form + ".calculate\nclick " +
                                   form + ".calculate\n");
        EXPECT_EQ(run.failures, 0);
        EXPECT_TRUE(run.messages.empty());
        for (const auto& [key, text] : run.controls) {
            if (key.rfind(form + ".", 0) != 0) continue;
            EXPECT_EQ(text.find("nan"), std::string::npos) << key;
            EXPECT_EQ(text.find("inf"), std::string::npos) << key;
        }
        EXPECT_EQ(run[form + ".massflow"], "0");
        EXPECT_EQ(run[form + ".prcorrection"], "1");
    }
}

TEST(TwoPhaseType1Sizing, DefaultCoefficientStaysForTheNextCalculation)
{
    // First click: low subcooling fills 0.85. Second click, high subcooling: 0.85 stays.
    const auto run = runDriver(
        "click MDIForm1.CType1\nForm3.massflow=20000\nForm3.liqdensity=800\nForm3.setpress=1000\n"
        "Form3.bubbpress=1000\nForm3.lowdensity=650\nForm3.backpress=50\nForm3.overpress=10\nclick Form3.calculate\n"
        "Form3.bubbpress=900\nForm3.lowdensity=500\nclick Form3.calculate\n");
    EXPECT_EQ(run["Form3.Label44"], "High subcooling");
    EXPECT_EQ(run["Form3.discoff"], "0.85");
}

}  // namespace
