// Liquid-liquid separators: the horizontal form Form6 (minimum vessel
// length for an entered diameter) and the vertical form Form8 (minimum
// diameter check and retention height), their .s05/.s07 data files and
// their report sheet. Settling after the GPSA constant C (Fig 7-17),
// retention time and interface flow after GPSA Fig 7-18.
#include <string>
#include <vector>

#include "separator/forms.h"
#include "separator/liquid_liquid.h"
#include "shell/core/common.h"
#include "shell/core/datafile.h"
#include "shell/core/numtext.h"
#include "shell/core/report.h"
#include "shell/core/units.h"

namespace separator {

using namespace shell;

namespace {

// Red foreground for the two frame captions and the heading label.
constexpr Rgb kRed{255, 0, 0};

// Both calculate handlers show this and return before writing any result when Label14, the
// mass-flow unit caption, is still empty.
constexpr const char* kNoUnitMessage = "Select proper unit before calculation";
// Only form6Calculate shows this, and it does so after the length and ratio are already written;
// the nozzle sizes are still calculated afterwards.
constexpr const char* kRatioMessage = "Length diameter ratio is more than 4\nIt is preferable to increase diameter";

// Builds the layout that Form6 and Form8 share. The vertical flag changes the form name, the
// captions and the form height, and it adds the diaCheck row. The calculations, the data files,
// the unit table and the report all find controls by these names, so renaming a control here also
// means updating those lookups.
FormSpec liquidLiquidSpec(bool vertical)
{
    // Form8 is 420 twips taller than Form6 so that the extra Minimum diameter check row at y 4680
    // fits below the frames.
    FormSpec s{vertical ? "Form8" : "Form6",
               vertical ? "Liquid Liquid Vertical - Rev B" : "Dersign of Liquid Liquid Horizontal Separator - Rev B",
               WindowKind::Child, 10215, vertical ? 5160 : 4740};
    const int h = 255, bh = 285;
    // Frame1 grid: description, unit, light phase, heavy phase; 360 twips a row.
    const int descX = 120, unitX = 2100, lightX = 2940, heavyX = 4140, colW = 1095;
    // Row k of either frame starts at 540 + 360k, so row 3 starts at 1620. Labels sit 30 lower to
    // line up with the boxes, and the Suggestion buttons start 30 higher because they are 345
    // tall.
    auto rowY = [](int k) { return 540 + 360 * k; };
    // Frame2 grid: description, unit, value.
    const int desc2X = 120, unit2X = 2640, valueX = 3240, valueW = 975;

    // Labels first, then the focusable boxes and buttons, then the result boxes. The tab order is
    // set explicitly further down, so this list does not fix the keyboard order.
    s.controls = {
        frame("Frame1", "PHYSICAL PROPERTIES", 120, 600, 5400, 3900).fg(kRed),
        frame("Frame2", "VESSEL DIMENSION AND RESULTS", 5640, 600, 4455, 2820).fg(kRed),
        label("Label1",
              vertical ? "DESIGN OF VERTICAL TWO PHASE LIQUID LIQUID SEPARATOR"
                       : "DESIGN OF HORIZONTAL LIQUID LIQUID SEPARATOR",
              240, 180, 6120, h)
            .boldFont()
            .fg(kRed),

        label("Label2", "UNIT", unitX, 240, 780, h).in("Frame1").boldFont(),
        label("Label3", "LIGHT PH.", lightX, 240, colW, h).in("Frame1").boldFont().centered(),
        label("Label4", "HEAVY PH.", heavyX, 240, colW, h).in("Frame1").boldFont().centered(),
        label("Label5", "Mass flow", descX, rowY(0) + 30, 1920, h).in("Frame1"),
        label("Label6", "Density", descX, rowY(1) + 30, 1920, h).in("Frame1"),
        label("Label7", "Viscosity", descX, rowY(2) + 30, 1920, h).in("Frame1"),
        label("Label8", "Value of constant C", descX, rowY(3) + 30, 1920, h).in("Frame1"),
        label("Label9", "Retention time", descX, rowY(4) + 30, 1920, h).in("Frame1"),
        label("Label10", "Interface flow", descX, rowY(5) + 30, 1920, h).in("Frame1"),
        label("Label11", "Light phase velocity", descX, rowY(6) + 30, 1920, h).in("Frame1"),
        label("Label12", "Heavy phase velocity", descX, rowY(7) + 30, 1920, h).in("Frame1"),
        label("Label13", "Inlet velocity", descX, rowY(8) + 30, 1920, h).in("Frame1"),
        label("Label14", "kg/hr", unitX, rowY(0) + 30, 780, h).in("Frame1"),
        label("Label15", "kg/m³", unitX, rowY(1) + 30, 780, h).in("Frame1"),
        label("Label16", "cP", unitX, rowY(2) + 30, 780, h).in("Frame1"),
        label("Label17", "min", unitX, rowY(4) + 30, 780, h).in("Frame1"),
        label("Label18", "m/day", unitX, rowY(5) + 30, 780, h).in("Frame1"),
        label("Label19", "m/s", unitX, rowY(6) + 30, 780, h).in("Frame1"),
        label("Label20", "m/s", unitX, rowY(7) + 30, 780, h).in("Frame1"),
        label("Label21", "m/s", unitX, rowY(8) + 30, 780, h).in("Frame1"),

        label("Label22", "UNIT", unit2X, 240, 600, h).in("Frame2").boldFont(),
        label("Label23", "Vessel ID", desc2X, rowY(0) + 30, 2460, h).in("Frame2"),
        label("Label24", vertical ? "Vessel height, min" : "Vessel length, min", desc2X, rowY(1) + 30, 2460, h)
            .in("Frame2"),
        label("Label25", "Length diameter ratio", desc2X, rowY(2) + 30, 2460, h).in("Frame2"),
        label("Label26", "Light phase outlet diameter", desc2X, rowY(3) + 30, 2460, h).in("Frame2"),
        label("Label27", "Heavy phase outlet diameter", desc2X, rowY(4) + 30, 2460, h).in("Frame2"),
        label("Label28", "Inlet diameter", desc2X, rowY(5) + 30, 2460, h).in("Frame2"),
        label("Label29", "mm", unit2X, rowY(0) + 30, 600, h).in("Frame2"),
        label("Label30", "mm", unit2X, rowY(1) + 30, 600, h).in("Frame2"),
        label("Label31", "mm", unit2X, rowY(3) + 30, 600, h).in("Frame2"),
        label("Label32", "mm", unit2X, rowY(4) + 30, 600, h).in("Frame2"),
        label("Label33", "mm", unit2X, rowY(5) + 30, 600, h).in("Frame2"),

        // Focusable controls in their tab order.
        textBox("lightFlow", "", lightX, rowY(0), colW, bh).in("Frame1"),
        textBox("lightDensity", "", lightX, rowY(1), colW, bh).in("Frame1"),
        textBox("lightViscosity", "", lightX, rowY(2), colW, bh).in("Frame1"),
        textBox("heavyFlow", "", heavyX, rowY(0), colW, bh).in("Frame1"),
        textBox("heavyDensity", "", heavyX, rowY(1), colW, bh).in("Frame1"),
        textBox("heavyViscosity", "", heavyX, rowY(2), colW, bh).in("Frame1"),
        button("Command2", "Suggestion", lightX, rowY(3) - 30, colW, 345).in("Frame1"),
        lookupBox("valueConstant", heavyX, rowY(3), colW, bh).in("Frame1"),
        button("Command1", "Suggestion", lightX, rowY(4) - 30, colW, 345).in("Frame1"),
        lookupBox("retentionTime", heavyX, rowY(4), colW, bh).in("Frame1"),
        lookupBox("interfaceFlow", heavyX, rowY(5), colW, bh).in("Frame1"),
        textBox("velocity1", "", heavyX, rowY(6), colW, bh).in("Frame1"),
        textBox("velocity2", "", heavyX, rowY(7), colW, bh).in("Frame1"),
        textBox("velocity3", "", heavyX, rowY(8), colW, bh).in("Frame1"),
        textBox("vesselId", "", valueX, rowY(0), valueW, bh).in("Frame2"),
        button("Command3", "Calculate", 6600, 120, 1095, 375),
        button("Command4", "Clear", 7800, 120, 1095, 375),
        button("Command5", "Cancel", 9000, 120, 1095, 375),
        resultBox("vesselLength", valueX, rowY(1), valueW, bh).in("Frame2"),
        resultBox("ratio", valueX, rowY(2), valueW, bh).in("Frame2"),
        resultBox("oilDia", valueX, rowY(3), valueW, bh).in("Frame2"),
        resultBox("waterDia", valueX, rowY(4), valueW, bh).in("Frame2"),
        resultBox("inletDia", valueX, rowY(5), valueW, bh).in("Frame2"),
    };
    // Only Form8 has diaCheck. It is written only by form8Calculate, and form6Calculate never
    // touches it.
    if (vertical) {
        s.controls.push_back(label("Label34", "Minimum diameter check", 240, 4680, 2400, h));
        s.controls.push_back(label("diaCheck", "", 2760, 4680, 6000, h).boldFont());
    }
    // The constructor binds the CExit, CSIUnit, CEngUnit, CSave, COpen and CPrint handlers to
    // these menu entries by name.
    append(s.controls, calcMenus(separatorMenuCaptions()));
    // Keyboard order: each Suggestion button before the box it fills.
    s.tabOrder = {"lightFlow",     "lightDensity", "lightViscosity", "heavyFlow", "heavyDensity", "heavyViscosity",
                  "Command2",      "valueConstant", "Command1",      "retentionTime", "interfaceFlow", "velocity1",
                  "velocity2",     "velocity3",    "vesselId",       "Command3",  "Command4",     "Command5",
                  "vesselLength",  "ratio",        "oilDia",         "waterDia",  "inletDia"};
    return s;
}

// A single class serves both separators. The vertical flag picks the spec, the calculation, the
// data file layout and the printed report, and each handler captures the form through this.
class LiquidLiquidForm : public Form {
public:
    LiquidLiquidForm(Program& p, bool vertical) : Form(p, liquidLiquidSpec(vertical))
    {
        // vertical is captured by value, so each click dispatches to the calculation that matches
        // the form it was built for.
        onClick("Command3", [this, vertical] { vertical ? form8Calculate(*this) : form6Calculate(*this); });
        onClick("Command4", [this] { liquidLiquidClear(*this); });
        onClick("Command5", [this] { returnToMain(*this); });
        onClick("CExit", [this] { returnToMain(*this); });
        // Swaps the unit captions from liquidLiquidUnits. Afterwards Label14 reads kg/hr or lb/hr,
        // and that text is what the calculations use to choose between the SI and English
        // branches.
        onClick("CSIUnit", [this] { applyUnitSystem(*this, liquidLiquidUnits(), true); });
        onClick("CEngUnit", [this] { applyUnitSystem(*this, liquidLiquidUnits(), false); });
        // Opens the Constant dialog. Its OK writes the chosen C, rounded to one decimal, into
        // valueConstant on both Form6 and Form8.
        onClick("Command2", [this] { program().show("Constant"); });
        onClick("Command1", [this] {
            program().show("Retention");
            // Sets the Retention dialog's Label3 to m/day when this form shows kg/hr, and to
            // ft/day otherwise. retentionCalculate reads Label3 to write 100 or 328 as the glycol
            // or amine interface flow.
            program().form("Retention").setText("Label3", text("Label14") == "kg/hr" ? "m/day" : "ft/day");
        });
        // Both layouts are function-local statics, so the reference captured by the Save and Open
        // lambdas stays valid after the constructor returns.
        const DataFileLayout& layout = vertical ? form8DataFile() : form6DataFile();
        onClick("CSave", [this, &layout] { saveDataFile(*this, layout); });
        onClick("COpen", [this, &layout] { openDataFile(*this, layout); });
        onClick("CPrint", [this, vertical] { vertical ? form8Print(*this) : form6Print(*this); });
    }
};

// Daily volume flow, m3/day; English mass over density in lb/hr and lb/ft3.
Num dailyFlow(const Form& f, const char* flow, const char* density, bool english)
{
    // Mass over density gives m3/hr, and multiplying by 24 gives m3/day; for example 1000 kg/hr at
    // 800 kg/m3 gives 1.25 m3/hr, or 30 m3/day. The English branch turns lb/hr over lb/ft3
    // (ft3/hr) into m3/hr through M3PerFt3, so the result is in m3/day either way.
    if (!english) return f.num(flow) / f.num(density) * Num(24);
    return f.num(flow) * Num(UnitFactors::M3PerFt3) / f.num(density) * Num(24);
}

// Nozzle diameter from a daily flow and a velocity: mm, or in for English
// (1.2732 for 4/pi; the velocity in ft/s turned into m/s).
Num nozzleDiameter(Num q, Num v, bool english)
{
    // Dividing q by 24 and by 3600 gives m3/s, dividing by v gives the flow area in m2, and
    // multiplying by 4/pi and taking the square root gives the diameter in m. For example, 86.4
    // m3/day at 1 m/s is 0.001 m2, times 1.2732 gives 0.001273, and the root is 0.0357 m, or 35.7
    // mm.
    const Num fourOverPi = UnitFactors::FourOverPi;
    if (!english) return Num(1000) * pow(q / 24 / 3600 / v * fourOverPi, 0.5);
    // The velocity in ft/s is multiplied by MPerFt to get m/s, and the result in mm is divided by
    // MmPerIn to get inches.
    return (Num(1000) / UnitFactors::MmPerIn) * pow(q / 24 / 3600 / (v * UnitFactors::MPerFt) * fourOverPi, 0.5);
}

void writeNozzles(Form& f, Num qt, Num ql, Num qh, bool english)
{
    // Inch results are shown to two decimals and millimetre results to one.
    const char* pattern = english ? "0.00" : "0.0";
    // The inlet nozzle uses the total flow qt with velocity3. The light phase (oilDia) uses ql
    // with velocity1, and the heavy phase (waterDia) uses qh with velocity2.
    f.show("inletDia", nozzleDiameter(qt, f.num("velocity3"), english), pattern);
    f.show("oilDia", nozzleDiameter(ql, f.num("velocity1"), english), pattern);
    f.show("waterDia", nozzleDiameter(qh, f.num("velocity2"), english), pattern);
}

}  // namespace

// Each entry gives a label name, its SI caption and its English caption. cP and min are the same
// in both systems. Label14's SI caption kg/hr is the exact string the calculations test.
const std::vector<UnitCaption>& liquidLiquidUnits()
{
    static const std::vector<UnitCaption> table = {
        {"Label14", "kg/hr", "lb/hr"}, {"Label15", "kg/m³", "lb/ft³"}, {"Label16", "cP", "cP"},
        {"Label17", "min", "min"},     {"Label18", "m/day", "ft/day"}, {"Label19", "m/s", "ft/s"},
        {"Label20", "m/s", "ft/s"},    {"Label21", "m/s", "ft/s"},     {"Label29", "mm", "in"},
        {"Label30", "mm", "in"},       {"Label31", "mm", "in"},        {"Label32", "mm", "in"},
        {"Label33", "mm", "in"},
    };
    return table;
}

// These 13 entry boxes are the ones the data files save and load and the ones Clear empties.
// Result boxes, unit captions and diaCheck are not included.
const std::vector<std::string>& liquidLiquidInputs()
{
    static const std::vector<std::string> boxes = {
        "lightFlow",     "lightDensity",  "lightViscosity", "heavyFlow", "heavyDensity", "heavyViscosity", "valueConstant",
        "retentionTime", "interfaceFlow", "velocity1",      "velocity2", "velocity3",    "vesselId"};
    return boxes;
}

const DataFileLayout& form6DataFile()
{
    // Form6 and Form8 save the same box list and differ only in the s05 and s07 file extensions.
    static const DataFileLayout layout{"s05", liquidLiquidInputs(), false, {}};
    return layout;
}

const DataFileLayout& form8DataFile()
{
    static const DataFileLayout layout{"s07", liquidLiquidInputs(), false, {}};
    return layout;
}

void liquidLiquidClear(Form& f)
{
    // Empties the inputs only. The previous results and diaCheck stay on screen until the next
    // calculation overwrites them.
    for (const auto& box : liquidLiquidInputs()) f.setText(box, "");
}

// Horizontal separator: the vessel ID is entered, and the required length is the largest of the
// settling, interface and retention lengths.
void form6Calculate(Form& f)
{
    // 1, 2. The mass-flow unit picks the branch.
    if (f.text("Label14").empty()) {
        f.message(kNoUnitMessage);
        return;
    }
    // Any non-empty caption other than kg/hr selects the English branch.
    const bool english = f.text("Label14") != "kg/hr";
    const Num id = f.num("vesselId");
    const Num rhoL = f.num("lightDensity"), rhoH = f.num("heavyDensity");
    const Num c = f.num("valueConstant");

    // 3-6. Daily flows, m3/day in both branches.
    Num ql, qh, qmax, qt;
    set(ql, dailyFlow(f, "lightFlow", "lightDensity", english));
    set(qh, dailyFlow(f, "heavyFlow", "heavyDensity", english));
    // qmax is the larger of the two phase flows, and the interface length is sized on it. qt, the
    // total, is used for retention and for the inlet nozzle.
    if (when(ql > qh))
        set(qmax, ql);
    else
        set(qmax, qh);
    set(qt, qh + ql);

    // 7, 8. Settling lengths by the constant C: mm, or in (62.43 lb/ft3 of
    // water for the specific gravity, the diameter in mm, the length back in in).
    Num ll, lh;
    // Settling length in mm is q / C × 10^9 × viscosity / ID / (heavy − light density). For
    // example, 30 m3/day, C 1880, 1 cP, ID 1000 mm and a density difference of 200 give 79.8 mm.
    // The heavy density must exceed the light density for the length to be positive.
    if (!english) {
        set(ll, ql / c * 1000 * 1000000 * f.num("lightViscosity") / id / (rhoH - rhoL));
        set(lh, qh / c * 1000 * 1000000 * f.num("heavyViscosity") / id / (rhoH - rhoL));
    } else {
        set(ll, ql / c * UnitFactors::WaterDensityEng * 1000000 * f.num("lightViscosity") /
                    (id * UnitFactors::MmPerIn) / (rhoH - rhoL) / UnitFactors::MmPerIn);
        set(lh, qh / c * UnitFactors::WaterDensityEng * 1000000 * f.num("heavyViscosity") /
                    (id * UnitFactors::MmPerIn) / (rhoH - rhoL) / UnitFactors::MmPerIn);
    }

    // 9. Interface length on the larger phase flow.
    Num li;
    // With an interface flow of zero or empty, as the Retention dialog writes for every service
    // except glycol and amine, li is 0 and the settling and retention lengths decide.
    if (when(f.num("interfaceFlow") > 0)) {
        // In SI, qmax over the interface flow in m/day gives an area in m2, ×10^6 gives mm2, and
        // dividing by the ID in mm gives mm. For example, 30 / 100 = 0.3 m2, which is 300 mm at ID
        // 1000. In English, the area is in ft2, is converted to in2 through InPerFt twice, and is
        // divided by the ID in inches.
        if (!english)
            set(li, qmax / f.num("interfaceFlow") * 1000 * 1000 / id);
        else
            set(li, qmax / UnitFactors::M3PerFt3 / f.num("interfaceFlow") * UnitFactors::InPerFt *
                        UnitFactors::InPerFt / id);
    } else {
        set(li, 0);
    }

    // 10. The largest of the settling and interface lengths.
    Num lmax;
    // lmax becomes the largest of ll, lh and li.
    if (when(ll > lh))
        set(lmax, ll);
    else
        set(lmax, lh);
    if (when(lmax > li))
        set(lmax, lmax);
    else
        set(lmax, li);

    // 11-13. Retention length: the volume of the retention time over the section.
    Num area, volume, lr;
    // The section area is taken from the ID (mm to m, or in to ft). The retention volume is qt ×
    // minutes / 1440, because a day has 1440 minutes; 60 m3/day for 10 min gives 0.417 m3. Volume
    // over area is a length in m or ft, which is scaled to mm or in.
    if (!english) {
        set(area, pow(id / 1000, 2) * UnitFactors::PiQuarterB);
        set(volume, qt * f.num("retentionTime") / 1440);
        set(lr, volume * 1000 / area);
    } else {
        set(area, pow(id / UnitFactors::InPerFt, 2) * UnitFactors::PiQuarterB);
        set(volume, qt * f.num("retentionTime") / UnitFactors::M3PerFt3 / 1440);
        set(lr, volume * UnitFactors::InPerFt / area);
    }

    // 14. Minimum vessel length.
    const char* lengthPattern = english ? "0.00" : "0.0";
    // The larger of the flow-based length and the retention length becomes the vessel length.
    if (when(lmax > lr))
        f.show("vesselLength", lmax, lengthPattern);
    else
        f.show("vesselLength", lr, lengthPattern);

    // 15, 16. Ratio of the shown length to the diameter.
    f.show("ratio", f.num("vesselLength") / f.num("vesselId"), "0.000");
    // The ratio is computed from the rounded text just shown, not from the unrounded Num, and is
    // compared with 4 as read back from its own box.
    if (when(f.num("ratio") > 4)) f.message(kRatioMessage);

    // 17. Nozzles.
    writeNozzles(f, qt, ql, qh, english);
}

// Vertical separator: the entered vessel ID is only checked against a computed minimum diameter.
// vesselLength receives the retention height, and the ratio is not compared with 4.
void form8Calculate(Form& f)
{
    // 1, 2. The mass-flow unit picks the branch.
    if (f.text("Label14").empty()) {
        f.message(kNoUnitMessage);
        return;
    }
    const bool english = f.text("Label14") != "kg/hr";
    const Num rhoL = f.num("lightDensity"), rhoH = f.num("heavyDensity");
    const Num c = f.num("valueConstant");

    // 3-6. Daily flows, m3/day in both branches.
    Num ql, qh, qmax, qt;
    set(ql, dailyFlow(f, "lightFlow", "lightDensity", english));
    set(qh, dailyFlow(f, "heavyFlow", "heavyDensity", english));
    if (when(ql > qh))
        set(qmax, ql);
    else
        set(qmax, qh);
    set(qt, qh + ql);

    // 7, 8. Settling diameters by the constant C (0.785 for pi/4 here).
    Num dl, dh;
    // The settling diameter in mm is sqrt(10^6 × q × viscosity × 1000 / C / density difference /
    // 0.785). For example, 30 m3/day, 1 cP, C 1880 and a difference of 200 give 0.0798 / 0.785 =
    // 0.1016, which becomes 318.8 mm.
    if (!english) {
        set(dl, pow(Num(1000000) * (ql * f.num("lightViscosity") * 1000 / c / (rhoH - rhoL) / UnitFactors::PiQuarter),
                    0.5));
        set(dh, pow(Num(1000000) * (qh * f.num("heavyViscosity") * 1000 / c / (rhoH - rhoL) / UnitFactors::PiQuarter),
                    0.5));
    } else {
        // The English branch uses WaterDensityEng in place of 1000 inside the root and then
        // converts the mm result to inches.
        const Num toInch = Num(1) / UnitFactors::MmPerIn;
        set(dl, pow(Num(1000000) * (ql * f.num("lightViscosity") * UnitFactors::WaterDensityEng / c / (rhoH - rhoL) /
                                    UnitFactors::PiQuarter),
                    0.5) *
                    toInch);
        set(dh, pow(Num(1000000) * (qh * f.num("heavyViscosity") * UnitFactors::WaterDensityEng / c / (rhoH - rhoL) /
                                    UnitFactors::PiQuarter),
                    0.5) *
                    toInch);
    }

    // 9. Interface diameter on the larger phase flow.
    Num di;
    // The interface diameter comes from the area qmax over the interface flow. For example, 30
    // m3/day at 100 m/day is 0.3 m2, times 4/pi is 0.382, and the root is 0.618 m, or 618 mm. The
    // English flow is converted to m/day and the result to inches.
    if (when(f.num("interfaceFlow") > 0)) {
        if (!english)
            set(di, Num(1000) * pow(qmax * UnitFactors::FourOverPi / f.num("interfaceFlow"), 0.5));
        else
            set(di, pow(qmax * UnitFactors::FourOverPi / (f.num("interfaceFlow") * UnitFactors::MPerFt), 0.5) *
                        (Num(1000) / UnitFactors::MmPerIn));
    } else {
        set(di, 0);
    }

    // 10. The largest of the three.
    Num dmin;
    // dmin becomes the largest of dl, dh and di.
    if (when(dl > dh))
        set(dmin, dl);
    else
        set(dmin, dh);
    if (when(dmin > di))
        set(dmin, dmin);
    else
        set(dmin, di);

    // 11. Check the entered diameter.
    if (when(dmin > f.num("vesselId"))) {
        // dmin is reported unrounded through fullText, in the current unit. Both branches
        // overwrite diaCheck, and the height and nozzles are calculated even when the diameter is
        // too small.
        f.message("Required minimum diameter is " + fullText(dmin.value()) + "\nIncrease vessel diameter");
        f.setText("diaCheck", "Vessel diameter is less than minimum diameter");
    } else {
        f.setText("diaCheck", "OK");
    }

    // 12-14. Retention height: the volume of the retention time over the section, m2.
    Num area, volume;
    // The area ends up in m2 in both branches (the English branch goes from in to ft to m2), and
    // the volume is in m3. The height is therefore in m, shown as mm or divided by MmPerIn for
    // inches, always to one decimal.
    if (!english)
        set(area, pow(f.num("vesselId") / 1000, 2) * UnitFactors::PiQuarterB);
    else
        set(area, pow(f.num("vesselId") / UnitFactors::InPerFt, 2) * UnitFactors::PiQuarterB * UnitFactors::M2PerFt2);
    set(volume, qt * f.num("retentionTime") / 1440);
    if (!english)
        f.show("vesselLength", volume * 1000 / area, "0.0");
    else
        f.show("vesselLength", volume * 1000 / area / UnitFactors::MmPerIn, "0.0");

    // 15. Ratio of the shown height to the diameter.
    f.show("ratio", f.num("vesselLength") / f.num("vesselId"), "0.000");

    // 16. Nozzles.
    writeNozzles(f, qt, ql, qh, english);
}

// Only dateLineKeepsX is changed; every other style field keeps its default.
ReportStyle liquidLiquidReportStyle()
{
    ReportStyle style;  // Arial 9, standard grid and input banner, date line at y 15400
    style.dateLineKeepsX = true;
    return style;
}

// Each row prints the controls' current text, unit captions included, so the report matches the
// screen. Printing before a calculation leaves the result cells empty. The y positions run from
// 1000 to 5500 in steps of 250.
void liquidLiquidReportRows(Form& f, Sheet& s, bool vertical)
{
    // One print statement per row: it sets y, prints its items at their tab
    // columns, each item followed by a move to the next print zone when
    // another column follows, and keeps the print position at its end.
    struct Item {
        int column;
        std::string text;
    };
    // Moves to the next print zone between items but not after the last one, so the print position
    // stays at the end of the row's final text.
    auto row = [&s](double y, const std::vector<Item>& items) {
        s.setY(y);
        for (size_t k = 0; k < items.size(); ++k) {
            s.tab(items[k].column).text(items[k].text);
            if (k + 1 < items.size()) s.zone();
        }
    };
    // Reads a control's displayed text, not its parsed number.
    auto t = [&f](const char* control) { return f.text(control); };

    row(1000, {{10, "PHYSICAL PROPERTIES"}});
    row(1250, {{10, "Description"}, {30, "Unit"}, {55, "Light Phase"}, {75, "Heavy Phase"}});
    row(1500, {{10, "Mass Flow"}, {30, t("Label14")}, {55, t("lightFlow")}, {75, t("heavyFlow")}});
    row(1750, {{10, "Density"}, {30, t("Label15")}, {55, t("lightDensity")}, {75, t("heavyDensity")}});
    row(2000, {{10, "Viscosity"}, {30, t("Label16")}, {55, t("lightViscosity")}, {75, t("heavyViscosity")}});
    row(2250, {{10, "DESIGN DATA"}});
    row(2500, {{10, "Description"}, {30, "Unit"}, {55, "Value"}, {75, "Description"}, {100, "Unit"}, {125, "Value"}});
    // This row has no unit cell because C has no unit caption on the form.
    row(2750, {{10, "Value of C"},
               {55, t("valueConstant")},
               {75, "Light phase velocity"},
               {100, t("Label19")},
               {125, t("velocity1")}});
    // The unit here is the literal min rather than Label17; both unit systems give Label17 the
    // caption min.
    row(3000, {{10, "Retention time"},
               {30, "min"},
               {55, t("retentionTime")},
               {75, "Heavy phase velocity"},
               {100, t("Label20")},
               {125, t("velocity2")}});
    row(3250, {{10, "Interface flow"},
               {30, t("Label18")},
               {55, t("interfaceFlow")},
               {75, "Inlet velocity"},
               {100, t("Label21")},
               {125, t("velocity3")}});
    row(3500, {{10, "SEPARATOR DATA"}});
    row(3750, {{10, "Description"}, {30, "Unit"}, {55, "Vessel"}});
    row(4000, {{10, "Vessel ID"}, {30, t("Label29")}, {55, t("vesselId")}});
    row(4250, {{10, vertical ? "Vessel height" : "Vessel length"}, {30, t("Label30")}, {55, t("vesselLength")}});
    // The ratio is dimensionless, so the unit column is skipped.
    row(4500, {{10, "Length diameter ratio"}, {55, t("ratio")}});
    // The unit of the nozzles follows the heading at the next print zone.
    s.setY(4750);
    // A single caption, Label31, gives the unit for all three nozzles. The units table switches
    // Label31 to Label33 together, so they always agree.
    s.tab(10).text("NOZZLE DIAMETER,").zone().text(t("Label31"));
    row(5000, {{10, "Light phase nozzle"}, {55, t("oilDia")}});
    row(5250, {{10, "Heavy phase nozzle"}, {55, t("waterDia")}});
    row(5500, {{10, "Inlet nozzle"}, {55, t("inletDia")}});
}

void form6Print(Form& f)
{
    // The title callback prints the heading at tab 30, and the rows callback prints the horizontal
    // layout.
    printReport(
        f, liquidLiquidReportStyle(),
        [](Sheet& s) { s.tab(30).text("DESIGN OF HORIZONTAL LIQUID LIQUID SEPARATOR"); },
        [&f](Sheet& s) { liquidLiquidReportRows(f, s, false); });
}

// Same as form6Print apart from the heading and the vertical flag, which changes the length row's
// caption to Vessel height.
void form8Print(Form& f)
{
    printReport(
        f, liquidLiquidReportStyle(),
        [](Sheet& s) { s.tab(30).text("DESIGN OF VERTICAL LIQUID LIQUID SEPARATOR"); },
        [&f](Sheet& s) { liquidLiquidReportRows(f, s, true); });
}

// Form6 is built with vertical false and Form8 with vertical true, which decides every difference
// between the two forms.
std::unique_ptr<Form> makeForm6(Program& program) { return std::make_unique<LiquidLiquidForm>(program, false); }
std::unique_ptr<Form> makeForm8(Program& program) { return std::make_unique<LiquidLiquidForm>(program, true); }

}  // namespace separator
