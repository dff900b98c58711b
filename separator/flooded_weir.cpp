// Horizontal three-phase separator with a flooded weir (Form1): the water
// compartment lies on the inlet side of the weir, the oil compartment
// beyond it, and the oil NLL stands above the weir crest.
#include "separator/internal.h"
#include "separator/three_phase.h"
#include "shell/core/units.h"

namespace separator {

using namespace shell;
using namespace threephase;

// Builds the flooded-weir form's layout, captions and report labels once, in a function-local
// static that the lambda initialises on the first call. Every later call returns a reference to
// that same Design.
const Design& threephase::floodedWeirDesign()
{
    static const Design d = [] {
        Design x;
        x.name = "Form1";
        x.caption = "Horizontal Three Phase Flooded Weir - Rev B";
        x.width = 10185;
        x.height = 9975;
        x.title = "DESIGN OF THREE PHASE FLOODED WEIR SEPARATOR";
        x.titleRect = {600, 0, 4935, 255};
        x.buttonLeft = {5640, 6960, 8040, 8880};
        x.buttonWidth = {1215, 975, 735, 1215};
        x.frames = {Rect{120, 1560, 5415, 3255}, Rect{5640, 1320, 4455, 3495}, Rect{120, 4920, 4575, 2415},
                    Rect{5640, 5160, 4455, 1455}, Rect{4800, 7440, 3255, 855},  Rect{8160, 6720, 1935, 1575},
                    Rect{720, 8400, 7935, 1455},  Rect{120, 7440, 4575, 855},  Rect{120, 360, 5415, 1095}};
        x.basisOptions = true;
        x.option1 = "Adequacy check based on normal liquid level";
        x.option2 = "Adequacy check based on high liquid level";
        x.label21 = "mocron";
        x.dim3Caption = "Weir distance water side";
        x.dim3Box = "weir";
        x.dim4Caption = "Weir height";
        x.dim4Box = "weirHeight";
        x.levelsCaption = "LEVELS";
        // Four level-to-level bands plus a cumulative bottom-to-NLL row, one row for each of the
        // five volume and residence results per liquid that the calculation fills.
        x.bandRows = {"Vessel bottom to LLL", "LLL to NLL", "NLL to HLL", "HLL to HHLL", "Bottom to NLL"};
        x.checkRows = {"Oil in gas (NLL to vesel top)", "Water in oil (NIL to NLL)",
                       "Oil in water (Vessel bottom to NIL)"};
        x.checkCaptions = {"Velocity check:", "Oil in gas residence time:", "Water in oil residence time:",
                           "Oil in water residence time:"};
        x.lengthBox = "weir";
        x.picture = "threePhFw";
        // The shared separator menu captions are copied first and only open, save and print are
        // replaced, so the overrides must come after this copy.
        x.menus = separatorMenuCaptions();
        x.menus.open = "File Open";
        x.menus.save = "File Save";
        x.menus.print = "File Print";
        x.ext = "s01";
        x.reportTitle = "DESIGN OF HORIZONTAL THREE PHASE FLOODED WEIR SEPARATOR";
        x.reportDim3 = "Weir distance";
        x.reportDim4 = "Weir height";
        x.reportBands = {"Bottom to LLL/LIL", "LLL/LIL to NLL/NIL", "NLL/NIL to HLL/HIL", "HLL/HIL to HHLL/HHIL",
                         "Bottom to NLL/NIL"};
        // Unlike the band labels on the form, the report band labels name both the oil level and
        // the interface level of each band.
        x.bandColumns = {50, 75, 100, 125};
        x.reportCheckRows = {"Oil in gas (NLL to vessel top)", "Water in oil (NIL to NLL)",
                             "Oil in water (bottom to NIL)"};
        return x;
    }();
    return d;
}

// Works the rating in numbered steps. Later steps read earlier results back from the form with
// f.num, so shown, rounded values feed the later arithmetic. If chooseBranch fails, nothing is
// computed or shown.
void floodedWeirCalculate(Form& f)
{
    Branch b;
    if (!chooseBranch(f, b)) return;
    const bool normalLevel = f.checked("Option1");
    const Num pi = UnitFactors::Pi5;
    // Oil band 1 gets this pattern only when it lies wholly in the oil compartment; every other
    // volume uses the branch's volumePattern.
    const char* oilSidePattern = b.english ? "0.0" : "0.00";

    // 1. Level geometry: ratios, angles and heights of the weir crest and levels.
    const Level weirCrest = level(f, "weirHeight", b);
    const Level wHh = level(f, "hhshutWater", b), wH = level(f, "hlevelWater", b);
    const Level wN = level(f, "nlevelWater", b), wL = level(f, "llevelWater", b);
    const Level oHh = level(f, "hhshutOil", b), oH = level(f, "hlevelOil", b);
    const Level oN = level(f, "nlevelOil", b), oL = level(f, "llevelOil", b);
    // dia is the vessel ID divided by b.u, and area is the full circular cross-section; all three
    // compartment volume helpers share both.
    Num dia, area;
    set(dia, f.num("vesselId") / b.u);
    set(area, (pi / 4) * pow(dia, 2));

    // Liquid up to a level in the water compartment (weir length, one
    // head), the oil compartment (the rest, the other head) or the whole
    // vessel; cylinder and head are separate steps.
    struct Volume {
        Num fraction, cylinder, head;
    };
    // Water compartment: the liquid segment over the weir distance plus one head. For example,
    // fraction 0.4, area 2 and weir 3000 with b.u 1000 give a cylinder part of 2.4 before the head
    // is added.
    auto waterSide = [&](const Level& l) {
        Volume v;
        set(v.fraction, fractionBelow(l));
        set(v.cylinder, ((v.fraction * area) * f.num("weir")) / b.u);
        set(v.head, headVolume(dia, l.h));
        return v.cylinder + v.head;
    };
    // Oil compartment: the same segment over the vessel length less the weir distance, plus the
    // other head.
    auto oilSide = [&](const Level& l) {
        Volume v;
        set(v.fraction, fractionBelow(l));
        set(v.cylinder, ((v.fraction * area) * (f.num("vesselLength") - f.num("weir"))) / b.u);
        set(v.head, headVolume(dia, l.h));
        return v.cylinder + v.head;
    };
    // Filled as side effects of whole() at the oil NLL and HLL. Step 3 picks one of them for the
    // gas area, so those whole() calls must run first.
    Num oilNllFraction, oilHllFraction;
    // Whole vessel: the segment over the full length plus both heads. fractionOut, when not null,
    // receives the liquid fraction of the cross-section.
    auto whole = [&](const Level& l, Num* fractionOut) {
        Volume v;
        set(v.fraction, fractionBelow(l));
        if (fractionOut) *fractionOut = v.fraction;
        set(v.cylinder, ((v.fraction * area) * f.num("vesselLength")) / b.u);
        set(v.head, headVolume(dia, l.h));
        return v.cylinder + Num(2) * v.head;
    };

    // Water bands, each read back as shown by the next.
    Num waterNll;
    // Each band is its level total less the bands already shown, read back as text. For example,
    // totals 1.2344 and 3.4567 at three places show 1.234 and then 2.223, so the shown bands add
    // up to the shown total.
    f.show("volumeWater1", waterSide(wL), b.volumePattern);
    set(waterNll, waterSide(wN));
    f.show("volumeWater2", waterNll - f.num("volumeWater1"), b.volumePattern);
    f.show("volumeWater3", (waterSide(wH) - f.num("volumeWater1")) - f.num("volumeWater2"), b.volumePattern);
    f.show("volumeWater4",
           ((waterSide(wHh) - f.num("volumeWater1")) - f.num("volumeWater2")) - f.num("volumeWater3"),
           b.volumePattern);
    // This cumulative row is the unrounded NLL total, not the sum of the shown bands.
    f.show("volumeWater5", waterNll, b.volumePattern);

    // Oil bands: the oil below the crest lies only in the oil compartment.
    Num weirVolume;
    set(weirVolume, waterSide(weirCrest));
    // With the crest at or above the oil LLL, the oil below LLL sits only in the oil compartment.
    // Otherwise it is the whole-vessel volume less the water compartment's liquid up to the crest.
    if (when(f.num("weirHeight") >= f.num("llevelOil")))
        f.show("volumeOil1", oilSide(oL), oilSidePattern);
    else
        f.show("volumeOil1", whole(oL, nullptr) - weirVolume, b.volumePattern);
    Num oilNll;
    set(oilNll, whole(oN, &oilNllFraction));
    // With the crest above the oil NLL, only a message is shown and volumeOil2 is not rewritten.
    // The bands above still subtract whatever volumeOil2 holds.
    if (when(f.num("weirHeight") > f.num("nlevelOil")))
        f.message("NLL can't be set below weir height - check data");
    else
        f.show("volumeOil2", (oilNll - f.num("volumeOil1")) - weirVolume, b.volumePattern);
    f.show("volumeOil3", ((whole(oH, &oilHllFraction) - f.num("volumeOil1")) - weirVolume) - f.num("volumeOil2"),
           b.volumePattern);
    f.show("volumeOil4",
           (((whole(oHh, nullptr) - f.num("volumeOil1")) - weirVolume) - f.num("volumeOil2")) - f.num("volumeOil3"),
           b.volumePattern);
    // Oil bottom to NLL is the sum of the two shown bands, without the crest volume.
    f.show("volumeOil5", f.num("volumeOil1") + f.num("volumeOil2"), b.volumePattern);
    // Oil up to HLL is rounded like the shown volumes. The HLL time below is then its volume times
    // 60 over the oil rate, rounded to two places: for example, 2.5 at a rate of 10 gives 15.00.
    Num oilToHll;
    set(oilToHll,
        roundedAs((f.num("volumeOil1") + f.num("volumeOil2")) + f.num("volumeOil3"), b.volumePattern));

    // 2. Residence times of the shown bands; the oil time to HLL kept rounded.
    Num oilRate, waterRate, gasRate, hllOilTime;
    set(oilRate, f.num("oilFlow") / f.num("oilDensity"));
    residenceTimes(f, "Oil", oilRate);
    set(hllOilTime, roundedAs((oilToHll * 60) / oilRate, "0.00"));
    set(waterRate, f.num("waterFlow") / f.num("waterDensity"));
    residenceTimes(f, "Water", waterRate);
    set(gasRate, f.num("gasFlow") / f.num("gasDensity"));
    set(waterRate, f.num("waterFlow") / f.num("waterDensity"));
    set(oilRate, f.num("oilFlow") / f.num("oilDensity"));

    // 3. K-factor and actual gas velocity above the basis level.
    f.show("kVelocity", f.num("kValue") * pow((f.num("oilDensity") - f.num("gasDensity")) / f.num("gasDensity"), 0.5),
           "0.000");
    // Gas flows over the oil level of the chosen basis: area 2 with an NLL fraction of 0.4 leaves
    // 1.2.
    Num gasArea;
    if (normalLevel)
        set(gasArea, area * (Num(1) - oilNllFraction));
    else
        set(gasArea, area * (Num(1) - oilHllFraction));
    // The hourly gas volume rate is divided by 3600 and by the gas area: 7200/(3600·1.2) gives
    // 1.667.
    f.show("calcVelocity", gasRate / (Num(3600) * gasArea), "0.000");
    velocityCheck(f, velocityMessage("2.  Reduce condensate NLL level"));

    // 4. Nozzles.
    nozzles(f, b, Flows{gasRate, waterRate, oilRate});

    // 5. Droplet settling.
    const Settling v = settling(f, b, false);

    // 6. Residence checks.
    Times t;
    // A fixed allowance in the branch's units and the shown inlet diameter come off the weir
    // distance. The result is converted by b.u, divided by 60 and then by the shown gas velocity.
    const double allowance = b.english ? 5.91 : 150;
    set(t.gasAvail, ((((f.num("weir") - allowance) - f.num("inletDia")) / b.u) / 60) / f.num("calcVelocity"));
    const Num basisLevel = normalLevel ? f.num("nlevelOil") : f.num("hlevelOil");
    set(t.gasReq, requiredTime(f.num("vesselId") - basisLevel, v.gas, b));
    residenceCheck(f, t.gasReq, t.gasAvail,
                   joinLines({"Required gas residence time exceeds actual residence time",
                              "Following suggestions recommended", "1.  Increase vessel diameter",
                              "2.  Reduce condensate NLL level", "3.  Increase water side weir distance"}),
                   "ogRestime");
    // On the NLL basis, water-in-oil uses the shown oil bottom-to-NLL time; on the HLL basis it
    // uses the rounded HLL time. The required time covers the height from the water NLL up to that
    // oil level.
    if (normalLevel) {
        set(t.waterAvail, f.num("restimeOil5"));
        set(t.waterReq, requiredTime(f.num("nlevelOil") - f.num("nlevelWater"), v.waterInOil, b));
    } else {
        set(t.waterAvail, hllOilTime);
        set(t.waterReq, requiredTime(f.num("hlevelOil") - f.num("nlevelWater"), v.waterInOil, b));
    }
    residenceCheck(f, t.waterReq, t.waterAvail, waterInOilMessage(true), "woRestime");
    set(t.oilAvail, f.num("restimeWater5"));
    set(t.oilReq, requiredTime(f.num("nlevelWater"), v.oilInWater, b));
    // Oil in water uses the shown water bottom-to-NLL time and the full height of the water NLL.
    residenceCheck(f, t.oilReq, t.oilAvail, oilInWaterMessage(), "owRestime");
    showTimes(f, t);
}

// Builds the flooded-weir form around the shared design and calculate function, then adds its own
// gas-flow handler.
std::unique_ptr<Form> makeForm1(Program& program)
{
    auto form = std::make_unique<ThreePhaseForm>(program, floodedWeirDesign(), &floodedWeirCalculate);
    Form* f = form.get();
    // A new gas flow makes the last checks out of date.
    f->onChange("gasFlow", [f] {
        // Each of the four check labels goes back to kNotReached, so old verdicts never sit beside
        // new gas data until Calculate runs again.
        for (const char* check : {"velcheck", "ogRestime", "woRestime", "owRestime"}) f->setText(check, kNotReached);
    });
    return form;
}

}  // namespace separator
