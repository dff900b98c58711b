// Three-phase flooded-weir separator (Form1): rating on cases worked by
// hand, its messages and edge cases, its handlers, data file and report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "separator/tests/drive.h"
#include "shell/core/canvas.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"

using septest::drive;
using septest::Outcome;

namespace {

// The 31 inputs in the order of the .s01 file.
const char* const kFileOrder[] = {
    "gasFlow",     "gasDensity",  "gasViscosity", "oilFlow",       "oilDensity",     "oilViscosity", "waterFlow",
    "waterDensity", "waterViscosity", "gasDroplet", "oilDroplet", "waterDroplet", "inletVelocity", "outletVelocity",
    "oilVelocity", "waterVelocity", "kValue",     "vesselId",      "vesselLength",   "weir",         "weirHeight",
    "hhshutOil",   "hlevelOil",   "nlevelOil",    "llevelOil",     "llshutOil",      "hhshutWater",  "hlevelWater",
    "nlevelWater", "llevelWater", "llshutWater"};

using Values = std::vector<std::pair<std::string, std::string>>;

// Builds one "Form1.<box>=<value>" line per value, taking the box name from kFileOrder at the same
// index. A vector shorter than 31 sets only the leading boxes and leaves the rest as they were.
std::string inputs(const std::vector<std::string>& v)
{
    std::string s;
    for (size_t i = 0; i < v.size(); ++i) s += std::string("Form1.") + kFileOrder[i] + "=" + v[i] + "\n";
    return s;
}

// Opens Form1, then applies the unit click and the basis click, then sets the inputs, then clicks
// Command2 to calculate. A null basis skips the option click, so the form keeps the basis it opens
// with.
std::string rating(const std::vector<std::string>& v, bool english, const char* basis)
{
    std::string s = "click MDIForm1.CThreePhFloodedWeir\n";
    if (english) s += "click Form1.CEngUnit\n";
    if (basis) s += std::string("click Form1.") + basis + "\n";
    return s + inputs(v) + "click Form1.Command2\n";
}

// Outcome::operator[] returns "<missing>" for an absent key, so a misspelled box fails with that
// text, and the streamed box name says which pair failed.
void expectResults(const Outcome& r, const Values& want)
{
    for (const auto& [box, text] : want) EXPECT_EQ(r["Form1." + box], text) << box;
}

// Expected message texts, compared whole against Outcome::messages. The lines are joined by "\n"
// with no trailing newline.
const std::string kVelocityMessage =
    "Actual velocity exceeds K-factor velocity\nFollowing suggestions recommended\n1.  Increase vessel diameter\n"
    "2.  Reduce condensate NLL level";
const std::string kGasMessage =
    "Required gas residence time exceeds actual residence time\nFollowing suggestions recommended\n"
    "1.  Increase vessel diameter\n2.  Reduce condensate NLL level\n3.  Increase water side weir distance";
const std::string kWaterMessage =
    "Required water residence time exceeds actual residence time\nFollowing suggestions recommended\n"
    "1.  Increase vessel diameter\n2.  Increase condensate NLL level\n3.  Reduce water NIL level\n"
    "4.  Increase water in oil droplet size";
const std::string kOilMessage =
    "Required oil residence time exceeds actual residence time\nFollowing suggestions recommended\n"
    "1.  Increase vessel diameter\n2.  Increase water NIL level\n3.  Increase oil in water droplet size";

// SI, NLL basis, weir crest (1200) below the oil LLL (1300): whole-vessel band 1.
//   D = 2.4 m, A = (3.14159/4) 2.4^2 = 4.5238896 m2
//   water LLL 400: r 1/6, theta 2(90 - atan(0.33333/0.372678) 180/pi) = 83.6206 deg,
//     f = ((theta/360)(pi/4) - 0.372678 x 0.33333)/(pi/4) = 0.0650; cylinder f A 4800/1000,
//     head (pi/4)(1.2 x 0.4^2 - 0.4^3/3) = 0.134012; sum 2.5127 -> "2.513"
//   weir crest 1200: f 0.5, weirVolume = 0.5 x 4.5239 x 4.8 + 0.904779 = 11.762113
//   oil LLL 1300: whole vessel f A 7.5 + 2 head - weirVolume = 9.036 -> "9.036"
//   Qo = 40000/820 = 48.7805 m3/h: restimeOil1 = 9.036 x 60 / 48.7805 = 11.114 -> "11.11"
//   vK = 0.12 (795/25)^0.5 = 0.67670 -> "0.677"; vG = (10000/25)/(3600 A (1 - 0.657481)) -> "0.072"
//   inlet: rho = 80000/478.78 = 167.09, v = (6000/167.09)^0.5, d = 168.102 mm -> "168.10", "318.1"
//   oil in gas, 150 micron: dS 22.598, dI 301.91: intermediate, 0.236396 m/s
//   gasAvail = ((4800 - 150 - 168.10)/1000/60)/0.072 = 1.03748 -> "1.037"
//   gasReq = (2400 - 1500)/(0.236396 x 1000 x 60) = 0.063453 -> "0.063"
//   water in oil: Newton 0.0571 m/s capped at 0.0042; (1500 - 600)/(0.0042 x 60000) = 3.5714 -> "3.571"
const std::vector<std::string> kCaseA = {"10000", "25",   "0.012", "40000", "820",  "2.5",  "30000", "1000",
                                         "0.8",   "150",  "200",   "500",   "6000", "3600", "1",     "1.5",
                                         "0.12",  "2400", "7500",  "4800",  "1200", "2000", "1800",  "1500",
                                         "1300",  "1250", "900",   "800",   "600",  "400",  "300"};
// The volumes show three decimals and the residence times two; trailing zeros are dropped ("4.9",
// "3.95"), so every value must match character for character.
const Values kResultsA = {
    {"volumeWater1", "2.513"}, {"volumeWater2", "2.015"}, {"volumeWater3", "2.277"},  {"volumeWater4", "1.205"},
    {"volumeWater5", "4.528"}, {"volumeOil1", "9.036"},   {"volumeOil2", "3.984"},    {"volumeOil3", "5.568"},
    {"volumeOil4", "3.213"},   {"volumeOil5", "13.02"},   {"restimeOil1", "11.11"},   {"restimeOil2", "4.9"},
    {"restimeOil3", "6.85"},   {"restimeOil4", "3.95"},   {"restimeOil5", "16.01"},   {"restimeWater1", "5.03"},
    {"restimeWater2", "4.03"}, {"restimeWater3", "4.55"}, {"restimeWater4", "2.41"},  {"restimeWater5", "9.06"},
    {"kVelocity", "0.677"},    {"calcVelocity", "0.072"}, {"velcheck", "OK"},         {"indistance", "318.1"},
    {"inletDia", "168.10"},    {"outdistance", "258.6"},  {"gasDia", "108.58"},       {"waterDia", "84.10"},
    {"oilDia", "131.35"},      {"gasAvail", "1.037"},     {"waterAvail", "16.01"},    {"oilAvail", "9.06"},
    {"gasReq", "0.063"},       {"waterReq", "3.571"},     {"oilReq", "2.381"},        {"ogRestime", "OK"},
    {"woRestime", "OK"},       {"owRestime", "OK"},
};

// Small SI vessel, ID 1500 and length 4000. The weir crest at index 20 (600) equals the oil LLL at
// index 24 (600), which is the case the WorkedCases comment describes as the crest at the oil LLL.
const std::vector<std::string> kCaseB = {"20000", "15",   "0.011", "60000", "850", "5",    "20000", "1020",
                                         "0.6",   "50",   "100",   "80",    "3000", "2500", "0.8",  "1",
                                         "0.06",  "1500", "4000",  "2500",  "600", "1200", "1050", "900",
                                         "600",   "500",  "500",   "400",   "300", "200",  "100"};

// English inputs on the same 31-slot order: ID 96, length 300, weir 190. The crest at 48 sits
// below the oil LLL of 52, as in case A.
const std::vector<std::string> kCaseC = {"22000", "1.2", "0.012", "88000", "51",  "2.5", "66000", "62.4",
                                         "0.8",   "150", "200",   "500",   "400", "250", "3",     "4.5",
                                         "0.4",   "96",  "300",   "190",   "48",  "80",  "72",    "60",
                                         "52",    "50",  "36",    "32",    "24",  "16",  "12"};

}  // namespace

