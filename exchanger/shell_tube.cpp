/*
 * Rates a bare-tube shell-and-tube exchanger from the Form4 boxes and writes film coefficients,
 * pressure drops, LMTD, overall coefficient, area and overdesign back into the result boxes.
 * calculate converts English inputs to SI in place, runs rate, then converts the inputs back and,
 * after a finished rating, the results too. rate reads each side's properties through fluid,
 * checks the single-phase heat balances and the end temperature differences, then calls tubeSide
 * before shellSide, and combines their coefficients into the overall one. The boxes are the shared
 * state: fluidType locks or opens property boxes and sets the caption labels from which fluid
 * reads each side's type.
 */
#include "exchanger/shell_tube.h"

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

// Yellow marks the two boxes that start with a value, metal conductivity 45 and one tube pass.
constexpr Rgb kYellow{255, 255, 0};
// Locked property boxes show this text; prop starts them with it and fluidType puts it back
// whenever a box is closed.
constexpr const char* kNA = "N/A";

// English value x factor = SI value; factor 0 marks a temperature.
struct InputConversion {
    const char* box;
    double factor;
};
// Viscosity boxes, the tube count, passes and vapour fractions are left out: viscosity is in cP in
// both unit systems and the others carry no unit, so they pass through unchanged.
constexpr InputConversion kInputs[] = {
    {"tubeindia", UnitFactors::MmPerIn},          {"tubeoutdia", UnitFactors::MmPerIn},
    {"shellindia", UnitFactors::MmPerIn},         {"length", UnitFactors::MPerFt},
    {"baffle", UnitFactors::MmPerIn},             {"pitch", UnitFactors::MmPerIn},
    {"metalcond", UnitFactors::WmCPerBtuHFtF},    {"duty", UnitFactors::KwPerBtuH},
    {"tubetempin", 0},                            {"tubetempout", 0},
    {"sheltempin", 0},                            {"sheltempout", 0},
    {"tubeflow", UnitFactors::KgPerLb},           {"shelflow", UnitFactors::KgPerLb},
    {"tubedenin", UnitFactors::KgM3PerLbFt3},     {"tubedenout", UnitFactors::KgM3PerLbFt3},
    {"sheldenin", UnitFactors::KgM3PerLbFt3},     {"sheldenout", UnitFactors::KgM3PerLbFt3},
    {"tubespin", UnitFactors::KjKgCPerBtuLbF},    {"tubespout", UnitFactors::KjKgCPerBtuLbF},
    {"shelspin", UnitFactors::KjKgCPerBtuLbF},    {"shelspout", UnitFactors::KjKgCPerBtuLbF},
    {"tubecondin", UnitFactors::WmCPerBtuHFtF},   {"tubecondout", UnitFactors::WmCPerBtuHFtF},
    {"shelcondin", UnitFactors::WmCPerBtuHFtF},   {"shelcondout", UnitFactors::WmCPerBtuHFtF},
    {"tubefouling", UnitFactors::M2CWPerHFt2FBtu}, {"shelfouling", UnitFactors::M2CWPerHFt2FBtu},
    {"tubevdenin", UnitFactors::KgM3PerLbFt3},    {"tubevdenout", UnitFactors::KgM3PerLbFt3},
    {"shelvdenin", UnitFactors::KgM3PerLbFt3},    {"shelvdenout", UnitFactors::KgM3PerLbFt3},
};

// The twelve property boxes of a side: eight liquid, then four vapour.
struct SideBoxes {
    const char* combo;
    const char* caption;
    const char* liquid[8];
    const char* vapour[4];
};
// fluidType and clear walk these arrays, so a property box added to the form must be listed here
// too to be locked, opened and cleared with its side.
constexpr SideBoxes kTubeSide{"Combo1",
                              "Label7",
                              {"tubedenin", "tubedenout", "tubevisin", "tubevisout", "tubespin", "tubespout",
                               "tubecondin", "tubecondout"},
                              {"tubevdenin", "tubevdenout", "tubevvisin", "tubevvisout"}};
constexpr SideBoxes kShellSide{"Combo2",
                               "Label8",
                               {"sheldenin", "sheldenout", "shelvisin", "shelvisout", "shelspin", "shelspout",
                                "shelcondin", "shelcondout"},
                               {"shelvdenin", "shelvdenout", "shelvvisin", "shelvvisout"}};

// The same caption serves the tube, shell and overall coefficients, both in spec and in
// unitCaptions.
constexpr const char* kFilmSi = "W/(m\u00b2.\u00b0C)";
constexpr const char* kFilmEng = "Btu/(h.ft\u00b2.\u00b0F)";

// The slice arrays of the condensing loops are written through single(); scalar values go through
// set.
void store(Num& cell, Num v) { set(cell, single(v)); }

// One value of a property typed at the inlet and at the outlet: their mean,
// or the one that is given.
Num typedMean(Num in, Num out)
{
    // Inlet 800 and outlet 760 give 780; with only the outlet typed, 760 is used.
    if (in.ok() && out.ok()) return (in + out) / Num(2);
    // When neither value reports ok(), out is returned as it is.
    return in.ok() ? in : out;
}

}  // namespace

// One side's working properties: type is the caption text, tm is set only for water, and rhoV and
// muV are read only by the condensing branches.
struct ShellTubeForm::Fluid {
    std::string type;
    Num tm, rho, mu, cp, k, rhoV, muV;
};

// totalLength is in metres, lengthCount is half the tube count, and hio is the inside coefficient
// referred to the outside diameter; shellSide reuses the first two for its correlations and return
// losses.
struct ShellTubeForm::TubeResult {
    Num totalLength, lengthCount, hio;
};

