// Horizontal knock-out drum rated by the API 521 drag-coefficient method:
// the form, its rating, its .s08 data file and its report sheet.
#include "separator/ko_drum.h"

#include <string>
#include <vector>

#include "correlations/separator.h"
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

constexpr Rgb kRed{255, 0, 0};  // title and frame captions

// Printed by form9ReportRows as the divider between the input echo and the results section of the
// report.
constexpr const char* kResultsBanner = "====================    R E S U L T S    =====================";

// Builds the KO drum form. User inputs are text boxes and computed outputs are result boxes. The
// control names are the keys that form9Calculate, form9Units, form9DataFile, form9Clear and
// form9ReportRows all use, so renaming a control means changing each of them. Label61 starts
// blank; an option click fills it with that option's caption.
FormSpec form9Spec()
{
    FormSpec s{"Form9", "Design of KO Drum as per API 521 - Rev B", WindowKind::Child, 10095, 8640};
    // h is the label height and bh the box height, shared by every row. Rows inside Frame1 sit 315
    // apart.
    const int h = 255, bh = 285;
    s.controls = {
        label("Label1", "DESIGN OF KO DRUM AS PER API 521", 240, 120, 5400, h).boldFont().fg(kRed),
        button("Calculate", "Calculate", 6480, 60, 1095, 375),
        button("Clear", "Clear", 7680, 60, 1095, 375),
        button("Cancel", "Cancel", 8880, 60, 1095, 375),

        frame("Frame8", "BASIS OF ADEQUACY CHECK", 120, 540, 9855, 780).fg(kRed),
        frame("Frame1", "PHYSICAL PROPERTIES", 120, 1380, 4920, 3000).fg(kRed),
        frame("Frame3", "RESULTS - RESIDENCE TIME AND VOLUME", 120, 4440, 4920, 2280).fg(kRed),
        frame("Frame7", "NOZZLE DISTANCES", 120, 6780, 4920, 960).fg(kRed),
        frame("Frame2", "SEPARATOR DIMENSIONS", 5160, 1380, 4815, 3000).fg(kRed),
        frame("Frame4", "VESSEL LENGTH CHECK", 5160, 4440, 4815, 1560).fg(kRed),
        frame("Frame5", "NOZZLE DIA", 5160, 6060, 4815, 1680).fg(kRed),
        frame("Frame6", "CHECK RESULTS", 120, 7800, 9855, 720).fg(kRed),

        // Basis of the length check.
        option("Option1", "Adequacy check based on high high liquid level", 120, 240, 4680, h).in("Frame8"),
        option("Option2", "Adequacy check based on high liquid level", 4920, 240, 4680, h).in("Frame8"),
        option("Option3", "Adequacy check based on normal liquid level", 120, 480, 4680, h).in("Frame8"),
        label("Label61", "", 4920, 480, 4800, h).in("Frame8"),

        // Physical properties: caption, unit, gas, oil (rows 315 apart).
        label("Label2", "UNIT", 2040, 240, 780, h).in("Frame1").boldFont(),
        label("Label3", "GAS", 2880, 240, 900, h).in("Frame1").boldFont().centered(),
        label("Label4", "OIL", 3840, 240, 900, h).in("Frame1").boldFont().centered(),
        label("Label5", "Mass flow", 120, 540, 1860, h).in("Frame1"),
        label("Label12", "kg/h", 2040, 540, 780, h).in("Frame1"),
        textBox("gasFlow", "", 2880, 510, 900, bh).in("Frame1"),
        textBox("oilFlow", "", 3840, 510, 900, bh).in("Frame1"),
        label("Label6", "Density", 120, 855, 1860, h).in("Frame1"),
        label("Label13", "kg/m³", 2040, 855, 780, h).in("Frame1"),
        textBox("gasDensity", "", 2880, 825, 900, bh).in("Frame1"),
        textBox("oilDensity", "", 3840, 825, 900, bh).in("Frame1"),
        label("Label7", "Viscosity (Note 1)", 120, 1170, 1860, h).in("Frame1"),
        label("Label14", "cP", 2040, 1170, 780, h).in("Frame1"),
        textBox("gasViscosity", "", 2880, 1140, 900, bh).in("Frame1"),
        textBox("oilViscosity", "", 3840, 1140, 900, bh).in("Frame1"),
        label("Label8", "Droplet size", 120, 1485, 1860, h).in("Frame1"),
        label("Label15", "micron", 2040, 1485, 780, h).in("Frame1"),
        textBox("gasDroplet", "", 3840, 1455, 900, bh).in("Frame1"),
        label("Label9", "Rho*v² (inlet nozzle)", 120, 1800, 1860, h).in("Frame1"),
        label("Label16", "kg/(m-s²)", 2040, 1800, 780, h).in("Frame1"),
        textBox("inletVelocity", "", 3840, 1770, 900, bh).in("Frame1"),
        label("Label10", "Rho*v² (gas outlet)", 120, 2115, 1860, h).in("Frame1"),
        label("Label17", "kg/(m-s²)", 2040, 2115, 780, h).in("Frame1"),
        textBox("outletVelocity", "", 3840, 2085, 900, bh).in("Frame1"),
        label("Label11", "Velocity (oil outlet)", 120, 2430, 1860, h).in("Frame1"),
        label("Label18", "m/s", 2040, 2430, 780, h).in("Frame1"),
        textBox("oilVelocity", "", 3840, 2400, 900, bh).in("Frame1"),
        label("Label56", "Note 1:  Value of oil viscosity is not required for this calculation", 120, 2700, 4680,
              h)
            .in("Frame1"),

        // Separator dimensions: caption, unit, box.
        label("Label19", "Vessel ID", 120, 390, 2640, h).in("Frame2"),
        label("Label28", "mm", 2880, 390, 660, h).in("Frame2"),
        textBox("vesselId", "", 3600, 360, 1095, bh).in("Frame2"),
        label("Label20", "Vessel length", 120, 690, 2640, h).in("Frame2"),
        label("Label29", "mm", 2880, 690, 660, h).in("Frame2"),
        textBox("vesselLength", "", 3600, 660, 1095, bh).in("Frame2"),
        label("Label21", "LEVELS", 120, 1020, 1200, h).in("Frame2").boldFont(),
        label("Label22", "OIL", 3600, 1020, 1095, h).in("Frame2").boldFont().centered(),
        label("Label23", "High level shutdown", 120, 1320, 2640, h).in("Frame2"),
        label("Label30", "mm", 2880, 1320, 660, h).in("Frame2"),
        textBox("hhshutOil", "", 3600, 1290, 1095, bh).in("Frame2"),
        label("Label24", "High level", 120, 1620, 2640, h).in("Frame2"),
        label("Label31", "mm", 2880, 1620, 660, h).in("Frame2"),
        textBox("hlevelOil", "", 3600, 1590, 1095, bh).in("Frame2"),
        label("Label25", "Normal level", 120, 1920, 2640, h).in("Frame2"),
        label("Label32", "mm", 2880, 1920, 660, h).in("Frame2"),
        textBox("nlevelOil", "", 3600, 1890, 1095, bh).in("Frame2"),
        label("Label26", "Low level", 120, 2220, 2640, h).in("Frame2"),
        label("Label33", "mm", 2880, 2220, 660, h).in("Frame2"),
        textBox("llevelOil", "", 3600, 2190, 1095, bh).in("Frame2"),
        label("Label27", "Low level shutdown", 120, 2520, 2640, h).in("Frame2"),
        label("Label34", "mm", 2880, 2520, 660, h).in("Frame2"),
        textBox("llshutOil", "", 3600, 2490, 1095, bh).in("Frame2"),

        // Residence time and volume of the five bands.
        label("Label35", "Residence time,  min", 1980, 240, 1560, h).in("Frame3").centered(),
        label("Label36", "Volume,", 3600, 240, 660, h).in("Frame3"),
        label("Label43", "m³", 4260, 240, 540, h).in("Frame3"),
        label("Label37", "Vessel bottom to LLL", 120, 570, 1980, h).in("Frame3"),
        resultBox("restimeOil1", 2160, 540, 1200, bh).in("Frame3"),
        resultBox("volumeOil1", 3600, 540, 1200, bh).in("Frame3"),
        label("Label38", "LLL to NLL", 120, 855, 1980, h).in("Frame3"),
        resultBox("restimeOil2", 2160, 825, 1200, bh).in("Frame3"),
        resultBox("volumeOil2", 3600, 825, 1200, bh).in("Frame3"),
        label("Label39", "NLL to HLL", 120, 1140, 1980, h).in("Frame3"),
        resultBox("restimeOil3", 2160, 1110, 1200, bh).in("Frame3"),
        resultBox("volumeOil3", 3600, 1110, 1200, bh).in("Frame3"),
        label("Label40", "HLL to HHLL", 120, 1425, 1980, h).in("Frame3"),
        resultBox("restimeOil4", 2160, 1395, 1200, bh).in("Frame3"),
        resultBox("volumeOil4", 3600, 1395, 1200, bh).in("Frame3"),
        label("Label41", "NLL to HHLL (Note 1)", 120, 1710, 1980, h).in("Frame3"),
        resultBox("restimeOil5", 2160, 1680, 1200, bh).in("Frame3"),
        resultBox("volumeOil5", 3600, 1680, 1200, bh).in("Frame3"),
        label("Label42", "Note 1: API 521 recommends residence time 20 to 30 mins", 120, 1995, 4680, h).in("Frame3"),

        // Nozzle distances.
        label("Label57", "Inlet nozzle from tan line", 120, 270, 2520, h).in("Frame7"),
        resultBox("indistance", 2760, 240, 1200, bh).in("Frame7"),
        label("Label59", "mm", 4080, 270, 660, h).in("Frame7"),
        label("Label58", "Gas outlet nozzle from tan line", 120, 600, 2520, h).in("Frame7"),
        resultBox("outdistance", 2760, 570, 1200, bh).in("Frame7"),
        label("Label60", "mm", 4080, 600, 660, h).in("Frame7"),

        // Vessel length check.
        label("Label54", "Reynolds' number, C(Re)2", 120, 300, 2520, h).in("Frame4"),
        resultBox("renNo", 2760, 270, 1200, bh).in("Frame4"),
        label("Label55", "Drag coefficient, C", 120, 600, 2520, h).in("Frame4"),
        resultBox("dragCoef", 2760, 570, 1200, bh).in("Frame4"),
        label("Label44", "Available length", 120, 900, 2520, h).in("Frame4"),
        resultBox("avlLength", 2760, 870, 1200, bh).in("Frame4"),
        label("Label46", "mm", 4080, 900, 660, h).in("Frame4"),
        label("Label45", "Required length", 120, 1200, 2520, h).in("Frame4"),
        resultBox("reqLength", 2760, 1170, 1200, bh).in("Frame4"),
        label("Label53", "mm", 4080, 1200, 660, h).in("Frame4"),

        // Nozzle diameters.
        label("Label47", "mm", 2160, 240, 1200, h).in("Frame5").centered(),
        label("Label48", "Inlet nozzle", 120, 570, 1920, h).in("Frame5"),
        resultBox("inletDia", 2160, 540, 1200, bh).in("Frame5"),
        label("Label49", "Gas outlet", 120, 900, 1920, h).in("Frame5"),
        resultBox("gasDia", 2160, 870, 1200, bh).in("Frame5"),
        label("Label50", "Oil outlet", 120, 1230, 1920, h).in("Frame5"),
        resultBox("oilDia", 2160, 1200, 1200, bh).in("Frame5"),

        // Check results.
        label("Label51", "Length check:", 120, 330, 1800, h).in("Frame6"),
        label("Label52", "", 1980, 330, 7680, h).in("Frame6").boldFont(),
    };
    // Appends the shared calculation menus, with only the unit menu's caption replaced by "Unit ".
    CalcMenuCaptions menus = separatorMenuCaptions();
    menus.unitMenu = "Unit ";
    append(s.controls, calcMenus(menus));
    // Keyboard order: the first basis option, the inputs, the buttons, the
    // results frame by frame, then the other two options.
    s.tabOrder = {"Option1",     "gasFlow",     "gasDensity",   "gasViscosity", "oilFlow",      "oilDensity",
                  "oilViscosity", "gasDroplet", "inletVelocity", "outletVelocity", "oilVelocity", "vesselId",
                  "vesselLength", "hhshutOil",  "hlevelOil",    "nlevelOil",    "llevelOil",    "llshutOil",
                  "Calculate",   "Clear",       "Cancel",       "restimeOil1",  "volumeOil1",   "restimeOil2",
                  "volumeOil2",  "restimeOil3", "volumeOil3",   "restimeOil4",  "volumeOil4",   "restimeOil5",
                  "volumeOil5",  "renNo",       "dragCoef",     "avlLength",    "reqLength",    "inletDia",
                  "gasDia",      "oilDia",      "indistance",   "outdistance",  "Option2",      "Option3"};
    return s;
}

