// Dorvane Form2 through the test driver and on the model: sections, option
// rules, the calculation (worked independently from the formulas), the .bat
// file and the report sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "batch/batch_form.h"
#include "batch/forms.h"
#include "shell/core/canvas.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"
#include "tools/formdriver/run.h"
#include "tests/support/files.h"

using namespace shell;
using batch::BatchForm;

namespace {

using DriverRun = driver::Run;

// Each call builds a fresh program from makeDorvaneProgram and plays the script on it, so runs
// share no state. The result is read through failures, messages, controls and run["Form.Box"]
// texts.
DriverRun runDriver(const std::string& script) { return driver::run(&makeDorvaneProgram, script); }

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Builds a driver script that opens Form2 from the main menu, makes the combo picks, types the
// boxes and then, if asked, clicks Calculate. Picks come before typing because a pick rewrites
// boxes: picking Steam puts "N/A" into Avcond, so typing first could lose values such as
// liquid_jacket's Avcond 0.68.
std::string script(const Pairs& picks, const Pairs& inputs, bool calculate = true)
{
    std::string s = "click MDIForm1.CCalculation\n";
    for (const auto& [combo, item] : picks) s += "Form2." + combo + "=" + item + "\n";
    for (const auto& [box, text] : inputs) s += "Form2." + box + "=" + text + "\n";
    if (calculate) s += "click Form2.Calculate\n";
    return s;
}

// A program on the model, Form2 open.
class Dorvane : public ::testing::Test {
protected:
    // Form2 does not exist until the CCalculation menu item is clicked, so that click must come
    // before as<BatchForm>. f then points into the program and is valid only while program lives.
    void SetUp() override
    {
        program = makeDorvaneProgram(ui);
        program->start();
        program->form("MDIForm1").click("CCalculation");
        f = &program->as<BatchForm>("Form2");
    }
    // Types each box in list order with no picks, so the form keeps its start options: heating,
    // turbine, coil and steam.
    void fill(const Pairs& inputs)
    {
        for (const auto& [box, text] : inputs) f->setText(box, text);
    }
    // Joins the five boxes array(0) to array(4) with single spaces. Empty texts still get their
    // separators, so five empty boxes give four spaces.
    std::string sections(const char* array)
    {
        std::string s;
        for (int i = 0; i < 5; ++i) s += (i ? " " : "") + f->text(BatchForm::element(array, i));
        return s;
    }

    // Records what the form asks of the user: the messages shown, the file dialogs and the printed
    // documents. It also holds queued answers, such as a file path, or nullopt for a cancelled
    // dialog.
    ScriptUi ui;
    std::unique_ptr<Program> program;
    BatchForm* f = nullptr;
};

// Same inputs as the steam_coil golden case; with the start options they describe a steam-heated
// coil vessel.
const Pairs kSteamCoil = {
    {"Vesselid", "2000"},  {"Vesselod", "2020"},    {"Mediumht", "1500"},    {"Medtempin", "20"},
    {"Medtempout", "80"},  {"Medtemp1", "20"},      {"Medtemp2", "60"},      {"Medtemp3", "120"},
    {"Medvisc1", "10"},    {"Medvisc2", "4"},       {"Medvisc3", "1.5"},     {"Meddenin", "1000"},
    {"Meddenout", "960"},  {"Medspheatin", "4.1"},  {"Medspheatout", "4.2"}, {"Medcondin", "0.6"},
    {"Medcondout", "0.65"}, {"Fouling", "0.0003"},  {"Agidia", "700"},       {"Agirpm", "6000"},
    {"Tempin", "150"},     {"Coilid", "52"},        {"Coilod", "60"},        {"Coildia", "1500"},
    {"Coilturn", "12"},
};

}  // namespace

// ---- Golden calculations -------------------------------------------------
//
// Expected values worked step by step from the formulas, independently of
// this code (double precision, 15-digit read-backs, rounded read-backs where
// a step reads a shown box). Section 1 of "steam_coil" by hand:
//   sections 20..80: d = -12, section 1 runs 20 -> 32, average 26.
//   Headvol = 2(3.1416)/6 x 1^3 = 1.0472; Cylvol = 0.7854 x 2^2 x 1.5 = 4.7124
//   Volume = 5.7596 -> "5.76"; Weight = 5.7596 x 1000 -> "5760".
//   Area = 3.1416 x 0.06 x 3.1416 x 1.5 x 12 = 10.65906 -> "10.659".
//   Vogel fit through (20,10) (60,4) (120,1.5): r = ln 2.5 / ln 6.667 = 0.48299,
//   C = (100 r 60 - 120 x 40) / (40 - 100 r) = 229.19, B = 1650.8,
//   A = -4.3220; mu(26) = 8.5577 -> "8.56".
//   density 1000 - (40/60)(26-20) = 996, k 0.6050, cp 4.1100.
//   Re = 6000 x 0.49 x 996 / (8.56 x 3.6) = 95 023; Pr = 8.56 x 4.11 / 0.605 = 58.15.
//   wall guess 147 C: mu 1.0684 cP; ratio (8.56/1.0684)^0.14 = 1.3382
//   h guess = 1.5 x 0.3025 x 95 023^0.6666 x 58.15^0.3333 x 1.3382 = 4894.3
//   Tempsurf = 150 - 124/(8500/4894.3 + 1) = 104.69 -> "104.7"; mu(104.69) = 1.863 -> "1.86"
//   Coeffmed = 4527.7; 1/U = 1/4527.7 + 1/8500 + 0.0003 -> U = 1566.1
//   Lmtd = (130 - 118)/ln(130/118) = 123.90 -> "123.9"
//   duty = 12 x 5760 x 4.11 = 284 083 kJ; rate = 123.9 x 10.659 x 1566.1 x 3.6
//   = 7 445 772 kJ/h; Time1 = 0.03815 -> "0.04".
struct GoldenCase {
    const char* name;
    Pairs picks;
    Pairs inputs;
    // Control texts are compared exactly as strings, so they carry the form's rounding. For
    // example, Volume 5.7596 shows as "5.76". In cooling_coil, Weight is 5.7596 × 900 (the inlet
    // density) = 5183.6, shown as "5184". Boxes that do not apply show "N/A".
    Pairs expected;
};

