// Three-phase separator with a water boot (Form4): rating on cases worked
// by hand under both adequacy bases and unit systems, its messages and
// edge cases, and its form handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "separator/tests/three_phase_drive.h"

using namespace septest;

namespace {

const ThreePhaseForm& F = kBoot;

std::string velocityMessage(const char* last)
{
    return lines({"Actual velocity exceeds K-factor velocity", "Following suggestions recommended",
                  "1.  Increase vessel diameter", last});
}
std::string gasMessage(const char* last)
{
    return lines({"Required gas residence time exceeds actual residence time", "Following suggestions recommended",
                  "1.  Increase vessel diameter", last});
}
const std::string kWaterInOilShort =
    lines({"Required water residence time exceeds actual residence time", "Following suggestions recommended",
           "1.  Increase vessel diameter", "2.  Increase condensate NLL level",
           "3.  Increase water in oil droplet size"});

// SI, NLL basis: D 2400, L 7500, boot 800; oil levels 1700/1500/1200/800
// above the vessel bottom, water levels 1200/1000/800/400 above the boot T/L.
//   A = (3.14159/4) 2.4^2 = 4.5238896 m2; boot area (3.14159/4) 0.8^2 = 0.5026544 m2,
//   boot head (3.14159/3)(800/2000)^3 = 0.0670206 m3
//   water LLL 400: 0.0670206 + 0.5026544 x 0.4 = 0.2680823 -> "0.268";
//   NLL 800: 0.4691441 - 0.268 -> "0.201", volumeWater5 "0.469"
//   oil LLL 800: r 1/3, f 0.291791, cylinder f A 7500/1000 = 9.900235,
//     two heads 2 x (pi/4)(1.2 x 0.8^2 - 0.8^3/3) = 0.938288 -> 10.838523 -> "10.839"
//   oil NLL 1200: f 0.5, 16.964586 + 2 x 0.904778 - 10.839 -> "7.935"; volumeOil5 = 10.839 + 7.935
//   vG over the NLL: 400 / ((3600 A)(1 - 0.5)) = 0.049122 -> "0.049"
//   gasAvail = ((7500 - 300 - 168.10 - 108.58)/1000/60)/0.049 = 2.354871 -> "2.355"
//   gasReq = (2400 - 1200)/(0.236396 x 60000) = 0.084604 -> "0.085"
//   waterAvail = 18.774 x 60 / (40000/820) = 23.09202 -> "23.092";
//   waterReq = 1200/(0.0042 x 60000) = 4.761905 -> "4.762"
//   oilAvail = shown restimeWater5 0.94 < oilReq 800/252 = 3.174603: the boot is too small
const std::vector<std::string> kCaseA = {"10000", "25",   "0.012", "40000", "820",  "2.5",  "30000", "1000",
                                         "0.8",   "150",  "200",   "500",   "6000", "3600", "1",     "1.5",
                                         "0.12",  "2400", "7500",  "800",   "1500", "1700", "1500",  "1200",
                                         "800",   "600",  "1200",  "1000",  "800",  "400",  "200"};
const Values kResultsA = {
    {"volumeOil1", "10.839"}, {"volumeOil2", "7.935"}, {"volumeOil3", "6.008"}, {"volumeOil4", "3.79"},
    {"volumeOil5", "18.774"}, {"volumeWater1", "0.268"}, {"volumeWater2", "0.201"}, {"volumeWater3", "0.101"},
    {"volumeWater4", "0.1"}, {"volumeWater5", "0.469"}, {"restimeOil1", "13.33"}, {"restimeOil2", "9.76"},
    {"restimeOil3", "7.39"}, {"restimeOil4", "4.66"}, {"restimeOil5", "23.09"}, {"restimeWater1", "0.54"},
    {"restimeWater2", "0.4"}, {"restimeWater3", "0.2"}, {"restimeWater4", "0.2"}, {"restimeWater5", "0.94"},
    {"kVelocity", "0.677"}, {"calcVelocity", "0.049"}, {"velcheck", "OK"}, {"indistance", "318.1"},
    {"inletDia", "168.10"}, {"outdistance", "258.6"}, {"gasDia", "108.58"}, {"waterDia", "84.10"},
    {"oilDia", "131.35"}, {"gasAvail", "2.355"}, {"waterAvail", "23.092"}, {"oilAvail", "0.94"},
    {"gasReq", "0.085"}, {"waterReq", "4.762"}, {"oilReq", "3.175"}, {"ogRestime", "OK"}, {"woRestime", "OK"},
    {"owRestime", kExceeds},
};
// The same vessel on the HLL basis: gas over 1500 (f 0.657481), water in oil
// over the HLL with the oil to HLL 10.839 + 7.935 + 6.008 = 24.782 m3.
const Values kResultsAHll = {
    {"calcVelocity", "0.072"}, {"gasAvail", "1.603"}, {"gasReq", "0.063"}, {"waterAvail", "30.482"},
    {"waterReq", "5.952"}, {"volumeOil5", "18.774"}, {"restimeOil5", "23.09"}, {"oilReq", "3.175"},
};

// SI, small vessel, HLL basis: every check fails.
const std::vector<std::string> kCaseB = {"20000", "15",   "0.011", "60000", "850", "5",    "20000", "1020",
                                         "0.6",   "50",   "100",   "80",    "3000", "2500", "0.8",  "1",
                                         "0.06",  "1500", "4000",  "500",   "900", "1200", "1050", "900",
                                         "600",   "500",  "600",   "500",   "400", "300",  "200"};

// English: in, ft, lb; boot head from bootId / 24, gas path allowance 11.81 in.
const std::vector<std::string> kCaseC = {"22000", "1.2", "0.012", "88000", "51", "2.5", "66000", "62.4",
                                         "0.8",   "150", "200",   "500",   "400", "250", "3",    "4.5",
                                         "0.4",   "96",  "300",   "32",    "60",  "68",  "60",   "48",
                                         "32",    "24",  "48",    "40",    "32",  "16",  "8"};
const Values kResultsC = {
    {"volumeOil1", "401.43"}, {"volumeOil2", "293.91"}, {"volumeOil3", "222.5"}, {"volumeOil4", "140.38"},
    {"volumeOil5", "695.34"}, {"volumeWater1", "9.93"}, {"volumeWater2", "7.45"}, {"volumeWater3", "3.72"},
    {"volumeWater4", "3.72"}, {"volumeWater5", "17.38"}, {"restimeOil1", "13.96"}, {"restimeOil2", "10.22"},
    {"restimeOil3", "7.74"}, {"restimeOil4", "4.88"}, {"restimeOil5", "24.18"}, {"restimeWater1", "0.56"},
    {"restimeWater2", "0.42"}, {"restimeWater3", "0.21"}, {"restimeWater4", "0.21"}, {"restimeWater5", "0.99"},
    {"kVelocity", "2.577"}, {"calcVelocity", "0.203"}, {"velcheck", "OK"}, {"indistance", "18.46"},
    {"inletDia", "12.46"}, {"outdistance", "14.04"}, {"gasDia", "8.04"}, {"waterDia", "3.46"},
    {"oilDia", "5.41"}, {"gasAvail", "1.831"}, {"waterAvail", "24.179"}, {"oilAvail", "0.99"},
    {"gasReq", "0.079"}, {"waterReq", "4.838"}, {"oilReq", "3.225"}, {"ogRestime", "OK"}, {"woRestime", "OK"},
    {"owRestime", kExceeds},
};

// English, small vessel, NLL basis: every check fails, English advice.
const std::vector<std::string> kCaseD = {"44000", "0.94", "0.011", "132000", "53", "5",  "44000", "63.7",
                                         "0.6",   "50",   "100",   "80",     "2000", "1700", "2.6", "3.3",
                                         "0.2",   "60",   "160",   "20",     "36",   "48",   "42",  "36",
                                         "24",    "20",   "24",    "20",     "16",   "12",   "8"};

const char* const kReduceSi = "2.  Reduce NLL level";
const char* const kReduceEnglish = "2.  Reduce condensate NLL level";

Outcome rate(const std::vector<std::string>& v, bool english = false, const std::string& before = "")
{
    return drive(rating(F, v, english, before));
}

}  // namespace

