// Reference windows of the shell-and-tube rating: how many tubes fit in a
// shell (square and triangular pitch, 1 to 6 tube passes), and the picture
// of commonly used fins.
#include <string>

#include "exchanger/forms.h"
#include "exchanger/shell_tube.h"
#include "shell/core/common.h"

namespace exchanger {

using namespace shell;

namespace {

// Entry r names the shell of row r in both kSquare and kTriangular; the 17 in every bound must
// agree.
constexpr const char* kShellIds[17] = {"203.2 (8)",     "254 (10)",      "304.8 (12)",    "336.6 (13.25)",
                                       "387.4 (15.25)", "438.2 (17.25)", "489 (19.25)",   "539.8 (21.25)",
                                       "590.6 (23.25)", "635 (25)",      "685.8 (27)",    "736.6 (29)",
                                       "787.4 (31)",    "838.2 (33)",    "889 (35)",      "939.8 (37)",
                                       "990.6 (39)"};

// Counts per row: 19.05 mm tubes on 25.4 mm pitch in 1, 2, 4 and 6 passes,
// then 25.4 mm tubes on 31.8 mm pitch; 0 marks a cell with no count.
constexpr int kSquare[17][8] = {
    {32, 26, 20, 20, 21, 16, 14, 0},         {52, 52, 40, 36, 32, 32, 26, 24},
    {81, 76, 68, 68, 48, 45, 40, 38},        {97, 90, 82, 76, 61, 56, 52, 48},
    {137, 124, 116, 108, 81, 76, 68, 68},    {177, 166, 158, 150, 112, 112, 96, 90},
    {224, 220, 204, 192, 138, 132, 128, 122}, {277, 270, 246, 240, 177, 166, 158, 152},
    {341, 324, 308, 302, 213, 208, 192, 184}, {413, 394, 370, 356, 260, 252, 238, 226},
    {481, 460, 432, 420, 300, 288, 278, 268}, {553, 526, 480, 468, 341, 326, 300, 294},
    {657, 640, 600, 580, 406, 398, 380, 368}, {749, 718, 688, 676, 465, 460, 432, 420},
    {845, 824, 780, 766, 522, 518, 488, 484}, {934, 914, 886, 866, 596, 574, 562, 544},
    {1049, 1024, 982, 968, 665, 644, 624, 612},
};

// Same column order as kSquare; this table has no 0 cell, so every row shows all eight counts.
constexpr int kTriangular[17][8] = {
    {37, 30, 24, 24, 21, 16, 16, 14},         {61, 52, 40, 36, 32, 32, 26, 24},
    {92, 82, 76, 74, 55, 52, 48, 46},         {109, 106, 86, 82, 68, 66, 58, 54},
    {151, 138, 122, 118, 91, 86, 80, 74},     {203, 196, 178, 172, 131, 118, 106, 104},
    {262, 250, 226, 216, 163, 152, 140, 136}, {316, 302, 278, 272, 199, 188, 170, 164},
    {384, 376, 352, 342, 241, 232, 212, 212}, {470, 452, 422, 394, 294, 282, 256, 252},
    {559, 534, 488, 474, 349, 334, 302, 296}, {630, 604, 556, 538, 397, 376, 338, 334},
    {745, 728, 678, 666, 472, 454, 430, 424}, {856, 830, 774, 760, 538, 522, 486, 470},
    {970, 938, 882, 864, 608, 592, 562, 546}, {1074, 1044, 1012, 986, 674, 664, 632, 614},
    {1206, 1176, 1128, 1100, 766, 736, 700, 688},
};

// With these values the grid spans x from 240 to 8775 (240 + 1695 + 8·855). The pass headings sit
// at 1275, and the rows start at 1560 and end at 6405 after 17 rows of 285, giving a window 9135
// wide and 7125 high.
constexpr int kLeft = 240, kTop = 720, kIdWidth = 1695, kCell = 855, kRowH = 285;
constexpr int kHeadH = 555, kPassH = 285;

// The parameter is a reference to a fixed 17-by-8 array, so a table of any other shape fails to
// compile.
FormSpec tableSpec(const char* name, const char* caption, const char* heading, const char* idHead,
                   const char* group1, const char* group2, const int (&counts)[17][8])
{
    FormSpec s;
    s.name = name;
    s.caption = caption;
    s.kind = WindowKind::TopLevel;
    const int right = kLeft + kIdWidth + 8 * kCell;
    const int gridTop = kTop;
    const int passTop = gridTop + kHeadH;
    const int rowsTop = passTop + kPassH;
    const int bottom = rowsTop + 17 * kRowH;
    s.width = right + 360;
    s.height = bottom + 720;

    int n = 1;
    // Labels are numbered in creation order, so their names shift when a cell is skipped; the
    // tests find cells by caption and position instead.
    auto next = [&] { return "Label" + std::to_string(n++); };
    s.controls.push_back(label(next(), heading, kLeft, 180, 4815, 315).boldFont().size(12));
    s.controls.push_back(button("Command1", "OK", right - 855, 120, 855, 375));
    s.tabOrder = {"Command1"};
    // Narrow enough to stand on two lines.
    s.controls.push_back(label(next(), idHead, kLeft + 360, gridTop + 120, kIdWidth - 720, 555).centered());
    // group1Left is 1935 and group2Left is 5355: each tube size owns four 855-wide pass columns.
    const int group1Left = kLeft + kIdWidth, group2Left = group1Left + 4 * kCell;
    s.controls.push_back(label(next(), group1, group1Left + 60, gridTop + 120, 4 * kCell - 120, 255).centered());
    s.controls.push_back(label(next(), group2, group2Left + 60, gridTop + 120, 4 * kCell - 120, 255).centered());
    const char* passes[4] = {"1-P", "2-P", "4-P", "6-P"};
    // c % 4 repeats 1-P, 2-P, 4-P, 6-P under both tube sizes.
    for (int c = 0; c < 8; ++c)
        s.controls.push_back(label(next(), passes[c % 4], group1Left + c * kCell, passTop + 15, kCell, 255).centered());
    for (int r = 0; r < 17; ++r) {
        // Every cell of a row shares this top, which the test's row lookup depends on; the 15 sets
        // the text a little inside its band.
        const int y = rowsTop + r * kRowH + 15;
        s.controls.push_back(label(next(), kShellIds[r], kLeft + 60, y, kIdWidth - 120, 255).centered());
        // A 0 count leaves no label, but later cells still take their left from c, so columns stay
        // aligned; in the square table the 8 in shell gets no 6-pass count for 25.4 mm tubes.
        for (int c = 0; c < 8; ++c)
            if (counts[r][c] != 0)
                s.controls.push_back(
                    label(next(), std::to_string(counts[r][c]), group1Left + c * kCell, y, kCell, 255).centered());
    }
    // Frame, column rules and the rules between the blocks of rows.
    int l = 1;
    auto rule = [&](int x1, int y1, int x2, int y2) {
        s.controls.push_back(line("Line" + std::to_string(l++), x1, y1, x2, y2));
    };
    rule(kLeft, gridTop, right, gridTop);
    rule(kLeft, bottom, right, bottom);
    rule(kLeft, gridTop, kLeft, bottom);
    rule(right, gridTop, right, bottom);
    rule(group1Left, gridTop, group1Left, bottom);
    rule(group2Left, gridTop, group2Left, bottom);
    rule(group1Left, passTop, right, passTop);
    rule(kLeft, rowsTop, right, rowsTop);
    // The rules after rows 6 and 12 split the 17 rows into blocks of 6, 6 and 5.
    rule(kLeft, rowsTop + 6 * kRowH, right, rowsTop + 6 * kRowH);
    rule(kLeft, rowsTop + 12 * kRowH, right, rowsTop + 12 * kRowH);
    return s;
}

// Shared by all three windows: Command1, the OK button, returns to the main window through
// returnToMain.
std::unique_ptr<Form> okWindow(Program& program, FormSpec spec)
{
    auto form = std::make_unique<Form>(program, std::move(spec));
    Form* f = form.get();
    f->onClick("Command1", [f] { returnToMain(*f); });
    return form;
}

}  // namespace

// TubeCount and TriPitch are the names program->form finds these windows by.
std::unique_ptr<Form> makeSquarePitchTable(Program& program)
{
    return okWindow(program, tableSpec("TubeCount", "Square Pitch", "Tube Count - Square Pitch", "Shell ID mm (in)",
                                       "19.05mm OD on 25.4 mm pitch", "25.4mm OD on 31.8mm pitch", kSquare));
}

std::unique_ptr<Form> makeTriangularPitchTable(Program& program)
{
    return okWindow(program,
                    tableSpec("TriPitch", "Triangular Pitch", "Tube Count - Triangular Pitch", "Shell ID  mm (in)",
                              "19.05mm OD on 25.4mm pitch", "25.4mm OD on 31.8mm pitch", kTriangular));
}

std::unique_ptr<Form> makeFinsPicture(Program& program)
{
    FormSpec s;
    s.name = "Fins";
    s.caption = "Commonly Used Fins";
    s.kind = WindowKind::TopLevel;
    s.width = 9600;
    s.height = 7200;
    // Unlike the tables, this window is sized by fixed numbers around a 9240 by 6000 image taken
    // from Fins.gif.
    s.controls = {
        image("Image1", "Fins.gif", 120, 600, 9240, 6000),
        button("Command1", "OK", 8520, 120, 855, 375),
    };
    s.tabOrder = {"Command1"};
    return okWindow(program, std::move(s));
}

}  // namespace exchanger
