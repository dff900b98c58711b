/*
 * Arithmetic, comparisons, logic and maths functions over Num and Cond. Each passes a failed
 * operand straight through as a failed result, and turns a result with no finite real value into a
 * failed one. Library results go through make, so an overflow such as exp(1000), or a NaN, becomes
 * failed rather than kept. Comparisons give a three-state Cond, which And, Or and Not carry on.
 */
#include "shell/core/num.h"

#include <cmath>

namespace shell {

namespace {
// A NaN or infinity from the library call becomes failed, so no function here returns a non-finite
// value.
Num make(double r) { return std::isfinite(r) ? Num(r) : Num::failed(); }
}  // namespace

Num operator+(Num a, Num b) { return a.ok() && b.ok() ? make(a.value() + b.value()) : Num::failed(); }
Num operator-(Num a, Num b) { return a.ok() && b.ok() ? make(a.value() - b.value()) : Num::failed(); }
Num operator*(Num a, Num b) { return a.ok() && b.ok() ? make(a.value() * b.value()) : Num::failed(); }
Num operator/(Num a, Num b)
{
    // A zero divisor is rejected before dividing, so 1 / 0 and 0 / 0 both fail.
    if (!a.ok() || !b.ok() || b.value() == 0.0) return Num::failed();
    return make(a.value() / b.value());
}

namespace {
template <class F>
Cond compare(Num a, Num b, F f)
{
    if (!a.ok() || !b.ok()) return Cond::Failed;
    return Cond(f(a.value(), b.value()));
}
}  // namespace

Cond operator<(Num a, Num b) { return compare(a, b, [](double x, double y) { return x < y; }); }
Cond operator<=(Num a, Num b) { return compare(a, b, [](double x, double y) { return x <= y; }); }
Cond operator>(Num a, Num b) { return compare(a, b, [](double x, double y) { return x > y; }); }
Cond operator>=(Num a, Num b) { return compare(a, b, [](double x, double y) { return x >= y; }); }
Cond operator==(Num a, Num b) { return compare(a, b, [](double x, double y) { return x == y; }); }
Cond operator!=(Num a, Num b) { return compare(a, b, [](double x, double y) { return x != y; }); }

// Overloaded && and || evaluate both operands, and a failed one fails the result even where the
// other would decide it: False And Failed is Failed, not False.
Cond operator&&(Cond a, Cond b)
{
    if (a.failed() || b.failed()) return Cond::Failed;
    return Cond(a.state() == Cond::True && b.state() == Cond::True);
}
Cond operator||(Cond a, Cond b)
{
    if (a.failed() || b.failed()) return Cond::Failed;
    return Cond(a.state() == Cond::True || b.state() == Cond::True);
}
Cond operator!(Cond a)
{
    if (a.failed()) return Cond::Failed;
    return Cond(a.state() == Cond::False);
}

Num sqrt(Num x) { return x.ok() && x.value() >= 0 ? make(std::sqrt(x.value())) : Num::failed(); }
Num log(Num x) { return x.ok() && x.value() > 0 ? make(std::log(x.value())) : Num::failed(); }
Num log10(Num x) { return x.ok() && x.value() > 0 ? make(std::log10(x.value())) : Num::failed(); }
Num exp(Num x) { return x.ok() ? make(std::exp(x.value())) : Num::failed(); }

Num pow(Num base, Num e)
{
    if (!base.ok() || !e.ok()) return Num::failed();
    const double b = base.value();
    const double y = e.value();
    // A negative base has a real power only for a whole exponent: (-2) ^ 3 gives -8, while (-8) ^
    // (1/3) fails.
    if (b < 0 && y != std::floor(y)) return Num::failed();
    if (b == 0 && y < 0) return Num::failed();
    return make(std::pow(b, y));
}

// A finite input gives a finite result in abs, intPart and fix, so they build Num directly without
// make.
Num abs(Num x) { return x.ok() ? Num(std::fabs(x.value())) : Num::failed(); }
Num sin(Num x) { return x.ok() ? make(std::sin(x.value())) : Num::failed(); }
Num cos(Num x) { return x.ok() ? make(std::cos(x.value())) : Num::failed(); }
Num tan(Num x) { return x.ok() ? make(std::tan(x.value())) : Num::failed(); }
Num atn(Num x) { return x.ok() ? make(std::atan(x.value())) : Num::failed(); }
Num sgn(Num x)
{
    if (!x.ok()) return Num::failed();
    return Num(x.value() > 0 ? 1.0 : (x.value() < 0 ? -1.0 : 0.0));
}
Num intPart(Num x) { return x.ok() ? Num(std::floor(x.value())) : Num::failed(); }
Num fix(Num x) { return x.ok() ? Num(std::trunc(x.value())) : Num::failed(); }

Num single(Num x)
{
    if (!x.ok()) return x;
    // Rounds to the nearest float and back, so 0.1 becomes 0.100000001490116...; when that float
    // is not finite the result fails.
    const float f = static_cast<float>(x.value());
    return std::isfinite(f) ? Num(static_cast<double>(f)) : Num::failed();
}

}  // namespace shell
