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

// ---- CO2 corrosion (NORSOK M-506, de Waard) --------------------------------

namespace correlations {

// Explicit Moody-type friction factor in Fanning form (a quarter of the
// Darcy 0.0055), exponent 0.33 exactly, no laminar branch:
//   f = 0.001375 (1 + (20000 e / D + 1000000 / Re)^0.33)
Num moodyFanning(Num roughness, Num diameter, Num re);
// The same from its two terms, as a caller forms them (20000 e / D and
// 1000000 / Re in its own order of evaluation).
Num moodyFanningTerms(Num roughnessTerm, Num reynoldsTerm);

// NORSOK pH factor f(pH)T, T in C (5 to 150), pH 3.5 to 6.5: curves at the
// reference temperatures, interpolated linearly within a temperature band.
Num norsokPhFactor(Num temperatureC, Num ph);
// NORSOK temperature constant Kt, piecewise linear in T (C).
Num norsokTempFactor(Num temperatureC);

// CO2 fugacity in bar: 10^(P (0.0031 - 1.4 / T_K)) P_bar CO2 / 100, the
// pressure in the coefficient held at 250 bar above 250.
Num co2Fugacity(Num pressureBar, Num temperatureK, Num co2MolePercent);

// Glycol correction: 1 with inhibitor (availability above 0) or without
// glycol, else 10^(0.69487 ln(100 - W) - 3.2) = ((100 - W) / 100)^1.6.
// A failed availability condition takes the inhibitor branch.
Num glycolFactor(Num inhibitorPercent, Num glycolPercent);

// NORSOK rate without inhibitor, mm/year. Kt, f (bar), S (Pa), fpH, Fg.
// Up to 20 C the rate interpolates between the forms without shear term
// (5 C), with f^0.36 (15 C) and with f^0.62 (20 C); a form that fails counts
// 0 there. Above 20 C the f^0.62 form, failed when it cannot be evaluated.
Num norsokRate(Num temperatureC, Num kt, Num fugacity, Num shear, Num phFactor, Num glycol);

// Rate with inhibitor: CRn (1 - A / 100) + A M / 100, A in %.
Num inhibitedRate(Num rate, Num availabilityPercent, Num mitigatedRate);

}  // namespace correlations
