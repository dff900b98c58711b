// Water content of a natural gas saturated with water, from the vapour
// pressure of water and the Peng-Robinson fugacity coefficient of a
// methane-water gas, and the dew point at a required water content.
#pragma once

#include <optional>

#include "shell/core/num.h"

namespace dehydration {

using shell::Num;

struct SaturatedWater {
    Num content;  // mg/Sm3, before the molecular-weight and pressure corrections
    Num z;        // compressibility of the saturated gas (failed: no root)
    Num phi;      // fugacity coefficient
};

// Gas saturated at t (C) and the gauge pressure p (kPag).
SaturatedWater saturatedWater(Num t, Num pressureKpag);

// Lowest temperature the dew-point search tries, C. Below it the gas would
// hold less water than any dehydration unit is asked for.
inline constexpr double kLowestDewPoint = -100;

// First of 40, 39.5, 39 ... C at which the saturated water content times
// pressFactor does not exceed the required content; nullopt when none down
// to kLowestDewPoint does (or the required content cannot be read).
std::optional<double> dewPointSearch(Num pressureKpag, Num pressFactor, Num required);

}  // namespace dehydration
