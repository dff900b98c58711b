/*
 * Computes Peng-Robinson quantities as a chain of steps. Component constants (derived or stored)
 * give the attraction at T, which is mixed into a and b, then turned into the dimensionless A and
 * B. A and B give the cubic coefficients and a compressibility root from either newtonRoot or
 * closedFormRoot, and fugacityCoefficient takes that root with the same A and B. Every step works
 * on shell::Num and hands a failure on as a failed value, and the file-local R is the only shared
 * constant.
 */
#include "correlations/peng_robinson.h"

#include <numbers>

#include "shell/core/units.h"

namespace correlations {

namespace {
constexpr double R = kPrGasConstant;
}

EosComponent componentConstants(Num tc, Num pc, Num omega)
{
    EosComponent c;
    c.tc = tc;
    c.kappa = 0.37464 + 1.54226 * omega - 0.26992 * shell::pow(omega, 2);
    c.ac = 0.45724 * shell::pow(R, 2) * shell::pow(tc, 2) / pc;
    c.b = 0.0778 * R * tc / pc;
    return c;
}

// Aggregate order is {tc, kappa, ac, b}, so these literals are taken as given and are not produced
// by componentConstants.
EosComponent storedMethane() { return {190.56, 0.3913, 249.55, 0.0268}; }
EosComponent storedWater() { return {647.1, 0.8739, 599.82, 0.01897}; }

Num attractionAt(const EosComponent& c, Num t)
{
    const Num tr = t / c.tc;
    const Num s = 1 + c.kappa * (1 - shell::pow(tr, 0.5));
    return c.ac * shell::pow(s, 2);
}

MixtureConstants mixtureConstants(const std::vector<MixturePart>& parts)
{
    Num sumB = 0;
    Num sumRootA = 0;
    for (const auto& p : parts) {
        sumB = sumB + p.molePercent * p.b;
        sumRootA = sumRootA + p.molePercent * shell::sqrt(p.a);
    }
    // The 0.01 turns mole percents into fractions, so the percents should total 100. For two parts
    // at 50 % with a = 4 and a = 9, sumRootA = 50*2 + 50*3 = 250, giving a = 2.5^2 = 6.25. An
    // empty list gives a = 0 and b = 0.
    return {shell::pow(0.01 * sumRootA, 2), 0.01 * sumB};
}

Dimensionless dimensionlessConstants(Num a, Num b, Num p, Num t)
{
    return {a * p / shell::pow(R * t, 2), b * p / (R * t)};
}

CubicCoefficients cubicCoefficients(Num A, Num B)
{
    return {-(1 - B), A - 3 * shell::pow(B, 2) - 2 * B, -(A * B - shell::pow(B, 2) - shell::pow(B, 3))};
}

std::optional<Num> newtonRoot(Num A, Num B)
{
    // A failed input or coefficient ends the search before any iteration.
    if (!A.ok() || !B.ok()) return std::nullopt;
    const CubicCoefficients k = cubicCoefficients(A, B);
    if (!k.c2.ok() || !k.c1.ok() || !k.c0.ok()) return std::nullopt;
    // The iteration starts at Z = 1. The first error can never exceed the initial previous value
    // of 10000, so the first step is never taken as growing.
    Num z = 1;
    Num previous = 10000;
    for (int n = 0; n < 1000; ++n) {
        // This is z^3 + c2 z^2 + c1 z + c0, written out with the same signs as cubicCoefficients.
        const Num f = shell::pow(z, 3) - (1 - B) * shell::pow(z, 2) + (A - 3 * shell::pow(B, 2) - 2 * B) * z -
                      (A * B - shell::pow(B, 2) - shell::pow(B, 3));
        const Num df = 3 * shell::pow(z, 2) - 2 * (1 - B) * z + (A - 3 * shell::pow(B, 2) - 2 * B);
        const Num next = z - f / df;
        // This is the percent change relative to z. A z of 0 or a df of 0 makes next or error
        // fail, and that returns nullopt.
        const Num error = 100 * shell::abs(z - next) / z;
        if (!next.ok() || !error.ok()) return std::nullopt;
        if (error.value() < 0.01) return (z + next) / 2;
        // A change that grows from one step to the next also ends the loop with a root instead of
        // nullopt.
        if (error.value() > previous.value()) return (z + next) / 2;
        // The half step damps oscillation around the root.
        z = (z + next) / 2;
        previous = error;
    }
    return std::nullopt;
}

ClosedFormRoot closedFormRoot(Num A, Num B)
{
    using shell::UnitFactors::Pi4;
    using shell::UnitFactors::Pi5;
    const CubicCoefficients k = cubicCoefficients(A, B);
    // These lines form the depressed cubic t^3 + p t + q = 0 with z = t - c2/3. The sign of the
    // discriminant d chooses between three real roots and one real root.
    const Num p = (3 * k.c1 - shell::pow(k.c2, 2)) / 3;
    const Num q = (2 * shell::pow(k.c2, 3) - 9 * k.c2 * k.c1 + 27 * k.c0) / 27;
    const Num d = shell::pow(p / 3, 3) + shell::pow(q / 2, 2);
    ClosedFormRoot out;
    if (!d.ok()) {
        out.z = Num::failed();
        return out;
    }
    if (d.value() <= 0) {
        out.threeRoots = true;
        // r = (|p|^3/27)^0.5 scales q into the cosine x = -q/(2r) of the trigonometric form.
        const Num r = shell::pow(shell::pow(shell::abs(p), 3) / 27, 0.5);
        Num theta = std::numbers::pi / 2;  // x = 0, and the triple root (r = 0) where theta plays no part
        if (r.ok() && r.value() != 0) {
            const Num x = -q / (2 * r);
            // Rounding can put |x| a hair above 1 where the cubic has a double root.
            const Num x2 = shell::pow(x, 2);
            // Since root = (1 - x^2)^0.5, atn(root/x) gives arccos(x) for x > 0, and adding pi
            // covers x < 0.
            const Num root = shell::sqrt(x2.value() < 1 ? 1 - x2 : Num(0));
            if (x.value() > 0)
                theta = shell::atn(root / x);
            else if (x.value() < 0)
                theta = shell::atn(root / x) + Pi5;
        }
        const Num m = shell::pow(shell::abs(p / 3), 0.5);
        const Num t1 = 2 * m * shell::cos(theta / 3);
        // -2m cos((theta + pi)/3) and -2m cos((theta - pi)/3) equal 2m cos((theta + 4pi)/3) and 2m
        // cos((theta + 2pi)/3), which are the other two roots.
        const Num t2 = -2 * m * shell::cos((theta + Pi4) / 3);
        const Num t3 = -2 * m * shell::cos((theta - Pi4) / 3);
        const Num z1 = t1 - k.c2 / 3;
        const Num z2 = t2 - k.c2 / 3;
        const Num z3 = t3 - k.c2 / 3;
        // The largest of the three roots is kept.
        const Num zm = z1.value() > z2.value() ? z1 : z2;
        out.z = zm.value() > z3.value() ? zm : z3;
        return out;
    }
    // A fractional power of a negative base has no real value, so the sign is taken off before the
    // power and put back after it.
    auto cbrt = [](Num s) { return s.value() < 0 ? -shell::pow(shell::abs(s), 1.0 / 3) : shell::pow(s, 1.0 / 3); };
    const Num u = cbrt(-q / 2 + shell::pow(d, 0.5));
    const Num v = cbrt(-q / 2 - shell::pow(d, 0.5));
    // This is Cardano's single real root, u + v shifted back by -c2/3.
    out.z = u + v - k.c2 / 3;
    return out;
}

Fugacity fugacityCoefficient(Num z, Num A, Num B)
{
    // The formula takes ln(z - B), so z must exceed B. A failed z or B also fails both fields.
    if (!z.ok() || !B.ok() || !(z.value() > B.value())) return {Num::failed(), Num::failed()};
    const Num lnPhi = (z - 1) - shell::log(z - B) -
                      A / (2.8284 * B) * shell::log((z + 2.414 * B) / (z - 0.414 * B));
    // The log form is returned alongside phi.
    return {lnPhi, shell::exp(lnPhi)};
}

}  // namespace correlations
