// Form2: two-phase relief valve, type 2, by the omega method.
#pragma once

#include <vector>

#include "relief_valve/two_phase_form.h"

namespace relief_valve {

class TwoPhaseType2Form : public TwoPhaseForm {
public:
    explicit TwoPhaseType2Form(shell::Program& program);

    static shell::FormSpec spec();
    static const shell::DataFileLayout& layout();  // .p01
    static const std::vector<shell::UnitCaption>& unitCaptions();

    void calculate() override;
    void clear() override;
    void reportRows(shell::Sheet& s) override;

    // The critical pressure ratio equation of API 520 multiplied out, with
    // omega read from its box at each evaluation, and its derivative.
    shell::Num criticalRatioFunction(shell::Num eta) const;
    shell::Num criticalRatioDerivative(shell::Num eta) const;
    // Its root by the damped Newton iteration (failed when it does not converge).
    shell::Num criticalPressureRatio() const;
};

}  // namespace relief_valve
