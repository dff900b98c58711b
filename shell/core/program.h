// A calculator program: its title, its forms (one instance each, created on
// first use), and the platform it runs on.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/core/form.h"
#include "shell/core/ui.h"

namespace shell {

struct ProjectSnapshot {
    std::string client, number, calc, by, date1, chkd, date2;
};

class Program {
public:
    using Factory = std::function<std::unique_ptr<Form>(Program&)>;

    Program(std::string title, Ui& ui);
    virtual ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    const std::string& title() const { return title_; }
    Ui& ui() { return ui_; }

    // Declares a form; it is created on its first use.
    void define(std::string name, Factory factory);
    template <class F>
    void define(std::string name)
    {
        define(std::move(name), [](Program& p) { return std::make_unique<F>(p); });
    }
    bool defined(std::string_view name) const;
    std::vector<std::string> definedForms() const;  // every declared form, by name

    // The form's one instance; created hidden, and its Load run, on first use.
    Form& form(std::string_view name);
    template <class F>
    F& as(std::string_view name)
    {
        return dynamic_cast<F&>(form(name));
    }
    Form* existing(std::string_view name);
    std::vector<Form*> forms();  // in order of creation

    // Show: create if needed, make visible, bring to the front.
    void show(std::string_view name);
    void hide(std::string_view name);
    // Closed with the close box: destroyed; the next use creates it afresh.
    void destroy(std::string_view name);

    // The form the user types in: the visible form shown or activated last;
    // a main window shown last stands for its most recent visible child.
    // nullptr when no form is visible.
    Form* activeForm();
    // The user brought a visible form's window to the front.
    void activated(const Form& form);

    // Start-up of the program (main window, first pages).
    virtual void start() {}

    // The seven texts of the project details dialog `Project` (created
    // hidden if it was never opened).
    ProjectSnapshot project();

    void message(std::string_view text) { ui_.message(title_, std::string(text)); }

private:
    std::string title_;
    Ui& ui_;
    std::map<std::string, Factory, std::less<>> factories_;
    std::vector<std::unique_ptr<Form>> forms_;
    std::vector<const Form*> activation_;  // oldest first
    void toFront(const Form& f);
};

}  // namespace shell
