// Keyboard order of the exchanger windows: the focus starts in the first
// input, the inputs come before Calculate and the results after it; every
// window lists each control that takes the focus exactly once.
#include <gtest/gtest.h>

#include "exchanger/forms.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"
#include "tests/support/tab_order_checks.h"

using namespace shell;
using taborder::FormOrder;

TEST(KeyboardOrder, InputsThenButtonsThenResults)
{
    ScriptUi ui;
    auto program = makeTamsoltProgram(ui);
    program->start();
    const FormOrder cases[] = {
        {"Form2", {"tag1", "description", "duty", "tubeindia", "shellindia"}, {{9, "Command1"}, {34, "Calculate"}},
         "Calculate"},
        {"Form3", {"tag1", "description", "duty", "tubeindia", "shellindia"}, {{9, "Command1"}, {36, "Calculate"}},
         "Calculate"},
        {"Form4", {"tag1", "description", "duty", "metalcond", "Command3"}, {{52, "Calculate"}}, "Calculate"},
    };
    taborder::expectOrders(*program, cases);
    taborder::expectEachFocusableControlOnce(
        *program, {"MDIForm1", "Form1", "Form2", "Form3", "Form4", "ThermalCond", "TubeCount", "TriPitch", "Fins"});
}
