// The forms of the vessel program: the main window, the introduction, the
// about box and the three calculation forms (horizontal, vertical and
// inclined vessels).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/core/common.h"
#include "shell/core/datafile.h"
#include "shell/core/form.h"
#include "shell/core/program.h"
#include "shell/core/report.h"

namespace vessel {

inline constexpr shell::Rgb Red{255, 0, 0};
inline constexpr shell::Rgb Blue{0, 0, 255};
inline constexpr shell::Rgb White{255, 255, 255};

std::unique_ptr<shell::Form> makeMainWindow(shell::Program& program);
std::unique_ptr<shell::Form> makeIntroduction(shell::Program& program);
std::unique_ptr<shell::Form> makeHelpBox(shell::Program& program);

// One wall material of the density list, densities as whole numbers.
struct Material {
    const char* name;
    int kgPerM3;
    int lbPerFt3;
};
const std::array<Material, 9>& materials();

// The report sheet of the vessel forms: frame only, no results banner of
// the sheet's own (each report prints its own).
shell::ReportStyle reportStyle();

// Horizontal vessel with two dished ends, partly filled.
class HorizontalForm : public shell::Form {
public:
    explicit HorizontalForm(shell::Program& program);
    void calculate();
    void print();
    static shell::FormSpec spec();
    static const shell::DataFileLayout& layout();
    static const std::vector<shell::UnitCaption>& units();
};

// Vertical vessel with two dished ends, filled from the bottom tangent line.
class VerticalForm : public shell::Form {
public:
    explicit VerticalForm(shell::Program& program);
    void calculate();
    void print();
    static shell::FormSpec spec();
    static const shell::DataFileLayout& layout();
    static const std::vector<shell::UnitCaption>& units();
};

// Inclined vessel or pipe without ends.
class InclinedForm : public shell::Form {
public:
    explicit InclinedForm(shell::Program& program);
    void calculate();
    void print();
    static shell::FormSpec spec();
    static const shell::DataFileLayout& layout();
    static const std::vector<shell::UnitCaption>& units();
};

// What the horizontal and vertical forms share (same control names).
namespace grid {
// The RESULTS frame with its 28 result boxes, at (left, top) of the form.
std::vector<shell::ControlSpec> resultsFrame(int left, int top);
// Its result boxes in reading order, a row at a time.
std::vector<std::string> resultsTabOrder();
// The 28 result boxes in the order of the rounding pass: 24 volumes and
// areas ("0.000"), then 4 weights ("0").
const std::vector<std::string>& areaAndVolumeBoxes();
const std::vector<std::string>& weightBoxes();
// Unit captions of the results grid and the density, SI / English.
std::vector<shell::UnitCaption> resultUnits();
// Load, material pick, unit items, Calculate, Cancel/Exit (back to the
// main window and the introduction), Open, Save and Print of both forms.
void wireHandlers(shell::Form& form, const std::string& keyLabel, const std::vector<shell::UnitCaption>& units,
                  const shell::DataFileLayout& layout, std::function<void()> calculate, std::function<void()> print);
// Form load: the dished-end types and the materials.
void fillLists(shell::Form& form);
// A click on a material: its density, kg/m3 when the key caption reads
// "mm", lb/ft3 otherwise; a text that names no material writes nothing.
void pickMaterial(shell::Form& form, const std::string& keyLabel);
// Rounding pass over the 28 result boxes.
void roundResults(shell::Form& form);
// The report of both forms: the title and the unit labels of the four
// length rows (length, height, diameter, thickness) differ.
void printReport(shell::Form& form, const std::string& title, const std::array<std::string, 4>& lengthUnits);
}  // namespace grid

}  // namespace vessel

// For the test driver and the executable.
std::unique_ptr<shell::Program> makeVesselProgram(shell::Ui& ui);
