/*
 * Builds the pipe-size dialog form and runs its calculation. makePipeSizeDialog creates the form
 * from a fixed layout and wires its events: loading fills the schedule and size lists, Calculate
 * looks up the diameters, and OK and Cancel return to the main window. openPipeSizeDialog shows
 * the dialog and sets the unit captions. calculatePipeSize reads those captions back to choose
 * millimetres or inches and writes the results as text.
 */
#include "dialogs/pipe_size_dialog.h"

#include "correlations/pipe_schedule.h"
#include "shell/core/numtext.h"

namespace dialogs {

using namespace shell;

namespace {

// The cancel button's name comes from the options, and the tab order repeats it so both refer to
// the same control.
FormSpec dialogSpec(const PipeSizeDialogOptions& options)
{
    FormSpec s;
    s.name = "Diameter";
    s.caption = "Pipe Diameter Calculation";
    s.kind = options.kind;
    s.width = 3870;
    s.height = 2625;
    s.movable = options.movable;
    s.controls = {
        button("ok", "OK", 2040, 120, 615, 375),
        button(options.cancelName, "Cancel", 2760, 120, 855, 375),
        label("Label1", "Description", 120, 600, 975, 255),
        label("Label2", "Unit", 1440, 600, 495, 255),
        button("Command1", "Calculate", 2280, 600, 855, 375),
        label("Label3", "Pipe nominal dia", 120, 1080, 1215, 255),
        comboBox("Combo1", "", 2040, 1080, 1455, 315),
        label("Label4", "Pipe schedule", 120, 1440, 1215, 255),
        comboBox("Combo2", "", 2040, 1440, 1455, 315),
        label("Label5", "Pipe OD", 120, 1800, 1215, 255),
        label("Label8", "mm", 1440, 1800, 495, 255),
        textBox("pipeOd", "", 2040, 1800, 1455, 285),
        label("Label6", "Pipe ID", 120, 2160, 1215, 255),
        label("Label9", "mm", 1440, 2160, 495, 255),
        textBox("pipeId", "", 2040, 2160, 1455, 285),
        // One menu entry with no caption and no items: while the dialog is
        // the active child it replaces the main window's menus.
        menu("CUnit", ""),
    };
    // The focus goes through the two lists, the two result boxes, then Calculate, OK and cancel,
    // not in the on-screen order where OK comes first.
    s.tabOrder = {"Combo1", "Combo2", "pipeOd", "pipeId", "Command1", "ok", options.cancelName};
    return s;
}

}  // namespace

std::unique_ptr<Form> makePipeSizeDialog(Program& program, PipeSizeHandBack handBack, PipeSizeDialogOptions options)
{
    auto form = std::make_unique<Form>(program, dialogSpec(options));
    Form* f = form.get();
    // The lists are filled at each load, so a dialog destroyed and opened again gets its items
    // back.
    f->onLoad([f] {
        for (auto schedule : correlations::kPipeSchedules) f->addItem("Combo2", std::string(schedule));
        for (auto size : correlations::kPipeSizes) f->addItem("Combo1", std::string(size));
    });
    f->onClick("Command1", [f] { calculatePipeSize(*f); });
    // OK shows the main window before the hand-back and hides the dialog only after it, so the
    // hand-back can still read the dialog's boxes.
    f->onClick("ok", [f, handBack] {
        Program& p = f->program();
        p.show("MDIForm1");
        if (handBack) handBack(*f);
        p.hide("Diameter");
    });
    f->onClick(options.cancelName, [f] {
        Program& p = f->program();
        p.show("MDIForm1");
        p.hide("Diameter");
    });
    return form;
}

void openPipeSizeDialog(Program& program, bool inches)
{
    // The dialog is shown before the captions are set, and the boxes keep whatever an earlier
    // lookup left in them, even when the unit changes.
    program.show("Diameter");
    Form& d = program.form("Diameter");
    const char* unit = inches ? "in" : "mm";
    d.setText("Label8", unit);
    d.setText("Label9", unit);
}

void calculatePipeSize(Form& d)
{
    using namespace correlations;
    // Any caption other than exactly "mm" means inches, e.g. "MM" or "mm " give 4.5 for
    // 100mm(4in).
    const PipeUnit unit = d.text("Label8") == "mm" ? PipeUnit::Millimetre : PipeUnit::Inch;
    const std::string size = d.text("Combo1");
    const auto od = pipeOutsideDiameter(size, unit);
    if (!od) return;  // a size that is not in the table: nothing happens
    d.setText("pipeOd", fullText(*od));
    // A schedule the size lacks gives the mismatch message and a zero inside diameter, while the
    // outside diameter already written stays.
    if (const auto id = pipeInsideDiameter(size, d.text("Combo2"), unit)) {
        d.setText("pipeId", fullText(*id));
        return;
    }
    d.message(kScheduleMismatch);
    d.setText("pipeId", "0");
}

}  // namespace dialogs
