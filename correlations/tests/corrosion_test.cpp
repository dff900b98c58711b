/*
 * Tests corrosion-rate correlations: ideal gas density, the Moody Fanning factor, the NORSOK
 * temperature and pH factors, CO2 fugacity, the glycol factor, the NORSOK rate and the inhibited
 * rate. Expected values are the formulas written out inline, with cases on band edges and on
 * failed inputs. A failed Num normally makes the result fail, but glycolFactor treats a failed
 * test as choosing its Then branch.
 */
#include <gtest/gtest.h>

#include <cmath>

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
    // The SI form adds 101.3 kPa and 273 K, and the English form adds 14.696 psia and 460 R before
    // dividing by 22.4 or 359.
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
    // MW 359 at 14.696 psia, 492 R and z 1 gives exactly 1, so no offsets are added.
    EXPECT_DOUBLE_EQ(idealGasDensityAbsolute(359, 14.696, 492, 1, GasUnits::English).value(), 1.0);
}

TEST(IdealGasDensity, BadInputFails)
{
    // At -273 C the absolute temperature is zero, which fails like a zero z.
    EXPECT_FALSE(idealGasDensity(18, 5000, -273, 0.9, GasUnits::SI).ok());
    EXPECT_FALSE(idealGasDensity(18, 5000, 40, 0, GasUnits::SI).ok());
    EXPECT_FALSE(idealGasDensity(Num::failed(), 5000, 40, 0.9, GasUnits::English).ok());
    // An absolute temperature of 0 fails.
    EXPECT_FALSE(idealGasDensityAbsolute(18, 100, 0, 1, GasUnits::English).ok());
}

TEST(MoodyFanning, FormulaAndRoughnessEffect)
{
    // 0.001375 (1 + (20000 x 0.0001 + 1e6 / 1e5)^0.33) = 0.001375 (1 + 12^0.33)
    EXPECT_DOUBLE_EQ(moodyFanning(0.01, 100, 100000).value(), 0.001375 * (1 + std::pow(12.0, 0.33)));
    // With zero roughness the bracket holds 1e6 / 1e5 = 10, against 12 for roughness 0.01. That
    // gives (1 + 12^0.33) / (1 + 10^0.33) = 1.04.
    const double smooth = moodyFanning(0, 100, 100000).value();
    const double rough = moodyFanning(0.01, 100, 100000).value();
    EXPECT_NEAR(rough / smooth, 1.04, 0.01);
    // At very high Re the bracket tends to zero, so the factor approaches 0.001375.
    EXPECT_LT(moodyFanning(0, 100, 1e18).value(), 0.001376);
    EXPECT_FALSE(moodyFanning(0.01, 0, 1e5).ok());
    EXPECT_FALSE(moodyFanning(0.01, 100, 0).ok());
    // A negative first argument to the terms form fails.
    EXPECT_FALSE(moodyFanningTerms(-5, 1).ok());
}

TEST(NorsokTempFactor, BandLines)
{
    struct Case {
        double t, kt;
    } const cases[] = {
        {5, 0.117 * 5 - 0.165},        {15, 0.117 * 15 - 0.165},      {17, 0.6344 * 17 - 7.926},
        {20, 0.6344 * 20 - 7.926},     {30, 0.20825 * 30 + 0.597},    {50, 0.0884 * 50 + 5.391},
        {70, 12.933 - 0.0373 * 70},    {85, 39.541 - 0.3699 * 85},    {120, 0.0507 * 120 + 1.687},
        {120.5, 18.038 - 0.0856 * 120.5}, {150, 18.038 - 0.0856 * 150},
    };
    // Cases fall inside bands and on their edges. 120 still takes the 0.0507 line, while 120.5
    // takes the falling 18.038 line.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(norsokTempFactor(c.t).value(), c.kt) << c.t;
    EXPECT_NEAR(norsokTempFactor(5).value(), 0.42, 1e-12);
}

TEST(NorsokPhFactor, PiecesAndInterpolation)
{
    // Fitted pH curves at single temperatures. The cases expect the mean of the 20 and 60 curves
    // at 50 C, the mean of the 80 and 90 curves at 85 C, and one third of the way from 90 to 120
    // at 100 C.
    auto h20 = [](double p) { return 5.1885 - 1.2353 * p + 0.0708 * p * p; };
    auto h60 = [](double p) { return 15.444 - 6.1291 * p + 0.8204 * p * p - 0.0371 * p * p * p; };
    auto h80 = [](double p) { return 331.68 * std::exp(-1.2618 * p); };
    auto m90 = [](double p) { return 21254 * std::exp(-2.1811 * p); };
    auto m120 = [](double p) { return 5.9757 - 1.157 * p; };
    struct Case {
        double t, ph, expected;
    } const cases[] = {
        {5, 4.0, 2.0676 - 0.2309 * 4.0},                      // L1
        {5, 4.6, 4.342 - 1.051 * 4.6 + 0.0708 * 4.6 * 4.6},   // H5 at the split
        {30, 5, h20(5)},
        {50, 5, (h20(5) + h60(5)) / 2},
        {85, 5, (h80(5) + m90(5)) / 2},
        {100, 4.5, m90(4.5) + (m120(4.5) - m90(4.5)) / 3},
        {90, 5.62, 0.4014 - 0.0538 * 5.62},                   // H90 at 90 C
        {150, 6, 0.037},                                       // H150
        {150, 3.6, 1},                                         // L150
        {120, 5.5, 0.546125 - 0.071225 * 5.5},                 // H120 in the 90..120 band
    };
    for (const auto& c : cases) EXPECT_NEAR(norsokPhFactor(c.t, c.ph).value(), c.expected, 1e-12) << c.t << " " << c.ph;
}

