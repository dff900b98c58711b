#include "correlations/separator.h"

#include <cmath>
#include <gtest/gtest.h>

using correlations::Num;

namespace {

const double kPi = 3.14159;

double angleByHand(double r)
{
    return 2 * (90 - (std::atan((0.5 - r) / std::pow(r - std::pow(r, 2), 0.5)) * 180) / kPi);
}
double fractionByHand(double r, double theta)
{
    return ((((theta / 360) * kPi) / 4) - std::pow(r - r * r, 0.5) * (0.5 - r)) / (kPi / 4);
}

}  // namespace

TEST(SegmentArea, HalfFullIsHalfTheSection)
{
    auto s = correlations::segmentArea(2000, 1000);
    ASSERT_TRUE(s.fraction.ok());
    EXPECT_DOUBLE_EQ(s.theta.value(), 180.0);
    EXPECT_DOUBLE_EQ(s.fraction.value(), 0.5);
}

TEST(SegmentArea, InteriorLevelsFollowTheArctangentForm)
{
    for (double r : {0.001, 0.1, 0.25, 0.4, 0.6, 0.75, 0.9, 0.999}) {
        SCOPED_TRACE(r);
        const double theta = angleByHand(r);
        // Same arithmetic in the same order: the same bits.
        EXPECT_EQ(correlations::segmentAngle(r).value(), theta);
        EXPECT_EQ(correlations::segmentFraction(r, theta).value(), fractionByHand(r, theta));
        // And it is the circle segment (pi = 3.14159 is the only error).
        const double exact = (std::acos(1 - 2 * r) - std::sin(2 * std::acos(1 - 2 * r)) / 2) / M_PI;
        EXPECT_NEAR(fractionByHand(r, theta), exact, 2e-6);
    }
}

TEST(SegmentArea, EmptyAndFullSections)
{
    // The arctangent form divides by zero at both ends; the section is then
    // empty (0 degrees, nothing wetted) or full (360 degrees, all wetted).
    auto empty = correlations::segmentArea(1500, 0);
    EXPECT_DOUBLE_EQ(empty.theta.value(), 0.0);
    ASSERT_TRUE(empty.fraction.ok());
    EXPECT_DOUBLE_EQ(empty.fraction.value(), 0.0);

    auto full = correlations::segmentArea(1500, 1500);
    EXPECT_DOUBLE_EQ(full.theta.value(), 360.0);
    ASSERT_TRUE(full.fraction.ok());
    EXPECT_DOUBLE_EQ(full.fraction.value(), 1.0);

    EXPECT_DOUBLE_EQ(correlations::segmentAngle(1.0).value(), 360.0);
    EXPECT_DOUBLE_EQ(correlations::segmentAngle(0.0).value(), 0.0);
}

TEST(SegmentArea, LevelsOutsideTheVesselFail)
{
    for (double h : {-10.0, 1500.5, 3000.0}) {
        SCOPED_TRACE(h);
        auto s = correlations::segmentArea(1500, h);
        EXPECT_EQ(s.theta.value(), 0.0);  // unset
        EXPECT_FALSE(s.fraction.ok());
        EXPECT_FALSE(correlations::segmentAngle(h / 1500).ok());
    }
}

TEST(SegmentArea, BadInputsLeaveAnEmptySection)
{
    // r cannot be formed (zero diameter, empty level): it stays unset (0).
    for (Num d : {Num(0), Num::failed()}) {
        auto s = correlations::segmentArea(d, 500);
        EXPECT_EQ(s.theta.value(), 0.0);
        ASSERT_TRUE(s.fraction.ok());
        EXPECT_EQ(s.fraction.value(), 0.0);
    }
    auto s = correlations::segmentArea(1500, Num::failed());
    EXPECT_EQ(s.fraction.value(), 0.0);
    // A failed angle counts as unset in the fraction step.
    EXPECT_FALSE(correlations::segmentFraction(0.3, Num::failed()).ok());
}

TEST(SoudersBrown, BothUnitSystems)
{
    // ((800 - 20) / 20)^0.5 x 0.1 = 39^0.5 x 0.1
    EXPECT_DOUBLE_EQ(correlations::soudersBrown(0.1, 800, 20).value(), std::pow(780.0 / 20.0, 0.5) * 0.1);
    // ((50 - 1.2) / 1.2)^0.5 x 0.35 ft/s
    EXPECT_DOUBLE_EQ(correlations::soudersBrown(0.35, 50, 1.2).value(), std::pow(48.8 / 1.2, 0.5) * 0.35);
    EXPECT_FALSE(correlations::soudersBrown(0.1, 800, 0).ok());
    EXPECT_FALSE(correlations::soudersBrown(0.1, 10, 20).ok());  // gas heavier than liquid
    EXPECT_FALSE(correlations::soudersBrown(Num::failed(), 800, 20).ok());
}

