// The dehydration program: main window, design form, project details and
// about box.
#pragma once

#include <memory>

#include "shell/core/form.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"

namespace dehydration {

std::unique_ptr<shell::Form> makeMainWindow(shell::Program& program);
std::unique_ptr<shell::Form> makeHelpBox(shell::Program& program);
std::unique_ptr<shell::Program> makeProgram(shell::Ui& ui);

}  // namespace dehydration

std::unique_ptr<shell::Program> makeDehydrationProgram(shell::Ui& ui);
