// ThermalCond: thermal conductivity of common tube metals in SI and English
// units, read by the user for the metal conductivity box.
#include "exchanger/forms.h"

#include <iterator>

#include "shell/core/common.h"

namespace exchanger {

namespace {

// One line of the table: its top y, shared by all five labels of the line, and the texts shown as
// they stand. No number here is computed or converted.
struct Row {
    int y;
    const char* metal;
    const char* tempC;
    const char* valueSi;
    const char* tempF;
    const char* valueEng;
};

// Lines run top to bottom. A gap of 480 instead of 240 before a new metal leaves the band where a
// group rule is drawn, e.g. the rule at 2280 between Aluminium at 1920 and Brass at 2400.
constexpr Row kRows[] = {
    {1440, "Aluminium", "0", "202", "32", "116.7"},
    {1680, "Aluminium", "100", "206", "212", "119.1"},
    {1920, "Aluminium", "500", "268", "932", "154.9"},
    {2400, "Brass", "100", "104", "212", "60.1"},
    {2640, "Brass", "400", "116", "752", "67.0"},
    {3120, "Copper", "0", "388", "32", "224.2"},
    {3360, "Copper", "100", "377", "212", "217.9"},
    {3600, "Copper", "500", "358", "932", "206.9"},
    {4080, "Lead", "0", "34.6", "32", "20.0"},
    {4320, "Lead", "100", "32.9", "212", "19.0"},
    {4560, "Lead", "300", "31.1", "572", "18.0"},
    {5040, "Nickel", "0", "62.3", "32", "36.0"},
    {5280, "Nickel", "100", "58.8", "212", "34.0"},
    {5520, "Nickel", "300", "55.4", "572", "32.0"},
    {6000, "Stainless Steel", "20", "16", "68", "9.2"},
    {6480, "Steel", "0", "45", "32", "26.0"},
    {6720, "Steel", "100", "45", "212", "26.0"},
    {6960, "Steel", "600", "36.3", "1112", "21.0"},
};

}  // namespace

std::unique_ptr<shell::Form> makeThermalCondTable(shell::Program& program)
{
    using namespace shell;
    constexpr const char* kFont = "MS Sans Serif";
    constexpr double kPoints = 8.25;
    // Every label is 255 high in the same font, so only position, width and caption vary.
    auto text = [&](std::string name, std::string caption, int x, int y, int w) {
        return label(std::move(name), std::move(caption), x, y, w, 255).font(kFont, kPoints);
    };
    // Number columns are centred on their heading.
    auto number = [&](std::string name, std::string caption, int x, int y) {
        return text(std::move(name), std::move(caption), x, y, 855).centered();
    };

    FormSpec spec;
    spec.name = "ThermalCond";
    spec.caption = "Thermal Conductivity";
    spec.kind = WindowKind::Child;
    spec.width = 7770;
    spec.height = 7995;
    spec.controls = {
        button("Command1", "OK", 6120, 0, 855, 375),
        text("Label1", "Thermal Conductivity of Common Metals/ Alloys", 960, 120, 4815).boldFont(),
        text("Label21", "SI UNIT", 2640, 600, 1455).boldFont().centered(),
        text("Label24", "ENGLISH UNIT", 5280, 600, 1695).boldFont().centered(),
        text("Label2", "Metals/ Alloys", 360, 720, 1335).boldFont(),
        text("Label22", "Temp., C", 2040, 960, 975).boldFont(),
        text("Label23", "Value, W/(m.K)", 3120, 960, 1455).boldFont(),
        text("Label25", "Temp, F", 4800, 960, 855).boldFont(),
        text("Label26", "Value, Btu/(h.ft.F)", 5760, 960, 1695).boldFont(),
    };
    spec.tabOrder = {"Command1"};
    // Name offsets keep the five columns in separate blocks. With 18 lines the metals take Label3
    // to Label20 and the value columns Label27 to Label98; a 19th line would name its metal
    // Label21, which the SI UNIT heading already uses.
    const int n = static_cast<int>(std::size(kRows));
    for (int i = 0; i < n; ++i) {
        const Row& r = kRows[i];
        spec.controls.push_back(text("Label" + std::to_string(3 + i), r.metal, 360, r.y, 1335));
        spec.controls.push_back(number("Label" + std::to_string(27 + i), r.tempC, 2040, r.y));
        spec.controls.push_back(number("Label" + std::to_string(45 + i), r.valueSi, 3480, r.y));
        spec.controls.push_back(number("Label" + std::to_string(63 + i), r.tempF, 4920, r.y));
        spec.controls.push_back(number("Label" + std::to_string(81 + i), r.valueEng, 6120, r.y));
    }
    // Rules, one pixel: frame, column dividers, heading rule and group rules.
    int k = 1;
    // Rules are named Line1, Line2 and so on, in call order.
    auto rule = [&](int x1, int y1, int x2, int y2) { spec.controls.push_back(line("Line" + std::to_string(k++), x1, y1, x2, y2)); };
    rule(240, 480, 7560, 480);
    rule(240, 7320, 7560, 7320);
    rule(240, 480, 240, 7320);
    rule(7560, 480, 7560, 7320);
    // 1800 and 4680 divide the metal, SI and English columns from top to bottom. The dividers at
    // 3000 and 5640 and the rule at 840 start below the unit headings, so each heading spans its
    // two columns.
    rule(1800, 480, 1800, 7320);
    rule(4680, 480, 4680, 7320);
    rule(3000, 840, 3000, 7320);
    rule(5640, 840, 5640, 7320);
    rule(1800, 840, 7560, 840);
    for (int y : {1320, 2280, 3000, 3960, 4920, 5880, 6360}) rule(240, y, 7560, y);

    auto form = std::make_unique<Form>(program, std::move(spec));
    Form* f = form.get();
    // The handler holds a plain pointer to the form that the returned unique_ptr owns; OK hands
    // control back to the main window.
    f->onClick("Command1", [f] { returnToMain(*f); });
    return form;
}

}  // namespace exchanger
