// Runs a formdriver script on the hydraulics program and returns what the
// driver prints, as FORM.CONTROL -> text and the list of messages.
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "hydraulics/hydraulics_program.h"
#include "tools/formdriver/run.h"

namespace hydraulics::testing {

using DriverOutput = driver::Run;

inline DriverOutput runDriver(const std::string& script) { return driver::run(&makeHydraulicsProgram, script); }


}  // namespace hydraulics::testing
