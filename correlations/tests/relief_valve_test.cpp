#include "correlations/relief_valve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace correlations;
using shell::Num;

namespace {

struct KbCase {
    const char* valveType;
    double pct;
    double op;
    bool fromManufacturer;
    double kb;  // when not from the manufacturer
};

}  // namespace

TEST(BackPressureKbVapour, CurvesAndBandEdges)
{
    const KbCase cases[] = {
        // Pilot operated: 1 whatever the back pressure, never the input box.
        {"Pilot Operated", 80, 10, false, 1},
        {"Pilot Operated", 40, 10, false, 1},
        // Above 50 %: the manufacturer's factor; 50 itself is on the curve.
        {"Balanced Bellow", 50.0001, 10, true, 0},
        {"Balanced Bellow", 60, 25, true, 0},
        {"Conventional", 51, 10, true, 0},
        // op >= 21: 1 (21 itself included).
        {"Balanced Bellow", 45, 25, false, 1},
        {"Balanced Bellow", 50, 21, false, 1},
        // 16 <= op < 21: 1 up to 37.5, then -0.0075 pct + 1.28.
        {"Balanced Bellow", 37.5, 18, false, 1},
        {"Balanced Bellow", 40, 18, false, -0.3 + 1.28},          // 0.98
        {"Balanced Bellow", 40, 16, false, -0.3 + 1.28},          // op 16 is the middle band
        {"Balanced Bellow", 50, 20.9, false, -0.375 + 1.28},      // 0.905
        // op < 16: 1 up to 30, then (-0.00025 pct^2 + 0.0045 pct) + 1.09.
        {"Balanced Bellow", 30, 10, false, 1},
        {"Balanced Bellow", 40, 10, false, (-0.4 + 0.18) + 1.09},  // 0.87
        {"Balanced Bellow", 50, 10, false, (-0.625 + 0.225) + 1.09},  // 0.69, the input box default
        {"Balanced Bellow", 40, 15.99, false, (-0.4 + 0.18) + 1.09},
        // Any other text is a balanced-bellows valve.
        {"something", 40, 10, false, (-0.4 + 0.18) + 1.09},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.valveType) + " pct " + std::to_string(c.pct) + " op " + std::to_string(c.op));
        const auto kb = backPressureKbVapour(c.valveType, Num(c.pct), Num(c.op));
        EXPECT_EQ(kb.fromManufacturer, c.fromManufacturer);
        if (!c.fromManufacturer) {
            ASSERT_TRUE(kb.value.ok());
            EXPECT_DOUBLE_EQ(kb.value.value(), c.kb);
        }
    }
}

TEST(BackPressureKbVapour, LowerCurveIsExactlyOneAt30AndJustBelowAbove)
{
    // (-0.00025 x 900 + 0.0045 x 30) + 1.09 = (-0.225 + 0.135) + 1.09 = 1.0
    const auto at30 = backPressureKbVapour("Balanced Bellow", Num(30.0001), Num(10));
    EXPECT_LT(at30.value.value(), 1.0);
    EXPECT_NEAR(at30.value.value(), 1.0, 1e-5);
    // Just above 37.5 the middle line starts just below 1: -0.28125 + 1.28 = 0.99875.
    const auto mid = backPressureKbVapour("Balanced Bellow", Num(37.5001), Num(18));
    EXPECT_LT(mid.value.value(), 1.0);
    EXPECT_NEAR(mid.value.value(), 0.99875, 1e-6);
}

TEST(BackPressureKbVapour, UnreadableOverpressureTakesFirstBand)
{
    // A failed test takes its Then branch: op >= 21 -> Kb = 1.
    const auto kb = backPressureKbVapour("Balanced Bellow", Num(40), Num::failed());
    EXPECT_FALSE(kb.fromManufacturer);
    EXPECT_DOUBLE_EQ(kb.value.value(), 1.0);
    // A failed pct asks the manufacturer (first test of the chain).
    EXPECT_TRUE(backPressureKbVapour("Balanced Bellow", Num::failed(), Num(10)).fromManufacturer);
}

TEST(BackPressureKbLiquid, LineAndEdges)
{
    struct Case {
        const char* type;
        double pct;
        bool manufacturer;
        double kw;
    } const cases[] = {
        {"Pilot Operated", 70, false, 1},
        {"Balanced Bellow", 15, false, 1},
        {"Balanced Bellow", 20, false, 1.1393 - 0.1858},  // 0.9535
        {"Balanced Bellow", 50, false, 1.1393 - 0.4645},  // 0.6748
        {"Balanced Bellow", 50.5, true, 0},
        {"Conventional", 10, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pct);
        const auto kw = backPressureKbLiquid(c.type, Num(c.pct));
        EXPECT_EQ(kw.fromManufacturer, c.manufacturer);
        if (!c.manufacturer) {
            EXPECT_NEAR(kw.value.value(), c.kw, 1e-12);
        }
    }
    // Just above 15 the line gives just below 1.
    EXPECT_LT(backPressureKbLiquid("Balanced Bellow", Num(15.01)).value.value(), 1.0);
}

