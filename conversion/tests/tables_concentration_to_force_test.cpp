// Unit tables of the Text3 box (Concentration, Density, Distance) and of the
// Text4 box (Energy, Flow, Force): completeness, and conversions worked by
// hand from the constants of each table.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "conversion/tables/all.h"
#include "conversion/tests/table_test_util.h"

namespace {

using conversion::CategoryTable;

// Checks six unit tables: Concentration, Density and Distance of the Text3 box, and Energy, Flow
// and Force of the Text4 box. The checks go through the tabletest helpers, which read each cell's
// step text with their own parser. Each table has an IsCompleteInListOrder test that pins its name
// and unit order and runs isComplete. Hand-worked conversions then go through expectCases, exact
// results use EXPECT_EQ, and round-trip tests measure how far rounded constants drift. One test
// per box requires unit names to be unique across its three tables.
struct Case {
    const char* from;
    const char* to;
    double x;
    double expected; // worked by hand from the table's constants
};

// EXPECT_DOUBLE_EQ allows four units in the last place. When a pair is missing, convert returns
// NaN after recording a failure, so the comparison fails as well. SCOPED_TRACE names the table and
// pair on every failure.
void expectCases(const CategoryTable& t, const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(t.name + ": " + c.from + " -> " + c.to);
        EXPECT_DOUBLE_EQ(tabletest::convert(t, c.from, c.to, c.x), c.expected);
    }
}

// Builds std::string copies so EXPECT_EQ can compare the list directly with t.units.
std::vector<std::string> units(std::initializer_list<const char*> names)
{
    return {names.begin(), names.end()};
}

// ---------------------------------------------------------------- Text3 box

TEST(ConcentrationTable, IsCompleteInListOrder)
{
    // The unit order is pinned exactly, since rows are picked by position from this order.
    const CategoryTable& t = conversion::concentrationTable();
    EXPECT_EQ(t.name, "Concentration");
    EXPECT_EQ(t.units, units({"kmole/m^3", "micromole/cm^3", "micromole/litre", "millimole/cm^3", "millimole/litre",
                              "millimole/m^3", "mole/cm^3", "mole/litre", "mole/m^3"}));
    EXPECT_TRUE(tabletest::isComplete(t));
}

TEST(ConcentrationTable, PowersOfTen)
{
    // The widest span is 1e9 one way and 1e-9 back. Same-size pairs multiply by one, so 2.5, -4
    // and 7.25 pass through unchanged.
    expectCases(conversion::concentrationTable(),
                {
                    {"mole/cm^3", "micromole/litre", 1, 1e9},       // widest span
                    {"micromole/litre", "mole/cm^3", 1, 1e-9},
                    {"mole/m^3", "mole/cm^3", 1, 1e-6},
                    {"kmole/m^3", "mole/m^3", 1, 1000},
                    {"mole/m^3", "kmole/m^3", 1, 0.001},
                    {"micromole/cm^3", "millimole/litre", 2.5, 2.5}, // same size: x 1
                    {"kmole/m^3", "mole/litre", -4, -4},
                    {"micromole/litre", "millimole/m^3", 7.25, 7.25},
                });
}

