// Checks of a form's keyboard order (FormSpec::tabOrder), shared by the
// programs' tests: each program passes its own table of forms and orders.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "shell/core/form.h"
#include "shell/core/program.h"

namespace taborder {

struct FormOrder {
    std::string form;
    std::vector<std::string> start;                       // the first entries, in order
    std::vector<std::pair<size_t, std::string>> at = {};  // further entries by position
    std::string calculate = {};  // if set: typing ends here, results (light red boxes) follow
};

// The order starts with `start`.
inline void expectStartsWith(const shell::FormSpec& spec, const std::vector<std::string>& start)
{
    SCOPED_TRACE(spec.name);
    const auto& order = spec.tabOrder;
    ASSERT_GE(order.size(), start.size());
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + static_cast<long>(start.size())), start);
}

// Start, entries by position and, given a Calculate, every editable box or
// combo before it and every result box after it.
inline void expectOrder(const shell::FormSpec& spec, const FormOrder& c)
{
    SCOPED_TRACE(spec.name);
    expectStartsWith(spec, c.start);
    const auto& order = spec.tabOrder;
    for (const auto& [i, name] : c.at) {
        ASSERT_LT(i, order.size());
        EXPECT_EQ(order[i], name) << "entry " << i;
    }
    if (c.calculate.empty()) return;
    auto pos = [&](const std::string& n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
    const auto calc = pos(c.calculate);
    ASSERT_LT(static_cast<size_t>(calc), order.size()) << c.calculate << " not in the order";
    for (const shell::ControlSpec& s : spec.controls) {
        if (s.kind == shell::Kind::TextBox && s.back == shell::LightRed) {
            EXPECT_GT(pos(s.name), calc) << s.name;
        } else if ((s.kind == shell::Kind::TextBox && !s.locked) || s.kind == shell::Kind::Combo) {
            EXPECT_LT(pos(s.name), calc) << s.name;
        }
    }
}

// Every name in the order is a control of the form that can take the focus,
// none is named twice, and every such control is named, so no part of the
// order rests on the fallback.
inline void expectEachFocusableControlOnce(const shell::Form& f)
{
    SCOPED_TRACE(f.name());
    std::set<std::string> listed;
    for (const auto& name : f.spec().tabOrder) {
        if (!f.has(name)) {
            ADD_FAILURE() << "not a control: " << name;
            continue;
        }
        EXPECT_TRUE(shell::focusableKind(f.control(name).kind())) << name << " cannot take the focus";
        EXPECT_TRUE(listed.insert(name).second) << name << " listed twice";
    }
    for (const shell::Control& c : f.controls()) {
        if (shell::focusableKind(c.kind())) {
            EXPECT_TRUE(listed.count(c.name())) << c.name() << " missing";
        }
    }
}

inline void expectOrders(shell::Program& program, std::span<const FormOrder> cases)
{
    for (const FormOrder& c : cases) expectOrder(program.form(c.form).spec(), c);
}

inline void expectEachFocusableControlOnce(shell::Program& program, std::initializer_list<const char*> forms)
{
    for (const char* form : forms) expectEachFocusableControlOnce(program.form(form));
}

// The stated orders, and each of those forms naming its focusable controls once.
inline void expectOrdersAndEachFocusableControlOnce(shell::Program& program, std::span<const FormOrder> cases)
{
    for (const FormOrder& c : cases) {
        const shell::Form& f = program.form(c.form);
        expectOrder(f.spec(), c);
        expectEachFocusableControlOnce(f);
    }
}

}  // namespace taborder
