// Brassik: navigation, the page calculations through the driver, the
// minima, the data files and the printed sheets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "blowdown/forms.h"
#include "shell/core/program.h"
#include "tools/formdriver/run.h"
#include "tests/support/files.h"

using namespace shell;
using blowdown::element;

namespace {

// Each test gets a fresh ScriptUi and a program built on it and started. The ScriptUi records
// messages, file dialogs and printed documents, and hands out scripted answers and copies.
struct Brassik : ::testing::Test {
    ScriptUi ui;
    std::unique_ptr<Program> program = makeBrassikProgram(ui);
    void SetUp() override { program->start(); }
    // Uses existing() rather than form(), so checking visibility never creates a page; a page that
    // does not exist yet counts as hidden.
    bool visible(const char* name)
    {
        Form* f = program->existing(name);
        return f && f->visible();
    }
    // form() returns a page even when existing() found none, so it creates pages on demand; the
    // first test reads Form4's caption right after existing() returned null for it.
    Form& form(const char* name) { return program->form(name); }
};

// Page 1 of the worked study: 500 kPag, MW 18, Z 1, 0.2/0.22 m pipe, metal
// at 20 C; gas flow 30000 kg/h falling 1000 kg/h a row, gas at -40 C rising
// 0.5 C a row, cp 2.1, k 0.03, mu 0.011.
std::string page1Script()
{
    // Emits one "Form1.box=value" line per entry. Row r gets flow 30000 − 1000r and gas
    // temperature −40 + 0.5r, so row 19 has 11000 and −30.5, the values page 2 inherits.
    std::ostringstream s;
    s << "Form1.pressure=500\nForm1.molwt=18\nForm1.pipeid=0.2\nForm1.pipeod=0.22\nForm1.initemp=20\n";
    for (int r = 0; r < 20; ++r) {
        s << "Form1.flow(" << r << ")=" << 30000 - 1000 * r << "\n";
        s << "Form1.temp(" << r << ")=" << -40 + 0.5 * r << "\n";
        s << "Form1.spheat(" << r << ")=2.1\nForm1.cond(" << r << ")=0.03\nForm1.visc(" << r << ")=0.011\n";
    }
    return s.str();
}

using DriverRun = driver::Run;

// Runs a whole program from makeBrassikProgram through a driver script and returns the messages
// shown and the control texts, looked up as "Form.box".
DriverRun drive(const std::string& script) { return driver::run(&makeBrassikProgram, script); }

// Matches the text exactly among the items recorded on the line at y, and returns null when none
// matches.
const RecordingCanvas::Item* textAt(const RecordingCanvas& c, std::string_view text, double y)
{
    for (const auto* i : c.textsAt(y))
        if (i->text == text) return i;
    return nullptr;
}

// Tab(n) is one-based: column n starts n − 1 average character widths from the left, so Tab(15) is
// at 14 widths and Tab(1) at 0.
double column(RecordingCanvas& c, int n) { return (n - 1) * c.averageCharWidth(); }

// Texts on a line, without the row number of the grid at Tab(3).
size_t rowItems(RecordingCanvas& c, double y)
{
    size_t n = 0;
    // Counts only items whose left edge lies right of column 10; anything at Tab(10) or further
    // left is dropped.
    for (const auto* i : c.textsAt(y)) n += i->x1 > column(c, 10);
    return n;
}

using testsupport::slurp;

}  // namespace

// ---------------------------------------------------------------- navigation

TEST_F(Brassik, StartsWithInstructionsAndPageOneInFront)
{
    EXPECT_EQ(program->title(), "Brassik");
    EXPECT_TRUE(visible("MDIForm1"));
    EXPECT_TRUE(visible("Form5"));
    EXPECT_TRUE(visible("Form1"));
    // forms() lists pages in creation order, so Form1 being last means it was created after the
    // main window and the instructions.
    const auto created = program->forms();
    ASSERT_GE(created.size(), 3u);
    EXPECT_EQ(created.back()->name(), "Form1");
    // None of these pages exists until something asks for it.
    for (const char* f : {"Form2", "Form3", "Form4", "Project"}) EXPECT_EQ(program->existing(f), nullptr) << f;
    for (const char* f : {"MDIForm1", "Form5", "Form1"}) EXPECT_EQ(form(f).caption(), "Brassik - Rev A") << f;
    // This form() call creates Form4, which is why its caption can be read after the null check
    // above.
    EXPECT_EQ(form("Form4").caption(), "Results");
    EXPECT_EQ(form("MDIForm1").spec().kind, WindowKind::Main);
    EXPECT_FALSE(form("Form1").has("CUnit"));
    EXPECT_FALSE(form("Form4").has("COpen"));
    EXPECT_FALSE(form("Form4").has("CSave"));
}

