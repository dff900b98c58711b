// The pressure column that follows Inpress and Outpress as they are typed.
#include <gtest/gtest.h>

#include "shell/core/numtext.h"
#include "shell/core/ui.h"
#include "test_util.h"

using joule_thomson::pressName;
using joule_thomson::tempName;
using joule_thomson::testing::runDriver;

namespace {

// A row index and the exact text its Press box must show.
struct Expect {
    int row;
    const char* text;
};

}  // namespace

TEST(VentrixPressureSteps, RefillCases)
{
    // Each script holds edits only, no click, so the rows checked come from the refill that typing
    // runs.
    struct Case {
        const char* name;
        const char* script;
        // In "rising column" the step is (100 - 200)/49 = -2.0408, so Press(1) = 201.3 + 2.0408 =
        // 203.34 shows "203.3"; "below vacuum" gives -200 + 101.3 = -98.7; "fractional inlet"
        // gives 0.04 + 101.3 = 101.34, shown as "101.3" on every row.
        std::vector<Expect> rows;
    } const cases[] = {
        // step = 5000/49 = 102.0408163...; Press(1) = 5101.3 - 102.0408163 = 4999.2591837 -> "4999.3";
        // Press(7) = 5101.3 - 7*102.0408163 = 4387.0142857 -> "4387".
        {"worked example",
         "Form1.Inpress=5000\n",
         {{0, "5101.3"}, {1, "4999.3"}, {2, "4897.2"}, {7, "4387"}, {48, "203.3"}, {49, "101.3"}}},
        {"rising column",
         "Form1.Inpress=100\nForm1.Outpress=200\n",
         {{0, "201.3"}, {1, "203.3"}, {2, "205.4"}, {49, "301.3"}}},
        {"equal pressures",
         "Form1.Inpress=700\nForm1.Outpress=700\n",
         {{0, "801.3"}, {25, "801.3"}, {49, "801.3"}}},
        {"outlet cleared",
         "Form1.Inpress=5000\nForm1.Outpress=\n",
         {{0, "5101.3"}, {1, "5101.3"}, {49, "5101.3"}}},
        {"outlet only a minus sign",
         "Form1.Inpress=5000\nForm1.Outpress=-\n",
         {{0, "5101.3"}, {30, "5101.3"}, {49, "5101.3"}}},
        {"outlet typed again",
         "Form1.Inpress=5000\nForm1.Outpress=\nForm1.Outpress=1000\n",
         {{0, "5101.3"}, {1, "5019.7"}, {49, "1101.3"}}},
        {"inlet cleared after a fill",
         "Form1.Inpress=5000\nForm1.Inpress=\n",
         {{0, "5101.3"}, {1, "5101.3"}, {49, "5101.3"}}},
        {"outlet first, inlet empty",
         "Form1.Outpress=100\nForm1.Outpress=1000\n",
         {{0, "0"}, {1, "0"}, {49, "0"}}},
        {"below vacuum",
         "Form1.Inpress=-200\nForm1.Outpress=-300\n",
         {{0, "-98.7"}, {49, "-198.7"}}},
        {"fractional inlet",
         "Form1.Inpress=0.04\n",
         {{0, "101.3"}, {49, "101.3"}}},
    };
    // With the inlet still empty, typing the outlet twice is expected to leave "0" on every row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = runDriver(c.script);
        for (const auto& e : c.rows) EXPECT_EQ(run["Form1." + pressName(e.row)], e.text) << e.row;
    }
}

// An empty script types nothing: Outpress's start text "0" fills no rows, so both columns stay
// empty.
TEST(VentrixPressureSteps, StartTextsRunNoRefill)
{
    const auto run = runDriver("");
    EXPECT_EQ(run["Form1.Outpress"], "0");
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(run["Form1." + pressName(i)], "") << i;
        EXPECT_EQ(run["Form1." + tempName(i)], "") << i;
    }
}

TEST(VentrixPressureSteps, EveryKeystrokeRefillsAndIntempRefillsNothing)
{
    shell::ScriptUi ui;
    auto program = makeVentrixProgram(ui);
    program->start();
    shell::Form& f = program->form("Form1");
    // Each intermediate text of a typed inlet refills the column: Press(0) follows pin + 101.3
    // while Press(49) stays at the outlet's 0 + 101.3.
    for (const char* typed : {"5", "50", "500", "5000"}) {
        f.type("Inpress", typed);
        const double pin = std::stod(typed);
        EXPECT_EQ(f.text("Press(0)"), shell::formatResult(pin + 101.3, "0.0")) << typed;
        EXPECT_EQ(f.text("Press(49)"), "101.3") << typed;
    }
    // Typing Intemp fills no temperature rows and sets no note.
    f.type("Intemp", "25");
    for (int i = 0; i < 50; ++i) EXPECT_EQ(f.text(tempName(i)), "") << i;
    EXPECT_EQ(f.text("Label29"), "");
}
