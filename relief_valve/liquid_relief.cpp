/*
 * Sizes a relief valve for liquid service. The constructor fills the two type lists on load and
 * wires the buttons and menu items. calculate() reads the input boxes and writes each intermediate
 * result into a result box. Later steps read those results back with num(), so the order of steps
 * matters. A first area without the viscosity correction seeds a loop: it snaps to a standard
 * letter's area, computes Reynolds number and Kv there, then recomputes the area. The effective
 * and actual areas are then matched to standard orifices. layout() and reportRows() name the same
 * boxes for saving, opening and printing.
 */
#include "relief_valve/liquid_relief.h"

#include "relief_valve/forms.h"
#include "shell/core/numtext.h"

namespace relief_valve {

using namespace shell;
namespace rv = correlations;

namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
// Unit strings with a superscript two. They are used both in the form captions and in the
// SI/English swap table.
constexpr const char* kMm2 = "mm\u00b2";
constexpr const char* kIn2 = "in\u00b2";

// API 520 liquid method.
constexpr double kAreaSi = 11.78;          // A in mm2 from Q in L/min, pressures in kPa
constexpr double kAreaEng = 38;            // A in in2 from Q in US gpm, pressures in psi
constexpr double kReynoldsSi = 18800;      // Re from L/min, cP and mm2
constexpr double kReynoldsEng = 2800;      // Re from US gpm, cP and in2
constexpr double kGpmPerLbH = 0.124675;    // US gal/min per (lb/h) of water at 62.43 lb/ft3
constexpr double kWaterLbFt3 = 62.43;
// In step 9.6 a change strictly above this percentage ends the viscosity loop.
constexpr double kConvergedPercent = 2;    // area change that counts as settled
// The pass counter starts at 1 and is pre-incremented before this comparison. The loop therefore
// stops with kNoConvergence after the 49th area evaluation that did not settle.
constexpr int kMaxPasses = 50;

// The two wordings differ: the English-unit message also names pilot valves. Either message is
// informational only, and sizing continues.
constexpr const char* kConventionalSi = "Conventional PRV is not suitable\nRecalculate using Balanced Bellow PRV";
constexpr const char* kConventionalEng =
    "Conventional/ Pilot PRV is not suitable\nRecalculate using Balanced Bellow PRV";
// Shown when no standard letter covers the trial area. calculate() then returns, leaving the
// earlier results in their boxes.
constexpr const char* kTrialExceedsT = "Orifice exceeds T\nPlease reduce the contengency and try again";
constexpr const char* kNoConvergence = "Program did not converge after 50 iterations.  Please check the data.";
// Passed only for the effective column; the actual column is chosen without a message.
constexpr const char* kEffectiveExceedsT = "Orifice exceeds T.  Recalculate using smaller contingency";

}  // namespace

