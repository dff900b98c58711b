/*
 * Builds the two-phase pressure-drop window `Form4` and wires the navigation that the line forms
 * share. The factory fills a FormSpec with fixed controls and the calculation menus, constructs
 * the Form, then attaches click handlers through two helpers. One helper returns to the
 * introduction or the main window and hides this form. The other switches the mass-flow unit
 * caption between kg/h and lb/h. The Get pipe ID button reads that same caption when clicked, so
 * the unit items decide how the pipe-size dialog opens.
 */
#include "hydraulics/neighbour_forms.h"

#include "hydraulics/pipe_size_dialog.h"
#include "shell/core/common.h"

namespace hydraulics {

using namespace shell;

namespace {

// Cancel brings the introduction back; Exit the main window.
void lineFormReturns(Form* f)
{
    // Each handler captures the raw form pointer, so it relies on the form outliving the handlers
    // it holds. Both handlers look the form up by its own name when hiding it.
    f->onClick("cancel", [f] {
        f->program().show("Form1");
        f->program().hide(f->name());
    });
    f->onClick("CExit", [f] {
        f->program().show("MDIForm1");
        f->program().hide(f->name());
    });
}

// The mass-flow unit caption is the form's unit key ("kg/h" or "lb/h").
void massFlowUnitItems(Form* f, const char* unitLabel)
{
    // The one triple pairs the caption label with its SI and English texts. The final flag is true
    // for the SI item and false for the English item.
    f->onClick("CSIUnit", [f, unitLabel] { applyUnitSystem(*f, {{unitLabel, "kg/h", "lb/h"}}, true); });
    f->onClick("CEngUnit", [f, unitLabel] { applyUnitSystem(*f, {{unitLabel, "kg/h", "lb/h"}}, false); });
}

}  // namespace

std::unique_ptr<Form> makeTwoPhaseForm(Program& program)
{
    FormSpec s;
    s.name = "Form4";
    s.caption = "Two-Phase Fluid Pressure Drop Rev B";
    s.width = 8595;
    s.height = 7665;
    s.controls = {
        label("Label1", "TWO-PHASE FLUID PRESSURE DROP", 120, 120, 4695, 255).boldFont(),
        button("cancel", "Cancel", 6240, 120, 1095, 375),
        label("Label2", "Type of calculation", 120, 480, 1815, 255),
        label("Label3", "Type1", 2040, 480, 735, 255),
        label("Label4", "Beggs and Brill", 2880, 480, 1935, 255),
        frame("Frame1", "INPUT DETAILS", 120, 840, 4695, 1575),
        textBox("massFlow", "", 3840, 240, 735, 240).in("Frame1"),
        textBox("roughness", "", 3840, 480, 735, 240).in("Frame1"),
        button("dia", "Get pipe ID", 2415, 720, 855, 240).in("Frame1"),
        lookupBox("pipeId", 3840, 720, 735, 240).in("Frame1"),
        button("rough", "Help", 2415, 480, 855, 240).in("Frame1"),
        label("Label5", "Mass flow rate", 120, 240, 2295, 240).in("Frame1"),
        label("Label22", "kg/h", 3300, 240, 495, 240).in("Frame1"),
        label("Label6", "Roughness", 120, 480, 2295, 240).in("Frame1"),
        label("Label7", "Pipe ID", 120, 720, 2295, 240).in("Frame1"),
    };
    append(s.controls, calcMenus());
    auto form = std::make_unique<Form>(program, std::move(s));
    Form* f = form.get();
    lineFormReturns(f);
    massFlowUnitItems(f, "Label22");
    // The unit is read from the caption when the button is clicked, not when the form is built, so
    // a unit switch made later still reaches the dialog. Here true means lb/h.
    f->onClick("dia", [f] { openPipeSizeDialog(f->program(), f->text("Label22") == "lb/h"); });
    f->onClick("rough", [f] { f->program().show("Rough1"); });
    return form;
}

}  // namespace hydraulics