TEST(DensityTable, IsCompleteInListOrder)
{
    // A copy, because four diagonal cells are overwritten after being pinned literally.
    CategoryTable t = conversion::densityTable();
    EXPECT_EQ(t.name, "Density");
    EXPECT_EQ(t.units, units({"gm/cm^3", "gm/m^3", "kg/cm^3", "kg/m^3", "mg/cm^3", "mg/m^3", "ounce/gallon(E)",
                              "ounce/gallon(US)", "pound/ft^3", "pound/in^3"}));
    // kg/cm^3, kg/m^3, mg/cm^3 and mg/m^3 go through gm/cm^3 even into
    // themselves, so their own pairs are two steps: pin those, then check the
    // rest of the table with plain diagonals.
    EXPECT_EQ(tabletest::cell(t, "kg/cm^3", "kg/cm^3"), "*0.001 *1000");
    EXPECT_EQ(tabletest::cell(t, "kg/m^3", "kg/m^3"), "*1000 *0.001");
    EXPECT_EQ(tabletest::cell(t, "mg/cm^3", "mg/cm^3"), "*1000 *0.001");
    EXPECT_EQ(tabletest::cell(t, "mg/m^3", "mg/m^3"), "*1e9 *1e-9");
    // The index checks keep every write inside both the unit list and the row, so a short or
    // ragged table reaches isComplete unchanged and is reported there.
    for (std::size_t i = 0; i < t.cells.size() && i < t.units.size(); ++i)
        if (i < t.cells[i].size() && (t.units[i] == "kg/cm^3" || t.units[i] == "kg/m^3" || t.units[i] == "mg/cm^3" ||
                                      t.units[i] == "mg/m^3"))
            t.cells[i][i] = "*1";
    EXPECT_TRUE(tabletest::isComplete(t));
}

TEST(DensityTable, OunceAndPoundPairsKeepTheirOwnRounding)
{
    // These pairs carry their own rounded constants rather than going through a hub. pound/in^3 to
    // pound/ft^3 is 1727.992128, and pound/ft^3 to kg/m^3 is 16.0185328, against 1000 x
    // 0.016018533 = 16.018533.
    expectCases(conversion::densityTable(),
                {
                    {"gm/cm^3", "ounce/gallon(E)", 1, 160.35591},
                    {"gm/cm^3", "ounce/gallon(US)", 1, 133.52381},
                    {"gm/cm^3", "pound/ft^3", 1, 62.42769},
                    {"gm/cm^3", "pound/in^3", 1, 0.0361273},
                    {"pound/in^3", "pound/ft^3", 1, 1727.992128}, // not 1728
                    {"pound/ft^3", "pound/in^3", 1, 0.000578706},
                    {"pound/ft^3", "gm/cm^3", 1, 0.016018533},
                    {"pound/ft^3", "kg/m^3", 1, 16.0185328}, // not 1000 x 0.016018533
                    {"ounce/gallon(E)", "gm/cm^3", 1, 0.006236128},
                    {"ounce/gallon(E)", "kg/m^3", 1, 6.236128123},
                    {"ounce/gallon(E)", "mg/cm^3", 1, 6.236128123},
                    {"ounce/gallon(E)", "kg/cm^3", 1, 6.23613e-6},
                    {"pound/in^3", "mg/m^3", 1, 2.7679898581e10},
                });
}

TEST(DensityTable, MetricRowsPassThroughGramPerCubicCentimetre)
{
    // The metric rows reach other units by way of gm/cm^3. So 1,000,000 gm/m^3 gives the 160.35591
    // of one gm/cm^3, and kg/cm^3 to kg/m^3 is 1000 x 1000 = 1e6.
    expectCases(conversion::densityTable(),
                {
                    {"gm/m^3", "ounce/gallon(E)", 1000000, 160.35591}, // x 160.35591 / 1000000
                    {"kg/m^3", "kg/m^3", 1, 1},                          // x 1000 x 0.001
                    {"mg/m^3", "mg/m^3", 1, 1},                          // x 1e9 x 1e-9
                    {"kg/m^3", "mg/cm^3", 1, 1},                         // same size
                    {"kg/cm^3", "kg/m^3", 1, 1e6},                       // x 1000 x 1000
                    {"kg/cm^3", "gm/cm^3", 3, 3000},
                    {"mg/cm^3", "pound/ft^3", 1000, 62.42769},           // x 62.42769 x 0.001
                });
}

