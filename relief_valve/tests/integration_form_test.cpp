// Form9, the integration method: controls and lists, the relieving-pressure
// and pressure-column rules, Clear, Calculate (SI and English), the
// back-pressure bands and messages, the .p03 data file and the report.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "relief_valve/forms.h"
#include "relief_valve/integration_form.h"
#include "shell/core/program.h"
#include "test_util.h"
#include "tests/support/files.h"

using namespace shell;
using relief_valve::IntegrationForm;
using relief_valve::testing::runDriver;

namespace {

// Checks the integration-method form Form9, opened from MDIForm1's CType3, in two ways. The
// Integration fixture drives a live program through a ScriptUi and reads box texts, messages, file
// dialogs and printed canvases. The runDriver tests instead feed a text script of clicks and box
// assignments and read the results by "Form9." keys. Typing into a box runs the form's rules at
// once, so the order of setText calls decides what the pressure column sees, and calculate then
// reads the boxes as they stand. el names the array elements, and kSiDensities is the 24-point SI
// density column shared by the sizing, Clear and report tests.
std::string el(const char* array, int i) { return IntegrationForm::element(array, i); }

// Each test gets a fresh program. ui is declared before program, so it is built first and
// destroyed last, since the program is made from it. SetUp clicks CType3 before fetching Form9,
// and f points at a form the program owns, so it is valid only while program lives.
struct Integration : ::testing::Test {
    ScriptUi ui;
    std::unique_ptr<Program> program = makeQuenridProgram(ui);
    Form* f = nullptr;
    void SetUp() override
    {
        program->start();
        program->form("MDIForm1").click("CType3");
        f = &program->form("Form9");
    }
    // Reads the kPoints element texts of one array in index order, so a whole column is compared
    // against a vector in one check.
    std::vector<std::string> column(const char* array)
    {
        std::vector<std::string> v;
        for (int i = 0; i < IntegrationForm::kPoints; ++i) v.push_back(f->text(el(array, i)));
        return v;
    }
};

// Densities of the SI case: 500 (p / p0)^0.8 at the 24 points, to one decimal.
const char* kSiDensities[] = {"500",   "484",   "467.9", "451.6", "435.2", "418.7", "401.9", "385",
                              "367.9", "350.6", "333.1", "315.4", "297.4", "279.1", "260.5", "241.6",
                              "222.3", "202.6", "182.3", "161.5", "140.1", "117.7", "94.2",  "69.1"};

// Prefixed names in the system temp directory; each test removes the files it wrote at its end.
std::string tempPath(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / ("quenrid_r239_" + name)).string();
}

using testsupport::slurp;

}  // namespace

