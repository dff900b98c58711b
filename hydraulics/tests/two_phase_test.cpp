// The two-phase form `Form4`: Calculate (Beggs and Brill, Mukherjee and
// Brill, unit steps), unit menu, Clear, the `.h03` data file and the report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "hydraulics/hydraulics_program.h"
#include "hydraulics/tests/run_script.h"
#include "hydraulics/two_phase.h"
#include "shell/core/canvas.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"
#include "tests/support/files.h"

using namespace shell;
using hydraulics::testing::runDriver;

namespace {

using Boxes = std::vector<std::pair<std::string, std::string>>;

// 5000 kg/h vapour and 20000 kg/h liquid, 100 m of 102.3 mm pipe rising 10 m.
const Boxes kBase = {
    {"vapFlow", "5000"},  {"liqFlow", "20000"},  {"pressure", "1000"},   {"vapDensity", "12"},
    {"liqDensity", "800"}, {"vapViscosity", "0.012"}, {"liqViscosity", "1.5"}, {"surTension", "25"},
    {"length", "100"},    {"elevation", "10"},   {"roughness", "0.0457"}, {"pipeId", "102.3"},
};

// Builds a driver script. It picks the method on the main window, optionally switches Form4 to
// English units before any value is typed, writes the twelve kBase boxes, and then writes the
// overrides. An override of a base box therefore comes last and wins. For example, script(true,
// false, {{"elevation","0"}}) gives the CBeggs click, twelve base lines, "Form4.elevation=0" and
// "click Form4.calculate".
std::string script(bool beggs, bool english, const Boxes& overrides, const std::string& tail = "click Form4.calculate\n")
{
    std::string s = beggs ? "click MDIForm1.CBeggs\n" : "click MDIForm1.CMuk\n";
    if (english) s += "click Form4.CEngUnit\n";
    for (const auto& [box, text] : kBase) s += "Form4." + box + "=" + text + "\n";
    for (const auto& [box, text] : overrides) s += "Form4." + box + "=" + text + "\n";
    return s + tail;
}

// There are thirteen result boxes. Beggs and Brill cases expect the first twelve, and Mukherjee
// and Brill cases also expect acceleration.
const char* const kResultBoxes[] = {"mixedVel",  "regime",      "holdup",    "mixedDen",   "reynoldNo",
                                    "frictionFact", "totalk",   "outPressure", "hydrostatic", "dropTotal",
                                    "frictional", "equiLength", "acceleration"};

// One hand-worked case. The overrides are applied on top of kBase.
struct GoldenCase {
    const char* name;
    bool beggs;
    bool english;
    Boxes overrides;
    std::vector<std::string> expected;  // in the order of kResultBoxes; acceleration only for Mukherjee and Brill
};

// Worked by hand from the method's steps (checked with an independent
// script), with every rounded read-back: the mixed velocity and density as
// plain text, Re whole, the friction factor to four decimals, total K to two.
//
// Beggs and Brill, base case (SI):
//   Q_L = 20000 / 800 = 25 m3/h, Q_G = 5000 / 12 = 416.667 m3/h, lambda = 0.056604
//   A = 3.14159 / 4 x 0.1023^2 = 0.00821941 m2; v_SL = 0.84487, v_SG = 14.0812, v_m = 14.9261 m/s
//   Fr = 14.9261^2 / 9.81 / 0.1023 = 222.0; X = ln lambda = -2.8717
//   L1 = exp(-4.62 + 10.789 - 3.9667 + 0.4902) = 20.45; L2 = exp(1.061 + 13.215 - 13.269 + 4.2391 - 0.1247) = 66.6
//   Fr > L1 and Fr > L2: "Distributed"; H0 = 1.065 x lambda^0.5824 / Fr^0.0609 = 0.1439 (C = 0 uphill distributed)
//   rho_m = 800 lambda + 12 (1 - lambda) = 56.6 kg/m3; mu_m = 0.0962 cP; Re = 102.3 x 14.9261 x 56.604 / 0.09624 = 898210
//   y = lambda / 0.1439^2 = 2.7336, S = 0.3861; Colebrook f_n = 0.00447; f_tp = f_n e^S = 0.0066
//   K_pipe = 100 x 4 x 0.0066 x 1000 / 102.3 = 25.806 -> totalk 25.81; L_eq = 25.81 x 100 / 25.806 = 100 m
//   G = 25000 / A / 3600 = 844.87 kg/m2s; gradient = 4 x 0.0066 x 844.87 x 14.9261 x 1000 / (102.3 x 2 x 9.81) = 165.9
//   P_abs = 1101.3 x 10332 / 101.3 = 112325; F_k = 1 - 14.9261 x 14.0812 x 56.604 / (9.81 x 112325) = 0.98920
//   friction = 100 x 165.9 / 0.9892 / 100 = 167.71 kPa; hydrostatic = 0.056604 x 9.81 x 10 / 0.9892 = 5.61 kPa
//   total 173.32 kPa, outlet 826.68 kPag.
const GoldenCase kGolden[] = {
    {"BeggsDistributedUphill", true, false, {},
     {"14.93", "Distributed", "0.1439", "56.6", "898210", "0.0066", "25.81", "826.68", "5.61", "173.32", "167.71", "100"}},
    {"BeggsIntermittentHorizontal", true, false, {{"elevation", "0"}, {"vapFlow", "500"}},
     {"2.25", "Intermittent", "0.4861", "307.5", "124340", "0.0071", "27.76", "977.9", "0", "22.1", "22.1", "100"}},
    {"BeggsDownhillNegativeHead", true, false, {{"elevation", "-10"}, {"vapFlow", "100"}, {"liqViscosity", "20"}},
     {"1.13", "Intermittent", "0.778", "603", "4632", "0.0139", "54.35", "1037.96", "-59.16", "-37.96", "21.2",
      "100"}},
    {"BeggsFittingsReducerExpander", true, false,
     {{"welded3", "3"}, {"gateFull", "2"}, {"exit1", "1"}, {"entrance", "1"}, {"factor", "1.2"},
      {"additionalk", "0.5"}, {"addDrop", "10"}, {"reducer", "77.9"}, {"expander", "154.1"}},
     {"14.93", "Distributed", "0.1439", "56.6", "898210", "0.0066", "37.52", "733.22", "5.61", "266.78", "243.8",
      "145"}},
    {"BeggsEnglish", true, true,
     {{"vapFlow", "11000"}, {"liqFlow", "44000"}, {"pressure", "145"}, {"vapDensity", "0.75"}, {"liqDensity", "50"},
      {"length", "330"}, {"elevation", "33"}, {"roughness", "0.0018"}, {"pipeId", "4.026"}, {"addDrop", "10"},
      {"temperature", "212"}},
     {"48.85", "Distributed", "0.144", "3.5", "896689", "0.0066", "25.97", "109.79", "0.82", "35.21", "24.39",
      "330"}},
    {"MukherjeeSlugUphill", false, false, {},
     {"14.93", "Slug", "0.1373", "56.6", "898210", "0.0042", "16.42", "890.586", "5.55", "109.41", "103.54", "100",
      "0.32"}},
    {"MukherjeeStratifiedDownhill", false, false,
     {{"elevation", "-10"}, {"vapFlow", "100"}, {"liqFlow", "2000"}, {"liqViscosity", "20"}, {"vapDensity", "2"},
      {"pipeId", "202.7"}},
     {"0.45", "Stratified", "0.0436", "40", "3802", "0.0102", "20.13", "996.55", "-0.2", "3.45", "3.65", "100",
      "0"}},
    {"MukherjeeAnnularMist", false, false, {{"vapFlow", "30000"}, {"liqFlow", "100"}, {"vapDensity", "2"}},
     {"506.93", "Annular Mist", "0", "2", "8663015", "0.0041", "16.03", "-2633.742", "0.2", "3633.74", "4133.12",
      "100", "-499.58"}},
    // Holdup ratio 0.0059642 / 0.0195 = 0.306: the cubic row; f_tp keeps all its digits.
    {"MukherjeeAnnularMistCubicRow", false, false, {{"liqFlow", "2000"}, {"pipeId", "77.9"}, {"elevation", "-10"}},
     {"24.43", "Annular Mist", "0.0195", "16.7", "1522465", "0.00517832510988029", "22.59", "868.8", "-1.64",
      "131.2", "132.49", "100", "0.35"}},
    {"MukherjeeStratifiedHorizontal", false, false,
     {{"elevation", "0"}, {"vapFlow", "500"}, {"liqFlow", "2000"}, {"pipeId", "202.7"}},
     {"0.38", "Stratified", "0.3565", "56.6", "45331", "0.0055", "10.85", "999.975", "0", "0.02", "0.02", "100",
      "0"}},
    {"MukherjeeEnglish", false, true,
     {{"vapFlow", "11000"}, {"liqFlow", "44000"}, {"pressure", "145"}, {"vapDensity", "0.75"}, {"liqDensity", "50"},
      {"length", "330"}, {"elevation", "33"}, {"roughness", "0.0018"}, {"pipeId", "4.026"}, {"addDrop", "10"},
      {"temperature", "212"}},
     {"48.85", "Slug", "0.1374", "3.5", "896689", "0.0042", "16.52", "119.087", "0.81", "25.91", "15.05", "330",
      "0.05"}},
};

}  // namespace