// Builds the Form4 layout: general data, exchanger data, the process grid of both sides and the
// results frame, with their unit labels named explicitly so unitCaptions can find them.
FormSpec ShellTubeForm::spec()
{
    FormSpec s;
    s.name = "Form4";
    s.caption = "Bare Tube Shell and Tube Exchanger";
    s.kind = WindowKind::Child;
    s.width = 11900;
    s.height = 10700;

    // Label numbers given explicitly in this layout and used by unitCaptions; freeName skips each
    // of them, so a new explicit label number has to be added here or two controls would share a
    // name.
    static const std::set<int> taken = {1,  7,  8,  10, 11, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35,
                                        36, 37, 51, 52, 53, 54, 55, 56, 57, 74, 75, 76, 77, 78, 79, 80, 81, 82};
    int next = 2;
    // Each call takes the next free number: the first calls give Label2 to Label6, then 7 and 8
    // are skipped for Label9, and 10 and 11 for Label12. Names follow call order, so moving a text
    // or free call renames the later labels.
    auto freeName = [&] {
        while (taken.count(next)) ++next;
        return "Label" + std::to_string(next++);
    };
    // text places a caption inside a frame; free places it on the form itself. Both draw their
    // names from freeName.
    auto text = [&](const char* frameName, std::string caption, int x, int y, int w) {
        return label(freeName(), std::move(caption), x, y, w, 255).in(frameName);
    };
    auto free = [&](std::string caption, int x, int y, int w) {
        return label(freeName(), std::move(caption), x, y, w, 255);
    };
    auto box = [](const char* frameName, std::string name, int x, int y, int w = 855) {
        return textBox(std::move(name), "", x, y, w, 285).in(frameName);
    };
    // Property boxes start locked with N/A, matching the Water default of both combos; fluidType
    // opens them for the other types.
    auto prop = [](std::string name, int x, int y) {
        return textBox(std::move(name), kNA, x, y, 855, 285).lockedBox().in("Frame2");
    };
    auto result = [](std::string name, int x, int y) { return resultBox(std::move(name), x, y, 975, 285).in("Frame4"); };

    // Process rows: caption at 120, unit at 2520, tube in/out 3480/4380,
    // shell in/out 5400/6300.
    s.controls = {
        label("Label1", "RATING OF BARE TUBE SHELL AND TUBE HEAT EXCHANGER", 240, 120, 6975, 255).boldFont(),
        button("Calculate", "Calculate", 7800, 120, 975, 375),
        button("Clear", "Clear", 8880, 120, 975, 375),
        button("Cancel", "Cancel", 9960, 120, 975, 375),

        frame("Frame1", "GENERAL INFORMATION", 240, 540, 5655, 2235),
        text("Frame1", "Exchanger Tag number", 120, 240, 2655),
        box("Frame1", "tag1", 2880, 240, 2655),
        text("Frame1", "Exchanger description", 120, 540, 2655),
        box("Frame1", "description", 2880, 540, 2655),
        text("Frame1", "Total heat transfer", 120, 840, 2655),
        box("Frame1", "duty", 2880, 840),
        label("Label10", "kW", 3840, 840, 1095, 255).in("Frame1"),
        text("Frame1", "Thermal conductivity of tube material", 120, 1140, 2655),
        textBox("metalcond", "45", 2880, 1140, 855, 285).bg(kYellow).in("Frame1"),
        label("Label11", "W/(m.\u00b0C)", 3840, 1140, 1095, 255).in("Frame1"),
        button("Command3", "HELP", 4800, 1110, 735, 315).in("Frame1"),
        text("Frame1", "Tube side fluid", 120, 1500, 1335),
        comboBox("Combo1", kWater, 1440, 1440, 1455, 315).in("Frame1"),
        label("Label7", kWater, 3000, 1500, 1335, 255).in("Frame1"),
    };
    // Braced lists evaluate their elements left to right and this list is built after s.controls,
    // so the freeName numbering continues in the order the controls appear.
    const std::vector<ControlSpec> more = {
        text("Frame1", "Shell side fluid", 120, 1860, 1335),
        comboBox("Combo2", kWater, 1440, 1800, 1455, 315).in("Frame1"),
        label("Label8", kWater, 3000, 1860, 1335, 255).in("Frame1"),

        frame("Frame2", "PROCESS INFORMATION", 240, 3480, 7575, 3735),
        text("Frame2", "DESCRIPTION", 120, 240, 2295).boldFont(),
        text("Frame2", "UNIT", 2520, 240, 855).boldFont(),
        text("Frame2", "Tube Side", 3480, 240, 1755).boldFont().centered(),
        text("Frame2", "Shell Side", 5400, 240, 1755).boldFont().centered(),
        label("Label25", "Inlet", 3480, 480, 855, 255).in("Frame2"),
        label("Label26", "Outlet", 4380, 480, 855, 255).in("Frame2"),
        label("Label27", "Inlet", 5400, 480, 855, 255).in("Frame2"),
        label("Label28", "Outlet", 6300, 480, 855, 255).in("Frame2"),
        text("Frame2", "Flow rate", 120, 780, 2295),
        label("Label29", "kg/h", 2520, 780, 855, 255).in("Frame2"),
        box("Frame2", "tubeflow", 3480, 780),
        box("Frame2", "shelflow", 5400, 780),
        text("Frame2", "Temperature (in/ out)", 120, 1080, 2295),
        label("Label30", "\u00b0C", 2520, 1080, 855, 255).in("Frame2"),
        box("Frame2", "tubetempin", 3480, 1080),
        box("Frame2", "tubetempout", 4380, 1080),
        box("Frame2", "sheltempin", 5400, 1080),
        box("Frame2", "sheltempout", 6300, 1080),
        text("Frame2", "Density (in/ out) [1]", 120, 1380, 2295),
        label("Label31", "kg/m\u00b3", 2520, 1380, 855, 255).in("Frame2"),
        prop("tubedenin", 3480, 1380),
        prop("tubedenout", 4380, 1380),
        prop("sheldenin", 5400, 1380),
        prop("sheldenout", 6300, 1380),
        text("Frame2", "Viscosity (in/ out) [1]", 120, 1680, 2295),
        label("Label32", "cP", 2520, 1680, 855, 255).in("Frame2"),
        prop("tubevisin", 3480, 1680),
        prop("tubevisout", 4380, 1680),
        prop("shelvisin", 5400, 1680),
        prop("shelvisout", 6300, 1680),
        text("Frame2", "Specific heat (in/ out) [1]", 120, 1980, 2295),
        label("Label33", "kJ/(kg.\u00b0C)", 2520, 1980, 975, 255).in("Frame2"),
        prop("tubespin", 3480, 1980),
        prop("tubespout", 4380, 1980),
        prop("shelspin", 5400, 1980),
        prop("shelspout", 6300, 1980),
        text("Frame2", "Thermal cond. (in/ out) [1]", 120, 2280, 2295),
        label("Label34", "W/(m.\u00b0C)", 2520, 2280, 975, 255).in("Frame2"),
        prop("tubecondin", 3480, 2280),
        prop("tubecondout", 4380, 2280),
        prop("shelcondin", 5400, 2280),
        prop("shelcondout", 6300, 2280),
        text("Frame2", "Vapor density (in/ out) [3]", 120, 2580, 2295),
        label("Label35", "kg/m\u00b3", 2520, 2580, 855, 255).in("Frame2"),
        prop("tubevdenin", 3480, 2580),
        prop("tubevdenout", 4380, 2580),
        prop("shelvdenin", 5400, 2580),
        prop("shelvdenout", 6300, 2580),
        text("Frame2", "Vapor viscosity (in/ out) [3]", 120, 2880, 2295),
        label("Label36", "cP", 2520, 2880, 855, 255).in("Frame2"),
        prop("tubevvisin", 3480, 2880),
        prop("tubevvisout", 4380, 2880),
        prop("shelvvisin", 5400, 2880),
        prop("shelvvisout", 6300, 2880),
        text("Frame2", "Vapor wt fraction at the outlet", 120, 3180, 2295),
        box("Frame2", "tubevapfrac", 4380, 3180),
        box("Frame2", "shelvapfrac", 6300, 3180),
        label("Label24", "Fouling factor", 120, 3420, 2295, 255).in("Frame2"),
        label("Label37", "(m\u00b2.\u00b0C)/W", 2520, 3420, 975, 255).in("Frame2"),
        box("Frame2", "tubefouling", 3480, 3420),
        box("Frame2", "shelfouling", 5400, 3420),

        frame("Frame3", "EXCHANGER INFORMATION", 6000, 540, 5655, 2835),
        text("Frame3", "Shell diameter", 120, 240, 1215),
        box("Frame3", "shellindia", 1320, 240),
        label("Label51", "mm", 2220, 240, 495, 255).in("Frame3"),
        text("Frame3", "Tube length", 120, 540, 1215),
        box("Frame3", "length", 1320, 540),
        label("Label52", "m", 2220, 540, 495, 255).in("Frame3"),
        text("Frame3", "Tube ID", 120, 840, 1215),
        box("Frame3", "tubeindia", 1320, 840),
        label("Label53", "mm", 2220, 840, 495, 255).in("Frame3"),
        text("Frame3", "Tube OD", 120, 1140, 1215),
        box("Frame3", "tubeoutdia", 1320, 1140),
        label("Label54", "mm", 2220, 1140, 495, 255).in("Frame3"),
        text("Frame3", "Baffle spacing", 120, 1440, 1215),
        box("Frame3", "baffle", 1320, 1440),
        label("Label55", "mm", 2220, 1440, 495, 255).in("Frame3"),
        text("Frame3", "Tube orientation", 2760, 240, 1335),
        comboBox("Combo3", "Triangular", 4140, 180, 1335, 315).in("Frame3"),
        label("Label57", "Triangular", 4140, 540, 1335, 255).in("Frame3"),
        text("Frame3", "Tube passes (Note 1)", 2760, 840, 1815),
        textBox("passes", "1", 4620, 840, 735, 285).bg(kYellow).in("Frame3"),
        text("Frame3", "Number of tubes (Note 2)", 2760, 1140, 1815),
        box("Frame3", "tube", 4620, 1140, 735),
        text("Frame3", "Tube pitch", 2760, 1440, 1335),
        box("Frame3", "pitch", 4140, 1440, 735),
        label("Label56", "mm", 4980, 1440, 495, 255).in("Frame3"),
        text("Frame3", "NOTES:", 120, 1860, 855).boldFont(),
        text("Frame3", "1. Allowable tube passes 1,2,4 and 6", 1080, 1860, 3255),
        text("Frame3", "2. For tube counts", 1080, 2220, 1575),
        button("Command1", "SQ PITCH", 2760, 2160, 1215, 315).in("Frame3"),
        button("Command2", "TRI PITCH", 4080, 2160, 1215, 315).in("Frame3"),

        frame("Frame4", "EXCHANGER PERFORMANCE", 240, 7320, 7575, 2895),
        text("Frame4", "Tube h", 120, 300, 1095),
        result("tubeho", 1200, 300),
        label("Label74", kFilmSi, 2220, 300, 1215, 255).in("Frame4"),
        text("Frame4", "Shell h", 120, 600, 1095),
        result("shelho", 1200, 600),
        label("Label75", kFilmSi, 2220, 600, 1215, 255).in("Frame4"),
        text("Frame4", "Tube dP", 120, 900, 1095),
        result("tubeprdrop", 1200, 900),
        label("Label76", "kPa", 2220, 900, 1215, 255).in("Frame4"),
        text("Frame4", "Shell dP", 120, 1200, 1095),
        result("shelprdrop", 1200, 1200),
        label("Label77", "kPa", 2220, 1200, 1215, 255).in("Frame4"),
        text("Frame4", "LMTD", 120, 1500, 1095),
        result("lmtd", 1200, 1500),
        label("Label78", "\u00b0C", 2220, 1500, 1215, 255).in("Frame4"),
        text("Frame4", "Actual U", 120, 1800, 1095),
        result("overallu", 1200, 1800),
        label("Label79", kFilmSi, 2220, 1800, 1215, 255).in("Frame4"),
        text("Frame4", "Area", 120, 2100, 1095),
        result("surarea", 1200, 2100),
        label("Label80", "m\u00b2", 2220, 2100, 1215, 255).in("Frame4"),
        text("Frame4", "Overdesign", 120, 2400, 1095),
        result("overdes", 1200, 2400),
        label("Label81", "%", 2220, 2400, 1215, 255).in("Frame4"),
        text("Frame4", "Thermal resistance %", 3600, 300, 2055).boldFont(),
        text("Frame4", "Tube", 3600, 600, 855),
        result("tuberes", 4560, 600),
        text("Frame4", "Shell", 3600, 900, 855),
        result("shelres", 4560, 900),
        text("Frame4", "Fouling", 3600, 1200, 855),
        result("foulres", 4560, 1200),
        text("Frame4", "Metal", 3600, 1500, 855),
        result("metalres", 4560, 1500),
        text("Frame4", "Velocities", 3600, 1860, 1095).boldFont(),
        label("Label82", "m/s", 4800, 1860, 735, 255).in("Frame4"),
        text("Frame4", "Tubeside", 3600, 2160, 855),
        result("tubevel", 4560, 2160),
        text("Frame4", "Shellside", 3600, 2460, 855),
        result("shelvel", 4560, 2460),

        free("NOTES:", 8040, 7380, 855).boldFont(),
        label(freeName(),
              "1.  For condensing fluid the viscosities, densities, specific heats and thermal conductivities "
              "should be specified for condensed fluid.",
              8040, 7680, 3615, 735),
        free("2.  This design assumes counter current flow", 8040, 8460, 3615),
        label(freeName(),
              "3.  For condensing fluid, vapor phase densities and viscosities are required for pressure drop "
              "calculation.",
              8040, 8760, 3615, 735),
    };
    // Appending keeps the first list's controls ahead of those in more, then the menus.
    append(s.controls, more);
    append(s.controls, calcMenus());
    // General information, then the exchanger frame beside it a column at a
    // time, then the process data a side at a time (in before out on each
    // row); the buttons; the performance results a column at a time.
    s.tabOrder = {
        "tag1", "description", "duty", "metalcond", "Command3", "Combo1", "Combo2",
        "shellindia", "length", "tubeindia", "tubeoutdia", "baffle", "Combo3", "passes", "tube", "pitch",
        "Command1", "Command2",
        "tubeflow", "tubetempin", "tubetempout", "tubedenin", "tubedenout", "tubevisin", "tubevisout", "tubespin",
        "tubespout", "tubecondin", "tubecondout", "tubevdenin", "tubevdenout", "tubevvisin", "tubevvisout",
        "tubevapfrac", "tubefouling",
        "shelflow", "sheltempin", "sheltempout", "sheldenin", "sheldenout", "shelvisin", "shelvisout", "shelspin",
        "shelspout", "shelcondin", "shelcondout", "shelvdenin", "shelvdenout", "shelvvisin", "shelvvisout",
        "shelvapfrac", "shelfouling",
        "Calculate", "Clear", "Cancel",
        "tubeho", "shelho", "tubeprdrop", "shelprdrop", "lmtd", "overallu", "surarea", "overdes",
        "tuberes", "shelres", "foulres", "metalres", "tubevel", "shelvel",
    };
    return s;
}

