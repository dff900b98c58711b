// Calbrek calculation through the test driver: both approaches, SI and
// English, typed flame centres, no wind, the distance message and bad input.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "flare/program.h"
#include "tools/formdriver/run.h"

namespace {

using DriverRun = driver::Run;

DriverRun runDriver(const std::string& script) { return driver::run(&makeCalbrekProgram, script); }

using Boxes = std::vector<std::pair<std::string, std::string>>;

std::string script(bool si, bool simple, const Boxes& inputs, int clicks = 1)
{
    std::string s;
    if (!si) s += "click Form1.CEngUnit\n";
    if (!simple) s += "Form1.Combo1=B and S approach\n";
    for (const auto& [box, text] : inputs) s += "Form1." + box + "=" + text + "\n";
    for (int i = 0; i < clicks; ++i) s += "click Form1.Calculate\n";
    return s;
}

constexpr const char* kTooFar = "Horizontal distance is too high\\nReduce horizontal distance";

struct Case {
    const char* name;
    bool si, simple;
    Boxes inputs;
    Boxes expected;
    bool message;
};

// SiSimple worked by hand (pi 3.1416, each box read back as 15 digits):
//   T = 50 + 273 = 323 K; s = (323 x 0.95 / 1.25 / 25)^0.5 = 3.13356027546942
//   d = (s x 50000 x 3.23e-05 / 110 / 0.5)^0.5 = 0.303335992675482 m
//   Q = 48 x 50000000 / 3.6 = 666666666.666667 W
//   L = exp(0.4562 ln Q - 5.3603) = 49.8331633189033 m
//   Qv = 50000 x 22.4 x 323 x 101.3 / 3600 / 273 / 25 / 110 = 13.5591401191401 m3/s
//   Uj = (4 Qv / 3.1416) / d^2 = 187.626147625876 m/s; u = 8.9 / Uj = 0.0474347531653556
//   fy = 0.627405036023562, yc = L fy / 2 = 15.6327888136323 m
//   fx = 0.689614117577534, xc = L fx / 2 = 17.1828264741313 m
//   Qk = 48 x 50000 / 3.6 = 666666.666666667 kW; D = (Qk 0.3 / (4 pi 6.31))^0.5 = 50.2221011512421 m
//   R' = 60 - xc = 42.8171735258687; H = (D^2 - R'^2)^0.5 - yc = 10.6150510079843 m
// shown: 0.303, 49.8, 666666667, 187.63, 0.047, 15.633, 17.183, 50.2, 10.6;
// concpara and thrust held "N/A", which FormatResult turns into "0".
const Boxes kSi = {{"massflow", "50000"}, {"temp", "50"},       {"molwt", "25"},     {"compress", "0.95"},
                   {"spheatratio", "1.25"}, {"tippress", "110"}, {"radiation", "6.31"}, {"hordist", "60"},
                   {"windvel", "8.9"},    {"mach", "0.5"},      {"heatvalue", "48"}, {"radfact", "0.3"}};
const Boxes kEng = {{"massflow", "110000"}, {"temp", "122"},     {"molwt", "25"},       {"compress", "0.95"},
                    {"spheatratio", "1.25"}, {"tippress", "16"}, {"radiation", "2000"}, {"hordist", "200"},
                    {"windvel", "29.2"},   {"mach", "0.5"},      {"heatvalue", "20000"}, {"radfact", "0.3"}};

Boxes with(Boxes base, const Boxes& changes)
{
    for (const auto& [box, text] : changes) {
        bool found = false;
        for (auto& b : base)
            if (b.first == box) {
                b.second = text;
                found = true;
            }
        if (!found) base.emplace_back(box, text);
    }
    return base;
}

std::vector<Case> goldenCases()
{
    return {
        {"SiSimple", true, true, kSi,
         {{"heatrelease", "666666667"}, {"flamelength", "49.8"}, {"stackdia", "0.303"}, {"tipvelocity", "187.63"},
          {"distortion", "0.047"}, {"concpara", "0"}, {"thrust", "0"}, {"mindist", "50.2"}, {"stackheight", "10.6"},
          {"flamecenver", "15.633"}, {"flamecenhor", "17.183"}, {"massflow", "50000"}, {"temp", "50"},
          {"ambtemp", "N/A"}, {"tippress", "110"}, {"radiation", "6.31"}, {"hordist", "60"}, {"windvel", "8.9"},
          {"heatvalue", "48"}},
         false},
        // English: inputs to SI in place, results converted before rounding;
        // "N/A" in thrust fails its conversion and stays.
        {"EngSimple", false, true, kEng,
         {{"heatrelease", "2199972368"}, {"flamelength", "161"}, {"stackdia", "0.993"}, {"tipvelocity", "615.57"},
          {"distortion", "0.047"}, {"concpara", "0"}, {"thrust", "N/A"}, {"mindist", "162.1"},
          {"stackheight", "22.9"}, {"flamecenver", "50.512"}, {"flamecenhor", "55.521"}, {"massflow", "110000"},
          {"temp", "122"}, {"ambtemp", "N/A"}, {"tippress", "16"}, {"radiation", "2000"}, {"hordist", "200"},
          {"windvel", "29.2"}, {"heatvalue", "20000"}},
         false},
        // B and S, 10 <= t < 400.
        {"SiBandSMiddleRange", true, false, with(kSi, {{"ambtemp", "15"}, {"lowexplosive", "0.05"}, {"hordist", "40"}}),
         {{"heatrelease", "666666667"}, {"flamelength", "0"}, {"stackdia", "0.303"}, {"tipvelocity", "187.63"},
          {"distortion", "0"}, {"concpara", "0.909"}, {"thrust", "30.19"}, {"mindist", "50.2"},
          {"stackheight", "24.7"}, {"flamecenver", "9.395"}, {"flamecenhor", "3.15"}, {"massflow", "50000"},
          {"temp", "50"}, {"ambtemp", "15"}, {"tippress", "110"}, {"radiation", "6.31"}, {"hordist", "40"},
          {"windvel", "8.9"}, {"heatvalue", "48"}},
         false},
        {"EngBandSMiddleRange", false, false,
         with(kEng, {{"ambtemp", "59"}, {"lowexplosive", "0.05"}, {"hordist", "120"}}),
         {{"heatrelease", "2199972368"}, {"flamelength", "N/A"}, {"stackdia", "0.993"}, {"tipvelocity", "615.57"},
          {"distortion", "0"}, {"concpara", "0.909"}, {"thrust", "98.82"}, {"mindist", "162.1"},
          {"stackheight", "88.5"}, {"flamecenver", "30.754"}, {"flamecenhor", "10.309"}, {"massflow", "110000"},
          {"temp", "122"}, {"ambtemp", "59"}, {"tippress", "16"}, {"radiation", "2000"}, {"hordist", "120"},
          {"windvel", "29.2"}, {"heatvalue", "20000"}},
         false},
        // t >= 400.
        {"SiBandSHighThrust", true, false,
         with(kSi, {{"massflow", "300000"}, {"radiation", "1.58"}, {"hordist", "200"}, {"windvel", "1.5"},
                    {"ambtemp", "30"}, {"lowexplosive", "0.1"}}),
         {{"heatrelease", "4000000000"}, {"flamelength", "0"}, {"stackdia", "0.743"}, {"tipvelocity", "187.63"},
          {"distortion", "0"}, {"concpara", "10.783"}, {"thrust", "450.08"}, {"mindist", "245.8"},
          {"stackheight", "98.8"}, {"flamecenver", "44.575"}, {"flamecenhor", "0.318"}, {"massflow", "300000"},
          {"temp", "50"}, {"ambtemp", "30"}, {"tippress", "110"}, {"radiation", "1.58"}, {"hordist", "200"},
          {"windvel", "1.5"}, {"heatvalue", "48"}},
         false},
        // t < 10.
        {"SiBandSLowThrust", true, false,
         with(kSi, {{"massflow", "1000"}, {"hordist", "5"}, {"windvel", "20"}, {"ambtemp", "15"},
                    {"lowexplosive", "0.05"}}),
         {{"heatrelease", "13333333"}, {"flamelength", "0"}, {"stackdia", "0.043"}, {"tipvelocity", "187.63"},
          {"distortion", "0"}, {"concpara", "0.404"}, {"thrust", "1.9"}, {"mindist", "7.1"}, {"stackheight", "4.6"},
          {"flamecenver", "0.917"}, {"flamecenhor", "0.541"}, {"massflow", "1000"}, {"temp", "50"},
          {"ambtemp", "15"}, {"tippress", "110"}, {"radiation", "6.31"}, {"hordist", "5"}, {"windvel", "20"},
          {"heatvalue", "48"}},
         false},
        // A typed flame centre is used as entered.
        {"SiSimpleTypedCentre", true, true, with(kSi, {{"flamecenver", "10"}, {"flamecenhor", "5"}, {"hordist", "50"}}),
         {{"heatrelease", "666666667"}, {"flamelength", "49.8"}, {"stackdia", "0.303"}, {"tipvelocity", "187.63"},
          {"distortion", "0.047"}, {"mindist", "50.2"}, {"stackheight", "12.3"}, {"flamecenver", "10"},
          {"flamecenhor", "5"}, {"hordist", "50"}},
         false},
        // 10 ft is used as 3.048 m and shown as 10 again.
        {"EngSimpleTypedCentre", false, true,
         with(kEng, {{"flamecenver", "10"}, {"flamecenhor", "20"}, {"hordist", "150"}}),
         {{"heatrelease", "2199972368"}, {"flamelength", "161"}, {"mindist", "162.1"}, {"stackheight", "86.8"},
          {"flamecenver", "10"}, {"flamecenhor", "20"}, {"hordist", "150"}, {"temp", "122"}},
         false},
        // No wind: distortion 0, the fits cannot be evaluated, flame centre 0.
        {"SiSimpleNoWind", true, true, with(kSi, {{"windvel", "0"}, {"hordist", "45"}}),
         {{"distortion", "0"}, {"flamecenver", "0"}, {"flamecenhor", "0"}, {"mindist", "50.2"},
          {"stackheight", "22.3"}, {"windvel", "0"}},
         false},
    };
}

}  // namespace