TEST(Form4Rating, WorkedCases)
{
    struct Case {
        const char* what;
        std::vector<std::string> inputs;
        bool english;
        const char* basis;
        Values results;
        std::vector<std::string> messages;
    } cases[] = {
        {"SI, NLL basis", kCaseA, false, "Option1", kResultsA, {kOilInWaterMessage}},
        {"SI, HLL basis", kCaseA, false, "Option2", kResultsAHll, {kOilInWaterMessage}},
        {"SI, HLL basis, small vessel, every check fails",
         kCaseB,
         false,
         "Option2",
         {{"volumeOil1", "2.951"}, {"volumeOil2", "2.05"}, {"volumeOil3", "0.977"}, {"volumeOil4", "0.876"},
          {"volumeOil5", "5.001"}, {"volumeWater1", "0.075"}, {"volumeWater2", "0.02"}, {"volumeWater3", "0.02"},
          {"volumeWater4", "0.019"}, {"volumeWater5", "0.095"}, {"restimeOil1", "2.51"}, {"restimeOil5", "4.25"},
          {"restimeWater1", "0.23"}, {"restimeWater5", "0.29"}, {"kVelocity", "0.448"}, {"calcVelocity", "0.831"},
          {"velcheck", kVelocityExceeded}, {"indistance", "427.6"}, {"inletDia", "277.57"},
          {"outdistance", "341.1"}, {"gasDia", "191.12"}, {"waterDia", "83.28"}, {"oilDia", "176.65"},
          {"gasAvail", "0.065"}, {"waterAvail", "5.081"}, {"oilAvail", "0.29"}, {"gasReq", "0.089"},
          {"waterReq", "147.565"}, {"oilReq", "4.317"}, {"ogRestime", kExceeds}, {"woRestime", kExceeds},
          {"owRestime", kExceeds}},
         {velocityMessage(kReduceSi), gasMessage(kReduceSi), kWaterInOilShort, kOilInWaterMessage}},
        {"English, NLL basis", kCaseC, true, "Option1", kResultsC, {kOilInWaterMessage}},
        {"English, HLL basis",
         kCaseC,
         true,
         "Option2",
         {{"calcVelocity", "0.296"}, {"gasAvail", "1.256"}, {"gasReq", "0.06"}, {"waterAvail", "31.916"},
          {"waterReq", "6.048"}, {"oilReq", "3.225"}},
         {kOilInWaterMessage}},
        {"English, NLL basis, small vessel, every check fails",
         kCaseD,
         true,
         "Option1",
         {{"volumeOil1", "109.31"}, {"volumeOil2", "75.91"}, {"volumeOil5", "185.22"}, {"volumeWater1", "2.79"},
          {"volumeWater5", "3.51"}, {"restimeOil5", "4.46"}, {"restimeWater5", "0.3"}, {"kVelocity", "1.488"},
          {"calcVelocity", "1.773"}, {"velcheck", kVelocityExceeded}, {"indistance", "16.93"},
          {"inletDia", "10.93"}, {"outdistance", "13.49"}, {"gasDia", "7.49"}, {"waterDia", "3.27"},
          {"oilDia", "6.98"}, {"gasAvail", "0.102"}, {"waterAvail", "4.462"}, {"oilAvail", "0.3"},
          {"gasReq", "0.121"}, {"waterReq", "127.456"}, {"oilReq", "4.35"}, {"ogRestime", kExceeds},
          {"woRestime", kExceeds}, {"owRestime", kExceeds}},
         {velocityMessage(kReduceEnglish), gasMessage(kReduceEnglish), kWaterInOilLong, kOilInWaterMessage}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome r = rate(c.inputs, c.english, std::string("click Form4.") + c.basis + "\n");
        expectResults(r, F, c.results);
        EXPECT_EQ(r.messages, c.messages);
    }
}

TEST(Form4Rating, NeitherOptionTakesTheHighLevelBasis)
{
    const Outcome none = rate(kCaseA, false, "Form4.Option1.checked=0\n");
    expectResults(none, F, kResultsAHll);
    EXPECT_EQ(none["Form4.Label85"], "Adequacy based on normal liquid level");
}

TEST(Form4Rating, EmptyUnitCaptionStopsBeforeAnything)
{
    const Outcome r = drive(std::string("click MDIForm1.CThreePhBoot\n") + setInputs(F, kCaseA) +
                            "Form4.Label17=\nclick Form4.Command2\n");
    EXPECT_EQ(r.messages, std::vector<std::string>{"Select proper unit before calculation"});
    for (const char* box : {"volumeWater1", "volumeOil1", "kVelocity", "inletDia", "gasReq", "velcheck"})
        EXPECT_EQ(r[std::string("Form4.") + box], "") << box;
}

TEST(Form4Rating, LevelAndDimensionEdges)
{
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> change;
        Values results;
    } cases[] = {
        // No boot diameter: boot head and area stay 0, every water box 0.
        {"no boot ID",
         {{"bootId", ""}},
         {{"volumeWater1", "0"}, {"volumeWater5", "0"}, {"restimeWater5", "0"}, {"oilAvail", "0"},
          {"owRestime", kExceeds}}},
        // An empty water level: the boot head alone, 0.067.
        {"empty water LLL", {{"llevelWater", ""}}, {{"volumeWater1", "0.067"}, {"volumeWater2", "0.402"}}},
        // An oil level at the ID fills the whole section (fraction 1):
        // 33.929172 + 2 x 1.809556 - 10.839 - 7.935 - 6.008 -> 12.766.
        {"oil HHLL at the vessel ID", {{"hhshutOil", "2400"}}, {{"volumeOil4", "12.766"}, {"restimeOil4", "15.7"}}},
        // The basis level above the ID: no section fraction (gas over the
        // whole section), a negative required gas time that passes.
        {"oil NLL above the vessel ID",
         {{"nlevelOil", "2500"}},
         {{"volumeOil2", "-7.239"}, {"calcVelocity", "0.025"}, {"gasReq", "-0.007"}, {"ogRestime", "OK"},
          {"waterReq", "9.921"}}},
        // A vessel shorter than the allowance and the two nozzles.
        {"short vessel",
         {{"vesselLength", "400"}},
         {{"volumeOil1", "1.466"}, {"gasAvail", "-0.06"}, {"ogRestime", kExceeds}}},
        // No vessel length: oil volumes are the two heads alone, no gas path.
        {"no vessel length",
         {{"vesselLength", ""}},
         {{"volumeOil1", "0.938"}, {"volumeOil5", "1.81"}, {"gasAvail", "0"}, {"ogRestime", kExceeds}}},
        // No vessel ID: D 0, two heads -pi h^3/6, no gas velocity written.
        {"no vessel ID",
         {{"vesselId", ""}},
         {{"volumeOil1", "-0.268"}, {"volumeOil5", "-0.905"}, {"volumeWater1", "0.268"}, {"calcVelocity", ""},
          {"velcheck", kVelocityExceeded}, {"gasReq", "0"}, {"waterAvail", "-1.113"}}},
        // No gas flow: minimum gas and inlet nozzles, allowance distances.
        {"no gas flow",
         {{"gasFlow", ""}},
         {{"calcVelocity", "0"}, {"velcheck", "OK"}, {"inletDia", "50"}, {"indistance", "150"}, {"gasDia", "50"},
          {"outdistance", "150"}, {"gasAvail", "0"}, {"ogRestime", kExceeds}}},
        // Boot height and the low shutdowns enter nothing.
        {"boot height and shutdown lows", {{"bootHeight", "xyz"}, {"llshutOil", "1"}, {"llshutWater", "abc"}},
         kResultsA},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectResults(rate(with(kCaseA, F, c.change)), F, c.results);
    }
}

