/*
 * Sizes a steam relief valve in Form7. The constructor fills the combo lists and wires the buttons
 * and menus. calculate converts English inputs to SI inside their own boxes, finds the
 * back-pressure factor Kb, and runs size for the relieving pressure, the Napier factor, the areas
 * and the orifices; it then converts every box back and rounds it for display. The boxes carry all
 * state between steps, so each step reads what an earlier one wrote, and the caption of Label20
 * tells which unit system the inputs are in.
 */
#include "relief_valve/steam_relief.h"

#include "relief_valve/forms.h"
#include "shell/core/numtext.h"
#include "shell/core/units.h"

namespace relief_valve {

using namespace shell;
namespace rv = correlations;
namespace uf = UnitFactors;

namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

// Napier equation, SI: A [mm2] = W [kg/h] x 190.5 / P1 [kPaa] / Kd / Kb / Kc / KN / KSH.
constexpr double kNapierSi = 190.5;
// Napier correction KN applies above 10339 kPaa (1500 psia).
constexpr double kNapierLimitKpa = 10339;

// Shown by calculate when conventionalLimitExceeded holds; steps 5 to 9 are then skipped.
constexpr const char* kConventional = "Conventional PRV is not suitable\nRecalculate using Balanced Below PRV";

// Result boxes that hold SI values during sizing, with their display factor.
struct ResultUnit {
    const char* box;
    // SI units per English unit: scale multiplies by this to go to SI and divides by it to come
    // back.
    double factor;
};
// The same seven boxes that step 10 divides back in the English branch, so this list and that step
// must change together.
constexpr ResultUnit kResultUnits[] = {
    {"area", uf::Mm2PerIn2},    {"asmearea", uf::Mm2PerIn2}, {"actarea", uf::Mm2PerIn2},
    {"asmeactarea", uf::Mm2PerIn2}, {"maxflow", uf::KgPerLb}, {"asmemaxflow", uf::KgPerLb},
    {"revpress", uf::KpaPerPsiB},
};

}  // namespace

