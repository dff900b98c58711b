// Keyboard order of the blowdown pages: section fields, then each array row
// 0 to 19, then CALCULATE and the page buttons; on pages 2 and 3 the
// carried-over boxes come last. Every window lists each control that takes
// the focus exactly once.
#include <gtest/gtest.h>

#include "blowdown/forms.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"
#include "tests/support/tab_order_checks.h"

using namespace shell;
using taborder::FormOrder;

TEST(KeyboardOrder, FollowsTheStatedOrder)
{
    ScriptUi ui;
    auto program = makeBrassikProgram(ui);
    program->start();
    const FormOrder cases[] = {
        {"Form1",
         {"system", "description", "pressure", "molwt", "pipeid", "pipeod", "length", "metaldensity", "metalspheat",
          "initemp", "comp", "converge", "flow(0)", "flow(1)"},
         {{31, "flow(19)"},
          {32, "time(0)"},
          {131, "visc(19)"},
          {132, "Command1"},
          {133, "Command2"},
          {134, "Command3"},
          {135, "Command4"}},
         "Command1"},
        {"Form2",
         {"flow(1)", "flow(2)"},
         {{18, "flow(19)"},
          {19, "time(1)"},
          {113, "visc(19)"},
          {114, "Command4"},
          {115, "Command3"},
          {116, "Command2"},
          {117, "Command1"},
          {118, "system"},
          {127, "initemp1"},
          {128, "initemp2"},
          {130, "converge"},
          {131, "flow(0)"},
          {136, "visc(0)"}},
         "Command4"},
        {"Form3",
         {"flow(1)"},
         {{113, "visc(19)"}, {114, "Command1"}, {115, "Command3"}, {116, "Command4"}, {117, "Command2"},
          {118, "system"}, {136, "visc(0)"}},
         "Command1"},
        // The result page takes no typing: its buttons come first.
        {"Form4",
         {"Command4", "Command1", "Command2", "Command3", "time(0)", "starttemp(0)", "endtemp(0)", "time(1)"},
         {{64, "time(20)"}, {184, "startmin"}, {185, "endmin"}},
         "Command4"},
    };
    taborder::expectOrders(*program, cases);
    taborder::expectEachFocusableControlOnce(*program, {"MDIForm1", "Form5", "Form1", "Form2", "Form3", "Form4"});
}
