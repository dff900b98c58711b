// Restriction-orifice sizing on the model of Form3, for tests and benchmarks.
#pragma once

#include "shell/core/form.h"

namespace flow_element {

void calculateRestrictionOrifice(shell::Form& form);

}  // namespace flow_element
