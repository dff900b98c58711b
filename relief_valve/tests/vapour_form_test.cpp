// The vapour form: layout, lists, units, Clear, the Kb input box, the .p05
// data file and the report sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "relief_valve/forms.h"
#include "relief_valve/vapour_form.h"
#include "shell/core/program.h"
#include "test_util.h"
#include "tests/support/files.h"

using namespace shell;
using relief_valve::testing::RecordingUi;

namespace {

struct VapourForm : ::testing::Test {
    RecordingUi ui;
    // The fixture declares `ui` before `program`, so the recording UI is already built when
    // `makeQuenridProgram` receives it; reversing the two members would hand it an unconstructed
    // object.
    std::unique_ptr<Program> program = makeQuenridProgram(ui);
    // `f` stays null until `SetUp` has opened the vapour form, and it points into `program`'s
    // forms, so it is valid only while `program` lives.
    Form* f = nullptr;
    void SetUp() override
    {
        // The program is started before the main-window click that creates `Form6`.
        program->start();
        program->form("MDIForm1").click("CVapour");
        f = &program->form("Form6");
    }
    // One complete set of vapour inputs shared by several tests; with set pressure 1000 and
    // overpressure 10 the relieving pressure is 1000 x 1.1 = 1100, as checked in the report.
    void fill()
    {
        f->setText("tag1", "PSV-101");
        f->setText("description", "Gas outlet");
        f->setText("massflow", "10000");
        f->setText("setpress", "1000");
        f->setText("backpress", "50");
        f->setText("temp", "100");
        f->setText("molwt", "20");
        f->setText("compress", "0.9");
        f->setText("spheatratio", "1.3");
        f->setText("overpress", "10");
    }
};

// Files go under the system temp directory with a fixed prefix; each test that writes one removes
// it at its end.
std::string tempPath(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / ("quenrid_test_" + name)).string();
}

using testsupport::slurp;

}  // namespace

// Checks the defaults before any input: discharge coefficient 0.975, type and disk labels already
// "Conventional" and "No" while both lists are empty with index -1, and no unit item checked.
TEST_F(VapourForm, FreshForm)
{
    EXPECT_EQ(f->caption(), "PRV design for vapour flow - Rev C");
    EXPECT_EQ(f->spec().width, 12600);
    EXPECT_EQ(f->spec().height, 8070);
    EXPECT_EQ(f->text("Label1"), "PRV SIZING FOR VAPOUR RELIEF - REV C");
    EXPECT_EQ(f->text("discoff"), "0.975");
    EXPECT_EQ(f->control("discoff").back, LightOrange);
    EXPECT_EQ(f->text("Label20"), "Conventional");
    EXPECT_EQ(f->text("Label22"), "No");
    EXPECT_EQ(f->text("Combo1"), "");
    EXPECT_EQ(f->text("Combo3"), "");
    EXPECT_EQ(f->control("Combo1").items, (std::vector<std::string>{"Conventional", "Balanced Bellow", "Pilot Operated"}));
    EXPECT_EQ(f->control("Combo3").items, (std::vector<std::string>{"Yes", "No"}));
    EXPECT_EQ(f->listIndex("Combo1"), -1);
    EXPECT_FALSE(f->checked("CSIUnit"));
    EXPECT_FALSE(f->checked("CEngUnit"));
    // Every result box starts locked, light red and empty.
    for (const char* r : {"revpress", "critpress", "coefficient", "valuekb", "valuekc", "area", "asmearea", "actarea",
                          "asmeactarea", "maxflow", "asmemaxflow"}) {
        EXPECT_TRUE(f->control(r).locked) << r;
        EXPECT_EQ(f->control(r).back, LightRed) << r;
        EXPECT_EQ(f->text(r), "") << r;
    }
    for (const char* l : {"Label29", "Label35", "Label21"}) EXPECT_EQ(f->text(l), "") << l;
    EXPECT_EQ(f->control("calculate").spec.left, 6000);
    EXPECT_EQ(f->control("Command1").text, "Orifice Size");
    EXPECT_EQ(f->control("overpress").spec.top, 4920);
    EXPECT_EQ(f->control("overpress").spec.parent, "Frame1");
    EXPECT_EQ(f->control("asmemaxflow").spec.left, 5160);
    EXPECT_EQ(f->control("asmemaxflow").spec.top, 4680);
    EXPECT_EQ(f->control("CEngUnit").spec.shortcut, "Ctrl+E");
}