const std::vector<UnitCaption>& ShellTubeForm::unitCaptions()
{
    // The Label51 pair is what calculate reads to tell the unit system, so its English caption
    // must stay exactly in.
    static const std::vector<UnitCaption> t = {
        {"Label10", "kW", "Btu/h"},
        {"Label11", "W/(m.\u00b0C)", "Btu/(h.ft.\u00b0F)"},
        {"Label29", "kg/h", "lb/h"},
        {"Label30", "\u00b0C", "\u00b0F"},
        {"Label31", "kg/m\u00b3", "lb/ft\u00b3"},
        {"Label32", "cP", "cP"},
        {"Label33", "kJ/(kg.\u00b0C)", "Btu/(lb.\u00b0F)"},
        {"Label34", "W/(m.\u00b0C)", "Btu/(ft.h.\u00b0F)"},
        {"Label35", "kg/m\u00b3", "lb/ft\u00b3"},
        {"Label36", "cP", "cP"},
        {"Label37", "m\u00b2.\u00b0C/W", "ft\u00b2.h.\u00b0F/Btu"},
        {"Label51", "mm", "in"},
        {"Label52", "m", "ft"},
        {"Label53", "mm", "in"},
        {"Label54", "mm", "in"},
        {"Label55", "mm", "in"},
        {"Label56", "mm", "in"},
        {"Label74", kFilmSi, kFilmEng},
        {"Label75", kFilmSi, kFilmEng},
        {"Label76", "kPa", "psi"},
        {"Label77", "kPa", "psi"},
        {"Label78", "\u00b0C", "\u00b0F"},
        {"Label79", kFilmSi, kFilmEng},
        {"Label80", "m\u00b2", "ft\u00b2"},
        {"Label82", "m/s", "ft/s"},
    };
    return t;
}