TEST(FlareCalculation, GoldenCases)
{
    for (const Case& c : goldenCases()) {
        SCOPED_TRACE(c.name);
        const DriverRun run = runDriver(script(c.si, c.simple, c.inputs));
        EXPECT_EQ(run.failures, 0);
        for (const auto& [box, text] : c.expected) EXPECT_EQ(run["Form1." + box], text) << box;
        if (c.message)
            EXPECT_EQ(run.messages, std::vector<std::string>{kTooFar});
        else
            EXPECT_TRUE(run.messages.empty());
        EXPECT_EQ(run["Form1.Label31"], c.simple ? "Simple approach" : "B and S approach");
    }
}

TEST(FlareCalculation, SecondRunReusesTheFlameCentre)
{
    // The first run writes 15.633 and 17.183; the second reads them as typed
    // centres: R' = 60 - 17.183, H = (50.2221011512421^2 - 42.817^2)^0.5 - 15.633.
    const DriverRun run = runDriver(script(true, true, kSi, 2));
    EXPECT_EQ(run["Form1.flamecenver"], "15.633");
    EXPECT_EQ(run["Form1.flamecenhor"], "17.183");
    EXPECT_EQ(run["Form1.stackheight"], "10.6");
    // Clear puts 0 back, and the centre is computed again.
    const DriverRun again = runDriver(script(true, true, with(kSi, {{"flamecenver", "3"}, {"flamecenhor", "0"}})));
    EXPECT_EQ(again["Form1.flamecenver"], "3");
    EXPECT_EQ(again["Form1.flamecenhor"], "17.183");
}

