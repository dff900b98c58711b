// The forms of the separator program and what they offer one another.
#pragma once

#include <memory>
#include <string>

#include "shell/core/form.h"
#include "shell/core/program.h"

namespace separator {

// The whole program (main window, start-up, every form).
std::unique_ptr<shell::Program> makeProgram(shell::Ui& ui);

// Horizontal vapour-liquid separator rating form.
std::unique_ptr<shell::Form> makeForm5(shell::Program& program);

// K-value dialog.
std::unique_ptr<shell::Form> makeGpsa(shell::Program& program);

// Opens the K-value dialog for a separator form: shows it, sets its unit
// captions to SI ("kPag", "m/s", "mm") or English ("psig", "ft/s", "in"),
// and copies the opener's length text into the dialog's `sepLength`.
void openGpsa(shell::Program& program, bool si, const std::string& sepLength);

}  // namespace separator

// For the test driver.
std::unique_ptr<shell::Program> makeSeparatorProgram(shell::Ui& ui);