// Only picking a list entry copies the choice into `Label20` or `Label22`; typing the same words
// into the edit part does not.
TEST_F(VapourForm, ListClickCopiesTheChoiceTypingDoesNot)
{
    f->pickText("Combo1", "Balanced Bellow");
    EXPECT_EQ(f->text("Label20"), "Balanced Bellow");
    f->setText("Combo1", "Pilot Operated");  // typed into the edit part
    EXPECT_EQ(f->text("Label20"), "Balanced Bellow");
    f->pickText("Combo3", "Yes");
    EXPECT_EQ(f->text("Label22"), "Yes");

    // The same through the driver: a list entry is picked, other text is typed.
    const auto run = relief_valve::testing::runDriver(
        "click MDIForm1.CVapour\nForm6.Combo1=Pilot Operated\nForm6.Combo1=Pilot\nForm6.Combo3=maybe\n");
    // The driver picks "Pilot Operated" because it matches an entry, so `Label20` follows it;
    // "Pilot" is only typed and leaves `Label20` as it was.
    EXPECT_EQ(run["Form6.Label20"], "Pilot Operated");
    EXPECT_EQ(run["Form6.Combo1"], "Pilot");
    // "maybe" matches no entry of `Combo3`, so `Label22` keeps its default "No".
    EXPECT_EQ(run["Form6.Label22"], "No");
}

// Switching units rewrites only the nine unit captions; computed results and typed inputs keep
// their text unconverted.
TEST_F(VapourForm, UnitItemsRewriteNineCaptionsOnly)
{
    fill();
    f->click("calculate");
    const std::string area = f->text("area");
    f->click("CEngUnit");
    EXPECT_TRUE(f->checked("CEngUnit"));
    EXPECT_FALSE(f->checked("CSIUnit"));
    const std::pair<const char*, const char*> eng[] = {
        {"Label23", "lb/h"}, {"Label24", "psig"}, {"Label25", "psig"}, {"Label26", "deg F"}, {"Label36", "psia"},
        {"Label37", "in\u00b2"}, {"Label42", "in\u00b2"}, {"Label44", "lb/h"}, {"Label46", "psig"},
    };
    for (const auto& [label, caption] : eng) EXPECT_EQ(f->text(label), caption) << label;
    // `area` was computed in SI and still shows the same text after the switch.
    EXPECT_EQ(f->text("area"), area);
    EXPECT_EQ(f->text("massflow"), "10000");

    // A second click on `CSIUnit` leaves it checked, so the unit items select rather than toggle.
    f->click("CSIUnit");
    f->click("CSIUnit");
    EXPECT_TRUE(f->checked("CSIUnit"));
    EXPECT_FALSE(f->checked("CEngUnit"));
    const std::pair<const char*, const char*> si[] = {
        {"Label23", "kg/h"}, {"Label24", "kPag"}, {"Label25", "kPag"}, {"Label26", "deg C"}, {"Label36", "kPaa"},
        {"Label37", "mm\u00b2"}, {"Label42", "mm\u00b2"}, {"Label44", "kg/h"}, {"Label46", "kPag"},
    };
    for (const auto& [label, caption] : si) EXPECT_EQ(f->text(label), caption) << label;
}

