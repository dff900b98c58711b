// Orifice-plate form through the test driver: sizing, navigation, unit
// items, data file and report.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "shell/core/canvas.h"
#include "shell/core/ui.h"
#include "tools/formdriver/shell_target.h"

// Factory for the whole program. Each run and each direct test builds a fresh instance, so no
// state carries over between scripts.
std::unique_ptr<shell::Program> makeMorluneProgram(shell::Ui&);

namespace {

// Runs a script on a fresh program and turns its output into a map from "Form.box" to text. A
// later line for the same key overwrites an earlier one, so the final value wins. Message lines
// are checked first, so their text is never split at '='. They are joined with "|" under the
// single key "message".
std::map<std::string, std::string> run(const std::string& script)
{
    auto target = driver::shellTarget(&makeMorluneProgram);
    std::istringstream in(script);
    std::ostringstream out, err;
    // A non-zero exit is reported but not fatal, so the map is still returned and the field checks
    // still run.
    EXPECT_EQ(driver::runScript(*target, in, out, err), 0) << err.str();
    std::map<std::string, std::string> m;
    std::istringstream lines(out.str());
    std::string line;
    while (std::getline(lines, line)) {
        const auto eq = line.find('=');
        if (line.rfind("message: ", 0) == 0) m["message"] += line.substr(9) + "|";
        else if (eq != std::string::npos) m[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return m;
}

// One hand-worked case. The script fills Form2 and clicks Calculate, and expected maps box names,
// without the "Form2." prefix, to the exact displayed text.
struct SizingCase {
    const char* name;
    std::string script;
    std::map<std::string, std::string> expected;
};

// Worked step by step from the ISO 5167 sizing (Stolz coefficient, damped
// iteration with 15-digit read-backs of C, e and Fa, Reynolds number
// rounded to a whole number before use). First case, SI corner taps, vapour:
//   P1 = 500 + 101.3 = 601.3 kPa; A = 10000/(0.1264467*102.26^2*sqrt5*sqrt25)
//   = 0.338244...; v = (10000/5)/(3.14159/4*0.10226^2)/3600 = 67.64 m/s;
//   Re = 102.26*67.64..*5/0.012 = 2882179; start b = (1+(0.6/A)^2)^-1/4;
//   12 passes to |b - b'| < 1e-4: b = 0.8832, C = 0.55282, e = 0.98008,
//   Fa = 1 + 2/(1-b^4)(1.71e-5 - b^4 1.2e-5)(50-20) = 1.00150; d = 90.312 mm.
const SizingCase kCases[] = {
    {"SI corner vapour",
     "click MDIForm1.CCorner\nForm2.massflow=10000\nForm2.minFlow=5000\nForm2.pipeDia=102.26\n"
     "Form2.pressure=500\nForm2.prDrop=25\nForm2.density=5\nForm2.temperature=50\nForm2.viscosity=0.012\n"
     "Form2.spheatratio=1.3\nForm2.compressibility=0.98\nclick Form2.Calculate\n",
     {{"velocity", "67.64"}, {"reynoldNo", "2882179"}, {"discCoff", "0.55282"}, {"expCoeff", "0.98008"},
      {"expfact", "1.00150"}, {"betaratio", "0.8832"}, {"orificedia", "90.312"}, {"nonrecDrop", "8.214"},
      {"minDrop", "6.250"}, {"minthk", "3.175"}, {"uncertain", "1.2379"}, {"minuncertain", "1.2501"}}},
    {"English flange liquid, small pipe",
     "click MDIForm1.CFlange\nclick Form2.CEngUnit\nForm2.Combo1=Liquid\nForm2.massflow=20000\n"
     "Form2.minFlow=10000\nForm2.pipeDia=4.026\nForm2.pressure=100\nForm2.prDrop=3\nForm2.density=62.4\n"
     "Form2.temperature=100\nForm2.viscosity=1\nclick Form2.Calculate\n",
     {{"velocity", "1.01"}, {"reynoldNo", "31374"}, {"discCoff", "0.59967"}, {"expCoeff", "1.00000"},
      {"expfact", "1.00061"}, {"betaratio", "0.2818"}, {"orificedia", "1.134"}, {"nonrecDrop", "2.727"},
      {"minDrop", "0.750"}, {"minthk", "0.125"}, {"uncertain", "1.2889"}, {"minuncertain", "1.2900"},
      {"spheatratio", "N/A"}, {"compressibility", "N/A"}}},
    // Flange taps at exactly 58.4 mm take k = 0.09; T = Tref gives Fa = 1;
    // minimum flow = design flow gives equal differentials and accuracies.
    {"SI flange at 58.4 mm, reference temperature",
     "click MDIForm1.CFlange\nForm2.massflow=10000\nForm2.minFlow=10000\nForm2.pipeDia=58.4\n"
     "Form2.pressure=500\nForm2.prDrop=25\nForm2.density=5\nForm2.temperature=20\nForm2.viscosity=0.012\n"
     "Form2.spheatratio=1.3\nclick Form2.Calculate\n",
     {{"velocity", "207.40"}, {"reynoldNo", "5046774"}, {"discCoff", "0.76766"}, {"expCoeff", "0.97699"},
      {"expfact", "1.00000"}, {"betaratio", "0.9697"}, {"orificedia", "56.632"}, {"nonrecDrop", "2.627"},
      {"minDrop", "25.000"}, {"minthk", "3.175"}, {"uncertain", "1.3907"}, {"minuncertain", "1.3907"}}},
    // English D and D/2 taps, vapour: h = 5 * 2.036021 * 13.57 inH2O, the
    // accuracy converted to SI with 25.4 mm/in, 16.019 and 6.894 kPa/psi.
    {"English D and D/2 vapour",
     "click MDIForm1.CDtaps\nclick Form2.CEngUnit\nForm2.massflow=20000\nForm2.minFlow=8000\n"
     "Form2.pipeDia=6.065\nForm2.pressure=150\nForm2.prDrop=5\nForm2.density=0.6\nForm2.temperature=120\n"
     "Form2.viscosity=0.011\nForm2.spheatratio=1.28\nclick Form2.Calculate\n",
     {{"velocity", "46.15"}, {"reynoldNo", "1893331"}, {"discCoff", "0.60395"}, {"expCoeff", "0.98968"},
      {"expfact", "1.00101"}, {"betaratio", "0.5176"}, {"orificedia", "3.139"}, {"nonrecDrop", "3.59"},
      {"minDrop", "0.800"}, {"minthk", "0.125"}, {"uncertain", "1.2586"}, {"minuncertain", "1.2656"}}},
};

TEST(OrificePlateSizing, HandWorkedCases)
{
    for (const auto& c : kCases) {
        auto out = run(c.script);
        // Comparing strings checks display rounding as well as value. out[...] yields "" for a box
        // never printed, so that fails unless an empty result is expected.
        for (const auto& [box, value] : c.expected) EXPECT_EQ(out["Form2." + box], value) << c.name << " " << box;
        // Any message box during one of these sizings fails the case.
        EXPECT_EQ(out.count("message"), 0u) << c.name;
    }
}

TEST(OrificePlateSizing, NoTappingKeepsSizingBoxesAndEmptyInputsNeverCrash)
{
    // Form2's Calculate is clicked with every input empty and no tapping item chosen for it. The
    // expectations pin that beta and diameter stay empty while the later results are still
    // written.
    auto out = run("click MDIForm1.CRestriction\nclick Form2.Calculate\n");
    EXPECT_EQ(out["Form2.betaratio"], "");
    EXPECT_EQ(out["Form2.orificedia"], "");
    EXPECT_EQ(out["Form2.nonrecDrop"], "0");  // FormatResult of an empty text
    EXPECT_EQ(out["Form2.minthk"], "3.175");  // failed diameter takes the first row
}

TEST(OrificePlateForm, TappingItemsWriteTypeAndWords)
{
    // Choosing another tapping after typing keeps the massflow text. Switching changes only the
    // type and caption labels.
    auto out = run("click MDIForm1.CFlange\nForm2.massflow=12\nclick MDIForm1.CCorner\n");
    EXPECT_EQ(out["Form2.Label26"], "Type1");
    EXPECT_EQ(out["Form2.Label40"], "Orifice Corner Taps");
    EXPECT_EQ(out["Form2.massflow"], "12");
    out = run("click MDIForm1.CDtaps\n");
    EXPECT_EQ(out["Form2.Label26"], "Type3");
    EXPECT_EQ(out["Form2.Label40"], "Orifice 1d 1/2d Taps");
}

TEST(OrificePlateForm, FluidStateClearAndUnits)
{
    // Clear after choosing Liquid empties the vapour-only box, keeps the fluid state and leaves
    // the orifice coefficient at its SI text 0.0000171.
    auto out = run("click MDIForm1.CCorner\nForm2.Combo1=Liquid\nclick Form2.Clear\n");
    EXPECT_EQ(out["Form2.spheatratio"], "");
    EXPECT_EQ(out["Form2.Label5"], "Liquid");
    EXPECT_EQ(out["Form2.exporifice"], "0.0000171");
    // Switching to English units keeps the typed flow as 1000, relabels the unit captions and
    // rewrites both coefficients in E notation.
    out = run("click MDIForm1.CCorner\nForm2.massflow=1000\nclick Form2.CEngUnit\n");
    EXPECT_EQ(out["Form2.massflow"], "1000");
    EXPECT_EQ(out["Form2.Label17"], "lb/h");
    EXPECT_EQ(out["Form2.Label21"], "F");
    EXPECT_EQ(out["Form2.Label24"], "/ F");
    EXPECT_EQ(out["Form2.exporifice"], "9.5E-06");
    EXPECT_EQ(out["Form2.exppipe"], "6.7E-06");
    // Choosing SI explicitly also writes the coefficients in E notation, unlike the fixed-point
    // text that Clear leaves.
    out = run("click MDIForm1.CCorner\nclick Form2.CSIUnit\n");
    EXPECT_EQ(out["Form2.exporifice"], "1.71E-05");
    EXPECT_EQ(out["Form2.exppipe"], "1.2E-05");
}

TEST(OrificePlateForm, PipeSizeHandBackFillsBothForms)
{
    // Opening the pipe-size form and pressing ok with nothing entered writes 0 into the pipe
    // diameter of both Form2 and Form3.
    auto out = run("click MDIForm1.CCorner\nclick Form2.Command1\nclick Diameter.ok\n");
    EXPECT_EQ(out["Form2.pipeDia"], "0");
    EXPECT_EQ(out["Form3.pipeDia"], "0");
    EXPECT_EQ(out["Diameter.Label8"], "mm");
}


TEST(OrificePlateFile, RoundTripAndReport)
{
    shell::ScriptUi ui;
    auto program = makeMorluneProgram(ui);
    program->start();
    program->form("MDIForm1").click("CCorner");
    shell::Form& f = program->form("Form2");
    const char* boxes[] = {"massflow", "minFlow", "pipeDia", "pressure", "prDrop", "density",
                           "temperature", "viscosity", "spheatratio", "compressibility"};
    int i = 0;
    // Each box gets a distinct value, 1.5, 2.5 and so on up to 10.5, in list order, so a line
    // shifted in the file would show up.
    for (const char* b : boxes) f.setText(b, std::to_string(++i) + ".5");
    // An exponent form checks that the text survives the round trip as typed rather than being
    // reformatted.
    f.setText("compressibility", "1E-05");
    program->form("Project").setText("client", "ACME");
    const std::string path = ::testing::TempDir() + "morlune_test.fl1";
    // Each file dialog takes the next queued answer, so a path is pushed before Save and again
    // before Open.
    ui.answers.push_back(path);
    f.click("CSave");
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // Lines end in CRLF, and massflow is written first, then minFlow.
    EXPECT_EQ(bytes.substr(0, 10), "1.5\r\n2.5\r\n");
    // The boxes are emptied so the checks below can pass only if Open restored them. The Project
    // client read back shows that project fields travel in the same file.
    for (const char* b : boxes) f.setText(b, "");
    ui.answers.push_back(path);
    f.click("COpen");
    EXPECT_EQ(f.text("massflow"), "1.5");
    EXPECT_EQ(f.text("compressibility"), "1E-05");
    EXPECT_EQ(program->form("Project").text("client"), "ACME");
    std::remove(path.c_str());

    f.click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    const auto& doc = *ui.documents[0];
    const auto* title = doc.findText("DESIGN OF FLOW ELEMENT");
    ASSERT_NE(title, nullptr);
    EXPECT_NE(doc.findText("***** I N P U T   D A T A *****"), nullptr);
    const auto* banner = doc.findText("*****R E S U L T S *****");
    ASSERT_NE(banner, nullptr);
    // Positions follow 1000 + 300·(row − 2): the banner at 5500 is row 17, Design flow at 1900 is
    // row 5, the client at 13600 is row 44 and 14800 is row 48.
    EXPECT_EQ(banner->y1, 5500);
    const auto* flow = doc.findText("Design flow");
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->y1, 1900);
    const auto* client = doc.findText("ACME");
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->x1, 5800);
    EXPECT_EQ(client->y1, 13600);
    EXPECT_NE(doc.findText("Orifice Corner Taps"), nullptr);
    const auto row48 = doc.textsAt(14800);
    EXPECT_FALSE(row48.empty());
}

}  // namespace

namespace {

// A vapour at 0 kPag: the accuracy's expansibility divides by the gauge
// pressure and fails, so both accuracy boxes keep their previous text;
// the sizing itself (absolute pressure) goes on.
TEST(OrificePlateAccuracy, ZeroGaugePressureVapourKeepsAccuracyText)
{
    auto out = run("click MDIForm1.CCorner\nForm2.uncertain=old\nForm2.minuncertain=old2\nForm2.massflow=10000\n"
                   "Form2.minFlow=5000\nForm2.pipeDia=102.26\nForm2.pressure=0\nForm2.prDrop=25\nForm2.density=5\n"
                   "Form2.temperature=50\nForm2.viscosity=0.012\nForm2.spheatratio=1.3\nclick Form2.Calculate\n");
    // The texts typed before Calculate must survive. The Reynolds number equals the first
    // hand-worked case, whose inputs differ only in pressure and compressibility.
    EXPECT_EQ(out["Form2.uncertain"], "old");
    EXPECT_EQ(out["Form2.minuncertain"], "old2");
    EXPECT_EQ(out["Form2.reynoldNo"], "2882179");
    EXPECT_NE(out["Form2.betaratio"], "");
}

}  // namespace
