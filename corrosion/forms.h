// The forms of the corrosion program and what they share.
#pragma once

#include <memory>

#include "shell/core/form.h"
#include "shell/core/program.h"
#include "shell/core/report.h"

namespace corrosion {

// Caption of every message box.
inline constexpr const char* kTitle = "Corrosion";

std::unique_ptr<shell::Program> makeProgram(shell::Ui& ui);

// Report sheet of both calculation forms: Arial 9, the standard grid and
// input banner, the date line at y 15400; results under "R E S U L T S".
inline constexpr const char* kResultsBanner = "R E S U L T S";
inline constexpr int kResultsBannerColumn = 60;

inline constexpr shell::Rgb kRed{255, 0, 0};
inline constexpr shell::Rgb kBlue{0, 0, 255};
inline constexpr shell::Rgb kWhite{255, 255, 255};

// Rewrites a box with the display rounding of its own text.
void roundBox(shell::Form& form, std::string_view box, std::string_view pattern);

// A working value of one click: 0 until a statement sets it, and written
// into a box as the empty text while unset.
struct Work {
    shell::Num v;
    bool isSet = false;
    Work& operator=(shell::Num x)
    {
        if (shell::set(v, x)) isSet = true;
        return *this;
    }
};
// Writes a working value into a box at full precision (empty while unset).
void writeWork(shell::Form& form, std::string_view box, const Work& w);

// Frame and passive windows.
std::unique_ptr<shell::Form> makeMainWindow(shell::Program& program);  // MDIForm1
std::unique_ptr<shell::Form> makeLimitsPage(shell::Program& program);  // Form2
std::unique_ptr<shell::Form> makeHelpBox(shell::Program& program);     // Help
std::unique_ptr<shell::Form> makeDiameterDialog(shell::Program& program);  // Diameter

// NORSOK M-506 and its dialogs.
std::unique_ptr<shell::Form> makeNorsokForm(shell::Program& program);  // Form1
std::unique_ptr<shell::Form> makePhDialog(shell::Program& program);    // Phvalue
std::unique_ptr<shell::Form> makeShearDialog(shell::Program& program);  // Shearstress

// de Waard 1993 / 1995 and its dialog.
std::unique_ptr<shell::Form> makeDeWaardForm(shell::Program& program);  // Form3
std::unique_ptr<shell::Form> makeHydraulicDiameterDialog(shell::Program& program);  // hydrodia

}  // namespace corrosion

// For the test driver and main.cpp.
std::unique_ptr<shell::Program> makeCorrosionProgram(shell::Ui& ui);
