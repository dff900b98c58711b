// Calbrek, the flare stack program.
#pragma once

#include <memory>

#include "shell/core/form.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"

namespace flare {

// Builds the maximized main window; loading it shows Form1.
std::unique_ptr<shell::Form> makeMainWindow(shell::Program& program);
std::unique_ptr<shell::Form> makeHelpBox(shell::Program& program);
// Registers the main window, flare form, about box and project dialog by name.
std::unique_ptr<shell::Program> makeProgram(shell::Ui& ui);

}  // namespace flare

std::unique_ptr<shell::Program> makeCalbrekProgram(shell::Ui& ui);
