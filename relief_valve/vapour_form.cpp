/*
 * Builds and runs the vapour relief-valve sizing form. spec() lays out an input frame, a results
 * frame, four buttons and the calculation menus. layout() and unitCaptions() give the saved boxes
 * and the SI/English caption pairs. The constructor wires the buttons, menus and combo boxes to
 * these and to calculate(), print() and clear(). calculate() works in stages, each writing a
 * result box that later stages read back with num(), so the steps must keep their order. The unit
 * system is not stored apart: it is whatever caption the mass-flow unit label shows when
 * calculate() runs.
 */
#include "relief_valve/vapour_form.h"

#include "relief_valve/forms.h"
#include "shell/core/numtext.h"
#include "shell/core/units.h"

namespace relief_valve {

using namespace shell;
namespace rv = correlations;

namespace {

// Text colours of the two note labels at the foot of the form: red for the API note, blue for the
// ASME note.
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
// Area unit captions with a superscript two; unitCaptions() swaps between them for the area rows.
constexpr const char* kMm2 = "mm\u00b2";
constexpr const char* kIn2 = "in\u00b2";

// API 520 constants of the two unit systems.
constexpr double kC0Si = 0.03948;   // coefficient C, SI (kg/h, kPaa, K, mm2)
// Chosen in place of kC0Si whenever the mass-flow caption is not "kg/h"; it multiplies the same
// square-root term in step 11.
constexpr double kC0Eng = 520;      // coefficient C, English (lb/h, psia, R, in2)
constexpr double kSubcriticalSi = 17.9;    // multiplies the flow
constexpr double kSubcriticalEng = 735;    // multiplies F2 in the denominator

}  // namespace

// Assembles the whole control list in one FormSpec. The local lambdas fix the column x and the
// frame for each kind of row, so a row is placed by giving only its name, caption and y.
FormSpec VapourForm::spec()
{
    FormSpec s;
    s.name = "Form6";
    s.caption = "PRV design for vapour flow - Rev C";
    s.kind = WindowKind::Child;
    s.width = 12600;
    s.height = 8070;
    s.back = Rgb{255, 255, 255};

    // Label in the input frame's caption column at x 240; the width defaults to 2895 and is
    // widened for the tag and description rows and narrowed for the two combo rows.
    auto rowLabel = [](std::string name, std::string caption, int y, int width = 2895) {
        return label(std::move(name), std::move(caption), 240, y, width, 255).in("Frame1");
    };
    auto unit = [](std::string name, std::string caption, int y) {
        return label(std::move(name), std::move(caption), 3240, y, 975, 255).in("Frame1");
    };
    // Empty input text box in the value column of Frame1; the discharge coefficient box is built
    // separately so that it can start at 0.975 on an orange background.
    auto input = [](std::string name, int y) { return textBox(std::move(name), "", 4320, y, 855, 285).in("Frame1"); };
    auto resLabel = [](std::string name, std::string caption, int y) {
        return label(std::move(name), std::move(caption), 240, y, 2700, 255).in("Frame2");
    };
    auto resUnit = [](std::string name, std::string caption, int y) {
        return label(std::move(name), std::move(caption), 3000, y, 795, 255).in("Frame2");
    };
    // Numeric result box in Frame2; x picks the effective (3840) or actual (5160) column.
    auto result = [](std::string name, int x, int y) { return resultBox(std::move(name), x, y, 1215, 285).in("Frame2"); };
    auto resultText = [](std::string name, int x, int y) {
        return label(std::move(name), "", x, y, 1215, 255).centered().in("Frame2");
    };

    // Label20 and Label22 start as "Conventional" and "No" and are overwritten from the combos.
    // calculate() reads these labels, not the combos, so the defaults hold until a list entry is
    // chosen. The unit captions here are the SI ones that unitCaptions() can swap.
    s.controls = {
        label("Label1", "PRV SIZING FOR VAPOUR RELIEF - REV C", 960, 120, 4455, 255).boldFont().centered(),

        frame("Frame1", "INPUT DETAILS", 120, 600, 5415, 6255),
        rowLabel("Label2", "PRV Tag number", 480, 3000),
        textBox("tag1", "", 3360, 480, 1815, 285).in("Frame1"),
        rowLabel("Label3", "PRV Description", 840, 3000),
        textBox("description", "", 3360, 840, 1815, 285).in("Frame1"),
        rowLabel("Label4", "DESCRIPTION", 1200).boldFont(),
        unit("Label5", "UNIT", 1200).boldFont(),
        label("Label6", "VALUE", 4320, 1200, 855, 255).boldFont().in("Frame1"),
        rowLabel("Label7", "Mass flow rate", 1560),
        unit("Label23", "kg/h", 1560),
        input("massflow", 1560),
        rowLabel("Label8", "PRV set pressure", 1920),
        unit("Label24", "kPag", 1920),
        input("setpress", 1920),
        rowLabel("Label9", "PRV back pressure", 2280),
        unit("Label25", "kPag", 2280),
        input("backpress", 2280),
        rowLabel("Label10", "PRV relieving temperature", 2640),
        unit("Label26", "deg C", 2640),
        input("temp", 2640),
        rowLabel("Label11", "Vapour molecular weight", 3000),
        input("molwt", 3000),
        rowLabel("Label12", "Vapour compressibility factor", 3360),
        input("compress", 3360),
        rowLabel("Label13", "Vapour specific heats ratio", 3720),
        input("spheatratio", 3720),
        rowLabel("Label14", "Discharge coefficient", 4080),
        textBox("discoff", "0.975", 4320, 4080, 855, 285).bg(LightOrange).in("Frame1"),
        label("Label15", "= 0.975 for PRV", 600, 4320, 2535, 255).in("Frame1"),
        label("Label16", "= 0.62 for rupture disk", 600, 4560, 2535, 255).in("Frame1"),
        rowLabel("Label18", "% Overpressure", 4920),
        input("overpress", 4920),
        rowLabel("Label17", "Type of PRV", 5280, 1935),
        comboBox("Combo1", "", 2280, 5280, 1455, 315).in("Frame1"),
        label("Label20", "Conventional", 3840, 5280, 1455, 255).in("Frame1"),
        rowLabel("Label19", "Rupture disk installed", 5640, 1995),
        comboBox("Combo3", "", 2280, 5640, 1455, 315).in("Frame1"),
        label("Label22", "No", 3840, 5640, 1455, 255).in("Frame1"),

        button("calculate", "Calculate", 6000, 120, 1095, 375),
        button("cancel", "Cancel", 7200, 120, 975, 375),
        button("clear", "Clear", 8280, 120, 975, 375),
        button("Command1", "Orifice Size", 9360, 120, 1215, 375),

        frame("Frame2", "RESULTS", 5760, 600, 6735, 5415),
        resLabel("Label38", "DESCRIPTION", 480).boldFont(),
        resUnit("Label39", "UNIT", 480).boldFont(),
        label("Label40", "VALUE", 3840, 480, 1215, 255).boldFont().in("Frame2"),
        resLabel("Label45", "PRV relieving pressure", 840),
        resUnit("Label46", "kPag", 840),
        result("revpress", 3840, 840),
        resLabel("Label27", "Critical pressure", 1200),
        resUnit("Label36", "kPaa", 1200),
        result("critpress", 3840, 1200),
        resLabel("Label28", "Type of flow", 1560),
        resultText("Label29", 3840, 1560),
        resLabel("Label30", "Value of coefficient", 1920),
        result("coefficient", 3840, 1920),
        resLabel("Label31", "Capacity correction factor", 2280),
        result("valuekb", 3840, 2280),
        resLabel("Label32", "Combination correction factor", 2640),
        result("valuekc", 3840, 2640),
        label("Label47", "Effective area (Note 1)", 3840, 3000, 1215, 495).centered().in("Frame2"),
        label("Label48", "Actual area (Note 2)", 5160, 3000, 1215, 495).centered().in("Frame2"),
        resLabel("Label33", "Required discharge area", 3600),
        resUnit("Label37", kMm2, 3600),
        result("area", 3840, 3600),
        result("asmearea", 5160, 3600),
        resLabel("Label34", "Type of orifice required", 3960),
        resultText("Label35", 3840, 3960),
        resultText("Label21", 5160, 3960),
        resLabel("Label41", "Actual discharge area", 4320),
        resUnit("Label42", kMm2, 4320),
        result("actarea", 3840, 4320),
        result("asmeactarea", 5160, 4320),
        resLabel("Label43", "Maximum flow rate", 4680),
        resUnit("Label44", "kg/h", 4680),
        result("maxflow", 3840, 4680),
        result("asmemaxflow", 5160, 4680),

        label("Label49", "1.  Effective area is calculated following API procedure.", 240, 7080, 12135, 255).fg(kRed),
        label("Label50",
              "2.  Actual required area is calculated by reducing the discharge coefficient by a factor of 0.9 "
              "(as per ASME guideline).  Reported actual discharge area is based on Farris Catalogue.  This may "
              "vary from vendor to vendor.",
              240, 7440, 12135, 495)
            .fg(kBlue),
    };
    // The calculation menus are appended after the form's own controls; the constructor hooks the
    // names CSIUnit, CEngUnit, CExit, COpen, CSave and CPrint.
    append(s.controls, calcMenus());
    // Tab order runs through the inputs, then the buttons, then the result boxes; labels take no
    // focus.
    s.tabOrder = {
        "tag1", "description", "massflow", "setpress", "backpress", "temp", "molwt", "compress", "spheatratio",
        "discoff", "overpress", "Combo1", "Combo3",
        "calculate", "cancel", "clear", "Command1",
        "revpress", "critpress", "coefficient", "valuekb", "valuekc", "area", "asmearea", "actarea", "asmeactarea",
        "maxflow", "asmemaxflow",
    };
    return s;
}

// Built once on first call. Its name list holds the eleven input text boxes, tag to overpressure.
// The combos and the labels that mirror them are not in it.
const DataFileLayout& VapourForm::layout()
{
    static const DataFileLayout l{"p05",
                                  {"tag1", "description", "massflow", "setpress", "backpress", "temp", "molwt",
                                   "compress", "spheatratio", "discoff", "overpress"},
                                  true,
                                  {}};
    return l;
}

// Each entry pairs a label with its SI and English caption; applyUnitSystem picks one column for
// all nine labels. The Label23 entry also switches the units that calculate() uses.
const std::vector<UnitCaption>& VapourForm::unitCaptions()
{
    static const std::vector<UnitCaption> t = {
        {"Label23", "kg/h", "lb/h"},  {"Label24", "kPag", "psig"}, {"Label25", "kPag", "psig"},
        {"Label26", "deg C", "deg F"}, {"Label36", "kPaa", "psia"}, {"Label37", kMm2, kIn2},
        {"Label42", kMm2, kIn2},       {"Label44", "kg/h", "lb/h"}, {"Label46", "kPag", "psig"},
    };
    return t;
}

// onLoad fills the two combos with their entries. Every other handler forwards a click to a member
// function or to a shell helper.
VapourForm::VapourForm(Program& program) : Form(program, spec())
{
    onLoad([this] {
        for (const char* item : {"Conventional", "Balanced Bellow", "Pilot Operated"}) addItem("Combo1", item);
        for (const char* item : {"Yes", "No"}) addItem("Combo3", item);
    });
    // A Click comes only from choosing a list entry; typing changes nothing.
    onClick("Combo1", [this] { setText("Label20", text("Combo1")); });
    // Keeps Label22 in step with the rupture-disk choice; step 1 of calculate() reads Label22 for
    // Kc.
    onClick("Combo3", [this] { setText("Label22", text("Combo3")); });
    // Only captions are passed here. calculate() then picks SI or English from the Label23
    // caption.
    onClick("CSIUnit", [this] { applyUnitSystem(*this, unitCaptions(), true); });
    onClick("CEngUnit", [this] { applyUnitSystem(*this, unitCaptions(), false); });
    onClick("clear", [this] { clear(); });
    onClick("cancel", [this] { returnToIntro(*this); });
    onClick("CExit", [this] { returnToIntro(*this); });
    onClick("Command1", [this] { this->program().show("Orifice"); });
    // Open and save share layout(), so both handle the same eleven boxes.
    onClick("COpen", [this] { openDataFile(*this, layout()); });
    onClick("CSave", [this] { saveDataFile(*this, layout()); });
    onClick("CPrint", [this] { print(); });
    onClick("calculate", [this] { calculate(); });
}

// Empties eight numeric inputs. The tag, the description and the discharge coefficient are kept,
// and the result boxes are left as they are.
void VapourForm::clear()
{
    for (const char* box : {"massflow", "setpress", "backpress", "temp", "molwt", "compress", "spheatratio", "overpress"})
        setText(box, "");
}

// Each result is written with setFull or setText and read back by later steps through num(), so
// full-precision text carries through until step 22 rounds it for display. An early return leaves
// the results of the steps that ran so far, plus any older results, on the form.
void VapourForm::calculate()
{
    namespace uf = UnitFactors;

    // 1. Combination correction factor of a rupture disk.
    setText("valuekc", rv::ruptureDiskFactorText(text("Label22")));
    // 2. Overpressure as its plain number text (10.0 -> 10).
    setFull("overpress", num("overpress") * Num(1));
    // 3. Relieving pressure, gauge.
    setFull("revpress", ((num("overpress") / Num(100)) + Num(1)) * num("setpress"));

    // Read from the mirror label, so it is the last entry chosen from Combo1, or the initial
    // "Conventional".
    const std::string valveType = text("Label20");
    if (valveType == rv::kPilotOperated) {
        // 4. A pilot-operated valve is not affected by back pressure.
        setText("valuekb", "1");
    } else {
        // 5. Back pressure in percent of set pressure.
        Num pct;
        set(pct, rv::backPressurePercent(num("backpress"), num("setpress")));
        // 6. A conventional valve takes at most 10 % back pressure.
        if (rv::conventionalLimitExceeded(valveType, pct)) {
            // Stops before Kb and the unit-dependent steps. valuekc, overpress and revpress
            // already hold new values, while the later boxes keep those of any earlier run.
            message("Conventional PRV is not suitable\nRecalculate using Balanced Bellow PRV");
            return;
        }
        // 7. Back-pressure correction factor; above 50 % the manufacturer's.
        const auto kb = rv::backPressureKbVapour(valveType, pct, num("overpress"));
        // When Kb must come from the manufacturer, the user types it in an input box. Its text is
        // stored as is and is read as a number in step 13.
        if (kb.fromManufacturer) {
            setText("valuekb", program().ui().inputBox(rv::kKbPrompt, rv::kKbBox.title, rv::kKbBox.defaultText,
                                                        rv::kKbBoxX, rv::kKbBoxY));
        } else {
            // Otherwise the correlation's Kb is written at full precision; step 22 rounds it to
            // three decimals.
            setFull("valuekb", kb.value);
        }
    }

    // 8. Unit system from the mass-flow caption.
    const bool si = text("Label23") == "kg/h";
    // Gauge inputs plus atm give the absolute pressures used in steps 9 to 18. The temperature
    // offset turns deg C or deg F into K or R.
    const Num atm(si ? uf::AtmKpa : uf::AtmPsi);
    const Num tempOffset(si ? uf::KelvinOffset : uf::RankineOffset);
    const Num c0(si ? kC0Si : kC0Eng);
    // The two orifice-table columns used in steps 20 and 21: effective area for the API column,
    // actual area for the ASME column, in mm2 or in2 to match the units.
    const auto effective = si ? rv::OrificeColumn::EffectiveMm2 : rv::OrificeColumn::EffectiveIn2;
    const auto actual = si ? rv::OrificeColumn::ActualMm2 : rv::OrificeColumn::ActualIn2;

    // 9. Critical flow pressure, absolute.
    setFull("critpress", rv::criticalFlowPressure(num("revpress") + atm, num("spheatratio")));

    // 10. Type of flow.
    if (rv::isCriticalFlow(num("backpress") + atm, num("critpress"))) {
        // Critical flow: the back pressure, made absolute, is judged against the critical flow
        // pressure from step 9.
        setText("Label29", rv::kCritical);
        const Num k = num("spheatratio");
        // 11. Coefficient C.
        Num x1;  // (k + 1) / (k - 1)
        // Worked example with k = 1.4: x1 = 2.4 / 0.4 = 6 and x2 = 2 / 2.4 = 0.8333. 0.8333^6 =
        // 0.3349, times 1.4 is 0.4689, and its square root is 0.6847. C is then 0.6847 x 0.03948 =
        // 0.02703 in SI, or 0.6847 x 520 = 356.1 in English. k = 1 divides by zero in x1.
        Num x2;  // 2 / (k + 1)
        set(x1, (k + Num(1)) / (k - Num(1)));
        set(x2, Num(2) / (k + Num(1)));
        // Written to "coefficient" and read back in step 13, so the area uses the full-precision
        // C.
        setFull("coefficient", c0 * pow(k * pow(x2, x1), Num(0.5)));
        // 12. sqrt(Z T / M).
        Num s;
        set(s, pow((num("compress") * (num("temp") + tempOffset)) / num("molwt"), Num(0.5)));
        // 13. Required effective area.
        Num d;
        set(d, (num("revpress") + atm) *
                   (num("valuekc") * (num("valuekb") * (num("discoff") * num("coefficient")))));
        // A = W sqrt(ZT/M) / (P1 C Kd Kb Kc), with P1 the absolute relieving pressure and Kb, Kc
        // read from their boxes. The Kb box may hold text the user typed in step 7.
        setFull("area", (num("massflow") * s) / d);
    } else {
        // Subcritical flow: the absolute back pressure is above the critical flow pressure.
        setText("Label29", rv::kSubcritical);
        const Num k = num("spheatratio");
        // 14. Pressure ratio P2 / P1.
        Num r;
        set(r, (num("backpress") + atm) / (num("revpress") + atm));
        // 15. Subcritical flow factor F2.
        Num x;  // (k - 1) / k
        set(x, (k - Num(1)) / k);
        // F2 = sqrt( k/(k-1) x r^(2/k) x (1 - r^((k-1)/k)) / (1 - r) ), built from these three
        // factors and stored as the coefficient.
        Num a1, a2, a3;
        set(a1, (Num(1) - pow(r, x)) / (Num(1) - r));
        set(a2, k / (k - Num(1)));
        set(a3, pow(r, Num(2) / k));
        // The F2 value stored here takes the place of C in the box, so "Value of coefficient"
        // shows C or F2 depending on the flow type.
        setFull("coefficient", pow(a1 * (a2 * a3), Num(0.5)));
        // 16.
        Num q;
        set(q, (num("revpress") - num("backpress")) * ((num("revpress") + atm) * num("molwt")));
        // 17.
        Num s;
        set(s, pow(((num("temp") + tempOffset) * num("compress")) / q, Num(0.5)));
        // 18. Required effective area (Kb does not apply).
        if (si)
            setFull("area", (s * (num("massflow") * Num(kSubcriticalSi))) /
                                (num("valuekc") * (num("discoff") * num("coefficient"))));
        else
            setFull("area", (s * num("massflow")) /
                                (num("valuekc") * (num("discoff") * (num("coefficient") * Num(kSubcriticalEng)))));
    }

    // 19. Area for the actual orifice (discharge coefficient x 0.9).
    setFull("asmearea", rv::actualOrificeArea(num("area")));
    // 20, 21. Standard orifice of each column and the flow it passes.
    chooseOrifice(*this, "area", effective, "Label35", "actarea", "maxflow");
    chooseOrifice(*this, "asmearea", actual, "Label21", "asmeactarea", "asmemaxflow");

    // 22. Rounding for display.
    reformat("revpress", "0.0");
    reformat("critpress", "0.0");
    reformat("coefficient", "0.0000");
    reformat("valuekb", "0.000");
    reformat("valuekc", "0.000");
    reformat("area", "0.00");
    reformat("asmearea", "0.00");
    // The maximum-flow box may hold the not-applicable text from chooseOrifice, which is not a
    // number, so it is left unformatted.
    if (text("maxflow") != rv::kNotApplicable) reformat("maxflow", "0");
    if (text("asmemaxflow") != rv::kNotApplicable) reformat("asmemaxflow", "0");
}

// The report title is Label1's caption at tab 45. The rows come from reportRows, passed as a
// callback.
void VapourForm::print()
{
    printReport(*this, reportStyle(), titleLine(45, text("Label1")), [this](Sheet& s) { reportRows(s); });
}

// Each row takes a y position, a caption, the label whose caption gives the unit (or nullptr for
// none) and one or two value boxes. The units follow the current unit system, and the paired boxes
// give the API and ASME columns. Rows step by 250 in y.
void VapourForm::reportRows(Sheet& s)
{
    const ReportRows row(s, *this);
    reportHeading(s, *this);
    row(1750, "Mass flow rate", "Label23", "massflow");
    row(2000, "PRV set pressure", "Label24", "setpress");
    row(2250, "PRV back pressure", "Label25", "backpress");
    row(2500, "PRV relieving temperature", "Label26", "temp");
    row(2750, "Vapour molecular weight", nullptr, "molwt");
    row(3000, "Vapour compressibility factor", nullptr, "compress");
    row(3250, "Vapour specific heats ratio", nullptr, "spheatratio");
    row(3500, "Discharge coefficient", nullptr, "discoff");
    row(3750, "Type of PRV", nullptr, "Label20");
    row(4000, "% Overpressure", nullptr, "overpress");
    row(4250, "Rupture disk installed", nullptr, "Label22");

    // The results banner sits at 8250, between the last input row at 4250 and the first result row
    // at 8500.
    s.at(0, 8250).tab(kResultsBannerColumn).text(kResultsBanner);
    s.newLine();
    row(8500, "PRV relieving pressure", "Label46", "revpress");
    row(8750, "Critical pressure", "Label36", "critpress");
    row(9000, "Type of flow", nullptr, "Label29");
    row(9250, "Value of coefficient", nullptr, "coefficient");
    row(9500, "Capacity correction factor", nullptr, "valuekb");
    row(9750, "Combination correction factor", nullptr, "valuekc");
    row(10000, "Required discharge area (API/ASME)", "Label37", "area", "asmearea");
    row(10250, "Orifice designation (API/ASME)", nullptr, "Label35", "Label21");
    row(10500, "Actual discharge area (API/ASME)", "Label42", "actarea", "asmeactarea");
    row(10750, "Maximum flow rate (API/ASME)", "Label44", "maxflow", "asmemaxflow");
}

// Factory that hands the program a new VapourForm as a plain Form.
std::unique_ptr<Form> makeVapourForm(Program& program) { return std::make_unique<VapourForm>(program); }

}  // namespace relief_valve
