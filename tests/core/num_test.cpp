/*
 * Checks Num, a double that can also be in a failed state. Division by zero, roots and logs out of
 * range, overflow and non-finite inputs all yield a failed value, and a failed operand fails any
 * sum. A default Num is unset and counts as zero. set() assigns only successful values, and when()
 * takes the then branch for any condition built on a failed comparison.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "shell/core/num.h"

using shell::Cond;
using shell::Num;

TEST(Num, InvalidOperationsFail)
{
    struct Case {
        const char* what;
        Num value;
    } cases[] = {
        {"x / 0", Num(1.0) / Num(0.0)},
        {"0 / 0", Num(0.0) / Num(0.0)},
        {"sqrt(-1)", shell::sqrt(-1.0)},
        {"(-8) ^ 0.333333", shell::pow(-8.0, 0.333333)},
        {"0 ^ -1", shell::pow(0.0, -1.0)},
        {"log(0)", shell::log(0.0)},
        {"log(-2)", shell::log(-2.0)},
        {"exp(1000) overflow", shell::exp(1000.0)},
        {"1e308 * 10 overflow", Num(1e308) * Num(10.0)},
        {"failed + 1", Num::failed() + Num(1.0)},
        {"infinity", Num(std::numeric_limits<double>::infinity())},
        {"nan", Num(std::nan(""))},
        {"single(1e39)", shell::single(1e39)},
    };
    // The description travels with each failure so a broken case names itself.
    for (const auto& c : cases) EXPECT_FALSE(c.value.ok()) << c.what;
}

TEST(Num, ValidOperations)
{
    EXPECT_DOUBLE_EQ(shell::pow(-8.0, 3.0).value(), -512.0);  // whole power of a negative base
    EXPECT_DOUBLE_EQ(shell::pow(8.0, 0.333333).value(), std::pow(8.0, 0.333333));
    EXPECT_DOUBLE_EQ((Num(7.0) / Num(2.0)).value(), 3.5);
    // single() rounds through float precision, so 0.1 becomes the float nearest 0.1 widened back
    // to double.
    EXPECT_DOUBLE_EQ(shell::single(0.1).value(), static_cast<double>(0.1f));
    // intPart rounds down, so -2.5 gives -3; fix drops the fraction toward zero, so -2.5 gives -2.
    EXPECT_DOUBLE_EQ(shell::intPart(-2.5).value(), -3.0);
    EXPECT_DOUBLE_EQ(shell::fix(-2.5).value(), -2.0);
}

TEST(Num, UnsetValueCountsAsZero)
{
    Num unset;
    EXPECT_TRUE(unset.ok());
    EXPECT_EQ((unset + Num(2.0)).value(), 2.0);
}

TEST(Num, SetKeepsTargetOnFailure)
{
    Num target = 5.0;
    EXPECT_FALSE(shell::set(target, Num(1.0) / Num(0.0)));
    EXPECT_EQ(target.value(), 5.0);
    EXPECT_TRUE(shell::set(target, Num(2.0) * Num(3.0)));
    EXPECT_EQ(target.value(), 6.0);
}

TEST(Num, FailedConditionTakesThenBranch)
{
    EXPECT_TRUE(shell::when(Num::failed() > Num(1.0)));
    EXPECT_TRUE(shell::when(Num(1.0) < Num::failed()));
    // Negating a failed comparison stays failed, so it also takes the then branch.
    EXPECT_TRUE(shell::when(!(Num::failed() > Num(1.0))));
    // A false left side does not short-circuit here: the failed right side still makes the whole
    // condition true.
    EXPECT_TRUE(shell::when((Num(1.0) > Num(2.0)) && (Num::failed() > Num(0.0))));
    EXPECT_FALSE(shell::when(Num(1.0) > Num(2.0)));
    EXPECT_TRUE(shell::when(Num(3.0) >= Num(3.0)));
    EXPECT_FALSE(shell::when((Num(1.0) > Num(2.0)) || (Num(0.0) > Num(1.0))));
}
