/*
 * Implements the relief-valve helpers as stateless functions over shell::Num. when() turns a Num
 * comparison into a branch, so a failed value follows the branch rules given with each
 * declaration. The orifice table is a function-local static built on its first call. orificeArea
 * and orificeAreaText map a column to a field, and selectOrifice scans the rows in order, so the
 * rows must stay in ascending area in every column.
 */
#include "correlations/relief_valve.h"

namespace correlations {

// Only the exact text "No" gives 1; "no", "NO" or an empty answer gives 0.9.
Num ruptureDiskFactor(std::string_view answer) { return answer == "No" ? Num(1) : Num(0.9); }

std::string ruptureDiskFactorText(std::string_view answer) { return answer == "No" ? "1" : "0.9"; }

// A Pb of 15 with a Pset of 100 gives 15. A zero set pressure makes the division fail.
Num backPressurePercent(Num backPressure, Num setPressure) { return (backPressure * Num(100)) / setPressure; }

bool conventionalLimitExceeded(std::string_view valveType, Num pct)
{
    // The valve type is tested first, so any other valve is never flagged, whatever pct is.
    return valveType == kConventional && when(pct > Num(10));
}

BackPressureFactor backPressureKbVapour(std::string_view valveType, Num pct, Num overpressure)
{
    // Pilot-operated is tested before the 50 % limit, so such a valve never asks for a
    // manufacturer's factor.
    if (valveType == kPilotOperated) return {false, Num(1)};
    // value is left default-constructed here, and the caller must take the factor from the input
    // box instead.
    if (when(pct > Num(50))) return {true, Num()};
    // The overpressure bands are tested from the highest down, so the first band that matches
    // wins.
    if (when(overpressure >= Num(21))) return {false, Num(1)};
    if (when(overpressure >= Num(16))) {
        // 16 % to 21 % overpressure
        if (when(pct <= Num(37.5))) return {false, Num(1)};
        // For pct 40 at 16 % overpressure, -0.0075*40 + 1.28 = 0.98.
        return {false, (Num(-0.0075) * pct) + Num(1.28)};
    }
    // below 16 % overpressure (10 % curve)
    if (when(pct <= Num(30))) return {false, Num(1)};
    // For pct 40, (-0.4 + 0.18) + 1.09 = 0.87. At pct 30 the curve gives 1.0 and meets the flat
    // part.
    return {false, ((Num(-0.00025) * pow(pct, Num(2))) + (Num(0.0045) * pct)) + Num(1.09)};
}

BackPressureFactor backPressureKbLiquid(std::string_view valveType, Num pct)
{
    if (valveType == kPilotOperated) return {false, Num(1)};
    if (when(pct > Num(50))) return {true, Num()};
    if (when(pct <= Num(15))) return {false, Num(1)};
    // For pct 50, -0.4645 + 1.1393 = 0.6748.
    return {false, (Num(-0.00929) * pct) + Num(1.1393)};
}

Num criticalFlowPressure(Num p1Absolute, Num k)
{
    Num e;  // k / (k - 1); counts 0 when it cannot be formed
    Num b;  // 2 / (k + 1)
    set(e, k / (k - Num(1)));
    set(b, Num(2) / (k + Num(1)));
    // For k = 1.4, e = 3.5 and b = 0.8333, so b^e is about 0.528, and a P1 of 1000 gives about
    // 528.
    return pow(b, e) * p1Absolute;
}

bool isCriticalFlow(Num p2Absolute, Num pcf) { return when(p2Absolute <= pcf); }

// A required area of 100 becomes 111.11.
Num actualOrificeArea(Num requiredArea) { return requiredArea / Num(0.9); }

const std::array<OrificeRow, kOrificeCount>& orificeTable()
{
    // API 526 effective areas; actual areas from the Farris catalogue (they
    // vary from vendor to vendor).
    static const std::array<OrificeRow, kOrificeCount> rows = {{
        {'D', 70.97, 0.11, 96.77, 0.15, "70.97", "0.11", "96.77", "0.15"},
        {'E', 126.46, 0.196, 145.16, 0.225, "126.46", "0.196", "145.16", "0.225"},
        {'F', 198.06, 0.307, 239.35, 0.371, "198.06", "0.307", "239.35", "0.371"},
        {'G', 324.52, 0.503, 360.64, 0.559, "324.52", "0.503", "360.64", "0.559"},
        {'H', 506.45, 0.785, 563.22, 0.873, "506.45", "0.785", "563.22", "0.873"},
        {'J', 830.32, 1.287, 922.58, 1.43, "830.32", "1.287", "922.58", "1.43"},
        {'K', 1185.8, 1.838, 1317.42, 2.042, "1185.8", "1.838", "1317.42", "2.042"},
        {'L', 1840.64, 2.853, 2045.16, 3.17, "1840.64", "2.853", "2045.16", "3.17"},
        {'M', 2322.58, 3.6, 2580.64, 4, "2322.58", "3.6", "2580.64", "4"},
        {'N', 2799.99, 4.34, 3110.96, 4.822, "2799.99", "4.34", "3110.96", "4.822"},
        {'P', 4116.12, 6.38, 4572.25, 7.087, "4116.12", "6.38", "4572.25", "7.087"},
        {'Q', 7129.02, 11.05, 7916.11, 12.27, "7129.02", "11.05", "7916.11", "12.27"},
        {'R', 10322.56, 16, 11470.94, 17.78, "10322.56", "16", "11470.94", "17.78"},
        {'T', 16774.16, 26, 18670.93, 28.94, "16774.16", "26", "18670.93", "28.94"},
    }};
    return rows;
}

double orificeArea(const OrificeRow& row, OrificeColumn column)
{
    switch (column) {
    case OrificeColumn::EffectiveMm2: return row.effectiveMm2;
    case OrificeColumn::EffectiveIn2: return row.effectiveIn2;
    case OrificeColumn::ActualMm2: return row.actualMm2;
    case OrificeColumn::ActualIn2: return row.actualIn2;
    }
    // Reached only for a value outside the enum's four cases, which falls back to the effective
    // mm2 area.
    return row.effectiveMm2;
}

const char* orificeAreaText(const OrificeRow& row, OrificeColumn column)
{
    switch (column) {
    case OrificeColumn::EffectiveMm2: return row.effectiveMm2Text;
    case OrificeColumn::EffectiveIn2: return row.effectiveIn2Text;
    case OrificeColumn::ActualMm2: return row.actualMm2Text;
    case OrificeColumn::ActualIn2: return row.actualIn2Text;
    }
    // Reached only for a value outside the enum's four cases, which falls back to the effective
    // mm2 text.
    return row.effectiveMm2Text;
}

// The row with letter 'J' gives "J Orifice".
std::string orificeName(const OrificeRow& row) { return std::string(1, row.letter) + " Orifice"; }

std::optional<int> selectOrifice(Num requiredArea, OrificeColumn column)
{
    const auto& rows = orificeTable();
    // A zero, negative or failed area is not above D, so D (row 0) is returned.
    if (when(requiredArea <= Num(orificeArea(rows[0], column)))) return 0;
    for (int n = 1; n < kOrificeCount; ++n) {
        const Num below(orificeArea(rows[static_cast<size_t>(n - 1)], column));
        const Num entry(orificeArea(rows[static_cast<size_t>(n)], column));
        // Each row covers the half-open range (previous entry, this entry]. For example, 500 mm2
        // effective lies between G (324.52) and H (506.45) and gives row 4, H.
        if (when(requiredArea > below && requiredArea <= entry)) return n;
    }
    // An area above T matches no row.
    return std::nullopt;
}

// For a chosen area of 506.45, a flow of 1000 and a required area of 500, the result is 1012.9.
Num maximumFlow(Num chosenArea, Num flow, Num requiredArea) { return (chosenArea * flow) / requiredArea; }

}  // namespace correlations
