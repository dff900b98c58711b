// Runs the vessel program headlessly through the test driver and reads
// back what it printed.
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/formdriver/shell_target.h"

std::unique_ptr<shell::Program> makeVesselProgram(shell::Ui& ui);

namespace vessel_test {

struct Run {
    std::map<std::string, std::string> controls;  // "FORM.CONTROL" -> text
    std::vector<std::string> messages;
    int failures = 0;

    const std::string& operator[](const std::string& key) const
    {
        static const std::string missing = "<missing>";
        const auto it = controls.find(key);
        return it == controls.end() ? missing : it->second;
    }
};

inline Run runScript(const std::string& script)
{
    auto target = driver::shellTarget(&makeVesselProgram);
    std::istringstream in(script);
    std::ostringstream out, err;
    Run run;
    run.failures = driver::runScript(*target, in, out, err);
    std::istringstream lines(out.str());
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("message: ", 0) == 0) {
            run.messages.push_back(line.substr(9));
            continue;
        }
        const auto eq = line.find('=');
        if (eq != std::string::npos) run.controls[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return run;
}

}  // namespace vessel_test
