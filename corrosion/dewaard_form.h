// de Waard 1993 / 1995 calculation form Form3.
#pragma once

#include "corrosion/forms.h"
#include "shell/core/datafile.h"

namespace corrosion {

class DeWaardForm : public shell::Form {
public:
    explicit DeWaardForm(shell::Program& program);

    static shell::FormSpec spec();
    static const shell::DataFileLayout& layout();

    void calculate();
    void units(bool si);
    void waterOption();
    // The hydraulic diameter dialog's Return button copies its hdiameter text into the hdiameter
    // box of the form named Form3, then hides the dialog.
    void openHydraulicDiameter();
    void print();

private:
    void reportRows(shell::Sheet& s);
};

}  // namespace corrosion
