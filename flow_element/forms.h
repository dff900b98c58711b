// Morlune, the flow-element program: its forms and what they share.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "shell/core/form.h"
#include "shell/core/program.h"
#include "shell/core/report.h"

namespace flow_element {

inline constexpr const char* kTitle = "Morlune";

std::unique_ptr<shell::Form> makeMainWindow(shell::Program& program);
std::unique_ptr<shell::Form> makeIntroForm(shell::Program& program);
std::unique_ptr<shell::Form> makeHelpBox(shell::Program& program);
std::unique_ptr<shell::Form> makeOrificePlateForm(shell::Program& program);        // Form2
std::unique_ptr<shell::Form> makeRestrictionOrificeForm(shell::Program& program);  // Form3
std::unique_ptr<shell::Form> makeExpansionTable(shell::Program& program);
std::unique_ptr<shell::Form> makeGasketTable(shell::Program& program);
std::unique_ptr<shell::Form> makeStressTable(shell::Program& program);

// Cancel of a calculation form: main window, introduction back, form hidden.
void returnToIntro(shell::Form& form);

// The sheet both reports print on: Arial 10, rows 300 twips apart, row n at
// y 1000 + 300 (n - 2), the input banner as row 1 after the title.
shell::ReportStyle flowElementStyle(int lastRow);
// Prints the title and row 1, then `rows`, on the flow-element sheet.
void printFlowElementReport(shell::Form& form, const std::string& title, int lastRow,
                            const std::function<void(shell::Sheet&)>& rows);
// One numbered row: number at Tab(3), description at Tab(15), unit at
// Tab(60) (skipped when empty), value at Tab(85).
void printRow(shell::Sheet& s, int row, const std::string& description, const std::string& unit,
              const std::string& value);
// The results banner as a numbered row.
void printResultsBanner(shell::Sheet& s, int row);
inline constexpr const char* kResultsBanner = "*****R E S U L T S *****";

}  // namespace flow_element
