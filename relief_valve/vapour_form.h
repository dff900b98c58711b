// Form6: relief-valve sizing for vapour service (API 520), with the
// standard orifice picked from API 526 in the effective and actual columns.
#pragma once

#include <string_view>
#include <vector>

#include "correlations/relief_valve.h"
#include "shell/core/common.h"
#include "shell/core/datafile.h"
#include "shell/core/form.h"
#include "shell/core/report.h"

namespace relief_valve {

class VapourForm : public shell::Form {
public:
    explicit VapourForm(shell::Program& program);

    static shell::FormSpec spec();
    static const shell::DataFileLayout& layout();               // .p05
    static const std::vector<shell::UnitCaption>& unitCaptions();

    void calculate();
    void clear();
    void print();
    // The title line and the rows of the report sheet.
    void reportRows(shell::Sheet& s);

private:
};

}  // namespace relief_valve
