// Form2: two-phase relief valve, type 2 (saturated liquid, vapour or
// non-condensable mixture at the inlet), omega method of API 520 C.2.2.
#include "relief_valve/two_phase_type2_form.h"

#include "relief_valve/forms.h"
#include "shell/core/numtext.h"
#include "shell/core/units.h"

namespace relief_valve {

using namespace shell;
namespace rv = correlations;
namespace uf = UnitFactors;

namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr const char* kMm2 = "mm\u00b2";
constexpr const char* kIn2 = "in\u00b2";
// Specific-volume captions for SI and US units; unitCaptions swaps between each pair.
constexpr const char* kM3Kg = "m\u00b3/kg";
constexpr const char* kFt3Lb = "ft\u00b3/lb";

// Omega-method constants (US units).
constexpr double kSpVolFactor = 16.01873;   // ft3/lb per m3/kg
constexpr double kFluxFactor = 4.883;       // kg/(m2 s) per lb/(s ft2)
constexpr double kFluxCoeff = 68.09;        // G in lb/(s ft2) from psia and ft3/lb
constexpr double kAreaCoeff = 0.04;         // lb/h over lb/(s ft2) to in2
// Critical pressure ratio: damped Newton iteration.
constexpr double kEtaStart = 0.1;
// The iteration stops after this many damped steps, and criticalPressureRatio then returns
// Num::failed().
constexpr int kMaxIterations = 100;
// Tolerance is a percentage of the current estimate, so 0.0001 means two successive estimates
// agree to about one part in a million.
constexpr double kTolerancePct = 0.0001;

}  // namespace