TEST_F(Brassik, MenusAndInstructionTexts)
{
    Form& m = form("MDIForm1");
    EXPECT_EQ(m.text("CDepres"), "Brassik");
    EXPECT_EQ(m.text("CBrassik"), "Brassik");
    EXPECT_EQ(m.text("CDetails"), "Project Details");
    EXPECT_EQ(m.text("CProject"), "Project");
    Form& p1 = form("Form1");
    // Each File menu item on page 1, with its caption and shortcut.
    for (auto [item, caption, key] : {std::tuple{"COpen", "Open", "Ctrl+O"}, {"CSave", "Save", "Ctrl+S"},
                                      {"CPrint", "Print", "Ctrl+P"}, {"CExit", "Exit", "Ctrl+X"}}) {
        EXPECT_EQ(p1.text(item), caption);
        EXPECT_EQ(p1.control(item).spec.shortcut, key);
    }
    Form& i = form("Form5");
    // The label texts are compared verbatim, spelling included.
    EXPECT_EQ(i.text("Label12"), "b)  Open \"Brassik\" page under \"Brassik\"");
    EXPECT_EQ(i.text("Label19"), "j)  The result page has 2 file menues \"Print\" and \"Exit\".");
    EXPECT_TRUE(i.control("Label1").spec.bold);
    EXPECT_TRUE(i.control("Label10").spec.bold);
    EXPECT_EQ(i.control("Label2").spec.fore, (Rgb{0, 0, 255}));
    EXPECT_EQ(i.control("Label3").spec.fore, (Rgb{255, 0, 0}));
    EXPECT_EQ(i.control("Label20").spec.fore, (Rgb{0, 0, 255}));  // eighteenth in the list
    EXPECT_EQ(i.control("Label18").spec.fore, (Rgb{255, 0, 0}));
}

TEST_F(Brassik, PageButtonsShowTheTargetAndHideTheirPage)
{
    // The steps are chained, so each one starts on the page the previous click reached. The same
    // button name leads to different pages depending on where it sits: Command2 goes from 1 to 2,
    // from 2 to 3, from 3 to the result page, and from the result page to 2.
    struct Step {
        const char* from;
        const char* button;
        const char* caption;
        const char* to;
    } const steps[] = {
        {"Form1", "Command2", "INPUT 2 OF 3", "Form2"}, {"Form2", "Command2", "INPUT 3 OF 3", "Form3"},
        {"Form3", "Command2", "RESULT", "Form4"},       {"Form4", "Command2", "INPUT 2 OF 3", "Form2"},
        {"Form2", "Command1", "RESULT", "Form4"},       {"Form4", "Command3", "INPUT 3 OF 3", "Form3"},
        {"Form3", "Command4", "INPUT 2 OF 3", "Form2"}, {"Form2", "Command3", "INPUT 1 OF 3", "Form1"},
        {"Form1", "Command3", "INPUT 3 OF 3", "Form3"}, {"Form3", "Command3", "INPUT 1 OF 3", "Form1"},
        {"Form1", "Command4", "RESULT", "Form4"},       {"Form4", "Command1", "INPUT 1 OF 3", "Form1"},
    };
    for (const auto& s : steps) {
        ASSERT_TRUE(visible(s.from)) << s.from;
        EXPECT_EQ(form(s.from).text(s.button), s.caption);
        // After each click the target must be visible and the page clicked from must be hidden.
        form(s.from).click(s.button);
        EXPECT_TRUE(visible(s.to)) << s.from << " " << s.button;
        EXPECT_FALSE(visible(s.from)) << s.from << " " << s.button;
    }
    // The CALCULATE button has a different name on each page.
    EXPECT_EQ(form("Form1").text("Command1"), "CALCULATE");
    EXPECT_EQ(form("Form2").text("Command4"), "CALCULATE");
    EXPECT_EQ(form("Form3").text("Command1"), "CALCULATE");
    EXPECT_EQ(form("Form4").text("Command4"), "CALCULATE");
}

TEST_F(Brassik, ExitReturnsToMainAndMenuBringsBackPageOne)
{
    // Text typed before leaving the page must still be there when page 1 returns through the menu.
    form("Form1").setText("pressure", "123");
    form("Form1").click("Command2");
    form("Form2").click("CExit");
    EXPECT_FALSE(visible("Form2"));
    EXPECT_TRUE(visible("MDIForm1"));
    form("MDIForm1").click("CBrassik");
    EXPECT_TRUE(visible("Form1"));
    EXPECT_FALSE(visible("Form2"));
    EXPECT_EQ(form("Form1").text("pressure"), "123");
    // A visible page stays visible behind page 1.
    form("Form1").click("Command3");
    // CBrassik brings page 1 back without hiding Form3, which stays visible behind it.
    form("MDIForm1").click("CBrassik");
    EXPECT_TRUE(visible("Form3"));
    form("Form1").click("Command4");
    EXPECT_TRUE(visible("Form4"));
    EXPECT_TRUE(visible("Form3"));
    EXPECT_FALSE(visible("Form1"));
    form("MDIForm1").click("CProject");
    EXPECT_TRUE(visible("Project"));
    EXPECT_TRUE(visible("Form5"));  // nothing hides the instructions
}

