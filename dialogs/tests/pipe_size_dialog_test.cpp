// The pipe-size dialog: lists, openers' presets, lookup in both units, the
// mismatch message, the hand-back into every line form, and its reuse with
// another program's OK step.
#include <gtest/gtest.h>

#include "hydraulics/hydraulics_program.h"
#include "hydraulics/pipe_size_dialog.h"
#include "hydraulics/tests/run_script.h"
#include "shell/core/numtext.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"

using namespace shell;
using hydraulics::testing::runDriver;

namespace {

struct Dialog : ::testing::Test {
    ScriptUi ui;
    std::unique_ptr<Program> program = makeHydraulicsProgram(ui);
    void SetUp() override { program->start(); }
    Form& form(const char* name) { return program->form(name); }
    bool visible(const char* name)
    {
        Form* f = program->existing(name);
        return f && f->visible();
    }
    // Opens the dialog from the liquid-line form, picks and calculates.
    Form& lookUp(const char* size, const char* schedule, bool english = false)
    {
        form("MDIForm1").click("CLiquid");
        if (english) form("Form2").click("CEngUnit");
        form("Form2").click("dia");
        Form& d = form("Diameter");
        d.setText("Combo1", size);
        d.setText("Combo2", schedule);
        d.click("Command1");
        return d;
    }
};

}  // namespace

TEST_F(Dialog, LoadFillsTheTwoListsAndNothingElse)
{
    form("MDIForm1").click("CLiquid");
    form("Form2").click("dia");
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
    EXPECT_EQ(sizes[11], "90mm(3.5in)");
    EXPECT_EQ(sizes.back(), "1050mm(42in)");
    EXPECT_EQ(d.text("Combo1"), "");
    EXPECT_EQ(d.text("Combo2"), "");
    EXPECT_EQ(d.listIndex("Combo1"), -1);
    EXPECT_EQ(d.text("CUnit"), "");  // the one blank menu entry
}

TEST_F(Dialog, LookupInMillimetresAndInches)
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
        const auto out = runDriver(std::string("click MDIForm1.CLiquid\n") + (c.english ? "click Form2.CEngUnit\n" : "") +
                                   "click Form2.dia\nDiameter.Combo1=" + c.size + "\nDiameter.Combo2=" + c.schedule +
                                   "\nclick Diameter.Command1\n");
        EXPECT_EQ(out["Diameter.Label8"], c.english ? "in" : "mm");
        EXPECT_EQ(out["Diameter.Label9"], c.english ? "in" : "mm");
        EXPECT_EQ(out["Diameter.pipeOd"], c.od) << c.size << " " << c.schedule;
        EXPECT_EQ(out["Diameter.pipeId"], c.id) << c.size << " " << c.schedule;
        EXPECT_TRUE(out.messages.empty());
    }
}

TEST_F(Dialog, ScheduleTheSizeDoesNotHave)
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
    EXPECT_EQ(ui.messages.size(), std::size(cases));
}

TEST_F(Dialog, UnknownSizeChangesNothing)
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

TEST_F(Dialog, Label8AloneChoosesTheUnit)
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

TEST_F(Dialog, OpenersPresetTheUnitCaptions)
{
    // The line forms give "in" only for exactly "lb/h"; the heat-transfer
    // dialog gives "mm" only for exactly "mm".
    form("MDIForm1").click("CLiquid");
    Form& d = form("Diameter");
    form("Form2").setText("Label14", "LB/H");
    form("Form2").click("dia");
    EXPECT_EQ(d.text("Label8"), "mm");
    form("Form2").click("CEngUnit");
    form("Form2").click("dia");
    EXPECT_EQ(d.text("Label8"), "in");
    EXPECT_EQ(d.text("Label9"), "in");
    form("MDIForm1").click("CForward");
    form("Form3").click("dia");
    EXPECT_EQ(d.text("Label8"), "mm");
    form("Form3").click("CEngUnit");
    form("Form3").click("dia");
    EXPECT_EQ(d.text("Label8"), "in");
    form("MDIForm1").click("CBeggs");
    form("Form4").click("dia");
    EXPECT_EQ(d.text("Label9"), "mm");
    Form& h = form("Heattransfer");
    h.setText("Label15", "MM");
    h.click("dia");
    EXPECT_EQ(d.text("Label8"), "in");
    h.setText("Label15", "mm");
    h.click("dia");
    EXPECT_EQ(d.text("Label8"), "mm");
    EXPECT_TRUE(visible("Diameter"));
}