TEST(Form4Rating, VelocityCheckReadsTheShownBoxes)
{
    // No K value on a fresh form: an empty box, the check counts as exceeded.
    const Outcome k = rate(with(kCaseA, F, {{"kValue", ""}}));
    EXPECT_EQ(k["Form4.kVelocity"], "");
    EXPECT_EQ(k["Form4.velcheck"], kVelocityExceeded);
    EXPECT_EQ(k.messages.at(0), velocityMessage(kReduceSi));
    // Oil lighter than the gas afterwards: K velocity keeps 0.677 and passes.
    const Outcome kept = drive(rating(F, kCaseA, false) + "Form4.oilDensity=20\nclick Form4.Command2\n");
    EXPECT_EQ(kept["Form4.kVelocity"], "0.677");
    EXPECT_EQ(kept["Form4.velcheck"], "OK");
}

TEST(Form4Form, OpensWithTheNormalLevelBasis)
{
    const Outcome r = drive("click MDIForm1.CThreePhBoot\n");
    expectResults(r, F,
                  {{"Option1.checked", "1"}, {"Label85", "Adequacy based on normal liquid level"},
                   {"Label1", "DESIGN OF THREE PHASE SEPARATOR WITH BOOT"}, {"Label29", "Boot ID"},
                   {"Label30", "Boot height"}, {"Label32", "LEVELS (Water levels from boot T/L)"},
                   {"Label65", "Oil in gas (NLL to vessel top)"}, {"Label66", "Water in oil (bottom to NLL)"},
                   {"Label67", "Oil in water (boot section)"}, {"Label17", "kg/hr"}, {"Label21", "micron"}});
    const Outcome two = drive("click MDIForm1.CThreePhBoot\nclick Form4.Option2\nclick Form4.CEngUnit\n");
    expectResults(two, F, {{"Label85", "Adequacy based on high liquid level"}, {"Label17", "lb/hr"},
                           {"Label42", "in"}, {"Label52", "ft³"}});
}

