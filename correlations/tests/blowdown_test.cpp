/*
 * Checks the blowdown gas density, Reynolds number and unguarded log-mean temperature difference
 * against the same arithmetic written inline, and checks that bad or failed inputs give a failed
 * Num. Where the test repeats the correlation's order of operations it uses exact equality, so
 * reordering the arithmetic in the correlation breaks the test.
 */
#include "correlations/blowdown.h"

#include <gtest/gtest.h>

#include <cmath>

using correlations::Num;

TEST(BlowdownCorrelations, GasDensityFollowsItsOrderOfEvaluation)
{
    struct Case {
        double p, mw, t, z;
    } const cases[] = {{500, 18, -40, 0.95}, {0, 28.97, 0, 1}, {1200.5, 16.04, 35, 0.88}};
    for (const auto& c : cases) {
        // Gauge kPa plus 101.325 gives absolute pressure, and mw / 22.4 is scaled by the pressure
        // ratio and by 273.15 over absolute temperature. Written in this order so EXPECT_EQ can
        // demand the same bits.
        const double expected = ((c.p + 101.325) * (c.mw / 22.4) / 101.325 * 273.15) / (c.z * (c.t + 273.15));
        const Num rho = correlations::blowdownGasDensity(c.p, c.mw, c.t, c.z);
        ASSERT_TRUE(rho.ok());
        EXPECT_EQ(rho.value(), expected);
    }
    // Air at 0 kPag and 0 C: 28.97 / 22.4 = 1.29330...
    EXPECT_NEAR(correlations::blowdownGasDensity(0, 28.97, 0, 1).value(), 1.2933036, 1e-6);
}

TEST(BlowdownCorrelations, FailuresStayFailures)
{
    // Zero z and a temperature of -273.15 both leave a zero denominator.
    EXPECT_FALSE(correlations::blowdownGasDensity(500, 18, 20, 0).ok());
    EXPECT_FALSE(correlations::blowdownGasDensity(500, 18, -273.15, 1).ok());
    EXPECT_FALSE(correlations::blowdownGasDensity(Num::failed(), 18, 20, 1).ok());
    EXPECT_FALSE(correlations::blowdownReynolds(0.2, 10, 5, 0).ok());
    // Equal differences give 0 / ln 1, opposite signs or a zero give no logarithm, and all three
    // must fail.
    EXPECT_FALSE(correlations::logMeanTempDiffUnguarded(5, 5).ok());
    EXPECT_FALSE(correlations::logMeanTempDiffUnguarded(5, -1).ok());
    EXPECT_FALSE(correlations::logMeanTempDiffUnguarded(0, 3).ok());
}

TEST(BlowdownCorrelations, ReynoldsAndLogMean)
{
    // 0.2 m * 1000 * 12 m/s * 6 kg/m3 / 0.011 cP
    EXPECT_EQ(correlations::blowdownReynolds(0.2, 12, 6, 0.011).value(), 0.2 * 1000 * 12 * 6 / 0.011);
    EXPECT_NEAR(correlations::blowdownReynolds(0.2, 12, 6, 0.011).value(), 1309090.909, 1e-3);
    // (40 - 10) / ln 4 = 21.640425613
    EXPECT_NEAR(correlations::logMeanTempDiffUnguarded(40, 10).value(), 21.640425613, 1e-8);
    // Exact equality pins the order: subtract first, then divide by ln of the ratio.
    EXPECT_EQ(correlations::logMeanTempDiffUnguarded(40, 10).value(), (40.0 - 10.0) / std::log(4.0));
}
