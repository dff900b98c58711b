// The printed reports of the three vessel forms, read from the recording
// canvas: every text and rule at its twip position.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "shell/core/program.h"
#include "shell/core/ui.h"
#include "vessel/tests/driver_util.h"

using shell::Form;
using shell::RecordingCanvas;

namespace {

// Arial 9 pt: average character 904/2048 em of 180 twips; column n starts
// at (n - 1) of them. A line is 201 twips high.
double col(int n) { return (n - 1) * 904.0 / 2048.0 * 180.0; }

using Cells = std::vector<std::pair<int, std::string>>;  // column, text

// Checks that the texts drawn at height y are exactly the given cells. The count is asserted
// first, which stops this helper before any indexing past the end. Then each text and its left
// edge are checked within 0.01 twip of col(n). An empty Cells means the line must carry no text.
// Example: column 30 starts at 29 × 904/2048 × 180 = 2304.14 twips.
void expectRow(const RecordingCanvas& doc, double y, const Cells& cells)
{
    // Tags any failure with the row's height, since each test checks many rows.
    SCOPED_TRACE("row at y " + std::to_string(static_cast<int>(y)));
    // The check is positional, so the cells must be listed in the order textsAt returns the items.
    const auto items = doc.textsAt(y);
    ASSERT_EQ(items.size(), cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(items[i]->text, cells[i].second);
        EXPECT_NEAR(items[i]->x1, col(cells[i].first), 0.01) << cells[i].second;
    }
}

// Finds a text by its content and checks its top-left corner against x and y within 0.01. A
// missing text stops this helper through ASSERT rather than dereferencing null.
void expectAt(const RecordingCanvas& doc, const std::string& text, double x, double y)
{
    const auto* item = doc.findText(text);
    ASSERT_NE(item, nullptr) << text;
    EXPECT_NEAR(item->x1, x, 0.01) << text;
    EXPECT_NEAR(item->y1, y, 0.01) << text;
}

// Each test gets a fresh script UI and a vessel program bound to it. ui is declared before program
// because members initialise in declaration order, and makeVesselProgram takes ui.
struct Reports : ::testing::Test {
    shell::ScriptUi ui;
    std::unique_ptr<shell::Program> program = makeVesselProgram(ui);
    // Starts the program, then fills the Project form, whose values appear in the title block of
    // every printed sheet.
    void SetUp() override
    {
        program->start();
        Form& p = program->form("Project");
        p.setText("client", "North Field");
        p.setText("number", "P-17");
        p.setText("calc", "C-3");
        p.setText("by", "AB");
        p.setText("date1", "01/12/2026");
        p.setText("chkd", "CD");
        p.setText("date2", "02/12/2026");
    }
    // Clicks the form's print button and returns the newest recorded canvas. When several copies
    // print, this is the last one.
    const RecordingCanvas& print(const char* form)
    {
        program->form(form).click("CPrint");
        return *ui.documents.back();
    }
    // Inputs in the default millimetre units. Density is not typed: after Mild Steel is picked and
    // Command1 clicked, the report shows 7817 for it.
    void fillHorizontal(Form& f)
    {
        f.setText("length", "5000");
        f.setText("diameter", "2000");
        f.setText("height1", "1000");
        f.setText("thickness", "10");
        f.pickText("Combo2", "Mild Steel");
        f.click("Command1");
    }
};

// The frame and the title block, in drawing order.
const std::vector<std::array<double, 4>> kRules = {
    {100, 700, 11000, 700},     {100, 700, 100, 15200},     {100, 15200, 11000, 15200}, {11000, 700, 11000, 15200},
    {100, 13950, 11000, 13950}, {3400, 14200, 11000, 14200}, {3400, 14450, 11000, 14450}, {3400, 14700, 11000, 14700},
    {3400, 14950, 11000, 14950}, {100, 15200, 11000, 15200}, {3400, 13950, 3400, 15200},  {5700, 13950, 5700, 15200},
    {7025, 14700, 7025, 15200}, {8350, 14700, 8350, 15200},  {9675, 14700, 9675, 15200},
};

// Checks what all three sheets share: the frame, the title block, the font, the title, the input
// banner, the date line, and a single finished document.
void expectSheet(const RecordingCanvas& doc, const std::string& title)
{
    // Collects only the rules, in drawing order. The exact vector comparison then checks their
    // count, order and coordinates with no tolerance.
    std::vector<std::array<double, 4>> rules;
    for (const auto& i : doc.items)
        if (i.type == RecordingCanvas::Item::Line) rules.push_back({i.x1, i.y1, i.x2, i.y2});
    EXPECT_EQ(rules, kRules);
    // Every text on the sheet, captions and values alike, must be Arial 9 pt.
    for (const auto& i : doc.items) {
        if (i.type != RecordingCanvas::Item::Text) continue;
        EXPECT_EQ(i.font, "Arial");
        EXPECT_EQ(i.points, 9);
    }
    // The title sits at 402 = 2 × 201 twips, the third line.
    expectAt(doc, title, col(30), 402);  // third line: two empty lines of 201 twips
    expectRow(doc, 750, {{50, "************* I N P U T    D A T A *************"}});
    // Each caption or project value paired with its expected top-left corner in the title block.
    const std::pair<const char*, std::array<double, 2>> block[] = {
        {"Client", {3500, 13950}},   {"North Field", {5800, 13950}}, {"Project Number", {3500, 14200}},
        {"P-17", {5800, 14200}},     {"Calc Number", {3500, 14450}}, {"C-3", {5800, 14450}},
        {"By", {5800, 14700}},       {"AB", {5800, 14950}},          {"Chkd", {8450, 14700}},
        {"CD", {8450, 14950}},       {"01/12/2026", {7125, 14950}},  {"02/12/2026", {9775, 14950}},
    };
    for (const auto& [text, xy] : block) expectAt(doc, text, xy[0], xy[1]);
    // The line at 14700 holds By, Date, Chkd, Date. "Date" occurs twice, so findText cannot tell
    // the two apart, and they are checked by position instead.
    const auto dates = doc.textsAt(14700);
    ASSERT_EQ(dates.size(), 4u);
    EXPECT_NEAR(dates[1]->x1, 7125, 0.01);
    EXPECT_NEAR(dates[3]->x1, 9775, 0.01);
    EXPECT_EQ(dates[3]->text, "Date");
    // The date line prints at 15400, below the frame's bottom rule at 15200.
    const auto dateLine = doc.textsAt(15400);
    ASSERT_EQ(dateLine.size(), 2u);
    EXPECT_EQ(dateLine[0]->text, "Date and time:");
    EXPECT_NEAR(dateLine[0]->x1, col(15), 0.01);
    EXPECT_EQ(dateLine[1]->text, "  14/12/2026  10:00:00");
    // One canvas holds one document, and its last recorded item must be the end marker.
    EXPECT_EQ(doc.documents, 1);
    EXPECT_EQ(doc.items.back().type, RecordingCanvas::Item::End);
}

}  // namespace

