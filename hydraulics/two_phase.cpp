/*
 * Builds the two-phase pressure-drop form, saves and reopens its inputs, and runs one of two
 * correlations chosen by the Label3 switch. calculate checks the design factor and zero-fills
 * blank boxes. It then converts English inputs to SI inside the boxes, runs beggsBrill or
 * mukherjeeBrill, and converts the inputs back, followed by the pressures and length in the
 * returned results. Both correlations write intermediate values (mixed velocity, holdup, Reynolds
 * number, friction factor, total K, mixed density) into result boxes and read them back, so later
 * steps use the rounded figures the user sees. printRows prints the current box texts as a
 * numbered report.
 */
#include "hydraulics/two_phase.h"

#include <string>

#include "correlations/hydraulics.h"
#include "dialogs/pipe_size_dialog.h"
#include "hydraulics/liquid_line.h"
#include "shell/core/numtext.h"
#include "shell/core/units.h"

namespace hydraulics {

using namespace shell;
namespace uf = shell::UnitFactors;
using correlations::FittingGroup;
using correlations::LineUnits;

namespace {

// Boxes that Calculate fills with "0" when they are empty, in this order.
constexpr const char* kBlankToZero[] = {
    "elevation", "welded1",   "welded2",    "welded3",   "welded4",    "tee",         "runThrough",
    "gateFull",  "gateLess",  "globeStd",   "globeAngle", "butterfly", "checkLift",   "checkSwing",
    "entrance",  "exit1",     "additionalk", "reducer",  "expander",   "addDrop",
};

// The input boxes converted English -> SI on the way in and back on the way
// out, in this order, with their factor (SI = English x factor).
struct Conversion {
    // Control name of the box whose text is converted in place.
    const char* box;
    // Multiplier from the English unit to the SI one; the temperature row ignores it, and its
    // entry is 1.0.
    double factor;
    bool temperature;  // (t - 32) / 1.8 in, t x 1.8 + 32 out
};
// unitStep walks these rows in order. molWt and surTension carry factor 1, so in English mode they
// are only rewritten. The viscosity boxes are absent because both unit systems show them in cP.
constexpr Conversion kConverted[] = {
    {"vapFlow", uf::KgPerLb, false},         {"liqFlow", uf::KgPerLb, false},
    {"pressure", uf::KpaPerPsi, false},      {"temperature", 1.0, true},
    {"vapDensity", uf::KgM3PerLbFt3, false}, {"liqDensity", uf::KgM3PerLbFt3, false},
    {"spheat", uf::KjKgCPerBtuLbF, false},   {"molWt", 1.0, false},
    {"surTension", 1.0, false},              {"length", uf::MPerFt, false},
    {"elevation", uf::MPerFt, false},        {"roughness", uf::MmPerIn, false},
    {"pipeId", uf::MmPerIn, false},          {"reducer", uf::MmPerIn, false},
    {"expander", uf::MmPerIn, false},        {"addDrop", uf::KpaPerPsi, false},
};

// Both methods: pi written to five decimals, g 9.81.
constexpr double kPi = uf::Pi5;
// Used for the Froude number, the frictional gradient and the shear terms of the stratified
// branch.
constexpr double kG = 9.81;
// Surface tension dyne/cm -> kgf/m (0.00010197) and the 96.2361 of the
// velocity numbers; 2.3026 stands for ln 10.
constexpr double kKgfPerDyneCm = 0.00010197;
constexpr double kVelocityNumber = 96.2361;
constexpr double kLn10 = 2.3026;
// Colebrook of the two-phase methods: 0.001 % in at most 100 rounds.
constexpr double kFrictionTolerancePercent = 0.001;
// The tolerance and round limit go with every Colebrook call made by noSlipFriction.
constexpr int kFrictionRounds = 100;

// A box's text as the value with at most 15 significant digits.
void writePlain(Form& f, const char* box, Num v) { f.setFull(box, v); }

// Fanning friction factor: 16 / Re below 2100, else Colebrook; an unsolved
// Colebrook leaves `f` as it was.
void noSlipFriction(Num& f, Num re, Num roughness, Num diameter)
{
    // Laminar flow needs no iteration, and the early return keeps Colebrook from running below the
    // switch-over Reynolds number.
    if (when(re < Num(correlations::kLaminarReynolds))) {
        set(f, correlations::laminarFriction(re));
        return;
    }
    // If the iteration does not converge, `f` keeps the value the caller passed in.
    const auto r = correlations::colebrookFanning(re, roughness, diameter, kFrictionTolerancePercent, kFrictionRounds);
    if (r.converged()) set(f, r.value);
}

}  // namespace

// Lays out the form: a title and four frames, then boxes, buttons and labels placed from row
// tables, and finally the tab order. Rows are 240 units apart. Input rows start at 480 because the
// method row (Label2 to Label4) sits at 240. The same tables drive the box, label and tab loops,
// so a row added to a table gets its box, caption and keyboard stop together.
FormSpec TwoPhaseForm::spec()
{
    FormSpec s;
    s.name = "Form4";
    s.caption = "Two-Phase Fluid Pressure Drop Rev B";
    s.width = 9555;
    s.height = 7800;
    auto& c = s.controls;
    c = {
        label("Label1", "TWO PHASE FLUID PRESSURE DROP", 120, 120, 4695, 255).boldFont(),
        frame("Frame1", "INPUT DETAILS", 120, 600, 5655, 4755),
        frame("Frame2", "FITTINGS", 5880, 600, 3555, 4455),
        frame("Frame3", "FLOW SUMMARY", 120, 5460, 4455, 1935),
        frame("Frame4", "PRESSURE DROP", 4680, 5460, 4755, 2175),
    };

    // INPUT DETAILS: the method row, then one row per quantity, 240 apart.
    struct InputRow {
        const char* box;
        const char* second;  // liquid box of a vapour/liquid row
        // Name of the caption label; captions are added in a later loop.
        const char* captionLabel;
        const char* caption;
        // Unit label name, or nullptr for rows with no unit (description, section, MW).
        const char* unitLabel;
        const char* unit;
        // Starting text; only the two locked vapour rows start at "0".
        const char* initial;
    };
    // Order here sets each row's height and its place in the tab order. The box loop and the label
    // loop both restart top at 480, so both stay in step row by row.
    const InputRow inputs[] = {
        {"description", nullptr, "Label5", "Fluid description", nullptr, nullptr, ""},
        {"section", nullptr, "Label6", "Pipe section", nullptr, nullptr, ""},
        {"vapFlow", "liqFlow", "Label7", "Mass flow rate (vapour/ liquid)", "Label22", "kg/h", ""},
        {"pressure", nullptr, "Label8", "Inlet pressure", "Label23", "kPag", ""},
        {"temperature", nullptr, "Label9", "Inlet temperature", "Label24", "deg C", ""},
        {"vapDensity", "liqDensity", "Label10", "Density (vapour/ liquid)", "Label25", "kg/m\u00b3", ""},
        {"vapViscosity", "liqViscosity", "Label11", "Viscosity (vapour/ liquid)", "Label26", "cP", ""},
        {"spheat", nullptr, "Label12", "Vapor sp. heat (value not reqd.)", "Label27", "kJ/(kg-C)", "0"},
        {"molWt", nullptr, "Label13", "Vapor MW (value not required)", nullptr, nullptr, "0"},
        {"surTension", nullptr, "Label14", "Liquid surface tension", "Label28", "dyne/cm", ""},
        {"length", nullptr, "Label15", "Length of pipe", "Label29", "m", ""},
        {"elevation", nullptr, "Label16", "Change in elevation (up = + ve)", "Label30", "m", ""},
        {"roughness", nullptr, "Label17", "Roughness", "Label31", "mm", ""},
        {"pipeId", nullptr, "Label18", "Pipe ID", "Label32", "mm", ""},
        {"reducer", nullptr, "Label19", "Reducer (enter smaller actual ID)", "Label33", "mm", ""},
        {"expander", nullptr, "Label20", "Expander (enter larger actual ID)", "Label34", "mm", ""},
        {"addDrop", nullptr, "Label21", "Additional pressure drop", "Label35", "kPa", ""},
    };
    // Boxes first, in tab order.
    int top = 480;
    for (const auto& r : inputs) {
        const std::string box = r.box;
        // The two text rows run from x 2400 to 5535, covering the unit and liquid columns.
        if (box == "description" || box == "section") {
            c.push_back(textBox(r.box, r.initial, 2400, top, 3135, 240).in("Frame1"));
        } else if (box == "pipeId") {
            // The pipe ID row puts the Get pipe ID button at 2400 and its lookup box in the value
            // column at 4080.
            c.push_back(button("dia", "Get pipe ID", 2400, top, 855, 240).in("Frame1"));
            c.push_back(lookupBox(r.box, 4080, top, 735, 240).in("Frame1"));
        } else if (box == "spheat" || box == "molWt") {
            // Specific heat and molecular weight are locked. In this file only unitStep reads
            // them; neither correlation does.
            c.push_back(textBox(r.box, r.initial, 4080, top, 735, 240).lockedBox().in("Frame1"));
        } else {
            // Only the roughness row gets a Help button at 2400, left of its value box.
            if (box == "roughness") c.push_back(button("rough", "Help", 2400, top, 855, 240).in("Frame1"));
            c.push_back(textBox(r.box, r.initial, 4080, top, 735, 240).in("Frame1"));
            // Vapour/liquid rows put the liquid box one column to the right, at 4860.
            if (r.second) c.push_back(textBox(r.second, r.initial, 4860, top, 735, 240).in("Frame1"));
        }
        top += 240;
    }

    // FITTINGS: design factor, the fifteen counts and the additional K.
    struct FittingRow {
        const char* box;
        const char* captionLabel;
        const char* caption;
        const char* initial;
    };
    const FittingRow fittings[] = {
        {"factor", "Label36", "Design factor - pipe/fittings", "1"},
        {"welded1", "Label37", "45 degree elbow, R/D=1", "0"},
        {"welded2", "Label38", "45 degree elbow, R/D=1.5", "0"},
        {"welded3", "Label39", "90 degree elbow, R/D=1", "0"},
        {"welded4", "Label40", "90 degree elbow, R/D=1.5", "0"},
        {"tee", "Label41", "Tee used as elbow", "0"},
        {"runThrough", "Label42", "Runthrough tee", "0"},
        {"gateFull", "Label43", "Gate/ Ball/ Plug valve: full bore", "0"},
        {"gateLess", "Label44", "Gate/ Ball/ Plug valve: bore=0.8", "0"},
        {"globeStd", "Label45", "Standard globe", "0"},
        {"globeAngle", "Label46", "Angle globe", "0"},
        {"butterfly", "Label47", "Butterfly valve", "0"},
        {"checkLift", "Label48", "Lift check valve", "0"},
        {"checkSwing", "Label49", "Swing check valve", "0"},
        {"entrance", "Label50", "Entrance (enter 0 or 1)", "0"},
        {"exit1", "Label51", "Exit (enter 0 or 1)", "0"},
        {"additionalk", "Label52", "Additional K", "0"},
    };
    // The fittings frame has no method row, so its rows start at 240.
    top = 240;
    for (const auto& r : fittings) {
        // The design factor and all counts share one column at x 2700.
        c.push_back(textBox(r.box, r.initial, 2700, top, 735, 240).in("Frame2"));
        top += 240;
    }

    // The three action buttons sit above the frames, outside any container.
    c.push_back(button("calculate", "Calculate", 5460, 120, 1215, 375));
    c.push_back(button("cancel", "Cancel", 6780, 120, 1215, 375));
    c.push_back(button("clear", "Clear", 8100, 120, 1215, 375));

    // Results: light red and read-only, except the mixed velocity, which
    // accepts typing; the flow regime is a label.
    struct ResultRow {
        const char* box;
        const char* captionLabel;
        const char* caption;
        const char* unitLabel;
        const char* unit;
    };
    const ResultRow flowRows[] = {
        {"reynoldNo", "Label53", "Mixed Reynolds' number", nullptr, nullptr},
        {"frictionFact", "Label54", "Twophase friction factor", nullptr, nullptr},
        {"equiLength", "Label55", "Equivalent length", "Label59", "m"},
        {"totalk", "Label56", "K-total", nullptr, nullptr},
        {"regime", "Label57", "Flow regime", nullptr, nullptr},
        {"holdup", "Label58", "Liquid holdup", nullptr, nullptr},
    };
    const ResultRow dropRows[] = {
        {"acceleration", "Label60", "Acceleration head", "Label66", "kPa"},
        {"hydrostatic", "Label61", "Hydrostatic head", "Label67", "kPa"},
        {"frictional", "Label62", "Frictional loss", "Label68", "kPa"},
        {"dropTotal", "Label63", "Total pressure drop", "Label69", "kPa"},
        {"outPressure", "Label64", "Outlet pressure", "Label70", "kPag"},
        {"mixedDen", "Label65", "Mixed density", "Label71", "kg/m\u00b3"},
        {"mixedVel", "Label72", "Mixed velocity", "Label73", "m/s"},
    };
    top = 240;
    for (const auto& r : flowRows) {
        // The flow regime holds text such as "Segregated", so it is a bordered label rather than a
        // numeric result box.
        if (std::string(r.box) == "regime")
            c.push_back(label(r.box, "", 2760, top, 1575, 240).bordered().in("Frame3"));
        else
            c.push_back(resultBox(r.box, 2760, top, 1575, 240).in("Frame3"));
        top += 240;
    }
    top = 240;
    for (const auto& r : dropRows) {
        // The correlations write this box with writePlain and read it back, so it is a text box
        // and not a result box.
        if (std::string(r.box) == "mixedVel")
            c.push_back(textBox(r.box, "", 2760, top, 1575, 240).bg(LightRed).in("Frame4"));
        else
            c.push_back(resultBox(r.box, 2760, top, 1575, 240).in("Frame4"));
        top += 240;
    }

    // Labels.
    c.push_back(label("Label2", "Type of calculation", 120, 240, 2235, 240).in("Frame1"));
    // The text "Type1" is the method switch. calculate runs beggsBrill only when Label3 reads
    // exactly this; any other text runs mukherjeeBrill.
    c.push_back(label("Label3", "Type1", 2400, 240, 735, 240).in("Frame1"));
    // Label4 only names the method. COpen rewrites it from Label3 after a file is loaded, and the
    // report prints it.
    c.push_back(label("Label4", "Beggs and Brill", 3300, 240, 2235, 240).in("Frame1"));
    top = 480;
    for (const auto& r : inputs) {
        // Rows with a button keep their caption left of it.
        const std::string box = r.box;
        const bool hasButton = box == "roughness" || box == "pipeId";
        const bool wideBox = box == "description" || box == "section";
        // Captions end before the next column. 120 + 2235 = 2355 ends before the button or wide
        // box at 2400, while 120 + 3135 = 3255 ends before the unit label at 3300.
        const int width = hasButton || wideBox ? 2235 : 3135;
        c.push_back(label(r.captionLabel, r.caption, 120, top, width, 240).in("Frame1"));
        if (r.unitLabel) c.push_back(label(r.unitLabel, r.unit, 3300, top, 735, 240).in("Frame1"));
        top += 240;
    }
    top = 240;
    for (const auto& r : fittings) {
        c.push_back(label(r.captionLabel, r.caption, 120, top, 2535, 240).in("Frame2"));
        top += 240;
    }
    top = 240;
    for (const auto& r : flowRows) {
        c.push_back(label(r.captionLabel, r.caption, 120, top, 1935, 240).in("Frame3"));
        // In the flow frame only the equivalent length has a unit.
        if (r.unitLabel) c.push_back(label(r.unitLabel, r.unit, 2100, top, 615, 240).in("Frame3"));
        top += 240;
    }
    top = 240;
    for (const auto& r : dropRows) {
        c.push_back(label(r.captionLabel, r.caption, 120, top, 1935, 240).in("Frame4"));
        // Every pressure-drop row has a unit label, so this loop needs no null check.
        c.push_back(label(r.unitLabel, r.unit, 2100, top, 615, 240).in("Frame4"));
        top += 240;
    }

    // The controls from calcMenus are appended after all frame contents.
    append(c, calcMenus());

    // Keyboard order as on the liquid-line form: the input rows, vapour box
    // before liquid box and Get pipe ID just before its box, the fittings,
    // the top buttons; then the roughness Help, the two read-only vapour
    // rows and the results (the flow regime is a label).
    auto& t = s.tabOrder;
    for (const auto& r : inputs) {
        const std::string box = r.box;
        // The locked rows are skipped here and added after the buttons.
        if (box == "spheat" || box == "molWt") continue;
        // The Get pipe ID button comes just before the pipe ID box.
        if (box == "pipeId") t.push_back("dia");
        t.push_back(box);
        if (r.second) t.push_back(r.second);
    }
    for (const auto& r : fittings) t.push_back(r.box);
    // The roughness Help button and the two locked boxes follow the top buttons.
    t.insert(t.end(), {"calculate", "cancel", "clear", "rough", "spheat", "molWt"});
    // regime is a label and gets no tab stop.
    for (const auto& r : flowRows)
        if (std::string(r.box) != "regime") t.push_back(r.box);
    for (const auto& r : dropRows) t.push_back(r.box);
    return s;
}

// A saved file starts with the Label3 switch, then each input and fitting box in this order.
// Reordering the list changes which box a saved value reloads into. The layout is built on the
// first call and shared afterwards.
const DataFileLayout& TwoPhaseForm::dataLayout()
{
    static const DataFileLayout layout{
        "h03",
        {"Label3",     "description", "section",     "vapFlow",   "liqFlow",    "pressure",   "temperature",
         "vapDensity", "liqDensity",  "vapViscosity", "liqViscosity", "spheat",  "molWt",      "surTension",
         "length",     "elevation",   "roughness",   "pipeId",    "reducer",    "expander",   "addDrop",
         "factor",     "welded1",     "welded2",     "welded3",   "welded4",    "tee",        "runThrough",
         "gateFull",   "gateLess",    "globeStd",    "globeAngle", "butterfly", "checkLift",  "checkSwing",
         "entrance",   "exit1",       "additionalk"},
        true,
        {},
    };
    return layout;
}

// Each row names a unit label with its SI and English captions, and applyUnitSystem swaps them
// from the unit menu handlers. Label26 and Label28 read the same in both systems. Label59 and
// Label66 to Label73 are the result units.
const std::vector<UnitCaption>& TwoPhaseForm::unitCaptions()
{
    static const std::vector<UnitCaption> table = {
        {"Label22", "kg/h", "lb/h"},
        {"Label23", "kPag", "psig"},
        {"Label24", "deg C", "deg F"},
        {"Label25", "kg/m\u00b3", "lb/ft\u00b3"},
        {"Label26", "cP", "cP"},
        {"Label27", "kJ/(kg-C)", "Btu/(lb-F)"},
        {"Label28", "dyne/cm", "dyne/cm"},
        {"Label29", "m", "ft"},
        {"Label30", "m", "ft"},
        {"Label31", "mm", "in"},
        {"Label32", "mm", "in"},
        {"Label33", "mm", "in"},
        {"Label34", "mm", "in"},
        {"Label35", "kPa", "psi"},
        {"Label59", "m", "ft"},
        {"Label66", "kPa", "psi"},
        {"Label67", "kPa", "psi"},
        {"Label68", "kPa", "psi"},
        {"Label69", "kPa", "psi"},
        {"Label70", "kPag", "psig"},
        {"Label71", "kg/m\u00b3", "lb/ft\u00b3"},
        {"Label73", "m/s", "ft/s"},
    };
    return table;
}

// The report reuses the liquid-line form's style.
ReportStyle TwoPhaseForm::reportStyle() { return LiquidLineForm::reportStyle(); }

// The form is built from spec() before any handler is attached, so each control named in onClick
// already exists.
TwoPhaseForm::TwoPhaseForm(Program& program) : Form(program, spec())
{
    onClick("calculate", [this] { calculate(); });
    onClick("clear", [this] { clear(); });
    onClick("cancel", [this] {
        // Cancel returns to Form1 and hides this form, named Form4 in spec().
        this->program().show("Form1");
        this->program().hide("Form4");
    });
    onClick("CExit", [this] {
        // Exit goes to MDIForm1 instead of Form1.
        this->program().show("MDIForm1");
        this->program().hide("Form4");
    });
    onClick("CSIUnit", [this] { applyUnitSystem(*this, unitCaptions(), true); });
    onClick("CEngUnit", [this] { applyUnitSystem(*this, unitCaptions(), false); });
    // The pipe-size dialog is told the form is in English units when the mass-flow unit label
    // reads "lb/h".
    onClick("dia", [this] { dialogs::openPipeSizeDialog(this->program(), text("Label22") == "lb/h"); });
    onClick("rough", [this] { this->program().show("Rough1"); });
    onClick("COpen", [this] {
        // If the file does not open, Label4 keeps its current text.
        if (!openDataFile(*this, dataLayout())) return;
        // The file sets the switch only; name the method the calculation will run, as the report prints it.
        setText("Label4", text("Label3") == "Type1" ? "Beggs and Brill" : "Mukherjee and Brill");
    });
    onClick("CSave", [this] { saveDataFile(*this, dataLayout()); });
    onClick("CPrint", [this] { print(); });
}

// Empties only the eighteen physical input boxes; description, section, design factor, fitting
// counts and results keep their text.
void TwoPhaseForm::clear()
{
    for (const char* box : {"vapFlow", "liqFlow", "pressure", "temperature", "vapDensity", "liqDensity",
                            "vapViscosity", "liqViscosity", "spheat", "molWt", "surTension", "length", "elevation",
                            "roughness", "pipeId", "reducer", "expander", "addDrop"})
        setText(box, "");
}

// English inputs to SI in the boxes themselves (in), or back (out); in SI
// each box is rewritten as the plain text of its value. A box that does not
// read as a number keeps its text.
void TwoPhaseForm::unitStep(bool in)
{
    // si() is read once, before any box changes. In SI each value is rewritten unchanged (v times
    // 1), so both directions only normalise the text. In English, 212 deg F goes in as (212 - 32)
    // / 1.8 = 100 and comes back as 100 x 1.8 + 32 = 212.
    const bool siUnits = si();
    for (const auto& c : kConverted) {
        const Num v = num(c.box);
        if (siUnits)
            writePlain(*this, c.box, v * Num(1.0));
        else if (c.temperature)
            writePlain(*this, c.box, in ? (v - Num(32.0)) / Num(1.8) : v * Num(1.8) + Num(32.0));
        else
            writePlain(*this, c.box, in ? v * Num(c.factor) : v / Num(c.factor));
    }
}

// Every step after unitStep(true) sees SI values. unitStep(false) runs after the correlation and
// before the results are converted to English units, which returns the input boxes to the user's
// units.
void TwoPhaseForm::calculate()
{
    // An unreadable design factor counts as below 1.
    if (when(num("factor") < Num(1.0))) {
        // The message is shown and no box is changed.
        message(kDesignFactorMessage);
        return;
    }
    // Blank optional boxes become "0" before conversion, so the correlations read zero for them.
    // The zeros stay visible afterwards.
    for (const char* box : kBlankToZero)
        if (text(box).empty()) setText(box, "0");

    // Saved so that a failed stratified search can put the holdup box back as it was.
    const std::string holdupBefore = text("holdup");
    unitStep(true);
    // The switch is a label and is not converted, so reading it after unitStep is fine.
    const bool beggs = text("Label3") == "Type1";
    TwoPhaseResults r = beggs ? beggsBrill() : mukherjeeBrill();

    // Only the input boxes go back to the user's units here; the values in r are still SI.
    unitStep(false);
    // In SI the two boxes written by the correlation are only rewritten as plain text.
    if (si()) {
        writePlain(*this, "mixedDen", num("mixedDen"));
        writePlain(*this, "mixedVel", num("mixedVel"));
    } else {
        // Pressures and drops go from kPa to psi, and the equivalent length from m to ft. The
        // Reynolds number, friction factor and total K are dimensionless and need no conversion.
        const Num psi(uf::KpaPerPsi);
        set(r.outletPressure, r.outletPressure / psi);
        set(r.hydrostatic, r.hydrostatic / psi);
        // Only mukherjeeBrill fills the acceleration head, so only its value is converted.
        if (!beggs) set(r.acceleration, r.acceleration / psi);
        set(r.totalDrop, r.totalDrop / psi);
        set(r.frictional, r.frictional / psi);
        set(r.equivalentLength, r.equivalentLength / Num(uf::MPerFt));
        // Mixed density and velocity live in boxes, so they are converted from the box text by
        // dividing by the SI factor.
        writePlain(*this, "mixedDen", num("mixedDen") / Num(uf::KgM3PerLbFt3));
        writePlain(*this, "mixedVel", num("mixedVel") / Num(uf::MPerFt));
    }

    if (beggs) {
        // Beggs and Brill shows every result it computes; it has no acceleration head.
        show("outPressure", r.outletPressure, "0.00");
        show("hydrostatic", r.hydrostatic, "0.00");
        show("dropTotal", r.totalDrop, "0.00");
        show("frictional", r.frictional, "0.00");
        show("equiLength", r.equivalentLength, "0");
    } else {
        show("equiLength", r.equivalentLength, "0");
        show("acceleration", r.acceleration, "0.00");
        show("hydrostatic", r.hydrostatic, "0.00");
        // The frictional loss, total drop and outlet pressure are shown only when the result
        // reports a layer found. In this file only the Stratified branch of mukherjeeBrill assigns
        // this flag.
        if (r.stratifiedFound) {
            // mukherjeeBrill writes the holdup at full precision, so it is formatted to four
            // decimals here.
            setText("holdup", formatResultText(text("holdup"), "0.0000"));
            show("frictional", r.frictional, "0.00");
            show("dropTotal", r.totalDrop, "0.00");
            // This method shows the outlet pressure to three decimals; Beggs and Brill shows two.
            show("outPressure", r.outletPressure, "0.000");
        } else {
            // No liquid layer fits this holdup: show no drop built on it.
            setText("holdup", holdupBefore);
        }
    }
    // Both boxes are formatted last, after any English conversion, so the rounding applies to the
    // units on screen.
    setText("mixedDen", formatResultText(text("mixedDen"), "0.0"));
    setText("mixedVel", formatResultText(text("mixedVel"), "0.00"));
    // The warning comes after every display step, so results already shown stay on the form.
    if (!r.stratifiedFound) message(kStratifiedHoldupMessage);
}

// Fittings by the 2-K method with the Reynolds number as shown, reducer and
// expander included, before the design factor.
Num TwoPhaseForm::fittingsSum()
{
    // Reads the Reynolds number from its box, so each correlation shows it before computing total
    // K. The diameter is the SI pipe ID in mm.
    const Num re = num("reynoldNo");
    const Num d = num("pipeId");
    // Each fitting group reads its counts by box name through this reader.
    auto countOf = [this](std::string_view box) { return num(box); };
    Num elbows, tees, gateGlobe, butterflyCheck, entrance, exitK, kReducer, kExpander;
    set(elbows, correlations::twoKGroup(FittingGroup::Elbows, countOf, re, d, LineUnits::SI));
    set(tees, correlations::twoKGroup(FittingGroup::Tees, countOf, re, d, LineUnits::SI));
    set(gateGlobe, correlations::twoKGroup(FittingGroup::GateGlobe, countOf, re, d, LineUnits::SI));
    set(butterflyCheck, correlations::twoKGroup(FittingGroup::ButterflyCheck, countOf, re, d, LineUnits::SI));
    set(entrance, correlations::twoKGroup(FittingGroup::Entrance, countOf, re, d, LineUnits::SI));
    set(exitK, correlations::exitTerm(num("exit1"), d, LineUnits::SI));
    // A zero reducer contributes no K, so reducerK is never called with a zero diameter; the
    // expander below works the same way.
    if (when(num("reducer") == Num(0.0)))
        kReducer = 0.0;
    else
        set(kReducer, correlations::reducerK(d, num("reducer")));
    if (when(num("expander") == Num(0.0)))
        kExpander = 0.0;
    else
        set(kExpander, correlations::expanderK(d, num("expander")));
    // Sums the groups, the exit, the reducer and the expander. Callers multiply the total by the
    // design factor.
    return correlations::TwoKSum{elbows, tees, gateGlobe, butterflyCheck, entrance, exitK, kReducer, kExpander}.total();
}

// Kinetic change through a reducer (a loss) or an expander (a recovery), kPa.
Num TwoPhaseForm::velocityChange(const char* box, Num flows, Num mixedVelocity, Num mixedDensity)
{
    Num change;
    // A zero box returns the untouched Num, so an absent reducer or expander adds nothing.
    if (when(num(box) == Num(0.0))) return change;
    // The flows are passed as m3/h (kg/h over kg/m3), so dividing by area and seconds per hour
    // gives the bore velocity in m/s. The change is rho (v^2 - vm^2) / 2 in Pa, divided by 1000
    // for kPa. A reducer bore is smaller, so v exceeds vm and the change is a positive loss. An
    // expander gives a negative change. For rho 100, vm 2 and v 4: 100 / 2000 x (16 - 4) = 0.6
    // kPa.
    Num area, velocity;
    set(area, (Num(kPi) / Num(4.0)) * pow(num(box) / Num(uf::MetricThousand), Num(2.0)));
    set(velocity, (flows / area) / Num(uf::SecPerHour));
    set(change, (mixedDensity / Num(2000.0)) * (pow(velocity, Num(2.0)) - pow(mixedVelocity, Num(2.0))));
    return change;
}

// Beggs and Brill method. It classifies the flow pattern from the Froude number against two
// boundaries and corrects the horizontal holdup for inclination. It then derives a two-phase
// friction factor and sums the frictional, hydrostatic and fitting-change drops in kPa. The mixed
// velocity, holdup, Reynolds number, friction factor and total K pass through boxes and are read
// back at their shown precision. It writes the regime label and result boxes, and returns only the
// drops, outlet pressure and equivalent length.
TwoPhaseResults TwoPhaseForm::beggsBrill()
{
    TwoPhaseResults out;
    Num qL, qG, lambda, x, area, vSL, vSG, froude, l1, l2, h0, nLv, c, run, theta, s, h;
    Num muM, re, y, bigS, fn, fTp, massFlux, gradient, pAbs, fk, kPipe, kFit, kTotal;

    // 1-2. Volume flows, no-slip holdup, superficial and mixed velocities.
    set(qL, num("liqFlow") / num("liqDensity"));
    set(qG, num("vapFlow") / num("vapDensity"));
    set(lambda, qL / (qL + qG));
    set(x, log(lambda));
    set(area, (Num(kPi) / Num(4.0)) * pow(num("pipeId") / Num(uf::MetricThousand), Num(2.0)));
    set(vSL, (qL / area) / Num(uf::SecPerHour));
    set(vSG, (qG / area) / Num(uf::SecPerHour));
    // The Froude number and later steps read the velocity back from this box, not from vSL + vSG.
    writePlain(*this, "mixedVel", vSL + vSG);

    // 3. Froude number of the mixture.
    set(froude, (pow(num("mixedVel"), Num(2.0)) / Num(kG)) / (num("pipeId") / Num(uf::MetricThousand)));

    // 4-5. Horizontal flow-pattern map.
    set(l1, exp(((Num(-4.62) - Num(3.757) * x) - Num(0.481) * pow(x, Num(2.0))) - Num(0.0207) * pow(x, Num(3.0))));
    set(l2, exp((((Num(1.061) - Num(4.602) * x) - Num(1.609) * pow(x, Num(2.0))) - Num(0.179) * pow(x, Num(3.0))) +
                Num(0.000635) * pow(x, Num(5.0))));
    // A Froude number equal to L1, or between L1 and L2, falls to Intermittent.
    if (when(froude < l1))
        setText("regime", "Segregated");
    else if (when((froude > l1) && (froude > l2)))
        setText("regime", "Distributed");
    else
        setText("regime", "Intermittent");

    // 6. Horizontal holdup.
    double a = 1.065, b = 0.5824, cc = 0.0609;
    // The Distributed coefficients above are the default; the other two patterns replace them.
    if (text("regime") == "Segregated") {
        a = 0.98, b = 0.4846, cc = 0.0868;
    } else if (text("regime") == "Intermittent") {
        a = 0.845, b = 0.5351, cc = 0.0173;
    }
    set(h0, (Num(a) * pow(lambda, Num(b))) / pow(froude, Num(cc)));

    // 7. Liquid velocity number (surface tension in dyne/cm).
    set(nLv, vSL * pow(num("liqDensity") / ((num("surTension") * Num(kVelocityNumber)) * Num(kKgfPerDyneCm)),
                       Num(0.25)));

    // 8. Inclination coefficient by direction and pattern.
    const Num oneLess = Num(1.0) - lambda;
    // Upward flow picks C by pattern, with zero for Distributed. Downward flow uses one formula
    // for every pattern, and level flow has C = 0.
    if (when(num("elevation") > Num(0.0))) {
        if (text("regime") == "Segregated")
            set(c, oneLess * log((Num(0.011) * pow(nLv, Num(3.539))) /
                                 (pow(lambda, Num(3.768)) * pow(froude, Num(1.614)))));
        else if (text("regime") == "Intermittent")
            set(c, oneLess * log(((Num(2.96) * pow(lambda, Num(0.305))) * pow(froude, Num(0.0978))) /
                                 pow(nLv, Num(0.4473))));
        else
            c = 0.0;
    } else if (when(num("elevation") < Num(0.0))) {
        set(c, oneLess * log((Num(4.7) * pow(nLv, Num(0.1244))) /
                             (pow(lambda, Num(0.3692)) * pow(froude, Num(0.5056)))));
    } else {
        c = 0.0;
    }

    // 9. Inclination, never negative: the direction enters only through C.
    set(run, pow(pow(num("length"), Num(2.0)) - pow(num("elevation"), Num(2.0)), Num(0.5)));
    // A zero run means a vertical pipe, where the angle is a quarter turn, 1.5708 rad, in either
    // direction.
    if (when(run == Num(0.0))) {
        if (when(num("elevation") > Num(0.0)))
            theta = 1.5708;
        else if (when(num("elevation") < Num(0.0)))
            theta = 1.5708;
    } else {
        set(theta, atn(abs(num("elevation")) / run));
    }

    // 10. Inclined holdup, at most 1, shown to four decimals.
    set(s, sin(Num(1.8) * theta));
    set(h, h0 * (Num(1.0) + c * (s - Num(0.33333) * pow(s, Num(3.0)))));
    // The holdup is capped at 1 before it is written.
    if (when(h >= Num(1.0)))
        writePlain(*this, "holdup", Num(1.0));
    else
        writePlain(*this, "holdup", h);
    // The friction-exponent step reads num("holdup"), which is this four-decimal text.
    show("holdup", num("holdup"), "0.0000");

    // 11. No-slip mixture viscosity and density.
    set(muM, num("liqViscosity") * lambda + num("vapViscosity") * oneLess);
    writePlain(*this, "mixedDen", num("liqDensity") * lambda + num("vapDensity") * oneLess);

    // 12. Reynolds number (mm, m/s, kg/m3, cP), shown whole.
    set(re, ((num("pipeId") * num("mixedVel")) * num("mixedDen")) / muM);
    // Written plain and then shown whole; the whole number is what the friction step and
    // fittingsSum read.
    writePlain(*this, "reynoldNo", re);
    show("reynoldNo", num("reynoldNo"), "0");

    // 13. Friction-factor exponent from the shown holdup.
    set(y, lambda / pow(num("holdup"), Num(2.0)));
    // The band 1 < y < 1.2 uses ln(2.2y - 1.2); for y = 1.1 that is ln 1.22, about 0.199. Outside
    // the band, ln y is divided by a polynomial in ln y.
    if (when((Num(1.0) < y) && (y < Num(1.2)))) {
        set(bigS, log(Num(2.2) * y - Num(1.2)));
    } else {
        Num l;
        set(l, log(y));
        set(bigS, l / (((Num(-0.0523) + Num(3.182) * l) - Num(0.8725) * pow(l, Num(2.0))) +
                       Num(0.01853) * pow(l, Num(4.0))));
    }

    // 14. No-slip friction factor; the laminar one is rounded before use.
    const Num reShown = num("reynoldNo");
    // Below the laminar Reynolds number the factor is rounded to four decimals through
    // formatResult. If it is not ok, fn keeps its declared value. Otherwise noSlipFriction runs
    // Colebrook.
    if (when(reShown < Num(correlations::kLaminarReynolds))) {
        const Num laminar = correlations::laminarFriction(reShown);
        if (laminar.ok()) set(fn, boxValue(formatResult(laminar, "0.0000")));
    } else {
        noSlipFriction(fn, reShown, num("roughness"), num("pipeId"));
    }

    // 15. Two-phase friction factor, shown to four decimals.
    writePlain(*this, "frictionFact", fn * exp(bigS));
    // fTp takes the shown four-decimal value, and that value drives both the gradient and the pipe
    // K.
    show("frictionFact", num("frictionFact"), "0.0000");
    set(fTp, num("frictionFact"));

    // 16-18. Mass flux, frictional gradient (kgf/m2 per m), kinetic-energy factor.
    set(massFlux, (num("vapFlow") / area + num("liqFlow") / area) / Num(uf::SecPerHour));
    set(gradient, ((((Num(4.0) * fTp) * massFlux) * num("mixedVel")) * Num(uf::MetricThousand)) /
                      ((num("pipeId") * Num(2.0)) * Num(kG)));
    // Absolute pressure in kgf/m2: 101.3 kPa = 10332 kgf/m2.
    set(pAbs, ((num("pressure") + Num(uf::AtmKpa)) * Num(10332.0)) / Num(uf::AtmKpa));
    set(fk, Num(1.0) - ((num("mixedVel") * vSG) * num("mixedDen")) / (Num(kG) * pAbs));

    // 19-23. Pipe K, fittings, total K as shown, equivalent length.
    set(kPipe, (((num("length") * Num(4.0)) * fTp) * Num(uf::MetricThousand)) / num("pipeId"));
    set(kFit, num("factor") * fittingsSum());
    set(kTotal, (kPipe * num("factor") + kFit) + num("additionalk"));
    // The equivalent length uses the two-decimal shown total: kPipe 10, shown total 15 and length
    // 100 m give 15 x 100 / 10 = 150 m.
    show("totalk", kTotal, "0.00");
    set(out.equivalentLength, (num("totalk") * num("length")) / kPipe);

    // 24-25. Frictional loss (kgf/m2 / 100 taken as kPa) and hydrostatic head.
    set(out.frictional, ((out.equivalentLength * gradient) / fk) / Num(100.0));
    set(out.hydrostatic, (((num("mixedDen") / Num(uf::MetricThousand)) * Num(kG)) * num("elevation")) / fk);

    // 26-27. Reducer and expander, total and outlet.
    const Num reducerChange = velocityChange("reducer", qL + qG, num("mixedVel"), num("mixedDen"));
    const Num expanderChange = velocityChange("expander", qL + qG, num("mixedVel"), num("mixedDen"));
    set(out.totalDrop,
        (((out.hydrostatic + out.frictional) + reducerChange) + expanderChange) + num("addDrop"));
    set(out.outletPressure, num("pressure") - out.totalDrop);
    // This method leaves out.acceleration unset.
    return out;
}

// Mukherjee and Brill method. It compares dimensionless velocity and viscosity numbers with four
// boundaries to pick Bubble, Slug, Stratified or Annular Mist, and takes the holdup from one of
// three coefficient sets. The frictional loss then follows the pattern: a mixture formula for
// Bubble and Slug, a wall-shear and weight balance for Stratified, and a holdup-corrected factor
// for Annular Mist. It keeps the sign of the slope and adds an acceleration head.
TwoPhaseResults TwoPhaseForm::mukherjeeBrill()
{
    TwoPhaseResults out;
    Num qL, qG, lambda, area, vSL, vSG, nLv, nGv, nL, run, theta, s;
    Num logNgv, logNLv, e16, nLvBS, e17, nGvSM, e18, nGvBSd, e19, nLvST, thetaDeg, xh;
    Num muM, re, fn, reL, fL, reG, fG, kPipe, kFit, kTotal, velocity;
    const Num pi(kPi);

    // 1-7. Flow quantities; the mixed velocity goes through its box.
    set(qL, num("liqFlow") / num("liqDensity"));
    set(qG, num("vapFlow") / num("vapDensity"));
    set(lambda, qL / (qL + qG));
    set(area, (pi / Num(4.0)) * pow(num("pipeId") / Num(uf::MetricThousand), Num(2.0)));
    set(vSL, (qL / area) / Num(uf::SecPerHour));
    set(vSG, (qG / area) / Num(uf::SecPerHour));
    writePlain(*this, "mixedVel", vSL + vSG);

    // 8-10. Velocity and viscosity numbers, liquid density in both.
    const Num rhoL = num("liqDensity");
    // Surface tension stays in dyne/cm here; kKgfPerDyneCm converts it inside each number.
    const Num sigma = num("surTension");
    set(nLv, vSL * pow(rhoL / ((sigma * Num(kVelocityNumber)) * Num(kKgfPerDyneCm)), Num(0.25)));
    set(nGv, vSG * pow(rhoL / ((sigma * Num(kVelocityNumber)) * Num(kKgfPerDyneCm)), Num(0.25)));
    set(nL, (pow(Num(1.0) / ((pow(sigma * Num(kKgfPerDyneCm), Num(3.0)) * rhoL) * Num(kVelocityNumber)), Num(0.25)) *
             num("liqViscosity")) *
                Num(0.001));

    // 11-13. Inclination, negative for a falling line.
    set(run, pow(pow(num("length"), Num(2.0)) - pow(num("elevation"), Num(2.0)), Num(0.5)));
    // A zero run means a vertical pipe: plus a quarter turn upward, minus one downward. Otherwise
    // sin theta equals elevation / length. For example, length 100 and elevation 30 give run
    // sqrt(9100), about 95.39, and s = 0.3.
    if (when(run == Num(0.0))) {
        if (when(num("elevation") > Num(0.0)))
            theta = 1.5708;
        else if (when(num("elevation") < Num(0.0)))
            theta = -1.5708;
    } else {
        set(theta, atn(num("elevation") / run));
    }
    set(s, sin(theta));

    // 14-20. Pattern boundaries, log10 taken as ln / 2.3026.
    set(logNgv, log(nGv) / Num(kLn10));
    set(logNLv, log(nLv) / Num(kLn10));
    set(e16, (((logNgv + Num(0.94)) + Num(0.074) * s) - Num(0.855) * pow(s, Num(2.0))) + Num(3.695) * nL);
    set(nLvBS, pow(Num(10.0), e16));
    set(e17, (Num(1.401) - Num(2.694) * nL) + Num(0.521) * pow(nLv, Num(0.329)));
    set(nGvSM, pow(Num(10.0), e17));
    set(e18, (((Num(0.431) + Num(1.132) * s) - Num(3.003) * nL) - (Num(1.138) * logNLv) * s) -
                 (Num(0.429) * pow(logNLv, Num(2.0))) * s);
    set(nGvBSd, pow(Num(10.0), e18));
    set(e19, ((((Num(0.321) - Num(0.017) * nGv) - Num(4.267) * s) - Num(2.972) * nL) -
              Num(0.033) * pow(logNgv, Num(2.0))) -
                 Num(3.925) * pow(s, Num(2.0)));
    set(nLvST, pow(Num(10.0), e19));
    set(thetaDeg, (theta * Num(180.0)) / pi);

    // 21-24. Flow pattern.
    if (when(nGv >= nGvSM)) {
        // Annular Mist is tested first and wins in any direction.
        setText("regime", "Annular Mist");
    } else if (when(num("elevation") > Num(0.0))) {
        // Uphill lines choose only between Bubble and Slug.
        setText("regime", when(nLv > nLvBS) ? "Bubble" : "Slug");
    } else if (when(abs(thetaDeg) > Num(30.001))) {
        if (when(nGv <= nGvBSd))
            setText("regime", "Bubble");
        else if (when(nLv > nLvST))
            setText("regime", "Slug");
        else
            setText("regime", "Stratified");
    } else {
        if (when(nLv <= nLvST))
            setText("regime", "Stratified");
        else if (when(nGv > nGvBSd))
            setText("regime", "Slug");
        else
            setText("regime", "Bubble");
    }

    // 25-26. Liquid holdup, not bounded to 1.
    struct Coefficients {
        double c1, c2, c3, c4, c5, c6;
    };
    // The first set applies to downhill flow other than Stratified. Uphill and level lines
    // (elevation >= 0) take the second set, and downhill stratified flow the third.
    Coefficients k{-0.516644, 0.789805, 0.551627, 15.519214, 0.371771, 0.393952};
    if (when(num("elevation") >= Num(0.0)))
        k = {-0.380113, 0.129875, -0.119788, 2.343227, 0.475686, 0.288657};
    else if (text("regime") == "Stratified")
        k = {-1.330282, 4.808139, 4.171584, 56.262268, 0.079951, 0.504887};
    set(xh, (((((Num(k.c1) + Num(k.c2) * s) + Num(k.c3) * pow(s, Num(2.0))) + Num(k.c4) * pow(nL, Num(2.0))) *
              pow(nGv, Num(k.c5))) /
             pow(nLv, Num(k.c6))));
    // The holdup is exp of the fitted exponent; nothing here caps it at 1.
    writePlain(*this, "holdup", exp(xh));

    // 27-31. Mixture density, hydrostatic head, viscosity, Reynolds number.
    const Num oneLess = Num(1.0) - lambda;
    writePlain(*this, "mixedDen", rhoL * lambda + num("vapDensity") * oneLess);
    // Stratified flow takes the head from vapour density alone; the other patterns use the no-slip
    // mixture density. Since length x s equals the elevation, a falling line gives a negative
    // head.
    const Num hydroDensity = text("regime") == "Stratified" ? num("vapDensity") : num("mixedDen");
    set(out.hydrostatic, ((num("length") * hydroDensity) * s) * Num(0.00981));
    set(muM, num("liqViscosity") * lambda + num("vapViscosity") * oneLess);
    set(re, ((num("pipeId") * num("mixedVel")) * num("mixedDen")) / muM);
    writePlain(*this, "reynoldNo", re);
    show("reynoldNo", num("reynoldNo"), "0");

    // 32-34. No-slip friction factor, shown to four decimals.
    noSlipFriction(fn, num("reynoldNo"), num("roughness"), num("pipeId"));
    // Unlike beggsBrill, the laminar factor is not rounded before this point. It is written and
    // then shown, and the pipe K reads the shown four decimals.
    writePlain(*this, "frictionFact", fn);
    show("frictionFact", num("frictionFact"), "0.0000");

    // 35-38. Phase friction factors from the superficial velocities.
    set(reL, ((rhoL * vSL) * num("pipeId")) / num("liqViscosity"));
    // Each phase flows alone at its superficial velocity here. Only the Stratified branch reads fL
    // and fG.
    noSlipFriction(fL, reL, num("roughness"), num("pipeId"));
    set(reG, ((num("vapDensity") * vSG) * num("pipeId")) / num("vapViscosity"));
    noSlipFriction(fG, reG, num("roughness"), num("pipeId"));

    // 39-43. Pipe K from the shown friction factor, fittings, total K as shown.
    set(kPipe, (num("length") * ((num("frictionFact") * Num(4.0)) * Num(uf::MetricThousand))) / num("pipeId"));
    set(kFit, num("factor") * fittingsSum());
    set(kTotal, (kPipe * num("factor") + kFit) + num("additionalk"));
    // As in beggsBrill, the equivalent length comes from the shown two-decimal total K.
    show("totalk", kTotal, "0.00");
    set(out.equivalentLength, (num("totalk") * num("length")) / kPipe);

    // 44-46. Reducer and expander velocity change.
    const Num reducerChange = velocityChange("reducer", qL + qG, num("mixedVel"), num("mixedDen"));
    const Num expanderChange = velocityChange("expander", qL + qG, num("mixedVel"), num("mixedDen"));
    set(velocity, reducerChange + expanderChange);

    // 47-49. Frictional loss by flow pattern.
    const std::string regime = text("regime");
    // The loss is 4 f Le vm^2 rho / (2 D). With D in mm, the 1000 from metres to millimetres and
    // the 1000 from Pa to kPa cancel, leaving kPa.
    if (regime == "Bubble" || regime == "Slug") {
        set(out.frictional, ((((num("frictionFact") * Num(4.0)) * out.equivalentLength) *
                              pow(num("mixedVel"), Num(2.0))) *
                             num("mixedDen")) /
                                (Num(2.0) * num("pipeId")));
    } else if (regime == "Stratified") {
        Num target, delta, perimeter, sG, sL, tauL, tauG, shear, weight;
        set(target, (Num(2.0) * num("holdup")) * pi);
        // The angle search starts at 0.1 rad.
        delta = 0.1;
        // Angle of the liquid layer at the pipe centre: delta - sin delta = 2 pi H.
        out.stratifiedFound = false;
        // The angle steps by 0.01 rad. delta - sin delta grows with delta, so the first step that
        // reaches the target is kept. For holdup 0.5 the target is pi, and the search stops at
        // 3.15, where delta - sin delta is about 3.158, provided kMaxAngleSteps allows that many
        // steps. If no step reaches the target, stratifiedFound stays false.
        for (int step = 0; step <= kMaxAngleSteps; ++step) {
            if (when(delta - sin(delta) >= target)) {
                out.stratifiedFound = true;
                break;
            }
            delta = delta + Num(0.01);
        }
        set(perimeter, (pi * num("pipeId")) / Num(uf::MetricThousand));
        set(sG, (Num(1.0) - (delta / Num(2.0)) / pi) * perimeter);
        set(sL, perimeter - sG);
        set(tauL, (((Num(4.0) * fL) * rhoL) * pow(vSL, Num(2.0))) / (Num(2.0) * Num(kG)));
        set(tauG, (((Num(4.0) * fG) * num("vapDensity")) * pow(vSG, Num(2.0))) / (Num(2.0) * Num(kG)));
        set(shear, tauL * sL + tauG * sG);
        set(weight, ((num("holdup") * rhoL) * area + ((Num(1.0) - num("holdup")) * num("vapDensity")) * area) *
                        abs(s));
        // Without a found angle, out.frictional stays unset, and calculate shows neither the drops
        // nor the outlet pressure.
        if (out.stratifiedFound)
            set(out.frictional, ((out.equivalentLength * Num(0.00981)) / area) * (shear + weight));
    } else {
        // Annular mist: friction factor corrected by the holdup ratio.
        Num fR, hR;
        // A zero holdup takes fR = 1, so hR is never computed by dividing by zero.
        if (when(num("holdup") == Num(0.0))) {
            fR = 1.0;
        } else {
            set(hR, lambda / num("holdup"));
            // fR by band of hR = lambda / holdup: 1 up to 0.01, a line up to 0.2 (hR 0.1 gives
            // 0.99057), a cubic up to 1, and 1 above that.
            if (when(hR <= Num(0.01)))
                fR = 1.0;
            else if (when(hR <= Num(0.2)))
                set(fR, Num(-0.1053) * hR + Num(1.0011));
            else if (when(hR <= Num(1.0)))
                set(fR, ((Num(2.1863) * pow(hR, Num(3.0)) - Num(5.7901) * pow(hR, Num(2.0))) + Num(4.2488) * hR) +
                            Num(0.3561));
            else
                fR = 1.0;
        }
        // The corrected factor overwrites the box at full precision and is read back for the loss.
        // calculate does not reformat this box, so the form and report show this value.
        writePlain(*this, "frictionFact", num("frictionFact") * fR);
        set(out.frictional, ((((num("frictionFact") * Num(4.0)) * out.equivalentLength) *
                              pow(num("mixedVel"), Num(2.0))) *
                             num("mixedDen")) /
                                (Num(2.0) * num("pipeId")));
    }

    // 50-52. Acceleration head (inlet pressure as gauge), total, outlet.
    if (text("regime") == "Stratified") {
        // Stratified flow gets no acceleration head.
        out.acceleration = 0.0;
    } else {
        set(out.acceleration, (((((num("mixedVel") * num("mixedDen")) * vSG) * out.frictional) * Num(0.00981)) /
                               (Num(2.0) * num("pressure") - out.frictional)) /
                                  Num(2.0) / Num(kG));
    }
    set(out.totalDrop,
        (((out.acceleration + out.hydrostatic) + out.frictional) + velocity) + num("addDrop"));
    set(out.outletPressure, num("pressure") - out.totalDrop);
    return out;
}

// Prints the report body as numbered rows 250 units apart, starting at 700: input rows 3 to 33,
// the results banner on 34, and results through row 50. Each cell prints the current text of a
// control, so the report matches the form in its current units.
void TwoPhaseForm::printRows(Sheet& s)
{
    auto row = [&](int n) -> Sheet& {
        // Row n sits at 700 + 250 (n - 1), so row 3 is at 1200; its number prints at column 3.
        s.at(0, 700 + 250.0 * (n - 1));
        return s.tab(3).number(n);
    };
    struct Item {
        const char* description;  // column 15
        const char* unit;         // column 60: a control, or nullptr
        const char* value;        // column 85: a control, or nullptr
        const char* second;       // a second value after " / "
    };
    // Columns whose member is null are skipped. The second value follows the first on the same
    // line.
    auto print = [&](int n, const Item& it) {
        row(n).tab(15).text(it.description);
        if (it.unit) s.tab(60).text(text(it.unit));
        if (it.value) s.tab(85).text(text(it.value));
        if (it.second) s.text(" / ").text(text(it.second));
        s.newLine();
    };

    row(1).tab(50).text(kShortInputBanner);
    s.newLine();
    row(2).tab(15).text("DESCRIPTION").tab(60).text("UNIT").tab(85).text("VALUE");
    s.newLine();
    // The 31 items fill rows 3 to 33 in this order, so one more item would reach row 34, which the
    // results banner uses. Description and section print their text in the unit column. The
    // reducer row borrows the pipe ID's unit label.
    const Item inputs[] = {
        {"Description", "description", nullptr, nullptr},
        {"Section", "section", nullptr, nullptr},
        {"Mass flow rate (vapour/ liquid)", "Label22", "vapFlow", "liqFlow"},
        {"Inlet pressure", "Label23", "pressure", nullptr},
        {"Inlet temperature", "Label24", "temperature", nullptr},
        {"Density (vapour/ liquid)", "Label25", "vapDensity", "liqDensity"},
        {"Vapour specific heat", "Label27", "spheat", nullptr},
        {"Viscosity (vapour/ liquid)", "Label26", "vapViscosity", "liqViscosity"},
        {"Vapour MW", nullptr, "molWt", nullptr},
        {"Liquid surface tension", "Label28", "surTension", nullptr},
        {"Length of pipe/ elevation cahnge (up is +ve)", "Label29", "length", "elevation"},
        {"Roughness/ pipe ID", "Label31", "roughness", "pipeId"},
        {"Reducer/ expander", "Label32", "reducer", "expander"},
        {"Additional pressure drop", "Label35", "addDrop", nullptr},
        {"Design factor (pipe/fittings)", nullptr, "factor", nullptr},
        {"45 degree elbow - R/D=1", nullptr, "welded1", nullptr},
        {"45 degree elbow - R/D=1.5", nullptr, "welded2", nullptr},
        {"90 degree elbow - R/d=1", nullptr, "welded3", nullptr},
        {"90 degree elbow - R/D=1.5", nullptr, "welded4", nullptr},
        {"Tee used as elbow", nullptr, "tee", nullptr},
        {"Run through tee", nullptr, "runThrough", nullptr},
        {"Gate/Ball/Plug valve - full bore", nullptr, "gateFull", nullptr},
        {"Gate/Ball/Plug valve - bore=0.8", nullptr, "gateLess", nullptr},
        {"Standard globe", nullptr, "globeStd", nullptr},
        {"Angle globe", nullptr, "globeAngle", nullptr},
        {"Butterfly", nullptr, "butterfly", nullptr},
        {"Lift check", nullptr, "checkLift", nullptr},
        {"Swing check", nullptr, "checkSwing", nullptr},
        {"Entrance", nullptr, "entrance", nullptr},
        {"Exit", nullptr, "exit1", nullptr},
        {"Additional K", nullptr, "additionalk", nullptr},
    };
    int n = 3;
    for (const auto& it : inputs) print(n++, it);

    row(34).tab(50).text(kResultsBanner);
    s.newLine();
    print(35, {"Reynolds' number", nullptr, "reynoldNo", nullptr});
    print(36, {"Twophase friction factor", nullptr, "frictionFact", nullptr});
    print(37, {"Equivalent length", "Label59", "equiLength", nullptr});
    // Total K passes the unit column without printing in it.
    row(38).tab(15).text("Total K").tab(60).tab(85).text(text("totalk"));
    s.newLine();
    // Label4 holds the method name, which COpen keeps in step with the loaded switch.
    print(39, {"Calculation method", nullptr, "Label4", nullptr});
    print(40, {"Flow regime", nullptr, "regime", nullptr});
    print(41, {"Liquid holdup", nullptr, "holdup", nullptr});
    // Rows 42 and 43 are left blank.
    row(42);
    s.newLine();
    row(43);
    s.newLine();
    print(44, {"PRESSURE DROP ******************", nullptr, nullptr, nullptr});
    print(45, {"Acceleration/ hydrostatic head", "Label66", "acceleration", "hydrostatic"});
    print(46, {"Frictional loss", "Label68", "frictional", nullptr});
    print(47, {"Total system including margin", "Label69", "dropTotal", nullptr});
    print(48, {"Outlet pressure", "Label70", "outPressure", nullptr});
    print(49, {"Mixed density", "Label71", "mixedDen", nullptr});
    print(50, {"Mixed velocity", "Label73", "mixedVel", nullptr});
}

// The title line and report style are set here; printRows fills the body.
void TwoPhaseForm::print()
{
    printReport(
        *this, reportStyle(),
        titleLine(20, "       PRESSURE DROP CALCULATION FOR TWOPHASE FLUID"),
        [this](Sheet& s) { printRows(s); });
}

// Builds a new form and hands ownership to the caller.
std::unique_ptr<Form> makeTwoPhaseLineForm(Program& program) { return std::make_unique<TwoPhaseForm>(program); }

}  // namespace hydraulics
