// What a user at the keyboard sees on the real windows of the programs: the
// focus drawn on the control that has it, every top-level window at its
// design size, numbers the program writes shown whole, frames whose top line
// clears the controls in them, and one font for a list of labels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support.h"
#include "shell/qt/text.h"
#include "tests/qt/running.h"

namespace {

const qttest::ProgramMaker& builtProgram(const std::string& name)
{
    if (const qttest::ProgramMaker* m = qttest::programNamed(name)) return *m;
    throw std::runtime_error(name + " is not built");
}

// A program by its executable name, started on real windows.
struct Running : qttest::Running {
    explicit Running(const std::string& name) : qttest::Running(builtProgram(name)) {}
};

QImage look(QWidget* w)
{
    QApplication::processEvents();
    return w->grab().toImage();
}

}  // namespace

// No Tab key has been pressed in these windows: the focus that a click or
// the form's first show gives is drawn all the same.
TEST(View, TheFocusShowsOnEveryKindOfControl)
{
    Running separator("separator");
    separator.open("GPSA");
    struct Case {
        const char* control;
        const char* elsewhere;  // where the focus goes meanwhile
    } cases[] = {{"Command3", "pressure"}, {"Option2", "pressure"}, {"Check1", "pressure"}, {"pressure", "Option2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        QWidget* w = separator.ui.widget("GPSA", c.control);
        QWidget* other = separator.ui.widget("GPSA", c.elsewhere);
        ASSERT_NE(w, nullptr);
        ASSERT_NE(other, nullptr);
        other->setFocus(Qt::MouseFocusReason);
        const QImage without = look(w);
        w->setFocus(Qt::MouseFocusReason);  // as a click gives it
        ASSERT_TRUE(w->hasFocus());
        EXPECT_NE(look(w), without);
    }
}

TEST(View, TheFocusShowsWhereAFormOpens)
{
    // The three-phase form opens with the focus on its first option.
    Running separator("separator");
    separator.open("Form1");
    QWidget* option = separator.ui.widget("Form1", "Option1");
    ASSERT_NE(option, nullptr);
    ASSERT_TRUE(option->hasFocus());
    const QImage focused = look(option);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_FALSE(option->hasFocus());
    EXPECT_NE(look(option), focused);
}

TEST(View, EveryTopLevelWindowOpensAtLeastAtItsDesignSize)
{
    std::vector<std::string> small;
    qttest::forEveryForm([&](const qttest::ProgramMaker& maker, qttest::Running& r, const std::string& name) {
        const shell::Form& f = r.program->form(name);
        if (f.spec().kind != shell::WindowKind::TopLevel || f.spec().width <= 0) return;
        r.program->show(name);
        QApplication::processEvents();
        const shell::qt::FormView* view = r.ui.view(name);
        const QSize design(shell::qt::px(f.spec().width), shell::qt::px(f.spec().height));
        if (!view || !view->isVisible() || view->width() < design.width() || view->height() < design.height()) {
            std::ostringstream o;
            o << maker.name << " " << name << ": " << (view ? view->width() : 0) << " x "
              << (view ? view->height() : 0) << " px, designed " << design.width() << " x " << design.height();
            small.push_back(o.str());
        }
        r.program->hide(name);
    });
    std::ostringstream all;
    for (const auto& s : small) all << s << '\n';
    EXPECT_TRUE(small.empty()) << all.str();
}

namespace {

// Room for a box's one line of text, worked out from the widget as a user
// sees it: a line edit's frame and its two pixels of air each side, then a
// pixel for the cursor.
int roomOf(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        const int frame = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
        return e->width() - 2 * frame - 4 - 1;
    }
    if (auto* b = qobject_cast<const QComboBox*>(w)) {
        if (b->lineEdit()) return roomOf(b->lineEdit());
        return shell::qt::textRoom(b).width();
    }
    return w->width();
}

}  // namespace