// Converting out and back multiplies the two pair constants. The tolerances are 1e-9 around the
// shortfall and 2e-9 around one.
TEST(DensityTable, PairAndReverseDoNotQuiteCancel)
{
    const CategoryTable& t = conversion::densityTable();
    // 0.000225294 x 4438.635326 = 0.99999791..., about 2.1 ppm short.
    const double there = tabletest::convert(t, "ounce/gallon(E)", "pound/in^3", 1);
    const double back = tabletest::convert(t, "pound/in^3", "ounce/gallon(E)", there);
    EXPECT_NEAR(back, 0.9999979071, 1e-9);
    // Between the two ounce units the round trip is good to about 1e-9.
    const double us = tabletest::convert(t, "ounce/gallon(E)", "ounce/gallon(US)", 1);
    EXPECT_NEAR(tabletest::convert(t, "ounce/gallon(US)", "ounce/gallon(E)", us), 1, 2e-9);
}

TEST(DistanceTable, IsCompleteInListOrder)
{
    const CategoryTable& t = conversion::distanceTable();
    EXPECT_EQ(t.name, "Distance");
    // The list is not sorted: furlong stands before ft.
    EXPECT_EQ(t.units, units({"angstrom", "cm", "dm", "furlong", "ft", "in", "km", "lightyear", "m", "micrometer",
                              "mil", "mile", "mm", "nanometer", "nautical mile", "parsec", "yard"}));
    EXPECT_TRUE(tabletest::isComplete(t));
}

TEST(DistanceTable, FootBasedUnitsGiveExactRatios)
{
    // Compared exactly: for these pairs, the test requires the double arithmetic of the foot-based
    // constants to land on the integer itself. For example, 20116.8 / 30.48 must give exactly 660.
    const CategoryTable& t = conversion::distanceTable();
    const std::vector<Case> exact{
        {"ft", "in", 1, 12},         // x 30.48 / 2.54
        {"furlong", "ft", 1, 660},   // x 20116.8 / 30.48
        {"furlong", "yard", 1, 220}, // x 20116.8 / 91.44
        {"furlong", "mile", 1, 0.125},
        {"yard", "ft", 1, 3},
        {"yard", "in", 1, 36},
        {"mile", "furlong", 1, 8}, // / 20116.8 x 160934.4
    };
    for (const Case& c : exact) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        EXPECT_EQ(tabletest::convert(t, c.from, c.to, c.x), c.expected);
    }
}

TEST(DistanceTable, MilLightyearAndParsecConstants)
{
    // in to mil is 2.54 x 393.701 = 1000.00054. km to mile is 100000 / 160934.4 =
    // 0.621371192237334.
    expectCases(conversion::distanceTable(),
                {
                    {"cm", "mil", 1, 393.701},
                    {"in", "mil", 1, 1000.00054}, // 2.54 x 393.701, a little over 1000
                    {"lightyear", "cm", 1, 9.460528e17},
                    {"cm", "parsec", 1, 3.24078e-19},
                    {"angstrom", "parsec", 1, 3.24078e-27},
                    {"parsec", "cm", 1, 3.0856769e18},
                    {"ft", "m", 1, 0.3048},     // x 0.01 x 30.48
                    {"m", "angstrom", 1, 1e10}, // one constant of its own
                    {"km", "angstrom", 1, 1e13},
                    {"km", "mile", 1, 0.621371192237334}, // x 100000 / 160934.4
                });
}

TEST(DistanceTable, SplitAndFoldedConstantsStayAsWritten)
{
    // The step text is pinned literally because a split constant such as "/9.460528 /1e17" rounds
    // twice, while a folded one such as "*3.93701e-6" rounds once. Changing the form could move
    // the last bits of a result.
    const CategoryTable& t = conversion::distanceTable();
    EXPECT_EQ(tabletest::cell(t, "cm", "lightyear"), "/9.460528 /1e17");
    EXPECT_EQ(tabletest::cell(t, "angstrom", "lightyear"), "/9.460528 /1e25");
    EXPECT_EQ(tabletest::cell(t, "angstrom", "mil"), "*3.93701e-6");
    EXPECT_EQ(tabletest::cell(t, "dm", "parsec"), "*3.24078e-18");
    EXPECT_EQ(tabletest::cell(t, "yard", "mile"), "/160934.4 *91.44");
    EXPECT_EQ(tabletest::cell(t, "mil", "cm"), "*1 /393.701");
}

