// Form3: two-phase relief valve, type 1 (subcooled liquid that flashes), by
// the omega method.
#pragma once

#include <vector>

#include "relief_valve/two_phase_form.h"

namespace relief_valve {

class TwoPhaseType1Form : public TwoPhaseForm {
public:
    explicit TwoPhaseType1Form(shell::Program& program);

    static shell::FormSpec spec();
    static const shell::DataFileLayout& layout();  // .p02
    static const std::vector<shell::UnitCaption>& unitCaptions();

    void calculate() override;
    void clear() override;
    void reportRows(shell::Sheet& s) override;
};

}  // namespace relief_valve
