// Vertical vessel: a cylindrical shell between two dished heads, the
// liquid height measured from the bottom tangent line. The bottom head is
// always counted full and wet, the top head empty and dry.
//
// As on the horizontal form, values pass from step to step through the
// texts of the boxes and every result box is rounded once at the end.
#include "vessel/forms.h"

#include "correlations/dished_head.h"
#include "shell/core/units.h"

namespace vessel {

using namespace shell;
using correlations::dishedEndType;

VerticalForm::VerticalForm(Program& program) : Form(program, spec())
{
    grid::wireHandlers(*this, "Label5", units(), layout(), [this] { calculate(); }, [this] { print(); });
}

FormSpec VerticalForm::spec()
{
    FormSpec s{"Vertical", "Vertical Vessel Rev B", WindowKind::Child, 7905, 9525};
    s.back = White;
    s.left = 45;
    s.top = 735;
    s.controls = {
        button("Command1", "Calculate", 5400, 120, 975, 375),
        button("Command2", "Cancel", 6480, 120, 855, 375),

        // The sketch: the heads behind the shell, the liquid level, and the
        // dimension lines with arrowheads.
        shape("Shape3", 2400, 600, 1455, 600).kindOf(ShapeKind::Oval).thick(2).filled().bg(White),
        shape("Shape2", 2400, 2700, 1455, 600).kindOf(ShapeKind::Oval).thick(2).filled().bg(White),
        shape("Shape1", 2400, 900, 1455, 2100).thick(2).filled().bg(White),
        line("Line1", 2400, 1920, 4440, 1920).styled(LineStyle::Dash),
        // length, tangent line to tangent line
        line("Line2", 1920, 900, 1920, 3000),
        line("Line3", 1800, 900, 2400, 900),
        line("Line4", 1800, 3000, 2400, 3000),
        line("Line5", 1860, 1020, 1920, 900),
        line("Line6", 1980, 1020, 1920, 900),
        line("Line7", 1860, 2880, 1920, 3000),
        line("Line8", 1980, 2880, 1920, 3000),
        // height, from the bottom tangent line to the liquid level
        line("Line9", 4320, 1920, 4320, 3000),
        line("Line10", 3855, 3000, 4440, 3000),
        line("Line11", 4260, 2040, 4320, 1920),
        line("Line12", 4380, 2040, 4320, 1920),
        line("Line13", 4260, 2880, 4320, 3000),
        line("Line14", 4380, 2880, 4320, 3000),
        // thickness, across the right-hand wall, with a leader to its box
        line("Line15", 3495, 1320, 3840, 1320),
        line("Line16", 3735, 1260, 3840, 1320),
        line("Line17", 3735, 1380, 3840, 1320),
        line("Line18", 4215, 1320, 3870, 1320),
        line("Line19", 3975, 1260, 3870, 1320),
        line("Line20", 3975, 1380, 3870, 1320),
        line("Line21", 4215, 1320, 4560, 1560),
        // diameter, between the inner wall lines below the vessel
        line("Line22", 2400, 3000, 2400, 3600),
        line("Line23", 3855, 3000, 3855, 3600),
        line("Line24", 2400, 3480, 3855, 3480),
        line("Line25", 2520, 3420, 2400, 3480),
        line("Line26", 2520, 3540, 2400, 3480),
        line("Line27", 3735, 3420, 3855, 3480),
        line("Line28", 3735, 3540, 3855, 3480),

        label("Label1", "Length", 960, 1560, 855, 255),
        textBox("length", "", 960, 1800, 855, 285),
        label("Label5", "", 960, 2100, 495, 255),
        label("Label3", "Thickness", 4560, 1200, 975, 255),
        textBox("thickness", "", 4560, 1440, 855, 285),
        label("Label6", "", 5520, 1440, 495, 255),
        label("Label2", "Height", 4560, 2040, 855, 255),
        textBox("height1", "", 4560, 2280, 855, 285),
        label("Label7", "", 5520, 2280, 495, 255),
        label("Label4", "Diameter", 1440, 3600, 855, 255),
        textBox("diameter", "", 2700, 3600, 855, 285),
        label("Label8", "", 3960, 3600, 495, 255),
        label("Label9", "Type of dished end", 240, 4110, 1935, 255),
        comboBox("Combo1", "Elliptical", 2280, 4080, 1335, 315),
        label("Label10", "Material of constrution", 240, 4470, 1935, 255),
        comboBox("Combo2", "Select", 2280, 4440, 1335, 315),
        label("Label11", "Density of material", 3960, 4470, 1455, 255),
        textBox("density", "", 5520, 4440, 855, 285).bg(LightOrange),
        label("Label12", "", 6480, 4470, 480, 255),
    };
    append(s.controls, grid::resultsFrame(840, 4920));
    CalcMenuCaptions menus;
    menus.engKey.clear();  // Eng Unit has no shortcut key on this form
    append(s.controls, calcMenus(menus));
    // Keyboard order: the length beside the sketch, then the thickness and
    // height on its other side, the diameter and materials below it,
    // Calculate, Cancel, then the results.
    s.tabOrder = {"length", "thickness", "height1", "diameter", "Combo1", "Combo2", "density", "Command1", "Command2"};
    for (auto& box : grid::resultsTabOrder()) s.tabOrder.push_back(box);
    for (const auto& u : units())
        for (auto& c : s.controls)
            if (c.name == u.label) c.text = u.si;
    return s;
}

const DataFileLayout& VerticalForm::layout()
{
    static const DataFileLayout l{"v03", {"length", "diameter", "height1", "thickness", "Combo1", "Combo2", "density"},
                                  true, {}};
    return l;
}

const std::vector<UnitCaption>& VerticalForm::units()
{
    static const std::vector<UnitCaption> u = [] {
        std::vector<UnitCaption> t = {
            {"Label5", "mm", "in"},
            {"Label6", "mm", "in"},
            {"Label7", "mm", "in"},
            {"Label8", "mm", "in"},
        };
        const auto more = grid::resultUnits();
        t.insert(t.end(), more.begin(), more.end());
        return t;
    }();
    return u;
}

void VerticalForm::calculate()
{
    using correlations::headFullVolume;
    using correlations::headSurfaceArea;
    Form& f = *this;
    const Num pi = UnitFactors::Pi5;
    // Working radii of this click; an unset one counts 0.
    Num R, Ro;

    // 1. Lengths in place to one working length: mm to m, or in to ft.
    const bool si = f.text("Label5") == "mm";
    const Num factor = si ? UnitFactors::MetricThousand : UnitFactors::InPerFt;
    for (const char* n : {"diameter", "thickness", "length", "height1"}) f.setFull(n, f.num(n) / factor);

    auto D = [&] { return f.num("diameter"); };
    auto t = [&] { return f.num("thickness"); };
    auto L = [&] { return f.num("length"); };
    auto h = [&] { return f.num("height1"); };
    auto rho = [&] { return f.num("density"); };
    auto box = [&](const char* n) { return f.num(n); };
    auto type = [&] { return dishedEndType(f.text("Combo1")); };

    // 2.-7. Volumes: the bottom head is full whatever the height.
    f.setFull("vol1", h() * (pow(D(), 2) * (pi / 4)));
    f.setFull("vol2", headFullVolume(type(), D() / 2, pi));
    f.setFull("volume", box("vol1") + box("vol2"));
    f.setFull("totvol1", L() * (pow(D(), 2) * (pi / 4)));
    f.setFull("totvol2", headFullVolume(type(), D() / 2, pi));
    f.setFull("totvol", box("totvol1") + Num(2) * box("totvol2"));

    // 8.-17. Internal areas: the bottom head wet, the top head dry.
    set(R, D() / 2);
    f.setFull("wtarea1", pi * D() * h());
    f.setFull("totarea1", pi * D() * L());
    f.setFull("totarea2", headSurfaceArea(type(), R));
    f.setText("wtarea2", f.text("totarea2"));
    f.setFull("wtareaint", box("wtarea1") + box("totarea2"));
    f.setFull("totareaint", box("totarea1") + Num(2) * box("totarea2"));
    f.setFull("dryareaint", box("totareaint") - box("wtareaint"));
    f.setFull("dryarea1", box("totarea1") - box("wtarea1"));
    f.setText("dryarea2", f.text("totarea2"));

    // 18.-27. External areas, on the outside diameter.
    set(Ro, (D() + Num(2) * t()) / 2);
    f.setFull("wtarea3", pi * (D() + Num(2) * t()) * h());
    f.setFull("totarea3", pi * (D() + Num(2) * t()) * L());
    f.setFull("totarea4", headSurfaceArea(type(), Ro));
    f.setText("wtarea4", f.text("totarea4"));
    f.setFull("wtareaext", box("wtarea3") + box("totarea4"));
    f.setFull("totareaext", box("totarea3") + Num(2) * box("totarea4"));
    f.setFull("dryarea3", box("totarea3") - box("wtarea3"));
    f.setText("dryarea4", f.text("totarea4"));
    f.setFull("dryareaext", box("totareaext") - box("wtareaext"));

    // 28.-31. Metal with 5 % extra, and the vessel full of water
    // (1000 kg/m3 or 62.43 lb/ft3).
    f.setFull("weightshell", rho() * (t() * ((box("totarea1") + box("totarea3")) / 2 * 1.05)));
    f.setFull("weightdish", rho() * (t() * ((box("totarea2") + box("totarea4")) / 2 * 1.05)));
    f.setFull("weighttotal", box("weightshell") + Num(2) * box("weightdish"));
    f.setFull("weighthydro",
              box("weighttotal") + box("totvol") * (si ? UnitFactors::MetricThousand : UnitFactors::WaterDensityEng));

    // 32. Every result box rounded once.
    grid::roundResults(f);

    // 33. Back to the typed units.
    for (const char* n : {"diameter", "thickness", "length", "height1"}) f.setFull(n, f.num(n) * factor);
}

void VerticalForm::print()
{
    grid::printReport(*this, "VOLUME AND SURFACE AREA CALCULATION FOR VERTICAL VESSEL",
                      {"Label5", "Label7", "Label8", "Label6"});
}

}  // namespace vessel