TEST_F(Integration, FreshForm)
{
    EXPECT_EQ(f->caption(), "PRV Design - Integration Method - Rev C");
    EXPECT_EQ(f->spec().width, 12285);
    EXPECT_EQ(f->spec().height, 10560);
    EXPECT_EQ(f->text("Label1"), "TWO / SINGLE PHASE CALCULATION (INTEGRATION METHOD) (Note  1)");
    EXPECT_EQ(f->text("Label3"), "Type 3");
    // Each list's echo label starts equal to the list's default text, and the result labels
    // Label43 and Label67 start empty.
    const std::pair<const char*, const char*> initial[] = {
        {"Combo1", "Two phase/saturated"}, {"Label25", "Two phase/saturated"}, {"Combo2", "Conventional"},
        {"Label12", "Conventional"},       {"Combo4", "No"},                   {"Label16", "No"},
        {"flashpress", "0"},               {"discoff", "0.85"},                {"overpress", "10"},
        {"comcorrection", "1"},            {"revpress", ""},                   {"massflow", ""},
        {"Label43", ""},                   {"Label67", ""},
    };
    for (const auto& [box, text] : initial) EXPECT_EQ(f->text(box), text) << box;
    EXPECT_EQ(f->control("Combo1").items,
              (std::vector<std::string>{"Two phase/saturated", "Subcooled", "Only vapour", "Only liquid"}));
    EXPECT_EQ(f->control("Combo2").items,
              (std::vector<std::string>{"Conventional", "Balanced Bellow", "Pilot Operated"}));
    EXPECT_EQ(f->control("Combo4").items, (std::vector<std::string>{"No", "Yes"}));
    EXPECT_EQ(f->control("discoff").back, LightOrange);
    // Every computed result box is locked and light red.
    for (const char* r : {"revpress", "flux", "valuekb", "comcorrection", "area", "asmearea", "actarea", "asmeactarea",
                          "maxflow", "asmemaxflow"}) {
        EXPECT_TRUE(f->control(r).locked) << r;
        EXPECT_EQ(f->control(r).back, LightRed) << r;
    }
    // The pressure, integral and flux columns are locked and start empty, while the density column
    // (volume) stays open for typing.
    for (int i = 0; i < IntegrationForm::kPoints; ++i) {
        for (const char* a : {"press", "integral", "massflux"}) {
            EXPECT_TRUE(f->control(el(a, i)).locked);
            EXPECT_EQ(f->text(el(a, i)), "");
        }
        EXPECT_FALSE(f->control(el("volume", i)).locked);
    }
    EXPECT_EQ(f->text("Frame3"), "MAX FLUX CALCULATION");
    EXPECT_EQ(f->control("CExit").spec.shortcut, "Ctrl+Y");
    // Neither unit item is checked at start; the pressure-column tests see the SI offset of 101.3
    // until CEngUnit is clicked.
    EXPECT_FALSE(f->checked("CSIUnit"));
    EXPECT_FALSE(f->checked("CEngUnit"));
    EXPECT_EQ(f->text("Label30"), "d)  The integration end pressure should not be less than the PRV back pressure.");
}

TEST_F(Integration, ListsPresetTheirLabels)
{
    // Each pick both echoes the fluid into Label25 and overwrites discoff, so a coefficient typed
    // earlier is lost on the next pick.
    const std::pair<const char*, const char*> fluids[] = {
        {"Only vapour", "0.975"}, {"Two phase/saturated", "0.85"}, {"Subcooled", "0.65"}, {"Only liquid", "0.65"}};
    for (const auto& [fluid, kd] : fluids) {
        f->pickText("Combo1", fluid);
        EXPECT_EQ(f->text("Label25"), fluid);
        EXPECT_EQ(f->text("discoff"), kd) << fluid;
    }
    f->setText("Combo1", "Only vapour");  // typed, not chosen
    // Typing into Combo1 runs neither rule, so Label25 and discoff keep the values of the last
    // pick, Only liquid and 0.65.
    EXPECT_EQ(f->text("Label25"), "Only liquid");
    EXPECT_EQ(f->text("discoff"), "0.65");
    // The rupture-disk list sets the combination factor: Yes gives 0.9 and No puts back 1.
    f->pickText("Combo4", "Yes");
    EXPECT_EQ(f->text("Label16"), "Yes");
    EXPECT_EQ(f->text("comcorrection"), "0.9");
    f->pickText("Combo4", "No");
    EXPECT_EQ(f->text("comcorrection"), "1");
    f->pickText("Combo2", "Pilot Operated");
    EXPECT_EQ(f->text("Label12"), "Pilot Operated");
}