// Inputs sit in Frame1 and results in Frame2, where API effective values go at kApiX and ASME
// actual values at kAsmeX. The helper lambdas fix each column's x, width and frame, so only name,
// caption and row y vary.
FormSpec SteamForm::spec()
{
    FormSpec s;
    s.name = "Form7";
    s.caption = "PRV SIZING FOR STEAM SERVICE - REV C";
    s.kind = WindowKind::Child;
    s.width = 12810;
    s.height = 7140;
    s.left = 45;
    s.top = 735;
    s.back = Rgb{255, 255, 255};

    // Width defaults to 2955; the two combo rows pass 1695 because their combo box starts at x
    // 1920.
    auto rowLabel = [](std::string name, std::string caption, int y, int width = 2955) {
        return label(std::move(name), std::move(caption), 120, y, width, 255).in("Frame1");
    };
    auto unit = [](std::string name, std::string caption, int y) {
        return label(std::move(name), std::move(caption), 3120, y, 975, 255).in("Frame1");
    };
    auto input = [](std::string name, int y) { return textBox(std::move(name), "", 4200, y, 1095, 285).in("Frame1"); };
    auto resLabel = [](std::string name, std::string caption, int y) {
        return label(std::move(name), std::move(caption), 120, y, 2775, 255).in("Frame2");
    };
    auto resUnit = [](std::string name, std::string caption, int y) {
        return label(std::move(name), std::move(caption), 2940, y, 615, 255).in("Frame2");
    };
    constexpr int kApiX = 3600;
    constexpr int kAsmeX = 5160;
    auto result = [](std::string name, int x, int y) { return resultBox(std::move(name), x, y, 1455, 285).in("Frame2"); };
    auto letter = [](std::string name, int x, int y) {
        return label(std::move(name), "", x, y, 1455, 255).centered().in("Frame2");
    };

    s.controls = {
        label("Label1", "PRV SIZING FOR STEAM FLOW - REV C", 120, 120, 5415, 255).boldFont().centered(),
        button("calculate", "Calculate", 5760, 120, 1095, 375),
        button("cancel", "Cancel", 6960, 120, 975, 375),
        button("clear", "Clear", 8040, 120, 975, 375),
        button("Command3", "Orifice Size", 9120, 120, 1215, 375),

        frame("Frame1", "INPUT DETAILS", 120, 600, 5415, 6375),
        rowLabel("Label2", "PRV Tag number", 360),
        textBox("tag1", "", 3120, 360, 2175, 285).in("Frame1"),
        rowLabel("Label3", "PRV Description", 720),
        textBox("description", "", 3120, 720, 2175, 285).in("Frame1"),
        rowLabel("Label4", "DESCRIPTION", 1080).boldFont(),
        unit("Label5", "UNIT", 1080).boldFont(),
        label("Label6", "VALUE", 4200, 1080, 1095, 255).boldFont().in("Frame1"),
        rowLabel("Label7", "Mass flow rate", 1440),
        unit("Label20", "kg/h", 1440),
        input("massflow", 1440),
        rowLabel("Label8", "PRV set pressure", 1800),
        unit("Label21", "kPag", 1800),
        input("setpress", 1800),
        rowLabel("Label9", "PRV relieving temperature", 2160),
        unit("Label39", "\u00b0C", 2160),
        input("temp", 2160),
        rowLabel("Label10", "PRV back pressure", 2520),
        unit("Label22", "kPag", 2520),
        input("backpress", 2520),
        rowLabel("Label11", "Discharge coefficient", 2880),
        textBox("discoff", "0.975", 4200, 2880, 1095, 285).in("Frame1"),
        label("Label12", "= 0.975 for PRV", 480, 3120, 2595, 255).in("Frame1"),
        label("Label13", "= 0.62 for rupture disk", 480, 3360, 2595, 255).in("Frame1"),
        rowLabel("Label14", "Superheat correction factor (Note 1)", 3720),
        textBox("supcorr", "1.0", 4200, 3720, 1095, 285).in("Frame1"),
        button("Command1", "Value  for Set Press <= 350 psig (2413 kPag)", 120, 4080, 2535, 495).in("Frame1"),
        button("Command2", "Value for Set Press > 350 psig (2413 kPag)", 2760, 4080, 2535, 495).in("Frame1"),
        rowLabel("Label15", "% Overpressure", 4800),
        input("overpress", 4800),
        rowLabel("Label19", "Type of PRV", 5280, 1695),
        comboBox("Combo1", "Conventional", 1920, 5280, 1695, 315).in("Frame1"),
        label("Label16", "Conventional", 3720, 5280, 1575, 255).in("Frame1"),
        rowLabel("Label23", "Rupture disk installed", 5760, 1695),
        comboBox("Combo3", "No", 1920, 5760, 1695, 315).in("Frame1"),
        label("Label18", "No", 3720, 5760, 1575, 255).in("Frame1"),

        frame("Frame2", "RESULTS", 5640, 600, 6735, 4335),
        resLabel("Label24", "DESCRIPTION", 360).boldFont(),
        resUnit("Label25", "UNIT", 360).boldFont(),
        label("Label26", "VALUE", kApiX, 360, 1455, 255).boldFont().in("Frame2"),
        resLabel("Label27", "PRV relieving pressure", 720),
        resUnit("Label42", "kPaa", 720),
        result("revpress", kApiX, 720),
        resLabel("Label28", "Back pressure correction factor", 1080),
        result("valuekb", kApiX, 1080),
        resLabel("Label29", "Correction factor for Napier Equation", 1440),
        result("valuekn", kApiX, 1440),
        resLabel("Label30", "Combination correction factor", 1800),
        result("valuekc", kApiX, 1800),
        label("Label17", "Effective area (Note 2)", kApiX, 2160, 1455, 435).centered().in("Frame2"),
        label("Label43", "Actual area (Note 3)", kAsmeX, 2160, 1455, 435).centered().in("Frame2"),
        resLabel("Label31", "Required discharge area", 2640),
        resUnit("Label35", "mm\u00b2", 2640),
        result("area", kApiX, 2640),
        result("asmearea", kAsmeX, 2640),
        resLabel("Label38", "Type of orifice required", 3000),
        letter("Label32", kApiX, 3000),
        letter("Label44", kAsmeX, 3000),
        resLabel("Label40", "Actual discharge area", 3360),
        resUnit("Label36", "mm\u00b2", 3360),
        result("actarea", kApiX, 3360),
        result("asmeactarea", kAsmeX, 3360),
        resLabel("Label41", "Maximum flow rate", 3720),
        resUnit("Label37", "kg/h", 3720),
        result("maxflow", kApiX, 3720),
        result("asmemaxflow", kAsmeX, 3720),

        label("Label33", "NOTES:", 5640, 5040, 6735, 255).boldFont(),
        label("Label34", "1.  For saturated steam superheat correction factor = 1.", 5640, 5280, 6735, 255).fg(kRed),
        label("Label45", "2.  Effective area is calculated following API procedure.", 5640, 5520, 6735, 255).fg(kBlue),
        label("Label46",
              "3.  Actual required area is calculated by reducing the discharge coefficient by a factor of 0.9 (as "
              "per ASME guideline).  Reported actual discharge area is based on Farris Catalogue.  This may vary "
              "from vendor to vendor.",
              5640, 5760, 6735, 735)
            .fg(kRed),
    };
    // Appends the shared calculation menus; the constructor attaches the handlers for CSIUnit,
    // CEngUnit, COpen, CSave, CPrint and CExit.
    append(s.controls, calcMenus());
    // Inputs top to bottom, the two superheat table buttons where they stand
    // under the correction factor, the top buttons left to right, the results.
    s.tabOrder = {
        "tag1", "description", "massflow", "setpress", "temp", "backpress", "discoff", "supcorr", "Command1",
        "Command2", "overpress", "Combo1", "Combo3",
        "calculate", "cancel", "clear", "Command3",
        "revpress", "valuekb", "valuekn", "valuekc", "area", "asmearea", "actarea", "asmeactarea", "maxflow",
        "asmemaxflow",
    };
    return s;
}