// The KO drum form. Its constructor connects the buttons and menu items to the free functions in
// this file. Each option click copies that option's caption into Label61, and the report prints
// Label61 as the basis of the check.
class Form9 : public Form {
public:
    explicit Form9(Program& p) : Form(p, form9Spec())
    {
        onClick("Calculate", [this] { form9Calculate(*this); });
        onClick("Clear", [this] { form9Clear(*this); });
        onClick("Cancel", [this] { returnToMain(*this); });
        onClick("CExit", [this] { returnToMain(*this); });
        // Switching units rewrites the captions listed in form9Units. form9Calculate reads those
        // captions: an empty Label12 stops it, and Label28 picks SI or English.
        onClick("CSIUnit", [this] { applyUnitSystem(*this, form9Units(), true); });
        onClick("CEngUnit", [this] { applyUnitSystem(*this, form9Units(), false); });
        // The option names are string literals with static storage, so the captured pointers stay
        // valid for every later click.
        for (const char* option : {"Option1", "Option2", "Option3"})
            onClick(option, [this, option] { setText("Label61", text(option)); });
        // Saving and opening go through the same layout, so both use one field order.
        onClick("CSave", [this] { saveDataFile(*this, form9DataFile()); });
        onClick("COpen", [this] { openDataFile(*this, form9DataFile()); });
        onClick("CPrint", [this] { form9Print(*this); });
        // The first option is first in the tab order: it takes the focus when
        // the form opens, which selects it.
        onLoad([this] { click("Option1"); });
    }
};

}  // namespace

