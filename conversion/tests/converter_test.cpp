// The converter window model: start state, category, list and Help handlers,
// and the Change handlers with the conversion rule.
#include <gtest/gtest.h>

#include <string>

#include "conversion/box_table.h"
#include "conversion/converter.h"
#include "conversion/tables/all.h"

namespace {

using conversion::categories;
using conversion::ConverterForm;
using conversion::NumberLocale;

// This is a linear search by caption; on a miss it records a non-fatal failure and returns 0, so
// the test goes on with the first category instead of stopping.
std::size_t categoryIndex(const std::string& caption)
{
    for (std::size_t i = 0; i < categories().size(); ++i)
        if (categories()[i].caption == caption)
            return i;
    ADD_FAILURE() << "no category " << caption;
    return 0;
}

// Category click, then the two units picked in the lists.
void choose(ConverterForm& f, const std::string& category, const std::string& in, const std::string& out)
{
    // The ASSERTs below only leave this void helper, not the calling test, which then goes on with
    // whatever units were picked.
    f.clickCategory(categoryIndex(category));
    ASSERT_TRUE(f.selectListItem("List1", in)) << in;
    ASSERT_TRUE(f.selectListItem("List2", out)) << out;
}

// A table with an empty unit list counts as not yet filled; tests that need it skip instead of
// failing.
bool tableFilled(const conversion::CategoryTable& t) { return !t.units.empty(); }

// Unlike kInputBoxes, this list also holds the output box Text2, which has no table of its own.
const char* kAllBoxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"};

TEST(ConverterStart, OpensEmptyWithNoCategory)
{
    ConverterForm f;
    for (const auto& c : f.controls()) {
        if (c.def->kind == conversion::ControlKind::Option) {
            EXPECT_FALSE(c.checked) << c.def->name;
        }
    }
    EXPECT_TRUE(f.control("List1")->items.empty());
    EXPECT_TRUE(f.control("List2")->items.empty());
    EXPECT_EQ(f.text("Label3"), "");
    EXPECT_EQ(f.text("Label4"), "");
    for (const char* box : kAllBoxes) {
        EXPECT_EQ(f.text(box), "") << box;
        EXPECT_TRUE(f.control(box)->visible) << box;
    }
    // The captions are compared letter for letter, as the window shows them.
    EXPECT_EQ(f.text("Frame1"), "Sub Gropus");
    EXPECT_EQ(f.text("Frame2"), "Input");
    EXPECT_EQ(f.text("Frame3"), "Output");
    EXPECT_EQ(f.text("Command1"), "Help");
    EXPECT_EQ(f.text("Label1"), "Input Value");
    EXPECT_EQ(f.text("Label2"), "Output Value");
    EXPECT_EQ(f.text("Label5"), "Procedure");
    // Help has not been clicked yet, so no about box exists.
    EXPECT_FALSE(f.aboutCreated());
}

TEST(ConverterStart, TypingBeforeBothUnitsAreChosenWritesNothing)
{
    ConverterForm f;
    f.editText("Text1", "5");
    EXPECT_EQ(f.text("Text2"), "");
    f.clickCategory(categoryIndex("Acceleration"));
    f.editText("Text1", "6");
    EXPECT_EQ(f.text("Text2"), "");
    f.selectListItem("List1", "cm/s^2");
    f.editText("Text1", "7");
    EXPECT_EQ(f.text("Text2"), "");
    f.selectListItem("List2", "m/s^2");
    EXPECT_EQ(f.text("Text2"), "");  // a unit click converts nothing
    // With cm/s^2 and m/s^2 chosen, only a change of Text1's text converts: 700 / 100 = 7.
    f.editText("Text1", "700");
    EXPECT_EQ(f.text("Text2"), "7");
}

TEST(CategoryClick, FillsBothListsAndShowsItsBox)
{
    ConverterForm f;
    for (std::size_t i = 0; i < categories().size(); ++i) {
        const auto& cat = categories()[i];
        // Each click must fill both lists with the category's units in order, clear both
        // selections to -1, show only this category's input box (Text2 stays visible) and check
        // only the option named by cat.option.
        f.clickCategory(i);
        EXPECT_EQ(f.control("List1")->items, cat.units) << cat.caption;
        EXPECT_EQ(f.control("List2")->items, cat.units) << cat.caption;
        EXPECT_EQ(f.control("List1")->selected, -1);
        EXPECT_EQ(f.control("List2")->selected, -1);
        for (const char* box : conversion::kInputBoxes)
            EXPECT_EQ(f.control(box)->visible, cat.box == box) << cat.caption << ' ' << box;
        EXPECT_TRUE(f.control("Text2")->visible);
        for (const auto& c : f.controls()) {
            if (c.def->kind == conversion::ControlKind::Option) {
                EXPECT_EQ(c.checked, c.def->name == cat.option) << c.def->name;
            }
        }
    }
}

TEST(CategoryClick, KeepsCaptionsBoxTextsAndResult)
{
    ConverterForm f;
    choose(f, "Angle", "degree", "minute");
    f.editText("Text1", "-2");
    ASSERT_EQ(f.text("Text2"), "-120");
    // A category click clears the list selection but not Label3 and Label4, which hold the unit
    // names the conversion reads, nor the last result.
    f.clickCategory(categoryIndex("Angle"));  // the same category again
    EXPECT_EQ(f.control("List1")->selected, -1);
    EXPECT_EQ(f.text("Label3"), "degree");
    EXPECT_EQ(f.text("Label4"), "minute");
    EXPECT_EQ(f.text("Text2"), "-120");
    f.clickCategory(categoryIndex("Mass"));
    EXPECT_EQ(f.text("Label3"), "degree");
    EXPECT_EQ(f.text("Label4"), "minute");
    EXPECT_EQ(f.text("Text2"), "-120");
    EXPECT_EQ(f.text("Text1"), "-2");
    // Mass edits another box, so Text1 is hidden while keeping its -2.
    EXPECT_FALSE(f.control("Text1")->visible);
    // Angle units mean nothing to the Mass box: nothing is written.
    f.editText("Text5", "3");
    EXPECT_EQ(f.text("Text2"), "-120");
    // Back to Angle: the hidden box kept its text, nothing converted again.
    f.clickCategory(categoryIndex("Area"));
    // Hidden boxes keep their text across category switches, and a category click never converts.
    EXPECT_EQ(f.text("Text1"), "-2");
    EXPECT_EQ(f.text("Text5"), "3");
    EXPECT_EQ(f.text("Text2"), "-120");
}

TEST(CategoryClick, OtherCategoryOfTheSameBoxGoesOnWithTheOldUnits)
{
    ConverterForm f;
    choose(f, "Acceleration", "cm/s^2", "m/s^2");
    f.editText("Text1", "150");
    EXPECT_EQ(f.text("Text2"), "1.5");
    f.clickCategory(categoryIndex("Angle"));
    // Angle also edits Text1, so the old labels cm/s^2 and m/s^2 still form a pair in Text1's
    // table: 250 / 100 = 2.5.
    f.editText("Text1", "250");
    EXPECT_EQ(f.text("Text2"), "2.5");
    // A new input unit of Angle with the old Acceleration output: no pair.
    f.selectListItem("List1", "degree");
    // degree with the old m/s^2 is not a pair in the table, so Text2 keeps 2.5.
    f.editText("Text1", "90");
    EXPECT_EQ(f.text("Text2"), "2.5");
    f.selectListItem("List2", "grad");
    EXPECT_EQ(f.text("Text2"), "2.5");
    // Text1 already holds 90, and writing the same text raises no change, so 9 is typed first; 90
    // degree then gives 90 * 400 / 360 = 100 grad.
    f.editText("Text1", "9");
    f.editText("Text1", "90");
    EXPECT_EQ(f.text("Text2"), "100");
}

TEST(ListClick, SetsTheUnitLabelOnly)
{
    ConverterForm f;
    choose(f, "Area", "acre", "ft^2");
    f.editText("Text1", "1");
    EXPECT_EQ(f.text("Text2"), "43560");
    // Choosing the output unit only rewrites Label4; 1 acre stays 43560 (ft^2) until the text
    // changes, then 43560 / 9 = 4840 yard^2.
    f.selectListItem("List2", "yard^2");
    EXPECT_EQ(f.text("Label4"), "yard^2");
    EXPECT_EQ(f.text("Text2"), "43560");
    EXPECT_EQ(f.text("Text1"), "1");
    f.editText("Text1", "1 ");  // any change of the text converts again
    EXPECT_EQ(f.text("Text2"), "4840");
    // An unknown item returns false, and an out-of-range row is ignored; neither touches Label3.
    EXPECT_FALSE(f.selectListItem("List1", "no such unit"));
    EXPECT_EQ(f.text("Label3"), "acre");
    f.selectListRow("List1", 99);
    EXPECT_EQ(f.text("Label3"), "acre");
}

// One case: the category caption, the input and output unit names, the text typed into the box and
// the text expected in Text2.
struct ShownCase {
    const char* category;
    const char* in;
    const char* out;
    const char* typed;
    const char* shown;
};

// Results as the full-stop locale shows them, worked from the cells.
TEST(Conversion, ShowsTheGeneralNumberFormat)
{
    // Results show at most 15 significant digits, switching to exponent form for very small or
    // large values: 1 / 21600 = 4.6296296296296296e-05 shows as 4.62962962962963E-05, and 0.00001
    // as 1E-05 while 0.0001 stays plain.
    const ShownCase cases[] = {
        {"Acceleration", "cm/s^2", "ft/s^2", "1", "0.0328083989501312"},
        {"Acceleration", "cm/s^2", "ft/s^2", "30.48", "1"},
        {"Acceleration", "m/s^2", "ft/s^2", "1", "3.28083989501312"},
        {"Acceleration", "mm/s^2", "ft/s^2", "1000", "3.28084"},
        {"Acceleration", "m/s^2", "free fall (g)", "1", "0.101969999202595"},
        {"Acceleration", "free fall (g)", "m/s^2", "1", "9.806806"},
        {"Acceleration", "cm/s^2", "free fall (g)", "980.6806", "1.00000000782"},
        {"Angle", "minute", "revolution", "1", "4.62962962962963E-05"},
        {"Angle", "degree", "minute", "-2", "-120"},
        {"Angle", "degree", "grad", "90", "100"},
        {"Angle", "grad", "degree", "100", "90"},
        {"Angle", "degree", "radian", "180", "3.141594"},
        {"Angle", "grad", "radian", "400", "6.2831852"},
        {"Angle", "second", "revolution", "1296000", "0.9999936"},
        {"Angle", "degree", "revolution", "-90", "-0.25"},
        {"Angle", "minute", "second", "2", "120"},
        {"Area", "m^2", "m^2", "1E15", "1E+15"},
        {"Area", "m^2", "m^2", "0.0001", "0.0001"},
        {"Area", "m^2", "m^2", "0.00001", "1E-05"},
        {"Area", "km^2", "hectare", "1", "100.0001625"},
        {"Area", "hectare", "m^2", "1", "9999.98375"},
        {"Area", "m^2", "hectare", "10000", "1"},
        {"Area", "square", "acre", "435.6", "1.0001376"},
        {"Area", "ft^2", "yard^2", "9", "1"},
        {"Area", "ft^2", "yard^2", "1", "0.111111111111111"},
        {"Area", "perch", "yard^2", "2", "60.5"},
        {"Area", "mile^2", "acre", "1", "640"},
        {"Area", "mile^2", "mm^2", "1", "2589990000000"},
        {"Area", "km^2", "mm^2", "1000", "1E+15"},
        {"Computer", "byte", "nibble", "1", "2"},
        {"Computer", "bit", "byte", "16", "2"},
        {"Computer", "kilobyte", "byte", "3", "3072"},
        {"Computer", "gigabyte", "bit", "1", "8589934592"},
        {"Computer", "yottabyte", "byte", "1", "1.208926E+24"},
        {"Computer", "exabyte", "bit", "1", "9.22337E+18"},
        {"Computer", "kilobyte", "megabyte", "1", "0.000976562"},
        {"Computer", "megabyte", "kilobyte", "0.000976562", "0.999999488"},
        {"Computer", "byte", "megabyte", "1", "9.53672E-07"},
        {"Computer", "bit", "bit", "-5", "-5"},
    };
    for (const auto& c : cases) {
        // A fresh form for each case keeps labels and texts from leaking between cases, and typing
        // into its empty Text1 always counts as a change.
        ConverterForm f;
        choose(f, c.category, c.in, c.out);
        f.editText("Text1", c.typed);
        EXPECT_EQ(f.text("Text2"), c.shown) << c.typed << ' ' << c.in << " -> " << c.out;
    }
}

TEST(Conversion, SameUnitShowsTheNumberNotTheTypedText)
{
    // Text2 shows the number as read and written again, so leading zeros, the exponent, spaces,
    // trailing zeros and the grouping comma vanish, and -0 shows as 0.
    const ShownCase cases[] = {
        {"Angle", "degree", "degree", "007", "7"},
        {"Angle", "degree", "degree", "1e3", "1000"},
        {"Angle", "degree", "degree", " 2.50 ", "2.5"},
        {"Angle", "degree", "degree", "-0.5", "-0.5"},
        {"Angle", "degree", "degree", "1,500", "1500"},
        {"Angle", "degree", "degree", "0", "0"},
        {"Angle", "degree", "degree", "-0", "0"},
    };
    for (const auto& c : cases) {
        ConverterForm f;
        choose(f, c.category, c.in, c.out);
        f.editText("Text1", c.typed);
        EXPECT_EQ(f.text("Text2"), c.shown) << '"' << c.typed << '"';
    }
}

TEST(Conversion, UnreadableTextOrOverflowShowsZero)
{
    // Each run first shows 2 revolution = 2592000 second, so a later 0 proves the text was
    // rewritten; 1E309 fails on reading, while 1E303 * 1296000 goes past the double range.
    for (const char* typed : {"", "-", ".", "1e", "abc", "1.2.3", "1E309", "1E303"}) {
        ConverterForm f;
        choose(f, "Angle", "revolution", "second");
        f.editText("Text1", "2");
        ASSERT_EQ(f.text("Text2"), "2592000");
        f.editText("Text1", typed);
        EXPECT_EQ(f.text("Text2"), "0") << '"' << typed << '"';
    }
    // Just below the overflow of revolution to second.
    ConverterForm f;
    choose(f, "Angle", "revolution", "second");
    f.editText("Text1", "1E302");
    // 1E302 * 1296000 = 1.296E+308 still fits within the double range.
    EXPECT_EQ(f.text("Text2"), "1.296E+308");
}

TEST(Conversion, LoneMinusThenDigitConvertsTheNegative)
{
    ConverterForm f;
    choose(f, "Area", "acre", "perch");
    // A lone minus cannot be read and shows 0; -5 acre at 160 perch each gives -800.
    f.editText("Text1", "-");
    EXPECT_EQ(f.text("Text2"), "0");
    f.editText("Text1", "-5");
    EXPECT_EQ(f.text("Text2"), "-800");
}

TEST(Conversion, PairOfDifferentCategoriesWritesNothing)
{
    struct Pair {
        const char* in;
        const char* out;
    };
    for (const Pair p : {Pair{"degree", "acre"}, Pair{"acre", "degree"}, Pair{"bit", "acre"}, Pair{"degree", "m/s^2"},
                         Pair{"Degree", "degree"}, Pair{"degree ", "degree"}, Pair{"bar", "bar"}}) {
        ConverterForm f;
        // The labels are set directly, bypassing the lists; each pair is missing from Text1's
        // table, whether by mixing categories, by case, by a trailing space or by a name the box
        // lacks.
        f.setCaption("Label3", p.in);
        f.setCaption("Label4", p.out);
        f.editText("Text1", "12");
        EXPECT_EQ(f.text("Text2"), "") << p.in << " -> " << p.out;
        // Even empty text writes nothing here: with no pair, the text is not read at all, whereas
        // unreadable text with a known pair shows 0.
        f.editText("Text1", "");
        EXPECT_EQ(f.text("Text2"), "") << p.in << " -> " << p.out;
    }
}

TEST(Conversion, OnlyTheEditedBoxTableCounts)
{
    ConverterForm f;
    f.setCaption("Label3", "minute");
    f.setCaption("Label4", "revolution");
    // Only the edited box's table is searched; minute to revolution is an Angle pair in Text1's
    // table.
    for (const char* box : {"Text3", "Text4", "Text5", "Text6", "Text7", "Text8"}) {
        f.editText(box, "1");
        EXPECT_EQ(f.text("Text2"), "") << box;  // no box but Text1 knows revolution
    }
    f.editText("Text1", "1");
    EXPECT_EQ(f.text("Text2"), "4.62962962962963E-05");
}

TEST(Conversion, UnchangedTextRunsNoHandler)
{
    ConverterForm f;
    choose(f, "Angle", "degree", "minute");
    f.editText("Text1", "1");
    ASSERT_EQ(f.text("Text2"), "60");
    // A new output unit alone changes no result, so 60 stays.
    f.selectListItem("List2", "second");
    f.editText("Text1", "1");  // same text: no change event
    EXPECT_EQ(f.text("Text2"), "60");
    f.editText("Text2", "x");  // the output box takes no typing
    EXPECT_EQ(f.text("Text2"), "60");
}

TEST(Conversion, TemperatureWithOffset)
{
    // The test runs only once the temperature table has units.
    if (!tableFilled(conversion::temperatureTable()))
        GTEST_SKIP() << "temperature table not filled yet";
    ConverterForm f;
    choose(f, "Temperature", "deg C", "deg F");
    // Temperature is edited in Text7; 20 to 68 and 0 to 32 show that an added offset is applied,
    // not just a scale factor.
    f.editText("Text7", "20");
    EXPECT_EQ(f.text("Text2"), "68");
    f.editText("Text7", "0");
    EXPECT_EQ(f.text("Text2"), "32");
}

TEST(Conversion, SharedNamesUseTheEditedBoxMeaning)
{
    if (!tableFilled(conversion::timeTable()))
        GTEST_SKIP() << "time table not filled yet";
    ConverterForm f;
    // In Text7's table minute is the Time unit, so 2 minute gives 120 second.
    choose(f, "Time", "minute", "second");
    f.editText("Text7", "2");
    EXPECT_EQ(f.text("Text2"), "120");
    f.setCaption("Label4", "revolution");  // an angle unit: no Time pair
    f.editText("Text7", "3");
    // revolution is not among Text7's units, so the pair is unknown and 120 stays.
    EXPECT_EQ(f.text("Text2"), "120");
}

// The result written in the user's locale as it stands: a comma locale shows
// 2,7 where the old read-back with the full stop cut it down to 2.
TEST(Conversion, CommaLocaleReadsAndWritesTheComma)
{
    // The two strings are the decimal mark and then the grouping mark, as the cases bear out:
    // 1.500 reads as 1500 and 2,5 as 2.5.
    const NumberLocale comma{",", "."};
    // With the full stop as grouping, 2.5 reads as 25, and 2,5,1 has two decimal marks, so it
    // cannot be read and shows 0.
    const ShownCase cases[] = {
        {"Angle", "degree", "degree", "2,5", "2,5"},
        {"Angle", "degree", "degree", "1.500", "1500"},
        {"Angle", "degree", "degree", "1.500,75", "1500,75"},
        {"Acceleration", "cm/s^2", "ft/s^2", "1", "0,0328083989501312"},
        {"Angle", "minute", "revolution", "1", "4,62962962962963E-05"},
        {"Computer", "yottabyte", "byte", "1", "1,208926E+24"},
        {"Angle", "degree", "minute", "-2", "-120"},
        {"Area", "perch", "yard^2", "2", "60,5"},
        {"Angle", "degree", "degree", "2.5", "25"},
        {"Angle", "degree", "degree", "2,5,1", "0"},
    };
    for (const auto& c : cases) {
        ConverterForm f(comma);
        choose(f, c.category, c.in, c.out);
        f.editText("Text1", c.typed);
        EXPECT_EQ(f.text("Text2"), c.shown) << '"' << c.typed << "\" " << c.in << " -> " << c.out;
    }
}

TEST(Conversion, FullStopLocaleTakesCommaAsGrouping)
{
    // With the comma as grouping, a comma is dropped wherever it stands, so 2,5 reads as 25, not
    // 2.5.
    ConverterForm f(NumberLocale{".", ","});
    choose(f, "Area", "m^2", "m^2");
    f.editText("Text1", "1,500");
    EXPECT_EQ(f.text("Text2"), "1500");
    f.editText("Text1", "2,5");
    EXPECT_EQ(f.text("Text2"), "25");
}

TEST(Help, OneAboutBoxShownAgain)
{
    ConverterForm f;
    f.clickHelp();
    EXPECT_TRUE(f.aboutCreated());
    // The second click shows the same about box again without making a new one; the count reaches
    // 2 and no result is written.
    f.clickHelp();
    EXPECT_EQ(f.aboutShowCount(), 2);
    EXPECT_EQ(f.text("Text2"), "");
}

// Every table that is filled must list the window's units in list order.
TEST(Tables, FilledTablesMatchTheUnitLists)
{
    // Each category's table is found by its caption among its box's tables; unfilled tables are
    // skipped, and filled ones must list units in window order, since rows and columns of cells
    // follow that order.
    for (const auto& cat : categories()) {
        const auto tables = conversion::boxCategories(cat.box);
        const conversion::CategoryTable* table = nullptr;
        for (const auto* t : tables)
            if (t->name == cat.caption)
                table = t;
        ASSERT_NE(table, nullptr) << cat.caption << " is not among the tables of " << cat.box;
        if (table->units.empty())
            continue;
        EXPECT_EQ(table->units, cat.units) << cat.caption;
    }
}

TEST(Tables, UnitListsAsTheWindowGivesThem)
{
    std::size_t total = 0;
    for (const auto& cat : categories())
        total += cat.units.size();
    // 23 categories with 240 units in all.
    EXPECT_EQ(total, 240u);
    EXPECT_EQ(categories().size(), 23u);
}

TEST(BoxTable, FindsExactPairsAndKeepsMalformedCellsApart)
{
    const conversion::CategoryTable a{"A", {"x", "y"}, {{"*1", "*2"}, {"/2", "*1"}}};
    // Table b holds a cell that cannot be parsed and a cell of two steps; the empty table adds
    // nothing.
    const conversion::CategoryTable b{"B", {"p", "q"}, {{"*1", "oops"}, {"*3 +1", "*1"}}};
    const conversion::CategoryTable empty{"E", {}, {}};
    const conversion::BoxTable box({&a, &empty, &b});
    ASSERT_NE(box.find("x", "y"), nullptr);
    // x to y is row 0, column 1, the cell *2, whose one step has constant 2.
    EXPECT_EQ(box.find("x", "y")->steps->front().constant, 2);
    EXPECT_EQ(box.find("x", "p"), nullptr);
    EXPECT_EQ(box.find("X", "y"), nullptr);
    EXPECT_EQ(box.find("", ""), nullptr);
    ASSERT_NE(box.find("p", "q"), nullptr);
    // A bad cell still has an entry but no steps, so a caller can tell an unreadable cell from an
    // unknown pair, which returns nullptr.
    EXPECT_FALSE(box.find("p", "q")->steps.has_value());
    // q to p is *3 +1, two steps.
    EXPECT_EQ(box.find("q", "p")->steps->size(), 2u);
    // Four blocks, matching the two from-units each of a and b, the empty table adding none.
    EXPECT_EQ(box.blocks().size(), 4u);
}

TEST(BoxTable, EntriesPerBoxOnceFilled)
{
    struct Count {
        const char* box;
        std::size_t entries;
    };
    for (const Count c : {Count{"Text1", 326}, Count{"Text3", 470}, Count{"Text4", 762}, Count{"Text5", 216},
                          Count{"Text6", 346}, Count{"Text7", 301}, Count{"Text8", 561}}) {
        // The counts are checked only once every table of the box has units.
        bool filled = true;
        for (const auto* t : conversion::boxCategories(c.box))
            filled = filled && !t->units.empty();
        if (!filled)
            continue;
        std::size_t n = 0;
        for (const auto& block : conversion::boxTable(c.box)->blocks())
            n += block.entries.size();
        EXPECT_EQ(n, c.entries) << c.box;
    }
    // The output box has no table.
    EXPECT_EQ(conversion::boxTable("Text2"), nullptr);
}

}  // namespace
