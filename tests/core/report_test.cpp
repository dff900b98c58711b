/*
 * Exercises printReport and Sheet through a RecordingCanvas that ScriptUi creates for each printed
 * copy. printReport draws the standard frame, row numbers and project block, then runs the title
 * and body callbacks on the sheet. The tests check exact positions, one document per copy, silence
 * on Cancel or zero copies, and one message on printer failure. The Sheet tests pin down tabs that
 * move left and print zones.
 */
#include <gtest/gtest.h>

#include "shell/core/common.h"
#include "shell/core/program.h"
#include "shell/core/report.h"

using namespace shell;

namespace {

struct ReportFixture : ::testing::Test {
    ScriptUi ui;
    Program program{"Sample", ui};
    Form* form = nullptr;
    void SetUp() override
    {
        // Defined so reports can read the client and other project fields; when it was never
        // opened, printing leaves it hidden.
        program.define("Project", [](Program& p) { return makeProjectForm(p, WindowKind::TopLevel); });
        program.define("F", [](Program& p) {
            FormSpec s{"F", "F"};
            s.controls = {textBox("v", "12.5", 0, 0, 100, 100)};
            return std::make_unique<Form>(p, std::move(s));
        });
        form = &program.form("F");
    }
    void print(const ReportStyle& style)
    {
        // The first callback prints the title and the second the body. The body's tab(60) puts the
        // value at x = 59 columns, as StandardSheetPositions expects.
        printReport(*form, style, [](Sheet& s) { s.tab(30).text("TITLE").newLine(); },
                    [this](Sheet& s) { s.at(1000).tab(5).text("Value").tab(60).text(form->text("v")).newLine(); });
    }
    bool hasLine(const RecordingCanvas& c, double x1, double y1, double x2, double y2)
    {
        for (const auto& i : c.items)
            if (i.type == RecordingCanvas::Item::Line && i.x1 == x1 && i.y1 == y1 && i.x2 == x2 && i.y2 == y2) return true;
        return false;
    }
};

}  // namespace

TEST_F(ReportFixture, StandardSheetPositions)
{
    program.form("Project").setText("client", "ACME");
    print(ReportStyle{});
    ASSERT_EQ(ui.documents.size(), 1u);
    const RecordingCanvas& c = *ui.documents[0];
    const double col = c.items.empty() ? 0 : 904.0 / 2048 * 180;  // Arial 9 pt average width

    // The frame's horizontal rules and the left margin line, at fixed sheet units.
    EXPECT_TRUE(hasLine(c, 100, 700, 11000, 700));
    EXPECT_TRUE(hasLine(c, 100, 13200, 11000, 13200));
    EXPECT_TRUE(hasLine(c, 100, 12950, 500, 12950));
    EXPECT_TRUE(hasLine(c, 100, 14950, 500, 14950));
    EXPECT_TRUE(hasLine(c, 500, 700, 500, 15200));
    EXPECT_TRUE(hasLine(c, 3400, 13950, 3400, 15200));
    EXPECT_TRUE(hasLine(c, 7025, 14700, 7025, 15200));

    // Row numbers: "1" at y 500, "51" at 13000 and again at 13200, "58" at 14950.
    auto numberAt = [&](const char* t, double y) {
        for (const auto& i : c.items)
            if (i.type == RecordingCanvas::Item::Text && i.text == t && i.y1 == y) return i.x1;
        return -1.0;
    };
    // Row numbers print with a leading space, as Sheet::number does for positive values, at column
    // 3, which is x = 2 columns.
    EXPECT_DOUBLE_EQ(numberAt(" 1", 500), 2 * col);
    EXPECT_DOUBLE_EQ(numberAt(" 51", 13000), 2 * col);
    EXPECT_DOUBLE_EQ(numberAt(" 51", 13200), 2 * col);
    EXPECT_DOUBLE_EQ(numberAt(" 58", 14950), 2 * col);

    const auto* client = c.findText("Client");
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->x1, 3500);
    EXPECT_EQ(client->y1, 13950);
    const auto* acme = c.findText("ACME");
    ASSERT_NE(acme, nullptr);
    EXPECT_EQ(acme->x1, 5800);
    const auto* chkd = c.findText("Chkd");
    ASSERT_NE(chkd, nullptr);
    EXPECT_EQ(chkd->x1, 8450);
    EXPECT_EQ(chkd->y1, 14700);

    const auto* banner = c.findText(kInputBanner);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->y1, 750);
    EXPECT_DOUBLE_EQ(banner->x1, 49 * col);

    const auto* value = c.findText("12.5");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->y1, 1000);
    EXPECT_DOUBLE_EQ(value->x1, 59 * col);

    const auto* title = c.findText("TITLE");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->y1, 2 * c.items.size() * 0 + 2 * 201);  // third line of the page

    const auto* date = c.findText("  14/12/2026  10:00:00");
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->y1, 15400);
    EXPECT_EQ(c.documents, 1);
}

TEST_F(ReportFixture, CopiesAreSeparateDocuments_CancelAndZeroPrintNothing)
{
    // Each copy becomes its own recorded document, and each of those holds exactly one document.
    ui.copies = 3;
    print(ReportStyle{});
    EXPECT_EQ(ui.documents.size(), 3u);
    for (auto* d : ui.documents) EXPECT_EQ(d->documents, 1);

    ui.documents.clear();
    // Zero copies and Cancel both skip printing and show no message.
    ui.copies = 0;
    print(ReportStyle{});
    EXPECT_TRUE(ui.documents.empty());
    ui.copies = std::nullopt;  // Cancel
    print(ReportStyle{});
    EXPECT_TRUE(ui.documents.empty());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ReportFixture, PrinterFailureIsReported)
{
    ui.printerFails = true;
    print(ReportStyle{});
    ASSERT_EQ(ui.messages.size(), 1u);
}

TEST_F(ReportFixture, ProjectNeverOpenedPrintsLabelsAndEmptyValues)
{
    print(ReportStyle{});
    const RecordingCanvas& c = *ui.documents[0];
    for (const char* t : {"Client", "Project Number", "Calc Number", "By", "Chkd"}) EXPECT_NE(c.findText(t), nullptr) << t;
    EXPECT_FALSE(program.existing("Project")->visible());
}

TEST(Sheet, TabLeftOfPositionMovesDownOneLine)
{
    RecordingCanvas c;
    Sheet s(c);
    s.font("Arial", 9);
    s.at(0, 1000).tab(60).text("a long text that ends far right");
    // The text ending at column 60 leaves x past column 5, so the tab wraps and "next" lands one
    // line height lower.
    s.tab(5).text("next");  // column 5 lies left of the position: next line
    const auto* next = c.findText("next");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->y1, 1000 + c.lineHeight());
    // A statement that keeps its position: the next row set at its own y but
    // starting left of the position lands one line lower.
    s.at(1250).tab(5).text("row");
    EXPECT_EQ(c.findText("row")->y1, 1250 + c.lineHeight());
}

TEST(Sheet, ZonesAndNumbers)
{
    RecordingCanvas c;
    Sheet s(c);
    // A print zone is 14 average character widths; "ab" is shorter than that, so zone() places
    // "cd" at the first zone.
    const double zone = 14 * c.averageCharWidth();
    s.at(0, 0).text("ab").zone().text("cd");
    EXPECT_DOUBLE_EQ(c.findText("cd")->x1, zone);
    s.newLine();
    s.number(-2.5).number(3);
    EXPECT_NE(c.findText("-2.5"), nullptr);
    // Positive numbers carry a leading space, while negatives start with their sign.
    EXPECT_NE(c.findText(" 3"), nullptr);
}
