// Form2: time to heat or cool the liquid of an agitated batch vessel through
// a coil or a jacket, with steam or a liquid, in five temperature sections.
// SI units only.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "shell/core/datafile.h"
#include "shell/core/form.h"
#include "shell/core/report.h"

namespace batch {

class BatchForm : public shell::Form {
public:
    static constexpr int kSections = 5;
    using Column = std::array<shell::Num, 6>;  // one element per section, 0 to 4 used

    explicit BatchForm(shell::Program& program);

    static shell::FormSpec spec();
    static const shell::DataFileLayout& layout();  // .bat
    // Name of element i of a control array: "Sectempin(3)".
    static std::string element(std::string_view array, int i);

    void fillSections();  // Medtempin / Medtempout Change
    void calculate();
    void print();
    void reportRows(shell::Sheet& s);

    // Working values kept from one calculation to the next.
    Column secden{}, seccond{}, secspheat{}, agireynolds{}, medprandtl{};
    Column walltempguess{}, wallviscguess{}, viscratioguess{}, coeffmedguess{}, coeffratio{}, tempdiffav{},
        viscratio{}, totresist{}, secduty{}, tempdiffin{}, tempdiffout{}, steamrate{}, tempratiolog{}, expfactor{},
        ratefactor{};

private:
    void pickMode();
    void pickSurface();
    void pickFluid();
    void setFluidRows(bool steam);
};

}  // namespace batch
