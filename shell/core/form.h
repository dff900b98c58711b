// The form model: a form is a set of named controls (text boxes, labels,
// buttons, option buttons, check boxes, combo and list boxes, menus ...)
// built from a control table. Calculations, Clear, unit switching, Open,
// Save and reports work on this model only; the Qt view mirrors it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/core/num.h"

namespace shell {

class Program;

enum class Kind { Label, TextBox, Button, Option, Check, Combo, List, Frame, Image, Line, Shape, Menu, MenuItem };
enum class Align { Left, Right, Center };
// Sketches drawn from shape and line controls.
enum class ShapeKind { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };
enum class LineStyle { Solid, Dash, Dot, DashDot, DashDotDot };

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
inline constexpr Rgb LightRed{255, 128, 128};     // result boxes
inline constexpr Rgb LightOrange{255, 192, 128};  // boxes that lookup dialogs fill

// One row of a control table. Geometry in twips, relative to the control's
// container; for a Line, left/top/width/height hold x1, y1, x2, y2.
struct ControlSpec {
    std::string name;
    Kind kind = Kind::Label;
    std::string text;  // caption, or initial text of a box
    int left = 0, top = 0, width = 0, height = 0;
    std::string parent;  // frame holding it, or the menu of a menu item
    std::optional<Rgb> back, fore;
    std::string fontName;
    double fontSize = 0;  // 0: the form's default
    bool bold = false;
    bool underline = false;
    Align align = Align::Left;
    bool locked = false, visible = true, enabled = true, multiline = false, checked = false;
    bool border = false;     // labels: fixed single border
    bool dropdownList = false;  // combo that only picks from its list
    std::string shortcut;    // menu items: "Ctrl+O"
    std::vector<std::string> items;
    std::string picture;     // image file name
    ShapeKind shapeKind = ShapeKind::Rectangle;  // Shape controls
    LineStyle lineStyle = LineStyle::Solid;      // Line controls and Shape borders
    int borderWidth = 1;                         // pixels
    bool opaque = false;                         // a Shape filled with its back colour

    ControlSpec in(std::string p) const { auto c = *this; c.parent = std::move(p); return c; }
    ControlSpec bg(Rgb c) const { auto s = *this; s.back = c; return s; }
    ControlSpec fg(Rgb c) const { auto s = *this; s.fore = c; return s; }
    ControlSpec boldFont() const { auto s = *this; s.bold = true; return s; }
    ControlSpec size(double pts) const { auto s = *this; s.fontSize = pts; return s; }
    ControlSpec font(std::string n, double pts) const { auto s = *this; s.fontName = std::move(n); s.fontSize = pts; return s; }
    ControlSpec aligned(Align a) const { auto s = *this; s.align = a; return s; }
    ControlSpec centered() const { return aligned(Align::Center); }
    ControlSpec lockedBox() const { auto s = *this; s.locked = true; return s; }
    ControlSpec hidden() const { auto s = *this; s.visible = false; return s; }
    ControlSpec disabled() const { auto s = *this; s.enabled = false; return s; }
    ControlSpec multi() const { auto s = *this; s.multiline = true; return s; }
    ControlSpec on() const { auto s = *this; s.checked = true; return s; }
    ControlSpec bordered() const { auto s = *this; s.border = true; return s; }
    ControlSpec listOnly() const { auto s = *this; s.dropdownList = true; return s; }
    ControlSpec withItems(std::vector<std::string> i) const { auto s = *this; s.items = std::move(i); return s; }
    ControlSpec kindOf(ShapeKind k) const { auto s = *this; s.shapeKind = k; return s; }
    ControlSpec styled(LineStyle l) const { auto s = *this; s.lineStyle = l; return s; }
    ControlSpec thick(int pixels) const { auto s = *this; s.borderWidth = pixels; return s; }
    ControlSpec filled() const { auto s = *this; s.opaque = true; return s; }
};

ControlSpec label(std::string name, std::string caption, int left, int top, int width, int height);
ControlSpec textBox(std::string name, std::string text, int left, int top, int width, int height);
// Read-only light red box that a calculation writes.
ControlSpec resultBox(std::string name, int left, int top, int width, int height);
// Light orange input box that a lookup dialog fills.
ControlSpec lookupBox(std::string name, int left, int top, int width, int height);
ControlSpec button(std::string name, std::string caption, int left, int top, int width, int height);
ControlSpec option(std::string name, std::string caption, int left, int top, int width, int height);
ControlSpec checkBox(std::string name, std::string caption, int left, int top, int width, int height);
ControlSpec comboBox(std::string name, std::string text, int left, int top, int width, int height);
ControlSpec listBox(std::string name, int left, int top, int width, int height);
ControlSpec frame(std::string name, std::string caption, int left, int top, int width, int height);
ControlSpec image(std::string name, std::string picture, int left, int top, int width, int height);
ControlSpec line(std::string name, int x1, int y1, int x2, int y2);
ControlSpec shape(std::string name, int left, int top, int width, int height);
ControlSpec menu(std::string name, std::string caption);
ControlSpec menuItem(std::string parentMenu, std::string name, std::string caption, std::string shortcut = {});

enum class WindowKind { Main, Child, TopLevel };

// Kinds of control that take the keyboard focus (when enabled and visible).
bool focusableKind(Kind k);

struct FormSpec {
    std::string name;
    std::string caption;
    WindowKind kind = WindowKind::Child;
    int width = 0, height = 0;  // client area, twips
    std::vector<ControlSpec> controls;
    bool sizable = false;      // fixed-size by default
    bool maximized = false;
    bool movable = true;
    bool closeBox = true;
    std::optional<Rgb> back;
    int left = -1, top = -1;  // in the parent's client area, twips; -1: where the system puts it
    // Keyboard order: the controls named here first, in this order; controls
    // that can take the focus and are not named follow in table order.
    // Names of labels and frames hold a place but never take the focus.
    std::vector<std::string> tabOrder;
};

// Live state of one control.
struct Control {
    ControlSpec spec;
    std::string text;  // Text of a box, Caption of a label, button, frame, menu
    bool checked = false;
    std::vector<std::string> items;
    int listIndex = -1;
    bool enabled = true;
    bool visible = true;
    bool locked = false;
    std::optional<Rgb> back, fore;

