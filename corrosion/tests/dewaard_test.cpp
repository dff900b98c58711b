// de Waard form: 1993 and 1995 rates through the driver, the water option,
// units, Clear, the hydraulic-diameter button, the .cor1 file and the report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/core/program.h"
#include "test_util.h"

using corrosion::testing::runDriver;
using namespace shell;

namespace {

// One golden case: extra script lines, which model menu item to click, whether English units are
// switched on first, and the expected box texts keyed by control name without the "Form3." prefix.
struct Case {
    const char* name;
    std::string script;  // after the model item and the common inputs
    bool model93;
    bool english;
    std::map<std::string, std::string> expected;
};

// Builds the inputs shared by every golden case. The English set clicks CEngUnit before typing, so
// the numbers are read as psig and °F; 140 °F is 60 °C, and the English cases expect the same
// fugacity of 0.935 as SI.
std::string common(bool english)
{
    if (english)
        return "click Form3.CEngUnit\nForm3.pressure=725.374\nForm3.temperature=140\nForm3.cdioxide=2\n"
               "Form3.hsulphide=0\nForm3.life=20\nForm3.glycol=0\n";
    return "Form3.pressure=5000\nForm3.temperature=60\nForm3.cdioxide=2\nForm3.hsulphide=0\nForm3.life=20\n"
           "Form3.glycol=0\n";
}

}  // namespace

