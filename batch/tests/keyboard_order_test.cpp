// Keyboard order of the batch windows: the focus starts in the first input,
// the inputs come before CALCULATE and the results after it; every window
// lists each control that takes the focus exactly once.
#include <gtest/gtest.h>

#include "batch/forms.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"
#include "tests/support/tab_order_checks.h"

using namespace shell;
using taborder::FormOrder;

TEST(KeyboardOrder, InputsThenButtonsThenResults)
{
    ScriptUi ui;
    auto program = makeDorvaneProgram(ui);
    program->start();
    const FormOrder cases[] = {
        {"Form2",
         {"System", "Description", "Combo1", "Combo2", "Combo3", "Vesselid"},
         {{25, "Combo4"}, {37, "Calculate"}, {38, "cancel"}, {39, "Sectempin(0)"}, {44, "Sectempout(0)"},
          {99, "Area"}},
         "Calculate"},
    };
    taborder::expectOrders(*program, cases);
    taborder::expectEachFocusableControlOnce(*program, {"MDIForm1", "Form1", "Form2"});
}
