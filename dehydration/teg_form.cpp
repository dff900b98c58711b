/*
 * Defines the TEG dehydration design form: its layout, unit captions, data-file fields and the
 * Calculate chain that fills the RESULTS frame. Calculate picks the unit system from the flow
 * caption and converts English inputs to SI in place. It works every result in SI, from gas water
 * content and dew point through lean TEG, contactor, reboiler, exchangers, reflux coil, fire tube,
 * flash separator and stripping gas. It then converts results and inputs back and applies display
 * formats. Two checks stop early with a message after restoring the inputs.
 */
#include "dehydration/teg_form.h"

#include <functional>
#include <string>
#include <utility>

#include "dehydration/water_content.h"
#include "shell/core/numtext.h"
#include "shell/core/program.h"
#include "shell/core/units.h"

namespace dehydration {

using namespace shell;
namespace uf = UnitFactors;

namespace {

// calculate compares Label17's caption with this. The English column of unitCaptions gives Label17
// the same text, so picking English units is what sends calculate down the English branch.
constexpr const char* kEngFlow = "MMscfd";  // key caption of the English branch

// English factors of the form.
constexpr double kMgSm3PerLbMMscf = 16.019;
// This constant and kMgSm3PerLbMMscf multiply English inputs into SI in inputsToSi and divide them
// back in inputsBack. From kLbMMscfPerMgSm3 on, the factors act only on results in resultsBack.
constexpr double kM3KgPerGalLb = 0.00835;
constexpr double kKjM2PerBtuFt2 = 11.355;
constexpr double kKjMm2PerBtuIn2 = 0.001635;
constexpr double kLbMMscfPerMgSm3 = 0.06243;
constexpr double kGalPerM3 = 264.173;
constexpr double kLbFt2PerKgM2 = 0.2048;
constexpr double kScfGalPerScmM3 = 0.13368;
constexpr double kBtuPerMj = 947.81;

// Regeneration constants.
constexpr double kReboilC = 204;          // reboiler temperature, C
constexpr double kCoilHotEndC = 102;      // hot side at the cold end of the reflux coil, C
constexpr double kVaporisation = 2.26;    // MJ per kg of removed water

// Clear empties these boxes. It does not touch the column internal, whose choice lives in Combo1
// and Label16, or any result box.
const char* const kInputs[] = {"tag1",    "description",   "flow",    "pressure", "intemp",
                               "molwt",   "moisture",      "flashpress", "flashret", "apptemp",
                               "recirculation", "glytemp", "heatflux", "heatden"};

// Equilibrium dew point lines of TEG solutions: dew point = a t - b, C.
struct DewLine {
    double conc, a, b;
};
// Lines rise in concentration, and calculate pairs each line with the next one, so six lines bound
// five bands.
constexpr DewLine kDewLines[] = {
    {98, 0.8276, 31.17}, {99, 0.7742, 40.9},    {99.5, 0.6923, 47.46},
    {99.9, 0.5714, 62.0}, {99.97, 0.5161, 72.45}, {99.99, 0.4828, 81.52},
};
// Each step equals the gap between neighbouring line concentrations (99 - 98 = 1, 99.99 - 99.97 =
// 0.02). A band estimate therefore interpolates linearly from one line's concentration to the
// next.
constexpr double kBandSteps[] = {1, 0.5, 0.4, 0.07, 0.02};

// Highest removal efficiency of N theoretical stages:
// 1 / (A + B r^-0.5 + C r^-1 + D r^-1.5) / concfactor.
struct StageFit {
    double a, b, c, d;
};
// Row i feeds maxeff[i] in calculate. The stage selection treats maxeff[0] to maxeff[4] as rising
// limits for 1, 1.5, 2, 2.5 and 3 theoretical stages.
constexpr StageFit kStageFits[] = {
    {1.0279, 0.00209, 0.00023, 0.00064},     // 1
    {1.1384, -0.0634, 0.0094, -0.00016},     // 1.5
    {1.00426, 0.00252, -0.00172, 0.00035},   // 2
    {0.9849, 0.00895, -0.00203, 0.00021},    // 2.5
    {0.87445, 0.07274, -0.01356, 0.00085},   // 3
};

}  // namespace

// Builds the form description: input rows in Frame1, result rows in Frame2, the procedure text,
// the shared calculation menus plus Project Details and Help menus, and the keyboard order.
FormSpec TegForm::spec()
{
    FormSpec s;
    s.name = "Form1";
    s.caption = kCaption;
    s.kind = WindowKind::Child;
    s.width = 9135;
    s.height = 10215;

    // Input rows: caption, unit label, box; left column x 120, right 4440.
    auto inRow = [](std::vector<ControlSpec>& c, bool right, int top, std::string cap, std::string capText,
                    std::string unit, std::string unitText, std::string box) {
        // Example: a left row has x 120 and unit width 900, so its unit label sits at 2730 and its
        // box at 3660, with width 120 + 4215 - 3660 = 675. A right row puts the box at 8130, with
        // width 4440 + 4215 - 8130 + 60 = 585.
        const int x = right ? 4440 : 120;
        const int unitWidth = right ? 1050 : 900;
        // Only tag1 and description start their box at the unit column, 2730, giving width 1605.
        // molwt also has no unit but still leaves the unit gap, because bx tests the box name.
        const bool wide = unit.empty() && !right;  // tag and description: a wide box
        c.push_back(label(std::move(cap), std::move(capText), x, top, 2580, 255).in("Frame1"));
        if (!unit.empty()) c.push_back(label(std::move(unit), std::move(unitText), x + 2610, top, unitWidth, 255).in("Frame1"));
        if (!box.empty()) {
            const int bx = wide && (box == "tag1" || box == "description") ? x + 2610 : x + 2640 + unitWidth;
            // The box starts 15 above its caption and is 285 high, against the caption's 255.
            c.push_back(textBox(std::move(box), "", bx, top - 15, x + 4215 - bx + (right ? 60 : 0), 285).in("Frame1"));
        }
    };
    auto resRow = [](std::vector<ControlSpec>& c, bool right, int top, std::string cap, std::string capText,
                     std::string unit, std::string unitText, std::string box) {
        const int x = right ? 4440 : 120;
        const int unitWidth = right ? 1050 : 900;
        c.push_back(label(std::move(cap), std::move(capText), x, top, 2580, 255).in("Frame2"));
        if (!unit.empty()) c.push_back(label(std::move(unit), std::move(unitText), x + 2610, top, unitWidth, 255).in("Frame2"));
        if (!box.empty()) {
            const int bx = x + 2640 + unitWidth;
            c.push_back(resultBox(std::move(box), bx, top - 15, x + 4215 - bx + (right ? 60 : 0), 255).in("Frame2"));
        }
    };
    auto heading = [](std::string name, std::string text, bool right, int top) {
        return label(std::move(name), std::move(text), right ? 4440 : 120, top, 3000, 255).boldFont().in("Frame2");
    };
    // Input row i sits at 600 + 330 i, so row 8 lands at 3240, inside Frame1's height of 3735.
    auto inTop = [](int i) { return 600 + 330 * i; };
    // Result row i sits at 240 + 250 i, so row 15 lands at 3990, inside Frame2's height of 4335.
    auto resTop = [](int i) { return 240 + 250 * i; };

    std::vector<ControlSpec>& c = s.controls;
    c.push_back(frame("Frame1", "INPUT DETAILS", 240, 360, 8775, 3735));
    c.push_back(label("Label3", "DESIGN OF TEG DEHYDRATION UNIT", 2640, 270, 3600, 255).boldFont().centered().in("Frame1"));
    c.push_back(line("Line1", 4350, 540, 4350, 3600).in("Frame1"));
    inRow(c, false, inTop(0), "Label1", "- Unit Tag number", "", "", "tag1");
    inRow(c, false, inTop(1), "Label2", "- Unit description", "", "", "description");
    inRow(c, false, inTop(2), "Label4", "- Gas flow rate", "Label17", "Sm\u00b3/h", "flow");
    inRow(c, false, inTop(3), "Label5", "- Inlet pressure", "Label18", "kPag", "pressure");
    inRow(c, false, inTop(4), "Label6", "- Inlet temperature", "Label19", "deg C", "intemp");
    inRow(c, false, inTop(5), "Label7", "- Molecular weight", "", "", "molwt");
    inRow(c, false, inTop(6), "Label8", "- Moisture of dehydrated gas", "Label20", "mg/Sm\u00b3", "moisture");
    inRow(c, false, inTop(7), "Label9", "- Flash separator pressure", "Label23", "kPag", "flashpress");
    inRow(c, false, inTop(8), "Label10", "- Flash separator liq retention time", "Label28", "min", "flashret");
    inRow(c, true, inTop(0), "Label11", "- Approach to equilibrium", "Label21", "deg C", "apptemp");
    inRow(c, true, inTop(1), "Label12", "- Glycol recirculation rate", "Label22", "m\u00b3/kg water", "recirculation");
    // Label13 gets no unit and no box. Combo1 sits at 7050, the right column's unit x (4440 +
    // 2610), and Label16 below it echoes the chosen internal, starting as kPacking.
    inRow(c, true, inTop(2), "Label13", "- Column internal", "", "", "");
    c.push_back(comboBox("Combo1", kPacking, 7050, inTop(2) - 30, 1635, 315).in("Frame1"));
    c.push_back(label("Label16", kPacking, 7050, inTop(2) + 300, 1635, 480).in("Frame1"));
    inRow(c, true, inTop(4), "Label14", "- Glycol temp to Regenerator Column", "Label24", "deg C", "glytemp");
    inRow(c, true, inTop(5), "Label15", "- Fire tube heat flux", "Label25", "kJ/(m\u00b2.h)", "heatflux");
    inRow(c, true, inTop(6), "Label27", "- Fire tube heat density", "Label26", "kJ/(mm\u00b2.h)", "heatden");

    // Both buttons sit on the form itself at top 0, above the two frames.
    c.push_back(button("Calculate", "Calculate", 6720, 0, 975, 345));
    c.push_back(button("Clear", "Clear", 7800, 0, 975, 345));

    c.push_back(frame("Frame2", "RESULTS", 240, 4320, 8775, 4335));
    c.push_back(line("Line2", 4350, 240, 4350, 4200).in("Frame2"));
    c.push_back(heading("Label57", "GENERAL", false, resTop(0)));
    resRow(c, false, resTop(1), "Label29", "- Inlet gas moisture content", "Label59", "mg/Sm\u00b3", "inmoisture");
    resRow(c, false, resTop(2), "Label30", "- Water removal rate", "Label60", "kg/h", "waterrem");
    resRow(c, false, resTop(3), "Label31", "- Outlet water dew point (adj.)", "Label61", "deg C", "dewpoint");
    resRow(c, false, resTop(4), "Label32", "- Water removal efficiency", "Label79", "", "watereff");
    resRow(c, false, resTop(5), "Label33", "- Dew point depression", "Label62", "deg C", "depression");
    resRow(c, false, resTop(6), "Label34", "- Lean TEG concentration", "Label63", "wt%", "leanconc");
    resRow(c, false, resTop(7), "Label35", "- TEG circulation rate", "Label64", "m\u00b3/h", "circulation");
    c.push_back(heading("Label58", "CONTACTOR", false, resTop(8)));
    resRow(c, false, resTop(9), "Label36", "- Number of theoretical stages", "", "", "thestage");
    resRow(c, false, resTop(10), "Label37", "- Actual stages (approx)", "", "", "actstage");
    resRow(c, false, resTop(11), "Label38", "- Height of packing (approx)", "Label65", "m", "htpacking");
    resRow(c, false, resTop(12), "Label39", "- Gas mass flux", "Label66", "kg/(m\u00b2.h)", "massflux");
    resRow(c, false, resTop(13), "Label40", "- Reflux temp. (lean TEG)", "Label67", "deg C", "refluxtemp");
    resRow(c, false, resTop(14), "Label41", "- Internal diameter", "Label68", "m", "colindia");
    resRow(c, false, resTop(15), "Label42", "- Approximate height", "Label69", "m", "height1");
    c.push_back(heading("Label80", "FLASH SEPARATOR", true, resTop(0)));
    resRow(c, true, resTop(1), "Label43", "- Type", "", "", "");
    // 8130 is the right column's box x (4440 + 2640 + 1050), so this fixed text takes the place of
    // a value box.
    c.push_back(label("Label47", "Vertical", 4440 + 3690, resTop(1), 645, 255).in("Frame2"));
    resRow(c, true, resTop(2), "Label44", "- Internal diameter", "Label70", "m", "flaindia");
    resRow(c, true, resTop(3), "Label45", "- Height (T/T)", "Label71", "m", "length");
    c.push_back(heading("Label81", "REBOILER/ REGENARATOR", true, resTop(4)));
    resRow(c, true, resTop(5), "Label46", "- Reboiler temperature", "Label72", "deg C", "retemp");
    resRow(c, true, resTop(6), "Label48", "- Diameter of still column", "Label82", "mm", "stilldia");
    resRow(c, true, resTop(7), "Label49", "- Reflux coil area", "Label84", "cm\u00b2", "coilarea");
    resRow(c, true, resTop(8), "Label50", "- Fire tube O.D. (approx)", "Label73", "m", "fireod");
    resRow(c, true, resTop(9), "Label51", "- Fire tube length (approx)", "Label74", "m", "firelength");
    resRow(c, true, resTop(10), "Label52", "- Stripping gas requird", "Label75", "scm/m\u00b3TEG", "stripping");
    resRow(c, true, resTop(11), "Label53", "- Stripping column theoretical stages", "", "", "strstage");
    c.push_back(heading("Label83", "HEAT DUTIES", true, resTop(12)));
    resRow(c, true, resTop(13), "Label54", "- Reboiler duty", "Label76", "MJ/h", "rebduty");
    resRow(c, true, resTop(14), "Label55", "- Glycol/ glycol exchanger", "Label77", "MJ/h", "glyduty");
    resRow(c, true, resTop(15), "Label56", "- Gas/ glycol exchanger", "Label78", "MJ/h", "gasduty");

    c.push_back(label("Label85", "PROCEDURE", 240, 8760, 3000, 255).boldFont());
    c.push_back(label("Label86", "1.  Enter project details through Project Details menu.", 240, 9000, 4200, 255));
    c.push_back(label("Label87", "2.  Select proper unit (default unit is SI).", 4680, 9000, 4200, 255));
    c.push_back(label("Label88", "3.  Enter values (frame INPUT DETAILS) - use Tab key for data entry.", 240, 9240,
                      8700, 255));
    c.push_back(label("Label89",
                      "4.  After data entry press Calculate.  Review messages and modify data, if required.", 240,
                      9480, 8700, 255));
    c.push_back(label("Label90", "5.  File menu will allow to Open, Save and Print a file.", 240, 9720, 8700, 255));

    // Besides the shared calcMenus, the form adds the Project Details and Help menus, whose items
    // CProject and CHelp the constructor wires.
    append(c, calcMenus());
    append(c, {
                  menu("CDetails", "Project Details"),
                  menuItem("CDetails", "CProject", "Project"),
                  menu("CHelp1", "Help"),
                  menuItem("CHelp1", "CHelp", "Help"),
              });
    s.tabOrder = {
        // Inputs: the left column, then the right one with the column internal in its place.
        "tag1", "description", "flow", "pressure", "intemp", "molwt", "moisture", "flashpress", "flashret",
        "apptemp", "recirculation", "Combo1", "glytemp", "heatflux", "heatden",
        "Calculate", "Clear",
        // Results: general and contactor, then flash separator, reboiler and heat duties.
        "inmoisture", "waterrem", "dewpoint", "watereff", "depression", "leanconc", "circulation",
        "thestage", "actstage", "htpacking", "massflux", "refluxtemp", "colindia", "height1",
        "flaindia", "length", "retemp", "stilldia", "coilarea", "fireod", "firelength", "stripping", "strstage",
        "rebduty", "glyduty", "gasduty",
    };
    return s;
}

// Fields that openDataFile and saveDataFile handle, in file order. Label16 is stored instead of
// Combo1, so opening a file restores the internal that calculate and the report read. No result
// box is stored.
const DataFileLayout& TegForm::layout()
{
    static const DataFileLayout l{"teg",
                                  {"tag1", "description", "flow", "pressure", "intemp", "molwt", "moisture",
                                   "flashpress", "flashret", "apptemp", "recirculation", "Label16", "glytemp",
                                   "heatflux", "heatden"},
                                  true,
                                  {}};
    return l;
}

// Each row gives a label's SI and English caption. Label17's English text must stay equal to
// kEngFlow for calculate to detect English units. Rows such as Label28 and Label63 read the same
// in both systems.
const std::vector<UnitCaption>& TegForm::unitCaptions()
{
    static const std::vector<UnitCaption> t = {
        {"Label17", "Sm\u00b3/h", "MMscfd"},
        {"Label18", "kPag", "psig"},
        {"Label19", "deg C", "deg F"},
        {"Label20", "mg/Sm\u00b3", "lb/MMscf"},
        {"Label21", "deg C", "deg F"},
        {"Label22", "m\u00b3/kg water", "USgal/lb water"},
        {"Label23", "kPag", "psig"},
        {"Label24", "deg C", "deg F"},
        {"Label25", "kJ/(m\u00b2.h)", "Btu/(ft\u00b2.h)"},
        {"Label26", "kJ/(mm\u00b2.h)", "Btu/(in\u00b2.h)"},
        {"Label28", "min", "min"},
        {"Label59", "mg/Sm\u00b3", "lb/MMscf"},
        {"Label60", "kg/h", "lb/h"},
        {"Label61", "deg C", "deg F"},
        {"Label62", "deg C", "deg F"},
        {"Label63", "wt%", "wt%"},
        {"Label64", "m\u00b3/h", "USgal/h"},
        {"Label65", "m", "ft"},
        {"Label66", "kg/(m\u00b2.h)", "lb/(ft\u00b2.h)"},
        {"Label67", "deg C", "deg F"},
        {"Label68", "m", "ft"},
        {"Label69", "m", "ft"},
        {"Label70", "m", "ft"},
        {"Label71", "m", "ft"},
        {"Label72", "deg C", "deg F"},
        {"Label73", "m", "ft"},
        {"Label74", "m", "ft"},
        {"Label75", "scm/m\u00b3TEG", "scf/galTEG"},
        {"Label76", "MJ/h", "Btu/h"},
        {"Label77", "MJ/h", "Btu/h"},
        {"Label78", "MJ/h", "Btu/h"},
        {"Label82", "mm", "in"},
        {"Label84", "cm\u00b2", "in\u00b2"},
    };
    return t;
}

TegForm::TegForm(Program& program) : Form(program, spec())
{
    onLoad([this] {
        // Combo1 is filled only when the form loads, with the three tray spacings and packing.
        for (const char* item : {kTray508, kTray610, kTray762, kPacking}) addItem("Combo1", item);
    });
    // Copies the selected item to Label16, the text calculate, the report and the data file use.
    // Until an item is picked, Label16 keeps its kPacking start text.
    onClick("Combo1", [this] { setText("Label16", text("Combo1")); });
    onClick("CSIUnit", [this] { applyUnitSystem(*this, unitCaptions(), true); });
    onClick("CEngUnit", [this] { applyUnitSystem(*this, unitCaptions(), false); });
    onClick("Clear", [this] { clear(); });
    onClick("Calculate", [this] { calculate(); });
    // CExit hands back to the main window through the shared returnToMain.
    onClick("CExit", [this] { returnToMain(*this); });
    onClick("CProject", [this] { this->program().show("Project"); });
    onClick("CHelp", [this] { this->program().show("Help"); });
    onClick("COpen", [this] { openDataFile(*this, layout()); });
    onClick("CSave", [this] { saveDataFile(*this, layout()); });
    onClick("CPrint", [this] { print(); });
}

void TegForm::clear()
{
    for (const char* box : kInputs) setText(box, "");
}

// Converts each English input box to SI in place. inputsBack is its inverse and lists the same
// boxes; a box missing from one of them would stay converted after Calculate. Example: intemp 86 F
// becomes (86 - 32) / 1.8 = 30 C, and inputsBack turns it into 30 x 1.8 + 32 = 86 again.
void TegForm::inputsToSi()
{
    // Each rewrite reads a box as a number, converts it and writes the result back into the same
    // box, so the typed text is replaced.
    auto rewrite = [this](const char* box, const std::function<Num(Num)>& f) { setFull(box, f(num(box))); };
    auto fToC = [](Num x) { return (x - Num(32)) / Num(1.8); };
    rewrite("flow", [](Num x) { return x * Num(uf::Sm3hPerMMscfd); });
    rewrite("pressure", [](Num x) { return x * Num(uf::KpaPerPsiB); });
    rewrite("intemp", fToC);
    rewrite("moisture", [](Num x) { return x * Num(kMgSm3PerLbMMscf); });
    // Approach is a temperature difference, so only the 1.8 scale applies, without the 32 offset.
    rewrite("apptemp", [](Num x) { return x / Num(1.8); });
    rewrite("recirculation", [](Num x) { return x * Num(kM3KgPerGalLb); });
    rewrite("glytemp", fToC);
    rewrite("heatflux", [](Num x) { return x * Num(kKjM2PerBtuFt2); });
    rewrite("heatden", [](Num x) { return x * Num(kKjMm2PerBtuIn2); });
    rewrite("flashpress", [](Num x) { return x * Num(uf::KpaPerPsiB); });
}

void TegForm::inputsBack()
{
    auto rewrite = [this](const char* box, const std::function<Num(Num)>& f) { setFull(box, f(num(box))); };
    auto cToF = [](Num x) { return x * Num(1.8) + Num(32); };
    rewrite("flow", [](Num x) { return x / Num(uf::Sm3hPerMMscfd); });
    rewrite("pressure", [](Num x) { return x / Num(uf::KpaPerPsiB); });
    rewrite("intemp", cToF);
    rewrite("moisture", [](Num x) { return x / Num(kMgSm3PerLbMMscf); });
    rewrite("apptemp", [](Num x) { return x * Num(1.8); });
    rewrite("recirculation", [](Num x) { return x / Num(kM3KgPerGalLb); });
    rewrite("glytemp", cToF);
    rewrite("heatflux", [](Num x) { return x / Num(kKjM2PerBtuFt2); });
    rewrite("heatden", [](Num x) { return x / Num(kKjMm2PerBtuIn2); });
    rewrite("flashpress", [](Num x) { return x / Num(uf::KpaPerPsiB); });
}

// Converts result boxes from SI to the English captions. watereff, leanconc, thestage, actstage
// and strstage are left out, since they have no unit caption or the same caption in both systems.
// retemp is also left out because it is written directly in the caption's unit.
void TegForm::resultsBack()
{
    auto rewrite = [this](const char* box, const std::function<Num(Num)>& f) { setFull(box, f(num(box))); };
    auto cToF = [](Num x) { return x * Num(1.8) + Num(32); };
    auto feet = [](Num x) { return x / Num(uf::MPerFt); };
    auto btu = [](Num x) { return x * Num(kBtuPerMj); };
    rewrite("inmoisture", [](Num x) { return x * Num(kLbMMscfPerMgSm3); });
    rewrite("waterrem", [](Num x) { return x / Num(uf::KgPerLb); });
    rewrite("dewpoint", cToF);
    rewrite("depression", [](Num x) { return x * Num(1.8); });
    rewrite("circulation", [](Num x) { return x * Num(kGalPerM3); });
    rewrite("stilldia", [](Num x) { return x / Num(uf::MmPerIn); });
    // Dividing by the length factor twice turns cm² into in².
    rewrite("coilarea", [](Num x) { return x / Num(uf::CmPerIn) / Num(uf::CmPerIn); });
    rewrite("htpacking", feet);
    rewrite("massflux", [](Num x) { return x * Num(kLbFt2PerKgM2); });
    rewrite("refluxtemp", cToF);
    rewrite("colindia", feet);
    rewrite("height1", feet);
    rewrite("flaindia", feet);
    rewrite("length", feet);
    rewrite("fireod", feet);
    rewrite("firelength", feet);
    rewrite("stripping", [](Num x) { return x * Num(kScfGalPerScmM3); });
    rewrite("rebduty", btu);
    rewrite("glyduty", btu);
    rewrite("gasduty", btu);
}

// Runs only at the end of calculate, so every earlier step reads full values from the boxes before
// the patterns are applied.
void TegForm::formatResults()
{
    static const std::pair<const char*, const char*> formats[] = {
        {"inmoisture", "0"},    {"waterrem", "0.0"},     {"dewpoint", "0.0"},   {"watereff", "0.000"},
        {"depression", "0.0"},  {"leanconc", "0.00"},    {"circulation", "0.000"}, {"thestage", "0.0"},
        {"actstage", "0"},      {"htpacking", "0.000"},  {"massflux", "0.0"},   {"colindia", "0.000"},
        {"height1", "0.0"},     {"flaindia", "0.000"},   {"length", "0.000"},   {"retemp", "0.0"},
        {"stilldia", "0.0"},    {"coilarea", "0.00"},    {"fireod", "0.000"},   {"firelength", "0.00"},
        {"stripping", "0.00"},  {"rebduty", "0"},        {"glyduty", "0"},      {"gasduty", "0"},
        {"strstage", "0"},
    };
    for (const auto& [box, pattern] : formats) reformat(box, pattern);
}

// Calculate works in SI and reads earlier results back from their boxes with num, so the order of
// the numbered steps matters. It returns early, with the English inputs restored, when the
// efficiency needs more than three stages or when lean TEG would leave the glycol exchanger at or
// below the reflux temperature.
void TegForm::calculate()
{
    const bool english = text("Label17") == kEngFlow;
    const Num atm(uf::AtmKpa);
    const Num kelvin(uf::KelvinOffset);
    const Num pi(uf::Pi4);
    const Num reboil(kReboilC);

    // Reboiler temperature, in the unit of the captions; never converted.
    setText("retemp", english ? "400" : "204");

    // ---- Water content of the gas and dew point ----
    // 1. English inputs to SI in place.
    if (english) inputsToSi();

    // 2-3. Saturated inlet gas.
    const SaturatedWater inlet = saturatedWater(num("intemp"), num("pressure"));
    const Num satwater = inlet.content;
    const Num zfeed = inlet.z;  // failed: no root, the gas density then counts zero

    // 4. Molecular-weight correction, at most 1.
    Num mwfactor;
    {
        const Num m = num("molwt");
        const Num t = num("intemp");
        // Example: molwt 18 at 30 C gives 1.0353 - 0.0252 + (-0.000184 x 30) = 1.0046, which the
        // cap then lowers to 1.
        if (when(m < Num(17))) {
            mwfactor = Num(1);
        } else {
            set(mwfactor, (Num(1.0353) - Num(0.0014) * m) +
                              (Num(-0.000001) * shell::pow(m, Num(2)) + Num(0.00003) * m - Num(0.0004)) * t);
        }
        if (when(mwfactor > Num(1))) mwfactor = Num(1);
    }
    // 5. Pressure correction, P in kPa absolute.
    Num pressfactor;
    set(pressfactor, exp(Num(0.00002) * (num("pressure") + atm)));
    // 6. Inlet gas moisture, mg/Sm3.
    setFull("inmoisture", mwfactor * satwater * pressfactor);

    // 7-8. Dew point of the dehydrated gas, less the approach and 2 C.
    const auto reqdew = dewPointSearch(num("pressure"), pressfactor, num("moisture"));
    // dewPointSearch returns an optional; when it holds no value the dew point is a failed Num.
    const Num dew = reqdew ? Num(*reqdew) : Num::failed();
    // Example: a required dew point of -10 with an approach of 5 gives -10 - 5 - 2 = -17.
    setFull("dewpoint", dew - num("apptemp") - Num(2));
    // 9. Water removal, kg/h.
    setFull("waterrem", (num("inmoisture") - num("moisture")) * num("flow") / Num(1000000));
    // 10. Removal efficiency, a fraction.
    setFull("watereff", (num("inmoisture") - num("moisture")) / num("inmoisture"));
    // 11. Dew point depression.
    setFull("depression", num("intemp") - num("dewpoint"));

    // ---- Glycol unit ----
    // 2. Lean TEG: the smallest of the five band estimates, 98.5 to 99.99 wt%.
    {
        const Num t = num("intemp");
        const Num d = num("dewpoint");
        Num lean;
        // Each band evaluates line i and line i + 1 at the inlet temperature. The band equals line
        // i's concentration when the adjusted dew point meets l1, and the next concentration when
        // it meets l2. The smallest of the five estimates is kept.
        for (int i = 0; i < 5; ++i) {
            const Num l1 = Num(kDewLines[i].a) * t - Num(kDewLines[i].b);
            const Num l2 = Num(kDewLines[i + 1].a) * t - Num(kDewLines[i + 1].b);
            const Num band = Num(kDewLines[i].conc) + Num(kBandSteps[i]) * (l1 - d) / (l1 - l2);
            if (i == 0)
                set(lean, band);
            else if (when(band < lean))
                set(lean, band);
        }
        // Clamps the result to 98.5 to 99.99. Step 15 relies on the 98.5 floor to skip stripping
        // gas.
        if (when(lean <= Num(98.5))) lean = Num(98.5);
        if (when(lean > Num(99.99))) lean = Num(99.99);
        setFull("leanconc", lean);
    }
    // 3. Circulation and still column.
    setFull("waterrem", num("flow") * (num("inmoisture") - num("moisture")) / Num(1000) / Num(1000));
    // Circulation is the water removed times the recirculation ratio. The still column diameter
    // grows with the square root of circulation: 0.25 gives 210 x 0.5 = 105.
    setFull("circulation", num("waterrem") * num("recirculation"));
    setFull("stilldia", Num(210) * shell::pow(num("circulation"), Num(0.5)));

    // 4. Highest efficiencies of 1 to 3 theoretical stages.
    Num maxeff[5];
    {
        const Num r = num("recirculation");
        // Example: a lean concentration of 99 wt% gives 7.1732 - 6.1182 = 1.055.
        const Num concfactor = Num(7.1732) - Num(0.0618) * num("leanconc");
        for (int i = 0; i < 5; ++i) {
            const StageFit& k = kStageFits[i];
            set(maxeff[i], Num(1) /
                               (Num(k.a) + Num(k.b) * shell::pow(r, Num(-0.5)) + Num(k.c) * shell::pow(r, Num(-1)) +
                                Num(k.d) * shell::pow(r, Num(-1.5))) /
                               concfactor);
        }
    }
    // 5. Stages; beyond three the efficiency cannot be reached.
    {
        const Num e = num("watereff");
        // Tests the rising limits in order. Actual stages are four times the theoretical stages.
        // An efficiency at or above maxeff[4] goes to the last branch.
        if (when(e < maxeff[0])) {
            setText("thestage", "1");
            setText("actstage", "4");
        } else if (when(maxeff[0] <= e && e < maxeff[1])) {
            setText("thestage", "1.5");
            setText("actstage", "6");
        } else if (when(maxeff[1] <= e && e < maxeff[2])) {
            setText("thestage", "2");
            setText("actstage", "8");
        } else if (when(maxeff[2] <= e && e < maxeff[3])) {
            setText("thestage", "2.5");
            setText("actstage", "10");
        } else if (when(maxeff[3] <= e && e < maxeff[4])) {
            setText("thestage", "3");
            setText("actstage", "12");
        } else {
            message(kEfficiencyMessage);
            if (english) inputsBack();
            // Restores the typed English inputs before leaving, so the input boxes again show what
            // was entered.
            return;
        }
    }

    // 6. Contactor height by the column internal.
    Num capfactor;
    {
        const std::string internal = text("Label16");
        // Trays set the packing height to zero and size the column from actual stages. Example: 8
        // stages at 0.61 give 8 x 0.61 + 2.5 = 7.38.
        auto trays = [&](double spacing) {
            setText("htpacking", "0");
            setFull("height1", num("actstage") * Num(spacing) + Num(2.5));
        };
        if (internal == kTray508) {
            capfactor = Num(154);
            trays(0.508);
        } else if (internal == kTray610) {
            capfactor = Num(176);
            trays(0.61);
        } else if (internal == kTray762) {
            capfactor = Num(187);
            trays(0.762);
        } else if (internal == kPacking) {
            // Packing height is 1.5 per theoretical stage, and actual stages are zeroed after
            // that. Example: 2 stages give 3 of packing and a height of 5.5.
            capfactor = Num(329);
            setFull("htpacking", num("thestage") * Num(1.5));
            setText("actstage", "0");
            setFull("height1", num("htpacking") + Num(2.5));
        }
    }

    // 7. Contactor diameter from the capacity factor and gas mass flux.
    Num tegdensity, gasdensity, gasmassflow, contactorarea;
    set(tegdensity, Num(1140) - Num(0.783) * num("intemp"));
    set(gasdensity, (num("pressure") + atm) * (num("molwt") / Num(22.4)) / atm * kelvin / (num("intemp") + kelvin) /
                        zfeed);
    {
        Num stddensity;
        set(stddensity, num("molwt") / Num(22.4) * kelvin / Num(288));
        set(gasmassflow, num("flow") * stddensity);
    }
    // Mass flux is the capacity factor times sqrt(gas density x (TEG density - gas density)). At
    // 30 C the TEG density is 1140 - 23.49 = 1116.51.
    setFull("massflux", capfactor * shell::pow(gasdensity * (tegdensity - gasdensity), Num(0.5)));
    set(contactorarea, gasmassflow / num("massflux"));
    // The diameter comes from the contactor area, which is the gas mass flow at standard density
    // divided by the mass flux.
    setFull("colindia", shell::pow(Num(4) * contactorarea / pi, Num(0.5)));

    // 8. Reboiler duty, MJ/h.
    Num leanmassflow, refluxduty, vapduty;
    {
        Num heatmeantemp, heatcp, sensduty;
        set(heatmeantemp, (num("glytemp") + reboil) / Num(2));
        set(heatcp, Num(4.186) * (Num(0.00122) * heatmeantemp + Num(0.471)));
        set(leanmassflow, num("circulation") * tegdensity);
        set(sensduty, leanmassflow * heatcp * (reboil - num("glytemp")) / Num(1000));
        set(vapduty, num("waterrem") * Num(kVaporisation));
        set(refluxduty, Num(0.25) * vapduty);
        // The duty adds 10 % to the sum of three parts. Sensible heat raises lean glycol from
        // glytemp to the reboiler. Vaporisation is 2.26 per kg of water removed. Reflux is taken
        // as a quarter of vaporisation.
        setFull("rebduty", Num(1.1) * (sensduty + vapduty + refluxduty));
    }

    // 9. Glycol/glycol exchanger: rich TEG to glytemp, lean TEG from 204 C.
    Num richmassflow, richcp, leanexittemp;
    {
        Num richmeantemp, leanmeantemp, leancp, tegmass, leanwater, richwater, richconc, glyduty, leandrop;
        set(richmeantemp, (num("intemp") + num("glytemp")) / Num(2));
        set(leanmeantemp, reboil - (num("glytemp") - num("intemp")) / Num(2));
        set(leancp, Num(0.005107) * leanmeantemp + Num(1.9716));
        set(tegmass, leanmassflow * num("leanconc") / Num(100));
        set(leanwater, leanmassflow - tegmass);
        set(richwater, leanwater + num("waterrem"));
        set(richmassflow, tegmass + richwater);
        set(richconc, Num(100) * tegmass / richmassflow);
        set(richcp, (Num(0.000073) * richconc - Num(0.00219)) * richmeantemp + (Num(5.5056) - Num(0.03534) * richconc));
        // The duty is the rich stream's heat from intemp to glytemp, less the reflux duty. The
        // lean exit temperature follows from removing the same heat from lean glycol that starts
        // at 204 C.
        const Num duty = richmassflow * (num("glytemp") - num("intemp")) * richcp / Num(1000) - refluxduty;
        setFull("glyduty", duty);
        set(glyduty, duty);
        set(leandrop, glyduty * Num(1000) / leanmassflow / leancp);
        set(leanexittemp, reboil - leandrop);
    }

    // 10. Lean TEG to the contactor 8 C above the gas.
    setFull("refluxtemp", num("intemp") + Num(8));
    // Lean glycol must leave the exchanger above refluxtemp; otherwise the gas/glycol exchanger
    // below would have no positive temperature drop.
    if (when(leanexittemp <= num("refluxtemp"))) {
        message(kRefluxMessage);
        if (english) inputsBack();
        return;
    }

    // 11. Gas/glycol exchanger, MJ/h.
    {
        Num gasglycp;
        set(gasglycp, Num(0.005107) * ((leanexittemp + num("refluxtemp")) / Num(2)) + Num(1.9716));
        // The lean glycol cp is taken at the mean of its exit and reflux temperatures.
        setFull("gasduty", leanmassflow * gasglycp * (leanexittemp - num("refluxtemp")) / Num(1000));
    }

    // 12. Reflux coil, cm2 (U = 0.72 MJ/(h m2 C)); no guard on the log mean.
    {
        Num coilexittemp, coillmtd;
        set(coilexittemp, num("intemp") + refluxduty * Num(1000) / (richmassflow * richcp));
        // The end differences use abs, so only their size enters the log mean.
        const Num dt1 = abs(reboil - coilexittemp);
        const Num dt2 = abs(Num(kCoilHotEndC) - num("intemp"));
        set(coillmtd, (dt1 - dt2) / log(dt1 / dt2));
        // Example: a reflux duty of 10 with a log mean of 50 gives 10000 x 10 / 0.72 / 50 ≈ 2778
        // cm².
        setFull("coilarea", Num(10000) * refluxduty / Num(0.72) / coillmtd);
    }

    // 13. Fire tube: cross-section from the heat density, length from the flux.
    {
        Num firearea, firesurface;
        set(firearea, num("rebduty") * Num(1000) / Num(0.7) / num("heatden"));
        // The cross-section comes from the duty spread over the heat density, and 0.02 is added to
        // the derived outside diameter.
        setFull("fireod", Num(0.001) * shell::pow(Num(1.27324) * firearea, Num(0.5)) + Num(0.02));
        set(firesurface, num("rebduty") * Num(1000) / num("heatflux") * Num(1.1));
        // Length is the heated surface needed at the given flux, spread over the tube's outer
        // diameter.
        setFull("firelength", firesurface / pi / num("fireod"));
    }

    // 14. Vertical flash separator, height twice the diameter.
    {
        Num richvolflow, held, flashvolume;
        set(richvolflow, richmassflow / tegdensity);
        set(held, richvolflow * num("flashret") / Num(60));
        set(flashvolume, Num(3) * held);
        // The volume is three times the liquid held over the retention minutes (divided by 60),
        // and the height is set to twice the diameter.
        setFull("flaindia", shell::pow(Num(2) * flashvolume / pi, Num(0.33333)));
        setFull("length", num("flaindia") + num("flaindia"));
    }

    // 15. Stripping gas, scm per m3 of TEG, at most 75.
    if (when(num("leanconc") <= Num(98.5))) {
        // Lean TEG at its 98.5 floor needs no stripping gas and no stripping stages.
        setText("stripping", "0");
        setText("strstage", "0");
    } else {
        Num w;
        set(w, Num(100) - num("leanconc"));
        // Example: lean 99 wt% gives w = 1 and 0.4335 - 5.4482 + 8.237 - 0.8757 = 2.3466, far
        // below the cap of 75.
        setFull("stripping", Num(0.4335) - Num(5.4482) * shell::pow(w, Num(-0.5)) + Num(8.237) * shell::pow(w, Num(-1)) -
                                 Num(0.8757) * shell::pow(w, Num(-1.5)));
        if (when(num("stripping") >= Num(75))) setText("stripping", "75");
        setText("strstage", "2");
    }

    // 16. Back to English units.
    if (english) {
        // Each call touches only its own boxes, so results and inputs both end in English units
        // before formatting.
        resultsBack();
        inputsBack();
    }
    // 17. Display formats.
    formatResults();
}

void TegForm::print()
{
    // The title is placed at column 30, and reportRows fills the body through printReport.
    printReport(*this, ReportStyle{}, titleLine(30, "                       DESIGN OF TEG DEHYDRATION UNIT"), [this](Sheet& s) { reportRows(s); });
}

void TegForm::reportRows(Sheet& s)
{
    // Description at column 15, unit caption (or tag text) at 60, value at 85.
    const ReportRows row(s, *this);
    // The header row is at y 1000, and input rows follow every 250 down to 4750. The results
    // header is at 6000, and result rows follow every 250 down to 12750.
    s.at(0, 1000).tab(15).text("DESCRIPTION").tab(60).text("UNIT").tab(85).text("VALUE");
    s.newLine();
    // Tag and description pass their box in the unit slot and no value, so their text prints at
    // column 60.
    row(1250, "Unit Tag number", "tag1", nullptr);
    row(1500, "Description", "description", nullptr);
    row(1750, "Gas flow rate", "Label17", "flow");
    row(2000, "Inlet pressure", "Label18", "pressure");
    row(2250, "Inlet temperature", "Label19", "intemp");
    row(2500, "Molecular weight", nullptr, "molwt");
    row(2750, "Moisture of dehydrated gas", "Label20", "moisture");
    row(3000, "Flash Separator pressure", "Label23", "flashpress");
    row(3250, "Flash Separator liquid retention time", "Label28", "flashret");
    row(3500, "Approach to equilibrium", "Label21", "apptemp");
    row(3750, "Glycol recirculation rate", "Label22", "recirculation");
    // The column internal prints Label16, the text copied from Combo1, as its value.
    row(4000, "Column internal", nullptr, "Label16");
    row(4250, "Glycol temp to Regen Column", "Label24", "glytemp");
    row(4500, "Fire tube heat flux", "Label25", "heatflux");
    row(4750, "Fire tube heat density", "Label26", "heatden");

    s.at(0, 6000).tab(60).text("R E S U L T S");
    s.newLine();
    row(6250, "Inlet gas moisture content", "Label59", "inmoisture");
    row(6500, "Water removal rate", "Label60", "waterrem");
    row(6750, "Adjusted water dew point", "Label61", "dewpoint");
    row(7000, "Water removal efficiency", nullptr, "watereff");
    row(7250, "Dew point depression", "Label62", "depression");
    row(7500, "Lean TEG concentration", "Label63", "leanconc");
    row(7750, "TEG circulation rate", "Label64", "circulation");
    row(8000, "Number of theoretical stages", nullptr, "thestage");
    row(8250, "Number of actual stages", nullptr, "actstage");
    row(8500, "Height of packing", "Label65", "htpacking");
    row(8750, "Gas mass flux", "Label66", "massflux");
    row(9000, "Reflux temperature (lean TEG)", "Label67", "refluxtemp");
    row(9250, "Column I.D.", "Label68", "colindia");
    row(9500, "Approx Column height", "Label69", "height1");
    // Label47 holds the fixed text Vertical, so this row's value never changes.
    row(9750, "Flash Separator type", nullptr, "Label47");
    row(10000, "Flash Separator I.D.", "Label70", "flaindia");
    row(10250, "Flash Separator height", "Label71", "length");
    row(10500, "Reboiler temperature", "Label72", "retemp");
    row(10750, "Diameter of still Column", "Label82", "stilldia");
    row(11000, "Reflux coil area", "Label84", "coilarea");
    row(11250, "Approx fire tube O.D.", "Label73", "fireod");
    row(11500, "Approx fire tube length", "Label74", "firelength");
    row(11750, "Stripping gas required", "Label75", "stripping");
    row(12000, "Stripping Column theoretical stages", nullptr, "strstage");
    row(12250, "Reboiler duty", "Label76", "rebduty");
    row(12500, "Glycol/Glycol exchanger duty", "Label77", "glyduty");
    row(12750, "Gas/Glycol exchanger duty", "Label78", "gasduty");
}

std::unique_ptr<Form> makeTegForm(Program& program) { return std::make_unique<TegForm>(program); }

}  // namespace dehydration
