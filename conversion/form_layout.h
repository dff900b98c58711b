// The converter window as data: every control with its container, position
// and size in twips (15 twips = 1 pixel), tab index and start text, and the
// 23 categories with their option button, input box and unit names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace conversion {

enum class ControlKind { Button, Frame, Option, List, Label, Text };

struct ControlDef {
    std::string name;
    ControlKind kind;
    std::string container;  // "" for the window itself
    int left, top, width, height;
    int tabIndex;
    std::string caption;  // caption, or start text of a box
};

struct CategoryDef {
    std::string option;   // "Option1" ...
    std::string caption;  // "Acceleration" ...
    std::string box;      // input box it shows
    std::vector<std::string> units;  // list order
};

inline constexpr int kFormWidth = 7890;   // client area, twips
inline constexpr int kFormHeight = 7080;
inline constexpr int kTwipsPerPixel = 15;

// Every control of Form1 in table order (the order of the driver's dump).
const std::vector<ControlDef>& formControls();

// The 23 categories in option-button order.
const std::vector<CategoryDef>& categories();

// The about box: five labels, all at left 120.
struct AboutLine {
    std::string name;
    std::string text;
    int top, width, height;
    double pointSize;
    bool bold;
};
inline constexpr int kAboutWidth = 3030;
inline constexpr int kAboutHeight = 2205;
const std::vector<AboutLine>& aboutLines();

}  // namespace conversion
