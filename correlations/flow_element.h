// Orifice-plate correlations of the flow-element program: the Stolz
// discharge coefficient (ISO 5167-1:1991) and the minimum plate thickness
// by pipe inside diameter.
#pragma once

#include "shell/core/num.h"

namespace correlations {

using shell::Num;

enum class Tapping { Corner, Flange, DAndHalfD };

// C = 0.5959 + 0.0312 b^2.1 - 0.184 b^8 + 91.71 b^2.5 Re^-0.75 + tapping term.
// Flange taps: k L b^4/(1 - b^4) - 0.0337 L b^3 with L = 1000/(39.37 D) for
// D in mm or 1/D for D in inches; k = 0.09 from 58.4 mm (inclusive) or above
// 2.3 in (exclusive), else 0.039. D and D/2 taps: 0.039 b^4/(1 - b^4) - 0.0158 b^3.
Num stolzDischargeCoefficient(Num beta, Num reynolds, Tapping tapping, Num pipeId, bool si);

// Minimum orifice plate thickness by pipe inside diameter: 3.175, 6.35,
// 9.525, 12.7 mm up to 255, 438, 641 mm and above; 0.125, 0.25, 0.375,
// 0.5 in up to 10.04, 17.24, 25.24 in and above. A failed diameter takes
// the first row.
Num orificePlateThickness(Num pipeId, bool si);

}  // namespace correlations
