// Reading typed values and writing results in the user's separators.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "conversion/number_text.h"

namespace {

using conversion::formatGeneral;
using conversion::NumberLocale;
using conversion::readNumber;

// Checks two functions: readNumber, which reads exactly one number from text using a NumberLocale,
// and formatGeneral, which writes a double with up to fifteen significant digits in plain or E
// notation. Judging by the tests, a NumberLocale is built as {decimal separator, grouping
// separator}, so kFullStop groups with commas and kComma is the reverse. Reads are compared with
// EXPECT_EQ, so they must match exactly. The final test feeds formatGeneral output back into
// readNumber in both locales.
const NumberLocale kFullStop{".", ","};
const NumberLocale kComma{",", "."};

struct ReadCase {
    const char* text;
    double value;
};

// Grouping separators before the decimal separator are dropped wherever they stand, so "1,5" reads
// as 15, ",5" as 5 and "1,2.5" as 12.5. Surrounding spaces, leading zeros, an explicit sign, a
// missing digit on one side of the point and either exponent letter are all accepted.
TEST(ReadNumber, AcceptsOneNumberInFullStopLocale)
{
    const ReadCase cases[] = {
        {" 2.50 ", 2.5},   {"007", 7},         {"1e3", 1000},     {"1E+3", 1000},  {"1e-3", 0.001},
        {"-0.5", -0.5},    {"+4", 4},          {".5", 0.5},       {"5.", 5},       {"-.25", -0.25},
        {"1,500", 1500},   {"1,5", 15},        {"1,2.5", 12.5},   {",5", 5},       {"12,345,678.9", 12345678.9},
        {"0", 0},          {"  -3  ", -3},     {"2.5E2", 250},    {"1E15", 1e15},  {"0.0001", 0.0001},
        {"1.7976931348623157e308", 1.7976931348623157e308},
    };
    for (const auto& c : cases) {
        const auto v = readNumber(c.text, kFullStop);
        ASSERT_TRUE(v.has_value()) << '"' << c.text << '"';
        // An exact comparison, so the reader must round each text to the same double the compiler
        // makes of the literal, including 12345678.9 and the largest finite double.
        EXPECT_EQ(*v, c.value) << '"' << c.text << '"';
    }
}

TEST(ReadNumber, RejectsWhatIsNotOneNumber)
{
    // Rejected are an empty or bare sign or separator, an incomplete exponent or one with a
    // fraction, a second decimal separator, inner spaces, trailing or leading junk, hex, a
    // grouping separator after the decimal one ("1.5,0"), and overflow in either sign ("1E309").
    const char* bad[] = {"",    " ",    "-",     "+",      ".",     ",",    "1e",    "1e+",  "e5",    "1.2.3",
                         "abc", "1a",   "1 2",   "--1",    "1e3.5", "1E309", "-1e309", "1,2.3.4", "- 5", "0x10",
                         "1e5e", "5-",  "(5)",   "1.5,0"};
    for (const char* text : bad)
        EXPECT_FALSE(readNumber(text, kFullStop).has_value()) << '"' << text << '"';
    // A one followed by four hundred zeros is beyond the range of a double.
    EXPECT_FALSE(readNumber("1" + std::string(400, '0'), kFullStop).has_value());
}

// Too small a value reads as zero or a subnormal and still succeeds, unlike overflow. The last
// case has about four hundred zeros between the point and the 1.
TEST(ReadNumber, UnderflowIsNoError)
{
    const auto tiny = readNumber("1e-400", kFullStop);
    ASSERT_TRUE(tiny.has_value());
    EXPECT_EQ(*tiny, 0);
    const auto subnormal = readNumber("1e-310", kFullStop);
    ASSERT_TRUE(subnormal.has_value());
    EXPECT_EQ(*subnormal, 1e-310);
    const auto leadingZeros = readNumber("0.000" + std::string(400, '0') + "1", kFullStop);
    ASSERT_TRUE(leadingZeros.has_value());
    EXPECT_EQ(*leadingZeros, 0);
}

// The roles swap here: "2.5" is 25 because the full stop now groups, and "1,2.3" fails because a
// grouping separator follows the decimal one.
TEST(ReadNumber, CommaLocale)
{
    const ReadCase cases[] = {
        {"2,5", 2.5}, {"1.500", 1500}, {"1.500,25", 1500.25}, {"2.5", 25}, {" -0,5 ", -0.5}, {"1,5e2", 150},
    };
    for (const auto& c : cases) {
        const auto v = readNumber(c.text, kComma);
        ASSERT_TRUE(v.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(*v, c.value) << '"' << c.text << '"';
    }
    for (const char* text : {"2,5,1", "1,2.3", ",", "1,e"})
        EXPECT_FALSE(readNumber(text, kComma).has_value()) << '"' << text << '"';
}

// A grouping separator may be several bytes long. An empty grouping string means no grouping at
// all, so "1,5" has a stray character and fails.
TEST(ReadNumber, MultiByteGroupingAndNoGrouping)
{
    const NumberLocale french{",", "\u202f"};
    const auto v = readNumber("1\u202f500,5", french);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(*v, 1500.5);
    const NumberLocale none{".", ""};
    EXPECT_FALSE(readNumber("1,5", none).has_value());
    EXPECT_EQ(readNumber("1.5", none), 1.5);
}

struct FormatCase {
    double value;
    const char* text;
};

// Plain notation is used from 0.0001 up to fifteen integer digits; outside that range the result
// is E notation with a sign and at least two exponent digits. Trailing zeros are dropped and -0
// prints as "0". 999999999999999.9 rounds at fifteen digits to 1E+15, and the smallest subnormal
// prints its stored value, not "5E-324".
TEST(FormatGeneral, FifteenDigitsPlainOrExponent)
{
    const FormatCase cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1e15, "1E+15"},
        {1.0 / 360 / 60, "4.62962962962963E-05"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {3155760000000.0, "3155760000000"},
        {1e-13, "1E-13"},
        {-273.15, "-273.15"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.9, "1E+15"},
        {0.01 / 0.3048, "0.0328083989501312"},
        {-2.164e-06, "-2.164E-06"},
        {1e300, "1E+300"},
        {-120, "-120"},
        {1 / 9.806806, "0.101969999202595"},
        {1.208926e24, "1.208926E+24"},
        {5e-324, "4.94065645841247E-324"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatGeneral(c.value, kFullStop), c.text) << c.value;
}

// Only the decimal separator changes. No grouping is inserted even in 1234567,25, and 2E+20 has no
// fraction, so it shows no separator.
TEST(FormatGeneral, WritesTheLocaleDecimalSeparatorWithoutGrouping)
{
    EXPECT_EQ(formatGeneral(2.7, kComma), "2,7");
    EXPECT_EQ(formatGeneral(1.5e20, kComma), "1,5E+20");
    EXPECT_EQ(formatGeneral(2e20, kComma), "2E+20");
    EXPECT_EQ(formatGeneral(1234567.25, kComma), "1234567,25");
    EXPECT_EQ(formatGeneral(1234567.25, kFullStop), "1234567.25");
}

// Both calls rely on the default locale argument; infinity and NaN each come out as "0".
TEST(FormatGeneral, NeverShowsNanOrInfinity)
{
    EXPECT_EQ(formatGeneral(std::numeric_limits<double>::infinity()), "0");
    EXPECT_EQ(formatGeneral(std::nan("")), "0");
}

// Each value must come back as the identical double. 4.62962962962963E-05 already has exactly
// fifteen digits, so nothing is lost in the text, and 1e15 travels as "1E+15".
TEST(ReadAndFormat, RoundTripInBothLocales)
{
    for (const auto& loc : {kFullStop, kComma}) {
        for (double v : {2.5, -0.001234, 1e15, 4.62962962962963E-05, 123456.789}) {
            const auto back = readNumber(formatGeneral(v, loc), loc);
            ASSERT_TRUE(back.has_value());
            EXPECT_EQ(*back, v);
        }
    }
}

}  // namespace
