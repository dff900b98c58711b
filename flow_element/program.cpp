// Morlune: main window, start-up, introduction, about box, and the
// pipe-size dialog's hand-back into both calculation forms.
#include "flow_element/forms.h"

#include "dialogs/pipe_size_dialog.h"
#include "shell/core/common.h"
#include "shell/core/numtext.h"

namespace flow_element {

using namespace shell;

namespace {

// Program subclass whose only addition is the start-up form; every form it can show is registered
// by name in makeProgram.
class Morlune : public Program {
public:
    explicit Morlune(Ui& ui) : Program(kTitle, ui) {}

    // Form1 is a child of MDIForm1: the main window opens first, and its
    // Load shows the introduction.
    void start() override { show("MDIForm1"); }
};

// Text colours for the introduction: red for the design options, blue for the procedure steps,
// black for the PROCEDURE heading.
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

// The inside diameter goes into both calculation forms, whichever opened
// the dialog; a form never shown is created hidden by the write.
void pipeSizeHandBack(Form& dialog)
{
    Program& p = dialog.program();
    // Both writes use the same dialog text rounded to three decimals, so Form2 and Form3 always
    // receive identical diameters.
    p.form("Form2").setText("pipeDia", formatResultText(dialog.text("pipeId"), "0.000"));
    p.form("Form3").setText("pipeDia", formatResultText(dialog.text("pipeId"), "0.000"));
}

}  // namespace

// Cancel handler of a calculation form. The form's name goes into a local string before any show
// or hide. The main window and introduction are shown before the calling form is hidden.
void returnToIntro(Form& form)
{
    Program& p = form.program();
    const std::string name = form.name();
    p.show("MDIForm1");
    p.show("Form1");
    p.hide(name);
}

// Builds the maximized main window and its menu bar. Each item's click handler shows one
// calculation form, or the project or help window.
std::unique_ptr<Form> makeMainWindow(Program& program)
{
    FormSpec spec;
    spec.name = "MDIForm1";
    spec.caption = "Morlune Rev B12";
    spec.kind = WindowKind::Main;
    spec.width = 11520;
    spec.height = 7200;
    spec.back = Rgb{192, 255, 255};
    spec.maximized = true;
    spec.controls = {
        menu("COrifice", "Flow Element"),
        menuItem("COrifice", "CCorner", "Orifice Corner Taps"),
        menuItem("COrifice", "CFlange", "Orifice Flange Taps"),
        menuItem("COrifice", "CDtaps", "Orifice 1d 1/2d Taps"),
        menu("CVenturi", "Restriction Orifice"),
        menuItem("CVenturi", "CRestriction", "Restriction orifice"),
        menu("CProject", "Project"),
        menuItem("CProject", "CDetails", "Project Details"),
        menu("CHelp1", "Help"),
        menuItem("CHelp1", "CHelp", "Help"),
    };
    auto form = std::make_unique<Form>(program, std::move(spec));
    Form* f = form.get();
    // The handlers capture the Program by reference, so the Program must outlive this form and its
    // handlers.
    Program& p = program;
    f->onLoad([&p] { p.show("Form1"); });
    // Show the form, hide the introduction, then tell the form its tapping.
    auto tapping = [f, &p](const char* item, const char* code, const char* words) {
        f->onClick(item, [&p, code, words] {
            p.show("Form2");
            p.hide("Form1");
            // Label26 receives the tapping code (Type1, Type2 or Type3) and Label40 the words for
            // the user.
            p.form("Form2").setText("Label26", code);
            p.form("Form2").setText("Label40", words);
        });
    };
    // code and words are string literals, so the captured pointers stay valid for as long as the
    // handlers exist.
    tapping("CCorner", "Type1", "Orifice Corner Taps");
    tapping("CFlange", "Type2", "Orifice Flange Taps");
    tapping("CDtaps", "Type3", "Orifice 1d 1/2d Taps");
    // The restriction orifice sets no tapping text, because Form3 shows a fixed design type.
    f->onClick("CRestriction", [&p] {
        p.show("Form3");
        p.hide("Form1");
    });
    // Project and Help open on top without hiding the introduction.
    f->onClick("CDetails", [&p] { p.show("Project"); });
    f->onClick("CHelp", [&p] { p.show("Help"); });
    return form;
}

std::unique_ptr<Form> makeIntroForm(Program& program)
{
    // red takes position and width per label; blue fixes x at 600 and width at 8000 and varies
    // only y. Every label is 255 high.
    auto red = [](std::string name, std::string text, int x, int y, int w) {
        return label(std::move(name), std::move(text), x, y, w, 255).fg(kRed);
    };
    auto blue = [](std::string name, std::string text, int y) {
        return label(std::move(name), std::move(text), 600, y, 8000, 255).fg(kBlue);
    };
    FormSpec spec;
    spec.name = "Form1";
    spec.caption = "Design of Flow Element - Rev B";
    spec.kind = WindowKind::Child;
    spec.width = 9000;
    spec.height = 6600;
    spec.back = Rgb{255, 255, 255};
    spec.controls = {
        red("Label1", "This program has been developed to design Flow Elements and Restriction Orifice", 240, 120, 8520)
            .boldFont(),
        red("Label2", "FLOW ELEMENT", 240, 600, 3000).boldFont(),
        red("Label3", "Following design options are available", 240, 900, 6000),
        red("Label4", "= Orifice Corner Taps (for the design of flow element)", 840, 1200, 7000),
        red("Label5", "= Orifice Flange Taps (for the design of flow element)", 840, 1500, 7000),
        red("Label6", "= Orifice 1d 1/2d Taps (for the design of flow element)", 840, 1800, 7000),
        red("Label7", "RESTRICTION ORIFICE", 240, 2280, 3000).boldFont(),
        red("Label8", "= Restriction Orifice (for high differential pressure and critical flow)", 840, 2580, 7500),
        line("Line1", 0, 3000, 9000, 3000),
        line("Line2", 0, 3060, 9000, 3060),
        label("Label9", "PROCEDURE", 240, 3240, 3000, 255).boldFont().fg(kBlack),
        blue("Label10", "1.  Enter project details through Project Details menu.", 3600),
        blue("Label11", "2.  Select type of flow element.", 3900),
        blue("Label12", "3.  Select proper unit (default unit is SI)", 4200),
        blue("Label13", "4.  Select fluid state (default state is liquid)", 4500),
        blue("Label14", "5.  Enter values (frame INPUT DETAILS) use Tab key for data entry.", 4800),
        blue("Label15", "6.  A sub dialog (Get Pipe Dia) has been added to get pipe ID", 5100),
        blue("Label16", "7.  After data entry, press Calculate", 5400),
        blue("Label17", "8.  File menu will allow to Open, Save and Print a file.", 5700),
    };
    return std::make_unique<Form>(program, std::move(spec));
}

std::unique_ptr<Form> makeHelpBox(Program& program)
{
    // The help entry is the shared about box, given this title.
    return makeAboutBox(program, {.title = "Flow Element Design - Rev B"});
}

// Registers each form factory under the name used by show and form calls elsewhere, for example
// "Form2" and "Form3" in pipeSizeHandBack. A misspelt name here breaks those lookups.
std::unique_ptr<Program> makeProgram(Ui& ui)
{
    auto p = std::make_unique<Morlune>(ui);
    p->define("MDIForm1", makeMainWindow);
    p->define("Form1", makeIntroForm);
    p->define("Form2", makeOrificePlateForm);
    p->define("Form3", makeRestrictionOrificeForm);
    p->define("Help", makeHelpBox);
    // The project form is built as a top-level window, unlike the child calculation forms.
    p->define("Project", [](Program& pr) { return makeProjectForm(pr, WindowKind::TopLevel); });
    // The pipe-size dialog is handed pipeSizeHandBack, so its result lands in both calculation
    // forms.
    p->define("Diameter", [](Program& pr) { return dialogs::makePipeSizeDialog(pr, pipeSizeHandBack); });
    p->define("Expansion", makeExpansionTable);
    p->define("Gasket", makeGasketTable);
    p->define("stress", makeStressTable);
    return p;
}

}  // namespace flow_element

std::unique_ptr<shell::Program> makeMorluneProgram(shell::Ui& ui) { return flow_element::makeProgram(ui); }
