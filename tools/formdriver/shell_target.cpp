/*
 * Lets a test script drive a program built on shell::Program through the driver::Target interface.
 * The constructor builds the program from the factory with ui_ and starts it at once. ui_ also
 * collects the messages and hands out the queued answers. set, setChecked and click look up the
 * form by name, apply userTouches, and then act on the shell::Form. tab and focus work on
 * program_->activeForm(), the form the user types in. dump walks every form the program reports,
 * control by control.
 */
#include "tools/formdriver/shell_target.h"

#include <stdexcept>

namespace driver {

namespace {

class ShellTarget : public Target {
public:
    // factory(ui_) runs in the member initializer, so ui_ must be declared before program_, as it
    // is below.
    explicit ShellTarget(ProgramFactory factory) : program_(factory(ui_)) { program_->start(); }

    void set(const std::string& form, const std::string& control, const std::string& text) override
    {
        shell::Form& f = program_->form(form);
        const shell::Control& c = f.control(control);
        userTouches(f, control);
        // For a combo or list, the entry with that text is picked first. When pickText returns
        // false, the text is set directly as for any box.
        if ((c.kind() == shell::Kind::Combo || c.kind() == shell::Kind::List) && f.pickText(control, text)) return;
        f.setText(control, text);
    }

    void setChecked(const std::string& form, const std::string& control, bool on) override
    {
        shell::Form& f = program_->form(form);
        userTouches(f, control);
        // A control already in the wanted state gets no click, so its Click handler does not run.
        // userTouches has still moved the focus.
        if (f.checked(control) == on) return;
        // Turning an option on, or turning a check box either way, goes through a click so the
        // handler runs. Turning an option off only clears it, with no click.
        if (on || f.control(control).kind() == shell::Kind::Check) {
            f.click(control);  // a user's click: checks (or toggles) and runs Click
        } else {
            f.setChecked(control, false);
        }
    }

    void click(const std::string& form, const std::string& control) override
    {
        shell::Form& f = program_->form(form);
        userTouches(f, control);
        f.click(control);
    }

    void tab() override
    {
        shell::Form* f = program_->activeForm();
        // The throw reaches runScript, which counts the tab line as failed.
        if (!f) throw std::runtime_error("no form is shown");
        f->tab();
    }

    std::string focus() const override
    {
        const shell::Form* f = program_->activeForm();
        if (!f) return {};
        return f->focus().empty() ? f->name() : f->name() + "." + f->focus();
    }

    // Answers are queued in script order; nullopt stands for Cancel.
    void answer(std::optional<std::string> text) override { ui_.answers.push_back(std::move(text)); }

    std::vector<std::string> messages() const override { return ui_.messages; }

    std::vector<std::pair<std::string, std::string>> dump() const override
    {
        std::vector<std::pair<std::string, std::string>> out;
        for (shell::Form* f : program_->forms()) {
            for (const shell::Control& c : f->controls()) {
                const std::string key = f->name() + "." + c.name();
                out.emplace_back(key, f->text(c.name()));
                const auto k = c.kind();
                // Options and check boxes always get a ".checked" line; menu items get one only
                // while they are checked.
                if (k == shell::Kind::Option || k == shell::Kind::Check || (k == shell::Kind::MenuItem && c.checked))
                    out.emplace_back(key + ".checked", c.checked ? "1" : "0");
            }
        }
        return out;
    }

private:
    // A user's click or typing in a control of a shown form brings its
    // window to the front and the focus to the control (menu items, labels
    // and controls that cannot take the focus leave both as they are).
    void userTouches(shell::Form& f, const std::string& control)
    {
        // A hidden form, an unknown control name or a control that cannot take the focus leaves
        // both the active form and the focus unchanged.
        if (!f.visible() || !f.has(control) || !f.canTakeFocus(control)) return;
        program_->activated(f);
        f.setFocus(control);
    }

    shell::ScriptUi ui_;
    std::unique_ptr<shell::Program> program_;
};

}  // namespace

std::unique_ptr<Target> shellTarget(ProgramFactory factory) { return std::make_unique<ShellTarget>(factory); }

}  // namespace driver
