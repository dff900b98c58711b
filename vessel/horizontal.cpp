// Horizontal vessel: a cylindrical shell closed by two dished heads of the
// same type and wall thickness, filled to a height above the bottom of the
// shell's inside. Volumes, internal and external areas and weights for the
// shell, one head and the whole vessel.
//
// The calculation passes its values from step to step through the texts
// of the boxes, as 15-digit numbers, and rounds every result box once at
// the end, so totals are built from unrounded parts.
#include "vessel/forms.h"

#include "correlations/dished_head.h"
#include "correlations/separator.h"
#include "shell/core/numtext.h"
#include "shell/core/units.h"

namespace vessel {

using namespace shell;
using correlations::dishedEndType;

HorizontalForm::HorizontalForm(Program& program) : Form(program, spec())
{
    grid::wireHandlers(*this, "Label2", units(), layout(), [this] { calculate(); }, [this] { print(); });
}

FormSpec HorizontalForm::spec()
{
    FormSpec s{"Horizontal", "Horizontal Vessel Rev B", WindowKind::Child, 8595, 9315};
    s.back = White;
    s.left = 60;
    s.top = 750;
    s.controls = {
        button("Command1", "Calculate", 5520, 120, 975, 375),
        button("Command2", "Cancel", 6600, 120, 855, 375),

        // The sketch: two heads behind the shell, the liquid level, and the
        // dimension lines with slanted ticks.
        shape("Shape1", 720, 600, 1215, 2415).kindOf(ShapeKind::Oval).thick(2).filled().bg(White),
        shape("Shape2", 5040, 600, 1215, 2415).kindOf(ShapeKind::Oval).thick(2).filled().bg(White),
        shape("Shape3", 1320, 600, 4335, 2415).thick(2).filled().bg(White),
        line("Line3", 720, 1920, 6255, 1920).styled(LineStyle::Dash),
        // diameter
        line("Line1", 7800, 600, 7800, 2880),
        line("Line2", 7740, 660, 7860, 540),
        line("Line4", 7740, 2940, 7860, 2820),
        line("Line5", 5700, 600, 7920, 600),
        line("Line6", 6255, 2880, 7920, 2880),
        // height
        line("Line7", 6720, 1920, 6720, 2880),
        line("Line8", 6660, 1980, 6780, 1860),
        line("Line9", 6660, 2940, 6780, 2820),
        line("Line10", 6255, 1920, 6840, 1920),
        // length
        line("Line11", 1320, 3480, 5640, 3480),
        line("Line12", 1260, 3540, 1380, 3420),
        line("Line13", 5580, 3540, 5700, 3420),
        line("Line14", 1320, 3015, 1320, 3600),
        line("Line15", 5640, 3015, 5640, 3600),
        // thickness: arrowheads on both sides of the bottom wall, and a leader
        line("Line16", 2040, 2655, 2040, 3000),
        line("Line17", 1980, 2880, 2040, 3000),
        line("Line18", 2100, 2880, 2040, 3000),
        line("Line19", 2040, 3375, 2040, 3030),
        line("Line20", 1980, 3150, 2040, 3030),
        line("Line21", 2100, 3150, 2040, 3030),
        line("Line22", 2040, 3375, 2400, 3375),

        label("Label3", "Diameter", 6960, 840, 855, 255),
        textBox("diameter", "", 6960, 1080, 855, 285),
        label("Label4", "", 7920, 1080, 495, 255),
        label("Label1", "Height", 6840, 2130, 615, 255),
        textBox("height1", "", 6240, 2400, 855, 285),
        label("Label2", "", 7200, 2400, 495, 255),
        label("Label5", "Thickness", 2400, 3120, 975, 255),
        textBox("thickness", "", 3480, 3120, 855, 285),
        label("Label6", "", 4440, 3120, 495, 255),
        label("Label7", "Length", 2400, 3600, 975, 255),
        textBox("length", "", 3480, 3600, 855, 285),
        label("Label8", "", 4440, 3600, 495, 255),
        label("Label9", "Type of dish end", 1320, 3990, 2055, 255),
        comboBox("Combo1", "Elliptical", 3480, 3960, 1335, 315),
        label("Label10", "Material of construction", 1320, 4350, 2055, 255),
        comboBox("Combo2", "Select", 3480, 4320, 1335, 315),
        label("Label11", "Density of material", 5400, 4350, 1695, 255),
        textBox("density", "", 7200, 4320, 855, 285).bg(LightOrange),
        label("Label12", "", 8100, 4350, 480, 255),
    };
    append(s.controls, grid::resultsFrame(1320, 4800));
    append(s.controls, calcMenus());
    // Keyboard order: the inputs top to bottom, Calculate, Cancel, results.
    s.tabOrder = {"diameter", "height1", "thickness", "length", "Combo1", "Combo2", "density", "Command1", "Command2"};
    for (auto& box : grid::resultsTabOrder()) s.tabOrder.push_back(box);
    // The form opens with the SI captions.
    for (const auto& u : units())
        for (auto& c : s.controls)
            if (c.name == u.label) c.text = u.si;
    return s;
}

const DataFileLayout& HorizontalForm::layout()
{
    static const DataFileLayout l{"v01", {"length", "diameter", "height1", "thickness", "Combo1", "Combo2", "density"},
                                  true, {}};
    return l;
}

const std::vector<UnitCaption>& HorizontalForm::units()
{
    static const std::vector<UnitCaption> u = [] {
        std::vector<UnitCaption> t = {
            {"Label2", "mm", "in"},
            {"Label4", "mm", "in"},
            {"Label6", "mm", "in"},
            {"Label8", "mm", "ft"},
        };
        const auto more = grid::resultUnits();
        t.insert(t.end(), more.begin(), more.end());
        return t;
    }();
    return u;
}

void HorizontalForm::calculate()
{
    using correlations::headFullVolume;
    using correlations::headPartialVolume;
    using correlations::headSurfaceArea;
    using correlations::headWetArea;
    Form& f = *this;
    // Working values of this click; an unset one counts 0.
    Num pi, r, theta, frac, A, R, Ro;

    // 1. pi
    set(pi, Num(UnitFactors::Pi5));

    // 2. Lengths in place to one working length: mm to m, or in to ft (the
    // length is typed in feet already and only rewritten).
    const bool si = f.text("Label4") == "mm";
    if (si) {
        for (const char* n : {"diameter", "thickness", "length", "height1"})
            f.setFull(n, f.num(n) / UnitFactors::MetricThousand);
    } else {
        f.setFull("diameter", f.num("diameter") / UnitFactors::InPerFt);
        f.setFull("thickness", f.num("thickness") / UnitFactors::InPerFt);
        f.setFull("length", f.num("length") / 1);
        f.setFull("height1", f.num("height1") / UnitFactors::InPerFt);
    }
    auto D = [&] { return f.num("diameter"); };
    auto t = [&] { return f.num("thickness"); };
    auto L = [&] { return f.num("length"); };
    auto h = [&] { return f.num("height1"); };
    auto rho = [&] { return f.num("density"); };
    auto box = [&](const char* n) { return f.num(n); };
    auto type = [&] { return dishedEndType(f.text("Combo1")); };

    // 3.-6. The filled part of the shell's cross-section.
    set(r, h() / D());
    set(theta, correlations::segmentAngle(r));
    set(A, pi / 4 * pow(D(), 2));
    set(frac, correlations::segmentFraction(r, theta));

    // 7.-12. Volumes.
    f.setFull("vol1", frac * A * L());
    f.setFull("vol2", headPartialVolume(type(), D() / 2, h(), pi));
    f.setFull("volume", Num(2) * box("vol2") + box("vol1"));
    f.setFull("totvol1", pi / 4 * pow(D(), 2) * L());
    f.setFull("totvol2", headFullVolume(type(), D() / 2, pi));
    f.setFull("totvol", Num(2) * box("totvol2") + box("totvol1"));

    // 13.-17. Internal areas; a head is wetted in the proportion of the shell.
    set(R, D() / 2);
    f.setFull("wtarea1", pi * D() * (theta / 360) * L());
    f.setFull("totarea1", pi * D() * L());
    f.setFull("totarea2", headSurfaceArea(type(), R));
    f.setFull("wtarea2", headWetArea(box("totarea2"), box("wtarea1"), box("totarea1")));
    f.setFull("wtareaint", Num(2) * box("wtarea2") + box("wtarea1"));
    f.setFull("totareaint", Num(2) * box("totarea2") + box("totarea1"));
    f.setFull("dryareaint", box("totareaint") - box("wtareaint"));
    f.setFull("dryarea1", box("totarea1") - box("wtarea1"));
    f.setFull("dryarea2", box("totarea2") - box("wtarea2"));

    // 18.-19. External areas, on the outside diameter.
    set(Ro, (Num(2) * t() + D()) / 2);
    f.setFull("wtarea3", pi * (Num(2) * t() + D()) * (theta / 360) * L());
    f.setFull("totarea3", pi * (Num(2) * t() + D()) * L());
    f.setFull("totarea4", headSurfaceArea(type(), Ro));
    f.setFull("wtarea4", headWetArea(box("totarea4"), box("wtarea3"), box("totarea3")));
    f.setFull("wtareaext", Num(2) * box("wtarea4") + box("wtarea3"));
    f.setFull("totareaext", Num(2) * box("totarea4") + box("totarea3"));
    f.setFull("dryarea3", box("totarea3") - box("wtarea3"));
    f.setFull("dryarea4", box("totarea4") - box("wtarea4"));
    f.setFull("dryareaext", box("totareaext") - box("wtareaext"));

    // 20. Metal: mean of inside and outside area times the wall, 5 % extra.
    f.setFull("weightshell", (box("totarea1") + box("totarea3")) / 2 * 1.05 * t() * rho());
    f.setFull("weightdish", (box("totarea2") + box("totarea4")) / 2 * 1.05 * t() * rho());
    f.setFull("weighttotal", Num(2) * box("weightdish") + box("weightshell"));

    // 21. Full of water: 1000 kg/m3 or 62.43 lb/ft3.
    if (si)
        f.setFull("weighthydro", box("weighttotal") + box("totvol") * UnitFactors::MetricThousand);
    else
        f.setFull("weighthydro", box("weighttotal") + box("totvol") * UnitFactors::WaterDensityEng);

    // 22. Every result box rounded once.
    grid::roundResults(f);

    // 23. Back to the typed units.
    if (si) {
        for (const char* n : {"diameter", "thickness", "length", "height1"})
            f.setFull(n, f.num(n) * UnitFactors::MetricThousand);
    } else {
        f.setFull("diameter", f.num("diameter") * UnitFactors::InPerFt);
        f.setFull("thickness", f.num("thickness") * UnitFactors::InPerFt);
        f.setFull("length", f.num("length") * 1);
        f.setFull("height1", f.num("height1") * UnitFactors::InPerFt);
    }
}

void HorizontalForm::print()
{
    grid::printReport(*this, "VOLUME AND SURFACE AREA CALCULATION FOR HORIZONTAL VESSEL",
                      {"Label8", "Label2", "Label4", "Label6"});
}

}  // namespace vessel