// Clear empties only the eight process inputs and leaves tag, description, coefficient, valve type
// label and the last results.
TEST_F(VapourForm, ClearKeepsTagDescriptionDischargeCoefficientAndResults)
{
    fill();
    f->pickText("Combo1", "Balanced Bellow");
    f->setText("discoff", "0.62");
    f->click("calculate");
    const std::string area = f->text("area");
    f->click("clear");
    for (const char* b : {"massflow", "setpress", "backpress", "temp", "molwt", "compress", "spheatratio", "overpress"})
        EXPECT_EQ(f->text(b), "") << b;
    EXPECT_EQ(f->text("tag1"), "PSV-101");
    EXPECT_EQ(f->text("description"), "Gas outlet");
    EXPECT_EQ(f->text("discoff"), "0.62");
    EXPECT_EQ(f->text("Label20"), "Balanced Bellow");
    EXPECT_EQ(f->text("area"), area);
}

TEST_F(VapourForm, InputBoxPromptTitleDefaultAndPlace)
{
    fill();
    // Back pressure 510 against a set pressure of 1000 is 51 %, above the 50 % limit at which a
    // balanced bellow valve asks the user for Kb.
    f->setText("backpress", "510");  // 51 %
    f->pickText("Combo1", "Balanced Bellow");
    // The queued answer is what the recording UI returns to the input box.
    ui.answers.push_back("0.75");
    f->click("calculate");
    ASSERT_EQ(ui.asked.size(), 1u);
    EXPECT_EQ(ui.asked[0].prompt, "Back pressure correction factor from manufacturer");
    EXPECT_EQ(ui.asked[0].title, "Value of Kb");
    EXPECT_EQ(ui.asked[0].defaultText, "0.69");
    EXPECT_EQ(ui.asked[0].x, 500);
    EXPECT_EQ(ui.asked[0].y, 700);
    // The typed answer, not the offered default, becomes Kb.
    EXPECT_EQ(f->text("valuekb"), "0.75");
    // 50 % exactly: the curve, no box.
    f->setText("backpress", "500");
    // At exactly 50 % the value comes from the curve, 0.69, so the box is not shown and `asked`
    // stays at one.
    f->click("calculate");
    EXPECT_EQ(ui.asked.size(), 1u);
    EXPECT_EQ(f->text("valuekb"), "0.69");
    // Pilot operated never asks.
    f->setText("backpress", "800");
    f->pickText("Combo1", "Pilot Operated");
    // A pilot-operated valve at 80 % neither asks for Kb nor shows a message.
    f->click("calculate");
    EXPECT_EQ(ui.asked.size(), 1u);
    EXPECT_TRUE(ui.messages.empty());
}