// The totals combine one shell with two dished ends, using unrounded components. For example, wet
// area 20.044 = 15.708 + 2 × 2.168, and total volume 17.802 ≈ 15.708 + 2 × 1.047. A 1000 mm height
// in a 2000 mm diameter fills half the shell: 7.854 of 15.708 m³.
TEST_F(Reports, HorizontalSheet)
{
    Form& f = program->form("Horizontal");
    fillHorizontal(f);
    const auto& doc = print("Horizontal");
    expectSheet(doc, "VOLUME AND SURFACE AREA CALCULATION FOR HORIZONTAL VESSEL");
    expectRow(doc, 1000, {{30, "DESCRIPTION"}, {70, "UNIT"}, {90, "VALUE"}});
    expectRow(doc, 1250, {{30, "Length(T/T)"}, {70, "mm"}, {90, "5000"}});
    expectRow(doc, 1500, {{30, "Height"}, {70, "mm"}, {90, "1000"}});
    expectRow(doc, 1750, {{30, "Diameter (ID)"}, {70, "mm"}, {90, "2000"}});
    expectRow(doc, 2000, {{30, "Thickness"}, {70, "mm"}, {90, "10"}});
    expectRow(doc, 2250, {{30, "Type of dished ends"}, {90, "Elliptical"}});
    expectRow(doc, 2500, {{30, "Material of construction"}, {90, "Mild Steel"}});
    expectRow(doc, 2750, {{30, "Density of material"}, {70, "kg/m³"}, {90, "7817"}});
    // A blank line separates the input table from the results banner.
    expectRow(doc, 3000, {});
    expectRow(doc, 3250, {{50, "****************  R  E  S  U  L  T  S ****************"}});
    expectRow(doc, 3500, {{15, "DESCRIPTION"}, {50, "UNIT"}, {70, "SHELL"}, {90, "DISHED END"}, {110, "TOTAL"}});
    expectRow(doc, 3750, {{15, "Volume Calculation"}});
    expectRow(doc, 4000, {{15, "Filled volume"}, {50, "m³"}, {70, "7.854"}, {90, "0.524"}, {110, "8.901"}});
    expectRow(doc, 4250, {{15, "Total volume"}, {50, "m³"}, {70, "15.708"}, {90, "1.047"}, {110, "17.802"}});
    expectRow(doc, 4500, {{15, "Surface Area (Internal)"}});
    expectRow(doc, 4750, {{15, "Wet area"}, {50, "m²"}, {70, "15.708"}, {90, "2.168"}, {110, "20.044"}});
    expectRow(doc, 5000, {{15, "Dry area"}, {50, "m²"}, {70, "15.708"}, {90, "2.168"}, {110, "20.044"}});
    expectRow(doc, 5250, {{15, "Total area"}, {50, "m²"}, {70, "31.416"}, {90, "4.336"}, {110, "40.088"}});
    expectRow(doc, 5500, {{15, "Surface Area (External)"}});
    expectRow(doc, 5750, {{15, "Wet area"}, {50, "m²"}, {70, "15.865"}, {90, "2.212"}, {110, "20.288"}});
    expectRow(doc, 6000, {{15, "Dry area"}, {50, "m²"}, {70, "15.865"}, {90, "2.212"}, {110, "20.288"}});
    expectRow(doc, 6250, {{15, "Total area"}, {50, "m²"}, {70, "31.73"}, {90, "4.423"}, {110, "40.576"}});
    expectRow(doc, 6500,
              {{15, "Weight of material (5% extra)"}, {50, "kg"}, {70, "2591"}, {90, "359"}, {110, "3310"}});
    // The hydrotest weight has a value only in the TOTAL column.
    expectRow(doc, 6750, {{15, "Hydrotest weight"}, {50, "kg"}, {110, "21113"}});
}

