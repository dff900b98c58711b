// Vertical vapour-liquid separator (Form7): rating through the test driver
// on cases worked by hand, its edge cases, and the form's own handlers
// (units, Clear, GPSA button, Cancel).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "separator/tests/drive.h"

using septest::drive;
using septest::Outcome;

namespace {

const char* const kInputs[] = {"gasFlow",      "gasDensity",    "gasViscosity",  "oilFlow",        "oilDensity",
                               "oilViscosity", "gasDroplet",    "inletVelocity", "outletVelocity", "oilVelocity",
                               "kValue",       "vesselId",      "vesselLength",  "hhshutOil",      "hlevelOil",
                               "nlevelOil",    "llevelOil",     "llshutOil"};

using Values = std::vector<std::pair<std::string, std::string>>;

// Script: open Form7, pick the unit system, type the 18 inputs (in the
// order of kInputs), Calculate.
std::string rating(const std::vector<std::string>& inputs, bool english)
{
    std::string s = "click MDIForm1.CVapLiqVertical\n";
    if (english) s += "click Form7.CEngUnit\n";
    for (size_t i = 0; i < inputs.size(); ++i) s += std::string("Form7.") + kInputs[i] + "=" + inputs[i] + "\n";
    return s + "click Form7.Command2\n";
}

void expectResults(const Outcome& r, const Values& want)
{
    for (const auto& [box, text] : want) EXPECT_EQ(r["Form7." + box], text) << box;
}

const std::string kVelocityMessage =
    "Actual velocity exceeds K-factor velocity\nFollowing suggestions recommended\n1.  Increase vessel diameter";
const std::string kSettlingMessage =
    "Actual velocity exceeds settling velocity\nFollowing suggestions recommended\n1.  Increase vessel diameter\n"
    "2.  Increase droplet size";

// SI, a 150 micron droplet in the intermediate law.
//   D = 1.5 m: A = (3.14159/4) x 1.5^2 = 1.767144375 m2, Vh = (3.14159/3) x 0.75^3 = 0.44178609375 m3
//   V1 = A x 0.5 + Vh = 1.325358 -> "1.325"
//   V2 = (A x 1.2 + Vh) - 1.325 = 2.562359 - 1.325 = 1.237359 -> "1.237"
//   V3 = (A x 1.7 + Vh) - 1.325 - 1.237 = 0.883931 -> "0.884"
//   V4 = (A x 2.0 + Vh) - 1.325 - 1.237 - 0.884 = 0.530075 -> "0.53";  V5 = 1.325 + 1.237 = "2.562"
//   Ql = 30000 / 800 = 37.5 m3/h: 1.325 x 60 / 37.5 = 2.12, 1.237 -> 1.9792 "1.98", 0.884 -> 1.4144 "1.41",
//        0.53 -> 0.848 "0.85", 2.562 -> 4.0992 "4.1"
//   vK = 0.1 x (780/20)^0.5 = 0.62450 -> "0.624";  vG = 250 / (3600 A) = 0.039297 -> "0.039"
//   inlet: rho_m = 35000/287.5 = 121.739, v = (6000/121.739)^0.5 = 7.0203 m/s,
//          d = 1000 ((287.5/3600/7.0203) x 4/pi)^0.5 = 120.349 -> "120.35"; gas 81.181 -> "81.18";
//          liquid 1000 ((37.5/3600/1) x 4/pi)^0.5 = 115.165 -> "115.16"
//   settling: dC = 24.498 micron, dI = 327.29 micron: intermediate, vI = 0.248811 m/s -> "0.249"
//   H = (2000 + 300) + 2 x 120.35 + max(0.7 x 1500, 600) + 150 + ((1500 - 81.18) x 0.5 - 1500 x 0.25)
//     = 2300 + 240.7 + 1050 + 150 + 334.41 = 4075.11 -> "4075.1"
//   Dmin = 1000 ((250/3600/0.624) x 4/pi)^0.5 = 376.43 -> "376.4"
const std::vector<std::string> kCaseA = {"5000", "20",   "0.012", "30000", "800",  "2",    "150", "6000", "3600",
                                         "1",    "0.1",  "1500",  "4500",  "2000", "1700", "1200", "500", "300"};
const Values kResultsA = {
    {"volumeOil1", "1.325"},  {"volumeOil2", "1.237"},  {"volumeOil3", "0.884"},   {"volumeOil4", "0.53"},
    {"volumeOil5", "2.562"},  {"restimeOil1", "2.12"},  {"restimeOil2", "1.98"},   {"restimeOil3", "1.41"},
    {"restimeOil4", "0.85"},  {"restimeOil5", "4.1"},   {"kVelocity", "0.624"},    {"calcVelocity", "0.039"},
    {"actVelocity", "0.039"}, {"velcheck", "OK"},       {"inletDia", "120.35"},    {"gasDia", "81.18"},
    {"oilDia", "115.16"},     {"setVelocity", "0.249"}, {"ogRestime", "OK"},       {"minLength", "4075.1"},
    {"minDiameter", "376.4"},
};

}  // namespace

