/*
 * Implements the line-hydraulics formulas on shell::Num: the Reynolds number, the laminar test and
 * friction factor, one Colebrook step with its damped iteration, and the 2-K fitting coefficients.
 * Each function is a single pass with no shared state, and callers combine the terms into a line's
 * total K.
 */
#include "correlations/hydraulics.h"

#include "shell/core/units.h"

namespace correlations {

namespace uf = shell::UnitFactors;

Num pipeReynolds(Num d, Num v, Num rho, Num mu, LineUnits units)
{
    // Dividing and multiplying by the same factor cancel apart from rounding, so the SI form is D
    // v rho / mu with the units as typed.
    if (units == LineUnits::SI) return ((((d / Num(uf::MetricThousand)) * v) * rho) * Num(uf::MetricThousand)) / mu;
    return (((d / Num(uf::InPerFt)) * v) * rho) / (mu * Num(uf::LbFtSPerCp));
}

shell::Cond isLaminar(Num re, LaminarBound bound)
{
    // Re = 2100 is laminar only with AtMost.
    return bound == LaminarBound::Below ? re < Num(kLaminarReynolds) : re <= Num(kLaminarReynolds);
}

Num laminarFriction(Num re, FrictionForm form)
{
    return Num(form == FrictionForm::Fanning ? 16.0 : 64.0) / re;
}

Num colebrookMap(Num f, Num e, Num d, Num re)
{
    const Num x = e / (d * Num(3.7)) + Num(1.256) / (re * shell::pow(f, Num(0.5)));
    const Num y = -(Num(1.7372) * shell::log(x));
    return Num(1.0) / shell::pow(y, Num(2.0));
}

IterationResult colebrookFanning(Num re, Num e, Num d, double tolerancePercent, int maxIterations)
{
    // The lambda captures by reference and is used only within this call.
    return dampedIteration([&](Num f) { return colebrookMap(f, e, d, re); }, Num(kColebrookStart), tolerancePercent,
                           maxIterations);
}

double inchDivisor(LineUnits units) { return units == LineUnits::SI ? uf::MmPerIn : 1.0; }

Num twoKTerm(Num n, double k1, double kinf, Num re, Num d, LineUnits units)
{
    // For example, in SI with d = 50.8 mm, a 90 degree R/D=1 elbow (800, 0.25), Re = 100000 and n
    // = 2: t / D = 0.5, the sum is 0.008 + 0.375 = 0.383, and the term is 0.766.
    const Num perInch = Num(inchDivisor(units)) / d;
    const Num onePlus = Num(1.0) + perInch;
    const Num kinfPart = Num(kinf) * onePlus;
    const Num sum = Num(k1) / re + kinfPart;
    return n * sum;
}

Num twoKTerm(Num n, const TwoKFitting& f, Num re, Num d, LineUnits units)
{
    return twoKTerm(n, f.k1, f.kinf, re, d, units);
}

Num exitTerm(Num n, Num d, LineUnits units) { return n * (Num(1.0) + Num(inchDivisor(units)) / d); }

Num reducerK(Num pipeDiameter, Num smaller)
{
    // Only a valid exact zero means there is no reducer; a failed diameter skips this test and
    // fails later. For example, D = 100 and d = 50 give beta = 0.5 and K = 0.3061 x 0.75 / 0.0625
    // = 3.67.
    if (smaller.ok() && smaller.value() == 0.0) return Num(0.0);
    const Num beta = smaller / pipeDiameter;
    const Num b2 = shell::pow(beta, Num(2.0));
    const Num oneLess = Num(1.0) - b2;
    return (Num(0.3061) * oneLess) / shell::pow(beta, Num(4.0));
}

Num expanderK(Num pipeDiameter, Num larger)
{
    // For example, D = 50 and d = 100 give beta = 0.5 and K = 0.995 x 0.5625 / 0.0625 = 8.96.
    if (larger.ok() && larger.value() == 0.0) return Num(0.0);
    const Num beta = pipeDiameter / larger;
    const Num b2 = shell::pow(beta, Num(2.0));
    const Num oneLess = Num(1.0) - b2;
    const Num squared = shell::pow(oneLess, Num(2.0));
    return (Num(0.995) * squared) / shell::pow(beta, Num(4.0));
}

Num TwoKSum::total() const
{
    // Any failed part makes the whole total fail.
    return ((((((elbows + tees) + gateGlobe) + butterflyCheck) + entrance) + exit) + reducer) + expander;
}

}  // namespace correlations
