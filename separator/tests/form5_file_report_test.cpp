// Form5's .s04 data file and its printed report sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "separator/forms.h"
#include "shell/core/canvas.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"

namespace fs = std::filesystem;

namespace {

// The 18 input boxes in the order the .s04 file holds them, one per line. Tests index this array
// in step with their text vectors, so texts[i] goes to box kLineOrder[i] and is line i + 1 of the
// file.
const char* const kLineOrder[] = {"gasFlow",      "gasDensity",    "gasViscosity",   "oilFlow",     "oilDensity",
                                  "oilViscosity", "gasDroplet",    "inletVelocity",  "outletVelocity",
                                  "oilVelocity",  "kValue",        "vesselId",       "vesselLength", "hhshutOil",
                                  "hlevelOil",    "nlevelOil",     "llevelOil",      "llshutOil"};

// Each test gets a fresh ScriptUi and program. It works in a directory under the system temp
// directory, named after the process id so that test processes running at once keep apart. SetUp
// creates that directory and TearDown removes it with everything in it.
struct Form5Fixture : ::testing::Test {
    shell::ScriptUi ui;
    // Members initialise in declaration order, so ui must stay declared before program, which is
    // built from it. Program must stay before f, which is a reference into it. On destruction the
    // order reverses, so program goes before ui.
    std::unique_ptr<shell::Program> program = makeSeparatorProgram(ui);
    shell::Form& f = program->form("Form5");
    fs::path dir = fs::temp_directory_path() / ("sep_form5_" + std::to_string(::getpid()));

    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const char* name) const { return (dir / name).string(); }
    // Reads the whole file in binary mode so that CR LF pairs reach the comparison unchanged. If
    // the file cannot be opened, the stream is empty and the result is an empty string.
    static std::string bytes(const std::string& p)
    {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void write(const std::string& p, const std::string& content)
    {
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before any later open reads it.
        std::ofstream(p, std::ios::binary) << content;
    }
    // The path is queued as the answer to the file dialog that the click raises. The dialog takes
    // it during the click, so it must be pushed first. open works the same way.
    void save(const std::string& p)
    {
        ui.answers.push_back(p);
        f.click("CSave");
    }
    void open(const std::string& p)
    {
        ui.answers.push_back(p);
        f.click("COpen");
    }
};

}  // namespace

// The texts include a trailing zero, an empty box, non-numeric text, padding spaces, an exponent
// and a minus sign. The expected bytes repeat each one exactly, so Save writes the box text as
// typed, with no parsing or trimming.
TEST_F(Form5Fixture, SaveWritesTheEighteenBoxesInOrderWithCrLf)
{
    const std::vector<std::string> texts = {"5000", "20.50", "", "30000", "800", "abc", "150", "6000", "3600",
                                            "1",    "0.12", "1500", "4500", " 1200 ", "1e3", "-700", "300", "200"};
    for (size_t i = 0; i < texts.size(); ++i) f.setText(kLineOrder[i], texts[i]);
    f.setText("gasAvail", "9.99");  // results are not stored
    f.click("CEngUnit");            // nor the unit system
    save(path("a.s04"));
    std::string expected;
    // Every line ends in CR LF, the last one included.
    for (const auto& t : texts) expected += t + "\r\n";
    EXPECT_EQ(bytes(path("a.s04")), expected);
    // One save raises exactly one file dialog, and these are its title, filter and default
    // extension.
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ui.fileDialogs[0].title, "Save the File");
    EXPECT_EQ(ui.fileDialogs[0].filter, "Text Files(*.s04)|*.s04");
    EXPECT_EQ(ui.fileDialogs[0].defaultExt, "s04");
    // Even non-numeric text saves without any message box.
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Form5Fixture, RoundTripIsByteForByte)
{
    const std::vector<std::string> texts = {"1",  "2.000", "3", "4", "", "6", "7", "8", "9e-3",
                                            "10", "0.5",   "x", "",  "14", "15", "16", "17", "18"};
    for (size_t i = 0; i < texts.size(); ++i) f.setText(kLineOrder[i], texts[i]);
    save(path("one.s04"));
    // The loop asserts that Clear empties every stored box. That way the values checked after open
    // can only have come from the file.
    f.click("Command3");  // Clear
    for (const char* box : kLineOrder) ASSERT_EQ(f.text(box), "");
    open(path("one.s04"));
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(f.text(kLineOrder[i]), texts[i]) << kLineOrder[i];
    EXPECT_EQ(ui.fileDialogs.back().title, "Open the File");
    EXPECT_EQ(ui.fileDialogs.back().filter, "Text Files(*.s04)|*.s04");
    // Saving what was just opened must give the same bytes, including the empty lines and the
    // non-numeric "x".
    save(path("two.s04"));
    EXPECT_EQ(bytes(path("one.s04")), bytes(path("two.s04")));

    // An all-empty form writes 18 empty lines and reads them back.
    f.click("Command3");
    save(path("empty.s04"));
    std::string eighteenEmptyLines;
    for (int i = 0; i < 18; ++i) eighteenEmptyLines += "\r\n";
    EXPECT_EQ(bytes(path("empty.s04")), eighteenEmptyLines);
    // one.s04 is opened first so that the boxes hold text. The empty file must then overwrite each
    // box with "" rather than leave the old value.
    open(path("one.s04"));
    open(path("empty.s04"));
    for (const char* box : kLineOrder) EXPECT_EQ(f.text(box), "") << box;
}

