// The settling-constant dialog (Constant) and the retention-time dialog
// (Retention): their tables, their Calculate, and the hand-back into both
// liquid-liquid forms.
#include <gtest/gtest.h>

#include <string>

#include "separator/tests/drive.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"

using septest::drive;
using septest::Outcome;

TEST(ConstantDialog, OptionsFillDropletSizeAndConstant)
{
    struct Row {
        const char* option;
        const char* droplet;
        const char* constant;
    } rows[] = {
        {"Option1", "200", "1880"},
        {"Option2", "150", "1060"},
        {"Option3", "100", "470"},
        {"Option4", "60", "170"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.option);
        // A typed value is replaced too.
        const Outcome r = drive("click MDIForm1.CTwoPhLiqLiq\nclick Form6.Command2\nConstant.valueConstant=99\n"
                                "click Constant." +
                                std::string(row.option) + "\n");
        // Each option overwrites both boxes, even though a constant was typed first, and choosing
        // an option writes nothing to Form6.
        EXPECT_EQ(r["Constant.dropletSize"], row.droplet);
        EXPECT_EQ(r["Constant.valueConstant"], row.constant);
        EXPECT_EQ(r["Form6.valueConstant"], "");  // nothing handed back before OK
    }
}

// OK (Command1) writes the dialog's constant into Form6 and Form8 with at most one decimal.
// 1234.56 becomes 1234.6, "12abc" keeps its leading 12, and an empty box gives 0.
TEST(ConstantDialog, OkHandsBackToBothFormsWithOneDecimal)
{
    struct Case {
        const char* what;
        const char* steps;
        const char* handed;
    } cases[] = {
        {"table value", "click Constant.Option4\n", "170"},
        {"typed value rounded to one decimal", "click Constant.Option1\nConstant.valueConstant=1234.56\n", "1234.6"},
        {"nothing chosen", "", "0"},
        {"text with a leading number", "Constant.valueConstant=12abc\n", "12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Opened from Form6; Form8 was never opened and is created hidden.
        const Outcome r = drive(std::string("click MDIForm1.CTwoPhLiqLiq\nclick Form6.Command2\n") + c.steps +
                                "click Constant.Command1\n");
        // Form8 receives the same text as Form6, so the hand-back does not depend on which form
        // opened the dialog.
        EXPECT_EQ(r["Form6.valueConstant"], c.handed);
        EXPECT_EQ(r["Form8.valueConstant"], c.handed);
    }
}

// Drives the program directly instead of through drive() so that visibility and text can be
// checked between steps. Opened from the vertical form (Form8), Option3 followed by OK also writes
// 470 into Form6, which has never been shown.
TEST(ConstantDialog, HandBackReachesAnUnopenedFormAndCancelWritesNothing)
{
    shell::ScriptUi ui;
    auto program = makeSeparatorProgram(ui);
    program->start();
    program->form("MDIForm1").click("CLiqLiqVertical");
    program->form("Form8").click("Command2");
    shell::Form& dialog = program->form("Constant");
    EXPECT_TRUE(dialog.visible());
    dialog.click("Option3");
    dialog.click("Command1");
    EXPECT_FALSE(dialog.visible());
    EXPECT_FALSE(program->form("Form6").visible());
    EXPECT_EQ(program->form("Form6").text("valueConstant"), "470");
    EXPECT_EQ(program->form("Form8").text("valueConstant"), "470");

    // Cancel after another choice: both forms keep 470; the dialog keeps its choice.
    program->form("Form8").click("Command2");
    dialog.click("Option2");
    dialog.click("Command2");
    EXPECT_FALSE(dialog.visible());
    EXPECT_TRUE(program->form("MDIForm1").visible());
    EXPECT_EQ(program->form("Form6").text("valueConstant"), "470");
    EXPECT_EQ(program->form("Form8").text("valueConstant"), "470");
    // After reopening, the dialog still has Option2 checked with 150 and 1060 filled in. Cancel
    // only hides the dialog and does not reset it.
    program->form("Form8").click("Command2");
    EXPECT_TRUE(dialog.checked("Option2"));
    EXPECT_EQ(dialog.text("dropletSize"), "150");
    EXPECT_EQ(dialog.text("valueConstant"), "1060");

    // Opening Form6 later shows the handed-back value.
    program->form("MDIForm1").click("CTwoPhLiqLiq");
    EXPECT_TRUE(program->form("Form6").visible());
    EXPECT_EQ(program->form("Form6").text("valueConstant"), "470");
}

// Calculate (Command3) fills in the retention time and interface flow for the chosen option. With
// no option set it gives 60 and 0. Only Option5 and Option6 give a nonzero flow: 100 in SI, and
// 328 (100 m/day in feet) when the opening form uses English units.
TEST(RetentionDialog, CalculateByService)
{
    struct Case {
        const char* option;  // "" : none set
        bool english;        // unit of the opening form
        const char* time;
        const char* flow;
    } cases[] = {
        {"", false, "60", "0"},
        {"Option1", false, "4", "0"},
        {"Option2", false, "7.5", "0"},
        {"Option3", false, "15", "0"},
        {"Option4", false, "25", "0"},
        {"Option5", false, "40", "100"},
        {"Option5", true, "40", "328"},
        {"Option6", false, "25", "100"},
        {"Option6", true, "25", "328"},
        {"Option7", true, "7.5", "0"},
        {"Option8", false, "15", "0"},
        {"Option9", false, "25", "0"},
        {"Option10", false, "37.5", "0"},
        {"Option11", false, "60", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.option) + (c.english ? " English" : " SI"));
        // The unit is switched on Form8 before Command1 opens the dialog, so the dialog takes the
        // unit system of the form that opened it.
        std::string s = "click MDIForm1.CLiqLiqVertical\n";
        if (c.english) s += "click Form8.CEngUnit\n";
        s += "click Form8.Command1\n";
        if (*c.option) s += std::string("click Retention.") + c.option + "\n";
        s += "click Retention.Command3\n";
        const Outcome r = drive(s);
        EXPECT_EQ(r["Retention.retentionTime"], c.time);
        EXPECT_EQ(r["Retention.interfaceFlow"], c.flow);
        // Calculate changes only the dialog. The forms get values only on OK.
        EXPECT_EQ(r["Form8.retentionTime"], "");  // nothing handed back before OK
    }
}