TEST_F(Integration, PressureColumnFollowsTheTypedPressures)
{
    // SI, set 1000, overpressure 10, end 0: revpress 1100, step 1100 / 23.
    f->setText("setpress", "1000");
    EXPECT_EQ(f->text("revpress"), "1100");
    // Point 0 is revpress + 101.3 = 1201.3 and point 23 is the end pressure + 101.3. Point i lies
    // i steps of 47.826 below point 0; for example, point 4 = 1201.3 − 191.304 = 1009.996, shown
    // as 1010.
    const std::vector<std::string> si = {"1201.3", "1153.5", "1105.6", "1057.8", "1010",  "962.2", "914.3", "866.5",
                                         "818.7",  "770.9",  "723",    "675.2",  "627.4", "579.6", "531.7", "483.9",
                                         "436.1",  "388.3",  "340.4",  "292.6",  "244.8", "197",   "149.1", "101.3"};
    EXPECT_EQ(column("press"), si);

    // An end pressure F makes point 23 F + 101.3.
    f->setText("flashpress", "200");
    // With an end pressure of 200 the step becomes (1201.3 − 301.3) / 23 = 39.13, while point 0
    // keeps 1201.3 because revpress is unchanged.
    EXPECT_EQ(f->text(el("press", 23)), "301.3");
    EXPECT_EQ(f->text(el("press", 0)), "1201.3");

    // No end pressure: every point repeats point 0.
    f->setText("flashpress", "");
    for (const auto& p : column("press")) EXPECT_EQ(p, "1201.3");

    // 1234.5 x 1.1 = 1357.95 shows 1358; the column follows the rounded value.
    f->setText("flashpress", "0");
    f->setText("setpress", "1234.5");
    EXPECT_EQ(f->text("revpress"), "1358");
    EXPECT_EQ(f->text(el("press", 0)), "1459.3");
    // The step is (1459.3 − 101.3) / 23 = 59.043, so point 1 = 1459.3 − 59.043 = 1400.257, shown
    // as 1400.3.
    EXPECT_EQ(f->text(el("press", 1)), "1400.3");
    EXPECT_EQ(f->text(el("press", 23)), "101.3");

    // Emptying a box leaves revpress as it was.
    f->setText("overpress", "");
    EXPECT_EQ(f->text("revpress"), "1358");
    // With overpress still empty, a new set pressure is not taken up either.
    f->setText("setpress", "500");
    EXPECT_EQ(f->text("revpress"), "1358");

    // English: 100 psig, 10 % -> 110; point 0 124.7, point 23 14.7.
    f->click("CEngUnit");
    // overpress is refilled before setpress, so the relieving pressure has both inputs when
    // setpress changes.
    f->setText("overpress", "10");
    f->setText("setpress", "100");
    EXPECT_EQ(f->text("revpress"), "110");
    EXPECT_EQ(f->text(el("press", 0)), "124.7");
    // The English offset is 14.7: point 0 = 110 + 14.7, the step is 110 / 23 = 4.783, and point 1
    // = 119.917, shown as 119.9.
    EXPECT_EQ(f->text(el("press", 1)), "119.9");
    EXPECT_EQ(f->text(el("press", 23)), "14.7");
    // The unit switch alone changes no value.
    f->click("CSIUnit");
    EXPECT_EQ(f->text(el("press", 0)), "124.7");
}

TEST_F(Integration, FirstChangesOnAFreshForm)
{
    // End pressure edited first: revpress stays empty, the column shows 0.
    f->setText("flashpress", "5");
    // With setpress still empty no relieving pressure is formed, yet every point is written as 0.
    EXPECT_EQ(f->text("revpress"), "");
    for (const auto& p : column("press")) EXPECT_EQ(p, "0");
    // A lone minus gives no relieving pressure: revpress 0, the column 101.3 with end 0.
    f->setText("flashpress", "0");
    f->setText("setpress", "-");
    EXPECT_EQ(f->text("revpress"), "0");
    // Point 0 and point 23 both come out as 0 + 101.3, so all 24 points are equal.
    for (const auto& p : column("press")) EXPECT_EQ(p, "101.3");
}

TEST_F(Integration, ClearEmptiesTheTable)
{
    // A full calculation runs first, so Clear is seen to leave the computed results in place.
    f->setText("massflow", "1");
    f->setText("setpress", "1000");
    f->setText("backpress", "5");
    f->setText("tag1", "T");
    for (int i = 0; i < IntegrationForm::kPoints; ++i) f->setText(el("volume", i), kSiDensities[i]);
    f->click("calculate");
    const std::string flux = f->text("flux");
    f->click("clear");
    // Clear empties the four flow and pressure inputs and all four columns, but not revpress, the
    // results, the tag, overpress or discoff.
    for (const char* b : {"massflow", "setpress", "flashpress", "backpress"}) EXPECT_EQ(f->text(b), "") << b;
    for (const char* a : {"press", "volume", "integral", "massflux"})
        for (const auto& t : column(a)) EXPECT_EQ(t, "") << a;
    // revpress keeps 1100 although setpress is now empty, in line with the rule that an emptied
    // input leaves it as it was.
    EXPECT_EQ(f->text("revpress"), "1100");
    EXPECT_EQ(f->text("flux"), flux);
    EXPECT_EQ(f->text("tag1"), "T");
    EXPECT_EQ(f->text("overpress"), "10");
    EXPECT_EQ(f->text("discoff"), "0.85");
}

