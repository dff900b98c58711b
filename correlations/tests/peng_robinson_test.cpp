// Peng-Robinson constants, mixing, the two root solvers and the fugacity
// coefficient, against hand-worked values.
#include "correlations/peng_robinson.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace correlations;
using shell::Num;

namespace {

void expectNear(Num v, double expected, double tolerance, const char* what)
{
    ASSERT_TRUE(v.ok()) << what;
    EXPECT_NEAR(v.value(), expected, tolerance) << what;
}

}  // namespace

// Methane, Tc 190.7 K, Pc 4640.7 kPa, w 0.0115:
//   kappa = 0.37464 + 1.54226*0.0115 - 0.26992*0.0115^2 = 0.39234029
//   ac = 0.45724 * 8.314^2 * 190.7^2 / 4640.7 = 247.674987
//   b  = 0.0778 * 8.314 * 190.7 / 4640.7 = 0.0265801126
// At 298.15 K: Tr = 1.5634; s = 1 + 0.39234 (1 - Tr^0.5) = 0.90176; a = ac s^2 = 201.404727
// At 10101.3 kPa: A = a P / (8.314 T)^2 = 0.33109854, B = b P / (8.314 T) = 0.10831516
TEST(PengRobinson, ComponentConstantsAttractionAndDimensionless)
{
    const EosComponent m = componentConstants(190.7, 4640.7, 0.0115);
    expectNear(m.kappa, 0.39234029307999996, 1e-14, "kappa");
    expectNear(m.ac, 247.67498669471505, 1e-10, "ac");
    expectNear(m.b, 0.02658011257784386, 1e-15, "b");
    const Num a = attractionAt(m, 298.15);
    expectNear(a, 201.40472716777154, 1e-10, "a");
    const Dimensionless d = dimensionlessConstants(a, m.b, 10101.3, 298.15);
    expectNear(d.A, 0.3310985367381595, 1e-14, "A");
    expectNear(d.B, 0.10831516151484155, 1e-14, "B");
    const CubicCoefficients k = cubicCoefficients(d.A, d.B);
    expectNear(k.c2, -(1 - 0.10831516151484155), 1e-14, "c2");
}

TEST(PengRobinson, FailedInputsFailOnlyWhatDependsOnThem)
{
    const EosComponent zeroPc = componentConstants(190.7, 0.0, 0.0115);
    EXPECT_TRUE(zeroPc.kappa.ok());
    EXPECT_FALSE(zeroPc.ac.ok());
    EXPECT_FALSE(zeroPc.b.ok());
    // Below zero kelvin the square root of Tr has no real value.
    EXPECT_FALSE(attractionAt(componentConstants(190.7, 4640.7, 0.0115), -5).ok());
    const Dimensionless d = dimensionlessConstants(200, 0.03, 1000, 0);
    EXPECT_FALSE(d.A.ok());
    EXPECT_FALSE(d.B.ok());
    EXPECT_FALSE(newtonRoot(Num::failed(), 0.1).has_value());
    EXPECT_FALSE(closedFormRoot(Num::failed(), 0.1).z.ok());
}

TEST(PengRobinson, ClosedFormRoots)
{
    struct Case {
        const char* name;
        double A, B;
        double z;
        bool three;
    } const cases[] = {
        // Methane at 298.15 K, 10101.3 kPa: D > 0, Cardano.
        {"methane supercritical", 0.3310985367381595, 0.10831516151484155, 0.8293368990829327, false},
        // n-Pentane at 298.15 K, 301.3 kPa: roots 0.86052, 0.11490, 0.01365; the largest.
        {"pentane below Tc", 0.1344202593592406, 0.010939194854099468, 0.8605162795988206, true},
        // Ideal gas limit: Z^3 - Z^2 = 0 has the double root 0 and the root 1;
        // in doubles D comes out 2.2e-19, a hair above zero, so Cardano gives 1.
        {"ideal gas", 0.0, 0.0, 1.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ClosedFormRoot r = closedFormRoot(c.A, c.B);
        expectNear(r.z, c.z, 1e-6, "z");
        EXPECT_EQ(r.threeRoots, c.three);
    }
}

TEST(PengRobinson, CardanoWithANegativeCubeRootArgument)
{
    // A = 1/3, B = 0: Z^3 - Z^2 + Z/3 = Z (Z^2 - Z + 1/3); p = 0, q = 1/27,
    // D = (1/54)^2 > 0; u = cbrt(0) = 0, v = cbrt(-1/27) = -1/3; Z = 0.
    const ClosedFormRoot r = closedFormRoot(1.0 / 3, 0.0);
    EXPECT_FALSE(r.threeRoots);
    expectNear(r.z, 0.0, 1e-12, "z");
}

TEST(PengRobinson, NewtonRootAgreesWithTheClosedForm)
{
    // Methane: 13 half steps, leaving by the 0.01 % exit.
    const auto z = newtonRoot(0.3310985367381595, 0.10831516151484155);
    ASSERT_TRUE(z.has_value());
    EXPECT_NEAR(z->value(), 0.8293779742656775, 1e-12);
    EXPECT_NEAR(z->value(), 0.8293368990829327, 0.0001 * 0.8293368990829327);
}

// Dehydration: stored methane and water at 300 K, 5000 kPa, 0.1 mol % water.
//   a_CH4 = 249.55 (1 + 0.3913 (1 - (300/190.56)^0.5))^2, a_H2O likewise;
//   b = 0.01 (99.9*0.0268 + 0.1*0.01897) = 0.02679217;
//   a = (0.01 (99.9 sqrt(a_CH4) + 0.1 sqrt(a_H2O)))^2 = 202.770604
//   A = 0.16297180, B = 0.05370894; Newton Z = 0.90132378 in 12 steps;
//   ln phi = -0.10432939, phi = 0.90092849.
TEST(PengRobinson, SaturatedGasMixtureAndFugacity)
{
    const EosComponent ch4 = storedMethane();
    const EosComponent h2o = storedWater();
    const MixtureConstants mix =
        mixtureConstants({{attractionAt(ch4, 300), ch4.b, 99.9}, {attractionAt(h2o, 300), h2o.b, 0.1}});
    expectNear(mix.a, 202.77060385605776, 1e-9, "a");
    expectNear(mix.b, 0.026792170000000004, 1e-15, "b");
    const Dimensionless d = dimensionlessConstants(mix.a, mix.b, 5000, 300);
    expectNear(d.A, 0.16297179503441633, 1e-13, "A");
    expectNear(d.B, 0.05370894475182424, 1e-13, "B");
    const auto z = newtonRoot(d.A, d.B);
    ASSERT_TRUE(z.has_value());
    EXPECT_NEAR(z->value(), 0.901323779826622, 1e-12);
    EXPECT_LT(z->value(), 1.0);
    const Fugacity f = fugacityCoefficient(*z, d.A, d.B);
    expectNear(f.lnPhi, -0.10432939354866635, 1e-12, "ln phi");
    expectNear(f.phi, 0.9009284885084935, 1e-12, "phi");
    EXPECT_LT(f.phi.value(), 1.0);
}

TEST(PengRobinson, FugacityUndefinedAtOrBelowTheCoVolume)
{
    EXPECT_FALSE(fugacityCoefficient(0.05, 0.2, 0.05).lnPhi.ok());
    EXPECT_FALSE(fugacityCoefficient(0.01, 0.2, 0.05).phi.ok());
    EXPECT_TRUE(fugacityCoefficient(0.9, 0.2, 0.05).phi.ok());
}
