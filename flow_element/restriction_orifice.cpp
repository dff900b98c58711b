// Form3: restriction-orifice sizing for critical and sub-critical vapour
// flow and for liquid, with the ASME B31.3 blank thickness.
#include "correlations/flow_element.h"
#include "dialogs/pipe_size_dialog.h"
#include "flow_element/forms.h"
#include "flow_element/restriction_orifice.h"
#include "shell/core/common.h"
#include "shell/core/datafile.h"
#include "shell/core/numtext.h"
#include "shell/core/units.h"

namespace flow_element {

using namespace shell;
namespace uf = UnitFactors;

namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

// Lays out Form3 with inputs in Frame1 and results in Frame2. The helpers fix the x columns
// (caption 120, unit 3360, value 4320 in Frame1) so that each row shares one y.
FormSpec restrictionSpec()
{
    FormSpec s;
    s.name = "Form3";
    s.caption = "Design of Restriction Orifice - Rev B";
    s.kind = WindowKind::Child;
    s.width = 11400;
    s.height = 6315;

    auto rowLabel = [](std::string name, std::string caption, int y, int w = 3000) {
        return label(std::move(name), std::move(caption), 120, y, w, 255).in("Frame1");
    };
    auto unit = [](std::string name, std::string caption, int y) {
        return label(std::move(name), std::move(caption), 3360, y, 800, 255).in("Frame1");
    };
    auto input = [](std::string name, int y) { return textBox(std::move(name), "", 4320, y, 975, 285).in("Frame1"); };
    // Preset boxes are orange and start with defaults. applyUnits rewrites exporifice, exppipe and
    // stress, but leaves groove and quality as typed.
    auto preset = [](std::string name, std::string text, int y) {
        return textBox(std::move(name), std::move(text), 4320, y, 975, 285).bg(LightOrange).in("Frame1");
    };
    auto resLabel = [](std::string name, std::string caption, int y) {
        return label(std::move(name), std::move(caption), 120, y, 2700, 255).in("Frame2");
    };
    auto resUnit = [](std::string name, std::string caption, int y) {
        return label(std::move(name), std::move(caption), 2880, y, 800, 255).in("Frame2");
    };
    auto result = [](std::string name, int y) { return resultBox(std::move(name), 3840, y, 1215, 285).in("Frame2"); };

    // From pipeDia down, the rows step 267 in y, against 300 for the rows above.
    s.controls = {
        frame("Frame1", "INPUT DETAILS", 120, 120, 5415, 5895).fg(kRed),
        label("Label1", "TYPE OF DESIGN", 120, 240, 1800, 255).in("Frame1").boldFont(),
        label("Label2", "Restriction Orifice", 2040, 240, 2500, 255).in("Frame1"),
        label("Label3", "Fluid state", 120, 600, 1000, 255).in("Frame1"),
        comboBox("Combo1", "Vapour", 1200, 600, 1100, 315).in("Frame1"),
        label("Label4", "Vapour", 2400, 600, 1100, 255).in("Frame1"),
        label("Label5", "DESCRIPTION", 120, 1140, 1800, 255).in("Frame1").boldFont(),
        label("Label6", "UNIT", 3360, 1140, 800, 255).in("Frame1").boldFont(),
        label("Label7", "VALUE", 4320, 1140, 900, 255).in("Frame1").boldFont(),
        rowLabel("Label8", "Design flow", 1500),
        unit("Label17", "kg/h", 1500),
        input("massflow", 1500),
        rowLabel("Label9", "Inlet pressure", 1800),
        unit("Label18", "kPag", 1800),
        input("inpressure", 1800),
        rowLabel("Label10", "Outlet pressure", 2100),
        unit("Label19", "kPag", 2100),
        input("outpressure", 2100),
        rowLabel("Label11", "Pipe ID", 2400, 1200),
        button("Command1", "Get Pipe Dia", 1440, 2400 - 30, 1455, 315).in("Frame1"),
        unit("Label20", "mm", 2400),
        textBox("pipeDia", "", 4320, 2400, 975, 285).bg(LightOrange).in("Frame1"),
        rowLabel("Label16", "Density ", 2667),
        unit("Label21", "kg/m\u00b3", 2667),
        input("density", 2667),
        rowLabel("Label13", "Temperature", 2934),
        unit("Label22", "\u00b0C", 2934),
        input("temperature", 2934),
        rowLabel("Label28", "Viscosity", 3201),
        unit("Label27", "cP", 3201),
        input("viscosity", 3201),
        rowLabel("Label14", "Ratio of specific heats (for vapour only)", 3468, 3200),
        input("spheatratio", 3468),
        rowLabel("Label15", "Compressibility (for vapour only)", 3735),
        input("compressibility", 3735),
        rowLabel("Label23", "Primary element expansion coefficient", 4002, 3200),
        unit("Label25", "/ C", 4002),
        preset("exporifice", "0.0000171", 4002),
        rowLabel("Label24", "Pipe expansion coefficient", 4269),
        unit("Label26", "/ C", 4269),
        preset("exppipe", "0.000012", 4269),
        rowLabel("Label42", "Material stress value", 4536, 2000),
        unit("Label49", "kPag", 4536),
        preset("stress", "137900", 4536),
        rowLabel("Label43", "Gasket diameter, dg", 4800, 2000),
        button("Command2", "Get Values", 2160, 4800, 1095, 285).in("Frame1"),
        unit("Label50", "mm", 4800),
        input("gasket1", 4800),
        rowLabel("Label44", "Groove depth, E (Note 1)", 5067),
        unit("Label51", "mm", 5067),
        preset("groove", "0", 5067),
        rowLabel("Label45", "Quality factor (Note 2)", 5334),
        preset("quality", "1", 5334),

        button("Calculate", "Calculate", 6240, 120, 1095, 375),
        button("Clear", "Clear", 7560, 120, 1095, 375),
        button("Cancel", "Cancel", 8760, 120, 1095, 375),

        frame("Frame2", "RESULTS", 5640, 960, 5175, 3135).fg(kRed),
        label("Label39", "DESCRIPTION", 120, 240, 2000, 255).in("Frame2").boldFont(),
        label("Label40", "UNIT", 2880, 240, 800, 255).in("Frame2").boldFont(),
        label("Label41", "VALUE", 3840, 240, 1215, 255).in("Frame2").boldFont(),
        resLabel("Label29", "Discharge coefficient", 600),
        result("discCoff", 600),
        resLabel("Label30", "Gas expansion", 930),
        result("expCoeff", 930),
        resLabel("Label31", "Thermal expansion", 1260),
        result("expfact", 1260),
        resLabel("Label32", "Beta ratio", 1590),
        result("betaratio", 1590),
        resLabel("Label33", "Orifice diameter", 1920),
        resUnit("Label37", "mm", 1920),
        result("orificedia", 1920),
        resLabel("Label34", "Minimum plate thickness (Note 3)", 2250),
        resUnit("Label38", "mm", 2250),
        result("minthk", 2250),
        resLabel("Label52", "Critical pressure", 2580),
        resUnit("Label53", "kPag", 2580),
        result("critpressure", 2580),
        resLabel("Label35", "Type of flow", 2850),
        label("Label36", "", 2880, 2850, 2175, 255).in("Frame2"),

        label("Label46", "Notes:", 5760, 4200, 1000, 255).boldFont().fg(kRed),
        label("Label47",
              "1.  Value of groove depth only applicable to ring joints.  Any corrosion allowance can be added to "
              "this value",
              5760, 4560, 5415, 495)
            .fg(kBlue),
        label("Label48", "2.  Details are available in Table-1A or Table-1B of ASME B31.3", 5760, 5040, 5415, 255)
            .fg(kBlue),
        label("Label12",
              "3. Minimum plate thickness is calculated based on inlet pressure and is applicable for high "
              "differential pressure.  For low differential pressure use flow element calculation . ",
              5760, 5400, 5415, 735)
            .fg(kBlue),
    };
    append(s.controls, calcMenus());
    // Get Pipe Dia is Command1, Get Values is Command2.
    s.tabOrder = {
        "Combo1", "massflow", "inpressure", "outpressure", "Command1", "pipeDia", "density", "temperature",
        "viscosity", "spheatratio", "compressibility", "exporifice", "exppipe", "stress", "Command2", "gasket1",
        "groove", "quality", "Calculate", "Clear", "Cancel",
        "discCoff", "expCoeff", "expfact", "betaratio", "orificedia", "minthk", "critpressure",
    };
    return s;
}

// Each entry gives a label and its SI and engineering captions. Viscosity stays in cP in both
// systems.
const std::vector<UnitCaption>& unitCaptions()
{
    static const std::vector<UnitCaption> t = {
        {"Label17", "kg/h", "lb/h"},   {"Label18", "kPag", "psig"},  {"Label19", "kPag", "psig"},
        {"Label20", "mm", "in"},       {"Label21", "kg/m\u00b3", "lb/ft\u00b3"},
        {"Label22", "\u00b0C", "\u00b0F"}, {"Label27", "cP", "cP"},  {"Label25", "/ C", "/ F"},
        {"Label26", "/ C", "/ F"},     {"Label37", "mm", "in"},      {"Label38", "mm", "in"},
    };
    return t;
}

// These captions are set by applyUnits directly with setText, after the preset values, rather than
// through applyUnitSystem.
const std::vector<UnitCaption>& lateCaptions()
{
    static const std::vector<UnitCaption> t = {
        {"Label49", "kPag", "psig"}, {"Label50", "mm", "in"}, {"Label51", "mm", "in"}, {"Label53", "kPag", "psig"}};
    return t;
}

// Saved files carry the tag "fl2" and the fifteen input boxes in this order. The fluid combo and
// the result boxes are not listed.
const DataFileLayout& layout()
{
    static const DataFileLayout l{"fl2",
                                  {"massflow", "inpressure", "outpressure", "pipeDia", "density", "temperature",
                                   "viscosity", "spheatratio", "compressibility", "exporifice", "exppipe", "stress",
                                   "gasket1", "groove", "quality"},
                                  true,
                                  {}};
    return l;
}

// Switching units only changes captions and replaces three presets with the defaults of the new
// system. Any edits to those boxes are lost, and the other inputs are not converted.
void applyUnits(Form& f, bool si)
{
    applyUnitSystem(f, unitCaptions(), si);
    f.setFull("exporifice", si ? Num(0.0000171) : Num(9.5e-6));
    f.setFull("exppipe", si ? Num(0.000012) : Num(6.7e-6));
    f.setFull("stress", si ? Num(137900) : Num(20000));
    for (const auto& c : lateCaptions()) f.setText(c.label, si ? c.si : c.eng);
}

// Label4 mirrors the combo, and the calculation reads Label4, not Combo1. Liquid writes N/A and
// locks the two vapour-only boxes. Vapour empties and unlocks them. Any other text leaves them as
// they were.
void pickFluid(Form& f)
{
    f.setText("Label4", f.text("Combo1"));
    if (f.text("Label4") == "Liquid") {
        f.setText("spheatratio", "N/A");
        f.setText("compressibility", "N/A");
        f.setLocked("spheatratio", true);
        f.setLocked("compressibility", true);
    }
    if (f.text("Label4") == "Vapour") {
        f.setText("spheatratio", "");
        f.setText("compressibility", "");
        f.setLocked("spheatratio", false);
        f.setLocked("compressibility", false);
    }
}

// Clears inputs and results but not the presets exporifice, exppipe, stress, groove and quality,
// nor the type-of-flow text in Label36.
void clearForm(Form& f)
{
    for (const char* box : {"massflow", "inpressure", "outpressure", "pipeDia", "density", "temperature",
                            "spheatratio", "viscosity", "compressibility", "gasket1", "discCoff", "expCoeff",
                            "expfact", "betaratio", "orificedia", "minthk", "critpressure"})
        f.setText(box, "");
}

// Prints 27 rows. The orifice diameter and plate thickness rows take their unit captions from
// Label50 and Label51, which applyUnits switches together with Label37 and Label38.
void printRestrictionReport(Form& f)
{
    printFlowElementReport(f, "DESIGN OF RESTRICTION ORIFICE", 27, [&f](Sheet& s) {
        auto t = [&f](const char* n) { return f.text(n); };
        printRow(s, 2, "DESCRIPTION", "UNIT", "VALUE");
        printRow(s, 3, "Fluid state", "", t("Label4"));
        printRow(s, 4, t("Label8"), t("Label17"), t("massflow"));
        printRow(s, 5, t("Label9"), t("Label18"), t("inpressure"));
        printRow(s, 6, t("Label10"), t("Label19"), t("outpressure"));
        printRow(s, 7, t("Label11"), t("Label20"), t("pipeDia"));
        printRow(s, 8, t("Label16"), t("Label21"), t("density"));
        printRow(s, 9, t("Label13"), t("Label22"), t("temperature"));
        printRow(s, 10, t("Label28"), t("Label27"), t("viscosity"));
        printRow(s, 11, t("Label14"), "", t("spheatratio"));
        printRow(s, 12, t("Label15"), "", t("compressibility"));
        printRow(s, 13, t("Label23"), t("Label25"), t("exporifice"));
        printRow(s, 14, t("Label24"), t("Label26"), t("exppipe"));
        printRow(s, 15, t("Label42"), t("Label49"), t("stress"));
        printRow(s, 16, t("Label43"), t("Label50"), t("gasket1"));
        printRow(s, 17, "Groove depth (E)", t("Label51"), t("groove"));
        printRow(s, 18, "Quality factor", "", t("quality"));
        printResultsBanner(s, 19);
        printRow(s, 20, t("Label29"), "", t("discCoff"));
        printRow(s, 21, t("Label30"), "", t("expCoeff"));
        printRow(s, 22, t("Label31"), "", t("expfact"));
        printRow(s, 23, t("Label32"), "", t("betaratio"));
        printRow(s, 24, t("Label33"), t("Label50"), t("orificedia"));
        printRow(s, 25, "Minimum plate thickness", t("Label51"), t("minthk"));
        printRow(s, 26, t("Label52"), t("Label53"), t("critpressure"));
        printRow(s, 27, t("Label35"), "", t("Label36"));
    });
}

}  // namespace