ShellTubeForm::ShellTubeForm(Program& program) : Form(program, spec())
{
    // Both fluid combos get the same four types; nothing is selected here, so Label7 and Label8
    // keep their initial Water caption until a click.
    onLoad([this] {
        for (const char* combo : {"Combo1", "Combo2"})
            for (const char* item : {kWater, kOtherFluid, kCondVertical, kCondHorizontal}) addItem(combo, item);
        addItem("Combo3", "Triangular");
        addItem("Combo3", "Square");
    });
    // A combo click copies the choice into its caption label and resets that side's property
    // boxes; fluid later reads the label, not the combo.
    onClick("Combo1", [this] { fluidType(true); });
    onClick("Combo2", [this] { fluidType(false); });
    // Orientation only changes the Label57 caption.
    onClick("Combo3", [this] { setText("Label57", text("Combo3")); });
    onClick("CSIUnit", [this] { applyUnitSystem(*this, unitCaptions(), true); });
    onClick("CEngUnit", [this] { applyUnitSystem(*this, unitCaptions(), false); });
    onClick("Clear", [this] { clear(); });
    onClick("Calculate", [this] { calculate(); });
    onClick("Command1", [this] { this->program().show("TubeCount"); });
    onClick("Command2", [this] { this->program().show("TriPitch"); });
    onClick("Command3", [this] { this->program().show("ThermalCond"); });
    // Cancel returns to the introduction; the Exit menu goes through returnToMain instead.
    onClick("Cancel", [this] { returnToIntro(*this); });
    onClick("CExit", [this] { returnToMain(*this); });
    // Open, Save and Print have no action on this form.
}

// Locks or opens a side's twelve property boxes for the chosen type: Water locks all twelve, Other
// fluid opens the eight liquid boxes, and either condensing type opens all twelve.
void ShellTubeForm::fluidType(bool tubeSide)
{
    const SideBoxes& side = tubeSide ? kTubeSide : kShellSide;
    const std::string type = text(side.combo);
    setText(side.caption, type);
    bool liquidOpen = false, vapourOpen = false;
    // Water keeps both groups closed: fluid fills its density, viscosity and specific heat from
    // fits when the rating runs.
    if (type == kWater) {
    } else if (type == kOtherFluid) {
        liquidOpen = true;
    } else if (type == kCondVertical || type == kCondHorizontal) {
        liquidOpen = vapourOpen = true;
    } else {
        // An unknown text has already been copied to the caption but leaves every box as it was.
        return;
    }
    // Opening a box blanks it and closing one restores N/A, so values typed for the previous type
    // are lost on every change.
    for (const char* b : side.vapour) {
        setLocked(b, !vapourOpen);
        setText(b, vapourOpen ? "" : kNA);
    }
    for (const char* b : side.liquid) {
        setLocked(b, !liquidOpen);
        setText(b, liquidOpen ? "" : kNA);
    }
}

// Blanks the inputs, results and all twenty-four property boxes, locked N/A ones included; combo
// choices, captions, locks and the unit system stay as they are.
void ShellTubeForm::clear()
{
    for (const char* b : {"duty", "metalcond", "tubeflow", "shelflow", "tubetempin", "tubetempout", "sheltempin",
                          "sheltempout", "tubevapfrac", "shelvapfrac", "tubefouling", "shelfouling", "shellindia",
                          "length", "tubeoutdia", "tubeindia", "baffle", "passes", "tube", "pitch", "tubeho",
                          "shelho", "tubeprdrop", "shelprdrop", "lmtd", "overallu", "surarea", "overdes", "tuberes",
                          "shelres", "foulres", "metalres", "tubevel", "shelvel"})
        setText(b, "");
    for (const SideBoxes* side : {&kTubeSide, &kShellSide}) {
        for (const char* b : side->liquid) setText(b, "");
        for (const char* b : side->vapour) setText(b, "");
    }
}

