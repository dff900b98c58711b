// Shared parts of the three-phase separator forms: window layout, unit
// captions, handlers, data file, report sheet and the common rating stages.
#include "separator/three_phase.h"

#include <utility>

#include "correlations/separator.h"
#include "separator/forms.h"
#include "shell/core/numtext.h"
#include "shell/core/units.h"

namespace separator::threephase {

using namespace shell;
namespace cr = correlations;

namespace {

// Red foreground shared by the title, every frame caption and the levels caption.
constexpr Rgb kRed{255, 0, 0};

// Builds the frame named "Frame<index>" from the design's one-based frame list, so index 9 reads
// d.frames[8]. The list must hold a rectangle for every index used here, which is up to 9 when
// basisOptions is set.
ControlSpec frameOf(const Design& d, int index, const char* caption)
{
    const Rect& r = d.frames[static_cast<size_t>(index - 1)];
    return frame("Frame" + std::to_string(index), caption, r.left, r.top, r.width, r.height).fg(kRed);
}

}  // namespace

// ---- Layout -------------------------------------------------------------------

FormSpec formSpec(const Design& d)
{
    // h is the height of captions and bh the height of result boxes. The window size, captions and
    // most placements come from the Design, so one routine serves every three-phase form.
    FormSpec s{d.name, d.caption, WindowKind::Child, d.width, d.height};
    const int h = 255, bh = 270;
    auto& c = s.controls;
    c.push_back(label("Label1", d.title, d.titleRect.left, d.titleRect.top, d.titleRect.width, d.titleRect.height)
                    .boldFont()
                    .fg(kRed));
    // The four bottom buttons share a top and a height of 375, with left and width taken per
    // design. Command1 is not among them: it sits inside Frame2 beside the K value box.
    const char* buttons[4][2] = {
        {"Command2", "Calculate"}, {"Command3", "Clear"}, {"Command4", "Cancel"}, {"Command5", "Configuration"}};
    for (size_t i = 0; i < 4; ++i)
        c.push_back(button(buttons[i][0], buttons[i][1], d.buttonLeft[i], d.buttonTop, d.buttonWidth[i], 375));

    // Frames first: the controls inside them are placed relative to them.
    if (d.basisOptions) c.push_back(frameOf(d, 9, "BASIS OF ADEQUACY CHECK"));
    // Frames are pushed in the order 1, 2, 3, 4, 8, 5, 6, 7. This is not their numeric order, so
    // any code that walks the controls meets them in this sequence.
    c.push_back(frameOf(d, 1, "PHYSICAL PROPERTIES"));
    c.push_back(frameOf(d, 2, "SEPARATOR DIMENSIONS"));
    c.push_back(frameOf(d, 3, "RESULTS - RESIDENCE TIME AND VOLUME"));
    c.push_back(frameOf(d, 4, "RESIDENCE TIME CHECK"));
    c.push_back(frameOf(d, 8, "NOZZLE DISTANCES"));
    c.push_back(frameOf(d, 5, "VELOCITY CHECK"));
    c.push_back(frameOf(d, 6, "NOZZLE DIA"));
    c.push_back(frameOf(d, 7, "CHECK RESULTS"));

    // Label85 starts empty. The constructor's option handlers fill it with the clicked option's
    // caption, and the report prints it as the basis of the adequacy check.
    if (d.basisOptions) {
        c.push_back(option("Option1", d.option1, 120, 240, 3375, h).in("Frame9"));
        c.push_back(option("Option2", d.option2, 120, 480, 3375, h).in("Frame9"));
        c.push_back(label("Label85", "", 120, 720, 3375, h).in("Frame9"));
    }

    // Physical properties: description, unit, gas, oil, water.
    const int gasX = 2760, oilX = 3600, waterX = 4440, boxW = 855, pitch = d.dimensionPitch, ih = d.inputHeight;
    c.push_back(label("Label13", "UNIT", 1920, 240, 780, h).in("Frame1").boldFont());
    c.push_back(label("Label14", "GAS", gasX, 240, boxW, h).in("Frame1").boldFont().centered());
    c.push_back(label("Label15", "OIL", oilX, 240, boxW, h).in("Frame1").boldFont().centered());
    c.push_back(label("Label16", "WATER", waterX, 240, boxW, h).in("Frame1").boldFont().centered());
    // A null gas or water name leaves that column without a box. The oil column always gets one,
    // which is why droplet sizes and nozzle limits appear under OIL.
    struct PropertyRow {
        const char *rowLabel, *caption, *unitLabel, *unit, *gas, *oil, *water;
    };
    const PropertyRow rows[] = {
        {"Label2", "Mass flow", "Label17", "kg/hr", "gasFlow", "oilFlow", "waterFlow"},
        {"Label3", "Density", "Label18", "kg/m³", "gasDensity", "oilDensity", "waterDensity"},
        {"Label4", "Viscosity", "Label19", "cP", "gasViscosity", "oilViscosity", "waterViscosity"},
        {"Label5", "Droplet size (oil in gas)", "Label20", "micron", nullptr, "gasDroplet", nullptr},
        {"Label6", "Droplet size (oil in water)", "Label21", d.label21.c_str(), nullptr, "oilDroplet", nullptr},
        {"Label7", "Droplet size (water in oil)", "Label22", "micron", nullptr, "waterDroplet", nullptr},
        {"Label8", "Rho*v^2 (inlet nozzle)", "Label23", "kg/m-s²", nullptr, "inletVelocity", nullptr},
        {"Label9", "Rho*v^2 (gas outlet)", "Label24", "kg/m-s²", nullptr, "outletVelocity", nullptr},
        {"Label10", "Velocity (oil outlet)", "Label25", "m/s", nullptr, "oilVelocity", nullptr},
        {"Label11", "Velocity (water outlet)", "Label26", "m/s", nullptr, "waterVelocity", nullptr},
    };
    // Property rows start below the column headers and step by the design's inputPitch. Captions
    // sit 15 lower than their boxes so the text lines up with the box content.
    int y = 510;
    for (const auto& r : rows) {
        c.push_back(label(r.rowLabel, r.caption, 120, y + 15, 1800, h).in("Frame1"));
        c.push_back(label(r.unitLabel, r.unit, 1920, y + 15, 780, h).in("Frame1"));
        if (r.gas) c.push_back(textBox(r.gas, "", gasX, y, boxW, ih).in("Frame1"));
        c.push_back(textBox(r.oil, "", oilX, y, boxW, ih).in("Frame1"));
        if (r.water) c.push_back(textBox(r.water, "", waterX, y, boxW, ih).in("Frame1"));
        y += d.inputPitch;
    }

    // Separator dimensions: description, unit, value; then the levels.
    const int unitX = 2040, valueX = 3480, oilLevelX = 2760, levelW = 735;
    c.push_back(label("Label12", "UNIT", unitX, 200, 660, h).in("Frame2").boldFont());
    struct DimensionRow {
        const char *rowLabel, *caption, *unitLabel, *box;
    };
    // The third and fourth dimension rows vary by design, so their captions and box names come
    // from the Design. Every unit caption starts as "mm" and is rewritten by the Label40–Label43
    // entries of unitCaptions.
    const DimensionRow dims[] = {
        {"Label27", "Vessel ID", "Label40", "vesselId"},
        {"Label28", "Vessel length", "Label41", "vesselLength"},
        {"Label29", d.dim3Caption.c_str(), "Label42", d.dim3Box.c_str()},
        {"Label30", d.dim4Caption.c_str(), "Label43", d.dim4Box.c_str()},
    };
    // y carries on after the last dimension row, so the K value row, the levels caption and the
    // level rows all stack under it.
    y = 440;
    for (const auto& r : dims) {
        c.push_back(label(r.rowLabel, r.caption, 120, y + 15, 1900, h).in("Frame2"));
        c.push_back(label(r.unitLabel, "mm", unitX, y + 15, 600, h).in("Frame2"));
        c.push_back(textBox(r.box, "", valueX, y, levelW, ih).in("Frame2"));
        y += pitch;
    }
    c.push_back(label("Label31", "Design K value", 120, y + 15, 1900, h).in("Frame2"));
    c.push_back(label("Label44", "m/s", unitX, y + 15, 600, h).in("Frame2"));
    // The button is drawn 15 higher and 30 taller than the value box so that it spans the row
    // visually.
    c.push_back(button("Command1", "GPSA K Value", 2640, y - 15, 825, ih + 30).in("Frame2"));
    c.push_back(lookupBox("kValue", valueX, y, levelW, ih).in("Frame2"));
    // The extra 30 here is taken back by the two "pitch - 30" steps below. The first level row
    // therefore lands at y + 3 x pitch - 30 from the K value row.
    y += pitch + 30;
    c.push_back(label("Label32", d.levelsCaption, 120, y, 3000, h).in("Frame2").boldFont().fg(kRed));
    y += pitch - 30;
    c.push_back(label("Label33", "OIL", oilLevelX, y, levelW, h).in("Frame2").boldFont().centered());
    c.push_back(label("Label34", "WATER", valueX, y, levelW, h).in("Frame2").boldFont().centered());
    y += pitch - 30;
    struct LevelRow {
        const char *rowLabel, *caption, *unitLabel, *oil, *water;
    };
    // Each row pairs an oil box and a water box. Their names, such as "hhshutOil" and
    // "hhshutWater", are the ones level() is handed and the report reads.
    const LevelRow levels[] = {
        {"Label35", "High level shutdown", "Label45", "hhshutOil", "hhshutWater"},
        {"Label36", "High level", "Label46", "hlevelOil", "hlevelWater"},
        {"Label37", "Normal level", "Label47", "nlevelOil", "nlevelWater"},
        {"Label38", "Low level", "Label48", "llevelOil", "llevelWater"},
        {"Label39", "Low level shutdown", "Label49", "llshutOil", "llshutWater"},
    };
    for (const auto& r : levels) {
        c.push_back(label(r.rowLabel, r.caption, 120, y + 15, 1900, h).in("Frame2"));
        c.push_back(label(r.unitLabel, "mm", unitX, y + 15, 600, h).in("Frame2"));
        c.push_back(textBox(r.oil, "", oilLevelX, y, levelW, ih).in("Frame2"));
        c.push_back(textBox(r.water, "", valueX, y, levelW, ih).in("Frame2"));
        y += pitch;
    }

    // Residence times and volumes of the bands.
    const int colX[4] = {1680, 2400, 3120, 3840}, colW = 675;
    c.push_back(label("Label50", "Res time, min", colX[0], 200, 2 * colW + 45, h).in("Frame3").centered());
    c.push_back(label("Label51", "Liquid volume,", colX[2], 200, 1080, h).in("Frame3"));
    c.push_back(label("Label52", "m³", colX[2] + 1080, 200, 390, h).in("Frame3"));
    const char* heads[4][2] = {{"Label53", "OIL"}, {"Label54", "WATER"}, {"Label55", "OIL"}, {"Label56", "WATER"}};
    for (size_t i = 0; i < 4; ++i)
        c.push_back(label(heads[i][0], heads[i][1], colX[i], 450, colW, h).in("Frame3").centered());
    // Band k gets caption Label(56 + k) and the boxes restimeOil<k>, restimeWater<k>, volumeOil<k>
    // and volumeWater<k>. residenceTimes builds these same names to find them, so the naming must
    // stay in step.
    for (int k = 1; k <= 5; ++k) {
        const std::string n = std::to_string(k);
        const int ry = 720 + d.bandPitch * (k - 1);
        c.push_back(label("Label" + std::to_string(56 + k), d.bandRows[static_cast<size_t>(k - 1)], 120, ry + 15,
                          1500, h)
                        .in("Frame3"));
        c.push_back(resultBox("restimeOil" + n, colX[0], ry, colW, bh).in("Frame3"));
        c.push_back(resultBox("restimeWater" + n, colX[1], ry, colW, bh).in("Frame3"));
        c.push_back(resultBox("volumeOil" + n, colX[2], ry, colW, bh).in("Frame3"));
        c.push_back(resultBox("volumeWater" + n, colX[3], ry, colW, bh).in("Frame3"));
    }

    // Residence time check.
    c.push_back(label("Label62", "Residence time, min", 2640, 200, 1680, h).in("Frame4").centered());
    c.push_back(label("Label63", "Available", 2640, 450, 840, h).in("Frame4").centered());
    c.push_back(label("Label64", "Required", 3480, 450, 840, h).in("Frame4").centered());
    // Rows run gas, water, oil, at a 240 pitch from 720. Their captions Label65–Label67 come from
    // the design's checkRows, and showTimes fills the boxes.
    const char* timeBoxes[3][2] = {{"gasAvail", "gasReq"}, {"waterAvail", "waterReq"}, {"oilAvail", "oilReq"}};
    for (size_t i = 0; i < 3; ++i) {
        const int ry = 720 + 240 * static_cast<int>(i);
        c.push_back(
            label("Label" + std::to_string(65 + i), d.checkRows[i], 120, ry + 15, 2500, h).in("Frame4"));
        c.push_back(resultBox(timeBoxes[i][0], 2640, ry, 840, 240).in("Frame4"));
        c.push_back(resultBox(timeBoxes[i][1], 3480, ry, 840, 240).in("Frame4"));
    }

    // Velocity check.
    c.push_back(label("Label68", "K-factor gas velocity", 120, 255, 1680, h).in("Frame5"));
    // velocityCheck compares these two boxes by reading back their shown text.
    c.push_back(resultBox("kVelocity", 1800, 240, 840, bh).in("Frame5"));
    c.push_back(label("Label70", "m/s", 2700, 255, 480, h).in("Frame5"));
    c.push_back(label("Label69", "Actual gas velocity", 120, 555, 1680, h).in("Frame5"));
    c.push_back(resultBox("calcVelocity", 1800, 540, 840, bh).in("Frame5"));
    c.push_back(label("Label71", "m/s", 2700, 555, 480, h).in("Frame5"));

    // Nozzle diameters.
    c.push_back(label("Label72", "mm", 1080, 200, 735, h).in("Frame6").centered());
    // Inlet, gas outlet, oil outlet, water outlet, 270 apart. nozzles() writes each box.
    const char* nozzles[4][3] = {{"Label73", "Inlet nozzle", "inletDia"},
                                 {"Label74", "Gas outlet", "gasDia"},
                                 {"Label75", "Oil outlet", "oilDia"},
                                 {"Label76", "Water outlet", "waterDia"}};
    for (size_t i = 0; i < 4; ++i) {
        const int ry = 450 + 270 * static_cast<int>(i);
        c.push_back(label(nozzles[i][0], nozzles[i][1], 120, ry + 15, 960, h).in("Frame6"));
        c.push_back(resultBox(nozzles[i][2], 1080, ry, 735, 255).in("Frame6"));
    }

    // Check results: two columns of caption and result label.
    const char* checks[4] = {"velcheck", "ogRestime", "woRestime", "owRestime"};
    // i 0 and 1 go in the left column (x 120), i 2 and 3 in the right (x 4080). Even i sits on the
    // top row (y 300), odd i on the lower row (y 840), so velcheck is top-left and owRestime
    // bottom-right. The result labels are multi-line and 495 tall to fit long messages.
    for (size_t i = 0; i < 4; ++i) {
        const int cx = i < 2 ? 120 : 4080, cy = i % 2 == 0 ? 300 : 840;
        c.push_back(label("Label" + std::to_string(77 + i), d.checkCaptions[i], cx, cy, 2040, h).in("Frame7"));
        c.push_back(label(checks[i], "", cx + 2100, cy, 1695, 495).in("Frame7").boldFont().multi());
    }

    // Nozzle distances.
    c.push_back(label("Label81", "Inlet nozzle from tan line (L1)", 120, 255, 2760, h).in("Frame8"));
    c.push_back(resultBox("indistance", 2880, 240, 960, bh).in("Frame8"));
    c.push_back(label("Label83", "mm", 3900, 255, 540, h).in("Frame8"));
    c.push_back(label("Label82", "Gas outlet nozzle from tan line (L2)", 120, 555, 2760, h).in("Frame8"));
    c.push_back(resultBox("outdistance", 2880, 540, 960, bh).in("Frame8"));
    c.push_back(label("Label84", "mm", 3900, 555, 540, h).in("Frame8"));

    // The menus are appended after every control, after the frames and their contents.
    append(c, calcMenus(d.menus));

    // Keyboard order: the first basis option, the phase inputs a column at
    // a time, droplets and nozzle limits, the dimensions, the K value, the
    // oil then the water levels, the three buttons, the results frame by
    // frame, Configuration, and the second basis option last.
    auto& t = s.tabOrder;
    if (d.basisOptions) t.push_back("Option1");
    t.insert(t.end(), {"gasFlow", "gasDensity", "gasViscosity", "oilFlow", "oilDensity", "oilViscosity",
                       "waterFlow", "waterDensity", "waterViscosity", "gasDroplet", "oilDroplet", "waterDroplet",
                       "inletVelocity", "outletVelocity", "oilVelocity", "waterVelocity", "vesselId",
                       "vesselLength", d.dim3Box, d.dim4Box, "Command1", "kValue"});
    // All five oil levels come before the five water levels in the keyboard order.
    for (const char* phase : {"Oil", "Water"})
        for (const char* l : {"hhshut", "hlevel", "nlevel", "llevel", "llshut"}) t.push_back(l + std::string(phase));
    t.insert(t.end(), {"Command2", "Command3", "Command4"});
    // Result boxes are ordered band by band, and within a band across the four columns.
    for (int k = 1; k <= 5; ++k)
        for (const char* box : {"restimeOil", "restimeWater", "volumeOil", "volumeWater"})
            t.push_back(box + std::to_string(k));
    t.insert(t.end(), {"gasAvail", "gasReq", "waterAvail", "waterReq", "oilAvail", "oilReq", "kVelocity",
                       "calcVelocity", "inletDia", "gasDia", "oilDia", "waterDia", "indistance", "outdistance",
                       "Command5"});
    if (d.basisOptions) t.push_back("Option2");
    return s;
}

// The table is built once and shared by every design. Each entry gives a label, its SI caption and
// its English caption, and applyUnitSystem is told which column to write. Label17's caption is
// what chooseBranch and the GPSA button read to pick the unit branch.
const std::vector<UnitCaption>& unitCaptions()
{
    static const std::vector<UnitCaption> table = {
        {"Label17", "kg/hr", "lb/hr"},     {"Label18", "kg/m³", "lb/ft³"},     {"Label19", "cP", "cP"},
        {"Label20", "micron", "micron"},   {"Label21", "micron", "micron"},   {"Label22", "micron", "micron"},
        {"Label23", "kg/m-s²", "lb/ft-s²"}, {"Label24", "kg/m-s²", "lb/ft-s²"}, {"Label25", "m/s", "ft/s"},
        {"Label26", "m/s", "ft/s"},        {"Label40", "mm", "in"},           {"Label41", "mm", "in"},
        {"Label42", "mm", "in"},           {"Label43", "mm", "in"},           {"Label44", "m/s", "ft/s"},
        {"Label45", "mm", "in"},           {"Label46", "mm", "in"},           {"Label47", "mm", "in"},
        {"Label48", "mm", "in"},           {"Label49", "mm", "in"},           {"Label52", "m³", "ft³"},
        {"Label70", "m/s", "ft/s"},        {"Label71", "m/s", "ft/s"},        {"Label72", "mm", "in"},
        {"Label83", "mm", "in"},           {"Label84", "mm", "in"},
    };
    return table;
}

// Returns 31 box names with kValue last. clear empties exactly these, and layoutOf reorders them
// for the data file.
std::vector<std::string> inputBoxes(const Design& d)
{
    return {"gasFlow",     "gasDensity",    "gasViscosity",   "oilFlow",     "oilDensity",    "oilViscosity",
            "waterFlow",   "waterDensity",  "waterViscosity", "gasDroplet",  "oilDroplet",    "waterDroplet",
            "inletVelocity", "outletVelocity", "oilVelocity", "waterVelocity", "vesselId",    "vesselLength",
            d.dim3Box,     d.dim4Box,       "hhshutOil",      "hlevelOil",   "nlevelOil",     "llevelOil",
            "llshutOil",   "hhshutWater",   "hlevelWater",    "nlevelWater", "llevelWater",   "llshutWater",
            "kValue"};
}

namespace {

// Indices 0–15 are the sixteen phase inputs, gasFlow through waterVelocity. Taking kValue off the
// end and inserting it at 16 puts it just before vesselId.
DataFileLayout layoutOf(const Design& d)
{
    // K value after the sixteen phase inputs, ahead of the dimensions.
    std::vector<std::string> boxes = inputBoxes(d);
    boxes.pop_back();
    boxes.insert(boxes.begin() + 16, "kValue");
    return DataFileLayout{d.ext, std::move(boxes), false, {}};
}

}  // namespace

// The three layouts are built on the first call only. The match is on the extension alone, so any
// design whose ext equals neither the flooded nor the nonflooded one gets the boot layout.
const DataFileLayout& dataFile(const Design& d)
{
    static const DataFileLayout flooded = layoutOf(floodedWeirDesign());
    static const DataFileLayout nonflooded = layoutOf(nonfloodedWeirDesign());
    static const DataFileLayout boot = layoutOf(bootDesign());
    return d.ext == flooded.ext ? flooded : d.ext == nonflooded.ext ? nonflooded : boot;
}

// Only the inputs are emptied, kValue included. Result boxes, check captions and unit captions
// keep their text.
void clear(Form& f, const Design& d)
{
    for (const auto& box : inputBoxes(d)) f.setText(box, "");
}

// Every handler captures this, so none may run after the form is gone. Command2 delegates the
// whole rating to the function pointer supplied per design.
ThreePhaseForm::ThreePhaseForm(Program& p, const Design& d, void (*calculate)(Form&))
    : Form(p, formSpec(d)), design_(d)
{
    onClick("Command2", [this, calculate] { calculate(*this); });
    onClick("Command3", [this] { clear(*this, design_); });
    onClick("Command4", [this] { returnToMain(*this); });
    onClick("CExit", [this] { returnToMain(*this); });
    onClick("Command5", [this] { program().show(design_.picture); });
    onClick("CSIUnit", [this] { applyUnitSystem(*this, unitCaptions(), true); });
    onClick("CEngUnit", [this] { applyUnitSystem(*this, unitCaptions(), false); });
    // SI is signalled only when Label17 reads exactly "kg/hr". The design's lengthBox text is
    // handed along as the separator length.
    onClick("Command1", [this] { openGpsa(program(), text("Label17") == "kg/hr", text(design_.lengthBox)); });
    onClick("CSave", [this] { saveDataFile(*this, dataFile(design_)); });
    onClick("COpen", [this] { openDataFile(*this, dataFile(design_)); });
    onClick("CPrint", [this] { print(*this, design_); });
    // Label85 is filled only through these clicks; without the load-time click below it would stay
    // empty until the user picks an option.
    if (design_.basisOptions) {
        onClick("Option1", [this] { setText("Label85", text("Option1")); });
        onClick("Option2", [this] { setText("Label85", text("Option2")); });
        // The first option takes the focus when the form opens, which
        // selects it and runs its click.
        onLoad([this] { click("Option1"); });
    }
}

// ---- Rating stages --------------------------------------------------------

bool chooseBranch(Form& f, Branch& b)
{
    // Label17's caption selects the branch. An empty caption shows a message and returns false, so
    // the caller must stop before computing anything. Any other text that is not exactly "kg/hr",
    // "KG/HR" for instance, takes the English branch.
    const std::string& key = f.text("Label17");
    if (key.empty()) {
        f.message("Select proper unit before calculation");
        return false;
    }
    // English results show volumes to two decimals and scale heights and densities by the unit
    // factors. SI keeps both factors at 1 and shows three decimals.
    b.english = key != "kg/hr";
    b.u = b.english ? UnitFactors::InPerFt : UnitFactors::MetricThousand;
    b.volumePattern = b.english ? "0.00" : "0.000";
    b.heightFactor = b.english ? UnitFactors::MmPerIn : 1.0;
    b.densityFactor = b.english ? UnitFactors::KgM3PerLbFt3 : 1.0;
    return true;
}

// r is the level as a fraction of the vessel ID, and segmentAngle turns it into the segment angle
// that fractionBelow uses. h is the same level divided by the branch's u factor. Both read the
// boxes directly, so an empty level or ID propagates as whatever num yields.
Level level(Form& f, const char* box, const Branch& b)
{
    Level l;
    set(l.r, f.num(box) / f.num("vesselId"));
    set(l.theta, cr::segmentAngle(l.r));
    set(l.h, f.num(box) / b.u);
    return l;
}

Num fractionBelow(const Level& l) { return cr::segmentFraction(l.r, l.theta); }

// Computes (Pi5/4) x (d/2 x h^2 - h^3/3). For d = 2 and h = 1 the bracket is 1 - 1/3 = 0.6667. At
// h = d/2 the bracket equals d^3/12.
Num headVolume(Num d, Num h)
{
    return (Num(UnitFactors::Pi5) / 4) * ((d / 2) * pow(h, 2) - pow(h, 3) / 3);
}

// A failed value passes through unchanged. Otherwise the value is formatted with the pattern and
// parsed back, so later steps use exactly what a box would show: with "0.000", 1.325358 becomes
// "1.325" and then 1.325.
Num roundedAs(Num x, const char* pattern)
{
    if (!x.ok()) return x;
    return boxValue(formatResult(x, pattern));
}

// Reads volume<phase>1..5 back from their boxes, so the volumes must already be shown. The same
// flow is used for all five bands, each shown to two decimals.
void residenceTimes(Form& f, const char* phase, Num flow)
{
    const std::string p = phase;
    for (int k = 1; k <= 5; ++k) {
        const std::string n = std::to_string(k);
        f.show("restime" + p + n, cr::residenceTime(f.num("volume" + p + n), flow), "0.00");
    }
}

// First line of every velocity message, so the dialog always opens with the same heading.
const char* const kVelocityHead = "Actual velocity exceeds K-factor velocity";

// Both velocities come from their boxes, so the comparison uses the rounded text. The test is
// strict, which means equal shown values take the OK branch.
void velocityCheck(Form& f, const std::string& message)
{
    if (when(f.num("kVelocity") < f.num("calcVelocity"))) {
        f.message(message);
        f.setText("velcheck", "Actual velocity exceeds K velocity");
    } else {
        f.setText("velcheck", "OK");
    }
}

// The inlet carries all three phases: mixture density is total mass over total volumetric flow,
// and the per-hour rates are divided by 3600 to get per-second flows. The inlet and gas outlet
// velocities come from the typed rho*v^2 limits. The liquid outlets use the typed velocities
// directly.
void nozzles(Form& f, const Branch& b, const Flows& q)
{
    Num totalMass, totalRate, inletRate, gasRate, mixDensity, inletVel, gasVel;
    set(totalMass, (f.num("gasFlow") + f.num("waterFlow")) + f.num("oilFlow"));
    set(totalRate, (q.gas + q.water) + q.oil);
    set(inletRate, totalRate / 3600);
    set(gasRate, q.gas / 3600);
    set(mixDensity, totalMass / totalRate);
    set(inletVel, cr::momentumVelocity(f.num("inletVelocity"), mixDensity));
    set(gasVel, cr::momentumVelocity(f.num("outletVelocity"), f.num("gasDensity")));

    // Distances from the computed diameters, before the minimum is applied.
    const char* distancePattern = cr::nozzleDistancePattern(b.english);
    // Each diameter is computed once. The distance uses that raw value, while nozzleText produces
    // the shown text, so the shown diameter and the distance can disagree.
    Num inletDn, gasDn, waterDn, oilDn;
    set(inletDn, cr::nozzleDiameter(inletRate, inletVel, b.english));
    f.show("indistance", cr::nozzleDistance(inletDn, b.english), distancePattern);
    f.setText("inletDia", cr::nozzleText(inletDn, b.english));
    set(gasDn, cr::nozzleDiameter(gasRate, gasVel, b.english));
    f.show("outdistance", cr::nozzleDistance(gasDn, b.english), distancePattern);
    f.setText("gasDia", cr::nozzleText(gasDn, b.english));
    set(waterDn, cr::nozzleDiameter(q.water / 3600, f.num("waterVelocity"), b.english));
    f.setText("waterDia", cr::nozzleText(waterDn, b.english));
    set(oilDn, cr::nozzleDiameter(q.oil / 3600, f.num("oilVelocity"), b.english));
    f.setText("oilDia", cr::nozzleText(oilDn, b.english));
}

namespace {

// Water and oil droplets settle no faster than this, m/s.
constexpr double kLiquidSettlingCap = 0.0042;

// Any value for which v < 0.0042 does not hold is replaced by the cap. For example, 0.006 becomes
// 0.0042 while 0.003 is kept.
Num capped(Num v)
{
    Num out = v;
    if (!when(v < kLiquidSettlingCap)) set(out, kLiquidSettlingCap);
    return out;
}

// Terminal velocity (m/s) of a droplet in a continuous phase; `heavy` and
// `light` are the two densities as typed, the difference heavy - light.
// The densities are converted with the branch's factor: each one before
// use, or (convertedDifference false) the difference itself in the Stokes law.
Num terminal(Form& f, const char* droplet, const char* heavy, const char* light, const char* continuous,
             const char* viscosity, const Branch& b, bool convertedDifference)
{
    // dm is the droplet size taken from microns to metres. drho and rc are the density difference
    // and the continuous-phase density after the branch factor.
    const Num k = b.densityFactor;
    const Num g = UnitFactors::GravitySi;
    const Num d = f.num(droplet);
    const Num mu = f.num(viscosity);
    const Num dm = d / 1000000;
    const Num drho = f.num(heavy) * k - f.num(light) * k;
    const Num drhoStokes = convertedDifference ? drho : (f.num(heavy) - f.num(light)) * k;
    const Num rc = f.num(continuous) * k;
    Num vS, dS, vI, dI, vN;
    set(vS, (drhoStokes / (mu * 18)) * (pow(dm, 2) * (Num(1000) * g)));
    set(dS, (pow(pow(mu, 2) / (drho * (rc * g)), 0.333333) * 0.025) * 1000000);
    set(vI, (pow(drho, 0.71) * (pow(dm, 1.14) * (Num(3.54) * 5.0592))) / (pow(mu, 0.43) * pow(rc, 0.29)));
    set(dI, (dS * 0.334) / 0.025);
    set(vN, pow((drho * ((d * g) / 1000000)) / rc, 0.5) * 1.74);
    return cr::settlingChoice(d, vS, dS, vI, dI, vN);
}

}  // namespace

// The gas droplet settles through gas against the oil-gas density difference and is left uncapped.
// Water in oil and oil in water both use water minus oil, in oil and in water respectively, and
// both are capped.
Settling settling(Form& f, const Branch& b, bool convertedDifference)
{
    Settling s;
    set(s.gas, terminal(f, "gasDroplet", "oilDensity", "gasDensity", "gasDensity", "gasViscosity", b,
                        convertedDifference));
    set(s.waterInOil, capped(terminal(f, "waterDroplet", "waterDensity", "oilDensity", "oilDensity", "oilViscosity",
                                      b, convertedDifference)));
    set(s.oilInWater, capped(terminal(f, "oilDroplet", "waterDensity", "oilDensity", "waterDensity",
                                      "waterViscosity", b, convertedDifference)));
    return s;
}

// The settling velocity is scaled to mm/s and then mm/min, so the result is in minutes. An SI
// height of 600 mm at 0.0042 m/s gives 600 / (4.2 x 60) = 2.381 min. English heights are first
// converted with MmPerIn.
Num requiredTime(Num height, Num v, const Branch& b)
{
    if (b.english) return (height * UnitFactors::MmPerIn) / ((v * 1000) * 60);
    return height / ((v * 1000) * 60);
}

// The test is strict, so an available time equal to the required one passes with "OK".
void residenceCheck(Form& f, Num required, Num available, const std::string& message, const char* caption)
{
    if (when(required > available)) {
        f.message(message);
        f.setText(caption, kExceeds);
    } else {
        f.setText(caption, "OK");
    }
}

// All six times are shown to three decimals. The gas, water and oil rows match the timeBoxes
// layout.
void showTimes(Form& f, const Times& t)
{
    f.show("gasAvail", t.gasAvail, "0.000");
    f.show("waterAvail", t.waterAvail, "0.000");
    f.show("oilAvail", t.oilAvail, "0.000");
    f.show("gasReq", t.gasReq, "0.000");
    f.show("waterReq", t.waterReq, "0.000");
    f.show("oilReq", t.oilReq, "0.000");
}

// A newline goes between lines but not after the last one. An empty list gives an empty string.
std::string joinLines(const std::vector<std::string>& lines)
{
    std::string out;
    for (const auto& l : lines) {
        if (!out.empty()) out += "\n";
        out += l;
    }
    return out;
}

// The caller's lastLine is the second suggestion, after the common diameter advice.
std::string velocityMessage(const std::string& lastLine)
{
    return joinLines({kVelocityHead, "Following suggestions recommended", "1.  Increase vessel diameter", lastLine});
}

// With reduceNil an extra NIL suggestion is inserted, and the droplet-size advice moves from item
// 3 to item 4.
std::string waterInOilMessage(bool reduceNil)
{
    std::vector<std::string> lines = {"Required water residence time exceeds actual residence time",
                                      "Following suggestions recommended", "1.  Increase vessel diameter",
                                      "2.  Increase condensate NLL level"};
    if (reduceNil) {
        lines.emplace_back("3.  Reduce water NIL level");
        lines.emplace_back("4.  Increase water in oil droplet size");
    } else {
        lines.emplace_back("3.  Increase water in oil droplet size");
    }
    return joinLines(lines);
}

std::string oilInWaterMessage()
{
    return joinLines({"Required oil residence time exceeds actual residence time", "Following suggestions recommended",
                      "1.  Increase vessel diameter", "2.  Increase water NIL level",
                      "3.  Increase oil in water droplet size"});
}

// ---- Report ---------------------------------------------------------------

ReportStyle reportStyle()
{
    return ReportStyle{};  // Arial 9, standard grid and banners, date line at y 15400
}

// row() hands out the sheet at the current y and then advances y by 250, so rows land at 1000,
// 1250 and so on. The optional basis row shifts every later row down by one line. All values are
// read from the controls at print time, so the report shows the screen's current units and
// results.
void reportRows(Form& f, const Design& d, Sheet& s)
{
    // Each row keeps the print position at its end; the sheet takes a row
    // that starts left of it one line down.
    auto t = [&f](const std::string& control) { return f.text(control); };
    double y = 1000;
    auto row = [&s, &y]() -> Sheet& {
        Sheet& r = s.at(y);
        y += 250;
        return r;
    };

    row().tab(10).text("PHYSICAL PROPERTIES");
    if (d.basisOptions) row().tab(10).text("Basis of adequacy check").tab(50).text(t("Label85"));
    row().tab(10).text("Description").tab(30).text("Unit").tab(50).text("Gas").tab(75).text("Oil").tab(100).text(
        "Water");
    const char* props[3][5] = {{"Mass Flow", "Label17", "gasFlow", "oilFlow", "waterFlow"},
                               {"Density", "Label18", "gasDensity", "oilDensity", "waterDensity"},
                               {"Viscosity", "Label19", "gasViscosity", "oilViscosity", "waterViscosity"}};
    for (const auto& p : props)
        row().tab(10).text(p[0]).tab(30).text(t(p[1])).tab(50).text(t(p[2])).tab(75).text(t(p[3])).tab(100).text(
            t(p[4]));
    row().tab(10).text("DESIGN DATA");
    row().tab(10).text("Description").tab(30).text("Unit").tab(50).text("Value").tab(75).text("Description").tab(
        100).text("Unit").tab(125).text("Value");
    const char* design[4][6] = {
        {"Droplet (oil/gas)", "Label20", "gasDroplet", "Rho*v^2(inlet)", "Label23", "inletVelocity"},
        {"Droplet (oil/water)", "Label21", "oilDroplet", "Rho*v^2(gas)", "Label24", "outletVelocity"},
        {"Droplet (water/oil)", "Label22", "waterDroplet", "Velocity (oil)", "Label25", "oilVelocity"},
        {"Design K value", "Label44", "kValue", "Velocity (water)", "Label26", "waterVelocity"}};
    for (const auto& r : design)
        row().tab(10).text(r[0]).tab(30).text(t(r[1])).tab(50).text(t(r[2])).tab(75).text(r[3]).tab(100).text(
            t(r[4])).tab(125).text(t(r[5]));
    row().tab(10).text("SEPARATOR DATA");
    row().tab(10).text("Description").tab(30).text("Unit").tab(50).text("Vessel").tab(75).text("Oil level").tab(
        100).text("Water level");
    const std::string dims[4][3] = {{"Vessel ID", "Label40", "vesselId"},
                                    {"Vessel length", "Label41", "vesselLength"},
                                    {d.reportDim3, "Label42", d.dim3Box},
                                    {d.reportDim4, "Label43", d.dim4Box}};
    for (const auto& r : dims) row().tab(10).text(r[0]).tab(30).text(t(r[1])).tab(50).text(t(r[2]));
    const char* levels[5][4] = {{"HL shutdown", "Label45", "hhshutOil", "hhshutWater"},
                                {"High level", "Label46", "hlevelOil", "hlevelWater"},
                                {"Normal level", "Label47", "nlevelOil", "nlevelWater"},
                                {"Low level", "Label48", "llevelOil", "llevelWater"},
                                {"LL shutdown", "Label49", "llshutOil", "llshutWater"}};
    for (const auto& r : levels)
        row().tab(10).text(r[0]).tab(30).text(t(r[1])).tab(75).text(t(r[2])).tab(100).text(t(r[3]));

    row().tab(30).text("====================    R E S U L T S    =====================");
    row().tab(10).text("RESIDENCE TIME & VOLUME");
    const auto& col = d.bandColumns;
    // The liquid volume unit is Label52's current caption, so it follows the chosen unit system.
    row().tab(col[0]).text("Residence Time, min").tab(col[2]).text("Liquid Volume,").text(t("Label52"));
    row().tab(col[0]).text("Oil").tab(col[1]).text("Water").tab(col[2]).text("Oil").tab(col[3]).text("Water");
    for (int k = 1; k <= 5; ++k) {
        const std::string n = std::to_string(k);
        row().tab(10).text(d.reportBands[static_cast<size_t>(k - 1)]).tab(col[0]).text(t("restimeOil" + n)).tab(
            col[1]).text(t("restimeWater" + n)).tab(col[2]).text(t("volumeOil" + n)).tab(col[3]).text(
            t("volumeWater" + n));
    }
    // The velocity unit is taken from Label70, and the K-velocity and actual velocity columns
    // share the gas row.
    row().tab(10).text("RESIDENCE TIME CHECK, min").tab(100).text("VELOCITY CHECK,").text(t("Label70"));
    row().tab(50).text("Available").tab(75).text("Required").tab(100).text("K-velocity").tab(125).text("Actual");
    row().tab(10).text(d.reportCheckRows[0]).tab(50).text(t("gasAvail")).tab(75).text(t("gasReq")).tab(100).text(
        t("kVelocity")).tab(125).text(t("calcVelocity"));
    row().tab(10).text(d.reportCheckRows[1]).tab(50).text(t("waterAvail")).tab(75).text(t("waterReq"));
    row().tab(10).text(d.reportCheckRows[2]).tab(50).text(t("oilAvail")).tab(75).text(t("oilReq"));
    row().tab(10).text("NOZZLE DIAMETER,").text(t("Label72"));
    row().tab(10).text("Inlet nozzle").tab(30).text(t("inletDia")).tab(50).text("Gas outlet").tab(75).text(
        t("gasDia"));
    row().tab(10).text("Oil outlet").tab(30).text(t("oilDia")).tab(50).text("Water outlet").tab(75).text(
        t("waterDia"));
    row().tab(10).text("NOZZLE DISTANCES,").text(t("Label83"));
    row().tab(10).text("Inlet nozzle from tan line (L1)").tab(75).text(t("indistance"));
    row().tab(10).text("Gas outlet nozzle from tan line (L2)").tab(75).text(t("outdistance"));
    row().tab(10).text("CHECK RESULTS");
    row().tab(10).text("Velocity check").tab(50).text(t("velcheck"));
    row().tab(10).text("Water in oil residence time").tab(50).text(t("woRestime"));
    row().tab(10).text("Oil in gas residence time").tab(50).text(t("ogRestime"));
    row().tab(10).text("Oil in water residence time").tab(50).text(t("owRestime"));
}

// The header draws the design's report title at tab 30. The body is reportRows, reading this
// form's controls.
void print(Form& f, const Design& d)
{
    printReport(
        f, reportStyle(), [&d](Sheet& s) { s.tab(30).text(d.reportTitle); },
        [&f, &d](Sheet& s) { reportRows(f, d, s); });
}

}  // namespace separator::threephase
