// Form3: two-phase relief valve, type 1 (subcooled liquid that flashes),
// omega method of API 520 C.2.3.
#include "relief_valve/two_phase_type1_form.h"

#include "relief_valve/forms.h"
#include "shell/core/numtext.h"
#include "shell/core/units.h"

namespace relief_valve {

using namespace shell;
namespace rv = correlations;
namespace uf = UnitFactors;

namespace {

// Colours of the two area notes at the bottom of the form: red for the API effective area, blue
// for the ASME actual area.
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
// Unit captions with superscript signs, used both in the layout and in the SI/English caption
// table.
constexpr const char* kMm2 = "mm\u00b2";
constexpr const char* kIn2 = "in\u00b2";
constexpr const char* kKgM3 = "kg/m\u00b3";
constexpr const char* kLbFt3 = "lb/ft\u00b3";

constexpr double kFluxFactor = 4.883;      // kg/(m2 s) per lb/(s ft2)
constexpr double kFluxCoeff = 68.09;       // flashing before the throat
constexpr double kLiquidFluxCoeff = 96.3;  // flashing at the throat
constexpr double kGpmPerLbH = 0.124675;    // (lb/h) / (lb/ft3) to US gal/min
// Used with the volume flow in gal/min and the density in lb/ft3, so the area comes out in in2 and
// is turned into mm2 only in step 11.
constexpr double kAreaCoeff = 0.3208;      // liquid sizing equation, in2
// Default discharge coefficients of the two subcooling regions.
constexpr const char* kKdLow = "0.85";
// Written into discoff as text, so they are read back through num() like a typed value.
constexpr const char* kKdHigh = "0.65";

}  // namespace

// Builds the window: inputs in Frame1, results in Frame2 with the API and ASME columns at x 3840
// and 5160, notes below, then the calculation menus and an explicit tab order.
FormSpec TwoPhaseType1Form::spec()
{
    FormSpec s;
    s.name = "Form3";
    s.caption = "Two Phase PRV design - Type 1 - Rev C";
    s.kind = WindowKind::Child;
    s.width = 12990;
    s.height = 10005;
    s.back = Rgb{255, 255, 255};

    // The helpers fix the x position and width of each frame's columns, so every row only gives
    // its name, caption and y; inLabel takes a taller default height for captions that wrap.
    auto inLabel = [](std::string name, std::string caption, int y, int h = 405) {
        return label(std::move(name), std::move(caption), 120, y, 2775, h).in("Frame1");
    };
    auto inUnit = [](std::string name, std::string caption, int y) {
        return label(std::move(name), std::move(caption), 2940, y, 855, 255).in("Frame1");
    };
    auto input = [](std::string name, int y) { return textBox(std::move(name), "", 3840, y, 1455, 285).in("Frame1"); };
    auto resLabel = [](std::string name, std::string caption, int y) {
        return label(std::move(name), std::move(caption), 120, y, 2775, 255).in("Frame2");
    };
    auto resUnit = [](std::string name, std::string caption, int y) {
        return label(std::move(name), std::move(caption), 2940, y, 855, 255).in("Frame2");
    };
    auto result = [](std::string name, int x, int y) { return resultBox(std::move(name), x, y, 1215, 285).in("Frame2"); };
    auto resultText = [](std::string name, int x, int y) {
        return label(std::move(name), "", x, y, 1215, 255).centered().in("Frame2");
    };

    // The mirror labels Label35 and Label37 start as Conventional and No, and calculate reads
    // those texts until a list entry is clicked.
    s.controls = {
        label("Label1", "SUBCOOLED LIQUID ENTERS PRV AND FLASHES (OMEGA METHOD) - REV C", 120, 120, 5655, 495)
            .boldFont()
            .centered(),

        frame("Frame1", "INPUT DETAILS", 120, 720, 5415, 7095),
        inLabel("Label2", "Type of calculation", 300, 255),
        label("Label3", "Type 1", 3840, 300, 1455, 255).in("Frame1"),
        inLabel("Label5", "PRV Tag number", 660, 255),
        textBox("tag1", "", 2940, 660, 2355, 285).in("Frame1"),
        inLabel("Label6", "PRV Description", 1020, 255),
        textBox("description", "", 2940, 1020, 2355, 285).in("Frame1"),
        inLabel("Label7", "DESCRIPTION", 1440, 255).boldFont(),
        inUnit("Label8", "UNIT", 1440).boldFont(),
        label("Label9", "VALUE", 3840, 1440, 1455, 255).boldFont().in("Frame1"),
        inLabel("Label10", "=> Mass flow rate", 1800, 255),
        inUnit("Label25", "kg/h", 1800),
        input("massflow", 1800),
        inLabel("Label11", "=> Liquid density at the PRV inlet (relieving pressure)", 2160),
        inUnit("Label26", kKgM3, 2160),
        input("liqdensity", 2160),
        inLabel("Label13", "=> PRV set pressure (NOTE-1)", 2640, 255),
        inUnit("Label28", "kPag", 2640),
        input("setpress", 2640),
        inLabel("Label14", "=> Bubble point pressure corresponding to the PRV inlet temp (NOTE-1)", 3000),
        inUnit("Label29", "kPag", 3000),
        input("bubbpress", 3000),
        inLabel("Label18", "=> Density evaluted at 90% of the bubble point pressure (NOTE 2)", 3480),
        inUnit("Label33", kKgM3, 3480),
        input("lowdensity", 3480),
        inLabel("Label19", "=> PRV back pressure", 3960, 255),
        inUnit("Label34", "kPag", 3960),
        input("backpress", 3960),
        inLabel("Label20",
                "=> Valve discharge coefficient (0.85 for low subcooling, 0.65 for high subcooling - enter 0 for "
                "program to calculate - NOTE 3)",
                4320, 855),
        textBox("discoff", "0", 3840, 4320, 1455, 285).bg(LightOrange).in("Frame1"),
        inLabel("Label22", "=> % Overpressure", 5280, 255),
        input("overpress", 5280),
        inLabel("Label21", "=> Type of PRV", 5760, 255),
        comboBox("Combo2", "", 2160, 5760, 1575, 315).in("Frame1"),
        label("Label35", "Conventional", 3840, 5760, 1455, 255).in("Frame1"),
        inLabel("Label23", "=> Rupture disk installed", 6240, 255),
        comboBox("Combo4", "", 2160, 6240, 1575, 315).in("Frame1"),
        label("Label37", "No", 3840, 6240, 1455, 255).in("Frame1"),

    };
    // Tab order: the inputs and lists, then the buttons, then the results.
    appendTwoPhaseButtons(s.controls);
    // Label57 and Label36 hold the orifice letters of the API and ASME columns.
    append(s.controls, {
        frame("Frame2", "RESULTS", 5640, 720, 7215, 7095),
        resLabel("Label38", "DESCRIPTION", 300).boldFont(),
        resUnit("Label39", "UNIT", 300).boldFont(),
        label("Label40", "VALUE", 3840, 300, 1215, 255).boldFont().in("Frame2"),
        resLabel("Label24", "PRV relieving pressure", 660),
        resUnit("Label27", "kPag", 660),
        result("revpress", 3840, 660),
        resLabel("Label41", "Omega parameter", 1020),
        result("omega", 3840, 1020),
        resLabel("Label42", "Transition saturation pressure ratio", 1380),
        result("etast", 3840, 1380),
        resLabel("Label43", "Subcooling region", 1740),
        label("Label44", "", 3840, 1740, 1815, 255).in("Frame2"),
        resLabel("Label45", "Saturation pressure ratio", 2100),
        result("etas", 3840, 2100),
        resLabel("Label46", "Critical pressure ratio", 2460),
        result("critprratio", 3840, 2460),
        resLabel("Label47", "Type of flow", 2820),
        label("Label48", "", 3840, 2820, 1815, 255).in("Frame2"),
        resLabel("Label49", "Backpressure ratio", 3180),
        result("backprratio", 3840, 3180),
        resLabel("Label50", "Mass flux", 3540),
        resUnit("Label55", "kg/m\u00b2-S", 3540),
        result("flux", 3840, 3540),
        resLabel("Label51", "Back pressure correction factor", 3900),
        result("prcorrection", 3840, 3900),
        resLabel("Label52", "Combination correction factor", 4260),
        result("comcorrection", 3840, 4260),
        label("Label31", "Effective area (Note 4)", 3840, 4620, 1215, 435).centered().in("Frame2"),
        label("Label32", "Actual area (Note 5)", 5160, 4620, 1215, 435).centered().in("Frame2"),
        resLabel("Label53", "Required discharge area", 5160),
        resUnit("Label56", kMm2, 5160),
        result("area", 3840, 5160),
        result("asmearea", 5160, 5160),
        resLabel("Label54", "Type of orifice required", 5520),
        resultText("Label57", 3840, 5520),
        resultText("Label36", 5160, 5520),
        resLabel("Label12", "Actual discharge area", 5880),
        resUnit("Label15", kMm2, 5880),
        result("actarea", 3840, 5880),
        result("asmeactarea", 5160, 5880),
        resLabel("Label16", "Maximum flow rate", 6240),
        resUnit("Label17", "kg/h", 6240),
        result("maxflow", 3840, 6240),
        result("asmemaxflow", 5160, 6240),

        label("Label58", "NOTES:--", 120, 7920, 1215, 255).boldFont(),
        label("Label59", "1.  PRV relieving pressure must be greater than bubble point pressure.", 120, 8160, 12735,
              255),
        label("Label30",
              "2.  Density can be calculated through adiabatic flash from bubble point pressure (absolute) and PRV "
              "inlet temperature to 90% of bubble point pressure.",
              120, 8400, 12735, 255),
        label("Label4",
              "3.  Enter discharge coefficient as zero for program to calculate.  Alternatively enter the value "
              "available from the manufacturer.  Please note discharge coefficient depends on the degree of "
              "subcooling.",
              120, 8640, 12735, 435),
        label("Label60", "4.  Effective area is calculated following API procedure.", 120, 9120, 12735, 255).fg(kRed),
        label("Label61",
              "5.  Actual required area is calculated by reducing the discharge coefficient by a factor of 0.9 (as per "
              "ASME guideline).  Reported actual discharge area is based on Farris Catalogue.  This may vary from "
              "vendor to vendor.",
              120, 9360, 12735, 495)
            .fg(kBlue),
    });
    append(s.controls, calcMenus());
    // Controls are listed in the order the tab key should visit them; plain labels are not listed.
    s.tabOrder = {
        "tag1", "description", "massflow", "liqdensity", "setpress", "bubbpress", "lowdensity", "backpress",
        "discoff", "overpress", "Combo2", "Combo4",
        "calculate", "cancel", "clear", "Command1",
        "revpress", "omega", "etast", "etas", "critprratio", "backprratio", "flux", "prcorrection", "comcorrection",
        "area", "asmearea", "actarea", "asmeactarea", "maxflow", "asmemaxflow",
    };
    return s;
}

// The listed boxes are what openDataFile and saveDataFile exchange, in this order; list choices
// and results are not among them.
const DataFileLayout& TwoPhaseType1Form::layout()
{
    // No discharge-coefficient line.
    static const DataFileLayout l{"p02",
                                  {"tag1", "description", "massflow", "liqdensity", "setpress", "bubbpress",
                                   "lowdensity", "backpress", "overpress"},
                                  true,
                                  {}};
    return l;
}

const std::vector<UnitCaption>& TwoPhaseType1Form::unitCaptions()
{
    // Each entry pairs a label with its SI and English caption, and applyUnitSystem picks one of
    // them. Label25's caption is also what calculate tests to decide whether the inputs are SI.
    static const std::vector<UnitCaption> t = {
        {"Label25", "kg/h", "lb/h"}, {"Label26", kKgM3, kLbFt3},    {"Label28", "kPag", "psig"},
        {"Label29", "kPag", "psig"}, {"Label33", kKgM3, kLbFt3},    {"Label34", "kPag", "psig"},
        {"Label55", "kg/m\u00b2-S", "lb/ft\u00b2-S"}, {"Label56", kMm2, kIn2}, {"Label27", "kPag", "psig"},
        {"Label15", kMm2, kIn2},     {"Label17", "kg/h", "lb/h"},
    };
    return t;
}

// layout() and unitCaptions() return statics, so the references the base class keeps remain valid
// for the life of the form.
TwoPhaseType1Form::TwoPhaseType1Form(Program& program) : TwoPhaseForm(program, spec(), layout(), unitCaptions()) {}

// Empties the six measured inputs and puts discoff back to 0, so the next Calculate picks the
// region default again. Tag, description, overpressure, list choices and results are left as they
// are.
void TwoPhaseType1Form::clear()
{
    for (const char* box : {"massflow", "liqdensity", "setpress", "bubbpress", "backpress", "lowdensity"})
        setText(box, "");
    setText("discoff", "0");
}

// Works entirely through the boxes. SI inputs are overwritten with full-precision US values, each
// intermediate is written and read back, and the boxes are converted back and rounded at the end.
// Later steps read boxes written by earlier ones, so the steps must run in this order.
void TwoPhaseType1Form::calculate()
{
    // The valve type comes from the mirror label, which only a list click updates; before any
    // click it reads Conventional.
    const std::string valveType = text("Label35");

    // 1. Back-pressure correction factor, liquid line.
    Num pct;
    KbFactor kb;
    if (valveType == rv::kPilotOperated) {
        kb.value = Num(1);
    } else {
        set(pct, rv::backPressurePercent(num("backpress"), num("setpress")));
        const auto line = rv::backPressureKbLiquid(valveType, pct);
        // When the liquid curve gives no value for this percentage, the user is asked for the
        // factor through the input box.
        if (line.fromManufacturer)
            kb = askKb();
        else
            kb.value = line.value;
    }
    // 2. Combination correction factor.
    const Num kc = rv::ruptureDiskFactor(text("Label37"));

    // 3. Inputs to US units, pressures absolute.
    if (text("Label25") == "kg/h") {
        setFull("massflow", num("massflow") / Num(uf::KgPerLb));
        setFull("liqdensity", num("liqdensity") / Num(uf::KgM3PerLbFt3));
        setFull("revpress",
                (((Num(1) + (num("overpress") / Num(100))) * num("setpress")) + Num(uf::AtmKpa)) / Num(uf::KpaPerPsi));
        setFull("bubbpress", (num("bubbpress") + Num(uf::AtmKpa)) / Num(uf::KpaPerPsi));
        setFull("lowdensity", num("lowdensity") / Num(uf::KgM3PerLbFt3));
        setFull("backpress", (num("backpress") + Num(uf::AtmKpa)) / Num(uf::KpaPerPsi));
    } else {
        setFull("massflow", num("massflow"));
        setFull("liqdensity", num("liqdensity"));
        setFull("revpress", ((Num(1) + (num("overpress") / Num(100))) * num("setpress")) + Num(uf::AtmPsi));
        setFull("bubbpress", num("bubbpress") + Num(uf::AtmPsi));
        setFull("lowdensity", num("lowdensity"));
        setFull("backpress", num("backpress") + Num(uf::AtmPsi));
    }

    // 4. Ratios, each read back from its box.
    setFull("omega", Num(9) * ((num("liqdensity") / num("lowdensity")) - Num(1)));
    setFull("etast", (Num(2) * num("omega")) / ((Num(2) * num("omega")) + Num(1)));
    // Both pressures are absolute psia, so the ratios carry no unit; backprratio becomes eta when
    // the low-subcooling flow is subcritical.
    setFull("etas", num("bubbpress") / num("revpress"));
    setFull("backprratio", num("backpress") / num("revpress"));

    // 5. Subcooling region; a discharge coefficient of 0 takes the region's default.
    const bool low = when((num("etast") * num("revpress")) < num("bubbpress"));
    if (low) {
        setText("Label44", "Low subcooling");
        // The default is written into the box itself, so a later Calculate finds a nonzero
        // coefficient and keeps it even if the region changes; only clear or a typed 0 brings back
        // the automatic choice.
        if (when(num("discoff") == Num(0))) setText("discoff", kKdLow);
    } else {
        setText("Label44", "High subcooling");
        if (when(num("discoff") == Num(0))) setText("discoff", kKdHigh);
    }

    const Num w = num("omega");
    const Num p0 = num("revpress");
    const Num rho0 = num("liqdensity");
    // etaC is set only on the low-subcooling path; step 12 shows etas in its place otherwise.
    Num etaC;
    if (low) {
        // 6. Flashing before the throat.
        const Num etaS = num("etas");
        set(etaC, (etaS * ((Num(2) * w) / ((Num(2) * w) - Num(1)))) *
                      (Num(1) - sqrt(Num(1) - (((Num(2) * w) - Num(1)) / ((Num(2) * w) * etaS)))));
        // The critical pressure, critical ratio times absolute P0, is compared with the absolute
        // back pressure; equal pressures count as subcritical.
        Num pc;
        set(pc, p0 * etaC);
        Num eta;
        if (when(pc > num("backpress"))) {
            setText("Label48", "Critical flow");
            set(eta, etaC);
        } else {
            setText("Label48", "Subcritical flow");
            set(eta, num("backprratio"));
        }
        // x is the term under the first square root of the flux, taken at the chosen eta: etaC for
        // critical flow, the back-pressure ratio for subcritical flow.
        const Num x = (Num(2) * (Num(1) - etaS)) +
                      (Num(2) * (((w * etaS) * log(etaS / eta)) - ((w - Num(1)) * (etaS - eta))));
        // Flux in lb/(s ft2) is 68.09 x sqrt(x) x sqrt(P0 x rho0) divided by (omega x (etaS / eta
        // - 1) + 1); it becomes kg/(m2 s) only in step 11.
        setFull("flux", ((Num(kFluxCoeff) * sqrt(x)) * sqrt(p0 * rho0)) / ((w * ((etaS / eta) - Num(1))) + Num(1)));
    } else {
        // 7. Flashing at the throat: the critical ratio is the saturation ratio.
        const Num ps = num("bubbpress");
        // Critical when the absolute back pressure is below the bubble point, with the flow then
        // driven by P0 - Ps, otherwise by P0 - Pb. For example, rho0 50, P0 100 and Ps 90 give
        // 96.3 x sqrt(500) = 2153.3.
        if (when(num("backpress") < ps)) {
            setText("Label48", "Critical flow");
            setFull("flux", Num(kLiquidFluxCoeff) * sqrt(rho0 * (p0 - ps)));
        } else {
            setText("Label48", "Subcritical flow");
            setFull("flux", Num(kLiquidFluxCoeff) * sqrt(rho0 * (p0 - num("backpress"))));
        }
    }

    // 8. A conventional valve takes at most 10 % back pressure.
    const bool refused = rv::conventionalLimitExceeded(valveType, pct);
    if (refused) {
        message("Conventional PRV is not suitable\nRecalculate using Balanced Bellow PRV");
    } else {
        // 9. Required areas, in2.
        Num q;  // US gal/min
        set(q, (num("massflow") / num("liqdensity")) * Num(kGpmPerLbH));
        // A = 0.3208 x q x rho0 / (G x Kc x Kb x Kd) in in2, with G the flux and Kd the
        // discharge-coefficient box, which step 5 may just have filled with a default.
        setFull("area", ((Num(kAreaCoeff) * q) * num("liqdensity")) /
                            (((num("flux") * kc) * kb.value) * num("discoff")));
        // The ASME column's required area is derived from the API area by rv::actualOrificeArea.
        setFull("asmearea", rv::actualOrificeArea(num("area")));
        // 10. Standard orifices on the in2 ladders.
        chooseOrifice(*this, "area", rv::OrificeColumn::EffectiveIn2, "Label57", "actarea", "maxflow");
        chooseOrifice(*this, "asmearea", rv::OrificeColumn::ActualIn2, "Label36", "asmeactarea", "asmemaxflow");
    }

    // 11. Back to the form's units, pressures gauge.
    const bool si = text("Label25") == "kg/h";
    // scale multiplies by the SI factor only in SI; gauge turns psia back into kPag or psig by
    // removing one atmosphere.
    auto scale = [&](const char* box, double siFactor) {
        setFull(box, si ? num(box) * Num(siFactor) : num(box));
    };
    auto gauge = [&](const char* box) {
        setFull(box, si ? (num(box) * Num(uf::KpaPerPsi)) - Num(uf::AtmKpa) : num(box) - Num(uf::AtmPsi));
    };
    scale("massflow", uf::KgPerLb);
    // Skipped when refused, because these boxes still hold values already in the form's units from
    // an earlier Calculate and would be scaled twice.
    if (!refused) {
        scale("maxflow", uf::KgPerLb);
        scale("asmemaxflow", uf::KgPerLb);
    }
    scale("liqdensity", uf::KgM3PerLbFt3);
    gauge("revpress");
    gauge("bubbpress");
    scale("lowdensity", uf::KgM3PerLbFt3);
    gauge("backpress");
    // The flux becomes kg/(m2 s) in SI and stays in lb/(s ft2) in English units.
    scale("flux", kFluxFactor);
    if (!refused)
        for (const char* box : {"area", "asmearea", "actarea", "asmeactarea"}) scale(box, uf::Mm2PerIn2);

    // 12. Display rounding.
    reformatResult(*this, "massflow", "0");
    for (const char* box : {"liqdensity", "setpress", "bubbpress", "lowdensity", "backpress", "revpress"})
        reformatResult(*this, box, "0.0");
    for (const char* box : {"omega", "etast", "etas"}) reformatResult(*this, box, "0.000");
    // With low subcooling the critical ratio is the computed etaC; otherwise it is the saturation
    // ratio, rounded from the etas box text.
    if (low)
        show("critprratio", etaC, "0.000");
    else
        setText("critprratio", formatResultText(text("etas"), "0.000"));
    reformatResult(*this, "backprratio", "0.000");
    reformatResult(*this, "flux", "0.00");
    // Shows the factor as asked or computed in step 1, not read from a box.
    setText("prcorrection", kb.display());
    show("comcorrection", kc, "0.000");
    reformatResult(*this, "maxflow", "0");
    reformatResult(*this, "asmemaxflow", "0");
    for (const char* box : {"area", "asmearea", "actarea", "asmeactarea"}) reformatResult(*this, box, "0.00");
}

// Prints the inputs, then the results, at fixed vertical positions. A null unit label prints no
// unit, a row with no value carries the first half of a two-line caption, and the last four rows
// print the API and ASME columns side by side.
void TwoPhaseType1Form::reportRows(Sheet& s)
{
    const ReportRows row(s, *this);
    reportHeading(s, *this);
    row(1750, "Mass flow rate", "Label25", "massflow");
    row(2000, "Liquid density at PRV inlet", "Label26", "liqdensity");
    row(2250, "PRV set pressure", "Label28", "setpress");
    row(2500, "Bubble point pressure corresponding", nullptr, nullptr);
    row(2750, "to the PRV inlet temperature", "Label29", "bubbpress");
    row(3000, "Density evaluted at 90% of the", nullptr, nullptr);
    row(3250, "bubble point press at PRV inlet temp", "Label33", "lowdensity");
    row(3500, "PRV back pressure", "Label34", "backpress");
    row(3750, "Valve discharge coefficient", nullptr, "discoff");
    row(4000, "Type of PRV", nullptr, "Label35");
    row(4250, "%Overpressure", nullptr, "overpress");
    row(4500, "Rupture disk installed", nullptr, "Label37");
    row(4750, "Type of design", nullptr, "Label3");

    // The results banner separates the input rows from the result rows at its own tab column.
    s.at(0, 8250).tab(kResultsBannerColumn).text(kResultsBanner);
    s.newLine();
    row(8500, "PRV relieving pressure", "Label27", "revpress");
    row(8750, "Omega parameter", nullptr, "omega");
    row(9000, "Transition saturation pressure ratio", nullptr, "etast");
    row(9250, "Subcooling region", nullptr, "Label44");
    row(9500, "Saturation pressure ratio", nullptr, "etas");
    row(9750, "Critical pressure ratio", nullptr, "critprratio");
    row(10000, "Type of flow", nullptr, "Label48");
    row(10250, "Backpressure ratio", nullptr, "backprratio");
    row(10500, "Mass flux", "Label55", "flux");
    row(10750, "Backpressure correction factor", nullptr, "prcorrection");
    row(11000, "Combination correction factor", nullptr, "comcorrection");
    row(11250, "Required discharge area (API/ASME)", "Label56", "area", "asmearea");
    row(11500, "Orifice designation(API/ASME)", nullptr, "Label57", "Label36");
    row(11750, "Actual discharge area (API/ASME)", "Label15", "actarea", "asmeactarea");
    row(12000, "Maximum flow rate (API/ASME)", "Label17", "maxflow", "asmemaxflow");
}

// Creates Form3 and returns it as the base Form.
std::unique_ptr<Form> makeTwoPhaseType1Form(Program& program) { return std::make_unique<TwoPhaseType1Form>(program); }

}  // namespace relief_valve
