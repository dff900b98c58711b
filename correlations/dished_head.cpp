/*
 * Maps a combo-box text to a head type and evaluates one head's volume, partial volume, surface
 * and wet area as stateless expressions, each picking its coefficient by type.
 */
#include "correlations/dished_head.h"

namespace correlations {

DishedEndType dishedEndType(std::string_view comboText)
{
    return comboText == "Elliptical" ? DishedEndType::Elliptical : DishedEndType::Hemispherical;
}

Num headFullVolume(DishedEndType type, Num radius, Num pi)
{
    // The factor is formed first, then multiplied by R^3.
    const Num factor = type == DishedEndType::Elliptical ? (Num(2) * pi) / 6 : (Num(4) * pi) / 6;
    return factor * shell::pow(radius, 3);
}

Num headPartialVolume(DishedEndType type, Num radius, Num depth, Num pi)
{
    const Num w = shell::pow(depth, 2) * radius - shell::pow(depth, 3) / 3;
    // At h = 2R, w = 4R^3/3, so pi/4 × w = (2 pi)/6 R^3 and pi/2 × w = (4 pi)/6 R^3.
    return type == DishedEndType::Elliptical ? pi / 4 * w : pi / 2 * w;
}

Num headSurfaceArea(DishedEndType type, Num radius)
{
    return (type == DishedEndType::Elliptical ? Num(4.336) : Num(6.283)) * shell::pow(radius, 2);
}

Num headWetArea(Num headArea, Num shellWetArea, Num shellTotalArea)
{
    return headArea * shellWetArea / shellTotalArea;
}

}  // namespace correlations
