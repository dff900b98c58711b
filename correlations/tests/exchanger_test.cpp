#include <gtest/gtest.h>

#include <cmath>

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

// ---- Double-pipe rating -------------------------------------------------

namespace {
void expectRel(const Num& n, double expected, const char* what = "")
{
    ASSERT_TRUE(n.ok()) << what;
    EXPECT_NEAR(n.value(), expected, std::abs(expected) * 1e-13) << what;
}
}  // namespace

TEST(WaterFits, At25C)
{
    // exp(-3.82684 + 609.2462/163.8927); 1000.5 - 1.7275 - 2.25; 4.2094 - 0.045 + 0.01875 - 0.0015625
    expectRel(waterViscosity(25), 0.89628933158778934);
    expectRel(waterDensityFit(25), 996.5225);
    expectRel(waterCpFit(25), 4.1815874999999991);
    // The rounded constants of the line calculations stay as they were.
    EXPECT_NEAR(vogelViscosity(kWaterVogelA, kWaterVogelB, kWaterVogelC, 20).value(), 1.0074159335470991, 1e-12);
}

TEST(WallCorrection, ViscosityRatio)
{
    expectRel(viscosityRatioFactor(2, 1.5), 1.0410975468013657);
    EXPECT_DOUBLE_EQ(viscosityRatioFactor(0.803, 0.803).value(), 1.0);
    EXPECT_FALSE(viscosityRatioFactor(1, 0).ok());
}

TEST(FilmCoefficients, WaterAndNusseltForms)
{
    // 1.1 x 4280 x (0.00488 x 303 - 1) x 1.2^0.8 / 0.035^0.2
    expectRel(waterFilmCoefficient(1.1, 303, 1.2, 0.035), 5097.7300296986032);
    // Sieder-Tate at Re 2100, Pr 5, D 0.03 m, L 20 m: 1.86 (2100 x 5 x 0.03/20)^0.3333
    expectRel(siederTateNusselt(2100, 5, 0.03, 20), 4.6619386524770308);
    // Hausen at Re 10000: 0.116 (10000^0.6667 - 125) 5^0.3333 (1 + (0.0015)^0.6667)
    expectRel(hausenNusselt(10000, 5, 0.03, 20), 68.180948664488994);
    expectRel(dittusBoelterNusselt(10001, 5, 0.4), 69.398579256986835);

    struct Case {
        double re;
        double n;
        double expected;
    } const cases[] = {
        {2100, 0.4, 4.6619386524770308},    // bound included in the laminar form
        {10000, 0.4, 68.180948664488994},   // bound included in the transition form
        {10001, 0.4, 69.398579256986835},   // Dittus-Boelter, heated
        {10001, 0.3, 59.081781087695688},   // Dittus-Boelter, cooled
    };
    for (const auto& c : cases) expectRel(singlePhaseNusselt(c.re, 5, 0.03, 20, c.n), c.expected);
    // A Reynolds number that cannot be compared takes the laminar form, and fails in it.
    EXPECT_FALSE(singlePhaseNusselt(Num::failed(), 5, 0.03, 20, 0.4).ok());
}

TEST(FilmCoefficients, DittusBoelterExponent)
{
    EXPECT_DOUBLE_EQ(dittusBoelterExponent(20, 40).value(), 0.4);
    EXPECT_DOUBLE_EQ(dittusBoelterExponent(40, 20).value(), 0.3);
    EXPECT_DOUBLE_EQ(dittusBoelterExponent(30, 30).value(), 0.3);
    EXPECT_DOUBLE_EQ(dittusBoelterExponent(Num::failed(), 30).value(), 0.4);
}

TEST(Friction, SerghidesStepsAndAnnulus)
{
    // The quotient and the factor in two steps give the one-step factor.
    const Num a = serghidesA(0.00045, 100000);
    const Num b = serghidesB(0.00045, a, 100000);
    EXPECT_DOUBLE_EQ(serghidesDarcyFromQuotient(serghidesQuotient(a, b)).value(),
                     serghidesDarcyFromTerms(a, b).value());
    // (-2 x 0.4343) is the 0.8686 of the line calculations.
    EXPECT_EQ(kExchangerSerghidesC, -0.8686);
    // Annulus at Re' 1000: no laminar branch.
    expectRel(annulusFriction(1000), 0.07203151627936516);
    EXPECT_FALSE(annulusFriction(0).ok());
}

