/*
 * Reads the step text of a table cell into operator and constant pairs and applies them to a
 * value. parseSteps checks each blank-separated token as an operator, a decimal constant and an
 * optional whole power, raising the power when parsing. applySteps keeps the running value as a
 * mantissa in [0.5, 1) and a separate int exponent, so a step may leave the double range and a
 * later one bring it back; only the final value must be finite.
 */
#include "conversion/steps.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace conversion {

std::optional<std::vector<Step>> parseSteps(std::string_view text)
{
    std::vector<Step> steps;
    std::size_t i = 0;
    const char* const end = text.data() + text.size();
    while (true) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        if (i == text.size())
            break;
        Step step;
        // The operator must start the token and be followed directly by a digit or '.': "* 3" and
        // "*-3" are rejected.
        step.op = text[i++];
        if (step.op != '*' && step.op != '/' && step.op != '+' && step.op != '-')
            return std::nullopt;
        // This check also keeps std::from_chars from taking a sign, "inf" or "nan".
        if (i == text.size() || !((text[i] >= '0' && text[i] <= '9') || text[i] == '.'))
            return std::nullopt;
        double base = 0;
        // from_chars reads in the C locale, whatever the user's separators, and takes an exponent
        // such as the one in "4.8481e-6".
        auto [p, ec] = std::from_chars(text.data() + i, end, base);
        if (ec != std::errc() || !std::isfinite(base))
            return std::nullopt;
        i = static_cast<std::size_t>(p - text.data());
        step.constant = base;
        if (i < text.size() && text[i] == '^') {
            ++i;
            int power = 0;
            // An int may carry a '-', so "^-2" divides the base power by itself: 10^-2 gives 0.01;
            // "/0.3048^3" stores 0.3048 cubed.
            auto [q, ec2] = std::from_chars(text.data() + i, end, power);
            if (ec2 != std::errc())
                return std::nullopt;
            i = static_cast<std::size_t>(q - text.data());
            step.constant = std::pow(base, power);
            if (!std::isfinite(step.constant))
                return std::nullopt;
        }
        // A token has to end at a blank or the end of the text, so "*2x" is rejected.
        if (i < text.size() && text[i] != ' ')
            return std::nullopt;
        steps.push_back(step);
    }
    // An empty or all-blank text holds no step and fails.
    if (steps.empty())
        return std::nullopt;
    return steps;
}

std::optional<double> applySteps(const std::vector<Step>& steps, double x)
{
    // The running value is m * 2^e with m kept in [0.5, 1): a product or
    // quotient of m is rounded to 53 bits exactly as the plain double
    // operation would be, without the double's exponent limits.
    int e = 0;
    // frexp of zero gives m = 0 and e = 0, which the steps keep as zero under '*' and '/'.
    double m = std::frexp(x, &e);
    for (const Step& s : steps) {
        switch (s.op) {
        case '*':
            m *= s.constant;
            break;
        case '/':
            // Division by zero is an invalid operation and fails.
            if (s.constant == 0)
                return std::nullopt;
            m /= s.constant;
            break;
        case '+':
        case '-': {
            // Addition needs the actual value, so it is rebuilt from m and e in long double.
            const long double v = std::ldexp(static_cast<long double>(m), e);
            const long double c = s.constant;
            const long double sum = s.op == '+' ? v + c : v - c;
            // Within the double range the sum is the plain double sum.
            const double plain = static_cast<double>(m == 0 ? 0.0L : v);
            // When the running value is a normal double, the sum is the plain double sum and m
            // holds the whole value, so e restarts at 0.
            if (std::isfinite(plain) && std::fpclassify(plain) != FP_SUBNORMAL) {
                m = s.op == '+' ? plain + s.constant : plain - s.constant;
                e = 0;
            } else {
                // Otherwise the long double sum is split again into mantissa and exponent.
                int k = 0;
                const long double f = std::frexp(sum, &k);
                m = static_cast<double>(f);
                e = k;
            }
            break;
        }
        default:
            return std::nullopt;
        }
        if (!std::isfinite(m))
            return std::nullopt;
        int k = 0;
        // Renormalising: m = 0.75 after "*10" is 7.5, which frexp splits into 0.9375 and k = 3, so
        // e grows by 3.
        m = std::frexp(m, &k);
        e += k;
    }
    // The final scaling alone decides overflow: an infinite result is nullopt.
    const double result = std::ldexp(m, e);
    if (!std::isfinite(result))
        return std::nullopt;
    return result;
}

}  // namespace conversion