// Four cases: a steam-heated coil, a liquid-heated jacket with a dished end, water cooling through
// a coil, and a steam jacket without a dished end, where equal Medvisc1 and Medvisc2 leave every
// viscosity at 10. Steam keeps Coolingout at Tempin and has an Lmtd, while the liquid cases show
// "N/A". In each case Tottime equals the sum of the five Time1 texts, e.g. 0.04 + 0.04 + 0.05 +
// 0.05 + 0.06 = 0.24.
const GoldenCase kGolden[] = {
    {"steam_coil",
     {},
     {{"Vesselid", "2000"}, {"Vesselod", "2020"}, {"Mediumht", "1500"}, {"Medtempin", "20"}, {"Medtempout", "80"}, {"Medtemp1", "20"}, {"Medtemp2", "60"}, {"Medtemp3", "120"}, {"Medvisc1", "10"}, {"Medvisc2", "4"}, {"Medvisc3", "1.5"}, {"Meddenin", "1000"}, {"Meddenout", "960"}, {"Medspheatin", "4.1"}, {"Medspheatout", "4.2"}, {"Medcondin", "0.6"}, {"Medcondout", "0.65"}, {"Fouling", "0.0003"}, {"Agidia", "700"}, {"Agirpm", "6000"}, {"Tempin", "150"}, {"Coilid", "52"}, {"Coilod", "60"}, {"Coildia", "1500"}, {"Coilturn", "12"}},
     {{"Volume", "5.76"}, {"Weight", "5760"}, {"Area", "10.659"}, {"Viscavtemp(0)", "8.56"}, {"Viscavtemp(1)", "6.4"}, {"Viscavtemp(2)", "4.91"}, {"Viscavtemp(3)", "3.85"}, {"Viscavtemp(4)", "3.07"}, {"Coeffcool(0)", "8500"}, {"Coeffcool(1)", "8500"}, {"Coeffcool(2)", "8500"}, {"Coeffcool(3)", "8500"}, {"Coeffcool(4)", "8500"}, {"Tempsurf(0)", "104.7"}, {"Viscsurtemp(0)", "1.86"}, {"Coeffmed(0)", "4527.7"}, {"Overallu(0)", "1566.1"}, {"Tempsurf(1)", "107.4"}, {"Viscsurtemp(1)", "1.79"}, {"Coeffmed(1)", "4851.1"}, {"Overallu(1)", "1603.1"}, {"Tempsurf(2)", "110.6"}, {"Viscsurtemp(2)", "1.71"}, {"Coeffmed(2)", "5174.9"}, {"Overallu(2)", "1637"}, {"Tempsurf(3)", "114.2"}, {"Viscsurtemp(3)", "1.62"}, {"Coeffmed(3)", "5499.5"}, {"Overallu(3)", "1668.1"}, {"Tempsurf(4)", "118.1"}, {"Viscsurtemp(4)", "1.54"}, {"Coeffmed(4)", "5827.5"}, {"Overallu(4)", "1697.1"}, {"Lmtd(0)", "123.9"}, {"Lmtd(1)", "111.89"}, {"Lmtd(2)", "99.88"}, {"Lmtd(3)", "87.86"}, {"Lmtd(4)", "75.84"}, {"Coolingout(0)", "150"}, {"Time1(0)", "0.04"}, {"Coolingout(1)", "150"}, {"Time1(1)", "0.04"}, {"Coolingout(2)", "150"}, {"Time1(2)", "0.05"}, {"Coolingout(3)", "150"}, {"Time1(3)", "0.05"}, {"Coolingout(4)", "150"}, {"Time1(4)", "0.06"}, {"Tottime", "0.24"}}},
    {"liquid_jacket",
     {{"Combo3", "Jacket"}, {"Combo2", "Paddle"}, {"Combo4", "Liquid"}},
     {{"Vesselid", "2000"}, {"Vesselod", "2020"}, {"Mediumht", "1500"}, {"Medtempin", "20"}, {"Medtempout", "80"}, {"Medtemp1", "20"}, {"Medtemp2", "60"}, {"Medtemp3", "120"}, {"Medvisc1", "10"}, {"Medvisc2", "4"}, {"Medvisc3", "1.5"}, {"Meddenin", "1000"}, {"Meddenout", "960"}, {"Medspheatin", "4.1"}, {"Medspheatout", "4.2"}, {"Medcondin", "0.6"}, {"Medcondout", "0.65"}, {"Fouling", "0.0003"}, {"Agidia", "700"}, {"Agirpm", "600"}, {"Tempin", "95"}, {"Coilid", "2100"}, {"Coilod", "60"}, {"Coildia", "1500"}, {"Coilturn", "12"}, {"Flow", "20000"}, {"Avvisc", "0.5"}, {"Avden", "950"}, {"Avspheat", "4.2"}, {"Avcond", "0.68"}},
     {{"Volume", "5.76"}, {"Weight", "5760"}, {"Area", "13.761"}, {"Viscavtemp(0)", "8.56"}, {"Viscavtemp(1)", "6.4"}, {"Viscavtemp(2)", "4.91"}, {"Viscavtemp(3)", "3.85"}, {"Viscavtemp(4)", "3.07"}, {"Coeffcool(0)", "198.8"}, {"Coeffcool(1)", "198.8"}, {"Coeffcool(2)", "198.8"}, {"Coeffcool(3)", "198.8"}, {"Coeffcool(4)", "198.8"}, {"Tempsurf(0)", "58.2"}, {"Viscsurtemp(0)", "4.15"}, {"Coeffmed(0)", "209.3"}, {"Overallu(0)", "98.9"}, {"Tempsurf(1)", "63.7"}, {"Viscsurtemp(1)", "3.72"}, {"Coeffmed(1)", "226.4"}, {"Overallu(1)", "102.6"}, {"Tempsurf(2)", "69.6"}, {"Viscsurtemp(2)", "3.33"}, {"Coeffmed(2)", "243.8"}, {"Overallu(2)", "106"}, {"Tempsurf(3)", "75.9"}, {"Viscsurtemp(3)", "2.97"}, {"Coeffmed(3)", "261.4"}, {"Overallu(3)", "109.2"}, {"Tempsurf(4)", "82.6"}, {"Viscsurtemp(4)", "2.64"}, {"Coeffmed(4)", "279.4"}, {"Overallu(4)", "112.2"}, {"Lmtd(0)", "N/A"}, {"Lmtd(1)", "N/A"}, {"Lmtd(2)", "N/A"}, {"Lmtd(3)", "N/A"}, {"Lmtd(4)", "N/A"}, {"Coolingout(0)", "91.1"}, {"Time1(0)", "0.87"}, {"Coolingout(1)", "91.7"}, {"Time1(1)", "1.02"}, {"Coolingout(2)", "92.3"}, {"Time1(2)", "1.26"}, {"Coolingout(3)", "93"}, {"Time1(3)", "1.69"}, {"Coolingout(4)", "93.7"}, {"Time1(4)", "2.64"}, {"Tottime", "7.48"}}},
    {"cooling_coil",
     {{"Combo1", "Cooling"}, {"Combo2", "Propeller"}},
     {{"Vesselid", "2000"}, {"Vesselod", "2020"}, {"Mediumht", "1500"}, {"Medtempin", "90"}, {"Medtempout", "30"}, {"Medtemp1", "30"}, {"Medtemp2", "60"}, {"Medtemp3", "90"}, {"Medvisc1", "20"}, {"Medvisc2", "8"}, {"Medvisc3", "4"}, {"Meddenin", "900"}, {"Meddenout", "940"}, {"Medspheatin", "2.2"}, {"Medspheatout", "2"}, {"Medcondin", "0.13"}, {"Medcondout", "0.14"}, {"Fouling", "0.0004"}, {"Agidia", "900"}, {"Agirpm", "9000"}, {"Tempin", "25"}, {"Coilid", "52"}, {"Coilod", "60"}, {"Coildia", "1500"}, {"Coilturn", "12"}, {"Flow", "15000"}, {"Avvisc", "0.9"}, {"Avden", "998"}, {"Avspheat", "4.18"}, {"Avcond", "0.6"}},
     {{"Volume", "5.76"}, {"Weight", "5184"}, {"Area", "10.659"}, {"Viscavtemp(0)", "4.53"}, {"Viscavtemp(1)", "5.93"}, {"Viscavtemp(2)", "8"}, {"Viscavtemp(3)", "11.17"}, {"Viscavtemp(4)", "16.27"}, {"Coeffcool(0)", "6185.9"}, {"Coeffcool(1)", "6185.9"}, {"Coeffcool(2)", "6185.9"}, {"Coeffcool(3)", "6185.9"}, {"Coeffcool(4)", "6185.9"}, {"Tempsurf(0)", "33.3"}, {"Viscsurtemp(0)", "17.85"}, {"Coeffmed(0)", "1035"}, {"Overallu(0)", "654.5"}, {"Tempsurf(1)", "31.4"}, {"Viscsurtemp(1)", "19.07"}, {"Coeffmed(1)", "983"}, {"Overallu(1)", "633.3"}, {"Tempsurf(2)", "29.5"}, {"Viscsurtemp(2)", "20.33"}, {"Coeffmed(2)", "928.2"}, {"Overallu(2)", "610.1"}, {"Tempsurf(3)", "27.8"}, {"Viscsurtemp(3)", "21.61"}, {"Coeffmed(3)", "870.8"}, {"Overallu(3)", "584.8"}, {"Tempsurf(4)", "26.3"}, {"Viscsurtemp(4)", "22.88"}, {"Coeffmed(4)", "810.4"}, {"Overallu(4)", "556.9"}, {"Lmtd(0)", "N/A"}, {"Lmtd(1)", "N/A"}, {"Lmtd(2)", "N/A"}, {"Lmtd(3)", "N/A"}, {"Lmtd(4)", "N/A"}, {"Coolingout(0)", "44.4"}, {"Time1(0)", "0.11"}, {"Coolingout(1)", "40"}, {"Time1(1)", "0.14"}, {"Coolingout(2)", "35.8"}, {"Time1(2)", "0.19"}, {"Coolingout(3)", "31.8"}, {"Time1(3)", "0.3"}, {"Coolingout(4)", "27.8"}, {"Time1(4)", "0.71"}, {"Tottime", "1.45"}}},
    {"const_jacket_noend",
     {{"Combo3", "Jacket"}, {"Combo2", "Anchor"}, {"Combo5", "No"}},
     {{"Vesselid", "1500"}, {"Vesselod", "2020"}, {"Mediumht", "1200"}, {"Medtempin", "20"}, {"Medtempout", "80"}, {"Medtemp1", "20"}, {"Medtemp2", "60"}, {"Medtemp3", "120"}, {"Medvisc1", "10"}, {"Medvisc2", "10"}, {"Medvisc3", "1.5"}, {"Meddenin", "1000"}, {"Meddenout", "960"}, {"Medspheatin", "4.1"}, {"Medspheatout", "4.2"}, {"Medcondin", "0.6"}, {"Medcondout", "0.65"}, {"Fouling", "0.0003"}, {"Agidia", "700"}, {"Agirpm", "6000"}, {"Tempin", "150"}, {"Coilid", "52"}, {"Coilod", "60"}, {"Coildia", "1500"}, {"Coilturn", "12"}},
     {{"Volume", "2.562"}, {"Weight", "2562"}, {"Area", "5.655"}, {"Viscavtemp(0)", "10"}, {"Viscavtemp(1)", "10"}, {"Viscavtemp(2)", "10"}, {"Viscavtemp(3)", "10"}, {"Viscavtemp(4)", "10"}, {"Coeffcool(0)", "8500"}, {"Coeffcool(1)", "8500"}, {"Coeffcool(2)", "8500"}, {"Coeffcool(3)", "8500"}, {"Coeffcool(4)", "8500"}, {"Tempsurf(0)", "132.3"}, {"Viscsurtemp(0)", "10"}, {"Coeffmed(0)", "1419.9"}, {"Overallu(0)", "891.3"}, {"Tempsurf(1)", "133.9"}, {"Viscsurtemp(1)", "10"}, {"Coeffmed(1)", "1430.1"}, {"Overallu(1)", "895.4"}, {"Tempsurf(2)", "135.5"}, {"Viscsurtemp(2)", "10"}, {"Coeffmed(2)", "1440.1"}, {"Overallu(2)", "899.2"}, {"Tempsurf(3)", "137.2"}, {"Viscsurtemp(3)", "10"}, {"Coeffmed(3)", "1449.8"}, {"Overallu(3)", "903"}, {"Tempsurf(4)", "138.9"}, {"Viscsurtemp(4)", "10"}, {"Coeffmed(4)", "1459.3"}, {"Overallu(4)", "906.7"}, {"Lmtd(0)", "123.9"}, {"Lmtd(1)", "111.89"}, {"Lmtd(2)", "99.88"}, {"Lmtd(3)", "87.86"}, {"Lmtd(4)", "75.84"}, {"Coolingout(0)", "150"}, {"Time1(0)", "0.06"}, {"Coolingout(1)", "150"}, {"Time1(1)", "0.06"}, {"Coolingout(2)", "150"}, {"Time1(2)", "0.07"}, {"Coolingout(3)", "150"}, {"Time1(3)", "0.08"}, {"Coolingout(4)", "150"}, {"Time1(4)", "0.09"}, {"Tottime", "0.36"}}},
};

