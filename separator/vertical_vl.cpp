// Vertical two-phase (vapour-liquid) separator: the form, its rating, its
// .s06 data file and its report sheet.
#include "separator/vertical_vl.h"

#include <string>
#include <vector>

#include "correlations/separator.h"
#include "separator/forms.h"
#include "separator/internal.h"
#include "shell/core/common.h"
#include "shell/core/datafile.h"
#include "shell/core/numtext.h"
#include "shell/core/report.h"
#include "shell/core/units.h"

namespace separator {

using namespace shell;
namespace cr = correlations;

namespace {

// Red is applied only to the title label and to the seven frame captions; every other control
// keeps its default colours.
constexpr Rgb kRed{255, 0, 0};  // title and frame captions

// Printed at row 6010 of the report sheet, between the typed inputs above it and the calculated
// results below it.
constexpr const char* kResultsBanner = "====================    R E S U L T S    =====================";

// Builds the whole window as one FormSpec. The control names given here are also used by
// calculate, Clear, the data file, the unit table and the report, so renaming a box means changing
// every one of those lists.
FormSpec form7Spec()
{
    // The form is named "Form7", opens as a child window and is 9795 by 7995 in the same units as
    // the control positions.
    FormSpec s{"Form7", "Vapour Liquid Vertical - Rev B", WindowKind::Child, 9795, 7995};
    // h is the height of labels and of the dimension boxes; bh is the slightly taller height of
    // the property boxes and of the result boxes in the lower frames.
    const int h = 255, bh = 285;
    // Text boxes that show results but are not locked.
    auto shownBox = [](std::string name, int l, int t, int w, int hh) {
        // These are ordinary editable text boxes on a LightRed background, not resultBox.
        // Calculate writes into them and later reads them back with f.num, so each check compares
        // the values at their shown rounding.
        return textBox(std::move(name), "", l, t, w, hh).bg(LightRed);
    };
    // Captions written here are the SI defaults; form7Units swaps them when English units are
    // chosen, and calculate's unit branch reads Label12.
    s.controls = {
        label("Label1", "DESIGN OF VERTICAL TWO PHASE VAPOUR LIQUID SEPARATOR", 1320, 120, 5295, h)
            .boldFont()
            .fg(kRed),
        button("Command2", "Calculate", 6840, 0, 975, 375),
        button("Command3", "Clear", 7920, 0, 855, 375),
        button("Command4", "Cancel", 8880, 0, 735, 375),

        frame("Frame1", "PHYSICAL PROPERTIES", 120, 480, 4935, 3495).fg(kRed),
        frame("Frame2", "SEPARATOR DIMENSIONS", 5160, 480, 4575, 3495).fg(kRed),
        frame("Frame3", "RESULTS - RESIDENCE TIME AND VOLUME", 120, 4080, 4935, 2175).fg(kRed),
        frame("Frame4", "SETTLING VELOCITY CHECK", 5160, 4080, 4575, 1215).fg(kRed),
        frame("Frame5", "VELOCITY CHECK", 5160, 5400, 4575, 855).fg(kRed),
        frame("Frame6", "CHECK RESULTS", 120, 6360, 7215, 1455).fg(kRed),
        frame("Frame7", "NOZZLE DIA", 7440, 6360, 2295, 1455).fg(kRed),

        // Physical properties: caption, unit, gas, liquid (rows 390 apart).
        label("Label2", "UNIT", 2100, 240, 780, h).in("Frame1").boldFont(),
        label("Label3", "GAS", 2940, 240, 900, h).in("Frame1").boldFont().centered(),
        label("Label4", "LIQUID", 3900, 240, 900, h).in("Frame1").boldFont().centered(),
        label("Label5", "Mass flow", 120, 600, 1860, h).in("Frame1"),
        label("Label12", "kg/hr", 2100, 600, 780, h).in("Frame1"),
        textBox("gasFlow", "", 2940, 570, 900, bh).in("Frame1"),
        textBox("oilFlow", "", 3900, 570, 900, bh).in("Frame1"),
        label("Label6", "Density", 120, 990, 1860, h).in("Frame1"),
        label("Label13", "kg/m³", 2100, 990, 780, h).in("Frame1"),
        textBox("gasDensity", "", 2940, 960, 900, bh).in("Frame1"),
        textBox("oilDensity", "", 3900, 960, 900, bh).in("Frame1"),
        label("Label7", "Viscosity", 120, 1380, 1860, h).in("Frame1"),
        label("Label14", "cP", 2100, 1380, 780, h).in("Frame1"),
        textBox("gasViscosity", "", 2940, 1350, 900, bh).in("Frame1"),
        textBox("oilViscosity", "", 3900, 1350, 900, bh).in("Frame1"),
        label("Label8", "Droplet size (liquid in gas)", 120, 1770, 1920, h).in("Frame1"),
        label("Label15", "micron", 2100, 1770, 780, h).in("Frame1"),
        textBox("gasDroplet", "", 3900, 1740, 900, bh).in("Frame1"),
        label("Label9", "Rho*v^2 (inlet nozzle)", 120, 2160, 1860, h).in("Frame1"),
        label("Label16", "kg/(m-s²)", 2100, 2160, 780, h).in("Frame1"),
        textBox("inletVelocity", "", 3900, 2130, 900, bh).in("Frame1"),
        label("Label10", "Rho*v^2 (gas outlet)", 120, 2550, 1860, h).in("Frame1"),
        label("Label17", "kg/(m-s²)", 2100, 2550, 780, h).in("Frame1"),
        textBox("outletVelocity", "", 3900, 2520, 900, bh).in("Frame1"),
        label("Label11", "Velocity (liquid outlet)", 120, 2940, 1860, h).in("Frame1"),
        label("Label18", "m/s", 2100, 2940, 780, h).in("Frame1"),
        textBox("oilVelocity", "", 3900, 2910, 900, bh).in("Frame1"),

        // Separator dimensions: caption, unit, box (rows 270 apart).
        label("Label24", "UNIT", 2760, 180, 600, h).in("Frame2").boldFont(),
        label("Label19", "Vessel ID", 120, 420, 2520, h).in("Frame2"),
        label("Label31", "mm", 2760, 420, 600, h).in("Frame2"),
        textBox("vesselId", "", 3420, 405, 1035, h).in("Frame2"),
        label("Label20", "Vessel height", 120, 690, 2520, h).in("Frame2"),
        label("Label32", "mm", 2760, 690, 600, h).in("Frame2"),
        textBox("vesselLength", "", 3420, 675, 1035, h).in("Frame2"),
        label("Label21", "Design K value", 120, 1020, 1200, h).in("Frame2"),
        button("Command1", "GPSA K Value", 1380, 945, 1335, 375).in("Frame2"),
        label("Label33", "m/s", 2760, 1020, 600, h).in("Frame2"),
        lookupBox("kValue", 3420, 1005, 1035, h).in("Frame2"),
        label("Label22", "Minimum height", 120, 1350, 2520, h).in("Frame2"),
        label("Label34", "mm", 2760, 1350, 600, h).in("Frame2"),
        resultBox("minLength", 3420, 1335, 1035, h).in("Frame2"),
        label("Label23", "Minimum diameter", 120, 1620, 2520, h).in("Frame2"),
        label("Label35", "mm", 2760, 1620, 600, h).in("Frame2"),
        resultBox("minDiameter", 3420, 1605, 1035, h).in("Frame2"),
        label("Label25", "LEVELS", 120, 1890, 1200, h).in("Frame2").boldFont(),
        label("Label26", "High level shutdown", 120, 2160, 2520, h).in("Frame2"),
        label("Label36", "mm", 2760, 2160, 600, h).in("Frame2"),
        textBox("hhshutOil", "", 3420, 2145, 1035, h).in("Frame2"),
        label("Label27", "High level", 120, 2430, 2520, h).in("Frame2"),
        label("Label37", "mm", 2760, 2430, 600, h).in("Frame2"),
        textBox("hlevelOil", "", 3420, 2415, 1035, h).in("Frame2"),
        label("Label28", "Normal level", 120, 2700, 2520, h).in("Frame2"),
        label("Label38", "mm", 2760, 2700, 600, h).in("Frame2"),
        textBox("nlevelOil", "", 3420, 2685, 1035, h).in("Frame2"),
        label("Label29", "Low level", 120, 2970, 2520, h).in("Frame2"),
        label("Label39", "mm", 2760, 2970, 600, h).in("Frame2"),
        textBox("llevelOil", "", 3420, 2955, 1035, h).in("Frame2"),
        label("Label30", "Low level shutdown", 120, 3240, 2520, h).in("Frame2"),
        label("Label40", "mm", 2760, 3240, 600, h).in("Frame2"),
        textBox("llshutOil", "", 3420, 3225, 1035, h).in("Frame2"),

        // Residence time and volume of the five bands.
        label("Label41", "Residence time, min", 1980, 240, 1560, h).in("Frame3").centered(),
        label("Label42", "Volume,", 3600, 240, 660, h).in("Frame3"),
        label("Label43", "m³", 4260, 240, 540, h).in("Frame3"),
        label("Label44", "Vessel bottom to LLL", 120, 600, 1980, h).in("Frame3"),
        resultBox("restimeOil1", 2160, 570, 1200, bh).in("Frame3"),
        resultBox("volumeOil1", 3600, 570, 1200, bh).in("Frame3"),
        label("Label45", "LLL to NLL", 120, 900, 1980, h).in("Frame3"),
        resultBox("restimeOil2", 2160, 870, 1200, bh).in("Frame3"),
        resultBox("volumeOil2", 3600, 870, 1200, bh).in("Frame3"),
        label("Label46", "NLL to HLL", 120, 1200, 1980, h).in("Frame3"),
        resultBox("restimeOil3", 2160, 1170, 1200, bh).in("Frame3"),
        resultBox("volumeOil3", 3600, 1170, 1200, bh).in("Frame3"),
        label("Label47", "HLL to HHLL", 120, 1500, 1980, h).in("Frame3"),
        resultBox("restimeOil4", 2160, 1470, 1200, bh).in("Frame3"),
        resultBox("volumeOil4", 3600, 1470, 1200, bh).in("Frame3"),
        label("Label48", "Vessel bottom to NLL", 120, 1800, 1980, h).in("Frame3"),
        resultBox("restimeOil5", 2160, 1770, 1200, bh).in("Frame3"),
        resultBox("volumeOil5", 3600, 1770, 1200, bh).in("Frame3"),

        // Settling velocity check.
        label("Label49", "Velocity,", 120, 240, 840, h).in("Frame4"),
        label("Label50", "m/s", 960, 240, 600, h).in("Frame4"),
        label("Label51", "Actual", 1980, 480, 1200, h).in("Frame4").centered(),
        label("Label52", "Settling", 3240, 480, 1200, h).in("Frame4").centered(),
        label("Label53", "Liquid in gas", 120, 810, 1800, h).in("Frame4"),
        shownBox("calcVelocity", 1980, 780, 1200, bh).in("Frame4"),
        shownBox("setVelocity", 3240, 780, 1200, bh).in("Frame4"),

        // Velocity check.
        label("Label54", "K-factor gas velocity", 120, 240, 1860, h).in("Frame5"),
        label("Label56", "m/s", 1980, 240, 600, h).in("Frame5"),
        shownBox("kVelocity", 2640, 210, 1200, bh).in("Frame5"),
        label("Label55", "Actual gas velocity", 120, 555, 1860, h).in("Frame5"),
        label("Label57", "m/s", 1980, 555, 600, h).in("Frame5"),
        shownBox("actVelocity", 2640, 525, 1200, bh).in("Frame5"),

        // Check results.
        label("Label58", "Velocity check", 120, 360, 2280, h).in("Frame6"),
        label("velcheck", "", 2400, 360, 4695, h).in("Frame6").boldFont(),
        label("Label59", "Liquid in gas residence time", 120, 840, 2280, h).in("Frame6"),
        label("ogRestime", "", 2400, 840, 4695, h).in("Frame6").boldFont(),

        // Nozzle diameters.
        label("Label60", "mm", 1080, 210, 1080, h).in("Frame7").centered(),
        label("Label61", "Inlet nozzle", 120, 510, 960, h).in("Frame7"),
        resultBox("inletDia", 1080, 480, 1080, bh).in("Frame7"),
        label("Label62", "Gas outlet", 120, 810, 960, h).in("Frame7"),
        resultBox("gasDia", 1080, 780, 1080, bh).in("Frame7"),
        label("Label63", "Liquid outlet", 120, 1110, 960, h).in("Frame7"),
        resultBox("oilDia", 1080, 1080, 1080, bh).in("Frame7"),
    };
    // The menu items added here supply CExit, CSIUnit, CEngUnit, CSave, COpen and CPrint, which
    // the Form7 constructor binds by name.
    append(s.controls, calcMenus(separatorMenuCaptions()));
    // Keyboard order: the inputs with the K value button before its box,
    // the buttons, then the results a column at a time (residence times and
    // volumes; minimum sizes and the two velocity checks), nozzles last.
    s.tabOrder = {"gasFlow",     "gasDensity",   "gasViscosity", "oilFlow",     "oilDensity",  "oilViscosity",
                  "gasDroplet",  "inletVelocity", "outletVelocity", "oilVelocity", "vesselId",  "vesselLength",
                  "Command1",    "kValue",       "hhshutOil",    "hlevelOil",   "nlevelOil",   "llevelOil",
                  "llshutOil",   "Command2",     "Command3",     "Command4",    "restimeOil1", "volumeOil1",
                  "restimeOil2", "volumeOil2",   "restimeOil3",  "volumeOil3",  "restimeOil4", "volumeOil4",
                  "restimeOil5", "volumeOil5",   "minLength",    "minDiameter", "calcVelocity", "setVelocity",
                  "kVelocity",   "actVelocity",  "inletDia",     "gasDia",      "oilDia"};
    // The tab order lists 41 controls: every box and button except the menu items.
    return s;
}

// Wires each button and menu item to the free functions of this file. No rating state is kept in
// the object; all values live in the controls' text.
class Form7 : public Form {
public:
    // The controls must exist before onClick can attach to them, so the spec is passed to the base
    // constructor first.
    explicit Form7(Program& p) : Form(p, form7Spec())
    {
        // Calculate reads and writes only control text, so pressing it again simply overwrites the
        // previous results.
        onClick("Command2", [this] { form7Calculate(*this); });
        onClick("Command3", [this] { form7Clear(*this); });
        // Cancel and the Exit menu item both go back to the main window.
        onClick("Command4", [this] { returnToMain(*this); });
        onClick("CExit", [this] { returnToMain(*this); });
        // true selects the SI captions of form7Units and false the English ones. Because calculate
        // picks its branch from Label12, this is what switches the arithmetic between units.
        onClick("CSIUnit", [this] { applyUnitSystem(*this, form7Units(), true); });
        onClick("CEngUnit", [this] { applyUnitSystem(*this, form7Units(), false); });
        // The GPSA dialog is told SI only when Label12 reads exactly "kg/hr"; the typed vessel
        // height text is passed along with it.
        onClick("Command1", [this] { openGpsa(program(), text("Label12") == "kg/hr", text("vesselLength")); });
        // Save and Open share one layout, so a file written here is read back into the same boxes.
        onClick("CSave", [this] { saveDataFile(*this, form7DataFile()); });
        onClick("COpen", [this] { openDataFile(*this, form7DataFile()); });
        onClick("CPrint", [this] { form7Print(*this); });
    }
};

}  // namespace

// Each entry is a label name, its SI caption and its English caption. cP and micron read the same
// in both systems. "kg/hr" for Label12 must match the string tested in form7Calculate and in the
// GPSA handler.
const std::vector<UnitCaption>& form7Units()
{
    static const std::vector<UnitCaption> table = {
        {"Label12", "kg/hr", "lb/hr"},         {"Label13", "kg/m³", "lb/ft³"},         {"Label14", "cP", "cP"},
        {"Label15", "micron", "micron"},       {"Label16", "kg/(m-s²)", "lb/(ft-s²)"}, {"Label17", "kg/(m-s²)", "lb/(ft-s²)"},
        {"Label18", "m/s", "ft/s"},            {"Label31", "mm", "in"},                {"Label32", "mm", "in"},
        {"Label33", "m/s", "ft/s"},            {"Label34", "mm", "in"},                {"Label35", "mm", "in"},
        {"Label36", "mm", "in"},               {"Label37", "mm", "in"},                {"Label38", "mm", "in"},
        {"Label39", "mm", "in"},               {"Label40", "mm", "in"},                {"Label43", "m³", "ft³"},
        {"Label50", "m/s", "ft/s"},            {"Label56", "m/s", "ft/s"},             {"Label57", "m/s", "ft/s"},
        {"Label60", "mm", "in"},
    };
    return table;
}

// Saves under the "s06" extension. Only the 18 typed inputs are listed, so an opened file shows no
// results until Calculate is pressed.
const DataFileLayout& form7DataFile()
{
    static const DataFileLayout layout{"s06",
                                       {"gasFlow", "gasDensity", "gasViscosity", "oilFlow", "oilDensity",
                                        "oilViscosity", "gasDroplet", "inletVelocity", "outletVelocity",
                                        "oilVelocity", "kValue", "vesselId", "vesselLength", "hhshutOil",
                                        "hlevelOil", "nlevelOil", "llevelOil", "llshutOil"},
                                       false,
                                       {}};
    return layout;
}

// Empties the 18 inputs and the two minimum-size results. The volumes, times, velocities, nozzle
// diameters and check captions keep their text.
void form7Clear(Form& f)
{
    for (const char* box : {"gasFlow", "gasDensity", "gasViscosity", "oilFlow", "oilDensity", "oilViscosity",
                            "gasDroplet", "inletVelocity", "outletVelocity", "oilVelocity", "vesselId",
                            "vesselLength", "minLength", "minDiameter", "hhshutOil", "hlevelOil", "nlevelOil",
                            "llevelOil", "llshutOil", "kValue"})
        f.setText(box, "");
}

// The steps must run in this order: later steps read back numbers that earlier steps have shown,
// already rounded to their display patterns.
void form7Calculate(Form& f)
{
    // 1. The mass-flow caption picks the branch; empty stops the rating.
    if (f.text("Label12").empty()) {
        // Stops before any box is written, so results from an earlier run stay on screen.
        f.message("Select proper unit before calculation");
        return;
    }
    const Num pi = UnitFactors::Pi5;
    // Any non-empty caption other than "kg/hr" counts as English.
    const bool english = f.text("Label12") != "kg/hr";
    // perLength turns typed mm [in] into m [ft]: a vessel ID of 1500 mm becomes d = 1.5 m.
    // nozzleFactor has the same value but is used the other way, turning diameters in m [ft] back
    // into mm [in].
    const Num perLength = english ? UnitFactors::InPerFt : UnitFactors::MetricThousand;  // in/ft or mm/m
    const Num nozzleFactor = english ? UnitFactors::InPerFt : UnitFactors::MetricThousand;
    // SI volumes show three decimals and English volumes two, and the later bands are computed
    // from these rounded values.
    const char* volumePattern = english ? "0.00" : "0.000";
    // The settling formulas in step 7 take kg/m3, so English densities are scaled; SI densities
    // pass through unchanged.
    const Num densityFactor = english ? UnitFactors::KgM3PerLbFt3 : 1.0;  // settling works in kg/m3
    // Minimum-height allowances: above HHLL, the 0.7 D floor, below the outlet.
    const Num a1 = english ? 11.81 : 300.0;
    const Num a2 = english ? 23.62 : 600.0;
    const Num a3 = english ? 5.91 : 150.0;

    // 2. Geometry in m [ft]; the bottom head is a full 2:1 ellipsoidal head.
    Num d, hhll, hll, nll, lll, area, head;
    set(d, f.num("vesselId") / perLength);
    set(hhll, f.num("hhshutOil") / perLength);
    set(hll, f.num("hlevelOil") / perLength);
    set(nll, f.num("nlevelOil") / perLength);
    set(lll, f.num("llevelOil") / perLength);
    set(area, (pi / 4) * pow(d, 2));
    set(head, (pi / 3) * pow(d / 2, 3));

    // 3. Band volumes: head plus cylinder up to each level, less the bands
    //    shown below it.
    f.show("volumeOil1", area * lll + head, volumePattern);
    // The volume up to each level is head plus area × level, so each level counts as cylinder
    // height above a full bottom head. Each band subtracts the rounded volumes already shown,
    // which is why the shows must come in this order. With lll = 0.5 and nll = 0.8: volumeOil1 =
    // 1.3254 shows "1.325", and 1.8555 − 1.325 = 0.5305 shows "0.531".
    f.show("volumeOil2", (area * nll + head) - f.num("volumeOil1"), volumePattern);
    f.show("volumeOil3", ((area * hll + head) - f.num("volumeOil1")) - f.num("volumeOil2"), volumePattern);
    f.show("volumeOil4", (((area * hhll + head) - f.num("volumeOil1")) - f.num("volumeOil2")) - f.num("volumeOil3"),
           volumePattern);
    // Bottom to NLL is the sum of the first two shown bands: 1.325 + 0.531 = 1.856 in the example.
    f.show("volumeOil5", f.num("volumeOil1") + f.num("volumeOil2"), volumePattern);

    // 4. Residence times of the shown volumes, minutes.
    Num liquidRate;
    set(liquidRate, cr::volumeFlow(f.num("oilFlow"), f.num("oilDensity")));
    // Each time is taken from the rounded volume shown, not from the unrounded geometry, and shows
    // with two decimals.
    f.show("restimeOil1", cr::residenceTime(f.num("volumeOil1"), liquidRate), "0.00");
    f.show("restimeOil2", cr::residenceTime(f.num("volumeOil2"), liquidRate), "0.00");
    f.show("restimeOil3", cr::residenceTime(f.num("volumeOil3"), liquidRate), "0.00");
    f.show("restimeOil4", cr::residenceTime(f.num("volumeOil4"), liquidRate), "0.00");
    f.show("restimeOil5", cr::residenceTime(f.num("volumeOil5"), liquidRate), "0.00");

    // 5. K-factor velocity and the gas velocity over the full section.
    Num gasRate;
    set(gasRate, f.num("gasFlow") / f.num("gasDensity"));
    // K·√((ρL − ρG)/ρG). With K = 0.1, ρL = 800 and ρG = 16 the root is √49 = 7, so the box shows
    // "0.700".
    f.show("kVelocity", f.num("kValue") * pow((f.num("oilDensity") - f.num("gasDensity")) / f.num("gasDensity"), 0.5),
           "0.000");
    // Gas flow per second over the whole vessel section: 312.5 / 3600 / 1.7671 ≈ 0.0491, shown as
    // "0.049".
    f.show("calcVelocity", gasRate / (Num(3600) * area), "0.000");
    // actVelocity gets the already rounded text, so both boxes always show the same value.
    f.setText("actVelocity", f.text("calcVelocity"));
    // Compares the two shown, rounded numbers; an actual velocity equal to the K velocity counts
    // as OK.
    if (when(f.num("calcVelocity") > f.num("kVelocity"))) {
        f.message("Actual velocity exceeds K-factor velocity\nFollowing suggestions recommended\n"
                  "1.  Increase vessel diameter");
        f.setText("velcheck", "Actual velocity exceeds K velocity");
    } else {
        f.setText("velcheck", "OK");
    }

    // 6. Nozzles from the momentum limits; the liquid outlet from its velocity.
    Num totalMass, totalRate, totalPerSecond, gasPerSecond, mixDensity, inletVel, outletVel;
    set(totalMass, f.num("gasFlow") + f.num("oilFlow"));
    set(totalRate, gasRate + liquidRate);
    set(totalPerSecond, totalRate / 3600);
    set(gasPerSecond, gasRate / 3600);
    set(mixDensity, totalMass / totalRate);
    set(inletVel, pow(f.num("inletVelocity") / mixDensity, 0.5));
    set(outletVel, pow(f.num("outletVelocity") / f.num("gasDensity"), 0.5));
    // Each diameter is √(4Q/(πv)) in m [ft], scaled to mm [in]. The gas outlet above gives
    // √(4·0.0868/(π·15.31)) ≈ 0.085 m, so about 85 mm before cr::nozzleText formats it.
    Num inletDn, gasDn, liquidDn;
    set(inletDn, nozzleFactor * pow(((totalPerSecond / inletVel) * 4) / pi, 0.5));
    set(gasDn, nozzleFactor * pow(((gasPerSecond / outletVel) * 4) / pi, 0.5));
    set(liquidDn, nozzleFactor * pow((((liquidRate / 3600) / f.num("oilVelocity")) * 4) / pi, 0.5));
    f.setText("inletDia", cr::nozzleText(inletDn, english));
    f.setText("gasDia", cr::nozzleText(gasDn, english));
    f.setText("oilDia", cr::nozzleText(liquidDn, english));

    // 7. Settling of a liquid droplet in the gas, m/s; densities in kg/m3,
    //    the viscosity in cP as typed.
    const Num dp = f.num("gasDroplet");
    const Num mu = f.num("gasViscosity");
    // Both densities are scaled the same way, so the difference ρL − ρG used throughout is in
    // kg/m3.
    const Num rhoL = f.num("oilDensity") * densityFactor;
    const Num rhoG = f.num("gasDensity") * densityFactor;
    Num vStokes, dStokes, vInter, dInter, vNewton;
    set(vStokes, ((rhoL - rhoG) / (mu * 18)) * (pow(dp / 1000000, 2) * (Num(1000) * 9.81)));
    set(dStokes, (pow(pow(mu, 2) / ((rhoL - rhoG) * (Num(9.81) * rhoG)), 0.333333) * 0.025) * 1000000);
    set(vInter, (pow(rhoL - rhoG, 0.71) * (pow(dp / 1000000, 1.14) * (Num(3.54) * 5.0592))) /
                    (pow(mu, 0.43) * pow(rhoG, 0.29)));
    set(dInter, (dStokes * 0.334) / 0.025);
    set(vNewton, pow(((rhoL - rhoG) * ((dp * 9.81) / 1000000)) / rhoG, 0.5) * 1.74);
    // The droplet size, the three velocities and the two limits go to cr::settlingChoice, whose
    // result vT is in m/s.
    const Num vT = cr::settlingChoice(dp, vStokes, dStokes, vInter, dInter, vNewton);
    // For English units vT is turned into ft/s, so it can be compared directly with calcVelocity
    // in the same unit.
    f.showFixed("setVelocity", english ? vT / UnitFactors::MPerFt : vT, "0.000");
    // Again compares the shown values; the result caption is written to ogRestime.
    if (when(f.num("calcVelocity") > f.num("setVelocity"))) {
        f.message("Actual velocity exceeds settling velocity\nFollowing suggestions recommended\n"
                  "1.  Increase vessel diameter\n2.  Increase droplet size");
        f.setText("ogRestime", "Actual velocity exceeds settling velocity");
    } else {
        f.setText("ogRestime", "OK");
    }

    // 8. Minimum height in mm [in], from the shown nozzle diameters.
    const Num id = f.num("vesselId");
    Num disengage;
    // The disengaging height is the larger of 0.7·ID and a2: an ID of 1500 mm gives 1050, while
    // 800 mm gives 560, which is raised to 600.
    if (when(Num(0.7) * id > a2))
        set(disengage, Num(0.7) * id);
    else
        set(disengage, a2);
    // Reads the inlet and gas nozzle diameters back from their shown text, so step 6 must come
    // first. With HHLL shutdown 2000, an inlet of 200, a gas outlet of 85 and an ID of 1500: 2000
    // + 300 + 400 + 1050 + 150 + ((1500 − 85)·0.5 − 375) = 4232.5.
    f.showFixed("minLength",
                ((((f.num("hhshutOil") + a1) + Num(2) * f.num("inletDia")) + disengage) + a3) +
                    ((id - f.num("gasDia")) * 0.5 - id * 0.25),
                "0.0");

    // 9. Minimum diameter for the shown K-factor velocity, mm [in].
    set(gasPerSecond, (f.num("gasFlow") / f.num("gasDensity")) / 3600);
    f.showFixed("minDiameter", nozzleFactor * pow(((gasPerSecond / f.num("kVelocity")) * 4) / pi, 0.5), "0.0");
}

// The title is printed at tab 30 by printReport's title callback, separately from the rows.
void form7ReportTitle(Sheet& s) { s.tab(30).text("DESIGN OF VERTICAL VAPOUR LIQUID SEPARATOR"); }

// Unit columns print the current label captions, so the report follows whichever unit system the
// form shows. Vertical positions rise by 250 from row to row.
void form7ReportRows(Form& f, Sheet& s)
{
    // Every row is a statement that keeps its print position: the next row's
    // first column, when left of it, starts one line further down.
    auto t = [&f](const char* control) { return f.text(control); };

    // The first properties row at 1000 leaves room above it for the title.
    s.at(1000).tab(10).text("PHYSICAL PROPERTIES");
    s.at(1260).tab(10).text("Description").tab(30).text("Unit").tab(50).text("Gas").tab(75).text("Liquid");
    s.at(1510).tab(10).text("Mass Flow").tab(30).text(t("Label12")).tab(50).text(t("gasFlow")).tab(75).text(
        t("oilFlow"));
    s.at(1760).tab(10).text("Density").tab(30).text(t("Label13")).tab(50).text(t("gasDensity")).tab(75).text(
        t("oilDensity"));
    s.at(2010).tab(10).text("Viscosity").tab(30).text(t("Label14")).tab(50).text(t("gasViscosity")).tab(75).text(
        t("oilViscosity"));
    s.at(2260).tab(10).text("DESIGN DATA");
    s.at(2510).tab(10).text("Description").tab(30).text("Unit").tab(50).text("Value").tab(75).text("Description")
        .tab(100).text("Unit").tab(125).text("Value");
    s.at(2760).tab(10).text("Droplet size").tab(30).text(t("Label15")).tab(50).text(t("gasDroplet")).tab(75)
        .text("Rho*v^2(inlet)").tab(100).text(t("Label16")).tab(125).text(t("inletVelocity"));
    s.at(3010).tab(10).text("Design K value").tab(30).text(t("Label33")).tab(50).text(t("kValue")).tab(75)
        .text("Rho*v^2(gas out)").tab(100).text(t("Label17")).tab(125).text(t("outletVelocity"));
    // This row fills only the right-hand pair of columns; the left-hand columns stay blank.
    s.at(3260).tab(75).text("Velocity(liquid)").tab(100).text(t("Label18")).tab(125).text(t("oilVelocity"));
    s.at(3510).tab(10).text("SEPARATOR DATA");
    s.at(3760).tab(10).text("Description").tab(30).text("Unit").tab(50).text("Vessel").tab(75).text("Liquid level");
    s.at(4010).tab(10).text("Vessel ID").tab(30).text(t("Label31")).tab(50).text(t("vesselId"));
    s.at(4260).tab(10).text("Vessel min ID").tab(30).text(t("Label35")).tab(50).text(t("minDiameter"));
    s.at(4510).tab(10).text("Vessel min ht.").tab(30).text(t("Label34")).tab(50).text(t("minLength"));
    s.at(4760).tab(10).text("HL shutdown").tab(30).text(t("Label36")).tab(75).text(t("hhshutOil"));
    s.at(5010).tab(10).text("High level").tab(30).text(t("Label37")).tab(75).text(t("hlevelOil"));
    s.at(5260).tab(10).text("Normal level").tab(30).text(t("Label38")).tab(75).text(t("nlevelOil"));
    s.at(5510).tab(10).text("Low level").tab(30).text(t("Label39")).tab(75).text(t("llevelOil"));
    s.at(5760).tab(10).text("LL shutdown").tab(30).text(t("Label40")).tab(75).text(t("llshutOil"));

    s.at(6010).tab(30).text(kResultsBanner);
    s.at(6260).tab(10).text("RESIDENCE TIME & VOLUME");
    // The volume unit caption is appended with no tab, right after "Liquid Volume,".
    s.at(6510).tab(30).text("Residence Time, min").tab(75).text("Liquid Volume,").text(t("Label43"));
    s.at(6760).tab(30).text("Liquid").tab(75).text("Liquid");
    const char* bands[] = {"Bottom to LLL", "LLL to NLL", "NLL to HLL", "HLL to HHLL", "Bottom to NLL"};
    // Band rows fall at 7010, 7260, 7510, 7760 and 8010. The box names are built as
    // "restimeOil1".."restimeOil5" and "volumeOil1".."volumeOil5", matching the form.
    for (int k = 0; k < 5; ++k) {
        const std::string n = std::to_string(k + 1);
        s.at(7010 + 250.0 * k).tab(10).text(bands[k]).tab(30).text(t(("restimeOil" + n).c_str())).tab(75).text(
            t(("volumeOil" + n).c_str()));
    }
    s.at(8260).tab(10).text("VELOCITY CHECK");
    // Both headings take their unit from Label50.
    s.at(8510).tab(10).text("Settling Velocity Check").text(t("Label50")).tab(60).text("Velocity Check,").text(
        t("Label50"));
    s.at(8760).tab(10).text("Actual").tab(35).text("Settling").tab(60).text("K-velocity").tab(85).text("Actual");
    s.at(9010).tab(10).text(t("calcVelocity")).tab(35).text(t("setVelocity")).tab(60).text(t("kVelocity")).tab(85)
        .text(t("actVelocity"));
    // The nozzle unit comes from Label60, the caption above the nozzle boxes.
    s.at(9260).tab(10).text("NOZZLE DIAMETER,").text(t("Label60"));
    s.at(9510).tab(10).text("Inlet nozzle").tab(35).text(t("inletDia")).tab(60).text("Gas outlet").tab(85).text(
        t("gasDia"));
    s.at(9750).tab(10).text("Oil outlet").tab(35).text(t("oilDia"));
    s.at(10010).tab(10).text("CHECK RESULTS");
    // Check rows print the captions that calculate wrote, such as "OK" or the exceeded-velocity
    // text.
    s.at(10260).tab(10).text("Velocity check").tab(50).text(t("velcheck"));
    s.at(10510).tab(10).text("Oil in gas residence time").tab(50).text(t("ogRestime"));
}

void form7Print(Form& f)
{
    // Uses a default ReportStyle. The row callback captures the form by reference in order to read
    // the control text.
    printReport(f, ReportStyle{}, form7ReportTitle, [&f](Sheet& s) { form7ReportRows(f, s); });
}

// Form7 lives in an unnamed namespace, so this factory is the only way to create it from outside
// the file; the caller owns the returned form.
std::unique_ptr<Form> makeForm7(Program& program) { return std::make_unique<Form7>(program); }

}  // namespace separator