TEST_F(Form5Fixture, ShortAndLongFiles)
{
    // Every box is set to "old" so the test can see that lines missing from the short file clear
    // their boxes instead of leaving them alone.
    for (const char* box : kLineOrder) f.setText(box, "old");
    write(path("short.s04"), "100\r\n200\r\n300\r\n");
    open(path("short.s04"));
    EXPECT_EQ(f.text("gasFlow"), "100");
    EXPECT_EQ(f.text("gasDensity"), "200");
    EXPECT_EQ(f.text("gasViscosity"), "300");
    for (size_t i = 3; i < 18; ++i) EXPECT_EQ(f.text(kLineOrder[i]), "") << kLineOrder[i];

    std::string lines;
    for (int i = 1; i <= 25; ++i) lines += std::to_string(i) + "\r\n";
    write(path("long.s04"), lines);
    open(path("long.s04"));
    for (size_t i = 0; i < 18; ++i) EXPECT_EQ(f.text(kLineOrder[i]), std::to_string(i + 1));
    // Open touches only the 18 input boxes, so the result box gasAvail stays empty.
    EXPECT_EQ(f.text("gasAvail"), "");
}

TEST_F(Form5Fixture, CancelledSaveWritesNothing)
{
    f.setText("gasFlow", "1");
    // A nullopt answer is a cancelled dialog. The cancelled save creates no file, so the directory
    // stays empty, and the cancelled open leaves gasFlow at "1".
    ui.answers.push_back(std::nullopt);
    f.click("CSave");
    EXPECT_TRUE(fs::is_empty(dir));
    ui.answers.push_back(std::nullopt);
    f.click("COpen");
    EXPECT_EQ(f.text("gasFlow"), "1");
}

