// Keyboard order of every form and dialog of the corrosion program.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "corrosion/forms.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"

using namespace shell;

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

TEST(CorrosionTabOrder, FormsFollowTheirKeyboardOrder)
{
    ScriptUi ui;
    auto program = makeCorrosionProgram(ui);
    program->start();
    const struct {
        const char* form;
        std::vector<std::string> start;
    } cases[] = {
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        checkOrder(program->form(c.form).spec(), c.start);
    }
}
