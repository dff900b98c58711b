// Separator sizing correlations: circle segment, Souders-Brown velocity,
// droplet settling, nozzle sizing and residence time.
//
// Each function is one step (or a short fixed run of steps) of a rating
// that runs with errors ignored: a failed Num means "this step failed";
// the caller decides with set() whether its working value keeps its old
// value. Constants and the order of evaluation are those of the separator
// calculations; the digits of the results depend on them.
#pragma once

#include <string>

#include "shell/core/num.h"

namespace correlations {

using shell::Num;

// ---- Circle segment -------------------------------------------------------
// r = h / D is the level over the diameter, measured from the bottom.

// Angle (degrees) the liquid surface subtends at the vessel axis,
// 2 arccos(1 - 2r) formed through the arctangent with pi = 3.14159.
// r = 0 gives 0 and r = 1 gives 360 (empty and full section); r outside
// 0..1 fails.
Num segmentAngle(Num r);

// Wetted fraction of the cross-section (0..1) from r and the angle of
// segmentAngle: sector less the chord triangle over pi/4. The angle is the
// caller's working value (an unset angle counts 0). r outside 0..1 fails.
Num segmentFraction(Num r, Num theta);

struct Segment {
    Num theta;     // degrees; 0 when its step failed
    Num fraction;  // 0..1; failed when its step failed
};
// Both steps for one level in a fresh run: r = h / D (unset when it fails),
// then the angle (unset when it fails), then the fraction.
Segment segmentArea(Num diameter, Num level);

// ---- Souders-Brown --------------------------------------------------------
// Allowable gas velocity ((rhoL - rhoG) / rhoG)^0.5 x K, in the unit of K.
Num soudersBrown(Num k, Num rhoL, Num rhoG);

// ---- Droplet settling -----------------------------------------------------
// Terminal velocity (m/s) of a droplet of diameter d (micron) and density
// rhoD in a continuous phase of density rhoC and viscosity muC (cP). The
// densities are kg/m3, or lb/ft3 with english = true (then converted with
// 16.019: the Stokes law converts the difference, the other laws each
// density). Each member is failed when its step failed.
struct Settling {
    Num stokesVelocity;        // vS, m/s
    Num stokesLimit;           // dS, micron
    Num intermediateVelocity;  // vI, m/s
    Num intermediateLimit;     // dI, micron (from dS, unset dS counting 0)
    Num newtonVelocity;        // vN, m/s
    Num terminalVelocity;      // vT chosen from the working values (never failed)
};
Settling dropletSettling(Num d, Num rhoD, Num rhoC, Num muC, bool english);

// The regime choice on working values: d < dS Stokes, else d < dI
// intermediate, else Newton; both limits strict, a failed comparison takes
// its first branch.
Num settlingChoice(Num d, Num vS, Num dS, Num vI, Num dI, Num vN);

// ---- Nozzles --------------------------------------------------------------
// Velocity from a momentum limit rho v^2: (rhoV2 / rho)^0.5.
Num momentumVelocity(Num rhoV2, Num rho);

// Inside diameter from a flow per second (m3/s or ft3/s) and a velocity:
// ((((q / v) x 4) / 3.14159)^0.5 x 1000 mm  (english: x 12, inches).
Num nozzleDiameter(Num flowPerSecond, Num velocity, bool english);

// Text shown for a nozzle: two decimals, trailing zeros kept, above
// 50 mm (2 in); otherwise the minimum "50" ("2"). dN is the caller's working
// value (unset counts 0).
std::string nozzleText(Num dN, bool english);

// Distance of a nozzle from the tangent line: dN + 150 mm (+ 6 in).
Num nozzleDistance(Num dN, bool english);

// Pattern in which the distance box is shown: "0.0" SI, "0.00" English.
const char* nozzleDistancePattern(bool english);

// ---- Residence time -------------------------------------------------------
// Liquid volume flow W / rho (m3/hr or ft3/hr).
Num volumeFlow(Num massFlow, Num density);
// Time in minutes for the flow to fill volume V: (V x 60) / Q.
Num residenceTime(Num volume, Num flow);

}  // namespace correlations
