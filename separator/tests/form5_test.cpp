// Horizontal vapour-liquid separator (Form5): rating through the test
// driver on cases worked by hand, the edge cases of the rating, and the
// form's own handlers (units, options, Clear, GPSA button).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "separator/tests/drive.h"

using septest::drive;
using septest::Outcome;

namespace {

// Same order as the .s04 file lines. Tests change single inputs by index: 6 droplet, 7 inlet
// Rho·v², 10 K value, 13 HHLL, 15 NLL.
const char* const kInputs[] = {"gasFlow",       "gasDensity",     "gasViscosity", "oilFlow",    "oilDensity",
                               "oilViscosity",  "gasDroplet",     "inletVelocity", "outletVelocity", "oilVelocity",
                               "kValue",        "vesselId",       "vesselLength", "hhshutOil",  "hlevelOil",
                               "nlevelOil",     "llevelOil",      "llshutOil"};

using Values = std::vector<std::pair<std::string, std::string>>;

// Script: open Form5, pick the unit system and basis, type the 18 inputs
// (in the order of kInputs), Calculate.
std::string rating(const std::vector<std::string>& inputs, bool english, bool normalLevel)
{
    // Script for drive: the first click opens Form5 from the main form, which starts in SI, so
    // CEngUnit is clicked only for English. The basis option is always clicked explicitly. One
    // "Form5.box=text" line per input, then Calculate. Tests append extra lines that run after
    // this first Calculate.
    std::string s = "click MDIForm1.CTwoPhVapLiq\n";
    if (english) s += "click Form5.CEngUnit\n";
    s += normalLevel ? "click Form5.Option1\n" : "click Form5.Option2\n";
    for (size_t i = 0; i < inputs.size(); ++i) s += std::string("Form5.") + kInputs[i] + "=" + inputs[i] + "\n";
    return s + "click Form5.Command2\n";
}

void expectResults(const Outcome& r, const Values& want)
{
    // Only the boxes listed in want are checked; each key is the box name prefixed with "Form5.".
    for (const auto& [box, text] : want) EXPECT_EQ(r["Form5." + box], text) << box;
}

// Each message box text is compared whole. The SI and English versions differ only in the wording
// of the second suggestion.
const std::string kVelocityMessageSi =
    "Actual velocity exceeds K-factor velocity\nFollowing suggestions recommended\n1.  Increase vessel diameter\n"
    "2.  Reduce NLL level";
const std::string kResidenceMessageSi =
    "Required gas residence time exceeds actual residence time\nFollowing suggestions recommended\n"
    "1.  Increase vessel diameter\n2.  Reduce NLL level";
const std::string kVelocityMessageEng =
    "Actual velocity exceeds K-factor velocity\nFollowing suggestions recommended\n1.  Increase vessel diameter\n"
    "2.  Reduce condensate NLL level";
const std::string kResidenceMessageEng =
    "Required gas residence time exceeds actual residence time\nFollowing suggestions recommended\n"
    "1.  Increase vessel diameter\n2.  Reduce condensate NLL level";

// SI, NLL basis, a 150 micron droplet in the intermediate law.
//   A = (3.14159/4) x 1.5^2 = 1.767144375 m2
//   LLL 300: r 0.2, theta 106.260142 deg, f 0.142378188; Vc = f A 4500/1000 = 1.132213,
//            Vh = (pi/4)(0.75 x 0.3^2 - 0.3^3/3) = 0.045946; V = 1.224104 -> "1.224"
//   NLL 700: f 0.457590105, V = 3.638825 + 2 x 0.198836 = 4.036498; 4.036498 - 1.224 -> "2.812"
//   HLL 1000: V = 6.286280 - 1.224 - 2.812 -> "2.25";  HHLL 1200: V = 7.611618 - ... - 2.25 -> "1.326"
//   Qo = 30000/800 = 37.5 m3/h: 1.224 x 60 / 37.5 = 1.9584 -> "1.96" ... 4.036 x 60 / 37.5 = 6.4576 -> "6.46"
//   vK = (780/20)^0.5 x 0.12 = 0.74940 -> "0.749"
//   vG = 250 / (3600 A (1 - 0.457590105)) = 0.072447 -> "0.072"
//   inlet: rho_mix = 35000/287.5 = 121.739, v = (6000/121.739)^0.5 = 7.0203 m/s,
//          d = ((287.5/3600/7.0203) x 4 / pi)^0.5 x 1000 = 120.349 mm -> "120.35", 270.349 -> "270.3"
//   settling: dS = 24.498 micron, dI = 327.29 micron: intermediate, vT = 0.248811 m/s
//   tAvail = ((4500 - 300 - 120.35 - 81.18)/1000/60)/0.072 = 0.925572 -> "0.926"
//   tReq = (1500 - 700)/(0.248811 x 1000 x 60) = 0.053588 -> "0.054"
const std::vector<std::string> kCaseA = {"5000", "20",   "0.012", "30000", "800",  "2",    "150", "6000", "3600",
                                         "1",    "0.12", "1500",  "4500",  "1200", "1000", "700", "300",  "200"};
// Shown results of case A worked above. ClearEmptiesTheInputsOnly reuses this list to show that
// Clear leaves the results alone.
const Values kResultsA = {
    {"volumeOil1", "1.224"}, {"volumeOil2", "2.812"},   {"volumeOil3", "2.25"},    {"volumeOil4", "1.326"},
    {"volumeOil5", "4.036"}, {"restimeOil1", "1.96"},   {"restimeOil2", "4.5"},    {"restimeOil3", "3.6"},
    {"restimeOil4", "2.12"}, {"restimeOil5", "6.46"},   {"kVelocity", "0.749"},    {"calcVelocity", "0.072"},
    {"velcheck", "OK"},      {"inletDia", "120.35"},    {"gasDia", "81.18"},       {"oilDia", "115.16"},
    {"indistance", "270.3"}, {"outdistance", "231.2"},  {"gasAvail", "0.926"},     {"gasReq", "0.054"},
    {"ogRestime", "OK"},
};

}  // namespace