// Save writes 18 CRLF-terminated lines: eleven form fields (tag, description, seven process
// inputs, discharge coefficient, overpressure) followed by seven project fields, each exactly as
// typed; valve type and rupture disk are not written.
TEST_F(VapourForm, DataFileRoundTrip)
{
    const auto path = tempPath("roundtrip.p05");
    fill();
    f->setText("temp", "100.50");  // kept as typed
    f->setText("molwt", "");       // an empty box is an empty line
    f->setText("compress", "n/a");
    f->pickText("Combo1", "Pilot Operated");
    Form& p = program->form("Project");
    p.setText("client", "ACME");
    p.setText("number", "P-7");
    p.setText("calc", "C-1");
    p.setText("by", "JS");
    p.setText("date1", "1/2/2026");
    p.setText("chkd", "");
    p.setText("date2", "x");

    // The queued path answers the save dialog.
    ui.answers.push_back(path);
    f->click("CSave");
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ui.fileDialogs[0].title, "Save the File");
    EXPECT_EQ(ui.fileDialogs[0].filter, "Text Files(*.p05)|*.p05");
    EXPECT_EQ(ui.fileDialogs[0].defaultExt, "p05");
    const std::string bytes = slurp(path);
    EXPECT_EQ(bytes,
              "PSV-101\r\nGas outlet\r\n10000\r\n1000\r\n50\r\n100.50\r\n\r\nn/a\r\n1.3\r\n0.975\r\n10\r\n"
              "ACME\r\nP-7\r\nC-1\r\nJS\r\n1/2/2026\r\n\r\nx\r\n");

    // A fresh program, English captions shown: the numbers go back unconverted,
    // the captions, valve type and rupture disk stay as they are.
    RecordingUi ui2;
    // A second program with its own UI shows English captions and a different coefficient before
    // opening, so the test sees what Open overwrites and what it leaves.
    auto other = makeQuenridProgram(ui2);
    other->start();
    other->form("MDIForm1").click("CVapour");
    Form& g = other->form("Form6");
    g.click("CEngUnit");
    g.setText("discoff", "0.5");
    ui2.answers.push_back(path);
    g.click("COpen");
    EXPECT_EQ(ui2.fileDialogs.at(0).title, "Open the File");
    EXPECT_EQ(g.text("tag1"), "PSV-101");
    EXPECT_EQ(g.text("temp"), "100.50");
    EXPECT_EQ(g.text("molwt"), "");
    EXPECT_EQ(g.text("compress"), "n/a");
    // The coefficient comes back from the file, replacing the 0.5 typed before opening.
    EXPECT_EQ(g.text("discoff"), "0.975");
    EXPECT_EQ(g.text("overpress"), "10");
    // Captions stay English, so the SI-saved numbers are shown unconverted under English units.
    EXPECT_EQ(g.text("Label23"), "lb/h");
    // The valve type is not in the file, so the fresh form keeps its default label.
    EXPECT_EQ(g.text("Label20"), "Conventional");
    // Open fills the project form without making it visible.
    EXPECT_FALSE(other->existing("Project")->visible());  // filled without being shown
    EXPECT_EQ(other->form("Project").text("client"), "ACME");
    EXPECT_EQ(other->form("Project").text("date2"), "x");

    // Saving again writes the same bytes.
    const auto path2 = tempPath("roundtrip2.p05");
    ui2.answers.push_back(path2);
    g.click("CSave");
    // Saving the reopened data reproduces the first file byte for byte, so the round trip loses
    // nothing for these fields.
    EXPECT_EQ(slurp(path2), bytes);
    std::filesystem::remove(path);
    std::filesystem::remove(path2);
}

TEST_F(VapourForm, ShortAndLongFiles)
{
    const auto path = tempPath("short.p05");
    {
        // Binary mode keeps the CRLF endings exactly as written.
        std::ofstream out(path, std::ios::binary);
        out << "T-1\r\ndesc\r\n500\r\n";
    }
    fill();
    program->form("Project").setText("client", "old");
    ui.answers.push_back(path);
    f->click("COpen");
    EXPECT_EQ(f->text("tag1"), "T-1");
    EXPECT_EQ(f->text("massflow"), "500");
    // Lines absent from a short file empty their fields, including the coefficient and every
    // project field.
    EXPECT_EQ(f->text("setpress"), "");   // missing lines empty their fields
    EXPECT_EQ(f->text("discoff"), "");
    EXPECT_EQ(program->form("Project").text("client"), "");

    {
        std::ofstream out(path, std::ios::binary);
        for (int i = 1; i <= 25; ++i) out << "v" << i << "\r\n";
    }
    ui.answers.push_back(path);
    f->click("COpen");
    EXPECT_EQ(f->text("overpress"), "v11");
    EXPECT_EQ(program->form("Project").text("date2"), "v18");
    std::filesystem::remove(path);
}

namespace {

// The x of character column n in the report font.
double column(RecordingCanvas& c, int n) { return (n - 1) * c.averageCharWidth(); }

// Texts of a row, without the grid's row number at column 3.
size_t rowItems(const RecordingCanvas& c, double y)
{
    // Counts only items starting right of x = 500, leaving out the row number drawn at column 3.
    size_t n = 0;
    for (const auto* i : c.textsAt(y)) n += i->x1 > 500;
    return n;
}

const RecordingCanvas::Item* textAt(const RecordingCanvas& c, const std::string& text, double y)
{
    // Returns the first item at height `y` whose text matches exactly, or null when none does.
    for (const auto* i : c.textsAt(y))
        if (i->text == text) return i;
    return nullptr;
}

}  // namespace

