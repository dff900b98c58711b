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
    // Every message box shown so far, in order.
    virtual std::vector<std::string> messages() const = 0;
    // Every control of every form that exists, in table order, as
    // ("FORM.CONTROL", text) pairs.
    virtual std::vector<std::pair<std::string, std::string>> dump() const = 0;
};

}  // namespace driver
