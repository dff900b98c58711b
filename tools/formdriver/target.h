// What the test driver needs of a program: set texts, check boxes, click,
// queue answers for the next input box or file dialog, and read back every
// message shown and every control.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace driver {

class Target {
public:
    virtual ~Target() = default;
    // FORM.CONTROL=TEXT: a box's text (fires its Change handler when the text
    // changes), a label's caption, or the entry with that text of a combo or
    // list box (fires its Click, as a user's pick does).
    virtual void set(const std::string& form, const std::string& control, const std::string& text) = 0;
    // FORM.CONTROL.checked=0|1
    virtual void setChecked(const std::string& form, const std::string& control, bool checked) = 0;
    // click FORM.CONTROL: what a user's click does.
    virtual void click(const std::string& form, const std::string& control) = 0;
    // answer TEXT / answer: the text the next input box or file dialog returns
    // (nullopt: Cancel).
    virtual void answer(std::optional<std::string> text) = 0;
    // tab: the Tab key in the active form (the one the user types in): the
    // focus moves to the next control of its keyboard order that can take it.
    virtual void tab() = 0;
    // Where the focus is: "FORM.CONTROL"; "FORM" when the active form has
    // no control that can take it; "" when no form is shown.
    virtual std::string focus() const = 0;
    // Every message box shown so far, in order.
    virtual std::vector<std::string> messages() const = 0;
    // Every control of every form that exists, in table order, as
    // ("FORM.CONTROL", text) pairs.
    virtual std::vector<std::pair<std::string, std::string>> dump() const = 0;
};

}  // namespace driver
