// Form9: relief valve by the integration method. Its Exit item is Ctrl+Y.
#include "relief_valve/integration_form.h"

#include "relief_valve/forms.h"
#include "shell/core/numtext.h"
#include "shell/core/units.h"

namespace relief_valve {

using namespace shell;
namespace rv = correlations;
namespace uf = UnitFactors;

namespace {

// Text colours of notes 3 and 4 at the foot of the form.
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr const char* kMm2 = "mm\u00b2";
constexpr const char* kIn2 = "in\u00b2";
constexpr const char* kFluxSi = "kg/m\u00b2-s";
constexpr const char* kFluxEng = "lb/ft\u00b2-s";

// 1 kPa·m³/kg is 1000 J/kg, that is 1000 m²/s², so the integral of pressure over density comes out
// as a squared velocity.
constexpr double kIntegralSi = 1000;           // kPa m3/kg to m2/s2
constexpr double kIntegralEng = uf::GcTimes144;  // psi ft3/lb to ft2/s2
// kg/h divided by kg/(m² s) gives m²·s/h; dividing by 3600 s/h and multiplying by 10⁶ mm²/m² gives
// 10⁶/3600 ≈ 277.8.
constexpr double kAreaSi = 277.8;              // kg/h over kg/(m2 s) to mm2
// Likewise, 144 in²/ft² over 3600 s/h gives 0.04.
constexpr double kAreaEng = 0.04;              // lb/h over lb/(ft2 s) to in2
// The points bound kSteps equal intervals, one fewer than there are points.
constexpr int kSteps = IntegrationForm::kPoints - 1;

// Printed on the report's title line at column 30.
constexpr const char* kReportTitle = "TWO / SINGLE PHASE CALCULATION (INTEGRATION METHOD)";

// Fluid type and the discharge coefficient it presets.
const char* presetDischargeCoefficient(const std::string& fluid)
{
    // Fluid names are matched exactly; any other text, Two phase/saturated included, falls through
    // to 0.85, the value discoff starts with.
    if (fluid == "Subcooled") return "0.65";
    if (fluid == "Only vapour") return "0.975";
    if (fluid == "Only liquid") return "0.65";
    return "0.85";
}

}  // namespace

// Builds the box name of one table element, e.g. ("press", 3) gives "press(3)"; i is not checked
// against the table size.
std::string IntegrationForm::element(std::string_view array, int i)
{
    return std::string(array) + "(" + std::to_string(i) + ")";
}

FormSpec IntegrationForm::spec()
{
    FormSpec s;
    s.name = "Form9";
    s.caption = "PRV Design - Integration Method - Rev C";
    s.kind = WindowKind::Child;
    s.width = 12285;
    s.height = 10560;
    s.back = Rgb{255, 255, 255};

    // Each helper places one kind of control in its column: input labels at x 120, unit labels at
    // 2940 and values at 3840 inside Frame1; result labels at 120 and units at 2700 inside Frame2.
    auto inLabel = [](std::string name, std::string caption, int y) {
        return label(std::move(name), std::move(caption), 120, y, 2775, 255).in("Frame1");
    };
    auto inUnit = [](std::string name, std::string caption, int y) {
        return label(std::move(name), std::move(caption), 2940, y, 855, 255).in("Frame1");
    };
    auto input = [](std::string name, int y, std::string text = "") {
        return textBox(std::move(name), std::move(text), 3840, y, 1455, 285).in("Frame1");
    };
    auto resLabel = [](std::string name, std::string caption, int y) {
        return label(std::move(name), std::move(caption), 120, y, 2535, 255).in("Frame2");
    };
    auto resUnit = [](std::string name, std::string caption, int y) {
        return label(std::move(name), std::move(caption), 2700, y, 855, 255).in("Frame2");
    };
    // Result boxes and centred result texts take an explicit x because the results frame has two
    // value columns, 3600 for the effective (API) figures and 4920 for the actual (ASME) ones.
    auto result = [](std::string name, int x, int y) { return resultBox(std::move(name), x, y, 1215, 285).in("Frame2"); };
    auto resultText = [](std::string name, int x, int y) {
        return label(std::move(name), "", x, y, 1215, 255).centered().in("Frame2");
    };

    s.controls = {
        label("Label1", "TWO / SINGLE PHASE CALCULATION (INTEGRATION METHOD) (Note  1)", 120, 120, 5655, 495)
            .boldFont()
            .centered(),

        frame("Frame1", "INPUT DETAILS", 120, 720, 5415, 4935),
        inLabel("Label2", "Type of calculation", 300),
        label("Label3", "Type 3", 3840, 300, 1455, 255).in("Frame1"),
        inLabel("Label4", "PRV Tag number", 600),
        textBox("tag1", "", 2940, 600, 2355, 285).in("Frame1"),
        inLabel("Label5", "PRV Description", 930),
        textBox("description", "", 2940, 930, 2355, 285).in("Frame1"),
        inLabel("Label6", "Fluid type", 1260),
        comboBox("Combo1", "Two phase/saturated", 1800, 1260, 1935, 315).in("Frame1"),
        label("Label25", "Two phase/saturated", 3840, 1260, 1455, 255).in("Frame1"),
        inLabel("Label17", "DESCRIPTION", 1650).boldFont(),
        inUnit("Label18", "UNIT", 1650).boldFont(),
        label("Label19", "VALUE", 3840, 1650, 1455, 255).boldFont().in("Frame1"),
        inLabel("Label7", "=> Mass flow rate", 1980),
        inUnit("Label20", "kg/h", 1980),
        input("massflow", 1980),
        inLabel("Label8", "=> PRV set pressure", 2310),
        inUnit("Label21", "kPag", 2310),
        input("setpress", 2310),
        label("Label9", "=> End pressure for integration (Note 2)", 120, 2640, 2775, 405).in("Frame1"),
        inUnit("Label22", "kPag", 2640),
        input("flashpress", 2640, "0"),
        inLabel("Label10", "=> PRV back pressure", 3090),
        inUnit("Label23", "kPag", 3090),
        input("backpress", 3090),
        inLabel("Label24", "=> Valve discharge coefficient", 3420),
        textBox("discoff", "0.85", 3840, 3420, 1455, 285).bg(LightOrange).in("Frame1"),
        inLabel("Label13", "% Overpressure", 3750),
        input("overpress", 3750, "10"),
        inLabel("Label11", "Type of PRV", 4080),
        comboBox("Combo2", "Conventional", 1800, 4080, 1935, 315).in("Frame1"),
        label("Label12", "Conventional", 3840, 4080, 1455, 255).in("Frame1"),
        inLabel("Label15", "Rupture disk installed", 4470),
        comboBox("Combo4", "No", 1800, 4470, 1935, 315).in("Frame1"),
        label("Label16", "No", 3840, 4470, 1455, 255).in("Frame1"),

        frame("Frame3", "MAX FLUX CALCULATION", 120, 5760, 8430, 4140),
    };

    // The pressure table: two blocks of twelve points, four columns each.
    const char* captions[] = {"Pressure", "Density", "Integral", "Mass flux"};
    const char* units[] = {"kPaa", "kg/m\u00b3", "m\u00b2/s\u00b2", kFluxSi};
    const char* arrays[] = {"press", "volume", "integral", "massflux"};
    // Each block sits 4200 twips right of the one before and each column 1005 further on: block 1,
    // column 2 starts at 120 + 4200 + 2010 = 6330.
    for (int block = 0; block < 2; ++block) {
        const int x0 = 120 + block * 4200;
        for (int col = 0; col < 4; ++col) {
            const int x = x0 + col * 1005;
            // Captions become Label44 to Label51 and units Label52 to Label59; those unit labels
            // are the ones unitCaptions relabels and the report reads back.
            s.controls.push_back(label("Label" + std::to_string(44 + 4 * block + col), captions[col], x, 300, 975, 255)
                                     .centered()
                                     .boldFont()
                                     .in("Frame3"));
            s.controls.push_back(
                label("Label" + std::to_string(52 + 4 * block + col), units[col], x, 540, 975, 255).centered().in("Frame3"));
        }
    }
    // Tab order: the inputs, the densities, the buttons; the locked boxes after them.
    auto tableBox = [&](int col, int i) {
        // Point i goes to block i / 12, row i % 12: point 13 lands in block 1, row 1, at y 840 +
        // 270 = 1110.
        const int x = 120 + (i / 12) * 4200 + col * 1005;
        const int y = 840 + (i % 12) * 270;
        auto box = textBox(element(arrays[col], i), "", x, y, 975, 270).in("Frame3");
        // Only the density column stays editable; the pressure, integral and mass-flux boxes are
        // locked and shaded light red.
        return col == 1 ? box : box.lockedBox().bg(LightRed);
    };
    // The densities are appended before the buttons; the locked columns follow only after the
    // results.
    for (int i = 0; i < kPoints; ++i) s.controls.push_back(tableBox(1, i));
    append(s.controls, {
        button("calculate", "Calculate", 6000, 120, 1095, 375),
        button("cancel", "Cancel", 7200, 120, 975, 375),
        button("clear", "Clear", 8280, 120, 975, 375),
        button("Command1", "Orifice Size", 9360, 120, 1215, 375),
        frame("Frame2", "RESULTS", 5640, 720, 6525, 4935),
        resLabel("Label26", "DESCRIPTION", 300).boldFont(),
        resUnit("Label27", "UNIT", 300).boldFont(),
        label("Label28", "VALUE", 3600, 300, 1215, 255).boldFont().in("Frame2"),
        resLabel("Label29", "PRV relieving pressure", 660),
        resUnit("Label38", "kPag", 660),
        result("revpress", 3600, 660),
        resLabel("Label31", "Maximum mass flux", 1020),
        resUnit("Label39", kFluxSi, 1020),
        result("flux", 3600, 1020),
        resLabel("Label32", "Back pressure correction factor", 1380),
        result("valuekb", 3600, 1380),
        resLabel("Label33", "Combination correction factor", 1740),
        textBox("comcorrection", "1", 3600, 1740, 1215, 285).lockedBox().bg(LightRed).in("Frame2"),
        label("Label14", "Effective area (Note 3)", 3600, 2100, 1215, 435).centered().in("Frame2"),
        label("Label66", "Actual area (Note 4)", 4920, 2100, 1215, 435).centered().in("Frame2"),
        resLabel("Label34", "Required discharge area", 2640),
        resUnit("Label40", kMm2, 2640),
        result("area", 3600, 2640),
        result("asmearea", 4920, 2640),
        resLabel("Label35", "Type of orifice required", 3000),
        resultText("Label43", 3600, 3000),
        resultText("Label67", 4920, 3000),
        resLabel("Label36", "Actual discharge area", 3360),
        resUnit("Label41", kMm2, 3360),
        result("actarea", 3600, 3360),
        result("asmeactarea", 4920, 3360),
        resLabel("Label37", "Maximum flow rate", 3720),
        resUnit("Label42", "kg/h", 3720),
        result("maxflow", 3600, 3720),
        result("asmemaxflow", 4920, 3720),

    });
    for (int col : {0, 2, 3})
        for (int i = 0; i < kPoints; ++i) s.controls.push_back(tableBox(col, i));

    append(s.controls, {
        label("Label60", "Notes:", 8760, 5760, 3405, 255).boldFont(),
        label("Label61", "1.  This numerical integration method is set for 24 pressure steps.", 8760, 6030, 3405, 495),
        label("Label62",
              "2.  End Pressure for integration is to be selected such that maximum mass flux is achieved between PRV "
              "relieving pressure and integration end pressure.  Following procedure can be used:",
              8760, 6570, 3405, 1095),
        label("Label63", "a)  Use integration end pressure as 0.3 x PRV relieving pressure.", 8760, 7710, 3405, 495),
        label("Label64",
              "b)  Check maximum flux is achieved (if not achieved the program will generate a message).", 8760, 8250,
              3405, 735),
        label("Label65", "c)  If maximum flux is not achieved reduce the integration end pressure and recalculate.",
              8760, 9030, 3405, 735),
        label("Label68", "3.  Effective area is calculated following API procedure.", 120, 9930, 12045, 255).fg(kRed),
        label("Label69",
              "4.  Actual required area is calculated by reducing the discharge coefficient by a factor of 0.9 (as per "
              "ASME guideline).  Reported actual discharge area is based on Farris Catalogue.  This may vary from "
              "vendor to vendor.",
              120, 10170, 12045, 375)
            .fg(kBlue),
        // Below the lower edge of the form, where it is not seen.
        label("Label30", "d)  The integration end pressure should not be less than the PRV back pressure.", 8760,
              10680, 3405, 495),
    });
    CalcMenuCaptions menus;
    menus.exitKey = "Ctrl+Y";
    append(s.controls, calcMenus(menus));

    // The inputs, the 24 densities, the buttons; then the results and the
    // locked table boxes, point by point.
    s.tabOrder = {"tag1",     "description", "Combo1",   "massflow", "setpress", "flashpress",
                  "backpress", "discoff",     "overpress", "Combo2",   "Combo4"};
    // The density boxes follow the eleven inputs, so tabbing on from Combo4 walks volume(0)
    // onward.
    for (int i = 0; i < kPoints; ++i) s.tabOrder.push_back(element("volume", i));
    for (const char* name : {"calculate", "cancel", "clear", "Command1", "revpress", "flux", "valuekb",
                             "comcorrection", "area", "asmearea", "actarea", "asmeactarea", "maxflow", "asmemaxflow"})
        s.tabOrder.push_back(name);
    // The locked boxes go point by point: press(0), integral(0), massflux(0), then the same for
    // point 1, and so on.
    for (int i = 0; i < kPoints; ++i)
        for (const char* array : {"press", "integral", "massflux"}) s.tabOrder.push_back(element(array, i));
    return s;
}

// Built once, on the first call, and shared by every instance; it lists the nine input boxes and
// then each density, so the results and computed columns are not among the listed fields.
const DataFileLayout& IntegrationForm::layout()
{
    static const DataFileLayout l = [] {
        DataFileLayout d{"p03",
                         {"tag1", "description", "Combo1", "massflow", "setpress", "flashpress", "backpress", "discoff",
                          "overpress"},
                         true,
                         {}};
        for (int i = 0; i < kPoints; ++i) d.fields.push_back(element("volume", i));
        return d;
    }();
    return l;
}

// SI and English captions of each unit label, applied by the unit buttons; Label20's caption is
// also what calculate and fillPressureColumn test to tell which system is active.
const std::vector<UnitCaption>& IntegrationForm::unitCaptions()
{
    static const std::vector<UnitCaption> t = {
        {"Label20", "kg/h", "lb/h"},
        {"Label21", "kPag", "psig"},
        {"Label22", "kPag", "psig"},
        {"Label23", "kPag", "psig"},
        {"Label38", "kPag", "psig"},
        {"Label39", kFluxSi, kFluxEng},
        {"Label40", kMm2, kIn2},
        {"Label41", kMm2, kIn2},
        {"Label42", "kg/h", "lb/h"},
        {"Label52", "kPaa", "psia"},
        {"Label56", "kPaa", "psia"},
        {"Label53", "kg/m\u00b3", "lb/ft\u00b3"},
        {"Label57", "kg/m\u00b3", "lb/ft\u00b3"},
        {"Label54", "m\u00b2/s\u00b2", "ft\u00b2/s\u00b2"},
        {"Label58", "m\u00b2/s\u00b2", "ft\u00b2/s\u00b2"},
        {"Label55", kFluxSi, kFluxEng},
        {"Label59", kFluxSi, kFluxEng},
    };
    return t;
}

// spec() is rebuilt for each new form; the handlers below tie the lists, inputs, table and buttons
// to the member functions.
IntegrationForm::IntegrationForm(Program& program) : Form(program, spec())
{
    // Entries are added on load, so Combo1's first entry is Two phase/saturated, matching the
    // caption the box starts with.
    onLoad([this] {
        for (const char* item : {"Two phase/saturated", "Subcooled", "Only vapour", "Only liquid"})
            addItem("Combo1", item);
        for (const char* item : {"Conventional", "Balanced Bellow", "Pilot Operated"}) addItem("Combo2", item);
        for (const char* item : {"No", "Yes"}) addItem("Combo4", item);
    });
    // Only choosing a list entry runs these; typing into a list does not.
    onClick("Combo1", [this] {
        setText("Label25", text("Combo1"));
        // The discharge coefficient follows the fluid: picking Subcooled sets 0.65, Only vapour
        // 0.975.
        setText("discoff", presetDischargeCoefficient(text("Label25")));
    });
    onClick("Combo2", [this] { setText("Label12", text("Combo2")); });
    onClick("Combo4", [this] {
        setText("Label16", text("Combo4"));
        // A rupture disk (Yes) brings the combination correction factor down to 0.9; No restores
        // 1.
        setText("comcorrection", text("Label16") == "No" ? "1" : "0.9");
    });
    // These four handlers form a chain: setpress or overpress recompute revpress, and a new
    // revpress or flashpress rebuilds the pressure column.
    onChange("setpress", [this] { updateRelievingPressure(); });
    onChange("overpress", [this] { updateRelievingPressure(); });
    onChange("flashpress", [this] { fillPressureColumn(); });
    onChange("revpress", [this] { fillPressureColumn(); });
    // The unit buttons swap the captions listed in unitCaptions; the last argument selects SI when
    // true.
    onClick("CSIUnit", [this] { applyUnitSystem(*this, unitCaptions(), true); });
    onClick("CEngUnit", [this] { applyUnitSystem(*this, unitCaptions(), false); });
    onClick("clear", [this] { clear(); });
    onClick("cancel", [this] { returnToIntro(*this); });
    onClick("CExit", [this] { returnToIntro(*this); });
    onClick("Command1", [this] { this->program().show("Orifice"); });
    onClick("COpen", [this] { openDataFile(*this, layout()); });
    onClick("CSave", [this] { saveDataFile(*this, layout()); });
    onClick("CPrint", [this] { print(); });
    onClick("calculate", [this] { calculate(); });
}

// revpress = setpress × (1 + overpress / 100), written unrounded first and then shown to one
// decimal: set 1000 and 10 % give 1100.0.
void IntegrationForm::updateRelievingPressure()
{
    // Each write that changes revpress refills the pressure column at once.
    setFull("revpress", num("setpress") * (Num(1) + (num("overpress") / Num(100))));
    setText("revpress", formatResultText(text("revpress"), "0.0"));
}

// Absolute pressures fall in equal steps from revpress plus one atmosphere towards flashpress plus
// one atmosphere; the step uses gauge values, whose difference is the same in absolute terms.
void IntegrationForm::fillPressureColumn()
{
    Num step;
    set(step, (num("revpress") - num("flashpress")) / Num(kSteps));
    // The unit system is read from Label20's caption, so the atmosphere added matches the gauge
    // unit of the inputs.
    const Num atm(text("Label20") == "kg/h" ? uf::AtmKpa : uf::AtmPsi);
    setFull(element("press", 0), num("revpress") + atm);
    // The chain carries the unrounded values; each box then shows one decimal.
    for (int i = 0; i < kPoints; ++i) {
        const std::string here = element("press", i);
        // The next point is derived from this one before this one is rounded, so rounding never
        // builds up down the column.
        if (i < kPoints - 1) setFull(element("press", i + 1), num(here) - step);
        setText(here, formatResultText(text(here), "0.0"));
    }
}

// Only the four flow and pressure inputs and the table are emptied; tag, description, discharge
// coefficient, overpressure, the lists and the result boxes keep their contents.
void IntegrationForm::clear()
{
    for (const char* box : {"massflow", "setpress", "flashpress", "backpress"}) setText(box, "");
    for (int i = 0; i < kPoints; ++i)
        for (const char* array : {"press", "volume", "integral", "massflux"}) setText(element(array, i), "");
}

void IntegrationForm::calculate()
{
    // The valve type comes from Label12, the caption set when a Combo2 entry is picked.
    const std::string valveType = text("Label12");

    // 1. Back-pressure correction factor, vapour curves.
    Num pct;
    // A pilot-operated valve takes kb 1 without computing pct, so pct is left unset when it
    // reaches the conventional check below.
    if (valveType == rv::kPilotOperated) {
        setText("valuekb", "1");
    } else {
        set(pct, rv::backPressurePercent(num("backpress"), num("setpress")));
        const Num op = num("overpress");
        const auto kb = rv::backPressureKbVapour(valveType, pct, op);
        if (kb.fromManufacturer) {
            // When the curves defer to the manufacturer, the user types kb into an input box and
            // that text goes straight into valuekb.
            setText("valuekb", program().ui().inputBox(rv::kKbPrompt, rv::kKbBox.title, rv::kKbBox.defaultText,
                                                        rv::kKbBoxX, rv::kKbBoxY));
        } else {
            setFull("valuekb", kb.value);
            // The band below 16 % overpressure shows its factor to two decimals.
            if (!when(op >= Num(21)) && !when(op >= Num(16))) reformatResult(*this, "valuekb", "0.00");
        }
    }
    // 2. A conventional valve takes at most 10 % back pressure.
    if (rv::conventionalLimitExceeded(valveType, pct)) {
        message("Conventional PRV is not suitable\nReclaculate using Balanced Bellow PRV");
        return;
    }
    // 3. Pressure step between the 24 points.
    Num step;
    set(step, (num("revpress") - num("flashpress")) / Num(kSteps));
    // 4. Point 0.
    setText(element("massflux", 0), "0");
    setText(element("integral", 0), "0");
    setText("flux", "0");

    // 5. Trapezoidal integral of the flow work and the mass flux, up to the first fall.
    bool fell = false;
    for (int i = 1; i < kPoints; ++i) {
        const Num k(text("Label20") == "kg/h" ? kIntegralSi : kIntegralEng);
        const std::string integral = element("integral", i);
        const std::string massflux = element("massflux", i);
        const Num rho = num(element("volume", i));
        const Num rhoBefore = num(element("volume", i - 1));
        // Trapezoid rule: with a step of 47.83 kPa and densities 500 and 475 kg/m³, the increment
        // is 1000 × 47.83 × (1/500 + 1/475) / 2 ≈ 98.2 m²/s².
        setFull(integral, num(element("integral", i - 1)) +
                              (((k * step) * ((Num(1) / rho) + (Num(1) / rhoBefore))) / Num(2)));
        // Rounding comes before the flux and the next point read this box, so both use the
        // one-decimal value.
        reformatResult(*this, integral, "0.0");
        // G = √(2ρ²·I) = ρ√(2I): for ρ 475 and I 98.2 that is about 6657 kg/(m² s).
        setFull(massflux, sqrt((pow(rho, Num(2)) * Num(2)) * num(integral)));
        reformatResult(*this, massflux, "0.0");
        // The first point whose rounded flux is lower than the one before ends the loop; the flux
        // before it is the peak, and the boxes of later points are not written in this run.
        if (when(num(massflux) < num(element("massflux", i - 1)))) {
            show("flux", num(element("massflux", i - 1)), "0.0");
            fell = true;
            break;
        }
    }
    // 6. No fall up to the end pressure.
    if (!fell) {
        const Num last = num(element("massflux", kPoints - 1));
        show("flux", last, "0.0");
        // A flux still rising at the last point means the peak may lie below the end pressure; a
        // flat last step gives no message.
        if (when(last > num(element("massflux", kPoints - 2))))
            message("Maximum flux may have not been achieved.  Reduce integration\n"
                    "end pressure and recalculate.  Please note integration end\n"
                    "pressure should not be less than the PRV back pressure.");
    }

    // 7. Required area on the peak flux.
    const Num factor(text("Label20") == "kg/h" ? kAreaSi : kAreaEng);
    show("area",
         ((((num("massflow") * factor) / num("discoff")) / num("valuekb")) / num("comcorrection")) / num("flux"),
         "0.00");
    // 8. Discharge coefficient reduced by 0.9 (ASME).
    show("asmearea", rv::actualOrificeArea(num("area")), "0.00");
    // 9, 10. Standard orifices of the unit system's ladders.
    const bool si = text("Label20") == "kg/h";
    // The effective area fills the first result column and the actual area the second; each gets
    // its orifice letter, the table's area and the flow that area passes.
    chooseOrifice(*this, "area", si ? rv::OrificeColumn::EffectiveMm2 : rv::OrificeColumn::EffectiveIn2, "Label43",
                  "actarea", "maxflow");
    chooseOrifice(*this, "asmearea", si ? rv::OrificeColumn::ActualMm2 : rv::OrificeColumn::ActualIn2, "Label67",
                  "asmeactarea", "asmemaxflow");
    // 11. Whole numbers for the flows.
    reformatResult(*this, "maxflow", "0");
    reformatResult(*this, "asmemaxflow", "0");
}

// Prints the shared report style with the title at column 30 and this form's rows as the body.
void IntegrationForm::print()
{
    printReport(*this, reportStyle(), titleLine(30, kReportTitle), [this](Sheet& s) { reportRows(s); });
}

void IntegrationForm::reportRows(Sheet& s)
{
    // Each row call gives a y in twips, a description, the label whose caption is the unit
    // (nullptr for none) and one or two boxes whose texts are printed.
    const ReportRows row(s, *this);
    // The heading rows come first, above the inputs that start at 1750.
    reportHeading(s, *this);
    row(1750, "Mass flow rate", "Label20", "massflow");
    row(2000, "PRV set pressure", "Label21", "setpress");
    row(2250, "Pressure for flash calculation", "Label22", "flashpress");
    row(2500, "PRV back pressure", "Label23", "backpress");
    row(2750, "Valve discharge coefficient", nullptr, "discoff");
    row(3000, "Type of PRV", nullptr, "Label12");
    row(3250, "%Overpressure", nullptr, "overpress");
    row(3500, "Rupture disk installed", nullptr, "Label16");
    row(3750, "Fluid type", nullptr, "Label25");

    // The results banner goes at column 60 on y 4500, between the inputs and the results.
    s.at(0, 4500).tab(kResultsBannerColumn).text(kResultsBanner);
    s.newLine();
    row(4750, "PRV relieving pressure", "Label38", "revpress");
    row(5000, "Maximum mass flux", "Label39", "flux");
    row(5250, "Back pressure correction factor", nullptr, "valuekb");
    row(5500, "Combination correction factor", nullptr, "comcorrection");
    row(5750, "Required discharge area (API/ASME)", "Label40", "area", "asmearea");
    row(6000, "Orifice designation (API/ASME)", nullptr, "Label43", "Label67");
    row(6250, "Actual discharge area (API/ASME)", "Label41", "actarea", "asmeactarea");
    row(6500, "Maximum flow rate (API/ASME)", "Label42", "maxflow", "asmemaxflow");

    // Maximum flux table, one line per point.
    s.at(0, 7000).tab(40).text("MAXIMUM FLUX CALCULATION");
    s.newLine();
    s.at(0, 7250).tab(15).text("Pressure").tab(40).text("Density").tab(65).text("Integral").tab(90).text("Mass flux");
    s.newLine();
    // The units come from the first block's captions, so the table shows the active unit system.
    s.at(0, 7500).tab(15).text(text("Label52")).tab(40).text(text("Label53")).tab(65).text(text("Label54")).tab(90).text(
        text("Label55"));
    s.newLine();
    for (int i = 0; i < kPoints; ++i) {
        s.at(0, 7750 + 250.0 * i)
            .tab(15)
            .text(text(element("press", i)))
            .tab(40)
            .text(text(element("volume", i)))
            .tab(65)
            .text(text(element("integral", i)))
            .tab(90)
            .text(text(element("massflux", i)));
        s.newLine();
    }
}

// Factory for Form9, the form the main window's CType3 item opens.
std::unique_ptr<Form> makeIntegrationForm(Program& program) { return std::make_unique<IntegrationForm>(program); }

}  // namespace relief_valve
