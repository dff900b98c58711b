// Form1 of Calbrek: the flare stack form. Heat release, flame length, stack
// diameter, tip velocity, flame distortion, flame centre by the simple or
// the B and S approach, minimum distance and stack height.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "shell/core/common.h"
#include "shell/core/datafile.h"
#include "shell/core/form.h"
#include "shell/core/report.h"

namespace flare {

inline constexpr const char* kTitle = "Calbrek";
inline constexpr const char* kSimple = "Simple approach";
inline constexpr const char* kBandS = "B and S approach";

class FlareForm : public shell::Form {
public:
    explicit FlareForm(shell::Program& program);

    static shell::FormSpec spec();
    static const shell::DataFileLayout& layout();  // .flr, 25 lines
    static const std::vector<shell::UnitCaption>& unitCaptions();

    void calculate();
    void clear();
    void chooseApproach();
    void print();
    void reportRows(shell::Sheet& s);

private:
    void roundResults(bool si, bool withStackHeight);
    void inputsBack(bool si);
};

std::unique_ptr<shell::Form> makeFlareForm(shell::Program& program);

}  // namespace flare
