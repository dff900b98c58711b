// Running Quenrid through the test driver and reading its output back.
#pragma once

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "relief_valve/forms.h"
#include "tools/formdriver/shell_target.h"

namespace relief_valve::testing {

struct DriverRun {
    std::map<std::string, std::string> controls;  // "Form6.area" -> "1327.79"
    std::vector<std::string> messages;            // escaped: lines joined by "\n" as two characters
    int failures = 0;
    std::string errors;

    std::string operator[](const std::string& key) const
    {
        const auto it = controls.find(key);
        return it == controls.end() ? std::string("<missing ") + key + ">" : it->second;
    }
    bool has(const std::string& key) const { return controls.count(key) != 0; }
};

inline DriverRun runDriver(const std::string& script)
{
    auto target = driver::shellTarget(&makeQuenridProgram);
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

// The inputs of the vapour form as a user types and picks them.
struct VapourInputs {
    std::string massflow, setpress, backpress, temp, molwt, compress, spheatratio;
    std::string discoff = "0.975";
    std::string overpress = "10";
    std::string valveType;    // entry of Combo1 to pick; empty: none picked
    std::string ruptureDisk;  // entry of Combo3 to pick; empty: none picked
    bool english = false;
    std::vector<std::string> answers;  // "answer 0.8" / "answer" lines before Calculate

    std::string script() const
    {
        std::string s = "click MDIForm1.CVapour\n";
        if (english) s += "click Form6.CEngUnit\n";
        s += "Form6.massflow=" + massflow + "\n";
        s += "Form6.setpress=" + setpress + "\n";
        s += "Form6.backpress=" + backpress + "\n";
        s += "Form6.temp=" + temp + "\n";
        s += "Form6.molwt=" + molwt + "\n";
        s += "Form6.compress=" + compress + "\n";
        s += "Form6.spheatratio=" + spheatratio + "\n";
        s += "Form6.discoff=" + discoff + "\n";
        s += "Form6.overpress=" + overpress + "\n";
        if (!valveType.empty()) s += "Form6.Combo1=" + valveType + "\n";
        if (!ruptureDisk.empty()) s += "Form6.Combo3=" + ruptureDisk + "\n";
        for (const auto& a : answers) s += a + "\n";
        s += "click Form6.calculate\n";
        return s;
    }
};

}  // namespace relief_valve::testing
