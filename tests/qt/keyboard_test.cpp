// The keyboard on the real windows of every form of every program: the
// widgets' focus chain is the form's keyboard order, the Tab key walks it,
// and a form opens with the focus on the first control that can take it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "support.h"
#include "tests/qt/running.h"
#ifdef SUITE_HAS_CONVERTER
#include "conversion/qt/converter_window.h"
#endif

using Names = std::vector<std::string>;

namespace {

// One program on real windows, every form it defines at hand.
struct Windows : qttest::Running {
    using Running::Running;
    std::string focused(const std::string& form) const
    {
        const shell::qt::FormView* v = ui.view(form);
        return v ? v->controlOf(QApplication::focusWidget()) : std::string();
    }
};

// The stops of the form's keyboard order that can take the focus now.
Names modelStops(const shell::Form& f)
{
    Names out;
    for (const auto& name : f.focusChain())
        if (f.canTakeFocus(name)) out.push_back(name);
    return out;
}

// The widgets' own focus chain (QWidget::nextInFocusChain) through the form,
// as the controls whose widgets take the Tab key.
Names widgetChain(const shell::qt::FormView& view)
{
    Names out;
    const QWidget* top = view.window();
    int guard = 0;
    for (QWidget* w = view.nextInFocusChain(); w && w != &view && guard < 100000; w = w->nextInFocusChain(), ++guard) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(top) || !w->isEnabled() || w->focusProxy()) continue;
        const std::string name = view.controlOf(w);
        if (!name.empty() && std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
    }
    return out;
}

// Presses Tab (or Shift+Tab) n times in the focused widget; the controls visited.
Names pressTab(const Windows& w, const std::string& form, size_t n, bool back = false)
{
    Names out;
    for (size_t i = 0; i < n; ++i) {
        QWidget* at = QApplication::focusWidget();
        if (!at) break;
        QTest::keyClick(at, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        out.push_back(w.focused(form));
    }
    return out;
}

Names rotated(Names v, const std::string& first)
{
    const auto it = std::find(v.begin(), v.end(), first);
    if (it != v.end()) std::rotate(v.begin(), it, v.end());
    return v;
}

}  // namespace

namespace {

// The window's chain and its Tab key follow the model's order, and the
// focus starts on the first stop.
void checkForm(Windows& w, const std::string& name)
{
    const bool firstShow = !w.program->form(name).visible() && w.program->form(name).focus().empty();
    shell::Form& f = w.open(name);
    const shell::qt::FormView* view = w.ui.view(name);
    ASSERT_NE(view, nullptr);
    const Names stops = modelStops(f);
    // The chain is a ring: the same stops in the same order from any start.
    if (!stops.empty()) {
        EXPECT_EQ(rotated(widgetChain(*view), stops.front()), stops);
    } else {
        EXPECT_EQ(widgetChain(*view), stops);
    }
    if (stops.empty()) {
        EXPECT_EQ(f.focus(), "");
        return;
    }
    if (firstShow) {
        EXPECT_EQ(f.focus(), stops.front());
    }
    ASSERT_EQ(w.focused(name), f.focus());
    const Names round = rotated(stops, f.focus());
    Names expected(round.begin() + 1, round.end());
    expected.push_back(round.front());
    EXPECT_EQ(pressTab(w, name, stops.size()), expected);
    Names back(round.rbegin(), round.rend() - 1);
    back.push_back(round.front());
    EXPECT_EQ(pressTab(w, name, stops.size(), true), back);
}

// A form whose order runs across its frames against the table, with every
// kind of control that takes the focus.
std::unique_ptr<shell::Program> mixedProgram(shell::Ui& ui)
{
    auto p = std::make_unique<shell::Program>("Mixed", ui);
    p->define("MDIForm1", [](shell::Program& pr) {
        return std::make_unique<shell::Form>(pr, shell::FormSpec{"MDIForm1", "Main", shell::WindowKind::Main});
    });
    p->define("Mixed", [](shell::Program& pr) {
        using namespace shell;
        FormSpec s{"Mixed", "Mixed", WindowKind::Child, 9000, 6000};
        s.controls = {
            button("calculate", "Calculate", 6000, 100, 1000, 375),
            button("clear", "Clear", 7200, 100, 1000, 375),
            frame("Frame1", "Inputs", 100, 600, 4000, 3000),
            textBox("flow", "", 1500, 300, 1000, 285).in("Frame1"),
            comboBox("fluid", "Water", 1500, 700, 2000, 315).in("Frame1"),
            option("Option1", "Normal", 100, 1100, 1200, 255).in("Frame1"),
            option("Option2", "High", 1400, 1100, 1200, 255).in("Frame1"),
            frame("Frame2", "More", 4300, 600, 4000, 3000),
            checkBox("heat", "Heat loss", 100, 300, 2000, 255).in("Frame2"),
            textBox("notes", "", 100, 700, 3000, 900).multi().in("Frame2"),
            listBox("sizes", 100, 1700, 2000, 900).in("Frame2"),
            comboBox("pick", "", 2200, 1700, 1500, 315).listOnly().withItems({"a", "b"}).in("Frame2"),
            resultBox("result", 1500, 4000, 1000, 285),
            label("Label1", "Flow", 100, 4000, 1000, 255),
        };
        s.tabOrder = {"Option2", "Label1", "heat", "flow", "notes", "fluid", "Frame1", "sizes", "pick",
                      "Option1", "calculate", "result"};
        return std::make_unique<Form>(pr, std::move(s));
    });
    return p;
}

}  // namespace