TEST(TwoPhaseCalculate, GoldenCases)
{
    // Each case runs through its own driver run, so no box text carries over from one case to the
    // next.
    for (const auto& c : kGolden) {
        const auto out = runDriver(script(c.beggs, c.english, c.overrides));
        EXPECT_EQ(out.failures, 0) << c.name;
        EXPECT_TRUE(out.messages.empty()) << c.name;
        // The loop stops at expected.size(), so acceleration is compared only for the Mukherjee
        // and Brill cases, which list 13 values.
        for (size_t k = 0; k < c.expected.size(); ++k)
            EXPECT_EQ(out[std::string("Form4.") + kResultBoxes[k]], c.expected[k]) << c.name << " " << kResultBoxes[k];
        if (c.beggs) {
            // Beggs and Brill never writes acceleration, so in a fresh run the box stays empty.
            EXPECT_EQ(out["Form4.acceleration"], "") << c.name;  // not written by Beggs and Brill
        }
        // The inputs end in the units the captions show, as plain numbers.
        if (c.english) {
            // The English cases type temperature 212; the box still reads exactly "212" after
            // Calculate.
            EXPECT_EQ(out["Form4.temperature"], "212") << c.name;
            EXPECT_EQ(out["Form4.vapFlow"], "11000") << c.name;
            EXPECT_EQ(out["Form4.pipeId"], "4.026") << c.name;
            EXPECT_EQ(out["Form4.addDrop"], "10") << c.name;
        }
    }
}

