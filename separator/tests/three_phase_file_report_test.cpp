// Data files (.s02, .s03) and report sheets of the non-flooded weir (Form3)
// and boot (Form4) separator forms.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "separator/tests/three_phase_drive.h"
#include "shell/core/canvas.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"

using namespace septest;
namespace fs = std::filesystem;

namespace {

// Members are initialised in declaration order, and each one uses those before it: the program is
// built on `ui`, `f` is looked up by the parameter's form name, and `dir` uses that name plus the
// process id. This keeps the two instantiations and concurrent test processes out of each other's
// files.
struct ThreePhaseFiles : ::testing::TestWithParam<const ThreePhaseForm*> {
    shell::ScriptUi ui;
    std::unique_ptr<shell::Program> program = makeSeparatorProgram(ui);
    const ThreePhaseForm& spec = *GetParam();
    shell::Form& f = program->form(spec.name);
    fs::path dir = fs::temp_directory_path() / ("sep_3ph_" + std::string(spec.name) + "_" + std::to_string(::getpid()));
    // Each test gets a fresh directory; TearDown removes it with everything the test saved into
    // it.
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    // Appends the form's own extension, so path("a") becomes a.s02 for Form3 and a.s03 for Form4.
    std::string path(const std::string& name) const { return (dir / (name + "." + spec.ext)).string(); }
    // Reads the file in binary mode so the CRLF endings survive the comparison. A file that cannot
    // be opened reads as an empty string.
    static std::string bytes(const std::string& p)
    {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Rebuilds what a save would write from the boxes as they now stand: every input in file
    // order, each followed by CRLF. This lets it be compared directly with `expected`.
    std::string boxes() const
    {
        std::string s;
        for (const auto& box : fileOrder(spec)) s += f.text(box) + "\r\n";
        return s;
    }
};

}  // namespace

TEST_P(ThreePhaseFiles, SaveOpenRoundTripByteForByte)
{
    const auto order = fileOrder(spec);
    std::string expected;
    for (size_t i = 0; i < order.size(); ++i) {
        // Index 4 is left empty, index 9 holds a word and index 20 (the fourth dimension) uses
        // exponent form; every other box gets "<i+1>.25". For example, index 16 (kValue) gets
        // "17.25", which the later checks rely on.
        const std::string t = i == 4 ? "" : i == 9 ? "abc" : i == 20 ? "1.5E+3" : std::to_string(i + 1) + ".25";
        f.setText(order[i], t);
        expected += t + "\r\n";
    }
    // These two result boxes are filled so the test can show that Save skips them and that Open
    // leaves them alone.
    f.setText("volumeOil1", "9.999");
    f.setText("owRestime", "OK");
    // The scripted UI answers the next file dialog from this queue, so the answer has to be queued
    // before the click that opens the dialog.
    ui.answers.push_back(path("a"));
    f.click("CSave");
    EXPECT_EQ(bytes(path("a")), expected);
    const std::string ext = spec.ext;
    EXPECT_EQ(ui.fileDialogs.back().filter, "Text Files(*." + ext + ")|*." + ext);
    EXPECT_EQ(ui.fileDialogs.back().title, "Save the File");

    // Command3 clears the form. The loop below proves that every input is empty before the file is
    // reopened.
    f.click("Command3");
    for (const auto& box : order) EXPECT_EQ(f.text(box), "") << box;

    ui.answers.push_back(path("a"));
    f.click("COpen");
    EXPECT_EQ(ui.fileDialogs.back().title, "Open the File");
    EXPECT_EQ(boxes(), expected);
    EXPECT_EQ(f.text("kValue"), "17.25");  // line 17, ahead of the dimensions
    EXPECT_EQ(f.text("vesselId"), "18.25");
    EXPECT_EQ(f.text(spec.dim3), "20.25");
    EXPECT_EQ(f.text(spec.dim4), "1.5E+3");
    // Open fills inputs only.
    EXPECT_EQ(f.text("volumeOil1"), "9.999");
    EXPECT_EQ(f.text("owRestime"), "OK");

    // Saving what was just opened must reproduce the first file exactly, so Open followed by Save
    // loses nothing, empty lines included.
    ui.answers.push_back(path("b"));
    f.click("CSave");
    EXPECT_EQ(bytes(path("b")), expected);

    // An empty form saves 31 empty lines.
    f.click("Command3");
    ui.answers.push_back(path("empty"));
    f.click("CSave");
    std::string blank;
    // Thirty-one CRLF pairs, one empty line for each input.
    for (int i = 0; i < 31; ++i) blank += "\r\n";
    EXPECT_EQ(bytes(path("empty")), blank);
}

TEST_P(ThreePhaseFiles, ShortAndLongFiles)
{
    const auto order = fileOrder(spec);
    // Every box is preset to "x", so a box that Open emptied can be told apart from one it never
    // touched.
    for (const auto& box : order) f.setText(box, "x");
    // Twenty lines fill the boxes through the third dimension and empty
    // the fourth and the ten levels.
    std::string twenty;
    for (int i = 1; i <= 20; ++i) twenty += std::to_string(i) + "\r\n";
    std::ofstream(path("short"), std::ios::binary) << twenty;
    ui.answers.push_back(path("short"));
    f.click("COpen");
    EXPECT_EQ(f.text(spec.dim3), "20");
    EXPECT_EQ(f.text("kValue"), "17");
    EXPECT_EQ(f.text(spec.dim4), "");
    EXPECT_EQ(f.text("hhshutOil"), "");
    EXPECT_EQ(f.text("llshutWater"), "");

    // Lines after the 31st are never read.
    std::string many;
    // Forty lines, of which only the first 31 are read: llshutWater sits at index 30 and gets
    // "31".
    for (int i = 1; i <= 40; ++i) many += std::to_string(i) + "\r\n";
    std::ofstream(path("long"), std::ios::binary) << many;
    ui.answers.push_back(path("long"));
    f.click("COpen");
    EXPECT_EQ(f.text("llshutWater"), "31");
    EXPECT_EQ(f.text("gasFlow"), "1");

    // A file that cannot be opened changes nothing and says so.
    ui.answers.push_back(path("missing"));
    f.click("COpen");
    EXPECT_EQ(f.text("llshutWater"), "31");
    EXPECT_FALSE(ui.messages.empty());
}

// Runs every TEST_P above for both forms, naming the instantiations "Form3" and "Form4" after each
// form's name.
INSTANTIATE_TEST_SUITE_P(Forms, ThreePhaseFiles, ::testing::Values(&kNonflooded, &kBoot),
                         [](const auto& info) { return std::string(info.param->name); });

// Saves with Option2 selected, switches to Option1 and reopens. Option1 stays selected and Label85
// keeps its normal-level caption, because the basis option is not stored in the file.
TEST(Form4File, OpenLeavesTheAdequacyBasis)
{
    shell::ScriptUi ui;
    auto program = makeSeparatorProgram(ui);
    program->show("Form4");
    shell::Form& f = program->form("Form4");
    f.click("Option2");
    // This file lives outside any fixture directory, so the test removes it itself at the end.
    const fs::path p = fs::temp_directory_path() / ("sep_boot_basis_" + std::to_string(::getpid()) + ".s03");
    ui.answers.push_back(p.string());
    f.click("CSave");
    f.click("Option1");
    ui.answers.push_back(p.string());
    f.click("COpen");
    EXPECT_TRUE(f.checked("Option1"));
    EXPECT_EQ(f.text("Label85"), "Adequacy based on normal liquid level");
    fs::remove(p);
}

// ---- Report sheets --------------------------------------------------------

namespace {

// One expected text item on the sheet. `column` counts from 1, and `before`/`beforeColumn`
// describe the text ahead of it on the same row, which Sheet::expectedY uses to decide whether the
// item dropped a line.
struct Cell {
    std::string text;
    int column;
    double y;             // the row's y
    std::string before;   // text printed before it on the row (same line unless it reaches the column)
    int beforeColumn = 0;
};

// Measures Arial 9 on its own recording canvas to get the column width and line height, then
// searches the printed document for text items. It holds the document by reference, so the
// document must outlive the Sheet.
class Sheet {
public:
    explicit Sheet(const shell::RecordingCanvas& doc) : doc_(doc)
    {
        m_.setFont("Arial", 9, false);
        col_ = m_.averageCharWidth();
        line_ = m_.lineHeight();
    }
    // Column 1 starts at x = 0, so column 10 is at 9 * col_.
    double x(int column) const { return (column - 1) * col_; }
    double line() const { return line_; }
    // Rows after the first heading start one line below their y (the row
    // before ended right of column 10); an item whose column lies left of
    // the end of the text before it goes one line further.
    double expectedY(const Cell& c)
    {
        // Worked case: {"lb/hr", 30, 1500, "Mass Flow", 10} is looked for at 1500 + line. If x(10)
        // plus the width of "Mass Flow" were past x(30), it would be looked for one more line
        // down.
        double y = c.y + line_;
        if (!c.before.empty() && x(c.beforeColumn) + m_.textWidth(c.before) > x(c.column)) y += line_;
        return y;
    }
    // Matches exact text and a y within half a unit, ignoring x, and returns the first match.
    // Repeated texts on one row therefore resolve to the earliest item drawn.
    const shell::RecordingCanvas::Item* find(const std::string& text, double y) const
    {
        for (const auto& i : doc_.items)
            if (i.type == shell::RecordingCanvas::Item::Text && i.text == text && std::abs(i.y1 - y) < 0.5) return &i;
        return nullptr;
    }
    double width(const std::string& t) { return m_.textWidth(t); }

private:
    const shell::RecordingCanvas& doc_;
    shell::RecordingCanvas m_;
    double col_ = 0, line_ = 0;
};

// The ASSERT_NE returns from this helper only, so the first missing cell stops the remaining cells
// of the list but not the calling test. SCOPED_TRACE names the cell in any failure.
void expectCells(Sheet& sheet, const std::vector<Cell>& cells)
{
    for (const auto& c : cells) {
        SCOPED_TRACE(c.text);
        const auto* item = sheet.find(c.text, sheet.expectedY(c));
        ASSERT_NE(item, nullptr);
        EXPECT_NEAR(item->x1, sheet.x(c.column), 0.5);
    }
}

}  // namespace

TEST(ThreePhaseReport, NonfloodedWeirRowsStandAtTheirColumns)
{
    shell::ScriptUi ui;
    auto program = makeSeparatorProgram(ui);
    // The client name is set on the Project form; the sheet is expected to print it at y 13950.
    program->form("Project").setText("client", "Delta");
    shell::Form& f = program->form("Form3");
    f.click("CEngUnit");
    // Dimension and result boxes are filled directly and no calculation is run, so the sheet
    // prints exactly these texts.
    f.setText("weir", "190");
    f.setText("weirHeight", "60");
    f.setText("hhshutWater", "40");
    f.setText("restimeOil1", "5.28");
    f.setText("volumeWater1", "127.64");
    f.setText("gasAvail", "0.805");
    f.setText("calcVelocity", "0.296");
    f.setText("outdistance", "14.04");
    f.setText("owRestime", "OK");
    f.click("CPrint");
    // One print must yield exactly one recorded document; the Sheet is built on it.
    ASSERT_EQ(ui.documents.size(), 1u);
    Sheet sheet(*ui.documents[0]);
    // Title and first heading at their own y.
    ASSERT_NE(sheet.find("DESIGN OF HORIZONTAL THREE PHASE NON-FLOODED WEIR SEPARATOR", 2 * sheet.line()), nullptr);
    ASSERT_NE(sheet.find("PHYSICAL PROPERTIES", 1000), nullptr);
    // The weir form prints no adequacy-basis row where the boot form has one.
    EXPECT_EQ(sheet.find("Basis of adequacy check", 1250 + sheet.line()), nullptr);
    expectCells(sheet, {
                           {"Description", 10, 1250, "", 0},
                           {"Mass Flow", 10, 1500, "", 0},
                           {"lb/hr", 30, 1500, "Mass Flow", 10},
                           {"Droplet (water/oil)", 10, 3250, "", 0},
                           {"Design K value", 10, 3500, "", 0},
                           {"ft/s", 30, 3500, "Design K value", 10},
                           {"SEPARATOR DATA", 10, 3750, "", 0},
                           {"Weir distance", 10, 4750, "", 0},
                           {"190", 50, 4750, "in", 30},
                           {"Weir height", 10, 5000, "", 0},
                           {"60", 50, 5000, "in", 30},
                           {"HL shutdown", 10, 5250, "", 0},
                           {"40", 100, 5250, "", 0},
                           {"LL shutdown", 10, 6250, "", 0},
                           {"====================    R E S U L T S    =====================", 30, 6500, "", 0},
                           {"RESIDENCE TIME & VOLUME", 10, 6750, "", 0},
                           {"Oil", 30, 7250, "", 0},
                           {"Bottom to LLL", 10, 7500, "", 0},
                           {"5.28", 30, 7500, "Bottom to LLL", 10},
                           {"127.64", 100, 7500, "", 0},
                           {"Bottom to NLL", 10, 8500, "", 0},
                           {"RESIDENCE TIME CHECK, min", 10, 8750, "", 0},
                           {"Oil in gas (weir top to vessel top)", 10, 9250, "", 0},
                           {"0.805", 50, 9250, "Oil in gas (weir top to vessel top)", 10},
                           {"0.296", 125, 9250, "Oil in gas (weir top to vessel top)", 10},
                           {"Water in oil (NIL to weir top)", 10, 9500, "", 0},
                           {"Oil in water (bottom to NIL)", 10, 9750, "", 0},
                           {"Inlet nozzle", 10, 10250, "", 0},
                           {"Gas outlet nozzle from tan line (L2)", 10, 11250, "", 0},
                           {"14.04", 75, 11250, "Gas outlet nozzle from tan line (L2)", 10},
                           {"CHECK RESULTS", 10, 11500, "", 0},
                           {"Velocity check", 10, 11750, "", 0},
                           {"Oil in water residence time", 10, 12500, "", 0},
                           {"OK", 50, 12500, "Oil in water residence time", 10},
                       });
    // The band heading row starts at column 30: it drops a line only when
    // the heading above it reaches past that column.
    const double bandY =
        7000 + (sheet.x(10) + sheet.width("RESIDENCE TIME & VOLUME") > sheet.x(30) ? sheet.line() : 0.0);
    // This heading is looked up at bandY rather than through expectedY, because its row starts at
    // column 30 and not at column 10.
    const auto* time = sheet.find("Residence Time, min", bandY);
    ASSERT_NE(time, nullptr);
    EXPECT_NEAR(time->x1, sheet.x(30), 0.5);
    // Units follow their headings directly.
    const auto* heading = sheet.find("Liquid Volume,", bandY);
    ASSERT_NE(heading, nullptr);
    EXPECT_NEAR(heading->x1, sheet.x(75), 0.5);
    const auto* unit = sheet.find("ft³", bandY);
    ASSERT_NE(unit, nullptr);
    // The unit is drawn right where the heading's text ends: its x equals the heading's x plus the
    // measured width of "Liquid Volume,".
    EXPECT_NEAR(unit->x1, heading->x1 + sheet.width("Liquid Volume,"), 0.5);
    // The velocity heading shares the 8750 row with the residence-time-check heading at column 10
    // and is expected at column 100.
    const auto* velocity = sheet.find("VELOCITY CHECK,", 8750 + sheet.line());
    ASSERT_NE(velocity, nullptr);
    EXPECT_NEAR(velocity->x1, sheet.x(100), 0.5);
    // Only the y of the client name is checked; its x is not.
    EXPECT_NE(sheet.find("Delta", 13950), nullptr);
}

TEST(ThreePhaseReport, BootRowsStandAtTheirColumns)
{
    shell::ScriptUi ui;
    auto program = makeSeparatorProgram(ui);
    program->show("Form4");
    shell::Form& f = program->form("Form4");
    // Option2 selects the high-liquid-level basis, which is printed at column 50 on the 1250 row.
    f.click("Option2");
    f.setText("bootId", "800");
    f.setText("bootHeight", "1500");
    f.setText("nlevelWater", "800");
    f.setText("volumeOil5", "18.774");
    f.setText("waterAvail", "30.482");
    f.setText("velcheck", "OK");
    f.click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    Sheet sheet(*ui.documents[0]);
    ASSERT_NE(sheet.find("DESIGN OF HORIZONTAL THREE PHASE SEPARATOR WITH BOOT", 2 * sheet.line()), nullptr);
    ASSERT_NE(sheet.find("PHYSICAL PROPERTIES", 1000), nullptr);
    expectCells(sheet, {
                           {"Basis of adequacy check", 10, 1250, "", 0},
                           {"Adequacy based on high liquid level", 50, 1250, "Basis of adequacy check", 10},
                           {"Description", 10, 1500, "", 0},
                           {"kg/hr", 30, 1750, "Mass Flow", 10},
                           {"Design K value", 10, 3750, "", 0},
                           {"Boot diameter", 10, 5000, "", 0},
                           {"800", 50, 5000, "mm", 30},
                           {"Boot height", 10, 5250, "", 0},
                           {"1500", 50, 5250, "mm", 30},
                           {"Normal level", 10, 6000, "", 0},
                           {"800", 100, 6000, "", 0},
                           {"LL shutdown", 10, 6500, "", 0},
                           {"RESIDENCE TIME & VOLUME", 10, 7000, "", 0},
                           {"Bottom to NLL", 10, 8750, "", 0},
                           {"18.774", 75, 8750, "", 0},
                           {"Oil in gas (NLL to vessel top)", 10, 9500, "", 0},
                           {"Water in oil (bottom to NLL)", 10, 9750, "", 0},
                           {"30.482", 50, 9750, "Water in oil (bottom to NLL)", 10},
                           {"Oil in water (bottom to NIL)", 10, 10000, "", 0},
                           {"NOZZLE DIAMETER,", 10, 10250, "", 0},
                           {"Inlet nozzle from tan line (L1)", 10, 11250, "", 0},
                           {"Velocity check", 10, 12000, "", 0},
                           {"OK", 50, 12000, "Velocity check", 10},
                           {"Water in oil residence time", 10, 12250, "", 0},
                           {"Oil in water residence time", 10, 12750, "", 0},
                       });
    const auto* nozzle = sheet.find("NOZZLE DIAMETER,", 10250 + sheet.line());
    ASSERT_NE(nozzle, nullptr);
    // find returns the first "mm" on the nozzle row whatever its x. The loop below therefore scans
    // all items for one that starts exactly where "NOZZLE DIAMETER," ends.
    const auto* unit = sheet.find("mm", nozzle->y1);
    bool joined = false;
    for (const auto& i : ui.documents[0]->items)
        if (i.type == shell::RecordingCanvas::Item::Text && i.text == "mm" && std::abs(i.y1 - nozzle->y1) < 0.5 &&
            std::abs(i.x1 - (nozzle->x1 + sheet.width("NOZZLE DIAMETER,"))) < 0.5)
            joined = true;
    EXPECT_NE(unit, nullptr);
    EXPECT_TRUE(joined);
}