// The report puts labels at column 15, units at 60, API values at 85 and ASME values at 110, with
// rows 250 units apart.
TEST_F(VapourForm, ReportPositions)
{
    fill();
    f->click("calculate");
    program->form("Project").setText("client", "ACME");
    program->form("Project").setText("chkd", "RB");
    ui.copies = 1;
    f->click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    RecordingCanvas& c = *ui.documents[0];
    EXPECT_EQ(c.documents, 1);

    // The `ASSERT_NE` inside this lambda ends only the lambda, so a missing text does not stop the
    // remaining checks.
    auto expectAt = [&](const std::string& text, int col, double y) {
        const auto* i = textAt(c, text, y);
        ASSERT_NE(i, nullptr) << text << " at y " << y;
        EXPECT_NEAR(i->x1, column(c, col), 0.01) << text;
        EXPECT_EQ(i->font, "Arial");
        EXPECT_EQ(i->points, 9);
    };
    // Title on the third line.
    expectAt("PRV SIZING FOR VAPOUR RELIEF - REV C", 45, 2 * c.lineHeight());
    expectAt("************* I N P U T    D A T A *************", 50, 750);
    expectAt("DESCRIPTION", 15, 1000);
    expectAt("UNIT", 60, 1000);
    expectAt("VALUE", 85, 1000);
    expectAt("Description", 15, 1250);
    expectAt("Gas outlet", 60, 1250);
    expectAt("PRV number ", 15, 1500);
    expectAt("PSV-101", 60, 1500);
    expectAt("Mass flow rate", 15, 1750);
    expectAt("kg/h", 60, 1750);
    expectAt("10000", 85, 1750);
    expectAt("PRV set pressure", 15, 2000);
    expectAt("kPag", 60, 2000);
    expectAt("1000", 85, 2000);
    expectAt("PRV back pressure", 15, 2250);
    expectAt("50", 85, 2250);
    expectAt("PRV relieving temperature", 15, 2500);
    expectAt("deg C", 60, 2500);
    expectAt("Vapour molecular weight", 15, 2750);
    expectAt("20", 85, 2750);
    expectAt("Vapour compressibility factor", 15, 3000);
    expectAt("Vapour specific heats ratio", 15, 3250);
    expectAt("1.3", 85, 3250);
    expectAt("Discharge coefficient", 15, 3500);
    expectAt("0.975", 85, 3500);
    expectAt("Type of PRV", 15, 3750);
    expectAt("Conventional", 85, 3750);
    expectAt("% Overpressure", 15, 4000);
    expectAt("10", 85, 4000);
    expectAt("Rupture disk installed", 15, 4250);
    expectAt("No", 85, 4250);
    expectAt("R E S U L T S", 60, 8250);
    expectAt("PRV relieving pressure", 15, 8500);
    expectAt("kPag", 60, 8500);
    expectAt("1100", 85, 8500);
    expectAt("Critical pressure", 15, 8750);
    expectAt("kPaa", 60, 8750);
    // Critical pressure printed in kPaa for the SI inputs from `fill`.
    expectAt("655.6", 85, 8750);
    expectAt("Type of flow", 15, 9000);
    expectAt("Critical", 85, 9000);
    expectAt("Value of coefficient", 15, 9250);
    expectAt("0.0263", 85, 9250);
    expectAt("Capacity correction factor", 15, 9500);
    expectAt("1", 85, 9500);
    expectAt("Combination correction factor", 15, 9750);
    expectAt("1", 85, 9750);
    expectAt("Required discharge area (API/ASME)", 15, 10000);
    expectAt("mm\u00b2", 60, 10000);
    expectAt("1327.79", 85, 10000);
    expectAt("1475.33", 110, 10000);
    expectAt("Orifice designation (API/ASME)", 15, 10250);
    expectAt("L Orifice", 85, 10250);
    // The designation row holds the label plus the API and ASME orifice texts, three items in all.
    EXPECT_EQ(rowItems(c, 10250), 3u);  // both letters and the description
    expectAt("Actual discharge area (API/ASME)", 15, 10500);
    expectAt("1840.64", 85, 10500);
    expectAt("2045.16", 110, 10500);
    expectAt("Maximum flow rate (API/ASME)", 15, 10750);
    expectAt("kg/h", 60, 10750);
    expectAt("13862", 85, 10750);
    // Label, unit and two flow values.
    EXPECT_EQ(rowItems(c, 10750), 4u);
    expectAt("Date and time:", 15, 15300);
    const auto* stamp = textAt(c, "  14/12/2026  10:00:00", 15300);
    ASSERT_NE(stamp, nullptr);
    // The stamp starts exactly where the text "Date and time:" ends at column 15.
    EXPECT_NEAR(stamp->x1, column(c, 15) + c.textWidth("Date and time:"), 0.01);

    // Title block with the project details.
    const auto* client = textAt(c, "ACME", 13950);
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->x1, 5800);
    const auto* chkd = textAt(c, "RB", 14950);
    ASSERT_NE(chkd, nullptr);
    EXPECT_EQ(chkd->x1, 8450);

    // Nothing printed in the empty bands.
    for (double y = 4500; y <= 8000; y += 250)
        for (const auto* i : c.textsAt(y)) EXPECT_NEAR(i->x1, column(c, 3), 0.01) << i->text << " at " << y;
}

