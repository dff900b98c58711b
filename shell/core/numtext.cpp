/*
 * Reads box text into numbers and writes numbers back as text, with a full stop as the decimal
 * point. readNumber accepts only text that scanNumber covers entirely, while leadingNumber takes
 * whatever number prefix there is; both hand the scanned span to convert. Output starts from a
 * decimal expansion made with snprintf. formatFixed rounds that expansion to a pattern's decimals,
 * and generalText writes it in shortest plain or exponent form. formatResult chains the two, so a
 * pattern's trailing zeros are dropped again.
 */
#include "shell/core/numtext.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace shell {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Scans a number at the start of s: sign, digits, one point, exponent.
// Returns the length scanned (0 when there is no digit).
size_t scanNumber(std::string_view s, bool& hasExponent)
{
    size_t i = 0;
    hasExponent = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) { ++i; ++digits; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) { ++i; ++digits; }
    }
    // Digits on either side of the point count, so ".5" and "5." scan, while "." or "+" alone scan
    // nothing.
    if (digits == 0) return 0;
    // The exponent is taken only with at least one digit: "1e" and "2E+" scan as "1" and "2",
    // which readNumber then rejects and leadingNumber reads as 1 and 2.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        size_t expDigits = 0;
        while (j < s.size() && isDigit(s[j])) { ++j; ++expDigits; }
        if (expDigits > 0) {
            i = j;
            hasExponent = true;
        }
    }
    return i;
}

// Converts a scanned number; nullopt when beyond the range of a double.
std::optional<double> convert(std::string_view s)
{
    bool negative = false;
    // The sign is stripped because std::from_chars does not accept a leading '+'; it is put back
    // at the end, so "-0" gives -0.0.
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    double v = 0.0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars leaves v untouched on out_of_range, so the sign after the exponent letter
    // decides: "1e-400" gives 0, "1e400" gives nullopt.
    if (ec == std::errc::result_out_of_range) {
        // Tiny values underflow to zero; huge ones are out of range.
        const auto e = s.find_first_of("eE");
        if (e != std::string_view::npos && e + 1 < s.size() && s[e + 1] == '-') return negative ? -0.0 : 0.0;
        return std::nullopt;
    }
    if (ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    return negative ? -v : v;
}

// Decimal digits of x rounded to 15 significant digits: digits[0..15) with
// the first digit standing at 10^exponent.
struct Decimal {
    std::string digits;
    int exponent = 0;
    bool negative = false;
};

// Example: x 1234.5 with digits 3 prints "1.23e+03", giving digits "123" and exponent 3.
Decimal decimalDigits(double x, int digits)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, x);
    Decimal d;
    const char* p = buf;
    if (*p == '-') { d.negative = true; ++p; }
    // Only digits are copied, so whatever decimal point snprintf prints never reaches digits.
    for (; *p && *p != 'e'; ++p)
        if (isDigit(*p)) d.digits.push_back(*p);
    if (*p == 'e') d.exponent = std::atoi(p + 1);
    return d;
}

Decimal decimal15(double x) { return decimalDigits(x, 15); }

// Shortest text of x rounded to `digits` significant digits: plain from
// 1E-04 up to below 10^digits, otherwise mantissa and exponent.
std::string generalText(double x, int digits)
{
    // Zero, -0.0 included, is caught here, so "-0" is never written.
    if (!std::isfinite(x) || x == 0.0) return "0";
    const Decimal d = decimalDigits(x, digits);
    // Trailing zeros are dropped for the shortest form, but at least one digit always remains.
    std::string sig = d.digits;
    while (sig.size() > 1 && sig.back() == '0') sig.pop_back();
    std::string out = d.negative ? "-" : "";
    const int e = d.exponent;
    // With 15 digits: 0.000123 (e -4) gives "0.000123", 1500 (sig "15", e 3) gives "1500", 12.5
    // gives "12.5". Rounding can lift the exponent: 999999999999999.9 expands to
    // 1.00000000000000e+15, so e is 15 and the text is "1E+15".
    if (e >= -4 && e < digits) {
        if (e < 0) {
            out += "0.";
            out.append(static_cast<size_t>(-e - 1), '0');
            out += sig;
        } else if (static_cast<int>(sig.size()) <= e + 1) {
            out += sig;
            out.append(static_cast<size_t>(e + 1) - sig.size(), '0');
        } else {
            out += sig.substr(0, static_cast<size_t>(e + 1));
            out.push_back('.');
            out += sig.substr(static_cast<size_t>(e + 1));
        }
        return out;
    }
    out.push_back(sig[0]);
    if (sig.size() > 1) {
        out.push_back('.');
        out += sig.substr(1);
    }
    char buf[16];
    // The exponent is written signed with at least two digits: 1.71e-5 gives "1.71E-05".
    std::snprintf(buf, sizeof buf, "E%c%02d", e < 0 ? '-' : '+', (e < 0 ? -e : e) % 1000);
    out += buf;
    return out;
}

}  // namespace

std::optional<double> readNumber(std::string_view text)
{
    size_t b = 0;
    size_t e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    const std::string_view s = text.substr(b, e - b);
    bool hasExponent = false;
    const size_t n = scanNumber(s, hasExponent);
    // The scan must cover the whole trimmed text, so "12abc" and "" both give nullopt.
    if (n == 0 || n != s.size()) return std::nullopt;
    return convert(s);
}

