// Line hydraulics: Reynolds number of pipe flow, laminar and Colebrook
// friction factors, the damped fixed-point iteration that solves Colebrook,
// and the 2-K resistance coefficients of pipe fittings.
//
// Every function works on shell::Num: a division by zero, the logarithm of
// a number that is not positive or a failed input gives a failed result, so
// the calling handler's error rule decides what the form shows.
#pragma once

#include <array>
#include <string_view>

#include "shell/core/num.h"

namespace correlations {

using shell::Num;

enum class LineUnits { SI, English };

// Reynolds number, unrounded, evaluated strictly left to right:
//   SI      D mm, v m/s, rho kg/m3, mu cP:  ((((D / 1000) v) rho) 1000) / mu
//   English D in, v ft/s, rho lb/ft3, mu cP: (((D / 12) v) rho) / (mu 0.000672)
Num pipeReynolds(Num diameter, Num velocity, Num density, Num viscosity, LineUnits units);

// The laminar/turbulent bound of the line calculations.
inline constexpr double kLaminarReynolds = 2100;
enum class LaminarBound {
    Below,    // Re < 2100 is laminar (liquid and two-phase lines)
    AtMost,   // Re <= 2100 is laminar (gas lines)
};
// Whether the flow is laminar; a failed Re gives a failed condition.
shell::Cond isLaminar(Num re, LaminarBound bound);

enum class FrictionForm { Fanning, Darcy };
// 16 / Re (Fanning) or 64 / Re (Darcy).
Num laminarFriction(Num re, FrictionForm form = FrictionForm::Fanning);

// Outcome of a damped fixed-point iteration.
struct IterationResult {
    enum Status { Converged, NotConverged, Failed } status = Failed;
    Num value;       // converged: mean of the last two values
    Num lastDamped;  // the last damped value (the start value when nothing was damped yet)
    int iterations = 0;

