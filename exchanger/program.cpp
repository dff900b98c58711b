// Tamsolt: main window, start-up and the windows every form shares.
#include "exchanger/forms.h"
#include "exchanger/shell_tube.h"

#include "shell/core/common.h"

namespace exchanger {

namespace {

class Tamsolt : public shell::Program {
public:
    explicit Tamsolt(shell::Ui& ui) : Program(kTitle, ui) {}

    // The start-up form Form1 is a child of MDIForm1: the main window opens
    // first, and its Load shows the introduction.
    void start() override
    {
        show("MDIForm1");
        show("Form1");
    }
};

}  // namespace

void returnToIntro(shell::Form& form)
{
    shell::Program& p = form.program();
    const std::string name = form.name();
    p.show("MDIForm1");
    p.show("Form1");
    p.hide(name);
}

std::unique_ptr<shell::Form> makeMainWindow(shell::Program& program)
{
    using namespace shell;
    FormSpec spec;
    spec.name = "MDIForm1";
    spec.caption = "Heat Exchanger";
    spec.kind = WindowKind::Main;
    spec.width = 11700;
    spec.height = 9900;
    spec.back = Rgb{192, 255, 255};
    spec.maximized = true;  // the rating form is larger than a small screen's frame
    spec.controls = {
        menu("CDoublepipe", "Double Pipe"),
        menuItem("CDoublepipe", "CDoubbare", "Bare Tube "),
        menuItem("CDoublepipe", "CDoubfin", "Finned Tube"),
        menu("CDetails", "Project Details"),
        menuItem("CDetails", "CProject", "Project"),
    };
    auto form = std::make_unique<Form>(program, std::move(spec));
    Form* f = form.get();
    Program& p = program;
    f->onLoad([&p] { p.show("Form1"); });
    // A rating form comes up in front and the introduction goes.
    f->onClick("CDoubbare", [&p] {
        p.show("Form2");
        p.hide("Form1");
    });
    f->onClick("CDoubfin", [&p] {
        p.show("Form3");
        p.hide("Form1");
    });
    f->onClick("CProject", [&p] { p.show("Project"); });
    return form;
}

std::unique_ptr<shell::Program> makeProgram(shell::Ui& ui)
{
    auto p = std::make_unique<Tamsolt>(ui);
    p->define("MDIForm1", makeMainWindow);
    p->define("Form1", makeIntroForm);
    p->define("Project", [](shell::Program& pr) { return shell::makeProjectForm(pr, shell::WindowKind::TopLevel); });
    p->define("ThermalCond", makeThermalCondTable);
    p->define("Form2", makeBareTubeForm);
    p->define("Form3", makeFinnedTubeForm);
    p->define("Form4", makeShellTubeForm);
    p->define("TubeCount", makeSquarePitchTable);
    p->define("TriPitch", makeTriangularPitchTable);
    p->define("Fins", makeFinsPicture);
    return p;
}

}  // namespace exchanger

std::unique_ptr<shell::Program> makeTamsoltProgram(shell::Ui& ui) { return exchanger::makeProgram(ui); }