// SI: step = 1100 / 23 = 47.8260869565217 kPa.
//   I(1) = 0 + 1000 x 47.826 x (1/484 + 1/500) / 2 = 97.227 -> 97.2 m2/s2
//   G(1) = sqrt(484^2 x 2 x 97.2) = 6748.3 kg/m2-s
//   ... the flux rises to 16131.1 at point 11 and falls to 16093.2 at point 12.
//   A = 20000 x 277.8 / 0.85 / 1 / 1 / 16131.1 = 405.21 mm2 -> H (506.45)
//   asmearea = 405.21 / 0.9 = 450.23 -> H (563.22); maxflow = 20000 x 506.45 / 405.21 = 24997
TEST(IntegrationSizing, SiPeakInsideTheRange)
{
    // Each script line is either "click form.control" or "form.box=text"; the densities go in one
    // element per line before calculate.
    std::string s = "click MDIForm1.CType3\nForm9.massflow=20000\nForm9.setpress=1000\nForm9.backpress=50\n";
    for (int i = 0; i < 24; ++i) s += "Form9." + el("volume", i) + "=" + kSiDensities[i] + "\n";
    s += "click Form9.calculate\n";
    const auto run = runDriver(s);
    // A back pressure of 50 on 1000 is 5 %, so the conventional valve passes without a message and
    // Kb stays 1.
    EXPECT_TRUE(run.messages.empty());
    const std::vector<std::string> integral = {"0",     "97.2",  "197.7", "301.8",  "409.7",  "521.8", "638.4",
                                               "760",   "887.1", "1020.3", "1160.3", "1307.9", "1464.1"};
    const std::vector<std::string> flux = {"0",       "6748.3",  "9304",    "11095",   "12457.7", "13526",  "14360.8",
                                           "15010.1", "15496.4", "15837.7", "16046.3", "16131.1", "16093.2"};
    // The search stops at point 12, the first point whose flux falls, so points 13 to 23 keep
    // empty integral and flux boxes.
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(run["Form9." + el("integral", i)], i <= 12 ? integral[static_cast<size_t>(i)] : "") << i;
        EXPECT_EQ(run["Form9." + el("massflux", i)], i <= 12 ? flux[static_cast<size_t>(i)] : "") << i;
    }
    // asmemaxflow = 20000 × 563.22 / 450.23 = 25019.2, shown as 25019; press(23) is the end
    // pressure 0 + 101.3.
    const std::pair<const char*, const char*> expected[] = {
        {"revpress", "1100"},      {"valuekb", "1"},          {"flux", "16131.1"},      {"area", "405.21"},
        {"asmearea", "450.23"},    {"Label43", "H Orifice"},  {"actarea", "506.45"},    {"maxflow", "24997"},
        {"Label67", "H Orifice"},  {"asmeactarea", "563.22"}, {"asmemaxflow", "25019"}, {"press(23)", "101.3"},
    };
    for (const auto& [box, text] : expected) EXPECT_EQ(run[std::string("Form9.") + box], text) << box;
}

