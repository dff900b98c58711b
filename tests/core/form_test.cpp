/*
 * Drives a small calculator form through a Program whose ScriptUi plays the user: it records
 * messages and hands out queued answers to file dialogs, one per dialog, with std::nullopt meaning
 * Cancel. SampleForm ties its handlers to control names in its constructor, and sampleProgram
 * registers it by name with three other forms. Fixture reaches the calculator through program->as,
 * and each test checks what the boxes, the files on disk and ui.messages hold afterwards. The last
 * test hands the same factory to the form driver and runs a text script against it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/core/common.h"
#include "shell/core/numtext.h"
#include <unistd.h>
#include "shell/core/datafile.h"
#include "shell/core/program.h"
#include "shell/core/report.h"
#include "tools/formdriver/shell_target.h"
#include "tests/support/files.h"

using namespace shell;

namespace {

// A small calculator: A / B into a result box, with a data file, a report
// and a hand-back into a second form.
class SampleForm : public Form {
public:
    explicit SampleForm(Program& p) : Form(p, spec())
    {
        onClick("Calculate", [this] { calculate(); });
        // Clear empties only the two input boxes, so ratio keeps whatever it last showed.
        onClick("Clear", [this] {
            setText("a", "");
            setText("b", "");
        });
        // CExit only hides the form; ExitHidesAndKeepsValues_CloseBoxDestroys shows the typed
        // values surviving until the program destroys it.
        onClick("CExit", [this] { returnToMain(*this); });
        onClick("CSave", [this] { saveDataFile(*this, layout()); });
        onClick("COpen", [this] { openDataFile(*this, layout()); });
        // The flag picks the caption column of units(): true gives the first caption ("kg/hr"),
        // false the second ("lb/hr"). Box contents are not converted, as
        // UnitItemsCheckAndRewriteCaptionsOnly checks.
        onClick("CSIUnit", [this] { applyUnitSystem(*this, units(), true); });
        onClick("CEngUnit", [this] { applyUnitSystem(*this, units(), false); });
        onClick("Hand", [this] {
            // program().form("Target") brings Target into existence if it is not yet open, and its
            // load handler runs before this write. formatResultText reads the leading number of
            // the ratio text, so "2.34567" becomes "2.346".
            program().form("Target").setText("k", formatResultText(text("ratio"), "0.000"));
        });
        // Counts real changes only: setting "1", "1", then "2" counts 2.
        onChange("a", [this] { ++changes; });
    }
    static FormSpec spec()
    {
        FormSpec s{"Sample", "Sample form"};
        s.controls = {
            textBox("a", "", 100, 100, 1000, 285),
            textBox("b", "", 100, 500, 1000, 285),
            resultBox("ratio", 100, 900, 1000, 285),
            label("unitLabel", "kg/hr", 1200, 100, 600, 255),
            button("Calculate", "Calculate", 100, 1300, 1000, 375),
            button("Clear", "Clear", 1200, 1300, 1000, 375),
            button("Hand", "OK", 2300, 1300, 1000, 375),
        };
        append(s.controls, calcMenus());
        return s;
    }
    // The boxes are saved and read back in the order listed, a then b. The round-trip test shows
    // the Project form's fields following them in the file.
    static DataFileLayout layout() { return {"smp", {"a", "b"}, true, {}}; }
    static std::vector<UnitCaption> units() { return {{"unitLabel", "kg/hr", "lb/hr"}}; }
    // A box whose text does not read as a number makes num() a failed value, and dividing by zero
    // fails too. set() then leaves r unset, and an unset r shows as "0". For 1000 / 2, r is 500,
    // when() is true and one message is shown.
    void calculate()
    {
        Num a = num("a");
        Num b = num("b");
        // Starts unset, which counts as zero, so a failed quotient still shows "0" rather than
        // leaving the old text.
        Num r;
        set(r, a / b);
        show("ratio", r, "0.000");
        if (when(r > Num(100.0))) message("Ratio too high\nCheck the inputs");
    }
    int changes = 0;
};

// The load handler captures the raw pointer because the form is owned by the unique_ptr handed to
// Program. The handler lives inside that same form, so the pointer stays valid for as long as the
// handler can run.
std::unique_ptr<Form> targetForm(Program& p)
{
    FormSpec s{"Target", "Target"};
    s.controls = {lookupBox("k", 100, 100, 1000, 285)};
    auto f = std::make_unique<Form>(p, std::move(s));
    Form* raw = f.get();
    f->onLoad([raw] { raw->setText("k", "loaded"); });
    return f;
}

// Each form is defined by name and built from its factory on first use. The same function serves
// as the fixture's program and as the driver's factory in FormDriverScript.
std::unique_ptr<Program> sampleProgram(Ui& ui)
{
    auto p = std::make_unique<Program>("Sample", ui);
    p->define<SampleForm>("Sample");
    p->define("Target", targetForm);
    // The Project form holds the client and other project fields that data files and reports read.
    p->define("Project", [](Program& pr) { return makeProjectForm(pr, WindowKind::TopLevel); });
    p->define("MDIForm1", [](Program& pr) {
        FormSpec s{"MDIForm1", "Sample main", WindowKind::Main};
        return std::make_unique<Form>(pr, std::move(s));
    });
    return p;
}

struct Fixture : ::testing::Test {
    ScriptUi ui;
    // Must stay declared after ui: members are built in declaration order, and sampleProgram keeps
    // a reference to ui.
    std::unique_ptr<Program> program = sampleProgram(ui);
    SampleForm& form() { return program->as<SampleForm>("Sample"); }
};

}  // namespace

TEST_F(Fixture, EmptyBoxFailsItsStatementAndResultKeepsText)
{
    // A statement that writes a failed value leaves the box as it was.
    form().setText("ratio", "old");
    form().setText("a", "");
    form().setText("b", "2");
    // An empty box reads as a failed number, so the whole quotient fails and show() returns false
    // without touching the box.
    EXPECT_FALSE(form().show("ratio", form().num("a") / form().num("b"), "0.000"));
    EXPECT_EQ(form().text("ratio"), "old");
    // Computed into a working value first: the value stays unset and shows "0".
    form().calculate();
    EXPECT_EQ(form().text("ratio"), "0");
    form().setText("a", "5");
    form().setText("b", "0");
    form().calculate();
    // 5/0 fails, r stays unset (0) and shows "0"
    EXPECT_EQ(form().text("ratio"), "0");
    form().setText("b", "4");
    form().calculate();
    // 5 / 4 = 1.25 under pattern "0.000" shows "1.25", because trailing zeros are dropped.
    EXPECT_EQ(form().text("ratio"), "1.25");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Fixture, MessageJoinsLinesWithLineFeed)
{
    form().setText("a", "1000");
    form().setText("b", "2");
    form().calculate();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "Ratio too high\nCheck the inputs");
}

TEST_F(Fixture, ChangeFiresOnlyWhenTextChanges)
{
    form().setText("a", "1");
    form().setText("a", "1");
    form().setText("a", "2");
    EXPECT_EQ(form().changes, 2);
}

TEST_F(Fixture, UnitItemsCheckAndRewriteCaptionsOnly)
{
    form().setText("a", "12");
    EXPECT_FALSE(form().checked("CSIUnit"));
    EXPECT_FALSE(form().checked("CEngUnit"));
    form().click("CEngUnit");
    EXPECT_EQ(form().text("unitLabel"), "lb/hr");
    EXPECT_TRUE(form().checked("CEngUnit"));
    EXPECT_FALSE(form().checked("CSIUnit"));
    EXPECT_EQ(form().text("a"), "12");
    form().click("CSIUnit");
    // A second click on the checked item leaves it checked; the items select rather than toggle.
    form().click("CSIUnit");
    EXPECT_EQ(form().text("unitLabel"), "kg/hr");
    EXPECT_TRUE(form().checked("CSIUnit"));
}

TEST_F(Fixture, HandBackIntoUnopenedFormCreatesItHidden)
{
    form().setText("ratio", "2.34567");
    EXPECT_EQ(program->existing("Target"), nullptr);
    form().click("Hand");
    Form* target = program->existing("Target");
    ASSERT_NE(target, nullptr);
    EXPECT_FALSE(target->visible());
    // "loaded" from the load handler was overwritten, which proves the load ran before the
    // hand-off wrote its value.
    EXPECT_EQ(target->text("k"), "2.346");  // load ran first, then the value was written
    program->show("Target");
    EXPECT_TRUE(target->visible());
    EXPECT_EQ(target->text("k"), "2.346");
}

TEST_F(Fixture, ExitHidesAndKeepsValues_CloseBoxDestroys)
{
    program->show("Sample");
    form().setText("a", "7");
    form().click("CExit");
    EXPECT_FALSE(form().visible());
    program->show("Sample");
    EXPECT_EQ(form().text("a"), "7");
    // Destroying discards the form's state; the next form() call rebuilds it from spec(), so "a"
    // is empty again.
    program->destroy("Sample");
    EXPECT_EQ(form().text("a"), "");
}

namespace {
std::string tempPath(const char* name)
{
    return (std::filesystem::temp_directory_path() / (std::string("suite_test_") + name)).string();
}
using testsupport::slurp;
}  // namespace

TEST_F(Fixture, DataFileRoundTripIsExact)
{
    const auto path = tempPath("roundtrip.smp");
    form().setText("a", "12.500");
    form().setText("b", "not a number");
    // The file stores é as the single byte E9, and opening turns it back into the two-byte UTF-8
    // form.
    program->form("Project").setText("client", "Caf\xc3\xa9 Oil");
    ui.answers.push_back(path);
    form().click("CSave");
    const std::string bytes = slurp(path);
    // CRLF-terminated lines: a, b, the client, then six empty project lines. The text in b is
    // saved as typed even though it is not a number.
    EXPECT_EQ(bytes, "12.500\r\nnot a number\r\nCaf\xe9 Oil\r\n\r\n\r\n\r\n\r\n\r\n\r\n");

    form().click("Clear");
    program->form("Project").setText("client", "");
    ui.answers.push_back(path);
    form().click("COpen");
    EXPECT_EQ(form().text("a"), "12.500");
    EXPECT_EQ(form().text("b"), "not a number");
    EXPECT_EQ(program->form("Project").text("client"), "Caf\xc3\xa9 Oil");

    ui.answers.push_back(path);
    form().click("CSave");
    // Saving what was just opened reproduces the file byte for byte.
    EXPECT_EQ(slurp(path), bytes);
    std::filesystem::remove(path);
}

TEST_F(Fixture, ShortLongAndBinaryFiles)
{
    const auto path = tempPath("short.smp");
    {
        std::ofstream out(path, std::ios::binary);
        // A file with fewer lines than the layout fills the boxes it reaches and empties the rest,
        // so b loses its "9".
        out << "3\n";  // LF only, one line
    }
    form().setText("b", "9");
    ui.answers.push_back(path);
    form().click("COpen");
    EXPECT_EQ(form().text("a"), "3");
    EXPECT_EQ(form().text("b"), "");

    {
        std::ofstream out(path, std::ios::binary);
        // Lines past the layout's boxes go to the Project form in order, putting the ninth line,
        // "d2", in date2; anything after that is ignored.
        out << "1\r\n2\r\nc\r\nn\r\nk\r\nb\r\nd\r\nc2\r\nd2\r\nextra\r\nmore\r\n";
    }
    ui.answers.push_back(path);
    form().click("COpen");
    EXPECT_EQ(form().text("b"), "2");
    EXPECT_EQ(program->form("Project").text("date2"), "d2");

    {
        std::ofstream out(path, std::ios::binary);
        std::string junk(200000, '\0');
        // Each byte is (i * 7919) mod 256, and a byte that would be a line feed becomes zero. The
        // 200000-byte file therefore has no line breaks at all.
        for (size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>((i * 7919) % 256 == 10 ? 0 : (i * 7919) % 256);
        out << junk;
    }
    ui.answers.push_back(path);
    form().click("COpen");  // no crash; some text lands in the boxes
    std::filesystem::remove(path);
}

TEST_F(Fixture, CancelledOrFailedOpenChangesNothing)
{
    form().setText("a", "5");
    // A cancelled dialog changes no box and shows no message.
    ui.answers.push_back(std::nullopt);
    form().click("COpen");
    EXPECT_EQ(form().text("a"), "5");
    EXPECT_TRUE(ui.messages.empty());

    const auto missing = tempPath("does_not_exist.smp");
    ui.answers.push_back(missing);
    form().click("COpen");
    EXPECT_EQ(form().text("a"), "5");
    ASSERT_EQ(ui.messages.size(), 1u);
    // Opening a missing file shows exactly one message, and that message names the path.
    EXPECT_NE(ui.messages[0].find(missing), std::string::npos);
}

TEST_F(Fixture, CancelledSaveWritesNothing_FailedSaveKeepsOldFile)
{
    const auto path = tempPath("keep.smp");
    {
        std::ofstream out(path, std::ios::binary);
        out << "old\r\n";
    }
    ui.answers.push_back(std::nullopt);
    form().click("CSave");
    EXPECT_EQ(slurp(path), "old\r\n");

    // Makes the file read-only for its owner. The access() check detects a user whom permissions
    // do not stop, and the checks that need a failed write are skipped in that case.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read, std::filesystem::perm_options::replace);
    const bool root = ::access(path.c_str(), W_OK) == 0;  // root writes anyway
    ui.answers.push_back(path);
    form().click("CSave");
    if (!root) {
        EXPECT_EQ(slurp(path), "old\r\n");
        ASSERT_EQ(ui.messages.size(), 1u);
    }
    // Gives write permission back so later steps and the final removal work.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);

    const auto inMissingFolder = tempPath("no_such_folder/x.smp");
    ui.answers.push_back(inMissingFolder);
    form().click("CSave");
    EXPECT_FALSE(std::filesystem::exists(inMissingFolder));
    EXPECT_FALSE(ui.messages.empty());
    std::filesystem::remove(path);
}

TEST_F(Fixture, FormDriverScript)
{
    auto target = driver::shellTarget(&sampleProgram);
    std::istringstream script(
        "# a comment\n"
        "Sample.a=1000\n"
        "Sample.b=3\n"
        "click Sample.Calculate\n"
        "click Sample.CEngUnit\n"
        "Nowhere.x=1\n");
    std::ostringstream out, err;
    const int failures = driver::runScript(*target, script, out, err);
    EXPECT_EQ(failures, 1);
    const std::string o = out.str();
    EXPECT_NE(o.find("message: Ratio too high\\nCheck the inputs\n"), std::string::npos);
    EXPECT_NE(o.find("Sample.ratio=333.333\n"), std::string::npos);
    EXPECT_NE(o.find("Sample.unitLabel=lb/hr\n"), std::string::npos);
    EXPECT_NE(o.find("Sample.CEngUnit.checked=1\n"), std::string::npos);
    EXPECT_NE(err.str().find("line 6"), std::string::npos);
}
