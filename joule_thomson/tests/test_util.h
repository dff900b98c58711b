// Running Ventrix through the test driver and reading its output back.
#pragma once

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "joule_thomson/forms.h"
#include "tools/formdriver/shell_target.h"

namespace joule_thomson::testing {

struct DriverRun {
    std::map<std::string, std::string> controls;  // "Form1.Press(3)" -> "9489.1"
    std::vector<std::string> messages;
    int failures = 0;
    std::string errors;

    std::string operator[](const std::string& key) const
    {
        const auto it = controls.find(key);
        return it == controls.end() ? std::string("<missing ") + key + ">" : it->second;
    }
};

inline DriverRun runDriver(const std::string& script)
{
    auto target = driver::shellTarget(&makeVentrixProgram);
    std::istringstream in(script);
    std::ostringstream out, err;
    DriverRun run;
    run.failures = driver::runScript(*target, in, out, err);
    run.errors = err.str();
    std::istringstream lines(out.str());
    std::string line;
    while (std::getline(lines, line)) {
        constexpr std::string_view kMessage = "message: ";
        if (line.rfind(kMessage, 0) == 0) {
            run.messages.push_back(line.substr(kMessage.size()));
            continue;
        }
        const auto eq = line.find('=');
        if (eq != std::string::npos) run.controls[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return run;
}

}  // namespace joule_thomson::testing
