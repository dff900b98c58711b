// Runs a formdriver script on the hydraulics program and returns what the
// driver prints, as FORM.CONTROL -> text and the list of messages.
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "hydraulics/hydraulics_program.h"
#include "tools/formdriver/shell_target.h"

namespace hydraulics::testing {

struct DriverOutput {
    std::map<std::string, std::string> controls;
    std::vector<std::string> messages;
    int failures = 0;
    std::string raw;

    const std::string& operator[](const std::string& key) const
    {
        static const std::string missing = "<missing>";
        const auto it = controls.find(key);
        return it == controls.end() ? missing : it->second;
    }
};

inline DriverOutput runDriver(const std::string& script)
{
    auto target = driver::shellTarget(&makeHydraulicsProgram);
    std::istringstream in(script);
    std::ostringstream out, err;
    DriverOutput result;
    result.failures = driver::runScript(*target, in, out, err);
    result.raw = out.str();
    std::istringstream lines(result.raw);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("message: ", 0) == 0) {
            result.messages.push_back(line.substr(9));
            continue;
        }
        const auto eq = line.find('=');
        if (eq != std::string::npos) result.controls[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return result;
}

}  // namespace hydraulics::testing
