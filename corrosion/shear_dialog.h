// Wall shear stress dialog Shearstress of the NORSOK form.
#pragma once

#include "corrosion/forms.h"

namespace corrosion {

class ShearDialog : public shell::Form {
public:
    explicit ShearDialog(shell::Program& program);
    static shell::FormSpec spec();
    void calculate();
};

}  // namespace corrosion
