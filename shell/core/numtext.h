// Numbers in and out of boxes, locale-independent (the decimal point is
// always a full stop).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/core/num.h"

namespace shell {

// Strict reading of a box: blanks around, an optional sign, digits with at
// most one full stop, an optional exponent (1.5E3, 2e-4). Anything else,
// the empty text included, gives nullopt. Values beyond a double fail too.
std::optional<double> readNumber(std::string_view text);

// A box's text as a Num: failed when readNumber fails.
Num boxValue(std::string_view text);

// The leading number of a text (blanks skipped, sign, digits, one full stop,
// exponent), 0 when it has none: "12abc" -> 12, "" -> 0.
double leadingNumber(std::string_view text);

// A display pattern "0", "0.0", ... "0.00000": the number of decimals.
int patternDecimals(std::string_view pattern);

// The value written with the pattern, keeping its decimals, a half rounded
// away from zero ("0.00": 2.5 -> "2.50", -0.004 -> "-0.00" is written "0.00").
std::string formatFixed(double x, std::string_view pattern);
std::string formatFixed(Num x, std::string_view pattern);

// The 15-significant-digit text of a double, shortest form: plain notation
// from 1E-04 up to below 1E+15, otherwise "1.71E-05", "1E+15".
std::string fullText(double x);

// The 7-significant-digit text of a value stored in single precision, the
// same shortest form with plain notation from 1E-04 up to below 1E+07
// ("14227.41", "1.234568E+07"); a failed value gives "0".
std::string singleText(Num x);

// Result display: formatFixed, read back as its leading number, fullText.
// 2.5 "0.00" -> "2.5"; 0.99 "0.0" -> "1"; -0.16 "0.0" -> "-0.2".
std::string formatResult(double x, std::string_view pattern);
std::string formatResult(Num x, std::string_view pattern);  // failed counts as 0
// The same applied to a box's text: a number is formatted as that number,
// any other text gives its leading number ("12abc" -> "12", "" -> "0").
std::string formatResultText(std::string_view text, std::string_view pattern);

}  // namespace shell