TEST(Co2Fugacity, PressureHeldAt250BarInTheCoefficient)
{
    // 900 kPag, 60 C, 2 %: P = 10.013 bar.
    const double p = 1001.3 / 100;
    // Below 250 bar the exponent uses the pressure itself.
    EXPECT_DOUBLE_EQ(co2Fugacity(p, 333, 2).value(), std::pow(10.0, p * (0.0031 - 1.4 / 333)) * p * 2 / 100);
    EXPECT_DOUBLE_EQ(co2Fugacity(250, 333, 10).value(), std::pow(10.0, 250 * (0.0031 - 1.4 / 333)) * 250 * 10 / 100);
    // At 300 bar the exponent still uses 250, while the multiplier uses 300.
    EXPECT_DOUBLE_EQ(co2Fugacity(300, 333, 10).value(), std::pow(10.0, 250 * (0.0031 - 1.4 / 333)) * 300 * 10 / 100);
    // A coefficient that cannot be evaluated stays unset (0).
    EXPECT_DOUBLE_EQ(co2Fugacity(10, 0, 2).value(), 0);
    EXPECT_FALSE(co2Fugacity(10, 333, Num::failed()).ok());
}

TEST(GlycolFactor, InhibitorSwitchesItOff)
{
    // An inhibitor value of 90 gives a factor of 1 whatever the glycol.
    EXPECT_DOUBLE_EQ(glycolFactor(90, 50).value(), 1);
    EXPECT_DOUBLE_EQ(glycolFactor(0, 0).value(), 1);
    // Matches (1 - glycol/100)^1.6 only to 1e-4, not exactly.
    EXPECT_NEAR(glycolFactor(0, 50).value(), std::pow(0.5, 1.6), 1e-4);
    EXPECT_NEAR(glycolFactor(0, 95).value(), std::pow(0.05, 1.6), 1e-4);
    EXPECT_DOUBLE_EQ(glycolFactor(Num::failed(), 50).value(), 1);  // failed test takes the Then branch
}

TEST(NorsokRate, TemperatureForms)
{
    const double kt = 1.2, f = 2, s = 20, fph = 0.9, fg = 0.8;
    // Shear term (S/19)^(0.146 + 0.01407 ln f). The three forms differ by whether it is applied
    // and by the exponent on f, 0.36 or 0.62.
    const double x = std::pow(s / 19, 0.146 + 0.01407 * std::log(f));
    const double cr5 = kt * std::pow(f, 0.36) * fph;
    const double cr15 = kt * std::pow(f, 0.36) * x * fph;
    const double cr20 = kt * std::pow(f, 0.62) * x * fph;
    EXPECT_NEAR(norsokRate(5, kt, f, s, fph, fg).value(), fg * cr5, 1e-12);
    // At 10 C the rate is the mean of the 5 C and 15 C forms.
    EXPECT_NEAR(norsokRate(10, kt, f, s, fph, fg).value(), fg * (cr5 + cr15) / 2, 1e-12);
    EXPECT_NEAR(norsokRate(15, kt, f, s, fph, fg).value(), fg * cr15, 1e-12);
    EXPECT_NEAR(norsokRate(20, kt, f, s, fph, fg).value(), fg * cr20, 1e-12);
    EXPECT_NEAR(norsokRate(40, kt, f, s, fph, fg).value(), fg * cr20, 1e-12);
    // f = 0: ln fails; above 20 C the rate fails, below it the shear forms count 0.
    EXPECT_FALSE(norsokRate(40, kt, 0, s, fph, fg).ok());
    // With f at 0 the shear forms count 0 and f^0.36 is 0, so the mean is 0.
    EXPECT_DOUBLE_EQ(norsokRate(10, kt, 0, s, fph, fg).value(), 0);
    // Zero shear: no rate from 15 C up; half the 5 C rate at 10 C.
    EXPECT_DOUBLE_EQ(norsokRate(30, kt, f, 0, fph, fg).value(), 0);
    EXPECT_NEAR(norsokRate(10, kt, f, 0, fph, fg).value(), fg * cr5 / 2, 1e-12);
}

TEST(InhibitedRate, AvailabilityWeights)
{
    // Rate weighted by availability: at 90 it is 0.1 x 2 + 0.9 x 0.1 = 0.29.
    EXPECT_DOUBLE_EQ(inhibitedRate(2, 0, 0.1).value(), 2);
    EXPECT_DOUBLE_EQ(inhibitedRate(2, 100, 0.1).value(), 0.1);
    EXPECT_NEAR(inhibitedRate(2, 90, 0.1).value(), 0.2 + 0.09, 1e-12);
    EXPECT_FALSE(inhibitedRate(2, Num::failed(), 0.1).ok());
}
