#include "correlations/corrosion.h"

#include "shell/core/units.h"

namespace correlations {

namespace uf = shell::UnitFactors;

namespace {
// 22.4 m3/kmol at 273 K and 101.3 kPa; 359 ft3/lbmol at 492 R and 14.696 psia.
constexpr double kMolarVolumeSi = 22.4;
constexpr double kMolarVolumeEng = 359;
}  // namespace

Num idealGasDensityAbsolute(Num molWt, Num pressure, Num temperature, Num z, GasUnits units)
{
    if (units == GasUnits::SI)
        return ((((molWt / Num(kMolarVolumeSi)) * pressure) / Num(uf::AtmKpa)) * Num(uf::KelvinOffset)) /
               temperature / z;
    return ((((molWt / Num(kMolarVolumeEng)) * pressure) / Num(uf::AtmPsi)) * Num(uf::RankineIce)) / temperature /
           z;
}

Num idealGasDensity(Num molWt, Num pressure, Num temperature, Num z, GasUnits units)
{
    if (units == GasUnits::SI)
        return idealGasDensityAbsolute(molWt, pressure + Num(uf::AtmKpa), temperature + Num(uf::KelvinOffset), z,
                                       units);
    return idealGasDensityAbsolute(molWt, pressure + Num(uf::AtmPsi), temperature + Num(uf::RankineOffset), z, units);
}

}  // namespace correlations
