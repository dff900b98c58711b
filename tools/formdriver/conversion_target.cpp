/*
 * Lets a test script drive the unit converter's window model, a conversion::ConverterForm, through
 * the driver::Target interface without opening a window. Only the form name "Form1" is acted on;
 * calls for any other form return without doing anything or throwing. Each user action first calls
 * userTouches, which puts Form1 in front and moves the focus, and then picks a model call from the
 * control's kind. The flag aboutInFront_ is shared state: a click on a Button-kind control sets
 * it, userTouches clears it, and tab and focus read it. dump lists the model's controls in their
 * order, and adds the about box lines once the model reports that box created.
 */
#include "tools/formdriver/conversion_target.h"

#include "conversion/converter.h"

namespace {

using conversion::ControlKind;

class ConversionTarget : public driver::Target {
public:
    // A Text control gets editText when the model calls it an input box, which runs its handler;
    // any other text box only gets a new caption. A List picks the entry by its text, and every
    // other kind gets a new caption.
    void set(const std::string& form, const std::string& control, const std::string& text) override
    {
        if (form != "Form1")
            return;
        const conversion::Control* c = model_.control(control);
        // An unknown control name is ignored before userTouches runs, so the focus and the front
        // window stay as they were.
        if (!c)
            return;
        userTouches(control);
        switch (c->def->kind) {
        case ControlKind::Text:
            if (model_.isInputBox(control))
                model_.editText(control, text);
            else
                model_.setCaption(control, text);  // Text2: no handler
            break;
        case ControlKind::List:
            model_.selectListItem(control, text);
            break;
        default:
            model_.setCaption(control, text);
            break;
        }
    }

    // Unlike set and click, the control name is not looked up in the model first. It goes straight
    // to userTouches and to the option calls.
    void setChecked(const std::string& form, const std::string& control, bool checked) override
    {
        if (form != "Form1")
            return;
        userTouches(control);
        if (checked)
            model_.clickOption(control);  // checking an option button is its click
        else
            model_.setOptionChecked(control, false);
    }

    void click(const std::string& form, const std::string& control) override
    {
        if (form != "Form1")
            return;
        const conversion::Control* c = model_.control(control);
        if (!c)
            return;
        userTouches(control);
        switch (c->def->kind) {
        case ControlKind::Option:
            model_.clickOption(control);
            break;
        // Every Button-kind control opens the about box here, whatever its name.
        case ControlKind::Button:
            model_.clickHelp();
            aboutInFront_ = true;  // the about box is the active window now
            break;
        case ControlKind::List:
            // A click re-selects the row already selected. With nothing selected (a negative
            // index) it does nothing beyond userTouches.
            if (c->selected >= 0)
                model_.selectListRow(control, c->selected);
            break;
        default:
            break;
        }
    }

    void tab() override
    {
        if (!aboutInFront_)  // the about box holds nothing to tab to
            model_.tab();
    }

    std::string focus() const override { return aboutInFront_ ? "Help" : "Form1." + model_.focus(); }

    void answer(std::optional<std::string>) override {}  // no input box, no file dialog

    std::vector<std::string> messages() const override { return {}; }  // the converter shows none

    // Each List gives its selected item's text, and each Option adds a "KEY.checked" line of "1"
    // or "0" after its text. The "Help.*" lines follow all Form1 controls.
    std::vector<std::pair<std::string, std::string>> dump() const override
    {
        std::vector<std::pair<std::string, std::string>> out;
        for (const conversion::Control& c : model_.controls()) {
            const std::string key = "Form1." + c.def->name;
            if (c.def->kind == ControlKind::List) {
                // The index is checked for a negative value before the cast, so a list with no
                // selection gives "" instead of indexing items.
                out.emplace_back(key, c.selected >= 0 ? c.items[static_cast<std::size_t>(c.selected)] : std::string());
            } else {
                out.emplace_back(key, c.text);
                if (c.def->kind == ControlKind::Option)
                    out.emplace_back(key + ".checked", c.checked ? "1" : "0");
            }
        }
        if (model_.aboutCreated())
            for (const conversion::AboutLine& line : conversion::aboutLines())
                out.emplace_back("Help." + line.name, line.text);
        return out;
    }

private:
    // A user's click or typing in a control of Form1 brings the window to
    // the front and the focus to the control.
    void userTouches(const std::string& control)
    {
        // The about box is cleared from the front before the focus moves, so focus() afterwards
        // reports "Form1.CONTROL" and not "Help".
        aboutInFront_ = false;
        model_.setFocus(control);
    }

    conversion::ConverterForm model_;
    bool aboutInFront_ = false;
};

}  // namespace

std::unique_ptr<driver::Target> makeConversionTarget()
{
    return std::make_unique<ConversionTarget>();
}
