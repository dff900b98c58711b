// The hydraulics program: main window `MDIForm1`, introduction `Form1`,
// about box `Help`, project details `Project`, and the forms it opens.
#pragma once

#include <memory>

#include "shell/core/form.h"
#include "shell/core/program.h"

namespace hydraulics {

inline constexpr const char* kTitle = "Hydraulics";

std::unique_ptr<shell::Form> makeMainWindow(shell::Program& program);
std::unique_ptr<shell::Form> makeIntroduction(shell::Program& program);
std::unique_ptr<shell::Form> makeAbout(shell::Program& program);

std::unique_ptr<shell::Program> makeProgram(shell::Ui& ui);

}  // namespace hydraulics

// For the executable and the test driver.
std::unique_ptr<shell::Program> makeHydraulicsProgram(shell::Ui& ui);
