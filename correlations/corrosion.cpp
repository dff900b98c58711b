/*
 * Ideal-gas density and the NORSOK CO2 corrosion pieces as stateless Num functions.
 * idealGasDensity only shifts gauge pressure and temperature to absolute before calling
 * idealGasDensityAbsolute. A caller takes Kt, fugacity, pH and glycol factors from their
 * functions, passes them with the shear stress to norsokRate, and may then apply inhibitedRate.
 * Branches test Num comparisons through when().
 */
#include "correlations/corrosion.h"

#include "shell/core/units.h"

namespace correlations {

namespace uf = shell::UnitFactors;

namespace {
// 22.4 m3/kmol at 273 K and 101.3 kPa; 359 ft3/lbmol at 492 R and 14.696 psia.
constexpr double kMolarVolumeSi = 22.4;
constexpr double kMolarVolumeEng = 359;
}  // namespace

Num idealGasDensityAbsolute(Num molWt, Num pressure, Num temperature, Num z, GasUnits units)
{
    // In SI, 0 kPag and 0 C arrive as P = AtmKpa and T = KelvinOffset, so both ratios are 1 and
    // the density is MW / 22.4 / Z, e.g. 1 kg/m3 for MW 22.4.
    if (units == GasUnits::SI)
        return ((((molWt / Num(kMolarVolumeSi)) * pressure) / Num(uf::AtmKpa)) * Num(uf::KelvinOffset)) /
               temperature / z;
    return ((((molWt / Num(kMolarVolumeEng)) * pressure) / Num(uf::AtmPsi)) * Num(uf::RankineIce)) / temperature /
           z;
}

Num idealGasDensity(Num molWt, Num pressure, Num temperature, Num z, GasUnits units)
{
    if (units == GasUnits::SI)
        return idealGasDensityAbsolute(molWt, pressure + Num(uf::AtmKpa), temperature + Num(uf::KelvinOffset), z,
                                       units);
    return idealGasDensityAbsolute(molWt, pressure + Num(uf::AtmPsi), temperature + Num(uf::RankineOffset), z, units);
}

}  // namespace correlations

