// The liquid relief-valve form: sizing through the driver (SI and English),
// the Kw line and its input box, the viscosity loop and its two early ends,
// the form's lists, units, Clear, the .p04 data file and the report sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "relief_valve/forms.h"
#include "relief_valve/liquid_relief.h"
#include "shell/core/numtext.h"
#include "shell/core/program.h"
#include "test_util.h"
#include "tests/support/files.h"

using namespace shell;
using relief_valve::testing::RecordingUi;
using relief_valve::testing::runDriver;

namespace {

// Checks the liquid relief-valve form Form5, opened from MDIForm1's CLiquid. Each LiquidCase row
// holds the inputs and expected box texts of one sizing; script turns a row into a runDriver
// script, and WorkedCases compares the run field by field, with an empty message meaning none.
// FirstCaseStepByStep recomputes the first row in doubles, passing reynold, valuekv and area
// through fullText, and compares the formatResult texts. The LiquidForm fixture drives a live
// program through a RecordingUi to check the lists, unit captions, Clear, the Kw input box, the
// .p04 file and the report positions.
struct LiquidCase {
    const char* name;
    const char* massflow;
    const char* spgr;
    const char* viscosity;
    const char* setpress;
    const char* backpress;
    const char* discoff;
    const char* overpress;
    const char* valveType;    // entry of Combo1 to pick; "" none
    const char* ruptureDisk;  // entry of Combo3 to pick; "" none
    // When set, CEngUnit is clicked before any value is typed.
    bool english;
    const char* answer;       // input box answer, nullptr: none
    // Expected results.
    const char* revpress;
    const char* valuekw;
    const char* valuekc;
    const char* reynold;
    const char* valuekv;
    const char* area;
    const char* asmearea;
    // Label29 carries the API orifice letter and Label17 the ASME one, matching the report's
    // API/ASME columns.
    const char* label29;
    const char* label17;
    const char* actarea;
    const char* asmeactarea;
    const char* maxflow;
    const char* asmemaxflow;
    // When not empty, this must be the one and only message the run records.
    const char* message;  // "" none
};

// Units are switched before typing, lists are set only when a row names an entry, and the answer
// is queued ahead of calculate so the Kw box can take it.
std::string script(const LiquidCase& c)
{
    std::string s = "click MDIForm1.CLiquid\n";
    if (c.english) s += "click Form5.CEngUnit\n";
    s += std::string("Form5.massflow=") + c.massflow + "\n";
    s += std::string("Form5.spgr=") + c.spgr + "\n";
    s += std::string("Form5.viscosity=") + c.viscosity + "\n";
    s += std::string("Form5.setpress=") + c.setpress + "\n";
    s += std::string("Form5.backpress=") + c.backpress + "\n";
    s += std::string("Form5.discoff=") + c.discoff + "\n";
    s += std::string("Form5.overpress=") + c.overpress + "\n";
    if (*c.valveType) s += std::string("Form5.Combo1=") + c.valveType + "\n";
    if (*c.ruptureDisk) s += std::string("Form5.Combo3=") + c.ruptureDisk + "\n";
    if (c.answer) s += std::string("answer ") + c.answer + "\n";
    s += "click Form5.calculate\n";
    return s;
}

// The two warnings differ by unit system: the English one also names pilot valves.
constexpr const char* kConvSi = "Conventional PRV is not suitable\\nRecalculate using Balanced Bellow PRV";
constexpr const char* kConvEng = "Conventional/ Pilot PRV is not suitable\\nRecalculate using Balanced Bellow PRV";

// Worked by hand, first row (SI, conventional, no rupture disk):
//   Q  = 20000 x 1000 / (0.8 x 1000 x 60) = 416.6667 L/min
//   P1 = 1000 x (10/100 + 1) = 1100 kPag; pct = 100 x 100 / 1000 = 10 -> Kw 1, no warning
//   A0 = 11.78 x 416.6667 x sqrt(0.8 / (1100 - 100)) / (0.65 x 1 x 1) = 213.58 mm2 -> G, S = 324.52
//   Re = 18800 x 416.6667 x 0.8 / (5 x sqrt(324.52)) = 69573.8211687882
//   Kv = 1 / (0.9935 + 2.878 / Re^0.5 + 342.75 / Re^1.5) = 0.995589776119472
//   A  = 213.5825 / 0.99558978 = 214.528629087611; change = 100 x |A - S| / A = 51.3 % > 2: done
//   A / 0.9 = 238.365 -> F actual (239.35); maxflow = 324.52 x 20000 / A = 30254.2,
//   asmemaxflow = 239.35 x 20000 / 238.365 = 20082.6
const LiquidCase kCases[] = {
    {"si", "20000", "0.8", "5", "1000", "100", "0.65", "10", "", "", false, nullptr, "1100", "1", "1", "69574",
     "0.996", "214.53", "238.37", "G Orifice", "F Orifice", "324.52", "239.35", "30254", "20083", ""},
    {"english", "20000", "0.8", "5", "1000", "100", "0.65", "10", "", "", true, nullptr, "1100", "1", "1", "67438",
     "0.995", "0.06", "0.06", "D Orifice", "D Orifice", "0.11", "0.15", "38305", "47011", ""},
    // English, R/T/M areas written as whole numbers elsewhere; here L and a warning.
    {"englishLarge", "300000", "0.8", "5", "150", "20", "0.65", "10", "", "", true, nullptr, "165", "1", "1",
     "198630", "1", "2.25", "2.5", "L Orifice", "L Orifice", "2.853", "3.17", "380051", "380051", kConvEng},
    // A just above the G... D area: a second pass on the next letter.
    {"secondPass", "7259", "0.9", "20", "1000", "0", "0.65", "10", "", "", false, nullptr, "1100", "1", "1", "10113",
     "0.978", "71.25", "79.17", "E Orifice", "D Orifice", "126.46", "96.77", "12884", "8873", ""},
    {"secondPassEnglish", "13260", "0.9", "20", "100", "0", "0.65", "10", "", "", true, nullptr, "110", "1", "1",
     "8374", "0.975", "0.11", "0.12", "E Orifice", "D Orifice", "0.196", "0.15", "23523", "16202", ""},
    // Balanced bellows, pct 20: Kw = 1.1393 - 0.00929 x 20 = 0.9535.
    {"bellowsLine", "50000", "1", "2", "2000", "400", "0.65", "10", "Balanced Bellow", "", false, nullptr, "2200",
     "0.954", "1", "348079", "1", "373.33", "414.81", "H Orifice", "H Orifice", "506.45", "563.22", "67829", "67889",
     ""},
    // Conventional above 10 %: the warning, then the sizing goes on.
    {"conventional12", "50000", "1", "2", "2000", "240", "0.65", "10", "", "", false, nullptr, "2200", "1", "1",
     "348079", "1", "341.13", "379.04", "H Orifice", "H Orifice", "506.45", "563.22", "74231", "74296", kConvSi},
    {"conventional12English", "50000", "1", "2", "2000", "240", "0.65", "10", "", "", true, nullptr, "2200", "1", "1",
     "421490", "1", "0.09", "0.1", "D Orifice", "D Orifice", "0.11", "0.15", "60233", "73922", kConvEng},
    // pct exactly 15: Kw 1 (the warning still, 15 > 10).
    {"pct15", "50000", "1", "2", "2000", "300", "0.65", "10", "", "", false, nullptr, "2200", "1", "1", "348079", "1",
     "346.48", "384.97", "H Orifice", "H Orifice", "506.45", "563.22", "73086", "73150", kConvSi},
    // pct exactly 50: the line (0.6748), no input box.
    {"pct50", "50000", "1", "2", "2000", "1000", "0.65", "10", "Balanced Bellow", "", false, nullptr, "2200",
     "0.675", "1", "271847", "1", "646.08", "717.86", "J Orifice", "J Orifice", "830.32", "922.58", "64258", "64259",
     ""},
    // pct 60: the manufacturer's factor from the input box.
    {"pct60", "50000", "1", "2", "2000", "1200", "0.65", "10", "Balanced Bellow", "", false, "0.8", "2200", "0.8",
     "1", "271847", "1", "596.98", "663.31", "J Orifice", "J Orifice", "830.32", "922.58", "69543", "69543", ""},
    // Pilot operated: Kw 1 whatever the back pressure, no box, no warning.
    {"pilot", "50000", "1", "2", "2000", "1600", "0.65", "10", "Pilot Operated", "", false, nullptr, "2200", "1", "1",
     "271847", "1", "616.56", "685.07", "J Orifice", "J Orifice", "830.32", "922.58", "67335", "67335", ""},
    // Rupture disk: Kc 0.9.
    {"ruptureDisk", "50000", "1", "2", "2000", "0", "0.62", "10", "", "Yes", false, nullptr, "2200", "1", "0.9",
     "348079", "1", "375.08", "416.75", "H Orifice", "H Orifice", "506.45", "563.22", "67513", "67573", ""},
    // Balanced bellows, pct 25: Kw = 1.1393 - 0.00929 x 25 = 0.90705.
    //   Q = 67000 / (0.9 x 60) = 1240.74 L/min; A0 = 11.78 x 1240.74 x sqrt(0.9 / 850) / (0.65 x 0.907) = 806.5 -> J
    //   Re = 18800 x 1240.74 x 0.9 / (50 x sqrt 830.32) = 14571; Kv = 0.9830; A = 820.81 mm2
    //   change = 100 x |820.81 - 830.32| / 820.81 = 1.16 %, but A is at or below S: J fits, the loop ends.
    //   A / 0.9 = 912.01 -> J actual (922.58); maxflow = 830.32 x 67000 / 820.81 = 67776.
    {"closeFitBelowS", "67000", "0.9", "50", "1000", "250", "0.65", "10", "Balanced Bellow", "No", false, nullptr,
     "1100", "0.907", "1", "14571", "0.983", "820.81", "912.01", "J Orifice", "J Orifice", "830.32", "922.58",
     "67776", "67776", ""},
    // The same with 50000 kg/h: A = 614.87, 35 % below J, ends on the change as before.
    {"sameWithLargeChange", "50000", "0.9", "50", "1000", "250", "0.65", "10", "Balanced Bellow", "No", false,
     nullptr, "1100", "0.907", "1", "10874", "0.979", "614.87", "683.19", "J Orifice", "J Orifice", "830.32",
     "922.58", "67520", "67520", ""},
    // A within 2 % below the smallest letter (Re > 10^5, Kv shown "1"): D fits.
    {"closeFitBelowD", "7253", "0.9", "1", "1000", "0", "0.65", "10", "", "", false, nullptr, "1100", "1", "1",
     "269766", "1", "69.63", "77.36", "D Orifice", "D Orifice", "70.97", "96.77", "7393", "9072", ""},
    // A more than 2 % above the T area after the viscosity correction.
    {"aboveT", "1745000", "0.9", "400", "1000", "0", "0.65", "10", "", "", false, nullptr, "1100", "1", "1", "10554",
     "0.979", "17117.38", "19019.31", "Orifice exceeds T.  Recalculate using smaller contingency",
     "Orifice exceeds T", "N/A", "N/A", "N/A", "N/A", ""},
};

}  // namespace

