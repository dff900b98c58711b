/*
 * Tests dished-head geometry: choosing the head type from text, full and partial volumes, surface
 * area and wetted area. Expected values repeat each formula's own arithmetic, so there are no
 * range checks. Depths past 2R and negative radii are shown to pass straight through. Failed
 * inputs and overflow give a failed Num.
 */
#include "correlations/dished_head.h"

#include <gtest/gtest.h>

#include <cmath>

using correlations::DishedEndType;
using correlations::Num;

namespace {

// Pi rounded to five decimals, passed in because the volume functions take pi as an argument.
constexpr double kPi5 = 3.14159;
constexpr auto Ell = DishedEndType::Elliptical;
constexpr auto Hemi = DishedEndType::Hemispherical;

}  // namespace

TEST(DishedHead, TypeIsEllipticalOnlyForTheExactText)
{
    struct Case {
        const char* text;
        DishedEndType type;
    };
    const Case cases[] = {
        {"Elliptical", Ell},         {"Hemispherical", Hemi}, {"elliptical", Hemi}, {"ELLIPTICAL", Hemi},
        {" Elliptical", Hemi},       {"Elliptical ", Hemi},   {"", Hemi},           {"Select", Hemi},
        {"Elliptical\r", Hemi},
    };
    // Only the exact text Elliptical selects elliptical, so case, spaces, a trailing carriage
    // return or an empty string all give hemispherical.
    for (const auto& c : cases) EXPECT_EQ(correlations::dishedEndType(c.text), c.type) << '"' << c.text << '"';
}

TEST(DishedHead, FullVolumeFormsTheFactorFirst)
{
    struct Case {
        DishedEndType type;
        double radius, pi, expected;
    };
    // Elliptical uses (2 pi) / 6 x R^3 and hemispherical (4 pi) / 6 x R^3. With pi 3.1416 and R 1
    // the elliptical value is exactly 1.0472.
    const Case cases[] = {
        // (2 x 3.14159) / 6 = 1.04719666..., times R^3
        {Ell, 1.0, kPi5, (2 * kPi5) / 6},
        {Ell, 1.5, kPi5, (2 * kPi5) / 6 * std::pow(1.5, 3)},
        {Hemi, 1.0, kPi5, (4 * kPi5) / 6},
        {Hemi, 0.25, kPi5, (4 * kPi5) / 6 * std::pow(0.25, 3)},
        // the batch program's pi
        {Ell, 1.0, 3.1416, 1.0472},
        {Hemi, 2.0, 3.1416, (4 * 3.1416) / 6 * 8},
        {Ell, 0.0, kPi5, 0.0},
        {Hemi, -1.0, kPi5, -(4 * kPi5) / 6},
    };
    for (const auto& c : cases) {
        const Num v = correlations::headFullVolume(c.type, c.radius, c.pi);
        ASSERT_TRUE(v.ok());
        EXPECT_DOUBLE_EQ(v.value(), c.expected) << c.radius;
    }
    // A hemispherical head holds twice an elliptical one, exactly.
    EXPECT_EQ(correlations::headFullVolume(Hemi, 1.7, kPi5).value(),
              2 * correlations::headFullVolume(Ell, 1.7, kPi5).value());
}

TEST(DishedHead, PartialVolumeIsHalfACapOrHalfOfThat)
{
    // w = h^2 R - h^3 / 3; pi/4 w (elliptical), pi/2 w (hemispherical).
    struct Case {
        DishedEndType type;
        double radius, depth, expected;
    };
    // Includes depths past the physical range. At h = 3R the value is 0, deeper it is negative,
    // and with R 0 the h^3 term alone remains.
    const Case cases[] = {
        // R 1, h 0.5: w = 0.25 - 0.125/3 = 0.208333...
        {Ell, 1.0, 0.5, kPi5 / 4 * (0.25 - 0.125 / 3)},
        {Hemi, 1.0, 0.5, kPi5 / 2 * (0.25 - 0.125 / 3)},
        {Ell, 1.0, 0.0, 0.0},
        // h = 3R: w = 9R^3 - 9R^3 = 0; above 3R negative
        {Hemi, 1.0, 3.0, 0.0},
        {Ell, 1.0, 4.0, kPi5 / 4 * (16.0 - 64.0 / 3)},
        // a negative depth gives a positive value: w = 1 + 1/3
        {Hemi, 1.0, -1.0, kPi5 / 2 * (1.0 + 1.0 / 3)},
        // R = 0: -(pi/4) h^3 / 3
        {Ell, 0.0, 0.6, -(kPi5 / 4) * (0.216 / 3)},
    };
    for (const auto& c : cases) {
        const Num v = correlations::headPartialVolume(c.type, c.radius, c.depth, kPi5);
        ASSERT_TRUE(v.ok());
        EXPECT_NEAR(v.value(), c.expected, 1e-15) << c.depth;
    }
}

