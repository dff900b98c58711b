/*
 * Rates a finned-tube double-pipe exchanger: condensing or single-phase fluid in the inner tube,
 * gas in an annulus carrying longitudinal fins, with the form's text boxes as the only state
 * shared between steps. calculate converts English input to SI in place when Label38 reads "in",
 * runs rate, converts back, and then formats the boxes. rate checks both heat balances and the
 * log-mean difference, then calls tubeSide and annulus in that order. Each step reads boxes
 * written by an earlier one: tubeFriction reads tpdropnre, and annulus reads tubehi and lmtd. The
 * tube fluid type is kept as text in Label33, which fluidType copies from Combo1 and which rate
 * and tubeSide read.
 */
#include "exchanger/finned_tube.h"

#include <set>
#include <string>

#include "correlations/exchanger.h"
#include "exchanger/bare_tube.h"
#include "exchanger/forms.h"
#include "shell/core/numtext.h"
#include "shell/core/units.h"

namespace exchanger {

using namespace shell;
namespace ex = correlations;

namespace {

// Background of the two conductivity boxes, the only inputs that start with a default value.
constexpr Rgb kYellow{255, 255, 0};
// Text of every tube property box that fluidType locks, and their initial text in spec.
constexpr const char* kNA = "N/A";

constexpr const char* kTubeDutyMsg =
    "Difference between tube side duty and exchanger duty\nis more than 3%. Check input data.";
constexpr const char* kShellDutyMsg =
    "Difference between shell side duty and exchanger duty\nis more than 3%. Check input data.";
// Shown when logMeanTempDiff reports the hot-inlet end difference, sheltempin minus tubetempout,
// as its failing case.
constexpr const char* kShellInletMsg =
    "Shell inlet and tube outlet temperatures can not be the same.\nCheck input data.";
constexpr const char* kShellOutletMsg =
    "Shell outlet and tube inlet temperatures can not be the same.\nCheck input data.";

// English value x factor = SI value; factor 0 marks a temperature,
// converted as (F - 32) / 1.8.
struct InputConversion {
    const char* box;
    // An English value times factor gives SI, so toWorkingUnits multiplies and fromWorkingUnits
    // divides; 0 selects the temperature formula instead.
    double factor;
};
// Only input boxes appear here; results get their own factors in fromWorkingUnits. Viscosities are
// absent because both systems show cP, and hairpin and finnumber are counts without a unit.
constexpr InputConversion kInputs[] = {
    {"tubeindia", UnitFactors::MmPerIn},        {"tubeoutdia", UnitFactors::MmPerIn},
    {"shellindia", UnitFactors::MmPerIn},       {"length", UnitFactors::MPerFt},
    {"metalcond", UnitFactors::WmCPerBtuHFtF},  {"duty", UnitFactors::KwPerBtuH},
    {"tubetempin", 0},                          {"tubetempout", 0},
    {"sheltempin", 0},                          {"sheltempout", 0},
    {"tubeflow", UnitFactors::KgPerLb},         {"shelflow", UnitFactors::KgPerLb},
    {"tubedensity", UnitFactors::KgM3PerLbFt3}, {"sheldensity", UnitFactors::KgM3PerLbFt3},
    {"tubespheat", UnitFactors::KjKgCPerBtuLbF}, {"shelspheat", UnitFactors::KjKgCPerBtuLbF},
    {"tubecond", UnitFactors::WmCPerBtuHFtF},   {"shelcond", UnitFactors::WmCPerBtuHFtF},
    {"tubefouling", UnitFactors::M2CWPerHFt2FBtu}, {"shelfouling", UnitFactors::M2CWPerHFt2FBtu},
    {"tubevapden", UnitFactors::KgM3PerLbFt3},  {"finthick", UnitFactors::MmPerIn},
    {"fincond", UnitFactors::WmCPerBtuHFtF},    {"finheight", UnitFactors::MmPerIn},
};

// Tube-side property boxes in the order of the fluid-type table.
constexpr const char* kTubeProps[7] = {"tubevisc", "tubeviscmet", "tubedensity", "tubespheat",
                                       "tubecond", "tubevapden",  "tubevapvis"};

constexpr const char* kFilm = "W/(m\u00b2 \u00b0C)";
constexpr const char* kFilmEng = "Btu/(h ft\u00b2\u00b0F)";

// One value of a per-step array of the condensing march: kept in single
// precision like the array cell it is stored in.
void store(Num& cell, Num v) { set(cell, single(v)); }

}  // namespace

// Controls are placed in Frame1 (inputs) and Frame2 (results) at fixed coordinates; captions get
// generated label names so that code never has to address them.
FormSpec FinnedTubeForm::spec()
{
    FormSpec s;
    s.name = "Form3";
    s.caption = "Finned Tube Double Pipe Exchanger A";
    s.kind = WindowKind::Child;
    s.width = 11460;
    s.height = 9735;

    // Row captions take the label names that the named labels leave free.
    static const std::set<int> taken = {1,  33, 34, 35, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49,
                                        50, 51, 52, 53, 54, 55, 57, 74, 83, 84, 85, 86, 87, 88, 89, 90, 91};
    // Starts at 2 because Label1 is the title. Taken numbers are skipped: after Label32 the next
    // name is Label36, and after Label36 it is Label56, since 37 to 55 are all taken.
    int next = 2;
    auto freeName = [&] {
        while (taken.count(next)) ++next;
        return "Label" + std::to_string(next++);
    };
    auto caption = [&](std::string text, int y, int w = 2415) {
        return label(freeName(), std::move(text), 120, y, w, 255).in("Frame1");
    };
    auto unit = [](std::string name, std::string text, int y) {
        return label(std::move(name), std::move(text), 2640, y, 855, 255).in("Frame1");
    };
    auto box = [](std::string name, int x, int y) { return textBox(std::move(name), "", x, y, 855, 285).in("Frame1"); };
    auto tube = [&](std::string name, int y) { return box(std::move(name), 3600, y); };
    auto shell = [&](std::string name, int y) { return box(std::move(name), 4680, y); };
    // These boxes start as "N/A", matching Water, the first Combo1 item, for which fluidType locks
    // all seven tube property boxes with that text.
    auto na = [](ControlSpec c) {
        c.text = kNA;
        return c;
    };
    auto resCaption = [&](std::string text, int y) {
        return label(freeName(), std::move(text), 240, y, 2625, 255).in("Frame2");
    };
    auto resUnit = [](std::string name, std::string text, int y) {
        return label(std::move(name), std::move(text), 2880, y, 915, 255).in("Frame2");
    };
    auto result = [](std::string name, int y) { return resultBox(std::move(name), 3840, y, 855, 285).in("Frame2"); };

    // A braced list evaluates its elements left to right, so generated label names follow the
    // order of the caption, resCaption and freeName calls; inserting one renames every later
    // generated label, while the fixed names such as Label33 or Label83 stay put.
    s.controls = {
        label("Label1", "RATING OF FINNED TUBE DOUBLE PIPE HEAT EXCHANGER", 240, 120, 6975, 255).boldFont(),
        button("Calculate", "Calculate", 7440, 120, 975, 375),
        button("Clear", "Clear", 8520, 120, 975, 375),
        button("Cancel", "Cancel", 9600, 120, 975, 375),

        frame("Frame1", "INPUT DETAILS", 240, 480, 6015, 8655),
        caption("Exchanger Tag number", 360),
        textBox("tag1", "", 2760, 360, 2775, 285).in("Frame1"),
        caption("Exchanger description", 600),
        textBox("description", "", 2760, 600, 2775, 285).in("Frame1"),
        caption("Total heat transfer", 840, 1575),
        label("Label37", "kW", 1800, 840, 855, 255).in("Frame1"),
        textBox("duty", "", 2760, 840, 855, 285).in("Frame1"),

        caption("DESCRIPTION", 1200).boldFont(),
        label(freeName(), "UNIT", 2640, 1200, 855, 255).boldFont().in("Frame1"),
        label(freeName(), "Tube side", 3600, 1200, 975, 255).boldFont().in("Frame1"),
        label(freeName(), "Annulus", 4800, 1200, 975, 255).boldFont().in("Frame1"),

        caption("Inner diameter", 1440),
        unit("Label38", "mm", 1440),
        tube("tubeindia", 1440),
        shell("shellindia", 1440),
        caption("Outer diameter", 1680),
        unit("Label39", "mm", 1680),
        tube("tubeoutdia", 1680),
        caption("Tube length", 1920),
        unit("Label40", "m", 1920),
        tube("length", 1920),
        caption("Number of hairpins in series", 2160),
        tube("hairpin", 2160),
        caption("Thermal conductivity of metal", 2400),
        unit("Label41", "W/(m.\u00b0C)", 2400),
        textBox("metalcond", "45", 3600, 2400, 855, 285).bg(kYellow).in("Frame1"),
        button("Command1", "HELP", 4560, 2400, 735, 255).in("Frame1"),
        caption("Type of fluids", 2760, 1875),
        comboBox("Combo1", kWater, 2040, 2700, 1455, 315).in("Frame1"),
        label("Label33", kWater, 3600, 2760, 1035, 255).in("Frame1"),
        label("Label34", kOtherFluid, 4680, 2760, 1035, 255).in("Frame1"),
        caption("Type of fins", 3120),
        label("Label35", "Longitudinal", 3600, 3120, 1215, 255).in("Frame1"),
        caption("Inlet temperature", 3480),
        unit("Label42", "\u00b0C", 3480),
        tube("tubetempin", 3480),
        shell("sheltempin", 3480),
        caption("Outlet temperature", 3720),
        unit("Label43", "\u00b0C", 3720),
        tube("tubetempout", 3720),
        shell("sheltempout", 3720),
        caption("Flow rate", 3960),
        unit("Label44", "kg/h", 3960),
        tube("tubeflow", 3960),
        shell("shelflow", 3960),
        caption("Viscosity at fluid temp (Note 1)", 4200),
        unit("Label45", "cP", 4200),
        na(tube("tubevisc", 4200)),
        shell("shelvisc", 4200),
        caption("Viscosity at wall temp (Note 1)", 4440),
        unit("Label46", "cP", 4440),
        na(tube("tubeviscmet", 4440)),
        shell("shelviscmet", 4440),
        caption("Density (Note 1)", 4680),
        unit("Label47", "kg/m\u00b3", 4680),
        na(tube("tubedensity", 4680)),
        shell("sheldensity", 4680),
        caption("Specific heat (Note 1)", 4920),
        unit("Label48", "kJ/(kg \u00b0C)", 4920),
        na(tube("tubespheat", 4920)),
        shell("shelspheat", 4920),
        caption("Thermal conductivity (Note 1)", 5160),
        unit("Label49", "W/(m \u00b0C)", 5160),
        na(tube("tubecond", 5160)),
        shell("shelcond", 5160),
        caption("Fouling factor", 5400),
        unit("Label50", "(m\u00b2 \u00b0C)/W", 5400),
        tube("tubefouling", 5400),
        shell("shelfouling", 5400),
        caption("Vapor density (Note 3)", 5640),
        unit("Label51", "kg/m\u00b3", 5640),
        na(tube("tubevapden", 5640)),
        caption("Vapor viscosity (Note 3)", 5880),
        unit("Label52", "cP", 5880),
        na(tube("tubevapvis", 5880)),
        caption("Number of longitudinal fins", 6120),
        tube("finnumber", 6120),
        caption("Fin thickness", 6360),
        unit("Label53", "mm", 6360),
        tube("finthick", 6360),
        caption("Thermal conductivity of fin mat", 6600),
        unit("Label54", "W/(m \u00b0C)", 6600),
        textBox("fincond", "204", 3600, 6600, 855, 285).bg(kYellow).in("Frame1"),
        button("Command2", "HELP", 4560, 6600, 735, 255).in("Frame1"),
        caption("Fin height", 6840),
        unit("Label55", "mm", 6840),
        tube("finheight", 6840),

        label(freeName(), "Notes:", 240, 7200, 615, 255).boldFont().in("Frame1"),
        label(freeName(),
              "1. For condensing fluid the viscosity, density, specific heat and thermal conductivity should be "
              "specified for condensed liquid.",
              960, 7200, 4935, 420)
            .in("Frame1"),
        label(freeName(), "2. The design assumes counter current flow.", 960, 7620, 4935, 255).in("Frame1"),
        label(freeName(),
              "3. For condensing fluid the vapor density and viscosity are required for pressure drop calculation.",
              960, 7860, 4935, 255)
            .in("Frame1"),
        label(freeName(), "4. Annulus fluid should be a non-condensing gas such as air.", 960, 8100, 4935, 255)
            .in("Frame1"),
        label("Label57", "5.  This program is not recommended for highly viscous fluids.", 960, 8340, 4935, 255)
            .in("Frame1"),

        frame("Frame2", "RESULTS", 6360, 480, 4935, 5895),
        resCaption("DESCRIPTION", 360).boldFont(),
        label(freeName(), "UNIT", 2880, 360, 915, 255).boldFont().in("Frame2"),
        label(freeName(), "VALUE", 3960, 360, 855, 255).boldFont().in("Frame2"),
        resCaption("Tube Side Calculation", 600).boldFont(),
        resCaption("Reynolds' number (htc Calc)", 840),
        result("tubenre", 840),
        resCaption("Reynolds' number (pressure drop calc)", 1080),
        result("tpdropnre", 1080),
        resCaption("Film coefficient, hi", 1320),
        resUnit("Label83", kFilm, 1320),
        result("tubehi", 1320),
        resCaption("Friction factor", 1560),
        result("tubeff", 1560),
        resCaption("Total pressure drop", 1800),
        resUnit("Label84", "kPa", 1800),
        result("tubeprdrop", 1800),
        resCaption("Annulus Calculation", 2040).boldFont(),
        resCaption("Reynolds' number (htc calc)", 2280),
        result("shelnre", 2280),
        resCaption("Reynolds' number (pressure drop calc)", 2520),
        result("spdropnre", 2520),
        resCaption("Film coefficient, ho", 2760),
        resUnit("Label85", kFilm, 2760),
        result("shelho", 2760),
        resCaption("Fin efficiency", 3000),
        result("fineff", 3000),
        resCaption("Fin surface area", 3240),
        resUnit("Label86", "m\u00b2", 3240),
        result("surfacefin", 3240),
        resCaption("Bare surface area (fin side)", 3480),
        resUnit("Label87", "m\u00b2", 3480),
        result("surfacebare", 3480),
        resCaption("Inside film coefficient, hfi", 3720),
        resUnit("Label88", kFilm, 3720),
        result("shelhoi", 3720),
        resCaption("Friction factor", 3960),
        result("shelff", 3960),
        resCaption("Total pressure drop", 4200),
        resUnit("Label89", "kPa", 4200),
        result("shelprdrop", 4200),
        resCaption("Overall Calculation", 4560).boldFont(),
        resCaption("Log mean temp difference", 4800),
        resUnit("Label90", "\u00b0C", 4800),
        result("lmtd", 4800),
        resCaption("Overall heat transfer coefficient", 5040),
        resUnit("Label91", kFilm, 5040),
        result("overallu", 5040),
        resCaption("Surface area (based on tube ID)", 5280),
        resUnit("Label74", "m\u00b2", 5280),
        result("surfacetube", 5280),
        resCaption("Overdesign (%)", 5520),
        result("overdes", 5520),

        image("Image1", "Hairpin.gif", 6480, 6480, 4185, 3000),
    };
    append(s.controls, calcMenus());
    // The geometry row by row, HELP beside the metal conductivity; the tube
    // fluid type and the stream data a side at a time; then the fin rows.
    s.tabOrder = {
        "tag1", "description", "duty", "tubeindia", "shellindia", "tubeoutdia", "length", "hairpin", "metalcond",
        "Command1", "Combo1",
        "tubetempin", "tubetempout", "tubeflow", "tubevisc", "tubeviscmet", "tubedensity", "tubespheat", "tubecond",
        "tubefouling", "tubevapden", "tubevapvis",
        "sheltempin", "sheltempout", "shelflow", "shelvisc", "shelviscmet", "sheldensity", "shelspheat", "shelcond",
        "shelfouling",
        "finnumber", "finthick", "fincond", "Command2", "finheight",
        "Calculate", "Clear", "Cancel",
        "tubenre", "tpdropnre", "tubehi", "tubeff", "tubeprdrop",
        "shelnre", "spdropnre", "shelho", "fineff", "surfacefin", "surfacebare", "shelhoi", "shelff", "shelprdrop",
        "lmtd", "overallu", "surfacetube", "overdes",
    };
    return s;
}

// The box list is the order in which values go to and come from an .e02 file. Combo1 and Label33
// are listed too; Label33 is where rate and tubeSide read the tube fluid type.
const DataFileLayout& FinnedTubeForm::layout()
{
    static const DataFileLayout l{
        "e02",
        {"tag1",        "description", "duty",        "tubeindia",   "tubeoutdia",  "shellindia",  "length",
         "hairpin",     "metalcond",   "tubetempin",  "tubetempout", "sheltempin",  "sheltempout", "tubeflow",
         "shelflow",    "tubevisc",    "shelvisc",    "tubeviscmet", "shelviscmet", "tubedensity", "sheldensity",
         "tubespheat",  "shelspheat",  "tubecond",    "shelcond",    "tubefouling", "shelfouling", "tubevapden",
         "tubevapvis",  "finnumber",   "finthick",    "fincond",     "finheight"},
        true,
        {"Combo1", "Label33"}};
    return l;
}

// Each row gives a label's SI and English text for applyUnitSystem. calculate tests only Label38
// reading "in" to decide that the boxes hold English values.
const std::vector<UnitCaption>& FinnedTubeForm::unitCaptions()
{
    static const std::vector<UnitCaption> t = {
        {"Label37", "kW", "Btu/h"},
        {"Label38", "mm", "in"},
        {"Label39", "mm", "in"},
        {"Label40", "m", "ft"},
        {"Label41", "W/(m \u00b0C)", "Btu/(h ft\u00b0F)"},
        {"Label42", "\u00b0C", "\u00b0F"},
        {"Label43", "\u00b0C", "\u00b0F"},
        {"Label44", "kg/h", "lb/h"},
        {"Label45", "cP", "cP"},
        {"Label46", "cP", "cP"},
        {"Label47", "kg/m\u00b3", "lb/ft\u00b3"},
        {"Label48", "kJ/(kg \u00b0C)", "Btu/(lb \u00b0F)"},
        {"Label49", "W/(m \u00b0C)", "Btu/(h ft\u00b0F)"},
        {"Label50", "(m\u00b2 \u00b0C)/W", "(ft\u00b2 h\u00b0F)/Btu"},
        {"Label51", "kg/m\u00b3", "lb/ft\u00b3"},
        {"Label52", "cP", "cP"},
        {"Label53", "mm", "in"},
        {"Label54", "W/(m \u00b0C)", "Btu/(h ft\u00b0F)"},
        {"Label55", "mm", "in"},
        {"Label83", kFilm, kFilmEng},
        {"Label84", "kPa", "psi"},
        {"Label85", kFilm, kFilmEng},
        {"Label86", "m\u00b2", "ft\u00b2"},
        {"Label87", "m\u00b2", "ft\u00b2"},
        {"Label88", kFilm, kFilmEng},
        {"Label89", "kPa", "psi"},
        {"Label90", "\u00b0C", "\u00b0F"},
        {"Label91", kFilm, "Btu/(hft\u00b2\u00b0F)"},
        {"Label74", "m\u00b2", "ft\u00b2"},
    };
    return t;
}

// Combo1 items are added on load in the order Water, Other fluid, Cond vertical, Cond horizontal.
// Both HELP buttons open the same ThermalCond form, which lists conductivities for metalcond and
// fincond.
FinnedTubeForm::FinnedTubeForm(Program& program) : Form(program, spec())
{
    onLoad([this] {
        for (const char* item : {kWater, kOtherFluid, kCondVertical, kCondHorizontal}) addItem("Combo1", item);
    });
    onClick("Combo1", [this] { fluidType(); });
    onClick("CSIUnit", [this] { units(true); });
    onClick("CEngUnit", [this] { units(false); });
    onClick("Clear", [this] { clear(); });
    onClick("Cancel", [this] { returnToIntro(*this); });
    onClick("CExit", [this] { returnToIntro(*this); });
    onClick("Command1", [this] { this->program().show("ThermalCond"); });
    onClick("Command2", [this] { this->program().show("ThermalCond"); });
    onClick("COpen", [this] { openDataFile(*this, layout()); });
    onClick("CSave", [this] { saveDataFile(*this, layout()); });
    onClick("CPrint", [this] { print(); });
    onClick("Calculate", [this] { calculate(); });
}

// Captions change through applyUnitSystem; the two setText calls overwrite whatever conductivity
// the user had typed with the default of the chosen system.
void FinnedTubeForm::units(bool si)
{
    applyUnitSystem(*this, unitCaptions(), si);
    // The conductivity defaults follow the unit system; the note of
    // Label57 stays as it is.
    setText("metalcond", si ? "45" : "26");
    setText("fincond", si ? "204" : "117.9");
}

// Label33 is written before the type is checked, so an unknown type still changes Label33 while
// the returning branch leaves the boxes as they were.
void FinnedTubeForm::fluidType()
{
    const std::string type = text("Combo1");
    setText("Label33", type);
    // true: the box opens empty; false: locked with "N/A".
    bool open[7];
    // Entries follow kTubeProps: viscosity, wall viscosity, density, specific heat, conductivity,
    // vapour density, vapour viscosity. Water locks all seven because rate fills what it needs;
    // Other fluid needs no vapour data; Cond vertical locks only the specific heat, which its
    // correlation does not read.
    if (type == kWater) {
        for (bool& o : open) o = false;
    } else if (type == kOtherFluid) {
        const bool t[7] = {true, true, true, true, true, false, false};
        std::copy(std::begin(t), std::end(t), open);
    } else if (type == kCondVertical) {
        const bool t[7] = {true, true, true, false, true, true, true};
        std::copy(std::begin(t), std::end(t), open);
    } else if (type == kCondHorizontal) {
        for (bool& o : open) o = true;
    } else {
        return;
    }
    // A box that is opened again is also emptied, so switching the type discards values typed
    // earlier.
    for (int i = 0; i < 7; ++i) {
        setLocked(kTubeProps[i], !open[i]);
        setText(kTubeProps[i], open[i] ? "" : kNA);
    }
}

// Leaves tag1, description, the two conductivity boxes and the fluid type untouched.
void FinnedTubeForm::clear()
{
    for (const char* box :
         {"tubeindia",   "tubeoutdia",  "shellindia",  "length",      "hairpin",     "duty",        "tubetempin",
          "tubetempout", "sheltempin",  "sheltempout", "tubeflow",    "shelflow",    "tubevisc",    "shelvisc",
          "tubeviscmet", "shelviscmet", "tubedensity", "sheldensity", "tubespheat",  "shelspheat",  "tubecond",
          "shelcond",    "tubefouling", "shelfouling", "tubevapden",  "tubevapvis",  "finnumber",   "finthick",
          "finheight",   "tubenre",     "tpdropnre",   "tubehi",      "tubeff",      "tubeprdrop",  "shelnre",
          "spdropnre",   "shelho",      "fineff",      "surfacefin",  "surfacebare", "shelhoi",     "shelff",
          "shelprdrop",  "lmtd",        "overallu",    "surfacetube", "overdes"})
        setText(box, "");
}

// Overwrites each input box with its SI value at full precision. Example: a tube inlet of 212 °F
// becomes (212 - 32) / 1.8 = 100 °C.
void FinnedTubeForm::toWorkingUnits()
{
    for (const auto& c : kInputs) {
        if (c.factor == 0)
            setFull(c.box, (num(c.box) - Num(UnitFactors::FOffset)) / Num(UnitFactors::FPerC));
        else
            setFull(c.box, num(c.box) * Num(c.factor));
    }
}

// Inverts toWorkingUnits so the inputs read as typed again, then converts the results with their
// own factors. lmtd is a temperature difference, so it is scaled by FPerC with no 32 offset; areas
// divide by MPerFt squared.
void FinnedTubeForm::fromWorkingUnits(bool results)
{
    for (const auto& c : kInputs) {
        if (c.factor == 0)
            setFull(c.box, num(c.box) * Num(UnitFactors::FPerC) + Num(UnitFactors::FOffset));
        else
            setFull(c.box, num(c.box) / Num(c.factor));
    }
    // After a stopped rating the result boxes still hold an earlier click's
    // English values: they are not converted a second time.
    if (!results) return;
    const Num film(UnitFactors::M2CWPerHFt2FBtu);
    const Num psi(UnitFactors::PsiPerKpa);
    const Num ft2 = Num(UnitFactors::MPerFt) * Num(UnitFactors::MPerFt);
    setFull("tubehi", num("tubehi") * film);
    setFull("tubeprdrop", num("tubeprdrop") * psi);
    setFull("shelho", num("shelho") * film);
    setFull("surfacefin", num("surfacefin") / ft2);
    setFull("surfacebare", num("surfacebare") / ft2);
    setFull("shelhoi", num("shelhoi") * film);
    setFull("lmtd", num("lmtd") * Num(UnitFactors::FPerC));
    setFull("overallu", num("overallu") * film);
    setFull("shelprdrop", num("shelprdrop") * psi);
    setFull("surfacetube", num("surfacetube") / ft2);
}

void FinnedTubeForm::calculate()
{
    // The unit system is read from a caption, not stored, so the boxes must hold values in the
    // units the captions show.
    const bool english = text("Label38") == "in";
    if (english) toWorkingUnits();
    // When rate stops at a check, false is passed on, so fromWorkingUnits converts the inputs back
    // but not the result boxes.
    const bool rated = rate();
    if (english) fromWorkingUnits(rated);

    // Formatting runs whether or not the rating finished, and also rewrites the water properties
    // that rate filled in.
    for (const char* box : {"tubevisc", "tubeviscmet", "tubedensity", "tubespheat", "shelvisc", "shelviscmet",
                            "sheldensity", "shelspheat"})
        reformat(box, "0.000");
    reformat("tubenre", "0");
    reformat("tpdropnre", "0");
    reformat("tubehi", "0.0");
    reformat("tubeff", "0.0000");
    reformat("tubeprdrop", "0.000");
    reformat("shelnre", "0");
    reformat("spdropnre", "0");
    reformat("shelho", "0.0");
    reformat("fineff", "0.000");
    reformat("surfacefin", "0.0");
    reformat("surfacebare", "0.0");
    reformat("shelhoi", "0.0");
    reformat("shelff", "0.0000");
    reformat("shelprdrop", "0.000");
    reformat("lmtd", "0.0");
    reformat("overallu", "0.0");
    reformat("surfacetube", "0.0");
    reformat("overdes", "0.0");
}

// Reads Label33 rather than Combo1, so the type is the one fluidType last accepted or a data file
// restored.
bool FinnedTubeForm::rate()
{
    const std::string type = text("Label33");

    // Water in the tube: its properties at the mean tube temperature, the
    // wall viscosity equal to the bulk viscosity.
    if (type == kWater) {
        // Mean of the tube inlet and outlet temperatures; the water property fits are evaluated at
        // this one temperature.
        Num t;
        set(t, (num("tubetempout") + num("tubetempin")) / Num(2));
        setFull("tubevisc", ex::waterViscosity(t));
        // Copying the text makes both boxes read the same number, so the wall correction phi in
        // tubeSide is 1 for water.
        setText("tubeviscmet", text("tubevisc"));
        setFull("tubedensity", ex::waterDensityFit(t));
        setFull("tubespheat", ex::waterCpFit(t));
    }

    // Heat balances against the exchanger duty; a condensing tube has none.
    if (type == kWater || type == kOtherFluid) {
        // Tube duty in kW is cp (kJ/kg °C) × flow (kg/h) × temperature change / 3600. Only Water
        // and Other fluid are checked; a condensing tube has no sensible duty to compare.
        Num q, deviation;
        set(q, ((num("tubespheat") * num("tubeflow")) * abs(num("tubetempin") - num("tubetempout"))) / Num(3600));
        set(deviation, (abs(q - num("duty")) * Num(100)) / num("duty"));
        if (when(deviation > Num(ex::kDutyTolerancePercent))) {
            message(kTubeDutyMsg);
            return false;
        }
    }
    {
        // The annulus balance is checked for every tube type. Example from the finned benchmark: 1
        // × 1800 × (120 - 60) / 3600 = 30 kW against a duty of 30, a 0% deviation, so the rating
        // goes on.
        Num q, deviation;
        set(q, ((num("shelspheat") * num("shelflow")) * abs(num("sheltempin") - num("sheltempout"))) / Num(3600));
        set(deviation, (abs(q - num("duty")) * Num(100)) / num("duty"));
        if (when(deviation > Num(ex::kDutyTolerancePercent))) {
            message(kShellDutyMsg);
            return false;
        }
    }

    // Counter-current log-mean temperature difference.
    Num dt1, dt2;
    set(dt1, abs(num("sheltempin") - num("tubetempout")));
    set(dt2, abs(num("sheltempout") - num("tubetempin")));
    // The two outcome checks let the message name which end of the exchanger has a zero
    // difference.
    const ex::Lmtd lm = ex::logMeanTempDiff(dt1, dt2);
    if (lm.outcome == ex::LmtdOutcome::ShellInletEqualsTubeOutlet) {
        message(kShellInletMsg);
        return false;
    }
    if (lm.outcome == ex::LmtdOutcome::ShellOutletEqualsTubeInlet) {
        message(kShellOutletMsg);
        return false;
    }
    // Stored before the side calculations because annulus reads lmtd for the duty that the
    // overdesign is measured against.
    setFull("lmtd", lm.value);

    // tubeSide must come first: annulus reads tubehi when it builds the overall coefficient.
    tubeSide();
    annulus();
    return true;
}

void FinnedTubeForm::tubeSide()
{
    const Num pi(UnitFactors::Pi4);
    const Num g(UnitFactors::GravitySi);
    // Every branch below reads the type from Label33, set by fluidType or restored from a data
    // file.
    const std::string type = text("Label33");

    // Shared by every fluid type: flow area, wall correction, total length.
    Num area, phi, length;
    set(area, (pi / Num(4)) * pow(num("tubeindia") / Num(1000), Num(2)));
    set(phi, pow(num("tubevisc") / num("tubeviscmet"), Num(0.14)));
    set(length, num("length") * (num("hairpin") + num("hairpin")));

    // The whole flow as vapour: its Reynolds number and pressure drop.
    auto vapourDrop = [&] {
        // The drop is taken as if the whole flow were vapour. The Reynolds number multiplies by
        // 1000 because viscosities are in cP; it is stored in tpdropnre before tubeFriction, which
        // reads that box.
        Num qv, uv;
        set(qv, (num("tubeflow") / num("tubevapden")) / Num(3600));
        set(uv, qv / area);
        setFull("tpdropnre",
                ((((num("tubeindia") / Num(1000)) * uv) * num("tubevapden")) * Num(1000)) / num("tubevapvis"));
        tubeFriction(num("tubevapden"), uv, length);
    };

    if (type == kWater || type == kOtherFluid) {
        // n is set only for Other fluid, the only branch that uses it: 0.4 when the tube fluid is
        // heated (outlet above inlet), 0.3 when it is cooled.
        Num n, q, u;
        if (type == kOtherFluid) {
            if (when(num("tubetempout") > num("tubetempin")))
                set(n, Num(0.4));
            else
                set(n, Num(0.3));
        }
        set(q, (num("tubeflow") / num("tubedensity")) / Num(3600));
        set(u, q / area);
        // Liquid Reynolds number with diameter in m, mass flux from velocity × density, and
        // viscosity in cP, hence the factor 1000.
        setFull("tubenre",
                ((((num("tubeindia") / Num(1000)) * u) * num("tubedensity")) * Num(1000)) / num("tubevisc"));
        // For a single-phase tube the pressure-drop Reynolds number is the heat-transfer one,
        // copied as text.
        setText("tpdropnre", text("tubenre"));
        if (type == kWater) {
            // The water coefficient uses the mean temperature shifted by KelvinOffset and the
            // velocity to the 0.8 power, scaled by phi.
            Num t;
            set(t, (num("tubetempin") + num("tubetempout")) / Num(2) + Num(UnitFactors::KelvinOffset));
            setFull("tubehi", (((Num(4280) * (Num(0.00488) * t - Num(1))) * pow(u, Num(0.8))) /
                               pow(num("tubeindia") / Num(1000), Num(0.2))) *
                                  phi);
        } else {
            Num pr, nu;
            const Num d = num("tubeindia");
            set(pr, (num("tubevisc") * num("tubespheat")) / num("tubecond"));
            // Three regimes on tubenre: laminar up to 2100 with the entry-length term d/L, a
            // transition form up to 10000, then 0.023·Re^0.8·Pr^n.
            if (when(num("tubenre") <= Num(2100))) {
                set(nu, Num(1.86) * pow(((num("tubenre") * pr) * (d / Num(1000))) / length, Num(0.3333)));
                setFull("tubehi", (((num("tubecond") * Num(1000)) / d) * nu) * phi);
            } else if (when(num("tubenre") <= Num(10000))) {
                set(nu, ((pow(num("tubenre"), Num(0.6667)) - Num(125)) * Num(0.116)) *
                            (Num(1) + pow((d / Num(1000)) / length, Num(0.6667))) * pow(pr, Num(0.3333)));
                setFull("tubehi", (((nu * num("tubecond")) * Num(1000)) / d) * phi);
            } else {
                set(nu, (Num(0.023) * pow(num("tubenre"), Num(0.8))) * pow(pr, n));
                setFull("tubehi", (((num("tubecond") * Num(1000)) / d) * nu) * phi);
            }
        }
        // tubeFriction reads tpdropnre, which was filled two steps above.
        tubeFriction(num("tubedensity"), u, length);
        return;
    }

    // Condensing film in vertical tubes. 4·area/perimeter equals the inside diameter in m, so
    // tubenre works out the same as the liquid Reynolds number of the other branches.
    if (type == kCondVertical) {
        Num perimeter, q, u, c;
        set(perimeter, (pi * num("tubeindia")) / Num(1000));
        set(q, (num("tubeflow") / num("tubedensity")) / Num(3600));
        set(u, q / area);
        setFull("tubenre", (((((Num(4) * area) / perimeter) * num("tubedensity")) * u) * Num(1000)) / num("tubevisc"));
        const Num mu2 = pow(num("tubevisc"), Num(2));
        // Below Re 2100 the film term uses the liquid density squared; above it uses the density
        // difference between liquid and vapour, with Re^0.4.
        if (when(num("tubenre") <= Num(2100))) {
            set(c, pow((((pow(num("tubedensity"), Num(2)) * g) * Num(1000)) * Num(1000)) / mu2, Num(0.3333)));
            setFull("tubehi", (((Num(1.86) * c) * num("tubecond")) / pow(num("tubenre"), Num(0.3333))) * phi);
        } else {
            set(c, (((((num("tubedensity") - num("tubevapden")) * num("tubedensity")) * g) * Num(1000)) * Num(1000)) /
                       mu2);
            setFull("tubehi", (((num("tubecond") * Num(0.0077)) * pow(c, Num(0.3333))) * pow(num("tubenre"), Num(0.4))) *
                                  phi);
        }
        // When condensingFilmCapped reports the coefficient as over its cap, the box is
        // overwritten with the text 8500.
        if (ex::condensingFilmCapped(num("tubehi"))) setText("tubehi", "8500");
        vapourDrop();
        return;
    }

    // Condensation in horizontal tubes: ten steps of equal condensation,
    // each taking the larger of the annular and the stratified coefficient.
    const Num d = num("tubeindia");
    // Horizontal condensing: s, h0, x and f give the stratified coefficient hs, which does not
    // change along the tube; x is held at 35000 at most, and f switches polynomial at x = 6000.
    const Num mu = num("tubevisc");
    const Num k = num("tubecond");
    Num ws, s, h0, x, lambda, f, hs, dw, m, pr, r;
    set(ws, num("tubeflow") / Num(3600));
    set(s, ((pow(num("tubedensity"), Num(2)) * g) * length) / ws);
    set(h0, ((k * Num(0.755)) * pow((s * Num(1000)) / mu, Num(0.3333))) * phi);
    set(x, ((Num(6072) * ws) / num("tubedensity")) / pow(d / Num(1000), Num(2.56)));
    if (when(x > Num(35000))) set(x, Num(35000));
    set(lambda, log(x));
    if (when(x <= Num(6000)))
        set(f, (Num(1.2871) + Num(0.0214) * lambda) - Num(0.0073) * pow(lambda, Num(2)));
    else
        set(f, ((Num(94.858) - Num(31.373) * lambda) + Num(3.5088) * pow(lambda, Num(2))) -
                   Num(0.1315) * pow(lambda, Num(3)));
    set(hs, h0 * f);
    set(dw, ws / Num(10));
    set(m, dw / Num(2));
    set(pr, (mu * num("tubespheat")) / k);
    set(r, pow(num("tubedensity") / num("tubevapden"), Num(0.5)));
    // store rounds each cell to single precision, so every step works on single-precision values.
    Num liquid[11], vapour[11], gl[11], gv[11], rel[11], rev[11], ge[11], ree[11], ha[11], kept[11];
    // Each step condenses a tenth of the flow, dw, and is evaluated at its midpoint, since m
    // starts at dw/2. With 500 kg/h, ws is 0.1389 kg/s; step 0 has 0.0069 kg/s of liquid and step
    // 9 has 0.95·ws.
    for (int t = 0; t < 10; ++t) {
        store(liquid[t], m);
        store(vapour[t], ws - liquid[t]);
        store(gl[t], liquid[t] / area);
        store(gv[t], vapour[t] / area);
        store(rel[t], (gl[t] * d) / mu);
        store(rev[t], ((gv[t] * d) / mu) * r);
        // Equivalent mass flux: liquid flux plus vapour flux scaled by r, the square root of the
        // liquid-to-vapour density ratio.
        store(ge[t], gl[t] + gv[t] * r);
        store(ree[t], (ge[t] * d) / mu);
        // The Re^0.8 form applies only when the liquid Reynolds number is at least 5000 and the
        // vapour one at least 20000; otherwise the Re^(1/3) form is used.
        if (when(rel[t] >= Num(5000) && rev[t] >= Num(20000)))
            store(ha[t], ((((k * Num(0.0265)) * Num(1000)) / d) * pow(pr, Num(0.3333))) * pow(ree[t], Num(0.8)));
        else
            store(ha[t], ((((k * Num(5.03)) * Num(1000)) / d) * pow(pr, Num(0.333))) * pow(ree[t], Num(0.3333)));
        // Each step keeps the larger of that annular coefficient and the stratified hs.
        if (when(ha[t] > hs))
            store(kept[t], ha[t]);
        else
            store(kept[t], hs);
        set(m, liquid[t] + dw);
    }
    Num sum;
    for (int t = 0; t < 10; ++t) set(sum, sum + kept[t]);
    Num mean;
    // The mean of the ten kept coefficients goes into tubehi as single-precision text.
    if (set(mean, single(sum / Num(10)))) setText("tubehi", singleText(mean));
    // The horizontal case takes its pressure drop from the all-vapour flow, like the vertical
    // case.
    vapourDrop();
}

// Friction factor and pressure drop for the tube, read from tpdropnre, so every caller must fill
// that box first. Below Re 2100 the laminar value 64/Re replaces the turbulent result.
void FinnedTubeForm::tubeFriction(Num density, Num velocity, Num length)
{
    // Serghides terms first, whatever the regime; roughness 0.046 mm.
    const Num d = num("tubeindia");
    Num eps, a, b, g, kf, kr, kt;
    set(eps, Num(ex::kExchangerRoughnessMm) / d);
    set(a, Num(-2) * Num(0.4343) * log(eps / Num(3.7) + Num(12) / num("tpdropnre")));
    set(b, Num(-2) * Num(0.4343) * log(eps / Num(3.7) + (Num(2.51) * a) / num("tpdropnre")));
    set(g, pow(a - Num(4.781), Num(2)) / ((b - Num(2) * a) + Num(4.781)));
    if (when(num("tpdropnre") <= Num(2100)))
        setFull("tubeff", Num(64) / num("tpdropnre"));
    else
        setFull("tubeff", pow(Num(4.781) - g, Num(-2)));
    set(kf, ((num("tubeff") * length) * Num(1000)) / d);
    set(kr, Num(2) * (Num(800) / num("tpdropnre") + Num(0.25) * (Num(1) + Num(25.4) / d)));
    set(kt, (kf + (Num(2) * num("hairpin") - Num(1)) * kr) + Num(1.5));
    // Dynamic pressure ρu²/2 in Pa divided by 1000 gives kPa, hence 2000.
    setFull("tubeprdrop", ((kt * pow(velocity, Num(2))) * density) / Num(2000));
}

// Annulus with longitudinal fins: the flow area is the ring between shell and tube minus the fin
// cross-sections. The heated perimeter is both faces of every fin plus the bare tube; the wetted
// perimeter adds the shell's inner wall. Results end in the overall coefficient and the
// overdesign.
void FinnedTubeForm::annulus()
{
    const Num pi(UnitFactors::Pi4);
    const Num gr(UnitFactors::GravitySi);
    Num phi, length, af, aa, area, v, pf, pb, ph, pw, dh, dp, n, g;
    set(phi, pow(num("shelvisc") / num("shelviscmet"), Num(0.14)));
    set(length, num("length") * (num("hairpin") + num("hairpin")));
    set(af, (((num("finheight") * num("finthick")) * num("finnumber")) / Num(1000)) / Num(1000));
    set(aa, (((pi / Num(4)) * (pow(num("shellindia"), Num(2)) - pow(num("tubeoutdia"), Num(2)))) / Num(1000)) /
                Num(1000));
    set(area, aa - af);
    set(v, ((num("shelflow") / Num(3600)) / num("sheldensity")) / area);
    set(pf, (num("finheight") * (num("finnumber") + num("finnumber"))) / Num(1000));
    set(pb, (pi * num("tubeoutdia")) / Num(1000) - (num("finthick") * num("finnumber")) / Num(1000));
    set(ph, pf + pb);
    set(pw, ph + (pi * num("shellindia")) / Num(1000));
    set(dh, (Num(4) * area) / ph);
    set(dp, (Num(4) * area) / pw);
    // Exponent for the turbulent form: 0.4 when the annulus fluid is heated, 0.3 when it is
    // cooled.
    if (when(num("sheltempout") > num("sheltempin")))
        set(n, Num(0.4));
    else
        set(n, Num(0.3));
    set(g, (num("shelflow") / Num(3600)) / area);

    // Both Reynolds numbers use the same mass flux g and differ only in diameter; the factor 1000
    // converts cP viscosity.
    setFull("shelnre", ((dh * g) * Num(1000)) / num("shelvisc"));
    setFull("spdropnre", ((g * dp) * Num(1000)) / num("shelvisc"));
    Num pr;
    set(pr, (num("shelvisc") * num("shelspheat")) / num("shelcond"));

    const Num k = num("shelcond");
    // The same three regimes as the tube side, with dh as the length scale: laminar up to 2100,
    // transition up to 10000, then the Re^0.8 form with n.
    if (when(num("shelnre") <= Num(2100)))
        setFull("shelho", (((k / dh) * Num(1.86)) * pow(((num("shelnre") * pr) * dh) / length, Num(0.3333))) * phi);
    else if (when(num("shelnre") > Num(2100) && num("shelnre") <= Num(10000)))
        setFull("shelho", (((((Num(0.116) * (pow(num("shelnre"), Num(0.6667)) - Num(125))) *
                              (Num(1) + pow(dh / length, Num(0.6667)))) *
                             pow(pr, Num(0.3333))) *
                            k) /
                           dh) *
                              phi);
    else
        setFull("shelho", ((((k / dh) * Num(0.023)) * pow(num("shelnre"), Num(0.8))) * pow(pr, n)) * phi);

    // One friction correlation for every regime.
    setFull("shelff", Num(4) * (Num(0.0035) + Num(0.264) / pow(num("spdropnre"), Num(0.42))));
    Num hf, hr;
    set(hf, ((num("shelff") * length) * pow(v, Num(2))) / ((Num(2) * gr) * dp));
    set(hr, ((num("hairpin") + num("hairpin")) * pow(v, Num(2))) / (Num(2) * gr));
    // Adding the heads and multiplying by gravity and density gives Pa; dividing by 1000 gives
    // kPa.
    setFull("shelprdrop", (((hf + hr) * gr) * num("sheldensity")) / Num(1000));

    // Fin efficiency tanh(mH), m from the perimeter of all fins.
    Num m, mh;
    set(m, pow((((num("shelho") * pf) * Num(1000)) / num("fincond")) / num("finthick"), Num(0.5)));
    set(mh, (m * num("finheight")) / Num(1000));
    // tanh(mH) is written out with exponentials.
    setFull("fineff", (exp(mh) - exp(Num(0) - mh)) / (exp(mh) + exp(Num(0) - mh)));

    // Fin area is both faces of all fins over the total length; bare area is the bare perimeter
    // over the same length.
    setFull("surfacefin", ((num("finheight") * (num("finnumber") + num("finnumber"))) / Num(1000)) * length);
    setFull("surfacebare",
            ((pi * num("tubeoutdia")) / Num(1000) - (num("finthick") * num("finnumber")) / Num(1000)) * length);
    // Inside tube area, to which all coefficients are referred.
    setFull("surfacetube", ((pi * num("tubeindia")) / Num(1000)) * length);
    // The annulus coefficient is referred to the inside tube area: ho × (bare area + fin
    // efficiency × fin area) / inside area.
    setFull("shelhoi", (num("shelho") * (num("surfacebare") + num("surfacefin") * num("fineff"))) / num("surfacetube"));
    // Fouling on both sides and the two film resistances add in series, all per unit of inside
    // area.
    setFull("overallu", Num(1) / (((num("shelfouling") + num("tubefouling")) + Num(1) / num("tubehi")) +
                                  Num(1) / num("shelhoi")));
    Num q;
    set(q, ((num("lmtd") * num("surfacetube")) * num("overallu")) / Num(1000));
    // Heat the surface can transfer, in kW, compared with the duty: 33 kW against 30 kW is an
    // overdesign of 10%.
    setFull("overdes", ((q - num("duty")) * Num(100)) / num("duty"));
}

// The report title is the text of Label1, placed through titleLine with 45.
void FinnedTubeForm::print()
{
    printReport(*this, ReportStyle{}, titleLine(45, text("Label1")), [this](Sheet& s) { reportRows(s); });
}

void FinnedTubeForm::reportRows(Sheet& s)
{
    // Description at column 15, unit at 60, tube side at 80, annulus at 100;
    // values and units exactly as the form shows them.
    const ReportRows row(s, *this, {.value = 80, .value2 = 100});
    s.at(0, 1000).tab(15).text("DESCRIPTION").tab(60).text("UNIT").tab(80).text("TUBE SIDE").tab(100).text("ANNULUS");
    s.newLine();
    row(1250, "Exchanger Tag number", nullptr, "tag1");
    row(1500, "Exchanger description", nullptr, "description");
    row(1750, "Total heat transfer", "Label37", "duty");
    row(2000, "Inner diameter", "Label38", "tubeindia", "shellindia");
    row(2250, "Outer diameter", "Label39", "tubeoutdia");
    row(2500, "Tube length", "Label40", "length");
    row(2750, "Number of hairpins in series", nullptr, "hairpin");
    row(3000, "Thermal conductivity tube / fin", "Label41", "metalcond", "fincond");
    row(3250, "Type of fluids", nullptr, "Label33");
    row(3500, "Inlet temperature", "Label42", "tubetempin", "sheltempin");
    row(3750, "Outlet temperature", "Label43", "tubetempout", "sheltempout");
    row(4000, "Flow rate", "Label44", "tubeflow", "shelflow");
    row(4250, "Viscosity at fluid temp", "Label45", "tubevisc", "shelvisc");
    row(4500, "Viscosity at wall temp", "Label46", "tubeviscmet", "shelviscmet");
    row(4750, "Density", "Label47", "tubedensity", "sheldensity");
    row(5000, "Specific heat", "Label48", "tubespheat", "shelspheat");
    row(5250, "Thermal conductivity", "Label49", "tubecond", "shelcond");
    row(5500, "Fouling factor", "Label50", "tubefouling", "shelfouling");
    row(5750, "Vapor density", "Label51", "tubevapden");
    row(6000, "Vapor viscosity", "Label52", "tubevapvis");
    row(6250, "Number of longitudinal fins", nullptr, "finnumber");
    // Label55 gives the unit for both thickness and height; Label53 has the same SI and English
    // text.
    row(6500, "Fin thickness / height", "Label55", "finthick", "finheight");

    s.at(0, 8000).tab(60).text("R E S U L T S");
    s.newLine();
    row(8250, "Reynolds' number (htc calc)", nullptr, "tubenre", "shelnre");
    row(8500, "Reynolds' number (pressure drop calc)", nullptr, "tpdropnre", "spdropnre");
    row(8750, "Tube film coefficient (hi)", "Label83", "tubehi");
    // Label83 gives the unit for both shell coefficients; it has the same SI and English text as
    // Label85.
    row(9000, "Shell film coefficient (outside / inside area)", "Label83", "shelho", "shelhoi");
    row(9250, "Fin efficiency", nullptr, "fineff");
    row(9500, "Surface area (fin / bare tube)", "Label86", "surfacefin", "surfacebare");
    row(9750, "Friction factor", nullptr, "tubeff", "shelff");
    row(10000, "Total pressure drop", "Label89", "tubeprdrop", "shelprdrop");
    s.at(0, 10250).tab(60).text("OVERALL CALCULATION");
    s.newLine();
    row(10500, "Log mean temp difference", "Label90", "lmtd");
    row(10750, "Overall heat transfer coefficient", "Label91", "overallu");
    row(11000, "Surface area (based on tube ID)", "Label74", "surfacetube");
    row(11250, "Overdesign (%)", nullptr, "overdes");
}

// Creates the form that calcMenus, makeTamsoltProgram and the benchmarks reach by the name Form3.
std::unique_ptr<Form> makeFinnedTubeForm(Program& program) { return std::make_unique<FinnedTubeForm>(program); }

}  // namespace exchanger