TEST(LiquidSizing, WorkedCases)
{
    // Each row gets its own driver run, so no state passes between rows.
    for (const LiquidCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto run = runDriver(script(c));
        EXPECT_EQ(run.failures, 0) << run.errors;
        EXPECT_EQ(run["Form5.revpress"], c.revpress);
        EXPECT_EQ(run["Form5.valuekw"], c.valuekw);
        EXPECT_EQ(run["Form5.valuekc"], c.valuekc);
        EXPECT_EQ(run["Form5.reynold"], c.reynold);
        EXPECT_EQ(run["Form5.valuekv"], c.valuekv);
        EXPECT_EQ(run["Form5.area"], c.area);
        EXPECT_EQ(run["Form5.asmearea"], c.asmearea);
        EXPECT_EQ(run["Form5.Label29"], c.label29);
        EXPECT_EQ(run["Form5.Label17"], c.label17);
        EXPECT_EQ(run["Form5.actarea"], c.actarea);
        EXPECT_EQ(run["Form5.asmeactarea"], c.asmeactarea);
        EXPECT_EQ(run["Form5.maxflow"], c.maxflow);
        EXPECT_EQ(run["Form5.asmemaxflow"], c.asmemaxflow);
        // A row with a message must produce exactly that message; any other row must produce none.
        if (*c.message) {
            ASSERT_EQ(run.messages.size(), 1u);
            EXPECT_EQ(run.messages[0], c.message);
        } else {
            EXPECT_TRUE(run.messages.empty());
        }
    }
}