TEST_F(Brassik, DesignDefaultsAndLockedBoxes)
{
    Form& p1 = form("Form1");
    // Boxes with a design value get a LightOrange background, and boxes that start empty get none;
    // all of them stay editable.
    const std::map<std::string, std::string> defaults = {{"length", "50"}, {"metaldensity", "7800"},
                                                         {"metalspheat", "0.473"}, {"comp", "1"}, {"converge", "1"},
                                                         {"pressure", ""}, {"initemp", ""}, {"system", ""}};
    for (const auto& [box, text] : defaults) {
        EXPECT_EQ(p1.text(box), text) << box;
        EXPECT_FALSE(p1.control(box).locked) << box;
        EXPECT_EQ(p1.control(box).spec.back, text.empty() ? std::nullopt : std::optional<Rgb>(LightOrange)) << box;
    }
    EXPECT_EQ(p1.text("Label47"), "INPUT PAGE 1 OF 3");
    EXPECT_EQ(p1.text("Frame2"), "Input 1");
    EXPECT_EQ(p1.text("Frame1"), "Input 2");
    // Default time columns: page 1 reaches 28 at time(19), page 2 starts at 28, and page 3 runs
    // from 90 to 900.
    EXPECT_EQ(p1.text("time(11)"), "12");
    EXPECT_EQ(p1.text("time(19)"), "28");
    Form& p3 = form("Form3");
    EXPECT_EQ(p3.text("Label2"), "INPUT PAGE 3 OF 3");
    EXPECT_EQ(p3.text("Frame1"), "Input 1");
    EXPECT_EQ(p3.text("time(0)"), "90");
    EXPECT_EQ(p3.text("time(19)"), "900");
    EXPECT_EQ(form("Form2").text("time(0)"), "28");
    EXPECT_EQ(form("Form2").text("time(17)"), "70");
    // Page 3's boxes that page 2 fills are locked and start empty, except time(0), which already
    // holds 90; flow(1) onwards stays editable.
    for (const char* box : {"system", "pressure", "initemp1", "initemp2", "comp", "converge", "length", "flow(0)",
                            "time(0)", "visc(0)"}) {
        EXPECT_TRUE(p3.control(box).locked) << box;
        EXPECT_EQ(p3.text(box), std::string(box) == "time(0)" ? "90" : "") << box;
    }
    EXPECT_FALSE(p3.control("flow(1)").locked);
    Form& r = form("Form4");
    // Every result box, minima included, is locked and empty at start.
    for (const char* box : {"time(0)", "starttemp(59)", "endtemp(30)", "startmin", "endmin"}) {
        EXPECT_TRUE(r.control(box).locked) << box;
        EXPECT_EQ(r.text(box), "") << box;
    }
}

// ---------------------------------------------------------- page calculation

// Row 0 of page 1, worked by hand:
//   rho = ((500 + 101.325)(18/22.4)/101.325 * 273.15) / (1 * 233.15) = 5.5870546
//   A = 3.1416/4 * 0.04 = 0.031416;  v = 30000 / 5.5870546 / 3600 / 0.031416 = 47.477183 m/s
//   Re = 0.2 * 1000 * 47.477183 * 5.5870546 / 0.011 = 4822865.8;  Pr = 2.1 * 0.011 / 0.03 = 0.77
//   Nu = 0.023 Re^0.8 Pr^0.4 = 4602.2294;  h = 0.03 * 4602.2294 / 0.2 = 690.33442 W/(m2 C)
//   m1 = 7800 (0.0484 - 0.04) 3.1416 / 4 = 51.459408 kg/m
//   q = 690.33442 * (20 + 40) * 0.62832 = 26025.055 W/m over 1 s
//   Ts1 = 20 - 26025.055 / (0.473 * 1000 * 51.459408) = 18.930783 -> "18.9"
TEST(BrassikCalculation, PageOneMarchesBothEndsOfTheSection)
{
    // Page 1 is filled from the script and calculated, and page 1 must show no message.
    const DriverRun run = drive(page1Script() + "click Form1.Command1\n");
    EXPECT_TRUE(run.messages.empty());
    const char* start[] = {"20",  "18.9", "17.9", "17",  "16",  "15.2", "14.4", "13.6", "12.9", "12.2",
                           "11.6", "10.4", "9.3", "8.2", "7.3", "6.4",  "5.6",  "4.9",  "4.2",  "3.6"};
    const char* end[] = {"20",   "19.4", "18.8", "18.3", "17.7", "17.2", "16.8", "16.3", "15.9", "15.5",
                         "15.1", "14.4", "13.8", "13.2", "12.6", "12.1", "11.7", "11.2", "10.8", "10.5"};
    // Time steps by 1 s up to 10, then by 2 s up to 28.
    const char* times[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                           "10", "12", "14", "16", "18", "20", "22", "24", "26", "28"};
    for (int r = 0; r < 20; ++r) {
        EXPECT_EQ(run["Form4." + element("starttemp", r)], start[r]) << r;
        EXPECT_EQ(run["Form4." + element("endtemp", r)], end[r]) << r;
        EXPECT_EQ(run["Form4." + element("time", r)], times[r]) << r;
    }
    // Page 1 fills rows 0 to 19 only.
    EXPECT_EQ(run["Form4.starttemp(20)"], "");
    // Carry-over into page 2.
    EXPECT_EQ(run["Form2.initemp1"], "3.6");
    EXPECT_EQ(run["Form2.initemp2"], "10.5");
    EXPECT_EQ(run["Form2.flow(0)"], "11000");
    EXPECT_EQ(run["Form2.time(0)"], "28");
    EXPECT_EQ(run["Form2.temp(0)"], "-30.5");
    EXPECT_EQ(run["Form2.visc(0)"], "0.011");
    EXPECT_EQ(run["Form2.pressure"], "500");
    EXPECT_EQ(run["Form2.length"], "50");
    EXPECT_EQ(run["Form2.converge"], "1");
    EXPECT_EQ(run["Form2.flow(1)"], "");
}

