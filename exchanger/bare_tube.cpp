/*
 * Builds and runs the rating form for a bare-tube double-pipe (hairpin) heat exchanger, with a
 * tube side and an annulus side. spec() lays out an input frame, a results frame and the menus,
 * and the constructor wires the events to the methods. Calculate converts English inputs to SI in
 * their own boxes when the captions show English units. It then runs rate(), which fills water
 * properties, checks each single-phase stream's heat balance, and computes the LMTD; tubeSide()
 * and annulus() follow, and the overall coefficient, area and overdesign come last. All state
 * lives in the form's boxes, so each step reads values that earlier steps wrote there, and the
 * order of the steps matters.
 */
#include "exchanger/bare_tube.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "correlations/exchanger.h"
#include "exchanger/forms.h"
#include "shell/core/numtext.h"
#include "shell/core/units.h"

namespace exchanger {

using namespace shell;
namespace ex = correlations;

namespace {

// Background of the metal-conductivity box, the one input that starts with a default value.
constexpr Rgb kYellow{255, 255, 0};
// Text placed in a property box that the selected fluid type does not use; both spec() and
// fluidType() write it into locked boxes.
constexpr const char* kNA = "N/A";

// English-unit factors of the inputs: an English value times the factor is
// the working (SI) value. Temperatures go through (F - 32) / 1.8 instead.
struct InputConversion {
    // Name of the box converted in place.
    const char* box;
    double factor;  // 0: a temperature
};
// Boxes that toWorkingUnits() and fromWorkingUnits() convert, in both directions. The hairpin
// count and the three viscosity boxes per side are left out, so they keep their entered value;
// their captions read cP in both unit systems.
constexpr InputConversion kInputs[] = {
    {"tubeindia", UnitFactors::MmPerIn},
    {"tubeoutdia", UnitFactors::MmPerIn},
    {"shellindia", UnitFactors::MmPerIn},
    {"length", UnitFactors::MPerFt},
    {"metalcond", UnitFactors::WmCPerBtuHFtF},
    {"duty", UnitFactors::KwPerBtuH},
    {"tubetempin", 0},
    {"tubetempout", 0},
    {"sheltempin", 0},
    {"sheltempout", 0},
    {"tubeflow", UnitFactors::KgPerLb},
    {"shelflow", UnitFactors::KgPerLb},
    {"tubedensity", UnitFactors::KgM3PerLbFt3},
    {"sheldensity", UnitFactors::KgM3PerLbFt3},
    {"tubespheat", UnitFactors::KjKgCPerBtuLbF},
    {"shelspheat", UnitFactors::KjKgCPerBtuLbF},
    {"tubecond", UnitFactors::WmCPerBtuHFtF},
    {"shelcond", UnitFactors::WmCPerBtuHFtF},
    {"tubefouling", UnitFactors::M2CWPerHFt2FBtu},
    {"shelfouling", UnitFactors::M2CWPerHFt2FBtu},
    {"tubevapden", UnitFactors::KgM3PerLbFt3},
    {"shelvapden", UnitFactors::KgM3PerLbFt3},
};

// The property boxes of one side, in the order of the fluid-type table.
struct Side {
    // Combo whose selection is the side's fluid type.
    const char* combo;
    // Label that mirrors the selected type. rate(), tubeSide() and annulus() read the type from
    // this label, not from the combo.
    const char* caption;
    const char* boxes[7];  // viscosity, wall viscosity, density, specific heat, conductivity, vapour density, vapour viscosity
};
// The order of the seven boxes must match the order of the open[] tables in fluidType().
constexpr Side kTube{"Combo1", "Label24",
                     {"tubevisc", "tubeviscmet", "tubedensity", "tubespheat", "tubecond", "tubevapden", "tubevapvis"}};
constexpr Side kShell{"Combo2", "Label25",
                      {"shelvisc", "shelviscmet", "sheldensity", "shelspheat", "shelcond", "shelvapden", "shelvapvis"}};

// The SI film-coefficient unit written without a space. unitCaptions() uses it, so after a switch
// to SI, Label68, Label69 and Label76 lose the space that spec() first gives them.
constexpr const char* kSquareDeg = "W/(m\u00b2\u00b0C)";
constexpr const char* kSquareSpaceDeg = "W/(m\u00b2 \u00b0C)";
constexpr const char* kBtuSquare = "Btu/(h ft\u00b2\u00b0F)";

}  // namespace

// Lays out the whole window as a FormSpec: each control gets a name, a text, x, y, width and
// height, and is optionally placed inside Frame1 or Frame2.
FormSpec BareTubeForm::spec()
{
    FormSpec s;
    s.name = "Form2";
    s.caption = "Bare Tube Double Pipe Exchanger - A";
    s.kind = WindowKind::Child;
    s.width = 11460;
    s.height = 9150;

    // Left-hand description column of the input frame, at x 120 with a default width of 2415.
    auto caption = [](std::string name, std::string text, int y, int w = 2415) {
        return label(std::move(name), std::move(text), 120, y, w, 255).in("Frame1");
    };
    // Unit column of the input frame, at x 2640.
    auto unit = [](std::string name, std::string text, int y, int w = 855) {
        return label(std::move(name), std::move(text), 2640, y, w, 255).in("Frame1");
    };
    // Every input value box is 855 by 285. tube() places it at x 3600 and shell() at x 4680, so
    // each row lines up a tube value with an annulus value.
    auto box = [](std::string name, int x, int y) { return textBox(std::move(name), "", x, y, 855, 285).in("Frame1"); };
    auto tube = [&](std::string name, int y) { return box(std::move(name), 3600, y); };
    auto shell = [&](std::string name, int y) { return box(std::move(name), 4680, y); };
    // Prefills a box with "N/A" and locks it. This matches Water, the initial combo selection, for
    // which fluidType() also locks all seven property boxes.
    auto na = [](ControlSpec c) {
        c.text = kNA;
        return c.lockedBox();
    };
    // Result captions and units sit in Frame2, with the values at x 3840.
    auto resCaption = [](std::string name, std::string text, int y) {
        return label(std::move(name), std::move(text), 240, y, 2625, 255).in("Frame2");
    };
    auto resUnit = [](std::string name, std::string text, int y) {
        return label(std::move(name), std::move(text), 2880, y, 915, 255).in("Frame2");
    };
    auto result = [](std::string name, int y) { return resultBox(std::move(name), 3840, y, 855, 285).in("Frame2"); };

    // The inner-diameter row has both a tube and an annulus box, while the outer-diameter, length
    // and hairpin rows have only the tube column.
    s.controls = {
        label("Label1", "RATING OF BARE TUBE DOUBLE PIPE HEAT EXCHANGER", 240, 120, 6975, 255).boldFont(),
        button("Calculate", "Calculate", 7440, 120, 975, 375),
        button("Clear", "Clear", 8520, 120, 975, 375),
        button("Cancel", "Cancel", 9600, 120, 975, 375),

        frame("Frame1", "INPUT DETAILS", 240, 480, 6015, 8415),
        caption("Label2", "Exchanger Tag number", 360),
        textBox("tag1", "", 2760, 360, 2775, 285).in("Frame1"),
        caption("Label3", "Exchanger description", 600),
        textBox("description", "", 2760, 600, 2775, 285).in("Frame1"),
        caption("Label4", "Total heat transfer", 840, 1575),
        label("Label26", "kW", 1800, 840, 855, 255).in("Frame1"),
        textBox("duty", "", 2760, 840, 855, 285).in("Frame1"),

        caption("Label47", "DESCRIPTION", 1200).boldFont(),
        unit("Label48", "UNIT", 1200).boldFont(),
        label("Label5", "Tube side", 3600, 1200, 975, 255).boldFont().in("Frame1"),
        label("Label6", "Annulus", 4800, 1200, 975, 255).boldFont().in("Frame1"),

        caption("Label7", "Inner diameter", 1440),
        unit("Label27", "mm", 1440),
        tube("tubeindia", 1440),
        shell("shellindia", 1440),
        caption("Label8", "Outer diameter", 1680),
        unit("Label28", "mm", 1680),
        tube("tubeoutdia", 1680),
        caption("Label9", "Tube length", 1920),
        unit("Label29", "m", 1920, 735),
        tube("length", 1920),
        caption("Label10", "Number of hairpins in series", 2160),
        tube("hairpin", 2160),
        caption("Label21", "Thermal conductivity of metal", 2400),
        unit("Label46", "W/(m \u00b0C)", 2400),
        textBox("metalcond", "45", 3600, 2400, 855, 285).bg(kYellow).in("Frame1"),
        button("Command1", "HELP", 4560, 2400, 735, 255).in("Frame1"),
        caption("Label11", "Type of tube side fluid", 2760, 1875),
        comboBox("Combo1", kWater, 2040, 2760, 1455, 315).in("Frame1"),
        label("Label24", kWater, 3600, 2760, 1215, 255).in("Frame1"),
        caption("Label12", "Type of annulus fluid", 3120, 1875),
        comboBox("Combo2", kWater, 2040, 3120, 1455, 315).in("Frame1"),
        label("Label25", kWater, 4680, 3120, 1215, 255).in("Frame1"),
        caption("Label13", "Inlet temperature", 3480),
        unit("Label30", "\u00b0C", 3480),
        tube("tubetempin", 3480),
        shell("sheltempin", 3480),
        caption("Label14", "Outlet temperature", 3720),
        unit("Label31", "\u00b0C", 3720),
        tube("tubetempout", 3720),
        shell("sheltempout", 3720),
        caption("Label15", "Flow rate", 3960),
        unit("Label32", "kg/h", 3960),
        tube("tubeflow", 3960),
        shell("shelflow", 3960),
        caption("Label16", "Viscosity at fluid temp (Note 1)", 4200),
        unit("Label33", "cP", 4200),
        na(tube("tubevisc", 4200)),
        na(shell("shelvisc", 4200)),
        caption("Label17", "Viscosity at wall temp (Note 1)", 4440),
        unit("Label34", "cP", 4440),
        na(tube("tubeviscmet", 4440)),
        na(shell("shelviscmet", 4440)),
        caption("Label18", "Density (Note 1)", 4680),
        unit("Label35", "kg/m\u00b3", 4680),
        na(tube("tubedensity", 4680)),
        na(shell("sheldensity", 4680)),
        caption("Label19", "Specific heat (Note 1)", 4920),
        unit("Label36", "kJ/(kg \u00b0C)", 4920),
        na(tube("tubespheat", 4920)),
        na(shell("shelspheat", 4920)),
        caption("Label45", "Thermal conductivity (Note 1)", 5160),
        unit("Label38", "W/(m \u00b0C)", 5160),
        na(tube("tubecond", 5160)),
        na(shell("shelcond", 5160)),
        caption("Label20", "Fouling factor", 5400),
        unit("Label37", "(m\u00b2 \u00b0C)/W", 5400),
        tube("tubefouling", 5400),
        shell("shelfouling", 5400),
        caption("Label22", "Vapor density (Note 3)", 5640),
        unit("Label39", "kg/m\u00b3", 5640),
        na(tube("tubevapden", 5640)),
        na(shell("shelvapden", 5640)),
        caption("Label23", "Vapor viscosity (Note 3)", 5880),
        unit("Label40", "cP", 5880),
        na(tube("tubevapvis", 5880)),
        na(shell("shelvapvis", 5880)),

        label("Label41", "Notes:", 240, 6360, 615, 255).boldFont().in("Frame1"),
        label("Label42",
              "1. For condensing fluid the viscosity, density, specific heat and thermal conductivity should be "
              "specified for condensed liquid.",
              960, 6360, 4935, 480)
            .in("Frame1"),
        label("Label43", "2. The design assumes counter current flow.", 960, 6840, 4935, 255).in("Frame1"),
        label("Label44",
              "3. For condensing fluid the density and viscosity are required for vapor phase for pressure drop "
              "calculation,  For non-condensing fluid leave this blank.",
              960, 7200, 4935, 720)
            .in("Frame1"),
        label("Label78", "4. This program is not recommended for highly viscous fluid.", 960, 7920, 4935, 255)
            .in("Frame1"),

        frame("Frame2", "RESULTS", 6360, 480, 4935, 5295),
        resCaption("Label49", "DESCRIPTION", 360).boldFont(),
        resUnit("Label50", "UNIT", 360).boldFont(),
        label("Label51", "VALUE", 3960, 360, 855, 255).boldFont().in("Frame2"),
        resCaption("Label52", "Tube Side Calculation", 600).boldFont(),
        resCaption("Label53", "Reynolds' number (htc calc)", 840),
        result("tubenre", 840),
        resCaption("Label73", "Reynolds' number (pressure drop calc)", 1080),
        result("tpdropnre", 1080),
        resCaption("Label54", "Film coefficient, hi", 1320),
        resUnit("Label68", kSquareSpaceDeg, 1320),
        result("tubehi", 1320),
        resCaption("Label55", "Coefficient on tube OD, hio", 1560),
        resUnit("Label69", kSquareSpaceDeg, 1560),
        result("tubehio", 1560),
        resCaption("Label56", "Friction factor", 1800),
        result("tubeff", 1800),
        resCaption("Label57", "Total pressure drop", 2040),
        resUnit("Label71", "kPa", 2040),
        result("tubeprdrop", 2040),
        resCaption("Label58", "Annulus Calculation", 2280).boldFont(),
        resCaption("Label59", "Reynolds' number (htc calc)", 2520),
        result("shelnre", 2520),
        resCaption("Label70", "Reynolds' number (pressure drop calc)", 2760),
        result("spdropnre", 2760),
        resCaption("Label60", "Film coefficient, ho", 3000),
        resUnit("Label72", kSquareDeg, 3000),
        result("shelho", 3000),
        resCaption("Label61", "Friction factor", 3240),
        result("shelff", 3240),
        resCaption("Label62", "Total pressure drop", 3480),
        resUnit("Label74", "kPa", 3480),
        result("shelprdrop", 3480),
        resCaption("Label63", "Overall Calculation", 3840).boldFont(),
        resCaption("Label64", "Log mean temp difference", 4080),
        resUnit("Label75", "\u00b0C", 4080),
        result("lmtd", 4080),
        resCaption("Label65", "Overall heat transfer coefficient", 4320),
        resUnit("Label76", kSquareSpaceDeg, 4320),
        result("overallu", 4320),
        resCaption("Label66", "Surface area (based on tube OD)", 4560),
        resUnit("Label77", "m\u00b2", 4560),
        result("surarea", 4560),
        resCaption("Label67", "Overdesign (%)", 4800),
        result("overdes", 4800),

        image("Image1", "Hairpin.gif", 6480, 5880, 4185, 3000),
    };
    // Menu controls from calcMenus() are appended after the form's own controls.
    append(s.controls, calcMenus());
    // The geometry row by row, HELP beside the metal conductivity; then the
    // two fluid types and the stream data a side at a time, tube side first.
    s.tabOrder = {
        "tag1", "description", "duty", "tubeindia", "shellindia", "tubeoutdia", "length", "hairpin", "metalcond",
        "Command1", "Combo1", "Combo2",
        "tubetempin", "tubetempout", "tubeflow", "tubevisc", "tubeviscmet", "tubedensity", "tubespheat", "tubecond",
        "tubefouling", "tubevapden", "tubevapvis",
        "sheltempin", "sheltempout", "shelflow", "shelvisc", "shelviscmet", "sheldensity", "shelspheat", "shelcond",
        "shelfouling", "shelvapden", "shelvapvis",
        "Calculate", "Clear", "Cancel",
        "tubenre", "tpdropnre", "tubehi", "tubehio", "tubeff", "tubeprdrop",
        "shelnre", "spdropnre", "shelho", "shelff", "shelprdrop",
        "lmtd", "overallu", "surarea", "overdes",
    };
    return s;
}

// Lists the 31 boxes, plus the two combos and two type labels, that the open and save handlers
// pass to openDataFile() and saveDataFile(). Both handlers use this one layout object, so loading
// and saving stay in step. The order here differs from the tab order and from the order in
// clear().
const DataFileLayout& BareTubeForm::layout()
{
    static const DataFileLayout l{
        "e01",
        {"tag1",        "description", "duty",        "tubeindia",   "tubeoutdia",  "shellindia",  "length",
         "hairpin",     "metalcond",   "tubetempin",  "tubetempout", "sheltempin",  "sheltempout", "tubeflow",
         "shelflow",    "tubevisc",    "shelvisc",    "tubeviscmet", "shelviscmet", "tubedensity", "sheldensity",
         "tubespheat",  "shelspheat",  "tubecond",    "shelcond",    "tubefouling", "shelfouling", "tubevapden",
         "shelvapden",  "tubevapvis",  "shelvapvis"},
        true,
        {"Combo1", "Combo2", "Label24", "Label25"}};
    return l;
}

// Pairs each unit label with its SI text and its English text; applyUnitSystem() picks one column
// by its bool. calculate() treats the units as English when Label27 reads "in", so that entry
// decides how the whole rating handles its inputs.
const std::vector<UnitCaption>& BareTubeForm::unitCaptions()
{
    static const std::vector<UnitCaption> t = {
        {"Label26", "kW", "Btu/h"},
        {"Label27", "mm", "in"},
        {"Label28", "mm", "in"},
        {"Label29", "m", "ft"},
        {"Label30", "\u00b0C", "\u00b0F"},
        {"Label31", "\u00b0C", "\u00b0F"},
        {"Label32", "kg/h", "lb/h"},
        {"Label33", "cP", "cP"},
        {"Label34", "cP", "cP"},
        {"Label35", "kg/m\u00b3", "lb/ft\u00b3"},
        {"Label36", "kJ/(kg \u00b0C)", "Btu/(lb \u00b0F)"},
        {"Label37", "(m\u00b2 \u00b0C)/W", "(ft\u00b2h\u00b0F)/Btu"},
        {"Label38", "W/(m \u00b0C)", "Btu/(ft h\u00b0F)"},
        {"Label39", "kg/m\u00b3", "lb/ft\u00b3"},
        {"Label40", "cP", "cP"},
        {"Label46", "W/(m \u00b0C)", "Btu/(ft h\u00b0F)"},
        {"Label68", kSquareDeg, kBtuSquare},
        {"Label69", kSquareDeg, kBtuSquare},
        {"Label71", "kPa", "psi"},
        {"Label72", kSquareDeg, kBtuSquare},
        {"Label74", "kPa", "psi"},
        {"Label75", "\u00b0C", "\u00b0F"},
        {"Label76", kSquareDeg, kBtuSquare},
        {"Label77", "m\u00b2", "ft\u00b2"},
    };
    return t;
}

// Registers the handlers only; no calculation runs until Calculate is clicked.
BareTubeForm::BareTubeForm(Program& program) : Form(program, spec())
{
    // Both combos get the same four fluid types, in the same order.
    onLoad([this] {
        for (const char* combo : {"Combo1", "Combo2"})
            for (const char* item : {kWater, kOtherFluid, kCondVertical, kCondHorizontal}) addItem(combo, item);
    });
    onClick("Combo1", [this] { fluidType(true); });
    onClick("Combo2", [this] { fluidType(false); });
    // Switching units also rewrites the metal conductivity with that system's default, overwriting
    // any typed value. The two defaults agree: 45 W/(m °C) divided by about 1.731 gives about 26
    // Btu/(ft h °F).
    onClick("CSIUnit", [this] {
        applyUnitSystem(*this, unitCaptions(), true);
        setText("metalcond", "45");
    });
    onClick("CEngUnit", [this] {
        applyUnitSystem(*this, unitCaptions(), false);
        setText("metalcond", "26");
    });
    onClick("Clear", [this] { clear(); });
    onClick("Cancel", [this] { returnToIntro(*this); });
    onClick("CExit", [this] { returnToMain(*this); });
    // The HELP button beside the metal conductivity opens the ThermalCond form.
    onClick("Command1", [this] { this->program().show("ThermalCond"); });
    onClick("COpen", [this] { openDataFile(*this, layout()); });
    onClick("CSave", [this] { saveDataFile(*this, layout()); });
    onClick("CPrint", [this] { print(); });
    onClick("Calculate", [this] { calculate(); });
}

// Copies the combo text into the side's caption label, then opens or locks that side's seven
// property boxes. Opening a box blanks it, so earlier entries are lost, and each locked box gets
// "N/A". An unknown type returns after updating only the caption.
void BareTubeForm::fluidType(bool tubeSide)
{
    const Side& side = tubeSide ? kTube : kShell;
    setText(side.caption, text(side.combo));
    const std::string type = text(side.combo);
    // Which of the seven boxes the type opens (true) or locks with "N/A".
    bool open[7];
    // For Water all seven boxes are locked. rate() computes the two viscosities, the density and
    // the specific heat itself, and the water paths in tubeSide() and annulus() never read the
    // conductivity or the vapour properties.
    if (type == kWater) {
        for (bool& o : open) o = false;
    } else if (type == kOtherFluid) {
        // A non-condensing fluid needs the five liquid properties; the vapour boxes stay locked,
        // as note 3 asks.
        const bool t[7] = {true, true, true, true, true, false, false};
        std::copy(std::begin(t), std::end(t), open);
    } else if (type == kCondVertical) {
        // Specific heat is locked because vertical condensing skips the heat balance, and neither
        // vertical branch reads it.
        const bool t[7] = {true, true, true, false, true, true, true};
        std::copy(std::begin(t), std::end(t), open);
    } else if (type == kCondHorizontal) {
        // The annulus condensate's specific heat is not used.
        const bool t[7] = {true, true, true, tubeSide, true, true, true};
        // On the tube side the specific heat stays open because horizontalTubeCondensing() takes
        // it; horizontalAnnulusCondensing() does not.
        std::copy(std::begin(t), std::end(t), open);
    } else {
        return;
    }
    for (int i = 0; i < 7; ++i) {
        setLocked(side.boxes[i], !open[i]);
        setText(side.boxes[i], open[i] ? "" : kNA);
    }
}

// Blanks every input and result box, including those that showed "N/A". It leaves the tag,
// description, metal conductivity and fluid types as they are.
void BareTubeForm::clear()
{
    for (const char* box :
         {"tubeindia",   "tubeoutdia",  "shellindia",  "length",      "hairpin",     "duty",        "tubetempin",
          "tubetempout", "sheltempin",  "sheltempout", "tubeflow",    "shelflow",    "tubevisc",    "shelvisc",
          "tubeviscmet", "shelviscmet", "tubedensity", "sheldensity", "tubespheat",  "shelspheat",  "tubecond",
          "shelcond",    "tubefouling", "shelfouling", "tubevapden",  "shelvapden",  "tubevapvis",  "shelvapvis",
          "tubenre",     "tpdropnre",   "tubehi",      "tubehio",     "tubeff",      "tubeprdrop",  "shelnre",
          "spdropnre",   "shelho",      "shelff",      "shelprdrop",  "lmtd",        "overallu",    "surarea",
          "overdes"})
        setText(box, "");
}

// Rewrites each listed box in SI, using the full-precision value. For a temperature of 212 °F,
// (212 − 32) / 1.8 gives 100 °C. Every other listed box is multiplied by its factor.
void BareTubeForm::toWorkingUnits()
{
    for (const auto& c : kInputs) {
        if (c.factor == 0)
            setFull(c.box, (num(c.box) - Num(UnitFactors::FOffset)) / Num(UnitFactors::FPerC));
        else
            setFull(c.box, num(c.box) * Num(c.factor));
    }
}

// Reverses toWorkingUnits() on every input; result boxes are converted only when the rating
// finished. Water properties that rate() wrote in SI are also converted back here, because density
// and specific heat are in kInputs.
void BareTubeForm::fromWorkingUnits(bool results)
{
    for (const auto& c : kInputs) {
        if (c.factor == 0)
            setFull(c.box, num(c.box) * Num(UnitFactors::FPerC) + Num(UnitFactors::FOffset));
        else
            setFull(c.box, num(c.box) / Num(c.factor));
    }
    // When rate() stopped early, the result boxes are not converted.
    if (!results) return;
    // A film coefficient is the inverse of a resistance, so multiplying an SI coefficient by the
    // resistance factor turns W/(m² °C) into Btu/(h ft² °F).
    const Num film(UnitFactors::M2CWPerHFt2FBtu);
    const Num psi(UnitFactors::PsiPerKpa);
    setFull("tubehi", num("tubehi") * film);
    setFull("tubehio", num("tubehio") * film);
    setFull("tubeprdrop", num("tubeprdrop") * psi);
    setFull("shelho", num("shelho") * film);
    // The LMTD is a difference, so only the scale factor applies and the 32° offset is left out.
    setFull("lmtd", num("lmtd") * Num(UnitFactors::FPerC));
    setFull("overallu", num("overallu") * film);
    setFull("shelprdrop", num("shelprdrop") * psi);
    // Area is divided by the square of metres per foot. Reynolds numbers, friction factors and
    // overdesign are dimensionless and stay as they are.
    setFull("surarea", num("surarea") / pow(Num(UnitFactors::MPerFt), Num(2)));
}

void BareTubeForm::calculate()
{
    // English captions: the inputs are converted to SI in their boxes, the
    // whole rating runs in SI, and everything is converted back at the end.
    if (text("Label27") == "in") toWorkingUnits();
    const bool rated = rate();
    if (text("Label27") == "in") fromWorkingUnits(rated);

    // Rounding happens only after conversion back, so the displayed digits belong to the final
    // units.
    reformat("tubevisc", "0.000");
    reformat("tubeviscmet", "0.000");
    reformat("tubedensity", "0.00");
    reformat("tubespheat", "0.00");
    reformat("shelvisc", "0.000");
    reformat("shelviscmet", "0.000");
    reformat("sheldensity", "0.00");
    reformat("shelspheat", "0.00");
    reformat("tubenre", "0");
    reformat("tpdropnre", "0");
    reformat("tubehi", "0.0");
    reformat("tubehio", "0.0");
    reformat("tubeff", "0.0000");
    reformat("tubeprdrop", "0.000");
    reformat("shelnre", "0");
    reformat("spdropnre", "0");
    reformat("shelho", "0.0");
    reformat("lmtd", "0.0");
    reformat("overallu", "0.0");
    reformat("shelff", "0.0000");
    reformat("shelprdrop", "0.000");
    reformat("surarea", "0.0");
    reformat("overdes", "0.0");
}

bool BareTubeForm::rate()
{
    const Num pi(UnitFactors::Pi4);
    // The types are read from the caption labels that fluidType() sets; the data-file layout also
    // saves and restores these labels.
    const std::string tubeType = text("Label24");
    const std::string shellType = text("Label25");

    // Water properties at the mean temperature of a water stream; the wall
    // viscosity of water is its bulk viscosity.
    if (tubeType == kWater) {
        // Mean of inlet and outlet temperatures; for example, 30 and 50 °C give 40 °C.
        Num t;
        set(t, (num("tubetempin") + num("tubetempout")) / Num(2));
        setFull("tubevisc", ex::waterViscosity(t));
        // Copying the text makes the bulk and wall viscosities equal for viscosityRatioFactor().
        setText("tubeviscmet", text("tubevisc"));
        setFull("tubedensity", ex::waterDensityFit(t));
        setFull("tubespheat", ex::waterCpFit(t));
    }
    if (shellType == kWater) {
        Num t;
        set(t, (num("sheltempin") + num("sheltempout")) / Num(2));
        setFull("shelvisc", ex::waterViscosity(t));
        setText("shelviscmet", text("shelvisc"));
        setFull("sheldensity", ex::waterDensityFit(t));
        setFull("shelspheat", ex::waterCpFit(t));
    }

    // Heat balance of each single-phase stream against the exchanger duty.
    if (tubeType == kWater || tubeType == kOtherFluid) {
        Num q, deviation;
        set(q, ex::streamDuty(num("tubetempin"), num("tubetempout"), num("tubespheat"), num("tubeflow")));
        set(deviation, ex::dutyDeviation(q, num("duty")));
        if (when(deviation > Num(ex::kDutyTolerancePercent))) {
            message(kTubeDutyMessage);
            return false;
        }
    }
    if (shellType == kWater || shellType == kOtherFluid) {
        Num q, deviation;
        set(q, ex::streamDuty(num("sheltempin"), num("sheltempout"), num("shelspheat"), num("shelflow")));
        set(deviation, ex::dutyDeviation(q, num("duty")));
        if (when(deviation > Num(ex::kDutyTolerancePercent))) {
            message(kShellDutyMessage);
            return false;
        }
    }

    // Log-mean temperature difference, counter-current.
    Num dt1, dt2;
    set(dt1, abs(num("sheltempin") - num("tubetempout")));
    set(dt2, abs(num("sheltempout") - num("tubetempin")));
    const ex::Lmtd lm = ex::logMeanTempDiff(dt1, dt2);
    // Each equal-temperature outcome stops the rating with its own message before any film
    // coefficient is computed.
    if (lm.outcome == ex::LmtdOutcome::ShellInletEqualsTubeOutlet) {
        message(ex::kLmtdShellInletMessage);
        return false;
    }
    if (lm.outcome == ex::LmtdOutcome::ShellOutletEqualsTubeInlet) {
        message(ex::kLmtdShellOutletMessage);
        return false;
    }
    setFull("lmtd", lm.value);

    // Shared by both sides.
    Num tubeArea, phiTube, length;
    set(tubeArea, (pi / Num(4)) * pow(num("tubeindia") / Num(1000), Num(2)));
    set(phiTube, ex::viscosityRatioFactor(num("tubevisc"), num("tubeviscmet")));
    set(length, (Num(2) * num("hairpin")) * num("length"));

    // The tube side runs first, then the annulus. The overall coefficient below reads tubehio and
    // shelho, which these two calls write.
    tubeSide(tubeArea, phiTube, length);
    annulus();

    // Overall coefficient on the outside area, the area and the overdesign.
    Num wall, resistance, duty;
    set(wall, (num("tubeoutdia") / (num("metalcond") * Num(1000))) * log(num("tubeoutdia") / num("tubeindia")));
    set(resistance,
        (((Num(1) / num("shelho") + Num(1) / num("tubehio")) + wall) + num("tubefouling")) + num("shelfouling"));
    setFull("overallu", Num(1) / resistance);
    // Outside surface in m²: the total length times π times the OD in metres.
    setFull("surarea", ((length * pi) * num("tubeoutdia")) / Num(1000));
    set(duty, ((num("surarea") * num("overallu")) * num("lmtd")) / Num(1000));
    setFull("overdes", (Num(100) * (duty - num("duty"))) / num("duty"));
    return true;
}

// Chooses a path by tube fluid type. Each path sets tubenre and tubehi, refers tubehi to the OD as
// tubehio, and fills tpdropnre, tubeff and tubeprdrop. The lambdas share qv and u by reference, so
// liquidFlow() must run before reynolds().
void BareTubeForm::tubeSide(Num tubeArea, Num phi, Num length)
{
    const Num pi(UnitFactors::Pi4);
    const std::string type = text("Label24");
    Num qv, u;
    // Reynolds number of the liquid on the tube inner diameter.
    auto reynolds = [&] {
        // The bore in metres times the velocity times the density, then × 1000 because the
        // viscosity is in cP. For d = 0.05 m, u = 1 m/s, ρ = 1000 and μ = 1 cP, Re = 50,000.
        return ((((num("tubeindia") / Num(1000)) * u) * num("tubedensity")) * Num(1000)) / num("tubevisc");
    };
    // Converts kg/h into m³/s and then into a velocity. For example, 7070 kg/h of water at 1000
    // kg/m³ through 0.001963 m² gives about 1 m/s.
    auto liquidFlow = [&] {
        set(qv, (num("tubeflow") / num("tubedensity")) / Num(3600));
        set(u, qv / tubeArea);
    };
    // hio = hi × di / do, which refers the inside coefficient to the outside area.
    auto referToOutside = [&] { setFull("tubehio", (num("tubehi") * num("tubeindia")) / num("tubeoutdia")); };
    // Condensing: the whole flow as vapour for the pressure drop.
    auto vapourDrop = [&] {
        Num qvv, uv;
        set(qvv, (num("tubeflow") / num("tubevapden")) / Num(3600));
        set(uv, qvv / tubeArea);
        setFull("tpdropnre",
                ((((num("tubeindia") / Num(1000)) * uv) * num("tubevapden")) * Num(1000)) / num("tubevapvis"));
        tubeFriction(num("tpdropnre"), num("tubevapden"), uv, length);
    };

    // The pressure-drop Reynolds number is the heat-transfer one. The water correlation takes the
    // mean temperature in kelvin.
    if (type == kWater) {
        liquidFlow();
        setFull("tubenre", reynolds());
        setText("tpdropnre", text("tubenre"));
        Num kelvin;
        set(kelvin, (num("tubetempin") + num("tubetempout")) / Num(2) + Num(UnitFactors::KelvinOffset));
        setFull("tubehi", ex::waterFilmCoefficient(phi, kelvin, u, num("tubeindia") / Num(1000)));
        referToOutside();
        tubeFriction(num("tpdropnre"), num("tubedensity"), u, length);
    } else if (type == kOtherFluid) {
        Num n, pr, nu;
        set(n, ex::dittusBoelterExponent(num("tubetempin"), num("tubetempout")));
        liquidFlow();
        setFull("tubenre", reynolds());
        setText("tpdropnre", text("tubenre"));
        set(pr, ex::prandtlNumber(num("tubevisc"), num("tubespheat"), num("tubecond"), ex::ExchangerUnits::SI));
        set(nu, ex::singlePhaseNusselt(num("tubenre"), pr, num("tubeindia") / Num(1000), length, n));
        // The bore in mm is divided after multiplying by 1000, which makes hi = φ × Nu × k / d
        // with d in metres.
        setFull("tubehi", (((phi * nu) * num("tubecond")) * Num(1000)) / num("tubeindia"));
        referToOutside();
        tubeFriction(num("tpdropnre"), num("tubedensity"), u, length);
    } else if (type == kCondVertical) {
        Num perimeter;
        set(perimeter, (pi * num("tubeindia")) / Num(1000));
        liquidFlow();
        setFull("tubenre",
                (((((Num(4) * tubeArea) / perimeter) * num("tubedensity")) * u) * Num(1000)) / num("tubevisc"));
        setFull("tubehi", ex::verticalTubeCondensing(num("tubenre"), num("tubedensity"), num("tubevapden"),
                                                     num("tubevisc"), num("tubecond"), phi));
        referToOutside();
        // The cap is applied to tubehio, after referral to the OD; tubehi keeps the uncapped
        // value.
        capCondensing("tubehio");
        vapourDrop();
    } else {
        const Num h = ex::horizontalTubeCondensing(num("tubeflow"), num("tubedensity"), num("tubevapden"),
                                                   num("tubevisc"), num("tubecond"), num("tubespheat"),
                                                   num("tubeindia"), tubeArea, num("hairpin"), num("length"), phi);
        // If h is not ok, tubehi keeps its previous text, and referToOutside() uses that.
        if (h.ok()) setText("tubehi", singleText(h));
        referToOutside();
        capCondensing("tubehio");
        vapourDrop();
    }
}

// Mirrors tubeSide() for the annulus, writing shelnre, spdropnre, shelho, shelff and shelprdrop.
// It recomputes the same total length.
void BareTubeForm::annulus()
{
    const Num pi(UnitFactors::Pi4);
    const std::string type = text("Label25");
    Num length, area, de, dePressure, phi;
    set(length, (Num(2) * num("hairpin")) * num("length"));
    set(area, (pi / Num(4)) * (pow(num("shellindia") / Num(1000), Num(2)) - pow(num("tubeoutdia") / Num(1000), Num(2))));
    set(de, ((pow(num("shellindia"), Num(2)) - pow(num("tubeoutdia"), Num(2))) / num("tubeoutdia")) / Num(1000));
    set(dePressure, (num("shellindia") - num("tubeoutdia")) / Num(1000));
    set(phi, ex::viscosityRatioFactor(num("shelvisc"), num("shelviscmet")));

    Num qv, u;
    auto liquidFlow = [&] {
        set(qv, (num("shelflow") / num("sheldensity")) / Num(3600));
        set(u, qv / area);
    };
    auto reynolds = [&] { return (((de * u) * num("sheldensity")) * Num(1000)) / num("shelvisc"); };
    // Rescales the heat-transfer Reynolds number to the pressure-drop diameter; in the example
    // above it is multiplied by about 0.43.
    auto pressureReynolds = [&] { setFull("spdropnre", (num("shelnre") * dePressure) / de); };
    auto vapourDrop = [&] {
        Num qvv, uv;
        set(qvv, (num("shelflow") / num("shelvapden")) / Num(3600));
        set(uv, qvv / area);
        setFull("spdropnre", (((dePressure * uv) * num("shelvapden")) * Num(1000)) / num("shelvapvis"));
        annulusFrictionDrop(num("spdropnre"), num("shelvapden"), uv, length, dePressure);
    };

    if (type == kWater) {
        liquidFlow();
        setFull("shelnre", reynolds());
        pressureReynolds();
        Num kelvin;
        set(kelvin, (num("sheltempin") + num("sheltempout")) / Num(2) + Num(UnitFactors::KelvinOffset));
        setFull("shelho", ex::waterFilmCoefficient(phi, kelvin, u, de));
        annulusFrictionDrop(num("spdropnre"), num("sheldensity"), u, length, dePressure);
    } else if (type == kOtherFluid) {
        Num n, pr, nu;
        set(n, ex::dittusBoelterExponent(num("sheltempin"), num("sheltempout")));
        liquidFlow();
        setFull("shelnre", reynolds());
        pressureReynolds();
        set(pr, ex::prandtlNumber(num("shelvisc"), num("shelspheat"), num("shelcond"), ex::ExchangerUnits::SI));
        set(nu, ex::singlePhaseNusselt(num("shelnre"), pr, de, length, n));
        // Here de is already in metres, so there is no ×1000 as on the tube side.
        setFull("shelho", ((phi * nu) * num("shelcond")) / de);
        annulusFrictionDrop(num("spdropnre"), num("sheldensity"), u, length, dePressure);
    } else if (type == kCondVertical) {
        Num perimeter;
        set(perimeter, (pi * num("tubeoutdia")) / Num(1000));
        liquidFlow();
        setFull("shelnre", (((((Num(4) * area) / perimeter) * num("sheldensity")) * u) * Num(1000)) / num("shelvisc"));
        setFull("shelho", ex::verticalAnnulusCondensing(num("shelflow"), num("sheldensity"), num("shelvisc"),
                                                        num("shelcond"), num("tubeoutdia"), phi));
        capCondensing("shelho");
        vapourDrop();
    } else {
        const Num h = ex::horizontalAnnulusCondensing(num("shelflow"), num("sheldensity"), num("shelvapden"),
                                                      num("shelvisc"), num("shelcond"), num("tubeoutdia"), area,
                                                      length, phi);
        if (h.ok()) setText("shelho", singleText(h));
        capCondensing("shelho");
        vapourDrop();
    }
}

// Sets tubeff and tubeprdrop for whichever phase the caller passes. The relative roughness divides
// mm by mm.
void BareTubeForm::tubeFriction(Num re, Num density, Num velocity, Num length)
{
    // Serghides terms first, whichever regime applies; roughness 0.046 mm.
    Num roughness, a, b, quotient, k;
    set(roughness, Num(ex::kExchangerRoughnessMm) / num("tubeindia"));
    set(a, Num(ex::kExchangerSerghidesC) * log(roughness / Num(3.7) + Num(12) / re));
    set(b, Num(ex::kExchangerSerghidesC) * log(roughness / Num(3.7) + (Num(2.51) * a) / re));
    set(quotient, ex::serghidesQuotient(a, b));
    // Above Re 2100 the Serghides value is used; otherwise the laminar 64/Re applies, so Re = 1000
    // gives 0.064. The Serghides terms are computed in both cases.
    if (when(re > Num(2100)))
        setFull("tubeff", ex::serghidesDarcyFromQuotient(quotient));
    else
        setFull("tubeff", Num(64) / re);
    set(k, ex::tubeLossCoefficient(num("tubeff"), length, num("tubeindia"), re, num("hairpin")));
    setFull("tubeprdrop", ex::tubePressureDrop(k, density, velocity));
}

// The pressure drop combines the friction head along the length and a return head from the hairpin
// count, both scaled by density.
void BareTubeForm::annulusFrictionDrop(Num re, Num density, Num velocity, Num length, Num dePressure)
{
    Num frictionHead, returnHead;
    setFull("shelff", ex::annulusFriction(re));
    set(frictionHead, ex::annulusFrictionHead(num("shelff"), length, velocity, dePressure));
    set(returnHead, ex::annulusReturnHead(num("hairpin"), velocity));
    setFull("shelprdrop", ex::annulusPressureDrop(frictionHead, returnHead, density));
}

// Overwrites the box with 8500 whenever condensingFilmCapped() says so. This runs during the SI
// rating, so fromWorkingUnits() later converts the value like any computed coefficient.
void BareTubeForm::capCondensing(std::string_view box)
{
    if (ex::condensingFilmCapped(num(box))) setText(box, "8500");
}

void BareTubeForm::print()
{
    printReport(*this, ReportStyle{}, titleLine(45, text("Label1")), [this](Sheet& s) { reportRows(s); });
}

// Each row() call takes a y position, a description, a unit label or nullptr, and one or two
// boxes. Units come from the on-screen labels, so the report shows whichever unit system is
// active.
void BareTubeForm::reportRows(Sheet& s)
{
    // Description at column 15, unit at 60, tube side at 80, annulus at 100.
    const ReportRows row(s, *this, {.value = 80, .value2 = 100});
    s.at(0, 1000).tab(15).text("DESCRIPTION").tab(60).text("UNIT").tab(80).text("TUBE SIDE").tab(100).text("ANNULUS");
    s.newLine();
    row(1250, "Exchanger Tag number", nullptr, "tag1");
    row(1500, "Exchanger description", nullptr, "description");
    row(1750, "Total heat transfer", "Label26", "duty");
    row(2000, "Inner diameter", "Label27", "tubeindia", "shellindia");
    row(2250, "Outer diameter", "Label28", "tubeoutdia");
    row(2500, "Tube length", "Label29", "length");
    row(2750, "Number of hairpins in series", nullptr, "hairpin");
    row(3000, "Thermal conductivity of metal", "Label46", "metalcond");
    row(3250, "Type of fluids", nullptr, "Label24", "Label25");
    row(3500, "Inlet temperature", "Label30", "tubetempin", "sheltempin");
    row(3750, "Outlet temperature", "Label31", "tubetempout", "sheltempout");
    row(4000, "Flow rate", "Label32", "tubeflow", "shelflow");
    row(4250, "Viscosity at fluid temp", "Label33", "tubevisc", "shelvisc");
    row(4500, "Viscosity at wall temp", "Label34", "tubeviscmet", "shelviscmet");
    row(4750, "Density", "Label35", "tubedensity", "sheldensity");
    row(5000, "Specific heat", "Label36", "tubespheat", "shelspheat");
    row(5250, "Thermal conductivity", "Label38", "tubecond", "shelcond");
    row(5500, "Fouling factor", "Label37", "tubefouling", "shelfouling");
    row(5750, "Vapor density", "Label39", "tubevapden", "shelvapden");
    row(6000, "Vapor viscosity", "Label40", "tubevapvis", "shelvapvis");

    s.at(0, 9750).tab(60).text("R E S U L T S");
    s.newLine();
    row(10000, "Reynolds' number (htc calc)", nullptr, "tubenre", "shelnre");
    row(10250, "Reynolds' number (pressure drop calc)", nullptr, "tpdropnre", "spdropnre");
    row(10500, "Film coefficient (hi)", "Label68", "tubehi");
    // The annulus ho shares Label69's unit with the tube-side hio.
    row(10750, "Coefficient on tube OD (hio/ho)", "Label69", "tubehio", "shelho");
    row(11000, "Friction factor", nullptr, "tubeff", "shelff");
    row(11250, "Total pressure drop", "Label71", "tubeprdrop", "shelprdrop");
    s.at(0, 11500).tab(60).text("OVERALL CALCULATION");
    s.newLine();
    row(11750, "Log mean temp difference", "Label75", "lmtd");
    row(12000, "Overall heat transfer coefficient", "Label76", "overallu");
    row(12250, "Surface area (based on tube OD)", "Label77", "surarea");
    row(12500, "Overdesign (%)", nullptr, "overdes");
}

// Factory that hands back a new form owned by the caller.
std::unique_ptr<Form> makeBareTubeForm(Program& program) { return std::make_unique<BareTubeForm>(program); }

}  // namespace exchanger
