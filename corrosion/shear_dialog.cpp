// Wall shear stress dialog Shearstress: gas, oil and water flow in a pipe;
// emulsion viscosity with an inversion point, Moody friction factor and
// tau = 0.5 rho f U^2.
#include "corrosion/shear_dialog.h"

#include "correlations/corrosion.h"
#include "correlations/exchanger.h"
#include "dialogs/pipe_size_dialog.h"
#include "shell/core/common.h"
#include "shell/core/units.h"

namespace corrosion {

using namespace shell;
namespace uf = UnitFactors;

namespace {

// The constant appears twice: it scales aO and aW, and it caps eps in eps/(1.187 - eps). As eps
// nears 1.187, that ratio and so the emulsion viscosity grow without bound.
constexpr double kEmulsion = 1.187;  // packing constant of the emulsion viscosity

}  // namespace

FormSpec ShearDialog::spec()
{
    FormSpec s;
    s.name = "Shearstress";
    s.caption = "Calculation of Shear Stress";
    s.kind = WindowKind::Child;
    s.width = 9135;
    s.height = 5895;

    // Returns the caption label, the text box and, only when the unit name is non-empty, a unit
    // label. The right helper is the same with the column moved to x = 4080.
    auto left = [](std::string cap, std::string capText, std::string box, std::string boxText, std::string unit,
                   std::string unitText, int y, const char* frameName) {
        std::vector<ControlSpec> v = {
            label(std::move(cap), std::move(capText), 120, y, 1995, 255).in(frameName),
            textBox(std::move(box), std::move(boxText), 3000, y, 855, 285).in(frameName),
        };
        if (!unit.empty()) v.push_back(label(std::move(unit), std::move(unitText), 2160, y, 795, 255).in(frameName));
        return v;
    };
    auto right = [](std::string cap, std::string capText, std::string box, std::string boxText, std::string unit,
                    std::string unitText, int y, const char* frameName) {
        std::vector<ControlSpec> v = {
            label(std::move(cap), std::move(capText), 4080, y, 2655, 255).in(frameName),
            textBox(std::move(box), std::move(boxText), 7680, y, 855, 285).in(frameName),
        };
        if (!unit.empty()) v.push_back(label(std::move(unit), std::move(unitText), 6840, y, 795, 255).in(frameName));
        return v;
    };

    s.controls = {
        label("Label1", "CALCULATION OF SHEAR STRESS", 2640, 120, 3375, 255).boldFont(),
        button("Calculate", "Calculate", 7080, 120, 975, 375),
        button("Return", "Return", 8160, 120, 855, 375),
        frame("Frame1", "INPUT DETAILS", 120, 600, 8895, 3495),
        frame("Frame2", "RESULTS", 120, 4200, 8895, 1575),
    };
    const char* f1 = "Frame1";
    const char* f2 = "Frame2";
    append(s.controls, left("Label2", "Operating pressure", "pressure", "", "Label17", "kPag", 360, f1));
    append(s.controls, left("Label3", "Operating temperature", "temperature", "", "Label18", "\u00b0C", 720, f1));
    append(s.controls, left("Label4", "Gas molecular weight", "molwt", "", "", "", 1080, f1));
    append(s.controls, left("Label5", "Gas compressibility", "compress", "", "", "", 1440, f1));
    append(s.controls, left("Label6", "Density of water", "denwater", "", "Label19", "kg/m\u00b3", 1800, f1));
    append(s.controls, left("Label7", "Density of oil", "denoil", "", "Label20", "kg/m\u00b3", 2160, f1));
    append(s.controls, left("Label8", "Viscosity of gas", "viscgas", "", "Label21", "cP", 2520, f1));
    append(s.controls, left("Label9", "Viscosity of water (enter 0 for program to calculate)", "viscwater", "0",
                            "Label22", "cP", 2880, f1));
    append(s.controls, right("Label10", "Viscosity of oil", "viscoil", "", "Label23", "cP", 360, f1));
    append(s.controls, right("Label11", "Superficial gas velocity", "velgas", "", "Label24", "m/s", 720, f1));
    append(s.controls, right("Label12", "Superficial liquid velocity", "velliq", "", "Label25", "m/s", 1080, f1));
    append(s.controls, right("Label13", "Pipe diameter (ID)", "pipeid", "", "Label26", "mm", 1440, f1));
    append(s.controls, right("Label14", "Water cut", "watercut", "", "Label27", "%", 1800, f1));
    append(s.controls, right("Label15", "Inversion point", "inversion", "0.5", "", "", 2160, f1));
    append(s.controls, right("Label16", "Maximum relative liquid viscosity", "viscrel", "7.06", "", "", 2520, f1));
    append(s.controls, right("Label29", "Roughness", "roughness", "46", "Label28", "micron", 2880, f1));
    append(s.controls, left("Label30", "Gas density", "dengas", "", "Label36", "kg/m\u00b3", 360, f2));
    append(s.controls, left("Label31", "Mixed density", "denmixed", "", "Label37", "kg/m\u00b3", 720, f2));
    append(s.controls, left("Label32", "Mixed velocity", "velmixed", "", "Label38", "m/s", 1080, f2));
    append(s.controls, right("Label33", "Liquid viscosity", "viscliq", "", "Label39", "cP", 360, f2));
    append(s.controls, right("Label34", "Friction factor", "fricfact", "", "", "", 720, f2));
    append(s.controls, right("Label35", "Shear stress", "shear", "", "Label40", "Pa", 1080, f2));
    // Command1 sits inside Frame1 beside the pipe ID row and opens the pipe-size dialog.
    s.controls.push_back(button("Command1", "CALCULATE", 5520, 1440, 1215, 285).in(f1));
    // This post-pass adjusts the built controls. Label9 gets a taller height for its long caption.
    // Pressure and temperature become read-only. Every text box in Frame2 becomes a locked,
    // light-red result box.
    for (auto& c : s.controls) {
        if (c.name == "Label9") c.height = 495;
        if (c.name == "pressure" || c.name == "temperature") c.locked = true;
        if (c.kind == Kind::TextBox && c.parent == f2) {
            c.locked = true;
            c.back = LightRed;
        }
    }
    s.tabOrder = {
        "pressure", "temperature", "molwt", "compress", "denwater", "denoil", "viscgas", "viscwater", "viscoil",
        "velgas", "velliq", "Command1", "pipeid", "watercut", "inversion", "viscrel", "roughness",
        "Calculate", "Return",
        "dengas", "denmixed", "velmixed", "viscliq", "fricfact", "shear",
    };
    return s;
}

ShearDialog::ShearDialog(Program& program) : Form(program, spec())
{
    // Passes true when Label17 reads "psig", so the pipe-size dialog works in the same unit system
    // as this form.
    onClick("Command1", [this] { dialogs::openPipeSizeDialog(this->program(), text("Label17") == "psig"); });
    onClick("Calculate", [this] { calculate(); });
    // The shear text is read from this dialog after it is hidden and copied into Form1's "shear"
    // box.
    onClick("Return", [this] {
        Program& p = this->program();
        p.show("Form1");
        p.hide("Shearstress");
        p.form("Form1").setText("shear", text("shear"));
    });
}

// Inputs are converted to SI inside their own boxes, so from step 4 on every num(box) reads SI.
// Step 14 converts them back, and step 15 rounds them for display.
void ShearDialog::calculate()
{
    // 1. The liquid must flow.
    const Num liquid = num("velliq");
    // A blank, unparseable or non-positive liquid velocity stops the calculation before any box is
    // changed. This also keeps velmixed, the divisor of lambda, positive whenever the gas velocity
    // is not negative.
    if (!liquid.ok() || liquid.value() <= 0) {
        message("Liquid velocity must be > 0");
        return;
    }
    // 2, 3. Unit system; inputs to SI in place.
    const bool si = text("Label17") == "kPag";
    // The SI branch rewrites each box with its own parsed value, so all seven boxes pass through
    // setFull in both unit systems.
    if (si) {
        for (const char* box : {"pressure", "temperature", "denwater", "denoil", "velgas", "velliq", "pipeid"})
            setFull(box, num(box));
    } else {
        // Field units are converted to SI. For example, 212 °F gives (212 - 32)/1.8 = 100 °C.
        setFull("pressure", num("pressure") * Num(uf::KpaPerPsiC));
        setFull("temperature", (num("temperature") - Num(32)) / Num(1.8));
        setFull("denwater", num("denwater") * Num(uf::KgM3PerLbFt3));
        setFull("denoil", num("denoil") * Num(uf::KgM3PerLbFt3));
        setFull("velgas", num("velgas") * Num(uf::MPerFt));
        setFull("velliq", num("velliq") * Num(uf::MPerFt));
        setFull("pipeid", num("pipeid") * Num(uf::MmPerIn));
    }
    // 4. Gas density, ideal gas.
    setFull("dengas", correlations::idealGasDensity(num("molwt"), num("pressure"), num("temperature"),
                                                    num("compress"), correlations::GasUnits::SI));
    // 5, 6. Mixed velocity and liquid fraction of the flow.
    setFull("velmixed", num("velgas") + num("velliq"));
    // lambda is the liquid share of the mixed velocity. For example, 1 m/s of liquid with 3 m/s of
    // gas gives 1/4 = 0.25.
    Work lambda;
    lambda = num("velliq") / num("velmixed");
    // 7, 8. Liquid density and mixed density.
    Work liquidDensity;
    // Liquid density is weighted by water cut. For example, a 30 % cut with oil at 850 and water
    // at 1000 gives 0.7·850 + 0.3·1000 = 895 kg/m³.
    liquidDensity = (Num(1) - num("watercut") / Num(100)) * num("denoil") + (num("watercut") * num("denwater")) / Num(100);
    // Continuing the example, with lambda = 0.25 and gas at 50 kg/m³: 895·0.25 + 50·0.75 = 261.25
    // kg/m³.
    setFull("denmixed", liquidDensity.v * lambda.v + num("dengas") * (Num(1) - lambda.v));
    // 9. Water viscosity from the Vogel fit when not given.
    if (when(num("viscwater") == Num(0)))
        setFull("viscwater", correlations::vogelViscosity(correlations::kWaterVogelA, correlations::kWaterVogelB,
                                                          correlations::kWaterVogelC, num("temperature")));
    // 10. Emulsion viscosity: oil-continuous below the inversion point,
    // water-continuous above.
    Work phiW, aO, aW, epsO, muOE, epsW, muWE;
    // phiW is the water cut as a fraction, so 30 % becomes 0.3, which is compared with the
    // inversion point.
    phiW = num("watercut") / Num(100);
    const Num phiI = num("inversion");
    const Num eta = num("viscrel");
    const Num muW = num("viscwater");
    const Num muO = num("viscoil");
    // aO uses the maximum relative viscosity eta alone. aW also scales it by the water-to-oil
    // viscosity ratio.
    aO = Num(kEmulsion) * (Num(1) - pow(Num(1) / eta, Num(0.4)));
    aW = Num(kEmulsion) * (Num(1) - pow((muW / muO) / eta, Num(0.4)));
    // epsO = phiW·aO/phiI, and epsW is the same form with the oil fraction and 1 - phiI in their
    // place.
    epsO = phiW.v / (phiI / aO.v);
    muOE = muO * pow(Num(1) + epsO.v / (Num(kEmulsion) - epsO.v), Num(2.5));
    epsW = (Num(1) - phiW.v) / ((Num(1) - phiI) / aW.v);
    muWE = muW * pow(Num(1) + epsW.v / (Num(kEmulsion) - epsW.v), Num(2.5));
    // The water-continuous viscosity is used only when the water fraction is strictly above the
    // inversion point. With inversion 0.5, a 60 % cut takes muWE, while exactly 50 % still takes
    // muOE.
    const Work& chosen = when(phiI < phiW.v) ? muWE : muOE;
    // writeWork leaves viscliq empty if the chosen viscosity is unset.
    writeWork(*this, "viscliq", chosen);
    // 11. Mixture viscosity.
    Work muM;
    // Mixture viscosity is weighted by the same liquid share lambda as the mixed density.
    muM = num("viscliq") * lambda.v + num("viscgas") * (Num(1) - lambda.v);
    // 12. Fanning friction factor; roughness in micrometres, D in mm.
    const Num d = num("pipeid");
    // Both arguments divide by the pipe ID in mm. With roughness 46 and d = 100, the first
    // argument is 20000·0.046/100 = 9.2.
    setFull("fricfact", correlations::moodyFanningTerms((Num(20000) * (num("roughness") / Num(1000))) / d,
                                                        (((Num(1000000) * muM.v) / num("denmixed")) /
                                                         num("velmixed")) /
                                                            d));
    // 13. Wall shear stress, Pa.
    setFull("shear", pow(num("velmixed"), Num(2)) * (num("fricfact") * (num("denmixed") * Num(0.5))));
    // 14. Back to the form's units.
    if (si) {
        // Same in-place rewrite as in step 2 for SI, now after the results are written.
        for (const char* box : {"pressure", "temperature", "denwater", "denoil", "velgas", "velliq", "pipeid"})
            setFull(box, num(box));
    } else {
        // The result boxes dengas, denmixed and velmixed are also converted back. Viscosities, the
        // friction factor and the shear stress stay in cP and Pa in both systems.
        setFull("pressure", num("pressure") / Num(uf::KpaPerPsiC));
        setFull("temperature", num("temperature") * Num(1.8) + Num(32));
        setFull("denwater", num("denwater") / Num(uf::KgM3PerLbFt3));
        setFull("denoil", num("denoil") / Num(uf::KgM3PerLbFt3));
        setFull("velgas", num("velgas") / Num(uf::MPerFt));
        setFull("velliq", num("velliq") / Num(uf::MPerFt));
        setFull("pipeid", num("pipeid") / Num(uf::MmPerIn));
        setFull("dengas", num("dengas") / Num(uf::KgM3PerLbFt3));
        setFull("denmixed", num("denmixed") / Num(uf::KgM3PerLbFt3));
        setFull("velmixed", num("velmixed") / Num(uf::MPerFt));
    }
    // 15. Display.
    roundBox(*this, "pressure", "0");
    // Temperature is shown with one decimal. Pressure, on the line above, is rounded to a whole
    // number.
    roundBox(*this, "temperature", "0.0");
    // The other inputs and results all get three decimals.
    for (const char* box : {"denwater", "denoil", "viscwater", "velgas", "velliq", "pipeid", "dengas", "denmixed",
                            "velmixed", "viscliq"})
        roundBox(*this, box, "0.000");
    // The friction factor keeps one more digit than the other values.
    roundBox(*this, "fricfact", "0.0000");
    roundBox(*this, "shear", "0.000");
}

// Registered under the name "Shearstress" in makeProgram.
std::unique_ptr<Form> makeShearDialog(Program& program) { return std::make_unique<ShearDialog>(program); }

}  // namespace corrosion
