// Form2: rating of a bare-tube double-pipe (hairpin) exchanger, one fluid in
// the inner tube and the other in the annulus, counter-current, N hairpins
// in series.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/core/common.h"
#include "shell/core/datafile.h"
#include "shell/core/form.h"
#include "shell/core/report.h"

namespace exchanger {

// Fluid types of either side.
inline constexpr const char* kWater = "Water";
inline constexpr const char* kOtherFluid = "Other fluid";
inline constexpr const char* kCondVertical = "Cond vertical";
inline constexpr const char* kCondHorizontal = "Cond horizontal";

inline constexpr const char* kTubeDutyMessage =
    "Difference between tube side duty and exchanger duty\nis more than 3%. Check input data.";
inline constexpr const char* kShellDutyMessage =
    "Difference between shell side duty and exchanger duty\nis more than 3%. Check input data.";

class BareTubeForm : public shell::Form {
public:
    explicit BareTubeForm(shell::Program& program);

    static shell::FormSpec spec();
    static const shell::DataFileLayout& layout();  // .e01
    static const std::vector<shell::UnitCaption>& unitCaptions();

    void calculate();
    void clear();
    void print();
    void reportRows(shell::Sheet& s);

    // A fluid type picked from the list of one side.
    void fluidType(bool tubeSide);

private:
    void toWorkingUnits();
    void fromWorkingUnits(bool results);
    // Steps 3 to 9 of the rating; false when a check stopped it.
    bool rate();
    void tubeSide(shell::Num tubeArea, shell::Num phi, shell::Num length);
    void annulus();
    void tubeFriction(shell::Num re, shell::Num density, shell::Num velocity, shell::Num length);
    void annulusFrictionDrop(shell::Num re, shell::Num density, shell::Num velocity, shell::Num length,
                             shell::Num dePressure);
    void capCondensing(std::string_view box);
};

}  // namespace exchanger
