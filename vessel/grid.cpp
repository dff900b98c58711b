// What the horizontal and vertical vessel forms share: the RESULTS frame,
// the dished-end and material lists, the rounding pass and the report.
#include <string>

#include "shell/core/numtext.h"
#include "vessel/forms.h"

namespace vessel::grid {

using namespace shell;

namespace {

// One row of the RESULTS grid: its caption label, its unit label, its y inside Frame1, and up to
// three result box names. A null shell and dish leave only the total box, as in the hydrotest row.
struct Row {
    const char* caption;  // label name, caption
    const char* captionText;
    const char* unit;     // unit label
    int y;                // in the frame
    const char* shell;
    const char* dish;
    const char* total;
};

// Rows of the grid, top to bottom.
const Row kRows[] = {
    {"Label19", "Filled volume", "Label34", 840, "vol1", "vol2", "volume"},
    {"Label20", "Total volume", "Label35", 1080, "totvol1", "totvol2", "totvol"},
    {"Label23", "Wet area", "Label36", 1800, "wtarea1", "wtarea2", "wtareaint"},
    {"Label24", "Dry area", "Label37", 2040, "dryarea1", "dryarea2", "dryareaint"},
    {"Label25", "Total area", "Label38", 2280, "totarea1", "totarea2", "totareaint"},
    {"Label27", "Wet area", "Label39", 2760, "wtarea3", "wtarea4", "wtareaext"},
    {"Label28", "Dry area", "Label40", 3000, "dryarea3", "dryarea4", "dryareaext"},
    {"Label29", "Total area", "Label41", 3240, "totarea3", "totarea4", "totareaext"},
    {"Label32", "Weight of material (5% extra)", "Label42", 3720, "weightshell", "weightdish", "weighttotal"},
    {"Label33", "Hydrotest weight", "Label43", 3960, nullptr, nullptr, "weighthydro"},
};

// Column x positions inside the frame. A box 855 wide at 3240 ends at 4095, which leaves a gap of
// 105 before the dish column at 4200.
constexpr int kShellX = 3240;
constexpr int kDishX = 4200;
constexpr int kTotalX = 5160;
constexpr int kUnitX = 2640;
constexpr int kBoxW = 855;
constexpr int kBoxH = 240;

// Every heading is a red label 255 high, placed inside Frame1.
ControlSpec heading(std::string name, std::string caption, int l, int t, int w)
{
    return label(std::move(name), std::move(caption), l, t, w, 255).fg(Red).in("Frame1");
}

// A section title is a heading with its caption underlined.
ControlSpec section(std::string name, std::string caption, int l, int t, int w)
{
    auto c = heading(std::move(name), std::move(caption), l, t, w);
    c.underline = true;
    return c;
}

}  // namespace

// Only the frame itself uses left and top; every other control is placed by coordinates inside
// Frame1. The fixed part is the frame plus ten heading and section labels.
std::vector<ControlSpec> resultsFrame(int left, int top)
{
    std::vector<ControlSpec> c = {
        frame("Frame1", "RESULTS", left, top, 6255, 4365).bg(White),
        heading("Label13", "DESCRIPTION", 120, 360, 1335),
        heading("Label14", "UNIT", kUnitX, 360, 540),
        heading("Label15", "SHELL", kShellX, 360, kBoxW).centered(),
        heading("Label16", "DISHED END", kDishX - 90, 360, 1110).centered(),
        heading("Label17", "TOTAL", kTotalX, 360, kBoxW).centered(),
        section("Label18", "Volume Calculation", 120, 600, 1695),
        section("Label21", "Surface Area Calculation", 120, 1320, 2175),
        section("Label22", "Internal", 240, 1560, 855),
        section("Label26", "External", 240, 2520, 855),
        section("Label30", "Weight Calculation", 120, 3480, 1695),
    };
    // Each row adds its caption and unit labels, then its boxes. The 9 full rows give 27 boxes and
    // the hydrotest row gives 1, for the 28 result boxes.
    for (const Row& r : kRows) {
        c.push_back(label(r.caption, r.captionText, 360, r.y, 2280, kBoxH).fg(Blue).in("Frame1"));
        c.push_back(label(r.unit, "", kUnitX, r.y, 540, kBoxH).fg(Blue).in("Frame1"));
        if (r.shell) c.push_back(resultBox(r.shell, kShellX, r.y, kBoxW, kBoxH).in("Frame1"));
        if (r.dish) c.push_back(resultBox(r.dish, kDishX, r.y, kBoxW, kBoxH).in("Frame1"));
        c.push_back(resultBox(r.total, kTotalX, r.y, kBoxW, kBoxH).in("Frame1"));
    }
    return c;
}

// Row by row, shell, then dish, then total, with null boxes skipped. It runs from "vol1", "vol2",
// "volume" down to "weighthydro".
std::vector<std::string> resultsTabOrder()
{
    std::vector<std::string> t;
    for (const Row& r : kRows)
        for (const char* box : {r.shell, r.dish, r.total})
            if (box) t.push_back(box);
    return t;
}

// The 24 volume and area boxes in rounding order. This is not grid order: within each area section
// the total row comes before the dry row.
const std::vector<std::string>& areaAndVolumeBoxes()
{
    static const std::vector<std::string> names = {
        "vol1",     "vol2",     "volume",     "totvol1",  "totvol2",  "totvol",     "wtarea1",  "wtarea2",
        "wtareaint", "totarea1", "totarea2",  "totareaint", "dryarea1", "dryarea2", "dryareaint", "wtarea3",
        "wtarea4",  "wtareaext", "totarea3",  "totarea4", "totareaext", "dryarea3", "dryarea4", "dryareaext"};
    return names;
}

const std::vector<std::string>& weightBoxes()
{
    static const std::vector<std::string> names = {"weightshell", "weightdish", "weighttotal", "weighthydro"};
    return names;
}

// Eleven captions: the density label first, then 2 volume, 6 area and 2 weight unit labels. Each
// entry gives the SI caption, then the English one.
std::vector<UnitCaption> resultUnits()
{
    std::vector<UnitCaption> u = {{"Label12", "kg/m³", "lb/ft³"}};
    for (const char* l : {"Label34", "Label35"}) u.push_back({l, "m³", "ft³"});
    for (const char* l : {"Label36", "Label37", "Label38", "Label39", "Label40", "Label41"}) u.push_back({l, "m²", "ft²"});
    for (const char* l : {"Label42", "Label43"}) u.push_back({l, "kg", "lb"});
    return u;
}

// Combo2 gets the materials in the order of materials(), all nine of them.
void fillLists(Form& form)
{
    form.addItem("Combo1", "Elliptical");
    form.addItem("Combo1", "Hemispherical");
    for (const Material& m : materials()) form.addItem("Combo2", m.name);
}

// SI only when the key label reads exactly "mm"; any other caption uses lb/ft3. The material name
// must match exactly, or density is left as it was.
void pickMaterial(Form& form, const std::string& keyLabel)
{
    const bool si = form.text(keyLabel) == "mm";
    const std::string chosen = form.text("Combo2");
    for (const Material& m : materials()) {
        if (chosen == m.name) {
            // The density is written as a whole number, e.g. 7817 gives "7817".
            form.setText("density", std::to_string(si ? m.kgPerM3 : m.lbPerFt3));
            return;
        }
    }
}

void roundResults(Form& form)
{
    // An empty box reads as 0; a box a failed step left keeps its earlier
    // result, rounded again.
    for (const auto& n : areaAndVolumeBoxes()) form.setText(n, formatResultText(form.text(n), "0.000"));
    // The weights are rounded to whole numbers, after all area and volume boxes.
    for (const auto& n : weightBoxes()) form.setText(n, formatResultText(form.text(n), "0"));
}

// Builds the body of the report sheet as a callback for shell::printReport. The y positions step
// by 250, from 1000 for the header down to 6750 for hydrotest. The input lines use tab stops 30,
// 70 and 90, and the result lines use 15, 50, 70, 90 and 110.
void printReport(Form& form, const std::string& title, const std::array<std::string, 4>& lengthUnits)
{
    auto rows = [&form, lengthUnits](Sheet& s) {
        auto input = [&](double y, const char* description, const std::string& unit, const std::string& value) {
            s.at(0, y).tab(30).text(description);
            // The unit argument names a label, and its current caption is printed, so the report
            // shows whichever unit system was last applied. An empty name leaves the unit column
            // blank, as in the dished-end and material lines.
            if (!unit.empty()) s.tab(70).text(form.text(unit));
            s.tab(90).text(value);
            s.newLine();
        };
        auto heading = [&](double y, const char* text) {
            s.at(0, y).tab(15).text(text);
            s.newLine();
        };
        auto result = [&](double y, const char* description, const char* unit, const char* shellBox,
                          const char* dishBox, const char* totalBox) {
            s.at(0, y).tab(15).text(description).tab(50).text(form.text(unit));
            // Null shell or dish box names leave those columns empty, as in the hydrotest line.
            if (shellBox) s.tab(70).text(form.text(shellBox));
            if (dishBox) s.tab(90).text(form.text(dishBox));
            s.tab(110).text(form.text(totalBox));
            s.newLine();
        };

        s.at(0, 1000).tab(30).text("DESCRIPTION").tab(70).text("UNIT").tab(90).text("VALUE");
        s.newLine();
        input(1250, "Length(T/T)", lengthUnits[0], form.text("length"));
        input(1500, "Height", lengthUnits[1], form.text("height1"));
        input(1750, "Diameter (ID)", lengthUnits[2], form.text("diameter"));
        input(2000, "Thickness", lengthUnits[3], form.text("thickness"));
        input(2250, "Type of dished ends", {}, form.text("Combo1"));
        input(2500, "Material of construction", {}, form.text("Combo2"));
        input(2750, "Density of material", "Label12", form.text("density"));

        s.at(0, 3250).tab(50).text("****************  R  E  S  U  L  T  S ****************");
        s.newLine();
        s.at(0, 3500).tab(15).text("DESCRIPTION").tab(50).text("UNIT").tab(70).text("SHELL").tab(90).text(
            "DISHED END").tab(110).text("TOTAL");
        s.newLine();
        heading(3750, "Volume Calculation");
        result(4000, "Filled volume", "Label34", "vol1", "vol2", "volume");
        result(4250, "Total volume", "Label35", "totvol1", "totvol2", "totvol");
        heading(4500, "Surface Area (Internal)");
        result(4750, "Wet area", "Label36", "wtarea1", "wtarea2", "wtareaint");
        result(5000, "Dry area", "Label37", "dryarea1", "dryarea2", "dryareaint");
        result(5250, "Total area", "Label38", "totarea1", "totarea2", "totareaint");
        heading(5500, "Surface Area (External)");
        result(5750, "Wet area", "Label39", "wtarea3", "wtarea4", "wtareaext");
        result(6000, "Dry area", "Label40", "dryarea3", "dryarea4", "dryareaext");
        result(6250, "Total area", "Label41", "totarea3", "totarea4", "totareaext");
        result(6500, "Weight of material (5% extra)", "Label42", "weightshell", "weightdish", "weighttotal");
        result(6750, "Hydrotest weight", "Label43", nullptr, nullptr, "weighthydro");
    };
    shell::printReport(form, reportStyle(), shell::titleLine(30, title), rows);
}

// Only raw pointers to form, units and layout are kept in the handlers. The form and both tables
// must live as long as the form's handlers.
void wireHandlers(Form& form, const std::string& keyLabel, const std::vector<UnitCaption>& units,
                  const DataFileLayout& layout, std::function<void()> calculate, std::function<void()> print)
{
    Form* f = &form;
    const auto* unitTable = &units;
    const auto* lines = &layout;
    form.onLoad([f] { fillLists(*f); });
    form.onClick("Combo2", [f, keyLabel] { pickMaterial(*f, keyLabel); });
    form.onClick("CSIUnit", [f, unitTable] { applyUnitSystem(*f, *unitTable, true); });
    form.onClick("CEngUnit", [f, unitTable] { applyUnitSystem(*f, *unitTable, false); });
    form.onClick("Command1", std::move(calculate));
    // The form's name is copied before hide runs, so the handler hides the form it was wired on
    // after the main window and the introduction are shown. Command2 and CExit share this handler.
    auto back = [f] {
        Program& p = f->program();
        const std::string name = f->name();
        p.show("MDIForm1");
        p.show("Form1");
        p.hide(name);
    };
    form.onClick("Command2", back);
    form.onClick("CExit", back);
    // Save and Open both read and write the form's boxes through the same layout, so a file saved
    // by this form opens in it.
    form.onClick("CSave", [f, lines] { saveDataFile(*f, *lines); });
    form.onClick("COpen", [f, lines] { openDataFile(*f, *lines); });
    form.onClick("CPrint", std::move(print));
}

}  // namespace vessel::grid
