// `Form2`: pressure drop of one section of an incompressible liquid line,
// the fittings by the 2-K method. Its data file is `.h01`.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/core/common.h"
#include "shell/core/datafile.h"
#include "shell/core/form.h"
#include "shell/core/program.h"
#include "shell/core/report.h"

namespace hydraulics {

inline constexpr const char* kDesignFactorMessage = "Design factor can't be less than 1";
inline constexpr const char* kResultsBanner = "*****  R E S U L T S *****";

class LiquidLineForm : public shell::Form {
public:
    explicit LiquidLineForm(shell::Program& program);

    static shell::FormSpec spec();
    static const shell::DataFileLayout& dataLayout();          // 31 boxes and the project lines
    static const std::vector<shell::UnitCaption>& unitCaptions();  // label, SI, English
    static shell::ReportStyle reportStyle();

    void calculate();
    void clear();
    void print();
    // Rows 1 to 50 of the report, each with its own number.
    void printRows(shell::Sheet& sheet);

private:
    bool si() const { return text("Label14") == "kg/h"; }
};

std::unique_ptr<shell::Form> makeLiquidLineForm(shell::Program& program);

}  // namespace hydraulics
