// Exchanger correlations shared with the line calculations: the Serghides
// friction factor, the Prandtl number, the turbulent Sieder-Tate Nusselt
// number and the Vogel liquid viscosity.
//
// Every function works on shell::Num: a failed input, a division by zero or
// the logarithm of a number that is not positive gives a failed result.
#pragma once

#include "shell/core/num.h"

namespace correlations {

using shell::Num;

enum class ExchangerUnits { SI, English };

// Serghides explicit friction factor (Darcy form), natural logarithms, with
// the relative roughness e / D given:
//   A  = -0.8686 ln((e/D) / 3.7 + 12 / Re)
//   B  = -0.8686 ln((e/D) / 3.7 + 2.51 A / Re)
//   fD = (4.781 - (A - 4.781)^2 / (B - 2 A + 4.781))^-2
// The terms are separate so that a caller can keep each as its own step.
Num serghidesA(Num relRoughness, Num re);
Num serghidesB(Num relRoughness, Num a, Num re);
Num serghidesDarcyFromTerms(Num a, Num b);
Num serghidesDarcy(Num relRoughness, Num re);

// Pr = mu cp / k: SI mu cP, cp kJ/(kg C), k W/(m C);
// English mu cP, cp Btu/(lb F), k Btu/(h ft F) with 2.42 lb/(ft h) per cP.
Num prandtlNumber(Num viscosity, Num specificHeat, Num conductivity, ExchangerUnits units);

// Turbulent Sieder-Tate Nusselt number without the viscosity-ratio factor:
// 0.027 Re^0.8 Pr^0.3333.
Num siederTateTurbulentNusselt(Num re, Num pr);

// Vogel liquid viscosity exp(A + B / (T + C)), cP with T in C.
Num vogelViscosity(double a, double b, double c, Num temperatureC);
// Water, with the constants as the calculations write them.
inline constexpr double kWaterVogelA = -3.827;
inline constexpr double kWaterVogelB = 609.246;
inline constexpr double kWaterVogelC = 138.89;

}  // namespace correlations