TEST(LiquidSizing, FirstCaseStepByStep)
{
    // The same first case in plain doubles, following the steps with the
    // 15-digit read-backs of reynold, valuekv and area.
    auto back = [](double x) { return std::stod(fullText(x)); };
    const double w = 20000, g = 0.8, mu = 5, kd = 0.65;
    // q = 20000 × 1000 / (800 × 60) = 416.667 L/min.
    const double q = (w * 1000) / ((g * 1000) * 60);
    const double p1 = back(1000 * ((10.0 / 100) + 1));
    const double root = std::sqrt(g / (p1 - 100));
    const double s = 324.52;  // G: A0 = 213.58 lies between F 198.06 and G 324.52
    // 11.78 × 416.667 × sqrt(0.8 / 1000) / 0.65 = 213.58, above F's 198.06, so G is the first
    // pick.
    EXPECT_GT((11.78 * q * root) / kd, 198.06);
    // Re uses the G area: 18800 × 416.667 × 0.8 / (5 × 18.014) = 69573.8.
    const double re = back(((18800 * q) * g) / (mu * std::sqrt(s)));
    const double kv = back(1 / ((0.9935 + 2.878 / std::pow(re, 0.5)) + 342.75 / std::pow(re, 1.5)));
    const double a = back(((11.78 * q) * root) / (kd * kv));
    // The area of 214.53 differs from G's 324.52 by 51.3 %.
    EXPECT_GT(100 * std::fabs(a - s) / a, 2);
    const double asme = back(a / 0.9);

    const auto run = runDriver(script(kCases[0]));
    EXPECT_EQ(run["Form5.reynold"], formatResult(re, "0"));
    EXPECT_EQ(run["Form5.valuekv"], formatResult(kv, "0.000"));
    EXPECT_EQ(run["Form5.area"], formatResult(a, "0.00"));
    EXPECT_EQ(run["Form5.asmearea"], formatResult(asme, "0.00"));
    // The maximum flows use the shown actual areas, G 324.52 for API and F 239.35 for ASME,
    // divided by the required areas.
    EXPECT_EQ(run["Form5.maxflow"], formatResult((324.52 * w) / a, "0"));
    EXPECT_EQ(run["Form5.asmemaxflow"], formatResult((239.35 * w) / asme, "0"));
}

