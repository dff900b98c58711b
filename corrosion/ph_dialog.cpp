// pH dialog Phvalue: the NORSOK M-506 pH model. The charge balance of the
// water is solved for the free hydrogen-ion concentration by damped Newton
// steps, and for condensed water also with iron carbonate saturation.
#include "corrosion/ph_dialog.h"

#include "correlations/hydraulics.h"
#include "shell/core/units.h"

namespace corrosion {

using namespace shell;
namespace uf = UnitFactors;

namespace {

// Every base-10 logarithm in calculate is taken as a natural log divided by this rounded value,
// both in the second dissociation constant and in the final pH = -log(x)/kLn10.
constexpr double kLn10 = 2.30259;       // ln 10 as the model writes it
constexpr double kK0 = 0.00258;         // hydration constant of CO2
constexpr double kWaterMolality = 55.5084;  // mol of water per kg
// Both roots start their iteration here, at 1e-3 mol, so the first Newton step begins near an acid
// pH of 3.
constexpr double kStart = 0.001;        // start value of [H+]
// These two constants are passed straight to dampedIteration as its tolerance and its round limit.
constexpr double kTolerancePercent = 0.01;
constexpr int kRounds = 1000;

// Root of a polynomial by Newton steps inside the damped iteration; unset
// (0) when the loop does not settle.
template <class F, class D>
Num newtonRoot(F f, D df)
{
    // Each iteration maps x to x - f(x)/df(x), the Newton update, starting from kStart. f and df
    // are the polynomial and its derivative, built by the caller.
    const auto r = correlations::dampedIteration([&](Num x) { return x - f(x) / df(x); }, Num(kStart),
                                                 kTolerancePercent, kRounds);
    // Only a converged run yields a value. Otherwise the default Num is returned, and calculate
    // passes it on to the pH formula unchanged.
    return r.converged() ? r.value : Num();
}

}  // namespace

// The controls are grouped by frame: option buttons in Frame3, inputs in Frame1, results in
// Frame2. The range table below the frames is plain labels with no parent.
FormSpec PhDialog::spec()
{
    FormSpec s;
    s.name = "Phvalue";
    s.caption = "Calculation of pH";
    s.kind = WindowKind::TopLevel;
    s.width = 8055;
    s.height = 6000;

    // The three Frame1 helpers fix the x position and size of one column each, so each input row
    // varies only in name, text and y.
    auto inCaption = [](std::string name, std::string text, int y) {
        return label(std::move(name), std::move(text), 240, y, 1335, 255).in("Frame1");
    };
    auto inUnit = [](std::string name, std::string text, int y) {
        return label(std::move(name), std::move(text), 1680, y, 735, 255).in("Frame1");
    };
    auto inBox = [](std::string name, std::string text, int y) {
        return textBox(std::move(name), std::move(text), 2520, y, 855, 285).in("Frame1");
    };
    auto cell = [](std::string name, std::string text, int x, int y, int w = 1335) {
        return label(std::move(name), std::move(text), x, y, w, 255);
    };

    // Pressure, temperature and CO2 are locked boxes, so this dialog never edits them. Bicarbonate
    // and ionic start disabled at 0, the same state Option1 sets.
    s.controls = {
        button("phcalculation", "Calculate pH", 600, 240, 1215, 375),
        button("phok", "OK", 1920, 240, 975, 375),
        button("phcancel", "Cancel", 3000, 240, 975, 375),

        frame("Frame3", "WATER OPTION", 4560, 480, 2895, 1455),
        option("Option1", "Condensed water", 240, 360, 2415, 255).in("Frame3"),
        option("Option2", "Formation water", 240, 720, 2415, 255).in("Frame3"),
        label("Label32", "", 240, 1080, 2415, 255).in("Frame3"),

        frame("Frame1", "INPUT VALUES", 240, 1200, 3495, 2415),
        inCaption("Label1", "Pressure", 360),
        inUnit("Label6", "kPag", 360),
        inBox("pressure", "", 360).lockedBox(),
        inCaption("Label2", "Temperature", 720),
        inUnit("Label7", "\u00b0C", 720),
        inBox("temperature", "", 720).lockedBox(),
        inCaption("Label3", "Carbon dioxide", 1080),
        inUnit("Label8", "mole%", 1080),
        inBox("cdioxide", "", 1080).lockedBox(),
        inCaption("Label4", "Bicarbonate ", 1440),
        inUnit("Label9", "mili-mole", 1440),
        inBox("bicarbonate", "0", 1440).disabled(),
        inCaption("Label5", "Ionic streanth", 1800),
        inUnit("Label10", "mole", 1800),
        inBox("ionic", "0", 1800).disabled(),

        frame("Frame2", "RESULTS", 3840, 2040, 3975, 1575),
        label("Label11", "Calculated pH", 120, 480, 2655, 255).in("Frame2"),
        textBox("calcph", "", 2880, 480, 855, 285).lockedBox().in("Frame2"),
        label("Label12", "Condensed water pH saturated with Fe2+", 120, 960, 2655, 375).in("Frame2"),
        textBox("satph", "", 2880, 960, 855, 285).lockedBox().in("Frame2"),

        cell("Label13", "Input Parameters and Ranges", 2640, 3720, 2895).boldFont(),
        cell("Label14", "Parameter", 1080, 4080).boldFont(),
        cell("Label15", "Unit", 2640, 4080).boldFont(),
        cell("Label16", "Range", 4080, 4080).boldFont(),
        cell("Label17", "Default Values", 5400, 4080).boldFont(),
        cell("Label18", "Temperature", 1080, 4440),
        cell("Label19", "Total pressure", 1080, 4800),
        cell("Label20", "Bicarbonate", 1080, 5160),
        cell("Label21", "Ionic strength", 1080, 5520),
        cell("Label22", "\u00b0C", 2640, 4440),
        cell("Label23", "kPag", 2640, 4800),
        cell("Label24", "mili-mole", 2640, 5160),
        cell("Label25", "mole", 2640, 5520),
        cell("Label26", "5 to 150", 4080, 4440),
        cell("Label27", "100 to 100,000", 4080, 4800),
        cell("Label28", "0 to 20,000", 4080, 5160),
        cell("Label29", "0 to 3", 4080, 5520),
        cell("Label30", "0", 5760, 5160, 855),
        cell("Label31", "0.856", 5760, 5520, 855),
    };
    // The two pH results come last.
    s.tabOrder = {"Option1", "pressure", "temperature", "cdioxide", "bicarbonate", "ionic",
                  "phcalculation", "phok", "phcancel", "Option2", "calcph", "satph"};
    return s;
}

// The base Form is built from spec() before this body runs, so every control name used by the
// handlers below comes from that spec.
PhDialog::PhDialog(Program& program) : Form(program, spec())
{
    // Condensed water forces bicarbonate and ionic strength to 0 and disables them. It shows the
    // Fe-saturated pH row because calculate fills satph only when Option1 is checked.
    onClick("Option1", [this] {
        setEnabled("bicarbonate", false);
        setText("bicarbonate", "0");
        setEnabled("ionic", false);
        setText("ionic", "0");
        setVisible("Label12", true);
        setVisible("satph", true);
        setText("Label32", "Condensed water");
    });
    // Formation water enables both boxes with 0 and 0.856, the two values in the range table's
    // default column. It hides the saturated-pH row, since calculate does not solve it in this
    // case.
    onClick("Option2", [this] {
        setEnabled("bicarbonate", true);
        setText("bicarbonate", "0");
        setEnabled("ionic", true);
        setText("ionic", "0.856");
        setVisible("Label12", false);
        setVisible("satph", false);
        setText("Label32", "Formation water");
    });
    onClick("phcalculation", [this] { calculate(); });
    // OK copies the text of calcph as shown, already rounded to three decimals by calculate, into
    // Form1's valueph box before hiding this dialog.
    onClick("phok", [this] {
        Program& p = this->program();
        p.show("MDIForm1");
        p.form("Form1").setText("valueph", text("calcph"));
        p.hide("Phvalue");
    });
    // Cancel goes back to the main window without writing anything into Form1.
    onClick("phcancel", [this] {
        Program& p = this->program();
        p.show("MDIForm1");
        p.hide("Phvalue");
    });
}

// The steps must run in order: temperatures and pressure feed every constant, the constants feed
// the charge-balance coefficients, and those feed the two roots.
void PhDialog::calculate()
{
    // Ionic strength is read from its box again at each use rather than held in a variable.
    const auto ionic = [this] { return num("ionic"); };

    // 1. Temperatures and absolute pressure in bar.
    Num tF, tK, tC, p;
    // A Label6 reading "kPag" means SI input. Any other text is taken as °F and psig. Example SI:
    // 60 °C gives tC = 60 and tF = 1.8·60 + 32 = 140.
    if (text("Label6") == "kPag") {
        set(tF, Num(1.8) * num("temperature") + Num(32));
        set(tK, num("temperature") + Num(uf::KelvinOffset));
        set(tC, num("temperature"));
        set(p, (num("pressure") + Num(uf::AtmKpa)) / Num(100));
    } else {
        set(tF, num("temperature"));
        set(tK, (num("temperature") - Num(32)) / Num(1.8) + Num(uf::KelvinOffset));
        set(tC, (num("temperature") - Num(32)) / Num(1.8));
        set(p, (Num(uf::KpaPerPsi) * num("pressure") + Num(uf::AtmKpa)) / Num(100));
    }
    // 2, 3. Bicarbonate in mol; hydration constant.
    Num b;
    set(b, num("bicarbonate") / Num(1000));
    // The hydration constant is a fixed number here, the same at every temperature and pressure.
    const Num k0(kK0);

    // 4. Henry constant, mole fraction per bar, then mol/(kg bar).
    Num h;
    // The first fit covers tC up to and including 80, so 80 °C takes it and 80.1 °C takes the
    // second. The line after the if/else applies the pressure and ionic correction to both fits;
    // with I = 0 and p = 10 bar that factor is 10^-0.00179.
    if (when(tC <= Num(80)))
        set(h, exp((Num(-4.8) - Num(3934.4) / tK) + Num(941290.2) / pow(tK, Num(2))));
    else
        set(h, exp(-(((Num(1713.53) * pow(Num(1) - tK / Num(647), Num(0.333))) / tK + Num(3.875)) +
                     Num(3680.09) / tK) +
                   Num(1198506.1) / pow(tK, Num(2))));
    set(h, h * pow(Num(10), Num(-0.000179) * p - Num(0.107) * ionic()));
    // a is the Henry constant h multiplied by 55.5084 mol of water per kg, which turns a mole
    // fraction per bar into mol/(kg bar).
    Num a;
    set(a, Num(kWaterMolality) * h);

    // 5. First dissociation constant.
    Num k1;
    set(k1, Num(387.6) *
                pow(Num(10), -((Num(6.41) - Num(0.001594) * tF) + Num(8.52e-06) * pow(tF, Num(2))) -
                                 ((Num(-3.07e-05) * p - Num(0.4772) * pow(ionic(), Num(0.5))) + Num(0.118) * ionic())));
    // 6. Second dissociation constant.
    Num k2;
    set(k2, pow(Num(10), (-(((Num(107.8871) + Num(0.032528) * tK) - Num(5151.79) / tK) -
                            (Num(38.92561) * log(tK)) / Num(kLn10)) -
                          (((Num(563713.9) / pow(tK, Num(2)) - Num(2.118e-05) * p) -
                            Num(1.255) * pow(ionic(), Num(0.5))) +
                           Num(0.867) * ionic())) -
                             (Num(-0.174) * pow(ionic(), Num(1.5)) - (Num(0.001588) * ionic()) * tF)));
    // 7. Ion product of water.
    Num kw;
    set(kw, pow(Num(10), -((Num(29.3868) - Num(0.0737549) * tK) + Num(7.47881e-05) * pow(tK, Num(2)))));
    // 8. Solubility product of iron carbonate.
    Num ksp;
    set(ksp, pow(Num(10), ((Num(-10.13) - Num(0.0182) * tC) + Num(2.44) * pow(ionic(), Num(0.5))) -
                              Num(0.72) * ionic()));
    // 9. Fugacity coefficient of CO2, pressure held at 250 bar above it.
    Num phi;
    // The exponent uses p only up to 250 bar. At 300 bar the else branch gives the same phi as p =
    // 250.
    if (when(p <= Num(250)))
        set(phi, pow(Num(10), p * (Num(0.0031) - Num(1.4) / tK)));
    else
        set(phi, pow(Num(10), Num(250) * (Num(0.0031) - Num(1.4) / tK)));

    // 10. Coefficients of the charge balance.
    const Num c = num("cdioxide");
    // c is in mole%, hence the /100 in each term. bb combines the bicarbonate product
    // a·k0·k1·p·c·phi with kw. cc adds k2 and the factor 2 for carbonate. dd is 2·ksp·100 over the
    // k2 product and enters only the saturated quartic.
    Num bb, cc, dd;
    set(bb, (((((a * k0) * k1) * p) * c) * phi) / Num(100) + kw);
    set(cc, ((((((Num(2) * a) * k0) * k1) * k2) * p) * c * phi) / Num(100));
    set(dd, ((Num(2) * ksp) * Num(100)) / ((((((a * k0) * k1) * k2) * p) * c) * phi));

    // 11. Free [H+]: x^3 + b x^2 - B x - C = 0.
    const Num free = newtonRoot(
        [&](Num x) { return ((pow(x, Num(3)) + b * pow(x, Num(2))) - bb * x) - cc; },
        [&](Num x) { return (Num(3) * pow(x, Num(2)) + (Num(2) * b) * x) - bb; });
    // 12. Saturated with iron carbonate (condensed water only).
    Num sat;
    // The quartic is solved only for condensed water. For formation water sat stays unset and is
    // never written.
    if (checked("Option1"))
        sat = newtonRoot(
            [&](Num x) { return (((dd * pow(x, Num(4)) + pow(x, Num(3))) + b * pow(x, Num(2))) - bb * x) - cc; },
            [&](Num x) {
                // Derivative of the quartic d x^4 + x^3 + b x^2 - B x - C, term by term.
                return ((Num(4) * dd * pow(x, Num(3)) + Num(3) * pow(x, Num(2))) + (Num(2) * b) * x) - bb;
            });

    // 13, 14. pH values, three decimals.
    setFull("calcph", -log(free) / Num(kLn10));
    // satph is filled only for condensed water. For formation water the box keeps its earlier
    // text.
    if (checked("Option1")) setFull("satph", -log(sat) / Num(kLn10));
    // setFull wrote full precision; roundBox reformats the text to three decimals, which is also
    // what OK copies to Form1.
    roundBox(*this, "calcph", "0.000");
    // satph is reformatted even when it was not recomputed; it then reformats whatever text the
    // box holds while hidden.
    roundBox(*this, "satph", "0.000");
}

// Registered under the name "Phvalue" in makeProgram.
std::unique_ptr<Form> makePhDialog(Program& program) { return std::make_unique<PhDialog>(program); }

}  // namespace corrosion
