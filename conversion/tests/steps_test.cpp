// Reading the step text of a cell and applying its steps.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "conversion/steps.h"

namespace {

using conversion::applySteps;
using conversion::parseSteps;

// Checks parseSteps, which reads a cell's step text into operator and constant pairs, and
// applySteps, which runs those steps in order on one double. A constant may carry a decimal
// exponent or a ^ integer power that is evaluated while parsing, as the std::pow comparison shows.
// applySteps returns nullopt when the final result overflows. An intermediate value beyond range
// that comes back, and any underflow, still succeed.
TEST(ParseSteps, ReadsOperatorsConstantsAndPowers)
{
    const auto steps = parseSteps("*0.01 /0.3048");
    ASSERT_TRUE(steps.has_value());
    ASSERT_EQ(steps->size(), 2u);
    EXPECT_EQ((*steps)[0].op, '*');
    EXPECT_EQ((*steps)[0].constant, 0.01);
    EXPECT_EQ((*steps)[1].op, '/');
    EXPECT_EQ((*steps)[1].constant, 0.3048);

    const auto offset = parseSteps("*1 -32 /1.8");
    ASSERT_TRUE(offset.has_value());
    ASSERT_EQ(offset->size(), 3u);
    EXPECT_EQ((*offset)[1].op, '-');
    EXPECT_EQ((*offset)[1].constant, 32);

    const auto power = parseSteps("/0.3048^3");
    ASSERT_TRUE(power.has_value());
    EXPECT_EQ((*power)[0].constant, std::pow(0.3048, 3));

    const auto exponent = parseSteps("*4.8481e-6");
    ASSERT_TRUE(exponent.has_value());
    EXPECT_EQ((*exponent)[0].constant, 4.8481e-6);
}

// Rejected are a missing operator or number, a space between operator and number, a signed
// constant ("*-1"), a comma decimal, a dangling ^ or operator, letters after the number, and a
// constant that overflows ("*1e999").
TEST(ParseSteps, RejectsMalformedText)
{
    for (const char* text : {"", " ", "x1", "*", "*abc", "*1x", "* 1", "*1^", "*-1", "1", "*1,5", "*1 /", "*1e999"})
        EXPECT_FALSE(parseSteps(text).has_value()) << '"' << text << '"';
}

struct ApplyCase {
    const char* steps;
    double x;
    double expected;
};

// Expected values use the same left-to-right double operations, so EXPECT_EQ can be exact. For
// example, "*1 -32 /1.8" on 212 gives 212 - 32 = 180, then 180 / 1.8 = 100.
TEST(ApplySteps, LeftToRightInDoublePrecision)
{
    const ApplyCase cases[] = {
        {"*1", 7, 7},
        {"*0.01 /0.3048", 1, (1 * 0.01) / 0.3048},
        {"*0.01 /0.3048", 30.48, (30.48 * 0.01) / 0.3048},
        {"/360 /60", 1, (1.0 / 360) / 60},
        {"*1.8 +32", 20, 68},
        {"*1 -32 /1.8", 212, 100},
        {"+273.15", 0, 273.15},
        {"+273.15", -273.15, 0},
        {"/9.806806", 1, 1 / 9.806806},
        {"*1.16415e-10 *8", 3, (3 * 1.16415e-10) * 8},
        {"*0.0174533", -123.456, -123.456 * 0.0174533},
        {"/0.3048^3", 2, 2 / std::pow(0.3048, 3)},
    };
    for (const auto& c : cases) {
        const auto steps = parseSteps(c.steps);
        ASSERT_TRUE(steps.has_value()) << c.steps;
        const auto v = applySteps(*steps, c.x);
        ASSERT_TRUE(v.has_value()) << c.steps;
        EXPECT_EQ(*v, c.expected) << c.steps << " on " << c.x;
    }
}

// 1e303 times 1296000 is about 1.3e309, past the largest double of about 1.8e308, so it fails in
// either sign. 1e302 gives 1.3e308, which still fits.
TEST(ApplySteps, FinalOverflowFails)
{
    EXPECT_FALSE(applySteps(*parseSteps("*1296000"), 1e303).has_value());
    EXPECT_FALSE(applySteps(*parseSteps("*10"), DBL_MAX).has_value());
    EXPECT_FALSE(applySteps(*parseSteps("*1296000"), -1e303).has_value());
    EXPECT_TRUE(applySteps(*parseSteps("*1296000"), 1e302).has_value());
}

// 1e306 times 1000 passes the largest double, yet dividing by 3600 brings it back to about
// 2.78e305, which is accepted. The check allows a relative tolerance rather than an exact double.
TEST(ApplySteps, IntermediateBeyondRangeBroughtBackIsNoError)
{
    const auto v = applySteps(*parseSteps("*1000 /3600"), 1e306);
    ASSERT_TRUE(v.has_value());
    EXPECT_NEAR(*v / (1e306 / 3.6), 1.0, 1e-15);

    const auto w = applySteps(*parseSteps("*1e10 -32 /1e10"), 1e300);
    ASSERT_TRUE(w.has_value());
    EXPECT_NEAR(*w / 1e300, 1.0, 1e-15);

    // Far below the smallest double and back up again.
    const auto u = applySteps(*parseSteps("*1e-200 *1e-200 *1e300"), 3);
    ASSERT_TRUE(u.has_value());
    EXPECT_NEAR(*u / 3e-100, 1.0, 1e-15);
}

// 1e-320 times 1e-10 and 1e-300 times 1.03398e-25 both fall below the smallest subnormal, about
// 4.9e-324, and give 0 without failing.
TEST(ApplySteps, UnderflowIsNoError)
{
    const auto v = applySteps(*parseSteps("*1e-10"), 1e-320);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(*v, 0);
    const auto w = applySteps(*parseSteps("*1.03398e-25"), 1e-300);
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(*w, 0);
}

// Zero multiplied or divided by any of these constants stays exactly zero.
TEST(ApplySteps, ZeroStaysZero)
{
    for (const char* s : {"*1", "/0.9", "*0.01 /0.3048", "*1.16415e-10 *8"}) {
        const auto v = applySteps(*parseSteps(s), 0);
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(*v, 0) << s;
    }
}

}  // namespace