// Layout of Form5. Label1 starts empty and is later printed as the report title. The calculate,
// cancel, clear and Orifice Size buttons sit on the title row.
FormSpec LiquidForm::spec()
{
    FormSpec s;
    s.name = "Form5";
    s.caption = "PRV design for liquid flow - Rev C";
    s.kind = WindowKind::Child;
    s.width = 12495;
    s.height = 7290;
    s.left = 45;
    s.top = 615;
    s.back = Rgb{255, 255, 255};

    // Input frame: caption, unit, value columns.
    auto rowLabel = [](std::string name, std::string caption, int y, int height = 255) {
        return label(std::move(name), std::move(caption), 120, y, 2955, height).in("Frame1");
    };
    auto unit = [](std::string name, std::string caption, int y) {
        return label(std::move(name), std::move(caption), 3120, y, 975, 255).in("Frame1");
    };
    auto input = [](std::string name, int y) { return textBox(std::move(name), "", 4200, y, 1095, 285).in("Frame1"); };
    // Result frame: caption, unit, effective (API) and actual (ASME) columns.
    auto resLabel = [](std::string name, std::string caption, int y) {
        return label(std::move(name), std::move(caption), 120, y, 2535, 255).in("Frame2");
    };
    auto resUnit = [](std::string name, std::string caption, int y) {
        return label(std::move(name), std::move(caption), 2700, y, 735, 255).in("Frame2");
    };
    // x positions of the two result columns: API effective areas at 3480 and actual areas at 5040.
    // Single-valued results use only the API column.
    constexpr int kApiX = 3480;
    constexpr int kAsmeX = 5040;
    // Every result box is tinted; only some of them are locked.
    auto result = [](std::string name, int x, int y) {
        return textBox(std::move(name), "", x, y, 1455, 285).bg(LightRed).in("Frame2");
    };
    auto lockedResult = [](std::string name, int x, int y) {
        return resultBox(std::move(name), x, y, 1455, 285).in("Frame2");
    };
    auto letter = [](std::string name, int x, int y) {
        return label(std::move(name), "", x, y, 1455, 255).centered().in("Frame2");
    };

    // calculate() reads the valve type from Label16 and the rupture-disk choice from Label18, not
    // from the combos. Their initial texts "Conventional" and "No" therefore act as defaults.
    // discoff starts at 0.65.
    s.controls = {
        label("Label1", "", 120, 120, 5415, 255).boldFont().centered(),
        button("calculate", "Calculate", 5760, 120, 1095, 375),
        button("cancel", "Cancel", 6960, 120, 975, 375),
        button("clear", "Clear", 8040, 120, 975, 375),
        button("Command1", "Orifice Size", 9120, 120, 1215, 375),

        frame("Frame1", "INPUT DETAILS", 120, 600, 5415, 5415),
        rowLabel("Label2", "PRV Tag number", 360),
        textBox("tag1", "", 3120, 360, 2175, 285).in("Frame1"),
        rowLabel("Label3", "PRV description", 720),
        textBox("description", "", 3120, 720, 2175, 285).in("Frame1"),
        rowLabel("Label4", "DESCRIPTION", 1080).boldFont(),
        unit("Label5", "UNIT", 1080).boldFont(),
        label("Label6", "VALUE", 4200, 1080, 1095, 255).boldFont().in("Frame1"),
        rowLabel("Label7", "Mass flow rate", 1440),
        unit("Label19", "kg/h", 1440),
        input("massflow", 1440),
        rowLabel("Label8", "Liquid specific gravity at flowing temp", 1800, 435),
        input("spgr", 1800),
        rowLabel("Label9", "Liquid viscosity at flowing temp", 2280, 435),
        unit("Label20", "cP", 2280),
        input("viscosity", 2280),
        rowLabel("Label10", "PRV set pressure", 2760),
        unit("Label21", "kPag", 2760),
        input("setpress", 2760),
        rowLabel("Label11", "PRV back pressure", 3120),
        unit("Label22", "kPag", 3120),
        input("backpress", 3120),
        rowLabel("Label12",
                 "Valve discharge coefficient  (0.65 for PRV design  and 0.62 for rupture disk design)", 3480, 675),
        textBox("discoff", "0.65", 4200, 3480, 1095, 285).bg(LightOrange).in("Frame1"),
        rowLabel("Label13", "% Overpressure", 4320),
        input("overpress", 4320),
        rowLabel("Label14", "Type of PRV", 4680),
        comboBox("Combo1", "", 1920, 4680, 1575, 315).in("Frame1"),
        label("Label16", "Conventional", 3600, 4680, 1695, 255).in("Frame1"),
        rowLabel("Label15", "Rupture disk installed", 5040),
        comboBox("Combo3", "", 1920, 5040, 1575, 315).in("Frame1"),
        label("Label18", "No", 3600, 5040, 1695, 255).centered().in("Frame1"),

        frame("Frame2", "RESULTS", 5640, 720, 6615, 4335),
        resLabel("Label23", "PRV relieving pressure", 360),
        resUnit("Label36", "kPag", 360),
        lockedResult("revpress", kApiX, 360),
        resLabel("Label24", "Back pressure correction factor", 720),
        result("valuekw", kApiX, 720),
        resLabel("Label25", "Combination correction factor", 1080),
        result("valuekc", kApiX, 1080),
        resLabel("Label26", "Reynold's number", 1440),
        result("reynold", kApiX, 1440),
        resLabel("Label27", "Viscosity correction factor", 1800),
        result("valuekv", kApiX, 1800),
        label("Label37", "Effective area (Note 1)", kApiX, 2160, 1455, 435).centered().in("Frame2"),
        label("Label38", "Actual area (Note 2)", kAsmeX, 2160, 1455, 435).centered().in("Frame2"),
        resLabel("Label28", "Required discharge area", 2640),
        resUnit("Label30", kMm2, 2640),
        result("area", kApiX, 2640),
        lockedResult("asmearea", kAsmeX, 2640),
        resLabel("Label31", "Type of orifice required", 3000),
        letter("Label29", kApiX, 3000),
        letter("Label17", kAsmeX, 3000),
        resLabel("Label33", "Actual discharge area", 3360),
        resUnit("Label32", kMm2, 3360),
        lockedResult("actarea", kApiX, 3360),
        lockedResult("asmeactarea", kAsmeX, 3360),
        resLabel("Label35", "Maximum flow rate", 3720),
        resUnit("Label34", "kg/h", 3720),
        lockedResult("maxflow", kApiX, 3720),
        lockedResult("asmemaxflow", kAsmeX, 3720),

        label("Label39", "1.  Effective area is calculated following API procedure.", 120, 6120, 12255, 255).fg(kRed),
        label("Label40",
              "2.  Actual area is calculated by reducing the discharge coefficient by a factor of 0.9 (as per ASME "
              "guideline).  Reported actual discharge area is based on Farris Catalogue.  This may vary from vendor "
              "to vendor.",
              120, 6480, 12255, 495)
            .fg(kBlue),
    };
    // calcMenus() supplies the menu items CSIUnit, CEngUnit, COpen, CSave, CPrint and CExit that
    // the constructor wires below.
    append(s.controls, calcMenus());
    // Inputs top to bottom, the buttons left to right, then the results.
    s.tabOrder = {
        "tag1", "description", "massflow", "spgr", "viscosity", "setpress", "backpress", "discoff", "overpress",
        "Combo1", "Combo3",
        "calculate", "cancel", "clear", "Command1",
        "revpress", "valuekw", "valuekc", "reynold", "valuekv", "area", "asmearea", "actarea", "asmeactarea",
        "maxflow", "asmemaxflow",
    };
    return s;
}

