// Keyboard order of every form and dialog of the corrosion program.
#include <gtest/gtest.h>

#include "corrosion/forms.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"
#include "tests/support/tab_order_checks.h"

using namespace shell;

// Starts the corrosion program, then lists the expected Tab order of six forms. The shared check
// compares each order and requires every focusable control to appear exactly once.
TEST(CorrosionTabOrder, FormsFollowTheirKeyboardOrder)
{
    ScriptUi ui;
    auto program = makeCorrosionProgram(ui);
    program->start();
    // In Form1 and Shearstress the read-only result boxes come after the buttons, so Tab reaches
    // Calculate and Cancel (or Return) before any result. Form1's Clear also comes before its
    // results. In Form3 the order ends at its buttons.
    const taborder::FormOrder cases[] = {
        {"Form1",
         {"description", "section", "pressure", "temperature", "cdioxide", "hsulphide", "life", "phcalc", "valueph",
          "inhibitor", "mitcorr", "glycol", "Command1", "shear", "Calculate", "Cancel", "Clear", "fugacity",
          "phfactor", "glycolfact", "tempfact", "wnoinhrate", "wnoinhall", "winhrate", "winhall"}},
        {"Form3",
         {"description", "section", "pressure", "temperature", "cdioxide", "hsulphide", "velocity", "Command1",
          "hdiameter", "life", "Combo1", "actph", "tds", "bicarbonate", "inhibitor", "mitcorr", "glycol",
          "Calculate", "Cancel", "Clear"}},
        {"Phvalue",
         {"Option1", "pressure", "temperature", "cdioxide", "bicarbonate", "ionic", "phcalculation", "phok",
          "phcancel", "Option2"}},
        {"Shearstress",
         {"pressure", "temperature", "molwt", "compress", "denwater", "denoil", "viscgas", "viscwater", "viscoil",
          "velgas", "velliq", "Command1", "pipeid", "watercut", "inversion", "viscrel", "roughness", "Calculate",
          "Return", "dengas", "denmixed", "velmixed", "viscliq", "fricfact", "shear"}},
        {"hydrodia", {"liqdepth", "Command1", "pipeid", "Command2", "Command3"}},
        {"Diameter", {"Combo1", "Combo2", "pipeOd", "pipeId", "Command1", "ok", "cancel"}},
    };
    taborder::expectOrdersAndEachFocusableControlOnce(*program, cases);
}