TEST(RetentionDialog, OkHandsBothValuesToBothForms)
{
    // Opened from Form6 in SI, glycol: 40 and 100 land in Form6 and in Form8, whose
    // captions show English units.
    Outcome r = drive(
        "click MDIForm1.CLiqLiqVertical\nclick Form8.CEngUnit\nclick MDIForm1.CTwoPhLiqLiq\n"
        "click Form6.Command1\nclick Retention.Option5\nclick Retention.Command3\nclick Retention.Command1\n");
    // Both forms get 40 and 100 unconverted, although Form8 was left in English units.
    for (const char* form : {"Form6", "Form8"}) {
        EXPECT_EQ(r[std::string(form) + ".retentionTime"], "40") << form;
        EXPECT_EQ(r[std::string(form) + ".interfaceFlow"], "100") << form;
    }
    // OK without Calculate at the first opening hands back "0" and "0".
    r = drive("click MDIForm1.CTwoPhLiqLiq\nForm6.retentionTime=5\nclick Form6.Command1\nclick Retention.Command1\n");
    // Calculate was never clicked, so the dialog's empty boxes hand back "0" and overwrite the 5
    // typed into Form6.
    for (const char* form : {"Form6", "Form8"}) {
        EXPECT_EQ(r[std::string(form) + ".retentionTime"], "0") << form;
        EXPECT_EQ(r[std::string(form) + ".interfaceFlow"], "0") << form;
    }
    // Typed values are rounded to one decimal.
    r = drive("click MDIForm1.CTwoPhLiqLiq\nclick Form6.Command1\nRetention.retentionTime=12.25\n"
              "Retention.interfaceFlow=99.96\nclick Retention.Command1\n");
    // 12.25 rounds to 12.3 and 99.96 rounds to 100, written without a trailing ".0".
    EXPECT_EQ(r["Form6.retentionTime"], "12.3");
    EXPECT_EQ(r["Form8.interfaceFlow"], "100");
}

// Cancel after Calculate leaves Form6's boxes empty. After Form6 switches to English units and
// reopens the dialog, Label3 changes from m/day to ft/day, but the flow stays 100 until Calculate
// recomputes it as 328.
TEST(RetentionDialog, UnitCaptionChangesOnlyWhenReopenedAndCancelWritesNothing)
{
    shell::ScriptUi ui;
    auto program = makeSeparatorProgram(ui);
    program->start();
    program->form("MDIForm1").click("CTwoPhLiqLiq");
    shell::Form& f6 = program->form("Form6");
    f6.click("Command1");
    shell::Form& dialog = program->form("Retention");
    EXPECT_EQ(dialog.text("Label3"), "m/day");
    dialog.click("Option6");
    dialog.click("Command3");
    EXPECT_EQ(dialog.text("interfaceFlow"), "100");
    dialog.click("Command2");  // Cancel
    EXPECT_FALSE(dialog.visible());
    EXPECT_EQ(f6.text("retentionTime"), "");
    EXPECT_EQ(f6.text("interfaceFlow"), "");

    // Reopened from English units: the caption changes, the value stays until Calculate.
    f6.click("CEngUnit");
    f6.click("Command1");
    EXPECT_EQ(dialog.text("Label3"), "ft/day");
    EXPECT_EQ(dialog.text("interfaceFlow"), "100");
    EXPECT_TRUE(dialog.checked("Option6"));
    dialog.click("Command3");
    EXPECT_EQ(dialog.text("interfaceFlow"), "328");
    dialog.click("Command1");
    EXPECT_EQ(f6.text("interfaceFlow"), "328");
    EXPECT_EQ(program->form("Form8").text("interfaceFlow"), "328");
    // OK hands 328 to Form8 as well, without making it visible.
    EXPECT_FALSE(program->form("Form8").visible());
}
