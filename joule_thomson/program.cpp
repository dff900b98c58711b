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
    using namespace shell;
    FormSpec spec;
    spec.name = "Help";
    spec.caption = "Help";
    spec.kind = WindowKind::TopLevel;
    spec.width = 6015;
    spec.height = 2955;
    spec.sizable = true;
    const std::string sans = "MS Sans Serif";
    spec.controls = {
        label("Label1", "Joule Thomson Calculation - Rev A", 840, 120, 4575, 375).font(sans, 12).boldFont(),
        label("Label3", "For additional information and feed back", 1200, 2040, 3015, 255).font(sans, 8.25),
        label("Label4", "please contact", 2160, 2280, 1215, 255).font(sans, 8.25),
        label("Label5", "process.suite@example.com", 1920, 2520, 1695, 255).font(sans, 8.25),
    };
    return std::make_unique<Form>(program, std::move(spec));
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