// Each case runs in its own drive session. The message list must match exactly and in order:
// velocity first, then residence time. An empty list means no message box.
TEST(Form5Rating, WorkedCases)
{
    struct Case {
        const char* what;
        std::vector<std::string> inputs;
        bool english, normalLevel;
        Values results;
        std::vector<std::string> messages;
    } cases[] = {
        {"SI, NLL basis, intermediate law", kCaseA, false, true, kResultsA, {}},
        // Small vessel on the HLL basis: both checks fail; a 20 micron droplet
        // settles by Stokes (dS = 30.34 micron), vT = 0.0136745 m/s.
        {"SI, HLL basis, Stokes law, both checks fail",
         {"8000", "10", "0.011", "5000", "700", "1.5", "20", "1500", "3750", "0.8", "0.05", "600", "2000", "500",
          "450", "300", "150", "100"},
         false,
         false,
         {{"volumeOil1", "0.119"},
          {"volumeOil2", "0.192"},
          {"volumeOil3", "0.192"},
          {"volumeOil4", "0.053"},
          {"volumeOil5", "0.311"},
          {"restimeOil1", "1"},
          {"restimeOil2", "1.61"},
          {"restimeOil3", "1.61"},
          {"restimeOil4", "0.45"},
          {"restimeOil5", "2.61"},
          {"kVelocity", "0.415"},
          {"calcVelocity", "4.02"},
          {"velcheck", "Actual velocity exceeds K velocity"},
          {"inletDia", "171.99"},
          {"gasDia", "120.88"},
          {"oilDia", "56.19"},
          {"indistance", "322"},  // 321.99056 with "0.0"
          {"outdistance", "270.9"},
          {"gasAvail", "0.006"},
          {"gasReq", "0.183"},
          {"ogRestime", "Required residence time exceeds actual"}},
         {kVelocityMessageSi, kResidenceMessageSi}},
        // English: lb/hr, lb/ft3, in; a 1000 micron droplet in Newton's law
        // (dI = 325.18 micron), densities x 16.019, vT = 0.979961 m/s;
        // tReq = ((60 - 30) x 25.4)/(0.979961 x 1000 x 60).
        {"English, NLL basis, Newton law",
         {"20000", "1.5", "0.013", "60000", "50", "3", "1000", "1000", "900", "3", "0.4", "60", "180", "48", "40",
          "30", "12", "8"},
         true,
         true,
         {{"volumeOil1", "45.34"},
          {"volumeOil2", "118.28"},
          {"volumeOil3", "69.21"},
          {"volumeOil4", "49.08"},
          {"volumeOil5", "163.62"},
          {"restimeOil1", "2.27"},
          {"restimeOil2", "5.91"},
          {"restimeOil3", "3.46"},
          {"restimeOil4", "2.45"},
          {"restimeOil5", "8.18"},
          {"kVelocity", "2.274"},
          {"calcVelocity", "0.377"},
          {"velcheck", "OK"},
          {"inletDia", "7.41"},
          {"gasDia", "5.27"},
          {"oilDia", "4.51"},
          {"indistance", "13.41"},
          {"outdistance", "11.27"},
          {"gasAvail", "0.573"},  // ((180 - 11.81 - 7.41 - 5.27)/12/60)/0.377
          {"gasReq", "0.013"},
          {"ogRestime", "OK"}},
         {}},
        // English, HLL basis, both checks fail; the oil outlet is below 2 in
        // (1.5045 in) and shows the minimum "2".
        {"English, HLL basis, both checks fail",
         {"30000", "2", "0.012", "4000", "45", "2", "15", "500", "600", "2", "0.1", "24", "72", "20", "18", "12", "6",
          "4"},
         true,
         false,
         {{"volumeOil1", "4.01"},
          {"volumeOil2", "6.46"},
          {"volumeOil3", "6.46"},
          {"volumeOil4", "1.79"},
          {"volumeOil5", "10.47"},
          {"restimeOil1", "2.71"},
          {"restimeOil2", "4.36"},
          {"restimeOil3", "4.36"},
          {"restimeOil4", "1.21"},
          {"restimeOil5", "7.07"},
          {"kVelocity", "0.464"},
          {"calcVelocity", "6.784"},
          {"velcheck", "Actual velocity exceeds K velocity"},
          {"inletDia", "7.18"},
          {"gasDia", "6.64"},
          {"oilDia", "2"},
          {"indistance", "13.18"},
          {"outdistance", "12.64"},
          {"gasAvail", "0.009"},
          {"gasReq", "0.361"},
          {"ogRestime", "Required residence time exceeds actual"}},
         {kVelocityMessageEng, kResidenceMessageEng}},
    };
    // Also checks that Calculate rewrites none of the 18 typed boxes, e.g. " 1200 " style text is
    // not reformatted.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome r = drive(rating(c.inputs, c.english, c.normalLevel));
        expectResults(r, c.results);
        EXPECT_EQ(r.messages, c.messages);
        // Calculate changes no input.
        for (size_t i = 0; i < c.inputs.size(); ++i) EXPECT_EQ(r[std::string("Form5.") + kInputs[i]], c.inputs[i]);
    }
}

