/*
 * Blowdown tail-pipe correlations, each a single Num expression with no shared state, callable in
 * any order.
 */
#include "correlations/blowdown.h"

#include "shell/core/units.h"

namespace correlations {

namespace uf = shell::UnitFactors;

namespace {
constexpr double kMolarVolume = 22.4;  // m3/kmol at 0 C and one atmosphere
}  // namespace

Num blowdownGasDensity(Num pressureKpag, Num molWt, Num temperatureC, Num z)
{
    const Num numerator =
        (pressureKpag + Num(uf::AtmKpaExact)) * (molWt / Num(kMolarVolume)) / Num(uf::AtmKpaExact) *
        Num(uf::KelvinOffsetExact);
    return numerator / (z * (temperatureC + Num(uf::KelvinOffsetExact)));
}

Num blowdownReynolds(Num diameterM, Num velocity, Num density, Num viscosityCp)
{
    // The factor 1000 turns cP into Pa s, so D in m, v in m/s and rho in kg/m3 give a
    // dimensionless Re.
    return diameterM * Num(1000) * velocity * density / viscosityCp;
}

Num logMeanTempDiffUnguarded(Num dT1, Num dT2) { return (dT1 - dT2) / shell::log(dT1 / dT2); }

}  // namespace correlations
