// Ideal-gas density, shared by the corrosion, line and flare calculations.
#pragma once

#include "shell/core/num.h"

namespace correlations {

using shell::Num;

enum class GasUnits { SI, English };

// From gauge pressure and temperature, left to right:
//   SI      MW / 22.4 x (P + 101.3) / 101.3 x 273 / (T + 273) / Z   kg/m3, P kPag, T C
//   English MW / 359 x (P + 14.696) / 14.696 x 492 / (T + 460) / Z  lb/ft3, P psig, T F
Num idealGasDensity(Num molWt, Num pressure, Num temperature, Num z, GasUnits units);

// The same formula on an absolute pressure (kPa, psia) and an absolute
// temperature (K, R): no 101.3, 14.696, 273 or 460 is added.
Num idealGasDensityAbsolute(Num molWt, Num pressure, Num temperature, Num z, GasUnits units);

}  // namespace correlations