TEST(BackPressureKb, InputBoxTexts)
{
    EXPECT_STREQ(kKbPrompt, "Back pressure correction factor from manufacturer");
    EXPECT_STREQ(kKbBox.title, "Value of Kb");
    EXPECT_STREQ(kKbBox.defaultText, "0.69");
    EXPECT_STREQ(kKwBox.title, "Value of Kw");
    EXPECT_STREQ(kKwBox.defaultText, "0.65");
    EXPECT_EQ(kKbBoxX, 500);
    EXPECT_EQ(kKbBoxY, 700);
}

TEST(ConventionalLimit, StrictlyAboveTenPercent)
{
    EXPECT_FALSE(conventionalLimitExceeded("Conventional", Num(10)));
    EXPECT_TRUE(conventionalLimitExceeded("Conventional", Num(10.0001)));
    EXPECT_FALSE(conventionalLimitExceeded("Balanced Bellow", Num(40)));
    EXPECT_FALSE(conventionalLimitExceeded("Pilot Operated", Num(40)));
    EXPECT_FALSE(conventionalLimitExceeded("conventional", Num(40)));  // exact text only
}

TEST(BackPressurePercent, ProductFirstAndZeroSetPressureFails)
{
    EXPECT_DOUBLE_EQ(backPressurePercent(Num(300), Num(1000)).value(), 30.0);
    EXPECT_DOUBLE_EQ(backPressurePercent(Num(375), Num(1000)).value(), 37.5);
    EXPECT_FALSE(backPressurePercent(Num(50), Num(0)).ok());
    EXPECT_FALSE(backPressurePercent(Num::failed(), Num(100)).ok());
}

TEST(RuptureDisk, OnlyExactNoGivesOne)
{
    EXPECT_DOUBLE_EQ(ruptureDiskFactor("No").value(), 1.0);
    EXPECT_DOUBLE_EQ(ruptureDiskFactor("Yes").value(), 0.9);
    EXPECT_DOUBLE_EQ(ruptureDiskFactor("").value(), 0.9);
    EXPECT_EQ(ruptureDiskFactorText("No"), "1");
    EXPECT_EQ(ruptureDiskFactorText("Yes"), "0.9");
    EXPECT_EQ(ruptureDiskFactorText("no"), "0.9");
}

TEST(CriticalPressureRatio, HandWorkedValues)
{
    // k = 1.4: (2 / 2.4)^(1.4 / 0.4) = 0.8333...^3.5 = 0.528281788...
    const Num pcf = criticalFlowPressure(Num(100), Num(1.4));
    ASSERT_TRUE(pcf.ok());
    EXPECT_NEAR(pcf.value(), 52.8281788, 1e-6);
    // k = 1.3: (2 / 2.3)^(1.3 / 0.3) = 0.545727...; P1 = 1201.3 kPaa
    EXPECT_NEAR(criticalFlowPressure(Num(1201.3), Num(1.3)).value(), 655.582726630836, 1e-9);
    // k = 1: the exponent cannot be formed and counts 0, so Pcf = P1.
    EXPECT_DOUBLE_EQ(criticalFlowPressure(Num(500), Num(1)).value(), 500.0);
    // k = -1: 2 / (k + 1) cannot be formed: b counts 0; 0^0.5 = 0.
    EXPECT_DOUBLE_EQ(criticalFlowPressure(Num(500), Num(-1)).value(), 0.0);
    EXPECT_FALSE(criticalFlowPressure(Num::failed(), Num(1.4)).ok());
}

TEST(CriticalPressureRatio, FlowTestEqualityIsCritical)
{
    EXPECT_TRUE(isCriticalFlow(Num(50), Num(50)));
    EXPECT_TRUE(isCriticalFlow(Num(49.9), Num(50)));
    EXPECT_FALSE(isCriticalFlow(Num(std::nextafter(50.0, 100.0)), Num(50)));
    EXPECT_TRUE(isCriticalFlow(Num::failed(), Num(50)));  // untestable: critical
}

