// The converter's own reading of every filled table against the shared test
// reader, and its arithmetic against plain double steps.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "conversion/box_table.h"
#include "conversion/tests/table_test_util.h"

namespace {

TEST(BoxTables, EveryCellReadsAndConvertsAsTheTestReaderDoes)
{
    // The inputs mix a positive, a negative, zero, a tiny and a huge value, and EXPECT_EQ demands
    // bit-equal doubles, so the converter must apply each step in the same order and with the same
    // constants as the test reader.
    const double xs[] = {1, -2.5, 0, 1234.5678, 3e-7, 9.87654321e12};
    for (const char* box : conversion::kInputBoxes) {
        const conversion::BoxTable* table = conversion::boxTable(box);
        ASSERT_NE(table, nullptr);
        for (const auto* cat : conversion::boxCategories(box)) {
            // Both bounds stop at the shorter of the unit list and the cell rows, so a table with
            // no units (not yet filled) adds no pairs; r picks the from-unit row and c the to-unit
            // column.
            for (std::size_t r = 0; r < cat->units.size() && r < cat->cells.size(); ++r) {
                for (std::size_t c = 0; c < cat->units.size() && c < cat->cells[r].size(); ++c) {
                    const auto& from = cat->units[r];
                    const auto& to = cat->units[c];
                    const auto* entry = table->find(from, to);
                    ASSERT_NE(entry, nullptr) << box << ' ' << from << " -> " << to;
                    // A cell that parsed badly still has an entry but no steps, so the message
                    // prints the raw cell text to show which one.
                    ASSERT_TRUE(entry->steps.has_value()) << cat->name << ' ' << from << " -> " << to << " \""
                                                          << cat->cells[r][c] << '"';
                    for (double x : xs) {
                        const auto v = conversion::applySteps(*entry->steps, x);
                        ASSERT_TRUE(v.has_value());
                        EXPECT_EQ(*v, tabletest::convert(*cat, from, to, x))
                            << cat->name << ' ' << from << " -> " << to << " on " << x;
                    }
                }
            }
        }
    }
}

TEST(BoxTables, UnitNamesUniqueWithinABox)
{
    for (const char* box : conversion::kInputBoxes) {
        // The set is cleared for each box, because a name may recur in another box but not within
        // one: find takes only the two names.
        std::set<std::string> seen;
        for (const auto* cat : conversion::boxCategories(box))
            for (const auto& u : cat->units)
                EXPECT_TRUE(seen.insert(u).second) << box << ": \"" << u << "\" twice";
    }
}

}  // namespace
