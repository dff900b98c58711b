// The separator program, quitting once its first window has been drawn.
#include "shell/qt/app.h"
std::unique_ptr<shell::Program> makeSeparatorProgram(shell::Ui&);
int main(int argc, char** argv)
{
    return shell::qt::runProgram(argc, argv, &makeSeparatorProgram, {.quitWhenShown = true});
}
