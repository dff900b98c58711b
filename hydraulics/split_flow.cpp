/*
 * Builds the split-flow input window `Form5`, its sketch window `Split13`, and a helper that opens
 * the form in place of the introduction. The form factory generates a grid from a row table:
 * twelve captioned rows by four section columns, each row with an optional unit label. It then
 * adds a configuration list and the calculation menus, and sets a keyboard order that runs down
 * each column. On load the list is filled. Picking an entry copies it into a caption label, and
 * for one entry it shows the sketch by the name that makeSplitSketch gives its spec.
 */
#include "hydraulics/split_flow.h"

#include <string>

#include "shell/core/common.h"

namespace hydraulics {

using namespace shell;

std::unique_ptr<Form> makeSplitFlowForm(Program& program)
{
    FormSpec s;
    s.name = "Form5";
    s.caption = "Split Flow Pressure Drop";
    s.width = 8355;
    s.height = 8640;
    // c is a reference to s.controls, so every push_back below extends the spec that is later
    // moved into the Form.
    auto& c = s.controls;
    c = {
        label("Label1", "SPLIT FLOW PRESSURE DROP CALCULATION", 1800, 120, 4695, 255).boldFont(),
        frame("Frame1", "INPUT DETAILS", 120, 480, 7935, 3975),
        frame("Frame2", "FITTINGS", 120, 4560, 7935, 2895),
        button("Section1", "Calc Sec1", 3360, 360, 975, 375).in("Frame1"),
        button("Section2", "Calc Sec2", 4440, 360, 975, 375).in("Frame1"),
        button("Section3", "Calc Sec3", 5520, 360, 975, 375).in("Frame1"),
        button("Section4", "Calc Sec4", 6600, 360, 975, 375).in("Frame1"),
        label("Label15", "UNIT", 2520, 360, 735, 255).in("Frame1"),
    };
    // Twelve rows: caption, unit label, one box per section column; each
    // box starts with its own name as its text.
    struct Row {
        const char* caption;
        const char* captionText;
        const char* unit;
        const char* unitText;
        // These are the numbers of the row's four Text boxes, one per section column. From the
        // pipe-section row on they step by eleven, for example Text6, Text17, Text28 and Text39
        // for mass flow. The description row uses 1 to 4.
        int boxes[4];
    };
    const Row rows[] = {
        {"Label2", "Fluid description", nullptr, nullptr, {1, 2, 3, 4}},
        {"Label3", "Pipe section", nullptr, nullptr, {5, 16, 27, 38}},
        {"Label4", "Mass flow rate", "Label16", "kg/h", {6, 17, 28, 39}},
        {"Label5", "Fluid density", "Label17", "kg/m\u00b3", {7, 18, 29, 40}},
        {"Label6", "Fluid viscosity", "Label18", "cP", {8, 19, 30, 41}},
        {"Label7", "Inlet pressure", "Label19", "kPag", {9, 20, 31, 42}},
        {"Label8", "Length of pipe", "Label20", "m", {10, 21, 32, 43}},
        {"Label9", "Elevation change (up=+ve)", "Label21", "m", {11, 22, 33, 44}},
        {"Label10", "Roughness", "Label22", "mm", {12, 23, 34, 45}},
        {"Label11", "Pipe ID", "Label23", "mm", {13, 24, 35, 46}},
        {"Label12", "Reducer (enter smaller ID)", "Label24", "mm", {14, 25, 36, 47}},
        {"Label13", "Expander (enter larger ID)", "Label25", "mm", {15, 26, 37, 48}},
    };
    // These match the left edges of the four Calc Sec buttons, so each column of boxes lines up
    // under its section's button.
    const int lefts[4] = {3360, 4440, 5520, 6600};
    // Rows start at 840 and step 240. The twelfth row's top is therefore 840 + 11 * 240 = 3480,
    // inside Frame1's height of 3975.
    int top = 840;
    for (const auto& r : rows) {
        c.push_back(label(r.caption, r.captionText, 240, top, 2175, 240).in("Frame1"));
        // The description and pipe-section rows carry nullptr here, so no unit label is created
        // for them.
        if (r.unit) c.push_back(label(r.unit, r.unitText, 2520, top, 735, 240).in("Frame1"));
        for (int k = 0; k < 4; ++k) {
            const std::string name = "Text" + std::to_string(r.boxes[k]);
            // Boxes are 285 high on a 240 step, so each box overlaps the row below it by 45.
            c.push_back(textBox(name, name, lefts[k], top, 975, 285).in("Frame1"));
        }
        top += 240;
    }
    // Combo1 and Label14 are placed in Frame2's coordinates. Label14 shows its own name until a
    // choice is copied into it.
    c.push_back(comboBox("Combo1", "No split", 3240, 240, 1215, 315).in("Frame2"));
    c.push_back(label("Label14", "Label14", 1680, 1080, 1215, 255).in("Frame2"));
    append(c, calcMenus());

    // Keyboard order: down one section column at a time, the split list,
    // then the four section buttons.
    for (int k = 0; k < 4; ++k)
        for (const auto& r : rows) s.tabOrder.push_back("Text" + std::to_string(r.boxes[k]));
    // The list comes after all 48 boxes, then Section1 to Section4 in order.
    s.tabOrder.push_back("Combo1");
    for (int k = 1; k <= 4; ++k) s.tabOrder.push_back("Section" + std::to_string(k));

    auto form = std::make_unique<Form>(program, std::move(s));
    Form* f = form.get();
    // The seven configurations are added on load, not in the spec. The initial text "No split" is
    // the same as the first item.
    f->onLoad([f] {
        for (const char* item :
             {"No split", "Split 1,3", "Split 1,2", "Split 3,1", "Split 1,2,3", "Split 1,3,2", "Split 3,1,2"})
            f->addItem("Combo1", item);
    });
    // A choice from the list is echoed; "Split 1,3" shows its sketch.
    f->onClick("Combo1", [f] {
        f->setText("Label14", f->text("Combo1"));
        // The test reads Label14 after the copy, so it compares exactly the chosen text. Every
        // other choice only updates the caption.
        if (f->text("Label14") == "Split 1,3") f->program().show("Split13");
    });
    return form;
}

// Builds a static drawing for the "Split 1,3" configuration: number labels at the three ends,
// lines for the main pipe and branch, and flow arrows. No handlers are attached.
std::unique_ptr<Form> makeSplitSketch(Program& program)
{
    FormSpec s;
    s.name = "Split13";
    s.caption = "Split 1,3";
    s.width = 5865;
    s.height = 4305;
    s.controls = {
        label("Label1", "1", 840, 480, 375, 375),
        label("Label2", "2", 2400, 1800, 375, 375),
        label("Label3", "3", 3720, 480, 375, 375),
        // Main pipe 1 -> 3 with its branch down to 2.
        line("Line1", 1320, 480, 3600, 480),
        line("Line2", 1320, 840, 2400, 840),
        line("Line3", 2400, 840, 2400, 1680),
        line("Line4", 2760, 840, 2760, 1680),
        line("Line5", 2760, 840, 3600, 840),
        // Cross marks.
        line("Line6", 2160, 480, 2160, 840),
        line("Line7", 3000, 480, 3000, 840),
        line("Line8", 2400, 1080, 2760, 1080),
        // Arrow 1 -> 3 above the pipe.
        line("Line9", 1320, 240, 3600, 240),
        line("Line10", 3600, 240, 3240, 360),
        line("Line11", 3600, 240, 3240, 120),
        // Heavier arrow turning down beside the branch.
        line("Line12", 1320, 960, 2160, 960).thick(3),
        line("Line13", 2160, 960, 2160, 1680).thick(3),
        line("Line14", 2160, 1560, 2280, 1200),
        line("Line15", 2160, 1560, 2040, 1200),
    };
    return std::make_unique<Form>(program, std::move(s));
}

void showSplitFlow(Program& program)
{
    // Works through form names only, so any caller that holds the Program can use it.
    program.show("Form5");
    program.hide("Form1");
}

}  // namespace hydraulics