TEST(Form5Rating, KeyCaptionIsCaseSensitive)
{
    // "KG/HR" is not "kg/hr": the English branch (volumes to 2 decimals, x 12).
    auto inputs = kCaseA;
    const Outcome si = drive(rating(inputs, false, true));
    // The caption is changed only after a first SI Calculate. The second Calculate then reads
    // "KG/HR", which does not equal "kg/hr", and takes the English branch on the same numbers.
    const Outcome upper = drive(rating(inputs, false, true) + "Form5.Label12=KG/HR\nclick Form5.Command2\n");
    EXPECT_EQ(si["Form5.inletDia"], "120.35");
    EXPECT_NE(upper["Form5.inletDia"], si["Form5.inletDia"]);
    // English branch on SI numbers: D = 1500 in; A = (pi/4)(1500/12)^2 ft2 ...
    // nozzle d = ((287.5/3600/7.0203) x 4 / pi)^0.5 x 12 = 1.444 in -> "2"
    EXPECT_EQ(upper["Form5.inletDia"], "2");
    EXPECT_EQ(upper["Form5.indistance"], "7.44");  // 1.44419 + 6, "0.00"
}

// The law choice compares the droplet with dS. Equal takes the intermediate law, and a value just
// below takes Stokes; both expected times come from the comment's worked values.
TEST(Form5Rating, DropletExactlyAtTheStokesLimitTakesTheIntermediateLaw)
{
    // dS for case A = ((0.012^2 / (780 x 196.2))^0.333333 x 0.025) x 1e6 = 24.49811371815961 micron.
    // At dS: vI = 0.2141 m/s -> tReq = 800/(vI x 60000) -> "0.423"; just below: Stokes vS = 0.0213 -> "0.627".
    struct Case {
        const char* droplet;
        const char* required;
    } cases[] = {{"24.49811371815961", "0.423"}, {"24.498113718159605", "0.627"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.droplet);
        auto inputs = kCaseA;
        // Index 6 is gasDroplet.
        inputs[6] = c.droplet;
        const Outcome r = drive(rating(inputs, false, true));
        EXPECT_EQ(r["Form5.gasReq"], c.required);
    }
}

