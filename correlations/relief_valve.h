// Relief-valve sizing helpers shared by the PRV forms (API 520 / API 526):
// rupture-disk combination factor, back-pressure correction Kb, critical
// flow pressure, and the standard orifice letters D to T.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "shell/core/num.h"

namespace correlations {

using shell::Num;

// Valve types as the forms' lists spell them. Only these two are tested for;
// any other text is taken as a balanced-bellows valve.
inline constexpr std::string_view kConventional = "Conventional";
inline constexpr std::string_view kPilotOperated = "Pilot Operated";

// Combination correction factor Kc of a rupture disk upstream of the valve:
// 1 when the answer is exactly "No", 0.9 otherwise.
Num ruptureDiskFactor(std::string_view answer);
// The same, as the text the vapour form writes: "1" or "0.9".
std::string ruptureDiskFactorText(std::string_view answer);

// Back pressure in percent of set pressure, (Pb x 100) / Pset, both gauge.
Num backPressurePercent(Num backPressure, Num setPressure);

// A conventional valve tolerates a back pressure of 10 % of set at most.
// True when the valve is "Conventional" and pct > 10 (for a conventional
// valve a pct that is no number counts as exceeding).
bool conventionalLimitExceeded(std::string_view valveType, Num pct);

// Above 50 % back pressure the factor is the manufacturer's: the form asks
// for it with a one-value input box at (500, 700) twips.
inline constexpr const char* kKbPrompt = "Back pressure correction factor from manufacturer";
inline constexpr int kKbBoxX = 500;
inline constexpr int kKbBoxY = 700;
struct KbInputBox {
    const char* title;
    const char* defaultText;
};
inline constexpr KbInputBox kKbBox{"Value of Kb", "0.69"};   // vapour curve forms, two-phase type 1
inline constexpr KbInputBox kKwBox{"Value of Kw", "0.65"};   // liquid form

// Result of the back-pressure correction: a value, or "ask the user".
struct BackPressureFactor {
    bool fromManufacturer = false;  // pct > 50: take the factor from the input box
    Num value;                      // the factor when not from the manufacturer
};

// Balanced-bellows curves of API 520 by overpressure band (op in percent):
//   pilot operated: 1;  pct > 50: manufacturer;  op >= 21: 1;
//   16 <= op < 21: 1 up to pct 37.5, then -0.0075 pct + 1.28;
//   op < 16: 1 up to pct 30, then (-0.00025 pct^2 + 0.0045 pct) + 1.09.
// A test that cannot be evaluated (failed pct or op) takes its Then branch.
BackPressureFactor backPressureKbVapour(std::string_view valveType, Num pct, Num overpressure);

// Liquid service (Kw): pilot operated 1; pct > 50 manufacturer; pct <= 15: 1;
// otherwise -0.00929 pct + 1.1393.
BackPressureFactor backPressureKbLiquid(std::string_view valveType, Num pct);

// Critical flow pressure Pcf = P1 x (2 / (k + 1))^(k / (k - 1)), in the unit
// of the absolute inlet pressure P1. An exponent that cannot be formed
// (k = 1, k = -1) counts as 0.
Num criticalFlowPressure(Num p1Absolute, Num k);
// Critical when P2 <= Pcf (equality is critical; a failed test too).
bool isCriticalFlow(Num p2Absolute, Num pcf);
inline constexpr const char* kCritical = "Critical";
inline constexpr const char* kSubcritical = "Subcritical";

// Required area for the actual orifice: the discharge coefficient reduced by
// the factor 0.9 (ASME), so A / 0.9.
Num actualOrificeArea(Num requiredArea);

// --- API 526 standard orifices -----------------------------------------

enum class OrificeColumn { EffectiveMm2, EffectiveIn2, ActualMm2, ActualIn2 };

struct OrificeRow {
    char letter;
    // Effective area of API 526 and actual area of the Farris catalogue,
    // each a literal of its own (the mm2 entries are not in2 x 645.16).
    double effectiveMm2, effectiveIn2, actualMm2, actualIn2;
    // The same entries as the forms write them into a box.
    const char* effectiveMm2Text;
    const char* effectiveIn2Text;
    const char* actualMm2Text;
    const char* actualIn2Text;
};

inline constexpr int kOrificeCount = 14;
const std::array<OrificeRow, kOrificeCount>& orificeTable();

double orificeArea(const OrificeRow& row, OrificeColumn column);
const char* orificeAreaText(const OrificeRow& row, OrificeColumn column);
// "D Orifice" ... "T Orifice".
std::string orificeName(const OrificeRow& row);

inline constexpr const char* kOrificeExceedsT = "Orifice exceeds T";
inline constexpr const char* kNotApplicable = "N/A";

// The smallest standard orifice whose area in the column is at least x:
// x <= D gives D (zero and negative areas too, and an x that is no number);
// an x equal to an entry gives that entry's letter; beyond T: no row.
std::optional<int> selectOrifice(Num requiredArea, OrificeColumn column);

// Flow that the chosen orifice passes at the same conditions:
// (chosen area x W) / required area.
Num maximumFlow(Num chosenArea, Num flow, Num requiredArea);

}  // namespace correlations
