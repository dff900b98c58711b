// The gas-line form `Form3`, the two-phase form `Form4` and the overall
// heat-transfer dialog `Heattransfer`, as far as the main window and the
// pipe-size dialog reach into them: captions, the switch captions that the
// menu items set, the boxes the hand-backs write, and their openers.
// Their calculations belong to the gas-line and two-phase line forms.
#pragma once

#include <memory>

#include "shell/core/form.h"
#include "shell/core/program.h"

namespace hydraulics {

std::unique_ptr<shell::Form> makeTwoPhaseForm(shell::Program& program);

}  // namespace hydraulics
