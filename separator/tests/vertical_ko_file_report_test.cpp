// Data files (.s06 of Form7, .s08 of Form9) and printed report sheets of the
// vertical separator and knock-out drum forms.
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

// One form's file layout: its name, extension, the name of its clear button (which differs between
// the two forms), and the box each file line belongs to. Form7 has 18 lines; Form9 has 17, with no
// kValue.
struct FileForm {
    const char* form;
    const char* ext;
    const char* clear;
    std::vector<const char*> lines;
};

// Built once on first call as a function-local static and returned by reference. Callers index it
// directly: [0] is Form7 and [1] is Form9.
const std::vector<FileForm>& fileForms()
{
    static const std::vector<FileForm> forms = {
        {"Form7",
         "s06",
         "Command3",
         {"gasFlow", "gasDensity", "gasViscosity", "oilFlow", "oilDensity", "oilViscosity", "gasDroplet",
          "inletVelocity", "outletVelocity", "oilVelocity", "kValue", "vesselId", "vesselLength", "hhshutOil",
          "hlevelOil", "nlevelOil", "llevelOil", "llshutOil"}},
        {"Form9",
         "s08",
         "Clear",
         {"gasFlow", "gasDensity", "gasViscosity", "oilFlow", "oilDensity", "oilViscosity", "gasDroplet",
          "inletVelocity", "outletVelocity", "oilVelocity", "vesselId", "vesselLength", "hhshutOil", "hlevelOil",
          "nlevelOil", "llevelOil", "llshutOil"}},
    };
    return forms;
}

struct VerticalDrumFiles : ::testing::Test {
    shell::ScriptUi ui;
    std::unique_ptr<shell::Program> program = makeSeparatorProgram(ui);
    // One directory per process, shared by both forms; the file names given to path carry their
    // own extensions.
    fs::path dir = fs::temp_directory_path() / ("sep_vko_" + std::to_string(::getpid()));

    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const std::string& name) const { return (dir / name).string(); }
    static std::string bytes(const std::string& p)
    {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete before the next open.
    static void write(const std::string& p, const std::string& content)
    {
        std::ofstream(p, std::ios::binary) << content;
    }
    // Queues the dialog's answer before clicking, since the scripted UI takes answers from the
    // queue as dialogs appear.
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
};

}  // namespace

