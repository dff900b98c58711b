// Blowdown tail-pipe correlations: the gas density with the exact standard
// conditions, the pipe Reynolds number with the diameter in metres, and the
// log-mean temperature difference without a guard for equal differences.
//
// Units: pressure kPa gauge, temperatures C, diameter m, velocity m/s,
// density kg/m3, viscosity cP.
#pragma once

#include "shell/core/num.h"

namespace correlations {

using shell::Num;

// rho = ((P + 101.325) (MW / 22.4) / 101.325 * 273.15) / (Z (T + 273.15)), kg/m3,
// evaluated in this order.
Num blowdownGasDensity(Num pressureKpag, Num molWt, Num temperatureC, Num z);

// Re = D * 1000 * v * rho / mu with D in m and mu in cP.
Num blowdownReynolds(Num diameterM, Num velocity, Num density, Num viscosityCp);

// (dT1 - dT2) / ln(dT1 / dT2); fails where dT1 = dT2 or dT1 / dT2 <= 0.
Num logMeanTempDiffUnguarded(Num dT1, Num dT2);

}  // namespace correlations