Num boxValue(std::string_view text)
{
    const auto v = readNumber(text);
    return v ? Num(*v) : Num::failed();
}

double leadingNumber(std::string_view text)
{
    size_t b = 0;
    while (b < text.size() && isBlank(text[b])) ++b;
    const std::string_view s = text.substr(b);
    bool hasExponent = false;
    const size_t n = scanNumber(s, hasExponent);
    // No digits gives 0, and so does a conversion that fails, such as "1e400".
    if (n == 0) return 0.0;
    const auto v = convert(s.substr(0, n));
    return v ? *v : 0.0;
}

int patternDecimals(std::string_view pattern)
{
    const auto dot = pattern.find('.');
    if (dot == std::string_view::npos) return 0;
    // Every character after the first full stop counts: "0.00" gives 2, "0." and "0" give 0.
    return static_cast<int>(pattern.size() - dot - 1);
}

std::string formatFixed(double x, std::string_view pattern)
{
    const int decimals = patternDecimals(pattern);
    if (!std::isfinite(x)) x = 0.0;
    std::string out;
    std::string intPart = "0";
    std::string frac(static_cast<size_t>(decimals), '0');
    bool negative = false;
    if (x != 0.0) {
        // Rounding works on the 15-digit decimal text, not the binary value: 2.675 is stored
        // slightly below 2.675 but expands to 267500000000000, so with "0.00" it gives "2.68".
        const Decimal d = decimal15(x);
        negative = d.negative;
        // Digits kept: those standing at 10^-decimals and above.
        const int keep = d.exponent + 1 + decimals;
        std::string kept;  // digits from 10^(exponent) down to 10^-decimals
        int top = d.exponent;  // power of ten of kept[0]
        // Here the first digit lies below the last kept place; with keep 0 it stands just below
        // and decides the rounding. 0.006 with "0.00" keeps "1" at 10^-2 and gives "0.01", while
        // 0.004 keeps "0" and gives "0.00".
        if (keep <= 0) {
            const bool up = keep == 0 && d.digits[0] >= '5';
            kept.assign(1, up ? '1' : '0');
            top = -decimals;
        } else {
            // Beyond 15 kept digits the expansion has nothing more, so zeros pad it; a rounding
            // digit is consulted only when keep leaves one.
            kept = d.digits.substr(0, static_cast<size_t>(std::min(keep, 15)));
            while (static_cast<int>(kept.size()) < keep) kept.push_back('0');
            if (keep < 15 && d.digits[static_cast<size_t>(keep)] >= '5') {
                // A carry runs through trailing nines: 9.996 with "0.00" turns "999" into "000",
                // then a '1' is inserted and top raised, giving "10.00".
                int i = static_cast<int>(kept.size()) - 1;
                while (i >= 0 && kept[static_cast<size_t>(i)] == '9') kept[static_cast<size_t>(i--)] = '0';
                if (i >= 0) {
                    ++kept[static_cast<size_t>(i)];
                } else {
                    kept.insert(kept.begin(), '1');
                    ++top;
                }
            }
        }
        // Lay the kept digits out around the decimal point.
        const int intDigits = top + 1;  // digits before the point
        // Leading zeros supply at least one integer digit: 0.25 with "0.0" keeps "3" at 10^-1,
        // intDigits is 0, all is "03", and the text is "0.3".
        const std::string all =
            intDigits <= 0 ? std::string(static_cast<size_t>(-intDigits + 1), '0') + kept : kept;
        const int intCount = std::max(intDigits, 1);
        intPart = all.substr(0, static_cast<size_t>(intCount));
        frac = all.substr(static_cast<size_t>(intCount));
        frac.resize(static_cast<size_t>(decimals), '0');
        // Leading zeros are stripped from the integer part, and a value that rounds to all zeros
        // loses its minus sign.
        const auto nz = intPart.find_first_not_of('0');
        intPart = nz == std::string::npos ? "0" : intPart.substr(nz);
        if (intPart == "0" && frac.find_first_not_of('0') == std::string::npos) negative = false;
    }
    if (negative) out.push_back('-');
    out += intPart;
    if (decimals > 0) {
        out.push_back('.');
        out += frac;
    }
    return out;
}

std::string formatFixed(Num x, std::string_view pattern) { return formatFixed(x.value(), pattern); }

std::string fullText(double x) { return generalText(x, 15); }

std::string singleText(Num x)
{
    if (!x.ok()) return "0";
    const float f = static_cast<float>(x.value());
    if (!std::isfinite(f)) return "0";
    return generalText(static_cast<double>(f), 7);
}

std::string formatResult(double x, std::string_view pattern)
{
    // The pattern only sets the rounding and its trailing zeros go again: 9.996 with "0.00" gives
    // "10.00", read back as 10, written "10".
    return fullText(leadingNumber(formatFixed(x, pattern)));
}

std::string formatResult(Num x, std::string_view pattern) { return formatResult(x.value(), pattern); }

std::string formatResultText(std::string_view text, std::string_view pattern)
{
    if (const auto v = readNumber(text)) return formatResult(*v, pattern);
    // Text that is not strictly a number is not rounded: " 3.14159x" with "0.00" gives "3.14159".
    return fullText(leadingNumber(text));
}

}  // namespace shell
