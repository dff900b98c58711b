// Pieces every calculator shares: the project details dialog, the about
// box, the File and Unit menus of a calculation form, the unit captions,
// and the return from a form to the main window.
#pragma once

#include <memory>
#include <string>
#include <vector>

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
    Version,   // adds "Version 5.01" under the title, smaller
    Compact,   // the Version lines, left-aligned in a small box
};
// About box `Help`: a top-level window of labels, closed by its close box.
std::unique_ptr<Form> makeAboutBox(Program& program, std::string titleLine, AboutLayout layout);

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
