// Reference tables: thermal expansion, gasket dimensions and allowable
// stresses. Fixed labels and ruled lines; nothing is computed.
#include "flow_element/forms.h"

#include <vector>

namespace flow_element {

using namespace shell;

namespace {

// Colours for the gasket table: purple for its frame shape, dark red for its ruled lines.
constexpr Rgb kDarkRed{128, 0, 0};
constexpr Rgb kPurple{128, 0, 128};

// Lays out a grid of cells: column lefts and widths, one row per entry.
void grid(std::vector<ControlSpec>& out, const std::string& prefix, int top, int rowHeight,
          const std::vector<int>& lefts, const std::vector<int>& widths,
          const std::vector<std::vector<std::string>>& rows, int& counter)
{
    // Each row sits rowHeight below the one before it, starting at top. A cell is inset 60 on each
    // side and 30 down, so a 1560-wide column gives a 1440-wide label at y + 30. Empty strings and
    // cells beyond the last entry of lefts add nothing. Because counter only advances when a label
    // is pushed, label names stay consecutive.
    for (size_t r = 0; r < rows.size(); ++r) {
        const int y = top + static_cast<int>(r) * rowHeight;
        for (size_t c = 0; c < rows[r].size() && c < lefts.size(); ++c) {
            if (rows[r][c].empty()) continue;
            out.push_back(
                label(prefix + std::to_string(++counter), rows[r][c], lefts[c] + 60, y + 30, widths[c] - 120, 225)
                    .centered());
        }
    }
}

// A heading across several columns.
ControlSpec span(int& counter, const std::string& text, int left, int right, int y, int height = 225)
{
    // A centred label from left to right, with the same 60 inset as grid cells. It always takes
    // the "Label" prefix and the shared counter, so headings and cells draw their names from one
    // sequence.
    return label("Label" + std::to_string(++counter), text, left + 60, y, right - left - 120, height).centered();
}

// Draws the inner rules of a block of rowCount rows. Horizontal lines go between rows only, none
// at r = 0 or at the bottom, and run from the first column's left to right. Vertical lines go at
// every column left except the first and run the full height. For example, 6 rows of 510 from 1560
// give 5 horizontals at 2070 to 4110 and verticals down to 4620.
void rules(std::vector<ControlSpec>& out, int& counter, int top, int rowHeight, size_t rowCount,
           const std::vector<int>& lefts, int right, Rgb inner)
{
    const int bottom = top + static_cast<int>(rowCount) * rowHeight;
    for (size_t r = 1; r < rowCount; ++r) {
        const int y = top + static_cast<int>(r) * rowHeight;
        out.push_back(line("Line" + std::to_string(++counter), lefts.front(), y, right, y).fg(inner));
    }
    for (size_t c = 1; c < lefts.size(); ++c)
        out.push_back(line("Line" + std::to_string(++counter), lefts[c], top, lefts[c], bottom).fg(inner));
}

}  // namespace

// Builds the thermal-expansion window: a two-line header, six body rows covering two temperature
// ranges per material, and an OK button.
std::unique_ptr<Form> makeExpansionTable(Program& program)
{
    FormSpec s;
    s.name = "Expansion";
    s.caption = "Expansion Coefficient";
    s.kind = WindowKind::TopLevel;
    s.width = 6900;
    s.height = 5130;
    s.controls = {
        label("Label1", "COEFFICIENT OF THERFMAL EXPANSION", 240, 240, 4800, 255).boldFont(),
        button("Command1", "OK", 5640, 120, 975, 375),
        shape("Shape1", 240, 840, 6420, 4080).thick(2),
    };
    const std::vector<int> lefts{240, 1800, 3360, 5040};
    const std::vector<int> widths{1560, 1560, 1680, 1620};
    // n starts at 1 because Label1 is the title, so grid and span labels begin at Label2.
    int n = 1;
    grid(s.controls, "Label", 900, 300, lefts, widths,
         {{"Material", "Temperature, C", "", ""}, {"", "", "mm / (mm.C)", "in / (in.F)"}}, n);
    s.controls.push_back(span(n, "Coefficient of thermal expansion", 3360, 6660, 930));
    grid(s.controls, "Label", 1560, 510, lefts, widths,
         {{"Carbon steel", "21 to 315", "0.000012", "0.0000067"},
          {"", "-185 to 21", "0.000009", "0.0000047"},
          {"SS 304", "21 to 315", "0.0000171", "0.0000095"},
          {"", "-185 to 21", "0.0000133", "0.0000074"},
          {"SS 316", "21 to 315", "0.0000173", "0.0000096"},
          {"", "-185 to 21", "0.0000128", "0.0000071"}},
         n);
    // Lines keep a counter of their own, so they are named Line1, Line2, … independently of the
    // labels.
    int l = 0;
    rules(s.controls, l, 1560, 510, 6, lefts, 6660, Rgb{0, 0, 0});
    // rules skips the line at the top of the body, so it is added here. After 5 horizontal and 3
    // vertical rules it becomes Line9.
    s.controls.push_back(line("Line" + std::to_string(++l), 240, 1560, 6660, 1560));
    s.tabOrder = {"Command1"};
    auto form = std::make_unique<Form>(program, std::move(s));
    Form* f = form.get();
    // The handler captures the raw form pointer, since the unique_ptr itself is moved out to the
    // caller. This OK only hides the window.
    f->onClick("Command1", [f] { f->program().hide("Expansion"); });
    return form;
}

// Builds the gasket-dimension window: a three-row header band, 17 size rows ruled in dark red, and
// an OK button.
std::unique_ptr<Form> makeGasketTable(Program& program)
{
    FormSpec s;
    s.name = "Gasket";
    s.caption = "Gasket Dimension";
    s.kind = WindowKind::TopLevel;
    s.width = 7710;
    s.height = 6360;
    s.controls = {
        label("Label1", "GASKET DIMENSIONS BASED ON B31.3 / B16.5", 240, 240, 5400, 255).boldFont(),
        button("Command1", "OK", 6480, 120, 975, 375),
        shape("Shape1", 120, 720, 7470, 5520).fg(kPurple).thick(3),
    };
    const std::vector<int> lefts{120, 1080, 2400, 3240, 4080, 4920, 6240};
    const std::vector<int> widths{960, 1320, 840, 840, 840, 1320, 1350};
    int n = 1;
    // The first two header rows are all empty strings, so grid adds nothing for them but still
    // steps y. Only the rating labels of the third row appear, at 720 + 2·260 + 30 = 1270.
    grid(s.controls, "Label", 720, 260, lefts, widths,
         {{"", "", "", "", "", "", ""}, {"", "", "", "", "", "", ""},
          {"", "", "600#", "900#", "1500#", "600# / 900#", "1500#"}},
         n);
    // These two headings are 495 tall and multi-line, covering the two blank header rows. The
    // ring-joint heading spans columns 3 to 7, with the pitch and groove headings beneath it at
    // 1010.
    s.controls.push_back(span(n, "Nominal Size (mm)", 120, 1080, 750, 495).multi());
    s.controls.push_back(span(n, "RAISED FACE (Gasket ID, dg)", 1080, 2400, 750, 495).multi());
    s.controls.push_back(span(n, "All Ratings (mm)", 1080, 2400, 1250));
    s.controls.push_back(span(n, "RING JOINTS", 2400, 7590, 750));
    s.controls.push_back(span(n, "Gasket Pitch, dg (mm)", 2400, 4920, 1010));
    s.controls.push_back(span(n, "Groove Depth, E (mm)", 4920, 7590, 1010));
    const std::vector<std::vector<std::string>> rows = {
        {"15", "21", "34.14", "-", "39.67", "5.54", "6.35"},
        {"20", "27", "42.88", "-", "44.45", "6.35", "6.35"},
        {"25", "33", "50.8", "-", "50.8", "6.35", "6.35"},
        {"32", "42", "-", "-", "60.33", "6.35", "6.35"},
        {"40", "48", "68.27", "-", "68.27", "6.35", "6.35"},
        {"50", "60", "82.55", "-", "95.25", "7.92", "7.92"},
        {"80", "89", "-", "123.83", "136.53", "7.92", "7.92"},
        {"100", "114", "149.23", "149.23", "161.93", "7.92", "7.92"},
        {"150", "168", "211.12", "211.12", "211.14", "7.92", "9.53"},
        {"200", "219", "269.88", "-", "269.88", "7.92", "11.13"},
        {"250", "273", "323.85", "323.85", "323.85", "7.92", "11.13"},
        {"300", "324", "381.00", "381.00", "381.00", "7.92", "14.27"},
        {"350", "356", "419.1", "419.1", "419.1", "11.13", "15.88"},
        {"400", "406", "469.9", "469.9", "469.9", "11.13", "17.48"},
        {"450", "457", "533.4", "533.4", "533.4", "12.7", "17.48"},
        {"500", "508", "584.2", "584.2", "584.2", "12.70", "17.48"},
        {"600", "610", "692.15", "692.15", "692.15", "15.88", "20.62"},
    };
    grid(s.controls, "Label", 1500, 270, lefts, widths, rows, n);
    int l = 0;
    // With 17 rows this draws 16 horizontals and 6 verticals. The top rule at 1500 then becomes
    // Line23.
    rules(s.controls, l, 1500, 270, rows.size(), lefts, 7590, kDarkRed);
    s.controls.push_back(line("Line" + std::to_string(++l), 120, 1500, 7590, 1500).fg(kDarkRed));
    s.tabOrder = {"Command1"};
    auto form = std::make_unique<Form>(program, std::move(s));
    Form* f = form.get();
    // Unlike the expansion table, OK here shows MDIForm1 before hiding this window.
    f->onClick("Command1", [f] {
        f->program().show("MDIForm1");
        f->program().hide("Gasket");
    });
    return form;
}

// Builds the allowable-stress window. It has no button, tab order or click handler, so nothing on
// it reacts to input.
std::unique_ptr<Form> makeStressTable(Program& program)
{
    FormSpec s;
    s.name = "stress";
    s.caption = "Allowable Stress (kPag)";
    s.kind = WindowKind::TopLevel;
    s.width = 10335;
    s.height = 6105;
    s.controls = {
        label("Label1", "ALLOWABLE STRESS (kPag) for METALS (ASME B31.3)", 240, 240, 7000, 255).boldFont(),
        shape("Shape1", 120, 720, 10095, 5220).thick(2),
    };
    const std::vector<int> lefts{120, 2520, 3480, 4560, 5490, 6420, 7350, 8280, 9210};
    const std::vector<int> widths{2400, 960, 1080, 930, 930, 930, 930, 930, 1005};
    int n = 1;
    grid(s.controls, "Label", 720, 300, lefts, widths,
         {{"Material", "Spec No.", "Grade", "", "", "", "", "", ""},
          {"", "", "", "37.8", "93.3", "148.9", "204.4", "260", "315.6"}},
         n);
    // The temperature heading spans the six value columns, from 4560 to 10215, above the
    // temperature figures on the second header row.
    s.controls.push_back(span(n, "Temperatures (\u00b0C) to", 4560, 10215, 750));
    // Section captions are bold labels at x 180 rather than grid cells, and each takes the next
    // Label number.
    s.controls.push_back(label("Label" + std::to_string(++n), "Carbon Steel", 180, 1380, 2000, 255).boldFont());
    grid(s.controls, "Label", 1620, 300, lefts, widths,
         {{"A285 GrA", "A672", "A45", "103421", "100663", "97905", "94458", "89632", "81358"},
          {"A516 Gr60", "A671", "C60", "137895", "134447", "130310", "126174", "119279", "108937"},
          {"A516 Gr70", "A672", "C70", "160647", "159268", "155131", "149616", "141342", "128932"}},
         n);
    s.controls.push_back(label("Label" + std::to_string(++n), "Stainless Steel", 180, 2580, 2000, 255).boldFont());
    // Each stainless group shares one line of values across its rows.
    grid(s.controls, "Label", 2820, 300, lefts, widths,
         {{"18Cr-8Ni tube", "A269", "TP 304L", "", "", "", "", "", ""},
          {"18Cr-8Ni pipe", "A312", "TP 316L", "115142", "115142", "115142", "108937", "102042", "96526"},
          {"304L A240", "A358", "316L", "", "", "", "", "", ""},
          {"321 A240", "A358", "321", "137895", "137895", "137895", "137895", "133068", "126174"},
          {"18Cr-10Ni-Ti pipe", "A409", "TP 321", "", "", "", "", "", ""},
          {"16Cr-12Ni-Mo tube", "A269", "TP 316", "137895", "137895", "137895", "133068", "123416", "117210"},
          {"16Cr-12Ni-Mo pipe", "A312", "TP316", "", "", "", "", "", ""}},
         n);
    int l = 0;
    // A single call draws 15 horizontals every 300 from 1620 and 8 verticals from 1320 down to
    // 6120. These lines also run through the rows that hold the section captions.
    rules(s.controls, l, 1320, 300, 16, lefts, 10215, Rgb{0, 0, 0});
    return std::make_unique<Form>(program, std::move(s));
}

}  // namespace flow_element
