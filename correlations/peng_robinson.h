// Peng-Robinson (1976) cubic equation of state: component constants from
// the critical point and acentric factor, the attraction at a temperature,
// one-fluid mixing, the dimensionless A and B, the cubic in Z solved by a
// damped Newton iteration or in closed form, and the fugacity coefficient.
//
// Units: R = 8.314 kJ/(kmol K); T in K; P in kPa absolute; a in
// kPa m6/kmol2; b in m3/kmol. Every function works on shell::Num: a failed
// input, a division by zero or a power without a real value gives a failed
// result, and the calling handler's error rule decides what follows.
#pragma once

#include <optional>
#include <vector>

#include "shell/core/num.h"

namespace correlations {

using shell::Num;

inline constexpr double kPrGasConstant = 8.314;

// The constants of one component.
struct EosComponent {
    Num tc;     // critical temperature, K
    Num kappa;  // slope of the temperature function
    Num ac;     // attraction at the critical temperature
    Num b;      // co-volume
};

// kappa = 0.37464 + 1.54226 w - 0.26992 w^2; ac = 0.45724 R^2 Tc^2 / Pc;
// b = 0.0778 R Tc / Pc. Each field fails on its own.
EosComponent componentConstants(Num tc, Num pc, Num omega);

// The dehydration program's stored components (never derived).
EosComponent storedMethane();
EosComponent storedWater();

// a at T: s = 1 + kappa (1 - (T/Tc)^0.5); a = ac s^2.
Num attractionAt(const EosComponent& c, Num t);

struct MixtureConstants {
    Num a;
    Num b;
};
struct MixturePart {
    Num a;            // the component's attraction at T
    Num b;            // its co-volume
    Num molePercent;  // y, mole %
};
// One-fluid mixing without interaction coefficients:
// b = 0.01 sum(y b); a = (0.01 sum(y sqrt(a)))^2.
MixtureConstants mixtureConstants(const std::vector<MixturePart>& parts);

struct Dimensionless {
    Num A;
    Num B;
};
// A = a P / (R T)^2; B = b P / (R T).
Dimensionless dimensionlessConstants(Num a, Num b, Num p, Num t);

// Z^3 + c2 Z^2 + c1 Z + c0 = 0 with c2 = -(1 - B), c1 = A - 3B^2 - 2B,
// c0 = -(AB - B^2 - B^3).
struct CubicCoefficients {
    Num c2;
    Num c1;
    Num c0;
};
CubicCoefficients cubicCoefficients(Num A, Num B);

// Damped Newton iteration from Z = 1: each step moves halfway to the Newton
// value; it stops when the change falls strictly below 0.01 % or when the
// change grows, and the root is the mean of the last two values. No root
// (nullopt) when neither exit is reached in 1000 steps or a step cannot be
// formed (f' = 0, Z = 0, a failed input).
std::optional<Num> newtonRoot(Num A, Num B);

struct ClosedFormRoot {
    Num z;
    bool threeRoots = false;  // discriminant zero or negative
};
// Cardano's formula; with three real roots (D <= 0) the trigonometric form
// and the largest root. pi is 3.14159 in the arc cosine of a negative
// cosine and 3.1416 in the angles of the second and third roots, as the
// correlation was published in this system.
ClosedFormRoot closedFormRoot(Num A, Num B);

struct Fugacity {
    Num lnPhi;
    Num phi;
};
// ln phi = (Z - 1) - ln(Z - B) - A / (2.8284 B) ln((Z + 2.414 B) / (Z - 0.414 B)).
// Defined for Z > B; otherwise both fields are failed.
Fugacity fugacityCoefficient(Num z, Num A, Num B);

}  // namespace correlations