TEST(BrassikCalculation, PageTwoStartsFromTheCarriedRoundedTemperatures)
{
    std::ostringstream s;
    // Page 2 is reached through Command2 after page 1 has run, so its row 0 is the carried-over
    // row.
    s << page1Script() << "click Form1.Command1\nclick Form1.Command2\n";
    for (int r = 1; r < 20; ++r) {
        // Rows 1 to 19 of page 2: flow 11000 − 500r (row 19 gives 1500, which becomes page 3's
        // flow(0)) and gas −30.5 + 0.25r.
        s << "Form2.flow(" << r << ")=" << 11000 - 500 * r << "\n";
        s << "Form2.temp(" << r << ")=" << -30.5 + 0.25 * r << "\n";
        s << "Form2.spheat(" << r << ")=2.1\nForm2.cond(" << r << ")=0.03\nForm2.visc(" << r << ")=0.011\n";
    }
    // Command4 calculates page 2, Command1 moves to the result page, and Command4 there computes
    // the minima.
    s << "click Form2.Command4\nclick Form2.Command1\nclick Form4.Command4\n";
    const DriverRun run = drive(s.str());
    const char* start[] = {"3.6",  "3.1",  "2.5",  "2.1",  "1.6",  "1.2",  "0.8",  "0.4",  "0.1",  "-0.2",
                           "-0.5", "-0.8", "-1.1", "-1.3", "-1.5", "-1.7", "-1.8", "-2.5", "-3.1", "-3.6"};
    const char* end[] = {"10.5", "10.2", "9.9", "9.6", "9.3", "9.1", "8.8", "8.6", "8.4", "8.2",
                         "8.1",  "7.9",  "7.8", "7.6", "7.5", "7.4", "7.3", "6.9", "6.6", "6.3"};
    for (int r = 0; r < 20; ++r) {
        // Page 2 writes rows 20 to 39 of the result page.
        EXPECT_EQ(run["Form4." + element("starttemp", r + 20)], start[r]) << r;
        EXPECT_EQ(run["Form4." + element("endtemp", r + 20)], end[r]) << r;
    }
    EXPECT_EQ(run["Form4.time(39)"], "90");
    EXPECT_EQ(run["Form3.initemp1"], "-3.6");
    EXPECT_EQ(run["Form3.initemp2"], "6.3");
    EXPECT_EQ(run["Form3.flow(0)"], "1500");
    // Rows 40-59 are empty and left out of the minima.
    EXPECT_EQ(run["Form4.startmin"], "-3.6");
    EXPECT_EQ(run["Form4.endmin"], "6.3");
}

TEST(BrassikCalculation, NonConvergenceWritesNothing)
{
    // Metal at 100 C over gas at -40 C with an accuracy of 0 %: no rise up to
    // 100 C balances and none brings the gas within 0.1 C of the metal.
    for (const char* accuracy : {"0", "", "abc"}) {
        const DriverRun run =
            drive(page1Script() + "Form1.initemp=100\nForm1.converge=" + accuracy + "\nclick Form1.Command1\n");
        ASSERT_EQ(run.messages.size(), 1u) << accuracy;
        // The expected text holds a backslash followed by n, not a newline character.
        EXPECT_EQ(run.messages[0], "Program did not converge.  Please increase the\\nconvergence accuracy and try again.");
        // The result page and page 2 were never written, so never created.
        EXPECT_FALSE(run.controls.count("Form4.starttemp(0)"));
        EXPECT_FALSE(run.controls.count("Form2.initemp1"));
    }
}

TEST(BrassikCalculation, ZeroAccuracySolvesByTheApproachTest)
{
    // Every row ends with the gas 0.1 C below the end metal: Qrow = W cp (Te - 0.1 - T) / 3.6.
    const DriverRun run = drive(page1Script() + "Form1.converge=0\nclick Form1.Command1\n");
    EXPECT_TRUE(run.messages.empty());
    const char* end[] = {"20",   "19.1", "18.3", "17.6", "16.8", "16.2", "15.5", "14.9", "14.3", "13.8",
                         "13.3", "12.4", "11.5", "10.8", "10",   "9.4",  "8.8",  "8.2",  "7.7",  "7.3"};
    for (int r = 0; r < 20; ++r) EXPECT_EQ(run["Form4." + element("endtemp", r)], end[r]) << r;
    EXPECT_EQ(run["Form4.starttemp(19)"], "3.6");  // the start of the section does not depend on it
}