// A .p06 file holds the nine listed input boxes; valve type, rupture disk and the results are not
// among them.
const DataFileLayout& SteamForm::layout()
{
    static const DataFileLayout l{"p06",
                                  {"tag1", "description", "massflow", "setpress", "temp", "backpress", "discoff",
                                   "supcorr", "overpress"},
                                  true,
                                  {}};
    return l;
}

// Each unit label with its SI caption and then its English one; calculate compares Label20's
// caption with "kg/h" to decide whether to convert.
const std::vector<UnitCaption>& SteamForm::unitCaptions()
{
    static const std::vector<UnitCaption> t = {
        {"Label20", "kg/h", "lb/h"},          {"Label21", "kPag", "psig"},           {"Label22", "kPag", "psig"},
        {"Label35", "mm\u00b2", "in\u00b2"}, {"Label36", "mm\u00b2", "in\u00b2"}, {"Label37", "kg/h", "lb/h"},
        {"Label39", "\u00b0C", "\u00b0F"},   {"Label42", "kPaa", "psia"},
    };
    return t;
}

SteamForm::SteamForm(Program& program) : Form(program, spec())
{
    // Combo lists are filled on Load. Each choice is mirrored into Label16 or Label18, and
    // calculate and the report read those labels, not the combos.
    onLoad([this] {
        for (const char* item : {"Conventional", "Ballanced Bellow", "Pilot Operated"}) addItem("Combo1", item);
        for (const char* item : {"No", "Yes"}) addItem("Combo3", item);
    });
    // A Click comes only from choosing a list entry; typing changes nothing.
    onClick("Combo1", [this] { setText("Label16", text("Combo1")); });
    onClick("Combo3", [this] { setText("Label18", text("Combo3")); });
    onClick("CSIUnit", [this] { applyUnitSystem(*this, unitCaptions(), true); });
    onClick("CEngUnit", [this] { applyUnitSystem(*this, unitCaptions(), false); });
    onClick("clear", [this] { clear(); });
    onClick("cancel", [this] { returnToIntro(*this); });
    onClick("CExit", [this] { returnToIntro(*this); });
    // Superheat buttons open Form4 (set pressure 15 to 350 psig) or Form8 (350 to 3000 psig) so
    // the factor can be read off; those windows only hide on OK and write nothing back into
    // supcorr.
    onClick("Command1", [this] { this->program().show("Form4"); });
    onClick("Command2", [this] { this->program().show("Form8"); });
    onClick("Command3", [this] { this->program().show("Orifice"); });
    onClick("COpen", [this] { openDataFile(*this, layout()); });
    onClick("CSave", [this] { saveDataFile(*this, layout()); });
    onClick("CPrint", [this] { print(); });
    onClick("calculate", [this] { calculate(); });
}

// Blanks only mass flow, set and back pressure and temperature; tag, description, coefficients,
// overpressure and results stay as they are.
void SteamForm::clear()
{
    for (const char* box : {"massflow", "setpress", "backpress", "temp"}) setText(box, "");
}