// Rewrites every listed box in place, English to SI when toSi, else back. Temperatures shift by
// the offset and scale; every other value is multiplied or divided by its one factor, so the two
// directions undo each other.
void ShellTubeForm::convertInputs(bool toSi)
{
    for (const auto& c : kInputs) {
        if (toSi) {
            if (c.factor == 0)
                setFull(c.box, (num(c.box) - Num(UnitFactors::FOffset)) / Num(UnitFactors::FPerC));
            else
                setFull(c.box, num(c.box) * Num(c.factor));
        } else {
            if (c.factor == 0)
                setFull(c.box, num(c.box) * Num(UnitFactors::FPerC) + Num(UnitFactors::FOffset));
            else
                setFull(c.box, num(c.box) / Num(c.factor));
        }
    }
}

void ShellTubeForm::calculate()
{
    // English mode is read from the mm/in caption of the shell diameter unit label, which
    // applyUnitSystem swaps.
    const bool english = text("Label51") == "in";
    // The rating works only in SI: inputs are converted in place first and converted back
    // afterwards, whether or not the rating finished.
    if (english) convertInputs(true);
    const bool rated = rate();
    if (english) {
        convertInputs(false);
        // After a stopped rating the result boxes still hold an earlier
        // click's English values: they are not converted a second time.
        if (rated) {
            // Film coefficients have the inverse of fouling units, so the factor that turns an
            // English fouling factor into SI turns an SI coefficient into English.
            const Num film(UnitFactors::M2CWPerHFt2FBtu);
            const Num psi(UnitFactors::PsiPerKpa);
            setFull("tubeho", num("tubeho") * film);
            setFull("tubeprdrop", num("tubeprdrop") * psi);
            setFull("shelho", num("shelho") * film);
            // LMTD is a difference of temperatures, so it scales without the offset.
            setFull("lmtd", num("lmtd") * Num(UnitFactors::FPerC));
            setFull("overallu", num("overallu") * film);
            setFull("shelprdrop", num("shelprdrop") * psi);
            // Dividing by the feet-to-metres factor squared turns m² into ft².
            setFull("surarea", num("surarea") / (Num(UnitFactors::MPerFt) * Num(UnitFactors::MPerFt)));
        }
    }
    // These boxes get a display pattern; tubeho is left as it was written.
    const std::pair<const char*, const char*> patterns[] = {
        {"tubeprdrop", "0.000"}, {"shelho", "0.0"},     {"lmtd", "0.0"},    {"overallu", "0.0"},
        {"shelprdrop", "0.000"}, {"surarea", "0.0"},    {"overdes", "0.0"},
    };
    for (const auto& [box, pattern] : patterns) reformat(box, pattern);
}

// Builds one side's property set from its boxes. For water it also writes fitted density,
// viscosity and specific heat into the in and out boxes, in SI, which calculate then converts back
// with the other inputs.
ShellTubeForm::Fluid ShellTubeForm::fluid(bool tubeSide)
{
    const char* prefix = tubeSide ? "tube" : "shel";
    auto box = [&](const char* what) { return num(std::string(prefix) + what); };
    Fluid p;
    p.type = text(tubeSide ? "Label7" : "Label8");
    // Water sets no conductivity: both water film correlations use only temperature, velocity and
    // diameter.
    if (p.type == kWater) {
        // Water: the fits at the mean temperature are the working values;
        // the boxes show them at the inlet and at the outlet.
        const std::string in = std::string(prefix) + "tempin", out = std::string(prefix) + "tempout";
        set(p.tm, (num(out) + num(in)) / Num(2));
        set(p.mu, ex::waterViscosity(p.tm));
        setFull(std::string(prefix) + "visin", ex::waterViscosity(num(in)));
        setFull(std::string(prefix) + "visout", ex::waterViscosity(num(out)));
        set(p.rho, ex::waterDensityFit(p.tm));
        setFull(std::string(prefix) + "denin", ex::waterDensityFit(num(in)));
        setFull(std::string(prefix) + "denout", ex::waterDensityFit(num(out)));
        set(p.cp, ex::waterCpFit(p.tm));
        setFull(std::string(prefix) + "spin", ex::waterCpFit(num(in)));
        setFull(std::string(prefix) + "spout", ex::waterCpFit(num(out)));
        return p;
    }
    // Any other fluid: one value per property from the inlet and outlet boxes.
    set(p.rho, typedMean(box("denin"), box("denout")));
    set(p.mu, typedMean(box("visin"), box("visout")));
    set(p.cp, typedMean(box("spin"), box("spout")));
    set(p.k, typedMean(box("condin"), box("condout")));
    set(p.rhoV, typedMean(box("vdenin"), box("vdenout")));
    set(p.muV, typedMean(box("vvisin"), box("vvisout")));
    return p;
}

