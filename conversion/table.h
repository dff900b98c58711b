// Unit tables of the converter, held as data.
//
// A category lists its unit names in list order and, for every ordered pair
// (input unit row, output unit column), the steps applied to the typed value,
// written as text: each step is an operator and a decimal constant, steps
// separated by blanks and applied left to right in double precision:
//   "*0.01 /0.3048"   multiply by 0.01, then divide by 0.3048
//   "*1 -32 /1.8"     multiply by 1, subtract 32, divide by 1.8
//   "+273.15"         add 273.15
//   "/0.3048^3"       divide by 0.3048 raised to the whole power 3 (computed when run)
// The constant is parsed to the nearest double of its decimal literal, the
// same value a C++ literal gives.
#pragma once

#include <string>
#include <vector>

namespace conversion {

struct CategoryTable {
    std::string name;                            // option caption, e.g. "Acceleration"
    std::vector<std::string> units;              // list order, exact texts
    std::vector<std::vector<std::string>> cells; // cells[in][out], same order as units
};

}  // namespace conversion
