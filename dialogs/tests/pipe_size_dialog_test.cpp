// The pipe-size dialog on a small host program: lists, lookup in both units,
// the mismatch message, OK and Cancel, and the options another program
// carries it with. Each program's own hand-back is tested with that program.
#include <gtest/gtest.h>

#include "dialogs/pipe_size_dialog.h"
#include "shell/core/numtext.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"

using namespace shell;

namespace {

// A main window, one form the dialog hands back into, and the dialog.
struct PipeSizeDialog : ::testing::Test {
    ScriptUi ui;
    // ui collects the messages the dialog shows, so tests can count mismatch messages.
    Program program{"Host", ui};
    std::vector<std::string> handedBack;  // the inside diameter at each OK
    void SetUp() override
    {
        // The main window is defined and shown first so OK and Cancel have a window to show again.
        program.define("MDIForm1", [](Program& pr) {
            return std::make_unique<Form>(pr, FormSpec{"MDIForm1", "Main", WindowKind::Main});
        });
        // The hand-back records the dialog's pipeId text at each OK.
        program.define("Diameter", [this](Program& pr) {
            return dialogs::makePipeSizeDialog(pr, [this](Form& d) { handedBack.push_back(d.text("pipeId")); });
        });
        program.show("MDIForm1");
    }
    Form& form(const char* name) { return program.form(name); }
    // A form not yet made counts as not visible, as does a hidden one.
    bool visible(const char* name)
    {
        Form* f = program.existing(name);
        return f && f->visible();
    }
    // Opens the dialog as an opener does, picks and calculates.
    Form& lookUp(const char* size, const char* schedule, bool inches = false)
    {
        dialogs::openPipeSizeDialog(program, inches);
        Form& d = form("Diameter");
        // The combo texts are set directly; calculatePipeSize reads only the text, so a value need
        // not be one of the items.
        d.setText("Combo1", size);
        d.setText("Combo2", schedule);
        d.click("Command1");
        return d;
    }
};

}  // namespace

// After opening with no pick, both lists hold their items but no text and no selected index, and
// the blank menu entry reads as empty.
TEST_F(PipeSizeDialog, LoadFillsTheTwoListsAndNothingElse)
{
    dialogs::openPipeSizeDialog(program, false);
    const Form& d = form("Diameter");
    EXPECT_EQ(d.caption(), "Pipe Diameter Calculation");
    EXPECT_EQ(d.spec().kind, WindowKind::Child);
    EXPECT_FALSE(d.spec().movable);
    const auto& schedules = d.control("Combo2").items;
    ASSERT_EQ(schedules.size(), 11u);
    EXPECT_EQ(schedules.front(), "Std");
    EXPECT_EQ(schedules.back(), "160");
    const auto& sizes = d.control("Combo1").items;
    ASSERT_EQ(sizes.size(), 31u);
    EXPECT_EQ(sizes.front(), "6mm(1/8in)");
    // The twelfth size checks the list order in the middle, not only at its ends.
    EXPECT_EQ(sizes[11], "90mm(3.5in)");
    EXPECT_EQ(sizes.back(), "1050mm(42in)");
    EXPECT_EQ(d.text("Combo1"), "");
    EXPECT_EQ(d.text("Combo2"), "");
    EXPECT_EQ(d.listIndex("Combo1"), -1);
    EXPECT_EQ(d.text("CUnit"), "");  // the one blank menu entry
}

// Each case reopens the dialog in its unit, so both captions follow it; results are compared as
// text, e.g. "21" for 20mm(3/4in) Std in millimetres.
TEST_F(PipeSizeDialog, LookupInMillimetresAndInches)
{
    struct Case {
        const char* size;
        const char* schedule;
        bool english;
        const char* od;
        const char* id;
    };
    const Case cases[] = {
        {"50mm(2in)", "40", false, "60.3", "52.5"},
        {"50mm(2in)", "40", true, "2.374", "2.066"},
        {"20mm(3/4in)", "Std", false, "26.7", "21"},
        {"65mm(2.5in)", "160", false, "73", "53.9"},
        {"90mm(3.5in)", "80", true, "4", "3.364"},
        {"400mm(16in)", "40", true, "16", "15"},
        {"15mm(1/2in)", "80", false, "21.3", "13.8"},
        {"15mm(1/2in)", "80", true, "0.839", "0.546"},
        {"800mm(32in)", "20", false, "813", "787.6"},
        {"800mm(32in)", "20", true, "32", "31"},
        {"300mm(12in)", "Std", false, "323.9", "304.8"},
        {"300mm(12in)", "40", true, "12.752", "11.94"},
    };
    for (const auto& c : cases) {
        const Form& d = lookUp(c.size, c.schedule, c.english);
        EXPECT_EQ(d.text("Label8"), c.english ? "in" : "mm");
        EXPECT_EQ(d.text("Label9"), c.english ? "in" : "mm");
        EXPECT_EQ(d.text("pipeOd"), c.od) << c.size << " " << c.schedule;
        EXPECT_EQ(d.text("pipeId"), c.id) << c.size << " " << c.schedule;
    }
    // No case triggers the mismatch message.
    EXPECT_TRUE(ui.messages.empty());
}