namespace {

// Report positions are expressed in 1-based character columns. x turns a column into a coordinate
// by offsetting from column 1 at 0, so column 50 lies at 49 × col. line is the line height.
struct Layout {
    double col;  // width of one character column
    double line;
    double x(int column) const { return (column - 1) * col; }
};

// The metrics come from a fresh RecordingCanvas set to the font the report uses. Expected
// positions therefore follow the canvas's own measurements rather than fixed numbers.
Layout arial9()
{
    shell::RecordingCanvas c;
    c.setFont("Arial", 9, false);
    return {c.averageCharWidth(), c.lineHeight()};
}

// The text item at y (nearest to x when the same text stands twice on a line).
const shell::RecordingCanvas::Item* at(const shell::RecordingCanvas& c, const std::string& text, double y,
                                       double x = -1)
{
    // The first item wins unless x is given (x >= 0). Then a later match replaces it only when its
    // x1 lies closer to x, which picks between duplicate texts on a row such as "m/s" or "mm". The
    // y tolerance is ±0.5.
    const shell::RecordingCanvas::Item* found = nullptr;
    for (const auto& i : c.items) {
        if (i.type != shell::RecordingCanvas::Item::Text || i.text != text || std::abs(i.y1 - y) > 0.5) continue;
        if (!found || (x >= 0 && std::abs(i.x1 - x) < std::abs(found->x1 - x))) found = &i;
    }
    return found;
}

// Texts of a row, right of the number column.
std::vector<std::string> rowTexts(const shell::RecordingCanvas& c, double y, double numberColumnEnd)
{
    std::vector<std::string> out;
    // Keeps only the items that start right of numberColumnEnd. This drops the numbers at the left
    // edge, which stand at column 3, so only the row's own texts remain.
    for (const auto* i : c.textsAt(y))
        if (i->x1 > numberColumnEnd) out.push_back(i->text);
    return out;
}

}  // namespace

