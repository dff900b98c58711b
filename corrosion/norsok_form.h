// NORSOK M-506 calculation form Form1.
#pragma once

#include "corrosion/forms.h"
#include "shell/core/datafile.h"

namespace corrosion {

// NorsokForm is the form registered as "Form1"; the pH and shear-stress dialogs write their
// results back into its "valueph" and "shear" boxes.
class NorsokForm : public shell::Form {
public:
    explicit NorsokForm(shell::Program& program);

    static shell::FormSpec spec();
    static const shell::DataFileLayout& layout();

    void calculate();
    void units(bool si);
    void openPh();
    void openShear();
    void print();

private:
    // Private, so only NorsokForm's own members can fill the Sheet passed in.
    void reportRows(shell::Sheet& s);
};

}  // namespace corrosion
