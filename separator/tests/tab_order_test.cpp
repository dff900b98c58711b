// Keyboard order of the separator's forms and dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "separator/forms.h"
#include "shell/core/form.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"
#include "tests/support/tab_order_checks.h"

namespace {

using Names = std::vector<std::string>;

// Builds stem plus each number from from to to inclusive, so numbered("Option", 1, 4) gives
// Option1 to Option4; from greater than to gives an empty list.
Names numbered(const std::string& stem, int from, int to)
{
    Names n;
    for (int k = from; k <= to; ++k) n.push_back(stem + std::to_string(k));
    return n;
}

// Concatenates the parts in the order given, keeping duplicates, so shared blocks can be spliced
// into each form's order.
Names join(std::initializer_list<Names> parts)
{
    Names all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Band rows: residence time then volume, a row at a time (oil only).
Names oilBands()
{
    // Ten names alternate per row: restimeOil1, volumeOil1, restimeOil2, volumeOil2, up to row 5.
    Names n;
    for (int k = 1; k <= 5; ++k) {
        n.push_back("restimeOil" + std::to_string(k));
        n.push_back("volumeOil" + std::to_string(k));
    }
    return n;
}

// Three-phase bands: oil time, water time, oil volume, water volume.
Names threePhaseBands()
{
    // Twenty names, four per row with the row number outermost: restimeOil1, restimeWater1,
    // volumeOil1, volumeWater1, then row 2.
    Names n;
    for (int k = 1; k <= 5; ++k)
        for (const char* b : {"restimeOil", "restimeWater", "volumeOil", "volumeWater"})
            n.push_back(b + std::to_string(k));
    return n;
}

// Eighteen inputs, gas then oil then water, each in flow, density, viscosity order, then droplets,
// velocities and vessel size.
const Names kThreePhaseInputs = {"gasFlow",       "gasDensity",     "gasViscosity", "oilFlow",      "oilDensity",
                                 "oilViscosity",  "waterFlow",      "waterDensity", "waterViscosity", "gasDroplet",
                                 "oilDroplet",    "waterDroplet",   "inletVelocity", "outletVelocity", "oilVelocity",
                                 "waterVelocity", "vesselId",       "vesselLength"};
// Ten level boxes, the five oil levels from high-high shutdown down to low-low shutdown, then the
// same five for water.
const Names kLevels = {"hhshutOil",   "hlevelOil",   "nlevelOil",   "llevelOil",   "llshutOil",
                       "hhshutWater", "hlevelWater", "nlevelWater", "llevelWater", "llshutWater"};
const Names kThreePhaseResults = {"gasAvail",  "gasReq",       "waterAvail", "waterReq", "oilAvail",
                                  "oilReq",    "kVelocity",    "calcVelocity", "inletDia", "gasDia",
                                  "oilDia",    "waterDia",     "indistance", "outdistance"};
// The three-phase inputs with every water box removed, twelve names in all.
const Names kVapourLiquidInputs = {"gasFlow",    "gasDensity",    "gasViscosity",   "oilFlow",    "oilDensity",
                                   "oilViscosity", "gasDroplet",  "inletVelocity", "outletVelocity", "oilVelocity",
                                   "vesselId",   "vesselLength"};
const Names kOilLevels = {"hhshutOil", "hlevelOil", "nlevelOil", "llevelOil", "llshutOil"};
// Form6 and Form8 share this order of twenty-three names, with buttons placed between the input
// boxes they sit beside.
const Names kLiquidLiquid = {"lightFlow",     "lightDensity",  "lightViscosity", "heavyFlow", "heavyDensity",
                             "heavyViscosity", "Command2",     "valueConstant",  "Command1",  "retentionTime",
                             "interfaceFlow", "velocity1",     "velocity2",      "velocity3", "vesselId",
                             "Command3",      "Command4",      "Command5",       "vesselLength", "ratio",
                             "oilDia",        "waterDia",      "inletDia"};

// No start is called; each form's order is read from its design as built.
struct Separator : ::testing::Test {
    shell::ScriptUi ui;
    std::unique_ptr<shell::Program> program = makeSeparatorProgram(ui);
};

}  // namespace

// The order each form's description gives, from its first control on.
TEST_F(Separator, TabOrderFollowsTheFormsDesign)
{
    // Form1, Form4, Form5 and Form9 begin with Option1; Form3 has no option buttons, and Form7
    // stops after its three buttons with no band or result boxes.
    const taborder::FormOrder cases[] = {
        {"Form1", join({{"Option1"}, kThreePhaseInputs, {"weir", "weirHeight", "Command1", "kValue"}, kLevels,
                        {"Command2", "Command3", "Command4"}, threePhaseBands(), kThreePhaseResults,
                        {"Command5", "Option2"}})},
        {"Form3", join({kThreePhaseInputs, {"weir", "weirHeight", "Command1", "kValue"}, kLevels,
                        {"Command2", "Command3", "Command4"}, threePhaseBands(), kThreePhaseResults,
                        {"Command5"}})},
        {"Form4", join({{"Option1"}, kThreePhaseInputs, {"bootId", "bootHeight", "Command1", "kValue"}, kLevels,
                        {"Command2", "Command3", "Command4"}, threePhaseBands(), kThreePhaseResults,
                        {"Command5", "Option2"}})},
        {"Form5", join({{"Option1"}, kVapourLiquidInputs, {"Command1", "kValue"}, kOilLevels,
                        {"Command2", "Command3", "Command4"}, oilBands(),
                        {"gasAvail", "gasReq", "kVelocity", "calcVelocity", "inletDia", "gasDia", "oilDia",
                         "indistance", "outdistance"}})},
        {"Form7", join({kVapourLiquidInputs, {"Command1", "kValue"}, kOilLevels, {"Command2", "Command3", "Command4"}})},
        {"Form9", join({{"Option1"}, kVapourLiquidInputs, kOilLevels, {"Calculate", "Clear", "Cancel"}, oilBands(),
                        {"renNo", "dragCoef", "avlLength", "reqLength", "inletDia", "gasDia", "oilDia", "indistance",
                         "outdistance", "Option2", "Option3"}})},
        {"Form6", kLiquidLiquid},
        {"Form8", kLiquidLiquid},
        {"Constant", join({numbered("Option", 1, 4), {"dropletSize", "valueConstant", "Command1", "Command2"}})},
        {"Retention", join({numbered("Option", 1, 11),
                            {"retentionTime", "interfaceFlow", "Command1", "Command2", "Command3"}})},
    };
    // The whole table is checked against one program, so every listed form is looked up in the
    // same instance.
    taborder::expectOrders(*program, cases);
}

// Every control that can take the focus is named once, and only controls
// of the form's own table are named, so no order rests on the fallback.
TEST_F(Separator, TabOrderNamesEachFocusableControlOnce)
{
    // Sixteen forms are covered: the ten ordered above plus the main window, the introduction
    // page, the three picture windows and GPSA, which have no order in the table.
    taborder::expectEachFocusableControlOnce(*program, {"MDIForm1", "Form2", "threePhFw", "ThreePhNfw", "boot", "Form1",
                                                        "Form3", "Form4", "Form5", "Form6", "Form7", "Form8", "Form9",
                                                        "GPSA", "Constant", "Retention"});
}