// The .p04 file holds only the nine input boxes listed here. Results, combo choices and their
// labels are not saved.
const DataFileLayout& LiquidForm::layout()
{
    static const DataFileLayout l{"p04",
                                  {"tag1", "description", "massflow", "spgr", "viscosity", "setpress", "backpress",
                                   "discoff", "overpress"},
                                  true,
                                  {}};
    return l;
}

const std::vector<UnitCaption>& LiquidForm::unitCaptions()
{
    // Each entry gives a label with its SI and English caption; cP is the same in both.
    // calculate() decides the unit system by testing Label19's caption, so swapping these captions
    // is what switches the formulas.
    static const std::vector<UnitCaption> t = {
        {"Label19", "kg/h", "lb/h"}, {"Label20", "cP", "cP"},   {"Label21", "kPag", "psig"},
        {"Label22", "kPag", "psig"}, {"Label30", kMm2, kIn2},   {"Label32", kMm2, kIn2},
        {"Label34", "kg/h", "lb/h"}, {"Label36", "kPag", "psig"},
    };
    return t;
}

// The combo entries are added on load rather than in the spec. Cancel and CExit both return to the
// introduction page.
LiquidForm::LiquidForm(Program& program) : Form(program, spec())
{
    onLoad([this] {
        for (const char* item : {"Conventional", "Balanced Bellow", "Pilot Operated"}) addItem("Combo1", item);
        for (const char* item : {"Yes", "No"}) addItem("Combo3", item);
    });
    // A Click comes only from choosing a list entry; typing changes nothing.
    onClick("Combo1", [this] { setText("Label16", text("Combo1")); });
    onClick("Combo3", [this] { setText("Label18", text("Combo3")); });
    onClick("CSIUnit", [this] { applyUnitSystem(*this, unitCaptions(), true); });
    onClick("CEngUnit", [this] { applyUnitSystem(*this, unitCaptions(), false); });
    onClick("clear", [this] { clear(); });
    onClick("cancel", [this] { returnToIntro(*this); });
    onClick("CExit", [this] { returnToIntro(*this); });
    // Shows the window by the name "Orifice", which is the name given to the standard-orifice
    // table window.
    onClick("Command1", [this] { this->program().show("Orifice"); });
    onClick("COpen", [this] { openDataFile(*this, layout()); });
    onClick("CSave", [this] { saveDataFile(*this, layout()); });
    onClick("CPrint", [this] { print(); });
    onClick("calculate", [this] { calculate(); });
}

// Empties only the six numeric inputs. The tag, description, discharge coefficient, type
// selections and every result keep their text.
void LiquidForm::clear()
{
    for (const char* box : {"massflow", "spgr", "viscosity", "setpress", "backpress", "overpress"}) setText(box, "");
}

