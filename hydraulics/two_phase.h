// `Form4`: pressure drop of a gas-liquid line by Beggs and Brill or by
// Mukherjee and Brill, with the fittings by the 2-K method. Its data file
// is `.h03`.
#pragma once

#include <memory>
#include <vector>

#include "shell/core/common.h"
#include "shell/core/datafile.h"
#include "shell/core/form.h"
#include "shell/core/num.h"
#include "shell/core/program.h"
#include "shell/core/report.h"

namespace hydraulics {

// Shown when the stratified liquid-layer search reaches its bound.
inline constexpr const char* kStratifiedHoldupMessage = "Stratified flow holdup not found.  Please check the data";

// What a method hands to the output step, all SI; unset values count 0.
struct TwoPhaseResults {
    shell::Num outletPressure;  // kPag
    shell::Num totalDrop;       // kPa
    shell::Num frictional;      // kPa
    shell::Num hydrostatic;     // kPa
    shell::Num acceleration;    // kPa, Mukherjee and Brill only
    shell::Num equivalentLength;  // m
    bool stratifiedFound = true;  // false: the liquid-layer search hit its bound, no frictional loss
};

class TwoPhaseForm : public shell::Form {
public:
    explicit TwoPhaseForm(shell::Program& program);

    static shell::FormSpec spec();
    static const shell::DataFileLayout& dataLayout();              // Label3, 37 boxes, project lines
    static const std::vector<shell::UnitCaption>& unitCaptions();  // the 22 unit labels
    static shell::ReportStyle reportStyle();

    void calculate();
    void clear();
    void print();
    void printRows(shell::Sheet& sheet);

    // The two methods, on the boxes as the unit step leaves them (SI).
    TwoPhaseResults beggsBrill();
    TwoPhaseResults mukherjeeBrill();

    // The stratified-flow search for the liquid-layer angle stops after
    // this many 0.01 rad steps (a holdup of about 160); beyond it the
    // stratified frictional loss is not formed, the results that depend on
    // the holdup keep what they showed and a message says so.
    static constexpr int kMaxAngleSteps = 100000;

private:
    bool si() const { return text("Label22") == "kg/h"; }
    void unitStep(bool in);
    shell::Num fittingsSum();
    shell::Num velocityChange(const char* box, shell::Num flows, shell::Num mixedVelocity, shell::Num mixedDensity);
};

std::unique_ptr<shell::Form> makeTwoPhaseLineForm(shell::Program& program);

}  // namespace hydraulics
