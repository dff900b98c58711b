// The steam relief-valve form: Napier sizing through the driver (SI and
// English), the Kb curve and its input box, the conventional-valve message,
// the Napier factor, both orifice ladders, the lists, units, Clear, the
// superheat table buttons, the .p06 data file and the report sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "relief_valve/forms.h"
#include "relief_valve/steam_relief.h"
#include "shell/core/numtext.h"
#include "shell/core/program.h"
#include "test_util.h"
#include "tests/support/files.h"

using namespace shell;
using relief_valve::testing::runDriver;

namespace {

// One worked row: the texts typed into Form7, the unit and list choices and the input-box reply,
// then the texts that each input and result box must show after calculate.
struct SteamCase {
    const char* name;
    const char* massflow;
    const char* setpress;
    const char* temp;
    const char* backpress;
    const char* discoff;
    const char* supcorr;
    const char* overpress;
    const char* valveType;    // "" none picked
    const char* ruptureDisk;  // "" none picked
    bool english;
    const char* answer;       // input box, nullptr: none
    // Expected.
    const char* shownMassflow;
    const char* shownSetpress;
    const char* shownTemp;
    const char* shownBackpress;
    // Relieving pressure, P1 = (overpress / 100 + 1) x set pressure + 101.3 in kPaa, which the
    // English rows show in psia.
    const char* revpress;
    const char* valuekb;
    const char* valuekn;
    const char* valuekc;
    // Required area in the effective column; asmearea is that area over 0.9, as the worked rows
    // show.
    const char* area;
    const char* asmearea;
    // Letter of the effective column (Label32) and of the actual column (Label44); the area130 row
    // shows that they can differ.
    const char* label32;
    const char* label44;
    const char* actarea;
    const char* asmeactarea;
    // Chosen area times mass flow over required area, one value per column.
    const char* maxflow;
    const char* asmemaxflow;
};

// Builds the driver script for one row. English is clicked before any typing so the values are
// taken in English units. The two lists are set only when the row names a choice, so otherwise the
// defaults Conventional and No stand. The answer line comes before calculate so it is queued when
// the input box opens.
std::string script(const SteamCase& c)
{
    std::string s = "click MDIForm1.CSteam\n";
    if (c.english) s += "click Form7.CEngUnit\n";
    s += std::string("Form7.massflow=") + c.massflow + "\n";
    s += std::string("Form7.setpress=") + c.setpress + "\n";
    s += std::string("Form7.temp=") + c.temp + "\n";
    s += std::string("Form7.backpress=") + c.backpress + "\n";
    s += std::string("Form7.discoff=") + c.discoff + "\n";
    s += std::string("Form7.supcorr=") + c.supcorr + "\n";
    s += std::string("Form7.overpress=") + c.overpress + "\n";
    if (*c.valveType) s += std::string("Form7.Combo1=") + c.valveType + "\n";
    if (*c.ruptureDisk) s += std::string("Form7.Combo3=") + c.ruptureDisk + "\n";
    if (c.answer) s += std::string("answer ") + c.answer + "\n";
    s += "click Form7.calculate\n";
    return s;
}

// Worked by hand, first row (SI, conventional, pct 5):
//   P1 = (10/100 + 1) x 1000 + 101.3 = 1201.3 kPaa <= 10339 -> KN 1; Kb 1 (pct 5, op 10 < 16, pct <= 30)
//   A  = 10000 x 190.5 / 1201.3 / 0.975 / 1 / 1 / 1 / 1 = 1626.4368 mm2 -> L (1322.. 1840.64]
//   A / 0.9 = 1807.1520 -> L actual (2045.16)
//   maxflow = 1840.64 x 10000 / 1626.4368 = 11317.0; asmemaxflow = 2045.16 x 10000 / 1807.152 = 11317.0
// English row: 150 psig x 6.8947 = 1034.205 kPag, 20000 lb/h x 0.4536 = 9072 kg/h,
//   P1 = 1.1 x 1034.205 + 101.3 = 1238.9255 kPaa -> 179.69 psia;
//   A = 9072 x 190.5 / 1238.9255 / 0.975 = 1430.67 mm2 = 2.2176 in2 -> L, 1840.64 / 645.16 = 2.853 -> "2.85".
const SteamCase kCases[] = {
    {"si", "10000", "1000", "200", "50", "0.975", "1.0", "10", "", "", false, nullptr, "10000", "1000", "200", "50",
     "1201.3", "1", "1", "1", "1626.44", "1807.16", "L Orifice", "L Orifice", "1840.64", "2045.16", "11317",
     "11317"},
    {"english", "20000", "150", "400", "10", "0.975", "1.0", "10", "", "", true, nullptr, "20000", "150", "400", "10",
     "179.7", "1", "1", "1", "2.22", "2.46", "L Orifice", "L Orifice", "2.85", "3.17", "25730.6", "25730.7"},
    // Above 10339 kPaa the Napier factor: (0.02764 x 13301.3 - 1000) / (0.03324 x 13301.3 - 1061) = 1.022.
    {"napier", "100000", "12000", "500", "0", "0.975", "1.0", "10", "", "", false, nullptr, "100000", "12000", "500",
     "0", "13301.3", "1", "1.022", "1", "1437.58", "1597.32", "L Orifice", "L Orifice", "1840.64", "2045.16",
     "128037.1", "128037.4"},
    {"napierEnglish", "100000", "2000", "900", "0", "0.975", "0.85", "10", "", "", true, nullptr, "100000", "2000",
     "900", "0", "2214.7", "1", "1.044", "1", "1.01", "1.13", "J Orifice", "J Orifice", "1.29", "1.43", "126984.2",
     "126984.5"},
    // P1 exactly 10339 kPaa: KN 1; 0.1 kPa higher the formula, just under 1.
    {"napierLimit", "100000", "10237.7", "500", "0", "0.975", "1.0", "0", "", "", false, nullptr, "100000", "10237.7",
     "500", "0", "10339", "1", "1", "1", "1889.78", "2099.76", "M Orifice", "M Orifice", "2322.58", "2580.64",
     "122902", "122901.8"},
    {"napierJustAbove", "100000", "10237.8", "500", "0", "0.975", "1.0", "0", "", "", false, nullptr, "100000",
     "10237.8", "500", "0", "10339.1", "1", "0.996", "1", "1897.97", "2108.85", "M Orifice", "M Orifice", "2322.58",
     "2580.64", "122371.8", "122371.6"},
    // Balanced bellows pct 40: op 10 -> 1.09 + 0.18 - 0.4 = 0.87; op 16 -> 1.28 - 0.3 = 0.98; op 21 -> 1.
    {"bellows40op10", "10000", "1000", "200", "400", "0.975", "1.0", "10", "Ballanced Bellow", "", false, nullptr,
     "10000", "1000", "200", "400", "1201.3", "0.87", "1", "1", "1869.47", "2077.19", "M Orifice", "M Orifice",
     "2322.58", "2580.64", "12423.7", "12423.7"},
    {"bellows40op16", "10000", "1000", "200", "400", "0.975", "1.0", "16", "Ballanced Bellow", "", false, nullptr,
     "10000", "1000", "200", "400", "1261.3", "0.98", "1", "1", "1580.69", "1756.32", "L Orifice", "L Orifice",
     "1840.64", "2045.16", "11644.6", "11644.6"},
    {"bellows40op21", "10000", "1000", "200", "400", "0.975", "1.0", "21", "Ballanced Bellow", "", false, nullptr,
     "10000", "1000", "200", "400", "1311.3", "1", "1", "1", "1490.01", "1655.56", "L Orifice", "L Orifice",
     "1840.64", "2045.16", "12353.2", "12353.3"},
    {"bellows37.5op16", "10000", "1000", "200", "375", "0.975", "1.0", "16", "Ballanced Bellow", "", false, nullptr,
     "10000", "1000", "200", "375", "1261.3", "1", "1", "1", "1549.07", "1721.19", "L Orifice", "L Orifice",
     "1840.64", "2045.16", "11882.2", "11882.2"},
    {"bellows30op10", "10000", "1000", "200", "300", "0.975", "1.0", "10", "Ballanced Bellow", "", false, nullptr,
     "10000", "1000", "200", "300", "1201.3", "1", "1", "1", "1626.44", "1807.16", "L Orifice", "L Orifice",
     "1840.64", "2045.16", "11317", "11317"},
    // pct 50: the curve, 0.69, no input box; pct 55: the box.
    {"bellows50", "10000", "1000", "200", "500", "0.975", "1.0", "10", "Ballanced Bellow", "", false, nullptr,
     "10000", "1000", "200", "500", "1201.3", "0.69", "1", "1", "2357.16", "2619.07", "N Orifice", "N Orifice",
     "2799.99", "3110.96", "11878.6", "11878.1"},
    {"bellows55", "10000", "1000", "200", "550", "0.975", "1.0", "10", "Ballanced Bellow", "", false, "0.75", "10000",
     "1000", "200", "550", "1201.3", "0.75", "1", "1", "2168.59", "2409.55", "M Orifice", "M Orifice", "2322.58",
     "2580.64", "10710.1", "10710.1"},
    {"pilot", "10000", "1000", "200", "800", "0.975", "1.0", "10", "Pilot Operated", "", false, nullptr, "10000",
     "1000", "200", "800", "1201.3", "1", "1", "1", "1626.44", "1807.16", "L Orifice", "L Orifice", "1840.64",
     "2045.16", "11317", "11317"},
    // Conventional at exactly 10 %: no message.
    {"conventional10", "10000", "1000", "200", "100", "0.975", "1.0", "10", "", "", false, nullptr, "10000", "1000",
     "200", "100", "1201.3", "1", "1", "1", "1626.44", "1807.16", "L Orifice", "L Orifice", "1840.64", "2045.16",
     "11317", "11317"},
    {"ruptureDisk", "10000", "1000", "200", "0", "0.62", "1.0", "10", "", "Yes", false, nullptr, "10000", "1000",
     "200", "0", "1201.3", "1", "1", "0.9", "2841.9", "3157.67", "P Orifice", "P Orifice", "4116.12", "4572.25",
     "14483.7", "14479.8"},
    // A = 130.12 mm2: F effective (126.46 < A <= 198.06), E actual (144.57 <= 145.16).
    {"area130", "800", "1000", "200", "0", "0.975", "1.0", "10", "", "", false, nullptr, "800", "1000", "200", "0",
     "1201.3", "1", "1", "1", "130.12", "144.57", "F Orifice", "E Orifice", "198.06", "145.16", "1217.7", "803.2"},
    // A = 16801 mm2: beyond T effective, T actual.
    {"area16800", "103300", "1000", "200", "0", "0.975", "1.0", "10", "", "", false, nullptr, "103300", "1000", "200",
     "0", "1201.3", "1", "1", "1", "16801.16", "18667.95", "Orifice exceeds T", "T Orifice", "N/A", "18670.93", "N/A",
     "103316.5"},
    {"superheat", "10000", "1000", "400", "0", "0.975", "0.85", "10", "", "", false, nullptr, "10000", "1000", "400",
     "0", "1201.3", "1", "1", "1", "1913.46", "2126.07", "M Orifice", "M Orifice", "2322.58", "2580.64", "12138.1",
     "12138.1"},
};

// Checks each expected field of the row against the control texts the run recorded, in whatever
// units the row was typed.
void expectCase(const relief_valve::testing::DriverRun& run, const SteamCase& c)
{
    EXPECT_EQ(run["Form7.massflow"], c.shownMassflow);
    EXPECT_EQ(run["Form7.setpress"], c.shownSetpress);
    EXPECT_EQ(run["Form7.temp"], c.shownTemp);
    EXPECT_EQ(run["Form7.backpress"], c.shownBackpress);
    EXPECT_EQ(run["Form7.revpress"], c.revpress);
    EXPECT_EQ(run["Form7.valuekb"], c.valuekb);
    EXPECT_EQ(run["Form7.valuekn"], c.valuekn);
    EXPECT_EQ(run["Form7.valuekc"], c.valuekc);
    EXPECT_EQ(run["Form7.area"], c.area);
    EXPECT_EQ(run["Form7.asmearea"], c.asmearea);
    EXPECT_EQ(run["Form7.Label32"], c.label32);
    EXPECT_EQ(run["Form7.Label44"], c.label44);
    EXPECT_EQ(run["Form7.actarea"], c.actarea);
    EXPECT_EQ(run["Form7.asmeactarea"], c.asmeactarea);
    EXPECT_EQ(run["Form7.maxflow"], c.maxflow);
    EXPECT_EQ(run["Form7.asmemaxflow"], c.asmemaxflow);
}

// The doubled backslash puts a backslash and an n in the expected text, not a line break.
constexpr const char* kConventional = "Conventional PRV is not suitable\\nRecalculate using Balanced Below PRV";

}  // namespace

