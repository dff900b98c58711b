// Golden cases of the vapour relief-valve sizing, through the test driver.
// Every expected figure is worked by hand from the API 520 formulas with the
// form's own constants; values that pass between steps through a box are
// read back as their 15-digit text, and the shown results are rounded by the
// field's pattern at the end.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "test_util.h"

using relief_valve::testing::DriverRun;
using relief_valve::testing::runDriver;
using relief_valve::testing::VapourInputs;

namespace {

// The 15-digit text of a box read back as a number.
double box(double v)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return std::strtod(buf, nullptr);
}

struct Expected {
    const char* control;
    const char* text;
};

void expectAll(const DriverRun& run, std::initializer_list<Expected> expected)
{
    for (const auto& e : expected) EXPECT_EQ(run[std::string("Form6.") + e.control], e.text) << e.control;
}

VapourInputs siBase()
{
    VapourInputs in;
    in.massflow = "10000";  // kg/h
    in.setpress = "1000";   // kPag
    in.backpress = "50";    // kPag: 5 % of set
    in.temp = "100";        // deg C
    in.molwt = "20";
    in.compress = "0.9";
    in.spheatratio = "1.3";
    in.overpress = "10";
    return in;
}

}  // namespace

TEST(VapourSizing, SiCriticalConventional)
{
    // P1g = (10/100 + 1) x 1000 = 1100 kPag; P1 = 1201.3 kPaa
    // Pcf = 1201.3 x (2/2.3)^(1.3/0.3) = 1201.3 x 0.5457277 = 655.5827 kPaa
    // P2 = 50 + 101.3 = 151.3 <= Pcf: critical
    // C = 0.03948 x (1.3 x (2/2.3)^(2.3/0.3))^0.5 = 0.03948 x (1.3 x 0.342492)^0.5 = 0.0263435
    // s = (0.9 x 373 / 20)^0.5 = 16.785^0.5 = 4.096950
    // D = 1201.3 x (1 x (1 x (0.975 x 0.0263435))) = 30.85531
    // A = 10000 x 4.096950 / 30.85531 = 1327.794 mm2 -> L (1185.8 < A <= 1840.64)
    // A / 0.9 = 1475.327 mm2 -> L (1317.42 < x <= 2045.16)
    // Wmax = 1840.64 x 10000 / 1327.794 = 13862.39; 2045.16 x 10000 / 1475.327 = 13862.42
    const auto run = runDriver(siBase().script());
    EXPECT_TRUE(run.messages.empty());
    expectAll(run, {{"overpress", "10"},
                    {"revpress", "1100"},
                    {"critpress", "655.6"},
                    {"Label29", "Critical"},
                    {"coefficient", "0.0263"},
                    {"valuekb", "1"},
                    {"valuekc", "1"},
                    {"area", "1327.79"},
                    {"asmearea", "1475.33"},
                    {"Label35", "L Orifice"},
                    {"actarea", "1840.64"},
                    {"maxflow", "13862"},
                    {"Label21", "L Orifice"},
                    {"asmeactarea", "2045.16"},
                    {"asmemaxflow", "13862"}});

    // The same steps with plain doubles, each box read back at 15 digits.
    const double p1g = box(((10.0 / 100) + 1) * 1000);
    const double pcf = box(std::pow(2 / 2.3, 1.3 / 0.3) * (p1g + 101.3));
    const double c = box(0.03948 * std::pow(1.3 * std::pow(2 / 2.3, 2.3 / 0.3), 0.5));
    const double s = std::pow((0.9 * (100.0 + 273)) / 20, 0.5);
    const double d = (p1g + 101.3) * (1 * (1 * (0.975 * c)));
    const double a = box((10000 * s) / d);
    EXPECT_NEAR(pcf, 655.582726630836, 1e-9);
    EXPECT_NEAR(a, 1327.79434462677, 1e-8);
}