TEST(DistanceTable, RoundTripsThroughRoundedConstants)
{
    // Both round trips come out below one, by about 5.4e-7 for the mil and 1.6e-9 for the parsec.
    const CategoryTable& t = conversion::distanceTable();
    // A thousand mil: 1000 / 393.701 / 2.54 = 0.99999946..., short in the 7th decimal.
    const double inch = tabletest::convert(t, "mil", "in", 1000);
    EXPECT_LT(inch, 1);
    EXPECT_NEAR(inch, 0.99999946, 1e-8);
    // Parsec out as 3.0856769e18 cm, in as 3.24078e-19 per cm: about 1.6e-9 short.
    const double back = tabletest::convert(t, "m", "parsec", tabletest::convert(t, "parsec", "m", 1));
    EXPECT_LT(back, 1);
    EXPECT_NEAR(back, 1 - 1.6e-9, 1e-10);
}

TEST(Text3Box, NoUnitNameInTwoCategories)
{
    // insert returns false for a name already seen, so a unit name shared by two of these tables
    // fails with that name.
    std::set<std::string> seen;
    for (const CategoryTable* t :
         {&conversion::concentrationTable(), &conversion::densityTable(), &conversion::distanceTable()})
        for (const std::string& u : t->units)
            EXPECT_TRUE(seen.insert(u).second) << u;
}

// ---------------------------------------------------------------- Text4 box

TEST(EnergyTable, IsCompleteInListOrder)
{
    const CategoryTable& t = conversion::energyTable();
    EXPECT_EQ(t.name, "Energy");
    // N-m stands before lbf-ft.
    EXPECT_EQ(t.units, units({"Btu", "calorie", "erg", "gigajoule", "gmf-cm", "hp-hr", "joule", "kilocalorie",
                              "kilojoule", "kW-hr", "N-m", "lbf-ft", "W-hr"}));
    EXPECT_TRUE(tabletest::isComplete(t));
}

TEST(EnergyTable, StepsThroughTheBtuAreTakenOneAtATime)
{
    // EXPECT_EQ against nextafter pins the exact double. A folded constant of 1000 would land on
    // 1000 itself, so these pairs show the steps are applied one at a time.
    const CategoryTable& t = conversion::energyTable();
    // x 1055.06 / 1.05506 lands on the double just below 1000,
    // x 251.99 / 0.25199 on the one just above.
    EXPECT_EQ(tabletest::convert(t, "kilojoule", "joule", 1), std::nextafter(1000.0, 0.0));
    EXPECT_EQ(tabletest::convert(t, "kilocalorie", "calorie", 1),
              std::nextafter(1000.0, std::numeric_limits<double>::infinity()));
}

TEST(EnergyTable, HubAndDirectPairs)
{
    // joule to kW-hr goes through the Btu: 3600000 / 1055.06 x 0.00029307 = 0.999992417..., while
    // the direct kW-hr to joule pair is an exact 3600000. calorie to erg is 1.05506e10 / 251.99.
    expectCases(conversion::energyTable(),
                {
                    {"Btu", "joule", 1, 1055.06},
                    {"Btu", "kW-hr", 1, 0.00029307},
                    {"kW-hr", "joule", 1, 3600000},                  // direct, exact
                    {"joule", "kW-hr", 3600000, 0.999992417492844}, // through Btu: about 7.6 ppm short
                    {"joule", "W-hr", 3600, 0.999992417492844},
                    {"kW-hr", "W-hr", 1, 1000}, // Btu on both sides, offset cancels
                    {"W-hr", "kW-hr", 1, 0.001},
                    {"gigajoule", "erg", 1, 1e16},
                    {"erg", "gigajoule", 1, 1e-16},
                    {"joule", "N-m", 7.25, 7.25},
                    {"N-m", "joule", -2, -2},
                    {"W-hr", "gigajoule", 1000, 0.0036},                 // direct x 3.6e-6
                    {"kW-hr", "gigajoule", 1, 0.003600027297232743}, // 1.05506e-6 / 0.00029307
                    {"calorie", "erg", 1, 41869121.790547244},         // 1.05506e10 / 251.99
                });
}

