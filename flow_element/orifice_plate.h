// Orifice-plate sizing on the model of Form2, for tests and benchmarks.
#pragma once

#include "shell/core/form.h"

namespace flow_element {

void calculateOrificePlate(shell::Form& form);
// The U95 accuracy at the design and minimum flow, from the unrounded boxes.
void calculateAccuracy(shell::Form& form);

}  // namespace flow_element
