// The separator program, reporting when its first window has been drawn.
#include "shell/qt/app.h"
#include "startup_probe.h"
std::unique_ptr<shell::Program> makeSeparatorProgram(shell::Ui&);
int main(int argc, char** argv)
{
    return shell::qt::runProgram(argc, argv, &makeSeparatorProgram, {.whenShown = reportShownAndQuit});
}
