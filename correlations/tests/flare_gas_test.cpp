/*
 * Checks molarVolumeFlow against hand-worked cases whose expected values scale kg/h by 22.4 x T x
 * 101.3 / (3600 x 273 x MW x P). It also checks that a zero molecular weight or pressure, or a
 * failed mass flow or temperature, gives a failed Num.
 */
#include "correlations/flare_gas.h"

#include <gtest/gtest.h>

using correlations::molarVolumeFlow;
using shell::Num;

TEST(MolarVolumeFlow, HandWorkedCases)
{
    struct Case {
        double w, t, mw, p, expected;
    };
    // 3600 kg/h of MW 22.4 at 273 K and 101.3 kPa is one kmol/s... of 1/22.4:
    // 3600 x 22.4 x 273 x 101.3 / 3600 / 273 / 22.4 / 101.3 = 1 m3/s.
    // 10000 kg/h, 373 K, MW 20, 200 kPaa:
    // 10000 x 22.4 = 224000; x 373 = 83552000; x 101.3 = 8463817600;
    // / 3600 = 2351060.444...; / 273 = 8611.943...; / 20 = 430.597...; / 200 = 2.15298...
    const Case cases[] = {
        {3600, 273, 22.4, 101.3, 1.0},
        {10000, 373, 20, 200, 10000.0 * 22.4 * 373 * 101.3 / 3600 / 273 / 20 / 200},
        {0, 300, 16, 150, 0.0},
    };
    for (const auto& c : cases) {
        const Num q = molarVolumeFlow(c.w, c.t, c.mw, c.p);
        ASSERT_TRUE(q.ok());
        EXPECT_DOUBLE_EQ(q.value(), c.expected) << c.w << " " << c.t;
    }
    // Ties the second case to the rounded hand result 2.15298, so the formula written in the case
    // table is checked in its own right and not only against the code.
    EXPECT_NEAR(molarVolumeFlow(10000, 373, 20, 200).value(), 2.15298, 1e-5);
}

TEST(MolarVolumeFlow, ZeroDivisorsAndFailedInputsFail)
{
    // Molecular weight and pressure are divisors, so a zero in either must fail rather than give
    // infinity.
    EXPECT_FALSE(molarVolumeFlow(1000, 300, 0, 100).ok());
    EXPECT_FALSE(molarVolumeFlow(1000, 300, 20, 0).ok());
    EXPECT_FALSE(molarVolumeFlow(Num::failed(), 300, 20, 100).ok());
    EXPECT_FALSE(molarVolumeFlow(1000, Num::failed(), 20, 100).ok());
}
