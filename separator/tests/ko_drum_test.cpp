// Knock-out drum (Form9): the API 521 rating through the test driver on
// cases worked by hand, its edge cases, and the form's own handlers
// (options, units, Clear, Cancel).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "separator/tests/drive.h"

using septest::drive;
using septest::Outcome;

namespace {

const char* const kInputs[] = {"gasFlow",       "gasDensity",     "gasViscosity", "oilFlow",   "oilDensity",
                               "oilViscosity",  "gasDroplet",     "inletVelocity", "outletVelocity",
                               "oilVelocity",   "vesselId",       "vesselLength", "hhshutOil", "hlevelOil",
                               "nlevelOil",     "llevelOil",      "llshutOil"};

using Values = std::vector<std::pair<std::string, std::string>>;

// Script: open Form9 (Option1 is selected on opening), pick the unit system
// and the basis option (0: leave the opening one), type the 17 inputs,
// Calculate.
std::string rating(const std::vector<std::string>& inputs, bool english, int option)
{
    std::string s = "click MDIForm1.CKoDrumApi\n";
    if (english) s += "click Form9.CEngUnit\n";
    if (option > 0) s += "click Form9.Option" + std::to_string(option) + "\n";
    for (size_t i = 0; i < inputs.size(); ++i) s += std::string("Form9.") + kInputs[i] + "=" + inputs[i] + "\n";
    return s + "click Form9.Calculate\n";
}

void expectResults(const Outcome& r, const Values& want)
{
    for (const auto& [box, text] : want) EXPECT_EQ(r["Form9." + box], text) << box;
}

const std::string kLengthMessage =
    "Required length exceeds available length\nFollowing suggestions recommended\n1.  Increase vessel diameter\n"
    "2.  Reduce HHLL level\n3.  Increase vessel length";

// SI, HHLL basis.
//   A = (3.14159/4) x 1.5^2 = 1.767144375 m2
//   LLL 300: r 0.2, theta 106.260 deg, f 0.142378188; cylinder f A 4500/1000 = 1.132213,
//            head (pi/4)(0.75 x 0.3^2 - 0.3^3/3) = 0.045946: V = 1.224104 -> "1.224"
//   NLL 700: V = 4.036498 - 1.224 -> "2.812";  HLL 1000: V = 6.286280 - 1.224 - 2.812 -> "2.25"
//   HHLL 1200: f 0.857621812, V = 7.611618 - 1.224 - 2.812 - 2.25 -> "1.326";  band 5 = 1.326 + 2.25 = "3.576"
//   Ql = 37.5 m3/h: 1.224 x 60 / 37.5 = 1.9584 -> "1.96", ..., 3.576 x 60 / 37.5 = 5.7216 -> "5.72"
//   inlet 120.349 mm -> "120.35", distance 270.349 -> "270.3"; gas 81.181 -> "81.18", 231.181 -> "231.2"
//   C(Re)2 = 1.3e7 x 20 x 780 x (1.5e-4)^3 / 0.012^2 = 4753.125 -> written in full, "4753" at the end
//   L = ln 4753.125 = 8.466558; C = -34.8312 + 352.3078/L^0.5 - 1195.63/L + 1385.236/L^1.5
//     = -34.8312 + 121.0791 - 141.2177 + 56.2294 = 1.25961 -> "1.26"
//   Vt = 1.15 x (9.81 x 1.5e-4 x 780 / (20 x 1.25961))^0.5 = 0.245502 m/s
//   t = ((1500 - 1200)/1000) / Vt = 1.221984 s; vapour area A (1 - 0.857622) = 0.251603 m2
//   Vg = 250 / 0.251603 / 3600 = 0.276008 m/s; required 0.276008 x 1.221984 x 1000 = 337.28 -> "337"
//   available 4500 - 300 - 120.35 - 81.18 = 3998.47 -> "3998": OK
const std::vector<std::string> kCaseA = {"5000", "20",   "0.012", "30000", "800",  "2",   "150", "6000", "3600",
                                         "1",    "1500", "4500",  "1200",  "1000", "700", "300", "200"};
const Values kResultsA = {
    {"volumeOil1", "1.224"},  {"volumeOil2", "2.812"},   {"volumeOil3", "2.25"},    {"volumeOil4", "1.326"},
    {"volumeOil5", "3.576"},  {"restimeOil1", "1.96"},   {"restimeOil2", "4.5"},    {"restimeOil3", "3.6"},
    {"restimeOil4", "2.12"},  {"restimeOil5", "5.72"},   {"inletDia", "120.35"},    {"gasDia", "81.18"},
    {"oilDia", "115.16"},     {"indistance", "270.3"},   {"outdistance", "231.2"},  {"renNo", "4753"},
    {"dragCoef", "1.26"},     {"reqLength", "337"},      {"avlLength", "3998"},     {"Label52", "OK"},
};

}  // namespace

