// Actual volume flow of a gas from its mass flow by the molar volume
// (22.4 m3/kmol at 273 K and 101.3 kPa), without a compressibility factor.
#pragma once

#include "shell/core/num.h"

namespace correlations {

using shell::Num;

// W kg/h, T K, MW, P kPa absolute -> m3/s, left to right:
//   W x 22.4 x T x 101.3 / 3600 / 273 / MW / P
Num molarVolumeFlow(Num massFlow, Num temperatureK, Num molWt, Num pressureKpaA);

}  // namespace correlations
