// Restriction-orifice form through the test driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "shell/core/ui.h"
#include "tools/formdriver/shell_target.h"

// Factory for the whole program. Each run and each direct test builds a fresh instance.
std::unique_ptr<shell::Program> makeMorluneProgram(shell::Ui&);

namespace {

// Unlike the orifice-plate helper, this one gives message lines no key of their own. Every line
// containing '=' is split at its first '=', and a later line for the same key overwrites an
// earlier one.
std::map<std::string, std::string> run(const std::string& script)
{
    auto target = driver::shellTarget(&makeMorluneProgram);
    std::istringstream in(script);
    std::ostringstream out, err;
    EXPECT_EQ(driver::runScript(*target, in, out, err), 0) << err.str();
    std::map<std::string, std::string> m;
    std::istringstream lines(out.str());
    std::string line;
    while (std::getline(lines, line)) {
        const auto eq = line.find('=');
        if (eq != std::string::npos) m[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return m;
}

// The shared SI vapour script, varying only the outlet pressure. Gasket diameter 114 feeds the
// blank thickness, which gives 4.204 mm in each vapour case that checks it.
std::string vapour(const std::string& outlet)
{
    return "click MDIForm1.CRestriction\nForm3.massflow=10000\nForm3.inpressure=1000\nForm3.outpressure=" + outlet +
           "\nForm3.pipeDia=102.26\nForm3.density=8\nForm3.temperature=40\nForm3.viscosity=0.012\n"
           "Form3.spheatratio=1.3\nForm3.compressibility=0.95\nForm3.gasket1=114\nclick Form3.Calculate\n";
}

// One hand-worked case. expected maps Form3 box names, without the prefix, to the exact displayed
// text.
struct Case {
    const char* name;
    std::string script;
    std::map<std::string, std::string> expected;
};

// Critical case, SI: P1 = 1101.3 kPa; Pc = 1101.3 (2/2.3)^(1.3/0.3) - 101.3
// = 499.7 kPag > 100, so C = 0.83932; MW = 8*22.4*101.3*313*0.95/(273*1101.3),
// Y = (2/2.3)^(2.3/0.3), X = P1 sqrt(k/Z Y) sqrt(SG/313),
// d0 = sqrt(10000/(0.1668762*0.83932)/X) = 46.13 mm, beta = d0/D = 0.4511,
// d = d0/sqrt(1 + 0.65 Y beta^4) = 45.917 mm. Blank thickness
// 114 sqrt(3*1000/(16*137900*1)) = 4.204 mm > 3.175 mm.
const Case kCases[] = {
    {"critical vapour", vapour("100"),
     {{"discCoff", "0.83932"}, {"betaratio", "0.4511"}, {"orificedia", "45.917"}, {"minthk", "4.204"},
      {"Label36", "The flow is critical"}, {"critpressure", "499.7"}, {"expCoeff", ""}, {"expfact", ""}}},
    {"sub-critical vapour", vapour("800"),
     {{"discCoff", "0.60369"}, {"betaratio", "0.5626"}, {"orificedia", "57.532"}, {"minthk", "4.204"},
      {"Label36", "The flow is non-critical"}, {"critpressure", "499.7"}, {"expCoeff", "0.9378"},
      {"expfact", "1.0007"}}},
    // A liquid on a fresh form: no critical pressure, so both expansion
    // boxes are emptied; no gasket diameter gives the table thickness.
    {"English liquid",
     "click MDIForm1.CRestriction\nclick Form3.CEngUnit\nForm3.Combo1=Liquid\nForm3.massflow=50000\n"
     "Form3.inpressure=150\nForm3.outpressure=50\nForm3.pipeDia=3.068\nForm3.density=62.4\n"
     "Form3.temperature=100\nForm3.viscosity=1\nclick Form3.Calculate\n",
     {{"discCoff", "0.59798"}, {"betaratio", "0.2438"}, {"orificedia", "0.748"}, {"minthk", "0.125"},
      {"Label36", "N/A"}, {"critpressure", ""}, {"expCoeff", ""}, {"expfact", ""}, {"stress", "20000"}}},
    // English critical: Pc = 314.696 (2/2.25)^5 - 14.696 = 159.9 psig > 20;
    // blank 5.87 sqrt(3*300/(16*20000)) + 0.312 = 0.623 in > 0.125 in.
    {"English critical vapour",
     "click MDIForm1.CRestriction\nclick Form3.CEngUnit\nForm3.massflow=20000\nForm3.inpressure=300\n"
     "Form3.outpressure=20\nForm3.pipeDia=4.026\nForm3.density=0.9\nForm3.temperature=150\n"
     "Form3.viscosity=0.011\nForm3.spheatratio=1.25\nForm3.compressibility=0.9\nForm3.gasket1=5.87\n"
     "Form3.groove=0.312\nclick Form3.Calculate\n",
     {{"discCoff", "0.83932"}, {"betaratio", "0.3152"}, {"orificedia", "1.268"}, {"minthk", "0.623"},
      {"Label36", "The flow is critical"}, {"critpressure", "159.9"}, {"expCoeff", ""}, {"expfact", ""}}},
    // The rounded critical pressure equals the outlet pressure: the type
    // reads critical, the sizing is the iteration and both factors show.
    {"critical pressure equal to outlet", vapour("499.7"),
     {{"discCoff", "0.60220"}, {"betaratio", "0.4766"}, {"orificedia", "48.735"}, {"minthk", "4.204"},
      {"Label36", "The flow is critical"}, {"critpressure", "499.7"}, {"expCoeff", "0.8504"},
      {"expfact", "1.0007"}}},
    // Equal pressures: the flow term fails, beta 0 after one pass.
    {"equal pressures", vapour("1000"), {{"betaratio", "0.0000"}, {"orificedia", "0.000"}}},
};

TEST(RestrictionOrificeSizing, HandWorkedCases)
{
    for (const auto& c : kCases) {
        auto out = run(c.script);
        // A box never printed reads as "", so the cases that expect empty expansion or
        // critical-pressure boxes rely on the box being printed empty.
        for (const auto& [box, value] : c.expected) EXPECT_EQ(out["Form3." + box], value) << c.name << " " << box;
    }
}

TEST(RestrictionOrificeForm, UnitsClearAndNavigation)
{
    // After CSIUnit and Clear, stress holds the SI value 137900 rather than the typed 5, massflow
    // is empty and quality reads 1. Cancel then leaves these texts readable.
    auto out = run("click MDIForm1.CRestriction\nForm3.stress=5\nForm3.massflow=7\nclick Form3.CSIUnit\n"
                   "click Form3.Clear\nclick Form3.Cancel\n");
    EXPECT_EQ(out["Form3.stress"], "137900");
    EXPECT_EQ(out["Form3.massflow"], "");
    EXPECT_EQ(out["Form3.quality"], "1");
    EXPECT_EQ(out["Form3.Label22"], "\u00b0C");
}

}  // namespace

#include <cstdio>
#include <fstream>

#include "shell/core/canvas.h"
#include "shell/core/program.h"

namespace {

TEST(RestrictionOrificeFile, ShortFileEmptiesMissingLinesAndReportRows)
{
    shell::ScriptUi ui;
    auto program = makeMorluneProgram(ui);
    program->start();
    program->form("MDIForm1").click("CRestriction");
    shell::Form& f = program->form("Form3");
    program->form("Project").setText("calc", "C-7");
    // N/A and a groove depth of 1.5 check that non-numeric and optional inputs are saved exactly
    // as shown.
    f.setText("spheatratio", "N/A");
    f.setText("groove", "1.5");
    const std::string path = ::testing::TempDir() + "morlune_test.fl2";
    ui.answers.push_back(path);
    f.click("CSave");
    {
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        // 22 lines: 15 inputs and the seven project fields.
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 22);
        // The sequence pins the save order: N/A, an empty box, both expansion coefficients, stress
        // 137900, another empty box, groove 1.5 and quality 1.
        EXPECT_NE(bytes.find("\r\nN/A\r\n\r\n0.0000171\r\n0.000012\r\n137900\r\n\r\n1.5\r\n1\r\n"), std::string::npos);
    }
    {
        // A two-line file replaces the saved one. This checks that a short file empties every
        // later input and the project fields instead of keeping the old text.
        std::ofstream out(path, std::ios::binary);
        out << "1\r\n2\r\n";
    }
    ui.answers.push_back(path);
    f.click("COpen");
    EXPECT_EQ(f.text("massflow"), "1");
    EXPECT_EQ(f.text("inpressure"), "2");
    EXPECT_EQ(f.text("quality"), "");
    EXPECT_EQ(program->form("Project").text("calc"), "");
    std::remove(path.c_str());

    // With groove set to 3, its row prints at 5500 (row 17). That pushes the results banner to
    // 6100 (row 19) and Type of flow to 8500 (row 27). The date line follows the style's fixed
    // 15400.
    f.setText("groove", "3");
    f.click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    const auto& doc = *ui.documents[0];
    ASSERT_NE(doc.findText("DESIGN OF RESTRICTION ORIFICE"), nullptr);
    const auto* groove = doc.findText("Groove depth (E)");
    ASSERT_NE(groove, nullptr);
    EXPECT_EQ(groove->y1, 5500);
    const auto* banner = doc.findText("*****R E S U L T S *****");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->y1, 6100);
    const auto* flowType = doc.findText("Type of flow");
    ASSERT_NE(flowType, nullptr);
    EXPECT_EQ(flowType->y1, 8500);
    const auto* dateLine = doc.findText("Date and time:");
    ASSERT_NE(dateLine, nullptr);
    EXPECT_EQ(dateLine->y1, 15400);
}

TEST(ReferenceTables, ButtonsOpenAndOkHides)
{
    // The driver script opens both tables and presses their OK buttons, then checks that Form3
    // still names itself Restriction Orifice.
    auto out = run("click MDIForm1.CCorner\nclick Form2.Command2\nclick Expansion.Command1\n"
                   "click MDIForm1.CRestriction\nclick Form3.Command2\nclick Gasket.Command1\n");
    EXPECT_EQ(out["Form3.Label2"], "Restriction Orifice");
    shell::ScriptUi ui;
    auto program = makeMorluneProgram(ui);
    program->start();
    program->form("MDIForm1").click("CCorner");
    program->form("Form2").click("Command2");
    EXPECT_TRUE(program->form("Expansion").visible());
    // MDIForm1 is hidden first so the two OK buttons can be told apart: the expansion OK leaves it
    // hidden, while the gasket OK shows it again.
    program->hide("MDIForm1");
    program->form("Expansion").click("Command1");
    EXPECT_FALSE(program->form("Expansion").visible());
    EXPECT_FALSE(program->form("MDIForm1").visible());  // the expansion OK only hides
    program->form("MDIForm1").click("CRestriction");
    program->form("Form3").click("Command2");
    program->hide("MDIForm1");
    program->form("Gasket").click("Command1");
    EXPECT_FALSE(program->form("Gasket").visible());
    EXPECT_TRUE(program->form("MDIForm1").visible());
    // None of the clicks above has created stress, yet form() still returns it, carrying the
    // table's caption.
    EXPECT_FALSE(program->existing("stress"));  // nothing opens it
    EXPECT_EQ(program->form("stress").caption(), "Allowable Stress (kPag)");
}

TEST(Navigation, CancelBringsIntroBackExitDoesNot)
{
    shell::ScriptUi ui;
    auto program = makeMorluneProgram(ui);
    program->start();
    // Form1 is visible at start, and choosing a menu item hides it. CExit on Form3 leaves Form1
    // hidden, while Cancel on Form2 brings it back. After CFlange, Label26 reads Type2, between
    // corner's Type1 and D taps' Type3.
    EXPECT_TRUE(program->form("Form1").visible());
    program->form("MDIForm1").click("CRestriction");
    EXPECT_FALSE(program->form("Form1").visible());
    program->form("Form3").click("CExit");
    EXPECT_FALSE(program->form("Form3").visible());
    EXPECT_FALSE(program->form("Form1").visible());
    program->form("MDIForm1").click("CFlange");
    program->form("Form2").click("Cancel");
    EXPECT_TRUE(program->form("Form1").visible());
    EXPECT_FALSE(program->form("Form2").visible());
    EXPECT_EQ(program->form("Form2").text("Label26"), "Type2");
}

}  // namespace
