// The forms of the batch heating and cooling program (Dorvane).
#pragma once

#include <memory>

#include "shell/core/form.h"
#include "shell/core/program.h"
#include "shell/core/report.h"

namespace batch {

// Caption of every message box.
inline constexpr const char* kTitle = "Dorvane";

std::unique_ptr<shell::Program> makeProgram(shell::Ui& ui);

// Report sheet: Arial 9, the standard grid and input banner, the date line
// at y 15400; results under "R E S U L T S".

std::unique_ptr<shell::Form> makeMainWindow(shell::Program& program);  // MDIForm1
std::unique_ptr<shell::Form> makeIntroForm(shell::Program& program);   // Form1
std::unique_ptr<shell::Form> makeBatchForm(shell::Program& program);   // Form2

}  // namespace batch

// For the test driver and main.cpp.
std::unique_ptr<shell::Program> makeDorvaneProgram(shell::Ui& ui);
