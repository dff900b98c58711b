// Exchanger correlations: the Serghides friction factor, the Prandtl number,
// the Sieder-Tate, Hausen and Dittus-Boelter Nusselt numbers, the Vogel
// liquid viscosity and the water property fits, the double-pipe pressure
// drops, the heat-balance check, the log-mean temperature difference and the
// condensing-film coefficients. Some of them the line calculations share.
//
// Working units of the double-pipe rating: diameters as typed in mm, lengths
// m, temperatures C, velocities m/s, densities kg/m3, viscosities cP,
// specific heats kJ/(kg C), conductivities W/(m C), film coefficients
// W/(m2 C), mass flows kg/h, duties kW, pressure drops kPa.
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

// ---- Double-pipe rating -------------------------------------------------

// Water viscosity fit of the exchanger forms (Vogel), full constants.
inline constexpr double kExchangerWaterVogelA = -3.82684;
inline constexpr double kExchangerWaterVogelB = 609.2462;
inline constexpr double kExchangerWaterVogelC = 138.8927;
Num waterViscosity(Num temperatureC);      // cP
Num waterDensityFit(Num temperatureC);     // 1000.5 - 0.0691 T - 0.0036 T^2, kg/m3
Num waterCpFit(Num temperatureC);          // 4.2094 - 0.0018 T + 3e-5 T^2 - 1e-7 T^3, kJ/(kg C)

// Wall correction (mu / mu_wall)^0.14.
Num viscosityRatioFactor(Num viscosity, Num wallViscosity);

// Water film coefficient phi x 4280 (0.00488 T_K - 1) u^0.8 / D^0.2, D in m;
// no regime test. phi multiplies first, as the rating writes it.
Num waterFilmCoefficient(Num phi, Num kelvin, Num velocity, Num diameterM);

// Nusselt numbers; D and L in m. Exponents 0.3333 and 0.6667 as written.
Num siederTateNusselt(Num re, Num pr, Num d, Num l);      // 1.86 (Re Pr D/L)^0.3333
Num hausenNusselt(Num re, Num pr, Num d, Num l);          // 0.116 (Re^0.6667 - 125) Pr^0.3333 (1 + (D/L)^0.6667)
Num dittusBoelterNusselt(Num re, Num pr, Num n);          // 0.023 Re^0.8 Pr^n
// Exponent n: 0.4 when the stream is heated (outlet above inlet), else 0.3.
// A comparison that cannot be made counts as heated.
Num dittusBoelterExponent(Num inletC, Num outletC);
// Nusselt number of a single-phase fluid: Sieder-Tate up to Re 2100,
// Hausen up to 10000, Dittus-Boelter above. A Reynolds number that cannot
// be compared takes the laminar form.
Num singlePhaseNusselt(Num re, Num pr, Num d, Num l, Num n);

// Fixed tube roughness of the double-pipe forms, mm.
inline constexpr double kExchangerRoughnessMm = 0.046;
// Logarithm factor of the Serghides terms as the rating writes it.
inline constexpr double kExchangerSerghidesC = -2.0 * 0.4343;

// The Serghides factor of the rating as two steps from the terms A and B:
// the quotient (A - 4.781)^2 / (B - 2A + 4.781), then (4.781 - quotient)^-2.
Num serghidesQuotient(Num a, Num b);
Num serghidesDarcyFromQuotient(Num quotient);

// Annulus friction factor (Darcy) at every Reynolds number:
// 4 (0.0035 + 0.264 / Re'^0.42).
Num annulusFriction(Num re);

// Return bends of N hairpins, 2N - 1 returns of two 2-K elbows each:
// (2N - 1) 2 (800/Re + 0.25 (1 + 25.4/d_mm)).
Num hairpinBendLoss(Num re, Num dMm, Num hairpins);
// Loss coefficient of the tube: f L 1000/d_mm + bends + 1.5 (entrance, exit).
Num tubeLossCoefficient(Num f, Num lengthM, Num dMm, Num re, Num hairpins);
// Pressure drop K rho u^2 / 2000, kPa.
Num tubePressureDrop(Num k, Num density, Num velocity);
// Annulus heads in m of fluid and their pressure drop in kPa.
Num annulusFrictionHead(Num f, Num lengthM, Num velocity, Num deM);  // f L u^2 / (19.62 De')
Num annulusReturnHead(Num hairpins, Num velocity);                    // 2N u^2 / 19.62
Num annulusPressureDrop(Num frictionHead, Num returnHead, Num density);  // (Hf + Hr) 9.81 rho / 1000