TEST(VapourSizing, SiSubcriticalBalancedBellowsWithRuptureDisk)
{
    // W 5000 kg/h, Pset 100 kPag, Pb 40 kPag (40 %), 60 deg C, M 18, Z 0.95, k 1.3
    // P1g = 110 kPag; P1 = 211.3; Pcf = 211.3 x 0.5457277 = 115.3121 kPaa
    // P2 = 141.3 > Pcf: subcritical
    // Kb (op 10, pct 40) = (-0.00025 x 1600 + 0.0045 x 40) + 1.09 = 0.87 (shown, not used)
    // r = 141.3 / 211.3 = 0.668717
    // a1 = (1 - r^(0.3/1.3)) / (1 - r) = (1 - 0.911321) / 0.331283 = 0.267684
    // a2 = 1.3 / 0.3 = 4.333333; a3 = r^(2/1.3) = 0.538447
    // F2 = (0.267684 x (4.333333 x 0.538447))^0.5 = 0.790303
    // q = (110 - 40) x (211.3 x 18) = 266238; s = (333 x 0.95 / 266238)^0.5 = 0.0344706
    // A = (s x 5000 x 17.9) / (0.9 x 0.975 x 0.790303) = 4448.682 mm2 -> Q
    // A / 0.9 = 4942.980 -> Q (4572.25 < x <= 7916.11)
    VapourInputs in;
    in.massflow = "5000";
    in.setpress = "100";
    in.backpress = "40";
    in.temp = "60";
    in.molwt = "18";
    in.compress = "0.95";
    in.spheatratio = "1.3";
    in.valveType = "Balanced Bellow";
    in.ruptureDisk = "Yes";
    const auto run = runDriver(in.script());
    EXPECT_TRUE(run.messages.empty());
    expectAll(run, {{"Label20", "Balanced Bellow"},
                    {"Label22", "Yes"},
                    {"revpress", "110"},
                    {"critpress", "115.3"},
                    {"Label29", "Subcritical"},
                    {"coefficient", "0.7903"},
                    {"valuekb", "0.87"},
                    {"valuekc", "0.9"},
                    {"area", "4448.68"},
                    {"asmearea", "4942.98"},
                    {"Label35", "Q Orifice"},
                    {"actarea", "7129.02"},
                    {"maxflow", "8013"},
                    {"Label21", "Q Orifice"},
                    {"asmeactarea", "7916.11"},
                    {"asmemaxflow", "8007"}});
}

TEST(VapourSizing, EnglishCritical)
{
    // W 20000 lb/h, Pset 150 psig, Pb 10 psig (6.67 %), 200 deg F, M 28, Z 0.95, k 1.4
    // P1g = 165 psig; P1 = 179.696 psia; Pcf = 179.696 x (2/2.4)^3.5 = 94.93012 psia
    // C = 520 x (1.4 x (2/2.4)^6)^0.5 = 520 x (1.4 x 0.334898)^0.5 = 356.0604
    // s = (0.95 x 660 / 28)^0.5 = 4.732109
    // D = 179.696 x 0.975 x 356.0604 = 62383.06
    // A = 20000 x 4.732109 / 62383.06 = 1.517114 in2 -> K (1.287 < A <= 1.838)
    // A / 0.9 = 1.685682 -> K (1.43 < x <= 2.042)
    // Wmax = 1.838 x 20000 / 1.517114 = 24230.2; 2.042 x 20000 / 1.685682 = 24227.6
    VapourInputs in;
    in.massflow = "20000";
    in.setpress = "150";
    in.backpress = "10";
    in.temp = "200";
    in.molwt = "28";
    in.compress = "0.95";
    in.spheatratio = "1.4";
    in.english = true;
    const auto run = runDriver(in.script());
    EXPECT_TRUE(run.messages.empty());
    expectAll(run, {{"Label23", "lb/h"},
                    {"revpress", "165"},
                    {"critpress", "94.9"},
                    {"Label29", "Critical"},
                    {"coefficient", "356.0604"},
                    {"valuekb", "1"},
                    {"valuekc", "1"},
                    {"area", "1.52"},
                    {"asmearea", "1.69"},
                    {"Label35", "K Orifice"},
                    {"actarea", "1.838"},
                    {"maxflow", "24230"},
                    {"Label21", "K Orifice"},
                    {"asmeactarea", "2.042"},
                    {"asmemaxflow", "24228"}});
}