TEST(View, NumbersTheProgramWritesShowWhole)
{
    struct Case {
        const char* program;
        const char* form;
        const char* box;
        const char* text;  // written by the program; "" keeps the design's
    } cases[] = {
        {"Ventrix", "Form1", "Constc", ""},                     // methane, from the design
        {"Ventrix", "Form1", "Constd", "-2.164E-06"},
        {"Calbrek", "Form1", "heatrelease", "694444444"},
        {"dehydration", "Form1", "Combo1", ""},                // "Structured packing"
        {"dehydration", "Form1", "Combo1", "Trays at 762 mm spacing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.form + "." + c.box);
        Running r(c.program);
        shell::Form& f = r.open(c.form);
        if (*c.text) f.setText(c.box, c.text);
        QWidget* w = r.ui.widget(c.form, c.box);
        ASSERT_NE(w, nullptr);
        auto* e = qobject_cast<QLineEdit*>(w);
        auto* b = qobject_cast<QComboBox*>(w);
        const QString shown = e ? e->text() : b ? b->currentText() : QString();
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.toStdString(), f.text(c.box));
        EXPECT_LE(QFontMetrics(w->font()).horizontalAdvance(shown), roomOf(w))
            << "\"" << shown.toStdString() << "\" at " << w->font().pointSizeF() << " pt";
        // Not smaller than three quarters of the design's size.
        EXPECT_GE(w->font().pointSizeF(), 0.75 * 8.0 - 1e-9);
    }
}

TEST(View, TextTheUserTypesKeepsTheFontAndScrolls)
{
    Running r("Calbrek");
    r.open("Form1");
    auto* e = qobject_cast<QLineEdit*>(r.ui.widget("Form1", "heatvalue"));
    ASSERT_NE(e, nullptr);
    const QFont before = e->font();
    e->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(e, "123456789012345678901234567890");
    EXPECT_EQ(e->font(), before);
    EXPECT_EQ(r.program->form("Form1").text("heatvalue"), "123456789012345678901234567890");
}

// A line of a binary data file is a text far wider than any box.
std::string longDigits(size_t length, char first = '0')
{
    std::string s(length, '0');
    for (size_t i = 0; i < length; ++i) s[i] = static_cast<char>('0' + (first - '0' + i) % 10);
    return s;
}

TEST(View, ALongTextShowsItsStartAndIsWholeWhereTheUserReachesIt)
{
    Running r("Calbrek");
    shell::Form& f = r.open("Form1");
    auto* e = qobject_cast<QLineEdit*>(r.ui.widget("Form1", "heatvalue"));
    auto* other = r.ui.widget("Form1", "heatrelease");
    ASSERT_NE(e, nullptr);
    ASSERT_NE(other, nullptr);
    other->setFocus(Qt::OtherFocusReason);

    // The font of a text that fits no size, measured whole.
    f.setText("heatvalue", longDigits(40));
    const QFont smallest = e->font();
    const std::string text = longDigits(65536);
    f.setText("heatvalue", text);
    EXPECT_EQ(e->font(), smallest);
    EXPECT_EQ(e->cursorPosition(), 0);
    EXPECT_EQ(f.text("heatvalue"), text);
    // Without the focus it holds only what it shows: a line edit keeps some
    // fifty bytes a letter.
    EXPECT_LT(e->text().size(), 1000);
    EXPECT_TRUE(text.starts_with(e->text().toStdString()));
    const QImage part = e->grab().toImage();

    // Reached by the focus, the box holds as much of the text as a line edit
    // takes, still from its start, and looks as it did.
    const std::string whole = text.substr(0, static_cast<size_t>(e->maxLength()));
    e->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(e->text().toStdString(), whole);
    EXPECT_EQ(e->cursorPosition(), 0);
    other->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(e->grab().toImage(), part);

    // What the user then types edits the whole text.
    e->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(e, Qt::Key_End);
    QTest::keyClick(e, Qt::Key_Backspace);
    EXPECT_EQ(f.text("heatvalue"), whole.substr(0, whole.size() - 1));

    // Tab selects all of it, as in any box: typing replaces the whole.
    f.setText("heatvalue", longDigits(65536, '3'));
    other->setFocus(Qt::OtherFocusReason);
    f.setText("heatvalue", longDigits(65536, '5'));
    e->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(e, "12");
    EXPECT_EQ(f.text("heatvalue"), "12");

    // Text dropped on it lands in the whole text too.
    other->setFocus(Qt::OtherFocusReason);
    f.setText("heatvalue", text);
    QMimeData dropped;
    dropped.setText("9");
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(e, &enter);
    EXPECT_EQ(e->text().toStdString(), whole);
}

