/*
 * Builds each form's live controls from its control table, keeps a name-to-position index for
 * every lookup, and changes control state only through setters that call controlChanged so the
 * view can mirror it. Text changes of text and combo boxes then run the box's onChange handler.
 * click and pick run onClick handlers. Focus moves along a chain built from tabOrder and table
 * order, and a control in it takes the focus only while it and every frame around it are enabled
 * and visible.
 */
#include "shell/core/form.h"

#include <stdexcept>

#include "shell/core/numtext.h"
#include "shell/core/program.h"

namespace shell {

namespace {
// Fills the fields every builder shares. All other ControlSpec fields keep their defaults until a
// chained modifier such as bg() or lockedBox() changes them.
ControlSpec make(std::string name, Kind kind, std::string text, int l, int t, int w, int h)
{
    ControlSpec s;
    s.name = std::move(name);
    s.kind = kind;
    s.text = std::move(text);
    s.left = l;
    s.top = t;
    s.width = w;
    s.height = h;
    return s;
}
}  // namespace

ControlSpec label(std::string name, std::string caption, int l, int t, int w, int h)
{
    return make(std::move(name), Kind::Label, std::move(caption), l, t, w, h);
}
ControlSpec textBox(std::string name, std::string text, int l, int t, int w, int h)
{
    return make(std::move(name), Kind::TextBox, std::move(text), l, t, w, h);
}
ControlSpec resultBox(std::string name, int l, int t, int w, int h)
{
    // An empty, locked text box with a light red background. Locking keeps it read-only to the
    // user while calculations still write it through setText.
    return textBox(std::move(name), {}, l, t, w, h).lockedBox().bg(LightRed);
}
ControlSpec lookupBox(std::string name, int l, int t, int w, int h)
{
    return textBox(std::move(name), {}, l, t, w, h).bg(LightOrange);
}
ControlSpec button(std::string name, std::string caption, int l, int t, int w, int h)
{
    return make(std::move(name), Kind::Button, std::move(caption), l, t, w, h);
}
ControlSpec option(std::string name, std::string caption, int l, int t, int w, int h)
{
    return make(std::move(name), Kind::Option, std::move(caption), l, t, w, h);
}
ControlSpec checkBox(std::string name, std::string caption, int l, int t, int w, int h)
{
    return make(std::move(name), Kind::Check, std::move(caption), l, t, w, h);
}
ControlSpec comboBox(std::string name, std::string text, int l, int t, int w, int h)
{
    return make(std::move(name), Kind::Combo, std::move(text), l, t, w, h);
}
ControlSpec listBox(std::string name, int l, int t, int w, int h)
{
    return make(std::move(name), Kind::List, {}, l, t, w, h);
}
ControlSpec frame(std::string name, std::string caption, int l, int t, int w, int h)
{
    return make(std::move(name), Kind::Frame, std::move(caption), l, t, w, h);
}
ControlSpec image(std::string name, std::string picture, int l, int t, int w, int h)
{
    auto s = make(std::move(name), Kind::Image, {}, l, t, w, h);
    s.picture = std::move(picture);
    return s;
}
ControlSpec line(std::string name, int x1, int y1, int x2, int y2)
{
    return make(std::move(name), Kind::Line, {}, x1, y1, x2, y2);
}
ControlSpec shape(std::string name, int l, int t, int w, int h)
{
    return make(std::move(name), Kind::Shape, {}, l, t, w, h);
}
ControlSpec menu(std::string name, std::string caption)
{
    // Menus and menu items have no geometry of their own, so all four positions are zero.
    return make(std::move(name), Kind::Menu, std::move(caption), 0, 0, 0, 0);
}
ControlSpec menuItem(std::string parentMenu, std::string name, std::string caption, std::string shortcut)
{
    auto s = make(std::move(name), Kind::MenuItem, std::move(caption), 0, 0, 0, 0);
    s.parent = std::move(parentMenu);
    s.shortcut = std::move(shortcut);
    return s;
}

bool focusableKind(Kind k)
{
    // Labels, frames, images, lines, shapes, menus and menu items are never in the focus chain.
    return k == Kind::TextBox || k == Kind::Button || k == Kind::Option || k == Kind::Check || k == Kind::Combo ||
           k == Kind::List;
}

// caption_ can read spec_.caption here because spec_ is declared before caption_ and so is built
// first. Each Control starts as a copy of its row's initial state, and the index records the
// control's position in controls_.
Form::Form(Program& program, FormSpec spec) : program_(program), spec_(std::move(spec)), caption_(spec_.caption)
{
    controls_.reserve(spec_.controls.size());
    for (const auto& s : spec_.controls) {
        Control c;
        c.spec = s;
        c.text = s.text;
        c.checked = s.checked;
        c.items = s.items;
        c.enabled = s.enabled;
        c.visible = s.visible;
        c.locked = s.locked;
        c.back = s.back;
        c.fore = s.fore;
        // emplace fails on a repeated name, so a duplicate aborts construction before the second
        // control is stored.
        if (!index_.emplace(s.name, controls_.size()).second)
            throw std::logic_error("control named twice: " + spec_.name + "." + s.name);
        controls_.push_back(std::move(c));
    }
}

Form::~Form() = default;

void Form::setCaption(std::string c)
{
    caption_ = std::move(c);
    // The view is told only if it has set captionChanged; otherwise the caption just changes.
    if (captionChanged) captionChanged();
}

bool Form::has(std::string_view control) const { return index_.find(control) != index_.end(); }

size_t Form::indexOf(std::string_view name) const
{
    const auto it = index_.find(name);
    // An unknown name throws, naming both form and control. Every accessor below goes through here
    // or through control().
    if (it == index_.end()) throw std::out_of_range("no control " + spec_.name + "." + std::string(name));
    return it->second;
}

Control& Form::control(std::string_view name) { return controls_[indexOf(name)]; }
const Control& Form::control(std::string_view name) const { return controls_[indexOf(name)]; }

void Form::notify(const Control& c)
{
    if (controlChanged) controlChanged(c);
}

const std::string& Form::text(std::string_view name) const
{
    const Control& c = control(name);
    // A list box reports its selected entry, for example items {"A","B"} with listIndex 1 gives
    // "B". With no valid selection it falls back to its stored text. Combo boxes keep their text
    // in step through setListIndex instead.
    if ((c.kind() == Kind::List) && c.listIndex >= 0 && c.listIndex < static_cast<int>(c.items.size()))
        return c.items[static_cast<size_t>(c.listIndex)];
    return c.text;
}

void Form::setText(std::string_view name, std::string text)
{
    Control& c = control(name);
    // Equal text changes nothing: no notification and no Change handler, so a handler that
    // rewrites the same text does not run again.
    if (c.text == text) return;
    c.text = std::move(text);
    notify(c);
    if (c.kind() == Kind::TextBox || c.kind() == Kind::Combo) {
        const auto it = changes_.find(name);
        if (it != changes_.end()) {
            // Works on a copy because the handler may call onChange for this name, which would
            // replace the map entry while it runs.
            auto handler = it->second;  // the handler may add handlers
            handler();
        }
    }
}

Num Form::num(std::string_view name) const { return boxValue(text(name)); }

bool Form::show(std::string_view name, Num v, std::string_view pattern)
{
    // A failed value returns false and leaves the box's text and handlers untouched.
    if (!v.ok()) return false;
    setText(name, formatResult(v, pattern));
    return true;
}

bool Form::showFixed(std::string_view name, Num v, std::string_view pattern)
{
    if (!v.ok()) return false;
    setText(name, formatFixed(v, pattern));
    return true;
}

bool Form::setFull(std::string_view name, Num v)
{
    if (!v.ok()) return false;
    setText(name, fullText(v.value()));
    return true;
}

void Form::reformat(std::string_view name, std::string_view pattern)
{
    // Formats the box's current text, so the result passes through setText and can fire the box's
    // Change handler.
    setText(name, formatResultText(text(name), pattern));
}

bool Form::checked(std::string_view name) const { return control(name).checked; }

void Form::setChecked(std::string_view name, bool on)
{
    Control& c = control(name);
    // Turning an option on first clears every other checked option with the same parent, including
    // when this one is already on. Options directly on the form share the empty parent and form
    // one group.
    if (on && c.kind() == Kind::Option) {
        // Option buttons of one container form one group.
        for (auto& other : controls_) {
            if (&other != &c && other.kind() == Kind::Option && other.spec.parent == c.spec.parent && other.checked) {
                other.checked = false;
                notify(other);
            }
        }
    }
    // The group is settled above, but the control itself is notified only when its own state
    // changes.
    if (c.checked == on) return;
    c.checked = on;
    notify(c);
}

void Form::clearItems(std::string_view name)
{
    Control& c = control(name);
    c.items.clear();
    c.listIndex = -1;
    notify(c);
}

void Form::addItem(std::string_view name, std::string item)
{
    Control& c = control(name);
    c.items.push_back(std::move(item));
    notify(c);
}

int Form::listIndex(std::string_view name) const { return control(name).listIndex; }

void Form::setListIndex(std::string_view name, int index)
{
    Control& c = control(name);
    // An index outside the list becomes -1 (no selection), for example 5 with three items. Only a
    // real selection copies an entry into a combo's text.
    if (index < -1 || index >= static_cast<int>(c.items.size())) index = -1;
    c.listIndex = index;
    if (c.kind() == Kind::Combo && index >= 0) c.text = c.items[static_cast<size_t>(index)];
    notify(c);
}

void Form::setEnabled(std::string_view name, bool on)
{
    Control& c = control(name);
    c.enabled = on;
    notify(c);
}

void Form::setVisible(std::string_view name, bool on)
{
    Control& c = control(name);
    c.visible = on;
    notify(c);
}

void Form::setLocked(std::string_view name, bool on)
{
    Control& c = control(name);
    c.locked = on;
    notify(c);
}

void Form::setBack(std::string_view name, std::optional<Rgb> col)
{
    Control& c = control(name);
    c.back = col;
    notify(c);
}

std::vector<std::string> Form::focusChain() const
{
    std::vector<std::string> chain;
    std::vector<bool> taken(controls_.size(), false);
    // Names from tabOrder come first, skipping unknown names, repeats and kinds that cannot take
    // focus. Every remaining focusable control then follows in table order.
    for (const auto& name : spec_.tabOrder) {
        const auto it = index_.find(name);
        if (it == index_.end() || taken[it->second] || !focusableKind(controls_[it->second].kind())) continue;
        taken[it->second] = true;
        chain.push_back(name);
    }
    for (size_t i = 0; i < controls_.size(); ++i)
        if (!taken[i] && focusableKind(controls_[i].kind())) chain.push_back(controls_[i].name());
    return chain;
}

bool Form::canTakeFocus(std::string_view name) const
{
    const auto it = index_.find(name);
    if (it == index_.end()) return false;
    const Control* c = &controls_[it->second];
    if (!focusableKind(c->kind())) return false;
    // The control and every frame around it (a frame may sit in a frame).
    for (int depth = 0; c && depth < 32; ++depth) {
        if (!c->enabled || !c->visible) return false;
        const auto up = c->spec.parent.empty() ? index_.end() : index_.find(c->spec.parent);
        c = up == index_.end() ? nullptr : &controls_[up->second];
    }
    return true;
}

bool Form::setFocus(std::string_view name)
{
    if (!canTakeFocus(name)) return false;
    if (focus_ != name) {
        focus_ = std::string(name);
        if (focusChanged) focusChanged();
    }
    return true;
}

const std::string& Form::tab(bool forward)
{
    const auto chain = focusChain();
    const auto n = static_cast<long>(chain.size());
    if (n == 0) return focus_;
    long at = -1;
    for (long i = 0; i < n; ++i)
        if (chain[static_cast<size_t>(i)] == focus_) at = i;
    // With no focus yet, at -1 going forward makes the first step land on index 0. At 0 going
    // back, the first step wraps to the last index.
    if (at < 0) at = forward ? -1 : 0;  // no focus yet: from the start (or the end, going back)
    for (long step = 1; step <= n; ++step) {
        // The double modulo keeps negative positions in range: with n 4, at 0 and going back, (-1
        // % 4 + 4) % 4 is 3. After n steps with no control able to take the focus, focus_ stays as
        // it was.
        const long i = ((forward ? at + step : at - step) % n + n) % n;
        if (setFocus(chain[static_cast<size_t>(i)])) break;
    }
    return focus_;
}

void Form::focusFirst()
{
    for (const auto& name : focusChain())
        if (setFocus(name)) return;
}

void Form::click(std::string_view name)
{
    Control& c = control(name);
    // A disabled control ignores the click and runs no handler. Options and check boxes change
    // state before their handler runs, so the handler reads the new state.
    if (!c.enabled) return;
    if (c.kind() == Kind::Option) setChecked(name, true);
    if (c.kind() == Kind::Check) setChecked(name, !c.checked);
    const auto it = clicks_.find(name);
    if (it != clicks_.end()) {
        auto handler = it->second;
        handler();
    }
}

void Form::pick(std::string_view name, int index)
{
    Control& c = control(name);
    // An out-of-range pick is ignored with no handler. A valid pick selects the entry and then
    // runs the control's click handler.
    if (index < 0 || index >= static_cast<int>(c.items.size())) return;
    setListIndex(name, index);
    const auto it = clicks_.find(name);
    if (it != clicks_.end()) {
        auto handler = it->second;
        handler();
    }
}

bool Form::pickText(std::string_view name, std::string_view item)
{
    const Control& c = control(name);
    for (size_t i = 0; i < c.items.size(); ++i) {
        if (c.items[i] == item) {
            // Picks the first entry whose text matches exactly.
            pick(name, static_cast<int>(i));
            return true;
        }
    }
    return false;
}

void Form::message(std::string_view text) { program_.message(text); }

void Form::onClick(std::string name, std::function<void()> handler) { clicks_[std::move(name)] = std::move(handler); }
void Form::onChange(std::string name, std::function<void()> handler) { changes_[std::move(name)] = std::move(handler); }

void Form::runLoad()
{
    if (load_) load_();
}

}  // namespace shell