TEST_F(Dialog, ReopeningKeepsBoxesAndSetsOnlyTheCaptions)
{
    Form& d = lookUp("50mm(2in)", "40");
    form("MDIForm1").click("CForward");
    form("Form3").click("CEngUnit");
    form("Form3").click("dia");
    EXPECT_EQ(d.text("Label8"), "in");
    EXPECT_EQ(d.text("pipeId"), "52.5");  // still the millimetre value
    EXPECT_EQ(d.text("Combo1"), "50mm(2in)");
    d.click("ok");
    EXPECT_EQ(form("Form2").text("pipeId"), "52.5");
    EXPECT_EQ(form("Form3").text("pipeId"), "52.5");
}

TEST_F(Dialog, OkHandsBackIntoEveryLineFormAndHides)
{
    Form& d = lookUp("100mm(4in)", "40");
    EXPECT_EQ(program->existing("Form3"), nullptr);
    d.click("ok");
    EXPECT_FALSE(visible("Diameter"));
    EXPECT_TRUE(visible("MDIForm1"));
    for (const char* target : {"Form2", "Form3", "Form4", "Heattransfer"})
        EXPECT_EQ(form(target).text("pipeId"), "102.3") << target;
    EXPECT_EQ(form("Heattransfer").text("pipeOd"), "114.3");
    // Forms not opened before are created hidden.
    EXPECT_FALSE(visible("Form3"));
    EXPECT_FALSE(visible("Form4"));
    EXPECT_FALSE(visible("Heattransfer"));
}

TEST_F(Dialog, OkFormatsToThreeDecimals)
{
    struct Case {
        const char* id;
        const char* od;
        const char* handedId;
        const char* handedOd;
    };
    const Case cases[] = {
        {"", "", "0", "0"},             // never calculated
        {"5.50", "114.3", "5.5", "114.3"},
        {"12.34567", "7.0004", "12.346", "7"},
        {"12 abc", "abc", "12", "0"},
        {"0.0004", "-0.0004", "0", "0"},
    };
    form("MDIForm1").click("CLiquid");
    form("Form2").click("dia");
    Form& d = form("Diameter");
    for (const auto& c : cases) {
        d.setText("pipeId", c.id);
        d.setText("pipeOd", c.od);
        d.click("ok");
        for (const char* target : {"Form2", "Form3", "Form4", "Heattransfer"})
            EXPECT_EQ(form(target).text("pipeId"), c.handedId) << c.id;
        EXPECT_EQ(form("Heattransfer").text("pipeOd"), c.handedOd) << c.od;
    }
}

TEST_F(Dialog, AfterMismatchOkWritesZeroAndTheOutsideDiameter)
{
    Form& d = lookUp("550mm(22in)", "40");
    d.click("ok");
    EXPECT_EQ(form("Form2").text("pipeId"), "0");
    EXPECT_EQ(form("Heattransfer").text("pipeOd"), "559");
}

TEST_F(Dialog, CancelWritesNothing)
{
    form("MDIForm1").click("CLiquid");
    form("Form2").setText("pipeId", "77");
    Form& d = lookUp("50mm(2in)", "40");
    d.click("cancel");
    EXPECT_FALSE(visible("Diameter"));
    EXPECT_TRUE(visible("MDIForm1"));
    EXPECT_EQ(form("Form2").text("pipeId"), "77");
    EXPECT_EQ(program->existing("Form3"), nullptr);
    program->show("Diameter");
    EXPECT_EQ(d.text("pipeId"), "52.5");
}

TEST_F(Dialog, CloseBoxDestroysAndTheNextOpenerStartsAfresh)
{
    lookUp("50mm(2in)", "40");
    program->destroy("Diameter");
    form("Form2").click("dia");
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
    hydraulics::PipeSizeDialogOptions options;
    options.kind = WindowKind::TopLevel;
    options.movable = true;
    options.cancelName = "Cancel";
    int handBacks = 0;
    p.define("Diameter", [&](Program& pr) {
        return hydraulics::makePipeSizeDialog(
            pr,
            [&](Form& d) {
                ++handBacks;
                EXPECT_TRUE(pr.form("MDIForm1").visible());  // the main window is shown first
                EXPECT_TRUE(d.visible());                    // and the dialog hidden after
                pr.form("Target").setText("pipeDia", formatResultText(d.text("pipeId"), "0.000"));
            },
            options);
    });
    hydraulics::openPipeSizeDialog(p, true);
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
    d.click("Cancel");
    EXPECT_EQ(handBacks, 1);
}
