// First cut of the separator forms that are rated by later work: each has
// its caption, its menus, the boxes that other forms write or read (K value,
// the mass-flow unit label that decides the unit system, the length that
// the K-value dialog takes) and its navigation buttons. Each is replaced
// by the full form, one at a time.
#include <string>
#include <utility>
#include <vector>

#include "separator/forms.h"
#include "separator/internal.h"
#include "shell/core/common.h"
#include "shell/core/numtext.h"

namespace separator {

using namespace shell;

namespace {

// Tells stubForm which rows, buttons, unit captions and handlers to add.
struct StubSpec {
    std::string name;
    std::string caption;
    std::string keyLabel;      // unit label read by the calculation
    std::string keySi, keyEng;
    std::string lengthBox;     // box copied into the K-value dialog ("" : none)
    std::string lengthCaption;
    bool kValue = true;        // holds a K value (opens the K-value dialog)
    std::string picture;       // picture window of the Configuration button
    std::string cancel;        // Cancel button
    std::vector<std::string> lookupBoxes;  // boxes filled by the liquid-liquid dialogs
    CalcMenuCaptions menus = separatorMenuCaptions();
};

// Rows start at y 360 and step 480 each: mass flow, then the optional length row, the optional
// K-value row and one row per lookup box. The buttons stay fixed at y 6480.
std::unique_ptr<Form> stubForm(Program& program, StubSpec st)
{
    FormSpec s{st.name, st.caption, WindowKind::Child, 10800, 7200};
    int y = 360;
    s.controls.push_back(label("LabelFlow", "Mass flow", 240, y, 2400, 255));
    s.controls.push_back(textBox("gasFlow", "", 2760, y, 1335, 285));
    // The key label starts with the SI caption; the unit menu items switch it between keySi and
    // keyEng.
    s.controls.push_back(label(st.keyLabel, st.keySi, 4200, y, 1095, 255));
    y += 480;
    if (!st.lengthBox.empty()) {
        s.controls.push_back(label("LabelLength", st.lengthCaption, 240, y, 2400, 255));
        s.controls.push_back(textBox(st.lengthBox, "", 2760, y, 1335, 285));
        s.controls.push_back(label("LabelLengthUnit", "mm", 4200, y, 1095, 255));
        y += 480;
    }
    if (st.kValue) {
        s.controls.push_back(label("LabelK", "Design K value", 240, y, 2400, 255));
        s.controls.push_back(lookupBox("kValue", 2760, y, 1335, 285));
        s.controls.push_back(label("LabelKUnit", "m/s", 4200, y, 1095, 255));
        // Raised by 45 so the 375-high button is centred on the 285-high box: (375 − 285) / 2 =
        // 45.
        s.controls.push_back(button("Command1", "GPSA K Value", 5400, y - 45, 1575, 375));
        y += 480;
    }
    for (const auto& box : st.lookupBoxes) {
        s.controls.push_back(label("Label_" + box, box, 240, y, 2400, 255));
        s.controls.push_back(lookupBox(box, 2760, y, 1335, 285));
        y += 480;
    }
    const int by = 6480;
    s.controls.push_back(button("Command2", "Calculate", 240, by, 1335, 375));
    s.controls.push_back(button(st.cancel, "Cancel", 1800, by, 1335, 375));
    if (!st.picture.empty()) s.controls.push_back(button("Command5", "Configuration", 3360, by, 1575, 375));
    append(s.controls, calcMenus(st.menus));

    auto form = std::make_unique<Form>(program, std::move(s));
    Form* f = form.get();
    // Exit and Cancel do the same thing.
    f->onClick("CExit", [f] { returnToMain(*f); });
    f->onClick(st.cancel, [f] { returnToMain(*f); });
    // The captions to switch: the key label always, and the K-value unit and length unit only when
    // those rows exist. The list is copied into each handler.
    std::vector<UnitCaption> units = {{st.keyLabel, st.keySi, st.keyEng}};
    if (st.kValue) units.push_back({"LabelKUnit", "m/s", "ft/s"});
    if (!st.lengthBox.empty()) units.push_back({"LabelLengthUnit", "mm", "in"});
    // true selects the SI captions and false the English ones.
    f->onClick("CSIUnit", [f, units] { applyUnitSystem(*f, units, true); });
    f->onClick("CEngUnit", [f, units] { applyUnitSystem(*f, units, false); });
    if (st.kValue) {
        const std::string key = st.keyLabel, lengthBox = st.lengthBox;
        f->onClick("Command1", [f, key, lengthBox] {
            // The unit system passed to the dialog is read from the key label's text at click
            // time: SI only when it reads kg/hr. The length box's text goes along when the form
            // has one; otherwise an empty string is passed.
            openGpsa(f->program(), f->text(key) == "kg/hr", lengthBox.empty() ? std::string() : f->text(lengthBox));
        });
    }
    if (!st.picture.empty()) {
        const std::string pic = st.picture;
        // Configuration shows the picture window registered under that name.
        f->onClick("Command5", [f, pic] { f->program().show(pic); });
    }
    return form;
}

StubSpec threePhase(std::string name, std::string caption, std::string lengthBox, std::string picture)
{
    StubSpec s;
    s.name = std::move(name);
    s.caption = std::move(caption);
    s.keyLabel = "Label17";
    s.keySi = "kg/hr";
    s.keyEng = "lb/hr";
    // The caption is chosen before lengthBox is moved on the next line; reversing the two lines
    // would compare a moved-from string.
    s.lengthCaption = lengthBox == "weir" ? "Weir length" : "Vessel length";
    s.lengthBox = std::move(lengthBox);
    s.picture = std::move(picture);
    s.cancel = "Command4";
    return s;
}

// A lookup dialog of the liquid-liquid forms: OK hands its boxes on with
// "0.0" and returns to the main window; Cancel only returns.
std::unique_ptr<Form> liquidDialog(Program& program, std::string name, std::string caption,
                                   std::vector<std::pair<std::string, std::vector<std::string>>> handBack)
{
    // One label and result box per hand-back entry, stacked 480 apart from y 360.
    FormSpec s{std::move(name), std::move(caption), WindowKind::Child, 6000, 3000};
    int y = 360;
    for (const auto& [box, targets] : handBack) {
        s.controls.push_back(label("Label_" + box, box, 240, y, 2400, 255));
        s.controls.push_back(resultBox(box, 2760, y, 1335, 285));
        y += 480;
    }
    s.controls.push_back(button("Command1", "OK", 240, 2400, 1095, 375));
    s.controls.push_back(button("Command2", "Cancel", 1560, 2400, 1095, 375));
    auto form = std::make_unique<Form>(program, std::move(s));
    Form* f = form.get();
    // OK shows the main window first, then copies each box, formatted with 0.0, into every target
    // form listed for it, and finally hides itself.
    f->onClick("Command1", [f, handBack] {
        Program& p = f->program();
        p.show("MDIForm1");
        for (const auto& [box, targets] : handBack)
            for (const auto& target : targets) p.form(target).setText(box, formatResultText(f->text(box), "0.0"));
        p.hide(f->name());
    });
    f->onClick("Command2", [f] { returnToMain(*f); });
    return form;
}

}  // namespace

std::unique_ptr<Form> makeForm1(Program& program)
{
    auto s = threePhase("Form1", "Horizontal Three Phase Flooded Weir - Rev B", "weir", "threePhFw");
    // Only Form1 sets its own File menu captions.
    s.menus.open = "File Open";
    s.menus.save = "File Save";
    s.menus.print = "File Print";
    return stubForm(program, std::move(s));
}

std::unique_ptr<Form> makeForm3(Program& program)
{
    return stubForm(program,
                    threePhase("Form3", "Horizontal Three Phase Non-Flooded weir - Rev B", "weir", "ThreePhNfw"));
}

std::unique_ptr<Form> makeForm4(Program& program)
{
    return stubForm(program,
                    threePhase("Form4", "Design of Three Phase Separator With Boot - Rev B", "vesselLength", "boot"));
}

std::unique_ptr<Form> makeForm7(Program& program)
{
    StubSpec s;
    s.name = "Form7";
    s.caption = "Vapour Liquid Vertical - Rev B";
    s.keyLabel = "Label12";
    s.keySi = "kg/hr";
    s.keyEng = "lb/hr";
    s.lengthBox = "vesselLength";
    s.lengthCaption = "Vessel length";
    s.cancel = "Command4";
    return stubForm(program, std::move(s));
}

std::unique_ptr<Form> makeForm6(Program& program)
{
    StubSpec s;
    s.name = "Form6";
    s.caption = "Dersign of Liquid Liquid Horizontal Separator - Rev B";
    s.keyLabel = "Label12";
    s.keySi = "kg/hr";
    s.keyEng = "lb/hr";
    s.kValue = false;
    s.cancel = "Command5";
    // The three boxes that the Constant and Retention dialogs write into.
    s.lookupBoxes = {"valueConstant", "retentionTime", "interfaceFlow"};
    return stubForm(program, std::move(s));
}

std::unique_ptr<Form> makeForm8(Program& program)
{
    StubSpec s;
    s.name = "Form8";
    s.caption = "Liquid Liquid Vertical - Rev B";
    s.keyLabel = "Label12";
    s.keySi = "kg/hr";
    s.keyEng = "lb/hr";
    s.kValue = false;
    s.cancel = "Command5";
    s.lookupBoxes = {"valueConstant", "retentionTime", "interfaceFlow"};
    return stubForm(program, std::move(s));
}

std::unique_ptr<Form> makeForm9(Program& program)
{
    StubSpec s;
    s.name = "Form9";
    s.caption = "Design of KO Drum as per API 521 - Rev B";
    s.keyLabel = "LabelDiaUnit";  // the KO drum reads its length unit
    s.keySi = "mm";
    s.keyEng = "in";
    s.kValue = false;
    s.cancel = "Cancel";
    s.menus.unitMenu = "Unit ";
    return stubForm(program, std::move(s));
}

std::unique_ptr<Form> makeConstant(Program& program)
{
    // The constant goes to both liquid-liquid forms, Form6 before Form8.
    return liquidDialog(program, "Constant", "Calculation of Constant", {{"valueConstant", {"Form6", "Form8"}}});
}

std::unique_ptr<Form> makeRetention(Program& program)
{
    // Hand-back order: retention time then interface flow into Form6, then Form8.
    auto form = liquidDialog(program, "Retention", "Retention Time Calculation",
                             {{"retentionTime", {"Form6"}}, {"interfaceFlow", {"Form6"}}});
    Form* f = form.get();
    // This handler hands both values to Form6 and then to Form8, showing the main window first and
    // hiding the dialog last.
    f->onClick("Command1", [f] {
        Program& p = f->program();
        p.show("MDIForm1");
        for (const char* target : {"Form6", "Form8"}) {
            // Each target gets retentionTime before interfaceFlow, both formatted with 0.0.
            p.form(target).setText("retentionTime", formatResultText(f->text("retentionTime"), "0.0"));
            p.form(target).setText("interfaceFlow", formatResultText(f->text("interfaceFlow"), "0.0"));
        }
        p.hide(f->name());
    });
    return form;
}

}  // namespace separator
