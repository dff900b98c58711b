/*
 * Builds the pieces every calculator shares from FormSpec control tables: the project details
 * dialog, the about box, the File and Unit menu specs, and helpers that switch unit captions and
 * return to the main window. Forms come back as unique_ptr owned by the caller. Button handlers
 * are attached to the built Form after construction, so they can reach it through its program().
 */
#include "shell/core/common.h"

namespace shell {

std::unique_ptr<Form> makeProjectForm(Program& program, WindowKind kind, std::string okShows, std::string cancelShows)
{
    FormSpec spec;
    spec.name = "Project";
    spec.caption = "Project Details";
    spec.kind = kind;
    spec.width = 6300;
    spec.height = 3195;
    spec.controls = {
        textBox("client", "", 1680, 720, 4455, 285),
        textBox("number", "", 1680, 1080, 4455, 285),
        textBox("calc", "", 1680, 1440, 4455, 285),
        textBox("by", "", 1680, 1800, 1215, 285),
        textBox("date1", "", 4920, 1800, 1215, 285),
        textBox("chkd", "", 1680, 2160, 1215, 285),
        textBox("date2", "", 4920, 2160, 1215, 285),
        button("ok", "OK", 3960, 120, 855, 375),
        button("cancel", "CANCEL", 5040, 120, 1095, 375),
        label("Label1", "Client", 240, 720, 1335, 255),
        label("Label2", "Project Number", 240, 1080, 1335, 255),
        label("Label3", "Calc Number", 240, 1440, 1335, 255),
        label("Label4", "Calculation By", 240, 1800, 1335, 255),
        label("Label5", "Date", 3960, 1800, 855, 255),
        label("Label6", "Checked By", 240, 2160, 1335, 255),
        label("Label7", "Date", 3960, 2160, 855, 255),
    };
    // The tab order covers the boxes top to bottom, then OK and CANCEL; the labels are left out.
    spec.tabOrder = {"client", "number", "calc", "by", "date1", "chkd", "date2", "ok", "cancel"};
    auto form = std::make_unique<Form>(program, std::move(spec));
    Form* f = form.get();
    // Both handlers capture the raw form pointer, valid only while the returned unique_ptr keeps
    // the form alive, and a by-value copy of the target window name. Each shows its target before
    // hiding Project.
    f->onClick("ok", [f, okShows] {
        f->program().show(okShows);
        f->program().hide("Project");
    });
    f->onClick("cancel", [f, cancelShows] {
        f->program().show(cancelShows);
        f->program().hide("Project");
    });
    return form;
}

std::unique_ptr<Form> makeAboutBox(Program& program, AboutBox box)
{
    FormSpec spec;
    spec.name = "Help";
    spec.caption = "Help";
    spec.kind = WindowKind::TopLevel;
    spec.sizable = box.sizable;
    // The contact line is turned into a string once, so both layouts use the same text.
    const std::string contact(kContactLine);
    // The compact layout ignores titleLeft, titleWidth and the line names, widths and points of
    // the AboutBox.
    if (box.layout == AboutLayout::Compact) {
        spec.width = 3030;
        spec.height = 2205;
        spec.controls = {
            label("Label1", std::move(box.title), 120, 120, 2775, 315).boldFont().size(12),
            label("Label5", "Version 5.01", 120, 480, 2775, 255).boldFont(),
            label("Label2", "For further information and feed back", 120, 840, 2775, 255),
            label("Label3", "please contact", 120, 1080, 2775, 255),
            label("Label4", contact, 120, 1440, 2775, 255),
        };
    } else {
        spec.width = 6015;
        spec.height = 2955;
        // Structured bindings give the feedback, heading and address entries of the two arrays in
        // that order.
        const auto& [feedback, heading, address] = box.lineNames;
        const auto& [feedbackWidth, headingWidth, addressWidth] = box.lineWidths;
        auto line = [&](const std::string& name, std::string text, int left, int top, int width) {
            auto l = label(name, std::move(text), left, top, width, 255);
            // A linePoints of 0 or less keeps the form's font size; a value such as 8 sets each of
            // the three lines to 8 points, while the title is always bold at 12.
            return box.linePoints > 0 ? l.size(box.linePoints) : l;
        };
        spec.controls = {
            label("Label1", std::move(box.title), box.titleLeft, 120, box.titleWidth, 375).boldFont().size(12),
            line(feedback, "For additional information and feed back", 1200, 2040, feedbackWidth),
            line(heading, "please contact", 2160, 2280, headingWidth),
            line(address, contact, 1920, 2520, addressWidth),
        };
    }
    return std::make_unique<Form>(program, std::move(spec));
}

std::vector<ControlSpec> calcMenus(const CalcMenuCaptions& c)
{
    // Each item names its parent menu, here CFile, after the menu entry itself.
    std::vector<ControlSpec> m = {
        menu("CFile", "File"),
        menuItem("CFile", "COpen", c.open, "Ctrl+O"),
        menuItem("CFile", "CSave", c.save, "Ctrl+S"),
        menuItem("CFile", "CPrint", c.print, "Ctrl+P"),
        menuItem("CFile", "CExit", c.exit, c.exitKey),
    };
    // With unitMenuShown false only the File menu and its four items are returned.
    if (c.unitMenuShown) {
        m.push_back(menu("CUnit", c.unitMenu));
        m.push_back(menuItem("CUnit", "CSIUnit", c.si, "Ctrl+I"));
        m.push_back(menuItem("CUnit", "CEngUnit", c.eng, c.engKey));
    }
    return m;
}

CalcMenuCaptions separatorMenuCaptions()
{
    // Only the two unit item captions differ; the other captions and keys keep the struct
    // defaults.
    CalcMenuCaptions c;
    c.si = "SIUnit";
    c.eng = "EngUnit";
    return c;
}

void applyUnitSystem(Form& form, const std::vector<UnitCaption>& table, bool si)
{
    // Exactly one of the two unit items ends up checked.
    form.setChecked("CSIUnit", si);
    form.setChecked("CEngUnit", !si);
    // Example: with si true, a row {label, SI caption, Eng caption} sets that label's text to its
    // SI caption; an empty table changes only the check marks.
    for (const auto& u : table) form.setText(u.label, si ? u.si : u.eng);
}

void returnToMain(Form& form)
{
    Program& p = form.program();
    // The name is read before any window changes; the main window is shown first, then this form
    // is hidden.
    const std::string name = form.name();
    p.show("MDIForm1");
    p.hide(name);
}

}  // namespace shell
