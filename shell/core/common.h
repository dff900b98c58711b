// Pieces every calculator shares: the project details dialog, the about
// box, the File and Unit menus of a calculation form, the unit captions,
// and the return from a form to the main window.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "shell/core/contact.h"
#include "shell/core/form.h"
#include "shell/core/program.h"

namespace shell {

// Project details dialog `Project` (seven boxes, OK and CANCEL). Both
// buttons show `okShows` (the main window in most programs), then hide the
// dialog; the boxes keep what was typed.
std::unique_ptr<Form> makeProjectForm(Program& program, WindowKind kind, std::string okShows = "MDIForm1",
                                      std::string cancelShows = "MDIForm1");

enum class AboutLayout {
    Standard,  // title, feedback line, "please contact", contact
    Compact,   // adds "Version 5.01" under the title, left-aligned in a small box
};
// What one program's about box is: its title line and layout, and where a
// standard box departs from the common geometry.
struct AboutBox {
    std::string title;
    AboutLayout layout = AboutLayout::Standard;
    // The standard layout only: the title's left and width; the names,
    // widths and font size of the feedback, "please contact" and contact lines.
    int titleLeft = 1440, titleWidth = 4200;
    std::array<std::string, 3> lineNames{"Label2", "Label3", "Label4"};
    std::array<int, 3> lineWidths{4200, 2000, 3000};
    double linePoints = 0;  // 0: the form's font
    bool sizable = false;
};
// About box `Help`: a top-level window of labels, closed by its close box;
// its last line is the suite's contact line.
std::unique_ptr<Form> makeAboutBox(Program& program, AboutBox box);

// File and Unit menus of a calculation form.
struct CalcMenuCaptions {
    std::string open = "Open", save = "Save", print = "Print", exit = "Exit";
    std::string unitMenu = "Unit", si = "SI Unit", eng = "Eng Unit";
    std::string exitKey = "Ctrl+X", engKey = "Ctrl+E";
    bool unitMenuShown = true;
};
std::vector<ControlSpec> calcMenus(const CalcMenuCaptions& captions = {});
// The separator forms' variant: "SIUnit" and "EngUnit".
CalcMenuCaptions separatorMenuCaptions();

// One unit label with its SI and English captions.
struct UnitCaption {
    std::string label;
    std::string si;
    std::string eng;
};
// Unit item click: check marks, then every caption of the table.
void applyUnitSystem(Form& form, const std::vector<UnitCaption>& table, bool si);

// Exit / Cancel: show the main window, hide the form.
void returnToMain(Form& form);

// Appends controls to a table.
inline void append(std::vector<ControlSpec>& to, const std::vector<ControlSpec>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

}  // namespace shell
