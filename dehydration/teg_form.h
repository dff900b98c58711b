// Form1 of the dehydration program: the TEG dehydration design form. Water
// content and dew point, lean glycol, contactor, flash separator, still
// column, reboiler and exchanger duties.
#pragma once

#include <memory>
#include <vector>

#include "shell/core/common.h"
#include "shell/core/datafile.h"
#include "shell/core/form.h"
#include "shell/core/report.h"

namespace dehydration {

inline constexpr const char* kTitle = "Dehydration";  // message boxes
inline constexpr const char* kCaption = "TEG Dehydration Design";
inline constexpr const char* kTray508 = "Tray 508mm (20in) spacing";
inline constexpr const char* kTray610 = "Tray 610mm (24in) spacing";
inline constexpr const char* kTray762 = "Tray 762mm (30in) spacing";
inline constexpr const char* kPacking = "Structured packing";
inline constexpr const char* kEfficiencyMessage =
    "Required water removal efficiency exceeds maximum\n"
    "achievable efficiency.  Increase lean TEG concentration by\n"
    "increasing approach to equilibrium temperature or increase\n"
    "lean glycol recirculation rate";
inline constexpr const char* kRefluxMessage =
    "Expected reflux twmperature is too low\nReduce glycol temp to Regenerator Column and recalculate";

class TegForm : public shell::Form {
public:
    explicit TegForm(shell::Program& program);

    static shell::FormSpec spec();
    static const shell::DataFileLayout& layout();  // .teg, 22 lines
    static const std::vector<shell::UnitCaption>& unitCaptions();

    void calculate();
    void clear();
    void print();
    void reportRows(shell::Sheet& s);

private:
    void inputsToSi();
    void inputsBack();
    void resultsBack();
    void formatResults();
};

std::unique_ptr<shell::Form> makeTegForm(shell::Program& program);

}  // namespace dehydration