TEST(LiquidSizing, EarlyEndsLeaveFullPrecisionTexts)
{
    // Back pressure above the relieving pressure: no area can be formed, so
    // the first pass sizes on D, the change stays unknown, the guard ends
    // the loop at pass 50 and the boxes written so far keep their
    // unformatted texts. Re = 18800 x 134.31 x 0.9 / (1 x sqrt 70.97) > 10^5
    // gives Kv above 1, shown "1".
    auto run = runDriver(
        "click MDIForm1.CLiquid\nForm5.massflow=7253\nForm5.spgr=0.9\nForm5.viscosity=1\nForm5.setpress=1000\n"
        "Form5.backpress=1200\nForm5.overpress=10\nForm5.Combo1=Pilot Operated\nclick Form5.calculate\n");
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0], "Program did not converge after 50 iterations.  Please check the data.");
    EXPECT_EQ(run["Form5.revpress"], "1100");
    EXPECT_EQ(run["Form5.valuekv"], "1");
    // reynold was never formatted, so it keeps all 15 digits.
    EXPECT_EQ(run["Form5.reynold"], "269765.789622998");
    EXPECT_EQ(run["Form5.area"], "");
    // Every box after the area in the sizing order stays empty.
    for (const char* untouched : {"Form5.Label29", "Form5.Label17", "Form5.asmearea", "Form5.actarea",
                                  "Form5.maxflow", "Form5.asmemaxflow"})
        EXPECT_EQ(run[untouched], "") << untouched;

    // A preliminary area above the T area: the message before any Reynolds number.
    run = runDriver(
        "click MDIForm1.CLiquid\nForm5.massflow=5000000\nForm5.spgr=1\nForm5.viscosity=1\nForm5.setpress=1000\n"
        "Form5.backpress=0\nForm5.overpress=10\nclick Form5.calculate\n");
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0], "Orifice exceeds T\\nPlease reduce the contengency and try again");
    EXPECT_EQ(run["Form5.reynold"], "");
    EXPECT_EQ(run["Form5.area"], "");
    // Kw is still written, so it is set before the T check.
    EXPECT_EQ(run["Form5.valuekw"], "1");
}

TEST(LiquidSizing, CancelledKwBoxAndMissingInputs)
{
    // Cancel: Kw empty, no area can be computed, the change stays 0 and the
    // loop runs out.
    auto run = runDriver(
        "click MDIForm1.CLiquid\nForm5.massflow=50000\nForm5.spgr=1\nForm5.viscosity=2\nForm5.setpress=2000\n"
        "Form5.backpress=1200\nForm5.overpress=10\nForm5.Combo1=Balanced Bellow\nanswer\nclick Form5.calculate\n");
    EXPECT_EQ(run["Form5.valuekw"], "");
    EXPECT_EQ(run["Form5.area"], "");
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0], "Program did not converge after 50 iterations.  Please check the data.");

    // No flow: Re 0 makes Kv fail, valuekv is written empty.
    run = runDriver(
        "click MDIForm1.CLiquid\nForm5.spgr=1\nForm5.viscosity=2\nForm5.setpress=2000\nForm5.backpress=0\n"
        "Form5.overpress=10\nclick Form5.calculate\n");
    // Re is 0 because no mass flow is typed.
    EXPECT_EQ(run["Form5.reynold"], "0");
    EXPECT_EQ(run["Form5.valuekv"], "");
    EXPECT_EQ(run.failures, 0);

    // Nothing typed at all: no crash, no NaN, the loop message.
    run = runDriver("click MDIForm1.CLiquid\nForm5.discoff=abc\nclick Form5.calculate\nclick Form5.calculate\n");
    EXPECT_EQ(run.failures, 0);
    // Each control's text is searched for "nan" and "inf".
    for (const auto& [name, text] : run.controls) {
        EXPECT_EQ(text.find("nan"), std::string::npos) << name;
        EXPECT_EQ(text.find("inf"), std::string::npos) << name;
    }
}

