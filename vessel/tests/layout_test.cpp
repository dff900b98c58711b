// Window and control geometry as the forms are designed (twips), colours
// and the locked result boxes.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "shell/core/program.h"
#include "shell/core/ui.h"
#include "vessel/forms.h"

using shell::Form;

namespace {

// One expected position, read against the left, top, width and height of the named control's spec;
// for line controls such as Line3 the row holds the same figure in top and height (1920 and 1920),
// so the spec must store those numbers in its width and height fields.
struct Place {
    const char* form;
    const char* control;
    int left, top, width, height;  // width/height 0: not checked
};

// Rows are grouped by form, and each form and control name must exist or the lookup in the test
// fails; rows with zero size are captions and result labels, where only the position is checked.
const Place kPlaces[] = {
    {"Horizontal", "Command1", 5520, 120, 975, 375},  {"Horizontal", "Command2", 6600, 120, 855, 375},
    {"Horizontal", "diameter", 6960, 1080, 855, 285}, {"Horizontal", "height1", 6240, 2400, 855, 285},
    {"Horizontal", "thickness", 3480, 3120, 855, 285}, {"Horizontal", "length", 3480, 3600, 855, 285},
    {"Horizontal", "Combo1", 3480, 3960, 1335, 315},  {"Horizontal", "Combo2", 3480, 4320, 1335, 315},
    {"Horizontal", "density", 7200, 4320, 855, 285},  {"Horizontal", "Shape1", 720, 600, 1215, 2415},
    {"Horizontal", "Shape2", 5040, 600, 1215, 2415},  {"Horizontal", "Shape3", 1320, 600, 4335, 2415},
    {"Horizontal", "Line3", 720, 1920, 6255, 1920},   {"Horizontal", "Line1", 7800, 600, 7800, 2880},
    {"Horizontal", "Line7", 6720, 1920, 6720, 2880},  {"Horizontal", "Line11", 1320, 3480, 5640, 3480},
    {"Horizontal", "Frame1", 1320, 4800, 6255, 4365}, {"Horizontal", "vol1", 3240, 840, 0, 0},
    {"Horizontal", "totvol2", 4200, 1080, 0, 0},      {"Horizontal", "wtareaint", 5160, 1800, 0, 0},
    {"Horizontal", "dryarea3", 3240, 3000, 0, 0},     {"Horizontal", "totareaext", 5160, 3240, 0, 0},
    {"Horizontal", "weightdish", 4200, 3720, 0, 0},   {"Horizontal", "weighthydro", 5160, 3960, 0, 0},
    {"Inclined", "calculate", 5760, 120, 975, 375},   {"Inclined", "cancel", 6840, 120, 855, 375},
    {"Inclined", "Image1", 120, 600, 8640, 4905},     {"Inclined", "tlength", 5880, 1200, 855, 285},
    {"Inclined", "diameter", 240, 2040, 855, 285},    {"Inclined", "height1", 120, 3360, 855, 285},
    {"Inclined", "angle", 3120, 4080, 855, 285},      {"Inclined", "length", 5160, 5160, 855, 285},
    {"Inclined", "Label5", 6840, 1200, 0, 0},         {"Inclined", "Label9", 360, 2400, 0, 0},
    {"Inclined", "Label6", 1080, 3360, 0, 0},         {"Inclined", "Label7", 6120, 5160, 0, 0},
    {"Inclined", "tvolume", 5160, 5640, 855, 285},    {"Inclined", "fvolume", 5160, 5880, 855, 285},
    {"Inclined", "pvolume", 5160, 6120, 855, 285},    {"Inclined", "tarea", 5160, 6360, 855, 285},
    {"Inclined", "area", 5160, 6600, 855, 285},       {"Inclined", "Label10", 1920, 5640, 2055, 255},
    {"Inclined", "Label12", 1920, 6120, 2535, 255},   {"Inclined", "Label13", 4560, 5640, 495, 255},
    {"Inclined", "Label15", 360, 6840, 735, 255},     {"Inclined", "Label16", 1320, 7080, 6495, 495},
    {"Inclined", "Label17", 1320, 7560, 6615, 495},   {"Form1", "Label1", 1920, 240, 4575, 375},
    {"Form1", "Label2", 1440, 840, 5175, 495},        {"Form1", "Label9", 1560, 3000, 6855, 615},
    {"Form1", "Line1", 0, 3720, 8880, 3720},          {"Form1", "Line2", 0, 3840, 8880, 3840},
    {"Form1", "Label17", 480, 5760, 3855, 255},       {"Help", "Label1", 1920, 120, 1935, 375},
    {"Help", "Label3", 1200, 2040, 3015, 255},        {"Help", "Label4", 2160, 2280, 1215, 255},
    {"Help", "Label5", 1920, 2520, 1695, 255},
};

// Expected window geometry in twips; caption and kind are checked alongside the four numbers.
struct Window {
    const char* form;
    const char* caption;
    shell::WindowKind kind;
    int width, height, left, top;
};

// Help is the only TopLevel entry and the only one expected at -1, -1; MDIForm1 is not listed
// here, and only its background is checked, at the end of the first test.
const Window kWindows[] = {
    {"Form1", "Vessel Rev B", shell::WindowKind::Child, 8820, 6120, 45, 435},
    {"Horizontal", "Horizontal Vessel Rev B", shell::WindowKind::Child, 8595, 9315, 60, 750},
    {"Vertical", "Vertical Vessel Rev B", shell::WindowKind::Child, 7905, 9525, 45, 735},
    {"Inclined", "Inclined Vessel Rev B", shell::WindowKind::Child, 8820, 8310, 45, 735},
    {"Help", "Help", shell::WindowKind::TopLevel, 6015, 2955, -1, -1},
};

}  // namespace