TEST(Form7Rating, WorkedCases)
{
    struct Case {
        const char* what;
        std::vector<std::string> inputs;
        bool english;
        Values results;
        std::vector<std::string> messages;
    } cases[] = {
        {"SI, intermediate law, both checks pass", kCaseA, false, kResultsA, {}},
        // Small vessel: D = 0.6 m, A = 0.2827431 m2, vG = 800/(3600 A) = 0.78595 -> "0.786" against
        // vK = 0.05 x 69^0.5 = 0.41533 -> "0.415"; a 20 micron droplet settles by Stokes
        // (dC = 30.34 micron): vS = 690/(0.011 x 18) x (2e-5)^2 x 9810 = 0.0136745 -> "0.014".
        // H = 1800 + 343.98 + 600 + 150 + ((600 - 120.88) x 0.5 - 150) = 2983.54
        {"SI, Stokes law, both checks fail",
         {"8000", "10", "0.011", "5000", "700", "1.5", "20", "1500", "3750", "0.8", "0.05", "600", "2000", "1500",
          "1200", "800", "300", "100"},
         false,
         {{"volumeOil1", "0.113"},
          {"volumeOil2", "0.141"},
          {"volumeOil3", "0.114"},
          {"volumeOil4", "0.084"},
          {"volumeOil5", "0.254"},
          {"restimeOil1", "0.95"},
          {"restimeOil2", "1.18"},
          {"restimeOil3", "0.96"},
          {"restimeOil4", "0.71"},
          {"restimeOil5", "2.13"},
          {"kVelocity", "0.415"},
          {"calcVelocity", "0.786"},
          {"actVelocity", "0.786"},
          {"velcheck", "Actual velocity exceeds K velocity"},
          {"inletDia", "171.99"},
          {"gasDia", "120.88"},
          {"oilDia", "56.19"},
          {"setVelocity", "0.014"},
          {"ogRestime", "Actual velocity exceeds settling velocity"},
          {"minLength", "2983.5"},
          {"minDiameter", "825.7"}},
         {kVelocityMessage, kSettlingMessage}},
        // English: lb/hr, lb/ft3, in; D = 5 ft, A = 19.6349375 ft2, Vh = 16.3624479 ft3.
        // A 1000 micron droplet in Newton's law (dI = 325.18 micron) with densities x 16.019:
        // vN = ((800.95 - 24.0285) x 0.00981 / 24.0285)^0.5 x 1.74 = 0.979961 m/s / 0.3048 = 3.21509 ft/s.
        // H = (48 + 11.81) + 2 x 7.41 + 42 + 5.91 + ((60 - 5.27) x 0.5 - 15) = 134.905 -> "134.9"
        {"English, Newton law",
         {"20000", "1.5", "0.013", "60000", "50", "3", "1000", "1000", "900", "3", "0.4", "60", "180", "48", "40",
          "30", "12", "8"},
         true,
         {{"volumeOil1", "36"},
          {"volumeOil2", "29.45"},
          {"volumeOil3", "16.36"},
          {"volumeOil4", "13.09"},
          {"volumeOil5", "65.45"},
          {"restimeOil1", "1.8"},
          {"restimeOil2", "1.47"},
          {"restimeOil3", "0.82"},
          {"restimeOil4", "0.65"},
          {"restimeOil5", "3.27"},
          {"kVelocity", "2.274"},
          {"calcVelocity", "0.189"},
          {"actVelocity", "0.189"},
          {"velcheck", "OK"},
          {"inletDia", "7.41"},
          {"gasDia", "5.27"},
          {"oilDia", "4.51"},
          {"setVelocity", "3.215"},
          {"ogRestime", "OK"},
          {"minLength", "134.9"},
          {"minDiameter", "17.3"}},
         {}},
        // English, both checks fail; the liquid outlet is 1.5045 in and shows the minimum "2";
        // a 15 micron droplet by Stokes: vS = 0.00703885 m/s / 0.3048 -> "0.023".
        {"English, Stokes law, both checks fail",
         {"30000", "2", "0.012", "4000", "45", "2", "15", "500", "600", "2", "0.1", "24", "72", "60", "50", "36",
          "12", "4"},
         true,
         {{"volumeOil1", "4.19"},
          {"volumeOil2", "6.28"},
          {"volumeOil3", "3.67"},
          {"volumeOil4", "2.62"},
          {"volumeOil5", "10.47"},
          {"restimeOil1", "2.83"},
          {"restimeOil2", "4.24"},
          {"restimeOil3", "2.48"},
          {"restimeOil4", "1.77"},
          {"restimeOil5", "7.07"},
          {"kVelocity", "0.464"},
          {"calcVelocity", "1.326"},
          {"actVelocity", "1.326"},
          {"velcheck", "Actual velocity exceeds K velocity"},
          {"inletDia", "7.18"},
          {"gasDia", "6.64"},
          {"oilDia", "2"},
          {"setVelocity", "0.023"},
          {"ogRestime", "Actual velocity exceeds settling velocity"},
          {"minLength", "118.4"},
          {"minDiameter", "40.6"}},
         {kVelocityMessage, kSettlingMessage}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome r = drive(rating(c.inputs, c.english));
        expectResults(r, c.results);
        EXPECT_EQ(r.messages, c.messages);
        // Calculate changes no input.
        for (size_t i = 0; i < c.inputs.size(); ++i) EXPECT_EQ(r[std::string("Form7.") + kInputs[i]], c.inputs[i]);
    }
}

TEST(Form7Rating, UnitCaptionDecidesTheBranch)
{
    // An empty mass-flow caption stops the rating before anything changes.
    const Outcome empty = drive(rating(kCaseA, false) + "Form7.Label12=\nForm7.vesselId=3000\nclick Form7.Command2\n");
    expectResults(empty, kResultsA);
    EXPECT_EQ(empty.messages, std::vector<std::string>{"Select proper unit before calculation"});

    // "KG/HR" is not "kg/hr": the English branch (volumes to 2 decimals, x 12).
    // D = 1500 in = 125 ft; nozzle d = 12 ((287.5/3600/7.0203) x 4/pi)^0.5 = 1.444 in -> "2".
    const Outcome upper = drive(rating(kCaseA, false) + "Form7.Label12=KG/HR\nclick Form7.Command2\n");
    EXPECT_EQ(upper["Form7.inletDia"], "2");
    EXPECT_EQ(upper["Form7.oilDia"], "2");
    // Densities taken as lb/ft3 (x 16.019): dC = 3.855 micron, dI = 51.5 micron, so the 150 micron
    // droplet takes Newton's law, 0.416833 m/s (the density ratio is unchanged) / 0.3048 = 1.36756 ft/s.
    EXPECT_EQ(upper["Form7.setVelocity"], "1.368");
    // D = 125 ft: V1 = A x 500/12 + Vh = 511326.5 + 255663.25 = 766989.75 ft3
    EXPECT_EQ(upper["Form7.volumeOil1"], "766989.75");
}

TEST(Form7Rating, EqualShownVelocitiesPass)
{
    struct Case {
        const char* k;
        const char* kVelocity;
        const char* check;
        bool message;
    } cases[] = {
        // 0.00625 x 39^0.5 = 0.039031 -> "0.039" = the actual "0.039": OK
        {"0.00625", "0.039", "OK", false},
        // 0.006 x 39^0.5 = 0.037470 -> "0.037" < "0.039"
        {"0.006", "0.037", "Actual velocity exceeds K velocity", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        auto inputs = kCaseA;
        inputs[10] = c.k;
        const Outcome r = drive(rating(inputs, false));
        EXPECT_EQ(r["Form7.kVelocity"], c.kVelocity);
        EXPECT_EQ(r["Form7.calcVelocity"], "0.039");
        EXPECT_EQ(r["Form7.velcheck"], c.check);
        EXPECT_EQ(r.messages.size(), c.message ? 1u : 0u);
    }
}

TEST(Form7Rating, DropletAtTheStokesLimitTakesTheIntermediateLaw)
{
    // dC = ((0.012^2 / (780 x 9.81 x 20))^0.333333 x 0.025) x 1e6 = 24.49811371815961 micron.
    // At dC: vI = 0.0322 m/s; just below: Stokes vS = 780/(0.216) x dC^2 x 1e-12 x 9810 = 0.0213.
    struct Case {
        const char* droplet;
        const char* settling;
    } cases[] = {{"24.49811371815961", "0.032"}, {"24.498113718159605", "0.021"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.droplet);
        auto inputs = kCaseA;
        inputs[6] = c.droplet;
        EXPECT_EQ(drive(rating(inputs, false))["Form7.setVelocity"], c.settling);
    }
}

TEST(Form7Rating, EmptyGasViscosityTakesNewtonsLaw)
{
    // Stokes, its limit and the intermediate law fail; dI = 0; Newton:
    // ((780 x 150 x 9.81 / 1e6) / 20)^0.5 x 1.74 = 0.416833 -> "0.417".
    auto inputs = kCaseA;
    inputs[2] = "";
    const Outcome r = drive(rating(inputs, false));
    EXPECT_EQ(r["Form7.setVelocity"], "0.417");
    EXPECT_EQ(r["Form7.ogRestime"], "OK");
}

TEST(Form7Rating, MinimumHeightFloorAndNozzleMinimum)
{
    struct Case {
        const char* what;
        std::vector<std::string> inputs;
        bool english;
        const char* inletDia;
        const char* minLength;
    };
    auto si = kCaseA;
    si[11] = "800";  // 0.7 x 800 = 560 < 600: the floor 600
    // H = 2300 + 240.7 + 600 + 150 + ((800 - 81.18) x 0.5 - 200) = 3450.11
    auto atMinimum = kCaseA;
    atMinimum[7] = "201553";  // d = 49.99000 mm: "50", and H takes 2 x 50
    auto aboveMinimum = kCaseA;
    aboveMinimum[7] = "201343.5";  // d = 50.00300 mm: "50.00"
    const std::vector<std::string> english = {"20000", "1.5", "0.013", "60000", "50", "3",  "1000", "1000", "900",
                                              "3",     "0.4", "30",    "180",   "48", "40", "30",   "12",   "8"};
    auto english40 = english;
    english40[11] = "40";
    const Case cases[] = {
        {"SI 800 mm: floor", si, false, "120.35", "3450.1"},
        // H = 2300 + 100 + 1050 + 150 + 334.41
        {"SI nozzle at 50", atMinimum, false, "50", "3934.4"},
        {"SI nozzle above 50", aboveMinimum, false, "50.00", "3934.4"},
        // 0.7 x 30 = 21 < 23.62: (48 + 11.81) + 14.82 + 23.62 + 5.91 + ((30 - 5.27) x 0.5 - 7.5) = 109.025
        {"English 30 in: floor", english, true, "7.41", "109.0"},
        // 0.7 x 40 = 28: 59.81 + 14.82 + 28 + 5.91 + ((40 - 5.27) x 0.5 - 10) = 115.905
        {"English 40 in", english40, true, "7.41", "115.9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome r = drive(rating(c.inputs, c.english));
        EXPECT_EQ(r["Form7.inletDia"], c.inletDia);
        EXPECT_EQ(r["Form7.minLength"], c.minLength);
    }
}

TEST(Form7Rating, AllInputsEmpty)
{
    // Volumes 0; residence times and velocities fail and keep their empty
    // boxes; both checks read empty boxes and take their failure branch;
    // nozzles show the minimum; the settling velocity is the unset 0.
    const Outcome r = drive("click MDIForm1.CVapLiqVertical\nclick Form7.Command2\n");
    expectResults(r, {{"volumeOil1", "0"},
                      {"volumeOil5", "0"},
                      {"restimeOil1", ""},
                      {"kVelocity", ""},
                      {"calcVelocity", ""},
                      {"actVelocity", ""},
                      {"velcheck", "Actual velocity exceeds K velocity"},
                      {"inletDia", "50"},
                      {"gasDia", "50"},
                      {"oilDia", "50"},
                      {"setVelocity", "0.000"},
                      {"ogRestime", "Actual velocity exceeds settling velocity"},
                      {"minLength", ""},
                      {"minDiameter", ""}});
    EXPECT_EQ(r.messages, (std::vector<std::string>{kVelocityMessage, kSettlingMessage}));
}

TEST(Form7Rating, EmptyKValueAndOldResults)
{
    // K empty on a first rating: no K velocity, the velocity check fails, the
    // minimum diameter divides by nothing and stays empty.
    auto inputs = kCaseA;
    inputs[10] = "";
    const Outcome first = drive(rating(inputs, false));
    EXPECT_EQ(first["Form7.kVelocity"], "");
    EXPECT_EQ(first["Form7.velcheck"], "Actual velocity exceeds K velocity");
    EXPECT_EQ(first["Form7.minDiameter"], "");
    EXPECT_EQ(first["Form7.minLength"], "4075.1");
    EXPECT_EQ(first.messages, std::vector<std::string>{kVelocityMessage});
    // After a full rating, emptying K keeps the K velocity of the earlier press,
    // and the minimum diameter is computed from it again.
    const Outcome second = drive(rating(kCaseA, false) + "Form7.kValue=\nForm7.oilDensity=0\nclick Form7.Command2\n");
    EXPECT_EQ(second["Form7.kVelocity"], "0.624");
    EXPECT_EQ(second["Form7.minDiameter"], "376.4");
    EXPECT_EQ(second["Form7.restimeOil1"], "2.12");  // the oil flow divides by 0: kept
    EXPECT_EQ(second["Form7.velcheck"], "OK");
}

TEST(Form7Form, UnitMenusRewriteTheCaptionsOnly)
{
    const char* labels[][3] = {
        {"Label12", "kg/hr", "lb/hr"},         {"Label13", "kg/m³", "lb/ft³"},         {"Label14", "cP", "cP"},
        {"Label15", "micron", "micron"},       {"Label16", "kg/(m-s²)", "lb/(ft-s²)"}, {"Label17", "kg/(m-s²)", "lb/(ft-s²)"},
        {"Label18", "m/s", "ft/s"},            {"Label31", "mm", "in"},                {"Label32", "mm", "in"},
        {"Label33", "m/s", "ft/s"},            {"Label34", "mm", "in"},                {"Label35", "mm", "in"},
        {"Label36", "mm", "in"},               {"Label37", "mm", "in"},                {"Label38", "mm", "in"},
        {"Label39", "mm", "in"},               {"Label40", "mm", "in"},                {"Label43", "m³", "ft³"},
        {"Label50", "m/s", "ft/s"},            {"Label56", "m/s", "ft/s"},             {"Label57", "m/s", "ft/s"},
        {"Label60", "mm", "in"},
    };
    const Outcome start = drive("click MDIForm1.CVapLiqVertical\nForm7.gasFlow=5000\n");
    const Outcome eng =
        drive("click MDIForm1.CVapLiqVertical\nForm7.gasFlow=5000\nclick Form7.CEngUnit\nclick Form7.CEngUnit\n");
    const Outcome back =
        drive("click MDIForm1.CVapLiqVertical\nclick Form7.CEngUnit\nclick Form7.CSIUnit\n");
    for (const auto& l : labels) {
        SCOPED_TRACE(l[0]);
        EXPECT_EQ(start[std::string("Form7.") + l[0]], l[1]);
        EXPECT_EQ(eng[std::string("Form7.") + l[0]], l[2]);
        EXPECT_EQ(back[std::string("Form7.") + l[0]], l[1]);
    }
    EXPECT_FALSE(start.has("Form7.CSIUnit.checked"));
    EXPECT_FALSE(start.has("Form7.CEngUnit.checked"));
    EXPECT_EQ(eng["Form7.CEngUnit.checked"], "1");
    EXPECT_FALSE(eng.has("Form7.CSIUnit.checked"));
    EXPECT_EQ(eng["Form7.gasFlow"], "5000");
    EXPECT_EQ(back["Form7.CSIUnit.checked"], "1");
    EXPECT_FALSE(back.has("Form7.CEngUnit.checked"));
    EXPECT_EQ(start["Form7.Label41"], "Residence time, min");
    EXPECT_EQ(eng["Form7.Label41"], "Residence time, min");
}

TEST(Form7Form, ClearEmptiesItsTwentyBoxesOnly)
{
    const Outcome r = drive(rating(kCaseA, false) + "click Form7.CEngUnit\nclick Form7.Command3\n");
    for (const char* box : kInputs) EXPECT_EQ(r[std::string("Form7.") + box], "") << box;
    EXPECT_EQ(r["Form7.minLength"], "");
    EXPECT_EQ(r["Form7.minDiameter"], "");
    Values kept;
    for (const auto& v : kResultsA)
        if (v.first != "minLength" && v.first != "minDiameter") kept.push_back(v);
    expectResults(r, kept);
    EXPECT_EQ(r["Form7.Label12"], "lb/hr");
}

TEST(Form7Form, GpsaButtonAndHandBack)
{
    const Outcome si = drive("click MDIForm1.CVapLiqVertical\nForm7.vesselLength=4500\nclick Form7.Command1\n");
    EXPECT_EQ(si["GPSA.prUnit"], "kPag");
    EXPECT_EQ(si["GPSA.kUnit"], "m/s");
    EXPECT_EQ(si["GPSA.lengthUnit"], "mm");
    EXPECT_EQ(si["GPSA.sepLength"], "4500");
    // Vertical at 4500 mm: K0 = 0.08, no pressure adjustment; OK hands "0.08"
    // on, and the rating uses it: vK = 0.08 x 39^0.5 = 0.49960 -> "0.5".
    std::string script = "click MDIForm1.CVapLiqVertical\n";
    for (size_t i = 0; i < kCaseA.size(); ++i)
        if (std::string(kInputs[i]) != "kValue") script += std::string("Form7.") + kInputs[i] + "=" + kCaseA[i] + "\n";
    script += "click Form7.Command1\nGPSA.Option2.checked=1\nclick GPSA.Command1\nclick GPSA.Command3\n"
              "click Form7.Command2\n";
    const Outcome r = drive(script);
    EXPECT_EQ(r["Form7.kValue"], "0.08");
    EXPECT_EQ(r["Form7.kVelocity"], "0.5");
    // English opener.
    const Outcome eng = drive("click MDIForm1.CVapLiqVertical\nclick Form7.CEngUnit\nForm7.vesselLength=120\n"
                              "click Form7.Command1\n");
    EXPECT_EQ(eng["GPSA.prUnit"], "psig");
    EXPECT_EQ(eng["GPSA.kUnit"], "ft/s");
    EXPECT_EQ(eng["GPSA.lengthUnit"], "in");
    EXPECT_EQ(eng["GPSA.sepLength"], "120");
}

TEST(Form7Form, Design)
{
    const Outcome r = drive("click MDIForm1.CVapLiqVertical\n");
    const Values texts = {
        {"Label1", "DESIGN OF VERTICAL TWO PHASE VAPOUR LIQUID SEPARATOR"},
        {"Command1", "GPSA K Value"},
        {"Command2", "Calculate"},
        {"Command3", "Clear"},
        {"Command4", "Cancel"},
        {"Frame4", "SETTLING VELOCITY CHECK"},
        {"Frame7", "NOZZLE DIA"},
        {"Label8", "Droplet size (liquid in gas)"},
        {"Label20", "Vessel height"},
        {"Label53", "Liquid in gas"},
        {"Label59", "Liquid in gas residence time"},
        {"Label63", "Liquid outlet"},
        {"velcheck", ""},
        {"ogRestime", ""},
        {"CUnit", "Unit"},
    };
    for (const auto& [name, text] : texts) EXPECT_EQ(r["Form7." + name], text) << name;
}
