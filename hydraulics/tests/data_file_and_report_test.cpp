// The `.h01` data file and the liquid-line report sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "hydraulics/hydraulics_program.h"
#include "hydraulics/liquid_line.h"
#include "hydraulics/tests/run_script.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"
#include "tests/support/files.h"

using namespace shell;

namespace {

// The suite prefix keeps these files apart from other suites' files in the shared temp directory.
std::string tempPath(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / ("hydraulics_test_" + name)).string();
}

using testsupport::slurp;

// SetUp starts the program and clicks CLiquid on the main window before f takes Form2's address.
// The Project form is fetched on each call.
struct LiquidLineFile : ::testing::Test {
    ScriptUi ui;
    // ui is declared above, so it is already constructed when the program is built around it.
    std::unique_ptr<Program> program = makeHydraulicsProgram(ui);
    Form* f = nullptr;
    void SetUp() override
    {
        program->start();
        program->form("MDIForm1").click("CLiquid");
        f = &program->form("Form2");
    }
    Form& project() { return program->form("Project"); }
};

const char* const kLineOrder[] = {
    "description", "section",  "massFlow",  "density",    "viscosity",  "pressure",  "length",    "elevation",
    "roughness",   "pipeId",   "valveCv",   "reducer",    "expander",   "addDrop",   "factor",    "welded1",
    "welded2",     "welded3",  "welded4",   "tee",        "runThrough", "gateFull",  "gateLess",  "globeStd",
    "globeAngle",  "butterfly", "checkLift", "checkSwing", "entrance",  "exit1",     "additionalk",
};
const char* const kProjectFields[] = {"client", "number", "calc", "by", "date1", "chkd", "date2"};

}  // namespace

TEST_F(LiquidLineFile, DataFileHas38LinesInItsOrder)
{
    const auto path = tempPath("order.h01");
    int k = 1;
    // k keeps counting across both loops, so line n of the file should read vn for n up to 31 and
    // pn from 32 to 38.
    for (const char* box : kLineOrder) f->setText(box, "v" + std::to_string(k++));
    for (const char* field : kProjectFields) project().setText(field, "p" + std::to_string(k++));
    f->setText("flow", "99");  // results are not stored
    // The queued answer is the path the save dialog hands back, so CSave writes here without a
    // prompt.
    ui.answers.push_back(path);
    f->click("CSave");
    std::string expected;
    // Every line, the last one included, ends in CR LF.
    for (int n = 1; n <= 38; ++n) expected += (n <= 31 ? "v" : "p") + std::to_string(n) + "\r\n";
    EXPECT_EQ(slurp(path), expected);
    ASSERT_FALSE(ui.fileDialogs.empty());
    EXPECT_EQ(ui.fileDialogs.back().title, "Save the File");
    EXPECT_EQ(ui.fileDialogs.back().filter, "Text Files(*.h01)|*.h01");
    EXPECT_EQ(ui.fileDialogs.back().defaultExt, "h01");
    std::filesystem::remove(path);
}

TEST_F(LiquidLineFile, SaveAndOpenRoundTripByteForByte)
{
    const auto path = tempPath("roundtrip.h01");
    // The values cover escaped bytes, an empty box and a non-numeric entry. The file must carry
    // each one back as the same text.
    f->setText("description", "Crude \xc2\xb0 oil");
    f->setText("massFlow", "36000.00");
    f->setText("factor", "");  // an empty design factor stays empty
    f->setText("welded3", "2.5");
    f->setText("valveCv", "not a number");
    project().setText("client", "ACME");
    project().setText("date2", "14/12/2026");
    ui.answers.push_back(path);
    f->click("CSave");
    const std::string bytes = slurp(path);

    for (const char* box : kLineOrder) f->setText(box, "x");
    for (const char* field : kProjectFields) project().setText(field, "x");
    // Switching to English units after saving shows that opening restores the boxes but leaves the
    // unit captions unchanged.
    f->click("CEngUnit");
    ui.answers.push_back(path);
    f->click("COpen");
    EXPECT_EQ(f->text("description"), "Crude \xc2\xb0 oil");
    EXPECT_EQ(f->text("massFlow"), "36000.00");
    EXPECT_EQ(f->text("factor"), "");
    EXPECT_EQ(f->text("welded3"), "2.5");
    EXPECT_EQ(f->text("valveCv"), "not a number");
    EXPECT_EQ(f->text("Label14"), "lb/h");  // captions are not stored
    EXPECT_EQ(project().text("client"), "ACME");
    EXPECT_EQ(project().text("date2"), "14/12/2026");

    const auto again = tempPath("roundtrip2.h01");
    ui.answers.push_back(again);
    f->click("CSave");
    // Saving the reopened state must give identical bytes, so a round trip neither loses nor
    // reformats anything.
    EXPECT_EQ(slurp(again), bytes);
    std::filesystem::remove(path);
    std::filesystem::remove(again);
}