TEST_F(Brassik, EmptyInputsNeverStopTheCalculation)
{
    // Page 2 before page 1 ran: its section boxes are empty, so density,
    // velocity and film coefficient stay 0 and both ends keep 0 C.
    form("Form1").click("Command2");
    Form& p2 = form("Form2");
    p2.click("Command4");
    EXPECT_TRUE(ui.messages.empty());
    Form& r = form("Form4");
    for (int i = 20; i < 40; ++i) {
        EXPECT_EQ(r.text(element("starttemp", i)), "0") << i;
        EXPECT_EQ(r.text(element("endtemp", i)), "0") << i;
    }
    // Row 20's time is page 2's default time(0) of 28.
    EXPECT_EQ(r.text("time(20)"), "28");
    // The end-of-run start temperature 0 is carried into page 3.
    EXPECT_EQ(form("Form3").text("initemp1"), "0");
}

TEST_F(Brassik, EmptyTimeBoxStopsTheAdvanceOfItsTwoRows)
{
    // The script is fed straight into page 1 instead of through the driver: each line is split at
    // its first '.' and first '=' into box name and value.
    std::istringstream in(page1Script());
    std::string line;
    Form& p1 = form("Form1");
    while (std::getline(in, line)) {
        const auto dot = line.find('.'), eq = line.find('=');
        p1.setText(line.substr(dot + 1, eq - dot - 1), line.substr(eq + 1));
    }
    // With time(3) empty, rows 3 and 4 keep row 2's start temperature of 17.9, and row 5 advances
    // again.
    p1.setText("time(3)", "");
    p1.click("Command1");
    Form& r = form("Form4");
    EXPECT_EQ(r.text("starttemp(2)"), "17.9");
    EXPECT_EQ(r.text("starttemp(3)"), "17.9");
    EXPECT_EQ(r.text("starttemp(4)"), "17.9");
    // The empty time box is copied to the result page as it is.
    EXPECT_EQ(r.text("time(3)"), "");
    EXPECT_NE(r.text("starttemp(5)"), "17.9");
}

// -------------------------------------------------------------------- minima

TEST_F(Brassik, MinimaOverAllSixtyRows)
{
    Form& r = form("Form4");
    // Baseline: every row is 5 at the start and 10.5 at the end, so each case moves only the one
    // row it changes.
    for (int i = 0; i < 60; ++i) {
        r.setText(element("starttemp", i), "5");
        r.setText(element("endtemp", i), "10.5");
    }
    struct Case {
        int startRow;
        const char* startText;
        int endRow;
        const char* endText;
        const char* startMin;
        const char* endMin;
    } const cases[] = {
        {0, "-2.5", 59, "-0.1", "-2.5", "-0.1"},
        {59, "1.2", 0, "3", "1.2", "3"},
        {30, "-10", 31, "9", "-10", "9"},
        {12, "5", 44, "10.5", "5", "10.5"},  // ties everywhere
    };
    for (const auto& c : cases) {
        r.setText(element("starttemp", c.startRow), c.startText);
        r.setText(element("endtemp", c.endRow), c.endText);
        // The −999 must be overwritten by the first number, so a stale value in the box never
        // wins.
        r.setText("startmin", "-999");
        r.click("Command4");
        EXPECT_EQ(r.text("startmin"), c.startMin);
        EXPECT_EQ(r.text("endmin"), c.endMin);
        // A second click must give the same minimum.
        r.click("Command4");
        EXPECT_EQ(r.text("startmin"), c.startMin);
        // The baseline is restored before the next case.
        r.setText(element("starttemp", c.startRow), "5");
        r.setText(element("endtemp", c.endRow), "10.5");
    }
    // Below zero compares as a number, not as text ("-1" < "-10" as text).
    r.setText("starttemp(3)", "-1");
    r.setText("starttemp(4)", "-10");
    r.click("Command4");
    EXPECT_EQ(r.text("startmin"), "-10");
}

TEST_F(Brassik, MinimaLeaveOutRowsWithoutANumber)
{
    Form& r = form("Form4");
    // With every row empty, both minima are emptied.
    r.click("Command4");
    EXPECT_EQ(r.text("startmin"), "");
    EXPECT_EQ(r.text("endmin"), "");
    r.setText("starttemp(7)", "4.4");
    // "x" and "" do not parse, so those rows are skipped.
    r.setText("starttemp(8)", "x");
    r.setText("endtemp(0)", "");
    r.setText("endtemp(1)", "12");
    r.click("Command4");
    EXPECT_EQ(r.text("startmin"), "4.4");
    EXPECT_EQ(r.text("endmin"), "12");
}

// ---------------------------------------------------------------- data files

