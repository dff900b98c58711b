// Keyboard order of every form and dialog of the hydraulics program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hydraulics/hydraulics_program.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"
#include "tests/support/tab_order_checks.h"

using namespace shell;

// Builds and starts one program, then checks the keyboard order of each listed form against the
// expected control names.
TEST(HydraulicsTabOrder, FormsFollowTheirKeyboardOrder)
{
    ScriptUi ui;
    auto program = makeHydraulicsProgram(ui);
    program->start();
    // Form2's order runs through the inputs top to bottom, then the fittings counts, and ends with
    // the calculate, cancel and clear buttons.
    const std::vector<std::string> liquidLine = {
        "description", "section", "massFlow", "density", "viscosity", "pressure", "length", "elevation",
        "roughness", "dia", "pipeId", "valveCv", "reducer", "expander", "addDrop",
        "factor", "welded1", "welded2", "welded3", "welded4", "tee", "runThrough", "gateFull", "gateLess",
        "globeStd", "globeAngle", "butterfly", "checkLift", "checkSwing", "entrance", "exit1", "additionalk",
        "calculate", "cancel", "clear",
    };
    // Each entry pairs a form name with its control names in keyboard order. Form5 lists only four
    // of its 48 text boxes, and Rough1 and valve list only their Command1 button.
    const taborder::FormOrder cases[] = {
        {"Form2", liquidLine},
        {"Diameter", {"Combo1", "Combo2", "pipeOd", "pipeId", "Command1", "ok", "cancel"}},
        {"Heattransfer",
         {"kfluid", "dia", "pipeId", "pipeOd", "Combo1", "Combo2", "coatthick", "Combo3", "surtemp", "Combo4",
          "ksoil", "depth", "survelocity", "calculate", "ok"}},
        // The rows of INPUT DETAILS from top to bottom, each row's button
        // before its box (the roughness Help after the top buttons).
        {"Form3",
         {"description", "section", "massFlow", "pressure", "temperature", "molWt", "compressibility", "spheat",
          "viscosity", "length", "elevation", "roughness", "dia", "pipeId", "heat", "heatvalue", "reducer",
          "expander", "addDrop", "factor"}},
        {"Form4",
         {"description", "section", "vapFlow", "liqFlow", "pressure", "temperature", "vapDensity", "liqDensity",
          "vapViscosity", "liqViscosity", "surTension", "length", "elevation", "roughness", "dia", "pipeId",
          "reducer", "expander", "addDrop", "factor"}},
        {"Form5", {"Text1", "Text5", "Text6", "Text7"}},
        {"Rough1", {"Command1"}},
        {"valve", {"Command1"}},
    };
    // All the cases are handed to the shared check in one call, so a single program instance
    // serves every form.
    taborder::expectOrdersAndEachFocusableControlOnce(*program, cases);
}
