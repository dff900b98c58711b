/*
 * Computes separator sizing steps on shell::Num, where a failed Num marks a failed step. set()
 * copies a result into a working value, so a failed step leaves that working value unset (0) for
 * the steps after it. segmentArea chains the level ratio, the angle and the fraction.
 * dropletSettling evaluates the Stokes, intermediate and Newton laws with their size limits, then
 * settlingChoice picks one. The nozzle and residence-time helpers are single formulas.
 */
#include "correlations/separator.h"

#include "shell/core/numtext.h"
#include "shell/core/units.h"

namespace correlations {

using shell::set;
using shell::when;
namespace uf = shell::UnitFactors;

Num segmentAngle(Num r)
{
    // The arctangent form divides by zero at both ends of the range; there
    // the section is plainly empty (0) or full (360).
    if (r.ok() && r.value() == 0.0) return Num(0.0);
    if (r.ok() && r.value() == 1.0) return Num(360.0);
    // For r = 0.25, (0.25/0.433) gives an atn of 30 degrees, so the angle is 2*(90 - 30) = 120. r
    // = 0.5 gives atn(0), which is 180.
    return Num(2) * (Num(90) - (shell::atn((Num(0.5) - r) / shell::pow(r - shell::pow(r, 2), 0.5)) * 180) / uf::Pi5);
}

Num segmentFraction(Num r, Num theta)
{
    // For r = 0.5 and theta = 180, the result is (pi/8 - 0)/(pi/4) = 0.5.
    return (((theta / 360) * uf::Pi5) / 4 - shell::pow(r - r * r, 0.5) * (Num(0.5) - r)) / (Num(uf::Pi5) / 4);
}

Segment segmentArea(Num diameter, Num level)
{
    Num r;
    set(r, level / diameter);
    Segment s;
    set(s.theta, segmentAngle(r));
    // The fraction is assigned directly, not through set(), so its failure stays visible to the
    // caller.
    s.fraction = segmentFraction(r, s.theta);
    return s;
}

Num soudersBrown(Num k, Num rhoL, Num rhoG)
{
    // For K 0.1, rhoL 800 and rhoG 8, the velocity is 99^0.5 * 0.1 = 0.995.
    return shell::pow((rhoL - rhoG) / rhoG, 0.5) * k;
}

Num settlingChoice(Num d, Num vS, Num dS, Num vI, Num dI, Num vN)
{
    Num vT;
    if (when(d < dS))
        set(vT, vS);
    else if (when(d < dI))
        set(vT, vI);
    else
        set(vT, vN);
    return vT;
}

Settling dropletSettling(Num d, Num rhoD, Num rhoC, Num muC, bool english)
{
    const Num g = uf::GravitySi;
    // Converts microns to metres.
    const Num dm = d / 1000000;
    Settling s;
    if (!english) {
        const Num drho = rhoD - rhoC;
        // The factor 1000 divides muC in cP down to Pa s.
        s.stokesVelocity = (drho / (muC * 18)) * (shell::pow(dm, 2) * (Num(1000) * g));
        s.stokesLimit = (shell::pow(shell::pow(muC, 2) / (drho * (rhoC * g)), 0.333333) * 0.025) * 1000000;
        s.intermediateVelocity = (shell::pow(drho, 0.71) * (shell::pow(dm, 1.14) * (Num(3.54) * 5.0592)))
                                 / (shell::pow(muC, 0.43) * shell::pow(rhoC, 0.29));
    } else {
        const Num k = uf::KgM3PerLbFt3;
        s.stokesVelocity = (((rhoD - rhoC) * k) / (muC * 18)) * (shell::pow(dm, 2) * (Num(1000) * g));
        s.stokesLimit = (shell::pow(shell::pow(muC, 2) / ((rhoD * k - rhoC * k) * ((rhoC * k) * g)), 0.333333) * 0.025)
                        * 1000000;
        s.intermediateVelocity =
            (shell::pow(rhoD * k - rhoC * k, 0.71) * (shell::pow(dm, 1.14) * (Num(3.54) * 5.0592)))
            / (shell::pow(muC, 0.43) * shell::pow(rhoC * k, 0.29));
    }
    // Working values: a step that failed leaves its value unset (0).
    Num vS, dS, vI, dI, vN;
    set(vS, s.stokesVelocity);
    set(dS, s.stokesLimit);
    set(vI, s.intermediateVelocity);
    // This is formed from the working dS, so a failed Stokes limit gives dI = 0.
    s.intermediateLimit = (dS * 0.334) / 0.025;
    set(dI, s.intermediateLimit);
    if (!english)
        s.newtonVelocity = shell::pow(((rhoD - rhoC) * ((d * g) / 1000000)) / rhoC, 0.5) * 1.74;
    else {
        const Num k = uf::KgM3PerLbFt3;
        s.newtonVelocity = shell::pow(((rhoD * k - rhoC * k) * ((d * g) / 1000000)) / (rhoC * k), 0.5) * 1.74;
    }
    set(vN, s.newtonVelocity);
    // The choice is made on working values, so a failed law or limit counts as 0 here.
    s.terminalVelocity = settlingChoice(d, vS, dS, vI, dI, vN);
    return s;
}

Num momentumVelocity(Num rhoV2, Num rho)
{
    return shell::pow(rhoV2 / rho, 0.5);
}

Num nozzleDiameter(Num flowPerSecond, Num velocity, bool english)
{
    // For q 0.01 m3/s and v 10 m/s, ((0.001*4)/pi)^0.5 = 0.03568 m, which is 35.68 mm.
    return shell::pow(((flowPerSecond / velocity) * 4) / uf::Pi5, 0.5) * (english ? uf::InPerFt : 1000.0);
}

std::string nozzleText(Num dN, bool english)
{
    const Num minimum = english ? 2 : 50;
    // The test is strict, so a dN of 35.68 or exactly 50 shows "50".
    if (when(dN > minimum)) return shell::formatFixed(dN.value(), "0.00");
    return english ? "2" : "50";
}

Num nozzleDistance(Num dN, bool english)
{
    // This adds to dN itself, not to the minimum shown, so 35.68 gives 185.68.
    return dN + (english ? 6 : 150);
}

const char* nozzleDistancePattern(bool english)
{
    return english ? "0.00" : "0.0";
}

Num volumeFlow(Num massFlow, Num density)
{
    return massFlow / density;
}

Num residenceTime(Num volume, Num flow)
{
    // The flow is per hour, so the factor 60 gives minutes: a V of 2 m3 and a Q of 60 m3/hr give
    // 2.
    return (volume * 60) / flow;
}

}  // namespace correlations
