// Num: a double that can be "failed".
//
// Calculations keep going when one statement fails: reading an empty or
// non-numeric box, dividing by zero, overflowing, or taking the square root
// or logarithm of a bad argument gives a failed value, and any arithmetic
// on a failed value is failed too. Storing a failed value (set) leaves the
// target as it was; a condition on a failed value takes the Then branch
// (when). A NaN or an infinity is never produced: they become failed values.
#pragma once

#include <cmath>
#include <type_traits>

namespace shell {

class Num {
public:
    constexpr Num() = default;  // an unset working value counts as 0
    Num(double v) : v_(v), ok_(std::isfinite(v)) { if (!ok_) v_ = 0.0; }  // NOLINT: implicit by design
    template <class I>
        requires std::is_integral_v<I>
    Num(I v) : v_(static_cast<double>(v)) {}                               // NOLINT
    static Num failed() { Num n; n.ok_ = false; return n; }

    bool ok() const { return ok_; }
    // The value; 0 for a failed value (callers that care test ok() first).
    double value() const { return v_; }

    Num operator-() const { return ok_ ? Num(-v_) : failed(); }

private:
    double v_ = 0.0;
    bool ok_ = true;
};

Num operator+(Num a, Num b);
Num operator-(Num a, Num b);
Num operator*(Num a, Num b);
Num operator/(Num a, Num b);  // division by zero fails

// Result of a comparison: true, false, or failed (an operand was failed).
class Cond {
public:
    enum State { False, True, Failed };
    constexpr Cond(State s) : s_(s) {}                            // NOLINT
    constexpr Cond(bool b) : s_(b ? True : False) {}              // NOLINT
    constexpr State state() const { return s_; }
    constexpr bool failed() const { return s_ == Failed; }
private:
    State s_;
};

Cond operator<(Num a, Num b);
Cond operator<=(Num a, Num b);
Cond operator>(Num a, Num b);
Cond operator>=(Num a, Num b);
Cond operator==(Num a, Num b);
Cond operator!=(Num a, Num b);
// And / Or / Not on conditions: a failed operand fails the whole condition.
Cond operator&&(Cond a, Cond b);
Cond operator||(Cond a, Cond b);
Cond operator!(Cond a);

// If c Then ...: a condition that failed to evaluate takes the Then branch.
inline bool when(Cond c) { return c.state() != Cond::False; }

// target = v, unless v failed (then target keeps its value).
inline bool set(Num& target, Num v)
{
    if (!v.ok()) return false;
    target = v;
    return true;
}

// Functions of the calculations' language; each fails where it has no real value.
Num sqrt(Num x);            // x < 0 fails
Num log(Num x);             // natural log, x <= 0 fails
Num log10(Num x);           // x <= 0 fails
Num exp(Num x);             // overflow fails
Num pow(Num base, Num e);   // x ^ y: negative base with a fractional power fails, 0 ^ negative fails
Num abs(Num x);
Num sin(Num x);
Num cos(Num x);
Num tan(Num x);
Num atn(Num x);             // arctangent
Num sgn(Num x);             // -1, 0 or 1
Num intPart(Num x);         // largest whole number <= x (Int)
Num fix(Num x);             // whole part toward zero (Fix)
Num single(Num x);          // stored in single precision: rounded to float, beyond its range fails

}  // namespace shell
