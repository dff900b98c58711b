// Form7: relief-valve sizing for steam service by the Napier equation
// (API 520), with the back-pressure, Napier, rupture-disk and superheat
// corrections and the standard orifice in the effective and actual columns.
// English inputs are converted to SI in their boxes, sized, and converted
// back for display.
#pragma once

#include <string_view>
#include <vector>

#include "correlations/relief_valve.h"
#include "shell/core/common.h"
#include "shell/core/datafile.h"
#include "shell/core/form.h"
#include "shell/core/report.h"

namespace relief_valve {

class SteamForm : public shell::Form {
public:
    explicit SteamForm(shell::Program& program);

    static shell::FormSpec spec();
    static const shell::DataFileLayout& layout();  // .p06
    static const std::vector<shell::UnitCaption>& unitCaptions();

    void calculate();
    void clear();
    void print();
    void reportRows(shell::Sheet& s);

private:
    // Steps 5 to 9: relieving pressure, Napier factor, areas and orifices.
    void size();
    // Box := box x factor (or / factor), full precision; "N/A" and other
    // non-numbers stay.
    void scale(std::string_view box, double factor, bool divide);
};

}  // namespace relief_valve
