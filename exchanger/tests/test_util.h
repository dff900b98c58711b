// Running Tamsolt through the test driver and reading its output back.
#pragma once

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "exchanger/forms.h"
#include "tools/formdriver/shell_target.h"

namespace exchanger::testing {

struct DriverRun {
    std::map<std::string, std::string> controls;  // "Form2.lmtd" -> "40"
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
    auto target = driver::shellTarget(&makeTamsoltProgram);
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

// The bare-tube form filled as a user does: unit system, fluid types picked
// from the lists, then the boxes typed, then Calculate.
struct BareTubeInputs {
    std::string tubeType = "Water", shellType = "Water";
    bool english = false;
    std::vector<std::pair<std::string, std::string>> boxes;

    std::string script() const
    {
        std::string s = "click MDIForm1.CDoubbare\n";
        if (english) s += "click Form2.CEngUnit\n";
        s += "Form2.Combo1=" + tubeType + "\n";
        s += "Form2.Combo2=" + shellType + "\n";
        for (const auto& [box, text] : boxes) s += "Form2." + box + "=" + text + "\n";
        s += "click Form2.Calculate\n";
        return s;
    }
};

}  // namespace exchanger::testing
