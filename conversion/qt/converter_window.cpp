/*
 * Builds a Qt widget for each row of the model's control table and keeps the widgets in step with
 * a ConverterForm model. User events (option clicks, list selections, typing in an input box,
 * focus moves, the button) go to the model, and after each one sync copies texts, visibility,
 * checks and list contents back, with syncing_ set so that signals raised by those updates are
 * ignored. Lists are refilled only when the model's list generation differs from the one last
 * shown. Tab and Shift+Tab follow the model's focus chain, and a separate about window is built on
 * first use.
 */
#include "conversion/qt/converter_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>
#include <vector>

namespace conversion {

namespace {

// Integer division truncates: 7890 twips give 526 pixels, and a remainder below 15 twips is
// dropped.
int px(int twips) { return twips / kTwipsPerPixel; }

QFont formFont(double pointSize = 8.25, bool bold = false)
{
    QFont font;
    font.setFamilies({"MS Sans Serif", "Liberation Sans", "Arial", "Helvetica"});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

ConverterWindow::ConverterWindow(NumberLocale locale, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      model_(std::move(locale))
{
    setWindowTitle("Conversion");
    setFont(formFont());
    setFixedSize(px(kFormWidth), px(kFormHeight));
    // build has to run before sync, which looks up every control's widget by name; sync then fills
    // texts and lists before the first focus is set.
    build();
    sync();
    if (QWidget* first = widget(model_.focus()))
        first->setFocus();
}

ConverterWindow::~ConverterWindow()
{
    delete about_;  // top-level without owner: not deleted with this window
}

QWidget* ConverterWindow::widget(const std::string& name) const
{
    auto it = widgets_.find(name);
    return it == widgets_.end() ? nullptr : it->second;
}

void ConverterWindow::build()
{
    for (const Control& c : model_.controls()) {
        const ControlDef& d = *c.def;
        // A container has to come before its children in the table, since widget() only finds
        // controls already built.
        QWidget* parent = d.container.empty() ? static_cast<QWidget*>(this) : widget(d.container);
        QWidget* w = nullptr;
        switch (d.kind) {
        case ControlKind::Button: {
            auto* b = new QPushButton(qs(d.caption), parent);
            // Every Button row acts as the help button: the model hears of the click, then the
            // about box is shown.
            connect(b, &QPushButton::clicked, this, [this] {
                model_.clickHelp();
                showAbout();
            });
            w = b;
            break;
        }
        case ControlKind::Frame: {
            // Caption on the frame line, children placed from the frame's top left.
            auto* g = new QGroupBox(qs(d.caption), parent);
            g->setStyleSheet("QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
                             "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }");
            w = g;
            break;
        }
        case ControlKind::Option: {
            auto* o = new QRadioButton(qs(d.caption), parent);
            const std::string name = d.name;
            // clicked comes on every user click and keyboard move, also on
            // the button already chosen, which rebuilds the lists again.
            connect(o, &QRadioButton::clicked, this, [this, name] {
                model_.clickOption(name);
                sync();
            });
            w = o;
            break;
        }
        case ControlKind::List: {
            auto* l = new QListWidget(parent);
            l->setSelectionMode(QAbstractItemView::SingleSelection);
            const std::string name = d.name;
            connect(l, &QListWidget::itemSelectionChanged, this, [this, name, l] { onListSelection(name, l); });
            w = l;
            break;
        }
        case ControlKind::Label: {
            auto* l = new QLabel(qs(d.caption), parent);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            w = l;
            break;
        }
        case ControlKind::Text: {
            auto* e = new QLineEdit(parent);
            // Only the model's input boxes pass typing on; any other Text control becomes the
            // read-only output box.
            if (model_.isInputBox(d.name)) {
                const std::string name = d.name;
                connect(e, &QLineEdit::textChanged, this, [this, name](const QString& text) {
                    // setText in sync emits textChanged too; the flag stops that from coming back
                    // to the model as an edit.
                    if (syncing_)
                        return;
                    model_.editText(name, text.toStdString());
                    sync();
                });
            } else {
                // The output box: locked, light red.
                e->setReadOnly(true);
                QPalette pal = e->palette();
                pal.setColor(QPalette::Base, QColor(255, 128, 128));
                e->setPalette(pal);
            }
            w = e;
            break;
        }
        }
        w->setObjectName(qs(d.name));
        w->setFont(formFont());  // explicitly: the frames' style sheet stops inheritance
        int width = px(d.width);
        if (d.kind == ControlKind::Label) {
            // The fonts at hand run wider than the original one: let a label
            // grow to its text, within the window, rather than cut it off.
            width = std::max(width, std::min(w->sizeHint().width(), px(kFormWidth) - px(d.left)));
        }
        w->setGeometry(px(d.left), px(d.top), width, px(d.height));
        // Controls are found by name from here on, by sync, the tab handling and controlOf.
        widgets_[d.name] = w;
    }

    // The seven input boxes lie on one another; Text1 on top, as it has the focus.
    widget("Text1")->raise();

    // Tab order by tab index, as the model keeps it; frames and labels take no focus.
    QWidget* previous = nullptr;
    // Each setTabOrder call links one pair, so the calls chain the widgets in the model's order.
    for (const std::string& name : model_.focusChain()) {
        QWidget* w = widget(name);
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
    for (const Control& c : model_.controls())
        if (c.def->kind == ControlKind::Frame || c.def->kind == ControlKind::Label)
            widget(c.def->name)->setFocusPolicy(Qt::NoFocus);
    // Wherever the focus goes (a click, the Tab key), the model knows it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // focusChanged is application-wide; widgets outside this window give an empty name and are
        // ignored.
        const std::string name = controlOf(now);
        if (!name.empty())
            model_.setFocus(name);
    });
}

std::string ConverterWindow::controlOf(const QWidget* w) const
{
    // Walks up from the focused widget to the nearest ancestor registered under its own object
    // name, so focus on a widget inside a control still maps to that control.
    if (!w || !isAncestorOf(w))
        return {};
    for (; w && w != this; w = w->parentWidget()) {
        const std::string name = w->objectName().toStdString();
        if (widget(name) == w)
            return name;
    }
    return {};
}

bool ConverterWindow::focusNextPrevChild(bool next)
{
    // The model is updated first, since the control it names for the next Tab depends on where the
    // focus is now.
    const std::string here = controlOf(QApplication::focusWidget());
    if (!here.empty())
        model_.setFocus(here);
    QWidget* w = widget(model_.tab(next));
    // When the model names no known widget, Qt's own order decides.
    if (!w)
        return QWidget::focusNextPrevChild(next);
    w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void ConverterWindow::onListSelection(const std::string& name, QListWidget* list)
{
    if (syncing_)
        return;
    const auto selected = list->selectedItems();
    // A selection emptied to nothing is no choice of unit and is not reported.
    if (selected.isEmpty())
        return;
    model_.selectListRow(name, list->row(selected.first()));
    sync();
}

void ConverterWindow::sync()
{
    syncing_ = true;
    // Compared before the generation is taken over, so refill is true only on the first sync after
    // the model's list generation changes.
    const bool refill = shownGeneration_ != model_.listGeneration();
    shownGeneration_ = model_.listGeneration();
    for (const Control& c : model_.controls()) {
        QWidget* w = widget(c.def->name);
        const QString text = qs(c.text);
        switch (c.def->kind) {
        case ControlKind::Label:
            if (auto* l = static_cast<QLabel*>(w); l->text() != text)
                l->setText(text);
            break;
        case ControlKind::Text:
            // Only a changed text is set, so a box whose text is unchanged keeps its cursor.
            if (auto* e = static_cast<QLineEdit*>(w); e->text() != text) {
                e->setText(text);
                // A new text is shown from its start, e.g. the leading digits of a long result.
                e->setCursorPosition(0);
            }
            // isVisibleTo compares against the visibility set within this window, which holds even
            // before the window is shown.
            if (w->isVisibleTo(this) != c.visible)
                w->setVisible(c.visible);
            break;
        case ControlKind::Option:
            if (auto* o = static_cast<QRadioButton*>(w); o->isChecked() != c.checked) {
                // Blocked so the toggled signals of the model's own change are not delivered.
                QSignalBlocker block(o);
                o->setChecked(c.checked);
            }
            break;
        case ControlKind::List: {
            auto* l = static_cast<QListWidget*>(w);
            // Blocked for the clearing, filling and selecting below, so none of it reaches
            // onListSelection.
            QSignalBlocker block(l);
            if (refill) {
                // Emptying and filling the lists is no choice of unit.
                l->clear();
                for (const std::string& item : c.items)
                    l->addItem(qs(item));
            }
            // -1 stands for no selected row, on the widget's side as in the model's selected
            // value.
            const int current = l->selectedItems().isEmpty() ? -1 : l->row(l->selectedItems().first());
            if (current != c.selected) {
                l->clearSelection();
                // In single-selection mode setCurrentRow also selects the row; a model value of -1
                // leaves the list with nothing selected.
                if (c.selected >= 0)
                    l->setCurrentRow(c.selected);
            }
            break;
        }
        default:
            break;
        }
    }
    syncing_ = false;
}

void ConverterWindow::showAbout()
{
    // Built once and reused; later clicks only show and raise it.
    if (!about_) {
        // No owner window: it stays beside the converter, modeless.
        about_ = new QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                          Qt::WindowCloseButtonHint);
        about_->setWindowTitle("Help");
        about_->setFont(formFont());
        about_->resize(px(kAboutWidth), px(kAboutHeight));
        for (const AboutLine& line : aboutLines()) {
            auto* l = new QLabel(qs(line.text), about_);
            l->setObjectName(qs(line.name));
            l->setFont(formFont(line.pointSize, line.bold));
            // Every line sits at left 120 twips, which is 8 pixels.
            l->setGeometry(px(120), px(line.top), px(line.width), px(line.height));
        }
    }
    // Showing, raising and activating bring an already open box to the front as well.
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void ConverterWindow::closeEvent(QCloseEvent* event)
{
    // Closing the converter ends the program; the about box goes with it.
    if (about_)
        about_->close();
    QWidget::closeEvent(event);
}

}  // namespace conversion
