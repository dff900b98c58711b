// pH dialog Phvalue of the NORSOK form.
#pragma once

#include "corrosion/forms.h"

namespace corrosion {

class PhDialog : public shell::Form {
public:
    explicit PhDialog(shell::Program& program);
    static shell::FormSpec spec();
    void calculate();
};

}  // namespace corrosion
