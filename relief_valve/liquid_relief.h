// Form5: relief-valve sizing for liquid service (API 520 liquid method with
// the viscosity correction), with the standard orifice picked from the
// API 526 effective areas and from the Farris actual areas.
#pragma once

#include <string_view>
#include <vector>

#include "correlations/relief_valve.h"
#include "shell/core/common.h"
#include "shell/core/datafile.h"
#include "shell/core/form.h"
#include "shell/core/report.h"

namespace relief_valve {

class LiquidForm : public shell::Form {
public:
    explicit LiquidForm(shell::Program& program);

    static shell::FormSpec spec();
    static const shell::DataFileLayout& layout();  // .p04
    static const std::vector<shell::UnitCaption>& unitCaptions();

    void calculate();
    void clear();
    void print();
    void reportRows(shell::Sheet& s);

private:
    // Required area of the liquid method from the boxes; without Kv it is
    // the preliminary area A0.
    shell::Num requiredArea(bool si, shell::Num q, bool withKv);
};

}  // namespace relief_valve
