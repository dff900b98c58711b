// The `.h02` data file and the gas-line report sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "hydraulics/gas_line.h"
#include "hydraulics/hydraulics_program.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"
#include "tests/support/files.h"

using namespace shell;

namespace {

std::string tempPath(const std::string& name)
{
    // A different prefix from the liquid-line suite, so the two suites never share a temp file.
    return (std::filesystem::temp_directory_path() / ("hydraulics_gas_test_" + name)).string();
}

using testsupport::slurp;

struct GasLineFile : ::testing::Test {
    ScriptUi ui;
    // ui is declared above, so it exists before the program is built around it.
    std::unique_ptr<Program> program = makeHydraulicsProgram(ui);
    Form* f = nullptr;
    void SetUp() override
    {
        program->start();
        // CForward on the main window opens Form3 in the forward mode.
        program->form("MDIForm1").click("CForward");
        f = &program->form("Form3");
    }
    Form& project() { return program->form("Project"); }
};

const char* const kLineOrder[] = {
    "description", "section",   "massFlow",  "pressure",  "temperature", "molWt",      "compressibility",
    "spheat",      "viscosity", "heatvalue", "length",    "elevation",   "roughness",  "pipeId",
    "reducer",     "expander",  "addDrop",   "factor",    "welded1",     "welded2",    "welded3",
    "welded4",     "tee",       "runThrough", "gateFull", "gateLess",    "globeStd",   "globeAngle",
    "butterfly",   "checkLift", "checkSwing", "entrance", "exit1",       "additionalk",
};
const char* const kProjectFields[] = {"client", "number", "calc", "by", "date1", "chkd", "date2"};

}  // namespace

TEST_F(GasLineFile, DataFileHas41LinesInItsOrder)
{
    const auto path = tempPath("order.h02");
    int k = 1;
    for (const char* box : kLineOrder) f->setText(box, "v" + std::to_string(k++));
    for (const char* field : kProjectFields) project().setText(field, "p" + std::to_string(k++));
    // These four boxes are set only to show that the file leaves them out.
    for (const char* notStored : {"coefficient", "surtemp", "pressure1", "dropTotal"}) f->setText(notStored, "99");
    ui.answers.push_back(path);
    f->click("CSave");
    std::string expected;
    // 34 v lines, then 7 p lines, each ending in CR LF.
    for (int n = 1; n <= 41; ++n) expected += (n <= 34 ? "v" : "p") + std::to_string(n) + "\r\n";
    EXPECT_EQ(slurp(path), expected);
    ASSERT_FALSE(ui.fileDialogs.empty());
    EXPECT_EQ(ui.fileDialogs.back().title, "Save the File");
    EXPECT_EQ(ui.fileDialogs.back().filter, "Text Files(*.h02)|*.h02");
    EXPECT_EQ(ui.fileDialogs.back().defaultExt, "h02");
    std::filesystem::remove(path);
}

TEST_F(GasLineFile, SaveAndOpenRoundTripByteForByte)
{
    const auto path = tempPath("roundtrip.h02");
    // Quotes and commas must pass through the line-per-value file unchanged.
    f->setText("description", "Fuel gas, \"dry\"");
    f->setText("massFlow", "10000.0");
    f->setText("elevation", "");
    f->setText("welded3", "2.5");
    f->setText("heatvalue", "not a number");
    project().setText("client", "ACME, Inc");
    project().setText("date2", "14/12/2026");
    // These boxes are set before saving so reopening can show that they keep their current value.
    f->setText("coefficient", "0.123");
    f->setText("surtemp", "7");
    f->setText("pressure1", "4800");
    ui.answers.push_back(path);
    f->click("CSave");
    const std::string bytes = slurp(path);

    for (const char* box : kLineOrder) f->setText(box, "x");
    for (const char* field : kProjectFields) project().setText(field, "x");
    f->click("CEngUnit");
    // CBackward switches the form's type and pressure captions, and opening must not reset them.
    program->form("MDIForm1").click("CBackward");
    ui.answers.push_back(path);
    f->click("COpen");
    EXPECT_EQ(f->text("description"), "Fuel gas, \"dry\"");
    EXPECT_EQ(f->text("massFlow"), "10000.0");
    EXPECT_EQ(f->text("elevation"), "");
    EXPECT_EQ(f->text("welded3"), "2.5");
    EXPECT_EQ(f->text("heatvalue"), "not a number");
    EXPECT_EQ(project().text("client"), "ACME, Inc");
    EXPECT_EQ(project().text("date2"), "14/12/2026");
    // Not in the file: captions, type, resistance, surroundings and results.
    EXPECT_EQ(f->text("Label18"), "lb/h");
    EXPECT_EQ(f->text("Label31"), "Type2");
    EXPECT_EQ(f->text("Label5"), "Outlet pressure");
    EXPECT_EQ(f->text("coefficient"), "0.123");
    EXPECT_EQ(f->text("surtemp"), "7");
    EXPECT_EQ(f->text("pressure1"), "4800");

    const auto again = tempPath("roundtrip2.h02");
    ui.answers.push_back(again);
    f->click("CSave");
    // Saving the reopened state must give identical bytes.
    EXPECT_EQ(slurp(again), bytes);
    std::filesystem::remove(path);
    std::filesystem::remove(again);
}

