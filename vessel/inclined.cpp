// Inclined vessel or pipe without ends, e.g. a slug catcher: total and
// filled volume, the filled percentage, and the total and wetted area of
// the cylindrical wall. The liquid is given by its filled length along the
// lower side (height 0), or by its height at the upper end once it covers
// the whole lower side. The wedge of liquid at the lower end (or of gas at
// the upper end) is integrated over 30 Simpson slices.
#include "vessel/forms.h"

#include <array>

#include "shell/core/units.h"

namespace vessel {

using namespace shell;

InclinedForm::InclinedForm(Program& program) : Form(program, spec())
{
    onClick("CSIUnit", [this] { applyUnitSystem(*this, units(), true); });
    onClick("CEngUnit", [this] { applyUnitSystem(*this, units(), false); });
    onClick("calculate", [this] { calculate(); });
    onClick("cancel", [this] {
        Program& p = this->program();
        p.show("MDIForm1");
        p.hide(name());
        p.show("Form1");
    });
    // Exit returns to the main window without the introduction.
    onClick("CExit", [this] { returnToMain(*this); });
    onClick("CSave", [this] { saveDataFile(*this, layout()); });
    onClick("COpen", [this] { openDataFile(*this, layout()); });
    onClick("CPrint", [this] { print(); });
}

FormSpec InclinedForm::spec()
{
    FormSpec s{"Inclined", "Inclined Vessel Rev B", WindowKind::Child, 8820, 8310};
    s.back = White;
    s.left = 45;
    s.top = 735;
    s.controls = {
        button("calculate", "Calculate", 5760, 120, 975, 375),
        button("cancel", "Cancel", 6840, 120, 855, 375),

        // The sketch: a cylinder tilted with its upper end at the left, its
        // axis, both liquid levels and the five dimension marks.
        image("Image1", "", 120, 600, 8640, 4905),
        line("Line1", 1312, 2304, 7761, 4045),  // upper side
        line("Line2", 1051, 3269, 7500, 5010),  // lower side
        line("Line3", 1312, 2304, 1051, 3269),  // upper end
        line("Line4", 7761, 4045, 7500, 5010),  // lower end
        line("Line5", 892, 2708, 7920, 4606).styled(LineStyle::DashDot),  // axis
        // total length along the upper side, with a leader up to its box
        line("Line6", 1390, 2014, 7839, 3755),
        line("Line7", 1312, 2304, 1421, 1899),
        line("Line8", 7761, 4045, 7870, 3640),
        line("Line9", 1330, 2074, 1450, 1954),
        line("Line10", 7779, 3815, 7899, 3695),
        line("Line29", 6307, 1485, 6307, 3342),
        // diameter across the upper end
        line("Line11", 1119, 2251, 858, 3217),
        line("Line12", 1312, 2304, 1041, 2231),
        line("Line13", 1051, 3269, 781, 3196),
        line("Line14", 1059, 2191, 1179, 2311),
        line("Line15", 798, 3157, 918, 3277),
        // liquid at the upper end and its height above that end's lowest point
        line("Line16", 1124, 3000, 3891, 3000).styled(LineStyle::Dash),
        line("Line17", 600, 3000, 600, 3269),
        line("Line18", 480, 3000, 1124, 3000),
        line("Line19", 480, 3269, 1051, 3269),
        line("Line20", 540, 3060, 660, 2940),
        line("Line21", 540, 3329, 660, 3209),
        // angle between the lower side and the horizontal
        line("Line22", 2900, 4376, 5150, 4376),
        // liquid meeting the lower side, and the filled length to the lower end
        line("Line23", 5981, 4600, 7611, 4600).styled(LineStyle::Dash),
        line("Line24", 5915, 4841, 7435, 5252),
        line("Line25", 5981, 4600, 5895, 4919),
        line("Line26", 7500, 5010, 7414, 5329),
        line("Line27", 5855, 4901, 5975, 4781),
        line("Line28", 7375, 5312, 7495, 5192),

        label("Label1", "Total length", 4560, 1230, 1215, 255),
        textBox("tlength", "", 5880, 1200, 855, 285),
        label("Label5", "", 6840, 1200, 495, 255),
        label("Label2", "Diameter", 240, 1800, 855, 255),
        textBox("diameter", "", 240, 2040, 855, 285),
        label("Label9", "", 360, 2400, 495, 255),
        textBox("height1", "0", 120, 3360, 855, 285),
        label("Label6", "", 1080, 3360, 495, 255),
        label("Label3", "Height (notes 1 and 2)", 120, 3660, 1815, 255),
        label("Label4", "Angle, deg", 2160, 4110, 915, 255),
        textBox("angle", "", 3120, 4080, 855, 285),
        label("Label8", "Filled length", 4080, 5190, 1035, 255),
        textBox("length", "", 5160, 5160, 855, 285),
        label("Label7", "", 6120, 5160, 495, 255),

        label("Label10", "Calculated total volume", 1920, 5640, 2055, 255),
        resultBox("tvolume", 5160, 5640, 855, 285),
        label("Label13", "", 4560, 5640, 495, 255),
        label("Label11", "Calculated filled volume", 1920, 5880, 2175, 255),
        resultBox("fvolume", 5160, 5880, 855, 285),
        label("Label14", "", 4560, 5880, 495, 255),
        label("Label12", "Filled volume as % of total volume", 1920, 6120, 2535, 255),
        resultBox("pvolume", 5160, 6120, 855, 285),
        label("Label18", "Total surface area", 1920, 6360, 2175, 255),
        resultBox("tarea", 5160, 6360, 855, 285),
        label("Label20", "", 4560, 6360, 495, 255),
        label("Label19", "Wet surface area", 1920, 6600, 2175, 255),
        resultBox("area", 5160, 6600, 855, 285),
        label("Label21", "", 4560, 6600, 495, 255),

        label("Label15", "NOTES:", 360, 6840, 735, 255).fg(Red).font("MS Sans Serif", 8.25).boldFont(),
        label("Label16",
              "1.  Default value of height = 0.  This value should not be changed if filled length is less than the "
              "total length.",
              1320, 7080, 6495, 495)
            .fg(Blue)
            .multi(),
        label("Label17",
              "2.  Any positive value of height will ignore the value of filled length.  Filled length will be set "
              "equal to total length.",
              1320, 7560, 6615, 495)
            .fg(Blue)
            .multi(),
    };
    append(s.controls, calcMenus());
    // Keyboard order: the inputs top to bottom, Calculate, Cancel, results.
    s.tabOrder = {"tlength", "diameter", "height1", "angle",  "length", "calculate",
                  "cancel",  "tvolume",  "fvolume", "pvolume", "tarea", "area"};
    for (const auto& u : units())
        for (auto& c : s.controls)
            if (c.name == u.label) c.text = u.si;
    return s;
}

const DataFileLayout& InclinedForm::layout()
{
    static const DataFileLayout l{"v02", {"tlength", "diameter", "height1", "angle", "length"}, true, {}};
    return l;
}

const std::vector<UnitCaption>& InclinedForm::units()
{
    static const std::vector<UnitCaption> u = {
        {"Label5", "m", "ft"},   {"Label9", "mm", "in"},  {"Label6", "mm", "in"},  {"Label7", "m", "ft"},
        {"Label13", "m³", "ft³"}, {"Label14", "m³", "ft³"}, {"Label20", "m²", "ft²"}, {"Label21", "m²", "ft²"},
    };
    return u;
}

void InclinedForm::calculate()
{
    Form& f = *this;
    const Num pi = UnitFactors::Pi5;
    // Working values of this click; an unset one counts 0.
    Num tanT, sinT, cosT, LT, Vt, K, Vw, Li, delta, I, r, Vf, At, Aw, a, b, g, Awet, P;
    std::array<Num, 31> fk{};

    // 1. The height defaults to 0.
    if (f.text("height1").empty()) f.setText("height1", "0");

    // 2. Height and diameter in place to the working length (mm to m, or
    // in to ft); the two lengths are typed in m or ft already.
    const bool si = f.text("Label5") == "m";
    const Num factor = si ? UnitFactors::MetricThousand : UnitFactors::InPerFt;
    f.setFull("height1", f.num("height1") / factor);
    f.setFull("diameter", f.num("diameter") / factor);

    auto D = [&] { return f.num("diameter"); };
    auto h = [&] { return f.num("height1"); };
    auto L = [&] { return f.num("tlength"); };
    auto Lf = [&] { return f.num("length"); };
    auto heightZero = [&] { return when(h() == Num(0)); };
    auto heightPositive = [&] { return when(h() > Num(0)); };

    // 3. The angle in radians at 57.2958 degrees per radian.
    const Num theta = f.num("angle") / UnitFactors::DegPerRad;
    set(tanT, tan(theta));
    set(sinT, sin(theta));
    set(cosT, cos(theta));

    // 4.-7. Transition length, total volume, slice factor, one full wedge.
    set(LT, D() / tanT);
    set(Vt, L() * (pow(D(), 2) * (pi / 4)));
    set(K, pi / (Num(2) * cosT));
    set(Vw, pow(D() / tanT, 2) * (tanT * (pi * D() / 8)));

    // 8. Length to integrate: the liquid wedge at the lower end, or with a
    // height the gas wedge along the upper side.
    if (heightZero()) {
        if (when(Lf() <= LT / 2))
            set(Li, Lf());
        else
            set(Li, LT / 2);
    } else if (heightPositive()) {
        set(Li, (D() - h()) / tanT);
    }

    // 9.-10. Slice values: half an ellipse of semi-axes w and y standing
    // for the segment of depth y = x tan(theta), w = (y (D - y))^0.5.
    set(delta, Li / 30);
    set(fk[0], Num(0));
    for (int k = 1; k <= 30; ++k) {
        const Num x = Num(k) * delta;
        set(fk[k], sinT * ((K * x) * pow(D() * x * tanT - pow(x * tanT, 2), 0.5)));
    }

    // 11. Simpson's 1/3 rule over the 30 slices.
    Num odd = fk[1];
    for (int k = 3; k <= 29; k += 2) odd = odd + fk[k];
    Num even = fk[2];
    for (int k = 4; k <= 28; k += 2) even = even + fk[k];
    set(I, (delta / 3) * (fk[0] + Num(4) * odd + Num(2) * even + fk[30]));

    // 12. Filled volume.
    if (heightZero()) {
        if (when(Lf() <= LT / 2)) {
            set(Vf, I);
        } else if (when(Lf() <= LT)) {
            set(r, (Lf() - LT / 2) / (LT / 2));
            set(Vf, pow(r, 2) * (Vw - I) + I);
        } else {
            set(Vf, (Lf() - LT) * (pow(D(), 2) * pi / 4) + Vw);
        }
    } else if (heightPositive()) {
        if (when(D() / 2 > h())) {
            set(r, (D() / 2 - h()) / (D() / 2));
            set(Vf, (Vt - I) - pow(r, 2) * (Vw - I));
        } else {
            set(Vf, Vt - I);
        }
    }

    // 13.-15. Areas of the wall: total, one wedge, wetted.
    set(At, L() * (D() * pi));
    set(Aw, (pow(D(), 2) / sinT) * pi / 2);
    if (heightZero()) {
        if (when(Lf() <= LT)) {
            set(a, Lf() / cosT);
            set(b, Lf() * tanT);
            set(Awet, pi * a * b / 2);
        } else {
            set(Awet, Aw + (Lf() - LT) * (D() * pi));
        }
    } else {
        set(g, D() - h());
        set(a, g / sinT);
        set(Awet, At - pi * a * g / 2);
    }

    // 16. Back to the typed units.
    f.setFull("height1", f.num("height1") * factor);
    f.setFull("diameter", f.num("diameter") * factor);

    // 17.-18. Percentage, and the results in m3 and m2 (ft3, ft2).
    set(P, (Vf / Vt) * 100);
    f.show("tvolume", Vt, "0.000");
    f.show("fvolume", Vf, "0.000");
    f.show("pvolume", P, "0.000");
    f.show("tarea", At, "0.000");
    f.show("area", Awet, "0.000");
}

void InclinedForm::print()
{
    auto rows = [this](Sheet& s) {
        auto row = [&](double y, const std::string& description, const std::string& unit, const std::string& value) {
            s.at(0, y).tab(15).text(description);
            if (!unit.empty()) s.tab(60).text(unit);
            s.tab(85).text(value);
            s.newLine();
        };
        row(1250, "DESCRIPTION", "UNIT", "VALUE");
        row(1500, "Total length", text("Label5"), text("tlength"));
        row(1750, "Filled length", text("Label7"), text("length"));
        row(2000, "Diameter", text("Label9"), text("diameter"));
        row(2250, "Height", text("Label6"), text("height1"));
        row(2500, "Angle in degrees", {}, text("angle"));
        s.at(0, 3000).tab(50).text("****************  R  E  S  U  L  T  S ****************");
        s.newLine();
        row(3250, text("Label10"), text("Label13"), text("tvolume"));
        row(3500, text("Label11"), text("Label14"), text("fvolume"));
        row(3750, text("Label12"), {}, text("pvolume"));
        row(4000, text("Label18"), text("Label20"), text("tarea"));
        row(4250, text("Label19"), text("Label21"), text("area"));
    };
    printReport(*this, reportStyle(), titleLine(30, "VOLUME AND SURFACE AREA CALCULATION FOR INCLINED VESSEL/PIPE"),
                rows);
}

}  // namespace vessel
