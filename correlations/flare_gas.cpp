/*
 * Converts a gas mass flow to actual volume flow by ideal-gas molar volume.
 */
#include "correlations/flare_gas.h"

namespace correlations {

Num molarVolumeFlow(Num massFlow, Num temperatureK, Num molWt, Num pressureKpaA)
{
    return massFlow * Num(22.4) * temperatureK * Num(101.3) / Num(3600) / Num(273) / molWt / pressureKpaA;
}

}  // namespace correlations
