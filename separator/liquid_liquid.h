// The liquid-liquid separator forms (horizontal Form6, vertical Form8) and
// their two lookup dialogs (settling constant, retention time): handlers
// exposed for the tests and the benchmark.
#pragma once

#include <vector>

#include "shell/core/common.h"
#include "shell/core/datafile.h"
#include "shell/core/form.h"
#include "shell/core/report.h"

namespace separator {

// Unit labels of both forms, in the order the Unit items write them.
const std::vector<shell::UnitCaption>& liquidLiquidUnits();

// The thirteen inputs, in the order of Clear and of the data files.
const std::vector<std::string>& liquidLiquidInputs();

// .s05 (horizontal) and .s07 (vertical): the same thirteen lines.
const shell::DataFileLayout& form6DataFile();
const shell::DataFileLayout& form8DataFile();

void liquidLiquidClear(shell::Form& f);
void form6Calculate(shell::Form& f);
void form8Calculate(shell::Form& f);

// The report: Arial 9, standard grid, no results banner; the rows end
// without a line feed, so every row after the first drops one line.
shell::ReportStyle liquidLiquidReportStyle();
void liquidLiquidReportRows(shell::Form& f, shell::Sheet& s, bool vertical);
void form6Print(shell::Form& f);
void form8Print(shell::Form& f);

// Settling-constant dialog Option table (GPSA Fig 7-17) and the
// retention-time dialog's Calculate (GPSA Fig 7-18).
void retentionCalculate(shell::Form& dialog);

}  // namespace separator