// Runs the checks and the whole rating in SI; returns false after a message when a heat balance or
// an end temperature difference stops it, before any result box is written.
bool ShellTubeForm::rate()
{
    const Fluid tube = fluid(true);
    const Fluid shell = fluid(false);

    // Heat balances of the single-phase sides against the duty.
    if (tube.type == kWater || tube.type == kOtherFluid) {
        // q in kW: 3600 kg/h at 4.18 kJ/(kg.°C) over 20 °C gives 83.6 kW; against a duty of 80
        // that is a 4.5% deviation, compared with kDutyTolerancePercent.
        Num q, deviation;
        set(q, ((num("tubeflow") * tube.cp) * abs(num("tubetempin") - num("tubetempout"))) / Num(3600));
        set(deviation, (abs(q - num("duty")) * Num(100)) / num("duty"));
        if (when(deviation > Num(ex::kDutyTolerancePercent))) {
            message(kTubeDutyMessage);
            return false;
        }
    }
    // Condensing sides have no balance check.
    if (shell.type == kWater || shell.type == kOtherFluid) {
        Num q, deviation;
        set(q, ((num("shelflow") * shell.cp) * abs(num("sheltempin") - num("sheltempout"))) / Num(3600));
        set(deviation, (abs(q - num("duty")) * Num(100)) / num("duty"));
        if (when(deviation > Num(ex::kDutyTolerancePercent))) {
            message(kShellDutyMessage);
            return false;
        }
    }

    // LMTD with the correction factor of one shell pass, even tube passes.
    Num dt1, dt2;
    set(dt1, abs(num("sheltempin") - num("tubetempout")));
    set(dt2, abs(num("sheltempout") - num("tubetempin")));
    // dt1 pairs the shell inlet with the tube outlet and dt2 the shell outlet with the tube inlet,
    // the counter-current ends. Equal ends would make the log mean 0/0, so dt1 is taken directly,
    // with no correction factor.
    if (when(dt2 == dt1)) {
        setFull("lmtd", dt1);
    } else if (when(dt1 == Num(0))) {
        message(ex::kLmtdShellInletMessage);
        return false;
    } else if (when(dt2 == Num(0))) {
        message(ex::kLmtdShellOutletMessage);
        return false;
    } else {
        // With tube 20 to 60 °C and shell 150 to 130 °C: r = 0.5, p ≈ 0.308, f ≈ 0.986; dt1 90 and
        // dt2 110 give a log mean of about 99.7, so lmtd ≈ 98.3.
        const Num tti = num("tubetempin"), tto = num("tubetempout"), tsi = num("sheltempin"), tso = num("sheltempout");
        Num r, p, s, numerator, a, b, denominator, f;
        set(r, (tsi - tso) / (tto - tti));
        set(p, (tto - tti) / (tsi - tti));
        set(s, pow(pow(r, Num(2)) + Num(1), Num(0.5)));
        set(numerator, s * log((Num(1) - p) / (Num(1) - p * r)));
        set(a, Num(2) - p * ((r + Num(1)) - s));
        set(b, Num(2) - p * ((r + Num(1)) + s));
        set(denominator, (r - Num(1)) * log(a / b));
        set(f, numerator / denominator);
        setFull("lmtd", (f * (dt1 - dt2)) / log(dt1 / dt2));
    }

    // tubeSide must run first: shellSide needs its total length and leg count, and the overall
    // coefficient needs hio.
    const TubeResult t = tubeSide(tube);
    shellSide(shell, t.totalLength, t.lengthCount);

    // Overall coefficient on the outside surface, area and overdesign.
    const Num dOut = num("tubeoutdia"), dIn = num("tubeindia");
    // Resistances are summed on the outside surface; diameters are in mm and metalcond in
    // W/(m.°C), so the 1000 turns dOut into metres in the wall term.
    Num rw, sum, q;
    set(rw, (dOut / (num("metalcond") * Num(1000))) * log(dOut / dIn));
    set(sum, ((((Num(1) / num("shelho")) + Num(1) / t.hio) + rw) + num("tubefouling")) + num("shelfouling"));
    setFull("overallu", Num(1) / sum);
    // Area is the total tube length times the outside circumference: 600 m of 25 mm tube gives
    // about 47.1 m².
    setFull("surarea", t.totalLength * ((Num(UnitFactors::Pi4) * dOut) / Num(1000)));
    set(q, ((num("surarea") * num("overallu")) * num("lmtd")) / Num(1000));
    // q in kW from area, U and LMTD: 50 m², 500 W/(m².°C) and 40 °C give 1000 kW, 25% over a duty
    // of 800.
    setFull("overdes", (Num(100) * (q - num("duty"))) / num("duty"));
    return true;
}