// The outside diameter is still written and the inside becomes "0"; schedule matching is
// case-sensitive, so "std" fails like the empty schedule.
TEST_F(PipeSizeDialog, ScheduleTheSizeDoesNotHave)
{
    struct Case {
        const char* size;
        const char* schedule;
        const char* od;
    };
    const Case cases[] = {
        {"550mm(22in)", "40", "559"},
        {"1050mm(42in)", "10", "1067"},
        {"6mm(1/8in)", "10", "10.3"},
        {"50mm(2in)", "std", "60.3"},  // other letter case
        {"50mm(2in)", "", "60.3"},     // empty schedule
    };
    for (const auto& c : cases) {
        Form& d = lookUp(c.size, c.schedule);
        EXPECT_EQ(d.text("pipeOd"), c.od) << c.size;
        EXPECT_EQ(d.text("pipeId"), "0") << c.size;
        ASSERT_FALSE(ui.messages.empty());
        EXPECT_EQ(ui.messages.back(), "The diameter & schedule do not match, please check the data");
    }
    // Exactly one message per case, none repeated or dropped.
    EXPECT_EQ(ui.messages.size(), std::size(cases));
}

// An unknown size returns before any box is touched, so the earlier 60.3 and 52.5 stay; a space, a
// missing millimetre part or capitals all make the size unknown.
TEST_F(PipeSizeDialog, UnknownSizeChangesNothing)
{
    Form& d = lookUp("50mm(2in)", "40");
    for (const char* size : {"", "50 mm(2in)", "(2in)", "50MM(2IN)"}) {
        d.setText("Combo1", size);
        d.setText("Combo2", "40");
        d.click("Command1");
        EXPECT_EQ(d.text("pipeOd"), "60.3");
        EXPECT_EQ(d.text("pipeId"), "52.5");
    }
    EXPECT_TRUE(ui.messages.empty());
}

// Label9 is ignored: with Label8 anything but "mm", 100mm(4in) Std gives 4.5 and 4.026, and with
// Label8 "mm" it gives 102.3 even though Label9 says "in".
TEST_F(PipeSizeDialog, Label8AloneChoosesTheUnit)
{
    Form& d = lookUp("100mm(4in)", "Std");
    for (const char* caption : {"MM", "", "in", "mm "}) {
        d.setText("Label8", caption);
        d.setText("Label9", "mm");
        d.click("Command1");
        EXPECT_EQ(d.text("pipeOd"), "4.5") << caption;
        EXPECT_EQ(d.text("pipeId"), "4.026") << caption;
    }
    d.setText("Label8", "mm");
    d.setText("Label9", "in");
    d.click("Command1");
    EXPECT_EQ(d.text("pipeId"), "102.3");
}

// Reopening changes only the captions, so pipeId keeps 52.5 under an "in" caption until Calculate
// runs again.
TEST_F(PipeSizeDialog, OpenerSetsBothCaptionsAndKeepsTheBoxes)
{
    Form& d = lookUp("50mm(2in)", "40");
    dialogs::openPipeSizeDialog(program, true);
    EXPECT_TRUE(visible("Diameter"));
    EXPECT_EQ(d.text("Label8"), "in");
    EXPECT_EQ(d.text("Label9"), "in");
    EXPECT_EQ(d.text("pipeId"), "52.5");  // still the millimetre value
    EXPECT_EQ(d.text("Combo1"), "50mm(2in)");
    dialogs::openPipeSizeDialog(program, false);
    EXPECT_EQ(d.text("Label8"), "mm");
    EXPECT_EQ(d.text("Label9"), "mm");
}