TEST(VapourSizing, EnglishSubcritical)
{
    // W 8000 lb/h, Pset 15 psig, Pb 6 psig (40 %), 100 deg F, M 29, Z 1, k 1.4, bellows
    // P1g = 16.5 psig; P1 = 31.196; Pcf = 31.196 x 0.5282818 = 16.48028 psia
    // P2 = 20.696 > Pcf: subcritical; r = 20.696 / 31.196 = 0.663418
    // a1 = (1 - r^(0.4/1.4)) / (1 - r) = 0.328689; a2 = 3.5; a3 = r^(2/1.4) = 0.556430
    // F2 = (0.328689 x (3.5 x 0.556430))^0.5 = 0.800077; q = (16.5 - 6) x (31.196 x 29) = 9499.182
    // s = (560 x 1 / 9499.182)^0.5 = 0.242802
    // A = (s x 8000) / (1 x (0.975 x (0.800077 x 735))) = 3.387794 in2 -> M (2.853 < A <= 3.6)
    // A / 0.9 = 3.764215 -> M (3.17 < x <= 4); the M actual area is written "4"
    VapourInputs in;
    in.massflow = "8000";
    in.setpress = "15";
    in.backpress = "6";
    in.temp = "100";
    in.molwt = "29";
    in.compress = "1";
    in.spheatratio = "1.4";
    in.valveType = "Balanced Bellow";
    in.english = true;
    const auto run = runDriver(in.script());
    expectAll(run, {{"revpress", "16.5"},
                    {"critpress", "16.5"},
                    {"Label29", "Subcritical"},
                    {"coefficient", "0.8001"},
                    {"valuekb", "0.87"},
                    {"valuekc", "1"},
                    {"area", "3.39"},
                    {"asmearea", "3.76"},
                    {"Label35", "M Orifice"},
                    {"actarea", "3.6"},
                    {"maxflow", "8501"},
                    {"Label21", "M Orifice"},
                    {"asmeactarea", "4"},
                    {"asmemaxflow", "8501"}});
}

