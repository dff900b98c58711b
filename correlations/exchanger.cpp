/*
 * Evaluates the exchanger correlations on shell::Num, so a failed input or an undefined step
 * yields a failed result rather than a number. Most functions are single formulas that a rating
 * caller chains together. Property fits feed the Reynolds and Prandtl numbers, and these feed the
 * Nusselt and friction correlations. Those results then feed the pressure drops, the heat balance
 * and the log-mean temperature difference. The two horizontal condensing marches fill a result
 * struct step by step, rounding each array cell and the mean to single precision, and later steps
 * read those rounded cells.
 */
#include "correlations/exchanger.h"

namespace correlations {

using shell::log;
using shell::pow;

Num serghidesA(Num relRoughness, Num re)
{
    return Num(-0.8686) * log(relRoughness / Num(3.7) + Num(12.0) / re);
}

Num serghidesB(Num relRoughness, Num a, Num re)
{
    return Num(-0.8686) * log(relRoughness / Num(3.7) + (Num(2.51) * a) / re);
}

Num serghidesDarcyFromTerms(Num a, Num b)
{
    const Num c = Num(4.781);
    // This is the same formula as serghidesQuotient followed by serghidesDarcyFromQuotient,
    // written as one expression. A zero denominator B - 2A + 4.781 gives a failed factor.
    return pow(c - pow(a - c, Num(2.0)) / ((b - Num(2.0) * a) + c), Num(-2.0));
}

Num serghidesDarcy(Num relRoughness, Num re)
{
    const Num a = serghidesA(relRoughness, re);
    return serghidesDarcyFromTerms(a, serghidesB(relRoughness, a, re));
}

Num prandtlNumber(Num viscosity, Num specificHeat, Num conductivity, ExchangerUnits units)
{
    // Any units value other than SI takes the English branch.
    if (units == ExchangerUnits::SI) return (viscosity * specificHeat) / conductivity;
    // 2.42 lb/(ft h) per cP
    return ((viscosity * specificHeat) * Num(2.42)) / conductivity;
}

Num siederTateTurbulentNusselt(Num re, Num pr)
{
    return (Num(0.027) * pow(re, Num(0.8))) * pow(pr, Num(0.3333));
}

Num vogelViscosity(double a, double b, double c, Num temperatureC)
{
    // A temperature equal to -C divides by zero and gives a failed viscosity.
    return shell::exp(Num(a) + Num(b) / (temperatureC + Num(c)));
}

// ---- Double-pipe rating -------------------------------------------------

Num waterViscosity(Num temperatureC)
{
    // Uses the exchanger constants, not the shorter kWaterVogel set.
    return vogelViscosity(kExchangerWaterVogelA, kExchangerWaterVogelB, kExchangerWaterVogelC, temperatureC);
}

Num waterDensityFit(Num t)
{
    return (Num(1000.5) - Num(0.0691) * t) - Num(0.0036) * pow(t, Num(2));
}

Num waterCpFit(Num t)
{
    return ((Num(4.2094) - Num(0.0018) * t) + Num(3e-05) * pow(t, Num(2))) - Num(1e-07) * pow(t, Num(3));
}

Num viscosityRatioFactor(Num viscosity, Num wallViscosity) { return pow(viscosity / wallViscosity, Num(0.14)); }

Num waterFilmCoefficient(Num phi, Num kelvin, Num velocity, Num diameterM)
{
    return (((phi * Num(4280)) * (Num(0.00488) * kelvin - Num(1))) * pow(velocity, Num(0.8))) /
           pow(diameterM, Num(0.2));
}

Num siederTateNusselt(Num re, Num pr, Num d, Num l)
{
    return Num(1.86) * pow(((re * pr) * d) / l, Num(0.3333));
}

Num hausenNusselt(Num re, Num pr, Num d, Num l)
{
    // At Re = 2100, Re^0.6667 is about 164, so the bracket is about 39 and stays positive over the
    // range singlePhaseNusselt sends here.
    return ((Num(0.116) * (pow(re, Num(0.6667)) - Num(125))) * pow(pr, Num(0.3333))) *
           (Num(1) + pow(d / l, Num(0.6667)));
}

Num dittusBoelterNusselt(Num re, Num pr, Num n) { return (Num(0.023) * pow(re, Num(0.8))) * pow(pr, n); }

Num dittusBoelterExponent(Num inletC, Num outletC) { return shell::when(outletC > inletC) ? Num(0.4) : Num(0.3); }

Num singlePhaseNusselt(Num re, Num pr, Num d, Num l, Num n)
{
    // Both bounds are inclusive: Re = 2100 takes Sieder-Tate and Re = 10000 takes Hausen.
    if (shell::when(re <= Num(2100))) return siederTateNusselt(re, pr, d, l);
    if (shell::when(re <= Num(10000))) return hausenNusselt(re, pr, d, l);
    return dittusBoelterNusselt(re, pr, n);
}

Num serghidesQuotient(Num a, Num b)
{
    const Num c = Num(4.781);
    return pow(a - c, Num(2.0)) / ((b - Num(2.0) * a) + c);
}

Num serghidesDarcyFromQuotient(Num quotient) { return pow(Num(4.781) - quotient, Num(-2.0)); }

Num annulusFriction(Num re) { return Num(4) * (Num(0.0035) + Num(0.264) / pow(re, Num(0.42))); }

Num hairpinBendLoss(Num re, Num dMm, Num hairpins)
{
    // Each of the 2N - 1 returns counts two elbows with the 800 and 0.25 of the 90 degree R/D=1
    // row of the 2-K table, and 25.4 / d_mm is 1 / D[in]. For example, N = 3 gives 5 returns, a
    // factor of 10.
    return ((Num(2) * hairpins - Num(1)) * Num(2)) *
           (Num(800) / re + Num(0.25) * (Num(1) + Num(25.4) / dMm));
}

Num tubeLossCoefficient(Num f, Num lengthM, Num dMm, Num re, Num hairpins)
{
    // Multiplying L in m by 1000 before dividing by d in mm gives a true L / D. Friction, bends
    // and the fixed 1.5 then add as velocity heads.
    return (((f * lengthM) * Num(1000)) / dMm + hairpinBendLoss(re, dMm, hairpins)) + Num(1.5);
}

Num tubePressureDrop(Num k, Num density, Num velocity)
{
    // Dividing by 2000 halves rho u^2 and turns Pa into kPa.
    return ((k * density) * pow(velocity, Num(2))) / Num(2000);
}

Num annulusFrictionHead(Num f, Num lengthM, Num velocity, Num deM)
{
    // 19.62 is 2 x 9.81, so this is f L / De' times the velocity head u^2 / 2g.
    return ((f * lengthM) * pow(velocity, Num(2))) / (Num(19.62) * deM);
}

Num annulusReturnHead(Num hairpins, Num velocity)
{
    return ((Num(2) * hairpins) * pow(velocity, Num(2))) / Num(19.62);
}

Num annulusPressureDrop(Num frictionHead, Num returnHead, Num density)
{
    return (((frictionHead + returnHead) * Num(9.81)) * density) / Num(1000);
}

Num streamDuty(Num inletC, Num outletC, Num cp, Num massFlow)
{
    // The absolute difference gives a positive duty whether the stream heats or cools. Dividing
    // kg/h by 3600 gives kg/s, so kJ/s comes out as kW.
    return ((shell::abs(inletC - outletC) * cp) * massFlow) / Num(3600);
}

Num dutyDeviation(Num streamDutyKw, Num duty)
{
    return (Num(100) * shell::abs(streamDutyKw - duty)) / duty;
}

Lmtd logMeanTempDiff(Num dt1, Num dt2)
{
    Lmtd r;
    // Equal differences are tested first, so dt1 = dt2 = 0 returns 0 with a Value outcome instead
    // of reaching 0/0.
    if (shell::when(dt2 == dt1)) {
        r.value = dt1;
    } else if (shell::when(dt1 == Num(0))) {
        r.outcome = LmtdOutcome::ShellInletEqualsTubeOutlet;
        r.value = Num::failed();
    } else if (shell::when(dt2 == Num(0))) {
        r.outcome = LmtdOutcome::ShellOutletEqualsTubeInlet;
        r.value = Num::failed();
    } else {
        // For example, dt1 = 40 and dt2 = 20 give 20 / ln 2 = 28.85. Differences of opposite sign
        // fail in the logarithm, but the outcome stays Value.
        r.value = (dt1 - dt2) / log(dt1 / dt2);
    }
    return r;
}

// ---- Condensing films ----------------------------------------------------

bool condensingFilmCapped(Num h) { return shell::when(h >= Num(kCondensingFilmCap)); }

Num verticalTubeCondensing(Num reFilm, Num rhoL, Num rhoV, Num muL, Num k, Num phi)
{
    // Re_f = 2100 counts as laminar. The laminar group uses rhoL^2 and divides by Re_f^0.3333,
    // while the turbulent group uses rhoL (rhoL - rhoV) and multiplies by Re_f^0.4.
    if (shell::when(reFilm <= Num(2100))) {
        const Num group = (((pow(rhoL, Num(2)) * Num(9.81)) * Num(1000)) * Num(1000)) / pow(muL, Num(2));
        return (((phi * Num(1.86)) * k) * pow(group, Num(0.3333))) / pow(reFilm, Num(0.3333));
    }
    const Num group = ((((rhoL * (rhoL - rhoV)) * Num(9.81)) * Num(1000)) * Num(1000)) / pow(muL, Num(2));
    return (((phi * Num(0.0077)) * k) * pow(group, Num(0.3333))) * pow(reFilm, Num(0.4));
}

Num verticalAnnulusCondensing(Num massFlow, Num rhoL, Num muL, Num k, Num doMm, Num phi)
{
    // The perimeter pi x do is converted to m, and massFlow / 3600 turns kg/h into kg/s.
    Num perimeter, z;
    set(perimeter, (Num(3.1416) * doMm) / Num(1000));
    set(z, (((pow(rhoL, Num(2)) * Num(9.81)) * perimeter) * Num(1000)) / ((massFlow * muL) / Num(3600)));
    return ((phi * Num(0.926)) * k) * pow(z, Num(0.3333));
}

namespace {
// A cell of a single-precision array: a value that cannot be evaluated
// leaves the cell as it was.
void store(Num& cell, Num v) { set(cell, shell::single(v)); }
}  // namespace

HorizontalTubeMarch horizontalTubeMarch(Num massFlow, Num rhoL, Num rhoV, Num muL, Num k, Num cp, Num dMm,
                                        Num tubeArea, Num hairpins, Num legLength, Num phi)
{
    HorizontalTubeMarch m;
    Num wk, z, hs, x, f, pr, s, dw, liquid;
    set(wk, massFlow / Num(3600));
    // 1. Stratified (gravity) coefficient.
    set(z, ((((Num(2) * hairpins) * legLength) * pow(rhoL, Num(2))) * Num(9.81)) / wk);
    set(hs, ((phi * Num(0.755)) * k) * pow((z * Num(1000)) / muL, Num(0.3333)));
    // 2. Flow parameter, limited to 35000.
    set(x, ((Num(6072) * wk) / rhoL) / pow(dMm / Num(1000), Num(2.56)));
    // The cap comes before the correction factor, so every flow parameter above 35000 gets the
    // same factor.
    if (shell::when(x > Num(35000))) x = Num(35000);
    // 3. Correction factor of the stratified coefficient.
    if (shell::when(x <= Num(6000))) {
        set(f, (Num(1.2871) + Num(0.0214) * log(x)) - Num(0.0073) * pow(log(x), Num(2)));
    } else {
        set(f, ((Num(94.858) - Num(31.373) * log(x)) + Num(3.5088) * pow(log(x), Num(2))) -
                   Num(0.1315) * pow(log(x), Num(3)));
    }
    set(m.stratified, f * hs);
    // 4. Prandtl number of the condensate and the density ratio.
    set(pr, (cp * muL) / k);
    set(s, pow(rhoL / rhoV, Num(0.5)));
    // 5, 6. Ten steps at the midpoints of equal increments of condensation.
    set(dw, wk / Num(10));
    set(liquid, dw / Num(2));
    // liquid starts at dw / 2 and rises by dw, so the steps sit at 0.5, 1.5 ... 9.5 dw. For
    // example, 3600 kg/h gives dw = 0.1 kg/s, with liquid running 0.05 to 0.95 and vapour 0.95 to
    // 0.05.
    for (int i = 0; i < 10; ++i) {
        store(m.liquid[i], liquid);
        // Later quantities read the rounded cells, so single-precision rounding carries forward,
        // including into the next liquid value.
        store(m.vapour[i], wk - m.liquid[i]);
        store(m.gL[i], m.liquid[i] / tubeArea);
        store(m.gV[i], m.vapour[i] / tubeArea);
        store(m.reL[i], (dMm * m.gL[i]) / muL);
        // The vapour Reynolds number uses the liquid viscosity scaled by s = sqrt(rhoL / rhoV),
        // the same factor that weights gV in gE.
        store(m.reV[i], ((dMm * m.gV[i]) / muL) * s);
        store(m.gE[i], m.gL[i] + m.gV[i] * s);
        store(m.reE[i], (dMm * m.gE[i]) / muL);
        // The 0.0265 Re^0.8 form needs both limits; missing either one takes the 5.03 Re^0.3333
        // form.
        if (shell::when(m.reL[i] >= Num(5000) && m.reV[i] >= Num(20000)))
            store(m.h[i], ((((k * Num(0.0265)) * Num(1000)) / dMm) * pow(m.reE[i], Num(0.8))) *
                              pow(pr, Num(0.3333)));
        else
            store(m.h[i], ((((k * Num(5.03)) * Num(1000)) / dMm) * pow(m.reE[i], Num(0.3333))) *
                              pow(pr, Num(0.333)));
        // The larger of the step and stratified coefficients is kept; a tie keeps the stratified
        // one.
        if (shell::when(m.h[i] > m.stratified))
            store(m.kept[i], m.h[i]);
        else
            store(m.kept[i], m.stratified);
        set(liquid, m.liquid[i] + dw);
    }
    // 7. Mean of the ten steps.
    Num sum;
    for (int i = 0; i < 10; ++i) sum = sum + m.kept[i];
    store(m.mean, sum / Num(10));
    return m;
}

Num horizontalTubeCondensing(Num massFlow, Num rhoL, Num rhoV, Num muL, Num k, Num cp, Num dMm, Num tubeArea,
                             Num hairpins, Num legLength, Num phi)
{
    return horizontalTubeMarch(massFlow, rhoL, rhoV, muL, k, cp, dMm, tubeArea, hairpins, legLength, phi).mean;
}

HorizontalAnnulusMarch horizontalAnnulusMarch(Num massFlow, Num rhoL, Num rhoV, Num muL, Num k, Num doMm,
                                              Num annulusArea, Num totalLength, Num phi)
{
    HorizontalAnnulusMarch m;
    Num wk, z, dw, vapour;
    set(wk, massFlow / Num(3600));
    // 1. Nusselt coefficient of horizontal tubes.
    set(z, ((pow(rhoL, Num(2)) * Num(9.81)) * totalLength) / wk);
    set(m.nusselt, ((phi * Num(0.951)) * k) * pow((z * Num(1000)) / muL, Num(0.3333)));
    // 2. Shear constant.
    set(m.shearConstant, ((Num(420) * k) * pow((rhoL * doMm) / muL, Num(0.5))) / doMm);
    // 3, 4. Ten steps, the vapour flow falling from 19 dW/2 to dW/2.
    set(dw, wk / Num(10));
    set(vapour, wk - dw / Num(2));
    // These bounds are rounded the same way as the ratio cells they are compared with.
    const Num half = shell::single(Num(0.5)), one = shell::single(Num(1)), oneHalf = shell::single(Num(1.5));
    // vapour starts at wk - dw/2 and falls by dw, so the steps run from 9.5 dw down to 0.5 dw.
    for (int i = 0; i < 10; ++i) {
        store(m.vapour[i], vapour);
        store(m.velocity[i], (m.vapour[i] / annulusArea) / rhoV);
        store(m.shear[i], m.shearConstant * pow(m.velocity[i], Num(0.5)));
        store(m.ratio[i], m.shear[i] / m.nusselt);
        const Num r = m.ratio[i];
        // The factor rises from just over 1.05 above r = 0.5 to 1.2 at r = 1, then falls toward
        // 1.05 near 1.5. For example, r = 0.8 gives 1.14 h_N.
        if (shell::when(r <= half))
            store(m.kept[i], m.nusselt);
        else if (shell::when(r <= one))
            store(m.kept[i], m.nusselt * (Num(0.3) * r + Num(0.9)));
        else if (shell::when(r < oneHalf))
            store(m.kept[i], m.nusselt * (Num(1.5) - Num(0.3) * r));
        else
            store(m.kept[i], m.nusselt);
        set(vapour, m.vapour[i] - dw);
    }
    // 5. Mean of the ten steps.
    Num sum;
    for (int i = 0; i < 10; ++i) sum = sum + m.kept[i];
    store(m.mean, sum / Num(10));
    return m;
}

Num horizontalAnnulusCondensing(Num massFlow, Num rhoL, Num rhoV, Num muL, Num k, Num doMm, Num annulusArea,
                                Num totalLength, Num phi)
{
    return horizontalAnnulusMarch(massFlow, rhoL, rhoV, muL, k, doMm, annulusArea, totalLength, phi).mean;
}

}  // namespace correlations