TEST_F(GasLineFile, ShortAndLongFiles)
{
    const auto path = tempPath("short.h02");
    {
        std::ofstream out(path, std::ios::binary);
        // 38 lines fill every box and the first four project fields. The last three fields are
        // cleared.
        for (int n = 1; n <= 38; ++n) out << n << "\r\n";
    }
    for (const char* box : kLineOrder) f->setText(box, "old");
    for (const char* field : kProjectFields) project().setText(field, "old");
    ui.answers.push_back(path);
    f->click("COpen");
    EXPECT_EQ(f->text("description"), "1");
    EXPECT_EQ(f->text("additionalk"), "34");
    EXPECT_EQ(project().text("client"), "35");
    EXPECT_EQ(project().text("by"), "38");
    EXPECT_EQ(project().text("date1"), "");
    EXPECT_EQ(project().text("chkd"), "");
    EXPECT_EQ(project().text("date2"), "");

    {
        std::ofstream out(path, std::ios::binary);
        for (int n = 1; n <= 50; ++n) out << "L" << n << "\n";
    }
    ui.answers.push_back(path);
    f->click("COpen");
    EXPECT_EQ(f->text("additionalk"), "L34");
    EXPECT_EQ(project().text("date2"), "L41");
    std::filesystem::remove(path);
}

