// The report pieces many forms share: the one-line title and the rows of a
// description and the texts of named controls at fixed columns.
#include <gtest/gtest.h>

#include "shell/core/program.h"
#include "shell/core/report.h"

using namespace shell;

namespace {

struct RowsFixture : ::testing::Test {
    ScriptUi ui;
    // Declared after ui because the program is built from it.
    Program program{"Sample", ui};
    RecordingCanvas canvas;
    // Every text the sheet prints is recorded by canvas, which at() reads back.
    Sheet sheet{canvas};
    Form* form = nullptr;
    void SetUp() override
    {
        program.define("F", [](Program& p) {
            FormSpec s{"F", "F"};
            s.controls = {label("unit", "kg/h", 0, 0, 100, 100), textBox("value", "12.5", 0, 0, 100, 100),
                          textBox("second", "3", 0, 0, 100, 100), textBox("empty", "", 0, 0, 100, 100)};
            return std::make_unique<Form>(p, std::move(s));
        });
        // Created afresh for each test, so every test starts from the spec's texts.
        form = &program.form("F");
    }
    // "text@column" of every text printed at height y, left to right.
    std::vector<std::string> at(double y)
    {
        std::vector<std::string> out;
        for (const auto* i : canvas.textsAt(y)) {
            // Turns x back into a 1-based column: x = 0 is column 1, and x = 14 average widths is
            // column 15, rounded half up.
            const double column = i->x1 / canvas.averageCharWidth() + 1;
            out.push_back(i->text + "@" + std::to_string(static_cast<int>(column + 0.5)));
        }
        return out;
    }
    using Texts = std::vector<std::string>;
};

}  // namespace

TEST_F(RowsFixture, TitleLineEndsItsLine)
{
    sheet.at(0, 300);
    titleLine(45, "DESIGN OF A VESSEL")(sheet);
    EXPECT_EQ(at(300), (Texts{"DESIGN OF A VESSEL@45"}));
    // Printing the title ends its line: x returns to 0 and y moves down one line height.
    EXPECT_EQ(sheet.x(), 0);
    EXPECT_DOUBLE_EQ(sheet.y(), 300 + canvas.lineHeight());
}

TEST_F(RowsFixture, NamedControlsAtTheirColumnsAndNullNamesLeaveGaps)
{
    const ReportRows row(sheet, *form);
    // The default columns put the description at 15, the unit at 60, the first value at 85 and the
    // second at 110.
    row(1000, "Mass flow", "unit", "value", "second");
    // A null name prints nothing in its column but leaves the later columns where they are.
    row(1250, "Valve type", nullptr, "value");
    row(1500, "Two values", nullptr, "value", "second");
    row(1750, "Heading only", nullptr, nullptr);
    // Empty texts leave gaps too: neither the blank description nor the empty box prints anything.
    row(2000, "", "unit", "empty");  // empty texts print nothing
    EXPECT_EQ(at(1000), (Texts{"Mass flow@15", "kg/h@60", "12.5@85", "3@110"}));
    EXPECT_EQ(at(1250), (Texts{"Valve type@15", "12.5@85"}));
    EXPECT_EQ(at(1500), (Texts{"Two values@15", "12.5@85", "3@110"}));
    EXPECT_EQ(at(1750), (Texts{"Heading only@15"}));
    EXPECT_EQ(at(2000), (Texts{"kg/h@60"}));
    EXPECT_EQ(sheet.x(), 0);  // every row ends its line
}

TEST_F(RowsFixture, OtherColumns)
{
    // Only the two value columns are moved; the description and unit columns keep their defaults.
    const ReportRows row(sheet, *form, {.value = 80, .value2 = 100});
    row(1000, "Inlet temperature", "unit", "value", "second");
    EXPECT_EQ(at(1000), (Texts{"Inlet temperature@15", "kg/h@60", "12.5@80", "3@100"}));
}
