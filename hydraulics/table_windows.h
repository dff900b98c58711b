// Reference tables of the hydraulics program: pipe roughness (`Rough1`)
// and control-valve Cv (`valve`). Static labels and rules; Back shows the
// main window and hides the table. Nothing is handed back.
#pragma once

#include <memory>

#include "shell/core/form.h"
#include "shell/core/program.h"

namespace hydraulics {

std::unique_ptr<shell::Form> makeRoughnessTable(shell::Program& program);
std::unique_ptr<shell::Form> makeValveCvTable(shell::Program& program);

}  // namespace hydraulics