TEST(DishedHead, PartialVolumeMeetsTheFullVolumeAtTheTopAndHalfAtTheMiddle)
{
    for (auto type : {Ell, Hemi}) {
        for (double r : {0.3, 1.0, 2.5}) {
            const double full = correlations::headFullVolume(type, r, kPi5).value();
            // At h = 2R, w = 4R^3 - 8R^3/3 = 4R^3/3, and pi/4 x 4R^3/3 = 2 pi R^3 / 6, the
            // elliptical full volume. At h = R, w = 2R^3/3, giving half.
            EXPECT_NEAR(correlations::headPartialVolume(type, r, 2 * r, kPi5).value(), full, 1e-12 * full);
            EXPECT_NEAR(correlations::headPartialVolume(type, r, r, kPi5).value(), full / 2, 1e-12 * full);
            // between 2R and 3R it falls again
            EXPECT_LT(correlations::headPartialVolume(type, r, 2.5 * r, kPi5).value(), full);
        }
    }
}

TEST(DishedHead, SurfaceAreaUsesFixedCoefficients)
{
    // Area is a fixed coefficient times R^2, 4.336 elliptical or 6.283 hemispherical.
    EXPECT_DOUBLE_EQ(correlations::headSurfaceArea(Ell, 1.0).value(), 4.336);
    EXPECT_DOUBLE_EQ(correlations::headSurfaceArea(Hemi, 1.0).value(), 6.283);
    EXPECT_DOUBLE_EQ(correlations::headSurfaceArea(Ell, 1.01).value(), 4.336 * 1.01 * 1.01);
    EXPECT_DOUBLE_EQ(correlations::headSurfaceArea(Hemi, 0.5).value(), 6.283 * 0.25);
    EXPECT_DOUBLE_EQ(correlations::headSurfaceArea(Ell, 0.0).value(), 0.0);
}

TEST(DishedHead, WetAreaIsProportionalToTheShell)
{
    // 4.336 x 15.70795 / 31.4159: a half-wetted shell wets half the head
    EXPECT_DOUBLE_EQ(correlations::headWetArea(4.336, 15.70795, 31.4159).value(), 4.336 * 15.70795 / 31.4159);
    // A fully wetted shell wets the whole head, and a dry one wets none.
    EXPECT_DOUBLE_EQ(correlations::headWetArea(6.283, 31.4159, 31.4159).value(), 6.283);
    EXPECT_DOUBLE_EQ(correlations::headWetArea(6.283, 0.0, 31.4159).value(), 0.0);
    // a shell of no area: the step fails and the caller keeps its old value
    EXPECT_FALSE(correlations::headWetArea(4.336, 0.0, 0.0).ok());
}

TEST(DishedHead, FailedInputsFail)
{
    // Each failed argument, pi included, makes the result fail.
    const Num bad = Num::failed();
    EXPECT_FALSE(correlations::headFullVolume(Ell, bad, kPi5).ok());
    EXPECT_FALSE(correlations::headFullVolume(Ell, 1.0, bad).ok());
    EXPECT_FALSE(correlations::headPartialVolume(Hemi, 1.0, bad, kPi5).ok());
    EXPECT_FALSE(correlations::headPartialVolume(Hemi, bad, 0.5, kPi5).ok());
    EXPECT_FALSE(correlations::headSurfaceArea(Hemi, bad).ok());
    EXPECT_FALSE(correlations::headWetArea(bad, 1.0, 2.0).ok());
    // overflow fails rather than giving infinity
    EXPECT_FALSE(correlations::headFullVolume(Hemi, 1e200, kPi5).ok());
}
