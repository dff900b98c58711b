// Golden ratings of the finned-tube double-pipe form through the driver,
// worked by hand from the rating's formulas, SI and English units, every
// tube-side fluid type, and the checks with their messages.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "exchanger/tests/test_util.h"

using exchanger::testing::DriverRun;
using exchanger::testing::runDriver;

namespace {

using Boxes = std::vector<std::pair<std::string, std::string>>;

// Builds a driver script. It opens the form and, if asked, switches to English units before any
// typing, so a typed fincond overrides the reset default. It then sets the combo before the boxes,
// types the boxes in the given order and finally clicks Calculate.
std::string finnedScript(const std::string& type, bool english, const Boxes& boxes)
{
    std::string s = "click MDIForm1.CDoubfin\n";
    if (english) s += "click Form3.CEngUnit\n";
    s += "Form3.Combo1=" + type + "\n";
    for (const auto& [box, text] : boxes) s += "Form3." + box + "=" + text + "\n";
    s += "click Form3.Calculate\n";
    return s;
}

// expected lists only the boxes that are checked; the CondHorizontal case, for instance, leaves
// out tubenre.
struct GoldenCase {
    const char* name;
    const char* type;
    bool english;
    Boxes inputs;
    Boxes expected;
};

// SiWater, worked: mean tube temperature 25 C gives the water viscosity
// exp(-3.82684 + 609.2462 / 163.8927) = 0.896289 cP, density 996.5225 kg/m3
// and cp 4.1815875; tube duty 4.1815875 x 2580 x 10 / 3600 = 29.97 kW (0.1 %)
// and annulus duty 1 x 1800 x 60 / 3600 = 30 kW. dT1 = 90, dT2 = 40,
// LMTD = 50 / ln 2.25 = 61.66. Tube: A = 0.7854 x 0.035^2 = 9.6212e-4 m2,
// u = 2580 / 996.5225 / 3600 / A = 0.74748 m/s, Re = 0.035 u 996.5225 x 1000
// / 0.896289 = 29088; hi = 4280 (0.00488 x 298 - 1) u^0.8 / 0.035^0.2 =
// 3011.6. Annulus: Af = 12.7 x 0.9 x 24 / 1e6 = 2.7432e-4, Aa = 0.7854 x
// (78^2 - 42^2) / 1e6 = 3.39125e-3, A = 3.11693e-3 m2; Pf = 12.7 x 48 / 1000 =
// 0.6096, Pb = 3.1416 x 0.042 - 0.0216 = 0.1103472, Dh = 4A / (Pf + Pb) =
// 0.0173242 m; G = 0.5 / A = 160.414; Re = Dh G 1000 / 0.02 = 138899;
// ho = 0.03 / Dh x 0.023 Re^0.8 (0.6667)^0.3 (0.02/0.021)^0.14 = 455.5.
// m = (455.5 x 0.6096 x 1000 / 204 / 0.9)^0.5 = 38.91, mH = 0.4942,
// tanh = 0.457; L = 24 m: fin 14.6304, bare 2.6483, tube 2.6389 m2;
// hfi = 455.5 (2.6483 + 14.6304 x 0.4573) / 2.6389 = 1612.0;
// U = 1 / (0.0003 + 0.0002 + 1/3011.6 + 1/1612.0) = 688.5;
// Q = 61.66 x 2.6389 x 688.5 / 1000 = 112.0 kW, overdesign 273.4 %.
const GoldenCase kCases[] = {
    {"SiWater", "Water", false,
     {{"duty", "30"}, {"tubeindia", "35"}, {"tubeoutdia", "42"}, {"shellindia", "78"}, {"length", "6"}, {"hairpin", "2"}, {"tubetempin", "20"}, {"tubetempout", "30"}, {"sheltempin", "120"}, {"sheltempout", "60"}, {"tubeflow", "2580"}, {"shelflow", "1800"}, {"shelvisc", "0.02"}, {"shelviscmet", "0.021"}, {"sheldensity", "1"}, {"shelspheat", "1"}, {"shelcond", "0.03"}, {"tubefouling", "0.0002"}, {"shelfouling", "0.0003"}, {"finnumber", "24"}, {"finthick", "0.9"}, {"finheight", "12.7"}, {"fincond", "204"}},
     {{"tubenre", "29088"}, {"tpdropnre", "29088"}, {"tubehi", "3011.6"}, {"tubeff", "0.0268"}, {"tubeprdrop", "6.299"}, {"shelnre", "138899"}, {"spdropnre", "103628"}, {"shelho", "455.5"}, {"fineff", "0.457"}, {"surfacefin", "14.6"}, {"surfacebare", "2.6"}, {"shelhoi", "1612"}, {"shelff", "0.0223"}, {"shelprdrop", "582.656"}, {"lmtd", "61.7"}, {"overallu", "688.5"}, {"surfacetube", "2.6"}, {"overdes", "273.4"}}},
    {"EnglishWater", "Water", true,
     {{"duty", "102389"}, {"tubeindia", "1.38"}, {"tubeoutdia", "1.66"}, {"shellindia", "3.068"}, {"length", "20"}, {"hairpin", "2"}, {"tubetempin", "68"}, {"tubetempout", "86"}, {"sheltempin", "248"}, {"sheltempout", "140"}, {"tubeflow", "5690"}, {"shelflow", "3968"}, {"shelvisc", "0.02"}, {"shelviscmet", "0.021"}, {"sheldensity", "0.0624"}, {"shelspheat", "0.2389"}, {"shelcond", "0.0173"}, {"tubefouling", "0.001"}, {"shelfouling", "0.0017"}, {"finnumber", "24"}, {"finthick", "0.035"}, {"finheight", "0.5"}, {"fincond", "117.9"}},
     {{"tubenre", "29056"}, {"tpdropnre", "29056"}, {"tubehi", "529.1"}, {"tubeff", "0.0268"}, {"tubeprdrop", "0.919"}, {"shelnre", "138740"}, {"spdropnre", "103562"}, {"shelho", "80.5"}, {"fineff", "0.46"}, {"surfacefin", "160"}, {"surfacebare", "29.2"}, {"shelhoi", "286.6"}, {"shelff", "0.0223"}, {"shelprdrop", "87.147"}, {"lmtd", "111"}, {"overallu", "123.8"}, {"surfacetube", "28.9"}, {"overdes", "287.9"}}},
    {"OtherFluidTurbulent", "Other fluid", false,
     {{"duty", "30"}, {"tubeindia", "35"}, {"tubeoutdia", "42"}, {"shellindia", "78"}, {"length", "6"}, {"hairpin", "2"}, {"tubetempin", "20"}, {"tubetempout", "30"}, {"sheltempin", "120"}, {"sheltempout", "60"}, {"tubeflow", "5400"}, {"shelflow", "1800"}, {"shelvisc", "0.02"}, {"shelviscmet", "0.021"}, {"sheldensity", "1"}, {"shelspheat", "1"}, {"shelcond", "0.03"}, {"tubefouling", "0.0002"}, {"shelfouling", "0.0003"}, {"finnumber", "24"}, {"finthick", "0.9"}, {"finheight", "12.7"}, {"fincond", "204"}, {"tubevisc", "1.2"}, {"tubeviscmet", "1.5"}, {"tubedensity", "850"}, {"tubespheat", "2"}, {"tubecond", "0.13"}},
     {{"tubenre", "45473"}, {"tpdropnre", "45473"}, {"tubehi", "1415"}, {"tubeff", "0.0251"}, {"tubeprdrop", "30.65"}, {"shelnre", "138899"}, {"spdropnre", "103628"}, {"shelho", "455.5"}, {"fineff", "0.457"}, {"surfacefin", "14.6"}, {"surfacebare", "2.6"}, {"shelhoi", "1612"}, {"shelff", "0.0223"}, {"shelprdrop", "582.656"}, {"lmtd", "61.7"}, {"overallu", "547.3"}, {"surfacetube", "2.6"}, {"overdes", "196.8"}}},
    {"OtherFluidLaminar", "Other fluid", false,
     {{"duty", "3"}, {"tubeindia", "35"}, {"tubeoutdia", "42"}, {"shellindia", "78"}, {"length", "6"}, {"hairpin", "2"}, {"tubetempin", "20"}, {"tubetempout", "30"}, {"sheltempin", "120"}, {"sheltempout", "60"}, {"tubeflow", "540"}, {"shelflow", "180"}, {"shelvisc", "0.02"}, {"shelviscmet", "0.021"}, {"sheldensity", "1"}, {"shelspheat", "1"}, {"shelcond", "0.03"}, {"tubefouling", "0.0002"}, {"shelfouling", "0.0003"}, {"finnumber", "24"}, {"finthick", "0.9"}, {"finheight", "12.7"}, {"fincond", "204"}, {"tubevisc", "5"}, {"tubeviscmet", "6"}, {"tubedensity", "850"}, {"tubespheat", "2"}, {"tubecond", "0.13"}},
     {{"tubenre", "1091"}, {"tpdropnre", "1091"}, {"tubehi", "33.4"}, {"tubeff", "0.0586"}, {"tubeprdrop", "0.696"}, {"shelnre", "13890"}, {"spdropnre", "10363"}, {"shelho", "72.2"}, {"fineff", "0.194"}, {"surfacefin", "14.6"}, {"surfacebare", "2.6"}, {"shelhoi", "150.1"}, {"shelff", "0.0357"}, {"shelprdrop", "9.041"}, {"lmtd", "61.7"}, {"overallu", "27"}, {"surfacetube", "2.6"}, {"overdes", "46.3"}}},
    {"CondVertical", "Cond vertical", false,
     {{"duty", "30"}, {"tubeindia", "35"}, {"tubeoutdia", "42"}, {"shellindia", "78"}, {"length", "6"}, {"hairpin", "2"}, {"tubetempin", "20"}, {"tubetempout", "30"}, {"sheltempin", "120"}, {"sheltempout", "60"}, {"tubeflow", "500"}, {"shelflow", "1800"}, {"shelvisc", "0.02"}, {"shelviscmet", "0.021"}, {"sheldensity", "1"}, {"shelspheat", "1"}, {"shelcond", "0.03"}, {"tubefouling", "0.0002"}, {"shelfouling", "0.0003"}, {"finnumber", "24"}, {"finthick", "0.9"}, {"finheight", "12.7"}, {"fincond", "204"}, {"tubevisc", "0.3"}, {"tubeviscmet", "0.3"}, {"tubedensity", "600"}, {"tubecond", "0.1"}, {"tubevapden", "20"}, {"tubevapvis", "0.01"}, {"tubespheat", "2.2"}},
     {{"tubenre", "16842"}, {"tpdropnre", "505253"}, {"tubehi", "1267.4"}, {"tubeff", "0.0215"}, {"tubeprdrop", "9.816"}, {"shelnre", "138899"}, {"spdropnre", "103628"}, {"shelho", "455.5"}, {"fineff", "0.457"}, {"surfacefin", "14.6"}, {"surfacebare", "2.6"}, {"shelhoi", "1612"}, {"shelff", "0.0223"}, {"shelprdrop", "582.656"}, {"lmtd", "61.7"}, {"overallu", "523.7"}, {"surfacetube", "2.6"}, {"overdes", "184.1"}}},
    {"CondHorizontal", "Cond horizontal", false,
     {{"duty", "30"}, {"tubeindia", "35"}, {"tubeoutdia", "42"}, {"shellindia", "78"}, {"length", "6"}, {"hairpin", "2"}, {"tubetempin", "20"}, {"tubetempout", "30"}, {"sheltempin", "120"}, {"sheltempout", "60"}, {"tubeflow", "500"}, {"shelflow", "1800"}, {"shelvisc", "0.02"}, {"shelviscmet", "0.021"}, {"sheldensity", "1"}, {"shelspheat", "1"}, {"shelcond", "0.03"}, {"tubefouling", "0.0002"}, {"shelfouling", "0.0003"}, {"finnumber", "24"}, {"finthick", "0.9"}, {"finheight", "12.7"}, {"fincond", "204"}, {"tubevisc", "0.3"}, {"tubeviscmet", "0.3"}, {"tubedensity", "600"}, {"tubecond", "0.1"}, {"tubevapden", "20"}, {"tubevapvis", "0.01"}, {"tubespheat", "2.2"}},
     {{"tpdropnre", "505253"}, {"tubehi", "955.7"}, {"tubeff", "0.0215"}, {"tubeprdrop", "9.816"}, {"shelnre", "138899"}, {"spdropnre", "103628"}, {"shelho", "455.5"}, {"fineff", "0.457"}, {"surfacefin", "14.6"}, {"surfacebare", "2.6"}, {"shelhoi", "1612"}, {"shelff", "0.0223"}, {"shelprdrop", "582.656"}, {"lmtd", "61.7"}, {"overallu", "461.5"}, {"surfacetube", "2.6"}, {"overdes", "150.3"}}},
};

class FinnedGolden : public ::testing::TestWithParam<GoldenCase> {};

// Each case runs in a fresh driver and must produce no failures and no message boxes; each listed
// box must then match its text exactly.
TEST_P(FinnedGolden, MatchesHandWorkedRating)
{
    const GoldenCase& c = GetParam();
    const DriverRun run = runDriver(finnedScript(c.type, c.english, c.inputs));
    EXPECT_EQ(run.failures, 0) << run.errors;
    EXPECT_TRUE(run.messages.empty());
    for (const auto& [box, text] : c.expected) EXPECT_EQ(run["Form3." + box], text) << box;
}

// Each case's name becomes the test-name suffix, so the names must be unique and valid
// identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, FinnedGolden, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The SiWater inputs; kCases is defined earlier in this file, so it is already initialised when
// kBase copies it.
const Boxes kBase = kCases[0].inputs;

// Returns a copy of b. Every entry whose key matches a change takes the new text; a key not yet
// present is appended at the end. Order matters because finnedScript types the boxes in this
// order. For example, with(kBase, {{"metalcond", "1"}}) adds metalcond after fincond.
Boxes with(Boxes b, const Boxes& changes)
{
    for (const auto& [box, text] : changes) {
        bool found = false;
        for (auto& [k, v] : b)
            if (k == box) {
                v = text;
                found = true;
            }
        if (!found) b.emplace_back(box, text);
    }
    return b;
}

TEST(FinnedRating, WaterPropertiesReplaceTypedValues)
{
    // kBase types no tube properties, so under Water those boxes held "N/A" before Calculate.
    const DriverRun run = runDriver(finnedScript("Water", false, kBase));
    // At the 25 °C mean tube temperature, the fits give 0.896289 cP, 996.5225 kg/m³ and 4.1815875,
    // which show as 0.896, 996.523 and 4.182. The wall viscosity box repeats the bulk value.
    EXPECT_EQ(run["Form3.tubevisc"], "0.896");
    EXPECT_EQ(run["Form3.tubeviscmet"], "0.896");
    EXPECT_EQ(run["Form3.tubedensity"], "996.523");
    EXPECT_EQ(run["Form3.tubespheat"], "4.182");
    EXPECT_EQ(run["Form3.tubecond"], "N/A");  // not written, not formatted
}

TEST(FinnedRating, EnglishInputsComeBackAsTyped)
{
    // 68–86 °F gives the same 25 °C mean as the SI case. The inputs are converted only for the
    // rating and are never written back.
    const DriverRun run = runDriver(finnedScript("Water", true, kCases[1].inputs));
    for (const char* box : {"tubeindia", "tubeoutdia", "shellindia", "length", "duty", "tubetempin", "sheltempout",
                            "tubeflow", "finthick", "finheight", "fincond", "tubefouling"}) {
        std::string typed;
        // The last matching entry in the inputs gives the typed text.
        for (const auto& [k, v] : kCases[1].inputs)
            if (k == box) typed = v;
        EXPECT_EQ(run[std::string("Form3.") + box], typed) << box;
    }
    // Water fits converted back to lb/ft3 and Btu/(lb F), then 3 decimals.
    EXPECT_EQ(run["Form3.tubedensity"], "62.209");
    EXPECT_EQ(run["Form3.tubespheat"], "0.999");
}

struct MessageCase {
    const char* name;
    const char* type;
    Boxes changes;
    // The check "*c.message" below tests only the first character, so "" means no message is
    // expected.
    const char* message;  // as the driver prints it; empty: none
    // An empty lmtd means the box is not checked; the message cases use that.
    const char* lmtd;     // the box after the click
};

const MessageCase kMessages[] = {
    // Tube duty 4.1815875 x 2700 x 10 / 3600 = 31.36 kW, 4.5 % off.
    {"TubeDuty", "Water", {{"tubeflow", "2700"}},
     "Difference between tube side duty and exchanger duty\\nis more than 3%. Check input data.", ""},
    // A condensing tube has no balance; the annulus is 10 % off.
    {"ShellDuty", "Cond horizontal", {{"shelflow", "1980"}},
     "Difference between shell side duty and exchanger duty\\nis more than 3%. Check input data.", ""},
    // Exactly 3 %: annulus duty 30.9 against 30 is no fault.
    {"ExactlyThreePercent", "Cond vertical",
     {{"shelflow", "1854"}, {"tubevisc", "0.3"}, {"tubeviscmet", "0.3"}, {"tubedensity", "600"},
      {"tubecond", "0.1"}, {"tubevapden", "20"}, {"tubevapvis", "0.01"}, {"tubeflow", "500"}},
     "", "61.7"},
    // dT1 = |30 - 30| = 0, dT2 = 40.
    {"ShellInlet", "Cond vertical", {{"sheltempin", "30"}, {"sheltempout", "-30"}},
     "Shell inlet and tube outlet temperatures can not be the same.\\nCheck input data.", ""},
    // dT1 = 90, dT2 = |20 - 20| = 0; annulus 120 to 20 at 1080 kg/h is 30 kW.
    {"ShellOutlet", "Cond vertical", {{"sheltempout", "20"}, {"shelflow", "1080"}},
     "Shell outlet and tube inlet temperatures can not be the same.\\nCheck input data.", ""},
    // dT1 = dT2 = 0: no message, LMTD 0.
    {"BothZero", "Cond vertical", {{"sheltempin", "30"}, {"sheltempout", "20"}, {"shelflow", "10800"}}, "", "0"},
    // dT1 = dT2 = 50: the difference itself.
    {"EqualDifferences", "Cond vertical", {{"sheltempin", "80"}, {"sheltempout", "70"}, {"shelflow", "10800"}}, "",
     "50"},
};

class FinnedMessages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(FinnedMessages, ChecksStopTheRating)
{
    const MessageCase& c = GetParam();
    // Each case applies its changes on top of the SiWater inputs; changed boxes keep their place
    // and new ones are appended.
    const DriverRun run = runDriver(finnedScript(c.type, false, with(kBase, c.changes)));
    if (*c.message) {
        ASSERT_EQ(run.messages.size(), 1u);
        EXPECT_EQ(run.messages[0], c.message);
        // Nothing rated: the result boxes are formatted from empty text.
        EXPECT_EQ(run["Form3.overallu"], "0");
        EXPECT_EQ(run["Form3.tubehi"], "0");
    } else {
        EXPECT_TRUE(run.messages.empty());
    }
    if (*c.lmtd) {
        EXPECT_EQ(run["Form3.lmtd"], c.lmtd);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FinnedMessages, ::testing::ValuesIn(kMessages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FinnedRating, EmptyDutyShowsNoMessage)
{
    // The deviation cannot be formed: no check fires, the overdesign keeps
    // nothing and shows 0.
    const DriverRun run = runDriver(finnedScript("Water", false, with(kBase, {{"duty", ""}})));
    EXPECT_TRUE(run.messages.empty());
    // The rating itself still runs as in the base case; only the deviation-based outputs are
    // affected.
    EXPECT_EQ(run["Form3.overallu"], "688.5");
    EXPECT_EQ(run["Form3.overdes"], "0");
}

TEST(FinnedRating, MetalConductivityTakesNoPart)
{
    // metalcond is appended after all other boxes, so it is the last text typed before Calculate;
    // both 1 and empty give the base U.
    const DriverRun a = runDriver(finnedScript("Water", false, with(kBase, {{"metalcond", "1"}})));
    const DriverRun b = runDriver(finnedScript("Water", false, with(kBase, {{"metalcond", ""}})));
    EXPECT_EQ(a["Form3.overallu"], "688.5");
    EXPECT_EQ(b["Form3.overallu"], "688.5");
}

TEST(FinnedRating, ZeroHairpins)
{
    // L = 0: surfaces 0, Q = 0, overdesign -100; the divisions by L fail.
    const DriverRun run = runDriver(finnedScript("Water", false, with(kBase, {{"hairpin", "0"}})));
    // The surfaces come out as 0 rather than raising a message.
    EXPECT_EQ(run["Form3.surfacefin"], "0");
    EXPECT_EQ(run["Form3.surfacetube"], "0");
    EXPECT_EQ(run["Form3.overdes"], "-100");
}

TEST(FinnedRating, OtherFluidWithoutWallViscosity)
{
    // phi cannot be formed and counts 0, so hi is 0.
    const Boxes b = with(kBase, {{"tubevisc", "1.2"}, {"tubeviscmet", "N/A"}, {"tubedensity", "850"},
                                 {"tubespheat", "2"}, {"tubecond", "0.13"}, {"tubeflow", "5400"}});
    const DriverRun run = runDriver(finnedScript("Other fluid", false, b));
    // The Reynolds number still uses the bulk viscosity; only hi, which needs phi, drops to 0.
    EXPECT_EQ(run["Form3.tubenre"], "45473");
    EXPECT_EQ(run["Form3.tubehi"], "0");
}

TEST(FinnedRating, CondensingVapourLeftAtNA)
{
    // Vapour density "N/A": the pressure-drop Reynolds number and the drop
    // keep their text; the horizontal march's density ratio counts 0.
    const Boxes b = with(kBase, {{"tubevisc", "0.3"}, {"tubeviscmet", "0.3"}, {"tubedensity", "600"},
                                 {"tubespheat", "2.2"}, {"tubecond", "0.1"}, {"tubevapden", "N/A"},
                                 {"tubevapvis", "N/A"}, {"tubeflow", "500"}});
    std::string s = finnedScript("Cond horizontal", false, b);
    // Both boxes are emptied just before the click. Because the rating leaves them as they are,
    // their result is the empty text formatted as "0".
    s.insert(s.find("click Form3.Calculate"), "Form3.tpdropnre=\nForm3.tubeprdrop=\n");
    const DriverRun run = runDriver(s);
    EXPECT_TRUE(run.messages.empty());
    EXPECT_EQ(run["Form3.tpdropnre"], "0");
    EXPECT_EQ(run["Form3.tubeprdrop"], "0");
    // The film coefficient is still formed even with the density ratio counted as 0.
    EXPECT_NE(run["Form3.tubehi"], "0");
}

}  // namespace