namespace {
struct SettlingByHand {
    double vS, dS, vI, dI, vN;
};
SettlingByHand settleSi(double d, double rhoD, double rhoC, double mu)
{
    const double drho = rhoD - rhoC;
    SettlingByHand h;
    h.vS = (drho / (mu * 18)) * (std::pow(d / 1000000, 2) * (1000 * 9.81));
    h.dS = (std::pow(std::pow(mu, 2) / (drho * (rhoC * 9.81)), 0.333333) * 0.025) * 1000000;
    h.vI = (std::pow(drho, 0.71) * (std::pow(d / 1000000, 1.14) * (3.54 * 5.0592))) / (std::pow(mu, 0.43) * std::pow(rhoC, 0.29));
    h.dI = (h.dS * 0.334) / 0.025;
    h.vN = std::pow((drho * ((d * 9.81) / 1000000)) / rhoC, 0.5) * 1.74;
    return h;
}
}  // namespace

TEST(DropletSettling, RegimeChoiceAtAndAroundTheLimits)
{
    // Oil 800 kg/m3 in gas 20 kg/m3, 0.012 cP.
    const double rhoD = 800, rhoC = 20, mu = 0.012;
    // dS = (0.000144 / (780 x 196.2))^0.333333 x 0.025 x 1e6, about 24.1 micron
    const SettlingByHand lim = settleSi(100, rhoD, rhoC, mu);
    ASSERT_GT(lim.dS, 20.0);
    ASSERT_LT(lim.dS, 30.0);
    struct Case {
        double d;
        int law;  // 0 Stokes, 1 intermediate, 2 Newton
    } cases[] = {
        {10, 0},
        {std::nextafter(lim.dS, 0.0), 0},
        {lim.dS, 1},  // exactly at the Stokes limit: the next law
        {100, 1},
        {std::nextafter(lim.dI, 0.0), 1},
        {lim.dI, 2},  // exactly at the intermediate limit: Newton
        {5000, 2},
        {1e7, 2},     // no upper bound on Newton's law
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.d);
        const SettlingByHand h = settleSi(c.d, rhoD, rhoC, mu);
        auto s = correlations::dropletSettling(c.d, rhoD, rhoC, mu, false);
        EXPECT_EQ(s.stokesVelocity.value(), h.vS);
        EXPECT_EQ(s.stokesLimit.value(), h.dS);
        EXPECT_EQ(s.intermediateVelocity.value(), h.vI);
        EXPECT_EQ(s.intermediateLimit.value(), h.dI);
        EXPECT_EQ(s.newtonVelocity.value(), h.vN);
        const double want = c.law == 0 ? h.vS : c.law == 1 ? h.vI : h.vN;
        EXPECT_EQ(s.terminalVelocity.value(), want);
    }
}

TEST(DropletSettling, EnglishConvertsDensitiesWith16019)
{
    // 50 lb/ft3 oil in 1.25 lb/ft3 gas, 0.011 cP; droplets in all three laws.
    const double k = 16.019;
    for (double d : {5.0, 150.0, 3000.0}) {
        SCOPED_TRACE(d);
        auto e = correlations::dropletSettling(d, 50, 1.25, 0.011, true);
        // The Stokes law converts the difference, the others each density.
        const double vS = (((50 - 1.25) * k) / (0.011 * 18)) * (std::pow(d / 1000000, 2) * (1000 * 9.81));
        const double drho = 50 * k - 1.25 * k;
        const double dS = (std::pow(std::pow(0.011, 2) / (drho * ((1.25 * k) * 9.81)), 0.333333) * 0.025) * 1000000;
        const double vI = (std::pow(drho, 0.71) * (std::pow(d / 1000000, 1.14) * (3.54 * 5.0592)))
                          / (std::pow(0.011, 0.43) * std::pow(1.25 * k, 0.29));
        const double vN = std::pow((drho * ((d * 9.81) / 1000000)) / (1.25 * k), 0.5) * 1.74;
        EXPECT_EQ(e.stokesVelocity.value(), vS);
        EXPECT_EQ(e.stokesLimit.value(), dS);
        EXPECT_EQ(e.intermediateVelocity.value(), vI);
        EXPECT_EQ(e.newtonVelocity.value(), vN);
        // The same droplet with the densities converted first, in SI.
        auto s = correlations::dropletSettling(d, 50 * k, 1.25 * k, 0.011, false);
        EXPECT_NEAR(e.terminalVelocity.value(), s.terminalVelocity.value(), 1e-12);
    }
    EXPECT_EQ(correlations::dropletSettling(5, 50, 1.25, 0.011, true).terminalVelocity.value(),
              correlations::dropletSettling(5, 50, 1.25, 0.011, true).stokesVelocity.value());
}