TEST(LiquidSizing, AnyCaptionButKgPerHourRunsEnglish)
{
    // The English branch divides by 38 and uses gpm: the same inputs as the
    // second case with the SI captions but Label19 changed.
    const auto a = runDriver(script(kCases[1]));
    auto s = script(kCases[0]);
    // "kg/hr" differs from "kg/h", so the SI inputs size on the English branch and match the
    // English row's area and Reynolds number.
    s.insert(s.find("Form5.massflow"), "Form5.Label19=kg/hr\n");
    const auto b = runDriver(s);
    EXPECT_EQ(b["Form5.area"], a["Form5.area"]);
    EXPECT_EQ(b["Form5.reynold"], a["Form5.reynold"]);
    // SI rewrites the overpressure as its number; English keeps the typed text.
    auto si = script(kCases[0]);
    // The 12 characters of "overpress=10" become "overpress=10.0".
    si.replace(si.find("overpress=10"), 12, "overpress=10.0");
    EXPECT_EQ(runDriver(si)["Form5.overpress"], "10");
    auto eng = script(kCases[1]);
    eng.replace(eng.find("overpress=10"), 12, "overpress=10.0");
    EXPECT_EQ(runDriver(eng)["Form5.overpress"], "10.0");
}

namespace {

// Each test gets its own RecordingUi and program, built in that order; SetUp clicks CLiquid first
// so Form5 exists.
struct LiquidForm : ::testing::Test {
    RecordingUi ui;
    std::unique_ptr<Program> program = makeQuenridProgram(ui);
    Form* f = nullptr;
    void SetUp() override
    {
        program->start();
        program->form("MDIForm1").click("CLiquid");
        f = &program->form("Form5");
    }
    // Types the inputs of the first worked row (SI, conventional, no rupture disk) without
    // touching the lists.
    void fill()
    {
        f->setText("tag1", "PSV-201");
        f->setText("description", "Pump discharge");
        f->setText("massflow", "20000");
        f->setText("spgr", "0.8");
        f->setText("viscosity", "5");
        f->setText("setpress", "1000");
        f->setText("backpress", "100");
        f->setText("overpress", "10");
    }
};

// Prefixed temp-file names; each test removes its files at its end.
std::string tempPath(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / ("quenrid_liquid_" + name)).string();
}

using testsupport::slurp;

// Returns the first item on row y with exactly this text, or nullptr if there is none.
const RecordingCanvas::Item* textAt(const RecordingCanvas& c, const std::string& text, double y)
{
    for (const auto* i : c.textsAt(y))
        if (i->text == text) return i;
    return nullptr;
}

}  // namespace

TEST_F(LiquidForm, FreshForm)
{
    EXPECT_EQ(f->caption(), "PRV design for liquid flow - Rev C");
    EXPECT_EQ(f->spec().width, 12495);
    EXPECT_EQ(f->spec().height, 7290);
    EXPECT_EQ(f->text("Label1"), "PRV SIZING FOR LIQUID RELIEF - REV B");
    EXPECT_EQ(f->text("discoff"), "0.65");
    EXPECT_EQ(f->control("discoff").back, LightOrange);
    EXPECT_EQ(f->text("Label16"), "Conventional");
    EXPECT_EQ(f->text("Label18"), "No");
    EXPECT_EQ(f->text("Combo1"), "");
    EXPECT_EQ(f->text("Combo3"), "");
    EXPECT_EQ(f->control("Combo1").items,
              (std::vector<std::string>{"Conventional", "Balanced Bellow", "Pilot Operated"}));
    EXPECT_EQ(f->control("Combo3").items, (std::vector<std::string>{"Yes", "No"}));
    EXPECT_FALSE(f->checked("CSIUnit"));
    EXPECT_FALSE(f->checked("CEngUnit"));
    EXPECT_EQ(f->text("CSIUnit"), "SI Unit");
    EXPECT_EQ(f->control("CEngUnit").spec.shortcut, "Ctrl+E");
    // Six result boxes are locked, while the five factor and area boxes below stay editable,
    // although all eleven are light red.
    for (const char* r : {"revpress", "asmearea", "actarea", "asmeactarea", "maxflow", "asmemaxflow"})
        EXPECT_TRUE(f->control(r).locked) << r;
    for (const char* r : {"valuekw", "valuekc", "reynold", "valuekv", "area"}) EXPECT_FALSE(f->control(r).locked) << r;
    for (const char* r : {"revpress", "valuekw", "valuekc", "reynold", "valuekv", "area", "asmearea", "actarea",
                          "asmeactarea", "maxflow", "asmemaxflow"})
        EXPECT_EQ(f->control(r).back, LightRed) << r;
    EXPECT_EQ(f->text("Frame1"), "INPUT DETAILS");
    EXPECT_EQ(f->text("Frame2"), "RESULTS");
    EXPECT_EQ(f->control("Frame2").spec.left, 5640);
    EXPECT_EQ(f->control("Frame2").spec.top, 720);
    EXPECT_EQ(f->text("Command1"), "Orifice Size");
    EXPECT_EQ(f->text("Label39"), "1.  Effective area is calculated following API procedure.");
    // The title label is blank in the design; the Liquid item sets it.
    EXPECT_EQ(relief_valve::LiquidForm::spec().controls.front().text, "");
}

