/*
 * Implements the incompressible-fluid form `Form2`: its layout, saved-file field order,
 * unit-caption table and printed report, plus the 2-K pressure-drop calculation. Calculate first
 * rejects a design factor below 1 and fills blank optional boxes with 0. It then works through the
 * flow summary, the friction factor, pipe K and drop, fittings K by the 2-K groups, and the
 * control-valve, elevation and velocity-head drops, ending with the totals. Many steps read back
 * result boxes that an earlier step has just formatted, so the displayed rounding and the order of
 * the `show` calls shape later results. `si()` picks SI or English constants at each step.
 */
#include "hydraulics/liquid_line.h"

#include "correlations/hydraulics.h"
#include "dialogs/pipe_size_dialog.h"
#include "shell/core/units.h"

namespace hydraulics {

using namespace shell;
namespace uf = shell::UnitFactors;
using correlations::FittingGroup;
using correlations::LineUnits;

namespace {

// Boxes that Calculate fills with "0" when they are empty, in this order.
constexpr const char* kBlankToZero[] = {
    "elevation", "welded1",    "welded2",   "welded3",   "welded4",    "tee",      "runThrough",
    "gateFull",  "gateLess",   "globeStd",  "globeAngle", "butterfly", "checkLift", "checkSwing",
    "entrance",  "exit1",      "additionalk", "reducer", "expander",   "addDrop",
};

// 0.1337: control-valve drop in kPa from (Q[m3/h] / Cv)^2 and rho[kg/m3].
constexpr double kValveCoefficient = 0.1337;
// Tolerance (in percent) and iteration cap handed to the Colebrook solve in Calculate.
constexpr double kFrictionTolerancePercent = 0.1;
constexpr int kFrictionIterations = 100;

}  // namespace

// Controls are pushed in this order: frames, input boxes, fitting boxes, buttons, result boxes,
// every label, then the shared menus; the keyboard order is built separately at the end.
FormSpec LiquidLineForm::spec()
{
    FormSpec s;
    s.name = "Form2";
    s.caption = "Incompresible Fluid RevB";
    s.width = 8595;
    s.height = 7665;
    auto& c = s.controls;
    c = {
        label("Label1", "INCOMPRESSIBLE FLUID PRESSURE DROP - 2K METHOD", 120, 120, 4695, 255).boldFont(),
        frame("Frame1", "INPUT DETAILS", 120, 600, 4695, 4575),
        frame("Frame2", "FITTINGS", 4920, 600, 3615, 4575),
        frame("Frame3", "FLOW SUMMARY", 120, 5280, 3615, 2295),
        frame("Frame4", "PRESSURE DROP", 3840, 5280, 4695, 2295),
    };

    // INPUT DETAILS: caption at the left, the row's button, unit label, box.
    // Rows 240 apart; 360 after "Pipe section", 480 after the two-line
    // control valve row.
    struct InputRow {
        const char* box;
        const char* captionLabel;
        const char* caption;
        const char* unitLabel;
        const char* unit;
        const char* initial;
        int top;
    };
    // The `top` values are 240 apart, except for the 360 gap after "Pipe section" (480 to 840) and
    // the 480 gap after the two-line control-valve row (2760 to 3240).
    const InputRow inputs[] = {
        {"description", "Label2", "Fluid description", nullptr, nullptr, "", 240},
        {"section", "Label25", "Pipe section", nullptr, nullptr, "", 480},
        {"massFlow", "Label3", "Mass flow rate", "Label14", "kg/h", "", 840},
        {"density", "Label4", "Liquid density", "Label15", "kg/m\u00b3", "", 1080},
        {"viscosity", "Label5", "Liquid viscosity", "Label16", "cP", "", 1320},
        {"pressure", "Label6", "Inlet pressure", "Label17", "kPag", "", 1560},
        {"length", "Label7", "Length of pipe", "Label18", "m", "", 1800},
        {"elevation", "Label8", "Elevation change (up= + ve)", "Label19", "m", "", 2040},
        {"roughness", "Label9", "Roughness", "Label20", "mm", "", 2280},
        {"pipeId", "Label10", "Pipe ID", "Label21", "mm", "", 2520},
        {"valveCv", "Label11", "Control valve CV (0 to skip calculation)", nullptr, nullptr, "", 2760},
        {"reducer", "Label12", "Reducer (enter smaller actual ID)", "Label22", "mm", "0", 3240},
        {"expander", "Label13", "Expander (enter larger actual ID)", "Label23", "mm", "0", 3480},
        {"addDrop", "Label26", "Additional pressure drop", "Label24", "kPa", "0", 3720},
    };
    // Boxes first, in tab order (`dia` before `pipeId`); labels after.
    for (const auto& r : inputs) {
        // The Get pipe ID button is pushed just ahead of the pipe-ID box, matching the keyboard
        // order built below.
        if (std::string(r.box) == "pipeId") c.push_back(button("dia", "Get pipe ID", 2415, r.top, 855, 240).in("Frame1"));
        // Pipe ID alone is a lookup box and takes no initial text; every other row is a text box
        // that starts with its row's `initial` value.
        if (std::string(r.box) == "pipeId")
            c.push_back(lookupBox(r.box, 3840, r.top, 735, 240).in("Frame1"));
        else
            c.push_back(textBox(r.box, r.initial, 3840, r.top, 735, 240).in("Frame1"));
    }

    // FITTINGS: design factor, the fifteen counts and the additional K.
    struct FittingRow {
        const char* box;
        const char* captionLabel;
        const char* caption;
        const char* initial;
    };
    const FittingRow fittings[] = {
        {"factor", "Label27", "Design factor - pipe/fittings", "1"},
        {"welded1", "Label28", "45 degree elbow, R/D=1", "0"},
        {"welded2", "Label29", "45 degree elbow, R/D=1.5", "0"},
        {"welded3", "Label30", "90 degree elbow, R/D=1", "0"},
        {"welded4", "Label31", "90 degree elbow, R/D=1.5", "0"},
        {"tee", "Label32", "Tee used as elbow", "0"},
        {"runThrough", "Label33", "Run through tee", "0"},
        {"gateFull", "Label34", "Gate/ Ball/ Plug valve: full bore", "0"},
        {"gateLess", "Label35", "Gate/ Ball/ Plug valve: bore=0.8", "0"},
        {"globeStd", "Label36", "Standard globe", "0"},
        {"globeAngle", "Label37", "Angle globe", "0"},
        {"butterfly", "Label38", "Butterfly valve", "0"},
        {"checkLift", "Label39", "Lift check valve", "0"},
        {"checkSwing", "Label40", "Swing check valve", "0"},
        {"entrance", "Label41", "Entrance (enter 0 or 1)", "0"},
        {"exit1", "Label42", "Exit (enter 0 or 1)", "0"},
        {"additionalk", "Label43", "Additional K", "0"},
    };
    // Fitting rows run from 240 in steps of 240, so the seventeenth row sits at 4080, inside the
    // 4575-high FITTINGS frame.
    int top = 240;
    for (const auto& r : fittings) {
        c.push_back(textBox(r.box, r.initial, 2760, top, 735, 240).in("Frame2"));
        top += 240;
    }

    c.push_back(button("calculate", "Calculate", 5040, 120, 1095, 375));
    c.push_back(button("cancel", "Cancel", 6240, 120, 1095, 375));
    c.push_back(button("clear", "Clear", 7440, 120, 1095, 375));
    // These two Help buttons sit on the roughness row (2280) and the control-valve row (2760), in
    // the same column as Get pipe ID.
    c.push_back(button("rough", "Help", 2415, 2280, 855, 240).in("Frame1"));
    c.push_back(button("controlValve", "Help", 2415, 2760, 855, 240).in("Frame1"));

    // Result boxes.
    struct ResultRow {
        const char* box;
        const char* captionLabel;
        const char* caption;
        const char* unitLabel;
        const char* unit;
    };
    const ResultRow flowRows[] = {
        {"flow", "Label44", "Flow rate", "Label51", "m\u00b3/h"},
        {"velocity", "Label45", "Velocity", "Label52", "m/s"},
        {"reynoldNo", "Label46", "Reynolds' number", nullptr, nullptr},
        {"frictionFact", "Label47", "Friction factor", nullptr, nullptr},
        {"pipek", "Label48", "K - pipe", nullptr, nullptr},
        {"fittingsk", "Label49", "K - fittings", nullptr, nullptr},
        {"totalk", "Label50", "K - total", nullptr, nullptr},
    };
    const ResultRow dropRows[] = {
        {"dropPipe", "Label53", "Pipe length including margin", "Label61", "kPa"},
        {"dropFittings", "Label54", "Pipe fittings including margin", "Label62", "kPa"},
        {"dropValve", "Label55", "Control valve", "Label63", "kPa"},
        {"velocityHead", "Label56", "Velocity head (-ve is gain)", "Label64", "kPa"},
        {"dropElevation", "Label57", "Elevation loss/ gain", "Label65", "kPa"},
        {"dropTotal", "Label58", "Total system including margin", "Label66", "kPa"},
        {"headTotal", "Label59", "Pressure head", "Label67", "m"},
        {"dropPerunit", "Label60", "Frictional pressure drop/ 100 m", "Label68", "kPa"},
    };
    top = 240;
    for (const auto& r : flowRows) {
        c.push_back(resultBox(r.box, 2400, top, 1095, 240).in("Frame3"));
        top += 240;
    }
    top = 240;
    for (const auto& r : dropRows) {
        c.push_back(resultBox(r.box, 3360, top, 1215, 240).in("Frame4"));
        top += 240;
    }

    // Labels.
    for (const auto& r : inputs) {
        // Rows carrying a button are found by their `top`: 2280 for roughness, 2520 for pipe ID
        // and 2760 for the control-valve CV. Their captions shrink to 2295 wide so they end before
        // the buttons at x 2415. Moving one of those rows breaks this test.
        const bool hasButton = r.top == 2280 || r.top == 2520 || r.top == 2760;
        const int width = hasButton ? 2295 : 3135;
        // The control-valve caption spans two lines at 435 high, which is why the next row starts
        // 480 below it.
        const int height = std::string(r.box) == "valveCv" ? 435 : 240;
        c.push_back(label(r.captionLabel, r.caption, 120, r.top, width, height).in("Frame1"));
        if (r.unitLabel) c.push_back(label(r.unitLabel, r.unit, 3300, r.top, 495, 240).in("Frame1"));
    }
    top = 240;
    for (const auto& r : fittings) {
        c.push_back(label(r.captionLabel, r.caption, 120, top, 2535, 240).in("Frame2"));
        top += 240;
    }
    top = 240;
    for (const auto& r : flowRows) {
        c.push_back(label(r.captionLabel, r.caption, 120, top, 1455, 240).in("Frame3"));
        if (r.unitLabel) c.push_back(label(r.unitLabel, r.unit, 1620, top, 735, 240).in("Frame3"));
        top += 240;
    }
    top = 240;
    for (const auto& r : dropRows) {
        c.push_back(label(r.captionLabel, r.caption, 120, top, 2535, 240).in("Frame4"));
        // Every pressure-drop row has a unit label, so no null check is needed here, unlike for
        // the flow rows.
        c.push_back(label(r.unitLabel, r.unit, 2700, top, 615, 240).in("Frame4"));
        top += 240;
    }

    append(c, calcMenus());

    // Keyboard order: the input rows (Get pipe ID just before the box it
    // fills), the fittings, the top buttons; then the two Help buttons and
    // the results.
    auto& t = s.tabOrder;
    for (const auto& r : inputs) {
        if (std::string(r.box) == "pipeId") t.push_back("dia");
        t.push_back(r.box);
    }
    for (const auto& r : fittings) t.push_back(r.box);
    t.insert(t.end(), {"calculate", "cancel", "clear", "rough", "controlValve"});
    for (const auto& r : flowRows) t.push_back(r.box);
    for (const auto& r : dropRows) t.push_back(r.box);
    return s;
}

// Fixed field order for saved files under the tag "h01": the 14 input boxes, then the design
// factor and 16 fitting boxes, 31 in all. Reordering or inserting fields would misread files
// written in the old order.
const DataFileLayout& LiquidLineForm::dataLayout()
{
    static const DataFileLayout layout{
        "h01",
        {"description", "section",  "massFlow", "density",    "viscosity", "pressure",  "length",     "elevation",
         "roughness",   "pipeId",   "valveCv",  "reducer",    "expander",  "addDrop",   "factor",     "welded1",
         "welded2",     "welded3",  "welded4",  "tee",        "runThrough", "gateFull", "gateLess",   "globeStd",
         "globeAngle",  "butterfly", "checkLift", "checkSwing", "entrance", "exit1",    "additionalk"},
        true,
        {},
    };
    return layout;
}

const std::vector<UnitCaption>& LiquidLineForm::unitCaptions()
{
    // Each entry gives a label name and its SI and English texts, which `applyUnitSystem` writes
    // in. `Label60` swaps a whole caption rather than a unit, and the printed report's last row
    // reads it back. Viscosity stays in cP in both systems.
    static const std::vector<UnitCaption> table = {
        {"Label14", "kg/h", "lb/h"},
        {"Label15", "kg/m\u00b3", "lb/ft\u00b3"},
        {"Label16", "cP", "cP"},
        {"Label17", "kPag", "psig"},
        {"Label18", "m", "ft"},
        {"Label19", "m", "ft"},
        {"Label20", "mm", "in"},
        {"Label21", "mm", "in"},
        {"Label22", "mm", "in"},
        {"Label23", "mm", "in"},
        {"Label24", "kPa", "psi"},
        {"Label51", "m\u00b3/h", "ft\u00b3/h"},
        {"Label52", "m/s", "ft/s"},
        {"Label60", "Frictional pressure drop /100m", "Frictional pressure drop /100ft"},
        {"Label61", "kPa", "psi"},
        {"Label62", "kPa", "psi"},
        {"Label63", "kPa", "psi"},
        {"Label64", "kPa", "psi"},
        {"Label65", "kPa", "psi"},
        {"Label66", "kPa", "psi"},
        {"Label67", "m", "ft"},
        {"Label68", "kPa", "psi"},
    };
    return table;
}

ReportStyle LiquidLineForm::reportStyle()
{
    ReportStyle style;
    style.fontSize = 9;
    style.grid = GridKind::Hydraulics;
    style.inputBanner.clear();  // row 1 prints it with its number
    style.dateLineY = 15400;
    style.rowsBeforeGrid = true;
    return style;
}

// Handlers are bound by control and menu name; Cancel returns to the introduction, while Exit
// returns to the main window.
LiquidLineForm::LiquidLineForm(Program& program) : Form(program, spec())
{
    onClick("calculate", [this] { calculate(); });
    onClick("clear", [this] { clear(); });
    onClick("cancel", [this] {
        this->program().show("Form1");
        this->program().hide("Form2");
    });
    onClick("CExit", [this] {
        this->program().show("MDIForm1");
        this->program().hide("Form2");
    });
    onClick("CSIUnit", [this] { applyUnitSystem(*this, unitCaptions(), true); });
    onClick("CEngUnit", [this] { applyUnitSystem(*this, unitCaptions(), false); });
    // The pipe-size dialog is opened in English units when the mass-flow unit label reads "lb/h".
    onClick("dia", [this] { dialogs::openPipeSizeDialog(this->program(), text("Label14") == "lb/h"); });
    onClick("rough", [this] { this->program().show("Rough1"); });
    onClick("controlValve", [this] { this->program().show("valve"); });
    onClick("COpen", [this] { openDataFile(*this, dataLayout()); });
    onClick("CSave", [this] { saveDataFile(*this, dataLayout()); });
    onClick("CPrint", [this] { print(); });
}

// Clears only the eight process inputs; the description, section, fittings, optional inputs and
// result boxes keep their text.
void LiquidLineForm::clear()
{
    for (const char* box : {"massFlow", "density", "viscosity", "pressure", "length", "elevation", "roughness", "pipeId"})
        setText(box, "");
}

void LiquidLineForm::calculate()
{
    const Num pi = uf::Pi5;

    // Design factor: below 1 (or not a number) stops the calculation.
    if (when(num("factor") < Num(1.0))) {
        message(kDesignFactorMessage);
        return;
    }

    // Only the optional and fitting boxes are defaulted. Mass flow, density, viscosity, length,
    // roughness and pipe ID are left as they are, so a blank one reaches the formulas as whatever
    // `num` makes of empty text.
    for (const char* box : kBlankToZero)
        if (text(box).empty()) setText(box, "0");

    // Working values of this click; an unset one counts 0.
    Num area, flowRate, velocity, reynolds;
    Num kPipe, dropPipe;
    Num elbows, tees, gateGlobe, butterflyCheck, entrance, exitK, kReducer, kExpander, kFittings;
    Num kTotal, dropFittings, dropValve, dropElevation, headReducer, headExpander, velocityHead, dropTotal, perHundred;

    // Flow summary.
    const Num d = num("pipeId");
    // SI example: a pipe ID of 102.26 mm is 0.10226 m, so the area is 0.7854 × 0.010457, about
    // 0.008213 m².
    if (si())
        set(area, (pi / Num(4.0)) * pow(d / Num(uf::MetricThousand), Num(2.0)));  // m2
    else
        set(area, (pi / Num(4.0)) * pow(d / Num(uf::InPerFt), Num(2.0)));  // ft2
    set(flowRate, num("massFlow") / num("density"));                     // m3/h or ft3/h
    set(velocity, (flowRate / area) / Num(uf::SecPerHour));               // m/s or ft/s
    show("flow", flowRate, "0.00");
    show("velocity", velocity, "0.000");
    set(reynolds, correlations::pipeReynolds(num("pipeId"), velocity, num("density"), num("viscosity"),
                                             si() ? LineUnits::SI : LineUnits::English));
    show("reynoldNo", reynolds, "0");

    // Friction factor (Fanning) from the Reynolds number as shown.
    if (when(correlations::isLaminar(num("reynoldNo"), correlations::LaminarBound::Below))) {
        show("frictionFact", correlations::laminarFriction(num("reynoldNo")), "0.0000");
    } else {
        const auto f = correlations::colebrookFanning(num("reynoldNo"), num("roughness"), num("pipeId"),
                                                      kFrictionTolerancePercent, kFrictionIterations);
        // Not converged within 100 iterations: the box keeps its text.
        if (f.converged()) show("frictionFact", f.value, "0.0000");
    }

    // Pipe: K from the shown friction factor, drop from the shown velocity and K.
    const Num factor = num("factor");
    // The pipe ID is in mm or inches, so this factor turns L/D into a dimensionless ratio.
    const Num perMetre = si() ? Num(uf::MetricThousand) : Num(uf::InPerFt);
    set(kPipe, ((((factor * Num(4.0)) * num("frictionFact")) * perMetre) * num("length")) / num("pipeId"));
    show("pipek", kPipe, "0.00");
    // 1/2 rho u^2: / 2000 gives kPa; / (2 g 144) gives psi.
    const Num halfDivisor = si() ? Num(2000.0) : Num(2.0 * uf::GravityEng * uf::In2PerFt2);
    set(dropPipe, (num("density") * (pow(num("velocity"), Num(2.0)) * num("pipek"))) / halfDivisor);
    show("dropPipe", dropPipe, "0.00");

    // Fittings by the 2-K method, with the Reynolds number as shown.
    const LineUnits units = si() ? LineUnits::SI : LineUnits::English;
    const Num re = num("reynoldNo");
    // Each 2-K group reads the counts of its own fitting boxes by name through this callback.
    auto countOf = [this](std::string_view box) { return num(box); };
    set(elbows, correlations::twoKGroup(FittingGroup::Elbows, countOf, re, num("pipeId"), units));
    set(tees, correlations::twoKGroup(FittingGroup::Tees, countOf, re, num("pipeId"), units));
    set(gateGlobe, correlations::twoKGroup(FittingGroup::GateGlobe, countOf, re, num("pipeId"), units));
    set(butterflyCheck, correlations::twoKGroup(FittingGroup::ButterflyCheck, countOf, re, num("pipeId"), units));
    set(entrance, correlations::twoKGroup(FittingGroup::Entrance, countOf, re, num("pipeId"), units));
    set(exitK, correlations::exitTerm(num("exit1"), num("pipeId"), units));
    // A reducer or expander diameter of 0 means there is none, so its K is 0 and its correlation
    // is never called.
    if (when(num("reducer") == Num(0.0)))
        kReducer = 0.0;
    else
        set(kReducer, correlations::reducerK(num("pipeId"), num("reducer")));
    if (when(num("expander") == Num(0.0)))
        kExpander = 0.0;
    else
        set(kExpander, correlations::expanderK(num("pipeId"), num("expander")));
    correlations::TwoKSum sum{elbows, tees, gateGlobe, butterflyCheck, entrance, exitK, kReducer, kExpander};
    set(kFittings, factor * sum.total());
    show("fittingsk", kFittings, "0.00");

    // Total K: the additional K carries no design factor.
    set(kTotal, (kPipe + kFittings) + num("additionalk"));
    show("totalk", kTotal, "0.00");

    set(dropFittings, (((kFittings + num("additionalk")) * pow(num("velocity"), Num(2.0))) * num("density")) /
                          halfDivisor);
    show("dropFittings", dropFittings, "0.00");

    // Control valve: dP = (Q / Cv)^2 x rho x 0.1337 kPa with Q in m3/h, rho in kg/m3.
    if (when(num("valveCv") == Num(0.0))) {
        dropValve = 0.0;
    } else if (si()) {
        set(dropValve, pow(num("flow") / num("valveCv"), Num(2.0)) * (num("density") * Num(kValveCoefficient)));
    } else {
        set(dropValve, (pow((num("flow") / Num(uf::Ft3PerM3)) / num("valveCv"), Num(2.0)) *
                        ((num("density") * Num(uf::KgM3PerLbFt3)) * Num(kValveCoefficient))) /
                           Num(uf::KpaPerPsi));
    }
    show("dropValve", dropValve, "0.00");

    // Elevation: rho g h.
    if (si())
        set(dropElevation, ((num("density") * num("elevation")) * Num(uf::GravitySi)) / Num(uf::MetricThousand));
    else
        set(dropElevation, (num("density") * num("elevation")) / Num(uf::In2PerFt2));
    show("dropElevation", dropElevation, "0.00");

    // Velocity head of a reducer (a loss) and an expander (a gain).
    auto velocityHeadTerm = [&](const char* box, Num& term) {
        if (when(num(box) == Num(0.0))) {
            term = 0.0;
            return;
        }
        const Num dd = num(box);
        const Num a = si() ? (pi / Num(4.0)) * pow(dd / Num(uf::MetricThousand), Num(2.0))
                           : (pi / Num(4.0)) * pow(dd / Num(uf::InPerFt), Num(2.0));
        const Num u2 = (num("flow") / a) / Num(uf::SecPerHour);
        const Num change = pow(u2, Num(2.0)) - pow(num("velocity"), Num(2.0));
        if (si())
            set(term, (num("density") / Num(2000.0)) * change);
        else
            set(term, (((num("density") / Num(2.0)) / Num(uf::GravityEng)) / Num(uf::In2PerFt2)) * change);
    };
    velocityHeadTerm("reducer", headReducer);
    velocityHeadTerm("expander", headExpander);
    set(velocityHead, headReducer + headExpander);
    show("velocityHead", velocityHead, "0.00");

    // Total: the additional drop carries no design factor.
    set(dropTotal, ((((dropPipe + dropFittings) + dropValve) + velocityHead) + dropElevation) + num("addDrop"));
    show("dropTotal", dropTotal, "0.00");

    // Head of liquid from the shown total.
    if (si())
        show("headTotal", ((num("dropTotal") / Num(uf::GravitySi)) * Num(uf::MetricThousand)) / num("density"),
             "0.00");
    else
        show("headTotal", (num("dropTotal") * Num(uf::In2PerFt2)) / num("density"), "0.00");

    // Frictional drop per 100 m (100 ft) without the design margin.
    set(perHundred, ((dropPipe * Num(100.0)) / num("length")) / factor);
    show("dropPerunit", perHundred, "0.00");
}

// Writes the report body as 50 numbered rows, row n at y 700 + 250(n − 1). Rows 1–2 are the banner
// and column heads, 3–33 the 31 inputs, 34 the results banner, 35–49 the 15 result lines and 50
// the per-100 drop.
void LiquidLineForm::printRows(Sheet& s)
{
    auto row = [&](int n) -> Sheet& {
        s.at(0, 700 + 250.0 * (n - 1));
        return s.tab(3).number(n);
    };
    struct Item {
        const char* description;  // column 15
        const char* unit;         // column 60: a control, or nullptr
        const char* value;        // column 85: a control, or nullptr
    };
    // The unit column prints the current text of a unit label, so the report follows whichever
    // unit system is applied.
    auto print = [&](int n, const Item& it) {
        row(n).tab(15).text(it.description);
        if (it.unit) s.tab(60).text(text(it.unit));
        if (it.value) s.tab(85).text(text(it.value));
        s.newLine();
    };

    // Row 1 carries the input banner itself, which is why `reportStyle` clears its own banner.
    row(1).tab(50).text(kShortInputBanner);
    s.newLine();
    row(2).tab(15).text("DESCRIPTION").tab(60).text("UNIT").tab(85).text("VALUE");
    s.newLine();
    const Item inputs[] = {
        {"Description", "description", nullptr},
        {"Section", "section", nullptr},
        {"Mass flow rate", "Label14", "massFlow"},
        {"Liquid density", "Label15", "density"},
        {"Liquid viscosity", "Label16", "viscosity"},
        {"Inlet pressure", "Label17", "pressure"},
        {"Length of pipe", "Label18", "length"},
        {"Elevation change (up = +ve)", "Label19", "elevation"},
        {"Roughness", "Label20", "roughness"},
        {"Pipe ID", "Label21", "pipeId"},
        {"Control valve CV", nullptr, "valveCv"},
        {"Reducer (actual ID)", "Label21", "reducer"},
        {"Expander (actual ID)", "Label22", "expander"},
        {"Additional pressure drop", "Label24", "addDrop"},
        {"Design factor (pipe/fittings)", nullptr, "factor"},
        {"45 degree elbow - R/D=1", nullptr, "welded1"},
        {"45 degree elbow - R/D=1.5", nullptr, "welded2"},
        {"90 degree elbow - R/d=1", nullptr, "welded3"},
        {"90 degree elbow - R/D=1.5", nullptr, "welded4"},
        {"Tee used as elbow", nullptr, "tee"},
        {"Run through tee", nullptr, "runThrough"},
        {"Gate/Ball/Plug valve - full bore", nullptr, "gateFull"},
        {"Gate/Ball/Plug valve - bore=0.8", nullptr, "gateLess"},
        {"Standard globe", nullptr, "globeStd"},
        {"Angle globe", nullptr, "globeAngle"},
        {"Butterfly", nullptr, "butterfly"},
        {"Lift check", nullptr, "checkLift"},
        {"Swing check", nullptr, "checkSwing"},
        {"Entrance", nullptr, "entrance"},
        {"Exit", nullptr, "exit1"},
        {"Additional K", nullptr, "additionalk"},
    };
    int n = 3;
    for (const auto& it : inputs) print(n++, it);

    row(34).tab(50).text(kResultsBanner);
    s.newLine();
    const Item results[] = {
        {"Volume flow rate", "Label51", "flow"},
        {"Velocity", "Label52", "velocity"},
        {"Reynolds' number", nullptr, "reynoldNo"},
        {"Friction factor", nullptr, "frictionFact"},
        {"K - pipe", nullptr, "pipek"},
        {"K - fittings", nullptr, "fittingsk"},
        {"K - total", nullptr, "totalk"},
        {"PRESSURE DROPS  *********", nullptr, nullptr},
        {"Pipe length including margin", "Label61", "dropPipe"},
        {"Fittings including margin", "Label62", "dropFittings"},
        {"Control valve", "Label63", "dropValve"},
        {"Velocity head (-ve is gain)", "Label64", "velocityHead"},
        {"Elevation loss/gain", "Label65", "dropElevation"},
        {"Total system including margin", "Label66", "dropTotal"},
        {"Pressure head", "Label67", "headTotal"},
    };
    n = 35;
    for (const auto& it : results) print(n++, it);
    // Row 50 takes its description from the caption label of the per-100 box.
    row(50).tab(15).text(text("Label60")).tab(60).text(text("Label68")).tab(85).text(text("dropPerunit"));
    s.newLine();
}

void LiquidLineForm::print()
{
    // `printReport` supplies the page, style and title line; the rows come from `printRows`
    // through the callback.
    printReport(
        *this, reportStyle(),
        titleLine(20, "PRESSURE DROP CALCULATION FOR INCOMPRESSIBLE FLUID - 2K METHOD"),
        [this](Sheet& s) { printRows(s); });
}

// Factory registered under "Form2" in `makeProgram`.
std::unique_ptr<Form> makeLiquidLineForm(Program& program) { return std::make_unique<LiquidLineForm>(program); }

}  // namespace hydraulics