// Each case drives a fresh program, so nothing carries over between cases. The message vector is
// compared whole, so an empty list asserts that the calculation raised no message at all.
TEST(Form1Rating, WorkedCases)
{
    // The label text a failed residence-time check writes into ogRestime, woRestime and owRestime.
    const std::string exceeds = "Required residence time exceeds actual";
    struct Case {
        const char* what;
        std::vector<std::string> inputs;
        bool english;
        const char* basis;
        Values results;
        std::vector<std::string> messages;
    } cases[] = {
        {"SI, NLL basis, crest below the oil LLL", kCaseA, false, "Option1", kResultsA, {}},
        // The crest at the oil LLL: band 1 is the oil compartment alone, "0.00".
        // HLL basis: gas space above 1050, water-in-oil time to HLL 4.172 x 60 / 70.588 = 3.546 -> 3.55.
        {"SI, HLL basis, crest at the oil LLL, every check fails",
         kCaseB,
         false,
         "Option2",
         {{"volumeWater1", "0.372"}, {"volumeWater5", "0.675"}, {"volumeOil1", "1.15"},     {"volumeOil2", "2.045"},
          {"volumeOil3", "0.977"},   {"volumeOil4", "0.876"},   {"volumeOil5", "3.195"},    {"restimeOil1", "0.98"},
          {"restimeOil5", "2.72"},   {"restimeWater4", "1.17"}, {"kVelocity", "0.448"},     {"calcVelocity", "0.831"},
          {"velcheck", "Actual velocity exceeds K velocity"},   {"inletDia", "277.57"},     {"indistance", "427.6"},
          {"gasDia", "191.12"},      {"outdistance", "341.1"},  {"waterDia", "83.28"},      {"oilDia", "176.65"},
          {"gasAvail", "0.042"},     {"gasReq", "0.089"},       {"waterAvail", "3.55"},     {"waterReq", "105.403"},
          {"oilAvail", "2.07"},      {"oilReq", "3.238"},       {"ogRestime", exceeds},     {"woRestime", exceeds},
          {"owRestime", exceeds}},
         {kVelocityMessage, kGasMessage, kWaterMessage, kOilMessage}},
        // English: in, ft, lb; densities x 16.019 in the settling laws, heights x 25.4.
        {"English, NLL basis",
         kCaseC,
         true,
         "Option1",
         {{"volumeWater1", "92.15"}, {"volumeWater5", "166.07"}, {"volumeOil1", "338.84"},  {"volumeOil2", "147.56"},
          {"volumeOil5", "486.4"},   {"restimeOil1", "11.78"},   {"restimeWater5", "9.42"}, {"kVelocity", "2.577"},
          {"calcVelocity", "0.296"}, {"inletDia", "12.46"},      {"indistance", "18.46"},   {"gasDia", "8.04"},
          {"outdistance", "14.04"},  {"waterDia", "3.46"},       {"oilDia", "5.41"},        {"gasAvail", "0.805"},
          {"gasReq", "0.06"},        {"waterAvail", "16.91"},    {"waterReq", "3.629"},     {"oilAvail", "9.42"},
          {"oilReq", "2.419"},       {"ogRestime", "OK"},        {"woRestime", "OK"},       {"owRestime", "OK"}},
         {}},
    };
    // SCOPED_TRACE tags each failure with the case name, because every case goes through the same
    // assertions.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome r = drive(rating(c.inputs, c.english, c.basis));
        expectResults(r, c.results);
        EXPECT_EQ(r.messages, c.messages);
    }
}

