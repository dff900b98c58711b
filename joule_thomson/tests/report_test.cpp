// File > Print of Form1: the sheet's rows at their twip positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "joule_thomson/forms.h"
#include "shell/core/canvas.h"
#include "shell/core/ui.h"

using namespace shell;

namespace {

// Each test gets a fresh fixture: ui is declared before program, so it is built first and outlives
// the program that uses it, and SetUp starts the program before any form is touched.
struct VentrixReport : ::testing::Test {
    ScriptUi ui;
    std::unique_ptr<Program> program = makeVentrixProgram(ui);
    void SetUp() override { program->start(); }
    Form& form() { return program->form("Form1"); }
};

// The texts printed on line y, left to right, without the grid's row
// number at column 3.
std::vector<std::pair<double, std::string>> lineAt(RecordingCanvas& c, double y)
{
    // A text that starts at or left of six average character widths is taken for the grid's row
    // number and dropped; a text belongs to line y when its top lies within half a twip of y.
    const double numberColumnEnd = 6 * c.averageCharWidth();
    std::vector<std::pair<double, std::string>> out;
    for (const auto& t : c.items)
        if (t.type == RecordingCanvas::Item::Text && std::abs(t.y1 - y) < 0.5 && t.x1 > numberColumnEnd)
            out.emplace_back(t.x1, t.text);
    // Pairs sort by x first, so the texts come out in reading order; two texts at the same x would
    // fall back to text order.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> textsAt(RecordingCanvas& c, double y)
{
    std::vector<std::string> out;
    for (const auto& [x, t] : lineAt(c, y)) out.push_back(t);
    return out;
}

}  // namespace

TEST_F(VentrixReport, SheetAfterACalculation)
{
    Form& f = form();
    f.pick("Combo1", 5);  // n-Pentane
    f.type("Inpress", "200");
    f.type("Intemp", "25");
    f.click("Command1");
    // The client is typed into the Project form before printing; it appears later, on the title
    // block line at y 13950.
    program->form("Project").type("client", "Acme");
    f.click("CPrint");
    // With the fixture's default copies setting, one print records exactly one document.
    ASSERT_EQ(ui.documents.size(), 1u);
    RecordingCanvas& c = *ui.documents[0];
    const double col = c.averageCharWidth();
    // Columns are 1-based: with an average width of 100 twips, column 60 would start at x 5900 and
    // column 1 at 0.
    auto x = [&](int column) { return (column - 1) * col; };

    EXPECT_EQ(textsAt(c, 1000), (std::vector<std::string>{"Name of the component", "n-Pentane"}));
    // The component's name, second on its line, starts at column 60.
    EXPECT_EQ(lineAt(c, 1000)[1].first, x(60));
    EXPECT_EQ(textsAt(c, 1250), (std::vector<std::string>{"Inlet pressure", "kPag", "200"}));
    // The unit sits between description and value, so the typed pressure is the third text, at
    // column 85.
    EXPECT_EQ(lineAt(c, 1250)[2].first, x(85));
    EXPECT_EQ(textsAt(c, 1500), (std::vector<std::string>{"Inlet temperature", "\u00B0C", "25"}));
    EXPECT_EQ(textsAt(c, 1750), (std::vector<std::string>{"Outlet pressure", "kPag", "0"}));
    EXPECT_EQ(textsAt(c, 2000), (std::vector<std::string>{"Critical pressure (kPaa)", "3375.1"}));
    EXPECT_EQ(textsAt(c, 2500), (std::vector<std::string>{"Molecular weight", "72.2"}));
    EXPECT_EQ(textsAt(c, 3500), (std::vector<std::string>{"Const C (specific heat calculation)", "-1.411E-05"}));
    EXPECT_EQ(lineAt(c, 3750)[1].first, x(85));
    EXPECT_EQ(textsAt(c, 4500),
              (std::vector<std::string>{"RESULTS - OUTLET TEMPERATURE AS A FUNCTION OF OUTLET PRESSURE"}));
    EXPECT_EQ(lineAt(c, 4500)[0].first, x(30));
    EXPECT_EQ(textsAt(c, 5000), (std::vector<std::string>{"Pressure (KPaa)", "Temperature (\u00B0C)",
                                                           "Pressure (kPaa)", "Temperature (\u00B0C)"}));
    const auto head = lineAt(c, 5000);
    EXPECT_EQ(head[0].first, x(15));
    EXPECT_EQ(head[1].first, x(40));
    EXPECT_EQ(head[2].first, x(65));
    EXPECT_EQ(head[3].first, x(90));
    // The 50 profile points print two pairs per line: line r holds point r and point r + 25, at y
    // 5250 + 250 r, so r = 24 lands on 11250.
    for (int r = 0; r < 25; ++r) {
        const auto row = textsAt(c, 5250 + 250.0 * r);
        const std::vector<std::string> expected = {
            f.text(joule_thomson::pressName(r)), f.text(joule_thomson::tempName(r)),
            f.text(joule_thomson::pressName(r + 25)), f.text(joule_thomson::tempName(r + 25))};
        EXPECT_EQ(row, expected) << r;
    }
    EXPECT_EQ(textsAt(c, 5250), (std::vector<std::string>{"301.3", "25", "199.3", "22.2"}));
    EXPECT_EQ(textsAt(c, 11750),
              (std::vector<std::string>{"Note-1: Liquid phase detected.  Results may not be accurate."}));
    // The note line sits two lines below the last profile line, at 11250 + 500.
    EXPECT_EQ(lineAt(c, 11750)[0].first, x(15));
    // The grid's number column: 1 above the first rule, 51 twice.
    auto numberAt = [&](double y) {
        std::vector<std::string> out;
        for (const auto& t : c.items)
            if (t.type == RecordingCanvas::Item::Text && std::abs(t.y1 - y) < 0.5 && t.x1 < x(5)) out.push_back(t.text);
        return out;
    };
    EXPECT_EQ(numberAt(500), (std::vector<std::string>{" 1"}));
    EXPECT_EQ(numberAt(13000), (std::vector<std::string>{" 51"}));
    // The same number, 51, appears at two positions 200 twips apart.
    EXPECT_EQ(numberAt(13200), (std::vector<std::string>{" 51"}));
    EXPECT_EQ(numberAt(14950), (std::vector<std::string>{" 58"}));
    // Banner, title block, date line.
    EXPECT_EQ(textsAt(c, 750), (std::vector<std::string>{"************* I N P U T    D A T A *************"}));
    EXPECT_EQ(lineAt(c, 750)[0].first, x(50));
    const auto client = lineAt(c, 13950);
    ASSERT_EQ(client.size(), 2u);
    // The client row is placed at fixed twip positions, 3500 and 5800, not at character columns.
    EXPECT_EQ(client[0], (std::pair<double, std::string>{3500, "Client"}));
    EXPECT_EQ(client[1], (std::pair<double, std::string>{5800, "Acme"}));
    const auto date = lineAt(c, 15300);
    ASSERT_EQ(date.size(), 2u);
    EXPECT_EQ(date[0].second, "Date and time:");
    EXPECT_EQ(date[0].first, x(15));
    // The value is compared with its two leading spaces included.
    EXPECT_EQ(date[1].second, "  14/12/2026  10:00:00");
    // The title stands on the third line at column 10.
    bool title = false;
    // Every text equal to the Label1 caption has its position checked; the flag only proves that
    // at least one was found.
    for (const auto& t : c.items)
        if (t.type == RecordingCanvas::Item::Text && t.text == f.text("Label1")) {
            title = true;
            EXPECT_EQ(t.x1, x(10));
            // Lines count from 0, so the third line starts at two line heights.
            EXPECT_EQ(t.y1, 2 * c.lineHeight());
        }
    EXPECT_TRUE(title);
    // The printed form is left as it was, the dialog hidden.
    EXPECT_FALSE(program->form("Project").visible());
}

// Printing straight after start, with no Calculate and no project entry, leaves the profile, the
// note and the inlet pressure value blank.
TEST_F(VentrixReport, BeforeAnyCalculationTheProfileIsEmpty)
{
    form().click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    RecordingCanvas& c = *ui.documents[0];
    for (int r = 0; r < 25; ++r) EXPECT_TRUE(textsAt(c, 5250 + 250.0 * r).empty()) << r;
    EXPECT_TRUE(textsAt(c, 11750).empty());
    EXPECT_EQ(textsAt(c, 1250), (std::vector<std::string>{"Inlet pressure", "kPag"}));
    // Project details never entered: labels only, the dialog created hidden.
    EXPECT_EQ(textsAt(c, 13950), (std::vector<std::string>{"Client"}));
    // existing gives null for a form never created; printing must have created Project while
    // leaving it hidden.
    ASSERT_NE(program->existing("Project"), nullptr);
    EXPECT_FALSE(program->existing("Project")->visible());
}

TEST_F(VentrixReport, CopiesAndCancel)
{
    // Three copies yield three documents, each closed by an End item and each with as many items
    // as the first.
    ui.copies = 3;
    form().click("CPrint");
    ASSERT_EQ(ui.documents.size(), 3u);
    for (const auto* d : ui.documents) {
        ASSERT_FALSE(d->items.empty());
        EXPECT_EQ(d->items.back().type, RecordingCanvas::Item::End);
        EXPECT_EQ(d->items.size(), ui.documents[0]->items.size());
    }
    // Unset copies and zero copies both print nothing, so the count stays at 3.
    ui.copies = std::nullopt;
    form().click("CPrint");
    EXPECT_EQ(ui.documents.size(), 3u);
    ui.copies = 0;
    form().click("CPrint");
    EXPECT_EQ(ui.documents.size(), 3u);
}

TEST_F(VentrixReport, NameIsTheLastPickNotTheTypedText)
{
    // Picking entry 9 and then typing over the list's text still prints the picked name.
    form().pick("Combo1", 9);
    form().type("Combo1", "Argon");
    form().click("CPrint");
    EXPECT_EQ(textsAt(*ui.documents[0], 1000), (std::vector<std::string>{"Name of the component", "Nitrogen"}));
}
