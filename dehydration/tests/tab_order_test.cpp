// Keyboard order of the dehydration windows.
#include <gtest/gtest.h>

#include "dehydration/program.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"
#include "tests/support/tab_order_checks.h"

using namespace shell;

// Each window's list starts with the order its design states, names every
// control that can take the focus once and nothing that is not on it.
TEST(DehydrationTabOrder, EveryWindowFollowsItsOrderAndNamesEachFocusableControlOnce)
{
    const taborder::FormOrder cases[] = {
        // The fifteen inputs (the column-internal combo twelfth), Calculate,
        // Clear, then the results group by group as the screen shows them.
        {"Form1", {"tag1",       "description", "flow",       "pressure",   "intemp",      "molwt",
                   "moisture",   "flashpress",  "flashret",   "apptemp",    "recirculation", "Combo1",
                   "glytemp",    "heatflux",    "heatden",    "Calculate",  "Clear",       "inmoisture",
                   "waterrem",   "dewpoint",    "watereff",   "depression", "leanconc",    "circulation",
                   "thestage",   "actstage",    "htpacking",  "massflux",   "refluxtemp",  "colindia",
                   "height1",    "flaindia",    "length",     "retemp",     "stilldia",    "coilarea",
                   "fireod",     "firelength",  "stripping",  "strstage",   "rebduty",     "glyduty",
                   "gasduty"}},
        {"Help", {}},
        {"MDIForm1", {}},
    };

    ScriptUi ui;
    auto program = makeDehydrationProgram(ui);
    taborder::expectOrdersAndEachFocusableControlOnce(*program, cases);
}
