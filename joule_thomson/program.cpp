// Ventrix: main window, start-up, about box and project details dialog.
#include "joule_thomson/forms.h"

#include "shell/core/common.h"

namespace joule_thomson {

namespace {

class Ventrix : public shell::Program {
public:
    explicit Ventrix(shell::Ui& ui) : Program(kTitle, ui) {}

    // The main window has no load step; the calculation form is the
    // start-up form and opens inside it.
    void start() override
    {
        show("MDIForm1");
        show("Form1");
    }
};

constexpr shell::Rgb kWhite{255, 255, 255};

}  // namespace

shell::ReportStyle reportStyle()
{
    shell::ReportStyle s;
    s.fontSize = 9;
    s.grid = shell::GridKind::Standard;
    s.dateLineY = 15300;
    return s;
}

std::unique_ptr<shell::Form> makeMainWindow(shell::Program& program)
{
    using namespace shell;
    FormSpec spec;
    spec.name = "MDIForm1";
    spec.caption = "Ventrix - A14";
    spec.kind = WindowKind::Main;
    spec.width = 4680;
    spec.height = 3090;
    spec.left = 60;
    spec.top = 750;
    spec.maximized = true;
    spec.movable = false;
    spec.back = kWhite;
    spec.controls = {
        menu("CVtx", "Ventrix"),
        menuItem("CVtx", "CVentrix", "Ventrix"),
        menu("CDetails", "Project Details"),
        menuItem("CDetails", "CProject", "Project"),
    };
    auto form = std::make_unique<Form>(program, std::move(spec));
    Program& p = program;
    // These items bring back the calculation form (closed with its close
    // box, it is created afresh) and the project details dialog.
    form->onClick("CVentrix", [&p] { p.show("Form1"); });
    form->onClick("CProject", [&p] { p.show("Project"); });
    return form;
}

std::unique_ptr<shell::Form> makeHelpBox(shell::Program& program)
{
    return shell::makeAboutBox(program, {.title = "Joule Thomson Calculation - Rev A",
                                         .titleLeft = 840,
                                         .titleWidth = 4575,
                                         .lineNames = {"Label3", "Label4", "Label5"},
                                         .lineWidths = {3015, 1215, 1695},
                                         .linePoints = 8.25,
                                         .sizable = true});
}

std::unique_ptr<shell::Program> makeProgram(shell::Ui& ui)
{
    auto p = std::make_unique<Ventrix>(ui);
    p->define("MDIForm1", makeMainWindow);
    p->define("Form1", makeJouleThomsonForm);
    p->define("Help", makeHelpBox);
    // OK returns to the calculation form, from which the dialog is opened.
    p->define("Project", [](shell::Program& pr) {
        return shell::makeProjectForm(pr, shell::WindowKind::TopLevel, "Form1", "MDIForm1");
    });
    return p;
}

}  // namespace joule_thomson

std::unique_ptr<shell::Program> makeVentrixProgram(shell::Ui& ui) { return joule_thomson::makeProgram(ui); }
