// The forms of the Joule-Thomson program (Ventrix) and what they share.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "shell/core/form.h"
#include "shell/core/program.h"
#include "shell/core/report.h"

namespace joule_thomson {

// Caption of every message box.
inline constexpr const char* kTitle = "Ventrix";

// The let-down has fifty points, row 0 the inlet and row 49 the outlet.
inline constexpr int kRows = 50;
std::string pressName(int i);  // "Press(3)"
std::string tempName(int i);   // "Temp(3)"

inline constexpr const char* kLiquidNote = "Note-1: Liquid phase detected.  Results may not be accurate.";

// One pure gas: its name and the eight texts of the property boxes, in the
// order Critpress, Crittemp, Molwt, Acenfact, Consta, Constb, Constc, Constd.
struct Component {
    const char* name;
    std::array<const char*, 8> texts;
};
inline constexpr std::array<const char*, 8> kPropertyBoxes = {"Critpress", "Crittemp", "Molwt",  "Acenfact",
                                                              "Consta",    "Constb",   "Constc", "Constd"};
const std::array<Component, 11>& componentTable();

// The report sheet: Arial 9, standard grid, title block and banner, the
// date line at y 15300.
shell::ReportStyle reportStyle();

// The whole program: main window, start-up, every form.
std::unique_ptr<shell::Program> makeProgram(shell::Ui& ui);

std::unique_ptr<shell::Form> makeMainWindow(shell::Program& program);        // MDIForm1
std::unique_ptr<shell::Form> makeHelpBox(shell::Program& program);           // Help
std::unique_ptr<shell::Form> makeJouleThomsonForm(shell::Program& program);  // Form1

// The handlers of Form1, callable on the model.
void refillPressures(shell::Form& f);   // change of Inpress or Outpress
void pickComponent(shell::Form& f);     // pick in Combo1
void calculate(shell::Form& f);         // CALCULATE
void printProfile(shell::Form& f);      // File > Print

}  // namespace joule_thomson

// For the test driver and main.cpp.
std::unique_ptr<shell::Program> makeVentrixProgram(shell::Ui& ui);