// English, a liquid of 50 lb/ft3 throughout: the flux never falls, the
// message says so and the flux of point 23 sizes the valve.
//   step = (110 - 50) / 23 = 2.60869565217391 psi
//   I(i) = I(i-1) + 4633 x 2.6087 x (1/50 + 1/50) / 2 = I(i-1) + 241.7
//   G(23) = sqrt(50^2 x 2 x 5559.1) = 5272.1 lb/ft2-s
//   A = 30000 x 0.04 / 0.65 / 1 / 1 / 5272.1 = 0.35 in2 -> G (0.503)
TEST(IntegrationSizing, EnglishFluxStillRising)
{
    std::string s = "click MDIForm1.CType3\nclick Form9.CEngUnit\nForm9.Combo1=Only liquid\nForm9.massflow=30000\n"
                    "Form9.setpress=100\nForm9.flashpress=50\nForm9.backpress=5\n";
    for (int i = 0; i < 24; ++i) s += "Form9." + el("volume", i) + "=50\n";
    s += "click Form9.calculate\n";
    const auto run = runDriver(s);
    // The flux rises at every point up to 23, so the single message is the not-yet-maximum warning
    // and point 23 sets flux.
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0],
              "Maximum flux may have not been achieved.  Reduce integration\\nend pressure and recalculate.  Please "
              "note integration end\\npressure should not be less than the PRV back pressure.");
    // press(0) = 110 + 14.7 and press(23) = 50 + 14.7; massflux(1) = sqrt(50² × 2 × 241.7) =
    // 1099.3; asmearea = 0.35 / 0.9 = 0.389, shown as 0.39. maxflow 30000 × 0.503 / 0.35 = 43114
    // and asmemaxflow 30000 × 0.559 / 0.39 = 43000 both match division by the shown areas.
    const std::pair<const char*, const char*> expected[] = {
        {"discoff", "0.65"},      {"press(0)", "124.7"},     {"press(23)", "64.7"},     {"integral(1)", "241.7"},
        {"integral(23)", "5559.1"}, {"massflux(1)", "1099.3"}, {"massflux(23)", "5272.1"}, {"flux", "5272.1"},
        {"area", "0.35"},         {"asmearea", "0.39"},      {"Label43", "G Orifice"},  {"actarea", "0.503"},
        {"maxflow", "43114"},     {"Label67", "G Orifice"},  {"asmeactarea", "0.559"},  {"asmemaxflow", "43000"},
    };
    for (const auto& [box, text] : expected) EXPECT_EQ(run[std::string("Form9.") + box], text) << box;
}

TEST(IntegrationSizing, BackPressureBands)
{
    // With a set pressure of 100, each back pressure reads directly as a percentage of set
    // pressure.
    struct Case {
        const char* valve;
        const char* backpress;  // of a set pressure of 100
        const char* overpress;
        const char* kb;
    } const cases[] = {
        {"Balanced Bellow", "30", "10", "1"},      {"Balanced Bellow", "40", "10", "0.87"},
        {"Balanced Bellow", "45", "10", "0.79"},   // 0.78625 to two decimals in this band
        {"Balanced Bellow", "50", "10", "0.69"},   {"Balanced Bellow", "37.5", "16", "1"},
        {"Balanced Bellow", "40", "16", "0.98"},   {"Balanced Bellow", "45", "18", "0.9425"},  // unrounded
        {"Balanced Bellow", "45", "21", "1"},      {"Pilot Operated", "90", "10", "1"},
        {"Conventional", "10", "10", "1"},         {"Balanced Bellow", "", "10", "1"},
    };
    // Each row is a fresh driver run with no densities; only valuekb and the message list are
    // checked.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.valve) + " " + c.backpress + " " + c.overpress);
        const auto run = runDriver(std::string("click MDIForm1.CType3\nForm9.Combo2=") + c.valve +
                                   "\nForm9.setpress=100\nForm9.backpress=" + c.backpress +
                                   "\nForm9.overpress=" + c.overpress + "\nclick Form9.calculate\n");
        // Kb depends on valve type, back-pressure percentage and overpressure: at 45 % it is 0.79
        // with 10 % overpressure, 0.9425 with 18 % and 1 with 21 %.
        EXPECT_EQ(run["Form9.valuekb"], c.kb);
        EXPECT_TRUE(run.messages.empty());
    }
}