TEST(FlowTable, IsCompleteInListOrder)
{
    // Twenty-three units, so isComplete reads and checks 529 cells.
    const CategoryTable& t = conversion::flowTable();
    EXPECT_EQ(t.name, "Flow");
    EXPECT_EQ(t.units, units({"barrel/day", "barrel/h", "cm^3/h", "cm^3/s", "ft^3/h", "ft^3/s", "gallon(E)/day",
                              "gallon(E)/h", "gallon(E)/min", "gallon(E)/s", "gallon(US)/day", "gallon(US)/h",
                              "gallon(US)/min", "gallon(US)/s", "lit/h", "lit/s", "m^3/day", "m^3/h", "m^3/s",
                              "ml/h", "ml/s", "ounce/h", "ounce/s"}));
    EXPECT_TRUE(tabletest::isComplete(t));
}

TEST(FlowTable, BarrelAndCubicCentimetreRows)
{
    // Neighbouring rows carry constants of different precision. cm^3/h to gallon(E)/day is
    // 0.0052793, not 24 x 0.00022 = 0.00528, and cm^3/h and ml/h use 6624.5833 and 6624.58333
    // respectively.
    expectCases(conversion::flowTable(),
                {
                    {"barrel/h", "ounce/h", 1, 5376}, // 224 US fl oz x 24
                    {"barrel/h", "gallon(US)/day", 1, 1008},
                    {"barrel/h", "lit/h", 1, 158.99},
                    {"barrel/day", "ounce/h", 1, 224},
                    {"barrel/day", "gallon(US)/h", 1, 1.75},
                    {"barrel/h", "cm^3/h", 1, 158989.9992}, // 24 x 6624.5833
                    {"barrel/h", "ml/h", 1, 158989.99992},  // 24 x 6624.58333
                    {"cm^3/h", "gallon(E)/h", 1, 0.00022},
                    {"cm^3/h", "gallon(E)/day", 1, 0.0052793}, // not 24 x 0.00022
                    {"cm^3/s", "barrel/day", 1, 0.5436},       // 0.000151 x 3600
                    {"cm^3/h", "ml/h", 1, 1},
                    {"cm^3/s", "ml/h", 1, 3600},
                });
}

TEST(FlowTable, CubicFootAndGallonRows)
{
    // ft^3/h to m^3/day is 0.6796, not 24 x 0.02832 = 0.67968. gallon(E)/h to m^3/h is 0.00018942
    // x 24.
    expectCases(conversion::flowTable(),
                {
                    {"ft^3/s", "gallon(US)/min", 1, 448.8}, // 7.48 x 60
                    {"ft^3/s", "gallon(E)/min", 1, 373.74}, // 6.229 x 60
                    {"ft^3/s", "barrel/day", 1, 15388.177},
                    {"ft^3/h", "m^3/h", 1, 0.02832},
                    {"ft^3/h", "m^3/day", 1, 0.6796}, // not 24 x 0.02832
                    {"gallon(E)/day", "cm^3/h", 1, 189.42049},
                    {"gallon(E)/day", "ml/h", 1, 189.42},
                    {"gallon(US)/day", "cm^3/s", 1, 0.0438128},
                    {"gallon(US)/min", "barrel/day", 1, 34.285714},
                    {"gallon(E)/h", "gallon(US)/h", 1, 1.2009448},
                    {"gallon(E)/h", "m^3/h", 1, 0.00454608}, // 0.00018942 x 24
                    {"gallon(E)/s", "gallon(E)/day", 1, 86400},
                });
}

