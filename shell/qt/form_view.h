// One generic widget for any form: its controls built from the form's
// control table, positioned in twips, kept in sync with the model both ways.
#pragma once

#include <QWidget>
#include <map>
#include <string>
#include <string_view>

#include "shell/core/form.h"

namespace shell::qt {

class FormView : public QWidget {
public:
    explicit FormView(Form& form, QWidget* parent = nullptr);
    ~FormView() override;

    Form* form() const { return form_; }
    // The form is going away: no further calls into it.
    void detach() { form_ = nullptr; }

    // The widget of a control (nullptr for menus and unknown names).
    QWidget* widget(std::string_view control) const;

    // Mirrors the model's state of one control (signals blocked).
    void sync(const Control& c);
    void syncAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* build(const Control& c, QWidget* container);
    void userText(const std::string& name, const QString& text);
    void userClick(const std::string& name);
    void userPick(const std::string& name, int index);
    void refresh(const std::string& name);

    Form* form_;
    std::map<std::string, QWidget*, std::less<>> widgets_;
};

}  // namespace shell::qt
