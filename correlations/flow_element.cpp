/*
 * Computes the Stolz orifice discharge coefficient with a correction that depends on the tapping,
 * and picks a minimum plate thickness by pipe bore. The si flag switches both functions between mm
 * and inch inputs and outputs.
 */
#include "correlations/flow_element.h"

namespace correlations {

Num stolzDischargeCoefficient(Num beta, Num reynolds, Tapping tapping, Num pipeId, bool si)
{
    Num c = Num(0.5959) + Num(0.0312) * pow(beta, Num(2.1)) - Num(0.184) * pow(beta, Num(8)) +
            Num(91.71) * pow(beta, Num(2.5)) * pow(reynolds, Num(-0.75));
    const Num b4 = pow(beta, Num(4));
    const Num b3 = pow(beta, Num(3));
    // Corner taps add no term to the base coefficient.
    switch (tapping) {
    case Tapping::Corner:
        break;
    case Tapping::Flange: {
        // l is 1 / D in inches in both branches, since 1000 / 39.37 = 25.4; for example, 100 mm
        // gives 0.254.
        const Num l = si ? Num(1000) / (Num(39.37) * pipeId) : Num(1) / pipeId;
        // The SI bound is inclusive, the English one is not.
        const bool large = si ? when(pipeId >= Num(58.4)) : when(pipeId > Num(2.3));
        const Num k = large ? Num(0.09) : Num(0.039);
        c = c + k * l * b4 / (Num(1) - b4) - Num(0.0337) * l * b3;
        break;
    }
    case Tapping::DAndHalfD:
        c = c + Num(0.039) * b4 / (Num(1) - b4) - Num(0.0158) * b3;
        break;
    }
    return c;
}

Num orificePlateThickness(Num pipeId, bool si)
{
    if (si) {
        // Thicknesses are returned in mm for SI and in inches otherwise.
        if (when(pipeId <= Num(255))) return 3.175;
        if (when(pipeId <= Num(438))) return 6.35;
        if (when(pipeId <= Num(641))) return 9.525;
        return 12.7;
    }
    if (when(pipeId <= Num(10.04))) return 0.125;
    if (when(pipeId <= Num(17.24))) return 0.25;
    if (when(pipeId <= Num(25.24))) return 0.375;
    return 0.5;
}

}  // namespace correlations