TEST(TwoPhaseCalculate, DesignFactorBelowOneChangesNothing)
{
    // Values below 1, non-numbers and an empty box all fail the same check. Elevation is left
    // empty and length set to "1.50" as probes: if Calculate had gone on, elevation would read "0"
    // and length "1.5", as the next test shows.
    for (const char* factor : {"0.5", "abc", "", "0.999"}) {
        const auto out = runDriver(script(true, false, {{"factor", factor}, {"elevation", ""}, {"length", "1.50"}}));
        ASSERT_EQ(out.messages.size(), 1u) << factor;
        EXPECT_EQ(out.messages[0], "Design factor can't be less than 1");
        EXPECT_EQ(out["Form4.elevation"], "") << factor;  // not even the defaults are set
        EXPECT_EQ(out["Form4.length"], "1.50") << factor;
        EXPECT_EQ(out["Form4.regime"], "") << factor;
        EXPECT_EQ(out["Form4.reynoldNo"], "") << factor;
    }
    // A factor of exactly 1 passes and gives the base Beggs and Brill outlet of 826.68, the same
    // as the golden case with the design default.
    const auto ok = runDriver(script(true, false, {{"factor", "1"}}));
    EXPECT_TRUE(ok.messages.empty());
    EXPECT_EQ(ok["Form4.outPressure"], "826.68");
}

TEST(TwoPhaseCalculate, EmptyOptionalBoxesBecomeZeroOthersStayEmpty)
{
    // molWt holds two spaces; temperature is emptied but is not one of the boxes that get a
    // default.
    Boxes blanks = {{"elevation", ""}, {"reducer", ""}, {"expander", ""}, {"addDrop", ""}, {"welded2", ""},
                    {"exit1", ""},     {"additionalk", ""}, {"temperature", ""}, {"length", "1.50"}, {"molWt", "  "}};
    const auto out = runDriver(script(true, false, blanks));
    for (const char* box : {"elevation", "reducer", "expander", "addDrop", "welded2", "exit1", "additionalk"})
        EXPECT_EQ(out[std::string("Form4.") + box], "0") << box;
    EXPECT_EQ(out["Form4.temperature"], "");  // not among the defaulted boxes
    EXPECT_EQ(out["Form4.molWt"], "  ");      // blanks are not empty and not a number: kept
    // "1.50" is read back as the number 1.5 and written out in its plain form.
    EXPECT_EQ(out["Form4.length"], "1.5");    // rewritten as its plain value
    // Elevation defaulted to 0, so the hydrostatic head is 0.
    EXPECT_EQ(out["Form4.hydrostatic"], "0");
}

TEST(TwoPhaseCalculate, EnglishAdditionalDropAddsExactlyItsPsi)
{
    const Boxes english = {{"vapFlow", "11000"}, {"liqFlow", "44000"}, {"pressure", "145"}, {"vapDensity", "0.75"},
                           {"liqDensity", "50"}, {"length", "330"}, {"elevation", "33"}, {"roughness", "0.0018"},
                           {"pipeId", "4.026"}};
    // The two runs differ only in addDrop = 10.
    Boxes withDrop = english;
    withDrop.push_back({"addDrop", "10"});
    const auto a = runDriver(script(true, true, english));
    const auto b = runDriver(script(true, true, withDrop));
    // 35.21 − 25.21 = 10 exactly, so in English units the additional drop is added as psi with no
    // conversion.
    EXPECT_EQ(a["Form4.dropTotal"], "25.21");
    EXPECT_EQ(b["Form4.dropTotal"], "35.21");
    // Viscosity and surface tension come from kBase and are not converted by the unit switch.
    EXPECT_EQ(a["Form4.vapViscosity"], "0.012");  // cP in both systems
    EXPECT_EQ(a["Form4.surTension"], "25");
}