TEST(VapourSizing, BackPressureBandsAtTheirEdges)
{
    // Balanced bellows on the SI base case, back pressure and overpressure varied.
    struct Case {
        const char* name;
        const char* backpress;
        const char* overpress;
        const char* kb;
        const char* revpress;
        const char* area;
        const char* letter;
    } const cases[] = {
        // pct 30, op 10: the lower curve is exactly 1 at 30.
        {"pct 30", "300", "10", "1", "1100", "1327.79", "L Orifice"},
        // pct 37.5, op 18: the middle band is 1 up to 37.5 inclusive.
        // P1g 1180, P1 1281.3: A = 10000 x 4.09695 / (1281.3 x 0.975 x 0.0263435) = 1244.89
        {"pct 37.5", "375", "18", "1", "1180", "1244.89", "L Orifice"},
        // pct 50, op 10: (-0.625 + 0.225) + 1.09 = 0.69 without the input box; A = 1327.794 / 0.69
        {"pct 50", "500", "10", "0.69", "1100", "1924.34", "M Orifice"},
        // op 21 (upper band, pct 45): 1
        {"op 21", "450", "21", "1", "1210", "1216.41", "L Orifice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto in = siBase();
        in.backpress = c.backpress;
        in.overpress = c.overpress;
        in.valveType = "Balanced Bellow";
        const auto run = runDriver(in.script());
        EXPECT_TRUE(run.messages.empty());
        expectAll(run, {{"valuekb", c.kb}, {"revpress", c.revpress}, {"Label29", "Critical"}, {"area", c.area},
                        {"Label35", c.letter}});
    }
}

TEST(VapourSizing, AboveFiftyPercentAsksTheManufacturersFactor)
{
    // pct = 501 x 100 / 1000 = 50.1 > 50: the input box; 0.8 is used as Kb.
    // A = 1327.794 / 0.8 = 1659.74 mm2 -> L; A / 0.9 = 1844.16 -> L
    auto in = siBase();
    in.backpress = "501";
    in.valveType = "Balanced Bellow";
    in.answers = {"answer 0.8"};
    const auto run = runDriver(in.script());
    EXPECT_TRUE(run.messages.empty());
    expectAll(run, {{"valuekb", "0.8"},
                    {"Label29", "Critical"},
                    {"area", "1659.74"},
                    {"asmearea", "1844.16"},
                    {"Label35", "L Orifice"},
                    {"maxflow", "11090"},
                    {"Label21", "L Orifice"},
                    {"asmemaxflow", "11090"}});
}

TEST(VapourSizing, CancelledInputBoxKeepsThePreviousArea)
{
    // First click at pct 50 (Kb 0.69, area 1924.34); then pct 50.1 with the
    // input box cancelled: Kb is the empty text, the area step fails and the
    // area keeps its text; the later steps work on it; Kb shows 0.
    auto in = siBase();
    in.backpress = "500";
    in.valveType = "Balanced Bellow";
    const std::string script = in.script() + "Form6.backpress=501\nanswer\nclick Form6.calculate\n";
    const auto run = runDriver(script);
    EXPECT_TRUE(run.messages.empty());
    // asmearea = 1924.34 / 0.9 = 2138.156; 2322.58 x 10000 / 1924.34 = 12069.5
    expectAll(run, {{"valuekb", "0"},
                    {"area", "1924.34"},
                    {"asmearea", "2138.16"},
                    {"Label35", "M Orifice"},
                    {"actarea", "2322.58"},
                    {"maxflow", "12069"},
                    {"Label21", "M Orifice"},
                    {"asmemaxflow", "12069"}});
}

TEST(VapourSizing, CancelledInputBoxOnAFreshForm)
{
    // Nothing to keep: the area stays empty and shows 0, both columns fall to D
    // (their first test cannot be evaluated) and the flows cannot be formed.
    auto in = siBase();
    in.backpress = "510";  // pct 51; P2 611.3 <= Pcf 655.58: critical, so Kb is used
    in.valveType = "Balanced Bellow";
    in.answers = {"answer"};
    const auto run = runDriver(in.script());
    expectAll(run, {{"valuekb", "0"},
                    {"Label29", "Critical"},
                    {"area", "0"},
                    {"asmearea", "0"},
                    {"Label35", "D Orifice"},
                    {"actarea", "70.97"},
                    {"maxflow", "0"},
                    {"Label21", "D Orifice"},
                    {"asmeactarea", "96.77"},
                    {"asmemaxflow", "0"}});
}

TEST(VapourSizing, OrificeAtAnExactLetterAreaAndJustAbove)
{
    // Pilot operated (Kb 1). W is chosen so that A = W x s / D
    // lands on a table entry when written at 15 digits (s = 4.096950, D = 30.85531).
    struct Case {
        const char* massflow;
        const char* area;
        const char* letter;
        const char* actarea;
        const char* maxflow;
        const char* asmearea;
        const char* asmeLetter;
        const char* asmeactarea;
        const char* asmemaxflow;
    } const cases[] = {
        // A = 1185.8 exactly: K, never the next letter; A / 0.9 = 1317.556 -> L
        {"8930.59986886232", "1185.8", "K Orifice", "1185.8", "8931", "1317.56", "L Orifice", "2045.16", "13862"},
        // A = 1185.80002 (shown 1185.8): just above K -> L
        {"8930.6", "1185.8", "L Orifice", "1840.64", "13862", "1317.56", "L Orifice", "2045.16", "13862"},
        // A = 1185.678, A / 0.9 = 1317.42 exactly: K in both columns
        {"8929.6810518747", "1185.68", "K Orifice", "1185.8", "8931", "1317.42", "K Orifice", "1317.42", "8930"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.massflow);
        auto in = siBase();
        in.massflow = c.massflow;
        in.valveType = "Pilot Operated";
        const auto run = runDriver(in.script());
        expectAll(run, {{"area", c.area},
                        {"Label35", c.letter},
                        {"actarea", c.actarea},
                        {"maxflow", c.maxflow},
                        {"asmearea", c.asmearea},
                        {"Label21", c.asmeLetter},
                        {"asmeactarea", c.asmeactarea},
                        {"asmemaxflow", c.asmemaxflow}});
    }
}

TEST(VapourSizing, OrificeExceedsT)
{
    // Pilot operated, W 200000, Pb 700 (70 %: no message and no input box
    // for a pilot-operated valve): P2 = 801.3 > Pcf 655.58, subcritical;
    // F2 = 0.7891, A = 27500.55 mm2, beyond T in both columns.
    auto in = siBase();
    in.massflow = "200000";
    in.valveType = "Pilot Operated";
    in.backpress = "700";
    auto run = runDriver(in.script());
    EXPECT_TRUE(run.messages.empty());
    expectAll(run, {{"valuekb", "1"}, {"Label29", "Subcritical"}, {"coefficient", "0.7891"}, {"area", "27500.55"}});
    expectAll(run, {{"Label35", "Orifice exceeds T"},
                    {"actarea", "N/A"},
                    {"maxflow", "N/A"},
                    {"Label21", "Orifice exceeds T"},
                    {"asmeactarea", "N/A"},
                    {"asmemaxflow", "N/A"}});

    // W 126450: A = 16789.96 lies beyond T in the effective column, while
    // A / 0.9 = 18655.51 still fits T's actual 18670.93.
    in = siBase();
    in.massflow = "126450";
    in.valveType = "Pilot Operated";
    run = runDriver(in.script());
    expectAll(run, {{"area", "16789.96"},
                    {"Label35", "Orifice exceeds T"},
                    {"actarea", "N/A"},
                    {"maxflow", "N/A"},
                    {"asmearea", "18655.51"},
                    {"Label21", "T Orifice"},
                    {"asmeactarea", "18670.93"},
                    {"asmemaxflow", "126555"}});

    // A later click with a smaller flow replaces every N/A.
    run = runDriver(in.script() + "Form6.massflow=10000\nclick Form6.calculate\n");
    expectAll(run, {{"Label35", "L Orifice"}, {"actarea", "1840.64"}, {"maxflow", "13862"}, {"asmemaxflow", "13862"}});
}

TEST(VapourSizing, ConventionalValveAboveTenPercentStops)
{
    // First a complete click, then a conventional valve at 20 % back pressure
    // and 15 % overpressure: the message, the new relieving pressure
    // (unrounded), and every other result as before.
    auto in = siBase();
    const std::string script = in.script() +
                               "Form6.backpress=200\nForm6.overpress=15.0\nForm6.setpress=999.9\n"
                               "click Form6.calculate\n";
    const auto run = runDriver(script);
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0], "Conventional PRV is not suitable\\nRecalculate using Balanced Bellow PRV");
    // (15/100 + 1) x 999.9 = 1149.885
    expectAll(run, {{"overpress", "15"},
                    {"revpress", "1149.885"},
                    {"valuekc", "1"},
                    {"critpress", "655.6"},
                    {"area", "1327.79"},
                    {"Label35", "L Orifice"}});

    // Exactly 10 % passes.
    in.backpress = "100";
    EXPECT_TRUE(runDriver(in.script()).messages.empty());

    // Balanced bellows afterwards computes everything.
    const auto again = runDriver(script + "Form6.Combo1=Balanced Bellow\nclick Form6.calculate\n");
    EXPECT_EQ(again.messages.size(), 1u);
    EXPECT_EQ(again["Form6.revpress"], "1149.9");
    EXPECT_EQ(again["Form6.valuekb"], "1");  // op 15, pct 20.002: lower curve, <= 30
}