// Each Rho·v² is chosen so that the inlet diameter lands just below or just above the minimum: 50
// mm in SI, 2 in in English. Below it, the box shows the bare minimum, "50" or "2". At or above,
// two decimals stay, e.g. "50.00".
TEST(Form5Rating, NozzleAtAndAboveTheMinimum)
{
    // Inlet d = 120.349 x (6000 / rho v2)^0.25 mm.
    struct Case {
        const char* rhoV2;
        bool english;
        const char* dia;
        const char* distance;
    } cases[] = {
        {"201553", false, "50", "200"},       // d = 49.99000 mm: "50"; 199.99 with "0.0" -> "200"
        {"201343.5", false, "50.00", "200"},  // d = 50.00300 mm: two decimals kept
        {"188809", true, "2", "8"},           // English (case C): d = 1.99914 in; 7.99914 "0.00" -> "8"
        {"188356", true, "2.00", "8"},        // d = 2.00034 in
    };
    // Case C from WorkedCases, in English units.
    const std::vector<std::string> caseC = {"20000", "1.5", "0.013", "60000", "50", "3",  "1000", "1000", "900",
                                            "3",     "0.4", "60",    "180",   "48", "40", "30",   "12",   "8"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rhoV2);
        auto inputs = c.english ? caseC : kCaseA;
        // Index 7 is inletVelocity, the inlet Rho·v².
        inputs[7] = c.rhoV2;
        const Outcome r = drive(rating(inputs, c.english, true));
        EXPECT_EQ(r["Form5.inletDia"], c.dia);
        EXPECT_EQ(r["Form5.indistance"], c.distance);
    }
    // The available time takes the shown 50: ((4500 - 300 - 50 - 81.18)/1000/60)/0.072 = 0.94185
    auto inputs = kCaseA;
    inputs[7] = "201553";
    EXPECT_EQ(drive(rating(inputs, false, true))["Form5.gasAvail"], "0.942");
}

TEST(Form5Rating, AllInputsEmpty)
{
    // Every read fails: volumes are 0 + 0, residence times and the K velocity
    // fail and keep their (empty) boxes, the velocity 0/0 stays unset ("0"),
    // the velocity check reads an empty box and takes its Then branch; nozzles
    // stay unset: "50" and 150; both times unset: "0", "OK".
    const Outcome r = drive("click MDIForm1.CTwoPhVapLiq\nclick Form5.Command2\n");
    expectResults(r, {{"volumeOil1", "0"},
                      {"volumeOil2", "0"},
                      {"volumeOil3", "0"},
                      {"volumeOil4", "0"},
                      {"volumeOil5", "0"},
                      {"restimeOil1", ""},
                      {"restimeOil5", ""},
                      {"kVelocity", ""},
                      {"calcVelocity", "0"},
                      {"velcheck", "Actual velocity exceeds K velocity"},
                      {"inletDia", "50"},
                      {"gasDia", "50"},
                      {"oilDia", "50"},
                      {"indistance", "150"},
                      {"outdistance", "150"},
                      {"gasAvail", "0"},
                      {"gasReq", "0"},
                      {"ogRestime", "OK"}});
    EXPECT_EQ(r.messages, std::vector<std::string>{kVelocityMessageSi});
}

TEST(Form5Rating, ZeroOilDensityKeepsTheResidenceTimes)
{
    // oilDensity is set to 0 after case A's Calculate, and the second Calculate runs on the same
    // form. The residence time boxes show case A's values.
    const Outcome r = drive(rating(kCaseA, false, true) + "Form5.oilDensity=0\nclick Form5.Command2\n");
    EXPECT_EQ(r["Form5.restimeOil1"], "1.96");
    EXPECT_EQ(r["Form5.restimeOil5"], "6.46");
    EXPECT_EQ(r["Form5.kVelocity"], "0.749");  // (0 - 20)/20 has no root: the box keeps its text
}