TEST_F(LiquidForm, ListClickCopiesTheChoiceTypingDoesNot)
{
    // A pick copies the entry into Label16; typing into the list afterwards leaves the label at
    // the last pick.
    f->pickText("Combo1", "Pilot Operated");
    EXPECT_EQ(f->text("Label16"), "Pilot Operated");
    f->setText("Combo1", "Conventional");
    EXPECT_EQ(f->text("Label16"), "Pilot Operated");
    // Combo3 echoes into Label18 in the same way.
    f->pickText("Combo3", "Yes");
    EXPECT_EQ(f->text("Label18"), "Yes");
}

TEST_F(LiquidForm, UnitItemsRewriteEightCaptionsOnly)
{
    // Results are computed first, so the switch is seen to leave them.
    fill();
    f->click("calculate");
    const std::string area = f->text("area");
    f->click("CEngUnit");
    EXPECT_TRUE(f->checked("CEngUnit"));
    EXPECT_FALSE(f->checked("CSIUnit"));
    // Only the mass flow, pressure and area captions change; viscosity stays cP in both systems.
    const std::pair<const char*, const char*> eng[] = {
        {"Label19", "lb/h"}, {"Label20", "cP"},        {"Label21", "psig"}, {"Label22", "psig"},
        {"Label30", "in\u00b2"}, {"Label32", "in\u00b2"}, {"Label34", "lb/h"}, {"Label36", "psig"},
    };
    for (const auto& [label, caption] : eng) EXPECT_EQ(f->text(label), caption) << label;
    // The area box keeps its SI number; the switch converts nothing.
    EXPECT_EQ(f->text("area"), area);
    EXPECT_EQ(f->text("massflow"), "20000");
    f->click("CSIUnit");
    EXPECT_TRUE(f->checked("CSIUnit"));
    EXPECT_FALSE(f->checked("CEngUnit"));
    const std::pair<const char*, const char*> si[] = {
        {"Label19", "kg/h"}, {"Label20", "cP"},        {"Label21", "kPag"}, {"Label22", "kPag"},
        {"Label30", "mm\u00b2"}, {"Label32", "mm\u00b2"}, {"Label34", "kg/h"}, {"Label36", "kPag"},
    };
    for (const auto& [label, caption] : si) EXPECT_EQ(f->text(label), caption) << label;
}

TEST_F(LiquidForm, ClearEmptiesSixInputs)
{
    fill();
    // discoff and the valve pick get non-default values to show that Clear keeps them.
    f->setText("discoff", "0.62");
    f->pickText("Combo1", "Balanced Bellow");
    f->click("calculate");
    const std::string area = f->text("area");
    f->click("clear");
    // Only these six inputs are emptied; the tag, description, discoff, valve label and area keep
    // their texts.
    for (const char* b : {"massflow", "spgr", "viscosity", "setpress", "backpress", "overpress"})
        EXPECT_EQ(f->text(b), "") << b;
    EXPECT_EQ(f->text("tag1"), "PSV-201");
    EXPECT_EQ(f->text("description"), "Pump discharge");
    EXPECT_EQ(f->text("discoff"), "0.62");
    EXPECT_EQ(f->text("Label16"), "Balanced Bellow");
    EXPECT_EQ(f->text("area"), area);
}

