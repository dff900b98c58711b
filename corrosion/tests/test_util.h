// Running the corrosion program through the test driver.
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "corrosion/forms.h"
#include "tools/formdriver/run.h"

namespace corrosion::testing {

using DriverRun = driver::Run;

inline DriverRun runDriver(const std::string& script) { return driver::run(&makeCorrosionProgram, script); }


}  // namespace corrosion::testing