// Each row is its own runDriver call with its own script, and each must finish with no failures
// and no message box.
TEST(SteamSizing, WorkedCases)
{
    for (const SteamCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto run = runDriver(script(c));
        EXPECT_EQ(run.failures, 0) << run.errors;
        // Even conventional10, with back pressure at exactly 10 % of set pressure, raises no
        // message.
        EXPECT_TRUE(run.messages.empty());
        expectCase(run, c);
    }
}

TEST(SteamSizing, FirstCaseStepByStep)
{
    // Each intermediate goes through fullText and back to a double, so the test carries on from
    // the value as text gives it rather than from the raw double.
    auto back = [](double x) { return std::stod(fullText(x)); };
    const double p1 = back(((10.0 / 100) + 1) * 1000 + 101.3);
    // Mass flow x 190.5 / P1, then over the discharge coefficient 0.975 and the four factors that
    // are 1 in this row.
    const double a = back(((((((10000 * 190.5) / p1) / 0.975) / 1) / 1) / 1) / 1.0);
    const double asme = back(a / 0.9);
    const auto run = runDriver(script(kCases[0]));
    // One decimal for pressure and flow, two for the areas, matching the texts in the kCases rows.
    EXPECT_EQ(run["Form7.revpress"], formatResult(p1, "0.0"));
    EXPECT_EQ(run["Form7.area"], formatResult(a, "0.00"));
    EXPECT_EQ(run["Form7.asmearea"], formatResult(asme, "0.00"));
    // Same order as in the form: chosen area times mass flow, then over the required area from the
    // round trip above.
    EXPECT_EQ(run["Form7.maxflow"], formatResult((1840.64 * 10000) / a, "0.0"));
    EXPECT_EQ(run["Form7.asmemaxflow"], formatResult((2045.16 * 10000) / asme, "0.0"));
}