TEST_F(Form5Fixture, ReportRowsStandAtTheirColumnsAndBands)
{
    program->form("Project").setText("client", "North Field");
    // Option1 selects the normal-level basis, and Command2 is Calculate. The result cells below
    // carry case A's computed values.
    f.click("Option1");
    const std::vector<std::string> texts = {"5000", "20", "0.012", "30000", "800", "2", "150", "6000", "3600",
                                            "1",    "0.12", "1500", "4500", "1200", "1000", "700", "300", "200"};
    for (size_t i = 0; i < texts.size(); ++i) f.setText(kLineOrder[i], texts[i]);
    f.click("Command2");
    f.click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    const auto& doc = *ui.documents[0];
    // Each cell gives its text, its 1-based column and its row y. Rows step by 250 from 750 on;
    // the heading sits two line heights down.
    const Layout L = arial9();
    struct Cell {
        const char* text;
        int column;
        double y;
    } cells[] = {
        {"DESIGN OF HORIZONTAL VAPOUR LIQUID SEPARATOR", 30, 2 * L.line},
        {"************* I N P U T    D A T A *************", 50, 750},
        {"PHYSICAL PROPERTIES", 10, 1000},
        {"Basis of adequacy check", 10, 1250},
        {"Adequacy check based on normal liquid level", 50, 1250},
        {"Description", 10, 1500},
        {"Unit", 30, 1500},
        {"Gas", 50, 1500},
        {"Oil", 75, 1500},
        {"Mass Flow", 10, 1750},
        {"kg/hr", 30, 1750},
        {"5000", 50, 1750},
        {"30000", 75, 1750},
        {"kg/m³", 30, 2000},
        {"20", 50, 2000},
        {"800", 75, 2000},
        {"0.012", 50, 2250},
        {"2", 75, 2250},
        {"DESIGN DATA", 10, 2500},
        {"Value", 125, 2750},
        {"Droplet (oil/gas)", 10, 3000},
        {"micron", 30, 3000},
        {"150", 50, 3000},
        {"Rho*v^2(inlet)", 75, 3000},
        {"kg/m-s²", 100, 3000},
        {"6000", 125, 3000},
        {"Design K value", 10, 3250},
        {"m/s", 30, 3250},
        {"0.12", 50, 3250},
        {"Rho*v^2 (outlet)", 75, 3250},
        {"3600", 125, 3250},
        {"Velocity (oil)", 75, 3500},
        {"1", 125, 3500},
        {"SEPARATOR DATA", 10, 3750},
        {"Vessel", 50, 4000},
        {"Oil level", 75, 4000},
        {"1500", 50, 4250},
        {"4500", 50, 4500},
        {"HL shutdown", 10, 4750},
        {"1200", 75, 4750},
        {"1000", 75, 5000},
        {"700", 75, 5250},
        {"300", 75, 5500},
        {"LL shutdown", 10, 5750},
        {"200", 75, 5750},
        {"====================    R E S U L T S    =====================", 30, 6000},
        {"RESIDENCE TIME & VOLUME", 10, 6250},
        {"Residence Time, min", 30, 6500},
        {"Liquid Volume,", 75, 6500},
        {"Bottom to LLL", 10, 7000},
        {"1.96", 30, 7000},
        {"1.224", 75, 7000},
        {"Bottom to NLL", 10, 8000},
        {"6.46", 30, 8000},
        {"4.036", 75, 8000},
        {"RESIDENCE TIME CHECK, min", 10, 8250},
        {"VELOCITY CHECK,", 100, 8250},
        {"Available", 50, 8500},
        {"Actual", 125, 8500},
        {"Oil in gas (NLL to vessel top)", 10, 8750},
        {"0.926", 50, 8750},
        {"0.054", 75, 8750},
        {"0.749", 100, 8750},
        {"0.072", 125, 8750},
        {"NOZZLE DIAMETER,", 10, 9000},
        {"120.35", 30, 9250},
        {"Gas outlet", 50, 9250},
        {"81.18", 75, 9250},
        {"115.16", 30, 9500},
        {"270.3", 75, 10000},
        {"231.2", 75, 10250},
        {"CHECK RESULTS", 10, 10500},
        {"Velocity check", 10, 10750},
        {"OK", 50, 10750},
        {"Oil in gas residence time", 10, 11000},
        {"Date and time:", 15, 15400},
    };
    // Every listed cell must be found at its row, start within 0.5 of its column and be printed in
    // Arial 9.
    for (const auto& c : cells) {
        SCOPED_TRACE(c.text);
        const auto* item = at(doc, c.text, c.y, L.x(c.column));
        ASSERT_NE(item, nullptr);
        EXPECT_NEAR(item->x1, L.x(c.column), 0.5);
        EXPECT_EQ(item->font, "Arial");
        EXPECT_EQ(item->points, 9);
    }
    // A length check on the banner string literal alone: 62 characters.
    EXPECT_EQ(std::string("====================    R E S U L T S    =====================").size(), 62u);
    // The unit after a heading with a comma stands at the next print zone.
    shell::RecordingCanvas metrics;
    metrics.setFont("Arial", 9, false);
    // A print zone is 14 character widths. A unit following a heading that ends with a comma moves
    // to the next zone boundary past the heading's end.
    const double zone = 14 * L.col;
    for (const auto& [heading, column, y, unit] :
         std::vector<std::tuple<std::string, int, double, std::string>>{{"Liquid Volume,", 75, 6500, "m³"},
                                                                        {"VELOCITY CHECK,", 100, 8250, "m/s"},
                                                                        {"NOZZLE DIAMETER,", 10, 9000, "mm"},
                                                                        {"NOZZLE DISTANCES,", 10, 9750, "mm"}}) {
        SCOPED_TRACE(heading);
        const double end = L.x(column) + metrics.textWidth(heading);
        // For example, if a heading ends 2.5 zones in, floor gives 2 and the unit stands at 3
        // zones. If it ends exactly on zone 3, the 1e-9 stops rounding error from dropping to 2,
        // so the unit goes to zone 4, never touching the heading.
        const double nextZone = std::floor(end / zone + 1e-9) * zone + zone;
        // With no x given, the first item with this text on the row is taken; each unit appears
        // once on its heading row.
        const auto* item = at(doc, unit, y);
        ASSERT_NE(item, nullptr);
        EXPECT_NEAR(item->x1, nextZone, 0.5);
    }
    // Title block carries the project details.
    const auto* client = at(doc, "North Field", 13950);
    ASSERT_NE(client, nullptr);
    EXPECT_NEAR(client->x1, 5800, 0.5);
    // Nothing below y 11000 in the body but the grid numbers, title block and date line.
    for (const auto& i : doc.items) {
        // The band between y 11000 and 13200 is exclusive at both ends. Any text in it must be one
        // of the left-hand numbers at column 3.
        if (i.type == shell::RecordingCanvas::Item::Text && i.y1 > 11000.5 && i.y1 < 13199.5) {
            EXPECT_NEAR(i.x1, L.x(3), 0.5) << i.text;
        }
    }
    // The date and time line must be present at y 15400, with this exact spacing.
    const auto* date = at(doc, "  14/12/2026  10:00:00", 15400);
    EXPECT_NE(date, nullptr);
    // The report writes nothing into the form.
    EXPECT_EQ(f.text("gasAvail"), "0.926");
}

