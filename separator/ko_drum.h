// The knock-out drum form's handlers, for its tests and benchmark.
#pragma once

#include <vector>

#include "shell/core/common.h"
#include "shell/core/datafile.h"
#include "shell/core/form.h"
#include "shell/core/report.h"

namespace separator {

const std::vector<shell::UnitCaption>& form9Units();
const shell::DataFileLayout& form9DataFile();
void form9Clear(shell::Form& f);
void form9Calculate(shell::Form& f);
void form9ReportTitle(shell::Sheet& s);
void form9ReportRows(shell::Form& f, shell::Sheet& s);
void form9Print(shell::Form& f);

}  // namespace separator
