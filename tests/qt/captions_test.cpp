// Every caption of every form of every program fits its control at the font
// the window shows it in: a label's text within its width (a word-wrapped
// label's lines within its height too), a button's within the bevel, an
// option button's or check box's beside its indicator, a frame's title
// within the frame. Also after a switch of units, which rewrites captions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <climits>
#include <sstream>
#include <string>

#include "support.h"
#include "tests/qt/running.h"
#ifdef SUITE_HAS_CONVERTER
#include "conversion/form_layout.h"
#include "conversion/qt/converter_window.h"
#endif

namespace {

QString withoutMnemonics(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

// What of the caption does not show, or "" when all of it does.
std::string cutOff(const QWidget* w)
{
    const QFontMetrics fm(qobject_cast<const QGroupBox*>(w) ? shell::qt::shownFont(w) : w->font());
    auto tooWide = [&](const QString& text, int room) -> std::string {
        int widest = 0;
        for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, fm.horizontalAdvance(line));
        if (widest <= room) return {};
        std::ostringstream o;
        o << '"' << text.toStdString() << "\" needs " << widest << " px, has " << room;
        return o.str();
    };
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->text().isEmpty()) return {};
        const QRect room = l->contentsRect();
        if (!l->wordWrap()) return tooWide(l->text(), room.width() - (l->frameWidth() > 0 ? fm.horizontalAdvance('x') / 2 : 0));
        const QRect need = fm.boundingRect(QRect(0, 0, room.width(), INT_MAX), Qt::TextWordWrap, l->text());
        if (need.height() <= room.height() && need.width() <= room.width()) return {};
        std::ostringstream o;
        o << '"' << l->text().toStdString() << "\" wraps to " << need.width() << " x " << need.height() << " px, has "
          << room.width() << " x " << room.height();
        return o.str();
    }
    if (auto* b = qobject_cast<const QPushButton*>(w)) {
        const int frame = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        return tooWide(withoutMnemonics(b->text()), b->width() - 2 * frame - 2);
    }
    if (auto* r = qobject_cast<const QRadioButton*>(w)) {
        const int indicator = r->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, r) +
                              r->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, r);
        return tooWide(withoutMnemonics(r->text()), r->width() - indicator);
    }
    if (auto* c = qobject_cast<const QCheckBox*>(w)) {
        const int indicator = c->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, c) +
                              c->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, c);
        return tooWide(withoutMnemonics(c->text()), c->width() - indicator);
    }
    if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        if (g->title().isEmpty()) return {};
        return tooWide(withoutMnemonics(g->title()), g->width() - 16);
    }
    return {};
}

// Where a label's text is drawn, in its container's coordinates.
QRect textArea(const QLabel* l)
{
    const QFontMetrics fm(l->font());
    const QRect room = l->contentsRect();
    QRect need = fm.boundingRect(room, static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0), l->text());
    need = need.intersected(room);
    return need.translated(l->pos());
}

// A label's text that runs into another control beside it on its line.
std::string runsInto(const shell::qt::FormView& view, const QWidget* w)
{
    auto* l = qobject_cast<const QLabel*>(w);
    if (!l || l->text().isEmpty() || !l->isVisibleTo(&view) || !l->pixmap().isNull()) return {};
    const QRect text = textArea(l);
    for (const QObject* o : l->parentWidget()->children()) {
        auto* other = qobject_cast<const QWidget*>(o);
        if (!other || other == l || !other->isVisibleTo(&view) || view.controlOf(other).empty()) continue;
        auto* otherLabel = qobject_cast<const QLabel*>(other);
        if (otherLabel && (otherLabel->text().isEmpty() || !otherLabel->pixmap().isNull())) continue;
        if (!otherLabel && !other->focusPolicy()) continue;  // frames, lines, shapes
        // On the same line: the other control spans the middle of the text's first line.
        const QRect theirs = otherLabel ? textArea(otherLabel) : other->geometry();
        const int middle = text.top() + l->fontMetrics().height() / 2;
        if (theirs.top() > middle || theirs.bottom() < middle) continue;
        if (text.intersects(theirs)) return "\"" + l->text().toStdString() + "\" runs into " + view.controlOf(other);
    }
    return {};
}

// Every captioned control of a form's view that does not show all its caption.
void collect(const shell::Form& f, const shell::qt::FormView& view, const std::string& where, std::vector<std::string>& out)
{
    for (const shell::Control& c : f.controls()) {
        const QWidget* w = view.widget(c.name());
        if (!w) continue;
        const std::string problem = cutOff(w);
        if (!problem.empty()) out.push_back(where + "." + c.name() + ": " + problem);
        const std::string overlap = runsInto(view, w);
        if (!overlap.empty()) out.push_back(where + "." + c.name() + ": " + overlap);
    }
}

}  // namespace

TEST(Captions, EveryCaptionOfEveryFormShowsWhole)
{
    std::vector<std::string> problems;
    qttest::forEveryForm([&](const qttest::ProgramMaker& maker, qttest::Running& r, const std::string& name) {
        shell::Form& f = r.program->form(name);
        const shell::qt::FormView* view = r.ui.view(name);
        if (!view) return;
        const std::string where = maker.name + " " + name;
        collect(f, *view, where, problems);
        // The other unit system rewrites the unit captions.
        if (f.has("CEngUnit") && f.has("CSIUnit")) {
            f.click("CEngUnit");
            collect(f, *view, where + " (Eng)", problems);
            f.click("CSIUnit");
            collect(f, *view, where + " (SI)", problems);
        }
    });
    std::ostringstream all;
    for (const auto& p : problems) all << p << '\n';
    EXPECT_TRUE(problems.empty()) << problems.size() << " captions cut off:\n" << all.str();
}

// The program's texts in a combo box show from their start.
TEST(Captions, ComboBoxesShowTheirTextFromItsStart)
{
    qttest::forEveryForm([](const qttest::ProgramMaker& maker, qttest::Running& r, const std::string& name) {
        for (const shell::Control& c : r.program->form(name).controls()) {
            auto* box = qobject_cast<QComboBox*>(r.ui.widget(name, c.name()));
            if (!box || !box->lineEdit() || box->lineEdit()->text().isEmpty()) continue;
            EXPECT_EQ(box->lineEdit()->cursorPosition(), 0) << maker.name << " " << name << "." << c.name();
        }
    });
}

#ifdef SUITE_HAS_CONVERTER
TEST(Captions, ConverterCaptionsShowWhole)
{
    conversion::ConverterWindow window(conversion::NumberLocale{});
    std::vector<std::string> problems;
    for (const auto& def : conversion::formControls()) {
        const QWidget* w = window.widget(def.name);
        if (!w) continue;
        const std::string problem = cutOff(w);
        if (!problem.empty()) problems.push_back("conversion Form1." + def.name + ": " + problem);
    }
    std::ostringstream all;
    for (const auto& p : problems) all << p << '\n';
    EXPECT_TRUE(problems.empty()) << all.str();
}
#endif