    const std::string& name() const { return spec.name; }
    Kind kind() const { return spec.kind; }
};

class Form {
public:
    Form(Program& program, FormSpec spec);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return spec_.name; }
    const FormSpec& spec() const { return spec_; }
    Program& program() { return program_; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    bool visible() const { return visible_; }

    bool has(std::string_view control) const;
    Control& control(std::string_view name);  // an unknown name is a programming error: throws
    const Control& control(std::string_view name) const;
    std::vector<Control>& controls() { return controls_; }
    const std::vector<Control>& controls() const { return controls_; }

    // Texts and captions.
    const std::string& text(std::string_view name) const;
    void setText(std::string_view name, std::string text);  // a box's Change runs when its text changes
    Num num(std::string_view name) const;                   // the box read as a number; failed if not one
    // Writes a computed value; a failed value leaves the box as it was.
    bool show(std::string_view name, Num v, std::string_view pattern);       // FormatResult
    bool showFixed(std::string_view name, Num v, std::string_view pattern);  // FormatFixed
    bool setFull(std::string_view name, Num v);                              // 15-digit text
    // Rewrites a box through FormatResult of its own text ("N/A" and other
    // texts give their leading number, an empty box "0").
    void reformat(std::string_view name, std::string_view pattern);

    // Option buttons, check boxes, menu check marks (no events).
    bool checked(std::string_view name) const;
    void setChecked(std::string_view name, bool on);

    // Combo and list boxes (no events).
    void clearItems(std::string_view name);
    void addItem(std::string_view name, std::string item);
    int listIndex(std::string_view name) const;
    void setListIndex(std::string_view name, int index);

    void setEnabled(std::string_view name, bool on);
    void setVisible(std::string_view name, bool on);
    void setLocked(std::string_view name, bool on);
    void setBack(std::string_view name, std::optional<Rgb> c);

    // Keyboard focus. The chain is the form's tabOrder (names that are not
    // controls of a focusable kind dropped) followed by the other text
    // boxes, buttons, option buttons, check boxes, combo and list boxes in
    // table order. It is fixed by the table; whether a control of it can
    // take the focus now depends on its state.
    std::vector<std::string> focusChain() const;
    // A control of a focusable kind, enabled and visible, in frames that are
    // enabled and visible (locked boxes take the focus too).
    bool canTakeFocus(std::string_view name) const;
    // The control holding the focus ("" before the first show, or when the
    // form has nothing that can take it).
    const std::string& focus() const { return focus_; }
    // Gives the focus to a control that can take it; false (and no change)
    // otherwise. No event runs.
    bool setFocus(std::string_view name);
    // The Tab key: the next control of the chain that can take the focus,
    // wrapping at the end (backwards with Shift+Tab). From a control that
    // lost the ability (hidden, disabled) it goes on from its place.
    // Returns the control that has the focus afterwards.
    const std::string& tab(bool forward = true);
    // The focus on a form's first show: the first control of the chain that
    // can take it.
    void focusFirst();

    // What a user does: click a button, menu item, option button or check
    // box; pick a combo or list entry; type into a box.
    void click(std::string_view name);
    void pick(std::string_view name, int index);
    bool pickText(std::string_view name, std::string_view item);  // false: no such entry
    void type(std::string_view name, std::string text) { setText(name, std::move(text)); }

    // A message box with the program's title; lines joined by line feeds.
    void message(std::string_view text);

    // Event handlers.
    void onClick(std::string name, std::function<void()> handler);
    void onChange(std::string name, std::function<void()> handler);
    void onLoad(std::function<void()> handler) { load_ = std::move(handler); }
    void runLoad();

    // The file name the form's common dialog keeps between uses.
    std::string dialogFileName;

    // View notifications.
    std::function<void(const Control&)> controlChanged;
    std::function<void()> captionChanged;
    std::function<void()> focusChanged;

private:
    friend class Program;
    void notify(const Control& c);
    size_t indexOf(std::string_view name) const;

    Program& program_;
    FormSpec spec_;
    std::string caption_;
    bool visible_ = false;
    std::string focus_;
    std::vector<Control> controls_;
    std::map<std::string, size_t, std::less<>> index_;
    std::map<std::string, std::function<void()>, std::less<>> clicks_;
    std::map<std::string, std::function<void()>, std::less<>> changes_;
    std::function<void()> load_;
};

}  // namespace shell
