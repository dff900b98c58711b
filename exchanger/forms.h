// The forms of the exchanger program (Tamsolt) and what they share.
#pragma once

#include <memory>

#include "shell/core/form.h"
#include "shell/core/program.h"
#include "shell/core/report.h"

namespace exchanger {

// Caption of every message box.
inline constexpr const char* kTitle = "Tamsolt";

// The whole program: main window, start-up, every form.
std::unique_ptr<shell::Program> makeProgram(shell::Ui& ui);

// Report sheet of the rating forms: Arial 9, the standard grid and input
// banner, the date line at y 15400.

// Cancel of a rating form: show the main window and the introduction page,
// hide the form.
void returnToIntro(shell::Form& form);

std::unique_ptr<shell::Form> makeMainWindow(shell::Program& program);          // MDIForm1
std::unique_ptr<shell::Form> makeIntroForm(shell::Program& program);           // Form1
std::unique_ptr<shell::Form> makeThermalCondTable(shell::Program& program);    // ThermalCond
std::unique_ptr<shell::Form> makeBareTubeForm(shell::Program& program);        // Form2
std::unique_ptr<shell::Form> makeFinnedTubeForm(shell::Program& program);      // Form3
std::unique_ptr<shell::Form> makeShellTubeForm(shell::Program& program);       // Form4

}  // namespace exchanger

// For the test driver and main.cpp.
std::unique_ptr<shell::Program> makeTamsoltProgram(shell::Ui& ui);
