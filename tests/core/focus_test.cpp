// Keyboard order of a form, the focus on first show, the Tab key, and the
// driver's `tab` line and `focus:` output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/core/common.h"
#include "shell/core/program.h"
#include "tools/formdriver/run.h"

using namespace shell;

namespace {

// Named order first (labels, frames and unknown names hold no stop), then
// the unnamed controls that can take the focus in table order.
FormSpec keyboardSpec()
{
    FormSpec s{"Keys", "Keys"};
    s.controls = {
        button("calculate", "Calculate", 5000, 100, 1000, 375),
        label("caption", "Flow", 100, 100, 1000, 255),
        frame("inputs", "Inputs", 100, 500, 4000, 2000),
        textBox("flow", "", 1500, 300, 1000, 285).in("inputs"),
        textBox("density", "", 1500, 700, 1000, 285).in("inputs"),
        option("si", "SI", 100, 1100, 1000, 255).in("inputs"),
        option("eng", "Eng", 1200, 1100, 1000, 255).in("inputs"),
        frame("extra", "Extra", 100, 2600, 4000, 1000),
        checkBox("heat", "Heat loss", 100, 300, 2000, 255).in("extra"),
        comboBox("fluid", "", 100, 600, 2000, 315).in("extra"),
        resultBox("result", 5000, 600, 1000, 285),
        listBox("sizes", 5000, 1000, 1000, 1000),
        image("picture", "x.gif", 0, 0, 100, 100),
        line("rule", 0, 0, 100, 0),
    };
    append(s.controls, calcMenus());
    s.tabOrder = {"caption", "flow", "density", "inputs", "nosuch", "heat", "flow", "calculate"};
    return s;
}

std::unique_ptr<Program> keyboardProgram(Ui& ui)
{
    auto p = std::make_unique<Program>("Keys", ui);
    p->define("MDIForm1", [](Program& pr) {
        FormSpec s{"MDIForm1", "Main", WindowKind::Main};
        s.controls = {menu("CFile", "File"), menuItem("CFile", "CProject", "Project")};
        auto f = std::make_unique<Form>(pr, std::move(s));
        Form* raw = f.get();
        f->onClick("CProject", [raw] { raw->program().show("Project"); });
        return f;
    });
    p->define("Keys", [](Program& pr) { return std::make_unique<Form>(pr, keyboardSpec()); });
    p->define("Other", [](Program& pr) {
        FormSpec s{"Other", "Other"};
        s.controls = {textBox("a", "", 0, 0, 100, 100), textBox("b", "", 0, 200, 100, 100)};
        return std::make_unique<Form>(pr, std::move(s));
    });
    p->define("Labels", [](Program& pr) {
        FormSpec s{"Labels", "Only labels", WindowKind::TopLevel};
        s.controls = {label("Label1", "About", 0, 0, 1000, 255)};
        return std::make_unique<Form>(pr, std::move(s));
    });
    p->define("Project", [](Program& pr) { return makeProjectForm(pr, WindowKind::TopLevel); });
    return p;
}

struct Keyboard : ::testing::Test {
    ScriptUi ui;
    std::unique_ptr<Program> program = keyboardProgram(ui);
    Form& keys() { return program->form("Keys"); }
    // The stops the Tab key visits from the current focus, once round.
    std::vector<std::string> walk(Form& f, bool forward = true)
    {
        std::vector<std::string> seen;
        const std::string start = f.focus();
        for (int i = 0; i < 40; ++i) {
            seen.push_back(f.tab(forward));
            if (seen.back() == start) break;
        }
        return seen;
    }
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(Keyboard, ChainPutsTheNamedControlsFirstAndTheRestInTableOrder)
{
    EXPECT_EQ(keys().focusChain(),
              (Names{"flow", "density", "heat", "calculate", "si", "eng", "fluid", "result", "sizes"}));
    // Without an order the table order stands.
    EXPECT_EQ(program->form("Other").focusChain(), (Names{"a", "b"}));
    EXPECT_TRUE(program->form("Labels").focusChain().empty());
}

TEST_F(Keyboard, TabSkipsWhatCannotTakeTheFocusAndWraps)
{
    program->show("Keys");
    EXPECT_EQ(keys().focus(), "flow");
    keys().setEnabled("calculate", false);
    keys().setVisible("eng", false);
    keys().setEnabled("extra", false);  // the frame takes heat and fluid with it
    EXPECT_EQ(walk(keys()), (Names{"density", "si", "result", "sizes", "flow"}));
    EXPECT_EQ(walk(keys(), false), (Names{"sizes", "result", "si", "density", "flow"}));
    EXPECT_FALSE(keys().setFocus("heat"));
    EXPECT_FALSE(keys().setFocus("caption"));
    EXPECT_FALSE(keys().setFocus("CProject"));
    EXPECT_TRUE(keys().setFocus("result"));  // a locked box takes the focus

    // The focused control goes away: Tab goes on from its place.
    keys().setVisible("result", false);
    EXPECT_EQ(keys().tab(), "sizes");
    keys().setEnabled("extra", true);
    keys().setFocus("density");
    EXPECT_EQ(keys().tab(), "heat");
}

TEST_F(Keyboard, FirstShowFocusesTheFirstStopThatCanTakeIt)
{
    Form& k = keys();  // created hidden: no focus yet
    EXPECT_EQ(k.focus(), "");
    k.setVisible("flow", false);
    program->show("Keys");
    EXPECT_EQ(k.focus(), "density");
    k.tab();
    k.tab();
    EXPECT_EQ(k.focus(), "calculate");
    // Hidden and shown again, the focus stays where the user left it.
    program->hide("Keys");
    program->show("Keys");
    EXPECT_EQ(k.focus(), "calculate");
    // A form with nothing to focus keeps none.
    program->show("Labels");
    EXPECT_EQ(program->form("Labels").focus(), "");
}

TEST_F(Keyboard, ProjectDetailsRunsDownTheBoxesThenTheButtons)
{
    program->show("Project");
    Form& p = program->form("Project");
    EXPECT_EQ(p.focus(), "client");
    EXPECT_EQ(walk(p), (Names{"number", "calc", "by", "date1", "chkd", "date2", "ok", "cancel", "client"}));
}

TEST_F(Keyboard, ActiveFormIsTheVisibleFormShownLast)
{
    EXPECT_EQ(program->activeForm(), nullptr);
    program->show("MDIForm1");
    EXPECT_EQ(program->activeForm()->name(), "MDIForm1");
    program->show("Keys");
    program->show("Other");
    EXPECT_EQ(program->activeForm()->name(), "Other");
    program->hide("Other");
    EXPECT_EQ(program->activeForm()->name(), "Keys");
    // A top-level dialog, then back to the main window: its child is the one typed in.
    program->show("Project");
    EXPECT_EQ(program->activeForm()->name(), "Project");
    program->form("Project").click("ok");
    EXPECT_EQ(program->activeForm()->name(), "Keys");
    program->show("Other");
    program->activated(keys());
    EXPECT_EQ(program->activeForm()->name(), "Keys");
    program->destroy("Keys");
    EXPECT_EQ(program->activeForm()->name(), "Other");
}

TEST(KeyboardDriver, TabLineMovesTheFocusOfTheActiveForm)
{
    struct Case {
        const char* script;
        const char* focus;
    };
    const Case cases[] = {
        {"", "MDIForm1"},                                          // the main window alone
        {"click MDIForm1.CProject\n", "Project.client"},           // first show
        {"click MDIForm1.CProject\ntab\ntab\n", "Project.calc"},   // Tab twice
        {"click MDIForm1.CProject\nProject.date2=1/1/2027\ntab\n", "Project.ok"},  // typing moves the focus
        {"click MDIForm1.CProject\nclick Project.cancel\n", "MDIForm1"},            // nothing to focus
        {"click MDIForm1.CProject\nclick Project.cancel\nclick MDIForm1.CProject\n", "Project.cancel"},
        {"click MDIForm1.CProject\ntab\ntab\ntab\ntab\ntab\ntab\ntab\ntab\ntab\n", "Project.client"},  // wraps
    };
    for (const Case& c : cases) {
        driver::Run r = driver::run(
            [](Ui& ui) {
                auto p = keyboardProgram(ui);
                p->show("MDIForm1");
                return p;
            },
            c.script);
        EXPECT_EQ(r.failures, 0) << c.script << r.errors;
        EXPECT_EQ(r.focus, c.focus) << c.script;
        // The focus line comes after the messages and before the controls.
        const auto at = r.raw.find("focus:");
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(r.raw.find('='), r.raw.find('=', at)) << r.raw;
    }
    // No form shown: an empty focus line; `tab` has nowhere to go.
    driver::Run none = driver::run(&keyboardProgram, "tab\n");
    EXPECT_EQ(none.failures, 1);
    EXPECT_EQ(none.focus, "");
    EXPECT_NE(none.raw.find("focus:\n"), std::string::npos);
}
