// Form3: two-phase relief valve, type 1 (subcooled liquid that flashes).
#include "relief_valve/forms.h"
#include "relief_valve/stub_form.h"

namespace relief_valve {

std::unique_ptr<shell::Form> makeTwoPhaseType1Form(shell::Program& program)
{
    return makeStubCalcForm(program, {"Form3", "Two Phase PRV design - Type 1 - Rev C", "", "Command1"});
}

}  // namespace relief_valve