TEST(Form5Rating, LevelAtTheVesselDiameterIsAFullSection)
{
    // HHLL = D: the section is full (f = 1), so the liquid up to HHLL is the
    // whole shell plus two full heads: A L / 1000 + 2 (pi/4)(0.75 x 1.5^2 - 1.5^3/3)
    //   = 7.9521497 + 0.8835722 = 8.8357219; less 1.224, 2.812, 2.25 -> "2.55".
    auto inputs = kCaseA;
    // Index 13 is hhshutOil, set equal to vesselId.
    inputs[13] = "1500";
    const Outcome r = drive(rating(inputs, false, true));
    EXPECT_EQ(r["Form5.volumeOil4"], "2.55");
    // Only the HHLL band changes; the HLL volume below it stays as in case A.
    EXPECT_EQ(r["Form5.restimeOil4"], "4.08");  // 2.55 x 60 / 37.5
    EXPECT_EQ(r["Form5.volumeOil3"], "2.25");
}

TEST(Form5Rating, NormalLevelAtTheBottomUsesTheFullArea)
{
    // NLL 0: fNLL = 0, vG = 250 / (3600 x 1.767144375) = 0.039297 -> "0.039";
    // the volume up to NLL is 0: volumeOil2 = 0 - 1.224.
    auto inputs = kCaseA;
    // Index 15 is nlevelOil.
    inputs[15] = "0";
    const Outcome r = drive(rating(inputs, false, true));
    EXPECT_EQ(r["Form5.calcVelocity"], "0.039");
    EXPECT_EQ(r["Form5.volumeOil2"], "-1.224");
    EXPECT_EQ(r["Form5.volumeOil5"], "0");  // -1.224 + 1.224
}

TEST(Form5Rating, EqualShownVelocitiesPass)
{
    // K = 0.0115: vK = 6.244998 x 0.0115 = 0.071817 -> "0.072", the shown
    // actual velocity is "0.072" as well: OK, no message.
    auto inputs = kCaseA;
    // Index 10 is kValue. The check compares the shown, rounded texts, so equal texts pass even
    // though the raw velocities differ.
    inputs[10] = "0.0115";
    const Outcome r = drive(rating(inputs, false, true));
    EXPECT_EQ(r["Form5.kVelocity"], "0.072");
    EXPECT_EQ(r["Form5.calcVelocity"], "0.072");
    EXPECT_EQ(r["Form5.velcheck"], "OK");
    EXPECT_TRUE(r.messages.empty());
    // K = 0.011: vK = 0.068695 -> "0.069" < "0.072": message.
    inputs[10] = "0.011";
    const Outcome low = drive(rating(inputs, false, true));
    EXPECT_EQ(low["Form5.velcheck"], "Actual velocity exceeds K velocity");
    EXPECT_EQ(low.messages, std::vector<std::string>{kVelocityMessageSi});
}

TEST(Form5Rating, HighLevelBasisUsesHllForVelocityAndRequiredTime)
{
    // fHLL = 0.708208770: vG = 250 / (3600 A 0.291791230) = 0.134676 -> "0.135";
    // tReq = (1500 - 1000)/(0.248811 x 60000) = 0.033493 -> "0.033";
    // tAvail = ((4500 - 300 - 120.35 - 81.18)/1000/60)/0.135 = 0.493638 -> "0.494".
    const Outcome r = drive(rating(kCaseA, false, false));
    EXPECT_EQ(r["Form5.calcVelocity"], "0.135");
    EXPECT_EQ(r["Form5.gasReq"], "0.033");
    EXPECT_EQ(r["Form5.gasAvail"], "0.494");
    // Label64 repeats the caption of the selected option.
    EXPECT_EQ(r["Form5.Label64"], "Adequacy check based on high liquid level");
}

TEST(Form5Rating, EmptyDropletSize)
{
    // The settling choice takes Stokes with an unset velocity; tReq divides by 0.
    auto inputs = kCaseA;
    // Index 6 is gasDroplet. The available time does not depend on the droplet, so it matches case
    // A.
    inputs[6] = "";
    const Outcome r = drive(rating(inputs, false, true));
    EXPECT_EQ(r["Form5.gasReq"], "0");
    EXPECT_EQ(r["Form5.ogRestime"], "OK");
    EXPECT_EQ(r["Form5.gasAvail"], "0.926");
}

