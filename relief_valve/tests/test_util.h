// Running Quenrid through the test driver and reading its output back.
#pragma once

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "relief_valve/forms.h"
#include "shell/core/ui.h"
#include "tools/formdriver/run.h"

namespace relief_valve::testing {

using DriverRun = driver::Run;

inline DriverRun runDriver(const std::string& script) { return driver::run(&makeQuenridProgram, script); }

// A script UI that also records what each input box was asked with.
class RecordingUi : public shell::ScriptUi {
public:
    struct Asked {
        std::string prompt, title, defaultText;
        int x = 0, y = 0;
    };
    std::vector<Asked> asked;
    std::string inputBox(const std::string& prompt, const std::string& title, const std::string& defaultText, int x,
                         int y) override
    {
        asked.push_back({prompt, title, defaultText, x, y});
        return shell::ScriptUi::inputBox(prompt, title, defaultText, x, y);
    }
};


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