namespace correlations {

using shell::pow;
using shell::log;

Num moodyFanningTerms(Num roughnessTerm, Num reynoldsTerm)
{
    // Smooth pipe leaves 1 + (1000000 / Re)^0.33; at Re 1000000 the bracket is 2 and f is 0.00275.
    return Num(0.001375) * (Num(1) + pow(roughnessTerm + reynoldsTerm, Num(0.33)));
}

Num moodyFanning(Num roughness, Num diameter, Num re)
{
    return moodyFanningTerms((Num(20000) * roughness) / diameter, Num(1000000) / re);
}

namespace {

// pH curves of the NORSOK model at its reference temperatures.
Num l1(Num ph) { return Num(2.0676) - Num(0.2309) * ph; }
Num h5(Num ph) { return (Num(4.342) - Num(1.051) * ph) + Num(0.0708) * pow(ph, Num(2)); }
Num h15(Num ph) { return (Num(4.986) - Num(1.191) * ph) + Num(0.0708) * pow(ph, Num(2)); }
Num h20(Num ph) { return (Num(5.1885) - Num(1.2353) * ph) + Num(0.0708) * pow(ph, Num(2)); }
Num l60(Num ph) { return Num(1.836) - Num(0.1818) * ph; }
Num h60(Num ph)
{
    return ((Num(15.444) - Num(6.1291) * ph) + Num(0.8204) * pow(ph, Num(2))) - Num(0.0371) * pow(ph, Num(3));
}
Num l80(Num ph) { return Num(2.6727) - Num(0.3636) * ph; }
Num h80(Num ph) { return Num(331.68) * shell::exp(Num(-1.2618) * ph); }
Num l90(Num ph) { return Num(3.1355) - Num(0.4673) * ph; }
Num m90(Num ph) { return Num(21254) * shell::exp(Num(-2.1811) * ph); }
Num h90(Num ph) { return Num(0.4014) - Num(0.0538) * ph; }
Num l120(Num ph) { return Num(1.5375) - Num(0.125) * ph; }
Num m120(Num ph) { return Num(5.9757) - Num(1.157) * ph; }
Num h120(Num ph) { return Num(0.546125) - Num(0.071225) * ph; }
Num l150(Num) { return Num(1); }
Num m150(Num ph) { return (Num(17.634) - Num(7.0945) * ph) + Num(0.715) * pow(ph, Num(2)); }
Num h150(Num) { return Num(0.037); }

// a + (b - a)(T - T_low) / (T_up - T_low)
Num interpolate(Num a, Num b, Num t, double low, double up)
{
    return a + ((b - a) * (t - Num(low))) / (Num(up) - Num(low));
}

}  // namespace

Num norsokPhFactor(Num t, Num ph)
{
    // Bands are tried in rising order with <=, so a boundary temperature takes the lower band; at
    // 15 it gives h15, where the 15 to 20 band starts. Below 5 the first band extrapolates past
    // h5.
    if (when(t <= Num(15))) {
        if (when(ph < Num(4.6))) return l1(ph);
        return interpolate(h5(ph), h15(ph), t, 5, 15);
    }
    if (when(t <= Num(20))) {
        if (when(ph < Num(4.6))) return l1(ph);
        return interpolate(h15(ph), h20(ph), t, 15, 20);
    }
    if (when(t <= Num(40))) {
        if (when(ph < Num(4.6))) return l1(ph);
        return h20(ph);
    }
    if (when(t <= Num(60))) {
        if (when(ph < Num(4.6))) return interpolate(l1(ph), l60(ph), t, 40, 60);
        return interpolate(h20(ph), h60(ph), t, 40, 60);
    }
    if (when(t <= Num(80))) {
        if (when(ph < Num(4.6))) return interpolate(l60(ph), l80(ph), t, 60, 80);
        return interpolate(h60(ph), h80(ph), t, 60, 80);
    }
    if (when(t <= Num(90))) {
        if (when(ph < Num(4.6))) return interpolate(l80(ph), l90(ph), t, 80, 90);
        // From 80 to 90 the m90 curve applies for pH 4.6 up to 5.62; from 90 up the pH limits
        // become 4.3 and 5.
        if (when(ph < Num(5.62))) return interpolate(h80(ph), m90(ph), t, 80, 90);
        return interpolate(h80(ph), h90(ph), t, 80, 90);
    }
    if (when(t <= Num(120))) {
        if (when(ph < Num(4.3))) return interpolate(l90(ph), l120(ph), t, 90, 120);
        if (when(ph < Num(5))) return interpolate(m90(ph), m120(ph), t, 90, 120);
        return interpolate(h90(ph), h120(ph), t, 90, 120);
    }
    // Every temperature above 120 reaches here, so beyond 150 the 120 to 150 lines extrapolate.
    if (when(ph < Num(3.8))) return interpolate(l120(ph), l150(ph), t, 120, 150);
    if (when(ph < Num(4.3))) return interpolate(l120(ph), m150(ph), t, 120, 150);
    if (when(ph < Num(5))) return interpolate(m120(ph), m150(ph), t, 120, 150);
    return interpolate(h120(ph), h150(ph), t, 120, 150);
}

Num norsokTempFactor(Num t)
{
    // Adjacent pieces meet: at 15 this gives 0.117 × 15 - 0.165 = 1.59, the next 0.6344 × 15 -
    // 7.926 = 1.59.
    if (when(t <= Num(15))) return Num(0.117) * t - Num(0.165);
    if (when(t <= Num(20))) return Num(0.6344) * t - Num(7.926);
    if (when(t <= Num(40))) return Num(0.20825) * t + Num(0.597);
    if (when(t <= Num(60))) return Num(0.0884) * t + Num(5.391);
    if (when(t <= Num(80))) return Num(12.933) - Num(0.0373) * t;
    if (when(t <= Num(90))) return Num(39.541) - Num(0.3699) * t;
    if (when(t <= Num(120))) return Num(0.0507) * t + Num(1.687);
    return Num(18.038) - Num(0.0856) * t;
}

Num co2Fugacity(Num pressureBar, Num temperatureK, Num co2)
{
    // Only the exponent uses the capped p; the multiplier keeps pressureBar. E.g. 100 bar, 300 K:
    // exponent about -0.1567, a about 0.697, and 2 % CO2 gives about 1.39 bar.
    Num p;
    if (when(pressureBar <= Num(250)))
        set(p, pressureBar);
    else
        p = Num(250);
    Num a;
    set(a, pow(Num(10), p * (Num(0.0031) - Num(1.4) / temperatureK)));
    return ((a * pressureBar) * co2) / Num(100);
}

Num glycolFactor(Num inhibitor, Num glycol)
{
    // Tested in this order, so inhibitor availability wins over glycol; 50 % glycol alone gives
    // about 0.33.
    if (when(inhibitor > Num(0))) return Num(1);
    if (when(glycol == Num(0))) return Num(1);
    return pow(Num(10), Num(0.69487) * log(Num(100) - glycol) - Num(3.2));
}

Num norsokRate(Num t, Num kt, Num f, Num s, Num fph, Num fg)
{
    const Num x = pow(s / Num(19), Num(0.146) + Num(0.01407) * log(f));
    if (when(t <= Num(20))) {
        Num cr5, cr15, cr20;
        set(cr5, (kt * pow(f, Num(0.36))) * fph);
        set(cr15, ((kt * pow(f, Num(0.36))) * x) * fph);
        set(cr20, ((kt * pow(f, Num(0.62))) * x) * fph);
        // Linear from cr5 at 5 to cr15 at 15 over 10 degrees, then to cr20 at 20 over 5; fg scales
        // the interpolated value.
        if (when(t <= Num(15))) return fg * (cr5 + ((cr15 - cr5) * (t - Num(5))) / Num(10));
        return fg * (cr15 + ((cr20 - cr15) * (t - Num(15))) / Num(5));
    }
    return (((kt * pow(f, Num(0.62))) * fg) * x) * fph;
}

Num inhibitedRate(Num rate, Num a, Num m)
{
    // A = 0 gives the uninhibited rate, A = 100 gives M; rate 2, A 90, M 0.1 gives 0.29.
    return rate * (Num(1) - a / Num(100)) + (a * m) / Num(100);
}

}  // namespace correlations
