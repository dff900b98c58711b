// Keyboard order of the dehydration windows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "dehydration/program.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"

using namespace shell;

// Each window's list starts with the order its design states, names every
// control that can take the focus once and nothing that is not on it.
TEST(DehydrationTabOrder, EveryWindowFollowsItsOrderAndNamesEachFocusableControlOnce)
{
    struct Case {
        const char* form;
        std::vector<std::string> starts;
    };
    const Case cases[] = {
        // The fifteen inputs (the column-internal combo twelfth), Calculate,
        // Clear, then the results group by group as the screen shows them.
        {"Form1", {"tag1",       "description", "flow",       "pressure",   "intemp",      "molwt",
                   "moisture",   "flashpress",  "flashret",   "apptemp",    "recirculation", "Combo1",
                   "glytemp",    "heatflux",    "heatden",    "Calculate",  "Clear",       "inmoisture",
                   "waterrem",   "dewpoint",    "watereff",   "depression", "leanconc",    "circulation",
                   "thestage",   "actstage",    "htpacking",  "massflux",   "refluxtemp",  "colindia",
                   "height1",    "flaindia",    "length",     "retemp",     "stilldia",    "coilarea",
                   "fireod",     "firelength",  "stripping",  "strstage",   "rebduty",     "glyduty",
                   "gasduty"}},
        {"Help", {}},
        {"MDIForm1", {}},
    };

    ScriptUi ui;
    auto program = makeDehydrationProgram(ui);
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