void SteamForm::scale(std::string_view box, double factor, bool divide)
{
    setFull(box, divide ? num(box) / Num(factor) : num(box) * Num(factor));
}

void SteamForm::calculate()
{
    // 1. Combination correction factor of a rupture disk.
    setText("valuekc", rv::ruptureDiskFactorText(text("Label18")));

    // 2. Everything is sized in SI: English inputs are converted in their boxes.
    const bool si = text("Label20") == "kg/h";
    // In SI no value changes; the boxes are only rewritten at full precision, and backpress is not
    // touched here.
    if (si) {
        setFull("massflow", num("massflow"));
        setFull("setpress", num("setpress"));
        setFull("temp", num("temp"));
    } else {
        // For example, 100 psig set pressure becomes 100 x KpaPerPsiB kPag, and 212 °F becomes
        // (212 - 32) / 1.8 = 100 °C.
        scale("setpress", uf::KpaPerPsiB, false);
        scale("backpress", uf::KpaPerPsiB, false);
        setFull("temp", (num("temp") - Num(32)) / Num(1.8));
        scale("massflow", uf::KgPerLb, false);
        // The results of the last click are shown in English units too; they
        // go to SI with the inputs so that a step that keeps a box's old value
        // works on SI, and step 10 converts every box back exactly once.
        for (const ResultUnit& r : kResultUnits) scale(r.box, r.factor, false);
    }
    // 3. Overpressure as its plain number text.
    setFull("overpress", num("overpress"));

    // 4. Back-pressure correction Kb.
    const std::string valveType = text("Label16");
    // Stays true unless a conventional valve's back pressure is over its limit; step 10 runs
    // either way, so the inputs always return to the user's units.
    bool sized = true;
    // Pilot-operated valves take Kb = 1 with no back-pressure check.
    if (valveType == rv::kPilotOperated) {
        setText("valuekb", "1");
    } else {
        // Back pressure as a percentage of set pressure, both gauge; for example, 345 over 1034
        // kPag gives about 33.4.
        Num pct;
        set(pct, (num("backpress") * Num(100)) / num("setpress"));
        if (rv::conventionalLimitExceeded(valveType, pct)) {
            // The sizing is skipped; the inputs are still restored below.
            message(kConventional);
            sized = false;
        } else {
            // Either a Kb value, or a flag that the manufacturer's figure is needed; in that case
            // the user types Kb into an input box and that text goes straight into valuekb.
            const auto kb = rv::backPressureKbVapour(valveType, pct, num("overpress"));
            if (kb.fromManufacturer)
                setText("valuekb", program().ui().inputBox(rv::kKbPrompt, rv::kKbBox.title, rv::kKbBox.defaultText,
                                                            rv::kKbBoxX, rv::kKbBoxY));
            else
                setFull("valuekb", kb.value);
        }
    }
    // 5 to 9.
    if (sized) size();

    // 10. Back to the user's units.
    if (si) {
        for (const char* box : {"setpress", "backpress", "temp", "massflow", "area", "asmearea", "actarea",
                                "asmeactarea", "maxflow", "asmemaxflow", "revpress"})
            setFull(box, num(box));
    } else {
        // Inverse of step 2 and of the kResultUnits loop: each box is divided by the factor it was
        // multiplied by. After a skipped sizing, the old results therefore come back unchanged.
        scale("setpress", uf::KpaPerPsiB, true);
        scale("backpress", uf::KpaPerPsiB, true);
        // For example, 100 °C gives 100 x 1.8 + 32 = 212 °F.
        setFull("temp", (num("temp") * Num(1.8)) + Num(32));
        scale("massflow", uf::KgPerLb, true);
        scale("area", uf::Mm2PerIn2, true);
        scale("asmearea", uf::Mm2PerIn2, true);
        scale("actarea", uf::Mm2PerIn2, true);
        scale("asmeactarea", uf::Mm2PerIn2, true);
        scale("maxflow", uf::KgPerLb, true);
        scale("asmemaxflow", uf::KgPerLb, true);
        scale("revpress", uf::KpaPerPsiB, true);
    }

    // 11. Rounding for display.
    for (const char* box : {"massflow", "setpress", "backpress", "temp", "revpress"}) reformatResult(*this, box, "0.0");
    // Kb and KN get three decimals, Kc one, the areas two; a box holding the not-applicable text
    // keeps it.
    reformatResult(*this, "valuekb", "0.000");
    reformatResult(*this, "valuekc", "0.0");
    reformatResult(*this, "valuekn", "0.000");
    for (const char* box : {"area", "asmearea", "actarea", "asmeactarea"}) reformatResult(*this, box, "0.00");
    reformatResult(*this, "maxflow", "0.0");
    reformatResult(*this, "asmemaxflow", "0.0");
}