// A first calculate runs with the row's inputs. Then back pressure goes just over 10 % of set
// (100.04 / 1000 = 10.004 %, 15.04 / 150 = 10.03 %), the mass flow changes, and a second calculate
// runs.
TEST(SteamSizing, ConventionalAboveTenPercentKeepsTheLastResults)
{
    for (bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "SI");
        SteamCase first = kCases[english ? 1 : 0];
        std::string s = script(first);
        // Just above 10 %, with inputs typed with more decimals.
        s += "Form7.backpress=" + std::string(english ? "15.04" : "100.04") + "\n";
        s += "Form7.massflow=" + std::string(english ? "20000.26" : "10000.26") + "\n";
        s += "click Form7.calculate\n";
        const auto run = runDriver(s);
        // ASSERT stops the test here so messages[0] is only read when there is exactly one
        // message.
        ASSERT_EQ(run.messages.size(), 1u);
        EXPECT_EQ(run.messages[0], kConventional);
        // Results as the first click left them (not converted a second time).
        first.shownBackpress = english ? "15" : "100";
        first.shownMassflow = english ? "20000.3" : "10000.3";
        expectCase(run, first);
    }
}

// English values typed with one decimal must read back exactly as typed after calculate.
TEST(SteamSizing, EnglishInputsComeBackAsTyped)
{
    const auto run = runDriver(
        "click MDIForm1.CSteam\nclick Form7.CEngUnit\nForm7.massflow=12345.6\nForm7.setpress=250.5\n"
        "Form7.temp=650.5\nForm7.backpress=12.3\nForm7.overpress=10\nclick Form7.calculate\n");
    EXPECT_EQ(run["Form7.massflow"], "12345.6");
    EXPECT_EQ(run["Form7.setpress"], "250.5");
    EXPECT_EQ(run["Form7.temp"], "650.5");
    EXPECT_EQ(run["Form7.backpress"], "12.3");
    // 250.5 psig x 1.1 + 101.3 kPa / 6.8947 = 290.24 psia.
    EXPECT_EQ(run["Form7.revpress"], "290.2");
}

