// Keyboard order of every form and dialog of the flow-element program.
#include <gtest/gtest.h>

#include "shell/core/program.h"
#include "shell/core/ui.h"
#include "tests/support/tab_order_checks.h"

using namespace shell;

// Builds the program behind a scripted UI, starts it, and checks the keyboard order of five of its
// forms against fixed lists of control names. The two calculation forms place the diameter lookup
// button just before the pipe-diameter box, and Form3 places Command2 just before gasket1.
std::unique_ptr<Program> makeMorluneProgram(Ui&);

TEST(MorluneTabOrder, FormsFollowTheirKeyboardOrder)
{
    ScriptUi ui;
    auto program = makeMorluneProgram(ui);
    // The check runs against the started program, so it sees the forms as they stand after
    // start().
    program->start();
    // "Get Pipe Dia" is Command1 on both forms; "Get Values" is Command2.
    const taborder::FormOrder cases[] = {
        {"Form2",
         {"Combo1", "massflow", "minFlow", "Command1", "pipeDia", "pressure", "prDrop", "density", "temperature",
          "viscosity", "spheatratio", "compressibility", "exporifice", "exppipe", "Calculate", "Clear", "Cancel"}},
        {"Form3",
         {"Combo1", "massflow", "inpressure", "outpressure", "Command1", "pipeDia", "density", "temperature",
          "viscosity", "spheatratio", "compressibility", "exporifice", "exppipe", "stress", "Command2", "gasket1",
          "groove", "quality", "Calculate", "Clear", "Cancel"}},
        {"Diameter", {"Combo1", "Combo2", "pipeOd", "pipeId", "Command1", "ok", "cancel"}},
        {"Expansion", {"Command1"}},
        {"Gasket", {"Command1"}},
    };
    // Each FormOrder pairs a form name with its expected sequence; the shared check gets the
    // program and the whole table in one call.
    taborder::expectOrdersAndEachFocusableControlOnce(*program, cases);
}
