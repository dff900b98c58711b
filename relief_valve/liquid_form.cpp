// Form5: relief valve for liquid service. Its title label stays blank until
// the main window's Liquid item sets it.
#include "relief_valve/forms.h"
#include "relief_valve/stub_form.h"

namespace relief_valve {

std::unique_ptr<shell::Form> makeLiquidForm(shell::Program& program)
{
    return makeStubCalcForm(program, {"Form5", "PRV design for liquid flow - Rev C", "", "Command1"});
}

}  // namespace relief_valve