TEST(Form5Form, UnitMenusRewriteTheCaptionsOnly)
{
    // Each row holds the label name, its SI caption and its English caption. Viscosity and droplet
    // captions are the same in both systems.
    const char* labels[][3] = {
        {"Label12", "kg/hr", "lb/hr"},     {"Label13", "kg/m³", "lb/ft³"},    {"Label14", "cP", "cP"},
        {"Label15", "micron", "micron"},   {"Label16", "kg/m-s²", "lb/ft-s²"}, {"Label17", "kg/m-s²", "lb/ft-s²"},
        {"Label18", "m/s", "ft/s"},        {"Label30", "mm", "in"},           {"Label31", "mm", "in"},
        {"Label32", "m/s", "ft/s"},        {"Label33", "mm", "in"},           {"Label34", "mm", "in"},
        {"Label35", "mm", "in"},           {"Label36", "mm", "in"},           {"Label37", "mm", "in"},
        {"Label49", "m³", "ft³"},          {"Label52", "m/s", "ft/s"},        {"Label53", "m/s", "ft/s"},
        {"Label54", "mm", "in"},           {"Label62", "mm", "in"},           {"Label63", "mm", "in"},
    };
    // start shows the captions as opened, with gasFlow typed. eng switches to English after
    // typing, and gasFlow keeps "5000", so no value is converted. back goes to English and back to
    // SI, clicking SI twice.
    const Outcome start = drive("click MDIForm1.CTwoPhVapLiq\nForm5.gasFlow=5000\n");
    const Outcome eng = drive("click MDIForm1.CTwoPhVapLiq\nForm5.gasFlow=5000\nclick Form5.CEngUnit\n");
    const Outcome back = drive("click MDIForm1.CTwoPhVapLiq\nclick Form5.CEngUnit\nclick Form5.CSIUnit\n"
                               "click Form5.CSIUnit\n");
    for (const auto& l : labels) {
        SCOPED_TRACE(l[0]);
        EXPECT_EQ(start[std::string("Form5.") + l[0]], l[1]);
        EXPECT_EQ(eng[std::string("Form5.") + l[0]], l[2]);
        EXPECT_EQ(back[std::string("Form5.") + l[0]], l[1]);
    }
    // has() tells an absent key from an empty one. No "checked" value is recorded for a menu item
    // until one is clicked.
    EXPECT_FALSE(start.has("Form5.CSIUnit.checked"));  // neither item checked at first
    EXPECT_EQ(eng["Form5.CEngUnit.checked"], "1");
    EXPECT_EQ(eng["Form5.gasFlow"], "5000");
    EXPECT_EQ(back["Form5.CSIUnit.checked"], "1");
    EXPECT_FALSE(back.has("Form5.CEngUnit.checked"));
}

TEST(Form5Form, OptionsRepeatTheirCaptionInLabel64)
{
    // The last option clicked wins. Each click writes its own caption into Label64, and the other
    // option unchecks.
    const Outcome r = drive("click MDIForm1.CTwoPhVapLiq\nclick Form5.Option2\nclick Form5.Option1\n");
    EXPECT_EQ(r["Form5.Label64"], "Adequacy check based on normal liquid level");
    EXPECT_EQ(r["Form5.Option1.checked"], "1");
    EXPECT_EQ(r["Form5.Option2.checked"], "0");
    // The first option takes the focus when the form opens, which selects
    // it: a Calculate straight away rates on the normal liquid level.
    const Outcome opened = drive("click MDIForm1.CTwoPhVapLiq\n");
    EXPECT_EQ(opened["Form5.Label64"], "Adequacy check based on normal liquid level");
    EXPECT_EQ(opened["Form5.Option1.checked"], "1");
    EXPECT_EQ(opened["Form5.Option2.checked"], "0");
}

TEST(Form5Form, ClearEmptiesTheInputsOnly)
{
    // Clear runs after a rating and a switch to English. It empties only the 18 inputs; the
    // results, the basis caption and the unit captions stay as they were.
    const Outcome r = drive(rating(kCaseA, false, true) + "click Form5.CEngUnit\nclick Form5.Command3\n");
    for (const char* box : kInputs) EXPECT_EQ(r[std::string("Form5.") + box], "") << box;
    expectResults(r, kResultsA);
    EXPECT_EQ(r["Form5.Label64"], "Adequacy check based on normal liquid level");
    EXPECT_EQ(r["Form5.Option1.checked"], "1");
    EXPECT_EQ(r["Form5.Label12"], "lb/hr");
}