TEST(TwoPhaseCalculate, MethodSwitchAndLeftoverAcceleration)
{
    // Mukherjee and Brill, then Beggs and Brill on the same boxes: the
    // acceleration head stays, the outlet pressure drops to two decimals.
    const auto out = runDriver(script(false, false, {}, "click Form4.calculate\nclick MDIForm1.CBeggs\nclick Form4.calculate\n"));
    // Beggs and Brill does not write acceleration, so Mukherjee and Brill's 0.32 stays. The outlet
    // now shows the Beggs two-decimal 826.68 instead of Mukherjee's 890.586.
    EXPECT_EQ(out["Form4.acceleration"], "0.32");
    EXPECT_EQ(out["Form4.outPressure"], "826.68");
    EXPECT_EQ(out["Form4.regime"], "Distributed");
    // Any switch text other than "Type1" runs Mukherjee and Brill.
    const auto other = runDriver(script(true, false, {}, "Form4.Label3=whatever\nclick Form4.calculate\n"));
    EXPECT_EQ(other["Form4.regime"], "Slug");
    EXPECT_EQ(other["Form4.outPressure"], "890.586");
    EXPECT_EQ(other["Form4.Label4"], "Beggs and Brill");
}

TEST(TwoPhaseCalculate, StratifiedSearchAtItsBoundShowsAMessageAndNoDrop)
{
    // 30 degrees downhill with a viscous liquid: N_L is large, the stratified
    // holdup set gives H_L far above 1 and no liquid-layer angle within the
    // search's bound. Boxes formed before the search keep what the click
    // wrote (hydrostatic head with the vapour density: 500 x 20 x -0.5 x
    // 0.00981 = -49.05 kPa); those built on the holdup keep their old text.
    const std::string inputs =
        "click MDIForm1.CMuk\nForm4.vapFlow=18\nForm4.liqFlow=710\nForm4.pressure=1000\nForm4.temperature=40\n"
        "Form4.vapDensity=20\nForm4.liqDensity=800\nForm4.vapViscosity=0.012\nForm4.liqViscosity=100\n"
        "Form4.surTension=25\nForm4.length=500\nForm4.elevation=-250\nForm4.roughness=0.046\n"
        "Form4.pipeId=154.051\nclick Form4.calculate\n";
    // Listed in the same order as the before[] values checked further down.
    const char* const dependent[] = {"holdup", "frictional", "dropTotal", "outPressure"};
    // A fresh program has no earlier results, so the boxes that depend on the holdup stay empty.
    const auto fresh = runDriver(inputs);
    EXPECT_EQ(fresh.failures, 0);
    ASSERT_EQ(fresh.messages.size(), 1u);
    EXPECT_EQ(fresh.messages[0], hydraulics::kStratifiedHoldupMessage);
    EXPECT_EQ(fresh["Form4.regime"], "Stratified");
    for (const char* box : dependent) EXPECT_EQ(fresh[std::string("Form4.") + box], "") << box;
    EXPECT_EQ(fresh["Form4.hydrostatic"], "-49.05");
    // Acceleration is 0 and equiLength equals the 500 m length.
    EXPECT_EQ(fresh["Form4.acceleration"], "0");
    EXPECT_EQ(fresh["Form4.equiLength"], "500");
    // The mixed velocity works out as Q = 710/800 + 18/20 = 1.7875 m3/h and A = π/4 × 0.154051² =
    // 0.018639 m2, so v = 1.7875 / 3600 / 0.018639 = 0.0266, shown as 0.03.
    EXPECT_EQ(fresh["Form4.mixedVel"], "0.03");
    EXPECT_EQ(fresh["Form4.pipeId"], "154.051");

    // After a calculation that did find its layer (the golden stratified
    // downhill case), the same boxes keep that calculation's texts.
    const auto after = runDriver(script(false, false,
                                        {{"elevation", "-10"}, {"vapFlow", "100"}, {"liqFlow", "2000"},
                                         {"liqViscosity", "20"}, {"vapDensity", "2"}, {"pipeId", "202.7"}},
                                        "click Form4.calculate\n" + inputs.substr(inputs.find('\n') + 1)));
    ASSERT_EQ(after.messages.size(), 1u);
    // These are the golden MukherjeeStratifiedDownhill texts for holdup, frictional, dropTotal and
    // outPressure.
    const char* const before[] = {"0.0436", "3.65", "3.45", "996.55"};
    for (size_t k = 0; k < 4; ++k)
        EXPECT_EQ(after[std::string("Form4.") + dependent[k]], before[k]) << dependent[k];
    // The hydrostatic head is written before the search, so it takes the new value even though the
    // search fails.
    EXPECT_EQ(after["Form4.hydrostatic"], "-49.05");
}