// Each case runs in its own driver program and passes only with no driver failures, no message box
// and every expected text matching.
TEST(DorvaneGolden, CalculationsThroughTheDriver)
{
    for (const GoldenCase& c : kGolden) {
        const DriverRun run = runDriver(script(c.picks, c.inputs));
        EXPECT_EQ(run.failures, 0) << c.name;
        EXPECT_TRUE(run.messages.empty()) << c.name;
        for (const auto& [box, text] : c.expected) EXPECT_EQ(run["Form2." + box], text) << c.name << " " << box;
    }
}

// The steam case run twice in a row gives the same texts; liquid heating
// lies below the inlet, cooling above it.
TEST(DorvaneGolden, RepeatAndOutletSides)
{
    // Appends a second Calculate to the same script and compares all control texts with those of a
    // single run, so repeating the calculation must not move any result.
    std::string s = script({}, kSteamCoil) + "click Form2.Calculate\n";
    const DriverRun twice = runDriver(s);
    const DriverRun once = runDriver(script({}, kSteamCoil));
    EXPECT_EQ(twice.controls, once.controls);
    for (const GoldenCase& c : kGolden) {
        const DriverRun run = runDriver(script(c.picks, c.inputs));
        // Tempin is read from the case inputs and stays 0 if absent; every case sets it.
        double tempin = 0;
        for (const auto& [box, text] : c.inputs)
            if (box == "Tempin") tempin = std::stod(text);
        for (int i = 0; i < 5; ++i) {
            // Liquid heating gives up heat, so its outlet lies below the inlet, while cooling
            // water takes heat and leaves warmer. Steam condenses at constant temperature, so its
            // outlet equals the inlet exactly. EXPECT_EQ on doubles holds because both sides parse
            // "150".
            const double out = std::stod(run["Form2." + BatchForm::element("Coolingout", i)]);
            if (std::string(c.name) == "liquid_jacket") { EXPECT_LT(out, tempin); }
            if (std::string(c.name) == "cooling_coil") { EXPECT_GT(out, tempin); }
            if (std::string(c.name) == "steam_coil") { EXPECT_EQ(out, tempin); }
        }
    }
}

