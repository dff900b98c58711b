// Form9: relief valve sized by numerical integration over 24 pressure points
// (API 520 C.2.1): trapezoidal integral of the flow work over user-entered
// densities, sized on the first peak of the mass flux.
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

class IntegrationForm : public shell::Form {
public:
    static constexpr int kPoints = 24;

    explicit IntegrationForm(shell::Program& program);

    static shell::FormSpec spec();
    static const shell::DataFileLayout& layout();  // .p03
    static const std::vector<shell::UnitCaption>& unitCaptions();
    // Name of element i of a control array: "press(3)".
    static std::string element(std::string_view array, int i);

    void calculate();
    void clear();
    void print();
    void reportRows(shell::Sheet& s);

    // Text-change rules of the pressure table.
    void updateRelievingPressure();  // setpress, overpress
    void fillPressureColumn();       // flashpress, revpress
};

}  // namespace relief_valve