// Checks that unchecking Option1 with no other option selected rates on the high-level basis. The
// four compared boxes are the ones the basis changes.
TEST(Form1Rating, NeitherOptionTakesTheHighLevelBasis)
{
    const Outcome hll = drive(rating(kCaseB, false, "Option2"));
    // rating() already calculated once with Option1 checked. After Option1 is unchecked, a second
    // Command2 recalculates with neither option set.
    const Outcome none = drive(rating(kCaseB, false, nullptr) + "Form1.Option1.checked=0\nclick Form1.Command2\n");
    for (const char* box : {"calcVelocity", "gasReq", "waterAvail", "waterReq"})
        EXPECT_EQ(none[std::string("Form1.") + box], hll[std::string("Form1.") + box]) << box;
    // Setting checked directly does not rewrite the caption, so Label85 still shows the
    // normal-level text while the values follow the high-level basis.
    EXPECT_EQ(none["Form1.Label85"], "Adequacy check based on normal liquid level");
}

// Emptying Label17, the flow-unit caption, makes Command2 stop with the single unit message. No
// result box is filled, and velcheck keeps the text the form opens with.
TEST(Form1Rating, EmptyUnitCaptionStopsBeforeAnything)
{
    const Outcome r = drive("click MDIForm1.CThreePhFloodedWeir\n" + inputs(kCaseA) + "Form1.Label17=\nclick Form1.Command2\n");
    EXPECT_EQ(r.messages, std::vector<std::string>{"Select proper unit before calculation"});
    EXPECT_EQ(r["Form1.volumeOil1"], "");
    EXPECT_EQ(r["Form1.velcheck"], "Solution not reached - press calculate");
}