// ---- Section temperatures ------------------------------------------------

TEST_F(Dorvane, SectionTemperatures)
{
    struct Case {
        const char *in, *out, *inlets, *outlets, *averages;
    };
    // Sections split the range into five equal steps d = (out - in) / 5. From 5 to 90, d = 17,
    // giving inlets 5, 22, 39, 56, 73 and averages halfway (13.5, 30.5 and so on); 90 to 30 gives
    // d = -12. The 0 to 1 row checks that tenths print as "0.2", and the "05" row that boxes show
    // the number rather than the typed text.
    const Case cases[] = {
        {"5", "90", "5 22 39 56 73", "22 39 56 73 90", "13.5 30.5 47.5 64.5 81.5"},
        {"90", "30", "90 78 66 54 42", "78 66 54 42 30", "84 72 60 48 36"},
        {"40", "40", "40 40 40 40 40", "40 40 40 40 40", "40 40 40 40 40"},
        {"0", "1", "0 0.2 0.4 0.6 0.8", "0.2 0.4 0.6 0.8 1", "0.1 0.3 0.5 0.7 0.9"},
        {"05", "", "5 5 5 5 5", "5 5 5 5 5", "5 5 5 5 5"},  // the number's text; d = 0 while out is empty
    };
    for (const Case& c : cases) {
        // Typing alone refreshes the sections, with no Calculate click. Values from the previous
        // row stay until they are overwritten.
        f->setText("Medtempin", c.in);
        f->setText("Medtempout", c.out);
        EXPECT_EQ(sections("Sectempin"), c.inlets) << c.in << " " << c.out;
        EXPECT_EQ(sections("Sectempout"), c.outlets) << c.in << " " << c.out;
        EXPECT_EQ(sections("Sectempav"), c.averages) << c.in << " " << c.out;
    }
}

