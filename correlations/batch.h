// Batch heating and cooling of an agitated vessel: the agitator constants,
// the three-point Vogel viscosity fit, the agitated-side and liquid-side film
// coefficients, the steam log-mean temperature difference and the factors
// of the batch relation for a liquid heating or cooling medium.
//
// Units: diameters mm unless named in m, temperatures C, viscosities cP,
// specific heats kJ/(kg C), conductivities W/(m C), film coefficients
// W/(m2 C), flows kg/h, agitator speed revolutions per hour, times h.
#pragma once

#include <optional>
#include <string_view>

#include "shell/core/num.h"

namespace correlations {

using shell::Num;

// Film coefficient of condensing steam, W/(m2 C), the same in every section.
inline constexpr double kBatchSteamFilmCoefficient = 8500;

// Agitator constant of the agitated-vessel coefficient, by agitator and
// surface (exact, case-sensitive names): coil / jacket
//   Turbine 1.5 / 0.62, Paddle 0.87 / 0.36, Propeller 0.83 / 0.54,
//   Anchor - / 0.46. An anchor cannot sweep a coil.
struct AgitatorConstant {
    bool anchorWithCoil = false;
    std::optional<double> value;  // none for an unknown agitator
};
AgitatorConstant agitatorConstant(std::string_view agitator, bool coil);
inline constexpr const char* kAnchorCoilMessage =
    "Anchor and coil is not a working combination.  Please check the data";

// ln mu = A + B / (T + C) through three points (T1, mu1), (T2, mu2),
// (T3, mu3). Each step of the fit that fails (logarithm of a viscosity that
// is not positive, a division by zero) leaves its quantity at 0 and the
// following steps go on with it; a, b and c are therefore always numbers.
struct VogelFit {
    Num a, b, c;
};
VogelFit fitVogel(Num t1, Num t2, Num t3, Num mu1, Num mu2, Num mu3);

// Agitator Reynolds number N D^2 rho / mu with N in 1/h, D in mm, mu in cP:
// rpm (D/1000)^2 rho / (mu 3.6).
Num agitatorReynolds(Num revolutionsPerHour, Num agitatorDiaMm, Num density, Num viscosity);

// Agitated-vessel film coefficient
//   c (k 1000 / Dv) Re^0.6666 Pr^0.3333 ratio
// with Dv the vessel inside diameter in mm and ratio the viscosity
// correction (mu / mu_wall)^0.14.
Num agitatedFilmCoefficient(Num agitatorConst, Num conductivity, Num vesselIdMm, Num re, Num pr, Num viscRatio);

// (mu / mu_wall)^0.14.
Num batchViscosityRatio(Num viscosity, Num wallViscosity);

// Liquid inside a coil, referred to the outside of the coil pipe:
//   0.021 Re^0.85 Pr^0.4 (d/Dc)^0.1 k / De (d / do)
Num coilFilmCoefficient(Num re, Num pr, Num coilIdMm, Num coilDiaMm, Num conductivity, Num deM, Num coilOdMm);

// Liquid in the jacket annulus, turbulent Sieder-Tate with a viscosity
// ratio of 1, referred to the vessel inside surface:
//   0.027 Re^0.8 Pr^0.3333 k / De (Dvo / Dvi)
Num jacketFilmCoefficient(Num re, Num pr, Num conductivity, Num deM, Num vesselOdMm, Num vesselIdMm);

// Log-mean temperature difference (dT1 - dT2) / ln(dT1 / dT2), no guard:
// equal, zero or opposite differences fail.
Num batchLogMeanTempDiff(Num dt1, Num dt2);

// Batch relation of a medium heated or cooled by a liquid (inlet T1):
//   K = exp(U A 3.6 / (W c)),  ln((T1 - t1)/(T1 - t2)) = W c / (M C) (K - 1)/K theta
// expFactor: exp(A U 3.6 / W / c); rateFactor: c W / M / C (K - 1) / K, 1/h.
Num batchExpFactor(Num area, Num overallU, Num flow, Num fluidCp);
Num batchRateFactor(Num fluidCp, Num flow, Num weight, Num mediumCp, Num expFactor);

}  // namespace correlations
