#include <gtest/gtest.h>

#include "correlations/corrosion.h"

using namespace correlations;
using shell::Num;

TEST(IdealGasDensity, GaugeAndAbsoluteForms)
{
    struct Case {
        double mw, p, t, z;
        GasUnits units;
        double expected;
    };
    const Case gauge[] = {
        // 18/22.4 x 5101.3/101.3 x 273/313/0.9
        {18, 5000, 40, 0.9, GasUnits::SI, 39.21675960122245},
        // 18/359 x 714.696/14.696 x 492/560/0.9
        {18, 700, 100, 0.9, GasUnits::English, 2.380317179192965},
        // Air at 0 C and atmospheric pressure: 29/22.4
        {29, 0, 0, 1, GasUnits::SI, 29 / 22.4},
    };
    for (const auto& c : gauge) {
        EXPECT_DOUBLE_EQ(idealGasDensity(c.mw, c.p, c.t, c.z, c.units).value(), c.expected);
    }
    // The absolute form adds nothing to what it is given.
    EXPECT_DOUBLE_EQ(idealGasDensityAbsolute(18, 5101.3, 313, 0.9, GasUnits::SI).value(), 39.21675960122245);
    EXPECT_DOUBLE_EQ(idealGasDensityAbsolute(359, 14.696, 492, 1, GasUnits::English).value(), 1.0);
}

TEST(IdealGasDensity, BadInputFails)
{
    EXPECT_FALSE(idealGasDensity(18, 5000, -273, 0.9, GasUnits::SI).ok());
    EXPECT_FALSE(idealGasDensity(18, 5000, 40, 0, GasUnits::SI).ok());
    EXPECT_FALSE(idealGasDensity(Num::failed(), 5000, 40, 0.9, GasUnits::English).ok());
    EXPECT_FALSE(idealGasDensityAbsolute(18, 100, 0, 1, GasUnits::English).ok());
}