TEST(TwoPhaseCalculate, BadInputsNeverShowNanOrInfinity)
{
    // Each entry overrides kBase: zero flows or diameter, a non-number, zero viscosities, zero
    // length, a rise far beyond the length, an empty surface tension, and extreme magnitudes.
    const Boxes cases[] = {
        {{"liqFlow", "0"}},
        {{"vapFlow", "0"}},
        {{"pipeId", "0"}},
        {{"pipeId", "abc"}},
        {{"liqViscosity", "0"}, {"vapViscosity", "0"}},
        {{"length", "0"}, {"elevation", "0"}},
        {{"elevation", "500"}},
        {{"surTension", ""}},
        {{"pressure", "-1e308"}},
        {{"liqFlow", "1e300"}, {"liqDensity", "1e-300"}},
    };
    // Every case runs under both methods. Only result boxes are checked, for the lower-case
    // substrings "nan" and "inf", along with the driver's failure count.
    for (bool beggs : {true, false}) {
        for (const auto& c : cases) {
            const auto out = runDriver(script(beggs, false, c));
            EXPECT_EQ(out.failures, 0);
            for (const char* box : kResultBoxes) {
                const std::string& t = out[std::string("Form4.") + box];
                EXPECT_EQ(t.find("nan"), std::string::npos) << box;
                EXPECT_EQ(t.find("inf"), std::string::npos) << box;
            }
        }
    }
    // No liquid: the holdup exponent cannot be formed, so e^0 = 1.
    const auto dry = runDriver(script(false, false, {{"liqFlow", "0"}}));
    EXPECT_EQ(dry["Form4.holdup"], "1");
}

TEST(TwoPhaseCalculate, VerticalLineCountsAsNinetyDegrees)
{
    // Elevation beyond the length: the run cannot be formed and stays 0.
    const auto up = runDriver(script(true, false, {{"elevation", "100"}}));
    // An elevation of 100 equals the length and 150 exceeds it. Both are compared with each other,
    // not with a fixed value, so each must be treated as the same 90-degree incline.
    const auto above = runDriver(script(true, false, {{"elevation", "150"}, {"length", "100"}}));
    EXPECT_EQ(up["Form4.holdup"], above["Form4.holdup"]);
}

namespace {

// Files go to the system temp directory under a "two_phase_test_" prefix, and each test removes
// them at its end.
std::string tempPath(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / ("two_phase_test_" + name)).string();
}

using testsupport::slurp;

const char* const kFileOrder[] = {
    "Label3",     "description", "section",      "vapFlow",      "liqFlow",   "pressure",  "temperature",
    "vapDensity", "liqDensity",  "vapViscosity", "liqViscosity", "spheat",    "molWt",     "surTension",
    "length",     "elevation",   "roughness",    "pipeId",       "reducer",   "expander",  "addDrop",
    "factor",     "welded1",     "welded2",      "welded3",      "welded4",   "tee",       "runThrough",
    "gateFull",   "gateLess",    "globeStd",     "globeAngle",   "butterfly", "checkLift", "checkSwing",
    "entrance",   "exit1",       "additionalk",
};
const char* const kProjectFields[] = {"client", "number", "calc", "by", "date1", "chkd", "date2"};

// Starts the program and clicks CBeggs on the main window before taking Form4, so each test starts
// with Beggs and Brill selected.
struct TwoPhaseForm : ::testing::Test {
    ScriptUi ui;
    std::unique_ptr<Program> program = makeHydraulicsProgram(ui);
    Form* f = nullptr;
    void SetUp() override
    {
        program->start();
        program->form("MDIForm1").click("CBeggs");
        f = &program->form("Form4");
    }
    // The Project form holds the fields that are saved and opened along with Form4's boxes.
    Form& project() { return program->form("Project"); }
};

// Returns the first recorded text item whose text and top y both match exactly, or nullptr. The
// exact double comparison works because the tests use whole-number positions such as 700 + 250k.
const RecordingCanvas::Item* textAt(const RecordingCanvas& c, const std::string& text, double y)
{
    for (const auto& i : c.items)
        if (i.type == RecordingCanvas::Item::Text && i.text == text && i.y1 == y) return &i;
    return nullptr;
}

}  // namespace

