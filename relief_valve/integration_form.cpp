// Form9: relief valve by the integration method. Its Exit item is Ctrl+Y.
#include "relief_valve/forms.h"
#include "relief_valve/stub_form.h"

namespace relief_valve {

std::unique_ptr<shell::Form> makeIntegrationForm(shell::Program& program)
{
    return makeStubCalcForm(program,
                            {"Form9", "PRV Design - Integration Method - Rev C", "", "Command1", "Ctrl+Y"});
}

}  // namespace relief_valve