TEST_F(Dorvane, SectionsWithoutAnInitialTemperature)
{
    // Nothing typed yet: every step fails, nothing changes.
    f->setText("Medtempout", "50");
    // With Medtempin still empty, no section box gets a value, so the joined text is only the four
    // separators.
    EXPECT_EQ(sections("Sectempin"), "    ");
    // Sectempin(0) keeps its text; the other boxes are refilled from it.
    f->setText("Medtempin", "10");
    // After a non-number inlet, every section reads 10 even though Medtempout is still 50, so no
    // steps of 8 (10, 18, 26 and on) are taken from the old inlet.
    f->setText("Medtempin", "abc");
    EXPECT_EQ(sections("Sectempin"), "10 10 10 10 10");
    EXPECT_EQ(sections("Sectempav"), "10 10 10 10 10");
}

// ---- Option rules ---------------------------------------------------------

TEST_F(Dorvane, OptionListsAndStart)
{
    EXPECT_EQ(f->control("Combo1").items, (std::vector<std::string>{"Heating", "Cooling"}));
    EXPECT_EQ(f->control("Combo2").items, (std::vector<std::string>{"Turbine", "Paddle", "Anchor", "Propeller"}));
    EXPECT_EQ(f->control("Combo3").items, (std::vector<std::string>{"Jacket", "Coil"}));
    EXPECT_EQ(f->control("Combo4").items, (std::vector<std::string>{"Steam", "Liquid"}));
    EXPECT_EQ(f->control("Combo5").items, (std::vector<std::string>{"Yes", "No"}));
    // At start the options are coil and steam: the Flow box and the dished-end caption Label50 are
    // hidden, the coil boxes are shown, and steam's average properties read "N/A".
    EXPECT_FALSE(f->control("Flow").visible);
    EXPECT_FALSE(f->control("Label50").visible);
    EXPECT_TRUE(f->control("Coildia").visible);
    EXPECT_EQ(f->text("Avvisc"), "N/A");
    // Result boxes such as Area are locked against typing; input boxes such as Tempin are not.
    EXPECT_TRUE(f->control("Area").locked);
    EXPECT_FALSE(f->control("Tempin").locked);
}

TEST_F(Dorvane, ModeOfOperation)
{
    // A pick copies the choice into its caption (Label7) and reconfigures the fluid: picking
    // Cooling switches Combo4 to Water, shows Flow and clears the "N/A" properties so they can be
    // entered.
    f->pickText("Combo1", "Cooling");
    EXPECT_EQ(f->text("Label7"), "Cooling");
    EXPECT_EQ(f->text("Label28"), "Cooling Fluid");
    EXPECT_EQ(f->text("Combo4"), "Water");
    EXPECT_EQ(f->text("Label30"), "Water");
    EXPECT_TRUE(f->control("Flow").visible);
    EXPECT_TRUE(f->control("Label31").visible);
    EXPECT_EQ(f->text("Avden"), "");
    f->setText("Avden", "998");
    // Going back to heating restores steam and overwrites the typed Avden 998 with "N/A".
    f->pickText("Combo1", "Heating");
    EXPECT_EQ(f->text("Label28"), "Heating Fluid");
    EXPECT_EQ(f->text("Label30"), "Steam");
    EXPECT_EQ(f->text("Avden"), "N/A");
    EXPECT_FALSE(f->control("Flow").visible);
    // Typing into the edit field is no pick.
    f->setText("Combo1", "Cooling");
    // Label7 keeps "Heating". Other tests set the caption itself, not the combo text, to steer the
    // calculation.
    EXPECT_EQ(f->text("Label7"), "Heating");
}

TEST_F(Dorvane, SurfaceAndFluid)
{
    // Picking Jacket relabels the details for a jacket, shows Label50 with its start value "Yes",
    // and hides the coil-only captions and boxes.
    f->pickText("Combo3", "Jacket");
    EXPECT_EQ(f->text("Label9"), "Jacket");
    EXPECT_EQ(f->text("Label43"), "Jacket Details");
    EXPECT_EQ(f->text("Label44"), "Jacket ID/OD");
    EXPECT_TRUE(f->control("Label50").visible);
    EXPECT_EQ(f->text("Label50"), "Yes");
    for (const char* c : {"Label45", "Label48", "Label46", "Coildia", "Coilturn"}) EXPECT_FALSE(f->control(c).visible);
    f->pickText("Combo5", "No");
    EXPECT_EQ(f->text("Label50"), "No");
    // Back on Coil, the dished-end combo is hidden but Label50 keeps "No"; the data file stores
    // that caption.
    f->pickText("Combo3", "Coil");
    EXPECT_EQ(f->text("Label43"), "Coil Details");
    EXPECT_FALSE(f->control("Combo5").visible);
    EXPECT_EQ(f->text("Label50"), "No");

    // The fluid pick alone toggles the liquid boxes: Liquid shows Flow and clears Avcond for
    // entry, while Steam sets "N/A" and hides Label37.
    f->pickText("Combo4", "Liquid");
    EXPECT_EQ(f->text("Label30"), "Liquid");
    EXPECT_TRUE(f->control("Flow").visible);
    EXPECT_EQ(f->text("Avcond"), "");
    f->pickText("Combo4", "Steam");
    EXPECT_EQ(f->text("Avcond"), "N/A");
    EXPECT_FALSE(f->control("Label37").visible);
}

// ---- Calculation branches -------------------------------------------------

