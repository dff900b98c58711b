// Keyboard order of every form and dialog of the flow-element program.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "shell/core/program.h"
#include "shell/core/ui.h"

using namespace shell;

std::unique_ptr<Program> makeMorluneProgram(Ui&);

namespace {

bool takesFocus(Kind k)
{
    return k == Kind::TextBox || k == Kind::Button || k == Kind::Option || k == Kind::Check || k == Kind::Combo ||
           k == Kind::List;
}

// The order starts with `start`, names only controls of the form, and names
// every control that can take the focus exactly once.
void checkOrder(const FormSpec& spec, const std::vector<std::string>& start)
{
    const auto& order = spec.tabOrder;
    ASSERT_GE(order.size(), start.size());
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + static_cast<long>(start.size())), start);
    std::map<std::string, int> named;
    for (const auto& n : order) ++named[n];
    for (const auto& c : spec.controls) {
        if (takesFocus(c.kind)) {
            EXPECT_EQ(named[c.name], 1) << c.name;
        }
        named.erase(c.name);
    }
    for (const auto& [n, count] : named) ADD_FAILURE() << "not a control: " << n;
}

}  // namespace

TEST(MorluneTabOrder, FormsFollowTheirKeyboardOrder)
{
    ScriptUi ui;
    auto program = makeMorluneProgram(ui);
    program->start();
    // "Get Pipe Dia" is Command1 on both forms; "Get Values" is Command2.
    const struct {
        const char* form;
        std::vector<std::string> start;
    } cases[] = {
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        checkOrder(program->form(c.form).spec(), c.start);
    }
}
