// Horizontal three-phase (gas, oil, water) separators: what the flooded
// weir (Form1), non-flooded weir (Form3) and boot (Form4) forms share -
// the form layout, unit captions, Clear, data file, report sheet and the
// stages of the rating that are the same in all three. Each form's own
// file holds its level geometry and its residence-time checks.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "shell/core/common.h"
#include "shell/core/datafile.h"
#include "shell/core/form.h"
#include "shell/core/num.h"
#include "shell/core/program.h"
#include "shell/core/report.h"

namespace separator::threephase {

using shell::Form;
using shell::Num;

// ---- Form design ----------------------------------------------------------

struct Rect {
    int left, top, width, height;
};

// The differences between the three forms' windows, data files and reports.
struct Design {
    std::string name, caption;
    int width = 0, height = 0;
    std::string title;  // Label1
    Rect titleRect{};
    std::array<int, 4> buttonLeft{};  // Calculate, Clear, Cancel, Configuration
    std::array<int, 4> buttonWidth{};
    int buttonTop = 120;
    // Frame1 .. Frame9 (index 0 .. 8); Frame9 unused when there are no options.
    std::array<Rect, 9> frames{};
    // Rows inside the frames: input rows of the properties frame, rows of
    // the dimensions frame, height of the input boxes, band result rows.
    int inputPitch = 240, dimensionPitch = 240, inputHeight = 285, bandPitch = 330;
    bool basisOptions = false;
    std::string option1, option2;  // captions of the adequacy-basis options
    std::string label21;           // design caption of the oil-in-water droplet unit
    std::string dim3Caption, dim3Box, dim4Caption, dim4Box;  // third and fourth dimension rows
    std::string levelsCaption;                              // Label32
    std::array<std::string, 5> bandRows;                    // Label57 .. Label61
    std::array<std::string, 3> checkRows;                   // Label65 .. Label67
    std::array<std::string, 4> checkCaptions;               // Label77 .. Label80
    std::string lengthBox;  // copied into the K-value dialog
    std::string picture;    // picture window of Configuration
    shell::CalcMenuCaptions menus;
    std::string ext;  // data-file extension

    // Report sheet.
    std::string reportTitle;
    std::string reportDim3, reportDim4;
    std::array<std::string, 5> reportBands;
    std::array<int, 4> bandColumns{};  // oil time, water time, oil volume, water volume
    std::array<std::string, 3> reportCheckRows;
};

const Design& floodedWeirDesign();
const Design& nonfloodedWeirDesign();
const Design& bootDesign();

// The form: controls, unit items, Clear, Cancel/Exit, GPSA button,
// Configuration, options, Open/Save/Print; Calculate runs `calculate`.
class ThreePhaseForm : public Form {
public:
    ThreePhaseForm(shell::Program& p, const Design& d, void (*calculate)(Form&));
    const Design& design() const { return design_; }

private:
    const Design& design_;
};

shell::FormSpec formSpec(const Design& d);
const std::vector<shell::UnitCaption>& unitCaptions();
std::vector<std::string> inputBoxes(const Design& d);  // the 31 boxes in Clear's order
const shell::DataFileLayout& dataFile(const Design& d);
void clear(Form& f, const Design& d);
shell::ReportStyle reportStyle();
void reportRows(Form& f, const Design& d, shell::Sheet& s);
void print(Form& f, const Design& d);

// ---- Rating ---------------------------------------------------------------

// Constants of the unit branch.
struct Branch {
    bool english = false;
    double u = 1000;               // typed length unit per m [ft]: 1000 mm, 12 in
    const char* volumePattern{};   // band volumes: "0.000" SI, "0.00" English
    double heightFactor = 1;       // typed level to mm: 1, 25.4
    double densityFactor = 1;      // typed density to kg/m3: 1, 16.019
};

// Stops with "Select proper unit before calculation" when the mass-flow
// unit is empty (false); "kg/hr" is SI, any other caption English.
bool chooseBranch(Form& f, Branch& b);

// One typed height against the vessel: ratio to the ID, segment angle,
// height in m [ft]; the fraction below it is taken when a stage needs it.
struct Level {
    Num r, theta, h;
};
Level level(Form& f, const char* box, const Branch& b);
Num fractionBelow(const Level& l);
// Liquid in one 2:1 elliptical head of diameter D filled to h.
Num headVolume(Num d, Num h);

// A number rounded as a result box would show it (failed stays failed).
Num roundedAs(Num x, const char* pattern);

// Band residence times: restime<phase>k = volume<phase>k x 60 / flow.
void residenceTimes(Form& f, const char* phase, Num flow);

// Velocity check on the shown K-factor and actual velocities.
void velocityCheck(Form& f, const std::string& message);

// Nozzle diameters and the two distances, from the three volume flows.
struct Flows {
    Num gas, water, oil;  // m3/h [ft3/h]
};
void nozzles(Form& f, const Branch& b, const Flows& q);

// Settling velocities, m/s: oil in gas (uncapped), water in oil and oil in
// water (capped at 0.0042). `convertedDifference`: the density difference
// is formed from the converted densities (else converted itself).
struct Settling {
    Num gas, waterInOil, oilInWater;
};
Settling settling(Form& f, const Branch& b, bool convertedDifference);

// Time (min) for a droplet at v m/s to cross a typed height.
Num requiredTime(Num height, Num v, const Branch& b);

// A residence check on unrounded times: the message and the failed
// caption when the required time is the greater.
void residenceCheck(Form& f, Num required, Num available, const std::string& message, const char* caption);

struct Times {
    Num gasAvail, waterAvail, oilAvail, gasReq, waterReq, oilReq;
};
void showTimes(Form& f, const Times& t);

// Advice lines shared by the forms.
std::string joinLines(const std::vector<std::string>& lines);
extern const char* const kVelocityHead;  // "Actual velocity exceeds K-factor velocity"
std::string velocityMessage(const std::string& lastLine);
std::string waterInOilMessage(bool reduceNil);
std::string oilInWaterMessage();
inline constexpr const char* kNotReached = "Solution not reached - press calculate";
inline constexpr const char* kExceeds = "Required residence time exceeds actual";

}  // namespace separator::threephase

namespace separator {

// Calculate of each form, for tests and benchmarks.
void floodedWeirCalculate(shell::Form& f);
void nonfloodedWeirCalculate(shell::Form& f);
void bootCalculate(shell::Form& f);

}  // namespace separator
