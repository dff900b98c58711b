// Runs a calculator program on Qt: the main window, its child forms and
// dialogs, built from the forms' control tables and kept in sync with them.
#pragma once

#include <functional>
#include <memory>

#include "shell/core/program.h"

namespace shell::qt {

using ProgramFactory = std::unique_ptr<shell::Program> (*)(shell::Ui&);

// Creates the QApplication, the program and its windows, runs Program::start()
// and the event loop. Returns the exit code.
int runProgram(int argc, char** argv, ProgramFactory factory);

struct RunOptions {
    // Called once, as soon as the first window has been drawn on the screen
    // (start-up timing).
    std::function<void()> whenShown;
};
int runProgram(int argc, char** argv, ProgramFactory factory, const RunOptions& options);

}  // namespace shell::qt