TEST(SteamSizing, FailuresAndEmptyBoxes)
{
    // Input box cancelled: Kb empty, no area; the ladders run on the empty
    // area and give D in both columns with the D areas; Kb shows "0".
    auto run = runDriver(
        "click MDIForm1.CSteam\nForm7.massflow=10000\nForm7.setpress=1000\nForm7.backpress=600\nForm7.temp=200\n"
        "Form7.overpress=10\nForm7.Combo1=Ballanced Bellow\nanswer\nclick Form7.calculate\n");
    // The cancelled reply leaves Kb showing 0 and the area 0. Both ladders stop at D and show its
    // areas, 70.97 and 96.77.
    EXPECT_EQ(run["Form7.valuekb"], "0");
    EXPECT_EQ(run["Form7.area"], "0");
    EXPECT_EQ(run["Form7.Label32"], "D Orifice");
    EXPECT_EQ(run["Form7.Label44"], "D Orifice");
    EXPECT_EQ(run["Form7.actarea"], "70.97");
    EXPECT_EQ(run["Form7.asmeactarea"], "96.77");
    EXPECT_EQ(run["Form7.maxflow"], "0");

    // Nothing typed: empty boxes become "0", the percentage stays unset (Kb 1).
    run = runDriver("click MDIForm1.CSteam\nclick Form7.calculate\n");
    EXPECT_TRUE(run.messages.empty());
    EXPECT_EQ(run["Form7.massflow"], "0");
    EXPECT_EQ(run["Form7.temp"], "0");
    EXPECT_EQ(run["Form7.valuekb"], "1");
    EXPECT_EQ(run["Form7.revpress"], "0");
    EXPECT_EQ(run["Form7.Label32"], "D Orifice");

    // Zero superheat factor and garbage in English: no crash, no NaN.
    run = runDriver(
        "click MDIForm1.CSteam\nclick Form7.CEngUnit\nForm7.massflow=1e308\nForm7.setpress=x\nForm7.supcorr=0\n"
        "click Form7.calculate\nclick Form7.calculate\n");
    // 1e308 lb/h sits near the top of the double range, set pressure is not a number, and the
    // superheat factor 0 stands in a divisor. Calculate runs twice, so the second click works on
    // whatever the first one left.
    EXPECT_EQ(run.failures, 0);
    // Scans each recorded control text for the lowercase substrings nan and inf.
    for (const auto& [name, text] : run.controls) {
        EXPECT_EQ(text.find("nan"), std::string::npos) << name;
        EXPECT_EQ(text.find("inf"), std::string::npos) << name;
    }
}

