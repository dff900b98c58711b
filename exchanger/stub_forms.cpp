// The finned-tube double-pipe form (Form3) and the shell-and-tube form
// (Form4) before their ratings are in place: caption, title and the way
// back to the main window.
#include "exchanger/forms.h"

#include "shell/core/common.h"

namespace exchanger {

// Builds Form3 with only a bold title and a Cancel button; Cancel and the menu's CExit both lead
// back to the introduction.
std::unique_ptr<shell::Form> makeFinnedTubeForm(shell::Program& program)
{
    using namespace shell;
    FormSpec spec;
    spec.name = "Form3";
    spec.caption = "Finned Tube Double Pipe Exchanger A";
    spec.kind = WindowKind::Child;
    spec.width = 11460;
    spec.height = 9150;
    spec.controls = {
        label("Label1", "RATING OF FINNED TUBE DOUBLE PIPE HEAT EXCHANGER", 240, 120, 6975, 255).boldFont(),
        button("Cancel", "Cancel", 9600, 120, 975, 375),
    };
    // The menu controls go after the form's own controls; CExit, handled below, is not in the list
    // above, so it must come from calcMenus().
    append(spec.controls, calcMenus());
    auto form = std::make_unique<Form>(program, std::move(spec));
    // The raw pointer stays valid after the unique_ptr is returned, since moving the unique_ptr
    // does not move the Form it owns.
    Form* f = form.get();
    f->onClick("Cancel", [f] { returnToIntro(*f); });
    f->onClick("CExit", [f] { returnToIntro(*f); });
    return form;
}

std::unique_ptr<shell::Form> makeShellTubeForm(shell::Program& program)
{
    using namespace shell;
    FormSpec spec;
    spec.name = "Form4";
    spec.caption = "Shell and Tube Exchanger";
    spec.kind = WindowKind::Child;
    spec.width = 11460;
    spec.height = 9150;
    spec.controls = {
        button("Cancel", "Cancel", 9600, 120, 975, 375),
    };
    append(spec.controls, calcMenus());
    auto form = std::make_unique<Form>(program, std::move(spec));
    Form* f = form.get();
    f->onClick("Cancel", [f] { returnToIntro(*f); });
    // Unlike Form3, CExit here calls returnToMain while Cancel calls returnToIntro.
    f->onClick("CExit", [f] { returnToMain(*f); });
    return form;
}

}  // namespace exchanger
