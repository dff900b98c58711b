// de Waard form Form3: the 1993 and 1995 CO2 corrosion models, the water
// option, the .cor1 data file and the report.
#include "corrosion/dewaard_form.h"

#include "correlations/corrosion.h"
#include "shell/core/common.h"
#include "shell/core/datafile.h"
#include "shell/core/units.h"

namespace corrosion {

using namespace shell;
namespace uf = UnitFactors;
namespace cc = correlations;

namespace {

constexpr double kLn10 = 2.3026;  // common logarithm as ln x / 2.3026
constexpr double kInPerMm = 25.4;
constexpr const char* kNace = "2. Material selection should be according to NACE guideline";
constexpr const char* kNoNace = "2. NACE guideline not required for material selection";
constexpr const char* kModel93 = "Corrosion 93";

Num log10w(Num x) { return log(x) / Num(kLn10); }

}  // namespace

// Builds the window description that the Form constructor consumes. The local lambdas fix sizes
// and columns: inputs at x 3840 or 8520, results at x 3600 or 8520, captions at 255 high.
FormSpec DeWaardForm::spec()
{
    FormSpec s;
    s.name = "Form3";
    s.caption = "Corrosion - Rev C";
    s.kind = WindowKind::Child;
    s.width = 9795;
    s.height = 8955;
    s.back = kWhite;

    auto caption = [](std::string name, std::string text, int x, int y, int w = 2535) {
        return label(std::move(name), std::move(text), x, y, w, 255).bg(kWhite);
    };
    auto unit = [](std::string name, std::string text, int x, int y) {
        return label(std::move(name), std::move(text), x, y, 855, 255).bg(kWhite);
    };
    auto leftBox = [](std::string name, std::string text, int y) {
        return textBox(std::move(name), std::move(text), 3840, y, 855, 285);
    };
    auto rightBox = [](std::string name, std::string text, int y) {
        return textBox(std::move(name), std::move(text), 8520, y, 855, 285);
    };
    auto leftResult = [](std::string name, int y) { return resultBox(std::move(name), 3600, y, 855, 285); };
    auto rightResult = [](std::string name, int y) { return resultBox(std::move(name), 8520, y, 855, 285); };

    // Label1 and Label29 start empty. Label29's caption later decides which corrosion model
    // calculate() runs, so whatever fills it must use the exact text of kModel93 for the 1993
    // branch. Label28 mirrors the combo choice, and it is what calculate, the report and the data
    // file read.
    s.controls = {
        label("Label1", "", 480, 120, 6015, 255).boldFont().bg(kWhite),
        label("Label29", "", 240, 480, 1575, 255).bg(kWhite),
        label("Label2", "INPUT DETAILS", 3720, 480, 1575, 255).boldFont().fg(kRed).bg(kWhite),
        button("Calculate", "Calculate", 6000, 840, 975, 375),
        button("Cancel", "Cancel", 7080, 840, 855, 375),
        button("Clear", "Clear", 8040, 840, 855, 375),

        caption("Label3", "Fluid description", 240, 840, 1815),
        textBox("description", "", 2160, 840, 2415, 285),
        caption("Label4", "Pipe section", 240, 1200, 1815),
        textBox("section", "", 2160, 1200, 2415, 285),
        caption("Label5", "Operating pressure", 240, 1680),
        unit("Label17", "kPag", 2880, 1680),
        leftBox("pressure", "", 1680),
        caption("Label6", "Operating temperature", 240, 2040),
        unit("Label18", "\u00b0C", 2880, 2040),
        leftBox("temperature", "", 2040),
        caption("Label7", "Carbon dioxide", 240, 2400),
        unit("Label19", "mole%", 2880, 2400),
        leftBox("cdioxide", "", 2400),
        caption("Label8", "Hydrogen sulphide", 240, 2760),
        unit("Label20", "ppmv", 2880, 2760),
        leftBox("hsulphide", "", 2760),
        caption("Label9", "Liquid velocity (min 1.5 m/s)", 240, 3120),
        unit("Label21", "m/s", 2880, 3120),
        leftBox("velocity", "1.5", 3120).bg(LightOrange),
        caption("Label10", "Hydraulic diameter", 240, 3480, 1455),
        button("Command1", "Calculate", 1800, 3480, 975, 285),
        unit("Label22", "m", 2880, 3480),
        leftBox("hdiameter", "", 3480).bg(LightOrange),

        caption("Label11", "Design life", 4920, 1440),
        unit("Label23", "years", 7560, 1440),
        rightBox("life", "", 1440),
        caption("Label12", "Water option", 4920, 1800, 1575),
        comboBox("Combo1", "Condensed", 6600, 1800, 1335, 315).listOnly(),
        label("Label28", "Condensed", 8040, 1800, 1335, 255).bg(kWhite),
        caption("Label30", "Actual pH (enter 0 if not known)", 4920, 2160),
        rightBox("actph", "0", 2160).bg(LightOrange),
        caption("Label13", "Total dissolved solid", 4920, 2520),
        unit("Label24", "ppm (w/v)", 7560, 2520),
        rightBox("tds", "N/A", 2520).lockedBox(),
        caption("Label14", "Bicarbonate (min 50)", 4920, 2880),
        unit("Label25", "ppm (w/v)", 7560, 2880),
        rightBox("bicarbonate", "N/A", 2880).lockedBox().bg(LightOrange),
        caption("Label15", "Inhibitor availability (Note 3)", 4920, 3240),
        unit("Label26", "%", 7560, 3240),
        rightBox("inhibitor", "90", 3240).bg(LightOrange),
        caption("Label61", "Mitigated corrosion rate", 4920, 3600),
        unit("Label62", "mm/year", 7560, 3600),
        rightBox("mitcorr", "0.1", 3600).bg(LightOrange),
        caption("Label16", "Glycol concentration", 4920, 3960),
        unit("Label27", "% (w/w)", 7560, 3960),
        rightBox("glycol", "", 3960),

        label("Label31", "R  E  S  U  L  T  S", 3720, 4560, 2175, 255).boldFont().fg(kRed).bg(kWhite),
        caption("Label32", "Fugacity of CO2", 240, 5040),
        unit("Label46", "bar", 2760, 5040),
        leftResult("fugacity", 5040),
        caption("Label33", "Scaling temperature", 240, 5400),
        unit("Label47", "\u00b0C", 2760, 5400),
        leftResult("tempscale", 5400),
        caption("Label55", "Temperature for design (Note 1)", 240, 5760),
        unit("Label56", "\u00b0C", 2760, 5760),
        leftResult("dtemp", 5760),
        caption("Label34", "Actual pH (design)", 240, 6120),
        leftResult("calcph", 6120),
        caption("Label35", "pH factor (Model 93)", 240, 6480),
        leftResult("phfactor", 6480),
        caption("Label36", "Glycol factor", 240, 6840),
        leftResult("glycolfact", 6840),
        caption("Label37", "Base corrosion (Model 93)", 240, 7200),
        unit("Label48", "mm/year", 2760, 7200),
        leftResult("basecorr", 7200),
        caption("Label38", "Reaction rate (Model 95)", 4680, 5040),
        unit("Label49", "mm/year", 7560, 5040),
        rightResult("reaccorr", 5040),
        caption("Label39", "Mass transfer rate (Model 95)", 4680, 5400),
        unit("Label50", "mm/year", 7560, 5400),
        rightResult("masscorr", 5400),
        caption("Label40", "No inhibitor", 4680, 5760, 1095),
        caption("Label41", "Corrosion rate", 5880, 5760, 1575),
        unit("Label51", "mm/year", 7560, 5760),
        rightResult("wnoinhrate", 5760),
        caption("Label42", "Corrosion allowance", 5880, 6120, 1575),
        unit("Label52", "mm", 7560, 6120),
        rightResult("wnoinhall", 6120),
        caption("Label43", "With inhibotor", 4680, 6480, 1095),
        caption("Label44", "Corrosion rate", 5880, 6480, 1575),
        unit("Label53", "mm/year", 7560, 6480),
        rightResult("winhrate", 6480),
        caption("Label45", "Corrosion allowance", 5880, 6840, 1575),
        unit("Label54", "mm", 7560, 6840),
        rightResult("winhall", 6840),

        caption("Label57", "Notes:", 240, 7680, 735).boldFont(),
        caption("Label58", "1. Minimum of operating and scaling temperature is used to calculate the corrosion rate.",
                1080, 7680, 8415),
        caption("Label59", "", 1080, 8040, 8415),
        caption("Label60", "3. Corrosion inhibitor availability should not exceed 90%.", 1080, 8400, 8415),
    };
    // Menus come after the fixed controls. CSIUnit, CEngUnit, COpen, CSave, CPrint and CExit are
    // wired in the constructor but are not listed here.
    append(s.controls, calcMenus());
    s.controls.push_back(menu("CDEtails", "Project Details"));
    s.controls.push_back(menuItem("CDEtails", "CProject", "Project", "Ctrl+D"));
    s.controls.push_back(menu("CHelp1", "Help"));
    s.controls.push_back(menuItem("CHelp1", "CHelp", "Help", "Ctrl+H"));
    // The results follow the buttons, left column then right.
    s.tabOrder = {
        "description", "section", "pressure", "temperature", "cdioxide", "hsulphide", "velocity", "Command1",
        "hdiameter", "life", "Combo1", "actph", "tds", "bicarbonate", "inhibitor", "mitcorr", "glycol",
        "Calculate", "Cancel", "Clear",
        "fugacity", "tempscale", "dtemp", "calcph", "phfactor", "glycolfact", "basecorr",
        "reaccorr", "masscorr", "wnoinhrate", "wnoinhall", "winhrate", "winhall",
    };
    return s;
}

const DataFileLayout& DeWaardForm::layout()
{
    // Built once on first use and then shared by open and save. The water option is stored through
    // Label28's caption rather than the combo, so a loaded file sets the text that calculate()
    // compares against.
    static const DataFileLayout l{"cor1",
                                  {"description", "section", "pressure", "temperature", "cdioxide", "hsulphide",
                                   "velocity", "hdiameter", "life", "Label28", "actph", "tds", "bicarbonate",
                                   "inhibitor", "mitcorr", "glycol"},
                                  true,
                                  {}};
    return l;
}

DeWaardForm::DeWaardForm(Program& program) : Form(program, spec())
{
    // Fills the combo on load, with Condensed first to match the initial caption and the locked
    // N/A boxes.
    onLoad([this] {
        addItem("Combo1", "Condensed");
        addItem("Combo1", "Formation");
    });
    onClick("Combo1", [this] { waterOption(); });
    onClick("CSIUnit", [this] { units(true); });
    onClick("CEngUnit", [this] { units(false); });
    // Clears seven inputs and resets actph to 0, so the next calculation works out pH itself.
    // Description, section, velocity, diameter, TDS, bicarbonate and mitigated rate keep their
    // text.
    onClick("Clear", [this] {
        for (const char* box : {"pressure", "temperature", "cdioxide", "hsulphide", "life", "inhibitor", "glycol"})
            setText(box, "");
        setText("actph", "0");
    });
    // Cancel and the Exit menu share this: they show the main and Form2 windows and hide this one.
    auto back = [this] {
        Program& p = this->program();
        p.show("MDIForm1");
        p.show("Form2");
        p.hide("Form3");
    };
    onClick("Cancel", back);
    onClick("CExit", back);
    onClick("CHelp", [this] { this->program().show("Help"); });
    onClick("CProject", [this] { this->program().show("Project"); });
    onClick("Command1", [this] { openHydraulicDiameter(); });
    onClick("COpen", [this] { openDataFile(*this, layout()); });
    onClick("CSave", [this] { saveDataFile(*this, layout()); });
    onClick("CPrint", [this] { print(); });
    onClick("Calculate", [this] { calculate(); });
}

// Label28 takes the combo text first, and both tests read Label28. "Condensed" locks TDS and
// bicarbonate as N/A. "Formation" unlocks them, empties TDS and puts 50 in bicarbonate, the
// minimum named in its caption. Any other text changes only Label28.
void DeWaardForm::waterOption()
{
    setText("Label28", text("Combo1"));
    if (text("Label28") == "Condensed") {
        setLocked("tds", true);
        setText("tds", "N/A");
        setLocked("bicarbonate", true);
        setText("bicarbonate", "N/A");
    }
    if (text("Label28") == "Formation") {
        setLocked("tds", false);
        setText("tds", "");
        setLocked("bicarbonate", false);
        setText("bicarbonate", "50");
    }
}

// Label17 is the single unit flag that calculate() and openHydraulicDiameter() test against
// "kPag". Existing input numbers are relabelled, not converted. Only inhibitor (90) and mitigated
// rate (0.1 mm/yr or 0.004 in/yr) are reset to defaults.
void DeWaardForm::units(bool si)
{
    setChecked("CSIUnit", si);
    setChecked("CEngUnit", !si);
    const char* rate = si ? "mm/year" : "in/year";
    const char* temp = si ? "\u00b0C" : "\u00b0F";
    setText("Label17", si ? "kPag" : "psig");
    setText("Label18", temp);
    setText("Label21", si ? "m/s" : "ft/s");
    setText("Label22", si ? "m" : "ft");
    setText("Label62", rate);
    setText("inhibitor", "90");
    setText("mitcorr", si ? "0.1" : "0.004");
    setText("Label47", temp);
    setText("Label56", temp);
    for (const char* l : {"Label48", "Label49", "Label50", "Label51", "Label53"}) setText(l, rate);
    setText("Label52", si ? "mm" : "in");
    setText("Label54", si ? "mm" : "in");
}

void DeWaardForm::openHydraulicDiameter()
{
    Program& p = program();
    // The dialog is shown before its labels are set, so the form lookup finds it. Its default
    // liquid depth is the same in both systems: 10 mm ≈ 0.394 in.
    p.show("hydrodia");
    Form& d = p.form("hydrodia");
    const bool si = text("Label17") == "kPag";
    d.setText("Label4", si ? "mm" : "in");
    d.setText("Label5", si ? "mm" : "in");
    d.setText("Label7", si ? "m" : "ft");
    d.setText("liqdepth", si ? "10" : "0.394");
}

void DeWaardForm::calculate()
{
    // 1. Defaults.
    if (text("glycol").empty()) setText("glycol", "0");
    // Empty glycol or inhibitor becomes 0 before any reading, so the glycol factor and the
    // inhibited rate both get numbers.
    if (text("inhibitor").empty()) setText("inhibitor", "0");

    // 2. Unit branch; velocity, hydraulic diameter and mitigated rate to SI.
    const bool si = text("Label17") == "kPag";
    // tK is kelvin, top is the operating temperature in °C, and pPsia and pBar are absolute
    // pressures built from gauge input plus atmosphere. Velocity, hydraulic diameter and mitigated
    // rate are overwritten in SI in their own boxes, and step 8 must convert them back.
    Work tK, top, pPsia, pBar;
    const Num temp = num("temperature");
    const Num press = num("pressure");
    if (si) {
        tK = temp + Num(uf::KelvinOffset);
        top = temp;
        pPsia = (press + Num(uf::AtmKpa)) / Num(uf::KpaPerPsi);
        pBar = (press + Num(uf::AtmKpa)) / Num(100);
        setFull("velocity", num("velocity"));
        setFull("hdiameter", num("hdiameter"));
        setFull("mitcorr", num("mitcorr"));
    } else {
        tK = (temp - Num(32)) / Num(1.8) + Num(uf::KelvinOffset);
        top = (temp - Num(32)) / Num(1.8);
        pPsia = press + Num(uf::AtmPsi);
        pBar = (press * Num(uf::KpaPerPsi) + Num(uf::AtmKpa)) / Num(100);
        setFull("velocity", num("velocity") * Num(uf::MPerFt));
        setFull("hdiameter", num("hdiameter") * Num(uf::MPerFt));
        setFull("mitcorr", num("mitcorr") * Num(kInPerMm));
    }

    // 3. H2S note (strictly above 0.05 psia).
    Work h2s;
    // H2S partial pressure in psia is ppmv × psia / 1e6. For example, 50 ppmv at 1000 psia gives
    // exactly 0.05, which is not above the limit, so the "not required" note is shown.
    h2s = (num("hsulphide") * pPsia.v) / Num(1000000);
    setText("Label59", when(h2s.v > Num(0.05)) ? kNace : kNoNace);

    // 4. Fugacity at the operating temperature (0.67 on the pressure term).
    Work a, f;
    // The fugacity coefficient is a = 10^(0.67·P·(0.0031 − 1.4/T)), with P in bar and T in K. The
    // CO2 fugacity is then f = P·a·mole%/100.
    a = pow(Num(10), (Num(0.67) * pBar.v) * (Num(0.0031) - Num(1.4) / tK.v));
    f = ((pBar.v * a.v) * num("cdioxide")) / Num(100);

    // 5. Scaling temperature.
    Work ts;
    // The scaling temperature is 2400 / (6.7 + 0.44·log10 f) − 273. With f = 1 bar, this gives
    // 2400/6.7 − 273 ≈ 85.2 °C.
    ts = Num(2400) / (Num(6.7) + Num(0.44) * log10w(f.v)) - Num(273);

    // 6. Design temperature: the lower of operating and scaling temperature,
    // the scaling temperature found again at itself.
    Work td, tdK, tdF;
    // A strictly higher scaling temperature means the operating temperature governs, and the first
    // fugacity and scaling values are shown as they are. If the two are equal, the iterative
    // branch runs.
    if (when(ts.v > top.v)) {
        td = top.v;
        tdF = td.v * Num(1.8) + Num(32);
        writeWork(*this, "fugacity", f);
        writeWork(*this, "tempscale", ts);
    } else {
        int n = 1;
        Work tp;
        // The loop is seeded with the first scaling temperature. Each pass recomputes fugacity at
        // the current guess and then the scaling temperature from that fugacity. It stops when the
        // change is under 0.1 °C or after the sixth pass (n > 5). td ends at the last guess, not
        // the newest scaling value.
        tp = ts.v;
        for (;;) {
            td = tp.v;
            tdK = td.v + Num(uf::KelvinOffset);
            tdF = td.v * Num(1.8) + Num(32);
            a = pow(Num(10), (Num(0.67) * pBar.v) * (Num(0.0031) - Num(1.4) / tdK.v));
            // Fugacity travels through its box: the next line and every later step read it back
            // with num("fugacity"), so this write must come first.
            setFull("fugacity", ((pBar.v * a.v) * num("cdioxide")) / Num(100));
            setFull("tempscale", Num(2400) / (Num(6.7) + Num(0.44) * log10w(num("fugacity"))) - Num(273));
            if (when(abs(num("tempscale") - tp.v) < Num(0.1) || Cond(n > 5))) break;
            tp = num("tempscale");
            ++n;
        }
    }

    // 7. pH of condensed water saturated with CO2.
    Work phc;
    // The condensed-water pH is 3.82 + 0.00384·td − 0.5·log10 f. For td = 60 °C and f = 1 bar this
    // gives 4.050.
    phc = (Num(3.82) + Num(0.00384) * td.v) - Num(0.5) * log10w(num("fugacity"));
    // 8. pH of formation water (Oddo-Tomson).
    Work phf1, phf2, phf;
    // The formation-water pH is computed every time from bicarbonate, fugacity, temperature in °F,
    // pressure and TDS. It is written to calcph only when actph is 0 and Label28 reads Formation.
    phf1 = ((Num(8.68) + log10w(num("bicarbonate") / ((num("fugacity") * Num(14.5)) * Num(61000)))) +
            Num(0.00405) * tdF.v) +
           Num(4.58e-07) * pow(tdF.v, Num(2));
    phf2 = (Num(-3.07e-05) * pBar.v * Num(14.5) - Num(0.477) * pow(num("tds") / Num(58500), Num(0.5))) +
           Num(0.193) * (num("tds") / Num(58500));
    // calcph becomes the computed condensed or formation pH when actph is 0. Otherwise it takes
    // the user's actph text unchanged.
    phf = phf1.v + phf2.v;
    // 9. pH used.
    if (when(num("actph") == Num(0)))
        writeWork(*this, "calcph", text("Label28") == "Condensed" ? phc : phf);
    else
        setText("calcph", text("actph"));

    // 10. pH factor against the pH of condensed water.
    const Num ph = num("calcph");
    // ph is whatever calcph now holds. Water more acidic than condensed water raises the rate: a
    // 0.5 difference gives 10^0.16 ≈ 1.445. Water that is more basic lowers it: 1.0 above gives
    // 10^-0.13 ≈ 0.741. Equal values give 1.
    if (when(phc.v > ph))
        setFull("phfactor", pow(Num(10), Num(0.32) * (phc.v - ph)));
    else if (when(ph == phc.v))
        setText("phfactor", "1");
    else
        setFull("phfactor", pow(Num(10), Num(-0.13) * pow(ph - phc.v, Num(1.6))));
    // 2, 3. Glycol cap and factor.
    if (when(num("glycol") >= Num(95))) setText("glycol", "95");
    // Glycol is capped at 95 in its box before the factor is taken, so the shown input and the
    // factor agree.
    setFull("glycolfact", cc::glycolFactor(num("inhibitor"), num("glycol")));

    // 4 to 6. The model's rate without inhibitor.
    const Num fug = num("fugacity");
    // Model 93 multiplies the base rate by the glycol and pH factors. Otherwise the Model 95 rate
    // is used, where pH enters through the exponent x instead of phfactor.
    if (text("Label29") == kModel93) {
        setFull("basecorr", pow(Num(10), (Num(5.8) - Num(1710) / (td.v + Num(273))) + Num(0.29097) * log(fug)));
        setFull("wnoinhrate", (num("glycolfact") * num("basecorr")) * num("phfactor"));
    } else {
        Work x;
        x = (Num(0.0013) * td.v + Num(0.41) * log10w(fug)) - Num(0.34) * num("calcph");
        // Reaction and mass-transfer rates combine like resistances in series, glycolfact / (1/Vr
        // + 1/Vm), so the smaller one dominates. For example, Vr = Vm = 2 mm/yr gives 1 ×
        // glycolfact.
        setFull("reaccorr", pow(Num(10), (Num(6.23) - Num(1119) / (td.v + Num(273))) + x.v));
        setFull("masscorr",
                ((Num(2.45) * fug) * pow(num("velocity"), Num(0.8))) / pow(num("hdiameter"), Num(0.2)));
        setFull("wnoinhrate",
                num("glycolfact") / (Num(1) / num("reaccorr") + Num(1) / num("masscorr")));
    }

    // 7. Allowance, rate and allowance with inhibitor.
    setFull("wnoinhall", num("life") * num("wnoinhrate"));
    // The inhibited rate blends the bare rate with the mitigated rate by availability. At 90 %, a
    // 2 mm/yr bare rate and 0.1 mitigated rate give 0.2 + 0.09 = 0.29 mm/yr. Each allowance is
    // design life × rate.
    setFull("winhrate", (Num(1) - num("inhibitor") / Num(100)) * num("wnoinhrate") +
                            (num("mitcorr") * num("inhibitor")) / Num(100));
    setFull("winhall", num("life") * num("winhrate"));

    // 8. Units back.
    if (si) {
        // Every rate was computed in mm/yr with SI inputs. The SI branch writes the values back in
        // the same units, while the English branch divides them by 25.4 and restores velocity,
        // diameter and mitigated rate to the user's units.
        setFull("tempscale", num("tempscale"));
        writeWork(*this, "dtemp", td);
        for (const char* box : {"basecorr", "reaccorr", "masscorr", "wnoinhrate", "wnoinhall", "winhrate", "winhall",
                                "velocity", "hdiameter", "mitcorr"})
            setFull(box, num(box));
    } else {
        setFull("tempscale", num("tempscale") * Num(1.8) + Num(32));
        writeWork(*this, "dtemp", tdF);
        for (const char* box : {"basecorr", "reaccorr", "masscorr", "wnoinhrate", "wnoinhall", "winhrate", "winhall"})
            setFull(box, num(box) / Num(kInPerMm));
        setFull("velocity", num("velocity") / Num(uf::MPerFt));
        setFull("hdiameter", num("hdiameter") / Num(uf::MPerFt));
        setFull("mitcorr", num("mitcorr") / Num(kInPerMm));
    }

    // 9. Display.
    struct Pattern {
        const char* box;
        const char* pattern;
    };
    static const Pattern display[] = {
        {"fugacity", "0.000"},   {"tempscale", "0.0"},    {"dtemp", "0.0"},        {"calcph", "0.000"},
        {"phfactor", "0.000"},   {"glycolfact", "0.000"}, {"basecorr", "0.000"},   {"reaccorr", "0.000"},
        {"masscorr", "0.000"},   {"wnoinhrate", "0.0000"}, {"wnoinhall", "0.0000"}, {"winhrate", "0.0000"},
        {"winhall", "0.0000"},   {"velocity", "0.000"},   {"hdiameter", "0.0000"},
    };
    // Rounding to display patterns happens last, after every box has been read for the arithmetic,
    // so no step works from a rounded value.
    for (const auto& d : display) roundBox(*this, d.box, d.pattern);
}

void DeWaardForm::print()
{
    // The title comes from Label1 at column 45, and the body rows come from reportRows.
    printReport(
        *this, ReportStyle{},
        titleLine(45, text("Label1")),
        [this](Sheet& s) { reportRows(s); });
}

void DeWaardForm::reportRows(Sheet& s)
{
    // Description at column 15 (a literal or a label's caption), unit at 60, value at 85.
    auto row = [&](double y, std::string_view description, const char* unit, const char* value) {
        s.at(0, y).tab(15).text(description);
        if (unit) s.tab(60).text(text(unit));
        if (value) s.tab(85).text(text(value));
        s.newLine();
    };
    s.at(0, 1000).tab(15).text("DESCRIPTION").tab(60).text("UNIT").tab(85).text("VALUE");
    s.newLine();
    row(1250, "Description", "description", nullptr);
    row(1500, "Pipe section", "section", nullptr);
    row(1750, "Operating pressure", "Label17", "pressure");
    row(2000, "Operating temperature", "Label18", "temperature");
    row(2250, "Carbon dioxide", "Label19", "cdioxide");
    row(2500, "Hydrogen sulphide", "Label20", "hsulphide");
    row(2750, "Liquid velocity", "Label21", "velocity");
    row(3000, "Hydraulic diameter", "Label22", "hdiameter");
    row(3250, "Design life", "Label23", "life");
    // The descriptions taken from label captions keep the report wording the same as the form's.
    row(3500, text("Label30"), nullptr, "actph");
    row(3750, "Water option", nullptr, "Label28");
    row(4000, "Total dissolved solid", "Label24", "tds");
    row(4250, "Bicarbonate (min 50)", "Label25", "bicarbonate");
    row(4500, "Inhibitor availability", "Label26", "inhibitor");
    row(4750, "Mitigated corrosion rate", "Label62", "mitcorr");
    row(5000, "Glycol concentration in water", "Label27", "glycol");
    s.at(0, 9000).tab(kResultsBannerColumn).text(kResultsBanner);
    s.newLine();
    row(9250, "Fugacity of CO2", "Label46", "fugacity");
    row(9500, text("Label33"), "Label47", "tempscale");
    row(9750, text("Label55"), "Label56", "dtemp");
    row(10000, text("Label34"), nullptr, "calcph");
    row(10250, text("Label35"), nullptr, "phfactor");
    row(10500, "Glycol factor", nullptr, "glycolfact");
    row(10750, text("Label37"), "Label48", "basecorr");
    row(11000, text("Label38"), "Label49", "reaccorr");
    row(11250, text("Label39"), "Label50", "masscorr");
    row(11500, "Corrosion rate (no inhibitor)", "Label51", "wnoinhrate");
    row(11750, "Corrosion allowance (no inhibitor)", "Label52", "wnoinhall");
    row(12000, "Corrosion rate (with inhibitor)", "Label53", "winhrate");
    row(12250, "Corrosion allowance (with inhibitor)", "Label54", "winhall");
    s.at(0, 13250).tab(15).text("Notes:").tab(30).text(text("Label58"));
    s.newLine();
    s.at(0, 13500).tab(30).text(text("Label59"));
    s.newLine();
}

// Factory used by the program to create this form with its owner.
std::unique_ptr<Form> makeDeWaardForm(Program& program) { return std::make_unique<DeWaardForm>(program); }

}  // namespace corrosion
