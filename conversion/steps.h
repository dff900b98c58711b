// The steps of one table cell, read from its text once and applied to a value.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace conversion {

struct Step {
    char op = '*';        // '*', '/', '+' or '-'
    double constant = 1;  // a base^power constant is already raised
};

// "*0.01 /0.3048", "*1 -32 /1.8", "/0.3048^3": operator, decimal constant
// (nearest double of the literal), optional whole power; steps separated by
// blanks. nullopt when the text holds no step or a malformed one.
std::optional<std::vector<Step>> parseSteps(std::string_view text);

// Applies the steps left to right, each rounded to double precision. Only the
// final value has to lie within the range of a double: a step that goes
// beyond it and a later step that brings the value back is no failure (the
// FPU of the original kept intermediates in extended range). nullopt on
// overflow of the final value or an invalid operation.
std::optional<double> applySteps(const std::vector<Step>& steps, double x);

}  // namespace conversion
