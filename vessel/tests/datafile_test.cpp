// The .v01, .v02 and .v03 data files: inputs and project details, one
// value a line, CRLF, in the order Save writes and Open reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "shell/core/program.h"
#include "shell/core/ui.h"
#include "vessel/tests/driver_util.h"
#include "tests/support/files.h"

using shell::Form;

namespace {

// Puts the process id in the name so concurrent runs of the test binary use separate files;
// nothing is created here.
std::string tempPath(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / ("vessel_test_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

using testsupport::slurp;

// Binary mode writes "\r\n" and a lone "\n" exactly as given, with no newline translation.
void write(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// ui is declared before program because members initialize in declaration order, and
// makeVesselProgram receives ui.
struct DataFiles : ::testing::Test {
    shell::ScriptUi ui;
    std::unique_ptr<shell::Program> program = makeVesselProgram(ui);
    std::vector<std::string> paths;
    // Starts the program before any form is touched.
    void SetUp() override { program->start(); }
    void TearDown() override
    {
        // Removes every file handed out by path(), even after a failed test; names made with
        // tempPath directly are not tracked.
        for (const auto& p : paths) std::filesystem::remove(p);
    }
    std::string path(const std::string& name)
    {
        paths.push_back(tempPath(name));
        return paths.back();
    }
    Form& form(const char* name) { return program->form(name); }
    Form& project() { return program->form("Project"); }
    // The answer is queued before the click because the file dialog takes it during the click.
    void save(const char* f, const std::string& p)
    {
        ui.answers.push_back(p);
        form(f).click("CSave");
    }
    void open(const char* f, const std::string& p)
    {
        ui.answers.push_back(p);
        form(f).click("COpen");
    }
    void fillProject()
    {
        // The seven project fields in file order. chkd is empty, so saved files carry an empty
        // line in its place.
        const char* fields[] = {"client", "number", "calc", "by", "date1", "chkd", "date2"};
        const char* values[] = {"Gas Plant  A", "P-1021", "C-7", "J. Smith", "01/02/2026", "", "03/02/2026"};
        for (int i = 0; i < 7; ++i) project().setText(fields[i], values[i]);
    }
};

// The seven project lines that follow a form's own lines in every saved file, each ending in CRLF.
const char* kProjectLines = "Gas Plant  A\r\nP-1021\r\nC-7\r\nJ. Smith\r\n01/02/2026\r\n\r\n03/02/2026\r\n";

}  // namespace

TEST_F(DataFiles, HorizontalRoundTripIsByteExact)
{
    const auto p = path("round.v01");
    Form& h = form("Horizontal");
    h.setText("length", "5000.0");
    h.setText("diameter", " 2000");
    h.setText("height1", "");
    h.setText("thickness", "ten");
    h.setText("Combo1", "Hemispherical");
    h.setText("Combo2", "My alloy");
    h.setText("density", "7817");
    fillProject();
    save("Horizontal", p);
    const std::string bytes = slurp(p);
    // Texts are saved as typed, not parsed: "5000.0", " 2000", an empty height and "ten" all
    // appear verbatim.
    EXPECT_EQ(bytes, std::string("5000.0\r\n 2000\r\n\r\nten\r\nHemispherical\r\nMy alloy\r\n7817\r\n") + kProjectLines);

    // A fresh run opens it into a new form and a project dialog never shown.
    shell::ScriptUi ui2;
    // A second program with its own ui holds nothing from the first, so every text it shows must
    // come from the file.
    auto again = makeVesselProgram(ui2);
    again->start();
    ui2.answers.push_back(p);
    again->form("Horizontal").click("COpen");
    Form& h2 = again->form("Horizontal");
    EXPECT_EQ(h2.text("length"), "5000.0");
    EXPECT_EQ(h2.text("diameter"), " 2000");
    EXPECT_EQ(h2.text("height1"), "");
    EXPECT_EQ(h2.text("thickness"), "ten");
    EXPECT_EQ(h2.text("Combo1"), "Hemispherical");
    EXPECT_EQ(h2.text("Combo2"), "My alloy");
    EXPECT_EQ(h2.text("density"), "7817");
    EXPECT_EQ(again->form("Project").text("client"), "Gas Plant  A");
    EXPECT_EQ(again->form("Project").text("date2"), "03/02/2026");
    EXPECT_FALSE(again->form("Project").visible());
    ui2.answers.push_back(p);
    h2.click("CSave");
    // Saving again from the reopened form reproduces the same bytes.
    EXPECT_EQ(slurp(p), bytes);
}

TEST_F(DataFiles, LineOrderOfEachKind)
{
    struct Case {
        const char* form;
        const char* ext;
        std::vector<std::pair<const char*, const char*>> boxes;
    };
    // Horizontal and Vertical write the same seven boxes in the same order and differ only in
    // extension; Inclined writes five.
    const Case cases[] = {
        {"Horizontal", "v01",
         {{"length", "1"}, {"diameter", "2"}, {"height1", "3"}, {"thickness", "4"}, {"Combo1", "5"}, {"Combo2", "6"},
          {"density", "7"}}},
        {"Vertical", "v03",
         {{"length", "1"}, {"diameter", "2"}, {"height1", "3"}, {"thickness", "4"}, {"Combo1", "5"}, {"Combo2", "6"},
          {"density", "7"}}},
        {"Inclined", "v02", {{"tlength", "1"}, {"diameter", "2"}, {"height1", "3"}, {"angle", "4"}, {"length", "5"}}},
    };
    fillProject();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        for (const auto& [box, text] : c.boxes) form(c.form).setText(box, text);
        const auto p = path(std::string("order.") + c.ext);
        save(c.form, p);
        std::string expected;
        for (const auto& [box, text] : c.boxes) expected += std::string(text) + "\r\n";
        EXPECT_EQ(slurp(p), expected + kProjectLines);
        // ScriptUi records each dialog shown, so the save dialog's title, filter and default
        // extension can be checked per kind.
        const auto& d = ui.fileDialogs.back();
        EXPECT_EQ(d.title, "Save the File");
        EXPECT_EQ(d.filter, std::string("Text Files(*.") + c.ext + ")|*." + c.ext);
        EXPECT_EQ(d.defaultExt, c.ext);
        open(c.form, p);
        EXPECT_EQ(ui.fileDialogs.back().title, "Open the File");
    }
}

TEST_F(DataFiles, NewInclinedFormSavedAtOnce)
{
    const auto p = path("new.v02");
    save("Inclined", p);
    // A fresh Inclined form holds "0" in height1 and empty text in every other box. That gives
    // five form lines and seven project lines, twelve in all.
    EXPECT_EQ(slurp(p), "\r\n\r\n0\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
}

TEST_F(DataFiles, ShortFileEmptiesTheBoxesOfTheMissingLines)
{
    const auto p = path("short.v01");
    // With only four lines, the remaining form boxes and all project fields are set empty, not
    // left as they were.
    write(p, "4000\r\n1500\r\n600\r\n8\r\n");
    fillProject();
    form("Horizontal").setText("density", "7817");
    open("Horizontal", p);
    Form& h = form("Horizontal");
    EXPECT_EQ(h.text("length"), "4000");
    EXPECT_EQ(h.text("thickness"), "8");
    EXPECT_EQ(h.text("Combo1"), "");
    EXPECT_EQ(h.text("Combo2"), "");
    EXPECT_EQ(h.text("density"), "");
    EXPECT_EQ(project().text("client"), "");
    EXPECT_EQ(project().text("date2"), "");
    // The empty head text then counts as hemispherical.
    h.setText("density", "7817");
    h.click("Command1");
    EXPECT_EQ(h.text("totarea2"), "3.534");  // 6.283 x 0.75^2 = 3.53419
}

TEST_F(DataFiles, InclinedFileInTheHorizontalFormAndLongFiles)
{
    const auto p = path("cross.v02");
    // Lines are read by position whatever the extension. The twelve lines fill the seven
    // Horizontal boxes and the first five project fields, so client gets "Calc" and date1 gets
    // "D2".
    write(p, "10\r\n1000\r\n0\r\n10\r\n2\r\nClient\r\nNo\r\nCalc\r\nBy\r\nD1\r\nChk\r\nD2\r\n");
    open("Horizontal", p);
    Form& h = form("Horizontal");
    // the first twelve boxes of the .v01 order; chkd and date2 emptied
    EXPECT_EQ(h.text("length"), "10");
    EXPECT_EQ(h.text("Combo1"), "2");
    EXPECT_EQ(h.text("Combo2"), "Client");
    EXPECT_EQ(h.text("density"), "No");
    EXPECT_EQ(project().text("client"), "Calc");
    EXPECT_EQ(project().text("date1"), "D2");
    EXPECT_EQ(project().text("chkd"), "");
    EXPECT_EQ(project().text("date2"), "");

    // Lines after the twelfth are not read; LF alone also ends a line.
    const auto q = path("long.v02");
    // Fourteen lines go to a form that reads twelve, five boxes plus seven project fields, so the
    // twelfth line, "g", lands in date2.
    write(q, "20\n500\n0\n5\n3\na\nb\nc\nd\ne\nf\ng\nextra\nmore\n");
    open("Inclined", q);
    EXPECT_EQ(form("Inclined").text("tlength"), "20");
    EXPECT_EQ(form("Inclined").text("length"), "3");
    EXPECT_EQ(project().text("date2"), "g");
}

TEST_F(DataFiles, OpenNeitherCalculatesNorChangesTheUnits)
{
    const auto p = path("units.v03");
    Form& v = form("Vertical");
    // A result typed by hand before Open shows whether Open recalculates.
    v.setText("vol1", "9.9");
    v.click("CEngUnit");
    write(p, "1\r\n2\r\n3\r\n4\r\nElliptical\r\nSelect\r\n5\r\n");
    open("Vertical", p);
    EXPECT_EQ(v.text("vol1"), "9.9");
    // Label5 still shows "in" from the earlier switch, and the seventh line went into density.
    EXPECT_EQ(v.text("Label5"), "in");
    EXPECT_EQ(v.text("density"), "5");
}

TEST_F(DataFiles, CancelledDialogsChangeNothing)
{
    const auto p = path("keep.v01");
    write(p, "old\r\n");
    Form& h = form("Horizontal");
    h.setText("length", "5000");
    fillProject();
    // std::nullopt answers the dialog as cancelled.
    ui.answers.push_back(std::nullopt);
    h.click("CSave");
    EXPECT_EQ(slurp(p), "old\r\n");
    ui.answers.push_back(std::nullopt);
    h.click("COpen");
    EXPECT_EQ(h.text("length"), "5000");
    EXPECT_EQ(project().text("client"), "Gas Plant  A");
    // A cancel raises no message.
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DataFiles, AFileThatCannotBeOpenedChangesNothingAndSaysSo)
{
    const auto missing = tempPath("missing.v01");
    Form& h = form("Horizontal");
    h.setText("length", "5000");
    fillProject();
    open("Horizontal", missing);
    EXPECT_EQ(h.text("length"), "5000");
    EXPECT_EQ(h.text("Combo1"), "Elliptical");
    EXPECT_EQ(project().text("client"), "Gas Plant  A");
    // Exactly one message, and it names the path that failed.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find(missing), std::string::npos);
}

TEST_F(DataFiles, SaveReplacesAnExistingFile)
{
    const auto p = path("replace.v03");
    // The old file is longer than what Save writes, so any leftover byte would show in the
    // comparison.
    write(p, "a much longer file than the new one\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n");
    form("Vertical").setText("length", "3000");
    save("Vertical", p);
    // With only length set, the Vertical form saves its starting head and material texts and empty
    // project lines, fourteen lines in all.
    EXPECT_EQ(slurp(p), "3000\r\n\r\n\r\n\r\nElliptical\r\nSelect\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
}

TEST(DataFilesDriver, SaveAndOpenThroughTheDriver)
{
    const auto p = tempPath("driver.v02");
    // The driver's "answer" line queues the dialog reply as ui.answers does. The save and the open
    // run as two separate programs.
    const auto saved = vessel_test::runScript(
        "Inclined.tlength=12\nInclined.diameter=800\nInclined.angle=15\nInclined.length=3\nProject.client=ACME\n"
        "answer " + p + "\nclick Inclined.CSave\n");
    ASSERT_EQ(saved.failures, 0);
    const auto opened = vessel_test::runScript("answer " + p + "\nclick Inclined.COpen\nclick Inclined.calculate\n");
    EXPECT_EQ(opened["Inclined.tlength"], "12");
    EXPECT_EQ(opened["Inclined.diameter"], "800");
    EXPECT_EQ(opened["Project.client"], "ACME");
    // Calculate ran on the opened inputs and filled the total volume.
    EXPECT_NE(opened["Inclined.tvolume"], "");
    // There is no fixture here, so the file is removed by hand.
    std::filesystem::remove(p);
}