// The main window is hidden first so the test proves OK shows it again.
TEST_F(PipeSizeDialog, OkShowsTheMainWindowHandsBackThenHides)
{
    Form& d = lookUp("100mm(4in)", "40");
    program.hide("MDIForm1");
    d.click("ok");
    EXPECT_FALSE(visible("Diameter"));
    EXPECT_TRUE(visible("MDIForm1"));
    ASSERT_EQ(handedBack.size(), 1u);
    EXPECT_EQ(handedBack[0], "102.3");
    // After a mismatch OK still hands back, with the zero inside diameter.
    lookUp("550mm(22in)", "40").click("ok");
    ASSERT_EQ(handedBack.size(), 2u);
    EXPECT_EQ(handedBack[1], "0");
}

// Cancel hides without calling the hand-back; showing the dialog again finds the old result, since
// hiding does not clear the form.
TEST_F(PipeSizeDialog, CancelHandsBackNothing)
{
    Form& d = lookUp("50mm(2in)", "40");
    program.hide("MDIForm1");
    d.click("cancel");
    EXPECT_FALSE(visible("Diameter"));
    EXPECT_TRUE(visible("MDIForm1"));
    EXPECT_TRUE(handedBack.empty());
    program.show("Diameter");
    EXPECT_EQ(d.text("pipeId"), "52.5");
}

// Destroying the dialog drops its state; the next open builds a new form with empty boxes and the
// lists refilled on load.
TEST_F(PipeSizeDialog, CloseBoxDestroysAndTheNextOpenerStartsAfresh)
{
    lookUp("50mm(2in)", "40");
    program.destroy("Diameter");
    dialogs::openPipeSizeDialog(program, false);
    const Form& d = form("Diameter");
    EXPECT_EQ(d.text("pipeId"), "");
    EXPECT_EQ(d.text("Combo1"), "");
    EXPECT_EQ(d.control("Combo1").items.size(), 31u);
}

// Another program carries the dialog with its own OK step, its own Cancel
// name and window kind.
TEST(PipeSizeDialogReuse, OwnHandBackAndOptions)
{
    ScriptUi ui;
    Program p("Other", ui);
    p.define("MDIForm1", [](Program& pr) {
        return std::make_unique<Form>(pr, FormSpec{"MDIForm1", "Main", WindowKind::Main});
    });
    p.define("Target", [](Program& pr) {
        FormSpec s{"Target", "Target"};
        s.controls = {textBox("pipeDia", "", 0, 0, 100, 100)};
        return std::make_unique<Form>(pr, std::move(s));
    });
    // These options give a top-level movable window with a cancel button named "Cancel", so no
    // control "cancel" exists.
    dialogs::PipeSizeDialogOptions options;
    options.kind = WindowKind::TopLevel;
    options.movable = true;
    options.cancelName = "Cancel";
    int handBacks = 0;
    p.define("Diameter", [&](Program& pr) {
        return dialogs::makePipeSizeDialog(
            pr,
            [&](Form& d) {
                ++handBacks;
                EXPECT_TRUE(pr.form("MDIForm1").visible());  // the main window is shown first
                EXPECT_TRUE(d.visible());                    // and the dialog hidden after
                // Target's box gets the handed-back inside diameter after formatting; its final
                // text, 2.9 for 80mm(3in) schedule 80 in inches, is checked below.
                pr.form("Target").setText("pipeDia", formatResultText(d.text("pipeId"), "0.000"));
            },
            options);
    });
    dialogs::openPipeSizeDialog(p, true);
    Form& d = p.form("Diameter");
    EXPECT_EQ(d.spec().kind, WindowKind::TopLevel);
    EXPECT_TRUE(d.spec().movable);
    EXPECT_TRUE(d.has("Cancel"));
    EXPECT_FALSE(d.has("cancel"));
    EXPECT_EQ(d.text("Label8"), "in");
    d.setText("Combo1", "80mm(3in)");
    d.setText("Combo2", "80");
    d.click("Command1");
    d.click("ok");
    EXPECT_EQ(handBacks, 1);
    EXPECT_FALSE(d.visible());
    EXPECT_EQ(p.form("Target").text("pipeDia"), "2.9");
    // Cancel after OK does not call the hand-back again, so the count stays at 1.
    d.click("Cancel");
    EXPECT_EQ(handBacks, 1);
}