TEST_F(TwoPhaseForm, DesignState)
{
    EXPECT_EQ(f->caption(), "Two-Phase Fluid Pressure Drop Rev B");
    EXPECT_EQ(f->text("factor"), "1");
    EXPECT_EQ(f->text("spheat"), "0");
    // spheat and molWt are locked, as is the result box reynoldNo; mixedVel is a result box yet
    // stays unlocked.
    EXPECT_TRUE(f->control("spheat").locked);
    EXPECT_TRUE(f->control("molWt").locked);
    EXPECT_TRUE(f->control("reynoldNo").locked);
    EXPECT_FALSE(f->control("mixedVel").locked);  // accepts typing
    EXPECT_EQ(f->control("pipeId").back, LightOrange);
    EXPECT_EQ(f->control("mixedVel").back, LightRed);
    EXPECT_EQ(f->control("regime").kind(), Kind::Label);
    EXPECT_FALSE(f->checked("CSIUnit"));
    EXPECT_FALSE(f->checked("CEngUnit"));
    EXPECT_EQ(f->control("COpen").spec.shortcut, "Ctrl+O");
    EXPECT_EQ(f->control("CEngUnit").spec.shortcut, "Ctrl+E");
}

TEST_F(TwoPhaseForm, UnitMenuSetsCaptionsOnly)
{
    // A value is typed before the switch to show that the unit menu changes only captions: pipeId
    // keeps 4.026 unconverted.
    f->setText("pipeId", "4.026");
    f->click("CEngUnit");
    EXPECT_TRUE(f->checked("CEngUnit"));
    EXPECT_FALSE(f->checked("CSIUnit"));
    for (const auto& u : hydraulics::TwoPhaseForm::unitCaptions()) EXPECT_EQ(f->text(u.label), u.eng) << u.label;
    EXPECT_EQ(f->text("Label26"), "cP");
    EXPECT_EQ(f->text("Label28"), "dyne/cm");
    EXPECT_EQ(f->text("pipeId"), "4.026");
    f->click("CSIUnit");
    for (const auto& u : hydraulics::TwoPhaseForm::unitCaptions()) EXPECT_EQ(f->text(u.label), u.si) << u.label;
    // The caption table holds 22 label pairs, each checked against both systems above.
    EXPECT_EQ(hydraulics::TwoPhaseForm::unitCaptions().size(), 22u);
}

TEST_F(TwoPhaseForm, ClearEmptiesTheEighteenInputBoxes)
{
    // Only the inputs that feed the calculation are emptied. Description, the design factor,
    // fittings counts such as welded1, and results such as reynoldNo keep their text.
    f->setText("description", "Wet gas");
    f->setText("vapFlow", "5");
    f->setText("addDrop", "3");
    f->setText("welded1", "2");
    f->setText("reynoldNo", "1234");
    f->click("clear");
    EXPECT_EQ(f->text("vapFlow"), "");
    EXPECT_EQ(f->text("addDrop"), "");
    // spheat starts at "0" by design, and Clear empties even that.
    EXPECT_EQ(f->text("spheat"), "");
    EXPECT_EQ(f->text("molWt"), "");
    EXPECT_EQ(f->text("description"), "Wet gas");
    EXPECT_EQ(f->text("factor"), "1");
    EXPECT_EQ(f->text("welded1"), "2");
    EXPECT_EQ(f->text("reynoldNo"), "1234");
}

TEST_F(TwoPhaseForm, CancelAndExit)
{
    // Cancel brings Form1 back and hides Form4.
    f->click("cancel");
    EXPECT_TRUE(program->form("Form1").visible());
    EXPECT_FALSE(f->visible());
    program->form("MDIForm1").click("CMuk");
    // The main window is hidden before Exit so the test can see that Exit shows it again while
    // hiding Form1 and Form4.
    program->hide("MDIForm1");
    f->click("CExit");
    EXPECT_TRUE(program->form("MDIForm1").visible());
    EXPECT_FALSE(program->form("Form1").visible());
    EXPECT_FALSE(f->visible());
}

TEST_F(TwoPhaseForm, PipeSizeHandBack)
{
    f->click("dia");
    // The Diameter dialog's unit label follows Form4's unit state: mm under SI in Label8, in under
    // English in Label9.
    EXPECT_EQ(program->form("Diameter").text("Label8"), "mm");
    f->click("CEngUnit");
    f->click("dia");
    EXPECT_EQ(program->form("Diameter").text("Label9"), "in");
    Form& d = program->form("Diameter");
    d.setText("pipeId", "102.2604");
    d.click("ok");
    // The diameter handed back is rounded to two decimals: 102.2604 becomes 102.26.
    EXPECT_EQ(f->text("pipeId"), "102.26");
}

