// The liquid-liquid forms' .s05/.s07 data files and their report sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "separator/forms.h"
#include "shell/core/canvas.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"

namespace fs = std::filesystem;

namespace {

// Order in which the thirteen input boxes are written as file lines. Line i of a saved file is the
// text of kLineOrder[i], and fill() and the tests index by that position.
const char* const kLineOrder[] = {"lightFlow",     "lightDensity",  "lightViscosity", "heavyFlow", "heavyDensity",
                                  "heavyViscosity", "valueConstant", "retentionTime",  "interfaceFlow", "velocity1",
                                  "velocity2",     "velocity3",     "vesselId"};

// Each test gets a fresh program and a temporary directory. TearDown removes the directory
// together with every file the test wrote.
struct LiquidFixture : ::testing::Test {
    shell::ScriptUi ui;
    std::unique_ptr<shell::Program> program = makeSeparatorProgram(ui);
    // The process id keeps separate test processes from sharing one directory.
    fs::path dir = fs::temp_directory_path() / ("sep_liquid_" + std::to_string(::getpid()));

    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    shell::Form& form(const char* name) { return program->form(name); }
    std::string path(const char* name) const { return (dir / name).string(); }
    // Reads in binary so that "\r\n" endings are compared byte for byte.
    static std::string bytes(const std::string& p)
    {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void write(const std::string& p, const std::string& content)
    {
        std::ofstream(p, std::ios::binary) << content;
    }
    // The path is queued before the click so that the file dialog opened by CSave receives it as
    // its answer.
    void save(shell::Form& f, const std::string& p)
    {
        ui.answers.push_back(p);
        f.click("CSave");
    }
    void open(shell::Form& f, const std::string& p)
    {
        ui.answers.push_back(p);
        f.click("COpen");
    }
    // texts must hold at most thirteen entries, one for each kLineOrder box, in that order.
    void fill(shell::Form& f, const std::vector<std::string>& texts)
    {
        for (size_t i = 0; i < texts.size(); ++i) f.setText(kLineOrder[i], texts[i]);
    }
};

}  // namespace

// Each form writes the thirteen boxes verbatim, each followed by "\r\n". Empty, padded, exponent
// and non-numeric text are kept as typed, while vesselLength and the unit choice are not written.
// The dialog's title, filter and default extension follow the form's own extension.
TEST_F(LiquidFixture, SaveWritesTheThirteenBoxesInOrder)
{
    struct Case {
        const char* form;
        const char* ext;
    } cases[] = {{"Form6", "s05"}, {"Form8", "s07"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        shell::Form& f = form(c.form);
        const std::vector<std::string> texts = {"20000", "800.0", "",   "30000", "1000", "abc", "1880",
                                                "15",    "0",     "1",  " 1 ",   "3e0",  "2000"};
        fill(f, texts);
        f.setText("vesselLength", "999");  // results are not stored
        f.click("CEngUnit");              // nor the unit system
        const std::string file = path((std::string("a.") + c.ext).c_str());
        save(f, file);
        std::string expected;
        for (const auto& t : texts) expected += t + "\r\n";
        EXPECT_EQ(bytes(file), expected);
        ASSERT_FALSE(ui.fileDialogs.empty());
        EXPECT_EQ(ui.fileDialogs.back().title, "Save the File");
        EXPECT_EQ(ui.fileDialogs.back().filter, std::string("Text Files(*.") + c.ext + ")|*." + c.ext);
        EXPECT_EQ(ui.fileDialogs.back().defaultExt, c.ext);
    }
    // Non-numeric entries such as "abc" and "x" raise no message on save.
    EXPECT_TRUE(ui.messages.empty());
}

// Save, Clear, Open and Save again yields identical bytes. Open restores each input box exactly,
// including "2.000" and "9e-3", and leaves non-input boxes such as ratio alone.
TEST_F(LiquidFixture, RoundTripAndCrossOpening)
{
    shell::Form& f6 = form("Form6");
    shell::Form& f8 = form("Form8");
    const std::vector<std::string> texts = {"1", "2.000", "", "4", "5", "6", "7", "8", "9e-3", "10", "x", "", "13"};
    fill(f6, texts);
    f6.setText("ratio", "2.5");
    save(f6, path("one.s05"));
    f6.click("Command4");  // Clear
    for (const char* box : kLineOrder) ASSERT_EQ(f6.text(box), "");
    open(f6, path("one.s05"));
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(f6.text(kLineOrder[i]), texts[i]) << kLineOrder[i];
    EXPECT_EQ(f6.text("ratio"), "2.5");  // Open touches the inputs only
    EXPECT_EQ(ui.fileDialogs.back().title, "Open the File");
    save(f6, path("two.s05"));
    EXPECT_EQ(bytes(path("one.s05")), bytes(path("two.s05")));

    // A .s05 file opened from Form8 reads the same, and saves the same bytes as .s07.
    open(f8, path("one.s05"));
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(f8.text(kLineOrder[i]), texts[i]) << kLineOrder[i];
    save(f8, path("one.s07"));
    EXPECT_EQ(bytes(path("one.s07")), bytes(path("one.s05")));

    // An all-empty form writes thirteen empty lines; opening it empties every box.
    f8.click("Command4");
    save(f8, path("empty.s07"));
    std::string thirteenEmptyLines;
    for (int i = 0; i < 13; ++i) thirteenEmptyLines += "\r\n";
    EXPECT_EQ(bytes(path("empty.s07")), thirteenEmptyLines);
    open(f6, path("empty.s07"));
    for (const char* box : kLineOrder) EXPECT_EQ(f6.text(box), "") << box;
    // The project details are not touched.
    EXPECT_EQ(form("Project").text("client"), "");
}

TEST_F(LiquidFixture, ShortAndLongFiles)
{
    shell::Form& f = form("Form8");
    for (const char* box : kLineOrder) f.setText(box, "old");
    write(path("short.s07"), "100\r\n200\r\n300\r\n");
    open(f, path("short.s07"));
    EXPECT_EQ(f.text("lightFlow"), "100");
    EXPECT_EQ(f.text("lightDensity"), "200");
    EXPECT_EQ(f.text("lightViscosity"), "300");
    for (size_t i = 3; i < 13; ++i) EXPECT_EQ(f.text(kLineOrder[i]), "") << kLineOrder[i];

    std::string lines;
    for (int i = 1; i <= 20; ++i) lines += std::to_string(i) + "\n";
    write(path("long.s07"), lines);
    open(f, path("long.s07"));
    for (size_t i = 0; i < 13; ++i) EXPECT_EQ(f.text(kLineOrder[i]), std::to_string(i + 1));
    EXPECT_EQ(f.text("diaCheck"), "");
}

// Queuing nullopt makes the file dialog return no path. Save then creates no file, and Open leaves
// the boxes as they were.
TEST_F(LiquidFixture, CancelledDialogsChangeNothing)
{
    shell::Form& f = form("Form6");
    f.setText("lightFlow", "1");
    ui.answers.push_back(std::nullopt);
    f.click("CSave");
    EXPECT_TRUE(fs::is_empty(dir));
    ui.answers.push_back(std::nullopt);
    f.click("COpen");
    EXPECT_EQ(f.text("lightFlow"), "1");
}

namespace {

// Converts the report's 1-based character columns to canvas x. Column 1 is at 0, so column 55 lies
// 54 character widths to the right.
struct Layout {
    double col;  // width of one character column
    double line;
    double x(int column) const { return (column - 1) * col; }
};

// Measured on a RecordingCanvas in Arial 9, so the expected positions use the same metrics as the
// printed report.
Layout arial9()
{
    shell::RecordingCanvas c;
    c.setFont("Arial", 9, false);
    return {c.averageCharWidth(), c.lineHeight()};
}

// Returns a text item whose y is within 0.5 of y. When several match and x is given, the one whose
// x1 is nearest x wins. Otherwise the first match is kept, and null means nothing matched.
const shell::RecordingCanvas::Item* at(const shell::RecordingCanvas& c, const std::string& text, double y,
                                       double x = -1)
{
    const shell::RecordingCanvas::Item* found = nullptr;
    for (const auto& i : c.items) {
        if (i.type != shell::RecordingCanvas::Item::Text || i.text != text || std::abs(i.y1 - y) > 0.5) continue;
        if (!found || (x >= 0 && std::abs(i.x1 - x) < std::abs(found->x1 - x))) found = &i;
    }
    return found;
}

// Keeps only the texts on row y that start right of numberColumnEnd. The tests pass column 6's x.
std::vector<std::string> rowTexts(const shell::RecordingCanvas& c, double y, double numberColumnEnd)
{
    std::vector<std::string> out;
    for (const auto* i : c.textsAt(y))
        if (i->x1 > numberColumnEnd) out.push_back(i->text);
    return out;
}

struct Cell {
    std::string text;
    int column;
    double y;
};

// A missing cell ends the whole check through ASSERT_NE, so the cells after it are not examined.
void expectCells(const shell::RecordingCanvas& doc, const std::vector<Cell>& cells, const Layout& L)
{
    for (const auto& c : cells) {
        SCOPED_TRACE(c.text + " @ " + std::to_string(c.y));
        const auto* item = at(doc, c.text, c.y, L.x(c.column));
        ASSERT_NE(item, nullptr);
        EXPECT_NEAR(item->x1, L.x(c.column), 0.5);
        EXPECT_EQ(item->font, "Arial");
        EXPECT_EQ(item->points, 9);
    }
}

}  // namespace

// After Calculate (Command3) and Print, the title sits at twice the line height and the banner and
// heading sit at their set y. Every later row prints one line height lower. Printed results come
// from the calculation; for example, 4376.8 / 2000 gives the 2.188 ratio.
TEST_F(LiquidFixture, ReportRowsDropOneLineBelowTheirSetY)
{
    struct Case {
        const char* form;
        const char* title;
        const char* lengthRow;
    } cases[] = {
        {"Form6", "DESIGN OF HORIZONTAL LIQUID LIQUID SEPARATOR", "Vessel length"},
        {"Form8", "DESIGN OF VERTICAL LIQUID LIQUID SEPARATOR", "Vessel height"},
    };
    const Layout L = arial9();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        // Cleared so that each case sees only its own printout.
        ui.documents.clear();
        program->form("Project").setText("client", "North Field");
        shell::Form& f = form(c.form);
        fill(f, {"20000", "800", "1.5", "30000", "1000", "0.8", "1880", "15", "0", "1", "1", "3", "2000"});
        f.click("Command3");
        f.click("CPrint");
        ASSERT_EQ(ui.documents.size(), 1u);
        const auto& doc = *ui.documents[0];
        const double d = L.line;  // every row after the first prints one line below its set y
        expectCells(doc,
                    {
                        {c.title, 30, 2 * L.line},
                        {"************* I N P U T    D A T A *************", 50, 750},
                        {"PHYSICAL PROPERTIES", 10, 1000},
                        {"Description", 10, 1250 + d},
                        {"Unit", 30, 1250 + d},
                        {"Light Phase", 55, 1250 + d},
                        {"Heavy Phase", 75, 1250 + d},
                        {"Mass Flow", 10, 1500 + d},
                        {"kg/hr", 30, 1500 + d},
                        {"20000", 55, 1500 + d},
                        {"30000", 75, 1500 + d},
                        {"Density", 10, 1750 + d},
                        {"kg/m³", 30, 1750 + d},
                        {"800", 55, 1750 + d},
                        {"1000", 75, 1750 + d},
                        {"Viscosity", 10, 2000 + d},
                        {"cP", 30, 2000 + d},
                        {"1.5", 55, 2000 + d},
                        {"0.8", 75, 2000 + d},
                        {"DESIGN DATA", 10, 2250 + d},
                        {"Value", 55, 2500 + d},
                        {"Description", 75, 2500 + d},
                        {"Unit", 100, 2500 + d},
                        {"Value", 125, 2500 + d},
                        {"Value of C", 10, 2750 + d},
                        {"1880", 55, 2750 + d},
                        {"Light phase velocity", 75, 2750 + d},
                        {"m/s", 100, 2750 + d},
                        {"1", 125, 2750 + d},
                        {"Retention time", 10, 3000 + d},
                        {"min", 30, 3000 + d},
                        {"15", 55, 3000 + d},
                        {"Heavy phase velocity", 75, 3000 + d},
                        {"Interface flow", 10, 3250 + d},
                        {"m/day", 30, 3250 + d},
                        {"0", 55, 3250 + d},
                        {"Inlet velocity", 75, 3250 + d},
                        {"3", 125, 3250 + d},
                        {"SEPARATOR DATA", 10, 3500 + d},
                        {"Vessel", 55, 3750 + d},
                        {"Vessel ID", 10, 4000 + d},
                        {"mm", 30, 4000 + d},
                        {"2000", 55, 4000 + d},
                        {c.lengthRow, 10, 4250 + d},
                        {"mm", 30, 4250 + d},
                        {"4376.8", 55, 4250 + d},
                        {"Length diameter ratio", 10, 4500 + d},
                        {"2.188", 55, 4500 + d},
                        {"NOZZLE DIAMETER,", 10, 4750 + d},
                        {"Light phase nozzle", 10, 5000 + d},
                        {"94", 55, 5000 + d},
                        {"Heavy phase nozzle", 10, 5250 + d},
                        {"103", 55, 5250 + d},
                        {"Inlet nozzle", 10, 5500 + d},
                        {"80.5", 55, 5500 + d},
                        {"Date and time:", 15, 15400 + d},
                    },
                    L);
        // The nozzle unit stands at the print zone after the heading.
        shell::RecordingCanvas metrics;
        metrics.setFont("Arial", 9, false);
        // Print zones are fourteen columns wide, and the unit goes to the first zone boundary past
        // the heading's end. A heading ending at 3.2 zones gives floor 3, so the unit lands at
        // zone 4. The 1e-9 keeps a value that is really on an integer from flooring one lower.
        const double zone = 14 * L.col;
        const double end = L.x(10) + metrics.textWidth("NOZZLE DIAMETER,");
        const double nextZone = std::floor(end / zone + 1e-9) * zone + zone;
        const auto* unit = at(doc, "mm", 4750 + d);
        ASSERT_NE(unit, nullptr);
        EXPECT_NEAR(unit->x1, nextZone, 0.5);
        // No results banner; no "Value of C" unit.
        for (const auto& i : doc.items) EXPECT_EQ(i.text.find("R E S U L T S"), std::string::npos);
        // The "Value of C" row has no unit at column 30, so exactly these five texts appear right
        // of column 6.
        EXPECT_EQ(rowTexts(doc, 2750 + d, L.x(6)),
                  (std::vector<std::string>{"Value of C", "1880", "Light phase velocity", "m/s", "1"}));
        // The client from Project prints at a fixed x of 5800 and y of 13950, without the one-line
        // drop.
        const auto* client = at(doc, "North Field", 13950);
        ASSERT_NE(client, nullptr);
        EXPECT_NEAR(client->x1, 5800, 0.5);
        EXPECT_NE(at(doc, "  14/12/2026  10:00:00", 15400 + d), nullptr);
        EXPECT_EQ(f.text("vesselLength"), "4376.8");  // the report writes nothing back
    }
}

// Printing before Calculate in English units switches the captions to lb/hr, lb/ft³, ft/s, ft/day
// and in, while cP and min stay. Rows with empty results print only their label and unit.
TEST_F(LiquidFixture, ReportBeforeCalculateInEnglishUnits)
{
    shell::Form& f = form("Form8");
    f.setText("lightFlow", "11000");
    f.setText("diaCheck", "OK");
    f.click("CEngUnit");
    f.click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    const auto& doc = *ui.documents[0];
    const Layout L = arial9();
    const double d = L.line;
    expectCells(doc,
                {{"lb/hr", 30, 1500 + d},
                 {"11000", 55, 1500 + d},
                 {"lb/ft³", 30, 1750 + d},
                 {"cP", 30, 2000 + d},
                 {"ft/s", 100, 2750 + d},
                 {"min", 30, 3000 + d},
                 {"ft/day", 30, 3250 + d},
                 {"ft/s", 100, 3250 + d},
                 {"in", 30, 4000 + d},
                 {"in", 30, 4250 + d}},
                L);
    EXPECT_NE(at(doc, "in", 4750 + d), nullptr);  // the unit of the nozzles
    using Row = std::vector<std::string>;
    const double numbers = L.x(6);
    EXPECT_EQ(rowTexts(doc, 4250 + d, numbers), (Row{"Vessel height", "in"}));
    EXPECT_EQ(rowTexts(doc, 4500 + d, numbers), Row{"Length diameter ratio"});
    EXPECT_EQ(rowTexts(doc, 5000 + d, numbers), Row{"Light phase nozzle"});
    EXPECT_EQ(rowTexts(doc, 5500 + d, numbers), Row{"Inlet nozzle"});
    for (const auto& i : doc.items) EXPECT_NE(i.text, "OK");  // diaCheck is not printed
}

TEST_F(LiquidFixture, ALongValuePushesTheRestOfItsRowDown)
{
    // A value in column 55 that reaches past column 71: the zone move passes column 75,
    // so "Light phase velocity" and the rest of the row print one line lower.
    shell::Form& f = form("Form6");
    const std::string longValue(30, '8');
    f.setText("valueConstant", longValue);
    f.setText("velocity1", "2");
    f.click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    const auto& doc = *ui.documents[0];
    const Layout L = arial9();
    const double d = L.line;
    // Only the cells after the long value drop. "Value of C" and the value itself keep the row's
    // y.
    expectCells(doc,
                {{"Value of C", 10, 2750 + d},
                 {longValue, 55, 2750 + d},
                 {"Light phase velocity", 75, 2750 + 2 * d},
                 {"m/s", 100, 2750 + 2 * d},
                 {"2", 125, 2750 + 2 * d}},
                L);
}

// Two copies give two recorded documents, each holding one print job. When the printer fails,
// printing adds nothing, so the count stays at 2.
TEST_F(LiquidFixture, CopiesAndNoPrinter)
{
    shell::Form& f = form("Form8");
    ui.copies = 2;
    f.click("CPrint");
    EXPECT_EQ(ui.documents.size(), 2u);
    for (const auto* doc : ui.documents) EXPECT_EQ(doc->documents, 1);
    ui.copies = 1;
    ui.printerFails = true;
    f.click("CPrint");
    EXPECT_EQ(ui.documents.size(), 2u);
}