TEST_F(Form5Fixture, ReportBeforeCalculateAndInEnglishUnits)
{
    // Nothing is calculated before printing, and only gasFlow has a value. The report shows the
    // English captions and the typed flow.
    f.setText("gasFlow", "11000");
    f.click("CEngUnit");
    f.click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    const auto& doc = *ui.documents[0];
    const Layout L = arial9();
    struct Cell {
        const char* text;
        int column;
        double y;
    } cells[] = {
        {"lb/hr", 30, 1750},  {"11000", 50, 1750}, {"lb/ft³", 30, 2000}, {"cP", 30, 2250},
        {"micron", 30, 3000}, {"lb/ft-s²", 100, 3000}, {"ft/s", 30, 3250}, {"ft/s", 100, 3500},
        {"in", 30, 4250},     {"in", 30, 5750},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.text);
        const auto* item = at(doc, c.text, c.y);
        ASSERT_NE(item, nullptr);
        EXPECT_NEAR(item->x1, L.x(c.column), 0.5);
    }
    // The volume unit is found anywhere on its row, since its zone position is tested in the SI
    // report.
    EXPECT_NE(at(doc, "ft³", 6500), nullptr);
    // The basis the form opens with, and no results: the result rows print
    // their fixed texts only.
    const double numbers = L.x(6);
    using Row = std::vector<std::string>;
    // With no option clicked, the basis row already shows the normal-level caption, which the form
    // selects when it opens.
    EXPECT_EQ(rowTexts(doc, 1250, numbers),
              (Row{"Basis of adequacy check", "Adequacy check based on normal liquid level"}));
    EXPECT_EQ(rowTexts(doc, 7000, numbers), Row{"Bottom to LLL"});
    EXPECT_EQ(rowTexts(doc, 8750, numbers), Row{"Oil in gas (NLL to vessel top)"});
    EXPECT_EQ(rowTexts(doc, 9250, numbers), (Row{"Inlet nozzle", "Gas outlet"}));
    EXPECT_EQ(rowTexts(doc, 10750, numbers), Row{"Velocity check"});
    EXPECT_EQ(rowTexts(doc, 11000, numbers), Row{"Oil in gas residence time"});
}

TEST_F(Form5Fixture, CopiesAndNoPrinter)
{
    // Three copies give three documents of one page set each; ScriptUi appears to collect one
    // document per copy.
    ui.copies = 3;
    f.click("CPrint");
    EXPECT_EQ(ui.documents.size(), 3u);
    for (const auto* d : ui.documents) EXPECT_EQ(d->documents, 1);
    // Zero copies prints nothing, so the count stays at 3.
    ui.copies = 0;
    f.click("CPrint");
    EXPECT_EQ(ui.documents.size(), 3u);
    ui.copies = 1;
    // A failing printer adds no document. The click still returns, and the test goes on.
    ui.printerFails = true;
    f.click("CPrint");  // ends the report; the program goes on
    EXPECT_EQ(ui.documents.size(), 3u);
}
