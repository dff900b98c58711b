// The hydraulics program's pipe-size dialog: what each opener presets, and
// OK's hand-back into every line form and the heat-transfer dialog.
#include <gtest/gtest.h>

#include "hydraulics/hydraulics_program.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"

using namespace shell;

namespace {

// Same fixture as the navigation tests, plus lookUp, which drives the pipe-size dialog from the
// liquid-line form.
struct HydraulicsPipeSize : ::testing::Test {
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

TEST_F(HydraulicsPipeSize, OpenersPresetTheUnitCaptions)
{
    // The line forms give "in" only for exactly "lb/h"; the heat-transfer
    // dialog gives "mm" only for exactly "mm".
    form("MDIForm1").click("CLiquid");
    Form& d = form("Diameter");
    // "LB/H" differs from "lb/h" only in case, and the dialog still shows mm, so the match is
    // case-sensitive.
    form("Form2").setText("Label14", "LB/H");
    form("Form2").click("dia");
    EXPECT_EQ(d.text("Label8"), "mm");
    form("Form2").click("CEngUnit");
    form("Form2").click("dia");
    EXPECT_EQ(d.text("Label8"), "in");
    EXPECT_EQ(d.text("Label9"), "in");
    form("MDIForm1").click("CForward");
    form("Form3").click("dia");
    // Form3 is freshly opened in SI, so its opener sets mm again even though the previous opener
    // left the caption at in.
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
    // "MM" fails the exact match, so the heat-transfer opener falls back to in.
    EXPECT_EQ(d.text("Label8"), "in");
    h.setText("Label15", "mm");
    h.click("dia");
    EXPECT_EQ(d.text("Label8"), "mm");
    EXPECT_TRUE(visible("Diameter"));
}

TEST_F(HydraulicsPipeSize, ReopeningKeepsBoxesAndSetsOnlyTheCaptions)
{
    // Size 50mm(2in) with schedule 40 calculates an inside diameter of 52.5.
    Form& d = lookUp("50mm(2in)", "40");
    form("MDIForm1").click("CForward");
    form("Form3").click("CEngUnit");
    form("Form3").click("dia");
    EXPECT_EQ(d.text("Label8"), "in");
    EXPECT_EQ(d.text("pipeId"), "52.5");  // still the millimetre value
    EXPECT_EQ(d.text("Combo1"), "50mm(2in)");
    // OK hands back the stored number unchanged, even though the captions now read in.
    d.click("ok");
    EXPECT_EQ(form("Form2").text("pipeId"), "52.5");
    EXPECT_EQ(form("Form3").text("pipeId"), "52.5");
}

TEST_F(HydraulicsPipeSize, OkHandsBackIntoEveryLineFormAndHides)
{
    Form& d = lookUp("100mm(4in)", "40");
    // Form3 does not exist before OK, yet OK's hand-back still reaches it; 100mm(4in) with
    // schedule 40 gives ID 102.3 and OD 114.3.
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

TEST_F(HydraulicsPipeSize, OkFormatsToThreeDecimals)
{
    struct Case {
        const char* id;
        const char* od;
        const char* handedId;
        const char* handedOd;
    };
    // Each row traces the hand-back formatting: the leading number is read and trailing text
    // ignored ("12 abc" gives 12), text with no number gives 0, values round to three decimals
    // with trailing zeros dropped (7.0004 gives 7), and ±0.0004 comes back as 0 rather than a
    // signed zero.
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
        // The result boxes are written directly, without Command1, so only OK's formatting is
        // tested, apart from any calculation.
        d.setText("pipeId", c.id);
        d.setText("pipeOd", c.od);
        d.click("ok");
        for (const char* target : {"Form2", "Form3", "Form4", "Heattransfer"})
            EXPECT_EQ(form(target).text("pipeId"), c.handedId) << c.id;
        EXPECT_EQ(form("Heattransfer").text("pipeOd"), c.handedOd) << c.od;
    }
}

TEST_F(HydraulicsPipeSize, AfterMismatchOkWritesZeroAndTheOutsideDiameter)
{
    // 550mm(22in) with schedule 40 does not calculate an inside diameter, so OK hands back 0 for
    // the ID but still passes the outside diameter 559.
    Form& d = lookUp("550mm(22in)", "40");
    d.click("ok");
    EXPECT_EQ(form("Form2").text("pipeId"), "0");
    EXPECT_EQ(form("Heattransfer").text("pipeOd"), "559");
}

TEST_F(HydraulicsPipeSize, CancelWritesNothing)
{
    form("MDIForm1").click("CLiquid");
    form("Form2").setText("pipeId", "77");
    Form& d = lookUp("50mm(2in)", "40");
    d.click("cancel");
    EXPECT_FALSE(visible("Diameter"));
    EXPECT_TRUE(visible("MDIForm1"));
    EXPECT_EQ(form("Form2").text("pipeId"), "77");
    EXPECT_EQ(program->existing("Form3"), nullptr);
    // Showing the dialog again still finds 52.5, so Cancel hides the dialog but keeps its
    // contents.
    program->show("Diameter");
    EXPECT_EQ(d.text("pipeId"), "52.5");
}

TEST_F(HydraulicsPipeSize, CloseBoxDestroysAndTheNextOpenerStartsAfresh)
{
    lookUp("50mm(2in)", "40");
    // Unlike Cancel, destroying the dialog drops its state; the next opener gets empty boxes and a
    // Combo1 list filled again with 31 sizes.
    program->destroy("Diameter");
    form("Form2").click("dia");
    const Form& d = form("Diameter");
    EXPECT_EQ(d.text("pipeId"), "");
    EXPECT_EQ(d.text("Combo1"), "");
    EXPECT_EQ(d.control("Combo1").items.size(), 31u);
}
