// Batch heating/cooling correlations, against numbers worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "correlations/batch.h"

using namespace correlations;
using shell::Num;

TEST(BatchAgitator, ConstantsBySurface)
{
    struct Case {
        const char* agitator;
        bool coil;
        bool anchorCoil;
        double value;  // < 0: none
    };
    const Case cases[] = {
        {"Turbine", true, false, 1.5},    {"Turbine", false, false, 0.62}, {"Paddle", true, false, 0.87},
        {"Paddle", false, false, 0.36},   {"Propeller", true, false, 0.83}, {"Propeller", false, false, 0.54},
        {"Anchor", false, false, 0.46},   {"Anchor", true, true, -1},       {"turbine", true, false, -1},
        {"", false, false, -1},
    };
    for (const Case& c : cases) {
        const AgitatorConstant k = agitatorConstant(c.agitator, c.coil);
        EXPECT_EQ(k.anchorWithCoil, c.anchorCoil) << c.agitator;
        if (c.value < 0) {
            EXPECT_FALSE(k.value.has_value()) << c.agitator;
        } else {
            EXPECT_DOUBLE_EQ(k.value.value_or(-1), c.value) << c.agitator;
        }
    }
}

TEST(BatchVogelFit, PassesThroughTheThreePoints)
{
    struct Case {
        double t1, t2, t3, m1, m2, m3;
    };
    const Case cases[] = {{20, 60, 120, 10, 4, 1.5}, {30, 60, 90, 20, 8, 4}, {5, 50, 120, 300, 40, 5}};
    for (const Case& c : cases) {
        const VogelFit f = fitVogel(c.t1, c.t2, c.t3, c.m1, c.m2, c.m3);
        ASSERT_TRUE(f.a.ok() && f.b.ok() && f.c.ok());
        for (auto [t, m] : {std::pair{c.t1, c.m1}, {c.t2, c.m2}, {c.t3, c.m3}})
            EXPECT_NEAR(std::exp(f.a.value() + f.b.value() / (t + f.c.value())), m, 1e-9 * m) << t;
    }
    // (20,10) (60,4) (120,1.5): r = ln 2.5 / ln(20/3) = 0.482990;
    // C = (100 r 60 - 4800) / (40 - 100 r) = 229.190, q = 1/249.19 - 1/289.19,
    // B = ln 2.5 / q = 1650.77, A = ln 10 - B / 249.19 = -4.32197.
    const VogelFit f = fitVogel(20, 60, 120, 10, 4, 1.5);
    EXPECT_NEAR(f.c.value(), 229.190, 0.001);
    EXPECT_NEAR(f.b.value(), 1650.77, 0.01);
    EXPECT_NEAR(f.a.value(), -4.32197, 0.00001);
}

TEST(BatchVogelFit, FailedStepsLeaveZero)
{
    // Equal second and third viscosity: r = 1, den = T2 - T3 = -60 and the
    // fit goes on; equal temperatures make den 0 and C stays 0.
    const VogelFit f = fitVogel(20, 20, 20, 10, 4, 2);
    EXPECT_TRUE(f.c.ok());
    EXPECT_EQ(f.c.value(), 0);
    // A viscosity that is not positive: d12 fails and stays 0, so B is 0 and
    // A = ln mu1.
    const VogelFit g = fitVogel(20, 60, 120, 10, -4, 1.5);
    EXPECT_EQ(g.b.value(), 0);
    EXPECT_NEAR(g.a.value(), std::log(10.0), 1e-12);
}

TEST(BatchCoefficients, HandWorked)
{
    // Re = 6000 x 0.7^2 x 1000 / (10 x 3.6) = 81 666.67
    EXPECT_NEAR(agitatorReynolds(6000, 700, 1000, 10).value(), 81666.6667, 1e-3);
    EXPECT_FALSE(agitatorReynolds(6000, 700, 1000, 0).ok());
    // 0.62 x (0.6 x 1000 / 2000) x 1000^0.6666 x 8^0.3333 x 1
    const double h = 0.62 * 0.3 * std::pow(1000.0, 0.6666) * std::pow(8.0, 0.3333);
    EXPECT_DOUBLE_EQ(agitatedFilmCoefficient(0.62, 0.6, 2000, 1000, 8, 1).value(), h);
    EXPECT_DOUBLE_EQ(batchViscosityRatio(2, 1).value(), std::pow(2.0, 0.14));
    // Coil: 0.021 x 20000^0.85 x 5^0.4 x (50/1000)^0.1 x 0.6 / 0.05 x 50/60
    const double coil = 0.021 * std::pow(20000.0, 0.85) * std::pow(5.0, 0.4) * std::pow(0.05, 0.1) * 0.6 / 0.05 *
                        (50.0 / 60.0);
    EXPECT_NEAR(coilFilmCoefficient(20000, 5, 50, 1000, 0.6, 0.05, 60).value(), coil, 1e-9 * coil);
    // Jacket: 0.027 x 20000^0.8 x 5^0.3333 x 0.6 / 0.08 x 2020 / 2000
    const double jacket =
        0.027 * std::pow(20000.0, 0.8) * std::pow(5.0, 0.3333) * 0.6 / 0.08 * 2020.0 / 2000.0;
    EXPECT_NEAR(jacketFilmCoefficient(20000, 5, 0.6, 0.08, 2020, 2000).value(), jacket, 1e-9 * jacket);
}

TEST(BatchTime, LogMeanAndLiquidFactors)
{
    // (130 - 110) / ln(130/110) = 119.7
    EXPECT_NEAR(batchLogMeanTempDiff(130, 110).value(), 20 / std::log(130.0 / 110.0), 1e-12);
    EXPECT_FALSE(batchLogMeanTempDiff(20, 20).ok());   // 0 / ln 1
    EXPECT_FALSE(batchLogMeanTempDiff(6, -6).ok());    // opposite signs
    EXPECT_FALSE(batchLogMeanTempDiff(0, 10).ok());
    EXPECT_NEAR(batchLogMeanTempDiff(-70, -80).value(), 10 / std::log(80.0 / 70.0) * -1, 1e-9);
    // K = exp(10 x 500 x 3.6 / 20000 / 4.2) = exp(0.214286)
    const double k = std::exp(10.0 * 500 * 3.6 / 20000 / 4.2);
    EXPECT_NEAR(batchExpFactor(10, 500, 20000, 4.2).value(), k, 1e-12);
    EXPECT_FALSE(batchExpFactor(10, 500, 0, 4.2).ok());
    EXPECT_FALSE(batchExpFactor(1e6, 1e6, 1, 1).ok());  // overflow
    EXPECT_NEAR(batchRateFactor(4.2, 20000, 5000, 4.1, k).value(), 4.2 * 20000 / 5000 / 4.1 * (k - 1) / k, 1e-12);
}
