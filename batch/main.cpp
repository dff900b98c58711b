/*
 * Runs the Qt shell with makeDorvaneProgram as the program factory.
 */
#include "shell/qt/app.h"

std::unique_ptr<shell::Program> makeDorvaneProgram(shell::Ui&);

int main(int argc, char** argv) { return shell::qt::runProgram(argc, argv, &makeDorvaneProgram); }
