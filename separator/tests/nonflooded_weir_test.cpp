// Three-phase separator with a non-flooded weir (Form3): rating on cases
// worked by hand, its messages and edge cases, and its form handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "separator/tests/three_phase_drive.h"

using namespace septest;

namespace {

const ThreePhaseForm& F = kNonflooded;

const std::string kVelocityMessage = lines({"Actual velocity exceeds K-factor velocity",
                                            "Following suggestions recommended", "1.  Increase vessel diameter",
                                            "2.  Reduce weir height"});
const std::string kGasMessage =
    lines({"Required gas residence time exceeds actual residence time", "Following suggestions recommended",
           "1.  Increase vessel diameter", "2.  Reduce weir height", "3.  Increase water side weir distance"});
const std::string kNllMessage = "NLL can't be set above weir height - check data";

// SI: D 2400, L 7500, weir distance 4800, weir height 1500; oil levels
// 1400/1300/1100/800 on the oil side, water 1000/900/700/500 on the water side.
//   D = 2.4 m, A = (3.14159/4) 2.4^2 = 4.5238896 m2
//   water LLL 500: r 0.208333, theta 2(90 - atan((0.5 - r)/(r - r^2)^0.5) 180/pi) = 108.6293 deg,
//     f = ((theta/360)(pi/4) - (r - r^2)^0.5 (0.5 - r))/(pi/4) = 0.150932
//     cylinder f A 4800/1000 = 3.277435, head (pi/4)(1.2 x 0.5^2 - 0.5^3/3) = 0.202894 -> "3.48"
//   water NLL 700: f 0.242630, cylinder 5.268636, head 0.372017; band 2 = 5.640653 - 3.48 -> "2.161";
//     volumeWater5 = 5.640653 -> "5.641"
//   weir crest 1500: theta 208.955, f 0.657481; water-side volume 14.276990 + 1.237001 = 15.513991
//   oil LLL 800 over 7500 - 4800: f 0.291791, 3.564085 + 0.469144 = 4.033229 -> "4.033"
//   Qo = 40000/820 = 48.780488 m3/h: restimeOil1 = 4.033 x 60 / 48.780488 = 4.9606 -> "4.96"
//   vK = ((820 - 25)/25)^0.5 x 0.12 = 0.676701 -> "0.677"
//   vG = (10000/25) / ((3600 A)(1 - 0.657481)) = 0.071707 -> "0.072"
//   inlet: Qt = 400 + 30 + 48.780 = 478.780, rho 80000/478.780 = 167.091, v (6000/167.091)^0.5,
//     d = 1000 ((478.780/3600)/v x 4/pi)^0.5 = 168.102 -> "168.10", L1 = 318.102 -> "318.1"
//   oil in gas, 150 micron: dS 22.598, dI 301.911: intermediate, 0.236396 m/s
//   gasAvail = ((4800 - 150 - 168.10)/1000/60)/0.072 = 1.037477 -> "1.037"
//   gasReq = (2400 - 1500)/(0.236396 x 1000 x 60) = 0.063453 -> "0.063"
//   water in oil, 500 micron: intermediate 0.011886 m/s, capped at 0.0042
//   waterAvail = (15.513991 - 5.268636 - 0.372017) x 60 / 48.780488 = 12.144206 -> "12.144"
//   waterReq = (1500 - 700)/(0.0042 x 1000 x 60) = 3.174603 -> "3.175"
//   oil in water, 200 micron: intermediate 0.006444, capped; oilReq = 700/252 = 2.777778 -> "2.778"
//   oilAvail = shown restimeWater5 = 5.641 x 60 / 30 = 11.282 -> "11.28"
const std::vector<std::string> kCaseA = {"10000", "25",   "0.012", "40000", "820",  "2.5",  "30000", "1000",
                                         "0.8",   "150",  "200",   "500",   "6000", "3600", "1",     "1.5",
                                         "0.12",  "2400", "7500",  "4800",  "1500", "1400", "1300",  "1100",
                                         "800",   "600",  "1000",  "900",   "700",  "500",  "300"};
const Values kResultsA = {
    {"volumeOil1", "4.033"}, {"volumeOil2", "2.219"}, {"volumeOil3", "1.52"}, {"volumeOil4", "0.754"},
    {"volumeOil5", "6.252"}, {"volumeWater1", "3.48"}, {"volumeWater2", "2.161"}, {"volumeWater3", "2.369"},
    {"volumeWater4", "1.235"}, {"volumeWater5", "5.641"}, {"restimeOil1", "4.96"}, {"restimeOil2", "2.73"},
    {"restimeOil3", "1.87"}, {"restimeOil4", "0.93"}, {"restimeOil5", "7.69"}, {"restimeWater1", "6.96"},
    {"restimeWater2", "4.32"}, {"restimeWater3", "4.74"}, {"restimeWater4", "2.47"}, {"restimeWater5", "11.28"},
    {"kVelocity", "0.677"}, {"calcVelocity", "0.072"}, {"velcheck", "OK"}, {"indistance", "318.1"},
    {"inletDia", "168.10"}, {"outdistance", "258.6"}, {"gasDia", "108.58"}, {"waterDia", "84.10"},
    {"oilDia", "131.35"}, {"gasAvail", "1.037"}, {"waterAvail", "12.144"}, {"oilAvail", "11.28"},
    {"gasReq", "0.063"}, {"waterReq", "3.175"}, {"oilReq", "2.778"}, {"ogRestime", "OK"}, {"woRestime", "OK"},
    {"owRestime", "OK"},
};

// SI, a small vessel: every check fails. Water in oil (80 micron) and oil in
// water (100 micron) settle by Stokes below the cap: 0.000118592 and
// 0.001544167 m/s.
const std::vector<std::string> kCaseB = {"20000", "15",   "0.011", "60000", "850", "5",    "20000", "1020",
                                         "0.6",   "50",   "100",   "80",    "3000", "2500", "0.8",  "1",
                                         "0.06",  "1500", "4000",  "1200",  "900", "850",  "800",  "700",
                                         "500",   "400",  "600",   "500",   "400", "300",  "200"};

// English: in, ft, lb; densities x 16.019 in the settling laws, heights x 25.4,
// gas path allowance 5.91 in, nozzle distance allowance 6 in.
const std::vector<std::string> kCaseC = {"22000", "1.2", "0.012", "88000", "51", "2.5", "66000", "62.4",
                                         "0.8",   "150", "200",   "500",   "400", "250", "3",    "4.5",
                                         "0.4",   "96",  "300",   "190",   "60",  "56",  "52",   "44",
                                         "32",    "24",  "40",    "36",    "28",  "20",  "12"};

Outcome rate(const std::vector<std::string>& v, bool english = false, const std::string& before = "")
{
    return drive(rating(F, v, english, before));
}

}  // namespace

