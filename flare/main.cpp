/*
 * Hands the Calbrek program factory to the Qt shell's runner.
 */
#include "shell/qt/app.h"

std::unique_ptr<shell::Program> makeCalbrekProgram(shell::Ui&);

int main(int argc, char** argv) { return shell::qt::runProgram(argc, argv, &makeCalbrekProgram); }