TEST(Keyboard, OrderAcrossFramesAgainstTheTable)
{
    Windows w({"mixed", &mixedProgram});
    w.program->show("MDIForm1");
    checkForm(w, "Mixed");
    EXPECT_EQ(w.program->form("Mixed").focusChain(),
              (Names{"Option2", "heat", "flow", "notes", "fluid", "sizes", "pick", "Option1", "calculate", "result", "clear"}));
    // A disabled frame takes its controls out of the round; the window follows.
    w.program->form("Mixed").setEnabled("Frame2", false);
    checkForm(w, "Mixed");
}

// Every form of every program.
TEST(Keyboard, EveryFormsWindowFollowsItsKeyboardOrder)
{
    for (const auto& maker : qttest::allPrograms()) {
        Windows w(maker);
        for (const auto& name : w.program->definedForms()) {
            if (w.program->form(name).spec().kind == shell::WindowKind::Main) continue;
            SCOPED_TRACE(maker.name + " " + name);
            checkForm(w, name);
            w.program->hide(name);
        }
    }
}

namespace {

struct Order {
    const char* program;
    const char* form;
    Names start;  // the first stops of the order, from the first focus on
};

void checkOrders(const std::vector<Order>& orders)
{
    for (const Order& o : orders) {
        SCOPED_TRACE(std::string(o.program) + " " + o.form);
        const qttest::ProgramMaker* m = qttest::programNamed(o.program);
        if (!m) continue;  // program not built
        Windows w(*m);
        w.open(o.form);
        ASSERT_FALSE(o.start.empty());
        EXPECT_EQ(w.focused(o.form), o.start.front());
        Names walked{w.focused(o.form)};
        const Names more = pressTab(w, o.form, o.start.size() - 1);
        walked.insert(walked.end(), more.begin(), more.end());
        EXPECT_EQ(walked, o.start);
    }
}

}  // namespace

// The shell's own dialogs.
TEST(Keyboard, ProjectDetailsRunsDownTheBoxesThenTheButtons)
{
    const Names project{"client", "number", "calc", "by", "date1", "chkd", "date2", "ok", "cancel", "client"};
    std::vector<Order> orders;
    for (const auto& m : qttest::allPrograms()) {
        qttest::TestUi ui;
        auto p = m.make(ui);
        if (p->defined("Project")) orders.push_back({m.name.c_str(), "Project", project});
        ui.shutdown();
    }
    EXPECT_FALSE(orders.empty());
    checkOrders(orders);
}

