// The pipe-size dialog `Diameter`: a nominal pipe size and a schedule,
// picked from two lists, give the outside and inside diameter in
// millimetres or inches. The hydraulics, corrosion and flow-element
// programs carry the same dialog; each hands the result back into its own
// forms, so the hand-back is a parameter.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "shell/core/form.h"
#include "shell/core/program.h"

namespace dialogs {

inline constexpr const char* kScheduleMismatch = "The diameter & schedule do not match, please check the data";

struct PipeSizeDialogOptions {
    shell::WindowKind kind = shell::WindowKind::Child;
    bool movable = false;
    std::string cancelName = "cancel";
};

// The program's own hand-back: writes the dialog's result into its forms.
using PipeSizeHandBack = std::function<void(shell::Form& dialog)>;

// Builds `Diameter`. Its OK shows `MDIForm1`, runs handBack, then hides
// the dialog; Cancel shows `MDIForm1` and hides it.
std::unique_ptr<shell::Form> makePipeSizeDialog(shell::Program& program, PipeSizeHandBack handBack,
                                                PipeSizeDialogOptions options = {});

// An opener's `dia` button: shows the dialog, then sets both unit captions
// (`Label8`, then `Label9`) to "in" or "mm".
void openPipeSizeDialog(shell::Program& program, bool inches);

// Calculate: the diameters of the chosen size and schedule from the pipe
// schedule table, in the unit that `Label8` names.
void calculatePipeSize(shell::Form& dialog);

}  // namespace dialogs
