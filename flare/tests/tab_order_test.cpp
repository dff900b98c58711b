// Keyboard order of the Calbrek windows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "flare/program.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"

using namespace shell;

// Each window's list starts with the order its design states, names every
// control that can take the focus once and nothing that is not on it.
TEST(CalbrekTabOrder, EveryWindowFollowsItsOrderAndNamesEachFocusableControlOnce)
{
    struct Case {
        const char* form;
        std::vector<std::string> starts;
    };
    const Case cases[] = {
        // Calculate between the radiation factor and the flame centres,
        // which are inputs and results at once.
        {"Form1", {"Combo1",      "tag1",        "description", "massflow",    "temp",        "ambtemp",
                   "molwt",       "compress",    "spheatratio", "tippress",    "radiation",   "hordist",
                   "windvel",     "lowexplosive", "mach",       "heatvalue",   "radfact",     "Calculate",
                   "flamecenver", "flamecenhor", "Clear",       "heatrelease", "flamelength", "stackdia",
                   "tipvelocity", "distortion",  "concpara",    "thrust",      "mindist",     "stackheight"}},
        {"Help", {}},
        {"MDIForm1", {}},
    };

    ScriptUi ui;
    auto program = makeCalbrekProgram(ui);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        const Form& f = program->form(c.form);
        const std::vector<std::string>& order = f.spec().tabOrder;
        ASSERT_GE(order.size(), c.starts.size());
        EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + static_cast<long>(c.starts.size())),
                  c.starts);

        std::set<std::string> named;
        for (const std::string& n : order) {
            EXPECT_TRUE(f.has(n)) << n << " is not on the form";
            EXPECT_TRUE(named.insert(n).second) << n << " named twice";
        }
        for (const Control& ctl : f.controls()) {
            const Kind k = ctl.kind();
            if (k == Kind::TextBox || k == Kind::Button || k == Kind::Option || k == Kind::Check ||
                k == Kind::Combo || k == Kind::List) {
                EXPECT_TRUE(named.count(ctl.name())) << ctl.name() << " left to the fallback";
            }
        }
    }
}
