// Water content of a saturated methane-water gas and the dew-point search.
#include <gtest/gtest.h>

#include <cmath>

#include "dehydration/water_content.h"

using dehydration::Num;

// The expected z and content are pinned to 1e-13 and 1e-9, so any change to the constants or to
// how the Peng-Robinson root converges in saturatedWater will show here.
TEST(SaturatedWater, InletGasAt30C7000kPag)
{
    // T 303 K, P 7101.3 kPa: vappress = 10^(7.97 - 1668.2/257.8) x 101.3/760
    const double vp = std::pow(10.0, 7.97 - 1668.2 / 257.8) * 101.3 / 760;
    const auto s = dehydration::saturatedWater(Num(30), Num(7000));
    ASSERT_TRUE(s.content.ok());
    ASSERT_TRUE(s.z.ok());
    EXPECT_LT(s.z.value(), 1);
    EXPECT_LT(s.phi.value(), 1);
    EXPECT_NEAR(s.z.value(), 0.873197482115516, 1e-13);
    EXPECT_NEAR(s.content.value(), 518.628589017399, 1e-9);
    // The content is the mole fraction vappress / (P phi) in mg/Sm3.
    EXPECT_NEAR(s.content.value(), vp / (7101.3 * s.phi.value()) * 18 * 1e6 / 23.631, 1e-9);
}

// At 5000 kPag, 10 C holds less water than 40 C, and raising the pressure to 10000 kPag at 40 C
// lowers the content.
TEST(SaturatedWater, RisesWithTemperatureFallsWithPressure)
{
    const auto cold = dehydration::saturatedWater(Num(10), Num(5000)).content.value();
    const auto warm = dehydration::saturatedWater(Num(40), Num(5000)).content.value();
    const auto high = dehydration::saturatedWater(Num(40), Num(10000)).content.value();
    EXPECT_LT(cold, warm);
    EXPECT_LT(high, warm);
}

// A failed temperature or pressure carries through the Num arithmetic into the content, and a
// failed pressure also leaves z failed.
TEST(SaturatedWater, FailedInputsFail)
{
    EXPECT_FALSE(dehydration::saturatedWater(Num::failed(), Num(5000)).content.ok());
    EXPECT_FALSE(dehydration::saturatedWater(Num(30), Num::failed()).content.ok());
    EXPECT_FALSE(dehydration::saturatedWater(Num(30), Num::failed()).z.ok());
}

TEST(DewPointSearch, StepsOfHalfADegreeFrom40)
{
    // pf is exp(0.00002 x 7101.3), about 1.153, taken at the absolute pressure of 7000 kPag.
    const Num pf(std::exp(0.00002 * 7101.3));
    struct Case {
        double required;
        double dew;
    };
    // W(40) = 1027.07, W(1.5) <= 100 < W(2), W(-4) = 66.71 <= 68 < W(-3.5) = 69.22.
    const Case cases[] = {{2000, 40}, {1027.1, 40}, {100, 1.5}, {68, -4}};
    for (const auto& c : cases) {
        const auto d = dehydration::dewPointSearch(Num(7000), pf, Num(c.required));
        ASSERT_TRUE(d.has_value()) << c.required;
        EXPECT_EQ(*d, c.dew) << c.required;
        // The search starts at 40 and steps by 0.5, so twice any result is a whole number.
        EXPECT_EQ(std::fmod(*d * 2, 1.0), 0.0);
    }
}

// In each of these cases every step from 40 down to kLowestDewPoint must count as holding more
// water than required, so the search runs out and returns nullopt.
TEST(DewPointSearch, EndsAtTheLowestTemperature)
{
    const Num pf(1.1);
    for (Num required : {Num(0), Num(-5), Num::failed()})
        EXPECT_FALSE(dehydration::dewPointSearch(Num(7000), pf, required).has_value());
    EXPECT_FALSE(dehydration::dewPointSearch(Num::failed(), pf, Num(100)).has_value());
}