// Heat balance of one stream: Q = |Tin - Tout| cp W / 3600 kW, and its
// deviation 100 |Q - duty| / duty in %. The check fails above 3 %.
Num streamDuty(Num inletC, Num outletC, Num cp, Num massFlow);
Num dutyDeviation(Num streamDutyKw, Num duty);
inline constexpr double kDutyTolerancePercent = 3;

// Counter-current log-mean temperature difference from the two terminal
// differences dT1 = |Ts,in - Tt,out|, dT2 = |Ts,out - Tt,in|.
enum class LmtdOutcome { Value, ShellInletEqualsTubeOutlet, ShellOutletEqualsTubeInlet };
struct Lmtd {
    LmtdOutcome outcome = LmtdOutcome::Value;
    Num value;  // with Value only; may be failed (logarithm)
};
Lmtd logMeanTempDiff(Num dt1, Num dt2);
inline constexpr const char* kLmtdShellInletMessage =
    "Shell inlet and tube outlet temperture can not be the same.\nCheck input data.";
inline constexpr const char* kLmtdShellOutletMessage =
    "Shell outlet and tube inlet temperture can not be the same.\nCheck input data.";

// ---- Condensing films ----------------------------------------------------

// Every condensing coefficient is limited to 8500 W/(m2 C).
inline constexpr double kCondensingFilmCap = 8500;
// Whether a coefficient is replaced by the cap; one that cannot be compared is.
bool condensingFilmCapped(Num h);

// Condensation inside a vertical tube from the film Reynolds number of the
// condensate: laminar (Re_f <= 2100) 1.86, turbulent 0.0077 correlation.
Num verticalTubeCondensing(Num reFilm, Num rhoL, Num rhoV, Num muL, Num k, Num phi);
// Condensation on the outside of a vertical tube (Nusselt, 0.926).
Num verticalAnnulusCondensing(Num massFlow, Num rhoL, Num muL, Num k, Num doMm, Num phi);

// The marches of the horizontal correlations keep their ten steps in
// single precision, like the cells of the arrays they are stored in.
struct HorizontalTubeMarch {
    Num stratified;        // F x h_s
    Num liquid[11], vapour[11], gL[11], gV[11], reL[11], reV[11], gE[11], reE[11], h[11], kept[11];
    Num mean;              // single precision
};
// Inside horizontal tubes: mean of the larger of the stratified coefficient
// and the Akers-Deans-Crosser coefficient over ten steps of condensation.
HorizontalTubeMarch horizontalTubeMarch(Num massFlow, Num rhoL, Num rhoV, Num muL, Num k, Num cp, Num dMm,
                                        Num tubeArea, Num hairpins, Num legLength, Num phi);
Num horizontalTubeCondensing(Num massFlow, Num rhoL, Num rhoV, Num muL, Num k, Num cp, Num dMm, Num tubeArea,
                             Num hairpins, Num legLength, Num phi);

struct HorizontalAnnulusMarch {
    Num nusselt;           // h_N
    Num shearConstant;     // C_s
    Num vapour[11], velocity[11], shear[11], ratio[11], kept[11];
    Num mean;              // single precision
};
// Outside horizontal tubes: the Nusselt coefficient raised by vapour shear,
// averaged over ten steps.
HorizontalAnnulusMarch horizontalAnnulusMarch(Num massFlow, Num rhoL, Num rhoV, Num muL, Num k, Num doMm,
                                              Num annulusArea, Num totalLength, Num phi);
Num horizontalAnnulusCondensing(Num massFlow, Num rhoL, Num rhoV, Num muL, Num k, Num doMm, Num annulusArea,
                                Num totalLength, Num phi);

}  // namespace correlations