struct BrassikFiles : Brassik {
    // The folder name holds the random seed and the test name, so separate tests and runs do not
    // share files; TearDown removes it.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("brassik_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                 "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override
    {
        Brassik::SetUp();
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string path(const char* name) { return (dir / name).string(); }
};

TEST_F(BrassikFiles, PageOneFileLayoutAndRoundTrip)
{
    Form& p1 = form("Form1");
    // Surrounding spaces, "500.0" and "abc" are all written exactly as typed.
    p1.setText("system", " Flare header  A ");
    p1.setText("description", "wet gas, 50/50");
    p1.setText("pressure", "500.0");
    p1.setText("initemp", "abc");
    p1.setText("flow(0)", "30000");
    p1.setText("visc(19)", "0.0110");
    Form& pr = form("Project");
    pr.setText("client", "ACME");
    pr.setText("date2", "1/2/2026");
    // ScriptUi answers the next file dialog with this path.
    ui.answers.push_back(path("a.m01"));
    p1.click("CSave");
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ui.fileDialogs[0].title, "Save the File");
    EXPECT_EQ(ui.fileDialogs[0].filter, "Text Files(*.m01)|*.m01");
    const std::string bytes = slurp(path("a.m01"));
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    // Each line ends in CR LF; getline strips the LF and substr drops the CR.
    for (std::string l; std::getline(in, l);) lines.push_back(l.substr(0, l.size() - 1));
    // 139 lines: 12 parameter lines (0 to 11), then six per row for 20 rows (12 to 131) with flow
    // first, time second and viscosity last, then seven Project lines (132 to 138). For example,
    // time(19) is at 12 + 6·19 + 1 = 127.
    ASSERT_EQ(lines.size(), 139u);
    EXPECT_EQ(lines[0], " Flare header  A ");
    EXPECT_EQ(lines[2], "500.0");
    EXPECT_EQ(lines[6], "50");
    EXPECT_EQ(lines[9], "abc");
    EXPECT_EQ(lines[10], "1");
    EXPECT_EQ(lines[12], "30000");  // flow(0)
    EXPECT_EQ(lines[13], "0");      // time(0)
    EXPECT_EQ(lines[127], "28");    // time(19)
    EXPECT_EQ(lines[131], "0.0110");
    EXPECT_EQ(lines[132], "ACME");
    EXPECT_EQ(lines[138], "1/2/2026");

    // Change everything, open again: every box back as text.
    p1.setText("system", "x");
    p1.setText("time(5)", "99");
    pr.setText("client", "other");
    ui.answers.push_back(path("a.m01"));
    p1.click("COpen");
    EXPECT_EQ(p1.text("system"), " Flare header  A ");
    EXPECT_EQ(p1.text("time(5)"), "5");
    EXPECT_EQ(p1.text("initemp"), "abc");
    EXPECT_EQ(pr.text("client"), "ACME");
    ui.answers.push_back(path("b.m01"));
    p1.click("CSave");
    // Saving right after opening reproduces the file byte for byte.
    EXPECT_EQ(slurp(path("b.m01")), bytes);
}

TEST_F(BrassikFiles, PagesTwoAndThreeShareTheirLayout)
{
    Form& p2 = form("Form2");
    p2.setText("initemp1", "3.6");
    p2.setText("initemp2", "10.5");
    p2.setText("converge", "1");
    p2.setText("flow(0)", "11000");
    p2.setText("visc(19)", "0.02");
    ui.answers.push_back(path("p.m02"));
    p2.click("CSave");
    EXPECT_EQ(ui.fileDialogs.back().filter, "Text Files(*.m02)|*.m02");
    const std::string bytes = slurp(path("p.m02"));
    // 140 lines, one more than page 1's file, since pages 2 and 3 have two initial temperatures.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 140);
    Form& p3 = form("Form3");
    // Page 3 opens page 2's file. Its own filter is .m03, but the scripted answer supplies the
    // path.
    ui.answers.push_back(path("p.m02"));
    p3.click("COpen");
    EXPECT_EQ(ui.fileDialogs.back().title, "Open the File");
    EXPECT_EQ(ui.fileDialogs.back().filter, "Text Files(*.m03)|*.m03");
    EXPECT_EQ(p3.text("initemp1"), "3.6");
    EXPECT_EQ(p3.text("initemp2"), "10.5");
    EXPECT_EQ(p3.text("flow(0)"), "11000");
    EXPECT_EQ(p3.text("time(0)"), "28");
    EXPECT_EQ(p3.text("visc(19)"), "0.02");
    ui.answers.push_back(path("p.m03"));
    p3.click("CSave");
    EXPECT_EQ(slurp(path("p.m03")), bytes);
}

TEST_F(BrassikFiles, PageOneFileOnPageTwoShiftsByOneLine)
{
    Form& p1 = form("Form1");
    p1.setText("initemp", "20");
    p1.setText("flow(0)", "30000");
    form("Project").setText("chkd", "JK");
    form("Project").setText("date2", "2/2/2026");
    ui.answers.push_back(path("s.m01"));
    p1.click("CSave");
    Form& p2 = form("Form2");
    ui.answers.push_back(path("s.m01"));
    p2.click("COpen");
    // Read on page 2, page 1's file lands one box later after initemp. Compressibility goes into
    // initemp2, accuracy into comp, flow(0) into converge and time(0) into flow(0).
    EXPECT_EQ(p2.text("initemp1"), "20");
    EXPECT_EQ(p2.text("initemp2"), "1");    // the compressibility
    EXPECT_EQ(p2.text("comp"), "1");        // the accuracy
    EXPECT_EQ(p2.text("converge"), "30000");  // flow(0)
    EXPECT_EQ(p2.text("flow(0)"), "0");     // time(0)
    // The Project fields shift as well, and date2 finds no line left, so it is emptied.
    EXPECT_EQ(form("Project").text("date1"), "JK");
    EXPECT_EQ(form("Project").text("date2"), "");
}