// Each entry holds a control name, its SI caption and its English caption. Label14 and Label15
// read the same in both systems. The Label28 entry matters most: any caption other than "mm" makes
// form9Calculate take the English branch.
const std::vector<UnitCaption>& form9Units()
{
    static const std::vector<UnitCaption> table = {
        {"Label12", "kg/h", "lb/h"},   {"Label13", "kg/m³", "lb/ft³"},         {"Label14", "cP", "cP"},
        {"Label15", "micron", "micron"}, {"Label16", "kg/(m-s²)", "lb/(ft-s²)"}, {"Label17", "kg/(m-s²)", "lb/(ft-s²)"},
        {"Label18", "m/s", "ft/s"},    {"Label28", "mm", "in"},                {"Label29", "mm", "in"},
        {"Label30", "mm", "in"},       {"Label31", "mm", "in"},                {"Label32", "mm", "in"},
        {"Label33", "mm", "in"},       {"Label34", "mm", "in"},                {"Label43", "m³", "ft³"},
        {"Label46", "mm", "in"},       {"Label47", "mm", "in"},                {"Label53", "mm", "in"},
        {"Label59", "mm", "in"},       {"Label60", "mm", "in"},
    };
    return table;
}

// Describes the .s08 file as the 17 input boxes in a fixed order. No result box is listed, so
// after opening a file the user must press Calculate to see results. The order here is the file
// format, so changing it breaks files written earlier.
const DataFileLayout& form9DataFile()
{
    static const DataFileLayout layout{"s08",
                                       {"gasFlow", "gasDensity", "gasViscosity", "oilFlow", "oilDensity",
                                        "oilViscosity", "gasDroplet", "inletVelocity", "outletVelocity",
                                        "oilVelocity", "vesselId", "vesselLength", "hhshutOil", "hlevelOil",
                                        "nlevelOil", "llevelOil", "llshutOil"},
                                       false,
                                       {}};
    return layout;
}

