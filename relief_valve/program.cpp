// Quenrid: main window, start-up and the windows every form shares.
#include "relief_valve/forms.h"

#include "correlations/relief_valve.h"

#include "relief_valve/superheat_tables.h"
#include "shell/core/common.h"

namespace relief_valve {

namespace {

// Program whose start opens the main window and then the introduction form by name; the forms
// themselves come from the factories that makeProgram registers.
class Quenrid : public shell::Program {
public:
    explicit Quenrid(shell::Ui& ui) : Program(kTitle, ui) {}

    // The start-up form Form1 is a child of MDIForm1: the main window opens
    // first, and its Load shows the introduction.
    void start() override
    {
        show("MDIForm1");
        show("Form1");
    }
};

}  // namespace

// Applies the display pattern unless the box holds the not-applicable text, so results that a
// failed orifice choice set to N/A keep that text through the rounding steps.
void reformatResult(shell::Form& form, std::string_view box, std::string_view pattern)
{
    if (form.text(box) == correlations::kNotApplicable) return;
    form.reformat(box, pattern);
}

// Print settings the reports share: font size 9, the standard grid, and the date line at vertical
// position 15300.
shell::ReportStyle reportStyle()
{
    shell::ReportStyle s;
    s.fontSize = 9;
    s.grid = shell::GridKind::Standard;
    s.dateLineY = 15300;
    return s;
}

// Writes the heading lines every report starts with at y 1000, 1250 and 1500: column titles, then
// the form's description and tag boxes. A form's own rows must therefore start below 1500;
// SteamForm starts at 1750.
void reportHeading(shell::Sheet& s, const shell::Form& form)
{
    s.at(0, 1000).tab(15).text("DESCRIPTION").tab(60).text("UNIT").tab(85).text("VALUE");
    s.newLine();
    s.at(0, 1250).tab(15).text("Description").tab(60).text(form.text("description"));
    s.newLine();
    s.at(0, 1500).tab(15).text("PRV number ").tab(60).text(form.text("tag1"));
    s.newLine();
}

// Shows the main window and the introduction, then hides the calling form under the name read at
// the start. Cancel and File > Exit of the steam and stub forms both end here.
void returnToIntro(shell::Form& form)
{
    shell::Program& p = form.program();
    const std::string name = form.name();
    p.show("MDIForm1");
    p.show("Form1");
    p.hide(name);
}

// Looks up the standard orifice for the area in areaBox within one column and writes its letter,
// its area and the flow it passes. When selectOrifice finds no row, the letter label gets
// exceedsText and both output boxes get the not-applicable text.
void chooseOrifice(shell::Form& form, std::string_view areaBox, correlations::OrificeColumn column,
                   std::string_view letterLabel, std::string_view areaOut, std::string_view flowOut,
                   const char* exceedsText)
{
    namespace rv = correlations;
    const auto row = rv::selectOrifice(form.num(areaBox), column);
    if (!row) {
        form.setText(letterLabel, exceedsText);
        form.setText(areaOut, rv::kNotApplicable);
        form.setText(flowOut, rv::kNotApplicable);
        return;
    }
    const rv::OrificeRow& r = rv::orificeTable()[static_cast<size_t>(*row)];
    form.setText(letterLabel, rv::orificeName(r));
    form.setText(areaOut, rv::orificeAreaText(r, column));
    // Reads areaOut back after it was written on the line above, so the flow uses the orifice's
    // listed area together with the mass flow and the required area.
    form.setFull(flowOut, rv::maximumFlow(form.num(areaOut), form.num("massflow"), form.num(areaBox)));
}

// Builds the maximized main window, whose menus open the calculation forms, the project details
// and help. The handlers hold the program by reference.
std::unique_ptr<shell::Form> makeMainWindow(shell::Program& program)
{
    using namespace shell;
    FormSpec spec;
    spec.name = "MDIForm1";
    spec.caption = "Design of PRV - Rev C";
    spec.kind = WindowKind::Main;
    spec.width = 9645;
    spec.height = 7455;
    spec.back = Rgb{192, 255, 255};
    spec.maximized = true;  // the forms are larger than the designed client area
    spec.controls = {
        menu("CLiq", "Liquid"),
        menuItem("CLiq", "CLiquid", "Liquid"),
        menu("CVap", "Vapour"),
        menuItem("CVap", "CVapour", "Vapour"),
        menu("CStm", "Steam"),
        menuItem("CStm", "CSteam", "Steam"),
        menu("CTwo", "Two Phase"),
        menuItem("CTwo", "CType1", "Type1"),
        menuItem("CTwo", "CType2", "Type2"),
        menuItem("CTwo", "CType3", "Type3"),
        menu("CDetails", "Project Details"),
        menuItem("CDetails", "CProject", "Project"),
        menu("CHelp1", "Help"),
        menuItem("CHelp1", "CHelp", "Help", "Ctrl+H"),
    };
    auto form = std::make_unique<Form>(program, std::move(spec));
    Form* f = form.get();
    Program& p = program;
    f->onLoad([&p] { p.show("Form1"); });

    // A calculation form comes up in front and the introduction goes.
    auto opens = [f, &p](const char* item, const char* target) {
        f->onClick(item, [&p, target] {
            p.show(target);
            p.hide("Form1");
        });
    };
    // Handled apart from opens because, after showing Form5, it also overwrites Form5's title
    // label.
    f->onClick("CLiquid", [&p] {
        p.show("Form5");
        p.hide("Form1");
        p.form("Form5").setText("Label1", "PRV SIZING FOR LIQUID RELIEF - REV B");
    });
    opens("CVapour", "Form6");
    opens("CSteam", "Form7");
    opens("CType1", "Form3");
    opens("CType2", "Form2");
    opens("CType3", "Form9");
    // Project and Help open on top without hiding the introduction.
    f->onClick("CProject", [&p] { p.show("Project"); });
    f->onClick("CHelp", [&p] { p.show("Help"); });
    return form;
}

std::unique_ptr<shell::Form> makeHelpBox(shell::Program& program)
{
    return shell::makeAboutBox(program, {.title = "PRV Design - Rev C", .titleLeft = 1800});
}

// Registers one factory per form name; these names must match the ones passed to show, hide and
// form elsewhere.
std::unique_ptr<shell::Program> makeProgram(shell::Ui& ui)
{
    auto p = std::make_unique<Quenrid>(ui);
    p->define("MDIForm1", makeMainWindow);
    p->define("Form1", makeIntroForm);
    p->define("Help", makeHelpBox);
    p->define("Orifice", makeOrificeWindow);
    p->define("Project", [](shell::Program& pr) { return shell::makeProjectForm(pr, shell::WindowKind::TopLevel); });
    p->define("Form6", makeVapourForm);
    p->define("Form5", makeLiquidForm);
    p->define("Form7", makeSteamForm);
    p->define("Form4", makeSuperheatTableLow);
    p->define("Form8", makeSuperheatTableHigh);
    p->define("Form3", makeTwoPhaseType1Form);
    p->define("Form2", makeTwoPhaseType2Form);
    p->define("Form9", makeIntegrationForm);
    return p;
}

}  // namespace relief_valve

std::unique_ptr<shell::Program> makeQuenridProgram(shell::Ui& ui) { return relief_valve::makeProgram(ui); }