TEST_F(Integration, ConventionalValveStopsAfterTheFactor)
{
    // A first run fixes the area at 405.21, the value the later runs must leave untouched.
    f->setText("massflow", "20000");
    f->setText("setpress", "1000");
    f->setText("backpress", "50");
    for (int i = 0; i < IntegrationForm::kPoints; ++i) f->setText(el("volume", i), kSiDensities[i]);
    f->click("calculate");
    ASSERT_EQ(f->text("area"), "405.21");
    // 10.5 %: the message, and nothing after the factor changes.
    f->setText("backpress", "105");
    // This changed density would alter integral(3) if the integration ran again, but it keeps
    // 301.8.
    f->setText(el("volume", 3), "1");
    f->click("calculate");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "Conventional PRV is not suitable\nReclaculate using Balanced Bellow PRV");
    EXPECT_EQ(f->text("valuekb"), "1");
    EXPECT_EQ(f->text("area"), "405.21");
    EXPECT_EQ(f->text(el("integral", 3)), "301.8");
    // Above 50 %: the manufacturer's box first, then the message.
    f->setText("backpress", "600");
    // The answer is queued before the click; 600 on 1000 is 60 %, so the box is shown and its 0.7
    // becomes Kb.
    ui.answers.push_back("0.7");
    f->click("calculate");
    EXPECT_EQ(f->text("valuekb"), "0.7");
    // The conventional message follows the box, making two messages in all.
    EXPECT_EQ(ui.messages.size(), 2u);
    // A balanced valve with a cancelled box: the area keeps its text.
    f->pickText("Combo2", "Balanced Bellow");
    // nullopt stands for a cancelled box: Kb is written empty, the area keeps its old text and the
    // balanced valve adds no message.
    ui.answers.push_back(std::nullopt);
    f->click("calculate");
    EXPECT_EQ(f->text("valuekb"), "");
    EXPECT_EQ(f->text("area"), "405.21");
    EXPECT_EQ(ui.messages.size(), 2u);
}

