#include "conversion/converter.h"

#include <algorithm>
#include <optional>

#include "conversion/box_table.h"
#include "conversion/steps.h"

namespace conversion {

ConverterForm::ConverterForm(NumberLocale locale) : locale_(std::move(locale))
{
    for (const ControlDef& def : formControls()) {
        Control c;
        c.def = &def;
        c.text = def.caption;
        controls_.push_back(std::move(c));
    }
    for (const std::string& name : focusChain())
        if (setFocus(name))
            break;
}

std::vector<std::string> ConverterForm::focusChain() const
{
    std::vector<const ControlDef*> order;
    for (const Control& c : controls_)
        if (c.def->kind != ControlKind::Frame && c.def->kind != ControlKind::Label)
            order.push_back(c.def);
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->tabIndex < b->tabIndex; });
    std::vector<std::string> names;
    for (const ControlDef* d : order)
        names.push_back(d->name);
    return names;
}

bool ConverterForm::canTakeFocus(std::string_view name) const
{
    const Control* c = control(name);
    return c && c->visible && c->def->kind != ControlKind::Frame && c->def->kind != ControlKind::Label;
}

bool ConverterForm::setFocus(std::string_view name)
{
    if (!canTakeFocus(name))
        return false;
    focus_ = std::string(name);
    return true;
}

const std::string& ConverterForm::tab(bool forward)
{
    const std::vector<std::string> chain = focusChain();
    const long n = static_cast<long>(chain.size());
    long at = forward ? -1 : 0;
    for (long i = 0; i < n; ++i)
        if (chain[static_cast<std::size_t>(i)] == focus_)
            at = i;
    for (long step = 1; step <= n; ++step) {
        const long i = ((forward ? at + step : at - step) % n + n) % n;
        if (setFocus(chain[static_cast<std::size_t>(i)]))
            break;
    }
    return focus_;
}

Control* ConverterForm::find(std::string_view name)
{
    for (Control& c : controls_)
        if (c.def->name == name)
            return &c;
    return nullptr;
}

const Control* ConverterForm::control(std::string_view name) const
{
    for (const Control& c : controls_)
        if (c.def->name == name)
            return &c;
    return nullptr;
}

const std::string& ConverterForm::text(std::string_view name) const
{
    static const std::string empty;
    const Control* c = control(name);
    return c ? c->text : empty;
}

bool ConverterForm::isInputBox(std::string_view name) const
{
    for (const char* box : kInputBoxes)
        if (name == box)
            return true;
    return false;
}

void ConverterForm::clickCategory(std::size_t index)
{
    const auto& cats = categories();
    if (index >= cats.size())
        return;
    const CategoryDef& cat = cats[index];
    for (std::size_t i = 0; i < cats.size(); ++i)
        if (Control* o = find(cats[i].option))
            o->checked = i == index;

    // 1. Show the category's input box, hide the other six.
    for (const char* box : kInputBoxes)
        find(box)->visible = cat.box == box;
    // 2. Empty both lists; 3. fill them, List1 first. No list handler runs,
    // so Label3, Label4, the boxes and Text2 keep what they hold.
    Control* list1 = find("List1");
    Control* list2 = find("List2");
    list1->items.clear();
    list1->selected = -1;
    list2->items.clear();
    list2->selected = -1;
    list1->items = cat.units;
    list2->items = cat.units;
    ++listGeneration_;
}

bool ConverterForm::clickOption(std::string_view name)
{
    const auto& cats = categories();
    for (std::size_t i = 0; i < cats.size(); ++i) {
        if (cats[i].option == name) {
            clickCategory(i);
            return true;
        }
    }
    return false;
}

void ConverterForm::selectListRow(std::string_view list, int row)
{
    Control* l = find(list);
    if (!l || l->def->kind != ControlKind::List || row < 0 || row >= static_cast<int>(l->items.size()))
        return;
    l->selected = row;
    // The list's Click: the unit label takes the item's text as it stands.
    Control* label = find(list == "List1" ? "Label3" : "Label4");
    label->text = l->items[static_cast<std::size_t>(row)];
}

bool ConverterForm::selectListItem(std::string_view list, std::string_view text)
{
    const Control* l = control(list);
    if (!l || l->def->kind != ControlKind::List)
        return false;
    for (std::size_t i = 0; i < l->items.size(); ++i) {
        if (l->items[i] == text) {
            selectListRow(list, static_cast<int>(i));
            return true;
        }
    }
    return false;
}

void ConverterForm::editText(std::string_view box, std::string text)
{
    if (!isInputBox(box))
        return;
    Control* c = find(box);
    if (c->text == text)
        return;
    c->text = std::move(text);
    change(box);
}

// Change handler of an input box: the pair named by the two unit labels in
// this box's table, the typed value read in the user's locale, the pair's
// steps, and the result written to Text2. A pair that is not in this box's
// table leaves Text2 as it is; a value that cannot be read or a result
// beyond the range of a double shows "0".
//
// The result is written in the user's locale as it stands. (Reading it back
// with the full stop as the only decimal sign, as the old program did, cut a
// comma-locale result such as 2,7 down to 2.)
void ConverterForm::change(std::string_view box)
{
    const BoxTable* table = boxTable(box);
    if (!table)
        return;
    const BoxTable::Entry* entry = table->find(text("Label3"), text("Label4"));
    if (!entry)
        return;
    std::optional<double> working;
    if (entry->steps)
        if (const auto x = readNumber(text(box), locale_))
            working = applySteps(*entry->steps, *x);
    find("Text2")->text = working ? formatGeneral(*working, locale_) : std::string("0");
}

void ConverterForm::clickHelp()
{
    aboutCreated_ = true;
    ++aboutShows_;
}

void ConverterForm::setCaption(std::string_view name, std::string text)
{
    if (Control* c = find(name))
        c->text = std::move(text);
}

void ConverterForm::setOptionChecked(std::string_view name, bool checked)
{
    Control* c = find(name);
    if (!c || c->def->kind != ControlKind::Option)
        return;
    if (checked) {
        for (Control& o : controls_)
            if (o.def->kind == ControlKind::Option)
                o.checked = false;
    }
    c->checked = checked;
}

}  // namespace conversion
