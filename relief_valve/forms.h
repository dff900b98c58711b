// The forms of the relief-valve program (Quenrid) and what they share.
#pragma once

#include <memory>
#include <string_view>

#include "shell/core/form.h"
#include "shell/core/program.h"
#include "shell/core/report.h"

namespace relief_valve {

// Caption of every message box.
inline constexpr const char* kTitle = "Quenrid";

// The whole program: main window, start-up, every form.
std::unique_ptr<shell::Program> makeProgram(shell::Ui& ui);

// Report sheet of every calculation form: Arial 9, the standard grid and
// input banner, the date line at y 15300; results under "R E S U L T S".
shell::ReportStyle reportStyle();
inline constexpr const char* kResultsBanner = "R E S U L T S";
inline constexpr int kResultsBannerColumn = 60;

// Cancel and File > Exit of a calculation form: show the main window, show
// the introduction page again, hide the form.
void returnToIntro(shell::Form& form);

// Frame and passive windows.
// The last rounding of a result box: FormatResult of its own text, except
// that "N/A" stays.
void reformatResult(shell::Form& form, std::string_view box, std::string_view pattern);

std::unique_ptr<shell::Form> makeMainWindow(shell::Program& program);   // MDIForm1
std::unique_ptr<shell::Form> makeIntroForm(shell::Program& program);    // Form1
std::unique_ptr<shell::Form> makeHelpBox(shell::Program& program);      // Help
std::unique_ptr<shell::Form> makeOrificeWindow(shell::Program& program);  // Orifice

// Calculation forms.
std::unique_ptr<shell::Form> makeVapourForm(shell::Program& program);          // Form6
std::unique_ptr<shell::Form> makeLiquidForm(shell::Program& program);          // Form5
std::unique_ptr<shell::Form> makeSteamForm(shell::Program& program);           // Form7
std::unique_ptr<shell::Form> makeTwoPhaseType1Form(shell::Program& program);   // Form3
std::unique_ptr<shell::Form> makeTwoPhaseType2Form(shell::Program& program);   // Form2
std::unique_ptr<shell::Form> makeIntegrationForm(shell::Program& program);     // Form9

}  // namespace relief_valve

// For the test driver and main.cpp.
std::unique_ptr<shell::Program> makeQuenridProgram(shell::Ui& ui);
