// The forms of the blowdown program (Brassik): three input pages of 20 time
// rows, the result page with the 60 metal temperatures and their minima,
// the instructions page and the main window.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "shell/core/datafile.h"
#include "shell/core/form.h"
#include "shell/core/program.h"
#include "shell/core/report.h"

namespace blowdown {

// Caption of every message box.
inline constexpr const char* kTitle = "Brassik";
inline constexpr int kRows = 20;         // time rows of one input page
inline constexpr int kResultRows = 60;   // rows of the result page

// "flow", 3 -> "flow(3)": one box of a control array.
std::string element(std::string_view array, int i);

std::unique_ptr<shell::Program> makeProgram(shell::Ui& ui);

std::unique_ptr<shell::Form> makeMainWindow(shell::Program& program);  // MDIForm1
std::unique_ptr<shell::Form> makeInstructions(shell::Program& program);  // Form5
// Input page 1, 2 or 3 (Form1, Form2, Form3).
std::unique_ptr<shell::Form> makeInputPage(shell::Program& program, int page);
std::unique_ptr<shell::Form> makeResultPage(shell::Program& program);  // Form4

// The metal-temperature march of input page 1, 2 or 3 (its CALCULATE).
void calculatePage(shell::Form& page, int pageNumber);
// The result page's CALCULATE: the two minima.
void calculateMinima(shell::Form& results);

// Data file of an input page: .m01 (139 lines), .m02 and .m03 (140 lines).
const shell::DataFileLayout& pageLayout(int pageNumber);

// Report sheets: the input data sheet of a page and the result report.
shell::ReportStyle inputSheetStyle(int pageNumber);
shell::ReportStyle resultReportStyle();
void printInputSheet(shell::Form& page, int pageNumber);
void printResultReport(shell::Form& results);

}  // namespace blowdown

// For the test driver and main.cpp.
std::unique_ptr<shell::Program> makeBrassikProgram(shell::Ui& ui);
