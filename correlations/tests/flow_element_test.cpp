/*
 * Checks the Stolz discharge coefficient for corner, D and D/2, and flange tappings, including
 * where the flange diameter bound falls in each unit system. Also checks the orifice plate
 * thickness table at its row edges.
 */
#include "correlations/flow_element.h"

#include <gtest/gtest.h>

#include <cmath>

using correlations::Tapping;
using shell::Num;

TEST(StolzDischargeCoefficient, TappingTermsAndBounds)
{
    const double b = 0.5, re = 1e5;
    const double base = 0.5959 + 0.0312 * std::pow(b, 2.1) - 0.184 * std::pow(b, 8) +
                        91.71 * std::pow(b, 2.5) * std::pow(re, -0.75);
    const double b4 = std::pow(b, 4), b3 = std::pow(b, 3);
    // Flange taps use one distance ratio l both upstream and downstream. For D in mm, l = 1000 /
    // (39.37 D), which is one inch over the bore, and the rows show k switching between 0.09 and
    // 0.039 at the diameter bound.
    auto flange = [&](double k, double l) { return base + k * l * b4 / (1 - b4) - 0.0337 * l * b3; };
    struct Row { Tapping t; double d; bool si; double expected; };
    const Row rows[] = {
        {Tapping::Corner, 100, true, base},
        {Tapping::DAndHalfD, 100, true, base + 0.039 * b4 / (1 - b4) - 0.0158 * b3},
        {Tapping::Flange, 58.4, true, flange(0.09, 1000 / (39.37 * 58.4))},    // inclusive SI bound
        {Tapping::Flange, 58.3, true, flange(0.039, 1000 / (39.37 * 58.3))},
        {Tapping::Flange, 2.3, false, flange(0.039, 1 / 2.3)},                 // exclusive English bound
        {Tapping::Flange, 2.31, false, flange(0.09, 1 / 2.31)},
    };
    for (const auto& r : rows)
        EXPECT_NEAR(correlations::stolzDischargeCoefficient(b, re, r.t, r.d, r.si).value(), r.expected, 1e-12)
            << r.d;
    EXPECT_FALSE(correlations::stolzDischargeCoefficient(b, Num::failed(), Tapping::Corner, 100, true).ok());
}

TEST(OrificePlateThickness, TableRowsAndBounds)
{
    struct Row { double d; bool si; double t; };
    // Upper edges are inclusive: 255 still gives 3.175 and 255.01 gives 6.35, while 25.24 still
    // gives 0.375 and 25.25 gives 0.5.
    const Row rows[] = {{255, true, 3.175}, {255.01, true, 6.35}, {438, true, 6.35}, {641, true, 9.525},
                        {641.01, true, 12.7}, {10.04, false, 0.125}, {17.24, false, 0.25}, {25.24, false, 0.375},
                        {25.25, false, 0.5}};
    for (const auto& r : rows) EXPECT_EQ(correlations::orificePlateThickness(r.d, r.si).value(), r.t) << r.d;
    // A failed diameter does not fail; it falls through to the first thickness, 3.175.
    EXPECT_EQ(correlations::orificePlateThickness(Num::failed(), true).value(), 3.175);
}