TEST_F(VerticalDrumFiles, SaveWritesTheInputsInOrderWithCrLf)
{
    for (const auto& ff : fileForms()) {
        SCOPED_TRACE(ff.form);
        shell::Form& f = program->form(ff.form);
        std::string expected;
        for (size_t i = 0; i < ff.lines.size(); ++i) {
            // Texts as typed: trailing zeros, blanks, words and empties.
            const std::string text = i == 2 ? "" : (i == 4 ? " 800.50 " : (i == 6 ? "abc" : std::to_string(i + 1)));
            f.setText(ff.lines[i], text);
            expected += text + "\r\n";
        }
        f.setText("volumeOil1", "9.99");  // results are not stored
        f.click("CEngUnit");              // nor the unit system
        const std::string file = path(std::string("a.") + ff.ext);
        save(f, file);
        EXPECT_EQ(bytes(file), expected);
        const auto& dialog = ui.fileDialogs.back();
        EXPECT_EQ(dialog.title, "Save the File");
        EXPECT_EQ(dialog.filter, std::string("Text Files(*.") + ff.ext + ")|*." + ff.ext);
        // All three dialog properties come from the form's extension, e.g. "s06" for Form7.
        EXPECT_EQ(dialog.defaultExt, ff.ext);
    }
    // No message box appeared during either save.
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(VerticalDrumFiles, RoundTripShortAndLongFiles)
{
    for (const auto& ff : fileForms()) {
        SCOPED_TRACE(ff.form);
        shell::Form& f = program->form(ff.form);
        std::vector<std::string> texts;
        // Indices 3, 8 and 13 (i % 5 == 3) are left empty. The others get std::to_string(i * 1.5),
        // which has six decimals, e.g. "1.500000" for i = 1.
        for (size_t i = 0; i < ff.lines.size(); ++i) texts.push_back(i % 5 == 3 ? "" : std::to_string(i * 1.5));
        for (size_t i = 0; i < texts.size(); ++i) f.setText(ff.lines[i], texts[i]);
        f.click("CEngUnit");
        save(f, path(std::string("one.") + ff.ext));
        f.click(ff.clear);
        for (const char* box : ff.lines) ASSERT_EQ(f.text(box), "") << box;
        // The file was saved in English units and is opened after switching to SI. Label12 keeps
        // the SI caption, so Open does not change the unit system.
        f.click("CSIUnit");
        open(f, path(std::string("one.") + ff.ext));
        for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(f.text(ff.lines[i]), texts[i]) << ff.lines[i];
        EXPECT_EQ(f.text("Label12"), std::string(ff.form) == "Form7" ? "kg/hr" : "kg/h");  // captions unchanged
        EXPECT_EQ(ui.fileDialogs.back().title, "Open the File");
        save(f, path(std::string("two.") + ff.ext));
        // Re-saving the opened form gives a file identical byte for byte to the first one.
        EXPECT_EQ(bytes(path(std::string("one.") + ff.ext)), bytes(path(std::string("two.") + ff.ext)));

        // A short file empties the boxes after its last line; a long one fills
        // every box and leaves the rest unread.
        write(path("short.txt"), "100\r\n200\r\n");
        open(f, path("short.txt"));
        EXPECT_EQ(f.text("gasFlow"), "100");
        EXPECT_EQ(f.text("gasDensity"), "200");
        for (size_t i = 2; i < ff.lines.size(); ++i) EXPECT_EQ(f.text(ff.lines[i]), "") << ff.lines[i];
        std::string lines;
        // Twenty-five lines exceed both forms' counts (18 and 17), so each box gets "<i+1>" and
        // the surplus lines are ignored.
        for (int i = 1; i <= 25; ++i) lines += std::to_string(i) + "\r\n";
        write(path("long.txt"), lines);
        open(f, path("long.txt"));
        for (size_t i = 0; i < ff.lines.size(); ++i) EXPECT_EQ(f.text(ff.lines[i]), std::to_string(i + 1));
    }
}

TEST_F(VerticalDrumFiles, VerticalFileOpenedInTheDrumShiftsByTheKLine)
{
    shell::Form& f7 = program->form("Form7");
    shell::Form& f9 = program->form("Form9");
    const auto& l7 = fileForms()[0].lines;
    for (size_t i = 0; i < l7.size(); ++i) f7.setText(l7[i], "v" + std::to_string(i + 1));
    save(f7, path("x.s06"));
    // Option3 is chosen before Open to show that Open keeps the basis option.
    f9.click("Option3");
    open(f9, path("x.s06"));
    EXPECT_EQ(f9.text("oilVelocity"), "v10");
    EXPECT_EQ(f9.text("vesselId"), "v11");  // the K value line
    EXPECT_EQ(f9.text("llshutOil"), "v17");
    EXPECT_TRUE(f9.checked("Option3"));  // the basis is not in the file
    // The other form's Open still works after this one.
    open(f7, path("x.s06"));
    EXPECT_EQ(f7.text("llshutOil"), "v18");
}

TEST_F(VerticalDrumFiles, CancelledDialogsChangeNothing)
{
    for (const auto& ff : fileForms()) {
        SCOPED_TRACE(ff.form);
        shell::Form& f = program->form(ff.form);
        f.setText("gasFlow", "1");
        // std::nullopt stands for a cancelled dialog. No file may appear, and Open must leave the
        // boxes unchanged.
        ui.answers.push_back(std::nullopt);
        f.click("CSave");
        EXPECT_TRUE(fs::is_empty(dir));
        ui.answers.push_back(std::nullopt);
        f.click("COpen");
        EXPECT_EQ(f.text("gasFlow"), "1");
    }
}

namespace {

struct Layout {
    double col;
    double line;
    // Columns count from 1, so x(1) is 0.
    double x(int column) const { return (column - 1) * col; }
};

// Measured on a fresh recording canvas, so every layout check uses the same Arial 9 metrics as the
// report.
Layout arial9()
{
    shell::RecordingCanvas c;
    c.setFont("Arial", 9, false);
    return {c.averageCharWidth(), c.lineHeight()};
}

double width(const std::string& text)
{
    shell::RecordingCanvas c;
    c.setFont("Arial", 9, false);
    return c.textWidth(text);
}

// Unlike Sheet::find, this matches x as well as y, each within half a unit, and returns the first
// item that fits.
const shell::RecordingCanvas::Item* find(const shell::RecordingCanvas& c, const std::string& text, double y, double x)
{
    for (const auto& i : c.items)
        if (i.type == shell::RecordingCanvas::Item::Text && i.text == text && std::abs(i.y1 - y) < 0.5 &&
            std::abs(i.x1 - x) < 0.5)
            return &i;
    return nullptr;
}

struct Cell {
    std::string text;
    int column;
    double y;      // the y the row sets
    double after;  // for a joined item: the text it follows directly (its width is added)
};

// The rows keep their print position, so every row after the first
// heading starts one text line below the y it sets (its first column lies
// left of where the row before ended).
void expectCells(const shell::RecordingCanvas& doc, const std::vector<Cell>& cells)
{
    const Layout L = arial9();
    for (const auto& c : cells) {
        SCOPED_TRACE(c.text + " @ " + std::to_string(c.y));
        // Rows at 750 and 1000 and footer rows past 15000 are expected at their own y; every other
        // row is one line lower. For example, {"Mass Flow", 10, 1510} is looked for at 1510 +
        // line, x = 9 * col.
        const double y = c.y == 1000 || c.y == 750 || c.y > 15000 ? c.y : c.y + L.line;
        const double x = L.x(c.column) + c.after;
        const auto* item = find(doc, c.text, y, x);
        EXPECT_NE(item, nullptr);
        // The font is checked only when the item was found, so a missing cell reports one failure
        // instead of dereferencing null.
        if (item) {
            EXPECT_EQ(item->font, "Arial");
            EXPECT_EQ(item->points, 9);
        }
    }
}

}  // namespace

TEST_F(VerticalDrumFiles, VerticalReportRows)
{
    shell::Form& f = program->form("Form7");
    program->form("Project").setText("client", "North Field");
    const std::vector<std::string> in = {"5000", "20",   "0.012", "30000", "800",  "2",    "150", "6000", "3600",
                                         "1",    "0.1",  "1500",  "4500",  "2000", "1700", "1200", "500", "300"};
    const auto& lines = fileForms()[0].lines;
    for (size_t i = 0; i < in.size(); ++i) f.setText(lines[i], in[i]);
    // Command2 runs the calculation; values such as "376.4" and "2.12" in the cells below are its
    // results printed from the inputs above.
    f.click("Command2");
    f.click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    const auto& doc = *ui.documents[0];
    const Layout L = arial9();
    ASSERT_NE(find(doc, "DESIGN OF VERTICAL VAPOUR LIQUID SEPARATOR", 2 * L.line, L.x(30)), nullptr);
    expectCells(doc, {
        {"************* I N P U T    D A T A *************", 50, 750, 0},
        {"PHYSICAL PROPERTIES", 10, 1000, 0},
        {"Description", 10, 1260, 0},
        {"Liquid", 75, 1260, 0},
        {"Mass Flow", 10, 1510, 0},
        {"kg/hr", 30, 1510, 0},
        {"5000", 50, 1510, 0},
        {"30000", 75, 1510, 0},
        {"kg/m³", 30, 1760, 0},
        {"0.012", 50, 2010, 0},
        {"DESIGN DATA", 10, 2260, 0},
        {"Value", 125, 2510, 0},
        {"Droplet size", 10, 2760, 0},
        {"micron", 30, 2760, 0},
        {"150", 50, 2760, 0},
        {"Rho*v^2(inlet)", 75, 2760, 0},
        {"kg/(m-s²)", 100, 2760, 0},
        {"6000", 125, 2760, 0},
        {"Design K value", 10, 3010, 0},
        {"m/s", 30, 3010, 0},
        {"0.1", 50, 3010, 0},
        {"Rho*v^2(gas out)", 75, 3010, 0},
        {"3600", 125, 3010, 0},
        {"Velocity(liquid)", 75, 3260, 0},
        {"1", 125, 3260, 0},
        {"SEPARATOR DATA", 10, 3510, 0},
        {"Liquid level", 75, 3760, 0},
        {"Vessel ID", 10, 4010, 0},
        {"1500", 50, 4010, 0},
        {"Vessel min ID", 10, 4260, 0},
        {"376.4", 50, 4260, 0},
        {"Vessel min ht.", 10, 4510, 0},
        {"4075.1", 50, 4510, 0},
        {"HL shutdown", 10, 4760, 0},
        {"2000", 75, 4760, 0},
        {"1200", 75, 5260, 0},
        {"LL shutdown", 10, 5760, 0},
        {"300", 75, 5760, 0},
        {"====================    R E S U L T S    =====================", 30, 6010, 0},
        {"RESIDENCE TIME & VOLUME", 10, 6260, 0},
        {"Residence Time, min", 30, 6510, 0},
        {"Liquid Volume,", 75, 6510, 0},
        {"m³", 75, 6510, width("Liquid Volume,")},
        {"Liquid", 30, 6760, 0},
        {"Bottom to LLL", 10, 7010, 0},
        {"2.12", 30, 7010, 0},
        {"1.325", 75, 7010, 0},
        {"Bottom to NLL", 10, 8010, 0},
        {"4.1", 30, 8010, 0},
        {"2.562", 75, 8010, 0},
        {"VELOCITY CHECK", 10, 8260, 0},
        {"Settling Velocity Check", 10, 8510, 0},
        {"m/s", 10, 8510, width("Settling Velocity Check")},
        {"Velocity Check,", 60, 8510, 0},
        {"m/s", 60, 8510, width("Velocity Check,")},
        {"Settling", 35, 8760, 0},
        {"K-velocity", 60, 8760, 0},
        {"Actual", 85, 8760, 0},
        {"0.039", 10, 9010, 0},
        {"0.249", 35, 9010, 0},
        {"0.624", 60, 9010, 0},
        {"0.039", 85, 9010, 0},
        {"NOZZLE DIAMETER,", 10, 9260, 0},
        {"mm", 10, 9260, width("NOZZLE DIAMETER,")},
        {"120.35", 35, 9510, 0},
        {"Gas outlet", 60, 9510, 0},
        {"81.18", 85, 9510, 0},
        {"Oil outlet", 10, 9750, 0},
        {"115.16", 35, 9750, 0},
        {"CHECK RESULTS", 10, 10010, 0},
        {"Velocity check", 10, 10260, 0},
        {"OK", 50, 10260, 0},
        {"Oil in gas residence time", 10, 10510, 0},
        {"OK", 50, 10510, 0},
        {"Date and time:", 15, 15400, 0},
    });
    // Not printed: the vessel height.
    for (const auto& i : doc.items) EXPECT_NE(i.text, "4500");
    // The client name is expected at a fixed position near the page foot.
    EXPECT_NE(find(doc, "North Field", 13950, 5800), nullptr);
    // `documents` counts documents started on this canvas; one print starts exactly one.
    EXPECT_EQ(doc.documents, 1);
}

TEST_F(VerticalDrumFiles, DrumReportRows)
{
    shell::Form& f = program->form("Form9");
    const std::vector<std::string> in = {"5000", "20",   "0.012", "30000", "800",  "2",   "150", "6000", "3600",
                                         "1",    "1500", "4500",  "1200",  "1000", "700", "300", "200"};
    const auto& lines = fileForms()[1].lines;
    for (size_t i = 0; i < in.size(); ++i) f.setText(lines[i], in[i]);
    // Option2 selects the high-liquid-level basis; Form9's calculation is on a button named
    // Calculate.
    f.click("Option2");
    f.click("Calculate");
    f.click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    const auto& doc = *ui.documents[0];
    const Layout L = arial9();
    // The leading blanks belong to the printed title and must match exactly.
    ASSERT_NE(find(doc, "         DESIGN OF KO DRUM USING API RP 521 METHOD", 2 * L.line, L.x(30)), nullptr);
    expectCells(doc, {
        {"PHYSICAL PROPERTIES", 10, 1000, 0},
        {"Basis of adequacy check", 10, 1250, 0},
        {"Adequacy check based on high liquid level", 50, 1250, 0},
        {"Oil", 75, 1500, 0},
        {"kg/h", 30, 1750, 0},
        {"5000", 50, 1750, 0},
        {"30000", 75, 1750, 0},
        {"0.012", 50, 2250, 0},
        {"2", 75, 2250, 0},
        {"DESIGN DATA", 10, 2500, 0},
        {"Droplet (oil/gas)", 10, 3000, 0},
        {"150", 50, 3000, 0},
        {"Rho*v²(inlet)", 75, 3000, 0},
        {"6000", 125, 3000, 0},
        {"Rho*v²(outlet)", 10, 3250, 0},
        {"kg/(m-s²)", 30, 3250, 0},
        {"3600", 50, 3250, 0},
        {"Velocity (oil)", 75, 3250, 0},
        {"m/s", 100, 3250, 0},
        {"1", 125, 3250, 0},
        {"Oil level", 75, 3750, 0},
        {"Vessel ID", 10, 4000, 0},
        {"1500", 50, 4000, 0},
        {"Vessel length", 10, 4250, 0},
        {"4500", 50, 4250, 0},
        {"1200", 75, 4500, 0},
        {"200", 75, 5500, 0},
        {"====================    R E S U L T S    =====================", 30, 5750, 0},
        {"RESIDENCE TIME & VOLUME", 10, 6000, 0},
        {"Liquid Volume,", 75, 6250, 0},
        {"m³", 75, 6250, width("Liquid Volume,")},
        {"Oil", 30, 6500, 0},
        {"Bottom to LLL", 10, 6750, 0},
        {"1.96", 30, 6750, 0},
        {"1.224", 75, 6750, 0},
        {"NLL to HHLL", 10, 7750, 0},
        {"5.72", 30, 7750, 0},
        {"3.576", 75, 7750, 0},
        {"VESSEL LENGTH CHECK", 10, 8000, 0},
        {"Unit", 50, 8250, 0},
        {"Reynolds' number C(Re)2", 10, 8500, 0},
        {"4753", 75, 8500, 0},
        {"1.26", 75, 8750, 0},
        {"mm", 50, 9000, 0},
        {"3998", 75, 9000, 0},
        {"274", 75, 9250, 0},
        {"NOZZLE DIAMETER,", 10, 9500, 0},
        {"mm", 50, 9500, 0},
        {"120.35", 50, 9750, 0},
        {"81.18", 50, 10000, 0},
        {"115.16", 50, 10250, 0},
        {"NOZZLE DISTANCES,", 10, 10500, 0},
        {"mm", 10, 10500, width("NOZZLE DISTANCES,")},
        {"270.3", 75, 10750, 0},
        {"231.2", 75, 11000, 0},
        {"CHECK RESULTS", 10, 11250, 0},
        {"Length check", 10, 11500, 0},
        {"OK", 50, 11500, 0},
    });
}

TEST_F(VerticalDrumFiles, ReportsInEnglishAndBeforeCalculate)
{
    struct Case {
        const char* form;
        std::vector<Cell> cells;
    } cases[] = {
        {"Form7",
         {{"lb/hr", 30, 1510, 0}, {"lb/ft³", 30, 1760, 0}, {"lb/(ft-s²)", 100, 2760, 0}, {"ft/s", 30, 3010, 0},
          {"in", 30, 4010, 0}, {"in", 30, 5760, 0}, {"ft³", 75, 6510, width("Liquid Volume,")},
          {"ft/s", 10, 8510, width("Settling Velocity Check")}, {"in", 10, 9260, width("NOZZLE DIAMETER,")},
          {"Velocity check", 10, 10260, 0}}},
        {"Form9",
         {{"lb/h", 30, 1750, 0}, {"lb/ft³", 30, 2000, 0}, {"in", 30, 4000, 0}, {"ft³", 75, 6250, width("Liquid Volume,")},
          {"in", 50, 9000, 0}, {"in", 50, 9500, 0}, {"in", 10, 10500, width("NOZZLE DISTANCES,")},
          {"Length check", 10, 11500, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        shell::Form& f = program->form(c.form);
        f.click("CEngUnit");
        const size_t before = ui.documents.size();
        // With two copies, each print adds two documents; the checks read the last one.
        ui.copies = 2;
        f.click("CPrint");
        ASSERT_EQ(ui.documents.size(), before + 2);
        expectCells(*ui.documents.back(), c.cells);
        // Nothing printed beside the check captions before any Calculate.
        const Layout L = arial9();
        // The check-result row of each form, one line below the y it sets, as expectCells assumes.
        const double checkY = std::string(c.form) == "Form7" ? 10260 + L.line : 11500 + L.line;
        // Every item on that row must start left of column 40. Since no Calculate has run on these
        // forms in this test, no verdict is printed at column 50.
        for (const auto* item : ui.documents.back()->textsAt(checkY)) EXPECT_LT(item->x1, L.x(40)) << item->text;
    }
    // With zero copies, the print adds no document, and the count stays at the 2 + 2 from the
    // loop.
    ui.copies = 0;
    program->form("Form9").click("CPrint");
    EXPECT_EQ(ui.documents.size(), 4u);
}