TEST_F(Dorvane, VolumeAndArea)
{
    struct Case {
        const char *surface, *dishedEnd;
        Pairs inputs;
        const char *volume, *weight, *area;
    };
    // 3.1416/3 + 3.1416 = 4.1888 m3; weight 4188.8 -> "4189".
    // Jacket: 3.1416 x 2 x 1 = 6.2832; with the head 6.2832 + 4.336 = 10.6192.
    // Coil: 3.1416^2 x 0.05 x 1 x 10 = 4.93482.
    const Case cases[] = {
        {"Jacket", "No", {{"Vesselid", "2000"}, {"Mediumht", "1000"}, {"Meddenin", "1000"}}, "4.189", "4189", "6.283"},
        {"Jacket", "Yes", {{"Vesselid", "2000"}, {"Mediumht", "1000"}, {"Meddenin", "1000"}}, "4.189", "4189", "10.619"},
        {"Coil", "Yes", {{"Vesselid", "2000"}, {"Mediumht", "1000"}, {"Meddenin", "1000"}, {"Coilod", "50"},
          {"Coildia", "1000"}, {"Coilturn", "10"}}, "4.189", "4189", "4.935"},
        {"Coil", "Yes", {}, "0", "0", "0"},  // nothing typed: both volumes stay 0
    };
    for (const Case& c : cases) {
        // A fresh program for each case, so options and boxes from the previous case cannot carry
        // over. Form2 is fetched by name, with no menu click.
        ScriptUi u;
        auto p = makeDorvaneProgram(u);
        p->start();
        Form& g = p->form("Form2");
        g.pickText("Combo3", c.surface);
        g.pickText("Combo5", c.dishedEnd);
        for (const auto& [box, text] : c.inputs) g.setText(box, text);
        g.click("Calculate");
        EXPECT_EQ(g.text("Volume"), c.volume) << c.surface << c.dishedEnd;
        EXPECT_EQ(g.text("Weight"), c.weight) << c.surface << c.dishedEnd;
        EXPECT_EQ(g.text("Area"), c.area) << c.surface << c.dishedEnd;
    }
}

TEST_F(Dorvane, AnchorWithCoilStopsAfterTheArea)
{
    fill(kSteamCoil);
    // A stale text shows that nothing past the agitator check is cleared or rewritten.
    f->setText("Lmtd(0)", "old");
    f->pickText("Combo2", "Anchor");
    f->click("Calculate");
    // Exactly one message is shown. Volume and area are still computed because the anchor-and-coil
    // check comes after them, while the per-section results stay as they were.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "Anchor and coil is not a working combination.  Please check the data");
    EXPECT_EQ(f->text("Volume"), "5.76");
    EXPECT_EQ(f->text("Area"), "10.659");
    EXPECT_EQ(f->text("Viscavtemp(0)"), "");
    EXPECT_EQ(f->text("Coeffcool(0)"), "");
    EXPECT_EQ(f->text("Lmtd(0)"), "old");
    EXPECT_EQ(f->text("Tottime"), "");
}

TEST_F(Dorvane, ViscosityDataCases)
{
    fill(kSteamCoil);
    // mu1 = mu3: the entered value, unrounded, in every section.
    f->setText("Medvisc1", "3.456");
    f->setText("Medvisc3", "3.456");
    f->click("Calculate");
    // The constant branch copies the typed value into the average boxes unrounded, while the wall
    // viscosities are rounded to two places: 3.456 becomes "3.46".
    EXPECT_EQ(sections("Viscavtemp"), "3.456 3.456 3.456 3.456 3.456");
    EXPECT_EQ(sections("Viscsurtemp"), "3.46 3.46 3.46 3.46 3.46");
    // A viscosity box that is not a number takes the constant branch.
    f->setText("Medvisc1", "2.5");
    f->setText("Medvisc3", "x");
    f->click("Calculate");
    // When Medvisc3 is not a number, Medvisc1's 2.5 fills every section.
    EXPECT_EQ(sections("Viscavtemp"), "2.5 2.5 2.5 2.5 2.5");
    // Three points: a section averaged at T2 shows mu2.
    f->setText("Medtemp2", "26");
    f->setText("Medvisc1", "10");
    f->setText("Medvisc2", "8.123");
    f->setText("Medvisc3", "1.5");
    f->click("Calculate");
    // Section 0 runs from 20 to 32, so it averages at 26, which equals T2. The fit therefore
    // passes through (26, 8.123), and the box shows two places, "8.12".
    EXPECT_EQ(f->text("Viscavtemp(0)"), "8.12");
}

TEST_F(Dorvane, UnknownAgitatorAndEmptyFouling)
{
    // First calculation without a fouling factor: no overall coefficient,
    // so no time can be divided out.
    fill(kSteamCoil);
    f->setText("Fouling", "");
    f->click("Calculate");
    // Without fouling, every Overallu stays 0, each Time1 is 0 rather than a division by zero, and
    // Tottime is "0". The medium film coefficient is still worked out and matches the golden
    // value.
    EXPECT_EQ(sections("Overallu"), "0 0 0 0 0");
    EXPECT_EQ(sections("Time1"), "0 0 0 0 0");
    EXPECT_EQ(f->text("Tottime"), "0");
    EXPECT_EQ(f->text("Coeffmed(0)"), "4527.7");

    // An agitator caption out of the list leaves the constant at 0.
    f->setText("Fouling", "0.0003");
    f->setText("Label8", "Ribbon");
    f->click("Calculate");
    // Label8 is the agitator caption. "Ribbon" matches no agitator, so every Coeffmed becomes 0
    // and no message box appears.
    EXPECT_EQ(sections("Coeffmed"), "0 0 0 0 0");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Dorvane, CoolingWithSteamCaptionAtFirstCalculation)
{
    // Cooling while the caption says steam: the steam coefficient, the log
    // mean differences, and the liquid time formula without Flow/Avspheat.
    fill(kSteamCoil);
    f->setText("Label7", "Cooling");
    f->setText("Tempin", "5");
    f->click("Calculate");
    EXPECT_EQ(f->text("Coeffcool(0)"), "8500");
    EXPECT_NE(f->text("Lmtd(0)"), "N/A");
    // Steam at 5 against section 0's 20 to 32 gives differences of -15 and -27. Then (-15 - (-27))
    // / ln(15/27) = 12 / -0.588 ≈ -20.4, hence the leading minus.
    EXPECT_EQ(f->text("Lmtd(0)").substr(0, 1), "-");
    // Each Time1 and Coolingout therefore reads 0, and so does Tottime.
    EXPECT_EQ(sections("Time1"), "0 0 0 0 0");
    EXPECT_EQ(sections("Coolingout"), "0 0 0 0 0");
    EXPECT_EQ(f->text("Tottime"), "0");
}