void calculateRestrictionOrifice(Form& f)
{
    // The unit system is inferred from the flow caption, so it follows the last unit switch.
    const bool si = f.text("Label17") == "kg/h";
    const bool vapour = f.text("Label4") == "Vapour";
    const Num pi(uf::Pi5);
    // Pressures are entered as gauge values. p1 is the absolute inlet pressure, set only on the
    // vapour path, and only vapour formulas read it.
    const Num atm(si ? uf::AtmKpa : uf::AtmPsi);
    const Num w = f.num("massflow");
    const Num p1g = f.num("inpressure");
    const Num p2 = f.num("outpressure");
    const Num d = f.num("pipeDia");
    const Num rho = f.num("density");
    const Num k = f.num("spheatratio");
    Num flowTerm, p1, dp;
    // flowTerm divides the mass flow by d², √ρ and √Δp times a constant. In engineering units, Δp
    // is first turned into the head h with two factors.
    auto formFlowTerm = [&] {
        set(dp, p1g - p2);
        if (si) {
            set(flowTerm, w / (Num(0.1264467) * pow(d, Num(2)) * sqrt(rho) * sqrt(dp)));
        } else {
            Num h;  // inches of water
            set(h, dp * Num(2.036021) * Num(13.57));
            set(flowTerm, w / (Num(358.9268) * pow(d, Num(2)) * sqrt(rho) * sqrt(h)));
        }
    };
    // 1. Flow term, and for vapour the critical pressure and type of flow.
    if (vapour) {
        set(p1, p1g + atm);
        formFlowTerm();
        // Critical pressure ratio; k = 1 fails and leaves the box as it was.
        f.show("critpressure", p1 * pow(Num(2) / (k + Num(1)), k / (k - Num(1))) - atm, "0.0");
        // The comparison reads the critical pressure back from its box, after show has written it.
        if (when(f.num("critpressure") < p2))
            f.setText("Label36", "The flow is non-critical");
        else
            f.setText("Label36", "The flow is critical");
    } else {
        // For liquid the critpressure box is not written, so steps 4 and 8 read whatever it
        // already holds.
        f.setText("Label36", "N/A");
        formFlowTerm();
    }
    // 2. Reynolds number in the pipe, unrounded.
    Num q, area, v, re;
    set(q, w / rho);
    if (si)
        set(area, pi / Num(4) * pow(d / Num(1000), Num(2)));
    else
        set(area, pi / Num(4) * pow(d / Num(12), Num(2)));
    set(v, q / area / Num(3600));
    // In SI, d in mm over viscosity in cP equals d in m over Pa·s, since both carry a factor of
    // 1000.
    if (si)
        set(re, d * v * rho / f.num("viscosity"));
    else
        set(re, d / Num(12) * v * rho / (f.num("viscosity") * Num(uf::LbFtSPerCp)));
    // 3. Start value of the beta ratio.
    Num beta, next;
    // Below Re 200000 the start value adds 0.06. With flowTerm = 0.6 this gives (1 + 1.06²)^−0.25
    // ≈ 0.828, against (1 + 1)^−0.25 ≈ 0.841 without it.
    if (when(re < Num(200000)))
        set(beta, pow(Num(1) + pow(Num(0.6) / flowTerm + Num(0.06), Num(2)), Num(-0.25)));
    else
        set(beta, pow(Num(1) + pow(Num(0.6) / flowTerm, Num(2)), Num(-0.25)));
    // 4. Critical vapour flow in one pass; everything else by iteration.
    if (vapour && when(f.num("critpressure") > p2)) {
        // 5. Critical flow with a fixed discharge coefficient.
        const Num c(0.83932);
        // The one-pass branch computes neither expansion factor. Step 8 blanks their boxes for
        // this case.
        f.setFull("discCoff", c);
        Num tAbs, mw, sg, y, x, d0;
        set(tAbs, f.num("temperature") + Num(si ? uf::KelvinOffset : uf::RankineOffset));
        const Num z = f.num("compressibility");
        if (si)
            set(mw, rho * Num(22.4) * Num(uf::AtmKpa) * tAbs * z / (Num(uf::KelvinOffset) * p1));
        else
            set(mw, rho * Num(359) * Num(uf::AtmPsi) * tAbs * z / (Num(uf::RankineIce) * p1));
        set(sg, mw / Num(28.96));  // molecular weight of air
        set(y, pow(Num(2) / (k + Num(1)), (k + Num(1)) / (k - Num(1))));
        set(x, p1 * sqrt((k / z) * y) * sqrt(sg / tAbs));
        const Num nc(si ? 0.1668762 : 2195.591);
        set(d0, sqrt(w / (nc * c) / x));
        // The beta box is written and then read back as b, which corrects the bare diameter d0 by
        // √(1 + (k/2)·y·b⁴).
        f.setFull("betaratio", d0 / d);
        const Num b = f.num("betaratio");
        f.setFull("orificedia", d0 / sqrt(Num(1) + (k / Num(2)) * y * pow(b, Num(4))));
    } else {
        // 6. Damped iteration with the corner-tap discharge coefficient.
        const Num tref(si ? 20 : 68);
        // pass starts at 1 and is raised before the test, so the body runs at most 49 times.
        int pass = 1;
        for (;;) {
            // Each pass takes Cd for the current beta, then the vapour expansion factor using
            // Δp/(k·p1), then the thermal factor relative to 20 °C or 68 °F. Together they give
            // the next beta. The boxes are read back with f.num, so they must hold full values
            // here.
            f.setFull("discCoff",
                      correlations::stolzDischargeCoefficient(beta, re, correlations::Tapping::Corner, d, si));
            const Num b4 = pow(beta, Num(4));
            if (vapour)
                f.setFull("expCoeff", Num(1) - (Num(0.41) + Num(0.35) * b4) * dp / (k * p1));
            else
                f.setFull("expCoeff", Num(1));
            f.setFull("expfact", Num(1) + Num(2) * (f.num("temperature") - tref) *
                                              (f.num("exporifice") - b4 * f.num("exppipe")) / (Num(1) - b4));
            Num f2;
            set(f2, flowTerm / f.num("expfact"));
            set(next, pow(Num(1) + pow(f.num("discCoff") * f.num("expCoeff") / f2, Num(2)), Num(-0.25)));
            ++pass;
            // The loop stops when beta moves less than 0.0001 or at pass 50. Otherwise beta
            // becomes the midpoint of old and new, halving each step.
            if (when(abs(next - beta) < Num(0.0001)) || pass == 50) break;
            set(beta, (beta + next) / Num(2));
        }
        // The reported beta is the midpoint of the last two values, not next itself.
        f.setFull("betaratio", (beta + next) / Num(2));
        f.setFull("orificedia", d * f.num("betaratio"));
    }
    // 7. Minimum plate thickness: table by pipe size or ASME B31.3 blank.
    {
        // The minimum plate thickness is the larger of the pipe-size table value and
        // dg·√(3P/(16·S·E)) + groove, using gauge inlet pressure. For dg = 100, P = 1000, S =
        // 137900 and E = 1, the formula gives about 3.687.
        const Num table = correlations::orificePlateThickness(d, si);
        Num t;
        set(t, f.num("gasket1") * sqrt(Num(3) * p1g / (Num(16) * f.num("stress") * f.num("quality"))) +
                   f.num("groove"));
        f.setFull("minthk", when(t > table) ? t : table);
    }
    // 8. Display with fixed decimals.
    auto fixed = [&f](const char* box, const char* pattern) { f.showFixed(box, f.num(box), pattern); };
    fixed("discCoff", "0.00000");
    // This uses the same test as step 4, so the blanked boxes are exactly those the one-pass
    // branch left uncomputed.
    if (when(f.num("critpressure") > p2)) {
        f.setText("expCoeff", "");
        f.setText("expfact", "");
    } else {
        fixed("expCoeff", "0.0000");
        fixed("expfact", "0.0000");
    }
    fixed("betaratio", "0.0000");
    fixed("orificedia", "0.000");
    fixed("minthk", "0.000");
    fixed("critpressure", "0.0");
}

