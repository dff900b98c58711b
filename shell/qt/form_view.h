// One generic widget for any form: its controls built from the form's
// control table, positioned in twips, kept in sync with the model both ways.
#pragma once

#include <QWidget>
#include <map>
#include <vector>
#include <string>
#include <string_view>

#include "shell/core/form.h"

namespace shell::qt {

// The caption as a captioned widget shows it ("&" marks dropped but on labels).
QString shownCaption(const QWidget* w, const QString& text);
// Where a captioned widget (label, button, option button, check box, frame)
// draws its caption, in its own coordinates.
QRect captionRoom(const QWidget* w);
// Whether the caption fits that room in the font: every line within the
// width, and a word-wrapped label's lines within its height.
bool captionFits(const QWidget* w, const QFont& font, const QString& text);
// Where a text box or a combo box shows its one line of text, in its own
// coordinates.
QRect textRoom(const QWidget* w);
// The font a control shows its caption or text in; a frame's is its title's.
QFont shownFont(const QWidget* w);
// Where a frame draws its top line: through the middle of its title.
int frameLineY(const QWidget* frame);

class FormView : public QWidget {
public:
    explicit FormView(Form& form, QWidget* parent = nullptr);
    ~FormView() override;

    Form* form() const { return form_; }
    // The form is going away: no further calls into it.
    void detach() { form_ = nullptr; }

    // The widget of a control (nullptr for menus and unknown names).
    QWidget* widget(std::string_view control) const;

    // The control whose widget is w or holds w ("" for none).
    std::string controlOf(const QWidget* w) const;

    // Mirrors the model's state of one control (signals blocked).
    void sync(const Control& c);
    void syncAll();

    // Gives the keyboard focus to the widget of the model's focused control.
    void showFocus();

    // The client size of the design.
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab and Shift+Tab inside the form follow the model's keyboard order.
    bool focusNextPrevChild(bool next) override;

private:
    QWidget* build(const Control& c, QWidget* container);
    void userText(const std::string& name, const QString& text);
    void userClick(const std::string& name);
    void userPick(const std::string& name, int index);
    void refresh(const std::string& name);
    void applyTabOrder();
    // The fonts a text of that design font may be fitted to, made once: a
    // font keeps its engine, so measuring in it again is quick.
    const std::vector<QFont>& fitFonts(const QFont& design);
    void fitCaption(const Control& c, QWidget* w);
    // Fits the font to a text; -1, or the length of a start of the text
    // that holds all the box shows of it.
    qsizetype fitText(const Control& c, QWidget* w, const QString& shown);
    void markKeyboardFocus(QWidget* w);
    void groupLists();

    Form* form_;
    std::map<std::string, QWidget*, std::less<>> widgets_;
    std::map<const QWidget*, std::string> names_;
    std::map<std::string, QFont, std::less<>> designFonts_;  // captioned controls and one-line boxes: the design font
    std::map<std::string, QString, std::less<>> fittedText_;   // the caption or text each was fitted to
    std::map<QString, std::vector<QFont>> fitFonts_;            // by design font key
    // Labels of one list (one column of one container, one font) share one
    // fitted font: the members of each label's list.
    std::map<std::string, std::vector<std::string>, std::less<>> listOf_;
    // One-line boxes holding only the start of a text far wider than
    // themselves, while they have no focus: the whole text.
    std::map<std::string, QString, std::less<>> partOf_;
    std::string typing_;  // the box whose text the user is typing now
    QSize designSize_;
};

}  // namespace shell::qt
