// `Form5`: the unfinished split-flow form (an input table for four pipe
// sections and a list of split configurations, no calculation) and its
// sketch window `Split13`. Only `showSplitFlow` opens the form, and nothing
// calls it.
#pragma once

#include <memory>

#include "shell/core/form.h"
#include "shell/core/program.h"

namespace hydraulics {

std::unique_ptr<shell::Form> makeSplitFlowForm(shell::Program& program);
std::unique_ptr<shell::Form> makeSplitSketch(shell::Program& program);

// The main window's way to the split-flow form: show it, hide the introduction.
void showSplitFlow(shell::Program& program);

}  // namespace hydraulics