TEST(VapourSizing, BackPressureAtTheCriticalPressureIsCritical)
{
    // Pb + 101.3 = Pcf exactly needs Pb = 655.582726630836 - 101.3 read at 15 digits;
    // a Pilot-operated valve avoids the back-pressure limits.
    auto in = siBase();
    in.valveType = "Pilot Operated";
    in.backpress = "554.282726630836";
    auto run = runDriver(in.script());
    EXPECT_EQ(run["Form6.Label29"], "Critical");
    in.backpress = "554.2828";
    run = runDriver(in.script());
    EXPECT_EQ(run["Form6.Label29"], "Subcritical");
}

TEST(VapourSizing, EmptyFormCalculatesWithoutMessages)
{
    // Every read fails: no message, results that were computed into a
    // working value show 0, the others keep their (empty) text and round to 0.
    const auto run = runDriver("click MDIForm1.CVapour\nclick Form6.calculate\n");
    EXPECT_TRUE(run.messages.empty());
    expectAll(run, {{"overpress", ""},
                    {"revpress", "0"},
                    {"critpress", "0"},
                    {"Label29", "Critical"},
                    {"coefficient", "0"},
                    {"valuekb", "1"},
                    {"valuekc", "1"},
                    {"area", "0"},
                    {"asmearea", "0"},
                    {"Label35", "D Orifice"},
                    {"actarea", "70.97"},
                    {"maxflow", "0"},
                    {"Label21", "D Orifice"},
                    {"asmeactarea", "96.77"},
                    {"asmemaxflow", "0"}});
}

