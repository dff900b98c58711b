// Form3: rating of a finned-tube double-pipe (hairpin) exchanger. The inner
// tube carries straight longitudinal fins on its outside; one fluid in the
// tube, a single-phase fluid (normally a gas) in the annulus, counter-current.
#pragma once

#include <string_view>
#include <vector>

#include "shell/core/common.h"
#include "shell/core/datafile.h"
#include "shell/core/form.h"
#include "shell/core/report.h"

namespace exchanger {

class FinnedTubeForm : public shell::Form {
public:
    explicit FinnedTubeForm(shell::Program& program);

    static shell::FormSpec spec();
    static const shell::DataFileLayout& layout();  // .e02
    static const std::vector<shell::UnitCaption>& unitCaptions();

    void calculate();
    void clear();
    void print();
    void reportRows(shell::Sheet& s);
    void fluidType();
    void units(bool si);

private:
    void toWorkingUnits();
    void fromWorkingUnits(bool results);
    // Water properties, checks, LMTD, tube side and annulus; false when a
    // check stopped the rating.
    bool rate();
    void tubeSide();
    void tubeFriction(shell::Num density, shell::Num velocity, shell::Num length);
    void annulus();
};

}  // namespace exchanger
