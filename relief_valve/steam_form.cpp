// Form7: relief valve for steam service.
#include "relief_valve/forms.h"
#include "relief_valve/stub_form.h"

namespace relief_valve {

std::unique_ptr<shell::Form> makeSteamForm(shell::Program& program)
{
    return makeStubCalcForm(program, {"Form7", "PRV SIZING FOR STEAM SERVICE - REV C", "", "Command3"});
}

}  // namespace relief_valve
