/*
 * Starts Ventrix by handing its program factory to the Qt shell runner.
 */
#include "shell/qt/app.h"

std::unique_ptr<shell::Program> makeVentrixProgram(shell::Ui&);

int main(int argc, char** argv) { return shell::qt::runProgram(argc, argv, &makeVentrixProgram); }