TEST(DropletSettling, FailedStepsLeaveUnsetValues)
{
    // Droplet lighter than the gas: limits and Newton fail, Newton chosen, 0.
    auto light = correlations::dropletSettling(100, 10, 20, 0.012, false);
    EXPECT_TRUE(light.stokesVelocity.ok());
    EXPECT_FALSE(light.stokesLimit.ok());
    EXPECT_FALSE(light.intermediateVelocity.ok());
    EXPECT_EQ(light.intermediateLimit.value(), 0.0);
    EXPECT_FALSE(light.newtonVelocity.ok());
    EXPECT_EQ(light.terminalVelocity.value(), 0.0);

    // Zero viscosity: Stokes and intermediate fail, limits 0, Newton's law.
    auto inviscid = correlations::dropletSettling(100, 800, 20, 0, false);
    EXPECT_FALSE(inviscid.stokesVelocity.ok());
    EXPECT_FALSE(inviscid.intermediateVelocity.ok());
    EXPECT_EQ(inviscid.stokesLimit.value(), 0.0);
    EXPECT_EQ(inviscid.terminalVelocity.value(), inviscid.newtonVelocity.value());
    EXPECT_GT(inviscid.terminalVelocity.value(), 0.0);

    // Empty droplet size: the failed comparison takes Stokes, unset: 0.
    auto empty = correlations::dropletSettling(Num::failed(), 800, 20, 0.012, false);
    EXPECT_TRUE(empty.terminalVelocity.ok());
    EXPECT_EQ(empty.terminalVelocity.value(), 0.0);
}

TEST(NozzleSizing, DiameterTextAndDistance)
{
    // Q = 0.5 m3/s at 10 m/s: ((0.05 x 4) / 3.14159)^0.5 x 1000
    const double dn = std::pow(((0.5 / 10) * 4) / kPi, 0.5) * 1000;
    EXPECT_EQ(correlations::nozzleDiameter(0.5, 10, false).value(), dn);
    EXPECT_EQ(correlations::nozzleDiameter(0.5, 10, true).value(), std::pow(((0.5 / 10) * 4) / kPi, 0.5) * 12);
    EXPECT_FALSE(correlations::nozzleDiameter(0.5, 0, false).ok());

    struct Case {
        double dn;
        bool english;
        const char* text;
    } cases[] = {
        {252.3, false, "252.30"}, {50.004, false, "50.00"}, {50.0, false, "50"}, {49.99, false, "50"},
        {0.0, false, "50"},       {3.5, true, "3.50"},      {2.0, true, "2"},    {2.001, true, "2.00"},
        {1.2, true, "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dn);
        EXPECT_EQ(correlations::nozzleText(c.dn, c.english), c.text);
    }
    EXPECT_EQ(correlations::nozzleDistance(49.99, false).value(), 49.99 + 150);
    EXPECT_EQ(correlations::nozzleDistance(1.5, true).value(), 7.5);
    EXPECT_STREQ(correlations::nozzleDistancePattern(false), "0.0");
    EXPECT_STREQ(correlations::nozzleDistancePattern(true), "0.00");
    EXPECT_EQ(correlations::momentumVelocity(3600, 25).value(), 12.0);
    EXPECT_FALSE(correlations::momentumVelocity(3600, 0).ok());
}

TEST(ResidenceTime, MinutesFromVolumeAndFlow)
{
    const Num q = correlations::volumeFlow(8000, 800);  // 10 m3/hr
    EXPECT_EQ(q.value(), 10.0);
    EXPECT_EQ(correlations::residenceTime(2.5, q).value(), 15.0);  // 2.5 x 60 / 10
    EXPECT_FALSE(correlations::volumeFlow(8000, 0).ok());
    EXPECT_FALSE(correlations::residenceTime(2.5, 0).ok());
}
