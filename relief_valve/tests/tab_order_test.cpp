// Keyboard order of the Quenrid windows.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "relief_valve/forms.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"
#include "tests/support/tab_order_checks.h"

using namespace shell;

namespace {

std::vector<std::string> volumes()
{
    std::vector<std::string> v;
    for (int i = 0; i < 24; ++i) v.push_back("volume(" + std::to_string(i) + ")");
    return v;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

// Each window's list starts with the order its design states (empty where
// the design is silent), names every control that can take the focus once
// and nothing that is not on the window. Where the form is laid out in rows,
// the controls of one frame follow each other top to bottom, left to right.
TEST(QuenridTabOrder, EveryWindowFollowsItsOrderAndNamesEachFocusableControlOnce)
{
    const std::vector<std::string> rvButtons = {"calculate", "cancel", "clear", "Command1"};
    struct Case {
        const char* form;
        std::vector<std::string> starts;
        bool rows;
    };
    const Case cases[] = {
        {"Form6",
         std::vector<std::string>{"tag1", "description", "massflow", "setpress", "backpress", "temp", "molwt",
                                  "compress", "spheatratio", "discoff", "overpress", "Combo1", "Combo3"} +
             rvButtons +
             std::vector<std::string>{"revpress", "critpress", "coefficient", "valuekb", "valuekc", "area",
                                      "asmearea", "actarea", "asmeactarea", "maxflow", "asmemaxflow"},
         true},
        {"Form2",
         std::vector<std::string>{"tag1", "description", "massflow", "twophspvol", "setpress", "lowspvol",
                                  "backpress", "discoff", "overpress", "Combo2", "Combo4"} +
             rvButtons,
         true},
        {"Form3",
         std::vector<std::string>{"tag1", "description", "massflow", "liqdensity", "setpress", "bubbpress",
                                  "lowdensity", "backpress", "discoff", "overpress", "Combo2", "Combo4"} +
             rvButtons,
         true},
        {"Form9",
         std::vector<std::string>{"tag1", "description", "Combo1", "massflow", "setpress", "flashpress",
                                  "backpress", "discoff", "overpress", "Combo2", "Combo4"} +
             volumes() + rvButtons,
         false},
        {"Form5", {"tag1"}, true},
        {"Form7", {"tag1"}, true},
        {"Orifice", {"Command1"}, false},
        {"Form4", {"Command1"}, false},
        {"Form8", {"Command1"}, false},
        {"Form1", {}, false},
        {"Help", {}, false},
        {"MDIForm1", {}, false},
    };

    ScriptUi ui;
    auto program = makeQuenridProgram(ui);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        const Form& f = program->form(c.form);
        taborder::expectStartsWith(f.spec(), c.starts);
        taborder::expectEachFocusableControlOnce(f);

        if (!c.rows) continue;
        // Within one container the list never goes back up the form, nor
        // leftwards along a row.
        std::map<std::string, std::pair<int, int>> last;
        for (const std::string& n : f.spec().tabOrder) {
            if (!f.has(n)) continue;
            const ControlSpec& s = f.control(n).spec;
            auto it = last.find(s.parent);
            if (it != last.end()) {
                const auto [top, left] = it->second;
                EXPECT_TRUE(s.top > top || (s.top == top && s.left > left)) << n << " stands before its predecessor";
            }
            last[s.parent] = {s.top, s.left};
        }
    }
}
