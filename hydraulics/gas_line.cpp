/*
 * Computes the pressure drop of a compressible gas through a pipe with fittings, and builds the
 * form that holds its inputs and results. spec() lays out the controls, keyboard order and menus,
 * and the constructor wires buttons and menus to calculate, clear, unit switching, dialogs, file
 * open and save, and print. calculate() works out the gas state, the Reynolds number, the friction
 * factor and the K values, then hands over to march(). march() splits the line into segments and
 * solves each one for pressure and temperature, passing each segment's far end on as the next
 * segment's known end. Results pass through the text boxes: later steps read back the shown,
 * rounded values (reynoldNo, frictionFact, pipek, totalk, velocityHead), so calculate() must run
 * before march().
 */
#include "hydraulics/gas_line.h"

#include <string>

#include "correlations/corrosion.h"
#include "correlations/exchanger.h"
#include "correlations/hydraulics.h"
#include "dialogs/pipe_size_dialog.h"
#include "hydraulics/liquid_line.h"
#include "shell/core/numtext.h"
#include "shell/core/units.h"

namespace hydraulics {

using namespace shell;
namespace uf = shell::UnitFactors;
using correlations::FittingGroup;
using correlations::GasUnits;
using correlations::LineUnits;

namespace {

// Boxes that Calculate fills with "0" when they are exactly empty, in this order.
constexpr const char* kBlankToZero[] = {
    "elevation", "welded1",   "welded2",   "welded3",    "welded4",   "tee",        "runThrough",
    "gateFull",  "gateLess",  "globeStd",  "globeAngle", "butterfly", "checkLift",  "checkSwing",
    "entrance",  "exit1",     "additionalk", "reducer",  "expander",  "addDrop",    "heatvalue",
};

// Damped loops of the march: 0.001 % and at most 100 passes.
constexpr double kTolerancePercent = 0.001;
constexpr int kPasses = 100;
// Universal gas constant, kJ/(kmol K).
constexpr double kGasConstant = 8.314;
// Sonic velocity sqrt(Z gamma R T / MW): 91.173 m/s and 222.954 ft/s
// with T in K and R.
constexpr double kSonicSi = 91.173;
constexpr double kSonicEng = 222.954;
// 1/2 rho v^2 in kPa (/ 2000) and in psi (/ 2 g 144 = 9269.3).
constexpr double kHeadDivisorSi = 2000;
constexpr double kHeadDivisorEng = 9269.3;
// kJ/h per W.
constexpr double kKjhPerW = 3.6;

// x' = g(x), change = |x - x'| 100 / x (or / |x|); below the tolerance the
// result is (x + x') / 2, else x = (x + x') / 2. A pass that has no value
// (a logarithm of x <= 0, a zero slope) ends the loop without a result,
// as does the 100th pass without meeting the tolerance.
template <class Map>
bool dampedSolve(Map g, double start, bool againstMagnitude, Num& result)
{
    // Worked case: x = 1 and g(x) = 0.9 gives change = 0.1 * 100 / 1 = 10 %, which is above
    // tolerance, so the next pass starts from x = 0.95.
    Num x = start;
    for (int pass = 1; pass <= kPasses; ++pass) {
        const Num next = g(x);
        const Num change = (shell::abs(x - next) * Num(100.0)) / (againstMagnitude ? shell::abs(x) : x);
        // A failed Num stops the loop at once and leaves result as the caller had it.
        if (!next.ok() || !change.ok()) return false;
        if (change.value() < kTolerancePercent) {
            // The answer is the mean of the last two iterates, not g(x) itself.
            result = (x + next) / Num(2.0);
            return true;
        }
        x = (x + next) / Num(2.0);
    }
    return false;
}

// Stores a value in a single-precision cell; a failed value leaves the cell.
void store(Num& cell, Num v) { set(cell, single(v)); }

}  // namespace

// Adds controls in a fixed order: frames, input rows with their buttons, fitting boxes, top
// buttons, result boxes, then every caption and unit label, then the menus. The tab order is built
// separately at the end.
FormSpec GasLineForm::spec()
{
    FormSpec s;
    // The cancel and exit handlers hide the form under this name, and other code looks it up by
    // this name.
    s.name = "Form3";
    s.caption = "Compressible Fluid Pressure Drop Rev B";
    s.width = 9135;
    s.height = 8175;
    auto& c = s.controls;
    c = {
        label("Label1", "COMPRESSIBLE FLUID PRESSURE DROP", 120, 120, 4695, 255).boldFont(),
        frame("Frame1", "INPUT DETAILS", 120, 600, 4695, 4575),
        frame("Frame2", "FITTINGS", 4920, 600, 4095, 4575),
        frame("Frame3", "FLOW SUMMARY", 120, 5280, 4695, 2775),
        frame("Frame4", "PRESSURE DROP", 4920, 5280, 4095, 2775),
    };

    // One row of the input frame: the box, its caption label, an optional unit label and button,
    // and the box's initial text.
    struct InputRow {
        const char* box;
        const char* captionLabel;
        const char* caption;
        const char* unitLabel;
        const char* unit;
        const char* initial;
        const char* button;  // the row's button, or nullptr
        const char* buttonCaption;
    };
    // The list order sets each row's height in the frame and also its place in the keyboard order.
    // Label5 and Label6 start with empty captions, and the printout prints whatever text those two
    // labels hold at that time.
    const InputRow inputs[] = {
        {"description", "Label2", "Fluid description", nullptr, nullptr, "", nullptr, nullptr},
        {"section", "Label3", "Pipe section", nullptr, nullptr, "", nullptr, nullptr},
        {"massFlow", "Label4", "Mass flow rate", "Label18", "kg/h", "", nullptr, nullptr},
        {"pressure", "Label5", "", "Label19", "kPag", "", nullptr, nullptr},
        {"temperature", "Label6", "", "Label20", "deg C", "", nullptr, nullptr},
        {"molWt", "Label7", "Molecular weight", nullptr, nullptr, "", nullptr, nullptr},
        {"compressibility", "Label8", "Average compressibility", nullptr, nullptr, "", nullptr, nullptr},
        {"spheat", "Label9", "Average specific heat", "Label21", "kJ/kg-C", "", nullptr, nullptr},
        {"viscosity", "Label10", "Average viscosity", "Label22", "cP", "", nullptr, nullptr},
        {"length", "Label12", "Length of pipe", "Label24", "m", "", nullptr, nullptr},
        {"elevation", "Label79", "Elevation change (up =+ve)", "Label80", "m", "", nullptr, nullptr},
        {"roughness", "Label13", "Roughness", "Label25", "mm", "", "rough", "Help"},
        {"pipeId", "Label14", "Pipe ID", "Label26", "mm", "", "dia", "Get pipe ID"},
        {"heatvalue", "Label11", "Heat loss/ gain (gain is +ve)", "Label23", "kW", "0", "heat", "Calculate"},
        {"reducer", "Label15", "Reducer (enter smaller actual ID)", "Label27", "mm", "0", nullptr, nullptr},
        {"expander", "Label16", "Expander (enter larger actual ID)", "Label28", "mm", "0", nullptr, nullptr},
        {"addDrop", "Label17", "Additional pressure drop", "Label29", "kPa", "0", nullptr, nullptr},
    };
    // Rows 240 apart under the calculation-type row.
    auto inputTop = [](int i) { return 480 + 240 * i; };
    int i = 0;
    for (const auto& r : inputs) {
        // Example: the heatvalue row has index 13, so top = 480 + 240 * 13 = 3600.
        const int top = inputTop(i++);
        // A row's button sits at left 2340, between the caption and the box.
        if (r.button) c.push_back(button(r.button, r.buttonCaption, 2340, top, 855, 240).in("Frame1"));
        const std::string box = r.box;
        // pipeId gets a lookup box at the usual box position, while description and section get
        // wider free-text boxes that start further left.
        if (box == "pipeId")
            c.push_back(lookupBox(r.box, 3840, top, 735, 240).in("Frame1"));
        else if (box == "description" || box == "section")
            c.push_back(textBox(r.box, r.initial, 2040, top, 2535, 240).in("Frame1"));
        else
            c.push_back(textBox(r.box, r.initial, 3840, top, 735, 240).in("Frame1"));
    }

    struct FittingRow {
        const char* box;
        const char* captionLabel;
        const char* caption;
        const char* initial;
    };
    // factor starts at "1" because calculate() refuses a design factor below 1; every fitting
    // count starts at "0".
    const FittingRow fittings[] = {
        {"factor", "Label32", "Design factor - pipe/fittings", "1"},
        {"welded1", "Label33", "45 degree elbow, R/D=1", "0"},
        {"welded2", "Label34", "45 degree elbow, R/D=1.5", "0"},
        {"welded3", "Label35", "90 degree elbow, R/D=1", "0"},
        {"welded4", "Label36", "90 degree elbow, R/D=1.5", "0"},
        {"tee", "Label37", "Tee used as elbow", "0"},
        {"runThrough", "Label38", "Runthrough tee", "0"},
        {"gateFull", "Label39", "Gate/ Ball/ Plug valve: full bore", "0"},
        {"gateLess", "Label40", "Gate/ Ball/ Plug valve: bore=0.8", "0"},
        {"globeStd", "Label41", "Standard globe", "0"},
        {"globeAngle", "Label42", "Angle globe", "0"},
        {"butterfly", "Label43", "Butterfly valve", "0"},
        {"checkLift", "Label44", "Lift check valve", "0"},
        {"checkSwing", "Label45", "Swing check valve", "0"},
        {"entrance", "Label46", "Entrance (enter 0 or 1)", "0"},
        {"exit1", "Label47", "Exit (enter 0 or 1)", "0"},
        {"additionalk", "Label48", "Additional K", "0"},
    };
    int top = 240;
    for (const auto& r : fittings) {
        c.push_back(textBox(r.box, r.initial, 3240, top, 735, 240).in("Frame2"));
        top += 240;
    }

    // Command1 is the Calculate button; the constructor binds it by this name.
    c.push_back(button("Command1", "Calculate", 5520, 120, 1095, 375));
    c.push_back(button("cancel", "Cancel", 6720, 120, 1095, 375));
    c.push_back(button("clear", "Clear", 7920, 120, 1095, 375));

    struct ResultRow {
        const char* box;
        const char* captionLabel;
        const char* caption;
        const char* unitLabel;
        const char* unit;
    };
    // coefficient and surtemp sit among the results, but march() also reads surtemp as an input
    // and rewrites both boxes in its last steps.
    const ResultRow flowRows[] = {
        {"reynoldNo", "Label49", "Reynolds' number", nullptr, nullptr},
        {"sonic", "Label50", "Sonic velocity", "Label57", "m/s"},
        {"pressure1", "Label51", "Label51", "Label58", "kPag"},
        {"temperature1", "Label52", "Label52", "Label59", "deg C"},
        {"frictionFact", "Label53", "Friction factor", nullptr, nullptr},
        {"heatgain", "Label54", "Heat loss gain (gain is +ve)", "Label60", "kW"},
        {"machNo", "Label55", "Maximum Mach number", nullptr, nullptr},
        {"maxVelocity", "Label56", "Maximum velocity", "Label61", "m/s"},
        {"coefficient", "Label75", "Heat transfer resistance", "Label77", "(m-C)/W"},
        {"surtemp", "Label76", "Temp. of surrounding", "Label78", "C"},
    };
    const ResultRow dropRows[] = {
        {"pipek", "Label62", "K - pipe", nullptr, nullptr},
        {"fittingsk", "Label63", "K - fittings", nullptr, nullptr},
        {"totalk", "Label64", "K - total", nullptr, nullptr},
        {"dropPipe", "Label65", "Pipe length including margin", "Label70", "kPa"},
        {"dropFittings", "Label66", "Pipe fittings including margin", "Label71", "kPa"},
        {"velocityHead", "Label67", "Velocity head (-ve is gain)", "Label72", "kPa"},
        {"dropTotal", "Label68", "Total system including margin", "Label73", "kPa"},
        {"dropPerunit", "Label69", "Frictional pressure drop/ 100 m", "Label74", "kPa"},
    };
    // Each frame counts its rows from 240 again.
    top = 240;
    for (const auto& r : flowRows) {
        c.push_back(resultBox(r.box, 3360, top, 1215, 240).in("Frame3"));
        top += 240;
    }
    top = 240;
    for (const auto& r : dropRows) {
        c.push_back(resultBox(r.box, 3120, top, 855, 240).in("Frame4"));
        top += 240;
    }

    // Labels.
    c.push_back(label("Label30", "Type of calculation", 120, 240, 1815, 240).in("Frame1"));
    // Starts empty. Its text later decides the march direction: "Type1" marches forward, and any
    // other text marches backward.
    c.push_back(label("Label31", "", 2040, 240, 1095, 240).in("Frame1"));
    i = 0;
    for (const auto& r : inputs) {
        const int t = inputTop(i++);
        const std::string box = r.box;
        // Widths end each caption before the next control: 120 + 2175 = 2295 is short of a button
        // at 2340, 120 + 1815 = 1935 is short of a wide box at 2040, and 120 + 3075 = 3195 is
        // short of a unit label at 3225.
        const int width = r.button ? 2175 : (box == "description" || box == "section") ? 1815 : 3075;
        c.push_back(label(r.captionLabel, r.caption, 120, t, width, 240).in("Frame1"));
        if (r.unitLabel) c.push_back(label(r.unitLabel, r.unit, 3225, t, 600, 240).in("Frame1"));
    }
    top = 240;
    for (const auto& r : fittings) {
        c.push_back(label(r.captionLabel, r.caption, 120, top, 3015, 240).in("Frame2"));
        top += 240;
    }
    top = 240;
    for (const auto& r : flowRows) {
        c.push_back(label(r.captionLabel, r.caption, 120, top, 2175, 240).in("Frame3"));
        if (r.unitLabel) c.push_back(label(r.unitLabel, r.unit, 2340, top, 975, 240).in("Frame3"));
        top += 240;
    }
    top = 240;
    for (const auto& r : dropRows) {
        c.push_back(label(r.captionLabel, r.caption, 120, top, 2415, 240).in("Frame4"));
        if (r.unitLabel) c.push_back(label(r.unitLabel, r.unit, 2580, top, 495, 240).in("Frame4"));
        top += 240;
    }

    // Adds the shared menus whose clicks the constructor binds (unit switch, open, save, print,
    // exit).
    CalcMenuCaptions captions;
    captions.si = "SIUnit";
    captions.eng = "EngUnit";
    append(c, calcMenus(captions));

    // Keyboard order as on the liquid-line form: the input rows, with Get
    // pipe ID and the heat-loss Calculate just before their boxes, the
    // fittings, the top buttons; then the roughness Help and the results.
    auto& t = s.tabOrder;
    // Example: the heatvalue row adds "heat" and then "heatvalue", while the roughness row adds
    // only "roughness", because its Help button is placed later.
    for (const auto& r : inputs) {
        if (r.button && std::string(r.button) != "rough") t.push_back(r.button);
        t.push_back(r.box);
    }
    for (const auto& r : fittings) t.push_back(r.box);
    // The roughness Help button follows the three top buttons, so it comes after every input.
    t.insert(t.end(), {"Command1", "cancel", "clear", "rough"});
    for (const auto& r : flowRows) t.push_back(r.box);
    for (const auto& r : dropRows) t.push_back(r.box);
    return s;
}

// Built once and shared. The list order is the field order of the saved file, and it differs from
// the screen order (heatvalue follows viscosity), so reordering this list changes how saved files
// are read.
const DataFileLayout& GasLineForm::dataLayout()
{
    static const DataFileLayout layout{
        "h02",
        {"description", "section",    "massFlow",  "pressure",  "temperature", "molWt",      "compressibility",
         "spheat",      "viscosity",  "heatvalue", "length",    "elevation",   "roughness",  "pipeId",
         "reducer",     "expander",   "addDrop",   "factor",    "welded1",     "welded2",    "welded3",
         "welded4",     "tee",        "runThrough", "gateFull", "gateLess",    "globeStd",   "globeAngle",
         "butterfly",   "checkLift",  "checkSwing", "entrance", "exit1",       "additionalk"},
        true,
        {},
    };
    return layout;
}

// Each entry gives a label's SI and English text, and applyUnitSystem picks one of the two.
// Label18's text later serves as a test of the current unit system: "kg/h" when opening the heat
// dialog, and "lb/h" for the diameter dialog.
const std::vector<UnitCaption>& GasLineForm::unitCaptions()
{
    static const std::vector<UnitCaption> table = {
        {"Label18", "kg/h", "lb/h"},
        {"Label19", "kPag", "psig"},
        {"Label20", "deg C", "deg F"},
        {"Label21", "kJ/kg-C", "Btu/lb-F"},
        {"Label22", "cP", "cP"},
        {"Label23", "kW", "Btu/h"},
        {"Label24", "m", "ft"},
        {"Label25", "mm", "in"},
        {"Label26", "mm", "in"},
        {"Label27", "mm", "in"},
        {"Label28", "mm", "in"},
        {"Label29", "kPa", "psi"},
        {"Label57", "m/s", "ft/s"},
        {"Label58", "kPag", "psig"},
        {"Label59", "deg C", "deg F"},
        {"Label60", "kW", "Btu/h"},
        {"Label61", "m/s", "ft/s"},
        {"Label69", "Frictional pressure drop/ 100 m", "Frictional pressure drop/ 100 ft"},
        {"Label70", "kPa", "psi"},
        {"Label71", "kPa", "psi"},
        {"Label72", "kPa", "psi"},
        {"Label73", "kPa", "psi"},
        {"Label74", "kPa", "psi"},
        {"Label77", "(m-C)/W", "(ft-h-F)/Btu"},
        {"Label78", "C", "F"},
        {"Label80", "m", "ft"},
    };
    return table;
}

ReportStyle GasLineForm::reportStyle() { return LiquidLineForm::reportStyle(); }

// spec() runs before the Form base is constructed, so every control named in the handlers below
// already exists.
GasLineForm::GasLineForm(Program& program) : Form(program, spec())
{
    onClick("Command1", [this] { calculate(); });
    onClick("clear", [this] { clear(); });
    // Cancel returns to Form1; Exit, bound next, returns to MDIForm1.
    onClick("cancel", [this] {
        this->program().show("Form1");
        this->program().hide("Form3");
    });
    onClick("CExit", [this] {
        this->program().show("MDIForm1");
        this->program().hide("Form3");
    });
    onClick("CSIUnit", [this] { applyUnitSystem(*this, unitCaptions(), true); });
    onClick("CEngUnit", [this] { applyUnitSystem(*this, unitCaptions(), false); });
    // The diameter dialog opens in English units when Label18 shows "lb/h", so the units follow
    // the caption that the last unit switch set.
    onClick("dia", [this] { dialogs::openPipeSizeDialog(this->program(), text("Label18") == "lb/h"); });
    onClick("rough", [this] { this->program().show("Rough1"); });
    onClick("heat", [this] { openHeatTransfer(); });
    onClick("COpen", [this] { openDataFile(*this, dataLayout()); });
    onClick("CSave", [this] { saveDataFile(*this, dataLayout()); });
    onClick("CPrint", [this] { print(); });
}

// Empties only these eleven fluid and pipe boxes. Description, section, heat load, reducer,
// expander, added drop, fittings and results keep their text.
void GasLineForm::clear()
{
    for (const char* box : {"massFlow", "pressure", "temperature", "molWt", "compressibility", "spheat", "viscosity",
                            "length", "elevation", "roughness", "pipeId"})
        setText(box, "");
}

// Shows the dialog first, then copies seven fluid boxes as raw text with no unit conversion. It
// then sets the dialog's unit captions to this form's unit system.
void GasLineForm::openHeatTransfer()
{
    Program& p = program();
    p.show("Heattransfer");
    Form& h = p.form("Heattransfer");
    for (const char* box : {"massFlow", "pressure", "temperature", "molWt", "compressibility", "spheat", "viscosity"})
        h.setText(box, text(box));
    // The unit system is judged from Label18's caption, so it follows the last unit-menu switch.
    const bool siUnits = text("Label18") == "kg/h";
    const char* resistance = siUnits ? "(m-C)/W" : "(ft-h-F)/Btu";
    const char* conductivity = siUnits ? "W/(m-C)" : "Btu/(h-ft-F)";
    const std::vector<UnitCaption> labels = {
        {"Label12", conductivity, conductivity},
        {"Label13", "kJ/(kg-C)", "Btu/(lb-F)"},
        {"Label14", "cP", "cP"},
        {"Label15", "mm", "in"},
        {"Label16", "mm", "in"},
        {"Label17", conductivity, conductivity},
        {"Label18", conductivity, conductivity},
        {"Label19", "mm", "in"},
        {"Label23", "C", "F"},
        {"Label24", conductivity, conductivity},
        {"Label30", "kg/h", "lb/h"},
        {"Label31", "kPag", "psig"},
        {"Label32", "C", "F"},
        {"Label36", "W/(m\u00b2-C)", "Btu/(ft\u00b2-h-F)"},
        {"Label42", resistance, resistance},
        {"Label43", resistance, resistance},
        {"Label44", resistance, resistance},
        {"Label45", resistance, resistance},
        {"Label46", resistance, resistance},
        {"Label48", "m", "ft"},
        {"Label50", "m/s", "ft/s"},
    };
    // Each entry has already been resolved to the chosen system, which is why several carry the
    // same text for both.
    for (const auto& l : labels) h.setText(l.label, siUnits ? l.si : l.eng);
}

void GasLineForm::calculate()
{
    Common cm;
    // The pi used here comes from UnitFactors, and calculate() hands it to march() through cm.
    cm.pi = uf::Pi5;
    const Num pi = cm.pi;

    // Design factor: below 1, empty or not a number stops the calculation.
    if (when(num("factor") < Num(1.0))) {
        message(kDesignFactorMessage);
        return;
    }

    // Only boxes that are exactly empty become "0", so each later num() on them reads 0. Text made
    // of spaces is left as it is.
    for (const char* box : kBlankToZero)
        if (text(box).empty()) setText(box, "0");

    // Working values of this click; an unset one counts 0.
    Num volumeFlow, flowArea, gasVelocity, reynolds, relRoughness, serghidesA, serghidesB, fanning, pipeK;
    Num g1, g2, g3, g4, g5, g6, fittingsK, totalK;

    // si() may not agree with the Label18 test used in openHeatTransfer if the two ever diverge.
    const bool siUnits = si();
    const Num mw = num("molWt");
    const Num d = num("pipeId");

    // Gas state at the known end.
    if (siUnits)
        set(cm.gasDensity, correlations::idealGasDensity(mw, num("pressure"), num("temperature"),
                                                         num("compressibility"), GasUnits::SI));
    else
        set(cm.gasDensity, correlations::idealGasDensity(mw, num("pressure"), num("temperature"),
                                                         num("compressibility"), GasUnits::English));
    set(volumeFlow, num("massFlow") / cm.gasDensity);
    // Worked case: d = 102.3 mm is 0.1023 m, so the area is pi / 4 * 0.01047 = 0.00822 m^2.
    if (siUnits)
        set(flowArea, (pi / Num(4.0)) * pow(d / Num(uf::MetricThousand), Num(2.0)));
    else
        set(flowArea, (pi / Num(4.0)) * pow(d / Num(uf::InPerFt), Num(2.0)));
    set(gasVelocity, (volumeFlow / Num(uf::SecPerHour)) / flowArea);

    // Reynolds number; from here on the whole number as shown. In SI the
    // factors 1000 of millimetres and of centipoise cancel.
    if (siUnits)
        set(reynolds, ((d * gasVelocity) * cm.gasDensity) / num("viscosity"));
    else
        set(reynolds, (((d / Num(uf::InPerFt)) * gasVelocity) * cm.gasDensity) /
                          (num("viscosity") * Num(uf::LbFtSPerCp)));
    show("reynoldNo", reynolds, "0");
    const Num re = num("reynoldNo");

    // Friction factor: laminar 16/Re up to 2100 inclusive, else Serghides
    // (Darcy) shown as its Fanning quarter.
    set(relRoughness, num("roughness") / d);
    set(serghidesA, correlations::serghidesA(relRoughness, re));
    set(serghidesB, correlations::serghidesB(relRoughness, serghidesA, re));
    // The Serghides terms are computed in both branches, but only the turbulent branch uses them.
    if (when(correlations::isLaminar(re, correlations::LaminarBound::AtMost)))
        set(fanning, correlations::laminarFriction(re));
    else
        set(fanning, correlations::serghidesDarcyFromTerms(serghidesA, serghidesB) / Num(4.0));
    show("frictionFact", fanning, "0.0000");

    // Pipe K from the shown friction factor.
    const Num factor = num("factor");
    const Num perUnit = siUnits ? Num(uf::MetricThousand) : Num(uf::InPerFt);
    set(pipeK, ((((Num(4.0) * factor) * num("frictionFact")) * num("length")) * perUnit) / d);
    show("pipek", pipeK, "0.00");

    // Fittings by the 2-K method; a group with a bad value counts 0.
    const LineUnits units = siUnits ? LineUnits::SI : LineUnits::English;
    // Each fitting group reads its own counts by box name through this accessor.
    auto countOf = [this](std::string_view box) { return num(box); };
    set(g1, correlations::twoKGroup(FittingGroup::Elbows, countOf, re, d, units));
    set(g2, correlations::twoKGroup(FittingGroup::Tees, countOf, re, d, units));
    set(g3, correlations::twoKGroup(FittingGroup::GateGlobe, countOf, re, d, units));
    set(g4, correlations::twoKGroup(FittingGroup::ButterflyCheck, countOf, re, d, units));
    set(g5, correlations::twoKGroup(FittingGroup::Entrance, countOf, re, d, units));
    set(g6, correlations::exitTerm(num("exit1"), d, units));

    // Reducer and expander: applied by the march to the velocity head; the
    // expander coefficient is not divided by b^4 on this form.
    if (when(num("reducer") == Num(0.0)))
        cm.reducerK = 0.0;
    else
        set(cm.reducerK, correlations::reducerK(d, num("reducer")));
    if (when(num("expander") == Num(0.0))) {
        cm.expanderK = 0.0;
    } else {
        Num b;
        set(b, d / num("expander"));
        set(cm.expanderK, Num(0.995) * pow(Num(1.0) - pow(b, Num(2.0)), Num(2.0)));
    }

    set(fittingsK, factor * (((((g1 + g2) + g3) + g4) + g5) + g6));
    show("fittingsk", fittingsK, "0.00");
    // The additional K carries no design factor.
    set(totalK, (pipeK + fittingsK) + num("additionalk"));
    show("totalk", totalK, "0.00");

    // cm carries pi, the known-end gas density and the reducer and expander K values into the
    // march.
    march(cm, text("Label31") == "Type1");
}

void GasLineForm::march(const Common& cm, bool forward)
{
    const bool siUnits = si();
    const Num pi = cm.pi;
    // Clears every segment cell, so no value from an earlier click can leak into this run.
    seg_ = Segments{};
    Segments& s = seg_;

    // Segments: more for longer lines (the English bounds are in feet).
    const Num length = num("length");
    const double scale = siUnits ? 1.0 : 3.0;
    int n = 2;
    // Worked case: an SI length of 150000 m is above 100000, so n = 50. In English units the
    // bounds are tripled, so 150000 ft lies in (30000, 300000] and gives n = 20. A length that is
    // not a number matches no branch and keeps n = 2.
    if (when(length <= Num(100.0 * scale)))
        n = 2;
    else if (when(length > Num(100.0 * scale) && length <= Num(1000.0 * scale)))
        n = 5;
    else if (when(length > Num(1000.0 * scale) && length <= Num(10000.0 * scale)))
        n = 10;
    else if (when(length > Num(10000.0 * scale) && length <= Num(100000.0 * scale)))
        n = 20;
    else if (when(length > Num(100000.0 * scale)))
        n = 50;
    segmentCount_ = n;
    Num segmentLength;
    set(segmentLength, length / Num(n));

    Num equivLength, heatCapacityRate, minResistance, segmentConductance, segmentK, gamma, flowArea, heatSum;
    Num reducerDrop, expanderDrop, elevationDrop;

    // Each segment carries its share of pipe, fittings and additional K.
    set(equivLength, (segmentLength * num("totalk")) / num("pipek"));
    // A blank surroundings temperature becomes "0" before it is read.
    if (text("surtemp").empty()) setText("surtemp", "0");

    const Num w = num("massFlow");
    const Num cp = num("spheat");
    const Num mw = num("molWt");
    const Num z = num("compressibility");
    const Num d = num("pipeId");

    // The total resistance comes from the heat-transfer dialog's own box.
    const std::string resistance = program().form("Heattransfer").text("coefficient");
    if (forward) {
        // W cp in W/C (SI, 3.6 kJ/h per W) or Btu/(h F).
        if (siUnits)
            set(heatCapacityRate, (w * cp) / Num(kKjhPerW));
        else
            set(heatCapacityRate, w * cp);
        set(minResistance, (pi * segmentLength) / heatCapacityRate);
        // The dialog's resistance is pi times that of a unit length; the
        // larger of it and minResistance bounds the heat of one segment.
        if (resistance.empty()) {
            segmentConductance = 0.0;
        } else {
            const Num r = boxValue(resistance);
            const Num used = when(r > minResistance) ? r : minResistance;
            if (siUnits)
                set(segmentConductance, ((pi * segmentLength) * Num(kKjhPerW)) / used);
            else
                set(segmentConductance, (pi * segmentLength) / used);
        }
    }

    const Num perUnit = siUnits ? Num(uf::MetricThousand) : Num(uf::InPerFt);
    set(segmentK, ((((Num(4.0) * equivLength) * num("frictionFact")) * num("factor")) * perUnit) / d);
    // gamma = MW cp / (MW cp - R); English cp to kJ/(kg C) with 4.186.
    const Num mwCp = siUnits ? mw * cp : (mw * cp) * Num(uf::KjKgCPerBtuLbF);
    set(gamma, mwCp / (mwCp - Num(kGasConstant)));
    if (siUnits)
        set(flowArea, (pi / Num(4.0)) * pow(d / Num(uf::MetricThousand), Num(2.0)));
    else
        set(flowArea, (pi / Num(4.0)) * pow(d / Num(uf::InPerFt), Num(2.0)));

    const Num atm = siUnits ? Num(uf::AtmKpa) : Num(uf::AtmPsi);
    const Num absZero = siUnits ? Num(uf::KelvinOffset) : Num(uf::RankineOffset);
    const GasUnits gasUnits = siUnits ? GasUnits::SI : GasUnits::English;
    const Num sonicConstant = siUnits ? Num(kSonicSi) : Num(kSonicEng);
    const Num headDivisor = siUnits ? Num(kHeadDivisorSi) : Num(kHeadDivisorEng);
    // Segment cells start at index 1 and hold absolute pressure and temperature in single
    // precision.
    store(s.knownPressure[1], num("pressure") + atm);
    store(s.knownTemperature[1], num("temperature") + absZero);
    heatSum = 0.0;

    for (int i = 1; i <= n; ++i) {
        // Uses the segment's known-end temperature, so the sonic velocity can differ from one
        // segment to the next.
        store(s.sonicVelocity[i], sonicConstant * pow(((z * gamma) * s.knownTemperature[i]) / mw, Num(0.5)));
        store(s.knownDensity[i], correlations::idealGasDensityAbsolute(mw, s.knownPressure[i], s.knownTemperature[i],
                                                                        z, gasUnits));
        store(s.knownVelocity[i], ((w / s.knownDensity[i]) / Num(uf::SecPerHour)) / flowArea);
        store(s.knownMach[i], s.knownVelocity[i] / s.sonicVelocity[i]);
        // a = 1 / (gamma M^2) is large for slow flow and falls toward 1 / gamma as M nears 1.
        store(s.machTerm[i], Num(1.0) / (gamma * pow(s.knownMach[i], Num(2.0))));

        // Isothermal flow over the segment: K = a (1 - x^2) - ln(1/x^2)
        // forward (x far over known pressure), K = a (1/x^2 - 1) - ln(1/x^2)
        // backward (x known over far); each segment starts from x = 1.
        const Num a = s.machTerm[i];
        const Num k = segmentK;
        Num ratio;
        if (forward) {
            const Num twoA = single(Num(2.0) * a);
            // Newton steps on the residual, damped by dampedSolve, starting from x = 1 (no
            // pressure change). Worked case: a = 50 and K = 0.6 give a first step of 1 - 0.6 / 98
            // = 0.9939, which is damped to 0.9969.
            dampedSolve(
                [&](Num x) {
                    const Num residual = ((k - a) + a * pow(x, Num(2.0))) + Num(2.0) * log(Num(1.0) / x);
                    const Num slope = twoA * x - Num(2.0) / x;
                    return x - residual / slope;
                },
                1.0, false, ratio);
            store(s.pressureRatio[i], ratio);
            store(s.farPressure[i], s.pressureRatio[i] * s.knownPressure[i]);
        } else {
            // Backward, the known end is the outlet, and the far (upstream) pressure is the known
            // pressure divided by x.
            dampedSolve(
                [&](Num x) {
                    const Num residual = ((k - a / pow(x, Num(2.0))) + a) + Num(2.0) * log(Num(1.0) / x);
                    const Num divisor = (Num(2.0) * a) / x - Num(2.0) / x;
                    return x - residual / divisor;
                },
                1.0, false, ratio);
            store(s.pressureRatio[i], ratio);
            store(s.farPressure[i], s.knownPressure[i] / s.pressureRatio[i]);
        }
        // Stops with a message. Boxes that this march has not yet reached keep their text from
        // before the click.
        if (when(s.farPressure[i] <= Num(0.0))) {
            message(kTooHighFlowMessage);
            return;
        }

        // Heat of the segment: the entered load shared equally, or (forward,
        // load 0) the exchange with the surroundings through the resistance.
        const Num perSegmentLoad = siUnits ? (num("heatvalue") * Num(uf::SecPerHour)) / Num(n)
                                           : num("heatvalue") / Num(n);
        // Exchange with the surroundings happens only forward and only with a zero load box.
        // heatSum grows only in this branch, so heatgain shows 0 whenever a load is entered or the
        // march runs backward.
        if (forward && when(num("heatvalue") == Num(0.0))) {
            store(s.segmentHeat[i], segmentConductance * ((num("surtemp") + absZero) - s.knownTemperature[i]));
            set(heatSum, heatSum + s.segmentHeat[i]);
        } else {
            store(s.segmentHeat[i], perSegmentLoad);
        }
        // kJ/h divided by (kg/h times kJ/(kg C)) gives degrees.
        store(s.temperatureChange[i], (s.segmentHeat[i] / w) / cp);
        // A backward march runs upstream, so the heat is taken off instead of added.
        if (forward)
            store(s.farTemperature[i], s.knownTemperature[i] + s.temperatureChange[i]);
        else
            store(s.farTemperature[i], s.knownTemperature[i] - s.temperatureChange[i]);
        store(s.farDensity[i],
              correlations::idealGasDensityAbsolute(mw, s.farPressure[i], s.farTemperature[i], z, gasUnits));
        store(s.farVelocity[i], ((w / s.farDensity[i]) / Num(uf::SecPerHour)) / flowArea);
        store(s.farMach[i], s.farVelocity[i] / s.sonicVelocity[i]);
        // Stops with a message as soon as a segment's far end would reach Mach 1.
        if (when(s.farMach[i] >= Num(1.0))) {
            message(kMachMessage);
            return;
        }
        // Hands the far end on as the next known end. With n = 50 the last segment has no
        // successor, so index 50 is the highest written.
        if (i + 1 <= 50) {
            s.knownPressure[i + 1] = s.farPressure[i];
            s.knownTemperature[i + 1] = s.farTemperature[i];
        }
    }

    // kJ/h divided by 3600 gives kW.
    if (siUnits)
        show("heatgain", heatSum / Num(uf::SecPerHour), "0.0");
    else
        show("heatgain", heatSum, "0.0");
    show("maxVelocity", s.farVelocity[n], "0.00");

    // Reducer and expander at the end the march reaches: the loss on the
    // pipe's velocity head plus the change of the velocity head.
    const Num pn = s.farPressure[n];
    const Num rn = s.farDensity[n];
    const Num vn = s.farVelocity[n];
    // Solves for the fitting's pressure change dp at the march's last end. Density scales with
    // pressure, and velocity scales with (d / bore)^2 and inversely with pressure. Worked case: a
    // 77.9 mm reducer on 102.3 mm gives (1.313)^2 = 1.72 times the velocity at equal pressure.
    auto fittingDrop = [&](const char* box, Num kFitting, double start, bool magnitude, Num& drop) {
        const Num bore = num(box);
        // A zero bore means no fitting, so its drop is 0.
        if (when(bore == Num(0.0))) {
            drop = 0.0;
            return;
        }
        dampedSolve(
            [&](Num dp) {
                // Forward, the pressure after the fitting is lower; backward, the upstream
                // pressure is higher.
                const Num p2 = forward ? pn - dp : pn + dp;
                const Num r2 = (rn * p2) / pn;
                const Num v2 = ((pow(d / bore, Num(2.0)) * vn) * pn) / p2;
                return ((pow(vn, Num(2.0)) * rn) * (kFitting - Num(1.0))) / headDivisor +
                       (r2 * pow(v2, Num(2.0))) / headDivisor;
            },
            start, magnitude, drop);
    };
    fittingDrop("reducer", cm.reducerK, 1.0, false, reducerDrop);
    // The expander starts at -1 and measures change against |dp|, since its dp starts out negative
    // (a gain).
    fittingDrop("expander", cm.expanderK, -1.0, true, expanderDrop);
    show("velocityHead", reducerDrop + expanderDrop, "0.00");

    // Static head with the mean of the two end densities.
    const Num elevation = num("elevation");
    // Mean density times g times the elevation gives Pa, and dividing by 1000 gives kPa, folded
    // here into / 2000. English uses ft times lb/ft^3 divided by 144 for psi. cm.gasDensity is the
    // density at the entered end.
    if (siUnits)
        set(elevationDrop, ((elevation * Num(uf::GravitySi)) * (cm.gasDensity + rn)) / Num(2000.0));
    else
        set(elevationDrop, ((elevation * (cm.gasDensity + rn)) / Num(2.0)) / Num(uf::In2PerFt2));

    if (forward) {
        // Forward gives the outlet gauge pressure, taking velocity head, added drop and static
        // head off the march's last pressure. The backward branch adds them to reach the inlet
        // instead, so dropTotal is reported as a positive drop either way.
        show("pressure1", (((pn - atm) - num("velocityHead")) - num("addDrop")) - elevationDrop, "0.00");
        show("dropTotal", num("pressure") - num("pressure1"), "0.00");
    } else {
        show("pressure1", ((num("addDrop") + num("velocityHead")) + (pn - atm)) + elevationDrop, "0.00");
        show("dropTotal", num("pressure1") - num("pressure"), "0.00");
    }
    // Splits the total in proportion to each K. Worked case: pipek 23.46 of totalk 30 with
    // dropTotal 100 gives dropPipe 78.2.
    show("dropPipe", (num("pipek") * num("dropTotal")) / num("totalk"), "0.00");
    show("dropFittings", (num("fittingsk") * num("dropTotal")) / num("totalk"), "0.00");
    // The drop per 100 length units uses the pipe share only.
    show("dropPerunit", (num("dropPipe") * Num(100.0)) / num("length"), "0.00");
    show("temperature1", single(s.farTemperature[n] - absZero), "0.0");
    show("machNo", s.farMach[n], "0.000");
    // Shows the mean of the first and last segments' sonic velocities.
    show("sonic", single((s.sonicVelocity[1] + s.sonicVelocity[n]) / Num(2.0)), "0.0");
    setText("coefficient", formatResultText(text("coefficient"), "0.000"));
    setText("surtemp", formatResultText(text("surtemp"), "0"));
}

void GasLineForm::printRows(Sheet& s)
{
    // Worked case: row 35 sits at 700 + 250 * 34 = 9200 and prints its own number at column 3.
    auto row = [&](int n) -> Sheet& {
        s.at(0, 700 + 250.0 * (n - 1));
        return s.tab(3).number(n);
    };
    struct Item {
        // Each printed line shows a literal description, or else the text of a caption label.
        const char* description;  // column 15: a literal
        const char* caption;      // or a label's caption
        const char* unit;         // column 60: a control, or nullptr
        const char* value;        // column 85: a control, or nullptr
    };
    auto print = [&](int n, const Item& it) {
        row(n).tab(15).text(it.description ? it.description : text(it.caption));
        if (it.unit) s.tab(60).text(text(it.unit));
        if (it.value) s.tab(85).text(text(it.value));
        s.newLine();
    };
    // Prints two values on one line, separated by " / ".
    auto pair = [&](int n, const char* description, const char* unit, const char* first, const char* second) {
        row(n).tab(15).text(description);
        if (unit) s.tab(60).text(text(unit));
        s.tab(85).text(text(first)).text(" / ").text(text(second));
        s.newLine();
    };

    row(1).tab(50).text(kShortInputBanner);
    s.newLine();
    row(2).tab(15).text("DESCRIPTION").tab(60).text("UNIT").tab(85).text("VALUE");
    s.newLine();
    print(3, {"Description", nullptr, "description", nullptr});
    print(4, {"Section", nullptr, "section", nullptr});
    print(5, {"Mass flow rate", nullptr, "Label18", "massFlow"});
    print(6, {nullptr, "Label5", "Label19", "pressure"});
    print(7, {nullptr, "Label6", "Label20", "temperature"});
    pair(8, "MW / Compressibility", nullptr, "molWt", "compressibility");
    print(9, {"Specific heat", nullptr, "Label21", "spheat"});
    print(10, {"Viscosity", nullptr, "Label22", "viscosity"});
    pair(11, "Length of pipe / Elevation change", "Label24", "length", "elevation");
    pair(12, "Pipe ID / Roughness", "Label25", "pipeId", "roughness");
    const Item inputs[] = {
        {"Heat loss/ gain (gain is +ve)", nullptr, "Label23", "heatvalue"},
        {"Reducer (actual ID)", nullptr, "Label27", "reducer"},
        {"Expander (actual ID)", nullptr, "Label28", "expander"},
        {"Additional pressure drop", nullptr, "Label29", "addDrop"},
        {"Design factor (pipe/fittings)", nullptr, nullptr, "factor"},
        {"45 degree elbow - R/D=1", nullptr, nullptr, "welded1"},
        {"45 degree elbow - R/D=1.5", nullptr, nullptr, "welded2"},
        {"90 degree elbow - R/d=1", nullptr, nullptr, "welded3"},
        {"90 degree elbow - R/D=1.5", nullptr, nullptr, "welded4"},
        {"Tee used as elbow", nullptr, nullptr, "tee"},
        {"Run through tee", nullptr, nullptr, "runThrough"},
        {"Gate/Ball/Plug valve - full bore", nullptr, nullptr, "gateFull"},
        {"Gate/Ball/Plug valve - bore=0.8", nullptr, nullptr, "gateLess"},
        {"Standard globe", nullptr, nullptr, "globeStd"},
        {"Angle globe", nullptr, nullptr, "globeAngle"},
        {"Butterfly", nullptr, nullptr, "butterfly"},
        {"Lift check", nullptr, nullptr, "checkLift"},
        {"Swing check", nullptr, nullptr, "checkSwing"},
        {"Entrance", nullptr, nullptr, "entrance"},
        {"Exit", nullptr, nullptr, "exit1"},
        {"Additional K", nullptr, nullptr, "additionalk"},
    };
    // These 21 items fill rows 13 to 33, just above the results banner on row 34, so any added
    // item would print over the banner.
    int n = 13;
    for (const auto& it : inputs) print(n++, it);

    row(34).tab(50).text(kResultsBanner);
    s.newLine();
    // 16 items fill rows 35 to 50. The PRESSURE DROP entry has no unit or value, so it prints as a
    // heading line.
    const Item results[] = {
        {"Reynolds' number", nullptr, nullptr, "reynoldNo"},
        {"Sonic Velocity", nullptr, "Label57", "sonic"},
        {nullptr, "Label51", "Label58", "pressure1"},
        {nullptr, "Label52", "Label59", "temperature1"},
        {"Friction factor", nullptr, nullptr, "frictionFact"},
        {"Calculated heat gain (gain is +ve)", nullptr, "Label60", "heatgain"},
        {"Maximum Mach number", nullptr, nullptr, "machNo"},
        {"Maximum velocity", nullptr, "Label61", "maxVelocity"},
        {"Heat transfer resistance", nullptr, "Label77", "coefficient"},
        {"Temperature of surrounding", nullptr, "Label78", "surtemp"},
        {"PRESSURE DROP ******************", nullptr, nullptr, nullptr},
        {"Pipe length including margin", nullptr, "Label70", "dropPipe"},
        {"Pipe fittings including margin", nullptr, "Label71", "dropFittings"},
        {"Velocity head (-ve is gain)", nullptr, "Label72", "velocityHead"},
        {"Total system including margin", nullptr, "Label73", "dropTotal"},
        {nullptr, "Label69", "Label74", "dropPerunit"},
    };
    n = 35;
    for (const auto& it : results) print(n++, it);
}

void GasLineForm::print()
{
    // printReport supplies the page frame, and printRows fills the body.
    printReport(
        *this, reportStyle(),
        titleLine(20, "       PRESSURE DROP CALCULATION FOR COMPRESSIBLE FLUID"),
        [this](Sheet& s) { printRows(s); });
}

// Factory that gives the program a fresh GasLineForm bound to it.
std::unique_ptr<Form> makeGasLineForm(Program& program) { return std::make_unique<GasLineForm>(program); }

}  // namespace hydraulics
