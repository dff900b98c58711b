// The horizontal vapour-liquid separator form's handlers, for its tests and benchmark.
#pragma once

#include <vector>

#include "shell/core/common.h"
#include "shell/core/datafile.h"
#include "shell/core/form.h"
#include "shell/core/report.h"

namespace separator {

inline constexpr const char* kForm5ResultsBanner = "====================    R E S U L T S    =====================";

const std::vector<shell::UnitCaption>& form5Units();
const shell::DataFileLayout& form5DataFile();
void form5Clear(shell::Form& f);
void form5Calculate(shell::Form& f);
shell::ReportStyle form5ReportStyle();
void form5ReportRows(shell::Form& f, shell::Sheet& s);
void form5Print(shell::Form& f);

}  // namespace separator
