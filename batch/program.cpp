// Dorvane: main window, start-up and the project details dialog.
#include "batch/forms.h"

#include "shell/core/common.h"

namespace batch {

namespace {

class Dorvane : public shell::Program {
public:
    explicit Dorvane(shell::Ui& ui) : Program(kTitle, ui) {}

    // The main window opens; its Load shows the notes. Nothing else opens.
    void start() override { show("MDIForm1"); }
};

}  // namespace

std::unique_ptr<shell::Form> makeMainWindow(shell::Program& program)
{
    using namespace shell;
    FormSpec spec;
    spec.name = "MDIForm1";
    spec.caption = "Dorvane";
    spec.kind = WindowKind::Main;
    spec.width = 13500;
    spec.height = 9900;
    spec.maximized = true;  // the notes and the form are nearly as large as a screen
    spec.controls = {
        menu("CBatch", "Dorvane"),
        menuItem("CBatch", "CCalculation", "Calculation"),
        menu("CDetails", "Project Details"),
        menuItem("CDetails", "CProject", "Project"),
    };
    auto form = std::make_unique<Form>(program, std::move(spec));
    Program& p = program;
    form->onLoad([&p] { p.show("Form1"); });
    form->onClick("CCalculation", [&p] { p.show("Form2"); });
    form->onClick("CProject", [&p] { p.show("Project"); });
    return form;
}

std::unique_ptr<shell::Program> makeProgram(shell::Ui& ui)
{
    auto p = std::make_unique<Dorvane>(ui);
    p->define("MDIForm1", makeMainWindow);
    p->define("Form1", makeIntroForm);
    p->define("Form2", makeBatchForm);
    p->define("Project", [](shell::Program& pr) { return shell::makeProjectForm(pr, shell::WindowKind::TopLevel); });
    return p;
}

}  // namespace batch

std::unique_ptr<shell::Program> makeDorvaneProgram(shell::Ui& ui) { return batch::makeProgram(ui); }