TEST_F(Integration, EmptyDensityEndsTheSearch)
{
    // Only points 0 to 5 get densities, and no back pressure is typed.
    f->setText("massflow", "20000");
    f->setText("setpress", "1000");
    for (int i = 0; i < 6; ++i) f->setText(el("volume", i), kSiDensities[i]);
    f->click("calculate");
    // Point 6 has no density: its boxes show 0 and point 5 holds the peak.
    EXPECT_EQ(f->text(el("integral", 6)), "0");
    EXPECT_EQ(f->text(el("massflux", 6)), "0");
    // The point 5 flux of 13526 matches the full SI column, so it is the empty density that stops
    // the search, not a falling flux.
    EXPECT_EQ(f->text("flux"), f->text(el("massflux", 5)));
    EXPECT_EQ(f->text("flux"), "13526");
    // Points after the empty one are not touched at all.
    EXPECT_EQ(f->text(el("massflux", 7)), "");
    // No warning is raised, although the flux was still rising at point 5.
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Integration, DataFileRoundTripRunsTheRules)
{
    const auto path = tempPath("roundtrip.p03");
    f->setText("tag1", "PSV-9");
    // An empty description checks that an empty line survives saving and reopening.
    f->setText("description", "");
    // Combo1 is typed rather than picked, so Label25 stays "Two phase/saturated" and discoff is
    // set separately below.
    f->setText("Combo1", "Only vapour");
    f->setText("massflow", "20000");
    f->setText("setpress", "1000");
    f->setText("flashpress", "100");
    f->setText("backpress", "50");
    f->setText("discoff", "0.9");
    f->setText("overpress", "21");
    // The non-numeric density at point 17 is saved and reloaded as typed.
    for (int i = 0; i < IntegrationForm::kPoints; ++i) f->setText(el("volume", i), i == 17 ? "abc" : kSiDensities[i]);
    program->form("Project").setText("client", "ACME");
    program->form("Project").setText("date2", "1/1/2027");
    // The valve pick comes last and is not saved: the reopened form shows Conventional.
    f->pickText("Combo2", "Pilot Operated");
    ui.answers.push_back(path);
    f->click("CSave");
    EXPECT_EQ(ui.fileDialogs.back().filter, "Text Files(*.p03)|*.p03");
    EXPECT_EQ(ui.fileDialogs.back().defaultExt, "p03");
    // One CRLF line each for tag, description, fluid text, mass flow, set, end and back pressure,
    // discoff and overpressure. Then come the 24 densities, then seven Project fields, of which
    // only client and date2 are filled here.
    std::string expected = "PSV-9\r\n\r\nOnly vapour\r\n20000\r\n1000\r\n100\r\n50\r\n0.9\r\n21\r\n";
    for (int i = 0; i < IntegrationForm::kPoints; ++i) expected += std::string(i == 17 ? "abc" : kSiDensities[i]) + "\r\n";
    expected += "ACME\r\n\r\n\r\n\r\n\r\n\r\n1/1/2027\r\n";
    EXPECT_EQ(slurp(path), expected);

    // A fresh program opens it: the rules run as if typed.
    ScriptUi ui2;
    auto other = makeQuenridProgram(ui2);
    other->start();
    other->form("MDIForm1").click("CType3");
    Form& g = other->form("Form9");
    ui2.answers.push_back(path);
    g.click("COpen");
    EXPECT_EQ(g.text("Combo1"), "Only vapour");
    // Loading writes Combo1 without the pick rule, so Label25 keeps its default.
    EXPECT_EQ(g.text("Label25"), "Two phase/saturated");
    EXPECT_EQ(g.text("discoff"), "0.9");
    EXPECT_EQ(g.text(el("volume", 17)), "abc");
    // The pressure rules run while loading: revpress = 1000 × 1.21 = 1210, press(0) = 1311.3 and
    // press(23) = 100 + 101.3.
    EXPECT_EQ(g.text("revpress"), "1210");
    EXPECT_EQ(g.text(el("press", 0)), "1311.3");
    EXPECT_EQ(g.text(el("press", 23)), "201.3");
    EXPECT_EQ(g.text("Label12"), "Conventional");
    EXPECT_EQ(other->form("Project").text("client"), "ACME");
    // Loading fills the Project form without showing it.
    EXPECT_FALSE(other->form("Project").visible());
    // Saving again gives the same bytes.
    const auto path2 = tempPath("roundtrip2.p03");
    ui2.answers.push_back(path2);
    g.click("CSave");
    // The second save writes the same 40 lines, so a load followed by a save changes nothing.
    EXPECT_EQ(slurp(path2), expected);
    std::filesystem::remove(path);
    std::filesystem::remove(path2);
}

TEST_F(Integration, ShortFileEmptiesTheRest)
{
    const auto path = tempPath("short.p03");
    {
        std::ofstream out(path, std::ios::binary);
        // Only 33 lines are written: the nine header fields and the 24 densities, with no Project
        // fields.
        for (int i = 1; i <= 33; ++i) out << "L" << i << "\r\n";
    }
    program->form("Project").setText("client", "old");
    ui.answers.push_back(path);
    f->click("COpen");
    EXPECT_EQ(f->text(el("volume", 23)), "L33");
    // L10 lands in volume(0) because the nine header lines come first.
    EXPECT_EQ(f->text(el("volume", 0)), "L10");
    // Missing Project lines empty their fields rather than leaving the old values.
    EXPECT_EQ(program->form("Project").text("client"), "");
    std::filesystem::remove(path);
}

namespace {

// Report column n starts n − 1 average character widths from the left.
double col(RecordingCanvas& c, int n) { return (n - 1) * c.averageCharWidth(); }

}  // namespace