// Only the unit captions are checked, and the forms are printed without calculating. Rows 4000,
// 6000 and 6750 are read at index 1, the unit column after the description.
TEST_F(Reports, UnitColumnsInEnglishUnits)
{
    for (const char* form : {"Horizontal", "Vertical"}) {
        SCOPED_TRACE(form);
        program->form(form).click("CEngUnit");
        const auto& doc = print(form);
        // the horizontal length is in feet; the vertical one in inches
        const std::string length = std::string(form) == "Horizontal" ? "ft" : "in";
        expectRow(doc, 1250, {{30, "Length(T/T)"}, {70, length}});
        expectRow(doc, 1500, {{30, "Height"}, {70, "in"}});
        expectRow(doc, 1750, {{30, "Diameter (ID)"}, {70, "in"}});
        expectRow(doc, 2000, {{30, "Thickness"}, {70, "in"}});
        expectRow(doc, 2750, {{30, "Density of material"}, {70, "lb/ft³"}});
        EXPECT_EQ(doc.textsAt(4000)[1]->text, "ft³");
        EXPECT_EQ(doc.textsAt(6000)[1]->text, "ft²");
        EXPECT_EQ(doc.textsAt(6750)[1]->text, "lb");
    }
}

// With nothing calculated, rows keep their captions and units but carry no value cells. The combo
// boxes print their initial texts.
TEST_F(Reports, VerticalSheetBeforeAnyCalculation)
{
    const auto& doc = print("Vertical");
    expectSheet(doc, "VOLUME AND SURFACE AREA CALCULATION FOR VERTICAL VESSEL");
    expectRow(doc, 1250, {{30, "Length(T/T)"}, {70, "mm"}});
    expectRow(doc, 2250, {{30, "Type of dished ends"}, {90, "Elliptical"}});
    expectRow(doc, 2500, {{30, "Material of construction"}, {90, "Select"}});
    expectRow(doc, 4000, {{15, "Filled volume"}, {50, "m³"}});
    expectRow(doc, 6750, {{15, "Hydrotest weight"}, {50, "kg"}});
}

