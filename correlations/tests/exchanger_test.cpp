#include <gtest/gtest.h>

#include "correlations/exchanger.h"

using namespace correlations;
using shell::Num;

TEST(Serghides, TermsAndFactor)
{
    // e/D = 0.00045, Re = 100000:
    //   A = -0.8686 ln(0.00045/3.7 + 12/1e5) = 7.23382032
    //   B = -0.8686 ln(0.00045/3.7 + 2.51 A/1e5) = 7.03665819
    //   fD = (4.781 - (A - 4.781)^2/(B - 2A + 4.781))^-2 = 0.02011214
    const Num a = serghidesA(0.00045, 100000);
    const Num b = serghidesB(0.00045, a, 100000);
    EXPECT_NEAR(a.value(), 7.233820321480199, 1e-12);
    EXPECT_NEAR(b.value(), 7.036658193887964, 1e-12);
    EXPECT_NEAR(serghidesDarcyFromTerms(a, b).value(), 0.020112138504206827, 1e-14);
    EXPECT_DOUBLE_EQ(serghidesDarcy(0.00045, 100000).value(), serghidesDarcyFromTerms(a, b).value());
    // The relative roughness is divided by 3.7 as given (e/D first).
    EXPECT_DOUBLE_EQ(serghidesA(0.046 / 102.3, 2881052).value(), 7.801467962703345);
}

TEST(Serghides, FailsWithoutAReynoldsNumber)
{
    EXPECT_FALSE(serghidesA(0.001, 0).ok());
    EXPECT_FALSE(serghidesB(0.001, 7, 0).ok());
    EXPECT_FALSE(serghidesA(-1, 1e5).ok());  // logarithm of a negative number
    EXPECT_FALSE(serghidesDarcy(Num::failed(), 1e5).ok());
    // A = B = 0 leaves 4.781 - 4.781 = 0 to the power -2.
    EXPECT_FALSE(serghidesDarcyFromTerms(0, 0).ok());
}

TEST(PrandtlNumber, SiAndEnglish)
{
    struct Case {
        double mu, cp, k;
        ExchangerUnits units;
        double expected;
    };
    const Case cases[] = {
        {0.012, 2.2, 0.035, ExchangerUnits::SI, 0.7542857142857143},
        // 0.012 x 0.53 x 2.42 / 0.02
        {0.012, 0.53, 0.02, ExchangerUnits::English, 0.76956},
        {1, 4.186, 0.6, ExchangerUnits::SI, 4.186 / 0.6},
    };
    for (const auto& c : cases) EXPECT_NEAR(prandtlNumber(c.mu, c.cp, c.k, c.units).value(), c.expected, 1e-12);
    EXPECT_FALSE(prandtlNumber(1, 1, 0, ExchangerUnits::SI).ok());
}

TEST(SiederTate, TurbulentNusseltWithoutViscosityRatio)
{
    // 0.027 x 100000^0.8 x 0.7^0.3333 = 239.7369
    EXPECT_NEAR(siederTateTurbulentNusselt(1e5, 0.7).value(), 239.73693072543628, 1e-9);
    EXPECT_DOUBLE_EQ(siederTateTurbulentNusselt(0, 0.7).value(), 0.0);
    EXPECT_FALSE(siederTateTurbulentNusselt(-1, 0.7).ok());
}

TEST(VogelViscosity, WaterConstants)
{
    // exp(-3.827 + 609.246/(20 + 138.89)) = 1.00742 cP at 20 C
    EXPECT_NEAR(vogelViscosity(kWaterVogelA, kWaterVogelB, kWaterVogelC, 20).value(), 1.0074159335470991, 1e-12);
    EXPECT_FALSE(vogelViscosity(kWaterVogelA, kWaterVogelB, kWaterVogelC, -138.89).ok());
}
