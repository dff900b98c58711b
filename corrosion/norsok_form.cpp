// NORSOK M-506 form Form1: inputs, the pH and shear-stress buttons, the
// CO2 corrosion rate and allowance, the .cor data file and the report.
#include "corrosion/norsok_form.h"

#include "correlations/corrosion.h"
#include "shell/core/common.h"
#include "shell/core/datafile.h"
#include "shell/core/units.h"

namespace corrosion {

using namespace shell;
namespace uf = UnitFactors;
namespace cc = correlations;

namespace {
constexpr double kInPerMm = 25.4;  // mm per inch, rates and allowances
// Step 7 puts one of these two notes into Label47, this first one when the H2S partial pressure
// reaches 0.05 psia.
constexpr const char* kNaceNeeded = "Note-1:  Material selection should be according to NACE guideline";
constexpr const char* kNaceNotNeeded = "Note-1:  NACE guideline not required for material selection";
}  // namespace

// Describes the whole window: controls at fixed positions, the shared calculation menus, two
// further menus and the tab order. The constructor passes it to Form, and every handler later
// finds its controls by these names.
FormSpec NorsokForm::spec()
{
    FormSpec s;
    s.name = "Form1";
    s.caption = "Corrosion - Rev C";
    s.kind = WindowKind::Child;
    s.width = 8880;
    s.height = 9300;
    s.back = kWhite;

    // These helpers fix the column and size of each kind of control so rows line up: captions from
    // x 240 or 4440, unit labels at 2400 or 6840, input boxes at 3240 or 7680.
    auto caption = [](std::string name, std::string text, int x, int y, int w = 2055) {
        return label(std::move(name), std::move(text), x, y, w, 255).bg(kWhite);
    };
    auto leftUnit = [](std::string name, std::string text, int y) {
        return label(std::move(name), std::move(text), 2400, y, 795, 255).bg(kWhite);
    };
    auto rightUnit = [](std::string name, std::string text, int y) {
        return label(std::move(name), std::move(text), 6840, y, 795, 255).bg(kWhite);
    };
    auto leftBox = [](std::string name, int y) { return textBox(std::move(name), "", 3240, y, 855, 285); };
    auto rightBox = [](std::string name, std::string text, int y) {
        return textBox(std::move(name), std::move(text), 7680, y, 855, 285);
    };
    // Light orange marks the pH, inhibitor, mitigated rate and shear stress boxes; inhibitor
    // starts at 90 and mitigated rate at 0.1, the same values units(true) writes, and shear at 0.
    auto orange = [](std::string name, std::string text, int y) {
        return textBox(std::move(name), std::move(text), 7680, y, 855, 285).bg(LightOrange);
    };
    auto procedure = [](std::string name, std::string text, int y) {
        return label(std::move(name), std::move(text), 240, y, 8415, 255).fg(kBlue).bg(kWhite);
    };

    // Label47 starts empty and receives a NACE note from calculate.
    s.controls = {
        label("Label1", "PREDICTION OF CO2 CORROSION - NORSOK MODEL", 480, 120, 4935, 255).boldFont().bg(kWhite),
        button("Calculate", "Calculate", 5640, 0, 975, 375),
        button("Cancel", "Cancel", 6720, 0, 975, 375),
        button("Clear", "Clear", 7800, 0, 975, 375),
        line("Line1", 120, 480, 8760, 480),
        line("Line2", 120, 480, 120, 7200),
        line("Line3", 8760, 480, 8760, 7200),
        line("Line4", 120, 7200, 8760, 7200),
        label("Label2", "INPUT DETAILS", 3720, 600, 1575, 255).boldFont().fg(kRed).bg(kWhite),

        caption("Label3", "Fluid description", 240, 960, 1335),
        textBox("description", "", 1680, 960, 2415, 285),
        caption("Label4", "Pipe section", 240, 1200, 1335),
        textBox("section", "", 1680, 1200, 2415, 285),
        caption("Label5", "Operating pressure", 240, 1680),
        leftUnit("Label15", "kPag", 1680),
        leftBox("pressure", 1680),
        caption("Label6", "Operating temperature", 240, 2040),
        leftUnit("Label16", "C", 2040),
        leftBox("temperature", 2040),
        caption("Label7", "Carbon dioxide", 240, 2400),
        leftUnit("Label17", "mole%", 2400),
        leftBox("cdioxide", 2400),
        caption("Label8", "Hydrogen sulphide", 240, 2760),
        leftUnit("Label18", "ppmv", 2760),
        leftBox("hsulphide", 2760),

        caption("Label10", "Design life", 4440, 1680),
        rightUnit("Label20", "years", 1680),
        rightBox("life", "", 1680),
        caption("Label11", "pH value", 4440, 2040, 1215),
        button("phcalc", "Calculate", 5760, 2040, 975, 285),
        orange("valueph", "", 2040),
        caption("Label12", "Inhibitor availability (Note 2)", 4440, 2400, 2295),
        rightUnit("Label21", "%", 2400),
        orange("inhibitor", "90", 2400),
        caption("Label9", "Mitigated corrosion rate", 4440, 2760, 2295),
        rightUnit("Label19", "mm/year", 2760),
        orange("mitcorr", "0.1", 2760),
        caption("Label13", "Glycol concentration in water", 4440, 3120, 2295),
        rightUnit("Label22", "% (w/w)", 3120),
        rightBox("glycol", "", 3120),
        caption("Label14", "Wall shear stress", 4440, 3480, 1335),
        button("Command1", "Calculate", 5880, 3480, 855, 285),
        rightUnit("Label23", "Pa", 3480),
        orange("shear", "0", 3480),

        label("Label24", "R E S U L T S", 3720, 4080, 1575, 255).boldFont().fg(kRed).bg(kWhite),
        caption("Label25", "Fugacity of CO2", 240, 4800, 1455),
        label("Label34", "bar", 1800, 4800, 855, 255).bg(kWhite),
        resultBox("fugacity", 2760, 4800, 855, 285),
        caption("Label26", "pH factor", 240, 5160, 1455),
        resultBox("phfactor", 2760, 5160, 855, 285),
        caption("Label27", "Glycol factor", 240, 5520, 1455),
        resultBox("glycolfact", 2760, 5520, 855, 285),
        caption("Label28", "Temperature factor", 240, 5880, 1455),
        resultBox("tempfact", 2760, 5880, 855, 285),
        caption("Label29", "No inhibitor", 3840, 4800, 1095),
        caption("Label30", "Corrosion rate", 5040, 4800, 1695),
        rightUnit("Label35", "mm/year", 4800),
        resultBox("wnoinhrate", 7680, 4800, 855, 285),
        caption("Label31", "Corrosion allowance ", 5040, 5160, 1695),
        rightUnit("Label36", "mm", 5160),
        resultBox("wnoinhall", 7680, 5160, 855, 285),
        caption("Label39", "With inhibitor", 3840, 5520, 1095),
        caption("Label32", "Corrosion rate", 5040, 5520, 1695),
        rightUnit("Label37", "mm/year", 5520),
        resultBox("winhrate", 7680, 5520, 855, 285),
        caption("Label33", "Corrosion allowance", 5040, 5880, 1695),
        rightUnit("Label38", "mm", 5880),
        resultBox("winhall", 7680, 5880, 855, 285),

        label("Label47", "", 240, 6360, 8295, 255).bg(kWhite),
        label("Label48", "Note-2: Corrosion inhibitor availability should not exceed 90%", 240, 6720, 8295, 255)
            .bg(kWhite),
        label("Label40", "PROCEDURE", 240, 7320, 1575, 255).boldFont().fg(kRed).bg(kWhite),
        procedure("Label41", "1.  Enter project details through Project Details menu", 7680),
        procedure("Label42", "2.  Select proper unit (default unit is SI)", 7920),
        procedure("Label43", "3.  Enter values (frame INPUT DETAILS) use Tab key for data entry", 8160),
        procedure("Label44",
                  "4.  pH value is preferable to calculate through pH value Calculate button.  It is preferable not "
                  "to measure pH value",
                  8400),
        procedure("Label45",
                  "5.  At present wall shear stress is a calculated value.  This field can not be modified externally",
                  8640),
        procedure("Label46", "6.  File menu will allow to Open, Save and Print a file", 8880),
    };
    // The constructor binds CSIUnit, CEngUnit, COpen, CSave, CPrint and CExit, none of which is in
    // the list above, so those items are expected from calcMenus.
    append(s.controls, calcMenus());
    s.controls.push_back(menu("CDetails", "Project Details"));
    s.controls.push_back(menuItem("CDetails", "CProject", "Project", "Ctrl+D"));
    s.controls.push_back(menu("CHelp1", "Help"));
    s.controls.push_back(menuItem("CHelp1", "CHelp", "Help", "Ctrl+H"));
    // Tab moves through the inputs in the order of the procedure labels, then the buttons, then
    // the result boxes.
    s.tabOrder = {
        "description", "section", "pressure", "temperature", "cdioxide", "hsulphide", "life", "phcalc", "valueph",
        "inhibitor", "mitcorr", "glycol", "Command1", "shear", "Calculate", "Cancel", "Clear",
        "fugacity", "phfactor", "glycolfact", "tempfact", "wnoinhrate", "wnoinhall", "winhrate", "winhall",
    };
    return s;
}

// One static layout serves both COpen and CSave. It names twelve input boxes and no result box, so
// after opening a file the results are not recomputed until Calculate is pressed.
const DataFileLayout& NorsokForm::layout()
{
    static const DataFileLayout l{"cor",
                                  {"description", "section", "pressure", "temperature", "cdioxide", "hsulphide", "life",
                                   "valueph", "inhibitor", "mitcorr", "glycol", "shear"},
                                  true,
                                  {}};
    return l;
}

// Every handler is bound by control or menu name, so the names must match those in spec() or
// calcMenus.
NorsokForm::NorsokForm(Program& program) : Form(program, spec())
{
    onClick("CSIUnit", [this] { units(true); });
    onClick("CEngUnit", [this] { units(false); });
    // Clears nine inputs but keeps description, section and the mitigated rate, and leaves every
    // result box as it was.
    onClick("Clear", [this] {
        for (const char* box :
             {"pressure", "temperature", "cdioxide", "hsulphide", "life", "valueph", "inhibitor", "glycol", "shear"})
            setText(box, "");
    });
    // Cancel and the CExit menu item make the same three calls in a different order: show MDIForm1
    // and Form2, hide Form1.
    onClick("Cancel", [this] {
        Program& p = this->program();
        p.show("MDIForm1");
        p.hide("Form1");
        p.show("Form2");
    });
    onClick("CExit", [this] {
        Program& p = this->program();
        p.show("MDIForm1");
        p.show("Form2");
        p.hide("Form1");
    });
    onClick("CHelp", [this] { this->program().show("Help"); });
    onClick("CProject", [this] { this->program().show("Project"); });
    onClick("phcalc", [this] { openPh(); });
    onClick("Command1", [this] { openShear(); });
    onClick("COpen", [this] { openDataFile(*this, layout()); });
    onClick("CSave", [this] { saveDataFile(*this, layout()); });
    onClick("CPrint", [this] { print(); });
    onClick("Calculate", [this] { calculate(); });
}

// Switches the menu check marks and the unit labels. Label15 is the switch that calculate, openPh
// and openShear read, so in SI it must read "kPag" exactly. Typed values are not converted; only
// inhibitor and mitcorr are reset, to 90 and to 0.1 mm/year or 0.004 in/year.
void NorsokForm::units(bool si)
{
    setChecked("CSIUnit", si);
    setChecked("CEngUnit", !si);
    setText("Label15", si ? "kPag" : "psig");
    setText("Label16", si ? "\u00b0C" : "\u00b0F");
    setText("Label17", "mole%");
    setText("Label18", "ppmv");
    setText("Label19", si ? "mm/year" : "in/year");
    setText("inhibitor", "90");
    setText("mitcorr", si ? "0.1" : "0.004");
    setText("Label20", "years");
    setText("Label21", "%");
    setText("Label22", "% (w/w)");
    setText("Label23", "Pa");
    setText("Label35", si ? "mm/year" : "in/year");
    setText("Label36", si ? "mm" : "in");
    setText("Label37", si ? "mm/year" : "in/year");
    setText("Label38", si ? "mm" : "in");
}

// Shows the pH dialog, then copies pressure, temperature and CO2 as text together with the
// pressure and temperature units, so the dialog works in this form's current units.
void NorsokForm::openPh()
{
    Program& p = program();
    p.show("Phvalue");
    Form& d = p.form("Phvalue");
    for (const char* box : {"pressure", "temperature", "cdioxide"}) d.setText(box, text(box));
    const bool si = text("Label15") == "kPag";
    d.setText("Label6", si ? "kPag" : "psig");
    d.setText("Label7", si ? "\u00b0C" : "\u00b0F");
}

// Shows the shear stress dialog, copies pressure and temperature as text and sets the dialog's
// unit labels from this form's unit system.
void NorsokForm::openShear()
{
    Program& p = program();
    p.show("Shearstress");
    Form& d = p.form("Shearstress");
    d.setText("pressure", text("pressure"));
    d.setText("temperature", text("temperature"));
    const bool si = text("Label15") == "kPag";
    // Each row names a label of the Shearstress dialog, not of this form, with its SI and English
    // text; rows such as cP or % read the same in both.
    struct Unit {
        const char* label;
        const char* si;
        const char* eng;
    };
    static const Unit table[] = {
        {"Label17", "kPag", "psig"},      {"Label18", "\u00b0C", "\u00b0F"},
        {"Label19", "kg/m\u00b3", "lb/ft\u00b3"}, {"Label20", "kg/m\u00b3", "lb/ft\u00b3"},
        {"Label21", "cP", "cP"},          {"Label22", "cP", "cP"},
        {"Label23", "cP", "cP"},          {"Label24", "m/s", "ft/s"},
        {"Label25", "m/s", "ft/s"},       {"Label26", "mm", "in"},
        {"Label27", "%", "%"},            {"Label28", "micron", "micron"},
        {"Label36", "kg/m\u00b3", "lb/ft\u00b3"}, {"Label37", "kg/m\u00b3", "lb/ft\u00b3"},
        {"Label38", "m/s", "ft/s"},       {"Label39", "cP", "cP"},
        {"Label40", "Pa", "Pa"},
    };
    for (const auto& u : table) d.setText(u.label, si ? u.si : u.eng);
}

// Runs steps 1 to 16 in order. Several steps read their inputs back from boxes written by earlier
// steps (tempfact, fugacity, phfactor, glycolfact, wnoinhrate), so those writes are at full
// precision and all rounding waits for step 16. Until step 15 the work is in °C, K, bar, psia and
// mm.
void NorsokForm::calculate()
{
    // 1. Empty defaults.
    if (text("glycol").empty()) setText("glycol", "0");
    // The zero is written back into the box, so the form shows 0 even when the click ends early at
    // step 4.
    if (text("inhibitor").empty()) setText("inhibitor", "0");

    // 2. Unit branch and working values (each 0 until set).
    const bool si = text("Label15") == "kPag";
    // English temperatures are converted to °C for the model, e.g. 212 °F gives (212 − 32) / 1.8 =
    // 100 °C; tF is set only in the English branch, where step 4 checks it.
    Num t, tK, tF, pBar, pPsia;
    Num mitigated;  // mm/year; left failed when the box is not a number
    if (si) {
        set(t, num("temperature"));
        set(tK, num("temperature") + Num(uf::KelvinOffset));
        set(pPsia, (num("pressure") + Num(uf::AtmKpa)) / Num(uf::KpaPerPsi));
        set(pBar, (num("pressure") + Num(uf::AtmKpa)) / Num(100));
        mitigated = num("mitcorr");
    } else {
        set(tF, num("temperature"));
        set(t, (num("temperature") - Num(32)) / Num(1.8));
        set(tK, (num("temperature") - Num(32)) / Num(1.8) + Num(uf::KelvinOffset));
        set(pPsia, num("pressure") + Num(uf::AtmPsi));
        set(pBar, (num("pressure") * Num(uf::KpaPerPsi) + Num(uf::AtmKpa)) / Num(100));
        mitigated = num("mitcorr") * Num(kInPerMm);
    }

    // 3. pH limits of the model.
    Num ph;
    // The model's pH is clamped to 3.5–6.5 with a message; e.g. 3.2 gives 3.5, and step 16 writes
    // 3.500 back into valueph, but only if the click gets past step 4.
    if (when(num("valueph") < Num(3.5))) {
        message("The pH will be set to 3.5, minimum allowable pH");
        ph = Num(3.5);
    } else if (when(num("valueph") > Num(6.5))) {
        message("The pH will be set to 6.5, maximum allowable pH");
        ph = Num(6.5);
    } else {
        set(ph, num("valueph"));
    }

    // 4. Temperature limits: the click ends here when outside them.
    if (si) {
        // The limits are one range in both unit systems: 5 °C and 150 °C are 41 °F and 302 °F. An
        // early return leaves the previous results in their boxes and valueph with its unclamped
        // entry.
        if (when(t < Num(5))) {
            message("Minimum allowable temperature is 5C.  Change the value and recalculate");
            return;
        }
        if (when(t > Num(150))) {
            message("Maximum allowable temperature is 150C. Change the value and recalculate");
            return;
        }
    } else {
        if (when(tF < Num(41))) {
            message("Minimum allowable temperature is 41F.  Change the value and recalculate");
            return;
        }
        if (when(tF > Num(302))) {
            message("Maximum allowable temperature is 302F. Change the value and recalculate");
            return;
        }
    }

    // 5, 6. pH factor and temperature factor, full precision.
    setFull("phfactor", cc::norsokPhFactor(t, ph));
    setFull("tempfact", cc::norsokTempFactor(t));

    // 7. H2S partial pressure (psia) against the NACE threshold.
    Num h2s;
    set(h2s, (pPsia * num("hsulphide")) / Num(1000000));
    setText("Label47", when(h2s >= Num(0.05)) ? kNaceNeeded : kNaceNotNeeded);

    // 8. CO2 fugacity, bar.
    setFull("fugacity", cc::co2Fugacity(pBar, tK, num("cdioxide")));

    // 9, 10. Glycol limited to 95 %, then its factor.
    if (when(num("glycol") >= Num(95))) setText("glycol", "95");
    setFull("glycolfact", cc::glycolFactor(num("inhibitor"), num("glycol")));

    // 11, 12. Rate and allowance without inhibitor.
    setFull("wnoinhrate", cc::norsokRate(t, num("tempfact"), num("fugacity"), num("shear"), num("phfactor"),
                                         num("glycolfact")));
    // Allowance is rate times design life in years, e.g. 0.2 mm/year over 25 years gives 5 mm.
    setFull("wnoinhall", num("wnoinhrate") * num("life"));

    // 13, 14. Rate and allowance with inhibitor.
    setFull("winhrate", cc::inhibitedRate(num("wnoinhrate"), num("inhibitor"), mitigated));
    setFull("winhall", num("winhrate") * num("life"));

    // 15. Results in the form's units.
    for (const char* box : {"wnoinhrate", "wnoinhall", "winhrate", "winhall"})
        setFull(box, si ? num(box) : num(box) / Num(kInPerMm));
    setFull("mitcorr", si ? mitigated : mitigated / Num(kInPerMm));

    // 16. Display.
    show("valueph", ph, "0.000");
    // Rounding comes last; done earlier it would feed rounded values to the steps that read boxes
    // back. Shear is rounded too although it is an input.
    for (const char* box : {"glycolfact", "fugacity", "phfactor", "tempfact"}) roundBox(*this, box, "0.000");
    for (const char* box : {"wnoinhrate", "wnoinhall", "winhrate", "winhall", "shear"}) roundBox(*this, box, "0.0000");
}

// Prints a report with the default style and a title line; reportRows supplies the body.
void NorsokForm::print()
{
    printReport(
        *this, ReportStyle{},
        titleLine(25, "               PREDICTION OF CO2 CORROSION - NORSOK MODEL"),
        [this](Sheet& s) { reportRows(s); });
}

// Reads the boxes of this form and of the Phvalue and Shearstress dialogs as they stand, whether
// or not those dialogs were calculated. Rows sit 250 apart, with wider gaps before the shear
// stress block and before the results banner.
void NorsokForm::reportRows(Sheet& s)
{
    Program& p = program();
    Form& ph = p.form("Phvalue");
    Form& shear = p.form("Shearstress");
    // Description at column 15, unit at 60, value at 85.
    auto row = [&s](double y, std::string_view description, const Form* unitForm, const char* unit,
                    const Form* valueForm, const char* value) {
        // A null unit or value name skips that column; its form pointer is then never
        // dereferenced, so it may be null too.
        s.at(0, y).tab(15).text(description);
        if (unit) s.tab(60).text(unitForm->text(unit));
        if (value) s.tab(85).text(valueForm->text(value));
        s.newLine();
    };
    const Form* f = this;
    s.at(0, 1000).tab(15).text("DESCRIPTION").tab(60).text("UNIT").tab(85).text("VALUE");
    s.newLine();
    // Description and section have no value, so their text prints in the unit column.
    row(1250, "Description", f, "description", nullptr, nullptr);
    row(1500, "Pipe section", f, "section", nullptr, nullptr);
    row(1750, "Operating pressure", f, "Label15", f, "pressure");
    row(2000, "Operating temperature", f, "Label16", f, "temperature");
    row(2250, "Carbon dioxide", f, "Label17", f, "cdioxide");
    row(2500, "Hydrogen sulphide", f, "Label18", f, "hsulphide");
    row(2750, "Design life", f, "Label20", f, "life");
    row(3000, "pH value", nullptr, nullptr, f, "valueph");
    row(3250, "Inhibitor availability", f, "Label21", f, "inhibitor");
    row(3500, "Mitigated corrosion rate", f, "Label19", f, "mitcorr");
    row(3750, "Wall shear stress", f, "Label23", f, "shear");
    row(4000, "Glycol concentration in water", f, "Label22", f, "glycol");
    // Heading rows pass only a description.
    row(4250, "pH CALCULATION", nullptr, nullptr, nullptr, nullptr);
    // The water option is the text of the pH dialog's Label32, not of a box.
    row(4500, "Water option", nullptr, nullptr, &ph, "Label32");
    row(4750, "Bicarbonate", &ph, "Label9", &ph, "bicarbonate");
    row(5000, "Ionic strength", &ph, "Label10", &ph, "ionic");
    row(5250, "Calculated pH", nullptr, nullptr, &ph, "calcph");
    row(5500, "Condensed water pH saturated with Fe2+", nullptr, nullptr, &ph, "satph");
    row(6000, "CALCULATION OF SHEAR STRESS", nullptr, nullptr, nullptr, nullptr);
    row(6250, "Gas molecular weight", nullptr, nullptr, &shear, "molwt");
    row(6500, "Gas compressibility", nullptr, nullptr, &shear, "compress");
    row(6750, "Density of water", &shear, "Label19", &shear, "denwater");
    row(7000, "Density of oil", &shear, "Label20", &shear, "denoil");
    row(7250, "Viscosity of gas", &shear, "Label21", &shear, "viscgas");
    row(7500, "Viscosity of water", &shear, "Label22", &shear, "viscwater");
    row(7750, "Viscosity of oil", &shear, "Label23", &shear, "viscoil");
    row(8000, "Superficial gas velocity", &shear, "Label24", &shear, "velgas");
    row(8250, "Superficial liquid velocity", &shear, "Label25", &shear, "velliq");
    row(8500, "Pipe diameter", &shear, "Label26", &shear, "pipeid");
    row(8750, "Water cut", &shear, "Label27", &shear, "watercut");
    row(9000, "Inversion point", nullptr, nullptr, &shear, "inversion");
    row(9250, "Maximum relative liquid viscosity", nullptr, nullptr, &shear, "viscrel");
    row(9500, "Roughness", &shear, "Label28", &shear, "roughness");
    row(9750, "Shear stress", &shear, "Label40", &shear, "shear");
    // The banner row uses column 60 in place of the description column.
    s.at(0, 10250).tab(kResultsBannerColumn).text(kResultsBanner);
    s.newLine();
    row(10500, "Fugacity of CO2", f, "Label34", f, "fugacity");
    row(10750, "pH factor", nullptr, nullptr, f, "phfactor");
    row(11000, "Glycol factor", nullptr, nullptr, f, "glycolfact");
    row(11250, "Temperature factor", nullptr, nullptr, f, "tempfact");
    row(11500, "Corrosion rate (no inhibitor)", f, "Label35", f, "wnoinhrate");
    row(11750, "Corrosion allowance (no inhibitor)", f, "Label36", f, "wnoinhall");
    row(12000, "Corrosion rate (with inhibitor)", f, "Label37", f, "winhrate");
    row(12250, "Corrosion allowance (with inhibitor)", f, "Label38", f, "winhall");
}

// Builds the form; its constructor binds all the handlers.
std::unique_ptr<Form> makeNorsokForm(Program& program) { return std::make_unique<NorsokForm>(program); }

}  // namespace corrosion
