// Checks shared by the unit-table tests.
//
//   EXPECT_TRUE(tabletest::isComplete(conversion::massTable()));
//   EXPECT_DOUBLE_EQ(tabletest::convert(conversion::massTable(), "pound", "gram", 2.0), 2.0 * 453.59237);
//
// The step reader here is written apart from the converter's own, so a table
// test also cross-checks the converter's reading of the step text.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "conversion/table.h"

namespace tabletest {

struct Step {
    char op = '*';       // one of * / + -
    double constant = 0; // base^power already evaluated
};

// Reads step text such as "*0.01 /0.3048", "*1 -32 /1.8", "/0.3048^3".
// nullopt when any step is malformed or the text holds no step.
inline std::optional<std::vector<Step>> parseSteps(std::string_view text)
{
    std::vector<Step> steps;
    std::size_t i = 0;
    while (true) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        if (i == text.size())
            break;
        Step s;
        s.op = text[i];
        if (s.op != '*' && s.op != '/' && s.op != '+' && s.op != '-')
            return std::nullopt;
        ++i;
        const char* first = text.data() + i;
        const char* last = text.data() + text.size();
        if (first == last || !(std::isdigit(static_cast<unsigned char>(*first)) || *first == '.'))
            return std::nullopt;
        double base = 0;
        auto [p, ec] = std::from_chars(first, last, base);
        if (ec != std::errc() || !std::isfinite(base))
            return std::nullopt;
        i = static_cast<std::size_t>(p - text.data());
        s.constant = base;
        if (i < text.size() && text[i] == '^') {
            ++i;
            int power = 0;
            const char* f2 = text.data() + i;
            auto [p2, ec2] = std::from_chars(f2, last, power);
            if (ec2 != std::errc() || p2 == f2)
                return std::nullopt;
            i = static_cast<std::size_t>(p2 - text.data());
            s.constant = std::pow(base, power);
        }
        if (i < text.size() && text[i] != ' ')
            return std::nullopt;
        steps.push_back(s);
    }
    if (steps.empty())
        return std::nullopt;
    return steps;
}

// Every ordered pair present, unit names unique and non-empty, the diagonal
// giving the value back, every cell readable and no divisor zero.
inline testing::AssertionResult isComplete(const conversion::CategoryTable& t)
{
    std::ostringstream why;
    const std::size_t n = t.units.size();
    if (t.name.empty())
        why << "category has no name; ";
    if (n == 0)
        why << t.name << ": no units; ";
    std::set<std::string> seen;
    for (const auto& u : t.units) {
        if (u.empty())
            why << t.name << ": empty unit name; ";
        if (!seen.insert(u).second)
            why << t.name << ": unit \"" << u << "\" twice; ";
    }
    if (t.cells.size() != n)
        why << t.name << ": " << t.cells.size() << " rows for " << n << " units; ";
    for (std::size_t r = 0; r < t.cells.size() && r < n; ++r) {
        if (t.cells[r].size() != n) {
            why << t.name << ": row \"" << t.units[r] << "\" has " << t.cells[r].size() << " cells; ";
            continue;
        }
        for (std::size_t c = 0; c < n; ++c) {
            const std::string& cell = t.cells[r][c];
            auto steps = parseSteps(cell);
            if (!steps) {
                why << t.name << ": " << t.units[r] << " -> " << t.units[c] << " unreadable \"" << cell << "\"; ";
                continue;
            }
            for (const Step& s : *steps)
                if (s.op == '/' && s.constant == 0)
                    why << t.name << ": " << t.units[r] << " -> " << t.units[c] << " divides by zero; ";
            if (r == c) {
                // A unit to itself gives the value back (some tables write it
                // as two steps, "*1000 /1000").
                for (double x : {1.0, 7.5, -3.25}) {
                    double v = x;
                    for (const Step& s : *steps)
                        v = s.op == '*' ? v * s.constant : s.op == '/' ? v / s.constant : s.op == '+' ? v + s.constant : v - s.constant;
                    if (std::fabs(v - x) > 1e-12 * std::fabs(x))
                        why << t.name << ": diagonal " << t.units[r] << " is \"" << cell << "\"; ";
                }
            }
        }
    }
    const std::string text = why.str();
    if (text.empty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << text;
}

// Applies the steps of the (from, to) cell to x, left to right in double
// precision. Records a test failure and returns NaN when the pair is absent.
inline double convert(const conversion::CategoryTable& t, std::string_view from, std::string_view to, double x)
{
    std::size_t r = t.units.size(), c = t.units.size();
    for (std::size_t i = 0; i < t.units.size(); ++i) {
        if (t.units[i] == from && r == t.units.size())
            r = i;
        if (t.units[i] == to && c == t.units.size())
            c = i;
    }
    if (r == t.units.size() || c == t.units.size() || r >= t.cells.size() || c >= t.cells[r].size()) {
        ADD_FAILURE() << t.name << ": no cell " << from << " -> " << to;
        return std::nan("");
    }
    auto steps = parseSteps(t.cells[r][c]);
    if (!steps) {
        ADD_FAILURE() << t.name << ": unreadable cell " << from << " -> " << to << " \"" << t.cells[r][c] << "\"";
        return std::nan("");
    }
    double v = x;
    for (const Step& s : *steps) {
        switch (s.op) {
        case '*': v = v * s.constant; break;
        case '/': v = v / s.constant; break;
        case '+': v = v + s.constant; break;
        case '-': v = v - s.constant; break;
        }
    }
    return v;
}

// The cell text itself, for tests that pin a transcription literally.
inline std::string cell(const conversion::CategoryTable& t, std::string_view from, std::string_view to)
{
    for (std::size_t r = 0; r < t.units.size() && r < t.cells.size(); ++r)
        if (t.units[r] == from)
            for (std::size_t c = 0; c < t.units.size() && c < t.cells[r].size(); ++c)
                if (t.units[c] == to)
                    return t.cells[r][c];
    ADD_FAILURE() << t.name << ": no cell " << from << " -> " << to;
    return {};
}

}  // namespace tabletest