// Blanks the same 17 inputs. Result boxes, Label52 and Label61 keep their current text until the
// next Calculate or option click.
void form9Clear(Form& f)
{
    for (const char* box : {"gasFlow", "gasDensity", "gasViscosity", "oilFlow", "oilDensity", "oilViscosity",
                            "inletVelocity", "outletVelocity", "oilVelocity", "gasDroplet", "vesselId",
                            "vesselLength", "hhshutOil", "hlevelOil", "nlevelOil", "llevelOil", "llshutOil"})
        f.setText(box, "");
}

// Rates the drum in steps A to J. The order matters because later steps read values back as text
// through f.num: the volumes, C(Re)2, C, the nozzle texts and the two lengths. Those values are
// therefore rounded to their display patterns before they are used again. Moving a step ahead of
// the box it reads would use stale text.
void form9Calculate(Form& f)
{
    // Entry: an empty mass-flow caption stops the rating; the vessel-ID
    // caption picks the branch.
    if (f.text("Label12").empty()) {
        // The message shows and nothing is computed, so every result box keeps its earlier text.
        f.message("Select proper unit before calculation");
        return;
    }
    const Num pi = UnitFactors::Pi5;
    // The branch is chosen by caption text alone. "mm" means SI, and anything else means English.
    const bool english = f.text("Label28") != "mm";
    // Divides entered lengths to get m or ft, as the trailing note says. Every length below goes
    // through k before it meets a flow or velocity.
    const Num k = english ? UnitFactors::InPerFt : UnitFactors::MetricThousand;  // in/ft or mm/m
    // The same factor is used the other way: it multiplies m or ft results back into mm or in for
    // display.
    const Num m = k;                                                             // ft to in, m to mm
    const char* volumePattern = english ? "0.00" : "0.000";
    // Added to each computed nozzle diameter to give its distance from the tan line: 150 mm in SI,
    // 6 in English.
    const Num distanceAllowance = english ? 6 : 150;
    const char* distancePattern = english ? "0.00" : "0.0";
    // The constant differs by branch because densities and the droplet diameter enter in different
    // units in each system.
    const Num cre2Factor = english ? 95000000.0 : 13000000.0;  // API 521 C(Re)2 constant
    const Num g = english ? UnitFactors::GravityEngB : UnitFactors::GravitySi;
    // Taken off the vessel length before the nozzle diameters when the available length is worked
    // out: 300 mm in SI, 11.81 in English.
    const Num lengthAllowance = english ? 11.81 : 300.0;

    // A. Geometry: section, level ratios, segment angles, lengths in m [ft].
    Num vesselArea;
    set(vesselArea, (pi / 4) * pow(f.num("vesselId") / k, 2));
    // Each level is taken as a fraction of the ID. For example, a normal level of 600 mm in a 2000
    // mm ID gives rN = 0.3.
    Num rHh, rH, rN, rL;
    set(rHh, f.num("hhshutOil") / f.num("vesselId"));
    set(rH, f.num("hlevelOil") / f.num("vesselId"));
    set(rN, f.num("nlevelOil") / f.num("vesselId"));
    set(rL, f.num("llevelOil") / f.num("vesselId"));
    // Each angle goes with its ratio into segmentFraction inside upTo.
    Num thHh, thH, thN, thL;
    set(thHh, cr::segmentAngle(rHh));
    set(thH, cr::segmentAngle(rH));
    set(thN, cr::segmentAngle(rN));
    set(thL, cr::segmentAngle(rL));
    // The diameter and level heights in m or ft, for the head volume term.
    Num d, hHh, hH, hN, hL;
    set(d, f.num("vesselId") / k);
    set(hHh, f.num("hhshutOil") / k);
    set(hH, f.num("hlevelOil") / k);
    set(hN, f.num("nlevelOil") / k);
    set(hL, f.num("llevelOil") / k);

    // B. Oil up to each level: the shell plus two 2:1 elliptical heads; each
    //    band is that less the bands shown below it.
    Num fHh, fH, fN, fL, cylinderVolume, headVolume;
    // Works out the oil volume below one level. It stores the liquid area fraction in the caller's
    // variable, because step G reuses fHh, fH or fN. The shell part is fraction·area·length/k.
    // Each 2:1 head adds π/4·(d/2·h² − h³/3), and two heads are counted. The lambda overwrites the
    // shared cylinderVolume and headVolume on each call.
    auto upTo = [&](Num& fraction, Num r, Num theta, Num level) {
        set(fraction, cr::segmentFraction(r, theta));
        set(cylinderVolume, ((fraction * vesselArea) * f.num("vesselLength")) / k);
        set(headVolume, (pi / 4) * ((d / 2) * pow(level, 2) - pow(level, 3) / 3));
        return cylinderVolume + Num(2) * headVolume;
    };
    // The levels are done from low to high, so each band can subtract the bands already shown
    // below it.
    const Num vLow = upTo(fL, rL, thL, hL);
    f.show("volumeOil1", vLow, volumePattern);
    const Num vNormal = upTo(fN, rN, thN, hN);
    // The subtraction uses the rounded text of volumeOil1, not vLow. For example, in SI a vLow of
    // 1.2346 shows as 1.235, and that 1.235 is what gets subtracted.
    f.show("volumeOil2", vNormal - f.num("volumeOil1"), volumePattern);
    const Num vHigh = upTo(fH, rH, thH, hH);
    f.show("volumeOil3", (vHigh - f.num("volumeOil1")) - f.num("volumeOil2"), volumePattern);
    const Num vHighHigh = upTo(fHh, rHh, thHh, hHh);
    f.show("volumeOil4", ((vHighHigh - f.num("volumeOil1")) - f.num("volumeOil2")) - f.num("volumeOil3"),
           volumePattern);
    // The NLL to HHLL band is the sum of the two shown bands above the normal level, so it matches
    // its caption.
    f.show("volumeOil5", f.num("volumeOil4") + f.num("volumeOil3"), volumePattern);

    // C. Residence times of the shown volumes, minutes.
    Num oilVolumeFlow;
    set(oilVolumeFlow, cr::volumeFlow(f.num("oilFlow"), f.num("oilDensity")));
    // Each residence time divides a shown band volume by the oil volume flow from cr::volumeFlow,
    // and the results show in minutes to two decimals.
    f.show("restimeOil1", cr::residenceTime(f.num("volumeOil1"), oilVolumeFlow), "0.00");
    f.show("restimeOil2", cr::residenceTime(f.num("volumeOil2"), oilVolumeFlow), "0.00");
    f.show("restimeOil3", cr::residenceTime(f.num("volumeOil3"), oilVolumeFlow), "0.00");
    f.show("restimeOil4", cr::residenceTime(f.num("volumeOil4"), oilVolumeFlow), "0.00");
    f.show("restimeOil5", cr::residenceTime(f.num("volumeOil5"), oilVolumeFlow), "0.00");

    // D. Flows, mixture density and the velocities at the momentum limits.
    Num gasVolumeFlow, totalMassFlow, mixtureVolumeFlow, mixtureDensity, inletNozzleVelocity, gasNozzleVelocity;
    set(gasVolumeFlow, f.num("gasFlow") / f.num("gasDensity"));
    set(oilVolumeFlow, f.num("oilFlow") / f.num("oilDensity"));
    set(totalMassFlow, f.num("oilFlow") + f.num("gasFlow"));
    set(mixtureVolumeFlow, gasVolumeFlow + oilVolumeFlow);
    set(mixtureDensity, totalMassFlow / mixtureVolumeFlow);
    set(inletNozzleVelocity, pow(f.num("inletVelocity") / mixtureDensity, 0.5));
    set(gasNozzleVelocity, pow(f.num("outletVelocity") / f.num("gasDensity"), 0.5));

    // E. Nozzle diameters; a distance is the computed diameter plus the
    //    allowance, written in full and then fixed to its decimals.
    auto distance = [&](const char* box, Num dn) {
        // The full value is written first and then reshown to distancePattern from its own text.
        // The box ends up holding the rounded figure.
        f.setFull(box, dn + distanceAllowance);
        f.showFixed(box, f.num(box), distancePattern);
    };
    // Each diameter is √(4Q/(πv)) times m, with Q as an hourly volume divided by 3600. The inlet
    // velocity is √(inlet ρv² / mixture density) and the gas outlet velocity is √(outlet ρv² / gas
    // density). For example, a ρv² of 6000 with a mixture density of 60 gives 10 m/s.
    Num inletNozzleDia, gasNozzleDia, oilNozzleDia;
    set(inletNozzleDia, pow((((mixtureVolumeFlow / 3600) / inletNozzleVelocity) * 4) / pi, 0.5) * m);
    // The distance uses the unrounded computed diameter, while the diameter box gets the text from
    // nozzleText.
    distance("indistance", inletNozzleDia);
    // Step H reads inletDia back through f.num, so the length check uses whatever number this text
    // holds, not inletNozzleDia.
    f.setText("inletDia", cr::nozzleText(inletNozzleDia, english));
    set(gasNozzleDia, pow((((gasVolumeFlow / 3600) / gasNozzleVelocity) * 4) / pi, 0.5) * m);
    distance("outdistance", gasNozzleDia);
    f.setText("gasDia", cr::nozzleText(gasNozzleDia, english));
    set(oilNozzleDia, pow((((oilVolumeFlow / 3600) / f.num("oilVelocity")) * 4) / pi, 0.5) * m);
    // The oil outlet uses the entered oilVelocity directly and has no tan-line distance.
    f.setText("oilDia", cr::nozzleText(oilNozzleDia, english));

    // F. C(Re)2 of the droplet (viscosity in cP), the drag coefficient of
    //    the API 521 curve in ln C(Re)2, and the settling velocity; C(Re)2
    //    and C are read back from their boxes.
    const Num rhoG = f.num("gasDensity");
    const Num rhoL = f.num("oilDensity");
    // Gas viscosity is used in cP as entered in both unit systems. It is squared in the C(Re)2
    // denominator.
    const Num mu = f.num("gasViscosity");
    Num dropletDia, logCRe2, terminalVelocity;
    set(dropletDia, f.num("gasDroplet") / 1000000);
    // The droplet size is entered in microns. Dividing by 1,000,000 gives m, and the English
    // branch turns that into ft so it matches g and the densities.
    if (english) set(dropletDia, dropletDia / UnitFactors::MPerFt);
    // C(Re)2 = factor·ρg·(ρl − ρg)·D³/μ². Its text is read straight back for the logarithm, so C
    // is computed from the value held in renNo.
    f.setFull("renNo", (((cre2Factor * rhoG) * (rhoL - rhoG)) * pow(dropletDia, 3)) / pow(mu, 2));
    set(logCRe2, log(f.num("renNo")));
    // C is a curve in x = ln C(Re)2, with terms in x^−0.5, x^−1 and x^−1.5. It needs x > 0, which
    // means C(Re)2 above 1. The settling velocity then uses this C as read back from dragCoef.
    f.setFull("dragCoef",
              ((Num(-34.8312) + Num(352.3078) / pow(logCRe2, 0.5)) - Num(1195.63) / logCRe2) +
                  Num(1385.236) / pow(logCRe2, 1.5));
    set(terminalVelocity,
        Num(1.15) * pow(((g * dropletDia) * (rhoL - rhoG)) / (rhoG * f.num("dragCoef")), 0.5));

    // G. Fall through the vapour space above the basis level and the length
    //    the gas travels meanwhile.
    Num vapourHeight, fallTime, vapourArea, gasVelocity;
    // The basis level and its liquid fraction from step B come from the checked option. Option1
    // uses the high-high shutdown level, Option2 the high level and Option3 the normal level.
    Num basis, basisFraction;
    // The vapour-space values are set only when one of the three options is checked. Form9's
    // onLoad clicks Option1 so that one normally is.
    bool haveBasis = true;
    if (f.checked("Option1")) {
        basis = f.num("hhshutOil");
        basisFraction = fHh;
    } else if (f.checked("Option2")) {
        basis = f.num("hlevelOil");
        basisFraction = fH;
    } else if (f.checked("Option3")) {
        basis = f.num("nlevelOil");
        basisFraction = fN;
    } else {
        haveBasis = false;
    }
    // The droplet falls through the vapour height, ID minus basis, at the settling velocity. The
    // gas flows through the area above the liquid. For example, a 2 m ID with a 1.2 m basis gives
    // 0.8 m; at 0.2 m/s the fall takes 4 s.
    if (haveBasis) {
        set(vapourHeight, (f.num("vesselId") - basis) / k);
        set(fallTime, vapourHeight / terminalVelocity);
        set(vapourArea, vesselArea * (Num(1) - basisFraction));
    }
    set(gasVelocity, (gasVolumeFlow / vapourArea) / 3600);
    // The required length is the distance the gas covers during the fall. For example, 1.5 m/s for
    // 4 s is 6 m, shown as 6000 mm in SI.
    f.setFull("reqLength", (gasVelocity * fallTime) * m);

    // H. Length between the nozzles as shown.
    f.setFull("avlLength", ((f.num("vesselLength") - lengthAllowance) - f.num("inletDia")) - f.num("gasDia"));

    // I. Display formats, from whatever text each box holds now.
    f.reformat("renNo", "0");
    // The available length is the vessel length less lengthAllowance and the two shown nozzle
    // diameters. Here each box is reformatted from its current text: dragCoef to two decimals, and
    // reqLength and avlLength to whole numbers.
    f.reformat("dragCoef", "0.00");
    f.reformat("reqLength", "0");
    f.reformat("avlLength", "0");

    // J. Length check on the shown whole numbers; equal lengths fail.
    if (when(f.num("avlLength") <= f.num("reqLength"))) {
        // This branch runs when the shown whole-number available length is at or below the
        // required one. For example, 5400 against 5400 fails, while 5401 against 5400 passes.
        f.message("Required length exceeds available length\nFollowing suggestions recommended\n"
                  "1.  Increase vessel diameter\n2.  Reduce HHLL level\n3.  Increase vessel length");
        // Label52 keeps the verdict after the message closes, and the report prints it on its last
        // row.
        f.setText("Label52", "Required length exceeds available length");
    } else {
        f.setText("Label52", "OK");
    }
}