// Orders that the calculators' own keyboard data give (written beside each
// control table; these rows fail until that data is in).
TEST(KeyboardFromFormData, OrdersOfTheCalculatorForms)
{
    checkOrders({
        {"separator", "Form7",
         {"gasFlow", "gasDensity", "gasViscosity", "oilFlow", "oilDensity", "oilViscosity", "gasDroplet",
          "inletVelocity", "outletVelocity", "oilVelocity", "vesselId", "vesselLength", "Command1", "kValue",
          "hhshutOil", "hlevelOil", "nlevelOil", "llevelOil", "llshutOil", "Command2", "Command3", "Command4"}},
        {"separator", "Form9",
         {"Option1", "gasFlow", "gasDensity", "gasViscosity", "oilFlow", "oilDensity", "oilViscosity", "gasDroplet",
          "inletVelocity", "outletVelocity", "oilVelocity", "vesselId", "vesselLength", "hhshutOil", "hlevelOil",
          "nlevelOil", "llevelOil", "llshutOil", "Calculate", "Clear", "Cancel"}},
        {"Quenrid", "Form6",
         {"tag1", "description", "massflow", "setpress", "backpress", "temp", "molwt", "compress", "spheatratio",
          "discoff", "overpress", "Combo1", "Combo3", "calculate", "cancel", "clear", "Command1"}},
    });
}

// The separator forms whose first stop is an option open with it taking the
// focus, selected, the label beside it set by its Click.
TEST(KeyboardFromFormData, SeparatorFormsOpenOnTheirFirstOption)
{
    const qttest::ProgramMaker* m = qttest::programNamed("separator");
    if (!m) GTEST_SKIP();
    const struct {
        const char* form;
        const char* basis;
    } forms[] = {{"Form9", "Label61"}, {"Form5", "Label64"}, {"Form1", "Label85"}, {"Form4", "Label85"}};
    for (const auto& c : forms) {
        SCOPED_TRACE(c.form);
        Windows w(*m);
        shell::Form& f = w.open(c.form);
        EXPECT_EQ(w.focused(c.form), "Option1");
        EXPECT_TRUE(f.checked("Option1"));
        EXPECT_EQ(f.text(c.basis), f.text("Option1"));
        auto* option = qobject_cast<QRadioButton*>(w.ui.widget(c.form, "Option1"));
        auto* basis = qobject_cast<QLabel*>(w.ui.widget(c.form, c.basis));
        ASSERT_NE(option, nullptr);
        ASSERT_NE(basis, nullptr);
        EXPECT_TRUE(option->isChecked());
        EXPECT_EQ(basis->text().toStdString(), f.text("Option1"));
    }
}

#ifdef SUITE_HAS_CONVERTER
// The converter: Text1 first, the 23 categories, the lists, then the output
// box and the other input boxes (all shown at start), Help last.
TEST(Keyboard, ConverterFollowsItsTabIndexes)
{
    conversion::ConverterWindow window(conversion::NumberLocale{});
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto nameOf = [&](QWidget* w) {
        for (; w; w = w->parentWidget())
            if (window.widget(w->objectName().toStdString()) == w) return w->objectName().toStdString();
        return std::string();
    };
    Names expected{"Text1"};
    for (int i = 1; i <= 23; ++i) expected.push_back("Option" + std::to_string(i));
    for (const char* n : {"List1", "List2", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Command1"})
        expected.push_back(n);
    EXPECT_EQ(window.model().focusChain().size(), expected.size());
    Names walked{nameOf(QApplication::focusWidget())};
    for (size_t i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.push_back(nameOf(QApplication::focusWidget()));
    }
    expected.push_back("Text1");  // round again
    EXPECT_EQ(walked, expected);
    EXPECT_EQ(window.model().focus(), "Text1");

    // A category shows one input box: the others are no stops any more.
    QTest::mouseClick(window.widget("Option5"), Qt::LeftButton);
    EXPECT_EQ(window.model().focus(), "Option5");
    Names back;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        back.push_back(nameOf(QApplication::focusWidget()));
    }
    // Text1 hidden: from Option1 round to Help, then past the hidden boxes to Text3.
    EXPECT_EQ(back, (Names{"Option4", "Option3", "Option2", "Option1", "Command1", "Text3"}));
}
#endif
