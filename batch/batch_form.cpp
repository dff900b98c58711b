// Form2: batch heating or cooling time.
#include "batch/batch_form.h"

#include "batch/forms.h"
#include "correlations/batch.h"
#include "correlations/dished_head.h"
#include "correlations/exchanger.h"
#include "shell/core/common.h"
#include "shell/core/numtext.h"
#include "shell/core/units.h"

namespace batch {

using namespace shell;
namespace cr = correlations;

namespace {

// Red marks the title and both frames; blue marks every heading drawn by the heading lambda.
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
// Put in the four average-property boxes while steam is chosen, and in every Lmtd box when the
// fluid is a liquid.
constexpr const char* kNotApplicable = "N/A";
constexpr const char* kDegC = "\u00b0C";
constexpr const char* kCoefficient = "W/(m\u00b2.\u00b0C)";
const Num kPi = UnitFactors::Pi4;  // 3.1416

// Left edges of the five section columns in the results frame, 840 apart. These are the same x
// values that leftBox gives for input columns 0 to 2, so result boxes line up with input boxes.
constexpr int kBoxX[] = {3600, 4440, 5280, 6120, 6960};
constexpr int kColumns[] = {65, 80, 95, 110, 125};  // report columns of the five sections

}  // namespace

// Every control is found by its name string, so the names built here must match exactly in spec,
// calculate and reportRows. For example, element("Time1", 0) names the first box that calculate
// adds into Tottime.
std::string BatchForm::element(std::string_view array, int i)
{
    return std::string(array) + "(" + std::to_string(i) + ")";
}

// Builds the whole window as data on each call: named controls with positions and sizes, parents
// given by frame name, and the keyboard order. The constructor hands it to Form, and every later
// text, setText or num call reaches a control only through these names.
FormSpec BatchForm::spec()
{
    FormSpec s;
    s.name = "Form2";
    s.caption = "Dorvane A";
    s.kind = WindowKind::Child;
    s.width = 11880;
    s.height = 9360;

    // A bold heading of fixed height 255, placed inside the frame named by parent.
    auto heading = [](std::string name, std::string caption, int x, int y, int w, std::string parent) {
        return label(std::move(name), std::move(caption), x, y, w, 255).font("MS Sans Serif", 8.25).boldFont()
            .fg(kBlue).in(std::move(parent));
    };
    // Frame1, left column.
    auto leftCaption = [](std::string name, std::string caption, int y, int h = 255) {
        // Each left-column lambda fixes x and width, so a row only supplies name, caption and y.
        // The optional h lets a caption wrap onto two lines, as Label15 does.
        return label(std::move(name), std::move(caption), 240, y, 2355, h).in("Frame1");
    };
    auto leftUnit = [](std::string name, std::string caption, int y) {
        return label(std::move(name), std::move(caption), 2640, y, 915, 255).in("Frame1");
    };
    // Columns 0, 1 and 2 give x = 3600, 4440 and 5280.
    auto leftBox = [](std::string name, int column, int y) {
        return textBox(std::move(name), "", 3600 + 840 * column, y, 855, 285).in("Frame1");
    };
    // Frame1, right column.
    auto rightCaption = [](std::string name, std::string caption, int y) {
        return label(std::move(name), std::move(caption), 6360, y, 2235, 255).in("Frame1");
    };
    auto rightUnit = [](std::string name, std::string caption, int y) {
        return label(std::move(name), std::move(caption), 8640, y, 915, 255).in("Frame1");
    };
    // Right-column boxes start at 9600. Column 1, at 10440, is used only for the outside diameter
    // of the coil pipe.
    auto rightBox = [](std::string name, std::string text, int column, int y) {
        return textBox(std::move(name), std::move(text), 9600 + 840 * column, y, 855, 285).in("Frame1");
    };
    // Frame2.
    auto resCaption = [](std::string name, std::string caption, int y) {
        return label(std::move(name), std::move(caption), 240, y, 2355, 255).in("Frame2");
    };
    auto resUnit = [](std::string name, std::string caption, int y) {
        return label(std::move(name), std::move(caption), 2640, y, 915, 255).in("Frame2");
    };

    // Label7, Label8, Label9, Label30 and Label50 echo the combo choices, and calculate and the
    // data file read these labels. Their starting captions equal the combos' starting text, so an
    // untouched form computes heating with steam through a coil stirred by a turbine. The flow row
    // and the dished-end row start hidden to suit those defaults.
    s.controls = {
        label("Label1", "DORVANE DESIGN", 3240, 120, 3615, 255).font("MS Sans Serif", 8.25).boldFont().fg(kRed),
        button("Calculate", "CALCULATE", 8640, 0, 1455, 375),
        button("cancel", "CANCEL", 10200, 0, 1455, 375),

        label("Label2", "System number", 240, 480, 1455, 255),
        textBox("System", "", 1800, 480, 3855, 285),
        label("Label3", "System description", 5760, 480, 1455, 255),
        textBox("Description", "", 7320, 480, 3855, 285),
        label("Label4", "Mode of operation", 240, 840, 1455, 255),
        comboBox("Combo1", "Heating", 1800, 840, 1335, 315),
        label("Label7", "Heating", 3240, 840, 915, 255),
        label("Label5", "Type of agitator", 4200, 840, 1335, 255),
        comboBox("Combo2", "Turbine", 5640, 840, 1335, 315),
        label("Label8", "Turbine", 7080, 840, 915, 255),
        label("Label6", "Type of surface", 8040, 840, 1335, 255),
        comboBox("Combo3", "Coil", 9480, 840, 1335, 315),
        label("Label9", "Coil", 10920, 840, 855, 255),

        frame("Frame1", "INPUT DETAILS", 240, 1200, 11415, 3975).fg(kRed),
        heading("Label10", "Vessel Details", 240, 240, 2355, "Frame1"),
        leftCaption("Label11", "Vessel diameter ID/OD", 480),
        leftUnit("Label20", "mm", 480),
        leftBox("Vesselid", 0, 480),
        leftBox("Vesselod", 1, 480),
        leftCaption("Label12", "Height of medium from T/L", 720),
        leftUnit("Label21", "mm", 720),
        leftBox("Mediumht", 0, 720),
        heading("Label13", "Medium Details", 240, 960, 2355, "Frame1"),
        leftCaption("Label14", "Temperature initial/final", 1200),
        leftUnit("Label22", kDegC, 1200),
        leftBox("Medtempin", 0, 1200),
        leftBox("Medtempout", 1, 1200),
        leftCaption("Label15", "Temperature 1/2/3 for viscosity calculations (Note 2)", 1440, 450).multi(),
        leftUnit("Label23", kDegC, 1440),
        leftBox("Medtemp1", 0, 1440),
        leftBox("Medtemp2", 1, 1440),
        leftBox("Medtemp3", 2, 1440),
        leftCaption("Label16", "Viscosity 1/2/3 (Note 2)", 1920),
        leftUnit("Label24", "cP", 1920),
        leftBox("Medvisc1", 0, 1920),
        leftBox("Medvisc2", 1, 1920),
        leftBox("Medvisc3", 2, 1920),
        leftCaption("Label17", "Density initial/final", 2160),
        leftUnit("Label25", "kg/m\u00b3", 2160),
        leftBox("Meddenin", 0, 2160),
        leftBox("Meddenout", 1, 2160),
        leftCaption("Label18", "Specific heat initial/final", 2400),
        leftUnit("Label26", "kJ/(kg.\u00b0C)", 2400),
        leftBox("Medspheatin", 0, 2400),
        leftBox("Medspheatout", 1, 2400),
        leftCaption("Label19", "Thermal conductivity initial/final", 2640),
        leftUnit("Label27", "W/(m.\u00b0C)", 2640),
        leftBox("Medcondin", 0, 2640),
        leftBox("Medcondout", 1, 2640),
        leftCaption("Label67", "Overall fouling factor", 2880),
        leftUnit("Label68", "m\u00b2.\u00b0C/W", 2880),
        leftBox("Fouling", 0, 2880),
        heading("Label62", "Agitator Details", 240, 3120, 2355, "Frame1"),
        leftCaption("Label63", "Agitator diameter", 3360),
        leftUnit("Label65", "mm", 3360),
        leftBox("Agidia", 0, 3360),
        leftCaption("Label64", "Agitator revolution / h", 3600),
        leftUnit("Label66", "1/h", 3600),
        leftBox("Agirpm", 0, 3600),

        heading("Label28", "Heating Fluid", 6360, 360, 2235, "Frame1"),
        rightCaption("Label29", "Type of fluid", 600),
        comboBox("Combo4", "Steam", 8520, 600, 1215, 315).in("Frame1"),
        label("Label30", "Steam", 9840, 600, 1455, 255).in("Frame1"),
        rightCaption("Label31", "Flow rate", 960).hidden(),
        rightUnit("Label37", "kg/h", 960).hidden(),
        rightBox("Flow", "", 0, 960).hidden(),
        rightCaption("Label32", "Inlet temperature", 1200),
        rightUnit("Label38", kDegC, 1200),
        rightBox("Tempin", "", 0, 1200),
        rightCaption("Label33", "Average viscosity", 1440),
        rightUnit("Label39", "cP", 1440),
        rightBox("Avvisc", kNotApplicable, 0, 1440),
        rightCaption("Label34", "Average density", 1680),
        rightUnit("Label40", "kg/m\u00b3", 1680),
        rightBox("Avden", kNotApplicable, 0, 1680),
        rightCaption("Label35", "Average specific heat", 1920),
        rightUnit("Label41", "kJ/(kg.\u00b0C)", 1920),
        rightBox("Avspheat", kNotApplicable, 0, 1920),
        rightCaption("Label36", "Average thermal conductivity", 2160),
        rightUnit("Label42", "W/(m.\u00b0C)", 2160),
        rightBox("Avcond", kNotApplicable, 0, 2160),
        heading("Label43", "Coil Details", 6360, 2400, 2235, "Frame1"),
        rightCaption("Label44", "Coil pipe ID/OD", 2640),
        rightUnit("Label47", "mm", 2640),
        rightBox("Coilid", "", 0, 2640),
        rightBox("Coilod", "", 1, 2640),
        rightCaption("Label45", "Coil diameter", 2880),
        rightUnit("Label48", "mm", 2880),
        rightBox("Coildia", "", 0, 2880),
        rightCaption("Label46", "Number of coil turns", 3120),
        rightBox("Coilturn", "", 0, 3120),
        rightCaption("Label49", "Dished end jacketed", 3360).hidden(),
        comboBox("Combo5", "Yes", 9600, 3360, 975, 315).in("Frame1").hidden(),
        label("Label50", "Yes", 10680, 3360, 615, 255).in("Frame1").hidden(),

        frame("Frame2", "RESULTS", 240, 5280, 11415, 3615).fg(kRed),
    };
    // Keyboard order: the header row by row, the input frame a column at a
    // time, the two buttons, then the results (the section table row by row,
    // then the single results beside it; appended where they are built).
    s.tabOrder = {
        "System", "Description", "Combo1", "Combo2", "Combo3",
        "Vesselid", "Vesselod", "Mediumht", "Medtempin", "Medtempout", "Medtemp1", "Medtemp2", "Medtemp3",
        "Medvisc1", "Medvisc2", "Medvisc3", "Meddenin", "Meddenout", "Medspheatin", "Medspheatout", "Medcondin",
        "Medcondout", "Fouling", "Agidia", "Agirpm",
        "Combo4", "Flow", "Tempin", "Avvisc", "Avden", "Avspheat", "Avcond", "Coilid", "Coilod", "Coildia",
        "Coilturn", "Combo5",
        "Calculate", "cancel",
    };
    // Headings Label51 to Label55 read Sec 1 to Sec 5 above the five result columns. reportRows
    // prints these same labels, so the numbering has to stay in step.
    for (int i = 0; i < kSections; ++i)
        s.controls.push_back(heading("Label" + std::to_string(51 + i), "Sec " + std::to_string(i + 1), kBoxX[i], 240,
                                     855, "Frame2")
                                 .centered());
    // Holds the names of the caption label, the unit label and the box array, the texts they show,
    // and the row's y inside Frame2.
    struct Row {
        const char* caption;
        const char* unit;
        const char* array;
        const char* captionText;
        const char* unitText;
        int y;
    };
    // One entry per result quantity, each with five boxes. The order here sets both the screen
    // order from top to bottom and the tab order.
    const Row rows[] = {
        {"Label56", "Label59", "Sectempin", "Medium section inlet temp", kDegC, 480},
        {"Label57", "Label60", "Sectempout", "Medium section outlet temp", kDegC, 720},
        {"Label58", "Label61", "Sectempav", "Medium section average temp", kDegC, 960},
        {"Label97", "Label98", "Viscavtemp", "Viscosity at average temp", "cP", 1200},
        {"Label69", "Label81", "Coeffmed", "Film coefficient - medium", kCoefficient, 1440},
        {"Label70", "Label82", "Coeffcool", "Film coeff - heating/cooling", kCoefficient, 1680},
        {"Label71", "Label83", "Overallu", "Overall coefficient", kCoefficient, 1920},
        {"Label74", "Label84", "Lmtd", "Log-mean temp difference", kDegC, 2160},
        {"Label75", "Label85", "Coolingout", "Cooling/heating outlet temp", kDegC, 2400},
        {"Label76", "Label86", "Tempsurf", "Surface temp", kDegC, 2640},
        {"Label77", "Label96", "Viscsurtemp", "Viscosity at surface temp", "cP", 2880},
        {"Label88", "Label89", "Time1", "Heating / cooling time", "h", 3120},
    };
    // Appends each row's caption, unit and five boxes, adding the boxes to the tab order as it
    // goes. Tab therefore crosses a whole row before moving down.
    for (const Row& r : rows) {
        s.controls.push_back(resCaption(r.caption, r.captionText, r.y));
        s.controls.push_back(resUnit(r.unit, r.unitText, r.y));
        for (int i = 0; i < kSections; ++i) {
            s.controls.push_back(resultBox(element(r.array, i), kBoxX[i], r.y, 855, 285).in("Frame2"));
            s.tabOrder.push_back(element(r.array, i));
        }
    }
    // Results with one value each, in a short column to the right of the section table. Their y
    // values are set independently of the table rows.
    const Row singles[] = {
        {"Label72", "Label91", "Area", "Surface area", "m\u00b2", 600},
        {"Label80", "Label92", "Volume", "Vessel volume", "m\u00b3", 840},
        {"Label73", "Label93", "Weight", "Weight of medium", "kg", 1080},
        {"Label90", "Label95", "Tottime", "Total time", "h", 1320},
    };
    // Each single result gets a caption at 8040, a unit at 9600 and a box at 10440, and its box
    // name joins the tab order.
    for (const Row& r : singles) {
        s.controls.push_back(label(r.caption, r.captionText, 8040, r.y, 1455, 255).in("Frame2"));
        s.controls.push_back(label(r.unit, r.unitText, 9600, r.y, 795, 255).in("Frame2"));
        s.controls.push_back(resultBox(r.array, 10440, r.y, 855, 285).in("Frame2"));
        s.tabOrder.emplace_back(r.array);
    }
    CalcMenuCaptions menus;
    // The unit menu is left off; every input is read in the SI unit printed beside it.
    menus.unitMenuShown = false;
    // The menu controls are appended after all results, so they come last in the control list.
    append(s.controls, calcMenus(menus));
    return s;
}

const DataFileLayout& BatchForm::layout()
{
    // Built once, on first use. The listed controls are what openDataFile and saveDataFile move to
    // and from the .bat file. The echo labels are stored instead of the combos, because those
    // labels are what calculate tests.
    static const DataFileLayout l{
        "bat",
        {"System",     "Description",  "Label7",       "Label8",    "Label9",    "Vesselid", "Vesselod",
         "Mediumht",   "Medtempin",    "Medtempout",   "Medtemp1",  "Medtemp2",  "Medtemp3", "Medvisc1",
         "Medvisc2",   "Medvisc3",     "Meddenin",     "Meddenout", "Medspheatin", "Medspheatout", "Medcondin",
         "Medcondout", "Fouling",      "Agidia",       "Agirpm",    "Label30",   "Flow",     "Tempin",
         "Avvisc",     "Avden",        "Avspheat",     "Avcond",    "Coilid",    "Coilod",   "Coildia",
         "Coilturn",   "Label50"},
        true,
        {}};
    return l;
}

// spec() is rebuilt for each new form. Every handler is attached by control name.
BatchForm::BatchForm(Program& program) : Form(program, spec())
{
    onLoad([this] {
        // The combo lists are filled only when the form loads. Each combo keeps the starting text
        // from spec until the user picks an entry.
        for (const char* item : {"Heating", "Cooling"}) addItem("Combo1", item);
        for (const char* item : {"Turbine", "Paddle", "Anchor", "Propeller"}) addItem("Combo2", item);
        for (const char* item : {"Jacket", "Coil"}) addItem("Combo3", item);
        for (const char* item : {"Steam", "Liquid"}) addItem("Combo4", item);
        for (const char* item : {"Yes", "No"}) addItem("Combo5", item);
    });
    // Only picking a list entry runs these; typing into a combo does not.
    onClick("Combo1", [this] { pickMode(); });
    onClick("Combo2", [this] { setText("Label8", text("Combo2")); });
    onClick("Combo3", [this] { pickSurface(); });
    onClick("Combo4", [this] { pickFluid(); });
    onClick("Combo5", [this] { setText("Label50", text("Combo5")); });
    // A change to either medium temperature refills the section temperature table, so the table
    // follows each edit of either box before Calculate reads it.
    onChange("Medtempin", [this] { fillSections(); });
    onChange("Medtempout", [this] { fillSections(); });
    // Cancel and the Exit menu entry both return to the main window.
    onClick("cancel", [this] { returnToMain(*this); });
    onClick("CExit", [this] { returnToMain(*this); });
    // Open and Save share one layout, so a saved file loads back into the same boxes.
    onClick("COpen", [this] { openDataFile(*this, layout()); });
    onClick("CSave", [this] { saveDataFile(*this, layout()); });
    onClick("CPrint", [this] { print(); });
    onClick("Calculate", [this] { calculate(); });
}

// Steam hides the flow row and fills the four average-property boxes with N/A. A liquid shows the
// flow row and empties those boxes, so each switch to a liquid discards any values typed there
// earlier.
void BatchForm::setFluidRows(bool steam)
{
    for (const char* c : {"Label31", "Label37", "Flow"}) setVisible(c, !steam);
    for (const char* c : {"Avvisc", "Avden", "Avspheat", "Avcond"}) setText(c, steam ? kNotApplicable : "");
}

void BatchForm::pickMode()
{
    // The chosen mode is copied to Label7, then the fluid is switched to suit it: heating gets
    // steam, cooling gets a liquid. Label30 is set together with Combo4 because calculate decides
    // steam from Label30.
    setText("Label7", text("Combo1"));
    if (text("Label7") == "Heating") {
        setText("Label28", "Heating Fluid");
        setText("Combo4", "Steam");
        setText("Label30", "Steam");
        setFluidRows(true);
    } else {
        setText("Label28", "Cooling Fluid");
        setText("Combo4", "Water");  // not one of its entries; a cooling liquid
        setText("Label30", "Water");
        setFluidRows(false);
    }
}

void BatchForm::pickSurface()
{
    // The chosen surface is stored in Label9, which calculate tests. For a jacket, the
    // Coilid/Coilod row becomes the jacket ID/OD, the coil diameter and turn rows are hidden, and
    // the dished-end choice is shown.
    setText("Label9", text("Combo3"));
    const bool coil = text("Label9") == "Coil";
    setText("Label43", coil ? "Coil Details" : "Jacket Details");
    setText("Label44", coil ? "Coil pipe ID/OD" : "Jacket ID/OD");
    for (const char* c : {"Label49", "Combo5", "Label50"}) setVisible(c, !coil);
    for (const char* c : {"Label45", "Label48", "Label46", "Coildia", "Coilturn"}) setVisible(c, coil);
}

void BatchForm::pickFluid()
{
    // Only the exact text Steam in Label30 counts as steam; any other entry takes the liquid path.
    setText("Label30", text("Combo4"));
    setFluidRows(text("Label30") == "Steam");
}

// Five equal sections from the initial to the final medium temperature. Each
// step reads back the text the step before wrote.
void BatchForm::fillSections()
{
    Num d;  // stays 0 while either temperature is missing
    set(d, (num("Medtempin") - num("Medtempout")) / 5);
    setFull("Sectempin(0)", num("Medtempin"));
    setFull("Sectempout(0)", num("Sectempin(0)") - d);
    setFull("Sectempav(0)", (num("Sectempout(0)") + num("Sectempin(0)")) / 2);
    // Each section starts at the previous start less d, which equals the previous outlet. For 20
    // to 80 °C the sections run 32→44, 44→56, 56→68 and 68→80, with averages 38, 50, 62 and 74, so
    // the last outlet lands on the final temperature.
    for (int k = 1; k < kSections; ++k) {
        const std::string in = element("Sectempin", k), out = element("Sectempout", k), av = element("Sectempav", k);
        setFull(in, num(element("Sectempin", k - 1)) - d);
        setFull(out, num(in) - d);
        setFull(av, (num(out) + num(in)) / 2);
    }
}

// Reads the inputs and the section table that fillSections fills, then writes every result box and
// keeps per-section working values in the member Columns. Later stages read earlier results back
// from their boxes, so the stages must run in the order written.
void BatchForm::calculate()
{
    // Quantities of one click.
    Num headvol, cylvol, headarea, cylarea, agiconst;
    Num coolflowarea, coolde, coolvel, coolreynolds, coolprandtl, volumeFlow;

    const Num vesselid = num("Vesselid");
    // Vesselid is in mm, so dividing by 2000 gives the radius in metres: 2000 mm gives 1 m.
    const Num radius = vesselid / 2000;  // inside radius, m

    // Volume and weight of the medium: the 2:1 elliptical bottom head and the
    // cylinder up to the medium height.
    set(headvol, cr::headFullVolume(cr::DishedEndType::Elliptical, radius, kPi));
    set(cylvol, kPi / 4 * pow(vesselid / 1000, 2) * (num("Mediumht") / 1000));
    // The cylinder part is pi/4 · D² · H in m³. For D = 2 m and H = 1.5 m this is 0.7854 · 4 · 1.5
    // ≈ 4.712 m³, and the bottom-head volume is added to it.
    setFull("Volume", headvol + cylvol);
    setFull("Weight", num("Volume") * num("Meddenin"));  // density at the initial temperature
    // Weight is worked out before Volume is reformatted to three decimals for display.
    reformat("Volume", "0.000");
    reformat("Weight", "0");

    // Heat-transfer surface: outside of the coil pipe over its length, or the
    // jacketed wall (with the bottom head when it is jacketed too).
    const bool coil = text("Label9") == "Coil";
    if (coil) {
        // A coil of n turns is n · pi · Dcoil long and has an outer surface of pi · do per metre.
        // A 0.06 m pipe on a 1.5 m coil with 12 turns gives 0.1885 · 4.7124 · 12 ≈ 10.66 m².
        setFull("Area", kPi * (num("Coilod") / 1000) * kPi * (num("Coildia") / 1000) * num("Coilturn"));
    } else {
        set(headarea, cr::headSurfaceArea(cr::DishedEndType::Elliptical, radius));
        set(cylarea, kPi * (vesselid / 1000) * (num("Mediumht") / 1000));
        // Label50 stays Yes unless No is picked in Combo5, so the head is counted by default. The
        // wall is counted only up to the medium height.
        if (text("Label50") == "Yes") setFull("Area", headarea + cylarea);
        else setFull("Area", cylarea);
    }
    reformat("Area", "0.000");

    // The constant depends on the agitator name in Label8 and on the surface type. An anchor with
    // a coil shows a message and stops, leaving only volume, weight and area updated.
    const cr::AgitatorConstant agitator = cr::agitatorConstant(text("Label8"), coil);
    if (agitator.anchorWithCoil) {
        message(cr::kAnchorCoilMessage);
        return;
    }
    // Without a value, agiconst keeps the value it was given at its declaration.
    if (agitator.value) agiconst = *agitator.value;

    // Medium viscosity per section: constant, or the Vogel curve through the
    // three points.
    const Num mu1 = num("Medvisc1");
    // If the second or third viscosity equals the first, viscosity is treated as constant and the
    // three-point fit is skipped. Inputs of 10, 4 and 1.5 cP go to the fit.
    const bool constantViscosity = when(num("Medvisc2") == mu1 || num("Medvisc3") == mu1);
    cr::VogelFit fit;
    if (constantViscosity) {
        // With constant viscosity, Medvisc1 is copied into every section and is not reformatted.
        for (int i = 0; i < kSections; ++i) setFull(element("Viscavtemp", i), num("Medvisc1"));
    } else {
        fit = cr::fitVogel(num("Medtemp1"), num("Medtemp2"), num("Medtemp3"), mu1, num("Medvisc2"), num("Medvisc3"));
        for (int i = 0; i < kSections; ++i) {
            const std::string box = element("Viscavtemp", i);
            // Each section's viscosity comes from the fitted curve at that section's average
            // temperature, then is shown to two decimals.
            setFull(box, cr::vogelViscosity(fit.a.value(), fit.b.value(), fit.c.value(), num(element("Sectempav", i))));
            reformat(box, "0.00");
        }
    }
    // Gives the wall viscosity by the same rule used for the sections, constant or fitted, at any
    // temperature. Stage 1 calls it twice per section.
    auto wallViscosity = [&](Num t) {
        return constantViscosity ? num("Medvisc1") : cr::vogelViscosity(fit.a.value(), fit.b.value(), fit.c.value(), t);
    };

    // Straight-line medium properties between the initial and final temperatures.
    auto straightLine = [&](const char* in, const char* out, Column& column) {
        // Density, conductivity and specific heat are taken as linear in temperature between the
        // initial and final points. For example, 1000 and 960 kg/m³ at 20 and 80 °C give a slope
        // of -0.6667 and an intercept of 1013.33, so 996 kg/m³ at 26 °C. The results go to the
        // member Columns.
        Num slope, intercept;
        set(slope, (num(in) - num(out)) / (num("Medtempin") - num("Medtempout")));
        set(intercept, num(in) - slope * num("Medtempin"));
        for (int i = 0; i < kSections; ++i) set(column[i], slope * num(element("Sectempav", i)) + intercept);
    };
    straightLine("Meddenin", "Meddenout", secden);
    straightLine("Medcondin", "Medcondout", seccond);
    straightLine("Medspheatin", "Medspheatout", secspheat);

    for (int i = 0; i < kSections; ++i) {
        // Each section's Reynolds and Prandtl numbers use this viscosity together with that
        // section's straight-line density, specific heat and conductivity.
        const Num visc = num(element("Viscavtemp", i));  // as shown
        set(agireynolds[i], cr::agitatorReynolds(num("Agirpm"), num("Agidia"), secden[i], visc));
        set(medprandtl[i], cr::prandtlNumber(visc, secspheat[i], seccond[i], cr::ExchangerUnits::SI));
    }

    // Heating or cooling liquid: the coil bore, or the jacket annulus whose
    // equivalent diameter uses the jacket bore as perimeter.
    if (coil) {
        set(coolflowarea, kPi / 4 * pow(num("Coilid") / 1000, 2));
        set(coolde, num("Coilid") / 1000);
    } else {
        set(coolflowarea, kPi / 4 * (pow(num("Coilid") / 1000, 2) - pow(num("Vesselod") / 1000, 2)));
        set(coolde, 4 * coolflowarea / (kPi * num("Coilid") / 1000));
    }
    set(volumeFlow, num("Flow") / num("Avden") / 3600);
    set(coolvel, volumeFlow / coolflowarea);
    set(coolreynolds, num("Avden") * coolde * coolvel * 1000 / num("Avvisc"));
    set(coolprandtl, cr::prandtlNumber(num("Avvisc"), num("Avspheat"), num("Avcond"), cr::ExchangerUnits::SI));

    // Steam is decided by Label30, not by Combo4.
    const bool steam = text("Label30") == "Steam";
    if (steam) {
        // Steam gets a fixed film coefficient of 8500, written as text into all five boxes.
        for (int i = 0; i < kSections; ++i) setText(element("Coeffcool", i), "8500");
    } else {
        for (int i = 0; i < kSections; ++i) {
            const std::string box = element("Coeffcool", i);
            // For a liquid, one coefficient is computed from the fluid's Reynolds and Prandtl
            // numbers by the coil or jacket correlation. None of its inputs depend on the section,
            // so all five boxes get the same value.
            if (coil)
                setFull(box, cr::coilFilmCoefficient(coolreynolds, coolprandtl, num("Coilid"), num("Coildia"),
                                                     num("Avcond"), coolde, num("Coilod")));
            else
                setFull(box, cr::jacketFilmCoefficient(coolreynolds, coolprandtl, num("Avcond"), coolde,
                                                       num("Vesselod"), num("Vesselid")));
            // It is rounded to one decimal here, and stage 1 reads it back from the box.
            reformat(box, "0.0");
        }
    }

    // Stage 1: wall temperature from one first guess, film and overall
    // coefficients. The fouling factor takes no part in the wall temperature.
    const bool heating = text("Label7") == "Heating";
    // Stage 1 for each section first guesses a wall 3 °C below the fluid inlet when heating, or 3
    // °C above it when cooling. It then gets the medium coefficient at that wall's viscosity and
    // solves for the surface temperature.
    for (int i = 0; i < kSections; ++i) {
        const std::string surf = element("Tempsurf", i), viscSurf = element("Viscsurtemp", i),
                          med = element("Coeffmed", i), overall = element("Overallu", i),
                          av = element("Viscavtemp", i), cool = element("Coeffcool", i);
        set(walltempguess[i], heating ? num("Tempin") - 3 : num("Tempin") + 3);
        set(wallviscguess[i], wallViscosity(walltempguess[i]));
        set(viscratioguess[i], cr::batchViscosityRatio(num(av), wallviscguess[i]));
        set(coeffmedguess[i], cr::agitatedFilmCoefficient(agiconst, seccond[i], num("Vesselid"), agireynolds[i],
                                                          medprandtl[i], viscratioguess[i]));
        set(coeffratio[i], num(cool) / coeffmedguess[i] + 1);
        set(tempdiffav[i], num("Tempin") - num(element("Sectempav", i)));
        // Equal heat flux through both films, hcool · (Tin - Ts) = hmed · (Ts - Tav), gives Ts =
        // Tin - (Tin - Tav) / (hcool/hmed + 1). With Tin = 150, Tav = 26, hcool = 8500 and hmed =
        // 1000, Ts = 150 - 124/9.5 ≈ 136.95.
        setFull(surf, num("Tempin") - tempdiffav[i] / coeffratio[i]);
        setFull(viscSurf, wallViscosity(num(surf)));
        set(viscratio[i], cr::batchViscosityRatio(num(av), num(viscSurf)));
        // The medium coefficient is corrected once, using the viscosity at this surface
        // temperature; there is no further iteration.
        setFull(med, cr::agitatedFilmCoefficient(agiconst, seccond[i], num("Vesselid"), agireynolds[i], medprandtl[i],
                                                 viscratio[i]));
        set(totresist[i], Num(1) / num(med) + Num(1) / num(cool) + num("Fouling"));
        // U = 1 / (1/hmed + 1/hcool + fouling). With 1000, 8500 and 0.0003, the resistance is
        // 0.0014176 and U ≈ 705.
        setFull(overall, Num(1) / totresist[i]);
        // These four boxes are rounded only after their values have been used in this pass.
        reformat(surf, "0.0");
        reformat(viscSurf, "0.00");
        reformat(med, "0.0");
        reformat(overall, "0.0");
    }

    // Stage 2: heat of each section, kJ.
    for (int i = 0; i < kSections; ++i)
        set(secduty[i], abs((num(element("Sectempin", i)) - num(element("Sectempout", i))) * num("Weight") *
                            secspheat[i]));

    // Stage 3: log-mean temperature difference with steam.
    for (int i = 0; i < kSections; ++i) {
        const std::string lmtd = element("Lmtd", i);
        // With steam, the fluid stays at Tempin at both ends of a section. For the first heating
        // section, 20 to 32 °C against 150 °C, the differences are 130 and 118.
        if (steam) {
            set(tempdiffin[i], num("Tempin") - num(element("Sectempin", i)));
            set(tempdiffout[i], num("Tempin") - num(element("Sectempout", i)));
            setFull(lmtd, cr::batchLogMeanTempDiff(tempdiffin[i], tempdiffout[i]));
            reformat(lmtd, "0.00");
        } else {
            // A liquid gets no log-mean value; its time comes from the logarithmic form in stage
            // 4.
            setText(lmtd, kNotApplicable);
        }
    }

    // Stage 4: time and mean outlet temperature of the fluid. The factor 3.6
    // turns W into kJ/h.
    for (int i = 0; i < kSections; ++i) {
        const std::string time = element("Time1", i), out = element("Coolingout", i),
                          overall = element("Overallu", i);
        const Num sectIn = num(element("Sectempin", i)), sectOut = num(element("Sectempout", i));
        // For heating with steam, the rate in kJ/h is LMTD · A · U · 3.6, the time is section heat
        // over rate, and the fluid outlet is shown as Tempin. continue skips the liquid path.
        if (heating && steam) {
            set(steamrate[i], num(element("Lmtd", i)) * num("Area") * num(overall) * Num(3.6));
            setFull(time, secduty[i] / steamrate[i]);
            setFull(out, num("Tempin"));
            reformat(out, "0.0");
            reformat(time, "0.00");
            continue;
        }
        // Takes the log of the ratio of fluid-to-medium temperature differences at the start and
        // end of the section. Heating at 150 °C from 20 to 32 gives ln(130/118) ≈ 0.0969. For
        // cooling, the differences are taken the other way round, so the ratio stays above one.
        if (heating) set(tempratiolog[i], log((num("Tempin") - sectIn) / (num("Tempin") - sectOut)));
        else set(tempratiolog[i], log((sectIn - num("Tempin")) / (sectOut - num("Tempin"))));
        set(expfactor[i], cr::batchExpFactor(num("Area"), num(overall), num("Flow"), num("Avspheat")));
        set(ratefactor[i],
            cr::batchRateFactor(num("Avspheat"), num("Flow"), num("Weight"), secspheat[i], expfactor[i]));
        // The time in hours is that log divided by a rate factor built from area, U, fluid flow
        // and both specific heats.
        setFull(time, tempratiolog[i] / ratefactor[i]);
        // This is an energy balance on the fluid: section heat (kJ) / time (h) / flow (kg/h) / cp
        // gives the fluid's temperature change. It is subtracted from Tempin when heating and
        // added when cooling.
        if (heating) setFull(out, num("Tempin") - secduty[i] / num(time) / num("Flow") / num("Avspheat"));
        else setFull(out, secduty[i] / num(time) / num("Flow") / num("Avspheat") + num("Tempin"));
        // The time is rounded only after the outlet temperature has read it.
        reformat(time, "0.00");
        reformat(out, "0.0");
    }

    // Stage 5: the sum of the five shown times.
    show("Tottime",
         num("Time1(0)") + num("Time1(1)") + num("Time1(2)") + num("Time1(3)") + num("Time1(4)"), "0.00");
}

// Prints a report titled with the text of Label1, with reportRows writing the body onto the sheet.
void BatchForm::print()
{
    printReport(*this, ReportStyle{}, titleLine(45, text("Label1")), [this](Sheet& s) { reportRows(s); });
}

// Lays out every input and result at fixed vertical steps of 250. Captions and units are read from
// the form's own labels, so the printout follows the mode, surface and fluid choices last made.
void BatchForm::reportRows(Sheet& s)
{
    // Caption at 15, unit at 50, the values at 65 joined by " / ".
    auto row = [&](double y, std::string_view caption, const char* unit, std::initializer_list<const char*> values) {
        // A null unit skips the unit column, and an empty value list prints a caption-only line,
        // used for sub-headings.
        s.at(0, y).tab(15).text(caption);
        if (unit) s.tab(50).text(text(unit));
        bool first = true;
        for (const char* v : values) {
            // For example, a vessel of 2000 and 2020 mm prints as 2000 / 2020.
            if (first) s.tab(65);
            else s.text(" / ");
            s.text(text(v));
            first = false;
        }
        s.newLine();
    };
    // Header lines put their values at 60 rather than 65.
    s.at(0, 1000).tab(15).text("System number").tab(60).text(text("System"));
    s.newLine();
    s.at(0, 1250).tab(15).text("System description").tab(60).text(text("Description"));
    s.newLine();
    // The mode and surface lines print the echo labels, so they show the last picked entries.
    // Label28 prints as Heating Fluid or Cooling Fluid.
    s.at(0, 1500).tab(15).text("Mode of operation").tab(45).text(text("Label7")).tab(75).text("Type of agitator");
    s.tab(105).text(text("Label8"));
    s.newLine();
    s.at(0, 1750).tab(15).text("Type of surface").tab(45).text(text("Label9")).tab(75).text(text("Label28"));
    s.tab(105).text(text("Label30"));
    s.newLine();
    row(2000, text("Label11"), "Label20", {"Vesselid", "Vesselod"});
    row(2250, text("Label12"), "Label21", {"Mediumht"});
    row(2500, text("Label14"), "Label22", {"Medtempin", "Medtempout"});
    // Shorter literal captions are used in place of the on-screen texts of Label15 and Label16.
    row(2750, "Temp for viscosity calc", "Label23", {"Medtemp1", "Medtemp2", "Medtemp3"});
    row(3000, "Viscosity at above temp", "Label24", {"Medvisc1", "Medvisc2", "Medvisc3"});
    row(3250, text("Label17"), "Label25", {"Meddenin", "Meddenout"});
    row(3500, text("Label18"), "Label26", {"Medspheatin", "Medspheatout"});
    row(3750, text("Label19"), "Label27", {"Medcondin", "Medcondout"});
    row(4000, text("Label67"), "Label68", {"Fouling"});
    row(4250, text("Label63"), "Label65", {"Agidia"});
    row(4500, text("Label64"), "Label66", {"Agirpm"});
    row(4750, "Cooling/heating fluid details", nullptr, {});
    // The flow and average-property rows print even while steam hides them or fills them with N/A.
    row(5000, text("Label31"), "Label37", {"Flow"});
    row(5250, text("Label32"), "Label38", {"Tempin"});
    row(5500, text("Label33"), "Label39", {"Avvisc"});
    row(5750, text("Label34"), "Label40", {"Avden"});
    row(6000, text("Label35"), "Label41", {"Avspheat"});
    row(6250, text("Label36"), "Label42", {"Avcond"});
    // Label43 and Label44 print the coil or jacket wording that pickSurface last set. The
    // coil-diameter, turn and dished-end rows all print whichever surface is chosen.
    row(6500, text("Label43"), nullptr, {});
    row(6750, text("Label44"), "Label47", {"Coilid", "Coilod"});
    row(7000, text("Label45"), "Label48", {"Coildia"});
    row(7250, text("Label46"), nullptr, {"Coilturn"});
    row(7500, text("Label49"), nullptr, {"Label50"});

    s.at(0, 9000).tab(60).text("R E S U L T S");
    s.newLine();
    s.at(0, 9250);
    // Prints the section headings Label51 to Label55 at report columns 65 to 125.
    for (int i = 0; i < kSections; ++i) s.tab(kColumns[i]).text(text("Label" + std::to_string(51 + i)));
    s.newLine();
    struct SectionRow {
        double y;
        const char* caption;
        const char* unit;
        const char* array;
    };
    // Units come from any Frame2 label showing the right unit text. The three section-temperature
    // rows borrow the °C labels of the Lmtd, outlet and surface rows.
    const SectionRow sections[] = {
        {9500, "Section inlet temp", "Label84", "Sectempin"},
        {9750, "Section outlet temp", "Label85", "Sectempout"},
        {10000, "Section average temp", "Label86", "Sectempav"},
        {10250, "Viscosity at av temp", "Label98", "Viscavtemp"},
        {10500, "Film coeff - medium", "Label81", "Coeffmed"},
        {10750, "Film coeff - heat/cool", "Label82", "Coeffcool"},
        {11000, "Overall coefficient", "Label83", "Overallu"},
        {11250, "Log mean temp diff", "Label84", "Lmtd"},
        {11500, "Cooling/heating out temp", "Label85", "Coolingout"},
        {11750, "Surface temperature", "Label86", "Tempsurf"},
        {12000, "Viscosity at surf temp", "Label96", "Viscsurtemp"},
        {12250, "Heating/ cooling time", "Label89", "Time1"},
    };
    // Each result row prints its caption at 15, its unit at 50 and the five section values at
    // kColumns.
    for (const SectionRow& r : sections) {
        s.at(0, r.y).tab(15).text(r.caption).tab(50).text(text(r.unit));
        for (int i = 0; i < kSections; ++i) s.tab(kColumns[i]).text(text(element(r.array, i)));
        s.newLine();
    }
    // The four single results close the report, after the section table.
    row(12500, text("Label72"), "Label91", {"Area"});
    row(12750, text("Label80"), "Label92", {"Volume"});
    row(13000, text("Label73"), "Label93", {"Weight"});
    row(13250, text("Label90"), "Label95", {"Tottime"});
}

// Builds the form with its handlers attached; ownership passes to the caller.
std::unique_ptr<Form> makeBatchForm(Program& program) { return std::make_unique<BatchForm>(program); }

}  // namespace batch
