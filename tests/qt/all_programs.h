// Every calculator built on the shell, by the name of its executable.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/core/program.h"

namespace qttest {

struct ProgramMaker {
    std::string name;
    std::unique_ptr<shell::Program> (*make)(shell::Ui&);
};
const std::vector<ProgramMaker>& allPrograms();

}  // namespace qttest