// Computes the tube-side film coefficient for the side's fluid type, writes it to tubeho and the
// pressure drop to tubeprdrop, and returns the lengths and hio for rate and shellSide.
ShellTubeForm::TubeResult ShellTubeForm::tubeSide(const Fluid& p)
{
    const Num pi(UnitFactors::Pi4);
    const Num g(UnitFactors::GravitySi);
    const Num di = num("tubeindia"), dOut = num("tubeoutdia"), w = num("tubeflow");
    // 100 tubes of 6 m give lengthCount 50 and totalLength 600 m.
    TubeResult r;
    // Every tube is one straight leg: half a hairpin, so that 2 N legs of
    // the tube length make up the whole heating surface of the bundle.
    set(r.lengthCount, num("tube") / Num(2));
    set(r.totalLength, (num("length") * Num(2)) * r.lengthCount);
    // Flow area per pass in m²: 100 tubes of 20 mm in 2 passes give about 0.0157 m².
    Num area;
    set(area, (((pi / Num(4)) * pow(di / Num(1000), Num(2))) * num("tube")) / num("passes"));

    Num u, rho, re, hi, phi;
    // With no box for the wall viscosity, the wall is taken at the bulk
    // viscosity.
    set(phi, Num(1));
    // Condensing branches compute the film with liquid properties, then this replaces velocity,
    // density and Reynolds number with vapour values, which the pressure drop below uses.
    auto vapourFlow = [&] {
        set(u, ((w / p.rhoV) / Num(3600)) / area);
        set(rho, p.rhoV);
        set(re, ((((di / Num(1000)) * u) * p.rhoV) * Num(1000)) / p.muV);
    };
    // hi 2000 with a 20 mm bore and 25 mm outside gives hio 1600.
    auto referToOutside = [&] { set(r.hio, (hi * di) / dOut); };
    // Condensing coefficients at or above kCondensingFilmCap are held at it; the cap is applied to
    // hio, after referring it to the outside.
    auto capped = [&] {
        if (when(r.hio >= Num(ex::kCondensingFilmCap))) set(r.hio, Num(ex::kCondensingFilmCap));
    };

    // Water film from the mean temperature in kelvin, velocity and bore in metres; viscosity
    // enters only the Reynolds number for the pressure drop.
    if (p.type == kWater) {
        set(u, ((w / p.rho) / Num(3600)) / area);
        set(rho, p.rho);
        set(re, ((((di / Num(1000)) * u) * p.rho) * Num(1000)) / p.mu);
        set(hi, (((Num(4280) * (Num(0.00488) * (p.tm + Num(UnitFactors::KelvinOffset)) - Num(1))) * pow(u, Num(0.8))) /
                 pow(di / Num(1000), Num(0.2))) *
                    phi);
        referToOutside();
    } else if (p.type == kOtherFluid) {
        // Exponent 0.4 when the fluid heats up (outlet above inlet), 0.3 when it cools.
        Num n, pr;
        if (when(num("tubetempout") > num("tubetempin")))
            set(n, Num(0.4));
        else
            set(n, Num(0.3));
        set(u, ((w / p.rho) / Num(3600)) / area);
        set(rho, p.rho);
        set(re, ((((di / Num(1000)) * u) * p.rho) * Num(1000)) / p.mu);
        set(pr, (p.cp * p.mu) / p.k);
        // Re up to 2100 takes the laminar form, up to 10000 the transition form, above that the
        // turbulent one; k·1000/di is k over the bore in metres.
        if (when(re <= Num(2100)))
            set(hi, ((((p.k * Num(1000)) / di) * Num(1.86)) *
                     pow(((re * pr) * (di / Num(1000))) / r.totalLength, Num(0.3333))) *
                        phi);
        else if (when(re <= Num(10000)))
            set(hi, (((((Num(0.116) * (pow(re, Num(0.6667)) - Num(125))) *
                        (Num(1) + pow((di / Num(1000)) / r.totalLength, Num(0.6667)))) *
                       pow(pr, Num(0.3333))) *
                      p.k) *
                     Num(1000) / di) *
                        phi);
        else
            set(hi, (((((p.k * Num(1000)) / di) * Num(0.023)) * pow(re, Num(0.8))) * pow(pr, n)) * phi);
        referToOutside();
    } else if (p.type == kCondVertical) {
        // Vertical condensate: ref uses 4 × flow area over one tube's inner perimeter as its
        // length, with the liquid velocity; 2100 splits laminar from turbulent film.
        Num perimeter, ref;
        set(perimeter, (pi * di) / Num(1000));
        set(u, ((w / p.rho) / Num(3600)) / area);
        set(ref, (((((Num(4) * area) / perimeter) * p.rho) * u) * Num(1000)) / p.mu);
        if (when(ref <= Num(2100)))
            set(hi, (((Num(1.86) * pow((((pow(p.rho, Num(2)) * g) * Num(1000)) * Num(1000)) / pow(p.mu, Num(2)),
                                       Num(0.3333))) *
                      p.k) /
                     pow(ref, Num(0.3333))) *
                        phi);
        else
            set(hi, (((Num(0.0077) * p.k) *
                      pow(((((p.rho * g) * (p.rho - p.rhoV)) * Num(1000)) * Num(1000)) / pow(p.mu, Num(2)),
                          Num(0.3333))) *
                     pow(ref, Num(0.4))) *
                        phi);
        referToOutside();
        capped();
        // vapourFlow comes after the film so that it only replaces the flow values used for the
        // pressure drop.
        vapourFlow();
    } else {
        // Horizontal condensing: hn is a gravity film from the total length, scaled by the factor
        // f of flow parameter x into hs; each of ten slices then keeps the larger of its two-phase
        // coefficient and hs.
        Num wk, hn, x, lambda, f, hs, dw, c, pr, s;
        set(wk, w / Num(3600));
        set(hn, ((Num(0.755) * p.k) *
                 pow(((((pow(p.rho, Num(2)) * g) * r.totalLength) / wk) * Num(1000)) / p.mu, Num(0.3333))) *
                    phi);
        set(x, ((Num(6072) * wk) / p.rho) / pow(di / Num(1000), Num(2.56)));
        // x is capped at 35000, so the cubic in lambda is never taken beyond it; at or below 6000
        // the quadratic applies.
        if (when(x > Num(35000))) set(x, Num(35000));
        set(lambda, log(x));
        if (when(x <= Num(6000)))
            set(f, (Num(-0.0073) * pow(lambda, Num(2)) + Num(0.0214) * lambda) + Num(1.2871));
        else
            set(f, ((Num(-0.1315) * pow(lambda, Num(3)) + Num(3.5088) * pow(lambda, Num(2))) - Num(31.373) * lambda) +
                       Num(94.858));
        set(hs, hn * f);
        set(dw, wk / Num(10));
        set(c, dw / Num(2));
        set(pr, (p.cp * p.mu) / p.k);
        set(s, pow(p.rho / p.rhoV, Num(0.5)));
        Num cj[11], vj[11], gl[11], gv[11], rel[11], rev[11], ge[11], ree[11], hj[11], kept[11];
        // Slice j has condensate cj and vapour vj summing to wk: c starts at dw/2 and steps by dw,
        // so 1 kg/s gives condensate 0.05, 0.15 … 0.95 and vapour 0.95 … 0.05 kg/s.
        for (int j = 0; j < 10; ++j) {
            store(cj[j], c);
            store(vj[j], wk - cj[j]);
            store(gl[j], cj[j] / area);
            store(gv[j], vj[j] / area);
            store(rel[j], (di * gl[j]) / p.mu);
            store(rev[j], ((di * gv[j]) / p.mu) * s);
            store(ge[j], gl[j] + gv[j] * s);
            store(ree[j], (di * ge[j]) / p.mu);
            // Liquid Reynolds of at least 5000 together with vapour Reynolds of at least 20000
            // selects the 0.0265 form; any other slice uses the 5.03 form.
            if (when(rel[j] >= Num(5000) && rev[j] >= Num(20000)))
                store(hj[j], ((((Num(0.0265) * p.k) * Num(1000)) / di) * pow(pr, Num(0.3333))) * pow(ree[j], Num(0.8)));
            else
                store(hj[j], ((((Num(5.03) * p.k) * Num(1000)) / di) * pow(pr, Num(0.333))) * pow(ree[j], Num(0.3333)));
            // A slice never falls below hs: the larger coefficient is kept.
            if (when(hj[j] > hs))
                store(kept[j], hj[j]);
            else
                store(kept[j], hs);
            set(c, dw + cj[j]);
        }
        Num sum;
        // hi is the plain mean of the ten slice values.
        for (int j = 0; j < 10; ++j) set(sum, sum + kept[j]);
        set(hi, sum / Num(10));
        referToOutside();
        capped();
        vapourFlow();
    }
    setFull("tubeho", r.hio);

    // Pressure drop of the branch's stream.
    Num fr, kf, kr, k;
    // Darcy friction: 64/Re up to Re 2100, else serghidesDarcy with roughness over bore, both in
    // mm. In condensing branches re is the vapour value set by vapourFlow.
    if (when(re <= Num(2100)))
        set(fr, Num(64) / re);
    else
        set(fr, ex::serghidesDarcy(Num(ex::kExchangerRoughnessMm) / di, re));
    set(kf, ((fr * r.totalLength) * Num(1000)) / di);
    set(kr, Num(2) * (Num(800) / re + Num(0.25) * (Num(1) + Num(25.4) / di)));
    set(k, (kf + (Num(2) * r.lengthCount - Num(1)) * kr) + Num(1.5));
    // k sums straight-tube friction, one bend loss kr per leg joint (2·lengthCount − 1, so 99 for
    // 100 tubes) and a fixed 1.5. k 20, u 1.5 m/s and 1000 kg/m³ give 22.5 kPa.
    setFull("tubeprdrop", ((k * pow(u, Num(2))) * rho) / Num(2000));
    return r;
}

