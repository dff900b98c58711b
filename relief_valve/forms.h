// The forms of the relief-valve program (Quenrid) and what they share.
#pragma once

#include <memory>
#include <string_view>

#include "correlations/relief_valve.h"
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
// The first report rows of every calculation form: the column heads, the
// description and the valve's tag.
void reportHeading(shell::Sheet& s, const shell::Form& form);
inline constexpr int kResultsBannerColumn = 60;

// Cancel and File > Exit of a calculation form: show the main window, show
// the introduction page again, hide the form.
void returnToIntro(shell::Form& form);

// Standard orifice of `column` for the required area in areaBox: its letter
// into letterLabel, its area as the table gives it into areaOut, and the
// flow it passes (mass flow x chosen area / required area) into flowOut.
// Past the largest orifice: exceedsText and "N/A" for the area and flow.
void chooseOrifice(shell::Form& form, std::string_view areaBox, correlations::OrificeColumn column,
                   std::string_view letterLabel, std::string_view areaOut, std::string_view flowOut,
                   const char* exceedsText = correlations::kOrificeExceedsT);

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