// The program is built but never started, so everything read here is the designed spec, not a
// state reached by clicks.
TEST(VesselLayout, WindowsAndControlsStandWhereDesigned)
{
    shell::ScriptUi ui;
    auto program = makeVesselProgram(ui);
    for (const auto& w : kWindows) {
        // form(name) is asked for each listed window, so a missing or renamed form fails here
        // before any field is compared.
        const auto& s = program->form(w.form).spec();
        EXPECT_EQ(s.caption, w.caption);
        EXPECT_EQ(s.kind, w.kind) << w.form;
        EXPECT_EQ(s.width, w.width) << w.form;
        EXPECT_EQ(s.height, w.height) << w.form;
        EXPECT_EQ(s.left, w.left) << w.form;
        EXPECT_EQ(s.top, w.top) << w.form;
        // Every listed window must be non-sizable, whatever its kind.
        EXPECT_FALSE(s.sizable) << w.form;
    }
    for (const auto& p : kPlaces) {
        const auto& c = program->form(p.form).control(p.control).spec;
        // The EXPECT lines below stream no name, so this trace is what tells a failing row apart,
        // e.g. "Inclined.Label9".
        SCOPED_TRACE(std::string(p.form) + "." + p.control);
        EXPECT_EQ(c.left, p.left);
        EXPECT_EQ(c.top, p.top);
        // A zero width skips the height check as well; every such row also has a zero height.
        if (p.width) {
            EXPECT_EQ(c.width, p.width);
            EXPECT_EQ(c.height, p.height);
        }
    }
    // The extra parentheses keep the commas of the brace list from splitting the macro arguments.
    EXPECT_EQ(program->form("MDIForm1").spec().back, (shell::Rgb{192, 255, 255}));
}

// Checks drawing styles, colours and the read-only result boxes, again on a program that has not
// been started.
TEST(VesselLayout, SketchShapesColoursAndLockedResults)
{
    shell::ScriptUi ui;
    auto program = makeVesselProgram(ui);
    Form& h = program->form("Horizontal");
    // The two end caps are ovals and the body is a rectangle with a border of 2.
    EXPECT_EQ(h.control("Shape1").spec.shapeKind, shell::ShapeKind::Oval);
    EXPECT_EQ(h.control("Shape2").spec.shapeKind, shell::ShapeKind::Oval);
    EXPECT_EQ(h.control("Shape3").spec.shapeKind, shell::ShapeKind::Rectangle);
    EXPECT_EQ(h.control("Shape3").spec.borderWidth, 2);
    EXPECT_EQ(h.control("Line3").spec.lineStyle, shell::LineStyle::Dash);
    EXPECT_EQ(program->form("Inclined").control("Line5").spec.lineStyle, shell::LineStyle::DashDot);
    // The density box on both calculation forms has the LightOrange background.
    EXPECT_EQ(h.control("density").back, shell::LightOrange);
    EXPECT_EQ(program->form("Vertical").control("density").back, shell::LightOrange);
    // Horizontal and Vertical are expected to share the same RESULTS frame and the same label
    // colours.
    for (const char* form : {"Horizontal", "Vertical"}) {
        Form& f = program->form(form);
        int results = 0;
        for (const auto& c : f.controls()) {
            // Only text boxes whose parent is Frame1 count, so labels inside the frame and boxes
            // elsewhere on the form are skipped.
            if (c.spec.parent != "Frame1" || c.kind() != shell::Kind::TextBox) continue;
            ++results;
            EXPECT_TRUE(c.locked) << c.name();
            EXPECT_EQ(c.back, shell::LightRed) << c.name();
        }
        // The count is exact, so adding or removing a result box in either form changes this
        // number.
        EXPECT_EQ(results, 28) << form;
        EXPECT_EQ(f.text("Frame1"), "RESULTS");
        // These label colours come from the vessel palette, while the box backgrounds come from
        // shell.
        EXPECT_EQ(f.control("Label13").fore, vessel::Red);
        EXPECT_TRUE(f.control("Label18").spec.underline);
        EXPECT_EQ(f.control("Label19").fore, vessel::Blue);
    }
    // Inclined has no results frame in this check; its five result boxes are named one by one and
    // must be locked and LightRed.
    for (const char* box : {"tvolume", "fvolume", "pvolume", "tarea", "area"}) {
        EXPECT_TRUE(program->form("Inclined").control(box).locked) << box;
        EXPECT_EQ(program->form("Inclined").control(box).back, shell::LightRed) << box;
    }
    EXPECT_EQ(program->form("Inclined").control("Label15").fore, vessel::Red);
    EXPECT_TRUE(program->form("Inclined").control("Label15").spec.bold);
    EXPECT_EQ(program->form("Form1").control("Label3").fore, vessel::Blue);
    EXPECT_TRUE(program->form("Help").control("Label1").spec.bold);
    EXPECT_EQ(program->form("Help").control("Label1").spec.fontSize, 12);
}