TEST(View, LettersOfNoWidthDoNotMakeATextLong)
{
    // Soft hyphens (a Latin-1 byte of a data file) take no room on one line:
    // the text fits as "12" does, however many there are.
    Running r("Calbrek");
    shell::Form& f = r.open("Form1");
    auto* e = qobject_cast<QLineEdit*>(r.ui.widget("Form1", "heatvalue"));
    ASSERT_NE(e, nullptr);
    f.setText("heatvalue", "12");
    const QFont design = e->font();
    std::string text = "1";
    for (int i = 0; i < 2000; ++i) text += "\xC2\xAD";
    text += "2";
    f.setText("heatvalue", text);
    EXPECT_EQ(QFontMetrics(design).horizontalAdvance(e->text()), QFontMetrics(design).horizontalAdvance("12"));
    EXPECT_EQ(e->font(), design);
    EXPECT_EQ(e->text().toStdString(), text);
}

TEST(View, FrameLinesClearTheControlsInThem)
{
    std::vector<std::string> crossed;
    qttest::forEveryForm([&](const qttest::ProgramMaker& maker, qttest::Running& r, const std::string& name) {
        shell::Form& f = r.program->form(name);
        const shell::qt::FormView* view = r.ui.view(name);
        if (!view) return;
        for (const shell::Control& c : f.controls()) {
            auto* frame = qobject_cast<const QGroupBox*>(view->widget(c.name()));
            if (!frame) continue;
            const int line = shell::qt::frameLineY(frame);
            for (const QObject* o : frame->children()) {
                auto* w = qobject_cast<const QWidget*>(o);
                if (!w || view->controlOf(w).empty() || !w->isVisibleTo(view)) continue;
                // The control's own text or box starts below the line.
                int top = w->geometry().top();
                if (auto* l = qobject_cast<const QLabel*>(w)) {
                    if (l->text().isEmpty() || !l->pixmap().isNull()) continue;
                    if (l->frameWidth() == 0) top += l->contentsRect().top();
                }
                if (top <= line)
                    crossed.push_back(maker.name + " " + name + "." + c.name() + " line at " + std::to_string(line) +
                                      " px crosses " + view->controlOf(w) + " at " + std::to_string(top));
            }
        }
    });
    std::ostringstream all;
    for (const auto& s : crossed) all << s << '\n';
    EXPECT_TRUE(crossed.empty()) << crossed.size() << " crossings:\n" << all.str();
}

TEST(View, LabelsOfOneListShareOneFont)
{
    // The procedure steps of the introduction pages: one column, one font.
    struct Case {
        const char* program;
        const char* form;
        std::vector<const char*> labels;
    } cases[] = {
        {"vessel", "Form1", {"Label11", "Label12", "Label13", "Label14", "Label15", "Label16", "Label17"}},
        {"Calbrek", "Form1", {"Label52", "Label53", "Label54", "Label55", "Label56"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        Running r(c.program);
        r.open(c.form);
        std::map<QString, std::vector<std::string>> byFont;
        for (const char* l : c.labels) {
            QWidget* w = r.ui.widget(c.form, l);
            ASSERT_NE(w, nullptr) << l;
            byFont[w->font().toString()].push_back(l);
        }
        EXPECT_EQ(byFont.size(), 1u) << "fonts: " << byFont.size();
    }
}