TEST(SteamSizing, EnglishFailedAreaKeepsItsShownValue)
{
    // A first click in English, then the input box cancelled: the area keeps
    // the value it showed (not divided by 645.16 a second time).
    SteamCase c = kCases[1];
    std::string s = script(c);
    // A back pressure of 90 psig on a 150 psig set is 60 %, past the 50 % beyond which bellows55
    // already needed the input box. The empty answer cancels that box.
    s += "Form7.Combo1=Ballanced Bellow\nForm7.backpress=90\nanswer\nclick Form7.calculate\n";
    const auto run = runDriver(s);
    EXPECT_EQ(run["Form7.area"], "2.22");
    EXPECT_EQ(run["Form7.valuekb"], "0");
    // The ladders work on the kept area, in mm2: 2.22 x 645.16 = 1432.26 -> L;
    // the actual column on 2.22 / 0.9 = 2.4667 in2.
    EXPECT_EQ(run["Form7.asmearea"], "2.47");
    EXPECT_EQ(run["Form7.Label32"], "L Orifice");
    EXPECT_EQ(run["Form7.actarea"], "2.85");
    EXPECT_EQ(run["Form7.asmeactarea"], "3.17");
}

namespace {

// Runs the whole program: start, then CSteam on the main form opens Form7, which every test here
// reaches through f.
struct SteamForm : ::testing::Test {
    ScriptUi ui;
    std::unique_ptr<Program> program = makeQuenridProgram(ui);
    Form* f = nullptr;
    void SetUp() override
    {
        program->start();
        program->form("MDIForm1").click("CSteam");
        f = &program->form("Form7");
    }
    // The same inputs as the si row, plus tag and description, so a calculate gives 1201.3 kPaa,
    // 1626.44 mm2 and L, as the report test expects.
    void fill()
    {
        f->setText("tag1", "PSV-301");
        f->setText("description", "Boiler drum");
        f->setText("massflow", "10000");
        f->setText("setpress", "1000");
        f->setText("temp", "200");
        f->setText("backpress", "50");
        f->setText("overpress", "10");
    }
};

// Files land in the system temp directory under a quenrid_steam_ prefix; the round-trip test
// removes both at its end.
std::string tempPath(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / ("quenrid_steam_" + name)).string();
}

