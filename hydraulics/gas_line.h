// `Form3`: pressure drop of a compressible gas line, marched over 2 to 50
// segments forward from the inlet or backward from the outlet, with heat
// exchange. Its data file is `.h02`.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "shell/core/common.h"
#include "shell/core/datafile.h"
#include "shell/core/form.h"
#include "shell/core/program.h"
#include "shell/core/report.h"

namespace hydraulics {

inline constexpr const char* kTooHighFlowMessage = "Too high flow rate, please check the data";
inline constexpr const char* kMachMessage = "Mach number exceeds 1.  Please check the data";

class GasLineForm : public shell::Form {
public:
    explicit GasLineForm(shell::Program& program);

    static shell::FormSpec spec();
    static const shell::DataFileLayout& dataLayout();              // 34 boxes and the project lines
    static const std::vector<shell::UnitCaption>& unitCaptions();  // label, SI, English
    static shell::ReportStyle reportStyle();

    void calculate();
    void clear();
    void print();
    void printRows(shell::Sheet& sheet);
    void openHeatTransfer();

    // Per-segment values, each stored in single precision; element 0 unused.
    struct Segments {
        using Column = std::array<shell::Num, 51>;
        Column knownPressure, knownTemperature, sonicVelocity, knownDensity, knownVelocity, knownMach, machTerm,
            pressureRatio, farPressure, segmentHeat, temperatureChange, farTemperature, farDensity, farVelocity,
            farMach;
    };
    // The arrays of the last Calculate (for tests).
    const Segments& segments() const { return seg_; }
    int segmentCount() const { return segmentCount_; }

private:
    bool si() const { return text("Label18") == "kg/h"; }

    // What the common steps hand to the marches.
    struct Common {
        shell::Num pi, gasDensity, reducerK, expanderK;
    };
    void march(const Common& c, bool forward);

    Segments seg_;
    int segmentCount_ = 0;
};

std::unique_ptr<shell::Form> makeGasLineForm(shell::Program& program);

}  // namespace hydraulics
