// Keyboard order of the vessel forms: the inputs as they stand on the
// form, then Calculate and Cancel, then the results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/core/form.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"
#include "tests/support/tab_order_checks.h"
#include "vessel/tests/driver_util.h"

using shell::Form;
using shell::Kind;

namespace {

using Names = std::vector<std::string>;

// 0 input, 1 button, 2 result: the chain must never step back a group.
int group(const shell::Control& c)
{
    if (c.kind() == Kind::Button) return 1;
    return c.spec.locked ? 2 : 0;
}

struct Vessel : ::testing::Test {
    shell::ScriptUi ui;
    std::unique_ptr<shell::Program> program = makeVesselProgram(ui);
};

}  // namespace

TEST_F(Vessel, TabOrderRunsInputsThenButtonsThenResults)
{
    struct Case {
        const char* form;
        Names inputsAndButtons;  // the head of the chain, focus in the first
        const char* firstResult;
        const char* lastResult;
    };
    const Case cases[] = {
        {"Horizontal",
         {"diameter", "height1", "thickness", "length", "Combo1", "Combo2", "density", "Command1", "Command2"},
         "vol1",
         "weighthydro"},
        {"Vertical",
         {"length", "thickness", "height1", "diameter", "Combo1", "Combo2", "density", "Command1", "Command2"},
         "vol1",
         "weighthydro"},
        {"Inclined", {"tlength", "diameter", "height1", "angle", "length", "calculate", "cancel"}, "tvolume", "area"},
    };
    for (const auto& c : cases) {
        const Form& f = program->form(c.form);
        const Names& chain = f.spec().tabOrder;
        ASSERT_GT(chain.size(), c.inputsAndButtons.size()) << c.form;
        taborder::expectStartsWith(f.spec(), c.inputsAndButtons);
        EXPECT_EQ(chain[c.inputsAndButtons.size()], c.firstResult) << c.form;
        EXPECT_EQ(chain.back(), c.lastResult) << c.form;
        int last = 0;
        for (const auto& n : chain) {
            ASSERT_TRUE(f.has(n)) << c.form << ": unknown " << n;
            const int g = group(f.control(n));
            EXPECT_GE(g, last) << c.form << ": " << n << " out of its group";
            last = g;
        }
    }
}

// Every control that can take the focus is named once, and only controls
// of the form's own table are named, so no order rests on the fallback.
TEST_F(Vessel, TabOrderNamesEachFocusableControlOnce)
{
    taborder::expectEachFocusableControlOnce(*program, {"MDIForm1", "Form1", "Horizontal", "Vertical", "Inclined"});
}