TEST(Form9Rating, WorkedCases)
{
    struct Case {
        const char* what;
        std::vector<std::string> inputs;
        bool english;
        int option;
        Values results;
        std::vector<std::string> messages;
    } cases[] = {
        {"SI, HHLL basis", kCaseA, false, 1, kResultsA, {}},
        // HLL: t = 0.5 / Vt = 2.036640 s, area A (1 - 0.708209) = 0.515637, Vg = 0.134677: 274.29
        {"SI, HLL basis", kCaseA, false, 2, {{"reqLength", "274"}, {"avlLength", "3998"}, {"Label52", "OK"}}, {}},
        // NLL: t = 0.8 / Vt = 3.258624 s, area A (1 - 0.457590) = 0.958517, Vg = 0.072450: 236.09
        {"SI, NLL basis", kCaseA, false, 3, {{"reqLength", "236"}, {"Label52", "OK"}}, {}},
        // A 1 m drum of 2.5 m: C(Re)2 = 1.3e7 x 10 x 690 x 1e-12 / 0.011^2 = 741.32, C = 2.83,
        // Vt = 0.177760 m/s; t = 0.3/Vt = 1.687672 s; Vg = 2000/0.198168/3600 = 2.803457 m/s;
        // required 4731.3 against 2500 - 300 - 254.34 - 191.12 = 1754.54.
        {"SI, HHLL basis, too short",
         {"20000", "10", "0.011", "5000", "700", "1.5", "100", "1500", "3750", "0.8", "1000", "2500", "700", "600",
          "400", "150", "100"},
         false,
         1,
         {{"volumeOil1", "0.201"},
          {"volumeOil2", "0.625"},
          {"volumeOil3", "0.574"},
          {"volumeOil4", "0.273"},
          {"volumeOil5", "0.847"},
          {"restimeOil1", "1.69"},
          {"restimeOil5", "7.11"},
          {"inletDia", "254.34"},
          {"gasDia", "191.12"},
          {"oilDia", "56.19"},
          {"indistance", "404.3"},
          {"outdistance", "341.1"},
          {"renNo", "741"},
          {"dragCoef", "2.83"},
          {"reqLength", "4731"},
          {"avlLength", "1755"},
          {"Label52", "Required length exceeds available length"}},
         {kLengthMessage}},
        // English: in, ft, lb; droplet 1000 micron = 0.00328084 ft; C(Re)2 with 0.95e8:
        // 9.5e7 x 1.5 x 48.5 x 0.00328084^3 / 0.013^2 = 1444192.3; L = 14.183061, C = 0.35;
        // Vt = 1.15 (32.2 x 0.00328084 x 48.5 / (1.5 C))^0.5 = 3.584939 ft/s; t = 1 ft / Vt;
        // Vg = (20000/1.5) / (19.6349375 x 0.142378) / 3600 = 1.324839 ft/s: 3.696 in -> "4";
        // available 180 - 11.81 - 7.41 - 5.27 = 155.51 -> "156"; distances "0.00": 13.41, 11.27.
        {"English, HHLL basis",
         {"20000", "1.5", "0.013", "60000", "50", "3", "1000", "1000", "900", "3", "60", "180", "48", "40", "30",
          "12", "8"},
         true,
         1,
         {{"volumeOil1", "45.34"},
          {"volumeOil2", "118.28"},
          {"volumeOil3", "69.21"},
          {"volumeOil4", "49.08"},
          {"volumeOil5", "118.29"},
          {"restimeOil1", "2.27"},
          {"restimeOil2", "5.91"},
          {"restimeOil3", "3.46"},
          {"restimeOil4", "2.45"},
          {"restimeOil5", "5.91"},
          {"inletDia", "7.41"},
          {"gasDia", "5.27"},
          {"oilDia", "4.51"},
          {"indistance", "13.41"},
          {"outdistance", "11.27"},
          {"renNo", "1444192"},
          {"dragCoef", "0.35"},
          {"reqLength", "4"},
          {"avlLength", "156"},
          {"Label52", "OK"}},
         {}},
        // English, HLL basis, too short; the oil outlet (1.5045 in) shows "2".
        {"English, HLL basis, too short",
         {"30000", "2", "0.012", "4000", "45", "2", "150", "500", "600", "2", "24", "72", "20", "18", "12", "6",
          "4"},
         true,
         2,
         {{"volumeOil1", "4.01"},
          {"volumeOil2", "6.46"},
          {"volumeOil3", "6.46"},
          {"volumeOil4", "1.79"},
          {"volumeOil5", "8.25"},
          {"restimeOil1", "2.71"},
          {"restimeOil5", "5.57"},
          {"inletDia", "7.18"},
          {"gasDia", "6.64"},
          {"oilDia", "2"},
          {"indistance", "13.18"},
          {"outdistance", "12.64"},
          {"renNo", "6762"},
          {"dragCoef", "1.12"},
          {"reqLength", "64"},
          {"avlLength", "46"},
          {"Label52", "Required length exceeds available length"}},
         {kLengthMessage}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome r = drive(rating(c.inputs, c.english, c.option));
        expectResults(r, c.results);
        EXPECT_EQ(r.messages, c.messages);
        for (size_t i = 0; i < c.inputs.size(); ++i) EXPECT_EQ(r[std::string("Form9.") + kInputs[i]], c.inputs[i]);
    }
}

TEST(Form9Rating, OpensOnTheHighHighBasis)
{
    const Outcome r = drive(rating(kCaseA, false, 0));
    EXPECT_EQ(r["Form9.Option1.checked"], "1");
    EXPECT_EQ(r["Form9.Label61"], "Adequacy check based on high high liquid level");
    expectResults(r, kResultsA);
}

TEST(Form9Rating, NoBasisSelected)
{
    // Without a basis the fall time and vapour area stay 0: the gas velocity
    // divides by 0 and stays 0, so the required length is 0.
    const Outcome r = drive(rating(kCaseA, false, 0) + "Form9.Option1.checked=0\nclick Form9.Calculate\n");
    EXPECT_EQ(r["Form9.reqLength"], "0");
    EXPECT_EQ(r["Form9.Label52"], "OK");
    EXPECT_TRUE(r.messages.empty());
}

TEST(Form9Rating, KeyCaptions)
{
    // Empty mass-flow caption: only the message, nothing changes.
    const Outcome empty = drive(rating(kCaseA, false, 1) + "Form9.Label12=\nForm9.vesselId=3000\nclick Form9.Calculate\n");
    expectResults(empty, kResultsA);
    EXPECT_EQ(empty.messages, std::vector<std::string>{"Select proper unit before calculation"});
    // The branch follows the vessel-ID caption, whatever the mass-flow caption shows.
    const Outcome massEnglish = drive(rating(kCaseA, false, 1) + "Form9.Label12=lb/h\nclick Form9.Calculate\n");
    expectResults(massEnglish, kResultsA);
    const Outcome idEnglish = drive(rating(kCaseA, false, 1) + "Form9.Label28=MM\nclick Form9.Calculate\n");
    EXPECT_EQ(idEnglish["Form9.inletDia"], "2");  // 12 ((...)x4/pi)^0.5 = 1.444 in
    EXPECT_EQ(idEnglish["Form9.indistance"], "7.44");
}

TEST(Form9Rating, EqualLengthsFailTheCheck)
{
    // Vessel length chosen so that the available length shows 337, as the
    // required one: 337 + 300 + 120.35 + 81.18 = 838.53.
    struct Case {
        const char* length;
        const char* available;
        const char* check;
    } cases[] = {
        {"838.53", "337", "Required length exceeds available length"},
        {"839.53", "338", "OK"},
        {"837.53", "336", "Required length exceeds available length"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        auto inputs = kCaseA;
        inputs[11] = c.length;
        const Outcome r = drive(rating(inputs, false, 1));
        EXPECT_EQ(r["Form9.reqLength"], "337");
        EXPECT_EQ(r["Form9.avlLength"], c.available);
        EXPECT_EQ(r["Form9.Label52"], c.check);
    }
}

TEST(Form9Rating, NozzleMinimumAndDistances)
{
    // Inlet d = 120.349 x (6000 / rho v2)^0.25 mm; the distance is the
    // computed diameter + 150 with one decimal kept.
    struct Case {
        const char* rhoV2;
        const char* dia;
        const char* distance;
        const char* available;
    } cases[] = {
        {"201553", "50", "200.0", "4069"},       // d = 49.99000: 199.99 -> "200.0"; 4500 - 300 - 50 - 81.18
        {"201343.5", "50.00", "200.0", "4069"},  // d = 50.00300
        {"6000", "120.35", "270.3", "3998"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rhoV2);
        auto inputs = kCaseA;
        inputs[7] = c.rhoV2;
        const Outcome r = drive(rating(inputs, false, 1));
        EXPECT_EQ(r["Form9.inletDia"], c.dia);
        EXPECT_EQ(r["Form9.indistance"], c.distance);
        EXPECT_EQ(r["Form9.avlLength"], c.available);
    }
}

TEST(Form9Rating, AllInputsEmpty)
{
    // Volumes 0, residence times kept (empty), nozzles at the minimum with
    // distances 150.0 (English 6.00); the four length boxes format their
    // empty texts to 0; 0 <= 0 fails the check.
    for (bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "SI");
        const Outcome r = drive(std::string("click MDIForm1.CKoDrumApi\n") + (english ? "click Form9.CEngUnit\n" : "") +
                                "click Form9.Calculate\n");
        expectResults(r, {{"volumeOil1", "0"},
                          {"volumeOil5", "0"},
                          {"restimeOil1", ""},
                          {"inletDia", english ? "2" : "50"},
                          {"gasDia", english ? "2" : "50"},
                          {"oilDia", english ? "2" : "50"},
                          {"indistance", english ? "6.00" : "150.0"},
                          {"outdistance", english ? "6.00" : "150.0"},
                          {"renNo", "0"},
                          {"dragCoef", "0"},
                          {"reqLength", "0"},
                          {"avlLength", "0"},
                          {"Label52", "Required length exceeds available length"}});
        EXPECT_EQ(r.messages, std::vector<std::string>{kLengthMessage});
    }
}

TEST(Form9Rating, FailedStepsKeepEarlierTexts)
{
    // An empty gas viscosity fails C(Re)2, which keeps the "4753" that the
    // earlier press left; L = ln 4753 and C is computed from it again
    // (1.25963 -> "1.26"), so the rest of the rating is as before.
    const Outcome r = drive(rating(kCaseA, false, 1) + "Form9.gasViscosity=\nclick Form9.Calculate\n");
    EXPECT_EQ(r["Form9.renNo"], "4753");
    EXPECT_EQ(r["Form9.dragCoef"], "1.26");
    EXPECT_EQ(r["Form9.reqLength"], "337");

    // An oil density below the gas density: C(Re)2 is negative, its log fails,
    // the drag coefficient keeps "1.26"; the settling root fails, Vt = 0, the
    // fall time divides by 0 and the required length is 0.
    const Outcome light = drive(rating(kCaseA, false, 1) + "Form9.oilDensity=10\nclick Form9.Calculate\n");
    EXPECT_EQ(light["Form9.renNo"], "-61");  // 1.3e7 x 20 x (10 - 20) x 3.375e-12 / 1.44e-4 = -60.9375
    EXPECT_EQ(light["Form9.dragCoef"], "1.26");
    EXPECT_EQ(light["Form9.reqLength"], "0");
    EXPECT_EQ(light["Form9.Label52"], "OK");

    // An empty vessel length: the cylinder volumes stay 0 (heads only), and
    // the available length keeps its earlier text.
    const Outcome noLength = drive(rating(kCaseA, false, 1) + "Form9.vesselLength=\nclick Form9.Calculate\n");
    // LLL head: 2 x 0.045946 = 0.091892 -> "0.092"
    EXPECT_EQ(noLength["Form9.volumeOil1"], "0.092");
    EXPECT_EQ(noLength["Form9.avlLength"], "3998");
}

TEST(Form9Rating, LevelAtHalfAndFullDiameter)
{
    // NLL at half the ID: f = 0.5; HHLL at the ID: f = 1, the whole shell
    // and both full heads: A 4.5 + 2 (pi/4)(0.75 x 1.5^2 - 1.5^3/3) = 7.952150 + 0.883572 = 8.835722.
    auto inputs = kCaseA;
    inputs[14] = "750";
    inputs[12] = "1500";
    const Outcome r = drive(rating(inputs, false, 3));
    // V(NLL) = 0.5 A 4.5 + 2 x (pi/4)(0.75 x 0.5625 - 0.421875/3) = 3.976075 + 0.441786 = 4.417861
    EXPECT_EQ(r["Form9.volumeOil2"], "3.194");  // 4.417861 - 1.224
    // 8.835722 - 1.224 - 3.194 - (6.286280 - 1.224 - 3.194 = 1.868)
    EXPECT_EQ(r["Form9.volumeOil3"], "1.868");
    EXPECT_EQ(r["Form9.volumeOil4"], "2.55");
    // A level at the ID on the HHLL basis: no vapour height, required length 0.
    const Outcome full = drive(rating(inputs, false, 1));
    EXPECT_EQ(full["Form9.reqLength"], "0");
}

TEST(Form9Form, OptionsRepeatTheirCaptionInLabel61)
{
    struct Case {
        const char* option;
        const char* caption;
    } cases[] = {
        {"Option1", "Adequacy check based on high high liquid level"},
        {"Option2", "Adequacy check based on high liquid level"},
        {"Option3", "Adequacy check based on normal liquid level"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        const Outcome r = drive(std::string("click MDIForm1.CKoDrumApi\nclick Form9.") + c.option + "\n");
        EXPECT_EQ(r["Form9.Label61"], c.caption);
        EXPECT_EQ(r[std::string("Form9.") + c.option + ".checked"], "1");
        EXPECT_TRUE(r.messages.empty());
    }
}

TEST(Form9Form, UnitMenusRewriteTheCaptionsOnly)
{
    const char* labels[][3] = {
        {"Label12", "kg/h", "lb/h"},     {"Label13", "kg/m³", "lb/ft³"},         {"Label14", "cP", "cP"},
        {"Label15", "micron", "micron"}, {"Label16", "kg/(m-s²)", "lb/(ft-s²)"}, {"Label17", "kg/(m-s²)", "lb/(ft-s²)"},
        {"Label18", "m/s", "ft/s"},      {"Label28", "mm", "in"},                {"Label29", "mm", "in"},
        {"Label30", "mm", "in"},         {"Label31", "mm", "in"},                {"Label32", "mm", "in"},
        {"Label33", "mm", "in"},         {"Label34", "mm", "in"},                {"Label43", "m³", "ft³"},
        {"Label46", "mm", "in"},         {"Label47", "mm", "in"},                {"Label53", "mm", "in"},
        {"Label59", "mm", "in"},         {"Label60", "mm", "in"},
    };
    const Outcome start = drive("click MDIForm1.CKoDrumApi\nForm9.gasFlow=5000\n");
    const Outcome eng = drive("click MDIForm1.CKoDrumApi\nForm9.gasFlow=5000\nclick Form9.CEngUnit\n");
    const Outcome back = drive("click MDIForm1.CKoDrumApi\nclick Form9.CEngUnit\nclick Form9.CSIUnit\n");
    for (const auto& l : labels) {
        SCOPED_TRACE(l[0]);
        EXPECT_EQ(start[std::string("Form9.") + l[0]], l[1]);
        EXPECT_EQ(eng[std::string("Form9.") + l[0]], l[2]);
        EXPECT_EQ(back[std::string("Form9.") + l[0]], l[1]);
    }
    EXPECT_FALSE(start.has("Form9.CSIUnit.checked"));
    EXPECT_FALSE(start.has("Form9.CEngUnit.checked"));
    EXPECT_EQ(eng["Form9.CEngUnit.checked"], "1");
    EXPECT_EQ(eng["Form9.gasFlow"], "5000");
    EXPECT_EQ(back["Form9.CSIUnit.checked"], "1");
    EXPECT_FALSE(back.has("Form9.CEngUnit.checked"));
    EXPECT_EQ(eng["Form9.Label35"], "Residence time,  min");
}

TEST(Form9Form, ClearEmptiesTheInputsOnly)
{
    const Outcome r = drive(rating(kCaseA, false, 2) + "click Form9.CEngUnit\nclick Form9.Clear\n");
    for (const char* box : kInputs) EXPECT_EQ(r[std::string("Form9.") + box], "") << box;
    EXPECT_EQ(r["Form9.reqLength"], "274");
    EXPECT_EQ(r["Form9.volumeOil1"], "1.224");
    EXPECT_EQ(r["Form9.Label52"], "OK");
    EXPECT_EQ(r["Form9.Label61"], "Adequacy check based on high liquid level");
    EXPECT_EQ(r["Form9.Option2.checked"], "1");
    EXPECT_EQ(r["Form9.Label12"], "lb/h");
}

TEST(Form9Form, Design)
{
    const Outcome r = drive("click MDIForm1.CKoDrumApi\n");
    const Values texts = {
        {"Label1", "DESIGN OF KO DRUM AS PER API 521"},
        {"Calculate", "Calculate"},
        {"Clear", "Clear"},
        {"Cancel", "Cancel"},
        {"Frame8", "BASIS OF ADEQUACY CHECK"},
        {"Frame4", "VESSEL LENGTH CHECK"},
        {"Label7", "Viscosity (Note 1)"},
        {"Label9", "Rho*v² (inlet nozzle)"},
        {"Label56", "Note 1:  Value of oil viscosity is not required for this calculation"},
        {"Label41", "NLL to HHLL (Note 1)"},
        {"Label42", "Note 1: API 521 recommends residence time 20 to 30 mins"},
        {"Label54", "Reynolds' number, C(Re)2"},
        {"Label51", "Length check:"},
        {"Label52", ""},
        {"CUnit", "Unit "},
    };
    for (const auto& [name, text] : texts) EXPECT_EQ(r["Form9." + name], text) << name;
    EXPECT_FALSE(r.has("Form9.kValue"));
    EXPECT_FALSE(r.has("Form9.Command1"));
}