using testsupport::slurp;

}  // namespace

// Defaults before anything is typed: the list choices are mirrored in Label16 and Label18, neither
// unit option is checked, and the result boxes are locked and light red.
TEST_F(SteamForm, FreshForm)
{
    EXPECT_EQ(f->caption(), "PRV SIZING FOR STEAM SERVICE - REV C");
    EXPECT_EQ(f->spec().width, 12810);
    EXPECT_EQ(f->spec().height, 7140);
    EXPECT_EQ(f->text("Label1"), "PRV SIZING FOR STEAM FLOW - REV C");
    EXPECT_EQ(f->text("discoff"), "0.975");
    EXPECT_EQ(f->text("supcorr"), "1.0");
    EXPECT_EQ(f->text("Combo1"), "Conventional");
    EXPECT_EQ(f->text("Combo3"), "No");
    EXPECT_EQ(f->text("Label16"), "Conventional");
    EXPECT_EQ(f->text("Label18"), "No");
    EXPECT_EQ(f->control("Combo1").items,
              (std::vector<std::string>{"Conventional", "Ballanced Bellow", "Pilot Operated"}));
    EXPECT_EQ(f->control("Combo3").items, (std::vector<std::string>{"No", "Yes"}));
    EXPECT_FALSE(f->checked("CSIUnit"));
    EXPECT_FALSE(f->checked("CEngUnit"));
    EXPECT_EQ(f->text("CEngUnit"), "Eng Unit");
    for (const char* r : {"revpress", "valuekb", "valuekn", "valuekc", "area", "asmearea", "actarea", "asmeactarea",
                          "maxflow", "asmemaxflow"}) {
        EXPECT_TRUE(f->control(r).locked) << r;
        EXPECT_EQ(f->control(r).back, LightRed) << r;
    }
    EXPECT_EQ(f->text("Command1"), "Value  for Set Press <= 350 psig (2413 kPag)");
    EXPECT_EQ(f->text("Command2"), "Value for Set Press > 350 psig (2413 kPag)");
    EXPECT_EQ(f->text("Command3"), "Orifice Size");
    EXPECT_EQ(f->text("Label17"), "Effective area (Note 2)");
    EXPECT_EQ(f->text("Label43"), "Actual area (Note 3)");
    EXPECT_EQ(f->text("Label34"), "1.  For saturated steam superheat correction factor = 1.");
    EXPECT_EQ(f->control("Frame1").spec.height, 6375);
}

// Picking from a list updates its mirror label, but setting the list's text does not, so Label16
// stays Ballanced Bellow. Unit clicks after calculate change only captions. Clear empties the four
// process boxes and keeps overpress, supcorr, the tag and the results.
TEST_F(SteamForm, ListsUnitsAndClear)
{
    f->pickText("Combo1", "Ballanced Bellow");
    EXPECT_EQ(f->text("Label16"), "Ballanced Bellow");
    f->setText("Combo1", "Pilot Operated");
    EXPECT_EQ(f->text("Label16"), "Ballanced Bellow");
    f->pickText("Combo3", "Yes");
    EXPECT_EQ(f->text("Label18"), "Yes");

    fill();
    f->click("calculate");
    const std::string area = f->text("area");
    f->click("CEngUnit");
    const std::pair<const char*, const char*> eng[] = {
        {"Label20", "lb/h"},        {"Label21", "psig"},        {"Label22", "psig"},   {"Label35", "in\u00b2"},
        {"Label36", "in\u00b2"},    {"Label37", "lb/h"},        {"Label39", "\u00b0F"}, {"Label42", "psia"},
    };
    for (const auto& [label, caption] : eng) EXPECT_EQ(f->text(label), caption) << label;
    EXPECT_TRUE(f->checked("CEngUnit"));
    // The area keeps its SI text; a unit switch does not convert the results already shown.
    EXPECT_EQ(f->text("area"), area);
    f->click("CSIUnit");
    EXPECT_EQ(f->text("Label39"), "\u00b0C");
    EXPECT_EQ(f->text("Label42"), "kPaa");
    EXPECT_TRUE(f->checked("CSIUnit"));
    EXPECT_FALSE(f->checked("CEngUnit"));

    f->click("clear");
    for (const char* b : {"massflow", "setpress", "backpress", "temp"}) EXPECT_EQ(f->text(b), "") << b;
    EXPECT_EQ(f->text("overpress"), "10");
    EXPECT_EQ(f->text("supcorr"), "1.0");
    EXPECT_EQ(f->text("tag1"), "PSV-301");
    EXPECT_EQ(f->text("area"), area);
}