TEST(VapourSizing, BadInputsNeverShowNanOrInfinity)
{
    const char* odd[] = {"0", "-1", "1", "1e308", "-1e308", "abc", "1e-320", " 5 "};
    for (const char* v : odd) {
        SCOPED_TRACE(v);
        for (int field = 0; field < 8; ++field) {
            auto in = siBase();
            in.valveType = "Balanced Bellow";
            std::string* targets[] = {&in.massflow, &in.setpress,    &in.backpress, &in.temp,
                                      &in.molwt,    &in.spheatratio, &in.compress,  &in.overpress};
            *targets[field] = v;
            in.answers = {"answer 0.7"};
            const auto run = runDriver(in.script());
            for (const auto& [key, text] : run.controls) {
                EXPECT_EQ(text.find("nan"), std::string::npos) << key;
                EXPECT_EQ(text.find("inf"), std::string::npos) << key;
            }
        }
    }
}

TEST(VapourSizing, KEqualsOneGivesCriticalPressureP1AndCoefficientC0)
{
    // k = 1: the exponents count 0, so Pcf = P1 = 1201.3 and C = 0.03948 x 1^0.5.
    auto in = siBase();
    in.spheatratio = "1";
    in.valveType = "Pilot Operated";
    const auto run = runDriver(in.script());
    expectAll(run, {{"critpress", "1201.3"}, {"Label29", "Critical"}, {"coefficient", "0.0395"}});
}

TEST(VapourSizing, BackPressureAboveRelievingPressureGivesZeroArea)
{
    // Pilot operated, Pb 1200 > P1g 1100: subcritical, q < 0, s counts 0, A = 0:
    // D in both columns, and the flows cannot be formed (division by zero).
    auto in = siBase();
    in.valveType = "Pilot Operated";
    in.backpress = "1200";
    const auto run = runDriver(in.script());
    expectAll(run, {{"Label29", "Subcritical"},
                    {"area", "0"},
                    {"Label35", "D Orifice"},
                    {"Label21", "D Orifice"},
                    {"maxflow", "0"},
                    {"asmemaxflow", "0"}});
}
