/*
 * Builds two reference windows: `Rough1` for pipe roughness and `valve` for control-valve Cv. Each
 * factory starts from fixed headings, then generates one label per table cell from a constexpr row
 * array. Both the label's name and its position are computed from the row and column index, and
 * frame and grid lines are drawn last. The name arithmetic keeps the generated label numbers clear
 * of the fixed heading labels. Both forms share a Back handler that shows the main window and
 * hides the table.
 */
#include "hydraulics/table_windows.h"

#include <array>
#include <string>

namespace hydraulics {

using namespace shell;

namespace {

// Each table names its Back button Command1, so this one handler serves both.
void backToMain(Form* f)
{
    f->onClick("Command1", [f] {
        Program& p = f->program();
        p.show("MDIForm1");
        p.hide(f->name());
    });
}

// The values stay as text because several materials have a range rather than a single number.
struct RoughnessRow {
    const char* material;
    const char* mm;
    const char* in;
};
// Absolute roughness of piping materials.
constexpr std::array<RoughnessRow, 11> kRoughness = {{
    {"Reveted Steel", "0.9 - 9.0", "0.035 - 0.35"},
    {"Concrete", "0.3 - 3.0", "0.0118 - 0.118"},
    {"Wood Stave", "0.18 - 0.9", "0.0071 - 0.035"},
    {"Cast Iron", "0.25", "0.0098"},
    {"Galvanised Iron", "0.15", "0.0059"},
    {"Asphalted Cast Iron", "0.12", "0.0047"},
    {"Commercial Steel", "0.046", "0.0018"},
    {"Wrought Iron", "0.046", "0.0018"},
    {"Drawn Tubing", "0.0015", "0.000059"},
    {"PE Pipes", "0.003", "0.000118"},
    {"Glass Plastic Pipe", "Essentially zero", "Essentially zero"},
}};

// Cv of a full-port equal-percentage globe valve (Fisher ED) by nominal
// size and opening 10 % to 100 %.
struct CvRow {
    const char* size;
    const char* sizeLabel;
    std::array<const char*, 10> cv;
};
// Each row's sizeLabel is the name of its size label. The 65 row uses Label28 because Label11 to
// Label27 are taken by headings and the first six 10 % values.
constexpr std::array<CvRow, 8> kCv = {{
    {"25", "Label4", {"0.783", "1.54", "2.2", "2.89", "4.21", "5.76", "7.83", "10.9", "14.1", "17.2"}},
    {"40", "Label5", {"1.52", "2.63", "3.87", "5.41", "7.45", "11.2", "17.4", "24.5", "30.8", "35.8"}},
    {"50", "Label6", {"1.66", "2.93", "4.66", "6.98", "10.8", "16.5", "25.4", "37.3", "50.7", "59.7"}},
    {"65", "Label28", {"3.43", "7.13", "10.8", "15.1", "22.4", "33.7", "49.2", "71.1", "89.5", "99.4"}},
    {"80", "Label7", {"4.32", "7.53", "10.9", "17.1", "27.2", "43.5", "66", "97", "120", "136"}},
    {"100", "Label8", {"5.85", "11.6", "18.3", "30.2", "49.7", "79.7", "125", "171", "205", "224"}},
    {"150", "Label9", {"12.9", "25.8", "43.3", "67.4", "104", "162", "239", "316", "368", "394"}},
    {"200", "Label10", {"27", "58.1", "105", "188", "307", "478", "605", "695", "761", "818"}},
}};

// Value labels run column by column: the 10 % column holds Label22 to
// Label27, Label29 and Label30 (Label28 is the 65 size); each further
// column takes the next eight numbers, Label31 on.
std::string cvLabel(size_t column, size_t row)
{
    // Column 0 skips Label28. Rows 0 to 5 get 22 + row (Label22 to Label27), and rows 6 and 7 get
    // 23 + row (Label29 and Label30).
    if (column == 0) return "Label" + std::to_string(row < 6 ? 22 + row : 23 + row);
    // Later columns follow in blocks of eight. For example, column 1, row 0 is Label31, and column
    // 9, row 7 is 31 + 64 + 7 = Label102.
    return "Label" + std::to_string(31 + 8 * (column - 1) + row);
}

}  // namespace

std::unique_ptr<Form> makeRoughnessTable(Program& program)
{
    FormSpec s;
    s.name = "Rough1";
    s.caption = "Roughness";
    s.width = 6015;
    s.height = 5610;
    s.movable = false;
    s.controls = {
        button("Command1", "Back", 4920, 120, 855, 375),
        label("Label1", "ROUGHNESS VALUE FOR DIFFERENT PIPING MATERIALS", 240, 240, 4575, 255),
        label("Label2", "Piping Material", 720, 720, 1455, 255),
        label("Label3", "Roughness, mm", 2400, 720, 1335, 255),
        label("Label4", "Roughness, in", 3960, 720, 1335, 255),
    };
    for (size_t r = 0; r < kRoughness.size(); ++r) {
        // Rows sit 360 apart from 1320, so the eleventh row's top is 1320 + 3600 = 4920, above the
        // bottom rule at 5400.
        const int top = 1320 + 360 * static_cast<int>(r);
        // The name offsets 5, 16 and 27 step by eleven, the row count, so the three columns' label
        // numbers never overlap. Material r = 0 is Label5, Label16 and Label27.
        s.controls.push_back(label("Label" + std::to_string(5 + r), kRoughness[r].material, 720, top, 1575, 255));
        s.controls.push_back(label("Label" + std::to_string(16 + r), kRoughness[r].mm, 2640, top, 1185, 255));
        s.controls.push_back(label("Label" + std::to_string(27 + r), kRoughness[r].in, 3960, top, 1455, 255));
    }
    // Frame, column rules, the rule under the headings and the row rules.
    s.controls.push_back(line("Line1", 480, 600, 5520, 600));
    s.controls.push_back(line("Line2", 480, 5400, 5520, 5400));
    s.controls.push_back(line("Line3", 480, 600, 480, 5400));
    s.controls.push_back(line("Line4", 5520, 600, 5520, 5400));
    s.controls.push_back(line("Line5", 2280, 600, 2280, 5400));
    s.controls.push_back(line("Line6", 3840, 600, 3840, 5400));
    s.controls.push_back(line("Line7", 480, 1200, 5520, 1200));
    // Ten rules separate eleven rows. Each rule is at 1560 + 360k, 240 below a row top.
    for (int k = 0; k < 10; ++k) {
        const int y = 1560 + 360 * k;
        s.controls.push_back(line("Line" + std::to_string(8 + k), 480, y, 5520, y));
    }
    s.tabOrder = {"Command1"};
    auto form = std::make_unique<Form>(program, std::move(s));
    backToMain(form.get());
    return form;
}

std::unique_ptr<Form> makeValveCvTable(Program& program)
{
    FormSpec s;
    s.name = "valve";
    s.caption = "CV of Control Valve";
    s.width = 8235;
    s.height = 4680;
    s.movable = true;
    s.controls = {
        button("Command1", "Back", 7080, 120, 735, 375),
        label("Label1", "CV OF CONTROL VALVE", 3360, 120, 2175, 255),
        label("Label2", "Data Source:   Fisher ED full port equal percent case (Catalog-10, page 1-73)", 1200, 480,
              6495, 255),
        label("Label3", "Size, NB (mm)", 240, 960, 735, 495).multi(),
        label("Label11", "Valve Opening, %", 3960, 960, 1575, 255),
    };
    // Opening headings 10 to 100 sit 720 apart from 1080, at the same x as the value columns below
    // them.
    for (int k = 0; k < 10; ++k)
        s.controls.push_back(
            label("Label" + std::to_string(12 + k), std::to_string(10 * (k + 1)), 1080 + 720 * k, 1320, 495, 255));
    for (size_t r = 0; r < kCv.size(); ++r) {
        // Size rows start at 1680, below the heading rule at 1560, and sit 360 apart. Eight rows
        // end at 1680 + 2520 = 4200, above the bottom rule at 4560.
        const int top = 1680 + 360 * static_cast<int>(r);
        s.controls.push_back(label(kCv[r].sizeLabel, kCv[r].size, 240, top, 615, 255));
        for (size_t c = 0; c < 10; ++c)
            s.controls.push_back(label(cvLabel(c, r), kCv[r].cv[c], 1080 + 720 * static_cast<int>(c), top, 615, 255));
    }
    // Solid frame and heading rules; the column and row rules are dotted.
    s.controls.push_back(line("Line1", 120, 840, 8160, 840));
    s.controls.push_back(line("Line2", 120, 4560, 8160, 4560));
    s.controls.push_back(line("Line3", 120, 840, 120, 4560));
    s.controls.push_back(line("Line4", 8160, 840, 8160, 4560));
    s.controls.push_back(line("Line5", 960, 1200, 8160, 1200));
    s.controls.push_back(line("Line6", 120, 1560, 8160, 1560));
    s.controls.push_back(line("Line7", 960, 840, 960, 4560));
    // n carries the line number across both loops. The nine column rules take Line8 to Line16, and
    // the seven row rules take Line17 to Line23.
    int n = 8;
    for (int k = 0; k < 9; ++k) {
        // Column rules at 1680 + 720k fall 600 after each value column's left edge (1080 + 720c),
        // between neighbouring columns.
        const int x = 1680 + 720 * k;
        s.controls.push_back(line("Line" + std::to_string(n++), x, 1200, x, 4560));
    }
    for (int k = 0; k < 7; ++k) {
        const int y = 1920 + 360 * k;
        s.controls.push_back(line("Line" + std::to_string(n++), 120, y, 8160, y));
    }
    s.tabOrder = {"Command1"};
    auto form = std::make_unique<Form>(program, std::move(s));
    backToMain(form.get());
    return form;
}

}  // namespace hydraulics