TEST(PressureDrop, TubeAndAnnulus)
{
    // One hairpin, one return; three hairpins, five returns.
    expectRel(hairpinBendLoss(50000, 35, 1), 0.8948571428571428);
    expectRel(hairpinBendLoss(50000, 35, 3), 4.4742857142857142);
    // K = 0.025 x 24 x 1000/35 + 3 returns + 1.5; dP = K x 995 x 1.25^2/2000
    const Num k = tubeLossCoefficient(0.025, 24, 35, 50000, 2);
    expectRel(k, 21.327428571428573);
    expectRel(tubePressureDrop(k, 995, 1.25), 16.578743303571429);
    // Heads: Hf = 0.03 x 24/(19.62 x 0.02), Hr = 4/19.62 with N = 2 and u = 1.
    expectRel(annulusFrictionHead(0.03, 24, 1, 0.02), 1.8348623853211008);
    expectRel(annulusReturnHead(2, 1), 4.0 / 19.62);
    expectRel(annulusPressureDrop(1.8348623853211008, 0.2038735983690112, 980), 19.6);
}

TEST(Checks, DutyBalance)
{
    expectRel(streamDuty(20, 40, 4.18, 4300), 20 * 4.18 * 4300 / 3600.0);
    expectRel(streamDuty(40, 20, 4.18, 4300), 20 * 4.18 * 4300 / 3600.0);
    EXPECT_DOUBLE_EQ(dutyDeviation(103, 100).value(), 3.0);  // passes: the check is "more than 3"
    EXPECT_FALSE(dutyDeviation(99, 0).ok());
}

TEST(Checks, LogMeanTemperatureDifference)
{
    struct Case {
        double dt1, dt2;
        LmtdOutcome outcome;
        double value;
    } const cases[] = {
        {12, 12, LmtdOutcome::Value, 12},
        {20, 10, LmtdOutcome::Value, 14.426950408889635},  // 10/ln 2
        {0, 0, LmtdOutcome::Value, 0},
        {0, 5, LmtdOutcome::ShellInletEqualsTubeOutlet, 0},
        {5, 0, LmtdOutcome::ShellOutletEqualsTubeInlet, 0},
    };
    for (const auto& c : cases) {
        const Lmtd r = logMeanTempDiff(c.dt1, c.dt2);
        EXPECT_EQ(r.outcome, c.outcome) << c.dt1 << " " << c.dt2;
        if (c.outcome == LmtdOutcome::Value) expectRel(r.value, c.value);
        else EXPECT_FALSE(r.value.ok());
    }
}

TEST(Condensing, CapAndVerticalForms)
{
    EXPECT_TRUE(condensingFilmCapped(8500));
    EXPECT_TRUE(condensingFilmCapped(8500.01));
    EXPECT_FALSE(condensingFilmCapped(8499.99));
    EXPECT_TRUE(condensingFilmCapped(Num::failed()));
    // phi 0.98, k 0.68, rho 930/1.5, mu 0.18:
    // laminar 0.98 x 1.86 x 0.68 (930^2 x 9.81e6/0.18^2)^0.3333 / 1500^0.3333
    expectRel(verticalTubeCondensing(1500, 930, 1.5, 0.18, 0.68, 0.98), 6921.5933058770188);
    // turbulent 0.98 x 0.0077 x 0.68 (930 x 928.5 x 9.81e6/0.18^2)^0.3333 x 11228^0.4
    expectRel(verticalTubeCondensing(11228, 930, 1.5, 0.18, 0.68, 0.98), 13666.659684674161);
    // outside: P = 3.1416 x 0.042, Z = 930^2 x 9.81 x P x 1000/(150 x 0.18/3600)
    expectRel(verticalAnnulusCondensing(150, 930, 0.18, 0.68, 42, 0.98), 3270.6302499529061);
}

