// Keyboard order of the batch windows: the focus starts in the first input,
// the inputs come before CALCULATE and the results after it; every window
// lists each control that takes the focus exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "batch/forms.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"

using namespace shell;

namespace {

bool takesFocus(Kind k)
{
    return k == Kind::TextBox || k == Kind::Button || k == Kind::Option || k == Kind::Check || k == Kind::Combo ||
           k == Kind::List;
}

struct OrderCase {
    const char* form;
    std::vector<std::string> start;                  // the first entries, in order
    std::vector<std::pair<size_t, std::string>> at;  // further entries by position
    const char* calculate;                           // typing ends here, results follow
};

void checkOrder(Program& program, const OrderCase& c)
{
    SCOPED_TRACE(c.form);
    const FormSpec& spec = program.form(c.form).spec();
    const auto& order = spec.tabOrder;
    ASSERT_GE(order.size(), c.start.size());
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + static_cast<long>(c.start.size())), c.start);
    for (const auto& [i, name] : c.at) {
        ASSERT_LT(i, order.size());
        EXPECT_EQ(order[i], name) << "entry " << i;
    }
    auto pos = [&](const std::string& n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
    const auto calc = pos(c.calculate);
    for (const ControlSpec& s : spec.controls) {
        if (s.kind == Kind::TextBox && s.back == LightRed) {
            EXPECT_GT(pos(s.name), calc) << s.name;
        } else if ((s.kind == Kind::TextBox && !s.locked) || s.kind == Kind::Combo) {
            EXPECT_LT(pos(s.name), calc) << s.name;
        }
    }
}

void checkComplete(Program& program, const char* form)
{
    SCOPED_TRACE(form);
    const Form& f = program.form(form);
    std::set<std::string> listed;
    for (const auto& name : f.spec().tabOrder) {
        ASSERT_TRUE(f.has(name)) << name;
        EXPECT_TRUE(takesFocus(f.control(name).kind())) << name;
        EXPECT_TRUE(listed.insert(name).second) << name << " listed twice";
    }
    for (const ControlSpec& s : f.spec().controls) {
        if (takesFocus(s.kind)) {
            EXPECT_TRUE(listed.count(s.name)) << s.name << " missing";
        }
    }
}

}  // namespace

TEST(KeyboardOrder, InputsThenButtonsThenResults)
{
    ScriptUi ui;
    auto program = makeDorvaneProgram(ui);
    program->start();
    const OrderCase cases[] = {
        {"Form2",
         {"System", "Description", "Combo1", "Combo2", "Combo3", "Vesselid"},
         {{25, "Combo4"}, {37, "Calculate"}, {38, "cancel"}, {39, "Sectempin(0)"}, {44, "Sectempout(0)"},
          {99, "Area"}},
         "Calculate"},
    };
    for (const auto& c : cases) checkOrder(*program, c);
    for (const char* form : {"MDIForm1", "Form1", "Form2"}) checkComplete(*program, form);
}
