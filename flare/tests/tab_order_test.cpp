// Keyboard order of the Calbrek windows.
#include <gtest/gtest.h>

#include "flare/program.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"
#include "tests/support/tab_order_checks.h"

using namespace shell;

// Each window's list starts with the order its design states, names every
// control that can take the focus once and nothing that is not on it.
TEST(CalbrekTabOrder, EveryWindowFollowsItsOrderAndNamesEachFocusableControlOnce)
{
    const taborder::FormOrder cases[] = {
        // Calculate between the radiation factor and the flame centres,
        // which are inputs and results at once.
        {"Form1", {"Combo1",      "tag1",        "description", "massflow",    "temp",        "ambtemp",
                   "molwt",       "compress",    "spheatratio", "tippress",    "radiation",   "hordist",
                   "windvel",     "lowexplosive", "mach",       "heatvalue",   "radfact",     "Calculate",
                   "flamecenver", "flamecenhor", "Clear",       "heatrelease", "flamelength", "stackdia",
                   "tipvelocity", "distortion",  "concpara",    "thrust",      "mindist",     "stackheight"}},
        {"Help", {}},
        {"MDIForm1", {}},
    };

    ScriptUi ui;
    auto program = makeCalbrekProgram(ui);
    taborder::expectOrdersAndEachFocusableControlOnce(*program, cases);
}
