// Keyboard order of Form1: gas, process inputs, CALCULATE, property boxes
// and the result grid a block at a time; every window lists each control
// that takes the focus exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "joule_thomson/forms.h"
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

TEST(KeyboardOrder, FollowsTheStatedOrder)
{
    ScriptUi ui;
    auto program = makeVentrixProgram(ui);
    program->start();
    const OrderCase cases[] = {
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
    for (const auto& c : cases) checkOrder(*program, c);
    for (const char* form : {"MDIForm1", "Form1", "Help"}) checkComplete(*program, form);
}