TEST(Form1Rating, OilNllBelowTheCrest)
{
    // NLL 1100 under the crest 1200: the message, and band 2 keeps its text;
    // on a fresh form band 2 is empty, so bands 3 to 5 cannot be formed.
    std::vector<std::string> v = kCaseA;
    // Index 23 is nlevelOil; 1100 lies below the 1200 crest. The LLL at index 24 is lowered to
    // 1000 as well.
    v[23] = "1100";  // nlevelOil
    v[24] = "1000";  // llevelOil
    // On a fresh form the band-2 box has never been written, so it stays empty. The later bands
    // built from it stay empty too.
    const Outcome fresh = drive(rating(v, false, "Option1"));
    EXPECT_EQ(fresh.messages.at(0), "NLL can't be set below weir height - check data");
    EXPECT_EQ(fresh["Form1.volumeOil2"], "");
    EXPECT_EQ(fresh["Form1.volumeOil3"], "");
    EXPECT_EQ(fresh["Form1.volumeOil5"], "");
    // After a sound calculation band 2 keeps 3.984 and the later bands use it.
    const Outcome after = drive(rating(kCaseA, false, "Option1") + "Form1.nlevelOil=1100\nclick Form1.Command2\n");
    EXPECT_EQ(after["Form1.volumeOil2"], "3.984");
    EXPECT_EQ(after.messages.back(), "NLL can't be set below weir height - check data");
    // The crest exactly at the NLL passes.
    std::vector<std::string> equal = kCaseA;
    // Index 20 is weirHeight. A crest of 1500 equals the NLL of 1500, so the rule rejects only an
    // NLL strictly below the crest.
    equal[20] = "1500";
    const Outcome e = drive(rating(equal, false, "Option1"));
    for (const auto& m : e.messages) EXPECT_NE(m, "NLL can't be set below weir height - check data");
}

