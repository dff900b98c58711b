// Unit tables Heat Transfer Coefficient to Volume: completeness, list order,
// hand-worked conversions and the agreement of every cell with the unit sizes
// its constants stand for.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "conversion/tables/all.h"
#include "conversion/tests/table_test_util.h"

namespace {

using conversion::CategoryTable;
using TableFn = const CategoryTable& (*)();

// Checks thirteen unit-conversion tables, from heat transfer coefficient through volume. Each
// table is reached through a function that returns a CategoryTable by const reference. A static
// list of categories pins each table's name and exact unit order. Completeness is then checked per
// table, with the volume table's one non-identity diagonal pinned first and then masked on a copy.
// Hand-worked cases all go through one helper, which picks an exact, ULP or relative comparison
// from a sentinel tolerance. Two sweeps then test every unit pair: linear categories against a map
// of unit sizes in one reference unit, and temperature against Celsius-based scale formulas.
struct Category {
    // Function returning the table by const reference; only the volume completeness check copies
    // what it returns.
    TableFn table;
    // Expected value of the table's name field, compared against it as a std::string.
    const char* name;
    // Compared as a whole vector, so a missing, extra or reordered unit each fails the check.
    std::vector<std::string> units;  // list order
};

// The vector is built once on the first call and returned by reference, so every test iterates the
// same list. Temperature is included here because the name and completeness checks do not depend
// on offset-free factors.
const std::vector<Category>& categories()
{
    // Unit lists follow each table's own order, which is not always alphabetical: Volume puts the
    // cubic units first, and Pressure puts lb/ft^2 before lb/in^2.
    static const std::vector<Category> all{
        {conversion::heatTransferCoefficientTable, "Heat Transfer Coefficient",
         {"Btu/(h.ft^2.F)", "Btu/(s.ft^2.F)", "cal/(h.cm^2.C)", "cal/(h.m^2.C)", "cal/(s.cm^2.C)",
          "cal/(s.m^2.C)", "kcal/(h.m^2.C)", "kJ/(h.m^2.C)", "kW/(m^2.K)", "W/(m^2.K)"}},
        {conversion::lightTable, "Light", {"flame", "ft-candle", "lux", "m-candle"}},
        {conversion::massTable, "Mass",
         {"carat", "grain", "gram", "kilogram", "microgram", "milligram", "ounce", "pound", "stone",
          "tonne(metric)"}},
        {conversion::powerTable, "Power",
         {"Btu/h", "Btu/min", "cal/min", "HP", "kcal/h", "kcal/min", "kW", "lb-ft/min", "W"}},
        {conversion::pressureTable, "Pressure",
         {"atmosphere", "bar", "inch mercury", "kg/cm^2", "kg/m^2", "kilopascal", "megapascal", "millibar",
          "mm mercury", "lb/ft^2", "lb/in^2", "torr"}},
        {conversion::speedTable, "Speed",
         {"cm/h", "cm/s", "ft/h", "ft/s", "km/h", "km/s", "knot", "m/h", "m/s", "mile/h", "mile/s"}},
        {conversion::surfaceTensionTable, "Surface Tension", {"dyne/cm", "milliN/m", "N/m", "poundal/ft"}},
        {conversion::temperatureTable, "Temperature", {"deg C", "deg F", "deg K", "deg R"}},
        {conversion::thermalConductivityTable, "Thermal Conductivity",
         {"Btu/(h.ft.F)", "Btu/(s.ft.F)", "cal/(h.cm.C)", "cal/(h.m.C)", "cal/(s.cm.C)", "cal/(s.m.C)",
          "kcal/(h.m.C)", "kJ/(h.m.C)", "kW/(m.K)", "W/(m.K)"}},
        {conversion::timeTable, "Time",
         {"century", "day", "decade", "fortnight", "hour", "leap year", "millennium", "millisecond", "minute",
          "month", "second", "week", "year"}},
        {conversion::torqueTable, "Torque",
         {"dyne-cm", "gmf-cm", "kgf-m", "kiloNewton-m", "megaNewton-m", "milliNewton-m", "Newton-m",
          "ouncef-ft", "poundf-ft", "poundf-in"}},
        {conversion::viscosityTable, "Viscosity",
         {"centiPoise", "gm/(cm.s)", "kg/(m.h)", "lb/(ft.h)", "lb/(ft.s)", "milliNewton.s/m^2", "milliPascle.s",
          "Newton.s/m^2", "Pascle.s", "Poise"}},
        {conversion::volumeTable, "Volume",
         {"barrel", "cm^3", "ft^3", "in^3", "m^3", "yd^3", "cup", "drop", "gallon(E)", "gallon(US)", "litre",
          "microlitre", "millilitre", "ounce(E)", "ounce(US)", "pint(E)", "pint(US)", "tablespoon", "teaspoon"}},
    };
    return all;
}

// Compares each table's name and full unit vector with the list above; SCOPED_TRACE labels any
// failure with its category.
TEST(TablesHtcToVolume, NameAndUnitsInListOrder)
{
    for (const Category& c : categories()) {
        SCOPED_TRACE(c.name);
        const CategoryTable& t = c.table();
        EXPECT_EQ(t.name, c.name);
        EXPECT_EQ(t.units, c.units);
    }
}

// Runs the shared completeness check on every table, with one allowance for the volume table's
// millilitre diagonal.
TEST(TablesHtcToVolume, EveryTableComplete)
{
    for (const Category& c : categories()) {
        SCOPED_TRACE(c.name);
        const CategoryTable& t = c.table();
        // Only Volume takes the longer path below; every other table must pass exactly as stored.
        if (t.name != "Volume") {
            EXPECT_TRUE(tabletest::isComplete(t));
            continue;
        }
        // The volume table keeps one diagonal that is not a bare identity:
        // millilitre to millilitre multiplies by 1000 and divides by 1000.
        // Pin it, then check the rest with that cell set to the identity.
        EXPECT_EQ(tabletest::cell(t, "millilitre", "millilitre"), "*1000 /1000");
        // 2.5 times 1000, then divided by 1000, gives back 2.5 exactly, so for this value the odd
        // cell still acts as the identity.
        EXPECT_EQ(tabletest::convert(t, "millilitre", "millilitre", 2.5), 2.5);
        // The table is only reachable through a const reference, so the masking goes into a copy
        // and the stored cell stays as pinned for later tests.
        CategoryTable copy = t;
        // The bounds checks on both the unit index and the row length mean a short or missing row
        // is skipped rather than read out of range.
        for (std::size_t i = 0; i < copy.units.size() && i < copy.cells.size(); ++i)
            if (copy.units[i] == "millilitre" && i < copy.cells[i].size())
                copy.cells[i][i] = "*1";
        // Passes only if the masked copy meets the same check the other tables meet as stored.
        EXPECT_TRUE(tabletest::isComplete(copy));
    }
}

// Expected values come from the definitions of the units, worked by hand.
// kExact: the double itself; kUlps: within 4 units in the last place;
// any other value: relative tolerance (for results known to 15 digits).
constexpr double kExact = -1.0;
// runCases branches on the sign of tol, so this must stay exactly zero and kExact must stay
// negative.
constexpr double kUlps = 0.0;
// Multiplied by the absolute value of want in runCases; for want 2.20499873212573 the allowed
// error is about 2.2e-13.
constexpr double k15 = 1e-13;

// One hand-worked conversion: x goes from one unit to another in the given table, and the result
// is compared with want under the tolerance rule above.
struct Case {
    TableFn table;
    const char* from;
    const char* to;
    double x;
    double want;
    // A negative, zero or positive value selects kExact, kUlps or a relative bound. A relative
    // bound with want 0 would allow no error at all, so the cases with a zero result use kExact.
    double tol;
};

// Runs the cases in order and keeps going after a failure, because every check here is an EXPECT
// rather than an ASSERT.
void runCases(const std::vector<Case>& cases)
{
    for (const Case& k : cases) {
        const CategoryTable& t = k.table();
        // std::to_string prints six decimals, so very small or very large x show up rounded in the
        // trace; the unit names still identify the case.
        SCOPED_TRACE(t.name + ": " + std::to_string(k.x) + " " + k.from + " -> " + k.to);
        const double got = tabletest::convert(t, k.from, k.to, k.x);
        if (k.tol < 0)
            EXPECT_EQ(got, k.want);
        else if (k.tol == 0)
            EXPECT_DOUBLE_EQ(got, k.want);
        else
            EXPECT_NEAR(got, k.want, std::fabs(k.want) * k.tol);
    }
}

// Expected values use the table's own rounded constants, such as 5.678263 W/(m^2.K) per
// Btu/(h.ft^2.F). The last two cases check the identity on a negative reading and that zero maps
// to zero.
TEST(TablesHtcToVolume, HeatTransferCoefficient)
{
    const TableFn h = conversion::heatTransferCoefficientTable;
    runCases({
        {h, "Btu/(h.ft^2.F)", "W/(m^2.K)", 1, 5.678263, kExact},
        {h, "W/(m^2.K)", "Btu/(h.ft^2.F)", 1, 0.17611, kUlps},      // 176.11 / 1000
        {h, "kW/(m^2.K)", "cal/(h.m^2.C)", 1, 859860, kExact},
        {h, "Btu/(s.ft^2.F)", "cal/(h.m^2.C)", 1, 17577036, kUlps},  // 4882.51 x 3600
        {h, "cal/(s.cm^2.C)", "kW/(m^2.K)", 1, 41.868, kUlps},       // 0.01163 x 3600
        {h, "cal/(h.cm^2.C)", "kJ/(h.m^2.C)", 1, 41.8673, kExact},
        {h, "Btu/(s.ft^2.F)", "cal/(s.cm^2.C)", 1, 0.488251, kExact},
        {h, "cal/(s.cm^2.C)", "cal/(h.m^2.C)", 1, 36000000, kExact},
        {h, "kcal/(h.m^2.C)", "Btu/(h.ft^2.F)", 4.88251, 1, kExact},
        {h, "kJ/(h.m^2.C)", "Btu/(s.ft^2.F)", 1, 1.35887e-05, kExact},
        {h, "cal/(h.m^2.C)", "kcal/(h.m^2.C)", 1000, 1, kUlps},      // x10 /10000
        {h, "kcal/(h.m^2.C)", "cal/(s.m^2.C)", 3.6, 1, kUlps},
        {h, "W/(m^2.K)", "W/(m^2.K)", -7.25, -7.25, kExact},
        {h, "kW/(m^2.K)", "Btu/(h.ft^2.F)", 0, 0, kExact},
    });
}

// Lux and m-candle are the same size, and a flame is four ft-candles, so flame to lux and flame to
// m-candle both give 43.055642.
TEST(TablesHtcToVolume, Light)
{
    const TableFn l = conversion::lightTable;
    runCases({
        {l, "flame", "ft-candle", 1, 4, kExact},
        {l, "flame", "lux", 1, 43.055642, kExact},
        {l, "flame", "m-candle", 1, 43.055642, kExact},
        {l, "ft-candle", "flame", 1, 0.25, kExact},
        {l, "ft-candle", "lux", 1, 10.7639105, kUlps},  // 43.055642 / 4
        {l, "ft-candle", "flame", 4, 1, kExact},
        {l, "lux", "flame", 43.055642, 1, kExact},
        {l, "m-candle", "ft-candle", 43.055642, 4, kExact},
        {l, "lux", "m-candle", 123.5, 123.5, kExact},
        {l, "m-candle", "lux", -2, -2, kExact},
    });
}

// Mass is stated through the carat: a gram is 5 carats, an ounce is 141.74746 carats, and a pound
// is 16 ounces.
TEST(TablesHtcToVolume, Mass)
{
    const TableFn m = conversion::massTable;
    // Used as the divisor for the stone constant 31751.466, which comes out slightly above 14
    // pounds.
    const double poundInCarat = 141.74746 * 16;  // 2267.95936
    runCases({
        {m, "gram", "carat", 1, 5, kExact},
        {m, "carat", "gram", 1, 0.2, kExact},
        {m, "kilogram", "gram", 1, 1000, kExact},
        {m, "gram", "milligram", 1, 1000, kExact},  // x200 x5
        {m, "milligram", "gram", 1, 0.001, kExact},
        {m, "tonne(metric)", "kilogram", 1, 1000, kExact},
        {m, "tonne(metric)", "gram", 1, 1000000, kExact},
        {m, "pound", "ounce", 1, 16, kExact},
        {m, "ounce", "pound", 1, 0.0625, kExact},
        {m, "stone", "pound", 1, 31751.466 / poundInCarat, kUlps},  // 14.0000154...
        {m, "stone", "ounce", 1, 31751.466 / 141.74746, kUlps},     // 224.000246...
        {m, "carat", "grain", 1, 3.08647, kExact},
        {m, "pound", "gram", 1, 0.2 * 141.74746 * 16, kUlps},  // 453.592...
        {m, "microgram", "carat", 200000, 1, kExact},
        {m, "ounce", "ounce", -3.5, -3.5, kExact},
    });
    // 31751.466 / 2267.95936 is about 14.0000154, so a stone is just over 14 pounds and a pound
    // just under a fourteenth of a stone; these two bounds pin the direction of that excess both
    // ways.
    EXPECT_GT(tabletest::convert(m(), "stone", "pound", 1), 14.0);
    EXPECT_LT(tabletest::convert(m(), "pound", "stone", 1), 1.0 / 14.0);
}

// Power is stated through Btu/h: a kW is 3415.179 and an HP is 2546.699, so HP to kW is their
// ratio, 0.7457000057683653, rather than 0.7457.
TEST(TablesHtcToVolume, Power)
{
    const TableFn p = conversion::powerTable;
    runCases({
        {p, "HP", "Btu/h", 1, 2546.699, kExact},
        {p, "HP", "lb-ft/min", 1, 33000.125642, kUlps},      // 12.958 x 2546.699
        {p, "HP", "kW", 1, 0.7457000057683653, kUlps},       // 2546.699 / 3415.179
        {p, "HP", "W", 1, 745.7000057683654, kUlps},
        {p, "kW", "Btu/h", 1, 3415.179, kExact},
        {p, "kW", "W", 1, 1000, kExact},
        {p, "W", "kW", 1000, 1, kExact},
        {p, "W", "Btu/h", 1, 3.415179, kUlps},
        {p, "W", "Btu/min", 1, 0.05691965, kUlps},           // 3415.179 / 60000
        {p, "kcal/min", "cal/min", 1, 1000, kUlps},          // 251.996 / 0.251996
        {p, "kcal/min", "kcal/h", 1, 60, kExact},
        {p, "cal/min", "kcal/min", 1, 0.001, kUlps},
        {p, "Btu/min", "Btu/h", 1, 60, kExact},
        {p, "Btu/min", "cal/min", 1, 251.996, kExact},
        {p, "Btu/h", "cal/min", 60, 251.996, kUlps},
        {p, "lb-ft/min", "Btu/h", 12.958, 1, kExact},
    });
}

// Each atmosphere case expects the bare constant, exact to the bit; lb/ft^2 is 14.696 times 144,
// since a square foot holds 144 square inches.
TEST(TablesHtcToVolume, Pressure)
{
    const TableFn p = conversion::pressureTable;
    runCases({
        {p, "atmosphere", "bar", 1, 1.01325, kExact},
        {p, "atmosphere", "inch mercury", 1, 29.9213, kExact},
        {p, "atmosphere", "kg/cm^2", 1, 1.0332, kExact},
        {p, "atmosphere", "kg/m^2", 1, 10332, kExact},
        {p, "atmosphere", "kilopascal", 1, 101.325, kExact},
        {p, "atmosphere", "megapascal", 1, 0.101325, kExact},
        {p, "atmosphere", "millibar", 1, 1013.25, kExact},
        {p, "atmosphere", "mm mercury", 1, 760, kExact},
        {p, "atmosphere", "torr", 1, 760, kExact},
        {p, "atmosphere", "lb/in^2", 1, 14.696, kExact},
        {p, "atmosphere", "lb/ft^2", 1, 14.696 * 144, kExact},
        {p, "kilopascal", "bar", 250, 2.5, kExact},
        {p, "bar", "kilopascal", 1, 100, kUlps},
        {p, "bar", "megapascal", 1, 0.1, kUlps},
        {p, "bar", "millibar", 1, 1000, kUlps},
        {p, "kilopascal", "megapascal", 1, 0.001, kExact},
        {p, "kilopascal", "millibar", 1, 10, kExact},
        {p, "megapascal", "bar", 1, 10, kUlps},
        {p, "megapascal", "kilopascal", 1, 1000, kExact},
        {p, "lb/in^2", "lb/ft^2", 1, 144, kExact},
        {p, "kg/cm^2", "kg/m^2", 1, 10000, kUlps},   // x10332 /1.0332
        {p, "lb/ft^2", "lb/in^2", 1, 1.0 / 144, kUlps},
        {p, "mm mercury", "torr", 17.5, 17.5, kExact},
        {p, "torr", "mm mercury", -3, -3, kExact},
        {p, "inch mercury", "mm mercury", 1, 760 / 29.9213, kUlps},  // a little under 25.4
    });
    // "mm mercury" and "torr" behave alike against every other unit.
    const CategoryTable& t = p();
    // Tries every unit, the two mercury units included, at 3.25 in both directions and demands
    // identical doubles, so the two units must give the same rounding and not just close values.
    for (const std::string& u : t.units) {
        SCOPED_TRACE(u);
        EXPECT_EQ(tabletest::convert(t, "mm mercury", u, 3.25), tabletest::convert(t, "torr", u, 3.25));
        EXPECT_EQ(tabletest::convert(t, u, "mm mercury", 3.25), tabletest::convert(t, u, "torr", 3.25));
    }
}

// Speed is stated through cm/h: a knot is 185200 cm/h and a mile/h is 160934.4. So 15 mile/h is 15
// x 160934.4 / (30.48 x 3600) = 22 ft/s.
TEST(TablesHtcToVolume, Speed)
{
    const TableFn s = conversion::speedTable;
    runCases({
        {s, "ft/h", "ft/s", 3600, 1, kExact},
        {s, "mile/s", "mile/h", 1, 3600, kExact},
        {s, "m/s", "km/h", 1, 3.6, kUlps},   // x1e-05 x100 x3600
        {s, "km/h", "m/s", 36, 10, kUlps},   // x0.01 /3600 x100000
        {s, "mile/h", "ft/s", 15, 22, kUlps},
        {s, "ft/s", "mile/h", 22, 15, kUlps},
        {s, "knot", "cm/h", 1, 185200, kExact},
        {s, "cm/h", "knot", 185200, 1, kExact},
        {s, "mile/h", "cm/h", 1, 160934.4, kExact},
        {s, "ft/s", "cm/s", 1, 30.48, kExact},
        {s, "knot", "m/s", 3600, 1852, kUlps},
        {s, "m/s", "knot", 1852, 3600, kUlps},
        {s, "km/s", "km/s", -4.5, -4.5, kExact},
    });
}

TEST(TablesHtcToVolume, SurfaceTension)
{
    const TableFn s = conversion::surfaceTensionTable;
    runCases({
        {s, "poundal/ft", "dyne/cm", 1, 453.515, kExact},
        {s, "poundal/ft", "milliN/m", 1, 453.515, kExact},
        {s, "poundal/ft", "N/m", 1, 0.453515, kExact},
        {s, "N/m", "dyne/cm", 1, 1000, kExact},
        {s, "N/m", "poundal/ft", 1, 2.20499873212573, k15},      // 1000 / 453.515
        {s, "dyne/cm", "poundal/ft", 1, 0.00220499873212573, k15},
        {s, "dyne/cm", "milliN/m", 1, 1, kExact},
        {s, "dyne/cm", "N/m", 1, 0.001, kExact},
        {s, "poundal/ft", "N/m", 2.20499873212573, 1.0000000000000004, kExact},
        {s, "dyne/cm", "poundal/ft", -5, -0.0110249936606286, k15},
        {s, "N/m", "dyne/cm", 1e305, 1e308, kUlps},
        {s, "dyne/cm", "dyne/cm", 72.8, 72.8, kExact},
    });
}

// The cases pin exact doubles, including rounding tails such as 98.60000000000001 for 37 deg C.
// This makes the order of the table's steps matter as well as their constants.
TEST(TablesHtcToVolume, TemperatureReadingsBothWays)
{
    const TableFn t = conversion::temperatureTable;
    runCases({
        {t, "deg C", "deg F", 20, 68, kExact},  // 20 x 1.8 + 32
        {t, "deg F", "deg C", 68, 20, kExact},  // (68 - 32) / 1.8
        {t, "deg C", "deg F", -40, -40, kExact},
        {t, "deg F", "deg C", -40, -40, kExact},
        {t, "deg C", "deg F", 0, 32, kExact},  // zero maps to the offset
        {t, "deg C", "deg K", 0, 273.15, kExact},
        {t, "deg C", "deg R", 0, 491.67, kExact},
        {t, "deg C", "deg R", 100, 671.6700000000001, kExact},
        {t, "deg F", "deg C", 212, 100, kExact},
        {t, "deg F", "deg K", 212, 373.15, kExact},
        {t, "deg F", "deg C", 50, 10, kExact},
        {t, "deg K", "deg C", 0, -273.15, kExact},
        {t, "deg K", "deg F", 0, -459.67, kExact},
        {t, "deg R", "deg K", 0, 0, kExact},
        {t, "deg R", "deg C", 0, -273.15, kExact},
        {t, "deg R", "deg F", 0, -459.67, kExact},
        {t, "deg C", "deg F", -273.15, -459.66999999999996, kExact},
        {t, "deg C", "deg F", 37, 98.60000000000001, kExact},
        {t, "deg F", "deg C", 98.6, 36.99999999999999, kExact},
        {t, "deg K", "deg F", 273.15, 31.999999999999943, kExact},  // through deg R
        {t, "deg K", "deg F", 373.15, 211.99999999999994, kExact},
        {t, "deg F", "deg C", 100, 37.7777777777778, k15},
        {t, "deg F", "deg K", 0, 255.372222222222, k15},
        {t, "deg R", "deg K", 1, 0.555555555555556, k15},
        {t, "deg R", "deg C", 1, -272.594444444444, k15},
        {t, "deg K", "deg R", 1, 1.8, kExact},
        {t, "deg C", "deg K", -300, -26.85, k15},  // shown as -26.85
        {t, "deg C", "deg F", 10, 50, kExact},
        {t, "deg K", "deg C", 1e308, 1e308, kExact},
        {t, "deg C", "deg C", 21.5, 21.5, kExact},
    });
    // The cell strings read as steps applied left to right: 68 deg F gives 68 - 32 = 36, then 36 /
    // 1.8 = 20, which matches the case above.
    EXPECT_EQ(tabletest::cell(t(), "deg F", "deg C"), "-32 /1.8");
    EXPECT_EQ(tabletest::cell(t(), "deg F", "deg K"), "-32 /1.8 +273.15");
    // Rankine to Celsius divides first: 491.67 / 1.8 = 273.15, and subtracting 273.15 then gives
    // 0.
    EXPECT_EQ(tabletest::cell(t(), "deg R", "deg C"), "/1.8 -273.15");
}

// The imperial factor 1.48813 x 4.186 / 3.6 gives 1.7303644944444443 W/(m.K) per Btu/(h.ft.F).
// Converting that value back lands one ULP below 1, which std::nextafter(1.0, 0.0) pins exactly.
TEST(TablesHtcToVolume, ThermalConductivity)
{
    const TableFn k = conversion::thermalConductivityTable;
    runCases({
        {k, "W/(m.K)", "Btu/(h.ft.F)", 1, 0.5779129213588394, kExact},
        {k, "Btu/(h.ft.F)", "W/(m.K)", 1, 1.7303644944444443, kExact},
        {k, "Btu/(h.ft.F)", "W/(m.K)", 0.5779129213588394, 1, kExact},
        {k, "W/(m.K)", "Btu/(h.ft.F)", 1.7303644944444443, std::nextafter(1.0, 0.0), kExact},
        {k, "cal/(h.cm.C)", "cal/(h.m.C)", 1, 100.00000000000001, kExact},
        {k, "cal/(h.m.C)", "cal/(h.cm.C)", 1, 0.01, kExact},
        {k, "cal/(s.cm.C)", "cal/(h.m.C)", 1, 360000.00000000006, kExact},
        {k, "cal/(s.m.C)", "cal/(h.m.C)", 1, 3600.0000000000005, kExact},
        {k, "cal/(s.cm.C)", "W/(m.K)", 1, 418.59999999999997, kExact},
        {k, "Btu/(s.ft.F)", "W/(m.K)", 1, 6229.312179999999, kExact},
        {k, "kcal/(h.m.C)", "kJ/(h.m.C)", 1, 4.186, kExact},
        {k, "W/(m.K)", "kW/(m.K)", 1, 0.001, kExact},
        {k, "Btu/(s.ft.F)", "cal/(h.m.C)", 1, 5357268, kExact},
        {k, "kW/(m.K)", "Btu/(h.ft.F)", 1, 577.9129213588394, kExact},
        {k, "W/(m.K)", "kJ/(h.m.C)", -2, -7.2, kExact},
        {k, "kW/(m.K)", "kW/(m.K)", 2.5, 2.5, kExact},
    });
}

// Calendar units rest on a 365.25-day year: a month is a twelfth of that, 30.4375 days, and a leap
// year is four years, 1461 days. A millennium is 31557600000000 milliseconds, a whole number small
// enough to be held exactly in a double.
TEST(TablesHtcToVolume, Time)
{
    const TableFn t = conversion::timeTable;
    runCases({
        {t, "day", "hour", 2, 48, kExact},
        {t, "century", "day", 1, 36525, kExact},
        {t, "decade", "day", 1, 3652.5, kExact},
        {t, "millennium", "day", 1, 365250, kExact},
        {t, "year", "day", 1, 365.25, kExact},
        {t, "year", "hour", 1, 8766, kExact},
        {t, "year", "second", 1, 31557600, kExact},
        {t, "leap year", "day", 1, 1461, kExact},
        {t, "leap year", "year", 1, 4, kExact},
        {t, "leap year", "month", 1, 48, kExact},
        {t, "year", "leap year", 1, 0.25, kExact},
        {t, "month", "day", 1, 30.4375, kExact},
        {t, "month", "hour", 1, 730.5, kExact},
        {t, "month", "second", 1, 2629800, kExact},
        {t, "fortnight", "day", 1, 14, kExact},
        {t, "fortnight", "hour", 1, 336, kExact},
        {t, "fortnight", "minute", 1, 20160, kExact},
        {t, "fortnight", "second", 1, 1209600, kExact},
        {t, "fortnight", "millisecond", 1, 1209600000, kExact},
        {t, "second", "fortnight", 1209600, 1, kUlps},
        {t, "week", "fortnight", 1, 0.5, kExact},
        {t, "week", "second", 1, 604800, kExact},
        {t, "day", "week", 1, 1.0 / 7, kExact},
        {t, "millisecond", "second", 1, 0.001, kExact},
        {t, "millennium", "millisecond", 1, 31557600000000, kExact},
        {t, "minute", "second", 2, 120, kExact},
        {t, "second", "minute", 120, 2, kExact},
        {t, "hour", "hour", 2.5, 2.5, kExact},
    });
}

// Torque is stated through dyne-cm: a kgf-m is 98066500 and a gmf-cm is 980.665. A poundf-in is
// 16/12 of an ouncef-ft, so 3 poundf-in equal 4 ouncef-ft.
TEST(TablesHtcToVolume, Torque)
{
    const TableFn q = conversion::torqueTable;
    runCases({
        {q, "kgf-m", "Newton-m", 1, 9.80665, kExact},
        {q, "kgf-m", "dyne-cm", 1, 98066500, kExact},
        {q, "kgf-m", "gmf-cm", 1, 100000, kExact},
        {q, "gmf-cm", "kgf-m", 1, 9.999999999999999e-06, kExact},  // /98066500 x980.665
        {q, "ouncef-ft", "dyne-cm", 1, 847387.9, kExact},
        {q, "ouncef-ft", "Newton-m", 1, 0.08473879, kUlps},
        {q, "poundf-ft", "dyne-cm", 1, 13558206.4, kUlps},
        {q, "poundf-ft", "Newton-m", 1, 1.35582064, kUlps},
        {q, "poundf-ft", "ouncef-ft", 1, 16, kExact},
        {q, "poundf-ft", "poundf-in", 1, 12, kExact},
        {q, "Newton-m", "poundf-ft", 1, 0.737560685018042, k15},
        {q, "Newton-m", "poundf-in", 1, 8.8507282202165, k15},
        {q, "kgf-m", "poundf-ft", 1, 7.23299949173218, k15},
        {q, "poundf-in", "ouncef-ft", 3, 4, kExact},
        {q, "ouncef-ft", "poundf-in", 4, 3, kExact},
        {q, "poundf-in", "poundf-ft", 12, 1, kExact},
        {q, "dyne-cm", "megaNewton-m", 1, 1e-13, kExact},
        {q, "megaNewton-m", "milliNewton-m", 1, 1000000000, kExact},
        {q, "poundf-ft", "poundf-in", -2, -24, kExact},
        {q, "gmf-cm", "Newton-m", 5, 0.0004903325, kUlps},
        {q, "dyne-cm", "megaNewton-m", 1e300, 1e287, kUlps},
        {q, "Newton-m", "Newton-m", 12.5, 12.5, kExact},
    });
}

// Viscosity is stated through centiPoise: a lb/(ft.h) is 1/2.42 of one and a kg/(m.h) is 1/3.6. So
// lb/(ft.h) to kg/(m.h) is 3.6 / 2.42, about 1.4876.
TEST(TablesHtcToVolume, Viscosity)
{
    const TableFn v = conversion::viscosityTable;
    runCases({
        {v, "centiPoise", "lb/(ft.h)", 1, 2.42, kExact},
        {v, "centiPoise", "lb/(ft.s)", 1, 0.000672222222222222, k15},
        {v, "lb/(ft.s)", "centiPoise", 1, 1487.60330578512, k15},
        {v, "lb/(ft.s)", "kg/(m.h)", 1, 5355.37190082645, k15},
        {v, "Pascle.s", "lb/(ft.h)", 1, 2420, kExact},
        {v, "Poise", "lb/(ft.h)", 1, 242, kExact},
        {v, "Poise", "kg/(m.h)", 1, 360, kExact},
        {v, "kg/(m.h)", "centiPoise", 1, 0.277777777777778, k15},
        {v, "kg/(m.h)", "lb/(ft.s)", 1, 0.000186728395061728, k15},
        {v, "lb/(ft.h)", "kg/(m.h)", 1, 1.48760330578512, k15},
        {v, "kg/(m.h)", "lb/(ft.h)", 1, 0.672222222222222, k15},
        {v, "lb/(ft.h)", "centiPoise", 2.42, 1, kExact},
        {v, "Poise", "Pascle.s", 3, 0.3, kUlps},
        {v, "gm/(cm.s)", "Pascle.s", 3, 0.3, kUlps},
        {v, "centiPoise", "Poise", -5, -0.05, kExact},
        {v, "Pascle.s", "Newton.s/m^2", 7, 7, kExact},
        {v, "Pascle.s", "kg/(m.h)", 1e304, 3.6e307, kUlps},
        {v, "Poise", "Poise", 12.5, 12.5, kExact},
    });
}

// Volume constants are rounded separately, so several round trips do not return the starting
// value, and the expected doubles record what the table gives. For example, 3785.4 cm^3 gives
// 3785.4 / 3785 gallon(US), about 1.0001057.
TEST(TablesHtcToVolume, Volume)
{
    const TableFn v = conversion::volumeTable;
    runCases({
        {v, "litre", "litre", 2.5, 2.5, kExact},
        {v, "barrel", "gallon(US)", 1, 42, kExact},
        {v, "gallon(US)", "barrel", 42, 1, kExact},
        {v, "barrel", "gallon(US)", -1, -42, kExact},
        {v, "gallon(US)", "cm^3", 1, 3785.4, kExact},
        {v, "cm^3", "gallon(US)", 3785.4, 1.000105680317041, kExact},
        {v, "m^3", "ft^3", 1, 35.314666721488585, kExact},  // / 0.3048^3
        {v, "m^3", "in^3", 1, 61023.744094732276, kExact},
        {v, "m^3", "yd^3", 1, 1.307950619314392, kExact},
        {v, "ft^3", "cm^3", 1, 28316.739986107896, kExact},
        {v, "cm^3", "ft^3", 28316.15, 1, kExact},
        {v, "ft^3", "m^3", 1, 0.028316739986107894, kExact},
        {v, "m^3", "ft^3", 0.028316739986107894, 0.9999962352484496, kExact},
        {v, "barrel", "gallon(E)", 1, 34.974, kExact},
        {v, "gallon(E)", "barrel", 34.974, 1.0000285934864037, kExact},
        {v, "gallon(US)", "gallon(E)", 1, 0.8326904761904762, kExact},
        {v, "gallon(E)", "gallon(US)", 1, 1.200926428959483, kExact},
        {v, "gallon(US)", "drop", 1, 58372.04285714285, kExact},
        {v, "cm^3", "drop", 3785.4, 58370.868, kExact},
        {v, "cup", "tablespoon", 1, 16, kExact},
        {v, "tablespoon", "cup", 16, 1.0000084534426645, kExact},
        {v, "gallon(US)", "cup", 1, 16, kExact},
        {v, "cup", "gallon(US)", 16, 1.0001162483487451, kExact},
        {v, "gallon(US)", "teaspoon", 1, 768, kExact},
        {v, "teaspoon", "cm^3", 1, 4.929, kExact},
        {v, "drop", "cm^3", 1, 0.0648508430609598, kExact},
        {v, "m^3", "microlitre", 1, 1000000000, kExact},
        {v, "ounce(E)", "pint(E)", 1, 0.04999991201226198, kExact},
        {v, "pint(E)", "ounce(E)", 1, 20, kExact},
        {v, "ounce(US)", "pint(US)", 16, 1.0000147936184556, kExact},
        {v, "tablespoon", "pint(US)", 32, 1.0000147936184556, kExact},
        {v, "teaspoon", "pint(US)", 96, 1.0000147936184558, kExact},
        {v, "pint(US)", "ounce(US)", 1, 16, kExact},
        {v, "pint(US)", "tablespoon", 1, 32, kExact},
        {v, "pint(US)", "teaspoon", 1, 96, kExact},
        {v, "ounce(US)", "ounce(E)", 1, 1.0408615774469434, kExact},
        {v, "ounce(E)", "ounce(US)", 1, 0.9607425441265977, kExact},
        {v, "gallon(US)", "in^3", 1, 231.00480000000002, kExact},
        {v, "gallon(E)", "cup", 1, 19.21500656553413, kExact},
        {v, "litre", "ft^3", 1, 0.035314666721488586, kExact},
        {v, "microlitre", "ft^3", 1000000, 0.0353155354806356, kExact},
        {v, "litre", "microlitre", 1, 1000000, kExact},
        {v, "litre", "drop", 1, 15420, kExact},
    });
    // Cubic feet use 0.3048 cubed as a single divisor; litre to yd^3 goes by 0.001 to m^3, then to
    // ft^3, then divides by 27 ft^3 per yd^3.
    EXPECT_EQ(tabletest::cell(v(), "m^3", "ft^3"), "/0.3048^3");
    EXPECT_EQ(tabletest::cell(v(), "litre", "yd^3"), "*0.001 /0.3048^3 /27");
}

// Each cell's factor against the ratio of the sizes of its two units, with the
// sizes stated in one reference unit per category. The consistent tables agree
// to rounding; heat transfer coefficient and volume carry constants rounded on
// their own (up to a few parts in 100000, and 3785 against 3785.4 per gallon).
TEST(TablesHtcToVolume, EveryCellAgreesWithUnitSizes)
{
    // Per-category unit sizes, all in one reference unit; relTol bounds how far got / want may
    // stray from 1 for every pair.
    struct Sizes {
        TableFn table;
        double relTol;
        // Keyed by unit name; it must hold exactly the table's units, which the asserts below
        // enforce.
        std::map<std::string, double> size;
    };
    // 158990 / 5.6147 is about 28316.74; in^3 and yd^3 below follow as a 1728th of that and 27
    // times that.
    const double cuFt = 158990 / 5.6147;  // cm^3 per ft^3 out of the barrel
    // Temperature is left out because its cells carry offsets, which the zero and sign checks
    // below would reject. The two looser tolerances belong to the separately rounded heat transfer
    // coefficient and volume tables.
    const std::vector<Sizes> all{
        {conversion::heatTransferCoefficientTable, 5e-5,
         {{"Btu/(h.ft^2.F)", 5.678263}, {"Btu/(s.ft^2.F)", 5.678263 * 3600}, {"cal/(h.cm^2.C)", 11.63},
          {"cal/(h.m^2.C)", 11.63 / 10000}, {"cal/(s.cm^2.C)", 11.63 * 3600}, {"cal/(s.m^2.C)", 11.63 * 0.36},
          {"kcal/(h.m^2.C)", 1.163}, {"kJ/(h.m^2.C)", 1 / 3.6}, {"kW/(m^2.K)", 1000}, {"W/(m^2.K)", 1}}},
        {conversion::lightTable, 1e-13, {{"flame", 43.055642}, {"ft-candle", 43.055642 / 4}, {"lux", 1}, {"m-candle", 1}}},
        {conversion::massTable, 1e-13,
         {{"carat", 1}, {"grain", 1 / 3.08647}, {"gram", 5}, {"kilogram", 5000}, {"microgram", 1 / 200000.0},
          {"milligram", 0.005}, {"ounce", 141.74746}, {"pound", 141.74746 * 16}, {"stone", 31751.466},
          {"tonne(metric)", 5e6}}},
        {conversion::powerTable, 1e-13,
         {{"Btu/h", 1}, {"Btu/min", 60}, {"cal/min", 60 / 251.996}, {"HP", 2546.699}, {"kcal/h", 1 / 0.251996},
          {"kcal/min", 60 / 0.251996}, {"kW", 3415.179}, {"lb-ft/min", 1 / 12.958}, {"W", 3.415179}}},
        {conversion::pressureTable, 1e-13,
         {{"atmosphere", 1}, {"bar", 1 / 1.01325}, {"inch mercury", 1 / 29.9213}, {"kg/cm^2", 1 / 1.0332},
          {"kg/m^2", 1 / 10332.0}, {"kilopascal", 1 / 101.325}, {"megapascal", 1 / 0.101325},
          {"millibar", 1 / 1013.25}, {"mm mercury", 1 / 760.0}, {"lb/ft^2", 1 / (14.696 * 144)},
          {"lb/in^2", 1 / 14.696}, {"torr", 1 / 760.0}}},
        {conversion::speedTable, 1e-13,
         {{"cm/h", 1}, {"cm/s", 3600}, {"ft/h", 30.48}, {"ft/s", 30.48 * 3600}, {"km/h", 1e5}, {"km/s", 3.6e8},
          {"knot", 185200}, {"m/h", 100}, {"m/s", 360000}, {"mile/h", 160934.4}, {"mile/s", 160934.4 * 3600}}},
        {conversion::surfaceTensionTable, 1e-13,
         {{"dyne/cm", 1}, {"milliN/m", 1}, {"N/m", 1000}, {"poundal/ft", 453.515}}},
        {conversion::thermalConductivityTable, 1e-13,
         {{"Btu/(h.ft.F)", 1.48813 * 4.186 / 3.6}, {"Btu/(s.ft.F)", 1.48813 * 4.186 * 1000},
          {"cal/(h.cm.C)", 4.186 / 36}, {"cal/(h.m.C)", 4.186 / 3600}, {"cal/(s.cm.C)", 418.6},
          {"cal/(s.m.C)", 4.186}, {"kcal/(h.m.C)", 4.186 / 3.6}, {"kJ/(h.m.C)", 1 / 3.6}, {"kW/(m.K)", 1000},
          {"W/(m.K)", 1}}},
        {conversion::timeTable, 1e-13,
         {{"century", 36525}, {"day", 1}, {"decade", 3652.5}, {"fortnight", 14}, {"hour", 1 / 24.0},
          {"leap year", 1461}, {"millennium", 365250}, {"millisecond", 1 / 86400000.0}, {"minute", 1 / 1440.0},
          {"month", 30.4375}, {"second", 1 / 86400.0}, {"week", 7}, {"year", 365.25}}},
        {conversion::torqueTable, 1e-13,
         {{"dyne-cm", 1}, {"gmf-cm", 980.665}, {"kgf-m", 98066500}, {"kiloNewton-m", 1e10},
          {"megaNewton-m", 1e13}, {"milliNewton-m", 1e4}, {"Newton-m", 1e7}, {"ouncef-ft", 847387.9},
          {"poundf-ft", 847387.9 * 16}, {"poundf-in", 847387.9 * 16 / 12}}},
        {conversion::viscosityTable, 1e-13,
         {{"centiPoise", 1}, {"gm/(cm.s)", 100}, {"kg/(m.h)", 1 / 3.6}, {"lb/(ft.h)", 1 / 2.42},
          {"lb/(ft.s)", 3600 / 2.42}, {"milliNewton.s/m^2", 1}, {"milliPascle.s", 1}, {"Newton.s/m^2", 1000},
          {"Pascle.s", 1000}, {"Poise", 100}}},
        {conversion::volumeTable, 5e-4,
         {{"barrel", 158990}, {"cm^3", 1}, {"ft^3", cuFt}, {"in^3", cuFt / 1728}, {"m^3", 1e6},
          {"yd^3", cuFt * 27}, {"cup", 236.59}, {"drop", 1 / 15.42}, {"gallon(E)", 4546},
          {"gallon(US)", 3785.4}, {"litre", 1000}, {"microlitre", 0.001}, {"millilitre", 1},
          {"ounce(E)", 28.413}, {"ounce(US)", 29.574}, {"pint(E)", 568.261}, {"pint(US)", 473.177},
          {"tablespoon", 14.787}, {"teaspoon", 14.787 / 3}}},
    };
    for (const Sizes& s : all) {
        const CategoryTable& t = s.table();
        SCOPED_TRACE(t.name);
        // ASSERT ends the whole test at the first mismatch, so a table whose unit count differs
        // from its map never reaches the pair loop.
        ASSERT_EQ(s.size.size(), t.units.size());
        for (const std::string& a : t.units)
            for (const std::string& b : t.units) {
                SCOPED_TRACE(a + " -> " + b);
                // With equal counts and unique map keys, finding every unit as a key means the two
                // sets of names match; a misspelt key fails here.
                ASSERT_TRUE(s.size.count(a) && s.size.count(b));
                // For flame to ft-candle: 43.055642 / (43.055642 / 4) = 4.
                const double want = s.size.at(a) / s.size.at(b);
                const double got = tabletest::convert(t, a, b, 1.0);
                // Comparing a ratio lets one relTol serve factors ranging from 1e-13 up to 1e13.
                EXPECT_NEAR(got / want, 1.0, s.relTol);
                // Zero stays zero and the sign carries through: no offsets here.
                EXPECT_EQ(tabletest::convert(t, a, b, 0.0), 0.0);
                // A pure chain of multiplications and divisions is odd to the bit, since negation
                // is exact in floating point, so any difference here points to an added term.
                EXPECT_EQ(tabletest::convert(t, a, b, -2.0), -tabletest::convert(t, a, b, 2.0));
            }
    }
}

// Temperature cells are readings with offsets: check all sixteen against the
// scale definitions, going through Celsius.
TEST(TablesHtcToVolume, TemperatureEveryPairMatchesScales)
{
    // The formulas follow the scale definitions without using the table, so each cell is checked
    // against an independent route. Any unit not matched falls through and is taken as deg C.
    const auto toC = [](const std::string& u, double v) {
        if (u == "deg F") return (v - 32) / 1.8;
        if (u == "deg K") return v - 273.15;
        if (u == "deg R") return v / 1.8 - 273.15;
        return v;
    };
    const auto fromC = [](const std::string& u, double c) {
        if (u == "deg F") return c * 1.8 + 32;
        if (u == "deg K") return c + 273.15;
        // Rankine is Kelvin times 1.8: 0 deg C gives 273.15 x 1.8 = 491.67.
        if (u == "deg R") return (c + 273.15) * 1.8;
        return c;
    };
    const CategoryTable& t = conversion::temperatureTable();
    // Covers all sixteen ordered pairs, the identities included. Each reading is taken in the
    // source unit, so -459.67 stands for different temperatures on different scales, some of them
    // below absolute zero.
    for (const std::string& a : t.units)
        for (const std::string& b : t.units)
            for (double x : {-459.67, -40.0, 0.0, 37.0, 100.0, 1000.0}) {
                SCOPED_TRACE(a + " -> " + b + " at " + std::to_string(x));
                // An absolute bound of 1e-9 leaves room for the rounding of a few steps on
                // readings up to about 1800 in magnitude, while a wrong constant or offset of
                // ordinary size still fails.
                EXPECT_NEAR(tabletest::convert(t, a, b, x), fromC(b, toC(a, x)), 1e-9);
            }
}

}  // namespace
