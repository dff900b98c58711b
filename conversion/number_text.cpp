/*
 * Parses a typed number and writes a double back in the general format, both with the separators
 * of a NumberLocale. readNumber trims blanks, collects whole and fraction digits while skipping
 * grouping separators, reads an exponent, then rebuilds a plain C-locale text so std::from_chars
 * does the rounding; an out-of-range result is split into overflow (nullopt) and underflow (zero).
 * formatGeneral has std::to_chars write 15 significant digits and swaps in the locale's decimal
 * separator and an upper-case E.
 */
#include "conversion/number_text.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace conversion {

namespace {

bool startsWith(std::string_view text, std::size_t pos, std::string_view what)
{
    // An empty separator never matches, so an empty group string turns grouping off instead of
    // matching at every position.
    return !what.empty() && text.substr(pos, what.size()) == what;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> readNumber(std::string_view text, const NumberLocale& locale)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && text[first] == ' ')
        ++first;
    while (last > first && text[last - 1] == ' ')
        --last;
    const std::string_view t = text.substr(first, last - first);

    std::size_t pos = 0;
    bool negative = false;
    if (pos < t.size() && (t[pos] == '+' || t[pos] == '-')) {
        negative = t[pos] == '-';
        ++pos;
    }

    std::string whole;
    std::string fraction;
    bool sawDecimal = false;
    while (pos < t.size()) {
        if (isDigit(t[pos])) {
            (sawDecimal ? fraction : whole).push_back(t[pos]);
            ++pos;
        } else if (!sawDecimal && startsWith(t, pos, locale.decimal)) {
            // Only the first decimal separator counts: a second one, or a group separator after
            // it, ends the loop and then fails the exponent check below.
            sawDecimal = true;
            pos += locale.decimal.size();
        } else if (!sawDecimal && startsWith(t, pos, locale.group)) {
            // Grouping separators are skipped wherever they stand in the whole part, so "1,2,3"
            // reads as 123.
            pos += locale.group.size();
        } else {
            break;
        }
    }
    // A sign or separator alone, such as "-" or ".", has no digit and is rejected.
    if (whole.empty() && fraction.empty())
        return std::nullopt;

    // Exponent, saturated: anything this large is out of range either way.
    long exponent = 0;
    if (pos < t.size()) {
        if (t[pos] != 'e' && t[pos] != 'E')
            return std::nullopt;
        ++pos;
        bool expNegative = false;
        if (pos < t.size() && (t[pos] == '+' || t[pos] == '-')) {
            expNegative = t[pos] == '-';
            ++pos;
        }
        if (pos == t.size())
            return std::nullopt;
        for (; pos < t.size(); ++pos) {
            if (!isDigit(t[pos]))
                return std::nullopt;
            // Further digits are still checked but no longer added, so a huge exponent saturates
            // instead of overflowing the long.
            if (exponent < 100000000)
                exponent = exponent * 10 + (t[pos] - '0');
        }
        if (expNegative)
            exponent = -exponent;
    }

    // With decimal "," and group ".", "1.234,5E2" gives whole "1234", fraction "5" and plain text
    // "1234.5e2", which reads as 123450.
    std::string plain = whole.empty() ? std::string("0") : whole;
    if (!fraction.empty())
        plain += "." + fraction;
    plain += "e" + std::to_string(exponent);

    double value = 0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Overflow or underflow: tell them apart by the decimal magnitude.
        const std::size_t lead = whole.find_first_not_of('0');
        long magnitude;
        if (lead != std::string::npos) {
            // The decimal exponent of the first significant digit: whole "00123" with exponent 400
            // gives 3 - 1 + 400 = 402, an overflow; fraction "0005" with exponent -400 gives -3 -
            // 1 - 400 = -404, an underflow.
            magnitude = static_cast<long>(whole.size() - lead) - 1 + exponent;
        } else {
            const std::size_t f = fraction.find_first_not_of('0');
            if (f == std::string::npos)
                return negative ? -0.0 : 0.0;
            magnitude = -static_cast<long>(f) - 1 + exponent;
        }
        if (magnitude > 0)
            return std::nullopt;
        // Underflow reads as zero; the sign applied on return makes it -0.0 for a negative text.
        value = 0;
    } else if (ec != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::string formatGeneral(double value, const NumberLocale& locale)
{
    if (!std::isfinite(value))
        return "0";
    // -0 compares equal to 0, so it is written as "0" too.
    if (value == 0)
        return "0";
    char buffer[64];
    // Precision 15 in general format gives the shortest of fixed or scientific with trailing zeros
    // removed, e.g. 1e15 comes out as "1e+15" and is written "1E+15".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string out;
    for (const char* p = buffer; p != result.ptr; ++p) {
        if (*p == '.')
            out += locale.decimal;
        else if (*p == 'e')
            out.push_back('E');
        else
            out.push_back(*p);
    }
    return out;
}

}  // namespace conversion
