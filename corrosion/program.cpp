// Corrosion program: main window, start-up, model-limits page, about box
// and the pipe-size dialog's hand-back.
#include "corrosion/forms.h"

#include "dialogs/pipe_size_dialog.h"
#include "shell/core/common.h"
#include "shell/core/numtext.h"

namespace corrosion {

using namespace shell;

namespace {

// start() is its only override; all windows are added by name through define in makeProgram.
class CorrosionProgram : public Program {
public:
    // The title constant and the Ui are handed to the base Program unchanged.
    explicit CorrosionProgram(Ui& ui) : Program(kTitle, ui) {}

    // Form1 is the start-up form and a child of MDIForm1: the main window
    // opens first and its Load shows the model-limits page.
    void start() override
    {
        // The main window is shown before Form1, so its onLoad handler shows the model-limits page
        // Form2 first.
        show("MDIForm1");
        show("Form1");
    }
};

}  // namespace

// Reads the box's current text, reformats it with the pattern through formatResultText and writes
// it back. Callers first fill boxes with setFull, then cut them to display digits with this, for
// example pattern "0.000".
void roundBox(Form& form, std::string_view box, std::string_view pattern)
{
    form.setText(box, formatResultText(form.text(box), pattern));
}

// An unset Work clears the box to an empty string instead of writing a number, so a failed
// intermediate result shows blank.
void writeWork(Form& form, std::string_view box, const Work& w)
{
    if (w.isSet)
        form.setFull(box, w.v);
    else
        form.setText(box, "");
}

std::unique_ptr<Form> makeMainWindow(Program& program)
{
    FormSpec spec;
    spec.name = "MDIForm1";
    spec.caption = "Corrosion";
    spec.kind = WindowKind::Main;
    spec.width = 9795;
    spec.height = 9300;
    spec.back = Rgb{192, 255, 255};
    // Opened maximized so the child calculation forms have full room.
    spec.maximized = true;  // the calculation forms need the room
    spec.controls = {
        menu("CCorrosion", "Corrosion Calculation"),
        menuItem("CCorrosion", "CNorsok", "Norsok"),
        menuItem("CCorrosion", "CCorrosion93", "Corrosion93"),
        menuItem("CCorrosion", "CCorrosion95", "Corrosion95"),
    };
    auto form = std::make_unique<Form>(program, std::move(spec));
    // The handlers capture this reference, so they use the Program that was passed in for as long
    // as the form lives.
    Program& p = program;
    // Loading the main window brings up the model-limits page.
    form->onLoad([&p] { p.show("Form2"); });
    // Opening the NORSOK form also hides the limits page.
    form->onClick("CNorsok", [&p] {
        p.show("Form1");
        p.hide("Form2");
    });
    // Both menu items share Form3. Each handler sets the same set of boxes, so switching models
    // leaves none of the other model's text behind. Corrosion 93 locks velocity and hdiameter and
    // shows them as N/A, marks reaccorr and masscorr N/A, clears phfactor and basecorr, and
    // disables Command1.
    form->onClick("CCorrosion93", [&p] {
        p.show("Form3");
        Form& f = p.form("Form3");
        f.setText("Label1", "PREDICTION OF CO2 CORROSION - CORROSION 93 MODEL");
        p.hide("Form1");
        f.setLocked("velocity", true);
        f.setText("velocity", "N/A");
        f.setLocked("hdiameter", true);
        f.setText("hdiameter", "N/A");
        f.setText("Label29", "Corrosion 93");
        f.setText("reaccorr", "N/A");
        f.setText("masscorr", "N/A");
        f.setText("phfactor", "");
        f.setText("basecorr", "");
        f.setEnabled("Command1", false);
    });
    // Corrosion 95 reverses the Corrosion 93 settings: it unlocks and clears velocity and
    // hdiameter, clears reaccorr and masscorr, marks phfactor and basecorr N/A, and enables
    // Command1.
    form->onClick("CCorrosion95", [&p] {
        p.show("Form3");
        p.hide("Form1");
        Form& f = p.form("Form3");
        f.setText("Label1", "PREDICTION OF CO2 CORROSION - CORROSION 95 MODEL");
        f.setText("Label29", "Corrosion 95");
        f.setText("phfactor", "N/A");
        f.setText("basecorr", "N/A");
        f.setText("velocity", "");
        f.setLocked("velocity", false);
        f.setText("hdiameter", "");
        f.setLocked("hdiameter", false);
        f.setText("reaccorr", "");
        f.setText("masscorr", "");
        f.setEnabled("Command1", true);
    });
    return form;
}

// The limits page is static text with no handlers. Headings are bold red and lines are blue, both
// on white.
std::unique_ptr<Form> makeLimitsPage(Program& program)
{
    auto heading = [](std::string name, std::string text, int x, int y, int w, int h = 255) {
        return label(std::move(name), std::move(text), x, y, w, h).boldFont().fg(kRed).bg(kWhite);
    };
    auto line = [](std::string name, std::string text, int x, int y, int w, int h = 255) {
        return label(std::move(name), std::move(text), x, y, w, h).fg(kBlue).bg(kWhite);
    };
    FormSpec spec;
    spec.name = "Form2";
    spec.caption = "Corrosion Rev - C";
    spec.kind = WindowKind::Child;
    spec.width = 7050;
    spec.height = 7395;
    spec.back = kWhite;
    spec.controls = {
        heading("Label1", "CORROSION CALCULATION BASED ON", 1560, 120, 3855),
        line("Label2", "a) NORSOK Model b) Corrosion 93 Model and c) Corrosion 95 Model", 240, 600, 6495).boldFont(),
        heading("Label3", "NORSOK Model (Ref: NORSOK Standard, M506, Rev 2, 2005)", 240, 960, 6495),
        heading("Label4", "Model Limits:", 240, 1320, 2535),
        line("Label5", "Temperature, \u00b0C", 240, 1680, 3615),
        line("Label6", "Total pressure, kPa", 240, 2040, 3615),
        line("Label7", "Carbon dioxide fugacity in gas phase, kPa", 240, 2400, 3615),
        line("Label8", "Wall shear stress, Pa", 240, 2760, 3615),
        line("Label9", "pH", 240, 3120, 3615),
        line("Label10", "5 to 150", 3960, 1680, 2535),
        line("Label11", "100 to 100,000", 3960, 2040, 2535),
        line("Label12", "10 to 1000", 3960, 2400, 2535),
        line("Label13", "1 to 150", 3960, 2760, 2535),
        line("Label14", "3.5 to 6.5", 3960, 3120, 2535),
        heading("Label15",
                "Corrosion 93 Model (Ref: de Waard, Lotz and Dugstad, CO2 Corrosion Prediction, Corrosion 93, "
                "Paper 69, NACE)",
                240, 3600, 6495, 495),
        heading("Label16",
                "Corrosion 95 Model (Ref: de Waard, Lotz and Dugstad, Influence of Liquid Flow Velocity on CO2 "
                "Corrosion, Corrosion 95, Paper 128, NACE)",
                240, 4200, 6495, 495),
        heading("Label17", "Approximate Model Limits:", 240, 4800, 2535),
        line("Label18", "Corrosion 93", 3000, 5160, 1335),
        line("Label19", "Corrosion 95", 4560, 5160, 1335),
        line("Label20", "Pressure, kPa", 240, 5640, 2655),
        line("Label21", "CO2 fugacity, kPa", 240, 6000, 2655),
        line("Label22", "Temperature, \u00b0C", 240, 6360, 2655),
        line("Label23", "Liquid velocity, m/s", 240, 6720, 2655),
        line("Label24", "< 20, 000", 3000, 5640, 1335),
        line("Label25", "Not defined", 4560, 5640, 1335),
        line("Label26", "< 1000", 3000, 6000, 1335),
        line("Label27", "30 to 650", 4560, 6000, 1335),
        line("Label28", "< 140", 3000, 6360, 1335),
        line("Label29", "20 to 80", 4560, 6360, 1335),
        line("Label30", "N/A", 3000, 6720, 1335),
        line("Label31", "1.5 to 13", 4560, 6720, 1335),
    };
    // One font is applied to every control after the list is built, so the two helpers need not
    // repeat it.
    for (auto& c : spec.controls) {
        c.fontName = "MS Sans Serif";
        c.fontSize = 8.25;
    }
    return std::make_unique<Form>(program, std::move(spec));
}

// The lineNames list which labels of the about box carry its text lines.
std::unique_ptr<Form> makeHelpBox(Program& program)
{
    return makeAboutBox(program, {.title = "Corrosion Calculation - Rev C",
                                  .titleLeft = 1080,
                                  .lineNames = {"Label3", "Label4", "Label5"}});
}

// OK of the pipe-size dialog: the inside diameter, to three decimals, into
// both dialogs that take a pipe diameter, whichever of them opened it.
std::unique_ptr<Form> makeDiameterDialog(Program& program)
{
    // The OK callback writes into both Shearstress and hydrodia, whichever dialog opened the
    // pipe-size dialog.
    return dialogs::makePipeSizeDialog(program, [](Form& dialog) {
        Program& p = dialog.program();
        // Formatting happens once, so both boxes get the same text; for example "102.2602" becomes
        // "102.260".
        const std::string id = formatResultText(dialog.text("pipeId"), "0.000");
        p.form("Shearstress").setText("pipeid", id);
        p.form("hydrodia").setText("pipeid", id);
    });
}

// The names given to define are the same names used by show, hide and form elsewhere, such as
// "Form1" for the NORSOK form and "Form3" for the de Waard form.
std::unique_ptr<Program> makeProgram(Ui& ui)
{
    auto p = std::make_unique<CorrosionProgram>(ui);
    p->define("MDIForm1", makeMainWindow);
    p->define("Form2", makeLimitsPage);
    p->define("Help", makeHelpBox);
    p->define("Project", [](Program& pr) { return makeProjectForm(pr, WindowKind::TopLevel); });
    p->define("Diameter", makeDiameterDialog);
    p->define("Form1", makeNorsokForm);
    p->define("Phvalue", makePhDialog);
    p->define("Shearstress", makeShearDialog);
    p->define("Form3", makeDeWaardForm);
    p->define("hydrodia", makeHydraulicDiameterDialog);
    return p;
}

}  // namespace corrosion

// This is the entry point outside the namespace; it forwards to makeProgram.
std::unique_ptr<shell::Program> makeCorrosionProgram(shell::Ui& ui) { return corrosion::makeProgram(ui); }