TEST(OrificeTable, EntriesAsWritten)
{
    const auto& t = orificeTable();
    const std::string letters = "DEFGHJKLMNPQRT";
    for (int i = 0; i < kOrificeCount; ++i) EXPECT_EQ(t[static_cast<size_t>(i)].letter, letters[static_cast<size_t>(i)]);
    // E effective is its own literal, not 0.196 x 645.16 = 126.45136.
    EXPECT_EQ(t[1].effectiveMm2, 126.46);
    EXPECT_EQ(t[6].effectiveMm2, 1185.8);
    EXPECT_EQ(t[13].actualMm2, 18670.93);
    EXPECT_EQ(t[9].actualIn2, 4.822);
    // Whole numbers are written without a point; the rest as tabulated.
    EXPECT_STREQ(orificeAreaText(t[12], OrificeColumn::EffectiveIn2), "16");
    EXPECT_STREQ(orificeAreaText(t[13], OrificeColumn::EffectiveIn2), "26");
    EXPECT_STREQ(orificeAreaText(t[8], OrificeColumn::ActualIn2), "4");
    EXPECT_STREQ(orificeAreaText(t[5], OrificeColumn::ActualIn2), "1.43");
    EXPECT_STREQ(orificeAreaText(t[0], OrificeColumn::EffectiveIn2), "0.11");
    EXPECT_STREQ(orificeAreaText(t[6], OrificeColumn::EffectiveMm2), "1185.8");
    EXPECT_STREQ(orificeAreaText(t[9], OrificeColumn::EffectiveMm2), "2799.99");
    EXPECT_EQ(orificeName(t[0]), "D Orifice");
    EXPECT_EQ(orificeName(t[13]), "T Orifice");
    // Text and number agree in every column.
    for (const auto& r : t)
        for (auto c : {OrificeColumn::EffectiveMm2, OrificeColumn::EffectiveIn2, OrificeColumn::ActualMm2,
                       OrificeColumn::ActualIn2})
            EXPECT_EQ(std::stod(orificeAreaText(r, c)), orificeArea(r, c));
}

TEST(OrificeTable, SelectionEdges)
{
    struct Case {
        double x;
        OrificeColumn column;
        int row;  // -1: beyond T
    } const cases[] = {
        {70.97, OrificeColumn::EffectiveMm2, 0},
        {0, OrificeColumn::EffectiveMm2, 0},
        {-5, OrificeColumn::EffectiveMm2, 0},
        {70.98, OrificeColumn::EffectiveMm2, 1},
        {126.46, OrificeColumn::EffectiveMm2, 1},
        {126.47, OrificeColumn::EffectiveMm2, 2},
        {1000, OrificeColumn::EffectiveMm2, 6},
        {1185.8, OrificeColumn::EffectiveMm2, 6},
        {16774.16, OrificeColumn::EffectiveMm2, 13},
        {16774.17, OrificeColumn::EffectiveMm2, -1},
        {96.77, OrificeColumn::ActualMm2, 0},
        {96.78, OrificeColumn::ActualMm2, 1},
        {18670.93, OrificeColumn::ActualMm2, 13},
        {18671, OrificeColumn::ActualMm2, -1},
        {0.11, OrificeColumn::EffectiveIn2, 0},
        {0.111, OrificeColumn::EffectiveIn2, 1},
        {16, OrificeColumn::EffectiveIn2, 12},
        {26.0001, OrificeColumn::EffectiveIn2, -1},
        {4, OrificeColumn::ActualIn2, 8},
        {4.0001, OrificeColumn::ActualIn2, 9},
        {28.94, OrificeColumn::ActualIn2, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        const auto row = selectOrifice(Num(c.x), c.column);
        if (c.row < 0) {
            EXPECT_FALSE(row.has_value());
        } else {
            ASSERT_TRUE(row.has_value());
            EXPECT_EQ(*row, c.row);
        }
    }
    // An area that is no number fails the first test and takes D.
    EXPECT_EQ(selectOrifice(Num::failed(), OrificeColumn::ActualIn2), 0);
}

TEST(OrificeTable, ColumnsCanDisagree)
{
    // Just above 70.97 the effective column gives E, while A / 0.9 = 78.87
    // still lies below 96.77 in the actual column: D.
    const Num a(71);
    EXPECT_EQ(selectOrifice(a, OrificeColumn::EffectiveMm2), 1);
    const Num act = actualOrificeArea(a);
    EXPECT_DOUBLE_EQ(act.value(), 71 / 0.9);
    EXPECT_EQ(selectOrifice(act, OrificeColumn::ActualMm2), 0);
}

TEST(OrificeTable, MaximumFlowProductFirst)
{
    // 1000 mm2 required chooses K (1185.8): W_max = 1185.8 x W / 1000.
    EXPECT_DOUBLE_EQ(maximumFlow(Num(1185.8), Num(5000), Num(1000)).value(), (1185.8 * 5000) / 1000);
    EXPECT_FALSE(maximumFlow(Num(70.97), Num(5000), Num(0)).ok());  // a zero area: no flow figure
}