TEST(FlowTable, LitreMetreMillilitreAndOunceRows)
{
    // m^3/s to m^3/day runs three steps, 1 x 24 x 3600 = 86400.
    expectCases(conversion::flowTable(),
                {
                    {"ml/s", "barrel/day", 1, 0.5434304},
                    {"ml/h", "ounce/h", 1, 0.0351951},
                    {"m^3/s", "m^3/day", 1, 86400},           // x 1 x 24 x 3600
                    {"ounce/h", "barrel/day", 1, 0.0044643}, // US fl oz
                    {"ounce/h", "lit/h", 1, 0.0284},
                    {"ounce/h", "cm^3/h", 1, 28.413046},
                    {"m^3/day", "ft^3/h", 1, 1.4714444},
                    {"lit/h", "gallon(E)/day", 1, 5.27926},
                });
}

TEST(FlowTable, BarrelAndOunceCountUsFluidOunces)
{
    // The ratio is 5595.7 / 5376, about 1.04086, checked to 1e-5.
    const CategoryTable& t = conversion::flowTable();
    // Through litres the imperial ounce applies: 158.99 x 35.1951 = 5595.7...,
    // about 4.09 % more than the 5376 US fluid ounces of the direct pair.
    const double viaLitres = tabletest::convert(t, "lit/h", "ounce/h", tabletest::convert(t, "barrel/h", "lit/h", 1));
    EXPECT_NEAR(viaLitres / tabletest::convert(t, "barrel/h", "ounce/h", 1), 1.04086, 1e-5);
}

TEST(ForceTable, IsCompleteInListOrder)
{
    // Eight units, checked in this order.
    const CategoryTable& t = conversion::forceTable();
    EXPECT_EQ(t.name, "Force");
    EXPECT_EQ(t.units, units({"dyne", "gm-force", "kg-force", "kilonewton", "millinewton", "newton", "ounce-force",
                              "pound-force"}));
    EXPECT_TRUE(tabletest::isComplete(t));
}

TEST(ForceTable, Conversions)
{
    // newton to dyne is two steps, 100 x 1000. pound-force to newton is 0.278014 x 16 = 4.448224.
    expectCases(conversion::forceTable(),
                {
                    {"pound-force", "ounce-force", 1, 16},
                    {"ounce-force", "pound-force", 1, 0.0625},
                    {"kg-force", "gm-force", 1, 1000},
                    {"kilonewton", "newton", 1, 1000},
                    {"newton", "dyne", 1, 100000}, // x 100 x 1000
                    {"newton", "millinewton", 1, 1000},
                    {"newton", "dyne", -3, -300000},
                    {"kg-force", "newton", 2, 19.6133},
                    {"gm-force", "newton", 1, 0.00980665}, // x 9.80665 / 1000
                    {"pound-force", "newton", 1, 4.448224}, // 0.278014 x 16
                });
}

TEST(ForceTable, RoundTripsThroughSixDigitConstants)
{
    // Each round trip multiplies a six-digit constant by its reverse, so the result drifts above
    // one by a few ppm.
    const CategoryTable& t = conversion::forceTable();
    // 0.00101972 x 980.665 = 1.0000037...: about 4 ppm high.
    const double gf = tabletest::convert(t, "dyne", "gm-force", 1);
    EXPECT_NEAR(tabletest::convert(t, "gm-force", "dyne", gf), 1.0000037, 1e-7);
    // 0.278014 x 3.596943102 = 1.00000054...: about half a ppm high.
    const double n = tabletest::convert(t, "ounce-force", "newton", 1);
    EXPECT_NEAR(tabletest::convert(t, "newton", "ounce-force", n), 1.00000054, 1e-8);
}

TEST(Text4Box, NoUnitNameInTwoCategories)
{
    // The same uniqueness rule for the three tables of the Text4 box.
    std::set<std::string> seen;
    for (const CategoryTable* t : {&conversion::energyTable(), &conversion::flowTable(), &conversion::forceTable()})
        for (const std::string& u : t->units)
            EXPECT_TRUE(seen.insert(u).second) << u;
}

}  // namespace
