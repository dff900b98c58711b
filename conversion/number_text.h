// Reading a typed value and writing a result, with the user's separators.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace conversion {

// The user's decimal and digit-grouping separators (UTF-8, usually one
// character each). The grouping separator may be empty: then none is taken.
struct NumberLocale {
    std::string decimal = ".";
    std::string group = ",";
};

// One number as the user writes it: blanks around, an optional leading sign,
// digits with the locale's decimal separator, grouping separators anywhere in
// the whole-number part (skipped), an optional exponent "E"/"e" with optional
// sign and digits. nullopt for anything else, for a text without digits and
// for a value beyond the range of a double. A value too small for a double
// reads as the nearest one, zero included.
std::optional<double> readNumber(std::string_view text, const NumberLocale& locale = {});

// The general number format: 15 significant digits, trailing zeros and a bare
// separator dropped, plain from 1E-04 up to below 1E+15, otherwise mantissa,
// "E", exponent sign and at least two exponent digits. Zero (also -0) is "0".
// Written with the locale's decimal separator and no grouping.
std::string formatGeneral(double value, const NumberLocale& locale = {});

}  // namespace conversion