TEST(Form1Rating, EmptyKValueAndEmptyGasFlow)
{
    std::vector<std::string> v = kCaseA;
    // Index 16 is kValue. With no K value, kVelocity stays empty and the velocity check fails
    // first, ahead of the other messages.
    v[16] = "";  // kValue
    const Outcome r = drive(rating(v, false, "Option1"));
    EXPECT_EQ(r["Form1.kVelocity"], "");
    EXPECT_EQ(r.messages.at(0), kVelocityMessage);
    EXPECT_EQ(r["Form1.velcheck"], "Actual velocity exceeds K velocity");

    // No gas: no gas velocity, minimum gas and inlet nozzles, allowance distances.
    std::vector<std::string> g = kCaseA;
    // Index 0 is gasFlow. An empty flow gives a gas velocity of 0, the 50 mm minimum nozzles and a
    // 150 mm allowance for both distances.
    g[0] = "";
    const Outcome n = drive(rating(g, false, "Option1"));
    EXPECT_EQ(n["Form1.calcVelocity"], "0");
    EXPECT_EQ(n["Form1.gasDia"], "50");
    EXPECT_EQ(n["Form1.outdistance"], "150");
    EXPECT_EQ(n["Form1.inletDia"], "50");
    EXPECT_EQ(n["Form1.indistance"], "150");
    EXPECT_EQ(n["Form1.gasAvail"], "0");  // no velocity to divide by: an unset time shows 0
    EXPECT_EQ(n["Form1.ogRestime"], "Required residence time exceeds actual");
}

// On open, the form writes its own caption texts, including Label21 as shown. Clicking CSIUnit
// rewrites Label21 to "micron", and Option2 switches the basis caption.
TEST(Form1Form, OpensWithTheNormalLevelBasisAndDesignCaptions)
{
    const Outcome r = drive("click MDIForm1.CThreePhFloodedWeir\n");
    EXPECT_EQ(r["Form1.Option1.checked"], "1");
    EXPECT_EQ(r["Form1.Label85"], "Adequacy check based on normal liquid level");
    EXPECT_EQ(r["Form1.Label21"], "mocron");
    EXPECT_EQ(r["Form1.Label17"], "kg/hr");
    const Outcome si = drive("click MDIForm1.CThreePhFloodedWeir\nclick Form1.CSIUnit\nclick Form1.Option2\n");
    EXPECT_EQ(si["Form1.Label21"], "micron");
    EXPECT_EQ(si["Form1.Label85"], "Adequacy check based on high liquid level");
    const Outcome eng = drive("click MDIForm1.CThreePhFloodedWeir\nclick Form1.CEngUnit\n");
    // The English captions written by CEngUnit, checked box by box. The cubic-feet caption uses
    // the superscript character as stored.
    const Values english = {{"Label17", "lb/hr"}, {"Label18", "lb/ft³"},   {"Label19", "cP"},  {"Label21", "micron"},
                            {"Label23", "lb/ft-s²"}, {"Label26", "ft/s"},  {"Label43", "in"},  {"Label44", "ft/s"},
                            {"Label49", "in"},    {"Label52", "ft³"},      {"Label71", "ft/s"}, {"Label84", "in"}};
    expectResults(eng, english);
}

TEST(Form1Form, GasFlowChangeAndClear)
{
    // Changing only gasFlow after a calculation resets the four check labels to the prompt text.
    // The computed times such as gasAvail keep their values.
    const Outcome r = drive(rating(kCaseA, false, "Option1") + "Form1.gasFlow=12000\n");
    for (const char* l : {"velcheck", "ogRestime", "woRestime", "owRestime"})
        EXPECT_EQ(r[std::string("Form1.") + l], "Solution not reached - press calculate");
    EXPECT_EQ(r["Form1.gasAvail"], "1.037");
    // Command3 empties all 31 inputs but leaves the results. Because it empties a non-empty
    // gasFlow, it also resets velcheck through the gas-flow change.
    const Outcome c = drive(rating(kCaseA, false, "Option1") + "click Form1.Command3\n");
    for (const char* box : kFileOrder) EXPECT_EQ(c[std::string("Form1.") + box], "") << box;
    EXPECT_EQ(c["Form1.volumeOil1"], "9.036");
    EXPECT_EQ(c["Form1.velcheck"], "Solution not reached - press calculate");
    // Clear with the gas flow already empty leaves the check labels.
    const Outcome again = drive(rating(kCaseA, false, "Option1") + "Form1.gasFlow=\nclick Form1.Command2\n" +
                                "click Form1.Command3\n");
    EXPECT_EQ(again["Form1.velcheck"], "OK");
}

