// The least a calculation form of this program needs before its sizing is
// in place: its caption, title label, File and Unit menus, "Orifice Size"
// button, and Cancel / File > Exit back to the introduction.
#pragma once

#include <memory>
#include <string>

#include "shell/core/form.h"
#include "shell/core/program.h"

namespace relief_valve {

struct StubFormSpec {
    std::string name;         // "Form5"
    std::string caption;      // window caption
    std::string title;        // caption of the title label Label1
    std::string orificeButton;  // "Command1"
    std::string exitKey = "Ctrl+X";
};

std::unique_ptr<shell::Form> makeStubCalcForm(shell::Program& program, const StubFormSpec& stub);

}  // namespace relief_valve