TEST_F(TwoPhaseForm, DataFileHas45LinesInItsOrder)
{
    const auto path = tempPath("order.h03");
    // Boxes get v1 to v38 and project fields p39 to p45, so each file line can be matched to its
    // source.
    int k = 1;
    for (const char* box : kFileOrder) f->setText(box, "v" + std::to_string(k++));
    for (const char* field : kProjectFields) project().setText(field, "p" + std::to_string(k++));
    // A result box is filled as well; the expected file has no line for it, so results are not
    // saved.
    f->setText("frictional", "99");
    // The queued answer is the path the save dialog returns.
    ui.answers.push_back(path);
    f->click("CSave");
    std::string expected;
    for (int n = 1; n <= 45; ++n) expected += (n <= 38 ? "v" : "p") + std::to_string(n) + "\r\n";
    EXPECT_EQ(slurp(path), expected);
    ASSERT_FALSE(ui.fileDialogs.empty());
    EXPECT_EQ(ui.fileDialogs.back().title, "Save the File");
    EXPECT_EQ(ui.fileDialogs.back().filter, "Text Files(*.h03)|*.h03");
    std::filesystem::remove(path);
}

TEST_F(TwoPhaseForm, SaveClearOpenRoundTrip)
{
    const auto path = tempPath("roundtrip.h03");
    program->form("MDIForm1").click("CMuk");
    for (const auto& [box, text] : kBase) f->setText(box, text);
    // The description carries non-ASCII bytes. The second save compares byte for byte, so they
    // must survive both the read and the write.
    f->setText("description", "Wet gas \xc2\xb0");
    project().setText("client", "ACME");
    ui.answers.push_back(path);
    f->click("CSave");
    const std::string bytes = slurp(path);
    f->click("clear");
    // Between save and open the method and units are switched, so anything that comes back must
    // come from the file.
    program->form("MDIForm1").click("CBeggs");
    f->click("CEngUnit");
    ui.answers.push_back(path);
    f->click("COpen");
    for (const auto& [box, text] : kBase) EXPECT_EQ(f->text(box), text) << box;
    EXPECT_EQ(f->text("Label3"), "Type2");
    EXPECT_EQ(f->text("Label4"), "Mukherjee and Brill");  // follows the switch the file set
    // The unit captions stay English after Open, since no unit setting is stored in the file.
    EXPECT_EQ(f->text("Label22"), "lb/h");                // the units are not in the file
    EXPECT_EQ(project().text("client"), "ACME");
    const auto again = tempPath("roundtrip2.h03");
    ui.answers.push_back(again);
    f->click("CSave");
    // Saving the opened data again gives a file identical to the first.
    EXPECT_EQ(slurp(again), bytes);
    std::filesystem::remove(path);
    std::filesystem::remove(again);
}

TEST_F(TwoPhaseForm, OpenNamesTheMethodTheSwitchRuns)
{
    // Line 1 steers the calculation: exactly "Type1" is Beggs and Brill, any
    // other text Mukherjee and Brill; the name beside it must say the same.
    const auto path = tempPath("method.h03");
    const struct {
        const char* line1;
        const char* menu;
        const char* name;
    } cases[] = {
        {"Type1", "CMuk", "Beggs and Brill"},   {"Type2", "CBeggs", "Mukherjee and Brill"},
        {"type1", "CBeggs", "Mukherjee and Brill"}, {"Type1 ", "CBeggs", "Mukherjee and Brill"},
        {"", "CBeggs", "Mukherjee and Brill"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("line 1 '") + c.line1 + "'");
        {
            std::ofstream out(path, std::ios::binary);
            out << c.line1 << "\r\n";
        }
        program->form("MDIForm1").click(c.menu);
        ui.answers.push_back(path);
        f->click("COpen");
        EXPECT_EQ(f->text("Label3"), c.line1);
        EXPECT_EQ(f->text("Label4"), c.name);
    }
    // A cancelled Open and a file that cannot be opened leave both captions.
    program->form("MDIForm1").click("CBeggs");
    f->setText("Label3", "Type2");
    // An empty answer stands for a cancelled dialog, which shows no message and changes nothing.
    ui.answers.push_back(std::nullopt);  // cancelled
    f->click("COpen");
    ui.answers.push_back(tempPath("missing.h03"));
    f->click("COpen");
    EXPECT_EQ(f->text("Label3"), "Type2");
    EXPECT_EQ(f->text("Label4"), "Beggs and Brill");
    // Only the unreadable path raises a message; it too leaves both captions as they were.
    EXPECT_EQ(ui.messages.size(), 1u);  // the missing file only
    std::filesystem::remove(path);
}