// The units checked at print time choose the report captions, even after calculating in SI; the
// typed inputs print unchanged, and 200000 at these conditions needs more area than a T orifice.
TEST_F(VapourForm, ReportFollowsUnitsAndShowsExceedsT)
{
    fill();
    f->setText("massflow", "200000");
    f->pickText("Combo1", "Pilot Operated");
    f->click("CEngUnit");  // captions only; the inputs stay as typed
    f->click("CSIUnit");
    f->click("calculate");
    f->click("CEngUnit");
    f->click("CPrint");
    ASSERT_EQ(ui.documents.size(), 1u);
    RecordingCanvas& c = *ui.documents[0];
    EXPECT_NE(textAt(c, "lb/h", 1750), nullptr);
    EXPECT_NE(textAt(c, "psig", 2000), nullptr);
    EXPECT_NE(textAt(c, "deg F", 2500), nullptr);
    EXPECT_NE(textAt(c, "psia", 8750), nullptr);
    EXPECT_NE(textAt(c, "in\u00b2", 10000), nullptr);
    EXPECT_NE(textAt(c, "200000", 1750), nullptr);
    EXPECT_NE(textAt(c, "Pilot Operated", 3750), nullptr);
    const auto* t = textAt(c, "Orifice exceeds T", 10250);
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(t->x1, column(c, 85), 0.01);
    int na = 0;
    for (double y : {10500.0, 10750.0})
        for (const auto* i : c.textsAt(y)) na += i->text == "N/A";
    // Actual area and maximum flow each show N/A in both the API and ASME columns, four in all.
    EXPECT_EQ(na, 4);
}

TEST_F(VapourForm, ReportCopies)
{
    // Each requested copy produces its own recorded document.
    ui.copies = 3;
    f->click("CPrint");
    EXPECT_EQ(ui.documents.size(), 3u);
    // Before any Calculate: inputs as typed, result rows empty, labels blank.
    RecordingCanvas& c = *ui.documents[0];
    EXPECT_NE(textAt(c, "0.975", 3500), nullptr);
    EXPECT_NE(textAt(c, "Conventional", 3750), nullptr);
    EXPECT_NE(textAt(c, "No", 4250), nullptr);
    // Before any Calculate, the type-of-flow row carries only its label.
    EXPECT_EQ(rowItems(c, 9000), 1u);  // "Type of flow" alone

    ui.copies = 0;
    // With zero copies nothing is printed, so the count stays at three.
    f->click("CPrint");
    EXPECT_EQ(ui.documents.size(), 3u);
}
