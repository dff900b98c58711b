// The two superheat correction tables: captions, cell names and places,
// the factors of API 520 Table 9, the rules, and OK.
#include <gtest/gtest.h>

#include <string>

#include "relief_valve/forms.h"
#include "shell/core/program.h"

using namespace shell;

namespace {

// Starts the full program and opens Form7. open() clicks one of Form7's buttons and returns the
// table window named with it.
struct Tables : ::testing::Test {
    ScriptUi ui;
    std::unique_ptr<Program> program = makeQuenridProgram(ui);
    void SetUp() override
    {
        program->start();
        program->form("MDIForm1").click("CSteam");
    }
    Form& open(const char* button, const char* name)
    {
        program->form("Form7").click(button);
        return program->form(name);
    }
};

// Cell and caption names are Label plus a number.
std::string cell(int n) { return "Label" + std::to_string(n); }

}  // namespace

// Both windows share the caption, the child kind, the OK text and its left edge at 10320. The rows
// give what differs between them, including which labels carry the title and the two headings.
TEST_F(Tables, WindowsAndHeadings)
{
    struct Case {
        const char* button;
        const char* form;
        int width, height, left, top, okWidth;
        const char* titleLabel;
        const char* title;
        double titlePoints;
        const char* setHeading;
        const char* tempHeading;
    } const cases[] = {
        {"Command1", "Form4", 11400, 7935, 45, 615, 855, "Label25", "Super Heat Correction Factors - Table 9, API 520",
         9.75, "Label1", "Label2"},
        {"Command2", "Form8", 11370, 6255, 45, 435, 735, "Label1", "Superheat Correction Factors - Table 9, API 520",
         8.25, "Label7", "Label19"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        Form& t = open(c.button, c.form);
        EXPECT_TRUE(t.visible());
        EXPECT_EQ(t.caption(), "Superheat Correction Factors - Rev C");
        EXPECT_EQ(t.spec().kind, WindowKind::Child);
        EXPECT_EQ(t.spec().width, c.width);
        EXPECT_EQ(t.spec().height, c.height);
        EXPECT_EQ(t.spec().left, c.left);
        EXPECT_EQ(t.spec().top, c.top);
        EXPECT_EQ(t.text("Command1"), "OK");
        EXPECT_EQ(t.control("Command1").spec.left, 10320);
        EXPECT_EQ(t.control("Command1").spec.width, c.okWidth);
        const Control& title = t.control(c.titleLabel);
        EXPECT_EQ(title.text, c.title);
        EXPECT_TRUE(title.spec.bold);
        EXPECT_EQ(title.spec.fontSize, c.titlePoints);
        EXPECT_EQ(title.spec.width, 9735);
        EXPECT_EQ(t.text(c.setHeading), "Set Pressure psig (kPag)");
        EXPECT_EQ(t.text(c.tempHeading), "Temperature, \u00b0F (\u00b0C)");
        EXPECT_EQ(t.control(c.tempHeading).spec.width, 9375);
    }
}

// Label25 is this window's title, so the set-pressure captions skip from Label24 to Label26.
TEST_F(Tables, LowPressureTable)
{
    Form& t = open("Command1", "Form4");
    // Temperature captions Label3 to Label12 at y 1080.
    EXPECT_EQ(t.text("Label3"), "300 (149)");
    EXPECT_EQ(t.text("Label12"), "1200 (649)");
    // Captions step 960 across from 1680, so the tenth is at 1680 + 9 x 960 = 10320.
    EXPECT_EQ(t.control("Label12").spec.left, 1680 + 9 * 960);
    EXPECT_EQ(t.control("Label12").spec.top, 1080);
    // Set pressures Label13..Label24, then Label26..Label30.
    EXPECT_EQ(t.text("Label13"), "15 (103)");
    EXPECT_EQ(t.text("Label24"), "220 (1516)");
    EXPECT_EQ(t.text("Label26"), "240 (1654)");
    EXPECT_EQ(t.text("Label30"), "350 (2413)");
    EXPECT_EQ(t.control("Label30").spec.top, 7200);
    EXPECT_EQ(t.control("Label30").spec.left, 360);
    EXPECT_EQ(t.control("Label30").spec.width, 975);
    // Value label of row r, column c: 42 + 10 (r - 1) + (c - 1).
    struct Cell {
        int row, col;
        const char* value;
    } const cells[] = {
        {1, 1, "1.00"},  {1, 2, "0.98"},  {1, 6, "0.80"},  {1, 10, "0.70"}, {3, 6, "0.81"},  {4, 8, "0.75"},
        {6, 3, "0.94"},  {8, 5, "0.85"},  {11, 3, "0.95"}, {13, 1, "---"},  {13, 2, "1.00"}, {15, 3, "0.96"},
        {17, 1, "---"},  {17, 5, "0.86"}, {17, 6, "0.82"}, {17, 10, "0.70"},
    };
    for (const auto& c : cells) {
        const std::string name = cell(42 + 10 * (c.row - 1) + (c.col - 1));
        SCOPED_TRACE(name);
        EXPECT_EQ(t.text(name), c.value);
        EXPECT_EQ(t.control(name).spec.left, 1680 + 960 * (c.col - 1));
        // Row 17 sits at 1440 + 16 x 360 = 7200, the top of its caption Label30.
        EXPECT_EQ(t.control(name).spec.top, 1440 + 360 * (c.row - 1));
        EXPECT_EQ(t.control(name).spec.width, 855);
        EXPECT_EQ(t.control(name).spec.align, Align::Center);
    }
    // Label212 must be absent, so there is no eighteenth row. Label31 checks the number just after
    // the last caption.
    EXPECT_TRUE(t.has("Label211"));
    EXPECT_FALSE(t.has("Label212"));
    EXPECT_FALSE(t.has("Label31"));
}

// Temperature captions are Label2 to Label5 and Label20 to Label25. Set pressures are Label6 and
// Label8 to Label18, around the Label7 heading, which gives twelve rows. Values start at Label26.
TEST_F(Tables, HighPressureTable)
{
    Form& t = open("Command2", "Form8");
    EXPECT_EQ(t.text("Label2"), "300 (149)");
    EXPECT_EQ(t.text("Label5"), "600 (316)");
    EXPECT_EQ(t.text("Label20"), "700 (371)");
    EXPECT_EQ(t.text("Label25"), "1200 (649)");
    EXPECT_EQ(t.control("Label25").spec.top, 1200);
    EXPECT_EQ(t.text("Label6"), "350 (2413)");
    EXPECT_EQ(t.text("Label8"), "400 (2757)");
    EXPECT_EQ(t.text("Label18"), "3000 (20679)");
    EXPECT_EQ(t.control("Label18").spec.top, 5520);
    EXPECT_EQ(t.control("Label18").spec.left, 240);
    struct Cell {
        int row, col;
        const char* value;
    } const cells[] = {
        {1, 1, "---"},  {1, 2, "1.00"},  {3, 9, "0.73"},  {5, 2, "---"},  {5, 3, "1.00"},  {6, 7, "0.78"},
        {6, 10, "0.71"}, {8, 3, "---"},  {8, 4, "1.00"},  {10, 10, "0.69"}, {11, 10, "0.66"}, {12, 4, "---"},
        {12, 5, "1.00"}, {12, 10, "0.62"},
    };
    for (const auto& c : cells) {
        // Row 12, column 10 is 26 + 110 + 9 = Label145, the last value. Row 12 sits at 1560 + 11 x
        // 360 = 5520, the top of its caption Label18.
        const std::string name = cell(26 + 10 * (c.row - 1) + (c.col - 1));
        SCOPED_TRACE(name);
        EXPECT_EQ(t.text(name), c.value);
        EXPECT_EQ(t.control(name).spec.left, 1560 + 960 * (c.col - 1));
        EXPECT_EQ(t.control(name).spec.top, 1560 + 360 * (c.row - 1));
    }
    EXPECT_TRUE(t.has("Label145"));
    EXPECT_FALSE(t.has("Label146"));
    // The 350 psig row stands in both windows with the same factors.
    Form& low = open("Command1", "Form4");
    // Form8's first row, Label26 to Label35, is checked against Form4's row 17, Label202 to
    // Label211.
    for (int col = 0; col < 10; ++col) EXPECT_EQ(t.text(cell(26 + col)), low.text(cell(42 + 160 + col))) << col;
}

// Each window has a Shape1 frame and a counted set of lines. Among them must be the split, from y
// 600 down to the bottom, and the heading rule, from the split to the right edge.
TEST_F(Tables, Rules)
{
    struct Case {
        const char* button;
        const char* form;
        int right, bottom, split, headingRule;
        size_t lines;
    } const cases[] = {
        // Form4: split, heading rule, caption rule, 16 row rules, 9 column rules.
        {"Command1", "Form4", 11280, 7560, 1560, 960, 1 + 1 + 1 + 16 + 9},
        // Form8: split, heading rule, 12 row rules, 9 column rules.
        {"Command2", "Form8", 11160, 5880, 1440, 1080, 1 + 1 + 12 + 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        Form& t = open(c.button, c.form);
        const ControlSpec& frame = t.control("Shape1").spec;
        EXPECT_EQ(frame.left, 120);
        EXPECT_EQ(frame.top, 600);
        EXPECT_EQ(frame.left + frame.width, c.right);
        EXPECT_EQ(frame.top + frame.height, c.bottom);
        EXPECT_EQ(frame.borderWidth, 3);
        size_t lines = 0;
        bool split = false, heading = false;
        for (const Control& ctl : t.controls()) {
            if (ctl.kind() != Kind::Line) continue;
            ++lines;
            const ControlSpec& l = ctl.spec;  // x1, y1, x2, y2
            // The |= means any one line with the right ends is enough.
            split |= l.left == c.split && l.top == 600 && l.width == c.split && l.height == c.bottom;
            heading |= l.left == c.split && l.top == c.headingRule && l.width == c.right && l.height == c.headingRule;
        }
        // That is 28 lines for Form4 and 23 for Form8.
        EXPECT_EQ(lines, c.lines);
        EXPECT_TRUE(split);
        EXPECT_TRUE(heading);
    }
}

// supcorr is set first so the test can show that OK hands nothing back to Form7.
TEST_F(Tables, OkHidesOnlyItsOwnTable)
{
    Form& steam = program->form("Form7");
    steam.setText("supcorr", "0.88");
    Form& low = open("Command1", "Form4");
    Form& high = open("Command2", "Form8");
    program->hide("MDIForm1");  // to see that OK does not bring it forward
    low.click("Command1");
    EXPECT_FALSE(low.visible());
    EXPECT_TRUE(high.visible());
    EXPECT_TRUE(steam.visible());
    EXPECT_FALSE(program->form("MDIForm1").visible());
    EXPECT_EQ(steam.text("supcorr"), "0.88");
    // Shown again: the same window, no second copy.
    Form& again = open("Command1", "Form4");
    EXPECT_EQ(&again, &low);
    EXPECT_TRUE(low.visible());
    high.click("Command1");
    EXPECT_FALSE(high.visible());
    EXPECT_TRUE(low.visible());
}
