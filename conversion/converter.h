// The converter window Form1 without widgets: every control's state, the
// category, list and Help handlers, and the Change handlers of the seven
// input boxes. The Qt view and the test driver both drive this model.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "conversion/form_layout.h"
#include "conversion/number_text.h"

namespace conversion {

struct Control {
    const ControlDef* def = nullptr;
    std::string text;                // caption of a label, frame, button, option; text of a box
    std::vector<std::string> items;  // list boxes
    int selected = -1;               // list boxes: selected row, -1 for none
    bool visible = true;
    bool checked = false;            // option buttons
};

class ConverterForm {
public:
    explicit ConverterForm(NumberLocale locale = {});

    // --- user events ---------------------------------------------------
    // Click of a category option button (0-based index into categories()).
    void clickCategory(std::size_t index);
    // Same, by button name ("Option1" ...); false when there is no such button.
    bool clickOption(std::string_view name);
    // The user selects a row of List1 or List2; the list's Click handler runs.
    // Out-of-range rows are ignored.
    void selectListRow(std::string_view list, int row);
    // Same, by the item's text; false when the list holds no such item.
    bool selectListItem(std::string_view list, std::string_view text);
    // The user edits an input box (Text1, Text3..Text8): the box takes the
    // text and, when it differs from the old one, its Change handler runs.
    void editText(std::string_view box, std::string text);
    // Click of Command1: the about box is created on the first click and shown.
    void clickHelp();

    // --- keyboard focus ---------------------------------------------------
    // The controls by tab index; frames and labels hold a place but take no
    // focus, so the chain holds the buttons, option buttons, lists and boxes.
    std::vector<std::string> focusChain() const;
    // In the chain and visible (a hidden input box is skipped).
    bool canTakeFocus(std::string_view name) const;
    // The control with the focus: Text1 when the window opens.
    const std::string& focus() const { return focus_; }
    bool setFocus(std::string_view name);  // false (no change) if it cannot take it
    // The Tab key: the next control of the chain that can take the focus,
    // wrapping (backwards with Shift+Tab).
    const std::string& tab(bool forward = true);

    // --- direct writes without any handler (test driver) -----------------
    void setCaption(std::string_view name, std::string text);
    void setOptionChecked(std::string_view name, bool checked);

    // --- state ---------------------------------------------------------
    const std::vector<Control>& controls() const { return controls_; }
    const Control* control(std::string_view name) const;
    const std::string& text(std::string_view name) const;  // "" for an unknown name
    bool isInputBox(std::string_view name) const;
    bool aboutCreated() const { return aboutCreated_; }
    int aboutShowCount() const { return aboutShows_; }
    // Grows on every rebuild of the unit lists, so a view can refill them.
    unsigned listGeneration() const { return listGeneration_; }
    const NumberLocale& locale() const { return locale_; }

private:
    Control* find(std::string_view name);
    void change(std::string_view box);

    NumberLocale locale_;
    std::vector<Control> controls_;
    std::string focus_;
    bool aboutCreated_ = false;
    int aboutShows_ = 0;
    unsigned listGeneration_ = 0;
};

}  // namespace conversion
