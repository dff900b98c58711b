// Calbrek: main window, start-up, project details and about box.
#include "flare/program.h"

#include "flare/flare_form.h"
#include "shell/core/common.h"

namespace flare {

using namespace shell;

namespace {

class Calbrek : public Program {
public:
    explicit Calbrek(Ui& ui) : Program(kTitle, ui) {}

    // The start-up form Form1 is a child of MDIForm1: the main window opens
    // first and its Load shows the flare form.
    void start() override
    {
        show("MDIForm1");
        show("Form1");
    }
};

}  // namespace

std::unique_ptr<Form> makeMainWindow(Program& program)
{
    FormSpec spec;
    spec.name = "MDIForm1";
    spec.caption = kTitle;
    spec.kind = WindowKind::Main;
    spec.width = 10470;
    spec.height = 10290;
    spec.back = Rgb{192, 255, 255};
    spec.maximized = true;
    spec.controls = {
        menu("CDetails", "Project Details"),
        // The main window's own Project item does nothing; the form's opens the dialog.
        menuItem("CDetails", "CProject", "Project"),
    };
    auto form = std::make_unique<Form>(program, std::move(spec));
    Program& p = program;
    form->onLoad([&p] { p.show("Form1"); });
    return form;
}

std::unique_ptr<Form> makeHelpBox(Program& program)
{
    return makeAboutBox(program, {.title = "Flare Stack", .layout = AboutLayout::Compact});
}

std::unique_ptr<Program> makeProgram(Ui& ui)
{
    auto p = std::make_unique<Calbrek>(ui);
    p->define("MDIForm1", makeMainWindow);
    p->define("Form1", makeFlareForm);
    p->define("Help", makeHelpBox);
    p->define("Project", [](Program& pr) { return makeProjectForm(pr, WindowKind::TopLevel); });
    return p;
}

}  // namespace flare

std::unique_ptr<shell::Program> makeCalbrekProgram(shell::Ui& ui) { return flare::makeProgram(ui); }