TEST(FlareCalculation, DistanceTestAtTheLimitAndBeyond)
{
    // HV 1 MJ/kg, W 3.6 kg/h: Qk = 1 kW; F = 4 pi, K = 1: D = 1 m exactly.
    const Boxes unit = {{"massflow", "3.6"}, {"temp", "27"},    {"molwt", "20"},      {"compress", "1"},
                        {"spheatratio", "1.3"}, {"tippress", "101.3"}, {"radiation", "1"}, {"windvel", "5"},
                        {"mach", "0.5"},     {"heatvalue", "1"}, {"radfact", "12.5664"}, {"flamecenver", "0.2"},
                        {"flamecenhor", "0.5"}};
    // R - xc = D: H' = 0 and H = -yc.
    const DriverRun edge = runDriver(script(true, true, with(unit, {{"hordist", "1.5"}})));
    EXPECT_TRUE(edge.messages.empty());
    EXPECT_EQ(edge["Form1.mindist"], "1");
    EXPECT_EQ(edge["Form1.stackheight"], "-0.2");

    // R - xc > D: the message; the stack height keeps its text, the other
    // results are rounded and the inputs come back in their units.
    const DriverRun far = runDriver("Form1.stackheight=old\n" + script(true, true, with(unit, {{"hordist", "1.6"}})));
    EXPECT_EQ(far.messages, std::vector<std::string>{kTooFar});
    EXPECT_EQ(far["Form1.stackheight"], "old");
    EXPECT_EQ(far["Form1.mindist"], "1");
    EXPECT_EQ(far["Form1.temp"], "27");
    EXPECT_EQ(far["Form1.hordist"], "1.6");
    EXPECT_EQ(far["Form1.flamecenver"], "0.2");
}