TEST(Form3Rating, WorkedCases)
{
    struct Case {
        const char* what;
        std::vector<std::string> inputs;
        bool english;
        Values results;
        std::vector<std::string> messages;
    } cases[] = {
        {"SI, every check passes", kCaseA, false, kResultsA, {}},
        {"SI, small vessel, every check fails",
         kCaseB,
         false,
         {{"volumeOil1", "1.558"}, {"volumeOil2", "0.905"}, {"volumeOil3", "0.464"}, {"volumeOil4", "0.231"},
          {"volumeOil5", "2.463"}, {"volumeWater1", "0.348"}, {"volumeWater2", "0.183"}, {"volumeWater3", "0.202"},
          {"volumeWater4", "0.215"}, {"volumeWater5", "0.531"}, {"restimeOil1", "1.32"}, {"restimeOil2", "0.77"},
          {"restimeOil3", "0.39"}, {"restimeOil4", "0.2"}, {"restimeOil5", "2.09"}, {"restimeWater1", "1.06"},
          {"restimeWater2", "0.56"}, {"restimeWater3", "0.62"}, {"restimeWater4", "0.66"}, {"restimeWater5", "1.62"},
          {"kVelocity", "0.448"}, {"calcVelocity", "0.561"}, {"velcheck", kVelocityExceeded},
          {"indistance", "427.6"}, {"inletDia", "277.57"}, {"outdistance", "341.1"}, {"gasDia", "191.12"},
          {"waterDia", "83.28"}, {"oilDia", "176.65"}, {"gasAvail", "0.023"}, {"waterAvail", "0.921"},
          {"oilAvail", "1.62"}, {"gasReq", "0.119"}, {"waterReq", "70.269"}, {"oilReq", "4.317"},
          {"ogRestime", kExceeds}, {"woRestime", kExceeds}, {"owRestime", kExceeds}},
         {kVelocityMessage, kGasMessage, kWaterInOilLong, kOilInWaterMessage}},
        {"English, every check passes",
         kCaseC,
         true,
         {{"volumeOil1", "151.82"}, {"volumeOil2", "83.48"}, {"volumeOil3", "57.19"}, {"volumeOil4", "28.37"},
          {"volumeOil5", "235.3"}, {"volumeWater1", "127.64"}, {"volumeWater2", "79.24"}, {"volumeWater3", "86.93"},
          {"volumeWater4", "45.28"}, {"volumeWater5", "206.88"}, {"restimeOil1", "5.28"}, {"restimeOil2", "2.9"},
          {"restimeOil3", "1.99"}, {"restimeOil4", "0.99"}, {"restimeOil5", "8.18"}, {"restimeWater1", "7.24"},
          {"restimeWater2", "4.5"}, {"restimeWater3", "4.93"}, {"restimeWater4", "2.57"}, {"restimeWater5", "11.74"},
          {"kVelocity", "2.577"}, {"calcVelocity", "0.296"}, {"velcheck", "OK"}, {"indistance", "18.46"},
          {"inletDia", "12.46"}, {"outdistance", "14.04"}, {"gasDia", "8.04"}, {"waterDia", "3.46"},
          {"oilDia", "5.41"}, {"gasAvail", "0.805"}, {"waterAvail", "12.595"}, {"oilAvail", "11.74"},
          {"gasReq", "0.06"}, {"waterReq", "3.225"}, {"oilReq", "2.822"}, {"ogRestime", "OK"},
          {"woRestime", "OK"}, {"owRestime", "OK"}},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome r = rate(c.inputs, c.english);
        expectResults(r, F, c.results);
        EXPECT_EQ(r.messages, c.messages);
    }
}

TEST(Form3Rating, EmptyUnitCaptionStopsBeforeAnything)
{
    const Outcome r = drive(std::string("click MDIForm1.CThreePhNonfloodedWeir\n") + setInputs(F, kCaseA) +
                            "Form3.Label17=\nclick Form3.Command2\n");
    EXPECT_EQ(r.messages, std::vector<std::string>{"Select proper unit before calculation"});
    for (const char* box : {"volumeWater1", "volumeOil1", "kVelocity", "inletDia", "gasReq", "velcheck"})
        EXPECT_EQ(r[std::string("Form3.") + box], "") << box;
}

TEST(Form3Rating, OilNllAboveTheWeir)
{
    // On a fresh form band 2 stays empty, so bands 3 to 5 and their times
    // cannot be formed; the rest of the rating runs.
    const Outcome fresh = rate(with(kCaseA, F, {{"nlevelOil", "1600"}}));
    EXPECT_EQ(fresh.messages, std::vector<std::string>{kNllMessage});
    for (const char* box : {"volumeOil2", "volumeOil3", "volumeOil4", "volumeOil5", "restimeOil2", "restimeOil5"})
        EXPECT_EQ(fresh[std::string("Form3.") + box], "") << box;
    expectResults(fresh, F, {{"volumeOil1", "4.033"}, {"restimeOil1", "4.96"}, {"gasAvail", "1.037"},
                             {"waterAvail", "12.144"}, {"owRestime", "OK"}});

    // After a sound rating band 2 keeps 2.219 and the later bands use it.
    const Outcome after = drive(rating(F, kCaseA, false) + "Form3.nlevelOil=1600\nclick Form3.Command2\n");
    EXPECT_EQ(after.messages, std::vector<std::string>{kNllMessage});
    expectResults(after, F, {{"volumeOil2", "2.219"}, {"volumeOil3", "1.52"}, {"volumeOil5", "6.252"}});

    // The NLL exactly at the crest passes: 1500 on the oil side gives
    // f 0.657481, 0.657481 A 2.7 + 1.237001 - 4.033 = 5.234832 -> 5.235.
    const Outcome equal = rate(with(kCaseA, F, {{"nlevelOil", "1500"}}));
    EXPECT_TRUE(equal.messages.empty());
    EXPECT_EQ(equal["Form3.volumeOil2"], "5.235");

    // No weir height: the message; the gas flows over the whole section
    // (400 / (3600 A) = 0.02456 -> 0.025) and the heights to the crest read 0.
    const Outcome noWeir = rate(with(kCaseA, F, {{"weirHeight", ""}}));
    EXPECT_EQ(noWeir.messages,
              (std::vector<std::string>{kNllMessage, lines({"Required water residence time exceeds actual "
                                                            "residence time",
                                                            "Following suggestions recommended",
                                                            "1.  Increase vessel diameter",
                                                            "2.  Increase condensate NLL level",
                                                            "3.  Reduce water NIL level",
                                                            "4.  Increase water in oil droplet size"})}));
    expectResults(noWeir, F,
                  {{"volumeOil2", ""}, {"calcVelocity", "0.025"}, {"gasAvail", "2.988"}, {"gasReq", "0"},
                   {"waterAvail", "-6.938"}, {"waterReq", "0"}, {"woRestime", kExceeds}, {"ogRestime", "OK"}});
}

TEST(Form3Rating, LevelsAtAndBeyondTheDiameter)
{
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> change;
        Values results;
    } cases[] = {
        // A level at the diameter fills the whole section (fraction 1):
        // water side 21.714670 + 1.809556 - 3.48 - 2.161 - 2.369 -> 15.514;
        // oil side 12.214502 + 1.809556 - 4.033 - 2.219 - 1.52 -> 6.252.
        {"levels at the vessel ID",
         {{"hhshutOil", "2400"}, {"hhshutWater", "2400"}},
         {{"volumeOil4", "6.252"}, {"volumeWater4", "15.514"}, {"restimeOil4", "7.69"}, {"restimeWater4", "31.03"}}},
        // Above the ID or below the bottom the section fraction has no value
        // and stays 0: head part alone, (pi/4)(1.2 x 2.6^2 - 2.6^3/3) = 2.770 and
        // (pi/4)(1.2 x 0.01 + 0.001/3) = 0.00969.
        {"levels beyond the vessel",
         {{"hhshutOil", "2600"}, {"llevelWater", "-100"}},
         {{"volumeOil4", "-6.002"}, {"volumeWater1", "0.01"}, {"volumeWater2", "5.631"}, {"restimeOil4", "-7.38"}}},
        // The shutdown lows enter nothing.
        {"low shutdown levels", {{"llshutOil", "abc"}, {"llshutWater", "99999"}}, kResultsA},
        // The water NIL above the crest: both water-in-oil times negative.
        {"water NIL above the weir crest",
         {{"nlevelWater", "1600"}, {"hlevelWater", "1700"}, {"hhshutWater", "1800"}},
         {{"volumeWater5", "16.719"}, {"waterAvail", "-1.482"}, {"waterReq", "-0.397"}, {"oilReq", "6.349"},
          {"woRestime", kExceeds}, {"owRestime", "OK"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectResults(rate(with(kCaseA, F, c.change)), F, c.results);
    }
}

TEST(Form3Rating, MissingDimensions)
{
    // No weir distance: every cylinder part fails, the volumes are head
    // parts alone, and the gas path cannot be formed (available time 0).
    const Outcome weir = rate(with(kCaseA, F, {{"weir", ""}}));
    expectResults(weir, F,
                  {{"volumeWater1", "0.203"}, {"volumeWater5", "0.372"}, {"volumeOil1", "0.469"},
                   {"volumeOil5", "0.792"}, {"calcVelocity", "0.072"}, {"gasAvail", "0"}, {"waterAvail", "1.064"},
                   {"ogRestime", kExceeds}, {"woRestime", kExceeds}, {"owRestime", kExceeds}});
    EXPECT_EQ(weir.messages.size(), 3u);

    // No vessel length: only the oil side loses its cylinder.
    const Outcome length = rate(with(kCaseA, F, {{"vesselLength", ""}}));
    expectResults(length, F, {{"volumeOil1", "0.469"}, {"volumeOil4", "0.111"}, {"volumeWater1", "3.48"},
                              {"waterAvail", "12.144"}, {"gasAvail", "1.037"}});

    // No vessel ID: D 0, heads -pi h^3/12, no gas velocity written, the
    // velocity check compares an empty box and counts as exceeded.
    const Outcome id = rate(with(kCaseA, F, {{"vesselId", ""}}));
    expectResults(id, F,
                  {{"volumeWater1", "-0.033"}, {"volumeOil1", "-0.134"}, {"volumeOil5", "-0.348"},
                   {"calcVelocity", ""}, {"velcheck", kVelocityExceeded}, {"gasAvail", "0"}, {"gasReq", "0"},
                   {"waterAvail", "-0.976"}, {"oilAvail", "-0.18"}});
    EXPECT_EQ(id.messages.at(0), kVelocityMessage);
}

TEST(Form3Rating, GasAndNozzleEdges)
{
    // No gas flow: no gas velocity, minimum gas and inlet nozzles with the
    // allowance alone as distance, no available gas time.
    const Outcome gas = rate(with(kCaseA, F, {{"gasFlow", ""}}));
    expectResults(gas, F,
                  {{"calcVelocity", "0"}, {"velcheck", "OK"}, {"gasDia", "50"}, {"outdistance", "150"},
                   {"inletDia", "50"}, {"indistance", "150"}, {"gasAvail", "0"}, {"ogRestime", kExceeds}});
    EXPECT_EQ(gas.messages, std::vector<std::string>{kGasMessage});

    // No K value on a fresh form: the velocity check meets an empty box.
    const Outcome k = rate(with(kCaseA, F, {{"kValue", ""}}));
    EXPECT_EQ(k["Form3.kVelocity"], "");
    EXPECT_EQ(k["Form3.velcheck"], kVelocityExceeded);
    EXPECT_EQ(k.messages, std::vector<std::string>{kVelocityMessage});

    // Oil as light as the gas: K velocity 0, oil in gas does not settle
    // (required time 0), water in oil: (1000 - 25) Newton capped.
    const Outcome equal = rate(with(kCaseA, F, {{"oilDensity", "25"}}));
    expectResults(equal, F, {{"kVelocity", "0"}, {"velcheck", kVelocityExceeded}, {"gasReq", "0"},
                             {"ogRestime", "OK"}, {"inletDia", "241.22"}, {"oilDia", "752.25"}});

    // Small flows: every computed nozzle is below 50 mm and shows the
    // minimum, the distances keep the computed diameters: inlet 10.4 + 150.
    const Outcome small = rate(with(kCaseA, F, {{"gasFlow", "50"}, {"oilFlow", "100"}, {"waterFlow", "100"}}));
    expectResults(small, F,
                  {{"inletDia", "50"}, {"indistance", "160.4"}, {"gasDia", "50"}, {"outdistance", "157.7"},
                   {"waterDia", "50"}, {"oilDia", "50"}, {"calcVelocity", "0"}});

    // A weir distance shorter than the allowance and the inlet nozzle:
    // negative gas time, check fails.
    const Outcome shortWeir = rate(with(kCaseA, F, {{"weir", "250"}}));
    expectResults(shortWeir, F, {{"gasAvail", "-0.016"}, {"ogRestime", kExceeds}});

    // No oil flow: the oil times keep their texts, the oil nozzle is the
    // minimum and the water-in-oil time cannot be formed.
    const Outcome noOil = drive(rating(F, kCaseA, false) + "Form3.oilFlow=0\nclick Form3.Command2\n");
    expectResults(noOil, F, {{"restimeOil1", "4.96"}, {"oilDia", "50"}, {"waterAvail", "0"},
                             {"woRestime", kExceeds}, {"indistance", "287.6"}, {"inletDia", "137.61"}});
}

TEST(Form3Form, OpensWithDesignCaptionsAndNoOptions)
{
    const Outcome r = drive("click MDIForm1.CThreePhNonfloodedWeir\n");
    expectResults(r, F,
                  {{"Label1", "DESIGN OF THREE PHASE NON-FLOODED WEIR SEPARATOR"}, {"Label17", "kg/hr"},
                   {"Label21", "micron"}, {"Label29", "Weir distance water side"}, {"Label30", "Weir height"},
                   {"Label32", "LEVELS"}, {"Label65", "Oil in gas (weir top to vessel top)"},
                   {"Label66", "Water in oil (NIL to weir top)"}, {"Label67", "Oil in water (vessel bottom to NIL)"},
                   {"Label77", "Velocity check"}, {"velcheck", ""}, {"kValue", ""}});
    EXPECT_FALSE(r.has("Form3.Option1"));
    EXPECT_FALSE(r.has("Form3.Label85"));
    const Outcome eng = drive("click MDIForm1.CThreePhNonfloodedWeir\nclick Form3.CEngUnit\n");
    expectResults(eng, F,
                  {{"Label17", "lb/hr"}, {"Label18", "lb/ft³"}, {"Label19", "cP"}, {"Label42", "in"},
                   {"Label44", "ft/s"}, {"Label52", "ft³"}, {"Label70", "ft/s"}, {"Label72", "in"},
                   {"Label84", "in"}});
}

TEST(Form3Form, ClearUnitSwitchAndGpsa)
{
    // Clear empties the 31 inputs only; a unit switch keeps every number.
    const Outcome c = drive(rating(F, kCaseA, false) + "click Form3.CEngUnit\nclick Form3.Command3\n");
    for (const auto& box : fileOrder(F)) EXPECT_EQ(c["Form3." + box], "") << box;
    expectResults(c, F, {{"volumeOil1", "4.033"}, {"gasReq", "0.063"}, {"owRestime", "OK"}, {"Label52", "ft³"}});

    const Outcome g = drive("click MDIForm1.CThreePhNonfloodedWeir\nForm3.weir=4800\nForm3.vesselLength=7500\n"
                            "click Form3.Command1\n");
    EXPECT_EQ(g["GPSA.sepLength"], "4800");
    EXPECT_EQ(g["GPSA.prUnit"], "kPag");
    EXPECT_EQ(g["GPSA.lengthUnit"], "mm");
}

TEST(Form3Rating, EnglishEdges)
{
    // No gas flow: the minimum nozzles of 2 in with the 6 in allowance.
    expectResults(rate(with(kCaseC, F, {{"gasFlow", ""}}), true), F,
                  {{"inletDia", "2"}, {"indistance", "6"}, {"gasDia", "2"}, {"outdistance", "6"},
                   {"calcVelocity", "0"}, {"gasAvail", "0"}, {"ogRestime", kExceeds}});
    // Oil HHLL at the ID: the oil side full, 50.26544 x 110 / 12 + (pi/4)(4 x 64 - 512/3)
    // = 527.787 - 151.82 - 83.48 - 57.19 = 235.297 -> 235.3.
    expectResults(rate(with(kCaseC, F, {{"hhshutOil", "96"}}), true), F, {{"volumeOil4", "235.3"}});
    // No weir height in English: gas over the whole section, 18333.33 / (3600 x 50.26544) -> 0.101.
    expectResults(rate(with(kCaseC, F, {{"weirHeight", ""}}), true), F,
                  {{"calcVelocity", "0.101"}, {"volumeOil4", ""}});
}
