// Form2: orifice-plate sizing for corner, flange and D and D/2 taps
// (ISO 5167 Stolz coefficient), with the accuracy of the measurement.
#include <optional>

#include "correlations/flow_element.h"
#include "dialogs/pipe_size_dialog.h"
#include "flow_element/forms.h"
#include "flow_element/orifice_plate.h"
#include "shell/core/common.h"
#include "shell/core/datafile.h"
#include "shell/core/numtext.h"
#include "shell/core/units.h"

namespace flow_element {

using namespace shell;
namespace uf = UnitFactors;

namespace {

// Red foreground for both frame captions and the notes.
constexpr Rgb kRed{255, 0, 0};

// The lambdas below fix x, width and height for each role, so every row passes only a name, a
// caption and y. Roles are row label, unit and input in Frame1, and label, unit and result in
// Frame2. Input rows are 267 twips apart from 1920 on, and result rows are 300 apart from 540.
FormSpec orificeSpec()
{
    FormSpec s;
    s.name = "Form2";
    s.caption = "Design of Flow Element - Rev B";
    s.kind = WindowKind::Child;
    s.width = 10140;
    s.height = 6450;

    auto rowLabel = [](std::string name, std::string caption, int y) {
        return label(std::move(name), std::move(caption), 120, y, 2900, 255).in("Frame1");
    };
    auto unit = [](std::string name, std::string caption, int y) {
        return label(std::move(name), std::move(caption), 3120, y, 800, 255).in("Frame1");
    };
    auto input = [](std::string name, std::string text, int y) {
        return textBox(std::move(name), std::move(text), 3960, y, 855, 285).in("Frame1");
    };
    auto resLabel = [](std::string name, std::string caption, int y) {
        return label(std::move(name), std::move(caption), 120, y, 2700, 255).in("Frame2");
    };
    auto resUnit = [](std::string name, std::string caption, int y) {
        return label(std::move(name), std::move(caption), 2880, y, 600, 255).in("Frame2");
    };
    auto result = [](std::string name, int y) { return resultBox(std::move(name), 3480, y, 1095, 285).in("Frame2"); };

    s.controls = {
        frame("Frame1", "INPUT DETAILS", 120, 120, 5055, 5175).fg(kRed),
        label("Label27", "TYPE OF DESIGN", 120, 240, 1800, 255).in("Frame1").boldFont(),
        label("Label26", "", 2040, 240, 1100, 255).in("Frame1"),
        label("Label40", "", 3240, 240, 1700, 495).in("Frame1"),
        label("Label1", "DESCRIPTION", 120, 1080, 1800, 255).in("Frame1").boldFont(),
        label("Label4", "Fluid state", 120, 720, 840, 255).in("Frame1"),
        comboBox("Combo1", "Vapour", 960, 720, 1000, 315).in("Frame1"),
        label("Label5", "Vapour", 2040, 720, 1000, 255).in("Frame1"),
        label("Label2", "UNIT", 3240, 1080, 700, 255).in("Frame1").boldFont(),
        label("Label3", "VALUE", 4080, 1080, 700, 255).in("Frame1").boldFont(),
        rowLabel("Label6", "Design flow", 1320),
        unit("Label17", "kg/h", 1320),
        input("massflow", "", 1320),
        rowLabel("Label47", "Minimum flow (Note 1)", 1620),
        unit("Label48", "kg/h", 1620),
        input("minFlow", "", 1620),
        label("Label7", "Pipe ID", 120, 1920, 900, 255).in("Frame1"),
        button("Command1", "Get Pipe Dia", 1080, 1920 - 45, 1095, 375).in("Frame1"),
        unit("Label18", "mm", 1920),
        lookupBox("pipeDia", 3960, 1920, 855, 285).in("Frame1"),
        rowLabel("Label11", "Inlet pressure", 2187),
        unit("Label22", "kPag", 2187),
        input("pressure", "", 2187),
        rowLabel("Label8", "Differential pressure", 2454),
        unit("Label19", "kPa", 2454),
        input("prDrop", "", 2454),
        rowLabel("Label9", "Density", 2721),
        unit("Label20", "kg/m\u00b3", 2721),
        input("density", "", 2721),
        rowLabel("Label10", "Temperature", 2988),
        unit("Label21", "C", 2988),
        input("temperature", "", 2988),
        rowLabel("Label12", "Viscosity", 3255),
        unit("Label23", "cP", 3255),
        input("viscosity", "", 3255),
        rowLabel("Label13", "Specific heats ratio (for vapour only)", 3522),
        input("spheatratio", "", 3522),
        rowLabel("Label14", "Compressibility (for vapour only)", 3789),
        input("compressibility", "", 3789),
        rowLabel("Label15", "Primary element expansion coefficient", 4056).multi(),
        unit("Label24", "/ C", 4056),
        input("exporifice", "0.0000171", 4056),
        label("Label16", "Pipe expansion coefficient", 120, 4323, 2000, 255).in("Frame1"),
        button("Command2", "HELP", 2160, 4320, 855, 255).in("Frame1"),
        unit("Label25", "/ C", 4323),
        input("exppipe", "0.000012", 4323),

        button("Calculate", "Calculate", 5520, 0, 975, 375),
        button("Clear", "Clear", 6840, 0, 975, 375),
        button("Cancel", "Cancel", 8160, 0, 975, 375),

        frame("Frame2", "RESULTS", 5280, 600, 4695, 4695).fg(kRed),
        label("Label28", "UNIT", 2880, 240, 600, 255).in("Frame2").boldFont(),
        label("Label29", "VALUE", 3480, 240, 1095, 255).in("Frame2").boldFont(),
        resLabel("Label30", "Velocity (based on pipe ID)", 540),
        resUnit("Label37", "m/s", 540),
        result("velocity", 540),
        resLabel("Label31", "Reynolds number (based on pipe ID)", 840),
        result("reynoldNo", 840),
        resLabel("Label33", "Discharge coefficient", 1140),
        result("discCoff", 1140),
        resLabel("Label34", "Gas expansion", 1440),
        result("expCoeff", 1440),
        resLabel("Label44", "Thermal expansion", 1740),
        result("expfact", 1740),
        resLabel("Label32", "Beta ratio", 2040),
        result("betaratio", 2040),
        resLabel("Label35", "Orifice diameter", 2340),
        resUnit("Label43", "mm", 2340),
        result("orificedia", 2340),
        resLabel("Label38", "Accuracy, design flown (U95), %", 2640),
        result("uncertain", 2640),
        resLabel("Label53", "Accuracy, minimum flow (U95), %", 2940),
        result("minuncertain", 2940),
        resLabel("Label51", "Pressure drop for minimum flow", 3240),
        resUnit("Label52", "kPa", 3240),
        result("minDrop", 3240),
        resLabel("Label36", "Non-recoverable pressure drop", 3540),
        resUnit("Label39", "kPa", 3540),
        result("nonrecDrop", 3540),
        resLabel("Label45", "Minimum plate thickness", 3840),
        resUnit("Label46", "mm", 3840),
        result("minthk", 3840),
        label("Label41", "Warning", 120, 4080, 1200, 255).in("Frame2"),
        label("Label42", "", 1440, 4080, 2775, 255).in("Frame2"),

        label("Label49", "Notes:", 240, 5520, 900, 255).boldFont().fg(kRed),
        label("Label50", "1.   The flow can be minimum/ maximum and is used to calculate the measurement accuracy.",
              1200, 5520, 8800, 255)
            .fg(kRed),
        label("Label54", "2.  Normal parameters are calculated for design flow.", 1200, 5880, 8800, 255).fg(kRed),
    };
    // The controls calcMenus returns are appended after the form's own controls; only the si and
    // eng members of its argument are set.
    CalcMenuCaptions menus;
    menus.si = "SIUnit";
    menus.eng = "EngUnit";
    append(s.controls, calcMenus(menus));
    // Get Pipe Dia is Command1, HELP is Command2.
    s.tabOrder = {
        "Combo1", "massflow", "minFlow", "Command1", "pipeDia", "pressure", "prDrop", "density", "temperature",
        "viscosity", "spheatratio", "compressibility", "exporifice", "exppipe", "Calculate", "Clear", "Cancel",
        "velocity", "reynoldNo", "discCoff", "expCoeff", "expfact", "betaratio", "orificedia", "uncertain",
        "minuncertain", "minDrop", "nonrecDrop", "minthk", "Command2",
    };
    return s;
}

// Labels swapped by the unit items, each with an SI and an English caption. Label23 reads cP in
// both systems. Label17's caption is what both calculations test to choose the unit system.
const std::vector<UnitCaption>& unitCaptions()
{
    static const std::vector<UnitCaption> t = {
        {"Label17", "kg/h", "lb/h"},        {"Label18", "mm", "in"},   {"Label19", "kPa", "psi"},
        {"Label20", "kg/m\u00b3", "lb/ft\u00b3"}, {"Label21", "C", "F"},     {"Label22", "kPag", "psig"},
        {"Label23", "cP", "cP"},            {"Label24", "/ C", "/ F"}, {"Label25", "/ C", "/ F"},
        {"Label37", "m/s", "ft/s"},         {"Label39", "kPa", "psi"}, {"Label43", "mm", "in"},
        {"Label46", "mm", "in"},            {"Label48", "kg/h", "lb/h"}, {"Label52", "kPa", "psi"},
    };
    return t;
}

// The 12 inputs the data file holds, in file order. The fluid state, tapping type and results are
// not among them.
const DataFileLayout& layout()
{
    static const DataFileLayout l{"fl1",
                                  {"massflow", "minFlow", "pipeDia", "pressure", "prDrop", "density", "temperature",
                                   "viscosity", "spheatratio", "compressibility", "exporifice", "exppipe"},
                                  true,
                                  {}};
    return l;
}

// Copies the combo text into the state label, which the calculations read. Liquid writes "N/A"
// into the two vapour-only boxes and locks them, and Vapour empties and unlocks them. Any other
// text changes only the label.
void pickFluid(Form& f, const char* state, const char* a, const char* b)
{
    f.setText(state, f.text("Combo1"));
    if (f.text(state) == "Liquid") {
        f.setText(a, "N/A");
        f.setText(b, "N/A");
        f.setLocked(a, true);
        f.setLocked(b, true);
    }
    if (f.text(state) == "Vapour") {
        f.setText(a, "");
        f.setText(b, "");
        f.setLocked(a, false);
        f.setLocked(b, false);
    }
}

// Rewrites the captions, then overwrites both expansion coefficients with the defaults for the
// chosen system; all other values stay unconverted. The English defaults are the SI ones per °F,
// for example 0.000012 / 1.8 ≈ 6.7e-6.
void applyUnits(Form& f, bool si)
{
    applyUnitSystem(f, unitCaptions(), si);
    // Expansion coefficients of SS 304 (plate) and carbon steel (pipe).
    f.setFull("exporifice", si ? Num(0.0000171) : Num(9.5e-6));
    f.setFull("exppipe", si ? Num(0.000012) : Num(6.7e-6));
}

// Empties the 10 measured inputs and all 12 results. The expansion coefficients, the fluid and
// type labels, and every lock are left as they are, so a locked liquid "N/A" box becomes empty but
// stays locked.
void clearForm(Form& f)
{
    for (const char* box : {"massflow", "minFlow", "pipeDia", "pressure", "prDrop", "density", "temperature",
                            "viscosity", "spheatratio", "compressibility", "velocity", "reynoldNo", "discCoff",
                            "expCoeff", "expfact", "betaratio", "orificedia", "uncertain", "minuncertain", "minDrop",
                            "nonrecDrop", "minthk"})
        f.setText(box, "");
}

// Prints 33 rows. Rows 2 to 29 go through printRow, with the results banner at 17. The warning and
// notes are placed by hand at y = 1000 + 300(n − 2), so row 30 is at 9400 and row 33 at 10300.
void printOrificeReport(Form& f)
{
    printFlowElementReport(f, "DESIGN OF FLOW ELEMENT", 33, [&f](Sheet& s) {
        auto t = [&f](const char* n) { return f.text(n); };
        printRow(s, 2, "DESCRIPTION", "UNIT", "VALUE");
        // The type and fluid rows print label text set elsewhere on the form, not a box value.
        printRow(s, 3, "Type of flow element", "", t("Label40"));
        printRow(s, 4, "Fluid state", "", t("Label5"));
        printRow(s, 5, t("Label6"), t("Label17"), t("massflow"));
        printRow(s, 6, t("Label47"), t("Label48"), t("minFlow"));
        printRow(s, 7, t("Label7"), t("Label18"), t("pipeDia"));
        printRow(s, 8, t("Label11"), t("Label22"), t("pressure"));
        printRow(s, 9, t("Label8"), t("Label19"), t("prDrop"));
        printRow(s, 10, t("Label9"), t("Label20"), t("density"));
        printRow(s, 11, t("Label10"), t("Label21"), t("temperature"));
        printRow(s, 12, t("Label12"), t("Label23"), t("viscosity"));
        printRow(s, 13, t("Label13"), "", t("spheatratio"));
        printRow(s, 14, t("Label14"), "", t("compressibility"));
        printRow(s, 15, t("Label15"), t("Label24"), t("exporifice"));
        printRow(s, 16, t("Label16"), t("Label25"), t("exppipe"));
        printResultsBanner(s, 17);
        printRow(s, 18, t("Label30"), t("Label37"), t("velocity"));
        printRow(s, 19, t("Label31"), "", t("reynoldNo"));
        printRow(s, 20, t("Label33"), "", t("discCoff"));
        printRow(s, 21, t("Label34"), "", t("expCoeff"));
        printRow(s, 22, t("Label44"), "", t("expfact"));
        printRow(s, 23, t("Label32"), "", t("betaratio"));
        printRow(s, 24, t("Label35"), t("Label43"), t("orificedia"));
        printRow(s, 25, t("Label38"), "", t("uncertain"));
        printRow(s, 26, t("Label53"), "", t("minuncertain"));
        printRow(s, 27, t("Label51"), t("Label52"), t("minDrop"));
        printRow(s, 28, t("Label36"), t("Label39"), t("nonrecDrop"));
        printRow(s, 29, t("Label45"), t("Label46"), t("minthk"));
        // Warning row: the caption and the (always empty) warning text.
        s.at(0, 9400);
        // The warning text goes at Tab(60), the unit column, not at the value column printRow
        // would use.
        s.tab(3).number(30).tab(15).text(t("Label41")).tab(60).text(t("Label42"));
        s.newLine();
        // A note row prints only its number and text.
        auto note = [&s](int row, double y, const std::string& text) {
            s.at(0, y);
            s.tab(3).number(row).tab(15).text(text);
            s.newLine();
        };
        note(31, 9700, "Notes:");
        note(32, 10000, t("Label50"));
        note(33, 10300, t("Label54"));
    });
}

}  // namespace

// Sizes the orifice from the inputs, then fills every result box. Values written with setFull are
// read back with f.num, so later steps and calculateAccuracy take them from the boxes rather than
// from locals.
void calculateOrificePlate(Form& f)
{
    // 1. Unit system from the design-flow caption.
    const bool si = f.text("Label17") == "kg/h";
    const Num pi(uf::Pi5);
    // Inputs are in the caption units: kg/h, mm, kg/m³ and kPa in SI; lb/h, in, lb/ft³ and psi in
    // English.
    const Num qm = f.num("massflow");
    const Num d = f.num("pipeDia");
    const Num rho = f.num("density");
    const Num dp = f.num("prDrop");
    // 2. Absolute inlet pressure.
    Num p1;
    set(p1, f.num("pressure") + Num(si ? uf::AtmKpa : uf::AtmPsi));
    // 3. Flow parameter A = C e b^2 / sqrt(1 - b^4) that the design flow needs.
    Num a;
    // a is the flow parameter the design flow needs. The English branch first turns the psi
    // differential into inches of water.
    if (si) {
        set(a, qm / (Num(0.1264467) * pow(d, Num(2)) * sqrt(rho) * sqrt(dp)));
    } else {
        Num h;  // inches of water: psi -> inHg -> inH2O
        set(h, dp * Num(2.036021) * Num(13.57));
        set(a, qm / (Num(358.9268) * pow(d, Num(2)) * sqrt(rho) * sqrt(h)));
    }
    // 4. Velocity and Reynolds number in the pipe; Re is rounded when written.
    Num q, area, v, re;
    set(q, qm / rho);
    // Pipe area from the bore: mm/1000 gives m², and in/12 gives ft². Dividing the hourly volume
    // by the area and by 3600 gives m/s or ft/s.
    if (si)
        set(area, pi / Num(4) * pow(d / Num(1000), Num(2)));
    else
        set(area, pi / Num(4) * pow(d / Num(12), Num(2)));
    set(v, q / area / Num(3600));
    // In SI the mm of the diameter and the cP of the viscosity each carry 10⁻³, so they cancel. In
    // English the diameter goes to ft and the viscosity to lb/(ft·s).
    if (si)
        set(re, d * v * rho / f.num("viscosity"));
    else
        set(re, d / Num(12) * v * rho / (Num(uf::LbFtSPerCp) * f.num("viscosity")));
    // Re is written with no decimals and read back below. The rounded number, not re, therefore
    // sets the starting beta and goes into the Stolz coefficient.
    f.show("reynoldNo", re, "0");
    // 5. Tapping arrangement.
    const std::string type = f.text("Label26");
    // Label26 must read Type1, Type2 or Type3. Any other text leaves tapping empty and skips the
    // loop, and steps 8 to 12 then use whatever betaratio, orificedia and discCoff already hold.
    std::optional<correlations::Tapping> tapping;
    if (type == "Type1") tapping = correlations::Tapping::Corner;
    if (type == "Type2") tapping = correlations::Tapping::Flange;
    if (type == "Type3") tapping = correlations::Tapping::DAndHalfD;
    if (tapping) {
        // 6. Starting estimate of the diameter ratio.
        const Num reShown = f.num("reynoldNo");
        Num beta, next;
        // Below Re 200000, 0.06 is added to 0.6/a. With a = 0.6 and a higher Re, beta starts at
        // 2^−0.25 ≈ 0.841.
        if (when(reShown < Num(200000)))
            set(beta, pow(Num(1) + pow(Num(0.6) / a + Num(0.06), Num(2)), Num(-0.25)));
        else
            set(beta, pow(Num(1) + pow(Num(0.6) / a, Num(2)), Num(-0.25)));
        // 7. Damped iteration on beta; C, e and Fa go through their boxes.
        const Num tref(si ? 20 : 68);
        // pass starts at 1 and is raised before the test, so the loop ends after at most 49
        // passes.
        int pass = 1;
        for (;;) {
            // The coefficient for this beta uses the rounded Re and the tapping, and is stored
            // before the expansion terms are formed.
            f.setFull("discCoff", correlations::stolzDischargeCoefficient(beta, reShown, *tapping, d, si));
            const Num b4 = pow(beta, Num(4));
            // A liquid takes e = 1. Any other state text uses the gas formula with the absolute
            // pressure p1.
            if (f.text("Label5") == "Liquid")
                f.setFull("expCoeff", Num(1));
            else
                f.setFull("expCoeff",
                          Num(1) - (Num(0.41) + Num(0.35) * b4) * dp / (f.num("spheatratio") * p1));
            // Thermal factor Fa, built from the plate and pipe coefficients and the temperature
            // above tref; it divides a below.
            f.setFull("expfact", Num(1) + (Num(2) / (Num(1) - b4)) *
                                              (f.num("exporifice") - b4 * f.num("exppipe")) *
                                              (f.num("temperature") - tref));
            // a2 corrects a for thermal expansion, and next is the beta that C, e and a2 give.
            Num a2;
            set(a2, a / f.num("expfact"));
            set(next, pow(Num(1) + pow(f.num("expCoeff") * f.num("discCoff") / a2, Num(2)), Num(-0.25)));
            ++pass;
            // Ends when two estimates agree within 0.0001 or on the last pass, and stores their
            // mean. orificedia is then the bore times beta, in the bore's mm or in.
            if (when(abs(beta - next) < Num(0.0001)) || pass == 50) {
                f.setFull("betaratio", (beta + next) / Num(2));
                f.setFull("orificedia", d * f.num("betaratio"));
                break;
            }
            set(beta, (beta + next) / Num(2));
        }
    }
    // 8. Non-recoverable pressure drop; the term is (1 - C), as designed.
    {
        const Num b = f.num("betaratio");
        const Num c = f.num("discCoff");
        Num s;
        set(s, sqrt(Num(1) - pow(b, Num(4)) * (Num(1) - c)));
        // The drop is a fraction of dp. With b = 0, s is 1 and the fraction is 1, so the whole of
        // dp is lost.
        f.setFull("nonrecDrop", (s - c * pow(b, Num(2))) / (s + c * pow(b, Num(2))) * dp);
    }
    // 9. Pressure drop at the minimum flow.
    f.setFull("minDrop", pow(f.num("minFlow") / qm, Num(2)) * dp);
    // 10. Minimum plate thickness by pipe size.
    f.setFull("minthk", correlations::orificePlateThickness(d, si));
    // 11. Accuracy at design and minimum flow.
    calculateAccuracy(f);
    // 12. Display.
    f.showFixed("velocity", v, "0.00");
    // Reads each box back and rewrites it with a fixed number of decimals; velocity is shown from
    // the local v.
    auto fixed = [&f](const char* box, const char* pattern) { f.showFixed(box, f.num(box), pattern); };
    fixed("discCoff", "0.00000");
    fixed("expfact", "0.00000");
    fixed("expCoeff", "0.00000");
    fixed("betaratio", "0.0000");
    fixed("orificedia", "0.000");
    f.reformat("nonrecDrop", "0.000");
    fixed("uncertain", "0.0000");
    fixed("minuncertain", "0.0000");
    fixed("minDrop", "0.000");
}

// Estimates the 95 % uncertainty of the measured flow by stepping one input at a time. It reads
// orificedia, discCoff and minDrop from their boxes, so it needs calculateOrificePlate to have
// filled them. It works in SI whatever the captions show.
void calculateAccuracy(Form& f)
{
    const bool si = f.text("Label17") == "kg/h";
    const double pi = uf::Pi5;
    // 1. Inputs in SI: m, degC, kg/m3, Pa, per degC, kPag.
    Num dPipe, dOrifice, t, rho, dp, dpMin, alpha, p;
    const Num c = f.num("discCoff");
    const Num kappa = f.num("spheatratio");
    // SI converts mm to m and kPa to Pa. English converts in to mm to m and °F to °C, and
    // multiplies the per-°F plate coefficient by 1.8 to get it per °C.
    if (si) {
        set(dPipe, f.num("pipeDia") / Num(1000));
        set(dOrifice, f.num("orificedia") / Num(1000));
        set(t, f.num("temperature"));
        set(rho, f.num("density"));
        set(dp, f.num("prDrop") * Num(1000));
        set(dpMin, f.num("minDrop") * Num(1000));
        set(alpha, f.num("exporifice"));
        set(p, f.num("pressure"));
    } else {
        set(dPipe, f.num("pipeDia") * Num(uf::MmPerIn) / Num(1000));
        set(dOrifice, f.num("orificedia") * Num(uf::MmPerIn) / Num(1000));
        set(t, (f.num("temperature") - Num(32)) / Num(1.8));
        set(rho, f.num("density") * Num(uf::KgM3PerLbFt3));
        set(dp, f.num("prDrop") * Num(uf::KpaPerPsiD) * Num(1000));
        set(dpMin, f.num("minDrop") * Num(uf::KpaPerPsiD) * Num(1000));
        set(alpha, f.num("exporifice") * Num(1.8));
        set(p, f.num("pressure") * Num(uf::KpaPerPsiD));
    }
    // 2. Diameter ratios, nominal and with each diameter stepped.
    Num beta, betaD, betaDo;
    set(beta, dOrifice / dPipe);
    set(betaD, dOrifice / (dPipe + Num(0.0001)));
    set(betaDo, (dOrifice + Num(0.0001)) / dPipe);
    // 3. Thermal expansion factors.
    Num fac, facR, facT, facA;
    set(fac, Num(1) + Num(2) * alpha * (t - Num(20)));
    set(facR, Num(1) + Num(2) * alpha * (t - Num(20.2)));
    set(facT, Num(1) + Num(2) * alpha * (t + Num(0.2) - Num(20)));
    set(facA, Num(1) + Num(2) * (alpha + Num(1e-06)) * (t - Num(20)));
    // 4. Expansibility, all from the design differential.
    // A factor that fails counts 0, so the flows fail and the boxes keep
    // their text.
    Num e0, eD, eDo, eP;
    // Any state other than Vapour, Liquid included, sets all four expansibilities to 1.
    if (f.text("Label5") != "Vapour") {
        e0 = eD = eDo = eP = Num(1);
    } else {
        // e takes the differential in Pa and uses it in kPa to match p. eD and eDo use the stepped
        // betas, and eP uses the differential raised by 5 Pa, the same step sP takes.
        auto e = [&](Num b, Num x) {
            return Num(1) - (Num(0.41) + Num(0.35) * pow(b, Num(4))) * (x / Num(1000)) / kappa / p;
        };
        set(e0, e(beta, dp));
        set(eD, e(betaD, dp));
        set(eDo, e(betaDo, dp));
        set(eP, e(beta, dp + Num(5)));
    }
    // 5. Mass flow, kg/s.
    auto flow = [pi](Num cx, Num b, Num dx, Num rx, Num x, Num fx, Num ex) {
        // Mass flow in kg/s with SI inputs: C/√(1 − β⁴) · π/4 · d² · √(2ρΔp) · F · ε.
        return cx / sqrt(Num(1) - pow(b, Num(4))) * Num(pi) / Num(4) * pow(dx, Num(2)) * sqrt(Num(2) * rx * x) * fx *
               ex;
    };
    // 6, 7. Sensitivities by forward steps and the expanded uncertainty.
    auto u95 = [&](Num x, const char* box) {
        // Each sensitivity is the change in flow divided by its step. The steps are 0.0001 m on
        // either diameter (through betaD and betaDo), 0.2 °C on the temperature or the reference,
        // 1 kg/m³ on density (hence no division), 5 Pa on the differential, 1e-6 on the
        // coefficient and 0.001 on C.
        Num q0, sD, sd, sT, sR, sRho, sP, sA, sC, sum;
        set(q0, flow(c, beta, dOrifice, rho, x, fac, e0));
        set(sD, abs(flow(c, betaD, dOrifice, rho, x, fac, eD) - q0) / Num(0.0001));
        set(sd, abs(flow(c, betaDo, dOrifice + Num(0.0001), rho, x, fac, eDo) - q0) / Num(0.0001));
        set(sT, abs(flow(c, beta, dOrifice, rho, x, facT, e0) - q0) / Num(0.2));
        set(sR, abs(flow(c, beta, dOrifice, rho, x, facR, e0) - q0) / Num(0.2));
        set(sRho, abs(flow(c, beta, dOrifice, rho + Num(1), x, fac, e0) - q0));
        set(sP, abs(flow(c, beta, dOrifice, rho, x + Num(5), fac, eP) - q0) / Num(5));
        set(sA, abs(q0 - flow(c, beta, dOrifice, rho, x, facA, e0)) / Num(1e-06));
        set(sC, abs(flow(c + Num(0.001), beta, dOrifice, rho, x, fac, e0) - q0) / Num(0.001));
        // Combines 0.25 % and 0.58 % of x with a fixed 2.9 Pa in quadrature. At x = 25000 Pa this
        // gives √(62.5² + 2.9² + 145²) ≈ 157.9 Pa.
        Num u;  // standard uncertainty of the differential, Pa
        set(u, sqrt(pow(Num(0.0025) * x, Num(2)) + pow(Num(2.9), Num(2)) + pow(Num(0.0058) * x, Num(2))));
        set(sum, pow(Num(8e-06) * sD, Num(2)) + pow(Num(8e-06) * sd, Num(2)) + pow(Num(0.59) * sT, Num(2)) +
                     pow(Num(0.01) * rho * sRho, Num(2)) + pow(u * sP, Num(2)) + pow(Num(0.0025) * c * sC, Num(2)) +
                     pow(Num(7.8e-07) * sA, Num(2)) + pow(Num(1.15) * sR, Num(2)));
        // The sum squares each sensitivity times its input's uncertainty. U95 is twice the root of
        // that sum, as a percentage of the nominal flow q0.
        f.setFull(box, Num(2) * sqrt(sum) * Num(100) / q0);
    };
    u95(dp, "uncertain");
    // The second call reruns every sensitivity at the minimum-flow drop and writes minuncertain.
    u95(dpMin, "minuncertain");
}

// Creates Form2 and wires its events. Each handler captures the raw pointer f, taken before the
// unique_ptr is returned; moving the unique_ptr leaves the Form where it is, so the pointer stays
// valid.
std::unique_ptr<Form> makeOrificePlateForm(Program& program)
{
    auto form = std::make_unique<Form>(program, orificeSpec());
    Form* f = form.get();
    // On load the combo gets its two items; its text starts as "Vapour" from the spec.
    f->onLoad([f] {
        f->addItem("Combo1", "Liquid");
        f->addItem("Combo1", "Vapour");
    });
    // Picking a fluid updates Label5 and the two vapour-only boxes.
    f->onClick("Combo1", [f] { pickFluid(*f, "Label5", "spheatratio", "compressibility"); });
    f->onClick("Clear", [f] { clearForm(*f); });
    f->onClick("CSIUnit", [f] { applyUnits(*f, true); });
    f->onClick("CEngUnit", [f] { applyUnits(*f, false); });
    f->onClick("Cancel", [f] { returnToIntro(*f); });
    f->onClick("CExit", [f] { returnToMain(*f); });
    // The dialog is passed true when the design-flow caption shows English units.
    f->onClick("Command1", [f] { dialogs::openPipeSizeDialog(f->program(), f->text("Label17") == "lb/h"); });
    // HELP opens the Expansion form.
    f->onClick("Command2", [f] { f->program().show("Expansion"); });
    f->onClick("Calculate", [f] { calculateOrificePlate(*f); });
    // Open and Save share the same 12-box layout.
    f->onClick("COpen", [f] { openDataFile(*f, layout()); });
    f->onClick("CSave", [f] { saveDataFile(*f, layout()); });
    f->onClick("CPrint", [f] { printOrificeReport(*f); });
    return form;
}

}  // namespace flow_element
