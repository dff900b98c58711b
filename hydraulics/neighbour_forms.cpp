#include "hydraulics/neighbour_forms.h"

#include "hydraulics/pipe_size_dialog.h"
#include "shell/core/common.h"

namespace hydraulics {

using namespace shell;

namespace {

// Cancel brings the introduction back; Exit the main window.
void lineFormReturns(Form* f)
{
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
    f->onClick("CSIUnit", [f, unitLabel] { applyUnitSystem(*f, {{unitLabel, "kg/h", "lb/h"}}, true); });
    f->onClick("CEngUnit", [f, unitLabel] { applyUnitSystem(*f, {{unitLabel, "kg/h", "lb/h"}}, false); });
}

}  // namespace

std::unique_ptr<Form> makeGasLineForm(Program& program)
{
    FormSpec s;
    s.name = "Form3";
    s.caption = "Compressible Fluid Pressure Drop Rev B";
    s.width = 8595;
    s.height = 7665;
    s.controls = {
        label("Label1", "COMPRESSIBLE FLUID PRESSURE DROP", 120, 120, 4695, 255).boldFont(),
        button("cancel", "Cancel", 6240, 120, 1095, 375),
        label("Label30", "Type of calculation", 120, 480, 1815, 255),
        label("Label31", "", 2040, 480, 1095, 255),
        frame("Frame1", "INPUT DETAILS", 120, 840, 4695, 3135),
        textBox("massFlow", "", 3840, 240, 735, 240).in("Frame1"),
        textBox("pressure", "", 3840, 480, 735, 240).in("Frame1"),
        textBox("temperature", "", 3840, 720, 735, 240).in("Frame1"),
        textBox("roughness", "", 3840, 960, 735, 240).in("Frame1"),
        button("dia", "Get pipe ID", 2415, 1200, 855, 240).in("Frame1"),
        lookupBox("pipeId", 3840, 1200, 735, 240).in("Frame1"),
        button("heat", "Calculate", 2415, 1440, 855, 240).in("Frame1"),
        lookupBox("coefficient", 3840, 1440, 735, 240).in("Frame1"),
        lookupBox("surtemp", 3840, 1680, 735, 240).in("Frame1"),
        button("rough", "Help", 2415, 960, 855, 240).in("Frame1"),
        label("Label4", "Mass flow rate", 120, 240, 2295, 240).in("Frame1"),
        label("Label18", "kg/h", 3300, 240, 495, 240).in("Frame1"),
        label("Label5", "", 120, 480, 2295, 240).in("Frame1"),
        label("Label6", "", 120, 720, 2295, 240).in("Frame1"),
        label("Label7", "Roughness", 120, 960, 2295, 240).in("Frame1"),
        label("Label8", "Pipe ID", 120, 1200, 2295, 240).in("Frame1"),
        label("Label9", "Heat loss/ gain (gain is +ve)", 120, 1440, 2295, 240).in("Frame1"),
        label("Label10", "Surrounding temperature", 120, 1680, 2295, 240).in("Frame1"),
        frame("Frame3", "FLOW SUMMARY", 120, 4080, 4695, 1215),
        resultBox("pressure1", 3360, 240, 1215, 240).in("Frame3"),
        resultBox("temperature1", 3360, 480, 1215, 240).in("Frame3"),
        label("Label51", "", 120, 240, 2535, 240).in("Frame3"),
        label("Label52", "", 120, 480, 2535, 240).in("Frame3"),
    };
    CalcMenuCaptions captions;
    captions.si = "SIUnit";
    captions.eng = "EngUnit";
    append(s.controls, calcMenus(captions));
    auto form = std::make_unique<Form>(program, std::move(s));
    Form* f = form.get();
    lineFormReturns(f);
    massFlowUnitItems(f, "Label18");
    f->onClick("dia", [f] { openPipeSizeDialog(f->program(), f->text("Label18") == "lb/h"); });
    f->onClick("rough", [f] { f->program().show("Rough1"); });
    f->onClick("heat", [f] {
        Program& p = f->program();
        p.show("Heattransfer");
        p.form("Heattransfer").setText("Label15", f->text("Label18") == "kg/h" ? "mm" : "in");
    });
    return form;
}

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
    f->onClick("dia", [f] { openPipeSizeDialog(f->program(), f->text("Label22") == "lb/h"); });
    f->onClick("rough", [f] { f->program().show("Rough1"); });
    return form;
}

std::unique_ptr<Form> makeHeatTransferDialog(Program& program)
{
    FormSpec s;
    s.name = "Heattransfer";
    s.caption = "Calculation of Overall Heat Transfer Coefficient";
    s.width = 5295;
    s.height = 2295;
    s.controls = {
        button("ok", "OK", 3000, 120, 855, 375),
        button("cancel", "Cancel", 3960, 120, 1095, 375),
        label("Label1", "Pipe OD", 120, 720, 2295, 240),
        label("Label15", "mm", 2520, 720, 495, 240),
        lookupBox("pipeOd", 3840, 720, 1215, 240),
        label("Label2", "Pipe ID", 120, 1080, 2295, 240),
        lookupBox("pipeId", 3840, 1080, 1215, 240),
        button("dia", "Get pipe ID/OD", 120, 1440, 1455, 375),
        label("Label3", "Overall heat transfer coefficient", 120, 1920, 2295, 240),
        resultBox("coefficient", 3840, 1920, 1215, 240),
        textBox("surtemp", "", 3840, 1680, 1215, 240),
    };
    auto form = std::make_unique<Form>(program, std::move(s));
    Form* f = form.get();
    f->onClick("dia", [f] { openPipeSizeDialog(f->program(), f->text("Label15") != "mm"); });
    f->onClick("ok", [f] {
        Program& p = f->program();
        p.show("MDIForm1");
        p.form("Form3").setText("coefficient", f->text("coefficient"));
        p.form("Form3").setText("surtemp", f->text("surtemp"));
        p.hide("Heattransfer");
    });
    f->onClick("cancel", [f] {
        f->program().show("MDIForm1");
        f->program().hide("Heattransfer");
    });
    return form;
}

}  // namespace hydraulics