// The API liquid area is A = K·Q·√(G/(P1−P2)) / (Kd·Kw·Kc[·Kv]). In SI, K = 11.78 multiplies the
// numerator; in English units, 38 joins the denominator. Example: Q = 100 L/min, G = 1, P1−P2 =
// 100 kPa, Kd = 0.65, Kw = Kc = 1 gives 11.78·100·0.1/0.65 ≈ 181.2 mm². The method reads revpress,
// valuekw, valuekc and valuekv from their boxes, so these must be written first.
Num LiquidForm::requiredArea(bool si, Num q, bool withKv)
{
    const Num g = num("spgr");
    const Num root = sqrt(g / (num("revpress") - num("backpress")));
    Num denominator = si ? (num("discoff") * num("valuekw")) * num("valuekc")
                         : ((num("discoff") * Num(kAreaEng)) * num("valuekw")) * num("valuekc");
    if (withKv) denominator = denominator * num("valuekv");
    if (si) return ((Num(kAreaSi) * q) * root) / denominator;
    return (q * root) / denominator;
}

void LiquidForm::calculate()
{
    // 1. Unit system from the mass-flow caption.
    const bool si = text("Label19") == "kg/h";
    const auto effective = si ? rv::OrificeColumn::EffectiveMm2 : rv::OrificeColumn::EffectiveIn2;
    const auto actual = si ? rv::OrificeColumn::ActualMm2 : rv::OrificeColumn::ActualIn2;

    // 2. Volume flow: L/min in SI, US gpm in English units.
    Num q;
    const Num w = num("massflow");
    const Num g = num("spgr");
    if (si)
        set(q, (w * Num(1000)) / ((g * Num(1000)) * Num(60)));
    else
        set(q, (Num(kGpmPerLbH) * w) / (Num(kWaterLbFt3) * g));

    // 3. SI: the overpressure as its plain number text.
    if (si) setFull("overpress", num("overpress") * Num(1));

    // 4. Relieving pressure, gauge (the liquid formulas take gauge pressures).
    setFull("revpress", num("setpress") * ((num("overpress") / Num(100)) + Num(1)));

    // 5. Back-pressure correction Kw, liquid line.
    const std::string valveType = text("Label16");
    if (valveType == rv::kPilotOperated) {
        setText("valuekw", "1");
    } else {
        // Back pressure as a percentage of set pressure; for example, 150 over 1000 gives 15.
        Num pct;
        set(pct, (Num(100) * num("backpress")) / num("setpress"));
        const auto kw = rv::backPressureKbLiquid(valveType, pct);
        // When the chart defers to the manufacturer, the user is prompted. The typed text goes
        // straight into valuekw, unchecked.
        if (kw.fromManufacturer)
            setText("valuekw", program().ui().inputBox(rv::kKbPrompt, rv::kKwBox.title, rv::kKwBox.defaultText,
                                                        rv::kKbBoxX, rv::kKbBoxY));
        else
            setFull("valuekw", kw.value);  // "1" up to 15 %
        // 6. A conventional valve takes at most 10 % back pressure; the sizing goes on.
        if (rv::conventionalLimitExceeded(valveType, pct)) message(si ? kConventionalSi : kConventionalEng);
    }

    // 7. Combination correction factor of a rupture disk.
    setText("valuekc", rv::ruptureDiskFactorText(text("Label18")));

    // 8. Preliminary area without the viscosity correction: the first trial.
    Num trial;
    set(trial, requiredArea(si, q, false));

    // 9. Viscosity correction: size on the standard area of the trial letter
    // until the corrected area fits that letter or moves more than 2 % away.
    Num kv;            // keeps the last pass's value when the formula fails
    bool kvSet = false;
    Num change;
    for (int pass = 1;;) {
        // 9.1 The standard effective area of the trial's letter.
        const auto row = rv::selectOrifice(trial, effective);
        if (!row) {
            message(kTrialExceedsT);
            return;
        }
        // The trial is replaced by the letter's standard area, so Reynolds number and the change
        // test use the standard size.
        const Num standard(rv::orificeArea(rv::orificeTable()[static_cast<size_t>(*row)], effective));
        trial = standard;
        // 9.2 Reynolds number on the standard area.
        setFull("reynold", ((Num(si ? kReynoldsSi : kReynoldsEng) * q) * g) / (num("viscosity") * sqrt(standard)));
        // 9.3 Viscosity correction factor.
        const Num re = num("reynold");
        // At Re ≈ 62600: √Re ≈ 250.2 and Re^1.5 ≈ 1.57e7. The sum is 0.9935 + 0.0115 + 0.00002 ≈
        // 1.005, so Kv ≈ 0.995. set() reports whether a value was assigned; kvSet remembers that
        // any pass succeeded.
        if (set(kv, Num(1) / ((Num(0.9935) + (Num(2.878) / pow(re, Num(0.5)))) + (Num(342.75) / pow(re, Num(1.5))))))
            kvSet = true;
        // Kv is written as "1" at or above one. It stays blank only if no pass has produced a
        // value yet.
        if (when(kv >= Num(1)))
            setText("valuekv", "1");
        else if (kvSet)
            setFull("valuekv", kv);
        else
            setText("valuekv", "");
        // 9.4 Required area with Kv.
        setFull("area", requiredArea(si, q, true));
        // 9.5 Change against the standard area, percent.
        const Num a = num("area");
        set(change, (Num(100) * abs(a - standard)) / a);
        // 9.6 Settled: a large move, or a corrected area the letter already covers
        // (without this a close fit repeats the same pass until the guard).
        if (when(change > Num(kConvergedPercent))) break;
        // Breaks only when the comparison is definitely true.
        if ((a <= standard).state() == Cond::True) break;
        // 9.7
        if (++pass == kMaxPasses) {
            message(kNoConvergence);
            return;
        }
        set(trial, num("area"));
    }

    // 10. Area for the actual orifice (discharge coefficient x 0.9).
    setFull("asmearea", rv::actualOrificeArea(num("area")));
    // 11, 12. Standard orifice of each column and the flow it passes.
    chooseOrifice(*this, "area", effective, "Label29", "actarea", "maxflow", kEffectiveExceedsT);
    chooseOrifice(*this, "asmearea", actual, "Label17", "asmeactarea", "asmemaxflow");

    // 13. Rounding for display.
    reformatResult(*this, "revpress", "0.0");
    reformatResult(*this, "valuekw", "0.000");
    reformatResult(*this, "valuekc", "0.000");
    reformatResult(*this, "reynold", "0");
    reformatResult(*this, "valuekv", "0.000");
    reformatResult(*this, "area", "0.00");
    reformatResult(*this, "asmearea", "0.00");
    reformatResult(*this, "maxflow", "0");
    reformatResult(*this, "asmemaxflow", "0");
}

