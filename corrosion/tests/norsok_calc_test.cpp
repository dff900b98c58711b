// NORSOK M-506 Calculate through the driver: SI and English golden cases,
// the limits and their messages, failures that keep earlier texts.
#include <gtest/gtest.h>

#include "test_util.h"

using corrosion::testing::runDriver;

namespace {

struct Inputs {
    std::string pressure, temperature, cdioxide, hsulphide, life, valueph;
    std::string inhibitor = "90";
    std::string glycol;
    std::string shear = "0";
    bool english = false;

    std::string script() const
    {
        std::string s;
        if (english) s += "click Form1.CEngUnit\n";
        s += "Form1.pressure=" + pressure + "\nForm1.temperature=" + temperature + "\nForm1.cdioxide=" + cdioxide +
             "\nForm1.hsulphide=" + hsulphide + "\nForm1.life=" + life + "\nForm1.valueph=" + valueph +
             "\nForm1.inhibitor=" + inhibitor + "\nForm1.glycol=" + glycol + "\nForm1.shear=" + shear +
             "\nclick Form1.Calculate\n";
        return s;
    }
};

struct Expected {
    const char *fugacity, *phfactor, *glycolfact, *tempfact, *rate, *allowance, *inhRate, *inhAllowance, *note;
};

constexpr const char* kNace = "Note-1:  Material selection should be according to NACE guideline";
constexpr const char* kNoNace = "Note-1:  NACE guideline not required for material selection";

}  // namespace