TEST(Form5Form, GpsaButtonPresetsTheDialog)
{
    // Command1 opens the GPSA dialog. Its pressure unit follows Form5's unit system, and the
    // separator length is copied from Form5's vesselLength.
    const Outcome si = drive("click MDIForm1.CTwoPhVapLiq\nForm5.vesselLength=4500\nclick Form5.Command1\n");
    EXPECT_EQ(si["GPSA.prUnit"], "kPag");
    EXPECT_EQ(si["GPSA.sepLength"], "4500");
    // English: the dialog's K in ft/s lands in every K box, and the rating uses it.
    const Outcome eng = drive("click MDIForm1.CTwoPhVapLiq\nclick Form5.CEngUnit\nForm5.vesselLength=120\n"
                              "click Form5.Command1\nGPSA.Option1.checked=1\nclick GPSA.Command1\n"
                              "click GPSA.Command3\n");
    EXPECT_EQ(eng["GPSA.prUnit"], "psig");
    EXPECT_EQ(eng["GPSA.lengthUnit"], "in");
    EXPECT_EQ(eng["GPSA.kUnit"], "ft/s");
    EXPECT_EQ(eng["Form5.kValue"], "0.443");
    EXPECT_EQ(eng["Form7.kValue"], "0.443");
}

TEST(Form5Form, Design)
{
    // A program built directly, without drive. Form5 already reports runtime texts from its
    // opening, such as Label64, next to its design spec.
    shell::ScriptUi ui;
    auto program = makeSeparatorProgram(ui);
    shell::Form& f = program->form("Form5");
    EXPECT_EQ(f.caption(), "Design of Vapour Liquid Horizontal Separator - Rev B");
    EXPECT_EQ(f.spec().width, 10095);
    EXPECT_EQ(f.spec().height, 8910);
    const std::vector<std::pair<const char*, const char*>> texts = {
        {"Label1", "DESIGN OF VAPOUR LIQUID HORIZONTAL SEPARATOR"},
        {"Command2", "Calculate"},
        {"Command3", "Clear"},
        {"Command4", "Cancel"},
        {"Command1", "GPSA K Value"},
        {"Frame1", "PHYSICAL PROPERTIES"},
        {"Frame2", "SEPARATOR DIMENSIONS"},
        {"Frame3", "RESULTS - RESIDENCE TIME AND VOLUME"},
        {"Frame4", "RESIDENCE TIME CHECK"},
        {"Frame5", "VELOCITY CHECK"},
        {"Frame6", "NOZZLE DIA"},
        {"Frame7", "CHECK RESULTS"},
        {"Frame8", "NOZZLE DISTANCES"},
        {"Frame9", "BASIS OF ADEQUACY CHECK"},
        {"Label9", "UNIT"},
        {"Label10", "GAS"},
        {"Label11", "OIL"},
        {"Label2", "Mass flow"},
        {"Label3", "Density"},
        {"Label4", "Viscosity"},
        {"Label5", "Droplet size (oil in gas)"},
        {"Label6", "Rho*v^2 (inlet nozzle)"},
        {"Label7", "Rho*v^2 (outlet nozzle)"},
        {"Label8", "Velocity (oil outlet)"},
        {"Label19", "Vessel ID"},
        {"Label20", "Vessel length"},
        {"Label21", "Design K value"},
        {"Label22", "UNIT"},
        {"Label23", "LEVELS"},
        {"Label24", "OIL"},
        {"Label25", "High level shutdown"},
        {"Label26", "High level"},
        {"Label27", "Normal level"},
        {"Label28", "Low level"},
        {"Label29", "Low level shutdown"},
        {"Label38", "Vessel bottom to LLL"},
        {"Label39", "LLL to NLL"},
        {"Label40", "NLL to HLL"},
        {"Label41", "HLL to HHLL"},
        {"Label42", "Bottom to NLL"},
        {"Label43", "Residence time, min"},
        {"Label44", "Volume,"},
        {"Label45", "Oil in gas (NLL to vessel top)"},
        {"Label46", "Residence time, min"},
        {"Label47", "Available"},
        {"Label48", "Required"},
        {"Label50", "K-factor velocity"},
        {"Label51", "Actual gas velocity"},
        {"Label55", "Inlet nozzle"},
        {"Label56", "Gas outlet"},
        {"Label57", "Oil outlet"},
        {"Label58", "Velocity check"},
        {"Label59", "Oil in gas residence time"},
        {"Label60", "Inlet nozzle from tan line"},
        {"Label61", "Gas outlet nozzle from tan line"},
        {"Option1", "Adequacy check based on normal liquid level"},
        {"Option2", "Adequacy check based on high liquid level"},
        {"velcheck", ""},
        {"ogRestime", ""},
    };
    for (const auto& [name, text] : texts) EXPECT_EQ(f.text(name), text) << name;
    // Neither option in the design; opening the form selects the first.
    EXPECT_EQ(f.control("Label64").spec.text, "");
    EXPECT_FALSE(f.control("Option1").spec.checked);
    EXPECT_FALSE(f.control("Option2").spec.checked);
    EXPECT_EQ(f.text("Label64"), "Adequacy check based on normal liquid level");
    // All 18 inputs are editable, empty text boxes. Only kValue carries a back colour.
    for (const char* box : kInputs) {
        const auto& c = f.control(box);
        EXPECT_EQ(c.kind(), shell::Kind::TextBox) << box;
        EXPECT_EQ(c.text, "") << box;
        EXPECT_FALSE(c.spec.locked) << box;
        if (std::string(box) == "kValue")
            EXPECT_EQ(c.spec.back, (shell::Rgb{255, 192, 128}));
        else
            EXPECT_FALSE(c.spec.back.has_value()) << box;
    }
    // Every computed box is locked and shares one back colour, which separates it from the inputs.
    for (const char* box : {"volumeOil1", "volumeOil2", "volumeOil3", "volumeOil4", "volumeOil5", "restimeOil1",
                            "restimeOil2", "restimeOil3", "restimeOil4", "restimeOil5", "gasAvail", "gasReq",
                            "kVelocity", "calcVelocity", "inletDia", "gasDia", "oilDia", "indistance", "outdistance"}) {
        const auto& c = f.control(box);
        EXPECT_EQ(c.spec.back, (shell::Rgb{255, 128, 128})) << box;
        EXPECT_TRUE(c.spec.locked) << box;
    }
    EXPECT_EQ(f.control("velcheck").kind(), shell::Kind::Label);
    EXPECT_EQ(f.control("ogRestime").kind(), shell::Kind::Label);
    EXPECT_EQ(f.control("Option1").spec.parent, "Frame9");
    EXPECT_EQ(f.control("Option2").spec.parent, "Frame9");
}