TEST(Condensing, HorizontalTubeMarch)
{
    const double at = (3.1416 / 4) * 0.035 * 0.035;
    const double phi = std::pow(0.18 / 0.2, 0.14);
    struct Case {
        double w;
        double stratified;
        float firstStep;      // h(0)
        float mean;
        int turbulentSteps;   // steps that take the 0.0265 form
    } const cases[] = {
        // x = 1935 (lower fit); every step below the stratified value.
        {200, 14227.355078927447, 6534.90576171875f, 14227.35546875f, 5},
        // x = 29030 (cubic fit); every step above it.
        {3000, 1641.625058802098, 102262.140625f, 61404.87109375f, 10},
        // x = 290: the laminar-side form throughout.
        {30, 30482.592006226354, 3472.40625f, 30482.591796875f, 0},
        // x = 193536 is used as 35000.
        {20000, 302.60387515695879, 466489.5f, 280110.78125f, 10},
    };
    for (const auto& c : cases) {
        const auto m = horizontalTubeMarch(c.w, 930, 1.5, 0.18, 0.68, 4.25, 35, at, 2, 6, phi);
        EXPECT_NEAR(m.stratified.value(), c.stratified, c.stratified * 1e-12) << c.w;
        EXPECT_FLOAT_EQ(static_cast<float>(m.h[0].value()), c.firstStep) << c.w;
        EXPECT_FLOAT_EQ(static_cast<float>(m.mean.value()), c.mean) << c.w;
        // Stored values are single precision.
        EXPECT_EQ(m.mean.value(), static_cast<double>(static_cast<float>(m.mean.value())));
        EXPECT_EQ(m.liquid[0].value(), static_cast<double>(static_cast<float>(c.w / 3600 / 10 / 2)));
        EXPECT_EQ(m.kept[10].value(), 0.0);  // the eleventh cell is never used
        int turbulent = 0;
        for (int i = 0; i < 10; ++i) turbulent += m.reL[i].value() >= 5000 && m.reV[i].value() >= 20000;
        EXPECT_EQ(turbulent, c.turbulentSteps) << c.w;
        EXPECT_EQ(horizontalTubeCondensing(c.w, 930, 1.5, 0.18, 0.68, 4.25, 35, at, 2, 6, phi).value(),
                  m.mean.value());
    }
    // A zero vapour density cannot be evaluated: those steps keep zero and the
    // mean is the stratified value of the gravity form.
    const auto m = horizontalTubeMarch(200, 930, 0, 0.18, 0.68, 4.25, 35, at, 2, 6, phi);
    EXPECT_EQ(m.reV[0].value(), 0.0);
    EXPECT_TRUE(m.mean.ok());
}

TEST(Condensing, HorizontalAnnulusMarch)
{
    const double aa = (3.1416 / 4) * (0.0525 * 0.0525 - 0.0334 * 0.0334);
    const double phi = std::pow(0.25 / 0.3, 0.14);
    // Vapour shear high in the first steps (r >= 1.5 gives h_N), falling
    // through the raised band: 812.678 against h_N 799.19.
    auto m = horizontalAnnulusMarch(900, 620, 3, 0.25, 0.11, 33.4, aa, 8, phi);
    EXPECT_NEAR(m.nusselt.value(), 799.19450822126976, 1e-10);
    EXPECT_NEAR(m.shearConstant.value(), 398.1022045523751, 1e-10);
    EXPECT_FLOAT_EQ(static_cast<float>(m.mean.value()), 812.678466796875f);
    EXPECT_FLOAT_EQ(static_cast<float>(m.kept[0].value()), static_cast<float>(799.19450822126976));
    EXPECT_EQ(m.vapour[0].value(), static_cast<double>(static_cast<float>(900 / 3600.0 - 900 / 3600.0 / 10 / 2)));
    // Low shear: every ratio below 0.7.
    m = horizontalAnnulusMarch(250, 620, 12, 0.25, 0.11, 33.4, aa, 8, phi);
    EXPECT_FLOAT_EQ(static_cast<float>(m.mean.value()), 1272.6650390625f);
    // r = 0.5 gives h_N exactly; r = 1 gives 1.2 h_N; r = 1.5 gives h_N.
    for (int i = 0; i < 10; ++i) {
        const double r = m.ratio[i].value();
        const double factor = m.kept[i].value() / m.nusselt.value();
        if (r <= 0.5) EXPECT_NEAR(factor, 1.0, 1e-6);
        else EXPECT_NEAR(factor, 0.3 * r + 0.9, 1e-6);
    }
}