// Case 1 worked by hand (SI, 900 kPag, 60 C, 2 % CO2, 50 ppmv H2S, 20 years,
// pH 4.5, inhibitor 90 %, mitigated 0.1 mm/y, shear 10 Pa):
//   P_bar = 1001.3 / 100 = 10.013; T_K = 333; P_psia = 1001.3 / 6.893 = 145.26
//   H2S 145.26 x 50 / 1e6 = 0.0073 psia < 0.05: NACE not required
//   a = 10^(10.013 (0.0031 - 1.4 / 333)) = 0.97498; f = a 10.013 x 2 / 100 = 0.195226 bar
//   band 40..60, pH < 4.6: L1 at 40 -> L60 at 60, T = 60 gives L60(4.5) = 1.836 - 0.1818 x 4.5 = 1.0179
//   Kt = 0.0884 x 60 + 5.391 = 10.695; Fg = 1 (inhibitor above 0)
//   X = (10 / 19)^(0.146 + 0.01407 ln 0.195226) = 0.98047...
//   CRn = 10.695 x 0.195226^0.62 x 1 x X x 1.0179 = 3.653662 mm/y; x 20 = 73.0732
//   CRi = 3.653662 x 0.1 + 90 x 0.1 / 100 = 0.455366; x 20 = 9.1073
TEST(NorsokCalculate, GoldenCases)
{
    struct Case {
        const char* name;
        Inputs in;
        Expected out;
    };
    const Case cases[] = {
        {"SI 60 C inhibited",
         {"900", "60", "2", "50", "20", "4.5", "90", "", "10"},
         {"0.195", "1.018", "1", "10.695", "3.6537", "73.0732", "0.4554", "9.1073", kNoNace}},
        {"SI glycol 50 without inhibitor",
         {"900", "60", "2", "50", "20", "4.5", "0", "50", "10"},
         {"0.195", "1.018", "0.33", "10.695", "1.2052", "24.1049", "1.2052", "24.1049", kNoNace}},
        // 10 C: Fg (CR5 + (CR15 - CR5) x 0.5), H5/H15 curves at pH 5.
        {"SI 10 C interpolated forms, NACE",
         {"5000", "10", "3", "100", "25", "5", "0", "", "20"},
         {"1.232", "0.829", "1", "1.005", "0.9016", "22.5389", "0.9016", "22.5389", kNace}},
        // 140 F = 60 C, 130.5 psig; rates divided by 25.4; mitigated 0.004 in/y.
        {"English",
         {"130.5", "140", "2", "50", "20", "4.5", "90", "", "10", true},
         {"0.195", "1.018", "1", "10.695", "0.1438", "2.8761", "0.018", "0.3596", kNoNace}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = runDriver(c.in.script());
        EXPECT_EQ(r.failures, 0) << r.errors;
        EXPECT_TRUE(r.messages.empty());
        EXPECT_EQ(r["Form1.fugacity"], c.out.fugacity);
        EXPECT_EQ(r["Form1.phfactor"], c.out.phfactor);
        EXPECT_EQ(r["Form1.glycolfact"], c.out.glycolfact);
        EXPECT_EQ(r["Form1.tempfact"], c.out.tempfact);
        EXPECT_EQ(r["Form1.wnoinhrate"], c.out.rate);
        EXPECT_EQ(r["Form1.wnoinhall"], c.out.allowance);
        EXPECT_EQ(r["Form1.winhrate"], c.out.inhRate);
        EXPECT_EQ(r["Form1.winhall"], c.out.inhAllowance);
        EXPECT_EQ(r["Form1.Label47"], c.out.note);
        EXPECT_EQ(r["Form1.mitcorr"], c.in.english ? "0.004" : "0.1");
    }
}

TEST(NorsokCalculate, PhLimitsWarnAndAreUsed)
{
    struct Case {
        const char* ph;
        const char* message;
        const char* shown;
    } const cases[] = {
        {"3.2", "The pH will be set to 3.5, minimum allowable pH", "3.5"},
        {"7", "The pH will be set to 6.5, maximum allowable pH", "6.5"},
        {"", "The pH will be set to 3.5, minimum allowable pH", "3.5"},
        {"abc", "The pH will be set to 3.5, minimum allowable pH", "3.5"},
        {"3.5", nullptr, "3.5"},
        {"6.5", nullptr, "6.5"},
        {"4.12345", nullptr, "4.123"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ph);
        Inputs in{"900", "60", "2", "50", "20", c.ph};
        const auto r = runDriver(in.script());
        if (c.message) {
            ASSERT_EQ(r.messages.size(), 1u);
            EXPECT_EQ(r.messages[0], c.message);
        } else {
            EXPECT_TRUE(r.messages.empty());
        }
        EXPECT_EQ(r["Form1.valueph"], c.shown);
    }
}

TEST(NorsokCalculate, TemperatureLimitsEndTheClick)
{
    struct Case {
        const char* temperature;
        bool english;
        const char* message;  // nullptr: passes
    } const cases[] = {
        {"4.9", false, "Minimum allowable temperature is 5C.  Change the value and recalculate"},
        {"150.1", false, "Maximum allowable temperature is 150C. Change the value and recalculate"},
        {"", false, "Minimum allowable temperature is 5C.  Change the value and recalculate"},
        {"40", true, "Minimum allowable temperature is 41F.  Change the value and recalculate"},
        {"303", true, "Maximum allowable temperature is 302F. Change the value and recalculate"},
        {"5", false, nullptr},
        {"150", false, nullptr},
        {"41", true, nullptr},
        {"302", true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.temperature);
        Inputs in{"900", c.temperature, "2", "50", "20", "4.5", "", "", "10", c.english};
        const auto r = runDriver(in.script());
        if (c.message) {
            ASSERT_EQ(r.messages.size(), 1u);
            EXPECT_EQ(r.messages[0], c.message);
            EXPECT_EQ(r["Form1.fugacity"], "");
            EXPECT_EQ(r["Form1.wnoinhrate"], "");
            EXPECT_EQ(r["Form1.Label47"], "");
            EXPECT_EQ(r["Form1.valueph"], "4.5");
            EXPECT_EQ(r["Form1.mitcorr"], c.english ? "0.004" : "0.1");
        } else {
            EXPECT_TRUE(r.messages.empty());
            EXPECT_NE(r["Form1.tempfact"], "");
        }
        // Empty glycol and inhibitor read "0" after any click.
        EXPECT_EQ(r["Form1.glycol"], "0");
        EXPECT_EQ(r["Form1.inhibitor"], "0");
    }
}

TEST(NorsokCalculate, PhAndTemperatureMessagesTogether)
{
    Inputs in{"900", "200", "2", "50", "20", "8"};
    const auto r = runDriver(in.script());
    ASSERT_EQ(r.messages.size(), 2u);
    EXPECT_EQ(r.messages[0], "The pH will be set to 6.5, maximum allowable pH");
    EXPECT_EQ(r.messages[1], "Maximum allowable temperature is 150C. Change the value and recalculate");
    EXPECT_EQ(r["Form1.valueph"], "8");
}

TEST(NorsokCalculate, GlycolLimitAndZeroShear)
{
    // Glycol 96 becomes 95 and, without inhibitor, Fg = (5/100)^1.6 = 0.00830.
    Inputs in{"900", "60", "2", "50", "20", "4.5", "0", "96", "10"};
    auto r = runDriver(in.script());
    EXPECT_EQ(r["Form1.glycol"], "95");
    EXPECT_EQ(r["Form1.glycolfact"], "0.008");
    // A non-numeric glycol fails the limit test and is set to 95 as well.
    in.glycol = "x";
    r = runDriver(in.script());
    EXPECT_EQ(r["Form1.glycol"], "95");
    // Shear 0 above 15 C: the shear term is 0 and so is the rate.
    Inputs zero{"900", "60", "2", "50", "20", "4.5", "0", "", "0"};
    r = runDriver(zero.script());
    EXPECT_EQ(r["Form1.wnoinhrate"], "0");
    EXPECT_EQ(r["Form1.winhrate"], "0");
    EXPECT_EQ(r["Form1.shear"], "0");
}

TEST(NorsokCalculate, FailedStepsKeepEarlierTexts)
{
    // A CO2 of 0 gives f = 0: ln f fails, the rate above 20 C keeps its text.
    Inputs in{"900", "60", "2", "50", "20", "4.5", "90", "", "10"};
    std::string script = in.script();
    script += "Form1.cdioxide=0\nclick Form1.Calculate\n";
    auto r = runDriver(script);
    EXPECT_EQ(r["Form1.fugacity"], "0");
    EXPECT_EQ(r["Form1.wnoinhrate"], "3.6537");
    // An empty life keeps both allowances.
    script = in.script() + "Form1.life=\nclick Form1.Calculate\n";
    r = runDriver(script);
    EXPECT_EQ(r["Form1.wnoinhall"], "73.0732");
    EXPECT_EQ(r["Form1.winhall"], "9.1073");
    EXPECT_TRUE(r.messages.empty());
}

TEST(NorsokCalculate, InhibitorExtremes)
{
    Inputs in{"900", "60", "2", "50", "20", "4.5", "100", "", "10"};
    auto r = runDriver(in.script());
    EXPECT_EQ(r["Form1.winhrate"], "0.1");  // the mitigated rate
    in.inhibitor = "0";
    r = runDriver(in.script());
    EXPECT_EQ(r["Form1.winhrate"], r["Form1.wnoinhrate"]);
}