TEST_F(LiquidLineFile, ShortAndLongFiles)
{
    const auto path = tempPath("short.h01");
    {
        std::ofstream out(path, std::ios::binary);
        // A 14-line file tests the short case. Lines fill the boxes in order, and every box or
        // project field past the end is cleared instead of keeping "old".
        for (int n = 1; n <= 14; ++n) out << n << "\r\n";
    }
    for (const char* box : kLineOrder) f->setText(box, "old");
    project().setText("client", "old");
    ui.answers.push_back(path);
    f->click("COpen");
    EXPECT_EQ(f->text("description"), "1");
    EXPECT_EQ(f->text("addDrop"), "14");
    EXPECT_EQ(f->text("factor"), "");
    EXPECT_EQ(f->text("additionalk"), "");
    EXPECT_EQ(project().text("client"), "");

    {
        std::ofstream out(path, std::ios::binary);
        // A 45-line file with bare LF endings tests the long case. Lines past 38 are ignored, and
        // LF alone still separates the lines.
        for (int n = 1; n <= 45; ++n) out << "L" << n << "\n";
    }
    ui.answers.push_back(path);
    f->click("COpen");
    EXPECT_EQ(f->text("additionalk"), "L31");
    EXPECT_EQ(project().text("date2"), "L38");
    std::filesystem::remove(path);
}

TEST_F(LiquidLineFile, OpenFillsProjectDetailsThatWereNeverShown)
{
    const auto path = tempPath("project.h01");
    {
        std::ofstream out(path, std::ios::binary);
        for (int n = 1; n <= 31; ++n) out << "\r\n";
        out << "Client X\r\n";
    }
    ui.answers.push_back(path);
    f->click("COpen");
    // Opening must create the Project form without showing it.
    ASSERT_NE(program->existing("Project"), nullptr);
    EXPECT_FALSE(program->existing("Project")->visible());
    EXPECT_EQ(project().text("client"), "Client X");
    std::filesystem::remove(path);
}

namespace {

const RecordingCanvas::Item* textAt(const RecordingCanvas& c, const std::string& text, double y)
{
    // Compares y exactly, because report positions are fixed multiples of the row step.
    for (const auto& i : c.items)
        if (i.type == RecordingCanvas::Item::Text && i.text == text && i.y1 == y) return &i;
    return nullptr;
}

bool hasLine(const RecordingCanvas& c, double x1, double y1, double x2, double y2)
{
    for (const auto& i : c.items)
        if (i.type == RecordingCanvas::Item::Line && i.x1 == x1 && i.y1 == y1 && i.x2 == x2 && i.y2 == y2) return true;
    return false;
}

}  // namespace