// The title sits at tab 30 of the first report line.
void form9ReportTitle(Sheet& s) { s.tab(30).text("         DESIGN OF KO DRUM USING API RP 521 METHOD"); }

// Prints the form as report rows. Each value is the current text of a control, including the unit
// captions, so the report follows the chosen unit system and shows results only as Calculate last
// left them. Rows step by 250 in print position. The columns sit at tabs 10, 30, 50, 75, 100 and
// 125.
void form9ReportRows(Form& f, Sheet& s)
{
    // Every row is a statement that keeps its print position: the next row's
    // first column, when left of it, starts one line further down.
    auto t = [&f](const char* control) { return f.text(control); };

    s.at(1000).tab(10).text("PHYSICAL PROPERTIES");
    // The basis line prints Label61, which an option click fills. Before any option is clicked it
    // prints empty.
    s.at(1250).tab(10).text("Basis of adequacy check").tab(50).text(t("Label61"));
    s.at(1500).tab(10).text("Description").tab(30).text("Unit").tab(50).text("Gas").tab(75).text("Oil");
    // The unit column takes the Frame1 captions, so a unit switch changes the units in the report
    // too.
    s.at(1750).tab(10).text("Mass Flow").tab(30).text(t("Label12")).tab(50).text(t("gasFlow")).tab(75).text(
        t("oilFlow"));
    s.at(2000).tab(10).text("Density").tab(30).text(t("Label13")).tab(50).text(t("gasDensity")).tab(75).text(
        t("oilDensity"));
    s.at(2250).tab(10).text("Viscosity").tab(30).text(t("Label14")).tab(50).text(t("gasViscosity")).tab(75).text(
        t("oilViscosity"));
    s.at(2500).tab(10).text("DESIGN DATA");
    // The design data section has two column groups: description, unit and value at tabs 10, 30
    // and 50, then again at tabs 75, 100 and 125.
    s.at(2750).tab(10).text("Description").tab(30).text("Unit").tab(50).text("Value").tab(75).text("Description")
        .tab(100).text("Unit").tab(125).text("Value");
    s.at(3000).tab(10).text("Droplet (oil/gas)").tab(30).text(t("Label15")).tab(50).text(t("gasDroplet")).tab(75)
        .text("Rho*v²(inlet)").tab(100).text(t("Label16")).tab(125).text(t("inletVelocity"));
    s.at(3250).tab(10).text("Rho*v²(outlet)").tab(30).text(t("Label17")).tab(50).text(t("outletVelocity")).tab(75)
        .text("Velocity (oil)").tab(100).text(t("Label18")).tab(125).text(t("oilVelocity"));
    s.at(3500).tab(10).text("SEPARATOR DATA");
    s.at(3750).tab(10).text("Description").tab(30).text("Unit").tab(50).text("Vessel").tab(75).text("Oil level");
    s.at(4000).tab(10).text("Vessel ID").tab(30).text(t("Label28")).tab(50).text(t("vesselId"));
    s.at(4250).tab(10).text("Vessel length").tab(30).text(t("Label29")).tab(50).text(t("vesselLength"));
    // Level values go in the tab 75 "Oil level" column. Vessel ID and length go in the tab 50
    // "Vessel" column.
    s.at(4500).tab(10).text("HL shutdown").tab(30).text(t("Label30")).tab(75).text(t("hhshutOil"));
    s.at(4750).tab(10).text("High level").tab(30).text(t("Label31")).tab(75).text(t("hlevelOil"));
    s.at(5000).tab(10).text("Normal level").tab(30).text(t("Label32")).tab(75).text(t("nlevelOil"));
    s.at(5250).tab(10).text("Low level").tab(30).text(t("Label33")).tab(75).text(t("llevelOil"));
    s.at(5500).tab(10).text("LL shutdown").tab(30).text(t("Label34")).tab(75).text(t("llshutOil"));

    // The results banner starts the output half of the report.
    s.at(5750).tab(30).text(kResultsBanner);
    s.at(6000).tab(10).text("RESIDENCE TIME & VOLUME");
    // Label43's volume unit follows "Liquid Volume," with no tab between them.
    s.at(6250).tab(30).text("Residence Time, min").tab(75).text("Liquid Volume,").text(t("Label43"));
    s.at(6500).tab(30).text("Oil").tab(75).text("Oil");
    // The band captions are in the same order as restimeOil1..5 and volumeOil1..5.
    const char* bands[] = {"Bottom to LLL", "LLL to NLL", "NLL to HLL", "HLL to HHLL", "NLL to HHLL"};
    for (int b = 0; b < 5; ++b) {
        const std::string n = std::to_string(b + 1);
        // The position is 6750 + 250·b, so the five bands print at 6750 through 7750. The next
        // fixed row, at 8000, keeps the same spacing.
        s.at(6750 + 250.0 * b).tab(10).text(bands[b]).tab(30).text(t(("restimeOil" + n).c_str())).tab(75).text(
            t(("volumeOil" + n).c_str()));
    }
    s.at(8000).tab(10).text("VESSEL LENGTH CHECK");
    s.at(8250).tab(10).text("Description").tab(50).text("Unit").tab(75).text("Value");
    // C(Re)2 and C have no unit, so the unit column stays blank on these two rows.
    s.at(8500).tab(10).text("Reynolds' number C(Re)2").tab(75).text(t("renNo"));
    s.at(8750).tab(10).text("Drag coefficient, C").tab(75).text(t("dragCoef"));
    s.at(9000).tab(10).text("Available length").tab(50).text(t("Label46")).tab(75).text(t("avlLength"));
    s.at(9250).tab(10).text("Required length").tab(50).text(t("Label53")).tab(75).text(t("reqLength"));
    // The nozzle heading carries the Label47 caption (mm or in) at tab 50, and the diameters print
    // in that same column.
    s.at(9500).tab(10).text("NOZZLE DIAMETER,").tab(50).text(t("Label47"));
    s.at(9750).tab(10).text("Inlet nozzle").tab(50).text(t("inletDia"));
    s.at(10000).tab(10).text("Gas outlet").tab(50).text(t("gasDia"));
    s.at(10250).tab(10).text("Oil outlet").tab(50).text(t("oilDia"));
    // The Label59 unit follows the heading directly, with no tab.
    s.at(10500).tab(10).text("NOZZLE DISTANCES,").text(t("Label59"));
    s.at(10750).tab(10).text("Inlet nozzle from tan line").tab(75).text(t("indistance"));
    s.at(11000).tab(10).text("Gas outlet nozzle from tan line").tab(75).text(t("outdistance"));
    s.at(11250).tab(10).text("CHECK RESULTS");
    // The verdict text is whatever Label52 holds: "OK", the exceeded-length message, or empty
    // before any Calculate.
    s.at(11500).tab(10).text("Length check").tab(50).text(t("Label52"));
}

// Prints with the default style, the fixed title and the rows above. It reads the form's current
// text, so it prints whatever the boxes show now.
void form9Print(Form& f)
{
    printReport(f, ReportStyle{}, form9ReportTitle, [&f](Sheet& s) { form9ReportRows(f, s); });
}

// Each call builds a new Form9 with its handlers already wired.
std::unique_ptr<Form> makeForm9(Program& program) { return std::make_unique<Form9>(program); }

}  // namespace separator