// The inclined sheet uses its own columns (15, 60, 85), a blank line at 1000 and no dished-end
// rows. Height prints 0 though it was never typed. Total volume 7.854 = π/4 × 1² × 10 m³, and
// total area 31.416 = π × 1 × 10 m².
TEST_F(Reports, InclinedSheet)
{
    Form& f = program->form("Inclined");
    f.setText("tlength", "10");
    f.setText("diameter", "1000");
    f.setText("angle", "10");
    f.setText("length", "2");
    f.click("calculate");
    const auto& doc = print("Inclined");
    expectSheet(doc, "VOLUME AND SURFACE AREA CALCULATION FOR INCLINED VESSEL/PIPE");
    expectRow(doc, 1000, {});
    expectRow(doc, 1250, {{15, "DESCRIPTION"}, {60, "UNIT"}, {85, "VALUE"}});
    expectRow(doc, 1500, {{15, "Total length"}, {60, "m"}, {85, "10"}});
    expectRow(doc, 1750, {{15, "Filled length"}, {60, "m"}, {85, "2"}});
    expectRow(doc, 2000, {{15, "Diameter"}, {60, "mm"}, {85, "1000"}});
    expectRow(doc, 2250, {{15, "Height"}, {60, "mm"}, {85, "0"}});
    expectRow(doc, 2500, {{15, "Angle in degrees"}, {85, "10"}});
    expectRow(doc, 3000, {{50, "****************  R  E  S  U  L  T  S ****************"}});
    expectRow(doc, 3250, {{15, "Calculated total volume"}, {60, "m³"}, {85, "7.854"}});
    expectRow(doc, 3500, {{15, "Calculated filled volume"}, {60, "m³"}, {85, "0.227"}});
    expectRow(doc, 3750, {{15, "Filled volume as % of total volume"}, {85, "2.895"}});
    expectRow(doc, 4000, {{15, "Total surface area"}, {60, "m²"}, {85, "31.416"}});
    expectRow(doc, 4250, {{15, "Wet surface area"}, {60, "m²"}, {85, "1.125"}});

    // Switching units changes only the unit captions: the values print as they stand, unconverted.
    f.click("CEngUnit");
    const auto& eng = print("Inclined");
    expectRow(eng, 1500, {{15, "Total length"}, {60, "ft"}, {85, "10"}});
    expectRow(eng, 2000, {{15, "Diameter"}, {60, "in"}, {85, "1000"}});
    expectRow(eng, 3250, {{15, "Calculated total volume"}, {60, "ft³"}, {85, "7.854"}});
}

// ui.copies sets how many canvases one print click records. Three copies give three canvases of
// one document each, and zero copies records none, so the count stays 3.
TEST_F(Reports, CopiesAndAnEmptyProject)
{
    ui.copies = 3;
    program->form("Horizontal").click("CPrint");
    EXPECT_EQ(ui.documents.size(), 3u);
    for (const auto* d : ui.documents) EXPECT_EQ(d->documents, 1);
    ui.copies = 0;
    program->form("Inclined").click("CPrint");
    EXPECT_EQ(ui.documents.size(), 3u);

    // A project dialog never filled: the captions print, the values do not.
    shell::ScriptUi ui2;
    // A separate program whose Project form is never filled.
    auto fresh = makeVesselProgram(ui2);
    fresh->start();
    fresh->form("Vertical").click("CPrint");
    ASSERT_EQ(ui2.documents.size(), 1u);
    const auto& doc = *ui2.documents[0];
    // Only the captions print. The value line at 14950 must be empty.
    const std::pair<double, std::vector<std::string>> block[] = {
        {13950, {"Client"}}, {14200, {"Project Number"}}, {14450, {"Calc Number"}},
        {14700, {"By", "Date", "Chkd", "Date"}}, {14950, {}}};
    for (const auto& [y, texts] : block) {
        std::vector<std::string> got;
        for (const auto* i : doc.textsAt(y)) got.push_back(i->text);
        EXPECT_EQ(got, texts) << y;
    }
}

// Printing must leave every control text on the form unchanged, compared in controls() order.
TEST_F(Reports, PrintChangesNothingOnTheForm)
{
    Form& f = program->form("Horizontal");
    fillHorizontal(f);
    std::vector<std::string> before;
    for (const auto& c : f.controls()) before.push_back(c.text);
    print("Horizontal");
    std::vector<std::string> after;
    for (const auto& c : f.controls()) after.push_back(c.text);
    EXPECT_EQ(before, after);
}