TEST(Form4Form, ClearKeepsResultsAndOptionGpsaSendsTheLength)
{
    const Outcome c = drive(rating(F, kCaseA, false, "click Form4.Option2\n") + "click Form4.Command3\n");
    for (const auto& box : fileOrder(F)) EXPECT_EQ(c["Form4." + box], "") << box;
    expectResults(c, F, {{"calcVelocity", "0.072"}, {"Option2.checked", "1"},
                         {"Label85", "Adequacy based on high liquid level"}});
    const Outcome g = drive("click MDIForm1.CThreePhBoot\nclick Form4.CEngUnit\nForm4.vesselLength=300\n"
                            "Form4.bootId=32\nclick Form4.Command1\n");
    EXPECT_EQ(g["GPSA.sepLength"], "300");
    EXPECT_EQ(g["GPSA.prUnit"], "psig");
    EXPECT_EQ(g["GPSA.kUnit"], "ft/s");
}

TEST(Form4Rating, EnglishEdges)
{
    // No gas flow: the minimum nozzles of 2 in with the 6 in allowance.
    expectResults(rate(with(kCaseC, F, {{"gasFlow", ""}}), true, "click Form4.Option1\n"), F,
                  {{"inletDia", "2"}, {"indistance", "6"}, {"gasDia", "2"}, {"outdistance", "6"},
                   {"calcVelocity", "0"}, {"gasAvail", "0"}, {"ogRestime", kExceeds}});
    // No boot ID: every water box 0; an oil HHLL at the ID fills the vessel:
    // 50.26544 x 300 / 12 + 2 x (pi/4)(4 x 64 - 512/3) - 401.43 - 293.91 - 222.5 -> 472.84.
    expectResults(rate(with(kCaseC, F, {{"bootId", ""}, {"hhshutOil", "96"}}), true), F,
                  {{"volumeWater1", "0"}, {"volumeWater5", "0"}, {"volumeOil4", "472.84"}});
}
