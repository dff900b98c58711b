// Horizontal two-phase (vapour-liquid) separator: the form, its rating,
// its .s04 data file and its report sheet.
#include <string>
#include <vector>

#include "correlations/separator.h"
#include "separator/forms.h"
#include "separator/form5.h"
#include "shell/core/common.h"
#include "shell/core/datafile.h"
#include "shell/core/numtext.h"
#include "shell/core/report.h"
#include "shell/core/units.h"

namespace separator {

using namespace shell;
namespace cr = correlations;

namespace {

// First three lines of the velocity warning; adviceMessage appends a fourth line that depends on
// the unit branch.
const char* const kVelocityMessage[] = {"Actual velocity exceeds K-factor velocity", "Following suggestions recommended",
                                        "1.  Increase vessel diameter"};
// Same head for the gas residence warning; it differs from the velocity one only in its first
// line.
const char* const kResidenceMessage[] = {"Required gas residence time exceeds actual residence time",
                                         "Following suggestions recommended", "1.  Increase vessel diameter"};

// Joins the three lines with newlines and adds the fourth: the English branch suggests reducing
// the condensate NLL, SI the NLL. There is no trailing newline.
std::string adviceMessage(const char* const (&lines)[3], bool english)
{
    return std::string(lines[0]) + "\n" + lines[1] + "\n" + lines[2] + "\n" +
           (english ? "2.  Reduce condensate NLL level" : "2.  Reduce NLL level");
}

// Describes the window (name, caption, kind and size), then each control with its position, most
// placed inside a frame by .in(). The control names are the keys that calculation, clearing, the
// data file, unit switching and the report use to reach each box.
FormSpec form5Spec()
{
    FormSpec s{"Form5", "Design of Vapour Liquid Horizontal Separator - Rev B", WindowKind::Child, 10095, 8910};
    // h is the height of one-line labels and bh that of text and result boxes, in the same units
    // as every other position here.
    const int h = 255, bh = 285;
    s.controls = {
        label("Label1", "DESIGN OF VAPOUR LIQUID HORIZONTAL SEPARATOR", 240, 180, 5400, h).boldFont(),

        // Frames first: the controls inside them are placed relative to them.
        frame("Frame9", "BASIS OF ADEQUACY CHECK", 120, 600, 4920, 1020),
        frame("Frame1", "PHYSICAL PROPERTIES", 120, 1680, 4920, 2880),
        frame("Frame3", "RESULTS - RESIDENCE TIME AND VOLUME", 120, 4620, 4920, 2160),
        frame("Frame8", "NOZZLE DISTANCES", 120, 6840, 4920, 960),
        frame("Frame7", "CHECK RESULTS", 120, 7860, 4920, 960),
        frame("Frame2", "SEPARATOR DIMENSIONS", 5160, 600, 4815, 3600),
        frame("Frame4", "RESIDENCE TIME CHECK", 5160, 4260, 4815, 1140),
        frame("Frame5", "VELOCITY CHECK", 5160, 5460, 4815, 960),
        frame("Frame6", "NOZZLE DIA", 5160, 6480, 4815, 1620),

        // Basis of the adequacy check
        option("Option1", "Adequacy check based on normal liquid level", 120, 240, 4560, h).in("Frame9"),
        option("Option2", "Adequacy check based on high liquid level", 120, 480, 4560, h).in("Frame9"),
        label("Label64", "", 120, 720, 4560, h).in("Frame9"),

        // Physical properties: description, unit, gas, oil
        label("Label9", "UNIT", 2040, 240, 780, h).in("Frame1").boldFont(),
        label("Label10", "GAS", 2880, 240, 900, h).in("Frame1").boldFont().centered(),
        label("Label11", "OIL", 3840, 240, 900, h).in("Frame1").boldFont().centered(),
        label("Label2", "Mass flow", 120, 540, 1860, h).in("Frame1"),
        label("Label12", "kg/hr", 2040, 540, 780, h).in("Frame1"),
        textBox("gasFlow", "", 2880, 510, 900, bh).in("Frame1"),
        textBox("gasDensity", "", 2880, 840, 900, bh).in("Frame1"),
        textBox("gasViscosity", "", 2880, 1170, 900, bh).in("Frame1"),
        textBox("oilFlow", "", 3840, 510, 900, bh).in("Frame1"),
        textBox("oilDensity", "", 3840, 840, 900, bh).in("Frame1"),
        textBox("oilViscosity", "", 3840, 1170, 900, bh).in("Frame1"),
        textBox("gasDroplet", "", 3840, 1500, 900, bh).in("Frame1"),
        textBox("inletVelocity", "", 3840, 1830, 900, bh).in("Frame1"),
        textBox("outletVelocity", "", 3840, 2160, 900, bh).in("Frame1"),
        textBox("oilVelocity", "", 3840, 2490, 900, bh).in("Frame1"),
        label("Label3", "Density", 120, 870, 1860, h).in("Frame1"),
        label("Label13", "kg/m³", 2040, 870, 780, h).in("Frame1"),
        label("Label4", "Viscosity", 120, 1200, 1860, h).in("Frame1"),
        label("Label14", "cP", 2040, 1200, 780, h).in("Frame1"),
        label("Label5", "Droplet size (oil in gas)", 120, 1530, 1860, h).in("Frame1"),
        label("Label15", "micron", 2040, 1530, 780, h).in("Frame1"),
        label("Label6", "Rho*v^2 (inlet nozzle)", 120, 1860, 1860, h).in("Frame1"),
        label("Label16", "kg/m-s²", 2040, 1860, 780, h).in("Frame1"),
        label("Label7", "Rho*v^2 (outlet nozzle)", 120, 2190, 1860, h).in("Frame1"),
        label("Label17", "kg/m-s²", 2040, 2190, 780, h).in("Frame1"),
        label("Label8", "Velocity (oil outlet)", 120, 2520, 1860, h).in("Frame1"),
        label("Label18", "m/s", 2040, 2520, 780, h).in("Frame1"),

        // Separator dimensions: description, unit, value
        label("Label22", "UNIT", 2880, 240, 660, h).in("Frame2").boldFont(),
        textBox("vesselId", "", 3600, 870, 1095, bh).in("Frame2"),
        textBox("vesselLength", "", 3600, 1200, 1095, bh).in("Frame2"),
        button("Command1", "GPSA K Value", 1380, 495, 1440, 375).in("Frame2"),
        lookupBox("kValue", 3600, 540, 1095, bh).in("Frame2"),
        textBox("hhshutOil", "", 3600, 1950, 1095, bh).in("Frame2"),
        textBox("hlevelOil", "", 3600, 2280, 1095, bh).in("Frame2"),
        textBox("nlevelOil", "", 3600, 2610, 1095, bh).in("Frame2"),
        textBox("llevelOil", "", 3600, 2940, 1095, bh).in("Frame2"),
        textBox("llshutOil", "", 3600, 3270, 1095, bh).in("Frame2"),
        label("Label21", "Design K value", 120, 570, 1200, h).in("Frame2"),
        label("Label32", "m/s", 2880, 570, 660, h).in("Frame2"),
        label("Label19", "Vessel ID", 120, 900, 2640, h).in("Frame2"),
        label("Label30", "mm", 2880, 900, 660, h).in("Frame2"),
        label("Label20", "Vessel length", 120, 1230, 2640, h).in("Frame2"),
        label("Label31", "mm", 2880, 1230, 660, h).in("Frame2"),
        label("Label23", "LEVELS", 120, 1650, 1200, h).in("Frame2").boldFont(),
        label("Label24", "OIL", 3600, 1650, 1095, h).in("Frame2").boldFont().centered(),
        label("Label25", "High level shutdown", 120, 1980, 2640, h).in("Frame2"),
        label("Label33", "mm", 2880, 1980, 660, h).in("Frame2"),
        label("Label26", "High level", 120, 2310, 2640, h).in("Frame2"),
        label("Label34", "mm", 2880, 2310, 660, h).in("Frame2"),
        label("Label27", "Normal level", 120, 2640, 2640, h).in("Frame2"),
        label("Label35", "mm", 2880, 2640, 660, h).in("Frame2"),
        label("Label28", "Low level", 120, 2970, 2640, h).in("Frame2"),
        label("Label36", "mm", 2880, 2970, 660, h).in("Frame2"),
        label("Label29", "Low level shutdown", 120, 3300, 2640, h).in("Frame2"),
        label("Label37", "mm", 2880, 3300, 660, h).in("Frame2"),

        button("Command2", "Calculate", 6480, 120, 1095, 375),
        button("Command3", "Clear", 7680, 120, 1095, 375),
        button("Command4", "Cancel", 8880, 120, 1095, 375),

        // Residence time and volume
        label("Label43", "Residence time, min", 1980, 240, 1560, h).in("Frame3").centered(),
        label("Label44", "Volume,", 3600, 240, 660, h).in("Frame3"),
        label("Label49", "m³", 4260, 240, 540, h).in("Frame3"),
        label("Label38", "Vessel bottom to LLL", 120, 600, 1860, h).in("Frame3"),
        label("Label39", "LLL to NLL", 120, 920, 1860, h).in("Frame3"),
        label("Label40", "NLL to HLL", 120, 1240, 1860, h).in("Frame3"),
        label("Label41", "HLL to HHLL", 120, 1560, 1860, h).in("Frame3"),
        label("Label42", "Bottom to NLL", 120, 1880, 1860, h).in("Frame3"),
        resultBox("restimeOil1", 2160, 570, 1200, bh).in("Frame3"),
        resultBox("volumeOil1", 3600, 570, 1200, bh).in("Frame3"),
        resultBox("restimeOil2", 2160, 890, 1200, bh).in("Frame3"),
        resultBox("volumeOil2", 3600, 890, 1200, bh).in("Frame3"),
        resultBox("restimeOil3", 2160, 1210, 1200, bh).in("Frame3"),
        resultBox("volumeOil3", 3600, 1210, 1200, bh).in("Frame3"),
        resultBox("restimeOil4", 2160, 1530, 1200, bh).in("Frame3"),
        resultBox("volumeOil4", 3600, 1530, 1200, bh).in("Frame3"),
        resultBox("restimeOil5", 2160, 1850, 1200, bh).in("Frame3"),
        resultBox("volumeOil5", 3600, 1850, 1200, bh).in("Frame3"),

        // Residence time check
        label("Label46", "Residence time, min", 2160, 240, 2520, h).in("Frame4").centered(),
        label("Label47", "Available", 2160, 480, 1200, h).in("Frame4").centered(),
        label("Label48", "Required", 3480, 480, 1200, h).in("Frame4").centered(),
        label("Label45", "Oil in gas (NLL to vessel top)", 120, 690, 1980, 420).in("Frame4").multi(),
        resultBox("gasAvail", 2160, 750, 1200, bh).in("Frame4"),
        resultBox("gasReq", 3480, 750, 1200, bh).in("Frame4"),

        // Velocity check
        label("Label50", "K-factor velocity", 120, 270, 1920, h).in("Frame5"),
        resultBox("kVelocity", 2160, 240, 1200, bh).in("Frame5"),
        label("Label52", "m/s", 3480, 270, 660, h).in("Frame5"),
        label("Label51", "Actual gas velocity", 120, 600, 1920, h).in("Frame5"),
        resultBox("calcVelocity", 2160, 570, 1200, bh).in("Frame5"),
        label("Label53", "m/s", 3480, 600, 660, h).in("Frame5"),

        // Nozzle diameters
        label("Label54", "mm", 2160, 240, 1200, h).in("Frame6").centered(),
        label("Label55", "Inlet nozzle", 120, 570, 1920, h).in("Frame6"),
        resultBox("inletDia", 2160, 540, 1200, bh).in("Frame6"),
        label("Label56", "Gas outlet", 120, 900, 1920, h).in("Frame6"),
        resultBox("gasDia", 2160, 870, 1200, bh).in("Frame6"),
        label("Label57", "Oil outlet", 120, 1230, 1920, h).in("Frame6"),
        resultBox("oilDia", 2160, 1200, 1200, bh).in("Frame6"),

        // Nozzle distances
        label("Label60", "Inlet nozzle from tan line", 120, 270, 2520, h).in("Frame8"),
        resultBox("indistance", 2760, 240, 1200, bh).in("Frame8"),
        label("Label62", "mm", 4080, 270, 660, h).in("Frame8"),
        label("Label61", "Gas outlet nozzle from tan line", 120, 600, 2520, h).in("Frame8"),
        resultBox("outdistance", 2760, 570, 1200, bh).in("Frame8"),
        label("Label63", "mm", 4080, 600, 660, h).in("Frame8"),

        // Check results
        label("Label58", "Velocity check", 120, 270, 1800, h).in("Frame7"),
        label("velcheck", "", 1980, 270, 2820, h).in("Frame7").boldFont(),
        label("Label59", "Oil in gas residence time", 120, 600, 1800, h).in("Frame7"),
        label("ogRestime", "", 1980, 600, 2820, h).in("Frame7").boldFont(),
    };
    // Menus are appended after the controls from the shared separator captions; their names, such
    // as CSave and CPrint, are wired in the Form5 constructor.
    append(s.controls, calcMenus(separatorMenuCaptions()));
    // Keyboard order: the first basis option, the inputs in data-file order
    // with the K value button before its box, the buttons, then the results.
    s.tabOrder = {"Option1",      "gasFlow",      "gasDensity",    "gasViscosity",   "oilFlow",
                  "oilDensity",   "oilViscosity", "gasDroplet",    "inletVelocity",  "outletVelocity",
                  "oilVelocity",  "vesselId",     "vesselLength",  "Command1",       "kValue",
                  "hhshutOil",    "hlevelOil",    "nlevelOil",     "llevelOil",      "llshutOil",
                  "Command2",     "Command3",     "Command4",      "restimeOil1",    "volumeOil1",
                  "restimeOil2",  "volumeOil2",   "restimeOil3",   "volumeOil3",     "restimeOil4",
                  "volumeOil4",   "restimeOil5",  "volumeOil5",    "gasAvail",       "gasReq",
                  "kVelocity",    "calcVelocity", "inletDia",      "gasDia",         "oilDia",
                  "indistance",   "outdistance",  "Option2"};
    return s;
}

// All state of this form lives in its controls, so each handler reads and writes them only through
// the Form methods.
class Form5 : public Form {
public:
    explicit Form5(Program& p) : Form(p, form5Spec())
    {
        // Calculate, Clear and Cancel each pass this form to the free functions below; Cancel and
        // the Exit menu do the same thing.
        onClick("Command2", [this] { form5Calculate(*this); });
        onClick("Command3", [this] { form5Clear(*this); });
        onClick("Command4", [this] { returnToMain(*this); });
        onClick("CExit", [this] { returnToMain(*this); });
        // Both unit menus relabel captions from form5Units, with true for SI and false for
        // English. The new Label12 caption is what later selects the calculation branch.
        onClick("CSIUnit", [this] { applyUnitSystem(*this, form5Units(), true); });
        onClick("CEngUnit", [this] { applyUnitSystem(*this, form5Units(), false); });
        // Label64 copies the chosen option's caption. The report prints it as the basis line,
        // while the calculation reads the option state instead.
        onClick("Option1", [this] { setText("Label64", text("Option1")); });
        onClick("Option2", [this] { setText("Label64", text("Option2")); });
        // The K value helper is told whether the form is metric, judged by the mass-flow caption,
        // and gets the vessel length as text.
        onClick("Command1", [this] { openGpsa(program(), text("Label12") == "kg/hr", text("vesselLength")); });
        // Saving and opening share one layout, so its field list fixes the order in which fields
        // are written and read.
        onClick("CSave", [this] { saveDataFile(*this, form5DataFile()); });
        onClick("COpen", [this] { openDataFile(*this, form5DataFile()); });
        onClick("CPrint", [this] { form5Print(*this); });
        // The first option is first in the tab order: it takes the focus when
        // the form opens, which selects it and names the basis.
        onLoad([this] { click("Option1"); });
    }
};

}  // namespace

// Each entry names a unit label with its SI and English captions. Label12 must keep "kg/hr" as its
// SI caption, since form5Calculate and the K value button compare against it exactly.
const std::vector<UnitCaption>& form5Units()
{
    static const std::vector<UnitCaption> table = {
        {"Label12", "kg/hr", "lb/hr"},     {"Label13", "kg/m³", "lb/ft³"},   {"Label14", "cP", "cP"},
        {"Label15", "micron", "micron"},   {"Label16", "kg/m-s²", "lb/ft-s²"}, {"Label17", "kg/m-s²", "lb/ft-s²"},
        {"Label18", "m/s", "ft/s"},        {"Label30", "mm", "in"},          {"Label31", "mm", "in"},
        {"Label32", "m/s", "ft/s"},        {"Label33", "mm", "in"},          {"Label34", "mm", "in"},
        {"Label35", "mm", "in"},           {"Label36", "mm", "in"},          {"Label37", "mm", "in"},
        {"Label49", "m³", "ft³"},          {"Label52", "m/s", "ft/s"},       {"Label53", "m/s", "ft/s"},
        {"Label54", "mm", "in"},           {"Label62", "mm", "in"},          {"Label63", "mm", "in"},
    };
    return table;
}

// Pairs the s04 extension with the eighteen input boxes in a fixed order; results are not stored.
const DataFileLayout& form5DataFile()
{
    static const DataFileLayout layout{"s04",
                                       {"gasFlow", "gasDensity", "gasViscosity", "oilFlow", "oilDensity",
                                        "oilViscosity", "gasDroplet", "inletVelocity", "outletVelocity",
                                        "oilVelocity", "kValue", "vesselId", "vesselLength", "hhshutOil",
                                        "hlevelOil", "nlevelOil", "llevelOil", "llshutOil"},
                                       false,
                                       {}};
    return layout;
}

// Empties only the eighteen input boxes. Results, verdicts and the basis label keep their last
// text until the next calculation.
void form5Clear(Form& f)
{
    for (const char* box : {"gasFlow", "gasDensity", "gasViscosity", "oilFlow", "oilDensity", "oilViscosity",
                            "gasDroplet", "inletVelocity", "outletVelocity", "oilVelocity", "vesselId",
                            "vesselLength", "hhshutOil", "hlevelOil", "nlevelOil", "llevelOil", "llshutOil",
                            "kValue"})
        f.setText(box, "");
}

// Several steps show a result and then read it back with f.num. As a result, bands, residence
// times and the available gas time use the rounded figures, and the velocity check compares shown
// velocities. The residence check compares unrounded times.
void form5Calculate(Form& f)
{
    // The mass-flow unit decides the branch; English works in in, ft, lb.
    const bool english = f.text("Label12") != "kg/hr";
    // Lengths are entered in mm or in; dividing by perLength gives m or ft, so a 2000 mm ID
    // becomes 2 m.
    const Num perLength = english ? UnitFactors::InPerFt : UnitFactors::MetricThousand;  // in/ft or mm/m
    const char* volumePattern = english ? "0.00" : "0.000";
    const Num pi = UnitFactors::Pi5;
    // Option1 selects the NLL basis; anything else, including neither option checked, falls to the
    // HLL basis.
    const bool normalLevel = f.checked("Option1");

    // 1. Full cross-section, m2 [ft2].
    Num area;
    set(area, (pi / 4) * pow(f.num("vesselId") / perLength, 2));

    // 2. Level ratios, 3. segment angles: HHLL, HLL, NLL, LLL.
    Num rHh, rH, rN, rL;
    set(rHh, f.num("hhshutOil") / f.num("vesselId"));
    set(rH, f.num("hlevelOil") / f.num("vesselId"));
    set(rN, f.num("nlevelOil") / f.num("vesselId"));
    set(rL, f.num("llevelOil") / f.num("vesselId"));
    // The ratios are level over vessel ID, so they are unit-free; the angles from them feed
    // segmentFraction in step 5.
    Num thHh, thH, thN, thL;
    set(thHh, cr::segmentAngle(rHh));
    set(thH, cr::segmentAngle(rH));
    set(thN, cr::segmentAngle(rN));
    set(thL, cr::segmentAngle(rL));

    // 4. Diameter and levels in m [ft].
    Num dm, hhm, hm, nm, lm;
    set(dm, f.num("vesselId") / perLength);
    set(hhm, f.num("hhshutOil") / perLength);
    set(hm, f.num("hlevelOil") / perLength);
    set(nm, f.num("nlevelOil") / perLength);
    set(lm, f.num("llevelOil") / perLength);

    // 5. Liquid up to each level: cylinder part plus two 2:1 elliptical
    //    heads; each band is the total less the bands shown below it.
    struct Band {
        // fraction is the liquid share of the cross-section, cylinder the liquid in the straight
        // shell, and head the liquid in one head.
        Num fraction, cylinder, head;
    };
    // Head term (pi/4)(D/2·h² − h³/3): for D 2 and h 1 it gives pi/6 ≈ 0.524, half of a full 2:1
    // head's pi·D³/24. The cylinder term scales area by fraction and by the length converted with
    // perLength.
    auto liquidUpTo = [&](Band& b, Num r, Num theta, Num level) {
        set(b.fraction, cr::segmentFraction(r, theta));
        set(b.cylinder, ((b.fraction * area) * f.num("vesselLength")) / perLength);
        set(b.head, (pi / 4) * ((dm / 2) * pow(level, 2) - pow(level, 3) / 3));
    };
    // These stay in scope after the volumes are shown because normal.fraction and high.fraction
    // set the gas area in step 9.
    Band low, normal, high, highHigh;
    liquidUpTo(low, rL, thL, lm);
    // Only bottom to LLL is shown directly. Each higher band subtracts the shown lower bands, so
    // totals 1.2344 and 3.4567 at "0.000" show 1.234 and 2.223, and the shown bands add to the
    // shown total.
    f.show("volumeOil1", low.cylinder + Num(2) * low.head, volumePattern);
    liquidUpTo(normal, rN, thN, nm);
    f.show("volumeOil2", (normal.cylinder + Num(2) * normal.head) - f.num("volumeOil1"), volumePattern);
    liquidUpTo(high, rH, thH, hm);
    f.show("volumeOil3", ((high.cylinder + Num(2) * high.head) - f.num("volumeOil1")) - f.num("volumeOil2"),
           volumePattern);
    liquidUpTo(highHigh, rHh, thHh, hhm);
    f.show("volumeOil4",
           (((highHigh.cylinder + Num(2) * highHigh.head) - f.num("volumeOil1")) - f.num("volumeOil2")) -
               f.num("volumeOil3"),
           volumePattern);

    // 6. Bottom to NLL from the shown bands.
    f.show("volumeOil5", f.num("volumeOil2") + f.num("volumeOil1"), volumePattern);

    // 7. Residence times of the shown volumes.
    Num oilRate;
    set(oilRate, cr::volumeFlow(f.num("oilFlow"), f.num("oilDensity")));
    // Each band's time is taken from the volume as shown, not as computed.
    f.show("restimeOil1", cr::residenceTime(f.num("volumeOil1"), oilRate), "0.00");
    f.show("restimeOil2", cr::residenceTime(f.num("volumeOil2"), oilRate), "0.00");
    f.show("restimeOil3", cr::residenceTime(f.num("volumeOil3"), oilRate), "0.00");
    f.show("restimeOil4", cr::residenceTime(f.num("volumeOil4"), oilRate), "0.00");
    // The bottom-to-NLL time uses the shown cumulative volume, itself the sum of two shown bands.
    f.show("restimeOil5", cr::residenceTime(f.num("volumeOil5"), oilRate), "0.00");

    // 8. Gas flow and K-factor velocity.
    Num gasRate;
    set(gasRate, f.num("gasFlow") / f.num("gasDensity"));
    // Shown to three decimals; the velocity check below compares this shown figure, not the
    // unrounded one.
    f.show("kVelocity", cr::soudersBrown(f.num("kValue"), f.num("oilDensity"), f.num("gasDensity")), "0.000");

    // 9. Actual gas velocity above the basis level.
    Num gasVelocity;
    // Gas flows through the cross-section above the liquid at the basis level, with the hourly
    // rate divided by 3600. 7200 per hour, area 3.1416 and liquid fraction 0.5 give
    // 7200/(3600·1.5708) ≈ 1.273.
    if (normalLevel)
        set(gasVelocity, gasRate / ((Num(3600) * area) * (Num(1) - normal.fraction)));
    else
        set(gasVelocity, gasRate / ((Num(3600) * area) * (Num(1) - high.fraction)));
    f.show("calcVelocity", gasVelocity, "0.000");

    // 10. Velocity check on the shown values.
    if (when(f.num("kVelocity") < f.num("calcVelocity"))) {
        // Warning with the branch's fourth line; the verdict label is set in both outcomes.
        f.message(adviceMessage(kVelocityMessage, english));
        f.setText("velcheck", "Actual velocity exceeds K velocity");
    } else {
        // Equal velocities pass, since only a strictly greater actual velocity fails.
        f.setText("velcheck", "OK");
    }

    // 11. Nozzles from the momentum limits; the oil outlet from its velocity.
    Num totalMass, totalRate, inletRate, gasRatePerSecond, mixDensity, inletVel, outletVel;
    set(totalMass, f.num("oilFlow") + f.num("gasFlow"));
    set(totalRate, gasRate + oilRate);
    set(inletRate, totalRate / 3600);
    set(gasRatePerSecond, gasRate / 3600);
    set(mixDensity, totalMass / totalRate);
    set(inletVel, cr::momentumVelocity(f.num("inletVelocity"), mixDensity));
    set(outletVel, cr::momentumVelocity(f.num("outletVelocity"), f.num("gasDensity")));

    // One branch-dependent pattern serves both distance boxes.
    const char* distancePattern = cr::nozzleDistancePattern(english);
    // Writes one nozzle distance from a diameter. Only the inlet and gas outlet get distances; the
    // oil outlet gets a diameter only.
    auto distance = [&](const char* box, Num dn) {
        // Written as the plain sum first, then reformatted from that text.
        f.setFull(box, cr::nozzleDistance(dn, english));
        f.reformat(box, distancePattern);
    };
    // Inlet sizing uses the gas-plus-oil volume per second at the momentum-limited velocity for
    // the mixture density. The gas outlet uses gas alone with the outlet limit and the gas
    // density.
    Num inletDn, gasDn, oilDn;
    set(inletDn, cr::nozzleDiameter(inletRate, inletVel, english));
    // The distance uses the raw diameter, while the box gets nozzleText's text of it. Step 13
    // later reads the diameter boxes, not inletDn or gasDn.
    distance("indistance", inletDn);
    f.setText("inletDia", cr::nozzleText(inletDn, english));
    set(gasDn, cr::nozzleDiameter(gasRatePerSecond, outletVel, english));
    distance("outdistance", gasDn);
    f.setText("gasDia", cr::nozzleText(gasDn, english));
    set(oilDn, cr::nozzleDiameter(oilRate / 3600, f.num("oilVelocity"), english));
    // The oil outlet is sized from the oil rate per second and the entered outlet velocity
    // directly, with no momentum limit.
    f.setText("oilDia", cr::nozzleText(oilDn, english));

    // 12. Settling of an oil droplet in the gas, m/s in both branches.
    const cr::Settling settling = cr::dropletSettling(f.num("gasDroplet"), f.num("oilDensity"),
                                                      f.num("gasDensity"), f.num("gasViscosity"), english);
    // Step 14 multiplies vT by 1000 and 60, treating it as m/s in both branches.
    const Num vT = settling.terminalVelocity;

    // 13. Time the gas takes along the vessel (shown nozzles and velocity).
    Num available;
    // The available time is the usable length over the shown gas velocity, in minutes: the length
    // less a fixed allowance and both shown nozzle diameters, converted to m or ft. For example,
    // 6000 − 300 − 200 − 150 = 5350 mm, and 5.35 m at 1.273 m/s gives about 0.070 min.
    if (!english)
        set(available, ((((f.num("vesselLength") - 300) - f.num("inletDia") - f.num("gasDia")) / 1000) / 60) /
                           f.num("calcVelocity"));
    else
        set(available, ((((f.num("vesselLength") - 11.81) - f.num("inletDia") - f.num("gasDia")) / 12) / 60) /
                           f.num("calcVelocity"));

    // 14. Time the droplet takes to fall from the top to the basis level.
    const Num basis = normalLevel ? f.num("nlevelOil") : f.num("hlevelOil");
    // The fall height runs from the vessel top down to the oil NLL with Option1, otherwise down to
    // the HLL.
    Num required;
    // The height in mm over vT in mm/s, divided by 60, gives minutes; the English branch first
    // converts inches to mm. For example, 2000 − 1000 mm at 0.1 m/s gives 1000/(100·60) ≈ 0.167
    // min.
    if (!english)
        set(required, (f.num("vesselId") - basis) / ((vT * 1000) * 60));
    else
        set(required, ((f.num("vesselId") - basis) * UnitFactors::MmPerIn) / ((vT * 1000) * 60));

    // 15. Residence check on the unrounded times.
    if (when(required > available)) {
        // Equal times pass; only a required time strictly above the available one warns.
        f.message(adviceMessage(kResidenceMessage, english));
        f.setText("ogRestime", "Required residence time exceeds actual");
    } else {
        f.setText("ogRestime", "OK");
    }

    // 16.
    f.show("gasAvail", available, "0.000");
    f.show("gasReq", required, "0.000");
}

ReportStyle form5ReportStyle()
{
    return ReportStyle{};  // Arial 9, standard grid and banners, date line at y 15400
}

// Writes the body as fixed rows 250 apart, from y 1000 to y 11000, using tab columns 10, 30, 50,
// 75, 100 and 125. Each value is a control's current text, so the report repeats what the form
// shows, including results left from before any later edit.
void form5ReportRows(Form& f, Sheet& s)
{
    // One print statement per row, ending its line.
    auto row = [&s](double y) -> Sheet& { return s.at(0, y); };
    // Each row statement pairs its chain with end() through the comma operator, closing the line.
    auto end = [&s] { s.newLine(); };
    auto t = [&f](const char* control) { return f.text(control); };

    row(1000).tab(10).text("PHYSICAL PROPERTIES"), end();
    // The basis line is Label64, so it names whichever option was last clicked; loading clicks
    // Option1.
    row(1250).tab(10).text("Basis of adequacy check").tab(50).text(t("Label64")), end();
    row(1500).tab(10).text("Description").tab(30).text("Unit").tab(50).text("Gas").tab(75).text("Oil"), end();
    row(1750).tab(10).text("Mass Flow").tab(30).text(t("Label12")).tab(50).text(t("gasFlow")).tab(75).text(
        t("oilFlow")),
        end();
    row(2000).tab(10).text("Density").tab(30).text(t("Label13")).tab(50).text(t("gasDensity")).tab(75).text(
        t("oilDensity")),
        end();
    row(2250).tab(10).text("Viscosity").tab(30).text(t("Label14")).tab(50).text(t("gasViscosity")).tab(75).text(
        t("oilViscosity")),
        end();
    row(2500).tab(10).text("DESIGN DATA"), end();
    row(2750).tab(10).text("Description").tab(30).text("Unit").tab(50).text("Value").tab(75).text("Description")
        .tab(100).text("Unit").tab(125).text("Value"),
        end();
    row(3000).tab(10).text("Droplet (oil/gas)").tab(30).text(t("Label15")).tab(50).text(t("gasDroplet")).tab(75)
        .text("Rho*v^2(inlet)").tab(100).text(t("Label16")).tab(125).text(t("inletVelocity")),
        end();
    row(3250).tab(10).text("Design K value").tab(30).text(t("Label32")).tab(50).text(t("kValue")).tab(75)
        .text("Rho*v^2 (outlet)").tab(100).text(t("Label17")).tab(125).text(t("outletVelocity")),
        end();
    row(3500).tab(75).text("Velocity (oil)").tab(100).text(t("Label18")).tab(125).text(t("oilVelocity")), end();
    row(3750).tab(10).text("SEPARATOR DATA"), end();
    row(4000).tab(10).text("Description").tab(30).text("Unit").tab(50).text("Vessel").tab(75).text("Oil level"),
        end();
    row(4250).tab(10).text("Vessel ID").tab(30).text(t("Label30")).tab(50).text(t("vesselId")), end();
    row(4500).tab(10).text("Vessel length").tab(30).text(t("Label31")).tab(50).text(t("vesselLength")), end();
    row(4750).tab(10).text("HL shutdown").tab(30).text(t("Label33")).tab(75).text(t("hhshutOil")), end();
    row(5000).tab(10).text("High level").tab(30).text(t("Label34")).tab(75).text(t("hlevelOil")), end();
    row(5250).tab(10).text("Normal level").tab(30).text(t("Label35")).tab(75).text(t("nlevelOil")), end();
    row(5500).tab(10).text("Low level").tab(30).text(t("Label36")).tab(75).text(t("llevelOil")), end();
    row(5750).tab(10).text("LL shutdown").tab(30).text(t("Label37")).tab(75).text(t("llshutOil")), end();
    row(6000).tab(30).text(kForm5ResultsBanner), end();
    row(6250).tab(10).text("RESIDENCE TIME & VOLUME"), end();
    row(6500).tab(30).text("Residence Time, min").tab(75).text("Liquid Volume,").zone().text(t("Label49")), end();
    row(6750).tab(30).text("Oil").tab(75).text("Oil"), end();
    const char* bands[] = {"Bottom to LLL", "LLL to NLL", "NLL to HLL", "HLL to HHLL", "Bottom to NLL"};
    // Five band rows at y 7000 to 8000 pair bands[k] with restimeOilN and volumeOilN, where N is
    // k+1; the next fixed row starts at 8250.
    for (int k = 0; k < 5; ++k) {
        const std::string n = std::to_string(k + 1);
        row(7000 + 250.0 * k).tab(10).text(bands[k]).tab(30).text(t(("restimeOil" + n).c_str())).tab(75).text(
            t(("volumeOil" + n).c_str())),
            end();
    }
    row(8250).tab(10).text("RESIDENCE TIME CHECK, min").tab(100).text("VELOCITY CHECK,").zone().text(t("Label52")),
        end();
    row(8500).tab(50).text("Available").tab(75).text("Required").tab(100).text("K-velocity").tab(125).text("Actual"),
        end();
    // One row carries both the residence values and the velocity values, under the headers of the
    // two rows above.
    row(8750).tab(10).text("Oil in gas (NLL to vessel top)").tab(50).text(t("gasAvail")).tab(75).text(t("gasReq"))
        .tab(100).text(t("kVelocity")).tab(125).text(t("calcVelocity")),
        end();
    row(9000).tab(10).text("NOZZLE DIAMETER,").zone().text(t("Label54")), end();
    row(9250).tab(10).text("Inlet nozzle").tab(30).text(t("inletDia")).tab(50).text("Gas outlet").tab(75).text(
        t("gasDia")),
        end();
    row(9500).tab(10).text("Oil outlet").tab(30).text(t("oilDia")), end();
    row(9750).tab(10).text("NOZZLE DISTANCES,").zone().text(t("Label62")), end();
    row(10000).tab(10).text("Inlet nozzle from tan line").tab(75).text(t("indistance")), end();
    row(10250).tab(10).text("Gas outlet nozzle from tan line").tab(75).text(t("outdistance")), end();
    row(10500).tab(10).text("CHECK RESULTS"), end();
    row(10750).tab(10).text("Velocity check").tab(50).text(t("velcheck")), end();
    row(11000).tab(10).text("Oil in gas residence time").tab(50).text(t("ogRestime")), end();
}

// Combines the shared style, a title line and a callback that fills the body from this form's
// controls.
void form5Print(Form& f)
{
    printReport(
        f, form5ReportStyle(),
        titleLine(30, "DESIGN OF HORIZONTAL VAPOUR LIQUID SEPARATOR"),
        [&f](Sheet& s) { form5ReportRows(f, s); });
}

// Factory for this form; the returned Form owns its handlers.
std::unique_ptr<Form> makeForm5(Program& program) { return std::make_unique<Form5>(program); }

}  // namespace separator