TEST_F(LiquidForm, KwInputBox)
{
    fill();
    // 510 on 1000 is 51 %, above the 50 % where the Kw line ends and the box takes over.
    f->setText("backpress", "510");  // 51 %
    f->pickText("Combo1", "Balanced Bellow");
    // Queued before the click; the box offers 0.65 as its default, and its answer becomes valuekw.
    ui.answers.push_back("0.7");
    f->click("calculate");
    ASSERT_EQ(ui.asked.size(), 1u);
    EXPECT_EQ(ui.asked[0].prompt, "Back pressure correction factor from manufacturer");
    EXPECT_EQ(ui.asked[0].title, "Value of Kw");
    EXPECT_EQ(ui.asked[0].defaultText, "0.65");
    EXPECT_EQ(ui.asked[0].x, 500);
    EXPECT_EQ(ui.asked[0].y, 700);
    EXPECT_EQ(f->text("valuekw"), "0.7");
    // A balanced valve raises no warning, so the box is the only prompt.
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(LiquidForm, DataFileRoundTrip)
{
    const auto path = tempPath("roundtrip.p04");
    fill();
    // spgr "0.80" and an empty viscosity check that texts are saved as typed, not as numbers.
    f->setText("spgr", "0.80");
    f->setText("viscosity", "");
    // Pilot Operated is picked but not saved.
    f->pickText("Combo1", "Pilot Operated");
    Form& p = program->form("Project");
    p.setText("client", "ACME");
    p.setText("number", "P-9");
    p.setText("calc", "C-2");
    p.setText("by", "JS");
    p.setText("date1", "1/2/2026");
    p.setText("chkd", "");
    p.setText("date2", "x");
    ui.answers.push_back(path);
    f->click("CSave");
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ui.fileDialogs[0].title, "Save the File");
    EXPECT_EQ(ui.fileDialogs[0].filter, "Text Files(*.p04)|*.p04");
    EXPECT_EQ(ui.fileDialogs[0].defaultExt, "p04");
    const std::string bytes = slurp(path);
    // Sixteen CRLF lines: tag, description, the seven inputs in form order, then client, number,
    // calc, by, date1, chkd and date2.
    EXPECT_EQ(bytes,
              "PSV-201\r\nPump discharge\r\n20000\r\n0.80\r\n\r\n1000\r\n100\r\n0.65\r\n10\r\n"
              "ACME\r\nP-9\r\nC-2\r\nJS\r\n1/2/2026\r\n\r\nx\r\n");

    RecordingUi ui2;
    auto other = makeQuenridProgram(ui2);
    other->start();
    other->form("MDIForm1").click("CLiquid");
    Form& g = other->form("Form5");
    // The second form is switched to English before opening, to show that loading leaves the
    // captions alone.
    g.click("CEngUnit");
    ui2.answers.push_back(path);
    g.click("COpen");
    EXPECT_EQ(ui2.fileDialogs.at(0).title, "Open the File");
    EXPECT_EQ(g.text("tag1"), "PSV-201");
    EXPECT_EQ(g.text("spgr"), "0.80");
    EXPECT_EQ(g.text("viscosity"), "");
    EXPECT_EQ(g.text("overpress"), "10");
    EXPECT_EQ(g.text("Label19"), "lb/h");          // captions stay
    EXPECT_EQ(g.text("Label16"), "Conventional");  // not stored
    // The Project form receives the fields but is not shown.
    EXPECT_FALSE(other->existing("Project")->visible());
    EXPECT_EQ(other->form("Project").text("number"), "P-9");

    const auto path2 = tempPath("roundtrip2.p04");
    ui2.answers.push_back(path2);
    g.click("CSave");
    // Saving again gives identical bytes, so the round trip keeps every stored field.
    EXPECT_EQ(slurp(path2), bytes);
    std::filesystem::remove(path);
    std::filesystem::remove(path2);
}

TEST_F(LiquidForm, ShortAndLongFiles)
{
    const auto path = tempPath("short.p04");
    {
        std::ofstream out(path, std::ios::binary);
        // Nine lines fill the nine form fields; the seven Project fields get no lines.
        for (int i = 1; i <= 9; ++i) out << "v" << i << "\r\n";
    }
    fill();
    program->form("Project").setText("client", "old");
    ui.answers.push_back(path);
    f->click("COpen");
    EXPECT_EQ(f->text("tag1"), "v1");
    EXPECT_EQ(f->text("overpress"), "v9");
    EXPECT_EQ(program->form("Project").text("client"), "");  // a 9-line file empties the project fields

    {
        std::ofstream out(path, std::ios::binary);
        // With LF-only endings and 30 lines, the eighth line lands in discoff and the sixteenth in
        // date2.
        for (int i = 1; i <= 30; ++i) out << "w" << i << "\n";
    }
    ui.answers.push_back(path);
    f->click("COpen");
    EXPECT_EQ(f->text("discoff"), "w8");
    EXPECT_EQ(program->form("Project").text("date2"), "w16");
    std::filesystem::remove(path);
}

