// Keyboard order of the blowdown pages: section fields, then each array row
// 0 to 19, then CALCULATE and the page buttons; on pages 2 and 3 the
// carried-over boxes come last. Every window lists each control that takes
// the focus exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "blowdown/forms.h"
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
    auto program = makeBrassikProgram(ui);
    program->start();
    const OrderCase cases[] = {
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
    for (const auto& c : cases) checkOrder(*program, c);
    for (const char* form : {"MDIForm1", "Form5", "Form1", "Form2", "Form3", "Form4"}) checkComplete(*program, form);
}