// Builds Form3 and wires its handlers. They capture the raw form pointer, which the form owns
// through its own handlers. The combo items are added when the form loads.
std::unique_ptr<Form> makeRestrictionOrificeForm(Program& program)
{
    auto form = std::make_unique<Form>(program, restrictionSpec());
    Form* f = form.get();
    f->onLoad([f] {
        f->addItem("Combo1", "Liquid");
        f->addItem("Combo1", "Vapour");
    });
    f->onClick("Combo1", [f] { pickFluid(*f); });
    f->onClick("Clear", [f] { clearForm(*f); });
    f->onClick("CSIUnit", [f] { applyUnits(*f, true); });
    f->onClick("CEngUnit", [f] { applyUnits(*f, false); });
    f->onClick("Cancel", [f] { returnToIntro(*f); });
    f->onClick("CExit", [f] { returnToMain(*f); });
    // The dialog gets the engineering flag when the flow caption reads lb/h. Its result returns
    // through the hand-back registered in makeProgram.
    f->onClick("Command1", [f] { dialogs::openPipeSizeDialog(f->program(), f->text("Label17") == "lb/h"); });
    // Shows the gasket table. No value is copied back into gasket1 here.
    f->onClick("Command2", [f] { f->program().show("Gasket"); });
    f->onClick("Calculate", [f] { calculateRestrictionOrifice(*f); });
    f->onClick("COpen", [f] { openDataFile(*f, layout()); });
    f->onClick("CSave", [f] { saveDataFile(*f, layout()); });
    f->onClick("CPrint", [f] { printRestrictionReport(*f); });
    return form;
}

}  // namespace flow_element
