/*
 * Builds two view-only windows, Form4 and Form8, each showing superheat correction factors by set
 * pressure and temperature, one for the low pressure range and one for the high. Each window is
 * described by a TableLayout, which gives its size, heading positions, cell label numbers and
 * rows, plus a Rules list of lines drawn over the grid. makeTable turns both into a FormSpec whose
 * only handler is OK, which hides the window.
 */
#include "relief_valve/superheat_tables.h"

#include <array>
#include <string>
#include <vector>

#include "shell/core/common.h"

namespace relief_valve {

using namespace shell;

namespace {

// Every TableRow's factors and every tempLabels list must hold exactly this many entries.
constexpr int kColumns = 10;
constexpr const char* kTemperatures[kColumns] = {"300 (149)", "400 (204)", "500 (260)",  "600 (316)",  "700 (371)",
                                                 "800 (427)", "900 (482)", "1000 (538)", "1100 (593)", "1200 (649)"};

struct TableRow {
    const char* setPressure;  // psig (kPag)
    // "---" is shown as it stands, for a set pressure and temperature with no factor.
    std::array<const char*, kColumns> factors;
};

// API 520 Table 9, set pressures 15 to 350 psig.
const std::vector<TableRow>& lowRows()
{
    // Seventeen rows; Form4's setLabels must supply seventeen names, as concat(range(13, 24),
    // range(26, 30)) does.
    static const std::vector<TableRow> rows = {
        {"15 (103)", {"1.00", "0.98", "0.93", "0.88", "0.84", "0.80", "0.77", "0.74", "0.72", "0.70"}},
        {"20 (138)", {"1.00", "0.98", "0.93", "0.88", "0.84", "0.80", "0.77", "0.74", "0.72", "0.70"}},
        {"40 (276)", {"1.00", "0.99", "0.93", "0.88", "0.84", "0.81", "0.77", "0.74", "0.72", "0.70"}},
        {"60 (414)", {"1.00", "0.99", "0.93", "0.88", "0.84", "0.81", "0.77", "0.75", "0.72", "0.70"}},
        {"80 (551)", {"1.00", "0.99", "0.93", "0.88", "0.84", "0.81", "0.77", "0.75", "0.72", "0.70"}},
        {"100 (689)", {"1.00", "0.99", "0.94", "0.89", "0.84", "0.81", "0.77", "0.75", "0.72", "0.70"}},
        {"120 (827)", {"1.00", "0.99", "0.94", "0.89", "0.84", "0.81", "0.78", "0.75", "0.72", "0.70"}},
        {"140 (965)", {"1.00", "0.99", "0.94", "0.89", "0.85", "0.81", "0.78", "0.75", "0.72", "0.70"}},
        {"160 (1103)", {"1.00", "0.99", "0.94", "0.89", "0.85", "0.81", "0.78", "0.75", "0.72", "0.70"}},
        {"180 (1241)", {"1.00", "0.99", "0.94", "0.89", "0.85", "0.81", "0.78", "0.75", "0.72", "0.70"}},
        {"200 (1379)", {"1.00", "0.99", "0.95", "0.89", "0.85", "0.81", "0.78", "0.75", "0.72", "0.70"}},
        {"220 (1516)", {"1.00", "0.99", "0.95", "0.89", "0.85", "0.81", "0.78", "0.75", "0.72", "0.70"}},
        {"240 (1654)", {"---", "1.00", "0.95", "0.90", "0.85", "0.81", "0.78", "0.75", "0.72", "0.70"}},
        {"260 (1792)", {"---", "1.00", "0.95", "0.90", "0.85", "0.81", "0.78", "0.75", "0.72", "0.70"}},
        {"280 (1930)", {"---", "1.00", "0.96", "0.90", "0.85", "0.81", "0.78", "0.75", "0.72", "0.70"}},
        {"300 (2068)", {"---", "1.00", "0.96", "0.90", "0.85", "0.81", "0.78", "0.75", "0.72", "0.70"}},
        {"350 (2413)", {"---", "1.00", "0.96", "0.90", "0.86", "0.82", "0.78", "0.75", "0.72", "0.70"}},
    };
    return rows;
}

// API 520 Table 9, set pressures 350 to 3000 psig.
const std::vector<TableRow>& highRows()
{
    // The 350 psig row repeats the last row of the low table, so both windows show it.
    static const std::vector<TableRow> rows = {
        {"350 (2413)", {"---", "1.00", "0.96", "0.90", "0.86", "0.82", "0.78", "0.75", "0.72", "0.70"}},
        {"400 (2757)", {"---", "1.00", "0.96", "0.91", "0.86", "0.82", "0.78", "0.75", "0.72", "0.70"}},
        {"500 (3446)", {"---", "1.00", "0.96", "0.92", "0.86", "0.82", "0.78", "0.75", "0.73", "0.70"}},
        {"600 (4136)", {"---", "1.00", "0.97", "0.92", "0.87", "0.82", "0.79", "0.75", "0.73", "0.70"}},
        {"800 (5514)", {"---", "---", "1.00", "0.95", "0.88", "0.83", "0.79", "0.76", "0.73", "0.70"}},
        {"1000 (6893)", {"---", "---", "1.00", "0.96", "0.89", "0.84", "0.78", "0.76", "0.73", "0.71"}},
        {"1250 (8616)", {"---", "---", "1.00", "0.97", "0.91", "0.85", "0.80", "0.77", "0.74", "0.71"}},
        {"1500 (10339)", {"---", "---", "---", "1.00", "0.93", "0.86", "0.81", "0.77", "0.74", "0.71"}},
        {"1750 (12063)", {"---", "---", "---", "1.00", "0.94", "0.86", "0.81", "0.77", "0.73", "0.70"}},
        {"2000 (13786)", {"---", "---", "---", "1.00", "0.95", "0.86", "0.80", "0.76", "0.72", "0.69"}},
        {"2500 (17232)", {"---", "---", "---", "1.00", "0.95", "0.85", "0.78", "0.73", "0.69", "0.66"}},
        {"3000 (20679)", {"---", "---", "---", "---", "1.00", "0.82", "0.74", "0.69", "0.65", "0.62"}},
    };
    return rows;
}

std::string labelName(int n) { return "Label" + std::to_string(n); }

// Where one window puts its grid, and how its labels are numbered.
struct TableLayout {
    const char* name;
    int width, height, left, top;
    int okWidth;
    // Title and headings.
    std::string titleLabel;
    const char* title;
    double titlePoints;
    int titleX;
    std::string setHeadingLabel;
    int setHeadingY;
    int setHeadingWidth;
    std::string tempHeadingLabel;
    int tempHeadingX;
    // Cells.
    std::vector<int> tempLabels;  // left to right
    int tempY;
    std::vector<int> setLabels;   // top to bottom
    int setX;
    // For example, Form4's second row, third column is Label 42 + 10 + 2, that is Label54.
    int firstValueLabel;          // row r, column c: first + 10 (r - 1) + (c - 1)
    int firstColumnX, firstRowY;
    // Points at one of the function-static row lists, so it stays valid for the program's
    // lifetime.
    const std::vector<TableRow>* rows;
};

// Both ends are included, so range(3, 12) gives ten numbers; it is empty when from is greater than
// to.
std::vector<int> range(int from, int to)
{
    std::vector<int> v;
    for (int n = from; n <= to; ++n) v.push_back(n);
    return v;
}

std::vector<int> concat(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Adds controls in a fixed order: OK, title, the two headings, the temperature captions, then each
// row's set pressure and its ten values, and the rules last. Columns are 960 apart from
// firstColumnX and rows 360 apart from firstRowY.
std::unique_ptr<Form> makeTable(Program& program, const TableLayout& t, std::vector<ControlSpec> rules)
{
    FormSpec spec;
    spec.name = t.name;
    spec.caption = "Superheat Correction Factors - Rev C";
    spec.kind = WindowKind::Child;
    spec.width = t.width;
    spec.height = t.height;
    spec.left = t.left;
    spec.top = t.top;
    auto& c = spec.controls;
    c.push_back(button("Command1", "OK", 10320, 120, t.okWidth, 375));
    // OK is the window's only tab stop; the labels and lines take no focus.
    spec.tabOrder = {"Command1"};
    c.push_back(label(t.titleLabel, t.title, t.titleX, 240, 9735, 255)
                    .font("MS Sans Serif", t.titlePoints)
                    .boldFont()
                    .centered());
    c.push_back(label(t.setHeadingLabel, "Set Pressure psig (kPag)", 240, t.setHeadingY, t.setHeadingWidth, 495));
    c.push_back(label(t.tempHeadingLabel, "Temperature, \u00b0F (\u00b0C)", t.tempHeadingX, 720, 9375, 255).centered());
    for (int col = 0; col < kColumns; ++col)
        c.push_back(label(labelName(t.tempLabels[static_cast<size_t>(col)]), kTemperatures[col],
                          t.firstColumnX + 960 * col, t.tempY, 855, 255)
                        .centered());
    const auto& rows = *t.rows;
    for (size_t r = 0; r < rows.size(); ++r) {
        // For example, Form4's first row sits at y 1440, between the rules at 1320 and 1680.
        const int y = t.firstRowY + 360 * static_cast<int>(r);
        c.push_back(label(labelName(t.setLabels[r]), rows[r].setPressure, t.setX, y, 975, 255));
        for (int col = 0; col < kColumns; ++col)
            c.push_back(label(labelName(t.firstValueLabel + 10 * static_cast<int>(r) + col),
                              rows[r].factors[static_cast<size_t>(col)], t.firstColumnX + 960 * col, y, 855, 255)
                            .centered());
    }
    append(c, rules);

    auto form = std::make_unique<Form>(program, std::move(spec));
    Form* f = form.get();
    // OK hides the window under its own name.
    f->onClick("Command1", [f] { f->program().hide(f->name()); });
    return form;
}

// Rules of a grid: the three-pixel frame, then lines named Line1, Line2, ...
struct Rules {
    std::vector<ControlSpec> specs;
    int n = 0;
    // Numbers lines from 1 in the order they are added, so the order of the add calls fixes each
    // line's name.
    void add(int x1, int y1, int x2, int y2) { specs.push_back(line("Line" + std::to_string(++n), x1, y1, x2, y2)); }
};

}  // namespace

std::unique_ptr<Form> makeSuperheatTableLow(Program& program)
{
    Rules r;
    // The frame from corner (120, 600) to (11280, 7560), written as a corner plus width and
    // height.
    r.specs.push_back(shape("Shape1", 120, 600, 11280 - 120, 7560 - 600).thick(3));
    r.add(1560, 600, 1560, 7560);     // set-pressure column | values
    r.add(1560, 960, 11280, 960);     // under the temperature heading
    r.add(120, 1320, 11280, 1320);    // under the temperature captions
    // Sixteen horizontal lines from 1680 to 7080 separate the seventeen rows; nine vertical ones
    // from 2640 to 10320 separate the ten columns.
    for (int y = 1680; y <= 7080; y += 360) r.add(120, y, 11280, y);
    for (int x = 2640; x <= 10320; x += 960) r.add(x, 960, x, 7560);

    // Positional initializer: the values follow TableLayout's field order, so adding or moving a
    // field there shifts every value after it.
    TableLayout t{"Form4", 11400, 7935, 45, 615, 855,
                  "Label25", "Super Heat Correction Factors - Table 9, API 520", 9.75, 480,
                  "Label1", 720, 1215,
                  "Label2", 1680,
                  range(3, 12), 1080,
                  concat(range(13, 24), range(26, 30)), 360,
                  42, 1680, 1440,
                  &lowRows()};
    return makeTable(program, t, std::move(r.specs));
}

std::unique_ptr<Form> makeSuperheatTableHigh(Program& program)
{
    Rules r;
    r.specs.push_back(shape("Shape1", 120, 600, 11160 - 120, 5880 - 600).thick(3));
    r.add(1440, 600, 1440, 5880);
    r.add(1440, 1080, 11160, 1080);
    // The first line, at 1440, runs under the temperature captions; the other eleven separate the
    // twelve rows.
    for (int y = 1440; y <= 5400; y += 360) r.add(120, y, 11160, y);
    for (int x = 2520; x <= 10200; x += 960) r.add(x, 1080, x, 5880);

    TableLayout t{"Form8", 11370, 6255, 45, 435, 735,
                  "Label1", "Superheat Correction Factors - Table 9, API 520", 8.25, 360,
                  "Label7", 840, 1095,
                  "Label19", 1560,
                  concat(range(2, 5), range(20, 25)), 1200,
                  concat({6}, range(8, 18)), 240,
                  26, 1560, 1560,
                  &highRows()};
    return makeTable(program, t, std::move(r.specs));
}

}  // namespace relief_valve