TEST(FlareCalculation, EnglishMessagePathShowsResultsInEnglishUnits)
{
    // EngSimple with R = 500 ft: the results are converted once, like a
    // normal run, and the stack height of the earlier run is not converted again.
    const DriverRun run = runDriver(script(false, true, kEng) + "Form1.hordist=500\nclick Form1.Calculate\n");
    EXPECT_EQ(run.messages, std::vector<std::string>{kTooFar});
    EXPECT_EQ(run["Form1.stackheight"], "22.9");
    EXPECT_EQ(run["Form1.mindist"], "162.1");
    EXPECT_EQ(run["Form1.flamecenver"], "50.512");
    EXPECT_EQ(run["Form1.flamecenhor"], "55.521");
    EXPECT_EQ(run["Form1.heatrelease"], "2199972368");
    EXPECT_EQ(run["Form1.hordist"], "500");
    EXPECT_EQ(run["Form1.temp"], "122");
}

TEST(FlareCalculation, CaptionsSteerTheRun)
{
    // A flow caption other than "kg/h" is English; the unit items never
    // rescale: 1000 typed under "kg/h", then Eng Unit, is read as 1000 lb/h.
    const DriverRun eng = runDriver("Form1.Label19=kg/hr\n" + script(true, true, kEng));
    EXPECT_EQ(eng["Form1.stackheight"], "22.9");
    EXPECT_EQ(eng["Form1.heatrelease"], "2199972368");
    // A typed combo text does not change the approach.
    const DriverRun typed = runDriver("Form1.Combo1=B and S\n" + script(true, true, kSi));
    EXPECT_EQ(typed["Form1.Label31"], "Simple approach");
    EXPECT_EQ(typed["Form1.stackheight"], "10.6");
}

TEST(FlareCalculation, BadInputNeverShowsNanOrInfinity)
{
    const std::vector<Boxes> bad = {
        {},                                                             // everything empty
        with(kSi, {{"molwt", "0"}}),                                    // division by zero
        with(kSi, {{"tippress", "-5"}, {"heatvalue", "-1"}}),           // roots of negatives
        with(kSi, {{"massflow", "abc"}, {"temp", "1e308"}}),            // text, overflow
        with(kSi, {{"mach", "0"}, {"radiation", "0"}, {"windvel", "-3"}}),
        with(kSi, {{"lowexplosive", "-1"}, {"ambtemp", "x"}}),
    };
    for (bool simple : {true, false})
        for (bool si : {true, false})
            for (const Boxes& inputs : bad) {
                const DriverRun run = runDriver(script(si, simple, inputs));
                for (const auto& [name, text] : run.controls) {
                    EXPECT_EQ(text.find("nan"), std::string::npos) << name;
                    EXPECT_EQ(text.find("inf"), std::string::npos) << name;
                }
            }
    // Everything empty: the failed distance test shows the message; the
    // flame centres of the simple approach come out as 0.
    const DriverRun empty = runDriver(script(true, true, {}));
    EXPECT_EQ(empty.messages, std::vector<std::string>{kTooFar});
    EXPECT_EQ(empty["Form1.flamecenver"], "0");
    EXPECT_EQ(empty["Form1.massflow"], "");
}
