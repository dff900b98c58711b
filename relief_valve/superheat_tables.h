// The superheat correction factors of API 520 (Table 9) as two read-only
// table windows: Form4 for set pressures 15 to 350 psig, Form8 for 350 to
// 3000 psig. The steam form's buttons show them; OK hides them.
#pragma once

#include <memory>

#include "shell/core/form.h"
#include "shell/core/program.h"

namespace relief_valve {

std::unique_ptr<shell::Form> makeSuperheatTableLow(shell::Program& program);   // Form4
std::unique_ptr<shell::Form> makeSuperheatTableHigh(shell::Program& program);  // Form8

}  // namespace relief_valve