// The three buttons open Form4, Form8 and Orifice. Each OK hides only its own table, and supcorr
// keeps what was typed, so no factor is copied back.
TEST_F(SteamForm, TableButtonsShowTheTablesAndHandNothingBack)
{
    f->setText("supcorr", "0.93");
    f->click("Command1");
    EXPECT_TRUE(program->form("Form4").visible());
    f->click("Command2");
    EXPECT_TRUE(program->form("Form8").visible());
    f->click("Command3");
    EXPECT_TRUE(program->form("Orifice").visible());
    program->form("Form4").click("Command1");
    EXPECT_FALSE(program->form("Form4").visible());
    EXPECT_TRUE(program->form("Form8").visible());
    EXPECT_TRUE(f->visible());
    program->form("Form8").click("Command1");
    EXPECT_FALSE(program->form("Form8").visible());
    EXPECT_EQ(f->text("supcorr"), "0.93");
    // Cancel leaves an open table where it is.
    f->click("Command1");
    f->click("cancel");
    // Cancel hides Form7 and shows Form1, while Form4, opened just before, stays up.
    EXPECT_FALSE(f->visible());
    EXPECT_TRUE(program->form("Form4").visible());
    EXPECT_TRUE(program->form("Form1").visible());
}

// Save writes nine Form7 lines, each ending in CRLF: tag, description, mass flow, set pressure,
// the empty temperature, back pressure, discharge coefficient, superheat factor and overpressure.
// Seven Project lines follow: client, five empty fields and date2.
TEST_F(SteamForm, DataFileRoundTrip)
{
    const auto path = tempPath("roundtrip.p06");
    fill();
    f->setText("supcorr", "0.85");
    f->setText("temp", "");
    Form& p = program->form("Project");
    p.setText("client", "ACME");
    p.setText("date2", "2/2/2026");
    // The queued answer is the path the save dialog returns.
    ui.answers.push_back(path);
    f->click("CSave");
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ui.fileDialogs[0].filter, "Text Files(*.p06)|*.p06");
    EXPECT_EQ(ui.fileDialogs[0].defaultExt, "p06");
    const std::string bytes = slurp(path);
    EXPECT_EQ(bytes,
              "PSV-301\r\nBoiler drum\r\n10000\r\n1000\r\n\r\n50\r\n0.975\r\n0.85\r\n10\r\n"
              "ACME\r\n\r\n\r\n\r\n\r\n\r\n2/2/2026\r\n");

    // A second program with its own ScriptUi opens the file. Pilot Operated is picked first and
    // survives the load, because the valve type is not among the saved lines. Saving again writes
    // the same bytes.
    ScriptUi ui2;
    auto other = makeQuenridProgram(ui2);
    other->start();
    other->form("MDIForm1").click("CSteam");
    Form& g = other->form("Form7");
    g.pickText("Combo1", "Pilot Operated");
    ui2.answers.push_back(path);
    g.click("COpen");
    EXPECT_EQ(g.text("supcorr"), "0.85");
    EXPECT_EQ(g.text("backpress"), "50");
    EXPECT_EQ(g.text("Label16"), "Pilot Operated");
    EXPECT_EQ(other->form("Project").text("date2"), "2/2/2026");
    const auto path2 = tempPath("roundtrip2.p06");
    ui2.answers.push_back(path2);
    g.click("CSave");
    EXPECT_EQ(slurp(path2), bytes);

    // A 9-line file refills the nine boxes and empties the project fields.
    {
        // Nine lines only: the boxes take v1 to v9 in save order, temp the fifth and overpress the
        // ninth, and the missing project lines leave client empty.
        std::ofstream out(path, std::ios::binary);
        for (int i = 1; i <= 9; ++i) out << "v" << i << "\r\n";
    }
    ui2.answers.push_back(path);
    g.click("COpen");
    EXPECT_EQ(g.text("temp"), "v5");
    EXPECT_EQ(g.text("overpress"), "v9");
    EXPECT_EQ(other->form("Project").text("client"), "");
    std::filesystem::remove(path);
    std::filesystem::remove(path2);
}