TEST_F(Dorvane, TemperaturesBetweenSectionEnds)
{
    // Steam at 50 inside the 20..80 range: the sections around it cannot take
    // their logarithm; nothing becomes NaN and no message is shown.
    fill(kSteamCoil);
    f->setText("Tempin", "50");
    f->click("Calculate");
    EXPECT_TRUE(ui.messages.empty());
    // Only the absence of "nan" and "inf" is checked here, not the values. Section 2 runs from 44
    // to 56, so its differences of 6 and -6 give a negative ratio, and its Lmtd is shown as "0".
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(f->text(BatchForm::element("Time1", i)).find("nan"), std::string::npos);
        EXPECT_EQ(f->text(BatchForm::element("Lmtd", i)).find("inf"), std::string::npos);
    }
    EXPECT_EQ(f->text("Lmtd(2)"), "0");  // 56 - 44 straddles 50
}

// ---- Navigation -----------------------------------------------------------

TEST(DorvaneNavigation, StartMenusAndReturn)
{
    ScriptUi ui;
    auto p = makeDorvaneProgram(ui);
    p->start();
    // Starting shows the main window, whose Load opens the notes form Form1. Form2 is not built
    // until its menu item is clicked.
    EXPECT_TRUE(p->form("MDIForm1").visible());
    EXPECT_EQ(p->form("MDIForm1").caption(), "Dorvane");
    EXPECT_TRUE(p->form("Form1").visible());
    EXPECT_EQ(p->form("Form1").caption(), "Dorvane A");
    EXPECT_EQ(p->existing("Form2"), nullptr);
    p->form("MDIForm1").click("CCalculation");
    Form& f = p->form("Form2");
    EXPECT_TRUE(f.visible());
    f.setText("Vesselid", "1234");
    // Both cancel and the CExit menu only hide Form2. Reopening brings back the same object with
    // the typed Vesselid, so the form's state outlives a close.
    for (const char* exit : {"cancel", "CExit"}) {
        f.click(exit);
        EXPECT_FALSE(f.visible());
        EXPECT_TRUE(p->form("MDIForm1").visible());
        p->form("MDIForm1").click("CCalculation");
        EXPECT_TRUE(f.visible());
        EXPECT_EQ(f.text("Vesselid"), "1234");
    }
    EXPECT_FALSE(f.has("CSIUnit"));
    p->form("MDIForm1").click("CProject");
    EXPECT_TRUE(p->form("Project").visible());
}

// ---- Data file ------------------------------------------------------------

namespace {

using testsupport::slurp;

// Files go to the system temp directory as dorvane_<name>.bat, matching the .bat filter of the
// file dialogs; each test removes its files at the end.
std::string tempPath(const char* name)
{
    return (std::filesystem::temp_directory_path() / (std::string("dorvane_") + name + ".bat")).string();
}

}  // namespace

TEST_F(Dorvane, SaveWritesFortyFourLines)
{
    fill(kSteamCoil);
    f->setText("System", "SYS-1");
    f->setText("Description", "Reactor");
    f->pickText("Combo1", "Cooling");
    f->setText("Flow", "12000");
    f->setText("Avvisc", "0.9");
    f->setText("Avden", "N/A");
    f->pickText("Combo3", "Jacket");
    f->pickText("Combo5", "No");
    Form& p = program->form("Project");
    p.setText("client", "ACME");
    p.setText("date2", "1/1/2027");
    const std::string path = tempPath("save");
    // Queued answer: the save dialog returns this path.
    ui.answers.push_back(path);
    f->click("CSave");
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ui.fileDialogs[0].title, "Save the File");
    EXPECT_EQ(ui.fileDialogs[0].filter, "Text Files(*.bat)|*.bat");
    EXPECT_EQ(slurp(path),
              "SYS-1\r\nReactor\r\nCooling\r\nTurbine\r\nJacket\r\n2000\r\n2020\r\n1500\r\n20\r\n80\r\n"
              "20\r\n60\r\n120\r\n10\r\n4\r\n1.5\r\n1000\r\n960\r\n4.1\r\n4.2\r\n0.6\r\n0.65\r\n0.0003\r\n"
              "700\r\n6000\r\nWater\r\n12000\r\n150\r\n0.9\r\nN/A\r\n\r\n\r\n52\r\n60\r\n1500\r\n12\r\nNo\r\n"
              "ACME\r\n\r\n\r\n\r\n\r\n\r\n1/1/2027\r\n");

    // Opened in a fresh program: every field back, the sections follow the
    // temperatures, the captions that the options switch stay as they were.
    ScriptUi u2;
    auto other = makeDorvaneProgram(u2);
    other->start();
    other->form("MDIForm1").click("CCalculation");
    Form& g = other->form("Form2");
    // A preset result text; opening loads only the saved fields, so this text must survive.
    g.setText("Tottime", "9.99");
    u2.answers.push_back(path);
    g.click("COpen");
    EXPECT_EQ(u2.fileDialogs.at(0).title, "Open the File");
    for (const char* box : {"System", "Description", "Label7", "Label8", "Label9", "Vesselid", "Medvisc3", "Label30",
                            "Flow", "Tempin", "Avvisc", "Avden", "Avspheat", "Coilturn", "Label50"})
        EXPECT_EQ(g.text(box), f->text(box)) << box;
    EXPECT_EQ(other->form("Project").text("client"), "ACME");
    EXPECT_EQ(other->form("Project").text("date2"), "1/1/2027");
    // Opening fills the Project form without showing it.
    EXPECT_FALSE(other->form("Project").visible());
    // Sections are recomputed from the loaded temperatures: 20 to 80 gives Sectempin(1) = 32.
    EXPECT_EQ(g.text("Sectempin(1)"), "32");
    EXPECT_EQ(g.text("Sectempout(4)"), "80");
    // Label9 reads Jacket after opening, yet Label43 and Coildia stay as for a coil: opening sets
    // the captions but not the layout a Jacket pick would give.
    EXPECT_EQ(g.text("Label43"), "Coil Details");
    EXPECT_TRUE(g.control("Coildia").visible);
    EXPECT_EQ(g.text("Tottime"), "9.99");

    // Saved again: byte for byte the same file.
    const std::string again = tempPath("again");
    u2.answers.push_back(again);
    g.click("CSave");
    // Saving the loaded form again reproduces the file byte for byte, so open and save use the
    // same field order.
    EXPECT_EQ(slurp(again), slurp(path));
    std::filesystem::remove(path);
    std::filesystem::remove(again);
}