// SI, 5000 kPag, 60 C, 2 % CO2, condensed water, 1993 model, worked by hand:
//   Pbar = 51.013; a = 10^(0.67 x 51.013 (0.0031 - 1.4/333)) = 0.91679;
//   f = 51.013 a 2/100 = 0.935342 bar; Ts = 2400/(6.7 + 0.44 log f) - 273
//   = 85.893 C > 60: Td = 60, no loop. pHc = 3.82 + 0.2304 - 0.5 log f = 4.06491
//   calcph = pHc, pH factor 1; glycol factor 1 (inhibitor 90)
//   basecorr = 10^(5.8 - 1710/333 + 0.29097 ln f) = 4.41993 mm/y
//   allowance 20 x 4.41993 = 88.3987; with inhibitor 0.1 x 4.41993 + 0.09 = 0.53199
//   1995: X = 0.078 + 0.41 log f - 0.34 pH; Vr = 10^(6.23 - 1119/333 + X) = 35.7822;
//   Vm = 2.45 f 2^0.8 / 0.2^0.2 = 5.50497; rate 1/(1/Vr + 1/Vm) = 4.77097
TEST(DeWaardCalculate, GoldenCases)
{
    // Only the listed boxes are checked, so each case names just the outputs its inputs change.
    // The 1995 cases expect basecorr 0, and the 1993 cases expect reaccorr and masscorr 0.
    const Case cases[] = {
        {"SI 93", "", true, false,
         {{"fugacity", "0.935"}, {"tempscale", "85.9"}, {"dtemp", "60"}, {"calcph", "4.065"}, {"phfactor", "1"},
          {"glycolfact", "1"}, {"basecorr", "4.42"}, {"reaccorr", "0"}, {"masscorr", "0"},
          {"wnoinhrate", "4.4199"}, {"wnoinhall", "88.3987"}, {"winhrate", "0.532"}, {"winhall", "10.6399"},
          {"velocity", "0"}, {"hdiameter", "0"}, {"mitcorr", "0.1"},
          {"Label59", "2. NACE guideline not required for material selection"}}},
        {"SI 95", "Form3.velocity=2\nForm3.hdiameter=0.2\n", false, false,
         {{"fugacity", "0.935"}, {"phfactor", "1"}, {"basecorr", "0"}, {"reaccorr", "35.782"},
          {"masscorr", "5.505"}, {"wnoinhrate", "4.771"}, {"wnoinhall", "95.4194"}, {"winhrate", "0.5671"},
          {"winhall", "11.3419"}, {"velocity", "2"}, {"hdiameter", "0.2"}}},
        // 90 C: Ts below the operating temperature, the loop at Ts.
        {"SI 93 at 90 C", "Form3.temperature=90\n", true, false,
         {{"fugacity", "0.958"}, {"tempscale", "85.7"}, {"dtemp", "85.6"}, {"basecorr", "10.449"}}},
        {"SI 93 formation water", "Form3.Combo1=Formation\nForm3.tds=50000\nForm3.bicarbonate=500\n"
                                  "Form3.glycol=50\nForm3.inhibitor=0\n",
         true, false,
         {{"calcph", "5.739"}, {"phfactor", "0.505"}, {"glycolfact", "0.33"}, {"wnoinhrate", "0.7369"},
          {"winhrate", "0.7369"}}},
        // Actual pH above pHc: 10^(-0.13 (5.5 - 4.06491)^1.6) = 0.58653; below: 10^(0.32 (4.06491 - 3.5)).
        {"SI 93 actual pH 5.5", "Form3.actph=5.5\n", true, false,
         {{"calcph", "5.5"}, {"phfactor", "0.587"}, {"wnoinhrate", "2.5924"}}},
        {"SI 93 actual pH 3.5", "Form3.actph=3.5\n", true, false,
         {{"calcph", "3.5"}, {"phfactor", "1.516"}, {"wnoinhrate", "6.7018"}}},
        {"SI 93 H2S", "Form3.hsulphide=1000\n", true, false,
         {{"Label59", "2. Material selection should be according to NACE guideline"}}},
        {"English 93", "", true, true,
         {{"fugacity", "0.935"}, {"tempscale", "186.6"}, {"dtemp", "140"}, {"basecorr", "0.174"},
          {"wnoinhrate", "0.174"}, {"wnoinhall", "3.4803"}, {"winhrate", "0.021"}, {"winhall", "0.42"},
          {"mitcorr", "0.004"}}},
        {"English 95", "Form3.velocity=6.562\nForm3.hdiameter=0.6562\n", false, true,
         {{"reaccorr", "1.409"}, {"masscorr", "0.217"}, {"wnoinhrate", "0.1878"}, {"wnoinhall", "3.7568"},
          {"winhrate", "0.0224"}, {"winhall", "0.4477"}, {"velocity", "6.562"}, {"hdiameter", "0.6562"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The model menu item comes first so that Form3 opens with the chosen model, then the
        // shared inputs, then the case's extra lines; Calculate is always the last line, so it
        // reads every input in place.
        const std::string script = std::string("click MDIForm1.") + (c.model93 ? "CCorrosion93" : "CCorrosion95") +
                                   "\n" + common(c.english) + c.script + "click Form3.Calculate\n";
        const auto r = runDriver(script);
        EXPECT_EQ(r.failures, 0) << r.errors;
        EXPECT_TRUE(r.messages.empty());
        // r[...] returns the control's final text after the whole script has run, so later clicks
        // in a script overwrite what the earlier ones wrote.
        for (const auto& [box, value] : c.expected) EXPECT_EQ(r["Form3." + box], value) << box;
    }
}

TEST(DeWaardCalculate, FailuresKeepTexts)
{
    // Zero velocity in the 1995 model: the rate line divides by zero and keeps
    // its previous text.
    std::string s = "click MDIForm1.CCorrosion95\n" + common(false) +
                    "Form3.velocity=2\nForm3.hdiameter=0.2\nclick Form3.Calculate\n"
                    "Form3.velocity=0\nclick Form3.Calculate\n";
    // The first Calculate with velocity 2 sets wnoinhrate to 4.771. The second one, with velocity
    // 0, shows masscorr 0, but 1/Vm has no value, so the rate box still shows 4.771.
    auto r = runDriver(s);
    EXPECT_EQ(r["Form3.masscorr"], "0");
    EXPECT_EQ(r["Form3.wnoinhrate"], "4.771");
    // Glycol not a number becomes 95; inhibitor not a number gives factor 1.
    s = "click MDIForm1.CCorrosion93\n" + common(false) + "Form3.glycol=abc\nForm3.inhibitor=x\nclick Form3.Calculate\n";
    // "abc" glycol fails the limit test and is shown as 95. An "x" inhibitor leaves the glycol
    // factor at 1, as an inhibitor above 0 does.
    r = runDriver(s);
    EXPECT_EQ(r["Form3.glycol"], "95");
    EXPECT_EQ(r["Form3.glycolfact"], "1");
    // Empty glycol and inhibitor read 0; glycol 96 without inhibitor: 0.008.
    s = "click MDIForm1.CCorrosion93\n" + common(false) + "Form3.glycol=96\nForm3.inhibitor=\nclick Form3.Calculate\n";
    // 96 % glycol is capped to 95. An empty inhibitor reads 0, so Fg = (5/100)^1.6 ≈ 0.008, and
    // the inhibited rate equals the uninhibited one.
    r = runDriver(s);
    EXPECT_EQ(r["Form3.glycol"], "95");
    EXPECT_EQ(r["Form3.inhibitor"], "0");
    EXPECT_EQ(r["Form3.glycolfact"], "0.008");
    EXPECT_EQ(r["Form3.winhrate"], r["Form3.wnoinhrate"]);
    // Everything empty: no crash, no message.
    r = runDriver("click MDIForm1.CCorrosion95\nclick Form3.Calculate\nclick Form3.Calculate\n");
    // Two Calculate clicks on an untouched 1995 form must pass without any failure or message box.
    EXPECT_TRUE(r.messages.empty());
    EXPECT_EQ(r.failures, 0) << r.errors;
}

namespace {

struct DeWaard : ::testing::Test {
    ScriptUi ui;
    // ui is declared before program, so it is constructed first and makeCorrosionProgram receives
    // a built ScriptUi.
    std::unique_ptr<Program> program = makeCorrosionProgram(ui);
    Form* f = nullptr;
    void SetUp() override
    {
        // start() must run before any form is used. CCorrosion95 opens Form3 with the 1995 model
        // for every fixture test.
        program->start();
        program->form("MDIForm1").click("CCorrosion95");
        f = &program->form("Form3");
    }
};

}  // namespace

TEST_F(DeWaard, WaterOptionUnitsAndClear)
{
    // Form3 starts with condensed water: tds shows N/A and tds and bicarbonate are locked. Picking
    // Formation unlocks them, empties tds and fills bicarbonate with 50, and picking Condensed
    // again restores N/A and the lock.
    EXPECT_EQ(f->text("Combo1"), "Condensed");
    EXPECT_EQ(f->text("Label28"), "Condensed");
    EXPECT_EQ(f->control("Combo1").items, (std::vector<std::string>{"Condensed", "Formation"}));
    EXPECT_EQ(f->text("tds"), "N/A");
    EXPECT_TRUE(f->control("bicarbonate").locked);
    f->pick("Combo1", 1);
    EXPECT_EQ(f->text("Label28"), "Formation");
    EXPECT_EQ(f->text("tds"), "");
    EXPECT_EQ(f->text("bicarbonate"), "50");
    EXPECT_FALSE(f->control("tds").locked);
    f->pick("Combo1", 0);
    EXPECT_EQ(f->text("tds"), "N/A");
    EXPECT_TRUE(f->control("tds").locked);

    f->setText("mitcorr", "2.5");
    f->setText("inhibitor", "80");
    f->setText("pressure", "100");
    // Switching to English resets mitcorr to 0.004 in/y and inhibitor to 90, but leaves the typed
    // pressure text unconverted.
    f->click("CEngUnit");
    EXPECT_EQ(f->text("mitcorr"), "0.004");
    EXPECT_EQ(f->text("inhibitor"), "90");
    EXPECT_EQ(f->text("pressure"), "100");
    // Every unit caption moves to English except Label46, the fugacity unit, which stays in bar.
    for (const auto& [label, caption] : std::vector<std::pair<const char*, const char*>>{
             {"Label17", "psig"}, {"Label18", "\u00b0F"}, {"Label21", "ft/s"}, {"Label22", "ft"},
             {"Label62", "in/year"}, {"Label47", "\u00b0F"}, {"Label51", "in/year"}, {"Label54", "in"},
             {"Label46", "bar"}})
        EXPECT_EQ(f->text(label), caption) << label;

    f->setText("description", "d");
    f->setText("velocity", "3");
    // Clear empties inputs such as pressure and inhibitor and sets actph to 0. It keeps the
    // description and the velocity.
    f->click("Clear");
    EXPECT_EQ(f->text("actph"), "0");
    EXPECT_EQ(f->text("inhibitor"), "");
    EXPECT_EQ(f->text("pressure"), "");
    EXPECT_EQ(f->text("description"), "d");
    EXPECT_EQ(f->text("velocity"), "3");

    // Cancel hides Form3 and shows Form2.
    f->click("Cancel");
    EXPECT_FALSE(f->visible());
    EXPECT_TRUE(program->form("Form2").visible());
}

TEST_F(DeWaard, HydraulicDiameterButtonAndReturn)
{
    // Command1 opens hydrodia in SI: mm for the depth, m for the result, and a default depth of
    // 10. A 10 mm depth in a 100 mm pipe gives 0.025 m, and Command3 copies it into Form3's
    // hdiameter.
    f->click("Command1");
    Form& h = program->form("hydrodia");
    EXPECT_TRUE(h.visible());
    EXPECT_EQ(h.text("Label4"), "mm");
    EXPECT_EQ(h.text("Label7"), "m");
    EXPECT_EQ(h.text("liqdepth"), "10");
    h.setText("pipeid", "100");
    h.click("Command2");
    h.click("Command3");
    EXPECT_EQ(f->text("hdiameter"), "0.025");
    f->click("CEngUnit");
    // The depth typed as 1 is not kept. Reopening in English shows 0.394 with inch and foot
    // captions.
    h.setText("liqdepth", "1");
    f->click("Command1");
    EXPECT_EQ(h.text("Label5"), "in");
    EXPECT_EQ(h.text("Label7"), "ft");
    EXPECT_EQ(h.text("liqdepth"), "0.394");
    // hydrodia's Command1 opens the Diameter dialog, which follows the English units.
    h.click("Command1");
    EXPECT_EQ(program->form("Diameter").text("Label8"), "in");
}

TEST_F(DeWaard, DataFileRoundTrip)
{
    f->pick("Combo1", 1);
    const std::vector<std::pair<const char*, const char*>> inputs = {
        {"description", "Oil, 3 phase"}, {"section", "Riser"}, {"pressure", "5000"}, {"temperature", "60"},
        {"cdioxide", "2"}, {"hsulphide", "0"}, {"velocity", "2"}, {"hdiameter", "0.2"}, {"life", "20"},
        {"actph", "0"}, {"tds", "50000"}, {"bicarbonate", "500"}, {"inhibitor", "90"}, {"mitcorr", "0.1"},
        {"glycol", ""},
    };
    for (const auto& [box, text] : inputs) f->setText(box, text);
    // The checker initials come from the Project form and are also written into the .cor1 file.
    program->form("Project").setText("chkd", "JK");
    const std::string path = (std::filesystem::temp_directory_path() / "co_round.cor1").string();
    // The ScriptUi answers queue supplies the path that the save dialog returns.
    ui.answers.push_back(path);
    f->click("CSave");
    EXPECT_EQ(ui.fileDialogs.back().filter, "Text Files(*.cor1)|*.cor1");
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    // The file is compared byte for byte with CRLF line ends. The order is description through
    // life, then the water option caption, then actph, tds, bicarbonate, inhibitor and mitcorr.
    // Glycol's empty line follows, then five more empty lines, the checker line and one empty
    // line. Reordering any field breaks this test.
    EXPECT_EQ(content.str(),
              "Oil, 3 phase\r\nRiser\r\n5000\r\n60\r\n2\r\n0\r\n2\r\n0.2\r\n20\r\nFormation\r\n0\r\n50000\r\n500\r\n"
              "90\r\n0.1\r\n\r\n\r\n\r\n\r\n\r\n\r\nJK\r\n\r\n");
    // Opened into a form that shows "Condensed": only the caption changes.
    f->pick("Combo1", 0);
    for (const auto& [box, text] : inputs) f->setText(box, "x");
    ui.answers.push_back(path);
    // Opening restores every input text and the Label28 caption. Combo1 stays on Condensed and tds
    // stays locked, so the loaded caption and the combo can disagree.
    f->click("COpen");
    for (const auto& [box, text] : inputs) EXPECT_EQ(f->text(box), text) << box;
    EXPECT_EQ(f->text("Label28"), "Formation");
    EXPECT_EQ(f->text("Combo1"), "Condensed");
    EXPECT_TRUE(f->control("tds").locked);
    std::filesystem::remove(path);
}

TEST_F(DeWaard, ReportPositions)
{
    // The fixture opened the 1995 model. Clicking CCorrosion93 switches Form3 to the 1993 report.
    program->form("MDIForm1").click("CCorrosion93");
    f->setText("pressure", "5000");
    f->click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    RecordingCanvas& c = *ui.documents[0];
    // Columns are 1-based character cells: column n starts at (n - 1) average character widths.
    // Column 15 is 14 widths from the left edge and column 1 sits at x = 0.
    auto col = [&c](int n) { return (n - 1) * c.averageCharWidth(); };
    // Returns the first text item whose text and top y both match exactly, or null, so a label
    // drawn twice at other heights is not confused.
    auto at = [&c](const std::string& text, double y) -> const RecordingCanvas::Item* {
        for (const auto& i : c.items)
            if (i.type == RecordingCanvas::Item::Text && i.text == text && i.y1 == y) return &i;
        return nullptr;
    };
    struct Cell {
        const char* text;
        double y;
        int column;
    } const cells[] = {
        {"Operating pressure", 1750, 15},
        {"5000", 1750, 85},
        {"kPag", 1750, 60},
        {"Liquid velocity", 2750, 15},
        {"N/A", 2750, 85},
        {"Actual pH (enter 0 if not known)", 3500, 15},
        {"Condensed", 3750, 85},
        {"R E S U L T S", 9000, 60},
        {"Scaling temperature", 9500, 15},
        {"Mass transfer rate (Model 95)", 11250, 15},
        {"Notes:", 13250, 15},
        {"1. Minimum of operating and scaling temperature is used to calculate the corrosion rate.", 13250, 30},
    };
    for (const auto& cell : cells) {
        SCOPED_TRACE(cell.text);
        const auto* item = at(cell.text, cell.y);
        ASSERT_NE(item, nullptr);
        EXPECT_DOUBLE_EQ(item->x1, col(cell.column));
    }
    bool title = false;
    // The title is searched by text alone and only its column, 45, is checked.
    for (const auto& i : c.items)
        if (i.text == "PREDICTION OF CO2 CORROSION - CORROSION 93 MODEL") {
            title = true;
            EXPECT_DOUBLE_EQ(i.x1, col(45));
        }
    EXPECT_TRUE(title);
}
