/*
 * Tests the line-hydraulics correlations: the pipe Reynolds number in both unit systems, the
 * laminar test and friction factor, the damped fixed-point iteration and the Colebrook solve built
 * on it, and the two-K, exit, reducer and expander loss coefficients with their group sums.
 * Expected values are worked by hand in the order the comments show. Zero divisors and failed
 * inputs must give a failed Num or a failed or unconverged result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "correlations/hydraulics.h"

using namespace correlations;
using shell::Num;

namespace {
Num failed() { return Num::failed(); }
}  // namespace

TEST(PipeReynolds, EvaluatedLeftToRightInBothUnitSystems)
{
    struct Case {
        double d, v, rho, mu;
        LineUnits units;
        double expected;
    };
    // SI takes D in mm and viscosity in cP, while English takes D in inches and applies the
    // 0.000672 factor to viscosity, as the case comments show.
    const Case cases[] = {
        // ((((102.3 / 1000) 1.2) 1000) 1000) / 1: the rounding of the first
        // division stays in the result, 122759.99999999999, not 122760.
        {102.3, 1.2, 1000, 1, LineUnits::SI, 122759.99999999999},
        // (((4.026 / 12) 4) 62.4) / (1 x 0.000672)
        {4.026, 4, 62.4, 1, LineUnits::English, 124614.28571428571},
        // 25.4 mm, 1 m/s, 1000 kg/m3, 1 cP: 25400
        {25.4, 1, 1000, 1, LineUnits::SI, 25400},
    };
    for (const auto& c : cases) {
        const Num re = pipeReynolds(c.d, c.v, c.rho, c.mu, c.units);
        ASSERT_TRUE(re.ok());
        EXPECT_DOUBLE_EQ(re.value(), c.expected);
    }
    // Exact equality pins the bit pattern, so reordering the SI arithmetic can change the last bit
    // and fail this line.
    EXPECT_EQ(pipeReynolds(102.3, 1.2, 1000, 1, LineUnits::SI).value(), 122759.99999999999);
}

TEST(PipeReynolds, ZeroViscosityOrFailedInputFails)
{
    EXPECT_FALSE(pipeReynolds(100, 1, 1000, 0, LineUnits::SI).ok());
    EXPECT_FALSE(pipeReynolds(100, 1, 1000, 0, LineUnits::English).ok());
    EXPECT_FALSE(pipeReynolds(failed(), 1, 1000, 1, LineUnits::SI).ok());
    EXPECT_FALSE(pipeReynolds(100, 1, failed(), 1, LineUnits::English).ok());
}

TEST(LaminarFriction, BoundAndBothForms)
{
    // Below means Re < 2100 and AtMost means Re <= 2100, so 2100 itself is where the two bounds
    // differ; a failed Re gives a failed test, neither true nor false.
    EXPECT_TRUE(when(isLaminar(2099, LaminarBound::Below)));
    EXPECT_FALSE(when(isLaminar(2100, LaminarBound::Below)));  // 2100 is turbulent for liquid lines
    EXPECT_TRUE(when(isLaminar(2100, LaminarBound::AtMost)));  // and laminar for gas lines
    EXPECT_FALSE(when(isLaminar(2100.5, LaminarBound::AtMost)));
    EXPECT_TRUE(isLaminar(failed(), LaminarBound::Below).failed());

    // Fanning is the default form, 16 / Re, while Darcy gives 64 / Re, four times larger.
    EXPECT_DOUBLE_EQ(laminarFriction(1000).value(), 0.016);
    EXPECT_DOUBLE_EQ(laminarFriction(1000, FrictionForm::Darcy).value(), 0.064);
    EXPECT_FALSE(laminarFriction(0).ok());
    EXPECT_FALSE(laminarFriction(failed()).ok());
}

// Each step replaces x by (x + g(x)) / 2 and measures the change as 100 |g - x| / x. On
// convergence the result is the mean of the current x and g(x), and the count includes the
// converging step.
TEST(DampedIteration, ResultIsTheMeanOfTheLastTwoValues)
{
    // g(x) = 2 from x0 = 1, tolerance 1 %:
    //   x = 1       -> err 100    -> x = 1.5
    //   x = 1.5     -> err 33.3   -> x = 1.75
    //   x = 1.75    -> err 14.3   -> x = 1.875
    //   x = 1.875   -> err 6.67   -> x = 1.9375
    //   x = 1.9375  -> err 3.23   -> x = 1.96875
    //   x = 1.96875 -> err 1.59   -> x = 1.984375
    //   x = 1.984375 -> err 0.787 < 1: result (2 + 1.984375) / 2 = 1.9921875
    const auto r = dampedIteration([](Num) { return Num(2.0); }, 1.0, 1.0, 100);
    ASSERT_TRUE(r.converged());
    EXPECT_EQ(r.iterations, 7);
    EXPECT_EQ(r.value.value(), 1.9921875);  // the mean, not the last x' = 2
}

TEST(DampedIteration, FirstIterationMayAlreadyConverge)
{
    // 0.01 against g = 0.010005: err = 100 x 0.000005 / 0.01 = 0.05 % < 0.1 %
    const auto r = dampedIteration([](Num) { return Num(0.010005); }, 0.01, 0.1, 100);
    ASSERT_TRUE(r.converged());
    EXPECT_EQ(r.iterations, 1);
    EXPECT_DOUBLE_EQ(r.value.value(), (0.010005 + 0.01) / 2);
}

TEST(DampedIteration, ToleranceIsStrict)
{
    // err exactly 50 % against a tolerance of 50 %: not converged.
    const auto r = dampedIteration([](Num x) { return x * Num(1.5); }, 1.0, 50.0, 1);
    EXPECT_EQ(r.status, IterationResult::NotConverged);
    // With one step allowed, lastDamped is that single damped value, (1 + 1.5) / 2.
    EXPECT_EQ(r.lastDamped.value(), 1.25);
}

TEST(DampedIteration, RunningOutGivesTheLastDampedValue)
{
    // After three steps x has gone 1.5, 1.75, 1.875; the last one is reported with NotConverged,
    // not as a failure.
    const auto r = dampedIteration([](Num) { return Num(2.0); }, 1.0, 1.0, 3);
    EXPECT_EQ(r.status, IterationResult::NotConverged);
    EXPECT_EQ(r.iterations, 3);
    EXPECT_EQ(r.lastDamped.value(), 1.875);
}

TEST(DampedIteration, FailingMapOrZeroStartFails)
{
    // A failed g fails the run, and a zero start fails because the error divides by x.
    EXPECT_EQ(dampedIteration([](Num) { return Num::failed(); }, 1.0, 1.0, 100).status, IterationResult::Failed);
    EXPECT_EQ(dampedIteration([](Num) { return Num(1.0); }, 0.0, 1.0, 100).status, IterationResult::Failed);
}

TEST(ColebrookFanning, ConvergesToTheColebrookRoot)
{
    struct Case {
        double re, e, d;
        double expected;  // mean of the last two values, worked step by step
        int iterations;
    };
    const Case cases[] = {
        {100000, 0.046, 102.3, 0.005031270726340631, 11},
        {100000, 0.0, 102.3, 0.004499831670656592, 10},  // smooth pipe: depends on Re alone
        {2100, 0.046, 102.3, 0.012256170196866286, 7},
    };
    for (const auto& c : cases) {
        const auto r = colebrookFanning(c.re, c.e, c.d, 0.1, 100);
        ASSERT_TRUE(r.converged());
        EXPECT_EQ(r.iterations, c.iterations);
        EXPECT_NEAR(r.value.value(), c.expected, 1e-17);
        // The root satisfies 1/sqrt(f) = -1.7372 ln(e / 3.7D + 1.256 / (Re sqrt f)) to the tolerance.
        const double f = r.value.value();
        const double rhs = -1.7372 * std::log(c.e / (3.7 * c.d) + 1.256 / (c.re * std::sqrt(f)));
        // Checks the converged f against the Colebrook equation itself, within 0.2 % of the right
        // side, independently of the worked values.
        EXPECT_NEAR(1 / std::sqrt(f), rhs, 0.002 * rhs);
    }
}

TEST(ColebrookFanning, MapFollowsItsSteps)
{
    // f = 0.01, e/D = 0 and Re = 125600: x = 1.256 / (125600 x 0.1) = 0.0001,
    // y = -(1.7372 ln 0.0001) = 16.0002..., g = 1 / y^2
    const double y = -(1.7372 * std::log(1.256 / (125600 * std::pow(0.01, 0.5))));
    // The arguments are f, roughness, diameter and Re in that order; with zero roughness only the
    // 1.256 / (Re sqrt f) term is left inside the logarithm.
    EXPECT_DOUBLE_EQ(colebrookMap(0.01, 0, 100, 125600).value(), 1 / std::pow(y, 2));
}

TEST(ColebrookFanning, BadInputsFail)
{
    EXPECT_FALSE(colebrookFanning(100000, failed(), 102.3, 0.1, 100).converged());  // empty roughness
    EXPECT_FALSE(colebrookFanning(0, 0.046, 102.3, 0.1, 100).converged());
    EXPECT_FALSE(colebrookFanning(100000, 0.046, 0, 0.1, 100).converged());
    // A roughness of -1000 makes x negative, so the logarithm is undefined and the map fails.
    EXPECT_FALSE(colebrookMap(0.01, -1000, 100, 100000).ok());  // x <= 0: no logarithm
}

TEST(TwoKFittings, TermOfOneRow)
{
    struct Case {
        double n, k1, kinf, re, d;
        LineUnits units;
        double expected;
    };
    // Each term is n (K1 / Re + Kinf (1 + 1 / D)) with D in inches, SI diameters being divided by
    // 25.4. For example, 2.5 x 0.501 = 1.2525, and a zero count gives zero.
    const Case cases[] = {
        // 25.4 mm: t / D = 1, so 800/800000 + 0.25 x 2
        {1, 800, 0.25, 800000, 25.4, LineUnits::SI, 0.501},
        {1, 800, 0.25, 800000, 1, LineUnits::English, 0.501},
        {2.5, 800, 0.25, 800000, 25.4, LineUnits::SI, 1.2525},
        {0, 800, 0.25, 800000, 25.4, LineUnits::SI, 0},
        // 50.8 mm = 2 in: 500/1000 + 0.2 x 1.5 = 0.8, twice
        {2, 500, 0.2, 1000, 50.8, LineUnits::SI, 1.6},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(twoKTerm(c.n, c.k1, c.kinf, c.re, c.d, c.units).value(), c.expected);
    EXPECT_FALSE(twoKTerm(1, 800, 0.25, 0, 25.4, LineUnits::SI).ok());  // Re = 0
    EXPECT_FALSE(twoKTerm(1, 800, 0.25, 1000, 0, LineUnits::SI).ok());  // D = 0
}

TEST(TwoKFittings, ExitHasNoReynoldsTerm)
{
    // The exit term is n (1 + 1 / D) with D in inches, so 2 in gives 1.5.
    EXPECT_DOUBLE_EQ(exitTerm(1, 50.8, LineUnits::SI).value(), 1.5);
    EXPECT_DOUBLE_EQ(exitTerm(1, 2, LineUnits::English).value(), 1.5);
    EXPECT_DOUBLE_EQ(exitTerm(0, 2, LineUnits::English).value(), 0);
    EXPECT_FALSE(exitTerm(1, 0, LineUnits::SI).ok());
}

TEST(TwoKFittings, ReducerAndExpander)
{
    struct Case {
        double pipe, other;
        double reducer, expander;
    };
    // The reducer uses beta = other / pipe and 0.3061 (1 - beta^2) / beta^4. The expander uses
    // beta = pipe / other and 0.995 (1 - beta^2)^2 / beta^4. An other bore of 0 means no fitting
    // and gives 0 for both.
    const Case cases[] = {
        {100, 0, 0, 0},        // 0: none
        {100, 100, 0, 0},      // beta = 1
        {100, 50, 3.6732, 0.5596875},
        // reducer beta = 0.5: 0.3061 x 0.75 / 0.0625 = 3.6732;
        // expander into a smaller bore, beta = 2: 0.995 x 9 / 16 = 0.5596875 (positive)
        {100, 200, -0.05739375, 8.955},
        // reducer into a larger bore, beta = 2: 0.3061 x (1 - 4) / 16 (negative);
        // expander beta = 0.5: 0.995 x 0.5625 / 0.0625 = 8.955
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(reducerK(c.pipe, c.other).value(), c.reducer, 1e-15) << c.other;
        EXPECT_NEAR(expanderK(c.pipe, c.other).value(), c.expander, 1e-15) << c.other;
    }
    EXPECT_EQ(reducerK(100, 100).value(), 0.0);
    EXPECT_EQ(expanderK(100, 100).value(), 0.0);
    // A zero pipe bore or a failed other bore fails instead of returning 0.
    EXPECT_FALSE(reducerK(0, 50).ok());
    EXPECT_FALSE(expanderK(100, failed()).ok());
}

TEST(TwoKFittings, TableAndGroupSums)
{
    // The indices pin the table order: 14 rows, with welded3 third, checkLift twelfth and entrance
    // last.
    ASSERT_EQ(kTwoKFittings.size(), 14u);
    EXPECT_EQ(kTwoKFittings[2].box, "welded3");
    EXPECT_EQ(kTwoKFittings[2].k1, 800);
    EXPECT_EQ(kTwoKFittings[2].kinf, 0.25);
    EXPECT_EQ(kTwoKFittings[11].box, "checkLift");
    EXPECT_EQ(kTwoKFittings[11].k1, 2000);
    EXPECT_EQ(kTwoKFittings[11].kinf, 10);
    EXPECT_EQ(kTwoKFittings[13].box, "entrance");
    EXPECT_EQ(kTwoKFittings[13].k1, 160);

    // 25.4 mm, Re = 1000: each term is n (K1 / 1000 + 2 Kinf).
    std::map<std::string, double, std::less<>> counts = {{"welded1", 1}, {"welded3", 2}, {"tee", 1},
                                                         {"globeStd", 1}, {"checkSwing", 1}, {"entrance", 1}};
    // Boxes missing from the map count as zero, so each group sums only the fittings listed.
    auto countOf = [&](std::string_view box) {
        const auto it = counts.find(box);
        return Num(it == counts.end() ? 0.0 : it->second);
    };
    auto group = [&](FittingGroup g) { return twoKGroup(g, countOf, 1000, 25.4, LineUnits::SI).value(); };
    // At 25.4 mm and Re 1000 each row contributes n (K1 / 1000 + 2 Kinf); the elbows here are one
    // welded1 and two welded3.
    EXPECT_DOUBLE_EQ(group(FittingGroup::Elbows), (0.5 + 0.4) + 2 * (0.8 + 0.5));
    EXPECT_DOUBLE_EQ(group(FittingGroup::Tees), 0.8 + 0.8);
    EXPECT_DOUBLE_EQ(group(FittingGroup::GateGlobe), 1.5 + 8);
    EXPECT_DOUBLE_EQ(group(FittingGroup::ButterflyCheck), 1.5 + 3);
    EXPECT_DOUBLE_EQ(group(FittingGroup::Entrance), 0.16 + 1);
    EXPECT_FALSE(twoKGroup(FittingGroup::Tees, countOf, 0, 25.4, LineUnits::SI).ok());

    TwoKSum sum;
    sum.elbows = 1;
    sum.tees = 2;
    sum.exit = 3;
    sum.reducer = 0.5;
    // total adds every field, and the fields not set stay 0, so 1 + 2 + 3 + 0.5 = 6.5.
    EXPECT_DOUBLE_EQ(sum.total().value(), 6.5);  // unset groups count 0
}
