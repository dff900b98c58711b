/*
 * Batch-vessel correlations as independent functions over Num with no shared state; a caller
 * chains them, feeding batchViscosityRatio and agitatorReynolds into agitatedFilmCoefficient and
 * batchExpFactor into batchRateFactor.
 */
#include "correlations/batch.h"

#include "correlations/exchanger.h"

namespace correlations {

using shell::set;

AgitatorConstant agitatorConstant(std::string_view agitator, bool coil)
{
    AgitatorConstant r;
    // Names match whole and case-sensitively; an unknown name leaves value empty with
    // anchorWithCoil false, while Anchor with a coil sets the flag and also leaves value empty.
    if (agitator == "Turbine") r.value = coil ? 1.5 : 0.62;
    else if (agitator == "Paddle") r.value = coil ? 0.87 : 0.36;
    else if (agitator == "Propeller") r.value = coil ? 0.83 : 0.54;
    else if (agitator == "Anchor") {
        if (coil) r.anchorWithCoil = true;
        else r.value = 0.46;
    }
    return r;
}

VogelFit fitVogel(Num t1, Num t2, Num t3, Num mu1, Num mu2, Num mu3)
{
    // Differences of ln mu remove A; the ratio d12 / d13 then removes B and leaves an equation
    // linear in C, solved as num / den. B follows from d12 over q, the reciprocal difference at T1
    // and T2, and A from the first point.
    Num d12, d13, r, den, num, q;
    VogelFit f;
    set(d12, shell::log(mu1) - shell::log(mu2));
    set(d13, shell::log(mu1) - shell::log(mu3));
    set(r, d12 / d13);
    set(den, (t2 - t1) - (t3 - t1) * r);
    set(num, (t3 - t1) * r * t2 - t3 * (t2 - t1));
    set(f.c, num / den);
    set(q, Num(1) / (f.c + t1) - Num(1) / (f.c + t2));
    set(f.b, d12 / q);
    set(f.a, shell::log(mu1) - f.b / (f.c + t1));
    return f;
}

Num agitatorReynolds(Num revolutionsPerHour, Num agitatorDiaMm, Num density, Num viscosity)
{
    return revolutionsPerHour * shell::pow(agitatorDiaMm / 1000, 2) * density / (viscosity * Num(3.6));
}

Num agitatedFilmCoefficient(Num agitatorConst, Num conductivity, Num vesselIdMm, Num re, Num pr, Num viscRatio)
{
    return agitatorConst * (conductivity * 1000 / vesselIdMm) * shell::pow(re, Num(0.6666)) *
           shell::pow(pr, Num(0.3333)) * viscRatio;
}

Num batchViscosityRatio(Num viscosity, Num wallViscosity) { return shell::pow(viscosity / wallViscosity, Num(0.14)); }

Num coilFilmCoefficient(Num re, Num pr, Num coilIdMm, Num coilDiaMm, Num conductivity, Num deM, Num coilOdMm)
{
    return Num(0.021) * shell::pow(re, Num(0.85)) * shell::pow(pr, Num(0.4)) *
           shell::pow(coilIdMm / coilDiaMm, Num(0.1)) * conductivity / deM * (coilIdMm / coilOdMm);
}

Num jacketFilmCoefficient(Num re, Num pr, Num conductivity, Num deM, Num vesselOdMm, Num vesselIdMm)
{
    return siederTateTurbulentNusselt(re, pr) * conductivity / deM * vesselOdMm / vesselIdMm;
}

Num batchLogMeanTempDiff(Num dt1, Num dt2) { return (dt1 - dt2) / shell::log(dt1 / dt2); }

Num batchExpFactor(Num area, Num overallU, Num flow, Num fluidCp)
{
    // 3.6 makes the exponent dimensionless: W in kg/h times c in kJ/(kg C) equals W c / 3.6 in
    // W/C, the same unit as U A.
    return shell::exp(area * overallU * Num(3.6) / flow / fluidCp);
}

Num batchRateFactor(Num fluidCp, Num flow, Num weight, Num mediumCp, Num expFactor)
{
    // (K - 1) / K is 1 - 1 / K; zero area gives K = 1 and a rate factor of 0.
    return fluidCp * flow / weight / mediumCp * (expFactor - 1) / expFactor;
}

}  // namespace correlations
