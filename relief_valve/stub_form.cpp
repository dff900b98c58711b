/*
 * Builds a placeholder calculation form from a StubFormSpec with a title label, Cancel, an orifice
 * button and the shared calculation menus. Cancel and File > Exit return to the introduction, and
 * the orifice button opens the Orifice window.
 */
#include "relief_valve/stub_form.h"

#include "relief_valve/forms.h"
#include "shell/core/common.h"

namespace relief_valve {

std::unique_ptr<shell::Form> makeStubCalcForm(shell::Program& program, const StubFormSpec& stub)
{
    using namespace shell;
    FormSpec spec;
    spec.name = stub.name;
    spec.caption = stub.caption;
    spec.kind = WindowKind::Child;
    spec.width = 12600;
    spec.height = 8070;
    spec.back = Rgb{255, 255, 255};
    spec.controls = {
        label("Label1", stub.title, 960, 120, 4455, 255).boldFont().centered(),
        button("cancel", "Cancel", 7200, 120, 975, 375),
        button(stub.orificeButton, "Orifice Size", 9360, 120, 1215, 375),
    };
    CalcMenuCaptions menus;
    // Only the Exit shortcut is taken from the spec; the other menu captions keep their defaults.
    menus.exitKey = stub.exitKey;
    append(spec.controls, calcMenus(menus));
    auto form = std::make_unique<Form>(program, std::move(spec));
    Form* f = form.get();
    f->onClick("cancel", [f] { returnToIntro(*f); });
    f->onClick("CExit", [f] { returnToIntro(*f); });
    f->onClick(stub.orificeButton, [f] { f->program().show("Orifice"); });
    return form;
}

}  // namespace relief_valve