namespace {

const RecordingCanvas::Item* textAt(const RecordingCanvas& c, const std::string& text, double y)
{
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

TEST_F(GasLineFile, ReportRowsStandAtTheirPositions)
{
    f->setText("description", "Fuel gas");
    f->setText("section", "A-B");
    f->setText("massFlow", "10000");
    f->setText("molWt", "18");
    f->setText("compressibility", "0.9");
    f->setText("length", "500");
    f->setText("elevation", "0");
    f->setText("pipeId", "102.3");
    f->setText("roughness", "0.046");
    f->setText("sonic", "405.8");
    f->setText("pressure1", "4879.73");
    f->setText("coefficient", "0.25");
    f->setText("dropPerunit", "23.61");
    project().setText("client", "ACME");
    f->click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    const RecordingCanvas& c = *ui.documents[0];
    RecordingCanvas metrics;
    metrics.setFont("Arial", 9, false);
    const double col = metrics.averageCharWidth();
    // Column n starts at (n - 1) average character widths of 9-point Arial.
    auto x = [&](int column) { return (column - 1) * col; };

    // The leading spaces are part of the expected title text.
    const auto* title = c.findText("       PRESSURE DROP CALCULATION FOR COMPRESSIBLE FLUID");
    ASSERT_NE(title, nullptr);
    EXPECT_DOUBLE_EQ(title->x1, x(20));
    EXPECT_DOUBLE_EQ(title->y1, 2 * metrics.lineHeight());
    EXPECT_EQ(title->font, "Arial");
    EXPECT_EQ(title->points, 9);

    for (int n = 1; n <= 58; ++n) {
        const double y = 700 + 250.0 * (n - 1);
        const auto* num = textAt(c, " " + std::to_string(n), y);
        ASSERT_NE(num, nullptr) << n;
        EXPECT_DOUBLE_EQ(num->x1, x(3)) << n;
    }
    struct Cell {
        const char* text;
        int row;
        int column;
    };
    // Cells are given by row number, and their y is computed as 700 + 250(row - 1) below.
    const Cell cells[] = {
        {"***** I N P U T   D A T A *****", 1, 50},
        {"DESCRIPTION", 2, 15},
        {"UNIT", 2, 60},
        {"VALUE", 2, 85},
        {"Description", 3, 15},
        {"Fuel gas", 3, 60},
        {"A-B", 4, 60},
        {"Mass flow rate", 5, 15},
        {"kg/h", 5, 60},
        {"10000", 5, 85},
        {"Inlet pressure", 6, 15},
        {"kPag", 6, 60},
        {"Inlet temperature", 7, 15},
        {"MW / Compressibility", 8, 15},
        {"18", 8, 85},
        {"Specific heat", 9, 15},
        {"kJ/kg-C", 9, 60},
        {"Length of pipe / Elevation change", 11, 15},
        {"m", 11, 60},
        {"500", 11, 85},
        {"Pipe ID / Roughness", 12, 15},
        {"102.3", 12, 85},
        {"Heat loss/ gain (gain is +ve)", 13, 15},
        {"kW", 13, 60},
        {"Design factor (pipe/fittings)", 17, 15},
        {"1", 17, 85},
        {"90 degree elbow - R/d=1", 20, 15},
        {"Run through tee", 23, 15},
        {"Additional K", 33, 15},
        {"*****  R E S U L T S *****", 34, 50},
        {"Reynolds' number", 35, 15},
        {"Sonic Velocity", 36, 15},
        {"m/s", 36, 60},
        {"405.8", 36, 85},
        {"Outlet pressure", 37, 15},
        {"4879.73", 37, 85},
        {"Outlet temperature", 38, 15},
        {"Calculated heat gain (gain is +ve)", 40, 15},
        {"Heat transfer resistance", 43, 15},
        {"(m-C)/W", 43, 60},
        {"0.25", 43, 85},
        {"Temperature of surrounding", 44, 15},
        {"PRESSURE DROP ******************", 45, 15},
        {"Total system including margin", 49, 15},
        {"Frictional pressure drop/ 100 m", 50, 15},
        {"23.61", 50, 85},
    };
    for (const auto& cell : cells) {
        const auto* item = textAt(c, cell.text, 700 + 250.0 * (cell.row - 1));
        ASSERT_NE(item, nullptr) << cell.text;
        EXPECT_DOUBLE_EQ(item->x1, x(cell.column)) << cell.text;
    }
    // Row 8: the two boxes one after the other with " / " between them.
    const auto* slash = textAt(c, " / ", 700 + 250.0 * 7);
    ASSERT_NE(slash, nullptr);
    // The separator must start after column 85, so it follows the first value.
    EXPECT_GT(slash->x1, x(85));
    EXPECT_NE(textAt(c, "0.9", 700 + 250.0 * 7), nullptr);
    // Rows 3 and 4 print nothing in the value column; K values are not printed.
    for (const auto& i : c.items)
        if (i.type == RecordingCanvas::Item::Text && (i.y1 == 1200 || i.y1 == 1450)) {
            EXPECT_LT(i.x1, x(85));
        }
    EXPECT_EQ(c.findText("K - pipe"), nullptr);

    EXPECT_TRUE(hasLine(c, 100, 700, 11000, 700));
    EXPECT_TRUE(hasLine(c, 100, 13200, 11000, 13200));
    EXPECT_TRUE(hasLine(c, 100, 12950, 500, 12950));
    // The right edge of the frame runs the full height at x 11000.
    EXPECT_TRUE(hasLine(c, 11000, 700, 11000, 15200));
    EXPECT_NE(textAt(c, "ACME", 13950), nullptr);
    const auto* date = textAt(c, "Date and time:", 15400);
    ASSERT_NE(date, nullptr);
    EXPECT_DOUBLE_EQ(date->x1, x(15));
}

TEST_F(GasLineFile, ReportOfABackwardEnglishForm)
{
    // Backward mode, then English units, so both sets of captions change.
    program->form("MDIForm1").click("CBackward");
    f->click("CEngUnit");
    ui.copies = 2;
    f->click("CPrint");
    ASSERT_EQ(ui.documents.size(), 2u);
    // Each of the two copies must carry the same captions.
    for (const RecordingCanvas* c : ui.documents) {
        auto at = [&](const char* text, int row) { return textAt(*c, text, 700 + 250.0 * (row - 1)) != nullptr; };
        EXPECT_TRUE(at("Outlet pressure", 6));
        EXPECT_TRUE(at("psig", 6));
        EXPECT_TRUE(at("Outlet temperature", 7));
        EXPECT_TRUE(at("deg F", 7));
        EXPECT_TRUE(at("Btu/lb-F", 9));
        EXPECT_TRUE(at("ft", 11));
        EXPECT_TRUE(at("Btu/h", 13));
        EXPECT_TRUE(at("Inlet pressure", 37));
        EXPECT_TRUE(at("Inlet temperature", 38));
        EXPECT_TRUE(at("ft/s", 42));
        EXPECT_TRUE(at("(ft-h-F)/Btu", 43));
        EXPECT_TRUE(at("F", 44));
        EXPECT_TRUE(at("Frictional pressure drop/ 100 ft", 50));
        EXPECT_TRUE(at("psi", 50));
    }
    // Zero copies adds no further document.
    ui.copies = 0;
    f->click("CPrint");
    EXPECT_EQ(ui.documents.size(), 2u);
}
