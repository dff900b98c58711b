// Running Ventrix through the test driver and reading its output back.
#pragma once

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "joule_thomson/forms.h"
#include "tools/formdriver/run.h"

namespace joule_thomson::testing {

using DriverRun = driver::Run;

inline DriverRun runDriver(const std::string& script) { return driver::run(&makeVentrixProgram, script); }


}  // namespace joule_thomson::testing