TEST_F(LiquidLineFile, ReportRowsStandAtTheirPositions)
{
    f->setText("description", "Water");
    f->setText("massFlow", "36000");
    f->setText("pipeId", "102.3");
    f->setText("dropPerunit", "14.21");
    f->setText("flow", "36.07");
    project().setText("client", "ACME");
    f->click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    const RecordingCanvas& c = *ui.documents[0];
    RecordingCanvas metrics;
    metrics.setFont("Arial", 9, false);
    const double col = metrics.averageCharWidth();
    // Report columns are character cells. Column n starts (n - 1) average widths of 9-point Arial
    // from the left, so column 1 is at 0.
    auto x = [&](int column) { return (column - 1) * col; };

    // Title on the third line, at column 20.
    const auto* title = c.findText("PRESSURE DROP CALCULATION FOR INCOMPRESSIBLE FLUID - 2K METHOD");
    ASSERT_NE(title, nullptr);
    EXPECT_DOUBLE_EQ(title->x1, x(20));
    EXPECT_DOUBLE_EQ(title->y1, 2 * metrics.lineHeight());
    EXPECT_EQ(title->points, 9);
    EXPECT_EQ(title->font, "Arial");

    // Numbers 1 to 58 at column 3, each once, 250 apart from y 700.
    for (int n = 1; n <= 58; ++n) {
        // Row n sits at 700 + 250(n - 1). For example, row 34 is at 700 + 8250 = 8950.
        const double y = 700 + 250.0 * (n - 1);
        const auto* num = textAt(c, " " + std::to_string(n), y);
        ASSERT_NE(num, nullptr) << n;
        EXPECT_DOUBLE_EQ(num->x1, x(3)) << n;
        int count = 0;
        // Each row number must appear exactly once in the whole document, not once per copy of the
        // grid.
        for (const auto& i : c.items) count += (i.type == RecordingCanvas::Item::Text && i.text == num->text) ? 1 : 0;
        EXPECT_EQ(count, 1) << n;
    }

    // Banners: row 1 at y 700 and row 34 at y 8950, column 50.
    const auto* input = textAt(c, "***** I N P U T   D A T A *****", 700);
    ASSERT_NE(input, nullptr);
    EXPECT_DOUBLE_EQ(input->x1, x(50));
    const auto* results = textAt(c, "*****  R E S U L T S *****", 8950);
    ASSERT_NE(results, nullptr);
    EXPECT_DOUBLE_EQ(results->x1, x(50));

    struct Cell {
        const char* text;
        double y;
        int column;
    };
    // The y values are rows: 950 is row 2, 1700 is row 5, 9200 is row 35 and 12950 is row 50.
    const Cell cells[] = {
        {"DESCRIPTION", 950, 15},
        {"UNIT", 950, 60},
        {"VALUE", 950, 85},
        {"Description", 1200, 15},
        {"Water", 1200, 60},
        {"Mass flow rate", 1700, 15},
        {"kg/h", 1700, 60},
        {"36000", 1700, 85},
        {"Elevation change (up = +ve)", 2950, 15},
        {"Pipe ID", 3450, 15},
        {"102.3", 3450, 85},
        {"Control valve CV", 3700, 15},
        {"Design factor (pipe/fittings)", 4700, 15},
        {"1", 4700, 85},
        {"90 degree elbow - R/d=1", 5450, 15},
        {"Additional K", 8700, 15},
        {"Volume flow rate", 9200, 15},
        {"m\u00b3/h", 9200, 60},
        {"36.07", 9200, 85},
        {"PRESSURE DROPS  *********", 10950, 15},
        {"Pressure head", 12700, 15},
        {"Frictional pressure drop/ 100 m", 12950, 15},
        {"14.21", 12950, 85},
    };
    for (const auto& cell : cells) {
        const auto* item = textAt(c, cell.text, cell.y);
        ASSERT_NE(item, nullptr) << cell.text;
        EXPECT_DOUBLE_EQ(item->x1, x(cell.column)) << cell.text;
    }
    // Reducer and expander rows print the length captions of Label21 and Label22.
    EXPECT_NE(textAt(c, "mm", 3950), nullptr);
    EXPECT_NE(textAt(c, "mm", 4200), nullptr);

    // Grid, frame, title block and date line.
    EXPECT_TRUE(hasLine(c, 100, 700, 11000, 700));
    // 13200 is the line under row 51.
    EXPECT_TRUE(hasLine(c, 100, 13200, 11000, 13200));
    EXPECT_TRUE(hasLine(c, 100, 12950, 500, 12950));
    EXPECT_TRUE(hasLine(c, 500, 700, 500, 15200));
    EXPECT_TRUE(hasLine(c, 3400, 13950, 3400, 15200));
    EXPECT_NE(textAt(c, "ACME", 13950), nullptr);
    const auto* date = textAt(c, "Date and time:", 15400);
    ASSERT_NE(date, nullptr);
    EXPECT_DOUBLE_EQ(date->x1, x(15));
    // The standard input banner is not printed: row 1 carries the program's own.
    EXPECT_EQ(c.findText("************* I N P U T    D A T A *************"), nullptr);
}

TEST_F(LiquidLineFile, ReportFollowsTheUnitCaptions)
{
    f->click("CEngUnit");
    f->click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    const RecordingCanvas& c = *ui.documents[0];
    EXPECT_NE(textAt(c, "lb/h", 1700), nullptr);
    EXPECT_NE(textAt(c, "lb/ft\u00b3", 1950), nullptr);
    EXPECT_NE(textAt(c, "psig", 2450), nullptr);
    EXPECT_NE(textAt(c, "in", 3450), nullptr);
    EXPECT_NE(textAt(c, "ft\u00b3/h", 9200), nullptr);
    EXPECT_NE(textAt(c, "Frictional pressure drop /100ft", 12950), nullptr);
    EXPECT_NE(textAt(c, "psi", 12950), nullptr);
    EXPECT_NE(textAt(c, "ft", 12700), nullptr);
}

TEST_F(LiquidLineFile, ReportCopies)
{
    ui.copies = 3;
    f->click("CPrint");
    EXPECT_EQ(ui.documents.size(), 3u);
    // With zero copies requested, printing adds no document.
    ui.copies = 0;
    f->click("CPrint");
    EXPECT_EQ(ui.documents.size(), 3u);
}

TEST(LiquidLineDriver, CalculateSaveOpenThroughTheDriver)
{
    const auto path = tempPath("driver.h01");
    // The script sets two inputs and saves. It then overwrites massFlow and factor and reopens the
    // same path, so the final values must come from the file.
    const auto out = hydraulics::testing::runDriver("click MDIForm1.CLiquid\nForm2.massFlow=1200\nForm2.factor=1.5\n"
                                                    "answer " + path + "\nclick Form2.CSave\nForm2.massFlow=\n"
                                                    "Form2.factor=9\nanswer " + path + "\nclick Form2.COpen\n");
    EXPECT_EQ(out.failures, 0);
    EXPECT_EQ(out["Form2.massFlow"], "1200");
    EXPECT_EQ(out["Form2.factor"], "1.5");
    std::filesystem::remove(path);
}
