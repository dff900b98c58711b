// The driver's view of a calculator built on shell::Program, and the list
// of programs it can run.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "shell/core/program.h"
#include "tools/formdriver/target.h"

namespace driver {

using ProgramFactory = std::unique_ptr<shell::Program> (*)(shell::Ui&);

std::unique_ptr<Target> shellTarget(ProgramFactory factory);

struct ProgramEntry {
    std::string name;
    std::function<std::unique_ptr<Target>()> make;
};
const std::vector<ProgramEntry>& programs();

// Runs a script on a target and writes the messages and controls.
// Returns the number of script lines that could not be carried out.
int runScript(Target& target, std::istream& script, std::ostream& out, std::ostream& err);

// "a\nb" -> "a\\nb"
std::string escapeLines(const std::string& text);

}  // namespace driver
