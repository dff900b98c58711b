// Hydraulic diameter dialog hydrodia: the liquid in a partly filled pipe,
// 4 A / P with the wetted arc as perimeter (the free surface not counted).
#include "corrosion/forms.h"

#include "dialogs/pipe_size_dialog.h"
#include "shell/core/units.h"

namespace corrosion {

using namespace shell;

namespace {

// Reads depth and inside diameter from the boxes, divides both by the same unit divisor, and
// writes 4 A / P for the wetted segment. At exactly half full the segment branch agrees with the
// full-pipe branch: h = 50, d = 100 gives x = 0.5 and atn(0) = 0. That makes theta 180, the area
// half the full section and the arc pi d / 2, so the result is d.
void calculateHydraulicDiameter(Form& f)
{
    const Num pi(UnitFactors::Pi4);
    // 1. Lengths in m (from mm) or ft (from in).
    const Num per(f.text("Label4") == "mm" ? 1000 : 12);
    Num h, d, result;
    set(h, f.num("liqdepth") / per);
    set(d, f.num("pipeid") / per);
    // 2. More than half full: the pipe diameter itself.
    if (when(Num(2) * h > d)) {
        set(result, d);
    } else {
        // 3, 4. Segment angle in degrees.
        Num x, theta, full, area, perimeter;
        set(x, h / d);
        set(theta, Num(2) * (Num(90) - (atn((Num(0.5) - x) / pow(x - pow(x, Num(2)), Num(0.5))) * Num(180)) / pi));
        // 5, 6. Full section and the segment below the surface.
        set(full, (pi / Num(4)) * pow(d, Num(2)));
        set(area, full * ((((theta / Num(360)) * pi) / Num(4) - (Num(0.5) - x) * pow(x - pow(x, Num(2)), Num(0.5))) /
                          (pi / Num(4))));
        // 7. Wetted arc.
        set(perimeter, ((pi * d) * theta) / Num(360));
        set(result, (Num(4) * area) / perimeter);
    }
    // 8.
    f.setFull("hdiameter", result);
    // The box first holds the full-precision value, then roundBox rewrites it to three decimals;
    // Return copies this rounded text.
    roundBox(f, "hdiameter", "0.000");
}

}  // namespace

std::unique_ptr<Form> makeHydraulicDiameterDialog(Program& program)
{
    FormSpec s;
    s.name = "hydrodia";
    s.caption = "Estimation of Hydraulic Diameter";
    s.kind = WindowKind::Child;
    s.width = 5535;
    s.height = 3705;
    s.controls = {
        label("Label1", "ESTIMATION OF HYDRAULIC DIAMETER", 360, 120, 4335, 255).boldFont(),
        button("Command2", "Calculate", 2880, 480, 975, 375),
        button("Command3", "Return", 3960, 480, 975, 375),
        label("Label2", "Depth of liquid (Note 1)", 360, 960, 2295, 255),
        label("Label4", "mm", 3480, 960, 855, 255),
        lookupBox("liqdepth", 4440, 960, 855, 285),
        label("Label3", "Pipe diameter ID)", 360, 1320, 1455, 255),
        button("Command1", "GET DIAMTER", 1920, 1320, 1335, 285),
        label("Label5", "mm", 3480, 1320, 855, 255),
        textBox("pipeid", "", 4440, 1320, 855, 285),
        label("Label6", "Hydraulic diameter", 360, 2040, 2295, 255),
        label("Label7", "m", 3480, 2040, 855, 255),
        resultBox("hdiameter", 4440, 2040, 855, 285),
        label("Label8", "Note:", 360, 2520, 855, 255).boldFont(),
        label("Label9", "1. Minimum depth used in this calculation is 10 mm (0.394 in)", 360, 2880, 4935, 255),
    };
    // lookupBox takes no initial text here, so the default depth of 10 is set by name after the
    // control list is built.
    for (auto& c : s.controls)
        if (c.name == "liqdepth") c.text = "10";
    s.tabOrder = {"liqdepth", "Command1", "pipeid", "Command2", "Command3", "hdiameter"};
    auto form = std::make_unique<Form>(program, std::move(s));
    Form* f = form.get();
    // Passes true to the pipe size dialog only when this dialog's depth unit label reads "in".
    f->onClick("Command1", [f] { dialogs::openPipeSizeDialog(f->program(), f->text("Label4") == "in"); });
    f->onClick("Command2", [f] { calculateHydraulicDiameter(*f); });
    // Copies whatever text the result box holds, the rounded value after Calculate, so Form3
    // receives exactly what the dialog displays.
    f->onClick("Command3", [f] {
        f->program().form("Form3").setText("hdiameter", f->text("hdiameter"));
        f->program().hide("hydrodia");
    });
    return form;
}

}  // namespace corrosion
