/*
 * Builds the hydraulics program by registering a factory for each named form and by defining the
 * main window and the introduction. The main window's menu handlers show a calculation form and
 * hide the introduction. For the gas-line and two-phase forms they also rewrite captions, so one
 * form serves two modes. The pipe-size dialog gets a hand-back function that copies the chosen
 * diameters into every line form and the heat-transfer dialog. Forms reach each other only by the
 * names registered in `makeProgram`.
 */
#include "hydraulics/hydraulics_program.h"

#include "dialogs/pipe_size_dialog.h"
#include "hydraulics/gas_line.h"
#include "hydraulics/heat_transfer.h"
#include "hydraulics/liquid_line.h"
#include "hydraulics/split_flow.h"
#include "hydraulics/table_windows.h"
#include "hydraulics/two_phase.h"
#include "shell/core/common.h"
#include "shell/core/numtext.h"

namespace hydraulics {

using namespace shell;

namespace {

// Program subclass that changes only the start-up order; everything else comes from `Program`.
class HydraulicsProgram : public Program {
public:
    explicit HydraulicsProgram(Ui& ui) : Program(kTitle, ui) {}
    // The start-up form `Form1` is a child window: the main window opens
    // first, and its Load shows the introduction.
    void start() override
    {
        show("MDIForm1");
        show("Form1");
    }
};

// OK of the pipe-size dialog: the inside diameter, to three decimals, into
// `pipeId` of every line form and of the heat-transfer dialog; the outside
// diameter into the heat-transfer dialog's `pipeOd`.
void pipeSizeHandBack(Form& d)
{
    Program& p = d.program();
    // The diameter is formatted once, and that one string goes to every target, so all four forms
    // show an identical value.
    const std::string id = formatResultText(d.text("pipeId"), "0.000");
    // Each target is looked up by name through `p.form`, so every name here must also be
    // registered in `makeProgram`; all four are.
    for (const char* target : {"Form2", "Form3", "Form4", "Heattransfer"}) p.form(target).setText("pipeId", id);
    // Only the heat-transfer dialog receives the outside diameter; the line forms get just
    // `pipeId`.
    p.form("Heattransfer").setText("pipeOd", formatResultText(d.text("pipeOd"), "0.000"));
}

}  // namespace

std::unique_ptr<Form> makeMainWindow(Program& program)
{
    FormSpec s;
    s.name = "MDIForm1";
    s.caption = "Hydraulics Ver 0104";
    s.kind = WindowKind::Main;
    s.width = 8145;
    s.height = 6315;
    // The liquid-line form is larger than the designed client area: open
    // maximized so it shows whole.
    s.maximized = true;
    // `menu` adds a top-level heading and `menuItem(parent, name, caption)` adds an entry under
    // it; the item names are what the `onClick` handlers below bind to.
    s.controls = {
        menu("CLiq", "Liquid"),
        menuItem("CLiq", "CLiquid", "Liquid"),
        menu("CVapor", "Vapour"),
        menuItem("CVapor", "CForward", "Forward"),
        menuItem("CVapor", "CBackward", "Backward"),
        menu("CTwophase", "Two Phase"),
        menuItem("CTwophase", "CBeggs", "Beggs and Brill"),
        menuItem("CTwophase", "CMuk", "Mukherjee and Brill"),
        menu("CDetails", "Project Details"),
        menuItem("CDetails", "CProject", "Project"),
        menu("CHelp1", "Help"),
        menuItem("CHelp1", "CHelp", "Help", "Ctrl+H"),
    };
    auto form = std::make_unique<Form>(program, std::move(s));
    Form* f = form.get();
    // The handlers capture a raw pointer to the program rather than the form, because they reach
    // the other forms by name; they rely on the program living as long as this form.
    Program* p = &program;
    f->onLoad([p] { p->show("Form1"); });
    // The liquid-line form is shown before the introduction is hidden, so a child window stays
    // visible throughout the switch.
    f->onClick("CLiquid", [p] {
        p->show("Form2");
        p->hide("Form1");
    });
    // Forward: inlet conditions known; Backward: outlet conditions known.
    auto gasLine = [p](bool forward) {
        p->show("Form3");
        p->hide("Form1");
        Form& g = p->form("Form3");
        g.setText("Label5", forward ? "Inlet pressure" : "Outlet pressure");
        g.setText("Label6", forward ? "Inlet temperature" : "Outlet temperature");
        g.setText("Label51", forward ? "Outlet pressure" : "Inlet pressure");
        g.setText("Label52", forward ? "Outlet temperature" : "Inlet temperature");
        g.setText("Label31", forward ? "Type1" : "Type2");
        // The heat-transfer dialog serves the forward march only; Forward gives the button back.
        g.setEnabled("heat", forward);
    };
    f->onClick("CForward", [gasLine] { gasLine(true); });
    f->onClick("CBackward", [gasLine] { gasLine(false); });
    // Same pattern for the two-phase form `Form4`: `Label3` gets "Type1" for Beggs and Brill or
    // "Type2" for Mukherjee and Brill, and `Label4` names the chosen correlation.
    auto twoPhase = [p](bool beggs) {
        p->show("Form4");
        p->hide("Form1");
        Form& t = p->form("Form4");
        t.setText("Label3", beggs ? "Type1" : "Type2");
        t.setText("Label4", beggs ? "Beggs and Brill" : "Mukherjee and Brill");
    };
    f->onClick("CBeggs", [twoPhase] { twoPhase(true); });
    f->onClick("CMuk", [twoPhase] { twoPhase(false); });
    f->onClick("CProject", [p] { p->show("Project"); });
    f->onClick("CHelp", [p] { p->show("Help"); });
    return form;
}

std::unique_ptr<Form> makeIntroduction(Program& program)
{
    FormSpec s;
    s.name = "Form1";
    s.caption = "Hydraulics RevB";
    s.width = 7275;
    s.height = 6435;
    // Headings in a narrow left column at x 120, texts at x 1320; the
    // procedure steps slightly indented under "PROCEDURE".
    s.controls = {
        label("Label1", "HYDRAULIC CALCULATION FOR LIQUID, VAPOR AND TWO PHASE FLOW", 120, 120, 7035, 255).boldFont(),
        label("Label2",
              "This program has been developed to calculate pressure drop for liquid, compressible fluid and "
              "two-phase fluid",
              120, 480, 7035, 435)
            .multi(),
        label("Label3", "LIQUID", 120, 1020, 1095, 255),
        label("Label4", "To calculate pressure drop for non-compressible fluid", 1320, 1020, 5835, 255),
        label("Label5", "VAPOUR", 120, 1380, 1095, 255),
        label("Label6", "Calculation can be done in forward and backward direction", 1320, 1380, 5835, 255),
        label("Label7", "=  In Forward calculation, pressure at the inlet of a pipe section is known", 1320, 1620, 5835,
              255),
        label("Label8", "=  In Backward calculation pressure at the outlet of a pipe section is known", 1320, 1860,
              5835, 255),
        label("Label9", "TWO-PHASE", 120, 2220, 1095, 255),
        label("Label10", "Calculation can be done using Beggs and Brill and Mukherjee and Brill correlations", 1320,
              2220, 5835, 435)
            .multi(),
        label("Label11",
              "= Beggs and Brill uses Beggs and Brill correlations and best used for horozontal and uphill "
              "configurations.",
              1320, 2700, 5835, 435)
            .multi(),
        label("Label12",
              "= Mukherjee and Brill uses Mukherjee and Brill correlations and best used for downhill configurations.",
              1320, 3180, 5835, 435)
            .multi(),
        line("Line1", 0, 3720, 7275, 3720),
        line("Line2", 0, 3780, 7275, 3780),
        label("Label13", "PROCEDURE", 120, 3900, 1335, 255).boldFont(),
        label("Label14", "1.  Enter project details through Project Details menu.", 480, 4200, 6675, 255),
        label("Label15", "2.  Select type of calculation", 480, 4470, 6675, 255),
        label("Label16", "3.  Select proper unit (default unit is SI)", 480, 4740, 6675, 255),
        label("Label17", "4.  Enter values (frame INPUT DETAILS) use tab key for data entry", 480, 5010, 6675, 255),
        label("Label18", "5.  A sub-dialog (Get Pipe ID) has been added to get pipe ID", 480, 5280, 6675, 255),
        label("Label19", "6.  After data entry, press Calculate", 480, 5550, 6675, 255),
        label("Label20", "7.  File menu will allow to Open, Save and Print a file", 480, 5820, 6675, 255),
    };
    return std::make_unique<Form>(program, std::move(s));
}

std::unique_ptr<Form> makeAbout(Program& program)
{
    return makeAboutBox(program, {.title = "Hydraulics", .layout = AboutLayout::Compact});
}

std::unique_ptr<Program> makeProgram(Ui& ui)
{
    // Each name passed to `define` is the key that `show`, `hide` and `form` use elsewhere; the
    // factory builds the form for that name.
    auto p = std::make_unique<HydraulicsProgram>(ui);
    p->define("MDIForm1", makeMainWindow);
    p->define("Form1", makeIntroduction);
    p->define("Help", makeAbout);
    // Project details use the shared project form, opened as a top-level window rather than a
    // child of the main window.
    p->define("Project", [](Program& pr) { return makeProjectForm(pr, WindowKind::TopLevel); });
    p->define("Form2", makeLiquidLineForm);
    p->define("Form3", makeGasLineForm);
    p->define("Form4", makeTwoPhaseLineForm);
    p->define("Form5", makeSplitFlowForm);
    p->define("Split13", makeSplitSketch);
    p->define("Heattransfer", makeHeatTransferDialog);
    // The pipe-size dialog is given `pipeSizeHandBack`, so its OK writes into the line forms and
    // the heat-transfer dialog.
    p->define("Diameter", [](Program& pr) { return dialogs::makePipeSizeDialog(pr, pipeSizeHandBack); });
    p->define("Rough1", makeRoughnessTable);
    p->define("valve", makeValveCvTable);
    return p;
}

}  // namespace hydraulics

// Entry point outside the namespace, for the executable and the test driver; it simply forwards to
// `hydraulics::makeProgram`.
std::unique_ptr<shell::Program> makeHydraulicsProgram(shell::Ui& ui) { return hydraulics::makeProgram(ui); }
