// What the two omega-method forms share: Form2 (type 2, saturated two-phase
// inlet) and Form3 (type 1, subcooled liquid that flashes). Both compute in
// US units (lb/h, psia, in2), rewriting the SI inputs in their own boxes
// first and converting the boxes back at the end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "correlations/relief_valve.h"
#include "shell/core/common.h"
#include "shell/core/datafile.h"
#include "shell/core/form.h"
#include "shell/core/report.h"

namespace relief_valve {

// Back-pressure correction factor of one Calculate: a number, or the text
// typed into the manufacturer's input box (taken unchecked).
struct KbFactor {
    shell::Num value;       // what the arithmetic uses (failed for a typed non-number)
    std::string typed;      // the input box's answer
    bool fromBox = false;
    std::string display() const;  // "0.000" rounding of the number or of the typed text
};

class TwoPhaseForm : public shell::Form {
public:
    TwoPhaseForm(shell::Program& program, shell::FormSpec spec, const shell::DataFileLayout& layout,
                 const std::vector<shell::UnitCaption>& units);

    virtual void calculate() = 0;
    virtual void clear() = 0;
    void print();
    virtual void reportRows(shell::Sheet& s) = 0;

protected:
    // The manufacturer's Kb, asked with the one-value input box.
    KbFactor askKb();

private:
    const shell::DataFileLayout& layout_;
};

// The row of buttons along the top of both forms.
void appendTwoPhaseButtons(std::vector<shell::ControlSpec>& controls);

}  // namespace relief_valve
