// Form2: two-phase relief valve, type 2 (every other two-phase inlet).
#include "relief_valve/forms.h"
#include "relief_valve/stub_form.h"

namespace relief_valve {

std::unique_ptr<shell::Form> makeTwoPhaseType2Form(shell::Program& program)
{
    return makeStubCalcForm(program, {"Form2", "Two Phase PRV design - Type 2 - Rev C", "", "Command1"});
}

}  // namespace relief_valve