// Prints after a calculate on the fill inputs and checks where each text lands in the one recorded
// document.
TEST_F(SteamForm, ReportPositions)
{
    fill();
    f->click("calculate");
    f->click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    RecordingCanvas& c = *ui.documents[0];
    // Finds the text on row y at column col, that is, at x1 = (col - 1) x the average character
    // width within 0.01, and the last match wins. ASSERT_NE inside the lambda returns only from
    // the lambda, so a miss skips the font checks and the test goes on to the next call.
    auto expectAt = [&](const std::string& text, int col, double y) {
        const RecordingCanvas::Item* found = nullptr;
        for (const auto* i : c.textsAt(y))
            if (i->text == text && std::abs(i->x1 - (col - 1) * c.averageCharWidth()) < 0.01) found = i;
        ASSERT_NE(found, nullptr) << text << " at column " << col << ", y " << y;
        EXPECT_EQ(found->font, "Arial");
        EXPECT_EQ(found->points, 9);
    };
    // The title sits two line heights down. Labels are at column 15, units at 60, values at 85 and
    // the ASME column at 110. Rows are 250 apart, from 1000 for the inputs and from 8500 for the
    // results.
    expectAt("PRV SIZING FOR STEAM FLOW - REV C", 45, 2 * c.lineHeight());
    expectAt("DESCRIPTION", 15, 1000);
    expectAt("Description", 15, 1250);
    expectAt("Boiler drum", 60, 1250);
    expectAt("PRV number ", 15, 1500);
    expectAt("PSV-301", 60, 1500);
    expectAt("Mass flow rate", 15, 1750);
    expectAt("kg/h", 60, 1750);
    expectAt("10000", 85, 1750);
    expectAt("PRV set pressure", 15, 2000);
    expectAt("1000", 85, 2000);
    expectAt("PRV relieving temperature", 15, 2250);
    expectAt("\u00b0C", 60, 2250);
    expectAt("200", 85, 2250);
    expectAt("PRV back pressure", 15, 2500);
    expectAt("50", 85, 2500);
    expectAt("Discharge coefficient", 15, 2750);
    expectAt("0.975", 85, 2750);
    expectAt("Superheat correction factor", 15, 3000);
    expectAt("1.0", 85, 3000);
    expectAt("Type of PRV", 15, 3250);
    expectAt("Conventional", 85, 3250);
    expectAt("% Overpressure", 15, 3500);
    expectAt("10", 85, 3500);
    expectAt("Rupture disk installed", 15, 3750);
    expectAt("No", 85, 3750);
    expectAt("R E S U L T S", 60, 8500);
    expectAt("PRV relieving pressure", 15, 8750);
    expectAt("kPaa", 60, 8750);
    expectAt("1201.3", 85, 8750);
    expectAt("Backpressure correction factor", 15, 9000);
    expectAt("Correction factor for Napier Equation", 15, 9250);
    expectAt("Combination correction factor", 15, 9500);
    expectAt("Required discharge area (API/ASME)", 15, 9750);
    expectAt("mm\u00b2", 60, 9750);
    expectAt("1626.44", 85, 9750);
    expectAt("1807.16", 110, 9750);
    expectAt("Orifice designation (API/ASME)", 15, 10000);
    expectAt("L Orifice", 85, 10000);
    expectAt("L Orifice", 110, 10000);
    expectAt("Actual discharge area (API/ASME)", 15, 10250);
    expectAt("1840.64", 85, 10250);
    expectAt("2045.16", 110, 10250);
    expectAt("Maximum flow rate (API/ASME)", 15, 10500);
    expectAt("11317", 85, 10500);
    // The date line is at 15300, well below the last result row at 10500.
    expectAt("Date and time:", 15, 15300);
}
