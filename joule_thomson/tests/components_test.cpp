// The gas list and what a pick writes into the property boxes.
#include <gtest/gtest.h>

#include "shell/core/ui.h"
#include "test_util.h"

using joule_thomson::testing::runDriver;

namespace {

// The eight property boxes in the order of each row's texts below: critical pressure, critical
// temperature, molecular weight, acentric factor and the four specific-heat constants.
const char* const kBoxes[] = {"Critpress", "Crittemp", "Molwt", "Acenfact", "Consta", "Constb", "Constc", "Constd"};

}  // namespace

// After start-up Combo1 shows "Methane" with no entry selected (listIndex -1), and the boxes hold
// start-up texts that differ from the picked Methane row in Constb and Constc.
TEST(VentrixComponents, ListHoldsTheElevenGasesInOrder)
{
    shell::ScriptUi ui;
    auto program = makeVentrixProgram(ui);
    program->start();
    shell::Form& f = program->form("Form1");
    const std::vector<std::string> expected = {"Methane",   "Ethane",   "Propane",        "i-Butane",
                                               "n-Butane",  "n-Pentane", "n-Hexane",      "n-Heptane",
                                               "Carbon dioxide", "Nitrogen", "Hydrogen sulphide"};
    EXPECT_EQ(f.control("Combo1").items, expected);
    EXPECT_EQ(f.text("Combo1"), "Methane");
    EXPECT_EQ(f.listIndex("Combo1"), -1);
    EXPECT_EQ(f.text("Label2"), "Methane");
    const char* start[] = {"4640.7", "190.7", "16.04", "0.0115", "1.702", "0.00908", "-0.00000216", "0"};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(f.text(kBoxes[k]), start[k]) << kBoxes[k];
    // Picking every entry keeps eleven entries.
    for (int i = 0; i < 11; ++i) f.pick("Combo1", i);
    EXPECT_EQ(f.control("Combo1").items.size(), 11u);
}

// Each pick, made by setting Combo1 to the gas name in the driver, must copy the name into Label2
// and write that gas's eight texts exactly as listed, exponent notation included.
TEST(VentrixComponents, PickWritesTheRowTexts)
{
    struct Case {
        const char* gas;
        const char* texts[8];
    } const cases[] = {
        {"Methane", {"4640.7", "190.7", "16.04", "0.0115", "1.702", "0.009081", "-2.164E-06", "0"}},
        {"Ethane", {"4883.9", "305.4", "30.07", "0.0986", "1.131", "0.019223", "-5.56E-06", "0"}},
        {"Propane", {"4256.7", "369.9", "44.1", "0.1524", "1.213", "0.02878", "-8.824E-06", "0"}},
        {"i-Butane", {"3647.6", "408.1", "58.1", "0.1848", "1.677", "0.03785", "-1.195E-05", "0"}},
        {"n-Butane", {"3796.6", "425.2", "58.1", "0.201", "1.935", "0.03692", "-1.14E-05", "0"}},
        {"n-Pentane", {"3375.1", "469.6", "72.2", "0.2539", "2.464", "0.04535", "-1.411E-05", "0"}},
        {"n-Hexane", {"3031.6", "507.9", "88.2", "0.3007", "3.025", "0.05372", "-1.679E-05", "0"}},
        {"n-Heptane", {"2736.8", "540.2", "100.2", "0.3498", "3.57", "0.06213", "-1.949E-05", "0"}},
        {"Carbon dioxide", {"7370", "304.1", "44", "0.2389", "5.457", "0.001045", "0", "-115700"}},
        {"Nitrogen", {"3394.4", "126.2", "28", "0.04", "3.28", "0.000593", "0", "4000"}},
        {"Hydrogen sulphide", {"9007.8", "373.6", "34.1", "0.081", "3.931", "0.00149", "0", "-23200"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gas);
        const auto run = runDriver(std::string("Form1.Combo1=") + c.gas + "\n");
        EXPECT_EQ(run["Form1.Label2"], c.gas);
        EXPECT_EQ(run["Form1.Combo1"], c.gas);
        for (int k = 0; k < 8; ++k) EXPECT_EQ(run[std::string("Form1.") + kBoxes[k]], c.texts[k]) << kBoxes[k];
    }
}

TEST(VentrixComponents, TypingIntoTheComboChangesNothingUntilAPick)
{
    // "nitrogen" is no entry: the driver types it, and no pick runs.
    auto run = runDriver("Form1.Combo1=Carbon dioxide\nForm1.Combo1=nitrogen\n");
    // Typing alone changes only the combo's text; Label2 and Critpress keep the carbon dioxide
    // values.
    EXPECT_EQ(run["Form1.Combo1"], "nitrogen");
    EXPECT_EQ(run["Form1.Label2"], "Carbon dioxide");
    EXPECT_EQ(run["Form1.Critpress"], "7370");

    // A pick whose text matches no name (the combo's text edited, then the
    // click event without an entry) sets Label2 and leaves the boxes.
    shell::ScriptUi ui;
    auto program = makeVentrixProgram(ui);
    program->start();
    shell::Form& f = program->form("Form1");
    // Index 9 loads the Nitrogen row, so Constd holds 4000 before the text is edited.
    f.pick("Combo1", 9);  // Nitrogen
    f.type("Combo1", "Nitrogen ");
    // Called directly, with the trailing space the text matches no name.
    joule_thomson::pickComponent(f);
    EXPECT_EQ(f.text("Label2"), "Nitrogen ");
    EXPECT_EQ(f.text("Constd"), "4000");
    // Picking index 0 afterwards still writes the whole Methane row, so a failed match does not
    // stop later picks.
    f.pick("Combo1", 0);
    EXPECT_EQ(f.text("Label2"), "Methane");
    EXPECT_EQ(f.text("Constb"), "0.009081");
    EXPECT_EQ(f.text("Constc"), "-2.164E-06");
}

// All eight property boxes and all hundred result boxes are locked, and the property boxes share
// one background colour; Inpress stays editable.
TEST(VentrixComponents, PropertyBoxesAreLocked)
{
    shell::ScriptUi ui;
    auto program = makeVentrixProgram(ui);
    program->start();
    shell::Form& f = program->form("Form1");
    for (const char* b : kBoxes) {
        EXPECT_TRUE(f.control(b).spec.locked) << b;
        EXPECT_EQ(f.control(b).spec.back, (shell::Rgb{255, 128, 128})) << b;
    }
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(f.control(joule_thomson::pressName(i)).spec.locked);
        EXPECT_TRUE(f.control(joule_thomson::tempName(i)).spec.locked);
    }
    EXPECT_FALSE(f.control("Inpress").spec.locked);
    EXPECT_EQ(f.control("Outpress").spec.back, (shell::Rgb{255, 192, 128}));
}