void LiquidForm::print()
{
    // The title line is built from Label1's text.
    printReport(*this, reportStyle(), titleLine(45, text("Label1")), [this](Sheet& s) { reportRows(s); });
}

void LiquidForm::reportRows(Sheet& s)
{
    // Rows are 250 apart. A nullptr unit means the quantity has no unit label. A second box fills
    // the ASME column.
    const ReportRows row(s, *this);
    reportHeading(s, *this);
    row(1750, "Mass flow rate", "Label19", "massflow");
    row(2000, "Liquid specific gravity at flowing temp", nullptr, "spgr");
    row(2250, "Liquid viscosity at flowing temp", "Label20", "viscosity");
    row(2500, "PRV set pressure", "Label21", "setpress");
    row(2750, "PRV back pressure", "Label22", "backpress");
    row(3000, "Valve discharge coefficient", nullptr, "discoff");
    row(3250, "Type of PRV", nullptr, "Label16");
    row(3500, "% Overpressure", nullptr, "overpress");
    row(3750, "Rupture disk installed", nullptr, "Label18");

    // The results block starts at y 8250, below the input rows.
    s.at(0, 8250).tab(kResultsBannerColumn).text(kResultsBanner);
    s.newLine();
    row(8500, "PRV relieving pressure", "Label36", "revpress");
    row(8750, "Backpressure correction factor", nullptr, "valuekw");
    row(9000, "Combination correction factor", nullptr, "valuekc");
    row(9250, "Reynold's number", nullptr, "reynold");
    row(9500, "Viscosity correction factor", nullptr, "valuekv");
    row(9750, "Required discharge area (API/ASME)", "Label30", "area", "asmearea");
    row(10000, "Orifice designation (API/ASME)", nullptr, "Label29", "Label17");
    row(10250, "Actual discharge area (API/ASME)", "Label32", "actarea", "asmeactarea");
    row(10500, "Maximum flow rate (API/ASME)", "Label34", "maxflow", "asmemaxflow");
}

std::unique_ptr<Form> makeLiquidForm(Program& program) { return std::make_unique<LiquidForm>(program); }

}  // namespace relief_valve
