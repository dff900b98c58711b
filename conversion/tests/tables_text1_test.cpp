// The tables of the first input box: acceleration, angle, area, computer.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "conversion/tables/all.h"
#include "conversion/tests/table_test_util.h"

namespace {

using conversion::CategoryTable;
using tabletest::cell;
using tabletest::convert;

// Besides tabletest::isComplete for each table, the unit counts are pinned at 5, 6, 12 and 11, so
// a unit added or dropped fails here even where the table stays complete.
TEST(Text1Tables, Complete)
{
    EXPECT_TRUE(tabletest::isComplete(conversion::accelerationTable()));
    EXPECT_TRUE(tabletest::isComplete(conversion::angleTable()));
    EXPECT_TRUE(tabletest::isComplete(conversion::areaTable()));
    EXPECT_TRUE(tabletest::isComplete(conversion::computerTable()));
    EXPECT_EQ(conversion::accelerationTable().units.size(), 5u);
    EXPECT_EQ(conversion::angleTable().units.size(), 6u);
    EXPECT_EQ(conversion::areaTable().units.size(), 12u);
    EXPECT_EQ(conversion::computerTable().units.size(), 11u);
}

// Each cell against the exact ratio of its two units: the rounding of any
// one constant stays within the stated bound, a mistyped digit does not.
void expectNearRatios(const CategoryTable& t, const std::map<std::string, double>& size, double bound)
{
    for (const auto& from : t.units) {
        for (const auto& to : t.units) {
            // size gives every unit in one base unit of its category, so the exact factor is
            // size(from) / size(to); e.g. degree to grad is (1/360) / (1/400) = 400/360, about
            // 1.1111. at() throws for a unit without a size, so each map must cover every unit of
            // its table.
            const double exact = size.at(from) / size.at(to);
            const double v = convert(t, from, to, 1.0);
            // The error is relative, |v / exact - 1|, so one bound serves factors across many
            // orders of magnitude; the diagonal, where exact is 1, is checked as well.
            EXPECT_LE(std::abs(v / exact - 1), bound) << t.name << ' ' << from << " -> " << to << " \""
                                                       << cell(t, from, to) << '"';
        }
    }
}

// The bound is relative: the ft/s^2 to free fall factor 0.03108046, used in the hand arithmetic
// below, lies about 1.35e-7 from 0.3048 / 9.806806, which is about 0.0310804558.
TEST(Text1Tables, AccelerationAgreesWithOneValuePerUnit)
{
    // free fall as the table's own values give it, 9.806806 m/s^2
    expectNearRatios(conversion::accelerationTable(),
                     {{"cm/s^2", 0.01}, {"free fall (g)", 9.806806}, {"ft/s^2", 0.3048}, {"m/s^2", 1}, {"mm/s^2", 0.001}},
                     1.4e-7);
}

// acos(-1) gives pi to double precision, so only the table's rounded constants use the bound;
// second to radian, written *4.8481e-6, lies about 7.6e-6 from pi / 648000, about 4.84813681e-6.
TEST(Text1Tables, AngleWithinItsRoundedConstants)
{
    const double pi = std::acos(-1.0);
    expectNearRatios(conversion::angleTable(),
                     {{"degree", 1.0 / 360},
                      {"grad", 1.0 / 400},
                      {"minute", 1.0 / 21600},
                      {"radian", 1 / (2 * pi)},
                      {"revolution", 1},
                      {"second", 1.0 / 1296000}},
                     7.6e-6);
}

TEST(Text1Tables, AreaWithinItsRoundedConstants)
{
    expectNearRatios(conversion::areaTable(),
                     {{"acre", 4046.8564224},
                      {"cm^2", 1e-4},
                      {"ft^2", 0.09290304},
                      {"hectare", 1e4},
                      {"in^2", 0.00064516},
                      {"km^2", 1e6},
                      {"m^2", 1},
                      {"mile^2", 2589988.110336},
                      {"mm^2", 1e-6},
                      {"perch", 25.29285264},
                      {"square", 9.290304},
                      {"yard^2", 0.83612736}},
                     1.4e-4);
}

// ldexp makes each size exactly 2 to its power in bits, so the byte is 8 bits and each multiple
// 1024 of the one below; byte to kilobyte, *0.00012207 *8 = 0.00097656, lies 2.56e-6 from 1/1024.
TEST(Text1Tables, ComputerWithinItsRoundedPowersOfTwo)
{
    const std::map<std::string, int> bits{{"bit", 0},       {"byte", 3},      {"exabyte", 63},  {"gigabyte", 33},
                                          {"kilobyte", 13}, {"megabyte", 23}, {"nibble", 2},    {"petabyte", 53},
                                          {"terabyte", 43}, {"yottabyte", 83}, {"zettabyte", 73}};
    std::map<std::string, double> size;
    for (const auto& [unit, power] : bits)
        size[unit] = std::ldexp(1.0, power);
    expectNearRatios(conversion::computerTable(), size, 1e-5);
}

// Cells whose operation or chain the unit sizes cannot show.
TEST(Text1Tables, DivisionsAndChainsAsWritten)
{
    const auto& acc = conversion::accelerationTable();
    const auto& ang = conversion::angleTable();
    const auto& area = conversion::areaTable();
    const auto& comp = conversion::computerTable();
    struct Cell {
        const CategoryTable& t;
        const char* from;
        const char* to;
        const char* steps;
    };
    // The step text is pinned because a division and a multiplication by its reciprocal give
    // nearly equal values the ratio tests cannot tell apart. Steps are space-separated and applied
    // left to right: *0.01 /0.3048 takes 30.48 cm/s^2 to 0.3048, then to 1 ft/s^2.
    const Cell cells[] = {
        {acc, "cm/s^2", "ft/s^2", "*0.01 /0.3048"},
        {acc, "m/s^2", "free fall (g)", "/9.806806"},
        {acc, "m/s^2", "ft/s^2", "/0.3048"},
        {ang, "degree", "grad", "/0.9"},
        {ang, "degree", "revolution", "/360"},
        {ang, "minute", "degree", "/60"},
        {ang, "minute", "grad", "/54"},
        {ang, "minute", "revolution", "/360 /60"},
        {ang, "second", "degree", "/3600"},
        {ang, "second", "grad", "/3240"},
        {ang, "second", "minute", "/60"},
        {ang, "second", "radian", "*4.8481e-6"},
        {area, "cm^2", "acre", "/40468564.22"},
        {area, "cm^2", "hectare", "/100000000"},
        {area, "ft^2", "yard^2", "/9"},
        {area, "in^2", "ft^2", "/144"},
        {area, "m^2", "km^2", "/1000000"},
        {area, "mm^2", "m^2", "/1000000"},
        {area, "square", "hectare", "*0.000929"},
        {area, "mile^2", "mm^2", "*2589990000000"},
        {comp, "byte", "gigabyte", "*1.16415e-10 *8"},
        {comp, "byte", "kilobyte", "*0.00012207 *8"},
        {comp, "byte", "nibble", "*0.25 *8"},
        {comp, "byte", "zettabyte", "*1.05879e-22 *8"},
        {comp, "byte", "exabyte", "*8.67362e-19"},
        {comp, "kilobyte", "megabyte", "*0.000976562"},
        {comp, "exabyte", "zettabyte", "*0.00097656"},
        {comp, "petabyte", "zettabyte", "*9.5367e-7"},
    };
    for (const auto& c : cells)
        EXPECT_EQ(cell(c.t, c.from, c.to), c.steps) << c.t.name << ' ' << c.from << " -> " << c.to;

    // Outside the cells listed above and the byte row, every cell is one step.
    for (const CategoryTable* t : {&acc, &ang, &area, &comp})
        for (std::size_t r = 0; r < t->units.size(); ++r)
            for (std::size_t k = 0; k < t->units.size(); ++k) {
                const std::string& s = t->cells[r][k];
                const bool chain = s.find(' ') != std::string::npos;
                // Only cm/s^2 to ft/s^2, minute to revolution and the byte row may hold a chain;
                // the byte row is allowed as a whole, so a one-step byte cell passes too.
                const bool allowed = (t == &acc && t->units[r] == "cm/s^2" && t->units[k] == "ft/s^2") ||
                                     (t == &ang && t->units[r] == "minute" && t->units[k] == "revolution") ||
                                     (t == &comp && t->units[r] == "byte");
                if (chain) {
                    EXPECT_TRUE(allowed) << t->name << ' ' << t->units[r] << " -> " << t->units[k];
                }
                // An empty cell yields its terminating null at s[0], so it fails this check.
                EXPECT_TRUE(s[0] == '*' || s[0] == '/') << s;
            }
}

// An entry times its reverse, as the tables' own constants make it.
TEST(Text1Tables, PairsFurthestFromOne)
{
    struct Pair {
        const CategoryTable& t;
        const char* a;
        const char* b;
        double product;
        double tolerance;
    };
    // Each product is a factor times its reverse, 1 with exact constants, so the expected value
    // records how far the two rounded constants disagree; the mostly 1e-14 absolute tolerances
    // expose a change in the last digit of either.
    const Pair pairs[] = {
        {conversion::angleTable(), "radian", "second", 0.99999240693822, 1e-14},
        {conversion::angleTable(), "revolution", "second", 0.9999936, 1e-14},
        {conversion::angleTable(), "degree", "radian", 1.000000437074, 1e-14},
        {conversion::angleTable(), "minute", "radian", 0.999999282432, 1e-12},
        {conversion::accelerationTable(), "free fall (g)", "ft/s^2", 1.0000001250976, 1e-14},
        {conversion::accelerationTable(), "ft/s^2", "mm/s^2", 1.000000032, 1e-14},
        {conversion::areaTable(), "acre", "square", 1.0001376, 1e-14},
        {conversion::areaTable(), "hectare", "square", 0.9999656523, 1e-10},
        {conversion::areaTable(), "cm^2", "yard^2", 1.0000083226, 1e-10},
        {conversion::areaTable(), "mm^2", "yard^2", 1.0000083226, 1e-10},
        {conversion::areaTable(), "in^2", "yard^2", 0.9999936, 1e-14},
        {conversion::areaTable(), "m^2", "hectare", 0.999998375, 1e-14},
    };
    for (const auto& p : pairs) {
        const double product = convert(p.t, p.a, p.b, 1.0) * convert(p.t, p.b, p.a, 1.0);
        EXPECT_NEAR(product, p.product, p.tolerance) << p.a << " and " << p.b;
    }
}

// Two conversions per category against arithmetic written out by hand.
TEST(Text1Tables, ConversionsAgainstHandArithmetic)
{
    // EXPECT_EQ compares doubles exactly, so the expected side repeats the chain's steps in order
    // with the table's constants.
    EXPECT_EQ(convert(conversion::accelerationTable(), "cm/s^2", "ft/s^2", 30.48), (30.48 * 0.01) / 0.3048);
    EXPECT_EQ(convert(conversion::accelerationTable(), "cm/s^2", "ft/s^2", 30.48), 1.0);
    EXPECT_EQ(convert(conversion::accelerationTable(), "ft/s^2", "free fall (g)", 2), 2 * 0.03108046);

    EXPECT_EQ(convert(conversion::angleTable(), "minute", "revolution", 1), (1.0 / 360) / 60);
    // 206264.8062 is 648000 / pi, seconds per radian, to ten digits.
    EXPECT_EQ(convert(conversion::angleTable(), "radian", "second", 0.5), 0.5 * 206264.8062);

    EXPECT_EQ(convert(conversion::areaTable(), "acre", "ft^2", 1), 43560);
    EXPECT_EQ(convert(conversion::areaTable(), "hectare", "acre", 3), 3 * 2.471049798);

    // The byte row chains the bit factor with *8: 1.19209e-7 is 2^-23 to six digits, bit to
    // megabyte, and times 8 gives byte to megabyte.
    EXPECT_EQ(convert(conversion::computerTable(), "byte", "megabyte", 1), (1 * 1.19209e-7) * 8);
    // 9.67141e24 is 2^83, bits per yottabyte, to six digits, and the result must equal it exactly.
    EXPECT_EQ(convert(conversion::computerTable(), "yottabyte", "bit", 1), 9.67141e24);
}

}  // namespace
