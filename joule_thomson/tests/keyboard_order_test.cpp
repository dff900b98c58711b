// Keyboard order of Form1: gas, process inputs, CALCULATE, property boxes
// and the result grid a block at a time; every window lists each control
// that takes the focus exactly once.
#include <gtest/gtest.h>

#include "joule_thomson/forms.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"
#include "tests/support/tab_order_checks.h"

using namespace shell;
using taborder::FormOrder;

TEST(KeyboardOrder, FollowsTheStatedOrder)
{
    ScriptUi ui;
    auto program = makeVentrixProgram(ui);
    program->start();
    const FormOrder cases[] = {
        {"Form1",
         {"Combo1", "Inpress", "Intemp", "Outpress", "Command1", "Critpress", "Crittemp", "Molwt", "Acenfact",
          "Consta", "Constb", "Constc", "Constd"},
         {{13, "Press(0)"},
          {22, "Press(9)"},
          {23, "Temp(0)"},
          {32, "Temp(9)"},
          {33, "Press(10)"},
          {43, "Temp(10)"},
          {53, "Press(20)"},
          {93, "Press(40)"},
          {112, "Temp(49)"}},
         "Command1"},
    };
    taborder::expectOrders(*program, cases);
    taborder::expectEachFocusableControlOnce(*program, {"MDIForm1", "Form1", "Help"});
}