TEST_F(Dorvane, ShortFileEmptiesTheRest)
{
    const std::string path = tempPath("short");
    {
        std::ofstream out(path, std::ios::binary);
        // Only the first four of the 44 lines: system, description, mode caption and agitator
        // caption.
        out << "S\r\nD\r\nHeating\r\nPaddle\r\n";
    }
    program->form("Project").setText("client", "old");
    f->setText("Vesselid", "999");
    ui.answers.push_back(path);
    f->click("COpen");
    // Every field past the file's end is emptied rather than kept, so Vesselid's 999 and the
    // Project client's "old" are both lost.
    EXPECT_EQ(f->text("Label8"), "Paddle");
    EXPECT_EQ(f->text("Label9"), "");
    EXPECT_EQ(f->text("Vesselid"), "");
    EXPECT_EQ(f->text("Avvisc"), "");
    EXPECT_EQ(program->form("Project").text("client"), "");
    // A cancelled dialog changes nothing.
    f->setText("Vesselid", "5");
    // A nullopt answer acts as a cancelled dialog, so Vesselid keeps its 5.
    ui.answers.push_back(std::nullopt);
    f->click("COpen");
    EXPECT_EQ(f->text("Vesselid"), "5");
    std::filesystem::remove(path);
}

// ---- Report ---------------------------------------------------------------

namespace {

// Gives the x of character column n on the canvas as (n - 1) average widths, so column 1 is at 0
// and column 15 at 14 widths.
double column(RecordingCanvas& c, int n) { return (n - 1) * c.averageCharWidth(); }

// Returns the first text item drawn exactly at y with the given text, or null.
const RecordingCanvas::Item* textAt(const RecordingCanvas& c, const std::string& text, double y)
{
    for (const auto* i : c.textsAt(y))
        if (i->text == text) return i;
    return nullptr;
}

}  // namespace

TEST_F(Dorvane, ReportPositions)
{
    fill(kSteamCoil);
    f->setText("System", "SYS-1");
    f->click("Calculate");
    program->form("Project").setText("client", "ACME");
    ui.copies = 1;
    f->click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    RecordingCanvas& c = *ui.documents[0];
    // Checks the text's left edge against a column to within 0.01, and checks the report font,
    // Arial 9.
    auto expectAt = [&](const std::string& text, int col, double y) {
        const auto* i = textAt(c, text, y);
        ASSERT_NE(i, nullptr) << text << " at y " << y;
        EXPECT_NEAR(i->x1, column(c, col), 0.01) << text;
        EXPECT_EQ(i->font, "Arial");
        EXPECT_EQ(i->points, 9);
    };
    expectAt("DORVANE DESIGN", 45, 2 * c.lineHeight());
    // Input rows sit at multiples of 250 from 1000 down, with gaps between groups. Labels are at
    // column 15, units at 50 and values at 65; the option rows pair captions at 15 and 45 with 75
    // and 105.
    expectAt("************* I N P U T    D A T A *************", 50, 750);
    expectAt("System number", 15, 1000);
    expectAt("SYS-1", 60, 1000);
    expectAt("Mode of operation", 15, 1500);
    expectAt("Heating", 45, 1500);
    expectAt("Type of agitator", 75, 1500);
    expectAt("Turbine", 105, 1500);
    expectAt("Coil", 45, 1750);
    expectAt("Heating Fluid", 75, 1750);
    expectAt("Steam", 105, 1750);
    expectAt("Vessel diameter ID/OD", 15, 2000);
    expectAt("mm", 50, 2000);
    expectAt("2000", 65, 2000);
    // Only the order of " / " and "2020" on the row is checked, not their columns.
    ASSERT_NE(textAt(c, " / ", 2000), nullptr);
    ASSERT_NE(textAt(c, "2020", 2000), nullptr);
    EXPECT_GT(textAt(c, "2020", 2000)->x1, textAt(c, " / ", 2000)->x1);
    expectAt("Temp for viscosity calc", 15, 2750);
    expectAt("Cooling/heating fluid details", 15, 4750);
    expectAt("Flow rate", 15, 5000);
    expectAt("kg/h", 50, 5000);
    expectAt("N/A", 65, 5500);
    expectAt("Coil Details", 15, 6500);
    expectAt("Dished end jacketed", 15, 7500);
    expectAt("Yes", 65, 7500);
    expectAt("R E S U L T S", 60, 9000);
    // Section columns are 15 apart, Sec 1 at 65 and Sec 5 at 125. Section 5's inlet, 20 + 4 × 12 =
    // 68, and its Time1 of 0.06 both sit in column 125.
    expectAt("Sec 1", 65, 9250);
    expectAt("Sec 5", 125, 9250);
    expectAt("Section inlet temp", 15, 9500);
    expectAt("20", 65, 9500);
    expectAt("68", 125, 9500);
    expectAt("Heating/ cooling time", 15, 12250);
    expectAt("h", 50, 12250);
    expectAt("0.06", 125, 12250);
    expectAt("Surface area", 15, 12500);
    expectAt("m\u00b2", 50, 12500);
    expectAt("10.659", 65, 12500);
    expectAt("Total time", 15, 13250);
    // 0.24 is the steam_coil golden Tottime.
    expectAt("0.24", 65, 13250);
    // The title block and the date line are only looked for somewhere on the sheet, not at a
    // position.
    EXPECT_NE(c.findText("ACME"), nullptr);  // title block
    EXPECT_NE(c.findText("Date and time:"), nullptr);
}