TEST(Form1Form, GpsaButtonSendsTheWeirDistance)
{
    // In English units, Command1 fills the GPSA form. It sends the weir distance of 190, not the
    // vessel length of 300, as sepLength, along with the English unit captions.
    const Outcome r = drive("click MDIForm1.CThreePhFloodedWeir\nclick Form1.CEngUnit\nForm1.weir=190\n"
                            "Form1.vesselLength=300\nclick Form1.Command1\n");
    EXPECT_EQ(r["GPSA.prUnit"], "psig");
    EXPECT_EQ(r["GPSA.kUnit"], "ft/s");
    EXPECT_EQ(r["GPSA.lengthUnit"], "in");
    EXPECT_EQ(r["GPSA.sepLength"], "190");
}

namespace fs = std::filesystem;

namespace {

// Builds the program directly on a ScriptUi instead of through a driver script. Tests can then
// call form methods and queue dialog answers in ui.answers.
struct Form1Files : ::testing::Test {
    shell::ScriptUi ui;
    std::unique_ptr<shell::Program> program = makeSeparatorProgram(ui);
    shell::Form& f = program->form("Form1");
    // The process id in the directory name keeps concurrent runs of the test binary from sharing
    // files. SetUp creates the directory and TearDown deletes it with everything in it.
    fs::path dir = fs::temp_directory_path() / ("sep_form1_" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const char* name) const { return (dir / name).string(); }
    // Reads the whole file in binary mode, so the "\r\n" line ends reach the comparison unchanged.
    static std::string bytes(const std::string& p)
    {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

}  // namespace

TEST_F(Form1Files, SaveOpenRoundTripShortAndLongFiles)
{
    std::string expected;
    for (size_t i = 0; i < 31; ++i) {
        // Slot 4 is left empty and slot 9 holds "abc", showing that empty and non-numeric text
        // survive a save. Every other slot i gets i+1 and ".5"; for example, i = 16 gives "17.5"
        // in kValue.
        const std::string t = i == 4 ? "" : i == 9 ? "abc" : std::to_string(i + 1) + ".5";
        f.setText(kFileOrder[i], t);
        expected += t + "\r\n";
    }
    // Each file dialog's answer is pushed before the click that opens the dialog.
    ui.answers.push_back(path("a.s01"));
    f.click("CSave");
    EXPECT_EQ(bytes(path("a.s01")), expected);
    EXPECT_EQ(ui.fileDialogs.back().filter, "Text Files(*.s01)|*.s01");
    EXPECT_EQ(ui.fileDialogs.back().title, "Save the File");
    // Clearing and then forcing velcheck to "OK" lets the open be seen resetting it. Loading a new
    // gasFlow counts as a gas-flow change.
    f.click("Command3");
    f.setText("velcheck", "OK");
    ui.answers.push_back(path("a.s01"));
    f.click("COpen");
    std::string reread;
    for (const char* box : kFileOrder) reread += f.text(box) + "\r\n";
    EXPECT_EQ(reread, expected);
    EXPECT_EQ(f.text("kValue"), "17.5");  // line 17
    EXPECT_EQ(f.text("vesselId"), "18.5");
    EXPECT_EQ(f.text("velcheck"), "Solution not reached - press calculate");  // the gas flow changed
    // Saving what was just opened must reproduce the first file byte for byte.
    ui.answers.push_back(path("b.s01"));
    f.click("CSave");
    EXPECT_EQ(bytes(path("b.s01")), expected);

    std::ofstream(path("short.s01"), std::ios::binary) << "1\r\n2\r\n";
    ui.answers.push_back(path("short.s01"));
    f.click("COpen");
    EXPECT_EQ(f.text("gasDensity"), "2");
    EXPECT_EQ(f.text("gasViscosity"), "");
    EXPECT_EQ(f.text("llshutWater"), "");
    std::string many;
    for (int i = 1; i <= 40; ++i) many += std::to_string(i) + "\r\n";
    std::ofstream(path("long.s01"), std::ios::binary) << many;
    ui.answers.push_back(path("long.s01"));
    f.click("COpen");
    EXPECT_EQ(f.text("llshutWater"), "31");
}

// Sets a client name, English units and a few result boxes, then prints. The assertions check that
// exactly one document is recorded.
TEST_F(Form1Files, ReportRowsStandAtTheirColumns)
{
    program->form("Project").setText("client", "Delta");
    f.click("CEngUnit");
    f.setText("weir", "190");
    f.setText("restimeOil1", "11.78");
    f.setText("volumeWater5", "166.07");
    f.setText("owRestime", "OK");
    f.click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    const auto& doc = *ui.documents[0];
    // A separate canvas with the report font supplies the character width and line height. A
    // column n then starts at (n - 1) average character widths.
    shell::RecordingCanvas m;
    m.setFont("Arial", 9, false);
    const double col = m.averageCharWidth(), line = m.lineHeight();
    // Returns the first text item whose text matches exactly and whose y lies within 0.5 of the
    // given y, or nullptr if none does.
    auto find = [&](const std::string& text, double y) -> const shell::RecordingCanvas::Item* {
        for (const auto& i : doc.items)
            if (i.type == shell::RecordingCanvas::Item::Text && i.text == text && std::abs(i.y1 - y) < 0.5) return &i;
        return nullptr;
    };
    // The first heading stands at its y; every later row one line below its y.
    struct Cell {
        // The 1-based report column where the text starts.
        const char* text;
        int column;
        // The row's y. Most rows add one line height; the title row uses two line heights instead.
        double y;
    } cells[] = {
        {"DESIGN OF HORIZONTAL THREE PHASE FLOODED WEIR SEPARATOR", 30, 2 * line},
        {"PHYSICAL PROPERTIES", 10, 1000},
        {"Basis of adequacy check", 10, 1250 + line},
        {"Adequacy check based on normal liquid level", 50, 1250 + line},
        {"Water", 100, 1500 + line},
        {"lb/hr", 30, 1750 + line},
        {"Droplet (oil/water)", 10, 3250 + line},
        {"micron", 30, 3250 + line},
        {"Weir distance", 10, 5000 + line},
        {"190", 50, 5000 + line},
        {"LL shutdown", 10, 6500 + line},
        {"====================    R E S U L T S    =====================", 30, 6750 + line},
        {"Residence Time, min", 50, 7250},  // starts right of the heading above: same line
        {"Bottom to LLL/LIL", 10, 7750 + line},
        {"11.78", 50, 7750 + line},
        {"166.07", 125, 8750 + line},
        {"Oil in water (bottom to NIL)", 10, 10000 + line},
        {"Oil in water residence time", 10, 12750 + line},
        {"OK", 50, 12750 + line},
    };
    // Each cell must exist at its row before its x is checked. ASSERT_NE ends the loop at the
    // first missing cell.
    for (const auto& c : cells) {
        SCOPED_TRACE(c.text);
        const auto* item = find(c.text, c.y);
        ASSERT_NE(item, nullptr);
        EXPECT_NEAR(item->x1, (c.column - 1) * col, 0.5);
    }
    // A unit joined to its heading follows it directly.
    const auto* heading = find("Liquid Volume,", 7250);
    ASSERT_NE(heading, nullptr);
    const auto* unit = find("ft³", 7250);
    ASSERT_NE(unit, nullptr);
    EXPECT_NEAR(unit->x1, heading->x1 + m.textWidth("Liquid Volume,"), 0.5);
    // The client name set on the Project form appears in the report at y 13950.
    EXPECT_NE(find("Delta", 13950), nullptr);
}
