/*
 * Builds the small calculator that the window tests drive, plus helpers that read and trigger a
 * menu bar. makeTestProgram maps each form name to a factory. TestProgram::start shows the main
 * window, then Calc, and the main window's load handler shows Intro. CalcForm wires its click,
 * change and load handlers in its constructor and counts events in public fields that the tests
 * read. Fixture starts the program, makes the main frame active and waits for it to be exposed;
 * its destructor shuts the windows down before releasing the program.
 */
#include "support.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include "shell/core/report.h"

using namespace shell;

namespace qttest {

CalcForm::CalcForm(Program& p) : Form(p, spec())
{
    // Stores a / b in r and shows it with three decimals. A result above 100 also raises a
    // message: a=500 and b=2 give 250.000 plus the warning.
    onClick("Calculate", [this] {
        Num a = num("a");
        Num b = num("b");
        Num r;
        set(r, a / b);
        show("r", r, "0.000");
        if (when(r > Num(100.0))) message("Ratio too high\nCheck the inputs");
    });
    onClick("Command4", [this] { returnToMain(*this); });
    onClick("CExit", [this] { returnToMain(*this); });
    onClick("CSIUnit", [this] { applyUnitSystem(*this, {{"Label1", "kg/hr", "lb/hr"}}, true); });
    onClick("CEngUnit", [this] { applyUnitSystem(*this, {{"Label1", "kg/hr", "lb/hr"}}, false); });
    // Copies r's shown text into the k box of the Target form.
    onClick("Hand", [this] { program().form("Target").setText("k", text("r")); });
    // The copies dialog and PDF file name come through the Ui, which TestUi scripts. The rows
    // repeat Label1's current unit, a's text and r's text, so the printout follows the form's
    // state.
    onClick("CPrint", [this] {
        printReport(
            *this, ReportStyle{}, [](Sheet& s) { s.tab(30).text("TEST REPORT").newLine(); },
            [this](Sheet& s) {
                s.at(1000).tab(5).text("Flow").tab(50).text(text("Label1")).tab(60).text(text("a")).newLine();
                s.at(1250).tab(5).text("Ratio").tab(60).text(text("r")).newLine();
            });
    });
    // Each change to a is counted and mirrored into echo: typing 12500 leaves "a=12500".
    onChange("a", [this] {
        ++changes;
        setText("echo", "a=" + text("a"));
    });
    onChange("Combo1", [this] { ++comboChanges; });
    onClick("Combo1", [this] { ++comboClicks; });
    onClick("List1", [this] { ++listClicks; });
    onClick("Option2", [this] { ++optionClicks; });
    // On load, List1 is filled with three items for the list tests.
    onLoad([this] {
        for (const char* item : {"one", "two", "three"}) addItem("List1", item);
    });
}

FormSpec CalcForm::spec()
{
    // A child window of 6000 x 4500 design units; the control positions below use the same units.
    FormSpec s{"Calc", "Calculation", WindowKind::Child, 6000, 4500};
    s.controls = {
        textBox("a", "", 1200, 240, 1215, 285),
        textBox("b", "", 1200, 600, 1215, 285),
        resultBox("r", 1200, 960, 1215, 285),
        lookupBox("k", 1200, 1320, 1215, 285),
        label("Label1", "kg/hr", 2520, 240, 735, 255),
        label("echo", "", 2520, 960, 1000, 255),
        button("Calculate", "Calculate", 240, 3600, 1095, 375),
        button("Command4", "Cancel", 1440, 3600, 1095, 375),
        button("Hand", "Hand back", 2640, 3600, 1095, 375),
        frame("Frame1", "Phase", 3600, 240, 2160, 1200),
        option("Option1", "Gas", 120, 300, 1500, 255).in("Frame1").on(),
        option("Option2", "Liquid", 120, 660, 1500, 255).in("Frame1"),
        option("Option3", "Alone", 3600, 1560, 1500, 255),
        checkBox("Check1", "Insulated", 3600, 1920, 1500, 255),
        comboBox("Combo1", "", 240, 2040, 1500, 315).withItems({"10", "20", "30"}),
        comboBox("Combo2", "", 1920, 2040, 1500, 315).withItems({"A", "B"}).listOnly(),
        listBox("List1", 240, 2520, 1500, 735),
        image("Image1", "no_such_picture.gif", 3600, 2400, 1000, 600),
        line("Line1", 120, 3480, 5880, 3480),
        shape("Shape1", 3480, 120, 2400, 1440),
        label("Label9", "First line\nSecond line", 240, 1680, 1500, 420),
    };
    // Calc's own menus are added after its controls, built from the separator program's captions.
    append(s.controls, calcMenus(separatorMenuCaptions()));
    return s;
}

namespace {

// Each menu item shows a form by name through the program; loading the main window also shows
// Intro.
std::unique_ptr<Form> mainWindow(Program& p)
{
    FormSpec s{"MDIForm1", "Test Rev A", WindowKind::Main, 11880, 8190};
    s.controls = {
        menu("CForms", "Forms"),
        menuItem("CForms", "CShowCalc", "Calc"),
        menuItem("CForms", "CShowTarget", "Target"),
        menu("CDetails", "Project Details"),
        menuItem("CDetails", "CProject", "Project"),
        menu("CHelp1", "Help"),
        menuItem("CHelp1", "CHelp", "Help"),
    };
    auto f = std::make_unique<Form>(p, std::move(s));
    // The pointer is taken before f is moved out, so the handlers can reach the form.
    Form* raw = f.get();
    raw->onClick("CShowCalc", [raw] { raw->program().show("Calc"); });
    raw->onClick("CShowTarget", [raw] { raw->program().show("Target"); });
    raw->onClick("CProject", [raw] { raw->program().show("Project"); });
    raw->onClick("CHelp", [raw] { raw->program().show("Help"); });
    raw->onLoad([raw] { raw->program().show("Intro"); });
    return f;
}

std::unique_ptr<Form> intro(Program& p)
{
    FormSpec s{"Intro", "", WindowKind::Child, 9000, 3000};
    s.controls = {
        label("Label1", "This program tests the windows", 240, 240, 6000, 255),
        label("Label2", "FORMS", 240, 600, 3000, 255).boldFont(),
    };
    return std::make_unique<Form>(p, std::move(s));
}

std::unique_ptr<Form> target(Program& p)
{
    FormSpec s{"Target", "Target", WindowKind::Child, 4000, 1500};
    s.controls = {lookupBox("k", 240, 240, 1215, 285)};
    return std::make_unique<Form>(p, std::move(s));
}

// A top-level window with a menu bar of its own.
std::unique_ptr<Form> tool(Program& p)
{
    FormSpec s{"Tool", "Tool", WindowKind::TopLevel, 3000, 1500};
    s.controls = {
        textBox("t", "", 240, 240, 1215, 285),
        menu("CActions", "Actions"),
        menuItem("CActions", "CRun", "Run", "Ctrl+X"),
    };
    auto f = std::make_unique<Form>(p, std::move(s));
    Form* raw = f.get();
    // Run, bound to Ctrl+X, appends "!" to the text in t.
    raw->onClick("CRun", [raw] { raw->setText("t", raw->text("t") + "!"); });
    return f;
}

class TestProgram : public Program {
public:
    // "Tester" is the name the PDF suggestion falls back to when there is no data file.
    explicit TestProgram(Ui& ui) : Program("Tester", ui) {}
    void start() override
    {
        show("MDIForm1");
        show("Calc");
    }
};

}  // namespace

std::unique_ptr<Program> makeTestProgram(Ui& ui)
{
    auto p = std::make_unique<TestProgram>(ui);
    p->define("MDIForm1", mainWindow);
    p->define("Intro", intro);
    p->define<CalcForm>("Calc");
    p->define("Target", target);
    p->define("Tool", tool);
    p->define("Project", [](Program& pr) { return makeProjectForm(pr, WindowKind::Child); });
    p->define("Help", [](Program& pr) { return makeAboutBox(pr, {.title = "Tester - Rev A"}); });
    return p;
}

// Only visible top-level actions count, so menus hidden for another form do not appear in the
// list.
QStringList menuTitles(QMenuBar* bar)
{
    QStringList out;
    for (QAction* a : bar->actions())
        if (a->isVisible()) out << a->text();
    return out;
}

// Looks in each top-level menu whose title matches, skipping disabled items. Returns false when no
// enabled item with that text is found.
bool triggerMenu(QMenuBar* bar, const QString& menu, const QString& item)
{
    for (QAction* a : bar->actions()) {
        if (a->text() != menu || !a->menu()) continue;
        for (QAction* i : a->menu()->actions()) {
            if (i->text() == item && i->isEnabled()) {
                i->trigger();
                return true;
            }
        }
    }
    return false;
}

Fixture::Fixture() : program(makeTestProgram(ui))
{
    program->start();
    QApplication::setActiveWindow(ui.mainFrame());
    // A main window that is never exposed records a failure but does not stop the test.
    if (!QTest::qWaitForWindowExposed(ui.mainFrame())) ADD_FAILURE() << "main window not exposed";
}

Fixture::~Fixture()
{
    // The windows are shut down first, while the program they show still exists.
    ui.shutdown();
    program.reset();
}

}  // namespace qttest