TEST(Form5Rating, HostileInputsNeverShowNanOrInfinity)
{
    // Sets of huge, tiny subnormal, zero, negative, "nan" and "inf" inputs, plus two mixed sets
    // with out-of-order levels and extreme sizes.
    const std::vector<std::vector<std::string>> inputSets = {
        std::vector<std::string>(18, "1e308"),
        std::vector<std::string>(18, "-1e308"),
        std::vector<std::string>(18, "1e-320"),
        std::vector<std::string>(18, "0"),
        std::vector<std::string>(18, "-5"),
        std::vector<std::string>(18, "nan"),
        std::vector<std::string>(18, "inf"),
        {"5000", "20", "0.012", "30000", "800", "2", "150", "6000", "3600", "1", "0.12", "1500", "4500", "9000",
         "-1000", "1500", "0", "200"},
        {"5000", "900", "0.012", "30000", "800", "2", "1e9", "1e-9", "3600", "0", "-0.12", "1e-300", "1e300", "1",
         "1", "1", "1", "1"},
    };
    for (const auto& inputs : inputSets) {
        for (bool english : {false, true}) {
            SCOPED_TRACE(inputs[0] + (english ? " English" : " SI"));
            // Each set is rated in both unit systems, first on the normal-level basis and then
            // again after switching to the high-level basis.
            const Outcome r = drive(rating(inputs, english, true) + "click Form5.Option2\nclick Form5.Command2\n");
            for (const auto& [key, text] : r.values) {
                // rfind with position 0 is a prefix test, so only Form5 values are checked.
                if (key.rfind("Form5.", 0) != 0) continue;
                bool input = false;
                for (const char* box : kInputs) input = input || key == std::string("Form5.") + box;
                // Typed inputs are skipped because they hold the "nan" and "inf" text as entered.
                // Every other Form5 value must contain none of these spellings.
                if (input) continue;  // typed, not computed
                for (const char* bad : {"nan", "NaN", "inf", "Inf"})
                    EXPECT_EQ(text.find(bad), std::string::npos) << key << "=" << text;
            }
        }
    }
}
