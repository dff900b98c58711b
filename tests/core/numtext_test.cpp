/*
 * Covers the conversions between box text and numbers. readNumber accepts only a whole trimmed
 * decimal or exponent number, while leadingNumber takes whatever number starts the text, or 0.
 * formatResult rounds to the pattern's decimals, drops trailing zeros and switches to E notation
 * for very large or tiny results; formatFixed keeps every decimal. fullText prints up to 15
 * significant digits, and singleText prints 7.
 */
#include <gtest/gtest.h>

#include "shell/core/numtext.h"

using shell::formatFixed;
using shell::formatResult;
using shell::fullText;

TEST(NumText, ReadsBoxes)
{
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"12", true, 12},       {" -3.5 ", true, -3.5}, {"+2", true, 2},        {"1.5E3", true, 1500},
        {"2e-4", true, 2e-4},   {".5", true, 0.5},      {"5.", true, 5},        {"", false, 0},
        {"   ", false, 0},      {"-", false, 0},        {".", false, 0},        {"1e", false, 0},
        {"1.2.3", false, 0},    {"12abc", false, 0},    {"1,5", false, 0},      {"1e400", false, 0},
        {"1 2", false, 0},      {"\x01\xff", false, 0},
    };
    for (const auto& c : cases) {
        const auto v = shell::readNumber(c.text);
        EXPECT_EQ(v.has_value(), c.ok) << '"' << c.text << '"';
        // A value is compared only when parsing was expected to succeed and did, so a wrong
        // failure is reported once.
        if (v && c.ok) {
            EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
        }
    }
}

TEST(NumText, LeadingNumber)
{
    EXPECT_EQ(shell::leadingNumber("12abc"), 12);
    EXPECT_EQ(shell::leadingNumber(""), 0);
    EXPECT_EQ(shell::leadingNumber("abc"), 0);
    EXPECT_EQ(shell::leadingNumber("  -2.50xyz"), -2.5);
    // An exponent mark with no digits after it is not part of the number, so "1e" reads as 1.
    EXPECT_EQ(shell::leadingNumber("1e"), 1);
    EXPECT_EQ(shell::leadingNumber("3.5E+2kg"), 350);
}

TEST(NumText, FormatResultExamples)
{
    struct Case {
        double x;
        const char* pattern;
        const char* shown;
    } cases[] = {
        {2.5, "0.00", "2.5"},      {0.99, "0.0", "1"},         {-0.16, "0.0", "-0.2"},
        {0.0004, "0.000", "0"},    {-0.004, "0.00", "0"},      {1e15, "0", "1E+15"},
        {12.0, "0.00", "12"},      {0.5, "0.00", "0.5"},       {3, "0.0", "3"},
        {4.42, "0.0000", "4.42"},  {60, "0.0", "60"},          {4387.01, "0.0", "4387"},
        {4999.2592, "0.0", "4999.3"}, {2.675, "0.00", "2.68"}, {-2.5, "0", "-3"},
        {0.125, "0.00", "0.13"},   {999.9996, "0.000", "1000"}, {123456.78949, "0.0000", "123456.7895"},
        {1.23456789e20, "0.00", "1.23456789E+20"}, {0.00012345, "0.00000", "0.00012"},
        {0.0000123, "0.00000", "1E-05"}, {0, "0.000", "0"},
    };
    // 2.675 shows "2.68" and -1.005 rounds to "-1.01" in formatFixed, although both doubles lie
    // just short of the half. Tiny results switch to E form: 0.0000123 rounds to 0.00001 and shows
    // "1E-05".
    for (const auto& c : cases) EXPECT_EQ(formatResult(c.x, c.pattern), c.shown) << c.x << ' ' << c.pattern;
}

TEST(NumText, FormatFixedKeepsDecimals)
{
    EXPECT_EQ(formatFixed(12.0, "0.00"), "12.00");
    EXPECT_EQ(formatFixed(2.5, "0.00"), "2.50");
    EXPECT_EQ(formatFixed(0.99, "0.0"), "1.0");
    EXPECT_EQ(formatFixed(-0.004, "0.00"), "0.00");
    EXPECT_EQ(formatFixed(-1.005, "0.00"), "-1.01");
    EXPECT_EQ(formatFixed(0.0004, "0.000"), "0.000");
    EXPECT_EQ(formatFixed(0.0005, "0.000"), "0.001");
    // Rounding can carry into a new digit: 99.95 becomes "100.0".
    EXPECT_EQ(formatFixed(99.95, "0.0"), "100.0");
    EXPECT_EQ(formatFixed(7.0, "0"), "7");
    EXPECT_EQ(formatFixed(0.05, "0.0"), "0.1");
}

TEST(NumText, FullText)
{
    struct Case {
        double x;
        const char* text;
    } cases[] = {
        {1e15, "1E+15"},
        {1.71e-5, "1.71E-05"},
        {1.0 / 360 / 60, "4.62962962962963E-05"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {123456789012345.0, "123456789012345"},
        {1.23456789012346e17, "1.23456789012346E+17"},
        {0.1 + 0.2, "0.3"},
        {-2.164e-6, "-2.164E-06"},
        {0.01 / 0.3048, "0.0328083989501312"},
        {1 / 9.806806, "0.101969999202595"},
        {-120, "-120"},
        {0, "0"},
        {-0.0, "0"},
        {1e100, "1E+100"},
        {999999999999999.9, "1E+15"},
        {0.5, "0.5"},
    };
    // At 15 significant digits 0.1 + 0.2 prints "0.3" and 999999999999999.9 rounds up to "1E+15".
    // 0.0001 stays plain, while 0.00001 switches to E form, as do large values such as 1e15.
    for (const auto& c : cases) EXPECT_EQ(fullText(c.x), c.text) << c.x;
}

TEST(NumText, FormatResultOfText)
{
    EXPECT_EQ(shell::formatResultText("12abc", "0.000"), "12");
    EXPECT_EQ(shell::formatResultText("", "0.000"), "0");
    EXPECT_EQ(shell::formatResultText("2.5", "0.000"), "2.5");
    EXPECT_EQ(shell::formatResultText("0.12345", "0.000"), "0.123");
    EXPECT_EQ(shell::formatResultText("0.0004", "0.000"), "0");
    EXPECT_EQ(shell::formatResultText("N/A", "0.0"), "0");
}

TEST(NumText, SingleText)
{
    // Seven significant digits: 14227.4140625 prints "14227.41" and 12345678 prints
    // "1.234568E+07". Failed values and values beyond single precision print "0".
    EXPECT_EQ(shell::singleText(14227.4140625), "14227.41");
    EXPECT_EQ(shell::singleText(0.1), "0.1");
    EXPECT_EQ(shell::singleText(8500), "8500");
    EXPECT_EQ(shell::singleText(12345678), "1.234568E+07");
    EXPECT_EQ(shell::singleText(0.00001234567), "1.234567E-05");
    EXPECT_EQ(shell::singleText(shell::Num::failed()), "0");
    EXPECT_EQ(shell::singleText(1e39), "0");  // beyond single precision
}