// Computes the shell-side coefficient into shelho and the pressure drop into shelprdrop, taking
// the bundle's total tube length for the laminar, transition and condensing correlations and the
// leg count for return losses.
void ShellTubeForm::shellSide(const Fluid& p, Num totalLength, Num lengthCount)
{
    const Num pi(UnitFactors::Pi4);
    const Num g(UnitFactors::GravitySi);
    const Num ds = num("shellindia"), dOut = num("tubeoutdia"), w = num("shelflow");
    const Num tin = num("sheltempin"), tout = num("sheltempout");
    // de is (ds² − dOut²)/dOut and dg the gap ds − dOut, both turned from mm to m; area is the
    // ring between the shell bore and one tube's outside.
    Num de, dg, area, phi;
    set(de, ((pow(ds, Num(2)) - pow(dOut, Num(2))) / dOut) / Num(1000));
    set(dg, (ds - dOut) / Num(1000));
    set(area, (pi / Num(4)) * (pow(ds / Num(1000), Num(2)) - pow(dOut / Num(1000), Num(2))));
    // No box holds the wall viscosity: the wall is taken at the bulk value.
    if (p.type == kWater)
        set(phi, Num(1));
    else
        set(phi, pow(p.mu / p.mu, Num(0.14)));

    // Only reg feeds the friction factor below; condensing branches set it through vapourFlow from
    // the gap and vapour values.
    Num u, rho, re, reg;
    auto vapourFlow = [&] {
        set(u, ((w / p.rhoV) / Num(3600)) / area);
        set(rho, p.rhoV);
        set(reg, (((dg * u) * p.rhoV) * Num(1000)) / p.muV);
    };
    // When condensingFilmCapped accepts the written shelho, the box is overwritten with the text
    // 8500, so the cap acts on the box and not on a local value.
    auto capped = [&] {
        if (ex::condensingFilmCapped(num("shelho"))) setText("shelho", "8500");
    };

    // reg rescales the equivalent-diameter Reynolds number to the gap: re 20000 with de 50 mm and
    // dg 20 mm gives 8000.
    if (p.type == kWater || p.type == kOtherFluid) {
        set(u, ((w / p.rho) / Num(3600)) / area);
        set(rho, p.rho);
        set(re, (((de * u) * p.rho) * Num(1000)) / p.mu);
        set(reg, (re * dg) / de);
        // Water takes its temperature as the mean of the two shell temperature boxes, in kelvin.
        if (p.type == kWater) {
            setFull("shelho", (((Num(4280) * (Num(0.00488) * ((tin + tout) / Num(2) + Num(UnitFactors::KelvinOffset)) -
                                              Num(1))) *
                                pow(u, Num(0.8))) /
                               pow(de, Num(0.2))) *
                                  phi);
        } else {
            Num n, pr;
            if (when(tout > tin))
                set(n, Num(0.4));
            else
                set(n, Num(0.3));
            set(pr, (p.cp * p.mu) / p.k);
            // The same Re bands as the tube side; k/de needs no 1000 since de is already in
            // metres.
            if (when(re <= Num(2100)))
                setFull("shelho",
                        (((p.k / de) * Num(1.86)) * pow(((re * pr) * de) / totalLength, Num(0.3333))) * phi);
            else if (when(re <= Num(10000)))
                setFull("shelho", (((((Num(0.116) * (pow(re, Num(0.6667)) - Num(125))) *
                                      (Num(1) + pow(de / totalLength, Num(0.6667)))) *
                                     pow(pr, Num(0.3333))) *
                                    p.k) /
                                   de) *
                                      phi);
            else
                setFull("shelho", ((((p.k / de) * Num(0.023)) * pow(re, Num(0.8))) * pow(pr, n)) * phi);
        }
    } else if (p.type == kCondVertical) {
        // Vertical condensate on the outside: the film uses one tube's outside perimeter and the
        // whole side flow in kg/s, then the cap and vapour flow.
        Num perimeter;
        set(perimeter, (pi * dOut) / Num(1000));
        setFull("shelho", ((Num(0.926) * p.k) *
                           pow((((pow(p.rho, Num(2)) * g) * perimeter) * Num(1000)) / ((p.mu * w) / Num(3600)),
                               Num(0.3333))) *
                              phi);
        capped();
        vapourFlow();
    } else {
        // Horizontal condensing: hg is a gravity film coefficient, cs a shear coefficient; each of
        // ten slices takes hg scaled by the ratio of its shear coefficient to hg, and shelho is
        // their mean.
        Num wk, hg, cs, dw, v;
        set(wk, w / Num(3600));
        set(hg, ((Num(0.951) * p.k) *
                 pow(((((pow(p.rho, Num(2)) * g) * totalLength) / wk) * Num(1000)) / p.mu, Num(0.3333))) *
                    phi);
        set(cs, ((p.k * pow((dOut * p.rho) / p.mu, Num(0.5))) * Num(420)) / dOut);
        set(dw, wk / Num(10));
        set(v, wk - dw / Num(2));
        // v starts at wk − dw/2 and falls by dw each slice: 1 kg/s gives vapour 0.95, 0.85 … 0.05
        // kg/s, each over the ring area at vapour density.
        Num vj[11], uj[11], hsh[11], ratio[11], kept[11];
        for (int j = 0; j < 10; ++j) {
            store(vj[j], v);
            store(uj[j], (vj[j] / area) / p.rhoV);
            store(hsh[j], pow(uj[j], Num(0.5)) * cs);
            store(ratio[j], hsh[j] / hg);
            const Num rj = ratio[j];
            // Ratio 0.8 or 1.2 gives 1.14·hg and ratio 1 gives 1.2·hg; at or below 0.5, and from
            // 1.5 up, the slice keeps hg.
            if (when(rj <= Num(0.5)))
                store(kept[j], hg);
            else if (when(rj <= Num(1)))
                store(kept[j], hg * (Num(0.3) * rj + Num(0.9)));
            else if (when(rj < Num(1.5)))
                store(kept[j], hg * (Num(1.5) - Num(0.3) * rj));
            else
                store(kept[j], hg);
            set(v, vj[j] - dw);
        }
        // shelho is the plain mean of the ten slice values, before the cap.
        Num sum;
        for (int j = 0; j < 10; ++j) set(sum, sum + kept[j]);
        setFull("shelho", sum / Num(10));
        capped();
        vapourFlow();
    }

    // Friction factor from reg, four times the 0.0035 + 0.264/Re^0.42 fit; hf is the friction head
    // in metres over the whole tube length.
    Num f, hf, hr;
    set(f, Num(4) * (Num(0.0035) + Num(0.264) / pow(reg, Num(0.42))));
    set(hf, ((f * totalLength) * pow(u, Num(2))) / ((Num(2) * g) * dg));
    set(hr, ((lengthCount * Num(2)) * pow(u, Num(2))) / (Num(2) * g));
    // hr counts 2·lengthCount velocity heads, 100 for 100 tubes; the heads times g and density
    // give Pa, divided by 1000 for kPa.
    setFull("shelprdrop", (((hf + hr) * g) * rho) / Num(1000));
}

// Brings Form4 up and hides the introduction, as the rating menu items of the main window do.
void showShellAndTube(Program& program)
{
    program.show("Form4");
    program.hide("Form1");
}

// Registered under Form4 by makeProgram; each call builds a new form with its own spec.
std::unique_ptr<Form> makeShellTubeForm(Program& program) { return std::make_unique<ShellTubeForm>(program); }

}  // namespace exchanger
