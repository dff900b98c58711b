// The shell-and-tube form through the driver: golden ratings worked by hand
// from the rating's formulas for every fluid type, SI and English units, the
// checks and their messages, and the form's handlers.
//
// Choices of this form where the rating leaves them open: a fluid other than
// water takes each property as the mean of its inlet and outlet boxes (or
// the one given); the wall is at the bulk viscosity (no wall-viscosity box),
// so the viscosity correction is 1; every tube is one straight leg, so the
// length count N is half the number of tubes and L_t = tubes x length.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "exchanger/tests/test_util.h"
#include "exchanger/shell_tube.h"
#include "shell/core/program.h"

using exchanger::testing::DriverRun;
using exchanger::testing::runDriver;

namespace {

using Boxes = std::vector<std::pair<std::string, std::string>>;

// Builds a driver script with one command per line, in a fixed order. The English unit click comes
// first, so every value typed afterwards is read in English units. The two fluid types are set
// before the boxes, because choosing a type resets that side's property boxes (see
// FluidTypesGovernTheirSideOnly) and would wipe values typed earlier. Calculate comes last. For
// example, ("Water", "Water", false, {{"duty", "1000"}}) gives the lines Form4.Combo1=Water,
// Form4.Combo2=Water, Form4.duty=1000 and click Form4.Calculate.
std::string shellTubeScript(const std::string& tubeType, const std::string& shellType, bool english,
                            const Boxes& boxes)
{
    std::string s;
    if (english) s += "click Form4.CEngUnit\n";
    s += "Form4.Combo1=" + tubeType + "\n";
    s += "Form4.Combo2=" + shellType + "\n";
    for (const auto& [box, text] : boxes) s += "Form4." + box + "=" + text + "\n";
    s += "click Form4.Calculate\n";
    return s;
}

// inputs are typed in list order. expected values are compared as exact strings, so the printed
// form is part of each check: most results are rounded, while tubeho carries its full digits.
struct GoldenCase {
    const char* name;
    const char* tubeType;
    const char* shellType;
    bool english;
    Boxes inputs;
    Boxes expected;
};

// SiWater, worked: tube mean 50 C: cp = 4.2094 - 0.09 + 0.075 - 0.0125 =
// 4.1819, duty 43000 x 4.1819 x 20 / 3600 = 999.0 kW; shell mean 75 C, cp
// 4.19207, 28670 x 4.19207 x 30 / 3600 = 1001.6 kW. dT1 = 30, dT2 = 20;
// R = 30 / 20 = 1.5, P = 20 / 50 = 0.4, S = 1.80278, F = 0.8279, LMTD =
// 0.8279 x 10 / ln 1.5 = 20.42 x 0.97 = 19.8 C. Tube: L_t = 4.88 x 324 =
// 1581.1 m; A_p = 0.7854 x 0.01575^2 x 162 = 0.031562 m2; rho_w(50) = 988.05,
// u = 43000 / 988.05 / 3600 / A_p = 0.38302 m/s; h_i = 4280 (0.00488 x 323
// - 1) u^0.8 / 0.01575^0.2 = 2625.3, h_io = h_i x 15.75 / 19.05 = 2170.47.
// Area = 1581.12 x 3.1416 x 0.01905 = 94.6 m2.
const GoldenCase kCases[] = {
    {"SiWater", "Water", "Water", false,
     {{"duty", "1000"}, {"metalcond", "45"}, {"shellindia", "590.6"}, {"length", "4.88"}, {"tubeindia", "15.75"}, {"tubeoutdia", "19.05"}, {"baffle", "300"}, {"pitch", "25.4"}, {"passes", "2"}, {"tube", "324"}, {"tubeflow", "43000"}, {"shelflow", "28670"}, {"tubetempin", "40"}, {"tubetempout", "60"}, {"sheltempin", "90"}, {"sheltempout", "60"}, {"tubefouling", "0.0002"}, {"shelfouling", "0.0002"}},
     {{"lmtd", "19.8"}, {"tubeho", "2170.47305702876"}, {"tubeprdrop", "285.084"}, {"shelho", "100.7"}, {"shelprdrop", "0.172"}, {"overallu", "92"}, {"surarea", "94.6"}, {"overdes", "-82.8"}}},
    {"EnglishWater", "Water", "Water", true,
     {{"duty", "3412000"}, {"metalcond", "26"}, {"shellindia", "23.25"}, {"length", "16"}, {"tubeindia", "0.62"}, {"tubeoutdia", "0.75"}, {"baffle", "12"}, {"pitch", "1"}, {"passes", "2"}, {"tube", "324"}, {"tubeflow", "94800"}, {"shelflow", "63200"}, {"tubetempin", "104"}, {"tubetempout", "140"}, {"sheltempin", "194"}, {"sheltempout", "140"}, {"tubefouling", "0.001"}, {"shelfouling", "0.001"}},
     {{"lmtd", "35.7"}, {"tubeho", "382.289949037212"}, {"tubeprdrop", "41.353"}, {"shelho", "17.7"}, {"shelprdrop", "0.025"}, {"overallu", "16.3"}, {"surarea", "1017.9"}, {"overdes", "-82.7"}}},
    {"OtherFluids", "Other fluid", "Other fluid", false,
     {{"duty", "500"}, {"metalcond", "45"}, {"shellindia", "590.6"}, {"length", "4.88"}, {"tubeindia", "15.75"}, {"tubeoutdia", "19.05"}, {"baffle", "300"}, {"pitch", "25.4"}, {"passes", "2"}, {"tube", "324"}, {"tubeflow", "43902.4"}, {"shelflow", "20000"}, {"tubetempin", "40"}, {"tubetempout", "60"}, {"sheltempin", "100"}, {"sheltempout", "60"}, {"tubefouling", "0.0002"}, {"shelfouling", "0.0002"}, {"tubedenin", "850"}, {"tubedenout", "830"}, {"tubevisin", "1.4"}, {"tubevisout", "1"}, {"tubespin", "2"}, {"tubespout", "2.1"}, {"tubecondin", "0.13"}, {"tubecondout", "0.12"}, {"sheldenin", "800"}, {"sheldenout", "820"}, {"shelvisin", "0.8"}, {"shelvisout", "1.2"}, {"shelspin", "2.2"}, {"shelspout", "2.3"}, {"shelcondin", "0.12"}, {"shelcondout", "0.13"}},
     {{"lmtd", "23.2"}, {"tubeho", "350.010413750646"}, {"tubeprdrop", "407.006"}, {"shelho", "10.7"}, {"shelprdrop", "0.107"}, {"overallu", "10.3"}, {"surarea", "94.6"}, {"overdes", "-95.5"}}},
    {"CondVerticalShell", "Water", "Cond vertical", false,
     {{"duty", "1000"}, {"metalcond", "45"}, {"shellindia", "590.6"}, {"length", "4.88"}, {"tubeindia", "15.75"}, {"tubeoutdia", "19.05"}, {"baffle", "300"}, {"pitch", "25.4"}, {"passes", "2"}, {"tube", "324"}, {"tubeflow", "43000"}, {"shelflow", "3000"}, {"tubetempin", "40"}, {"tubetempout", "60"}, {"sheltempin", "120"}, {"sheltempout", "120"}, {"tubefouling", "0.0002"}, {"shelfouling", "0.0002"}, {"sheldenin", "900"}, {"sheldenout", "900"}, {"shelvisin", "0.3"}, {"shelvisout", "0.3"}, {"shelspin", "2.5"}, {"shelspout", "2.5"}, {"shelcondin", "0.15"}, {"shelcondout", "0.15"}, {"shelvdenin", "8"}, {"shelvdenout", "8"}, {"shelvvisin", "0.012"}, {"shelvvisout", "0.012"}},
     {{"lmtd", "69.5"}, {"tubeho", "2170.47305702876"}, {"tubeprdrop", "285.084"}, {"shelho", "172"}, {"shelprdrop", "0.222"}, {"overallu", "148"}, {"surarea", "94.6"}, {"overdes", "-2.6"}}},
    {"CondHorizontalBoth", "Cond horizontal", "Cond horizontal", false,
     {{"duty", "1000"}, {"metalcond", "45"}, {"shellindia", "590.6"}, {"length", "4.88"}, {"tubeindia", "15.75"}, {"tubeoutdia", "19.05"}, {"baffle", "300"}, {"pitch", "25.4"}, {"passes", "2"}, {"tube", "324"}, {"tubeflow", "5000"}, {"shelflow", "3000"}, {"tubetempin", "60"}, {"tubetempout", "60"}, {"sheltempin", "120"}, {"sheltempout", "120"}, {"tubefouling", "0.0002"}, {"shelfouling", "0.0002"}, {"sheldenin", "900"}, {"sheldenout", "900"}, {"shelvisin", "0.3"}, {"shelvisout", "0.3"}, {"shelspin", "2.5"}, {"shelspout", "2.5"}, {"shelcondin", "0.15"}, {"shelcondout", "0.15"}, {"shelvdenin", "8"}, {"shelvdenout", "8"}, {"shelvvisin", "0.012"}, {"shelvvisout", "0.012"}, {"tubedenin", "700"}, {"tubedenout", "700"}, {"tubevisin", "0.25"}, {"tubevisout", "0.25"}, {"tubespin", "2.4"}, {"tubespout", "2.4"}, {"tubecondin", "0.12"}, {"tubecondout", "0.12"}, {"tubevdenin", "15"}, {"tubevdenout", "15"}, {"tubevvisin", "0.011"}, {"tubevvisout", "0.011"}},
     {{"lmtd", "60"}, {"tubeho", "1170.44877131905"}, {"tubeprdrop", "209.271"}, {"shelho", "5258.7"}, {"shelprdrop", "0.222"}, {"overallu", "655.7"}, {"surarea", "94.6"}, {"overdes", "272.3"}}},
    {"CondVerticalTube", "Cond vertical", "Cond horizontal", false,
     {{"duty", "1000"}, {"metalcond", "45"}, {"shellindia", "590.6"}, {"length", "4.88"}, {"tubeindia", "15.75"}, {"tubeoutdia", "19.05"}, {"baffle", "300"}, {"pitch", "25.4"}, {"passes", "2"}, {"tube", "324"}, {"tubeflow", "5000"}, {"shelflow", "3000"}, {"tubetempin", "60"}, {"tubetempout", "60"}, {"sheltempin", "120"}, {"sheltempout", "120"}, {"tubefouling", "0.0002"}, {"shelfouling", "0.0002"}, {"sheldenin", "900"}, {"sheldenout", "900"}, {"shelvisin", "0.3"}, {"shelvisout", "0.3"}, {"shelspin", "2.5"}, {"shelspout", "2.5"}, {"shelcondin", "0.15"}, {"shelcondout", "0.15"}, {"shelvdenin", "8"}, {"shelvdenout", "8"}, {"shelvvisin", "0.012"}, {"shelvvisout", "0.012"}, {"tubedenin", "700"}, {"tubedenout", "700"}, {"tubevisin", "0.25"}, {"tubevisout", "0.25"}, {"tubespin", "2.4"}, {"tubespout", "2.4"}, {"tubecondin", "0.12"}, {"tubecondout", "0.12"}, {"tubevdenin", "15"}, {"tubevdenout", "15"}, {"tubevvisin", "0.011"}, {"tubevvisout", "0.011"}},
     {{"lmtd", "60"}, {"tubeho", "5875.7496023557"}, {"tubeprdrop", "209.271"}, {"shelho", "5258.7"}, {"shelprdrop", "0.222"}, {"overallu", "1189.2"}, {"surarea", "94.6"}, {"overdes", "575.2"}}},
};

class ShellTubeGolden : public ::testing::TestWithParam<GoldenCase> {};

// A golden run must report no driver failures and show no message box. Each expected box is then
// compared with the text the driver prints for it.
TEST_P(ShellTubeGolden, MatchesHandWorkedRating)
{
    const GoldenCase& c = GetParam();
    const DriverRun run = runDriver(shellTubeScript(c.tubeType, c.shellType, c.english, c.inputs));
    EXPECT_EQ(run.failures, 0) << run.errors;
    EXPECT_TRUE(run.messages.empty());
    for (const auto& [box, text] : c.expected) EXPECT_EQ(run["Form4." + box], text) << box;
}

// Tests are named after each case's name, for example
// Cases/ShellTubeGolden.MatchesHandWorkedRating/SiWater. GoogleTest requires these names to be
// unique and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ShellTubeGolden, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Returns a copy of b in which each change overwrites, in place, every entry with the same box
// name, or is appended if the name is absent. Order matters because the script types boxes in list
// order. For example, with(base(), {{"duty", ""}}) keeps duty in its slot but empty.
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

// SiWater's inputs act as the common base that the single-change tests below vary.
const Boxes& base() { return kCases[0].inputs; }

// For water the rating writes the property fits back into the liquid boxes, evaluated at each
// box's own temperature: tubevisin at the tube inlet of 40 C, and shelspout at the shell outlet of
// 60 C.
TEST(ShellTubeRating, WaterBoxesHoldTheFitsAtInletAndOutlet)
{
    const DriverRun run = runDriver(shellTubeScript("Water", "Water", false, base()));
    // 40 C: exp(-3.82684 + 609.2462 / 178.8927); 1000.5 - 2.764 - 5.76;
    // 4.2094 - 0.072 + 0.048 - 0.0064.
    EXPECT_EQ(run["Form4.tubevisin"], "0.656266412538745");
    EXPECT_EQ(run["Form4.tubedenin"], "991.976");
    EXPECT_EQ(run["Form4.tubespin"], "4.179");
    EXPECT_EQ(run["Form4.shelspout"], "4.1878");  // 60 C
    // Conductivity is not among the values written for water, so its box keeps the N/A it shows
    // for that type.
    EXPECT_EQ(run["Form4.tubecondin"], "N/A");  // not written
}

TEST(ShellTubeRating, EnglishInputsComeBackAsTyped)
{
    // With English units the boxes still show exactly what was typed, so any conversion for the
    // rating never writes back into the inputs.
    const DriverRun run = runDriver(shellTubeScript("Water", "Water", true, kCases[1].inputs));
    for (const auto& [box, typed] : kCases[1].inputs) EXPECT_EQ(run["Form4." + box], typed) << box;
}

// The strings in message contain a backslash followed by n (written "\\n"), because that is how
// the driver prints a line break. An empty lmtd means the LMTD is not checked for that case.
struct MessageCase {
    const char* name;
    const char* tubeType;
    const char* shellType;
    Boxes changes;
    const char* message;  // as the driver prints it; empty: none
    const char* lmtd;
};

// Worked checks against the base inputs. TubeDuty: 45000 x 4.1819 x 20 / 3600 = 1045.5 kW, 4.5%
// above 1000 kW. ShellDuty: 30000 x 4.19207 x 30 / 3600 = 1048 kW, 4.8% above. BothZero: a shell
// going 60 to 40 against the base tube going 40 to 60 makes both end differences 0, which gives
// LMTD 0 and no message.
const MessageCase kMessages[] = {
    {"TubeDuty", "Water", "Water", {{"tubeflow", "45000"}},
     "Difference between tube side duty and exchanger duty\\nis more than 3%. Check input data.", ""},
    {"ShellDuty", "Cond vertical", "Water", {{"shelflow", "30000"}},
     "Difference between shell side duty and exchanger duty\\nis more than 3%. Check input data.", ""},
    // Shell inlet 60 = tube outlet 60.
    {"ShellInlet", "Cond vertical", "Cond vertical", {{"sheltempin", "60"}, {"sheltempout", "30"}},
     "Shell inlet and tube outlet temperture can not be the same.\\nCheck input data.", ""},
    {"ShellOutlet", "Cond vertical", "Cond vertical", {{"sheltempout", "40"}},
     "Shell outlet and tube inlet temperture can not be the same.\\nCheck input data.", ""},
    {"BothZero", "Cond vertical", "Cond vertical", {{"sheltempin", "60"}, {"sheltempout", "40"}}, "", "0"},
    // dT1 = dT2 = 70: no correction factor.
    {"EqualDifferences", "Cond vertical", "Cond vertical",
     {{"sheltempin", "150"}, {"sheltempout", "100"}, {"tubetempin", "30"}, {"tubetempout", "80"}}, "", "70"},
    // dT1 = 110, dT2 = 80, R = 1.6, P = 50 / 160, S = 1.88680: F = 0.91928,
    // LMTD = 0.91928 x 30 / ln(110 / 80) = 86.6.
    {"CorrectionFactor", "Cond vertical", "Cond vertical",
     {{"sheltempin", "200"}, {"sheltempout", "120"}, {"tubetempin", "40"}, {"tubetempout", "90"}}, "", "86.6"},
    // A condensing tube at one temperature: R cannot be formed, LMTD 0.
    {"ConstantTubeTemperature", "Cond vertical", "Cond vertical",
     {{"tubetempin", "50"}, {"tubetempout", "50"}}, "", "0"},
    // Shell at one temperature: R = 0 and F = 1, LMTD = 20 / ln 3 = 18.2.
    {"ConstantShellTemperature", "Cond vertical", "Cond vertical",
     {{"sheltempin", "70"}, {"sheltempout", "70"}, {"tubetempin", "40"}, {"tubetempout", "60"}}, "", "18.2"},
};

class ShellTubeMessages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(ShellTubeMessages, ChecksAndLmtd)
{
    const MessageCase& c = GetParam();
    // Every case starts from the SiWater boxes, with the case's fluid types and its changed boxes
    // applied through with().
    const DriverRun run = runDriver(shellTubeScript(c.tubeType, c.shellType, false, with(base(), c.changes)));
    // The first character tells the two kinds apart: an empty message string means the run must
    // show no message at all.
    if (*c.message) {
        ASSERT_EQ(run.messages.size(), 1u);
        EXPECT_EQ(run.messages[0], c.message);
        // After a failed check, overallu reads 0 and tubeho stays empty, so no tube coefficient is
        // written.
        EXPECT_EQ(run["Form4.overallu"], "0");
        EXPECT_EQ(run["Form4.tubeho"], "");
    } else {
        EXPECT_TRUE(run.messages.empty());
    }
    if (*c.lmtd) {
        EXPECT_EQ(run["Form4.lmtd"], c.lmtd);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ShellTubeMessages, ::testing::ValuesIn(kMessages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShellTubeRating, WallTermAndFouling)
{
    // Without metalcond there is no wall term: U = 1 / (1/100.7.. + 1/2170.47
    // + 0.0004); with 45 W/(m C) the full 0.01905 / 45000 x ln(19.05/15.75).
    const DriverRun without = runDriver(shellTubeScript("Water", "Water", false, with(base(), {{"metalcond", ""}})));
    // The two runs differ only in metalcond; removing the wall term raises U from 92 to 92.6.
    const DriverRun withWall = runDriver(shellTubeScript("Water", "Water", false, base()));
    EXPECT_EQ(without["Form4.overallu"], "92.6");
    EXPECT_EQ(withWall["Form4.overallu"], "92");
}

TEST(ShellTubeRating, EmptyDutyShowsNoMessage)
{
    // An empty duty triggers no duty-difference message, and overdes reads 0. The area is still
    // 94.6 m2, since it depends only on tube count, length and outside diameter.
    const DriverRun run = runDriver(shellTubeScript("Water", "Water", false, with(base(), {{"duty", ""}})));
    EXPECT_TRUE(run.messages.empty());
    EXPECT_EQ(run["Form4.overdes"], "0");
    EXPECT_EQ(run["Form4.surarea"], "94.6");
}

TEST(ShellTubeRating, UnitCaptionKeyIsExact)
{
    // "IN" is not English: the inputs are rated as typed.
    std::string s = "Form4.Label51=IN\n" + shellTubeScript("Water", "Water", false, base());
    // Label51 is typed before the script and no unit item is clicked, so only this caption text
    // could select English units. Because "IN" does not count as English, lmtd and shellindia
    // match the SI run.
    const DriverRun run = runDriver(s);
    EXPECT_EQ(run["Form4.lmtd"], "19.8");
    EXPECT_EQ(run["Form4.shellindia"], "590.6");
}

// ---- Handlers ------------------------------------------------------------

struct ShellTube : ::testing::Test {
    shell::ScriptUi ui;
    std::unique_ptr<shell::Program> program = makeTamsoltProgram(ui);
    // Points into the program's Form4 and is valid only after SetUp has opened the form; the
    // program owns the form.
    shell::Form* f = nullptr;
    void SetUp() override
    {
        program->start();
        exchanger::showShellAndTube(*program);
        f = &program->form("Form4");
    }
};

// The box groups that a fluid type opens or closes: eight liquid property boxes per side and four
// tube vapour boxes.
constexpr const char* kTubeLiquid[] = {"tubedenin", "tubedenout", "tubevisin",  "tubevisout",
                                       "tubespin",  "tubespout",  "tubecondin", "tubecondout"};
constexpr const char* kTubeVapour[] = {"tubevdenin", "tubevdenout", "tubevvisin", "tubevvisout"};
constexpr const char* kShellLiquid[] = {"sheldenin", "sheldenout", "shelvisin",  "shelvisout",
                                        "shelspin",  "shelspout",  "shelcondin", "shelcondout"};

// On a fresh form both sides are Water, so every tube liquid box shows N/A and is locked. The
// result boxes are locked with a pink background. Neither unit item is checked, even though the
// captions are in SI.
TEST_F(ShellTube, FreshForm)
{
    EXPECT_TRUE(f->visible());
    EXPECT_FALSE(program->form("Form1").visible());
    EXPECT_EQ(f->caption(), "Bare Tube Shell and Tube Exchanger");
    EXPECT_EQ(f->text("Label1"), "RATING OF BARE TUBE SHELL AND TUBE HEAT EXCHANGER");
    const std::vector<std::string> types{"Water", "Other fluid", "Cond vertical", "Cond horizontal"};
    EXPECT_EQ(f->control("Combo1").items, types);
    EXPECT_EQ(f->control("Combo2").items, types);
    EXPECT_EQ(f->control("Combo3").items, (std::vector<std::string>{"Triangular", "Square"}));
    EXPECT_EQ(f->text("Label7"), "Water");
    EXPECT_EQ(f->text("Label8"), "Water");
    EXPECT_EQ(f->text("Label57"), "Triangular");
    EXPECT_EQ(f->text("metalcond"), "45");
    EXPECT_EQ(f->text("passes"), "1");
    EXPECT_EQ(f->control("passes").back, (shell::Rgb{255, 255, 0}));
    EXPECT_EQ(f->text("Label37"), "(m\u00b2.\u00b0C)/W");
    EXPECT_EQ(f->text("Label51"), "mm");
    for (const char* b : kTubeLiquid) {
        EXPECT_EQ(f->text(b), "N/A");
        EXPECT_TRUE(f->control(b).locked);
    }
    for (const char* b : {"tubeho", "overdes", "tuberes", "shelvel"}) {
        EXPECT_TRUE(f->control(b).locked) << b;
        EXPECT_EQ(f->control(b).back, (shell::Rgb{255, 128, 128})) << b;
    }
    EXPECT_FALSE(f->checked("CSIUnit"));
    EXPECT_FALSE(f->checked("CEngUnit"));
}

TEST_F(ShellTube, FluidTypesGovernTheirSideOnly)
{
    struct Case {
        const char* type;
        bool liquidOpen, vapourOpen;
    } const cases[] = {
        {"Other fluid", true, false}, {"Other fluid", true, false}, {"Cond vertical", true, true},
        {"Cond horizontal", true, true}, {"Water", false, false},
    };
    // Every box is filled with 7 before each pick, so the test can see the pick reset them: open
    // boxes become empty and closed ones show N/A. Other fluid is picked twice in a row to show
    // that choosing the same type again still resets the boxes. The shell side must stay untouched
    // throughout.
    for (const auto& c : cases) {
        for (const char* b : kTubeLiquid) f->setText(b, "7");
        for (const char* b : kTubeVapour) f->setText(b, "7");
        ASSERT_TRUE(f->pickText("Combo1", c.type));
        EXPECT_EQ(f->text("Label7"), c.type);
        for (const char* b : kTubeLiquid) {
            EXPECT_EQ(f->text(b), c.liquidOpen ? "" : "N/A") << c.type << " " << b;
            EXPECT_EQ(f->control(b).locked, !c.liquidOpen) << c.type << " " << b;
        }
        for (const char* b : kTubeVapour) {
            EXPECT_EQ(f->text(b), c.vapourOpen ? "" : "N/A") << c.type << " " << b;
            EXPECT_EQ(f->control(b).locked, !c.vapourOpen) << c.type << " " << b;
        }
        for (const char* b : kShellLiquid) EXPECT_EQ(f->text(b), "N/A") << b;
        EXPECT_EQ(f->text("Label8"), "Water");
    }
    // Typing into the combo instead of picking from its list changes neither the type label nor
    // the shell boxes.
    f->setText("Combo2", "Other fluid");  // typed, not picked
    EXPECT_EQ(f->text("Label8"), "Water");
    EXPECT_EQ(f->text("sheldenin"), "N/A");
    ASSERT_TRUE(f->pickText("Combo3", "Square"));
    EXPECT_EQ(f->text("Label57"), "Square");
}

TEST_F(ShellTube, UnitItemsRewriteCaptionsOnly)
{
    f->setText("shellindia", "590.6");
    f->click("CEngUnit");
    EXPECT_TRUE(f->checked("CEngUnit"));
    EXPECT_FALSE(f->checked("CSIUnit"));
    const std::pair<const char*, const char*> eng[] = {
        {"Label10", "Btu/h"},          {"Label11", "Btu/(h.ft.\u00b0F)"}, {"Label34", "Btu/(ft.h.\u00b0F)"},
        {"Label37", "ft\u00b2.h.\u00b0F/Btu"}, {"Label51", "in"},          {"Label56", "in"},
        {"Label74", "Btu/(h.ft\u00b2.\u00b0F)"}, {"Label80", "ft\u00b2"},   {"Label82", "ft/s"},
        {"Label81", "%"},
    };
    for (const auto& [l, t] : eng) EXPECT_EQ(f->text(l), t) << l;
    EXPECT_EQ(f->text("metalcond"), "45");
    EXPECT_EQ(f->text("shellindia"), "590.6");
    f->click("CSIUnit");
    EXPECT_TRUE(f->checked("CSIUnit"));
    EXPECT_EQ(f->text("Label37"), "m\u00b2.\u00b0C/W");
    EXPECT_EQ(f->text("Label11"), "W/(m.\u00b0C)");
}

TEST_F(ShellTube, ClearEmptiesTheBoxesKeepsTheRest)
{
    f->setText("tag1", "E-9");
    f->setText("tube", "324");
    f->setText("overdes", "5");
    f->setText("tuberes", "1");
    f->pickText("Combo3", "Square");
    f->click("Clear");
    for (const char* b : {"metalcond", "passes", "tube", "overdes", "tuberes", "tubedenin", "shelvvisout"})
        EXPECT_EQ(f->text(b), "") << b;
    EXPECT_TRUE(f->control("tubedenin").locked);
    EXPECT_EQ(f->text("tag1"), "E-9");
    EXPECT_EQ(f->text("Label57"), "Square");
    EXPECT_EQ(f->text("Label7"), "Water");
}

TEST_F(ShellTube, ButtonsAndWayBack)
{
    f->setText("tube", "324");
    f->click("Command1");
    f->click("Command2");
    f->click("Command3");
    shell::Form& square = program->form("TubeCount");
    shell::Form& tri = program->form("TriPitch");
    EXPECT_TRUE(square.visible());
    EXPECT_TRUE(tri.visible());
    EXPECT_TRUE(program->form("ThermalCond").visible());
    square.click("Command1");
    EXPECT_FALSE(square.visible());
    EXPECT_TRUE(tri.visible());
    EXPECT_TRUE(f->visible());
    EXPECT_EQ(f->text("tube"), "324");
    f->click("Command1");
    EXPECT_EQ(&program->form("TubeCount"), &square);  // the same window again
    // Open, Save and Print do nothing.
    f->click("COpen");
    f->click("CSave");
    f->click("CPrint");
    EXPECT_TRUE(ui.fileDialogs.empty());
    EXPECT_TRUE(ui.documents.empty());
    // Exit hides Form4 without showing the introduction, while Cancel hides it and shows Form1.
    // Reopening through showShellAndTube gives back the same form, still holding tube 324.
    f->click("CExit");
    EXPECT_FALSE(f->visible());
    EXPECT_FALSE(program->form("Form1").visible());
    exchanger::showShellAndTube(*program);
    f->click("Cancel");
    EXPECT_FALSE(f->visible());
    EXPECT_TRUE(program->form("Form1").visible());
    EXPECT_EQ(f->text("tube"), "324");
}

}  // namespace
