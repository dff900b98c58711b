// Horizontal three-phase separator with a water boot (Form4): the oil lies
// in the vessel over its whole length with both heads, the water collects
// in a vertical boot with a 2:1 bottom head; water levels are measured
// from the boot tangent line.
#include "separator/internal.h"
#include "separator/three_phase.h"
#include "shell/core/units.h"

namespace separator {

using namespace shell;
using namespace threephase;

// Built once by the immediately invoked lambda; every call returns the same Design. It holds the
// captions, the geometry and the report text that ThreePhaseForm uses to build Form4.
const Design& threephase::bootDesign()
{
    static const Design d = [] {
        Design x;
        x.name = "Form4";
        x.caption = "Design of Three Phase Separator With Boot - Rev B";
        x.width = 10185;
        x.height = 9975;
        x.title = "DESIGN OF THREE PHASE SEPARATOR WITH BOOT";
        x.titleRect = {1200, 0, 4215, 255};
        x.buttonLeft = {5640, 6960, 8040, 8880};
        x.buttonWidth = {1215, 975, 735, 1215};
        // Nine frame rectangles in a fixed order that the generic three-phase form lays out by
        // position.
        x.frames = {Rect{120, 1560, 5415, 3255}, Rect{5640, 1320, 4455, 3495}, Rect{120, 4920, 4575, 2415},
                    Rect{5640, 5160, 4455, 1455}, Rect{4800, 7440, 3255, 855},  Rect{8160, 6720, 1935, 1575},
                    Rect{720, 8400, 7935, 1455},  Rect{120, 7440, 4575, 855},  Rect{120, 360, 5415, 1095}};
        x.basisOptions = true;
        x.option1 = "Adequacy based on normal liquid level";
        x.option2 = "Adequacy based on high liquid level";
        x.label21 = "micron";
        x.dim3Caption = "Boot ID";
        x.dim3Box = "bootId";
        x.dim4Caption = "Boot height";
        x.dim4Box = "bootHeight";
        x.levelsCaption = "LEVELS (Water levels from boot T/L)";
        x.bandRows = {"Bottom to LLL", "LLL to NLL", "NLL to HLL", "HLL to HHLL", "Bottom to NLL"};
        x.checkRows = {"Oil in gas (NLL to vessel top)", "Water in oil (bottom to NLL)", "Oil in water (boot section)"};
        x.checkCaptions = {"Velocity check", "Oil in gas residence time", "Water in oil residence time",
                           "Oil in water residence time"};
        x.lengthBox = "vesselLength";
        x.picture = "boot";
        x.menus = separatorMenuCaptions();
        // Data files of this form use the "s03" extension.
        x.ext = "s03";
        x.reportTitle = "DESIGN OF HORIZONTAL THREE PHASE SEPARATOR WITH BOOT";
        x.reportDim3 = "Boot diameter";
        x.reportDim4 = "Boot height";
        x.reportBands = {"Bottom to LLL", "LLL to NLL", "NLL to HLL", "HLL to HHLL", "Bottom to NLL"};
        x.bandColumns = {30, 50, 75, 100};
        x.reportCheckRows = {"Oil in gas (NLL to vessel top)", "Water in oil (bottom to NLL)",
                             "Oil in water (bottom to NIL)"};
        return x;
    }();
    return d;
}

// Sizes the volumes in fixed order, then residence times, gas velocity, nozzles and the settling
// checks. Later steps read back boxes written earlier, such as volumeOil1, calcVelocity, inletDia
// and restimeWater5. If chooseBranch fails, nothing is written.
void bootCalculate(Form& f)
{
    Branch b;
    if (!chooseBranch(f, b)) return;
    const Num pi = UnitFactors::Pi5;
    const bool normalLevel = f.checked("Option1");

    // Level geometry of the oil levels; heights of all levels.
    const Level oHh = level(f, "hhshutOil", b), oH = level(f, "hlevelOil", b);
    const Level oN = level(f, "nlevelOil", b), oL = level(f, "llevelOil", b);
    const Level wHh = level(f, "hhshutWater", b), wH = level(f, "hlevelWater", b);
    const Level wN = level(f, "nlevelWater", b), wL = level(f, "llevelWater", b);
    Num dia, bootDia, area, bootArea, bootHead;
    set(dia, f.num("vesselId") / b.u);
    set(bootDia, f.num("bootId") / b.u);
    set(area, (pi / 4) * pow(dia, 2));
    set(bootArea, (pi / 4) * pow(bootDia, 2));
    // Full 2:1 head of the boot, pi d^3 / 24 from the radius.
    set(bootHead, (pi / 3) * pow(f.num("bootId") / (b.english ? 24.0 : 2000.0), 3));

    // Water in the boot up to a level above its tangent line.
    auto water = [&](const Level& l) {
        Num v;
        set(v, bootHead + bootArea * l.h);
        return v;
    };
    // Each band is a cumulative volume less the bands below it as shown. Because those are read
    // back rounded, the bands add up to the rounded cumulative. volumeWater5 is the cumulative
    // volume to NLL.
    f.show("volumeWater1", water(wL), b.volumePattern);
    f.show("volumeWater2", water(wN) - f.num("volumeWater1"), b.volumePattern);
    f.show("volumeWater3", (water(wH) - f.num("volumeWater1")) - f.num("volumeWater2"), b.volumePattern);
    f.show("volumeWater4", ((water(wHh) - f.num("volumeWater1")) - f.num("volumeWater2")) - f.num("volumeWater3"),
           b.volumePattern);
    f.show("volumeWater5", water(wN), b.volumePattern);

    // Oil in the vessel: cylinder over the whole length and both heads.
    Num fractionNll, fractionHll;
    // Oil volume below a level: the wetted fraction of the circle times the section area and the
    // length, divided by b.u, plus two heads. The fraction at NLL or HLL is kept for the gas
    // velocity.
    auto oil = [&](const Level& l, Num* fractionOut) {
        Num fraction, cylinder, head;
        set(fraction, fractionBelow(l));
        if (fractionOut) *fractionOut = fraction;
        set(cylinder, ((fraction * area) * f.num("vesselLength")) / b.u);
        set(head, headVolume(dia, l.h));
        return cylinder + Num(2) * head;
    };
    f.show("volumeOil1", oil(oL, nullptr), b.volumePattern);
    f.show("volumeOil2", oil(oN, &fractionNll) - f.num("volumeOil1"), b.volumePattern);
    f.show("volumeOil3", (oil(oH, &fractionHll) - f.num("volumeOil1")) - f.num("volumeOil2"), b.volumePattern);
    f.show("volumeOil4", ((oil(oHh, nullptr) - f.num("volumeOil1")) - f.num("volumeOil2")) - f.num("volumeOil3"),
           b.volumePattern);
    // Bottom to NLL, summed from the two rounded bands shown.
    f.show("volumeOil5", f.num("volumeOil1") + f.num("volumeOil2"), b.volumePattern);
    Num oilToHll;
    set(oilToHll,
        roundedAs((f.num("volumeOil1") + f.num("volumeOil2")) + f.num("volumeOil3"), b.volumePattern));

    // Residence times of the shown bands.
    Num oilRate, waterRate, gasRate;
    set(oilRate, f.num("oilFlow") / f.num("oilDensity"));
    residenceTimes(f, "Oil", oilRate);
    set(waterRate, f.num("waterFlow") / f.num("waterDensity"));
    residenceTimes(f, "Water", waterRate);
    set(gasRate, f.num("gasFlow") / f.num("gasDensity"));
    set(waterRate, f.num("waterFlow") / f.num("waterDensity"));
    set(oilRate, f.num("oilFlow") / f.num("oilDensity"));

    // K-factor and actual gas velocity above the basis level.
    f.show("kVelocity", f.num("kValue") * pow((f.num("oilDensity") - f.num("gasDensity")) / f.num("gasDensity"), 0.5),
           "0.000");
    // Gas flows through the part of the section above the basis level, so its velocity is the gas
    // volume rate over 3600 x area x (1 - fraction).
    const Num fraction = normalLevel ? fractionNll : fractionHll;
    f.show("calcVelocity", gasRate / ((Num(3600) * area) * (Num(1) - fraction)), "0.000");
    const char* reduceNll = b.english ? "2.  Reduce condensate NLL level" : "2.  Reduce NLL level";
    velocityCheck(f, velocityMessage(reduceNll));

    nozzles(f, b, Flows{gasRate, waterRate, oilRate});

    // Settling and residence checks on the basis level.
    const Settling v = settling(f, b, true);
    Times t;
    // A length allowance of 300 mm, or 11.81 in, is taken off with the two nozzle diameters. The
    // effective length over the velocity, with the division by 60, gives the available gas time.
    const double allowance = b.english ? 11.81 : 300;
    set(t.gasAvail, (((((f.num("vesselLength") - allowance) - f.num("inletDia")) - f.num("gasDia")) / b.u) / 60) /
                        f.num("calcVelocity"));
    const Num basisLevel = normalLevel ? f.num("nlevelOil") : f.num("hlevelOil");
    set(t.gasReq, requiredTime(f.num("vesselId") - basisLevel, v.gas, b));
    residenceCheck(f, t.gasReq, t.gasAvail,
                   joinLines({"Required gas residence time exceeds actual residence time",
                              "Following suggestions recommended", "1.  Increase vessel diameter", reduceNll}),
                   "ogRestime");
    const bool normalAgain = f.checked("Option1");
    // The basis option is read again here. The normal-level basis takes the shown volume to NLL,
    // and the high-level basis the rounded volume to HLL.
    const Num oilVolume = normalAgain ? f.num("volumeOil5") : oilToHll;
    set(t.waterAvail, (oilVolume * 60) / oilRate);
    set(t.waterReq, requiredTime(normalAgain ? f.num("nlevelOil") : f.num("hlevelOil"), v.waterInOil, b));
    residenceCheck(f, t.waterReq, t.waterAvail, waterInOilMessage(b.english), "woRestime");
    set(t.oilAvail, f.num("restimeWater5"));
    set(t.oilReq, requiredTime(f.num("nlevelWater"), v.oilInWater, b));
    residenceCheck(f, t.oilReq, t.oilAvail, oilInWaterMessage(), "owRestime");
    showTimes(f, t);
}

// Pairs the boot design with bootCalculate in the generic three-phase form.
std::unique_ptr<Form> makeForm4(Program& program)
{
    return std::make_unique<ThreePhaseForm>(program, bootDesign(), &bootCalculate);
}

}  // namespace separator
