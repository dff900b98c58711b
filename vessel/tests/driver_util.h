// Runs the vessel program headlessly through the test driver and reads
// back what it printed.
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/formdriver/run.h"

std::unique_ptr<shell::Program> makeVesselProgram(shell::Ui& ui);

namespace vessel_test {

using Run = driver::Run;

inline Run runScript(const std::string& script) { return driver::run(&makeVesselProgram, script); }


}  // namespace vessel_test