TEST_F(Integration, ReportSheet)
{
    f->setText("tag1", "PSV-9");
    f->setText("description", "Reactor");
    f->setText("massflow", "20000");
    f->setText("setpress", "1000");
    f->setText("backpress", "50");
    for (int i = 0; i < IntegrationForm::kPoints; ++i) f->setText(el("volume", i), kSiDensities[i]);
    f->click("calculate");
    // The unit switch after calculating changes only the captions; the printed values stay the SI
    // results.
    f->click("CEngUnit");
    // One copy is requested, so exactly one document is expected.
    ui.copies = 1;
    f->click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    RecordingCanvas& c = *ui.documents[0];
    struct Cell {
        std::string text;
        int column;
        double y;
    };
    // Rows are 250 units apart, and the flux table starts at 7750, so point i prints at 7750 + 250
    // i and point 23 at 13500.
    const std::vector<Cell> cells = {
        {"TWO / SINGLE PHASE CALCULATION (INTEGRATION METHOD)", 30, 2 * c.lineHeight()},
        {"DESCRIPTION", 15, 1000},
        {"Description", 15, 1250},
        {"Reactor", 60, 1250},
        {"PRV number ", 15, 1500},
        {"PSV-9", 60, 1500},
        {"Mass flow rate", 15, 1750},
        {"lb/h", 60, 1750},
        {"20000", 85, 1750},
        {"PRV set pressure", 15, 2000},
        {"psig", 60, 2000},
        {"Pressure for flash calculation", 15, 2250},
        {"0", 85, 2250},
        {"PRV back pressure", 15, 2500},
        {"Valve discharge coefficient", 15, 2750},
        {"0.85", 85, 2750},
        {"Type of PRV", 15, 3000},
        {"Conventional", 85, 3000},
        {"%Overpressure", 15, 3250},
        {"Rupture disk installed", 15, 3500},
        {"No", 85, 3500},
        {"Fluid type", 15, 3750},
        {"Two phase/saturated", 85, 3750},
        {"R E S U L T S", 60, 4500},
        {"PRV relieving pressure", 15, 4750},
        {"1100", 85, 4750},
        {"Maximum mass flux", 15, 5000},
        {"lb/ft\u00b2-s", 60, 5000},
        {"16131.1", 85, 5000},
        {"Back pressure correction factor", 15, 5250},
        {"Combination correction factor", 15, 5500},
        {"Required discharge area (API/ASME)", 15, 5750},
        {"in\u00b2", 60, 5750},
        {"405.21", 85, 5750},
        {"450.23", 110, 5750},
        {"Orifice designation (API/ASME)", 15, 6000},
        {"H Orifice", 85, 6000},
        {"H Orifice", 110, 6000},
        {"Actual discharge area (API/ASME)", 15, 6250},
        {"506.45", 85, 6250},
        {"563.22", 110, 6250},
        {"Maximum flow rate (API/ASME)", 15, 6500},
        {"24997", 85, 6500},
        {"25019", 110, 6500},
        {"MAXIMUM FLUX CALCULATION", 40, 7000},
        {"Pressure", 15, 7250},
        {"Density", 40, 7250},
        {"Integral", 65, 7250},
        {"Mass flux", 90, 7250},
        {"psia", 15, 7500},
        {"lb/ft\u00b3", 40, 7500},
        {"ft\u00b2/s\u00b2", 65, 7500},
        {"lb/ft\u00b2-s", 90, 7500},
        {"1201.3", 15, 7750},
        {"500", 40, 7750},
        {"1153.5", 15, 8000},
        {"97.2", 65, 8000},
        {"6748.3", 90, 8000},
        {"16093.2", 90, 7750 + 250 * 12},
        {"101.3", 15, 13500},
        {"69.1", 40, 13500},
        {"Date and time:", 15, 15300},
    };
    for (const auto& cell : cells) {
        const RecordingCanvas::Item* i = nullptr;  // the same text may stand twice on a row
        for (const auto* item : c.textsAt(cell.y))
            if (item->text == cell.text && (!i || std::abs(item->x1 - col(c, cell.column)) < 0.01)) i = item;
        ASSERT_NE(i, nullptr) << cell.text << " at y " << cell.y;
        EXPECT_NEAR(i->x1, col(c, cell.column), 0.01) << cell.text;
        EXPECT_EQ(i->points, 9);
    }
    // Point 13 and later were not computed: only pressure and density print.
    size_t items = 0;
    for (const auto* i : c.textsAt(7750 + 250 * 13)) items += i->x1 > 500;
    EXPECT_EQ(items, 2u);
    // One print click gives one document on the canvas.
    EXPECT_EQ(c.documents, 1);
}
