// Horizontal three-phase separator with a weir that is not flooded (Form3):
// the oil spills over the weir into the oil side; the gas flows above the
// weir crest, and the oil NLL stays below it.
#include "separator/internal.h"
#include "separator/three_phase.h"
#include "shell/core/units.h"

namespace separator {

using namespace shell;
using namespace threephase;

// Builds the Form3 layout once, on first call, in a function-local static set up by an immediately
// invoked lambda, so every caller gets the same Design by reference.
const Design& threephase::nonfloodedWeirDesign()
{
    static const Design d = [] {
        Design x;
        x.name = "Form3";
        x.caption = "Horizontal Three Phase Non-Flooded weir - Rev B";
        x.width = 10215;
        x.height = 8955;
        x.title = "DESIGN OF THREE PHASE NON-FLOODED WEIR SEPARATOR";
        x.titleRect = {600, 120, 4935, 255};
        x.buttonLeft = {5760, 6960, 8040, 8880};
        x.buttonWidth = {1095, 975, 735, 1215};
        x.buttonTop = 0;
        x.frames = {Rect{120, 480, 5415, 3495},  Rect{5640, 480, 4455, 3495}, Rect{120, 4080, 4575, 2175},
                    Rect{5640, 4080, 4455, 1455}, Rect{4800, 6360, 3255, 855}, Rect{8160, 5640, 1935, 1575},
                    Rect{720, 7320, 7935, 1455},  Rect{120, 6360, 4575, 855}, Rect{}};
        // Rows close enough for the levels and the bands to fit their frames.
        x.bandPitch = 270;
        x.label21 = "micron";
        x.dim3Caption = "Weir distance water side";
        x.dim3Box = "weir";
        x.dim4Caption = "Weir height";
        x.dim4Box = "weirHeight";
        x.levelsCaption = "LEVELS";
        x.bandRows = {"Vessel bottom to LLL", "LLL to NLL", "NLL to HLL", "HLL to HHLL", "Bottom to NLL"};
        x.checkRows = {"Oil in gas (weir top to vessel top)", "Water in oil (NIL to weir top)",
                       "Oil in water (vessel bottom to NIL)"};
        x.checkCaptions = {"Velocity check", "Oil in gas residence time", "Water in oil residence time",
                           "Oil in water residence time"};
        x.lengthBox = "weir";
        x.picture = "ThreePhNfw";
        x.menus = separatorMenuCaptions();
        x.ext = "s02";
        x.reportTitle = "DESIGN OF HORIZONTAL THREE PHASE NON-FLOODED WEIR SEPARATOR";
        x.reportDim3 = "Weir distance";
        x.reportDim4 = "Weir height";
        x.reportBands = {"Bottom to LLL", "LLL to NLL", "NLL to HLL", "HLL to HHLL", "Bottom to NLL"};
        x.bandColumns = {30, 50, 75, 100};
        x.reportCheckRows = {"Oil in gas (weir top to vessel top)", "Water in oil (NIL to weir top)",
                             "Oil in water (bottom to NIL)"};
        return x;
    }();
    return d;
}

// Fills the water and oil band volumes, the residence times, the gas velocity, the nozzles and the
// three settling checks from the form's boxes. Values written earlier with f.show are read back
// with f.num in later steps, so the order of the show calls matters.
void nonfloodedWeirCalculate(Form& f)
{
    Branch b;
    // Nothing is computed unless chooseBranch fills b. It supplies the unit divisor u, the english
    // flag and the volume display pattern used below.
    if (!chooseBranch(f, b)) return;
    const Num pi = UnitFactors::Pi5;

    // Level geometry of the weir crest and the levels.
    const Level weirCrest = level(f, "weirHeight", b);
    const Level wHh = level(f, "hhshutWater", b), wH = level(f, "hlevelWater", b);
    const Level wN = level(f, "nlevelWater", b), wL = level(f, "llevelWater", b);
    const Level oHh = level(f, "hhshutOil", b), oH = level(f, "hlevelOil", b);
    const Level oN = level(f, "nlevelOil", b), oL = level(f, "llevelOil", b);
    Num dia, area;
    set(dia, f.num("vesselId") / b.u);
    set(area, (pi / 4) * pow(dia, 2));

    // Liquid up to a level on one side of the weir: the cylinder over the
    // side's length plus one head, each a step of its own.
    struct Parts {
        Num fraction, cylinder, head;
    };
    // Returns the parts rather than their sum, because the crest and water-NLL parts are used
    // again, separately, in the water-in-oil time further down.
    auto waterSide = [&](const Level& l) {
        Parts p;
        set(p.fraction, fractionBelow(l));
        set(p.cylinder, ((p.fraction * area) * f.num("weir")) / b.u);
        set(p.head, headVolume(dia, l.h));
        return p;
    };
    // The oil-side cylinder runs over vesselLength minus the water-side weir distance, and only
    // the summed volume is returned.
    auto oilSide = [&](const Level& l) {
        Parts p;
        set(p.fraction, fractionBelow(l));
        set(p.cylinder, ((p.fraction * area) * (f.num("vesselLength") - f.num("weir"))) / b.u);
        set(p.head, headVolume(dia, l.h));
        return p.cylinder + p.head;
    };

    const Parts waterLll = waterSide(wL);
    // Bands are stacked: each later band is the cumulative volume up to its level minus the bands
    // already shown. Example: cumulative volumes 2, 5, 9 and 10 up to LLL, NLL, HLL and HHLL give
    // bands 2, 3, 4 and 1.
    f.show("volumeWater1", waterLll.cylinder + waterLll.head, b.volumePattern);
    const Parts waterNll = waterSide(wN);
    f.show("volumeWater2", (waterNll.cylinder + waterNll.head) - f.num("volumeWater1"), b.volumePattern);
    const Parts waterHll = waterSide(wH);
    f.show("volumeWater3", ((waterHll.cylinder + waterHll.head) - f.num("volumeWater1")) - f.num("volumeWater2"),
           b.volumePattern);
    const Parts waterHhll = waterSide(wHh);
    f.show("volumeWater4",
           (((waterHhll.cylinder + waterHhll.head) - f.num("volumeWater1")) - f.num("volumeWater2")) -
               f.num("volumeWater3"),
           b.volumePattern);
    // volumeWater5 is the cumulative bottom-to-NLL volume, 5 in the example above, not a band.
    f.show("volumeWater5", waterNll.cylinder + waterNll.head, b.volumePattern);

    const Parts crest = waterSide(weirCrest);
    // The crest's area fraction is the share of the cross-section below the weir top; the gas
    // flows through the rest.
    const Num areaFractionWeir = crest.fraction;
    Num waterWeirVolume;
    set(waterWeirVolume, crest.cylinder + crest.head);

    f.show("volumeOil1", oilSide(oL), b.volumePattern);
    // The oil NLL must lie below the crest; otherwise a message is raised and volumeOil2 is not
    // written.
    if (when(f.num("nlevelOil") > f.num("weirHeight")))
        f.message("NLL can't be set above weir height - check data");
    else
        f.show("volumeOil2", oilSide(oN) - f.num("volumeOil1"), b.volumePattern);
    f.show("volumeOil3", (oilSide(oH) - f.num("volumeOil1")) - f.num("volumeOil2"), b.volumePattern);
    f.show("volumeOil4", ((oilSide(oHh) - f.num("volumeOil1")) - f.num("volumeOil2")) - f.num("volumeOil3"),
           b.volumePattern);
    // The bottom-to-NLL oil volume is the sum of the first two oil bands.
    f.show("volumeOil5", f.num("volumeOil1") + f.num("volumeOil2"), b.volumePattern);

    // Residence times of the shown bands.
    Num oilRate, waterRate, gasRate;
    set(oilRate, f.num("oilFlow") / f.num("oilDensity"));
    residenceTimes(f, "Oil", oilRate);
    set(waterRate, f.num("waterFlow") / f.num("waterDensity"));
    residenceTimes(f, "Water", waterRate);
    set(gasRate, f.num("gasFlow") / f.num("gasDensity"));
    set(waterRate, f.num("waterFlow") / f.num("waterDensity"));
    set(oilRate, f.num("oilFlow") / f.num("oilDensity"));

    // K-factor and actual gas velocity above the weir crest.
    f.show("kVelocity", pow((f.num("oilDensity") - f.num("gasDensity")) / f.num("gasDensity"), 0.5) * f.num("kValue"),
           "0.000");
    // The hourly gas volume rate over the gas area above the crest, divided by 3600 to give a
    // per-second value. Example: gasRate 7200, area 2 and crest fraction 0.6 give 7200 / (3600 × 2
    // × 0.4) = 2.5.
    f.show("calcVelocity", gasRate / ((Num(3600) * area) * (Num(1) - areaFractionWeir)), "0.000");
    velocityCheck(f, velocityMessage("2.  Reduce weir height"));

    // Flows are passed in the order gas, water, oil.
    nozzles(f, b, Flows{gasRate, waterRate, oilRate});

    // Settling and residence checks; the water in oil settles from the weir
    // crest down to the NIL.
    const Settling v = settling(f, b, true);
    Times t;
    // The allowance is 5.91 with English units and 150 otherwise, the same length in inches and in
    // millimetres. It is subtracted, together with the inlet diameter, from the water-side weir
    // distance.
    const double allowance = b.english ? 5.91 : 150;
    set(t.gasAvail, ((((f.num("weir") - allowance) - f.num("inletDia")) / b.u) / 60) / f.num("calcVelocity"));
    set(t.gasReq, requiredTime(f.num("vesselId") - f.num("weirHeight"), v.gas, b));
    // Required gas time uses the height above the crest (vesselId minus weirHeight). Available
    // time is the reduced weir distance, scaled by b.u and divided by 60, over calcVelocity.
    residenceCheck(f, t.gasReq, t.gasAvail,
                   joinLines({"Required gas residence time exceeds actual residence time",
                              "Following suggestions recommended", "1.  Increase vessel diameter",
                              "2.  Reduce weir height", "3.  Increase water side weir distance"}),
                   "ogRestime");
    set(t.waterAvail, (((waterWeirVolume - waterNll.cylinder) - waterNll.head) * 60) / oilRate);
    set(t.waterReq, requiredTime(f.num("weirHeight") - f.num("nlevelWater"), v.waterInOil, b));
    // Available water-in-oil time is the water-side volume between the water NLL and the weir
    // crest, times 60, over the oil rate. The required time settles over weirHeight minus
    // nlevelWater.
    residenceCheck(f, t.waterReq, t.waterAvail, waterInOilMessage(true), "woRestime");
    set(t.oilAvail, f.num("restimeWater5"));
    set(t.oilReq, requiredTime(f.num("nlevelWater"), v.oilInWater, b));
    // Oil in water settles from the water NLL down to the bottom. Its available time is whatever
    // restimeWater5 holds at this point.
    residenceCheck(f, t.oilReq, t.oilAvail, oilInWaterMessage(), "owRestime");
    showTimes(f, t);
}

// The Form3 factory: a generic three-phase form driven by this file's Design and calculation
// handler.
std::unique_ptr<Form> makeForm3(Program& program)
{
    return std::make_unique<ThreePhaseForm>(program, nonfloodedWeirDesign(), &nonfloodedWeirCalculate);
}

}  // namespace separator