// Steps 5 to 9, each reading the box the one before wrote: revpress feeds KN and the area, area
// feeds asmearea, and both feed the orifice choice. It expects SI inputs with valuekb and valuekc
// already set. For example, W 10000 kg/h, P1 1200 kPaa, Kd 0.975 and every other factor 1 give A =
// 10000 x 190.5 / 1200 / 0.975, about 1628 mm².
void SteamForm::size()
{
    // 5. Relieving pressure, absolute.
    setFull("revpress", (((num("overpress") / Num(100)) + Num(1)) * num("setpress")) + Num(uf::AtmKpa));
    // 6. Napier correction above 10339 kPaa.
    const Num p1 = num("revpress");
    // KN is 1 up to and including the limit; above it the fitted ratio on the next branch is used.
    if (when(p1 <= Num(kNapierLimitKpa)))
        setText("valuekn", "1");
    else
        setFull("valuekn", ((Num(0.02764) * p1) - Num(1000)) / ((Num(0.03324) * p1) - Num(1061)));
    // 7. Required effective area, mm2, dividing in turn.
    setFull("area", ((((((num("massflow") * Num(kNapierSi)) / num("revpress")) / num("discoff")) / num("valuekb")) /
                       num("valuekc")) /
                      num("valuekn")) /
                         num("supcorr"));
    // 8. Area for the actual orifice (discharge coefficient x 0.9).
    setFull("asmearea", rv::actualOrificeArea(num("area")));
    // 9. Standard orifice of each column and the flow it passes.
    chooseOrifice(*this, "area", rv::OrificeColumn::EffectiveMm2, "Label32", "actarea", "maxflow");
    // The actual column repeats the choice from asmearea with its own letter, area and flow boxes.
    chooseOrifice(*this, "asmearea", rv::OrificeColumn::ActualMm2, "Label44", "asmeactarea", "asmemaxflow");
}

void SteamForm::print()
{
    // The title line is taken from Label1, so it prints whatever caption that label holds.
    printReport(*this, reportStyle(), titleLine(45, text("Label1")), [this](Sheet& s) { reportRows(s); });
}

void SteamForm::reportRows(Sheet& s)
{
    // Rows use fixed y positions: inputs 250 apart from 1750, results from 8750 under the banner
    // at 8500. Unit cells come from the unit labels, so the printout carries whichever captions
    // the unit menu set.
    const ReportRows row(s, *this);
    reportHeading(s, *this);
    row(1750, "Mass flow rate", "Label20", "massflow");
    row(2000, "PRV set pressure", "Label21", "setpress");
    row(2250, "PRV relieving temperature", "Label39", "temp");
    row(2500, "PRV back pressure", "Label22", "backpress");
    row(2750, "Discharge coefficient", nullptr, "discoff");
    row(3000, "Superheat correction factor", nullptr, "supcorr");
    row(3250, "Type of PRV", nullptr, "Label16");
    row(3500, "% Overpressure", nullptr, "overpress");
    row(3750, "Rupture disk installed", nullptr, "Label18");

    s.at(0, 8500).tab(kResultsBannerColumn).text(kResultsBanner);
    s.newLine();
    row(8750, "PRV relieving pressure", "Label42", "revpress");
    row(9000, "Backpressure correction factor", nullptr, "valuekb");
    row(9250, "Correction factor for Napier Equation", nullptr, "valuekn");
    row(9500, "Combination correction factor", nullptr, "valuekc");
    // Two-box rows print the API and ASME values side by side.
    row(9750, "Required discharge area (API/ASME)", "Label35", "area", "asmearea");
    row(10000, "Orifice designation (API/ASME)", nullptr, "Label32", "Label44");
    row(10250, "Actual discharge area (API/ASME)", "Label36", "actarea", "asmeactarea");
    row(10500, "Maximum flow rate (API/ASME)", "Label37", "maxflow", "asmemaxflow");
}

std::unique_ptr<Form> makeSteamForm(Program& program) { return std::make_unique<SteamForm>(program); }

}  // namespace relief_valve