TEST_F(BrassikFiles, ShortFileEmptiesTheMissingLinesAndCancelDoesNothing)
{
    {
        // Written in binary so the CR LF ends are exact; the file holds only two lines.
        std::ofstream out(path("short.m01"), std::ios::binary);
        out << "Section\r\nGas\r\n";
    }
    form("Project").setText("client", "ACME");
    Form& p1 = form("Form1");
    ui.answers.push_back(path("short.m01"));
    p1.click("COpen");
    EXPECT_EQ(p1.text("system"), "Section");
    EXPECT_EQ(p1.text("description"), "Gas");
    // Every box past the last line, Project fields included, is emptied.
    EXPECT_EQ(p1.text("length"), "");
    EXPECT_EQ(p1.text("time(19)"), "");
    EXPECT_EQ(form("Project").text("client"), "");
    // A nullopt answer acts as Cancel: opening keeps the current texts and saving writes no file.
    ui.answers.push_back(std::nullopt);
    p1.click("COpen");
    EXPECT_EQ(p1.text("system"), "Section");
    ui.answers.push_back(std::nullopt);
    p1.click("CSave");
    EXPECT_TRUE(std::filesystem::is_empty(dir) || !std::filesystem::exists(path("a.m01")));
}

// ------------------------------------------------------------------- reports

TEST_F(Brassik, InputSheetOfPageOne)
{
    Form& p1 = form("Form1");
    p1.setText("pressure", "500.0");
    p1.setText("flow(0)", "30000");
    p1.setText("visc(19)", "0.011");
    form("Project").setText("client", "ACME");
    // ui.date supplies the text printed on the date line.
    ui.date = "14/12/2026";
    p1.click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    RecordingCanvas& c = *ui.documents[0];
    EXPECT_EQ(c.documents, 1);
    const auto* title = c.findText(
        "VALVE OUTLET METAL TEMPERATURE CALCULATION DURING DEPRESSURING OPERATION (ABOVE GROUND PIPE)");
    ASSERT_NE(title, nullptr);
    // The title is at Tab(8) on the second line.
    EXPECT_NEAR(title->x1, column(c, 8), 0.01);
    EXPECT_NEAR(title->y1, 2 * c.lineHeight(), 0.01);
    const auto* banner = textAt(c, "****** I N P U T   D A T A  S H E E T 1 O F 3 ******", 750);
    ASSERT_NE(banner, nullptr);
    EXPECT_NEAR(banner->x1, column(c, 50), 0.01);
    struct Row {
        double y;
        const char* label;
        const char* value;
    } const rows[] = {
        {1500, "Pressure D/S of RO, kPag", "500.0"},
        {1750, "Fluid molecualr weight", nullptr},
        {2500, "Pipe length, m", "50"},
        {3000, "Specific heat of pipe material, kJ/(kg.\u00b0C)", "0.473"},
        {3250, "Initial metal temperature, \u00b0C", nullptr},
        {3500, "Fluid compressibility", "1"},
        {3750, "Convergence accuracy, %", "1"},
    };
    for (const auto& r : rows) {
        const auto* l = textAt(c, r.label, r.y);
        ASSERT_NE(l, nullptr) << r.label;
        EXPECT_NEAR(l->x1, column(c, 15), 0.01);
        if (r.value) {
            const auto* v = textAt(c, r.value, r.y);
            ASSERT_NE(v, nullptr) << r.label;
            EXPECT_NEAR(v->x1, column(c, 80), 0.01);
        } else {
            EXPECT_EQ(rowItems(c, r.y), 1u) << r.label;
        }
    }
    // The line at 4000 stays empty between the parameters and the table.
    EXPECT_EQ(rowItems(c, 4000), 0u);
    EXPECT_NE(textAt(c, "Mass flow", 4250), nullptr);
    EXPECT_NEAR(textAt(c, "Viscosity", 4250)->x1, column(c, 115), 0.01);
    EXPECT_NEAR(textAt(c, "cP", 4500)->x1, column(c, 115), 0.01);
    // Table rows run 250 apart from 4750, so row 19 is at 9500.
    EXPECT_NEAR(textAt(c, "30000", 4750)->x1, column(c, 15), 0.01);
    EXPECT_NEAR(textAt(c, "0", 4750)->x1, column(c, 35), 0.01);
    EXPECT_NEAR(textAt(c, "28", 9500)->x1, column(c, 35), 0.01);
    EXPECT_NEAR(textAt(c, "0.011", 9500)->x1, column(c, 115), 0.01);
    const auto* date = textAt(c, "Date", 15250);
    ASSERT_NE(date, nullptr);
    EXPECT_NEAR(date->x1, column(c, 15), 0.01);
    // The date carries two leading spaces, and no "Date and time:" label is printed.
    EXPECT_NE(textAt(c, "  14/12/2026", 15250), nullptr);
    EXPECT_EQ(c.findText("Date and time:"), nullptr);
    // Project fields such as the client print near the foot, at 13950.
    EXPECT_NE(textAt(c, "ACME", 13950), nullptr);
}