    bool converged() const { return status == Converged; }
};

// x' = g(x); err = 100 |x - x'| / x in percent; err < tolerance: the result
// is (x' + x) / 2 and the loop stops; otherwise x = (x + x') / 2 and the next
// iteration starts, at most maxIterations times. A map or an error that
// fails (x = 0) stops the loop as Failed.
template <class Map>
IterationResult dampedIteration(Map&& g, Num x0, double tolerancePercent, int maxIterations)
{
    IterationResult r;
    Num x = x0;
    r.lastDamped = x;
    r.status = IterationResult::NotConverged;
    for (int i = 1; i <= maxIterations; ++i) {
        r.iterations = i;
        const Num next = g(x);
        const Num err = (Num(100.0) * shell::abs(x - next)) / x;
        if (!next.ok() || !err.ok()) {
            r.status = IterationResult::Failed;
            return r;
        }
        if (err.value() < tolerancePercent) {
            r.value = (next + x) / Num(2.0);
            r.status = IterationResult::Converged;
            return r;
        }
        x = (x + next) / Num(2.0);
        r.lastDamped = x;
    }
    return r;
}

// One application of the Colebrook-White map in Fanning form:
//   x = e / (D 3.7) + 1.256 / (Re f^0.5);  y = -(1.7372 ln x);  g(f) = 1 / y^2
// e and D in the same unit (only their ratio counts).
Num colebrookMap(Num f, Num roughness, Num diameter, Num re);

inline constexpr double kColebrookStart = 0.01;
// Colebrook friction factor (Fanning) by dampedIteration from f0 = 0.01.
// The liquid line uses 0.1 % and 100 iterations; the two-phase line 0.001 %.
IterationResult colebrookFanning(Num re, Num roughness, Num diameter, double tolerancePercent, int maxIterations);

// 2-K method (Hooper): K = K1 / Re + Kinf (1 + 1 / D[in]).
enum class FittingGroup { Elbows, Tees, GateGlobe, ButterflyCheck, Entrance };
struct TwoKFitting {
    FittingGroup group;
    std::string_view caption;  // caption of the count box on the liquid-line form
    std::string_view box;      // the count box
    double k1;
    double kinf;
};
inline constexpr std::array<TwoKFitting, 14> kTwoKFittings = {{
    {FittingGroup::Elbows, "45 degree elbow, R/D=1", "welded1", 500, 0.2},
    {FittingGroup::Elbows, "45 degree elbow, R/D=1.5", "welded2", 500, 0.15},
    {FittingGroup::Elbows, "90 degree elbow, R/D=1", "welded3", 800, 0.25},
    {FittingGroup::Elbows, "90 degree elbow, R/D=1.5", "welded4", 800, 0.2},
    {FittingGroup::Tees, "Tee used as elbow", "tee", 800, 0.4},
    {FittingGroup::Tees, "Run through tee", "runThrough", 267, 0.27},
    {FittingGroup::GateGlobe, "Gate/ Ball/ Plug valve: full bore", "gateFull", 300, 0.1},
    {FittingGroup::GateGlobe, "Gate/ Ball/ Plug valve: bore=0.8", "gateLess", 1000, 0.25},
    {FittingGroup::GateGlobe, "Standard globe", "globeStd", 1500, 4},
    {FittingGroup::GateGlobe, "Angle globe", "globeAngle", 1000, 2},
    {FittingGroup::ButterflyCheck, "Butterfly valve", "butterfly", 800, 0.25},
    {FittingGroup::ButterflyCheck, "Lift check valve", "checkLift", 2000, 10},
    {FittingGroup::ButterflyCheck, "Swing check valve", "checkSwing", 1500, 1.5},
    {FittingGroup::Entrance, "Entrance (enter 0 or 1)", "entrance", 160, 0.5},
}};

// t of t / D: 25.4 with D in mm, 1 with D in inches, so t / D is 1 / D[in].
double inchDivisor(LineUnits units);

// n (K1 / Re + Kinf (1 + t / D)), evaluated t / D, 1 + that, Kinf that,
// K1 / Re + that, n that.
Num twoKTerm(Num count, double k1, double kinf, Num re, Num diameter, LineUnits units);
Num twoKTerm(Num count, const TwoKFitting& fitting, Num re, Num diameter, LineUnits units);
// Exit: n (1 + t / D), no Reynolds-number term.
Num exitTerm(Num count, Num diameter, LineUnits units);
// Sudden contraction into the smaller bore d: beta = d / D,
// K = 0.3061 (1 - beta^2) / beta^4; d = 0 means no reducer (K = 0).
Num reducerK(Num pipeDiameter, Num smallerDiameter);
// Sudden enlargement into the larger bore d: beta = D / d,
// K = 0.995 (1 - beta^2)^2 / beta^4; d = 0 means no expander (K = 0).
Num expanderK(Num pipeDiameter, Num largerDiameter);

// Sum of one group's terms in table order ((a + b) + c) + d; countOf(box)
// gives the count typed for a fitting.
template <class Counts>
Num twoKGroup(FittingGroup group, Counts&& countOf, Num re, Num diameter, LineUnits units)
{
    Num sum;
    bool first = true;
    for (const TwoKFitting& f : kTwoKFittings) {
        if (f.group != group) continue;
        const Num term = twoKTerm(countOf(f.box), f, re, diameter, units);
        sum = first ? term : sum + term;
        first = false;
    }
    return sum;
}

// The terms of one line, summed group by group in table order, then
// ((((((elbows + tees) + gate/globe) + butterfly/check) + entrance) + exit)
// + reducer) + expander. A group whose sum fails (Re = 0, D = 0) counts 0,
// as the calculation's error rule has it.
struct TwoKSum {
    Num elbows, tees, gateGlobe, butterflyCheck, entrance, exit, reducer, expander;
    Num total() const;
};

}  // namespace correlations
