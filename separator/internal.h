// Factories of the separator forms that program.cpp assembles.
#pragma once

#include <memory>

#include "shell/core/form.h"
#include "shell/core/program.h"

namespace separator {

std::unique_ptr<shell::Form> makeMainWindow(shell::Program& program);
std::unique_ptr<shell::Form> makeIntroduction(shell::Program& program);
std::unique_ptr<shell::Form> makeAbout(shell::Program& program);

// Picture windows of the three-phase configurations.
std::unique_ptr<shell::Form> makeFloodedWeirPicture(shell::Program& program);
std::unique_ptr<shell::Form> makeNonfloodedWeirPicture(shell::Program& program);
std::unique_ptr<shell::Form> makeBootPicture(shell::Program& program);

// The other forms.
// the rest of the program relies on (K value, key unit label, lengths,
// navigation).
std::unique_ptr<shell::Form> makeForm1(shell::Program& program);
std::unique_ptr<shell::Form> makeForm3(shell::Program& program);
std::unique_ptr<shell::Form> makeForm4(shell::Program& program);
std::unique_ptr<shell::Form> makeForm6(shell::Program& program);
std::unique_ptr<shell::Form> makeForm7(shell::Program& program);
std::unique_ptr<shell::Form> makeForm8(shell::Program& program);
std::unique_ptr<shell::Form> makeForm9(shell::Program& program);
std::unique_ptr<shell::Form> makeConstant(shell::Program& program);
std::unique_ptr<shell::Form> makeRetention(shell::Program& program);

}  // namespace separator