TEST_F(Brassik, InputSheetsOfPagesTwoAndThreeAndCopies)
{
    // Sheets 2 and 3 print everything 250 lower from the initial temperatures on, because there
    // are two of them. The headings are at 4500, the units at 4750, the first row at 5000 and row
    // 19 at 9750.
    for (int page : {2, 3}) {
        ui.documents.clear();
        ui.printed.clear();
        // Two copies give two recorded documents, each with its own single document.
        ui.copies = 2;
        Form& p = form(page == 2 ? "Form2" : "Form3");
        p.setText("initemp1", "3.6");
        p.setText("initemp2", "10.5");
        p.click("CPrint");
        ASSERT_EQ(ui.documents.size(), 2u);
        for (RecordingCanvas* c : ui.documents) {
            EXPECT_NE(textAt(*c, "****** I N P U T   D A T A  S H E E T " + std::to_string(page) + " O F 3 ******", 750),
                      nullptr);
            EXPECT_NE(textAt(*c, "Initial metal temperature, start of section, \u00b0C", 3250), nullptr);
            EXPECT_NE(textAt(*c, "3.6", 3250), nullptr);
            EXPECT_NE(textAt(*c, "Initial metal temperature, end of section, \u00b0C", 3500), nullptr);
            EXPECT_NE(textAt(*c, "10.5", 3500), nullptr);
            EXPECT_NE(textAt(*c, "Fluid compressibility", 3750), nullptr);
            EXPECT_NE(textAt(*c, "Convergence accuracy, %", 4000), nullptr);
            EXPECT_EQ(rowItems(*c, 4250), 0u);
            EXPECT_NE(textAt(*c, "Sp. heat", 4500), nullptr);
            EXPECT_NE(textAt(*c, "kg/h", 4750), nullptr);
            EXPECT_NE(textAt(*c, page == 2 ? "28" : "90", 5000), nullptr);
            EXPECT_NE(textAt(*c, page == 2 ? "90" : "900", 9750), nullptr);
            EXPECT_EQ(c->documents, 1);
        }
    }
    ui.copies = std::nullopt;  // Cancel prints nothing
    ui.documents.clear();
    form("Form2").click("CPrint");
    EXPECT_TRUE(ui.documents.empty());
}

TEST(BrassikReport, ResultReportAfterTheCalculations)
{
    // Builds its own program instead of using the fixture.
    ScriptUi ui;
    auto program = makeBrassikProgram(ui);
    program->start();
    Form& p1 = program->form("Form1");
    std::istringstream in(page1Script());
    for (std::string line; std::getline(in, line);) {
        const auto dot = line.find('.'), eq = line.find('=');
        p1.setText(line.substr(dot + 1, eq - dot - 1), line.substr(eq + 1));
    }
    p1.setText("system", "Tail pipe PV-101");
    p1.click("Command1");
    Form& r = program->form("Form4");
    // Row 30 is filled by hand. Its end value of −7.5 is the lowest, so it becomes endmin, while
    // startmin stays page 1's 3.6.
    r.setText("time(30)", "42");
    r.setText("endtemp(30)", "-7.5");
    r.click("Command4");
    r.click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    RecordingCanvas& c = *ui.documents[0];
    const auto* title = c.findText("RESULTS OF THE MINIMUM METAL TEMPERATURE CALCULATION");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->x1, column(c, 30), 0.01);
    EXPECT_NEAR(textAt(c, "****** R E S U L T S ******", 750)->x1, column(c, 70), 0.01);
    EXPECT_NEAR(textAt(c, "Tail pipe PV-101", 1000)->x1, column(c, 80), 0.01);
    EXPECT_NE(textAt(c, "Initial metal temperature, \u00b0C", 3250), nullptr);
    EXPECT_NE(textAt(c, "20", 3250), nullptr);
    EXPECT_NE(textAt(c, "Temp start", 4250), nullptr);
    EXPECT_NEAR(textAt(c, "Temp end", 4250)->x1, column(c, 55), 0.01);
    EXPECT_NEAR(textAt(c, "18.9", 5000)->x1, column(c, 35), 0.01);  // row 1
    // Row 30 prints on row 0's line, in the right-hand block.
    EXPECT_NEAR(textAt(c, "42", 4750)->x1, column(c, 75), 0.01);    // row 30 beside row 0
    EXPECT_NEAR(textAt(c, "-7.5", 4750)->x1, column(c, 115), 0.01);
    EXPECT_NEAR(textAt(c, "28", 9500)->x1, column(c, 15), 0.01);    // row 19
    EXPECT_NE(textAt(c, "Minimum metal temp, start of section,\u00b0C", 12500), nullptr);
    EXPECT_NEAR(textAt(c, "3.6", 12500)->x1, column(c, 80), 0.01);
    EXPECT_NEAR(textAt(c, "-7.5", 12750)->x1, column(c, 80), 0.01);
    EXPECT_NE(textAt(c, "Date", 15250), nullptr);
}
