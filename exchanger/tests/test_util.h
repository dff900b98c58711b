// Running Tamsolt through the test driver and reading its output back.
#pragma once

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "exchanger/forms.h"
#include "tools/formdriver/run.h"

namespace exchanger::testing {

using DriverRun = driver::Run;

inline DriverRun runDriver(const std::string& script) { return driver::run(&makeTamsoltProgram, script); }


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