TEST_F(LiquidForm, ReportPositions)
{
    fill();
    f->click("calculate");
    program->form("Project").setText("client", "ACME");
    f->click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    RecordingCanvas& c = *ui.documents[0];
    // Requires the text on row y, starting at column col counted in average character widths, in
    // 9-point Arial.
    auto expectAt = [&](const std::string& text, int col, double y) {
        const auto* i = textAt(c, text, y);
        ASSERT_NE(i, nullptr) << text << " at y " << y;
        EXPECT_NEAR(i->x1, (col - 1) * c.averageCharWidth(), 0.01) << text;
        EXPECT_EQ(i->font, "Arial");
        EXPECT_EQ(i->points, 9);
    };
    // Rows run 250 units apart: inputs from 1000 to 3750 and results from 8250 to 10500.
    expectAt("PRV SIZING FOR LIQUID RELIEF - REV B", 45, 2 * c.lineHeight());
    expectAt("************* I N P U T    D A T A *************", 50, 750);
    expectAt("DESCRIPTION", 15, 1000);
    expectAt("UNIT", 60, 1000);
    expectAt("VALUE", 85, 1000);
    expectAt("Description", 15, 1250);
    expectAt("Pump discharge", 60, 1250);
    expectAt("PRV number ", 15, 1500);
    expectAt("PSV-201", 60, 1500);
    expectAt("Mass flow rate", 15, 1750);
    expectAt("kg/h", 60, 1750);
    expectAt("20000", 85, 1750);
    expectAt("Liquid specific gravity at flowing temp", 15, 2000);
    expectAt("0.8", 85, 2000);
    expectAt("Liquid viscosity at flowing temp", 15, 2250);
    expectAt("cP", 60, 2250);
    expectAt("5", 85, 2250);
    expectAt("PRV set pressure", 15, 2500);
    expectAt("kPag", 60, 2500);
    expectAt("1000", 85, 2500);
    expectAt("PRV back pressure", 15, 2750);
    expectAt("100", 85, 2750);
    expectAt("Valve discharge coefficient", 15, 3000);
    expectAt("0.65", 85, 3000);
    expectAt("Type of PRV", 15, 3250);
    expectAt("Conventional", 85, 3250);
    expectAt("% Overpressure", 15, 3500);
    expectAt("10", 85, 3500);
    expectAt("Rupture disk installed", 15, 3750);
    expectAt("No", 85, 3750);
    expectAt("R E S U L T S", 60, 8250);
    expectAt("PRV relieving pressure", 15, 8500);
    expectAt("kPag", 60, 8500);
    expectAt("1100", 85, 8500);
    expectAt("Backpressure correction factor", 15, 8750);
    expectAt("1", 85, 8750);
    expectAt("Combination correction factor", 15, 9000);
    expectAt("Reynold's number", 15, 9250);
    expectAt("69574", 85, 9250);
    expectAt("Viscosity correction factor", 15, 9500);
    expectAt("0.996", 85, 9500);
    expectAt("Required discharge area (API/ASME)", 15, 9750);
    expectAt("mm\u00b2", 60, 9750);
    expectAt("214.53", 85, 9750);
    expectAt("238.37", 110, 9750);
    expectAt("Orifice designation (API/ASME)", 15, 10000);
    expectAt("G Orifice", 85, 10000);
    expectAt("F Orifice", 110, 10000);
    expectAt("Actual discharge area (API/ASME)", 15, 10250);
    expectAt("324.52", 85, 10250);
    expectAt("239.35", 110, 10250);
    expectAt("Maximum flow rate (API/ASME)", 15, 10500);
    expectAt("kg/h", 60, 10500);
    expectAt("30254", 85, 10500);
    expectAt("20083", 110, 10500);
    expectAt("Date and time:", 15, 15300);
    // The client name sits at a fixed x of 5800 on row 13950 rather than on a character column.
    const auto* client = textAt(c, "ACME", 13950);
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->x1, 5800);
}

TEST_F(LiquidForm, ReportBeforeCalculatingAfterUnitSwitch)
{
    // English is chosen before any calculation, so the result rows carry only descriptions and
    // captions.
    f->click("CEngUnit");
    f->click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    RecordingCanvas& c = *ui.documents[0];
    // Descriptions and the new unit captions; no values, no letters.
    EXPECT_NE(textAt(c, "Maximum flow rate (API/ASME)", 10500), nullptr);
    // lb/h on the maximum-flow row and psig on the relieving-pressure row show that the printed
    // captions follow the switch.
    EXPECT_NE(textAt(c, "lb/h", 10500), nullptr);
    EXPECT_NE(textAt(c, "psig", 8500), nullptr);
    size_t letters = 0;
    for (const auto* i : c.textsAt(10000)) letters += i->x1 > 500;
    EXPECT_EQ(letters, 1u);  // the description only
}