// Builds the window description afresh on each call: a heading, an input frame, the shared
// two-phase buttons, a results frame, notes and the calculation menus. The local lambdas fix the x
// positions and widths inside Frame1 and Frame2, so each row needs only a name, a caption and a y.
FormSpec TwoPhaseType2Form::spec()
{
    FormSpec s;
    s.name = "Form2";
    s.caption = "Two Phase PRV design - Type 2 - Rev C";
    s.kind = WindowKind::Child;
    s.width = 12285;
    s.height = 8205;
    s.back = Rgb{255, 255, 255};

    auto inLabel = [](std::string name, std::string caption, int y, int h = 405) {
        return label(std::move(name), std::move(caption), 120, y, 2775, h).in("Frame1");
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
    auto result = [](std::string name, int x, int y) { return resultBox(std::move(name), x, y, 1215, 285).in("Frame2"); };
    auto resultText = [](std::string name, int x, int y) {
        return label(std::move(name), "", x, y, 1215, 255).centered().in("Frame2");
    };

    // calculate reads the valve type and the rupture-disk answer from the captions of Label35 and
    // Label37, not from the combo boxes beside them.
    s.controls = {
        label("Label1", "SATURATED LIQUID / VAPOR / NON-CONDENSABLE ENTERS PRV (OMEGA METHOD) - REV C", 120, 120,
              5655, 495)
            .boldFont()
            .centered(),

        frame("Frame1", "INPUT DETAILS", 120, 720, 5415, 6015),
        inLabel("Label2", "Type of calculation", 300, 255),
        label("Label3", "Type 2", 3840, 300, 1455, 255).in("Frame1"),
        inLabel("Label5", "PRV Tag number", 660, 255),
        textBox("tag1", "", 2940, 660, 2355, 285).in("Frame1"),
        inLabel("Label6", "PRV Description", 1020, 255),
        textBox("description", "", 2940, 1020, 2355, 285).in("Frame1"),
        inLabel("Label7", "DESCRIPTION", 1440, 255).boldFont(),
        inUnit("Label8", "UNIT", 1440).boldFont(),
        label("Label9", "VALUE", 3840, 1440, 1455, 255).boldFont().in("Frame1"),
        inLabel("Label54", "=>  Mass flow rate", 1800, 255),
        inUnit("Label55", "kg/h", 1800),
        input("massflow", 1800),
        inLabel("Label12", "=> Specific volume of two phase system at PRV inlet (relieving pressure)", 2160, 615),
        inUnit("Label22", kM3Kg, 2160),
        input("twophspvol", 2160),
        inLabel("Label13", "=>  PRV set pressure", 2880, 255),
        inUnit("Label23", "kPag", 2880),
        input("setpress", 2880),
        inLabel("Label19", "=>  Specific volume ( two phase system) at 90% of the PRV relieving pressure (NOTE 1)",
                3240, 615),
        inUnit("Label28", kM3Kg, 3240),
        input("lowspvol", 3240),
        inLabel("Label20", "=>  PRV back pressure", 3960, 255),
        inUnit("Label29", "kPag", 3960),
        input("backpress", 3960),
        inLabel("Label31", "=>  Valve discharge coefficient (default = 0.85)", 4320),
        textBox("discoff", "0.85", 3840, 4320, 1455, 285).bg(LightOrange).in("Frame1"),
        inLabel("Label33", "=>  % Overpressure", 4800, 255),
        input("overpress", 4800),
        inLabel("Label32", "=>  Type of PRV", 5160, 255),
        comboBox("Combo2", "", 2160, 5160, 1575, 315).in("Frame1"),
        label("Label35", "Conventional", 3840, 5160, 1455, 255).in("Frame1"),
        inLabel("Label34", "=>  Rupture disk installed", 5580, 255),
        comboBox("Combo4", "", 2160, 5580, 1575, 315).in("Frame1"),
        label("Label37", "No", 3840, 5580, 1455, 255).in("Frame1"),

    };
    // Tab order: the inputs and lists, then the buttons, then the results.
    appendTwoPhaseButtons(s.controls);
    append(s.controls, {
        frame("Frame2", "RESULTS", 5640, 720, 6525, 6015),
        resLabel("Label38", "DESCRIPTION", 300).boldFont(),
        resUnit("Label39", "UNIT", 300).boldFont(),
        label("Label40", "VALUE", 3600, 300, 1215, 255).boldFont().in("Frame2"),
        resLabel("Label15", "PRV relieving pressure", 660),
        resUnit("Label16", "kPag", 660),
        result("revpress", 3600, 660),
        resLabel("Label41", "Omega parameter", 1020),
        result("omega", 3600, 1020),
        resLabel("Label42", "Critical pressure ratio", 1380),
        result("critprratio", 3600, 1380),
        resLabel("Label43", "Critical pressure", 1740),
        resUnit("Label50", "kPa", 1740),
        result("critpr", 3600, 1740),
        resLabel("Label44", "Type of flow", 2100),
        resultText("Label53", 3600, 2100),
        resLabel("Label45", "Back pressure ratio", 2460),
        result("backprratio", 3600, 2460),
        resLabel("Label46", "Mass flux", 2820),
        resUnit("Label51", "kg/m\u00b2-S", 2820),
        result("flux", 3600, 2820),
        resLabel("Label47", "Back pressure correction factor", 3180),
        result("prcorrection", 3600, 3180),
        resLabel("Label48", "Combination correction factor", 3540),
        result("comcorrection", 3600, 3540),
        label("Label21", "Effective area (Note 2)", 3600, 3900, 1215, 435).centered().in("Frame2"),
        label("Label24", "Actual    area (Note 3)", 4920, 3900, 1215, 435).centered().in("Frame2"),
        resLabel("Label49", "Required discharge area", 4440),
        resUnit("Label52", kMm2, 4440),
        result("area", 3600, 4440),
        result("asmearea", 4920, 4440),
        resLabel("Label56", "Type of orifice required", 4800),
        resultText("Label57", 3600, 4800),
        resultText("Label25", 4920, 4800),
        resLabel("Label4", "Actual discharge area", 5160),
        resUnit("Label11", kMm2, 5160),
        result("actarea", 3600, 5160),
        result("asmeactarea", 4920, 5160),
        resLabel("Label10", "Maximum flow rate", 5520),
        resUnit("Label14", "kg/h", 5520),
        result("maxflow", 3600, 5520),
        result("asmemaxflow", 4920, 5520),

        label("Label17", "NOTES:-", 120, 6780, 1215, 255).boldFont(),
        label("Label18",
              "1.  Specific volume can be calculated through adiabatic flash from PRV relieving pressure (absolute) "
              "to 90% of PRV relieving pressure.",
              120, 7020, 12045, 255),
        label("Label26", "2.  Effective area is calculated following API procedure", 120, 7260, 12045, 255).fg(kRed),
        label("Label27",
              "3.  Actual required area is calculated by reducing the discharge coefficient by a factor of 0.9 (as per "
              "ASME guideline).  Reported actual discharge area is based on Farris Catalogue.  This may vary from "
              "vendor to vendor.",
              120, 7500, 12045, 495)
            .fg(kBlue),
    });
    append(s.controls, calcMenus());
    // Inputs come first in the tab order, then the buttons, then the fourteen result boxes.
    s.tabOrder = {
        "tag1", "description", "massflow", "twophspvol", "setpress", "lowspvol", "backpress", "discoff", "overpress",
        "Combo2", "Combo4",
        "calculate", "cancel", "clear", "Command1",
        "revpress", "omega", "critprratio", "critpr", "backprratio", "flux", "prcorrection", "comcorrection",
        "area", "asmearea", "actarea", "asmeactarea", "maxflow", "asmemaxflow",
    };
    return s;
}

// Saved files use the p01 extension and hold only the nine typed inputs in this order, so changing
// the list changes the file format. Combos and results are not stored. The layout is built once as
// a function-local static and returned by reference.
const DataFileLayout& TwoPhaseType2Form::layout()
{
    static const DataFileLayout l{"p01",
                                  {"tag1", "description", "massflow", "twophspvol", "setpress", "lowspvol",
                                   "backpress", "discoff", "overpress"},
                                  true,
                                  {}};
    return l;
}

// Each entry gives a caption's SI and US text. The mass-flow caption Label55 also acts as the
// unit-system flag that calculate tests.
const std::vector<UnitCaption>& TwoPhaseType2Form::unitCaptions()
{
    static const std::vector<UnitCaption> t = {
        {"Label22", kM3Kg, kFt3Lb},  {"Label23", "kPag", "psig"}, {"Label28", kM3Kg, kFt3Lb},
        {"Label29", "kPag", "psig"}, {"Label50", "kPa", "psia"},  {"Label51", "kg/m\u00b2-S", "lb/ft\u00b2-S"},
        {"Label52", kMm2, kIn2},     {"Label55", "kg/h", "lb/h"}, {"Label11", kMm2, kIn2},
        {"Label14", "kg/h", "lb/h"}, {"Label16", "kPag", "psig"},
    };
    return t;
}

// Passes this form's spec, file layout and caption table to the shared two-phase base.
TwoPhaseType2Form::TwoPhaseType2Form(Program& program) : TwoPhaseForm(program, spec(), layout(), unitCaptions()) {}

// Empties only the five process inputs. Tag, description, discharge coefficient, overpressure and
// all results keep their text.
void TwoPhaseType2Form::clear()
{
    for (const char* box : {"twophspvol", "setpress", "lowspvol", "backpress", "massflow"}) setText(box, "");
}

// Residual of the critical pressure ratio equation in eta for the current omega;
// criticalPressureRatio seeks its root. Omega is read back from the omega box, so calculate must
// fill that box before the iteration runs.
Num TwoPhaseType2Form::criticalRatioFunction(Num eta) const
{
    const Num w = num("omega");
    return ((((pow(eta, Num(2)) * pow(Num(1) - w, Num(2))) - ((Num(4) * eta) * (pow(w, Num(2)) - w))) +
             ((Num(2) * pow(w, Num(2))) * log(eta))) +
            (Num(3) * pow(w, Num(2)))) -
           (Num(2) * w);
}

// Analytic derivative of criticalRatioFunction taken term by term. The constants 3w² and −2w drop
// out, and 2w² ln eta gives 2w²/eta, so eta must stay above zero.
Num TwoPhaseType2Form::criticalRatioDerivative(Num eta) const
{
    const Num w = num("omega");
    return (((Num(2) * eta) * pow(Num(1) - w, Num(2))) - (Num(4) * (pow(w, Num(2)) - w))) +
           ((Num(2) * pow(w, Num(2))) / eta);
}

// Starts at 0.1. Each pass computes the full Newton estimate and then moves only halfway to it. On
// convergence it returns the midpoint of the last two estimates.
Num TwoPhaseType2Form::criticalPressureRatio() const
{
    // Damped fixed point on the Newton step; no value after 100 iterations.
    Num eta(kEtaStart);
    Num next;
    Num err;
    for (int it = 1; it <= kMaxIterations; ++it) {
        set(next, eta - (criticalRatioFunction(eta) / criticalRatioDerivative(eta)));
        set(err, (Num(100) * abs(eta - next)) / eta);
        if (when(err < Num(kTolerancePct))) {
            Num result;
            set(result, (eta + next) / Num(2));
            return result;
        }
        set(eta, (eta + next) / Num(2));
    }
    return Num::failed();
}

// Works in place: it converts the input boxes to US absolute units, computes in those boxes, then
// converts back and rounds for display. The boxes therefore hold intermediate values partway
// through the call, and the steps must stay in this order.
void TwoPhaseType2Form::calculate()
{
    const std::string valveType = text("Label35");

    // 1. Back-pressure correction factor, vapour curves.
    Num pct;
    KbFactor kb;
    // A pilot-operated valve takes Kb = 1 and skips the back-pressure percentage, so pct stays as
    // constructed.
    if (valveType == rv::kPilotOperated) {
        kb.value = Num(1);
    } else {
        set(pct, rv::backPressurePercent(num("backpress"), num("setpress")));
        const auto curve = rv::backPressureKbVapour(valveType, pct, num("overpress"));
        // When the curve defers to the manufacturer, the user is asked for Kb instead.
        if (curve.fromManufacturer)
            kb = askKb();
        else
            kb.value = curve.value;
    }
    // 2. Combination correction factor.
    const Num kc = rv::ruptureDiskFactor(text("Label37"));

    // 3. Inputs to US units; relieving pressure absolute.
    if (text("Label55") == "kg/h") {
        // The caption of Label55 decides the unit system. In SI, mass flow becomes lb/h, volumes
        // become ft³/lb, and pressures become psia by adding atmospheric pressure before dividing.
        setFull("massflow", num("massflow") / Num(uf::KgPerLb));
        setFull("twophspvol", num("twophspvol") * Num(kSpVolFactor));
        // Relieving pressure is set pressure raised by the overpressure, then made absolute. For
        // example, 1000 kPag at 10 % gives (1.1 × 1000 + atmospheric) kPa, which is then converted
        // to psia.
        setFull("revpress",
                ((((num("overpress") / Num(100)) + Num(1)) * num("setpress")) + Num(uf::AtmKpa)) / Num(uf::KpaPerPsi));
        setFull("lowspvol", num("lowspvol") * Num(kSpVolFactor));
        setFull("backpress", (num("backpress") + Num(uf::AtmKpa)) / Num(uf::KpaPerPsi));
    } else {
        // US inputs are copied unchanged, except that pressures gain atmospheric pressure to
        // become psia. setpress itself stays gauge.
        setFull("massflow", num("massflow"));
        setFull("twophspvol", num("twophspvol"));
        setFull("revpress", (((num("overpress") / Num(100)) + Num(1)) * num("setpress")) + Num(uf::AtmPsi));
        setFull("lowspvol", num("lowspvol"));
        setFull("backpress", num("backpress") + Num(uf::AtmPsi));
    }

    // 4. Omega parameter.
    setFull("omega", Num(9) * ((num("lowspvol") / num("twophspvol")) - Num(1)));
    // 5. Critical pressure ratio (unset, so 0, when the iteration does not converge).
    Num etaC;
    set(etaC, criticalPressureRatio());
    // 6. Critical pressure and back-pressure ratio.
    setFull("critpr", num("revpress") * etaC);
    // Both pressures are absolute here, so the ratio is absolute back pressure over absolute
    // relieving pressure.
    setFull("backprratio", num("backpress") / num("revpress"));

    // 7. A conventional valve takes at most 10 % back pressure.
    const bool refused = rv::conventionalLimitExceeded(valveType, pct);
    // When the conventional limit is exceeded, flux, areas, orifices and maximum flows are not
    // computed, and step 11 leaves those boxes unconverted.
    if (refused) {
        message("Conventional PRV is not suitable\nRecalculate using Balanced Bellow PRV");
    } else {
        // 8. Type of flow and mass flux, lb/(s ft2).
        const Num p0 = num("revpress");
        const Num v0 = num("twophspvol");
        const Num w = num("omega");
        // Flow is critical when absolute back pressure is below critical pressure, which is the
        // same as the back-pressure ratio being below etaC.
        if (when(num("backpress") < num("critpr"))) {
            setText("Label53", rv::kCritical);
            // Critical flux is 68.09 × etaC × sqrt(P0 / (v0 × omega)), with P0 in psia and v0 in
            // ft³/lb.
            setFull("flux", (Num(kFluxCoeff) * etaC) * sqrt(p0 / (v0 * w)));
        } else {
            setText("Label53", rv::kSubcritical);
            // Subcritical flux uses the back-pressure ratio etaA in place of etaC, and its
            // denominator w(1/etaA − 1) + 1 equals 1 when etaA is 1.
            const Num etaA = num("backprratio");
            setFull("flux", ((Num(kFluxCoeff) * sqrt(Num(-2) * ((w * log(etaA)) + ((w - Num(1)) * (Num(1) - etaA))))) *
                             sqrt(p0 / v0)) /
                                ((w * ((Num(1) / etaA) - Num(1))) + Num(1)));
        }
        // 9. Required areas, in2.
        setFull("area", (Num(kAreaCoeff) * num("massflow")) /
                            (((num("discoff") * kb.value) * kc) * num("flux")));
        // The ASME column area is derived from the API effective area by the shared correlation.
        setFull("asmearea", rv::actualOrificeArea(num("area")));
        // 10. Standard orifices on the in2 ladders.
        chooseOrifice(*this, "area", rv::OrificeColumn::EffectiveIn2, "Label57", "actarea", "maxflow");
        // Each call picks a standard orifice for its own area column and fills the named
        // designation, actual-area and maximum-flow boxes.
        chooseOrifice(*this, "asmearea", rv::OrificeColumn::ActualIn2, "Label25", "asmeactarea", "asmemaxflow");
    }

    // 11. Back to the form's units.
    if (text("Label55") == "kg/h") {
        // Back to SI: mass flows are multiplied by kg per lb, and the gauge pressures subtract
        // atmospheric pressure after scaling.
        setFull("massflow", num("massflow") * Num(uf::KgPerLb));
        if (!refused) {
            setFull("maxflow", num("maxflow") * Num(uf::KgPerLb));
            setFull("asmemaxflow", num("asmemaxflow") * Num(uf::KgPerLb));
        }
        setFull("twophspvol", num("twophspvol") / Num(kSpVolFactor));
        setFull("lowspvol", num("lowspvol") / Num(kSpVolFactor));
        setFull("revpress", (num("revpress") * Num(uf::KpaPerPsi)) - Num(uf::AtmKpa));
        setFull("backpress", (num("backpress") * Num(uf::KpaPerPsi)) - Num(uf::AtmKpa));
        // Critical pressure stays absolute, so it is only scaled, matching its kPa rather than
        // kPag caption.
        setFull("critpr", num("critpr") * Num(uf::KpaPerPsiB));
        if (!refused) {
            // Flux goes from lb/(s ft²) to kg/(m² s), and the four areas go from in² to mm².
            setFull("flux", num("flux") * Num(kFluxFactor));
            for (const char* box : {"area", "asmearea", "actarea", "asmeactarea"})
                setFull(box, num(box) * Num(uf::Mm2PerIn2));
        }
    } else {
        // In US units, only the two pressures made absolute in step 3 return to psig.
        setFull("revpress", num("revpress") - Num(uf::AtmPsi));
        setFull("backpress", num("backpress") - Num(uf::AtmPsi));
    }

    // 12. Display rounding.
    reformatResult(*this, "massflow", "0");
    reformatResult(*this, "twophspvol", "0.00000");
    reformatResult(*this, "setpress", "0.0");
    reformatResult(*this, "lowspvol", "0.00000");
    reformatResult(*this, "backpress", "0.0");
    reformatResult(*this, "revpress", "0.0");
    reformatResult(*this, "omega", "0.000");
    // The critical ratio has had no box until now, so it is shown straight from etaC.
    show("critprratio", etaC, "0.0000");
    reformatResult(*this, "critpr", "0.0");
    reformatResult(*this, "backprratio", "0.0000");
    reformatResult(*this, "flux", "0.00");
    // The Kb text comes from KbFactor and may be the curve value, the manufacturer figure entered
    // by the user, or 1 for pilot-operated valves.
    setText("prcorrection", kb.display());
    show("comcorrection", kc, "0.000");
    reformatResult(*this, "maxflow", "0");
    reformatResult(*this, "asmemaxflow", "0");
    reformatResult(*this, "area", "0.00");
    reformatResult(*this, "asmearea", "0.00");
    reformatResult(*this, "actarea", "0.00");
    reformatResult(*this, "asmeactarea", "0.00");
}

// Writes the printed sheet: a heading, the input rows, the results banner, then the result rows. A
// null caption name leaves the unit column empty, and a null value name makes a text-only line for
// wrapped labels. Rows are 250 apart, and rows with two value names print the API and ASME columns
// side by side.
void TwoPhaseType2Form::reportRows(Sheet& s)
{
    const ReportRows row(s, *this);
    reportHeading(s, *this);
    row(1750, "Mass flow rate", "Label55", "massflow");
    row(2000, "Specific volume of two phase system", nullptr, nullptr);
    row(2250, "at PRV inlet", "Label22", "twophspvol");
    row(2500, "PRV set pressure", "Label23", "setpress");
    row(2750, "Two phase sp vol at 90% of the", nullptr, nullptr);
    row(3000, "relieving pressure", "Label28", "lowspvol");
    row(3250, "PRV back pressure", "Label29", "backpress");
    row(3500, "Valve discharge coefficient", nullptr, "discoff");
    row(3750, "Type of PRV", nullptr, "Label35");
    row(4000, "%Overpressure", nullptr, "overpress");
    row(4250, "Rupture disk installed", nullptr, "Label37");
    row(4500, "Type of design", nullptr, "Label3");

    // The results banner sits at a fixed position between the input block and the result block.
    s.at(0, 8750).tab(kResultsBannerColumn).text(kResultsBanner);
    s.newLine();
    row(9000, "PRV relieving pressure", "Label16", "revpress");
    row(9250, "Omega parameter", nullptr, "omega");
    row(9500, "Critical pressure ratio", nullptr, "critprratio");
    row(9750, "Critical pressure", "Label50", "critpr");
    row(10000, "Type of flow", nullptr, "Label53");
    row(10250, "Back pressure ratio", nullptr, "backprratio");
    row(10500, "Mass flux", "Label51", "flux");
    row(10750, "Back pressure correction factor", nullptr, "prcorrection");
    row(11000, "Combination correction factor", nullptr, "comcorrection");
    row(11250, "Required discharge area (API/ASME)", "Label52", "area", "asmearea");
    row(11500, "Orifice designation (API/ASME)", nullptr, "Label57", "Label25");
    row(11750, "Actual discharge area (API/ASME)", "Label11", "actarea", "asmeactarea");
    row(12000, "Maximum flow rate (API/ASME)", "Label14", "maxflow", "asmemaxflow");
}

// Factory that returns the form as a uniquely owned Form.
std::unique_ptr<Form> makeTwoPhaseType2Form(Program& program) { return std::make_unique<TwoPhaseType2Form>(program); }

}  // namespace relief_valve