TEST_F(TwoPhaseForm, ShortAndLongFiles)
{
    const auto path = tempPath("short.h03");
    {
        std::ofstream out(path, std::ios::binary);
        // The file has 44 lines, one short of 45.
        for (int n = 1; n <= 44; ++n) out << "L" << n << "\r\n";
    }
    project().setText("date2", "old");
    ui.answers.push_back(path);
    f->click("COpen");
    EXPECT_EQ(f->text("Label3"), "L1");
    EXPECT_EQ(f->text("additionalk"), "L38");
    EXPECT_EQ(project().text("chkd"), "L44");
    // The 45th field, date2, is emptied even though it held "old": missing lines clear their
    // fields.
    EXPECT_EQ(project().text("date2"), "");
    {
        std::ofstream out(path, std::ios::binary);
        // The file has 46 lines ending in LF only. LF endings are accepted, and the 46th line is
        // ignored.
        for (int n = 1; n <= 46; ++n) out << "M" << n << "\n";
    }
    ui.answers.push_back(path);
    f->click("COpen");
    EXPECT_EQ(project().text("date2"), "M45");
    std::filesystem::remove(path);
}

TEST_F(TwoPhaseForm, ReportRowsStandAtTheirPositions)
{
    f->setText("description", "Wet gas");
    f->setText("vapFlow", "5000");
    f->setText("liqFlow", "20000");
    f->setText("hydrostatic", "5.61");
    f->setText("totalk", "25.81");
    f->click("CEngUnit");
    f->click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    const RecordingCanvas& c = *ui.documents[0];
    RecordingCanvas metrics;
    metrics.setFont("Arial", 9, false);
    // Column positions use the average character width of Arial 9, the font the report is expected
    // to use.
    const double col = metrics.averageCharWidth();
    // Maps a 1-based text column to its left edge, so column 1 is at 0 and column 85 is at 84
    // widths.
    auto x = [&](int column) { return (column - 1) * col; };

    const auto* title = c.findText("       PRESSURE DROP CALCULATION FOR TWOPHASE FLUID");
    ASSERT_NE(title, nullptr);
    EXPECT_DOUBLE_EQ(title->x1, x(20));
    EXPECT_DOUBLE_EQ(title->y1, 2 * metrics.lineHeight());

    // Row n sits at 700 + 250(n − 1). The second branch continues the same step, since 700 + 250 ×
    // 50 = 13200 for row 51, and row 58 lands at 14950.
    for (int n = 1; n <= 58; ++n) {
        const double y = n <= 50 ? 700 + 250.0 * (n - 1) : 13200 + 250.0 * (n - 51);
        const auto* num = textAt(c, " " + std::to_string(n), y);
        ASSERT_NE(num, nullptr) << n;
        EXPECT_DOUBLE_EQ(num->x1, x(3)) << n;
    }
    struct Cell {
        const char* text;
        double y;
        int column;
    };
    // Labels start at column 15, units at 60 and values at 85. The units shown here (lb/h,
    // Btu/(lb-F), in, psi, psig, ft/s) follow the English switch. "Beggs and Brill" comes from the
    // fixture's CBeggs click.
    const Cell cells[] = {
        {"***** I N P U T   D A T A *****", 700, 50},
        {"DESCRIPTION", 950, 15},
        {"Wet gas", 1200, 60},
        {"Mass flow rate (vapour/ liquid)", 1700, 15},
        {"lb/h", 1700, 60},
        {"5000", 1700, 85},
        {"Vapour specific heat", 2700, 15},
        {"Btu/(lb-F)", 2700, 60},
        {"cP", 2950, 60},
        {"Length of pipe/ elevation cahnge (up is +ve)", 3700, 15},
        {"in", 4200, 60},
        {"Additional K", 8700, 15},
        {"*****  R E S U L T S *****", 8950, 50},
        {"Total K", 9950, 15},
        {"25.81", 9950, 85},
        {"Calculation method", 10200, 15},
        {"Beggs and Brill", 10200, 85},
        {"PRESSURE DROP ******************", 11450, 15},
        {"Acceleration/ hydrostatic head", 11700, 15},
        {"psi", 11700, 60},
        {"psig", 12450, 60},
        {"ft/s", 12950, 60},
    };
    for (const auto& cell : cells) {
        const auto* item = textAt(c, cell.text, cell.y);
        ASSERT_NE(item, nullptr) << cell.text;
        EXPECT_DOUBLE_EQ(item->x1, x(cell.column)) << cell.text;
    }
    // Pairs: first value, " / ", second value, one after the other.
    const auto* slash = textAt(c, " / ", 1700);
    ASSERT_NE(slash, nullptr);
    EXPECT_GT(slash->x1, x(85));
    EXPECT_NE(textAt(c, "20000", 1700), nullptr);
    EXPECT_NE(textAt(c, "5.61", 11700), nullptr);
    // The date line sits at 15400, below row 58.
    EXPECT_NE(textAt(c, "Date and time:", 15400), nullptr);
}
