// The vertical vapour-liquid separator form's handlers, for its tests and benchmark.
#pragma once

#include <vector>

#include "shell/core/common.h"
#include "shell/core/datafile.h"
#include "shell/core/form.h"
#include "shell/core/report.h"

namespace separator {

const std::vector<shell::UnitCaption>& form7Units();
const shell::DataFileLayout& form7DataFile();
void form7Clear(shell::Form& f);
void form7Calculate(shell::Form& f);
void form7ReportTitle(shell::Sheet& s);
void form7ReportRows(shell::Form& f, shell::Sheet& s);
void form7Print(shell::Form& f);

}  // namespace separator
