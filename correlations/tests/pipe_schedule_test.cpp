/*
 * Checks the pipe schedule tables in millimetres and inches cell by cell against the published
 * rows, written out below as text. It then checks their structure: the same size and schedule
 * pairs exist in both units, inside diameters fall as the schedule rises, Std matches a numbered
 * schedule on given rows, and the two units agree after dividing by 25.4. A final group pins
 * whole-text, case-sensitive lookup and the cells whose printed form is easiest to get wrong.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "correlations/pipe_schedule.h"
#include "shell/core/numtext.h"

using namespace correlations;

namespace {

// The published tables, one row per size: size, OD, then the ID of Std,
// 10, 20, 30, 40, 60, 80, 100, 120, 140, 160 ("-": no such pipe). Each cell
// is the text the pipe-size dialog shows.
const std::vector<std::string> kMillimetreRows = {
    "6mm(1/8in) 10.3 6.8 - - - 6.8 - 5.5 - - - -",
    "8mm(1/4in) 13.7 9.2 - - - 9.2 - 7.7 - - - -",
    "10mm(3/8in) 17.1 12.5 - - - 12.5 - 10.7 - - - -",
    "15mm(1/2in) 21.3 15.8 - - - 15.8 - 13.8 - - - 11.7",
    "20mm(3/4in) 26.7 21 - - - 21 - 18.9 - - - 15.6",
    "25mm(1in) 33.4 26.6 - - - 26.6 - 24.3 - - - 20.7",
    "32mm(1.25in) 42.2 35.1 - - - 35.1 - 32.5 - - - 29.5",
    "40mm(1.5in) 48.3 40.9 - - - 40.9 - 38.1 - - - 34",
    "50mm(2in) 60.3 52.5 - - - 52.5 - 49.2 - - - 42.8",
    "65mm(2.5in) 73 62.7 - - - 62.7 - 59 - - - 53.9",
    "80mm(3in) 88.9 77.9 - - - 77.9 - 73.7 - - - 66.6",
    "90mm(3.5in) 101.6 90.1 - - - 90.1 - 85.4 - - - -",
    "100mm(4in) 114.3 102.3 - - - 102.3 - 97.2 - 91.7 - 87.3",
    "125mm(5in) 141.3 128.2 - - - 128.2 - 122.2 - 115.9 - 109.5",
    "150mm(6in) 168.3 154.1 - - - 154.1 - 146.4 - 139.8 - 131.8",
    "200mm(8in) 219.1 202.7 - 206.4 205 202.7 198.5 193.7 188.9 182.6 177.9 173.1",
    "250mm(10in) 273.1 254.6 - 260.4 257.5 254.6 247.7 242.9 236.6 230.2 222.3 215.9",
    "300mm(12in) 323.9 304.8 - 311.2 307.1 303.3 295.4 288.9 281 273.1 266.7 257.3",
    "350mm(14in) 355.6 336.5 342.9 339.8 336.5 333.3 325.4 317.5 307.9 300 292.1 284.2",
    "400mm(16in) 406.4 387.3 393.7 390.6 387.3 381 373.1 363.5 354 344.5 333.3 325.4",
    "450mm(18in) 457 437.9 444.3 441.2 434.7 428.5 418.9 409.3 398.3 387.1 377.7 366.5",
    "500mm(20in) 508 488.9 495.3 488.9 482.6 477.8 466.8 455.6 442.9 431.8 419.1 408",
    "550mm(22in) 559 539.9 546.3 539.9 533.6 - 514.5 501.8 489.1 476.5 463.7 451",
    "600mm(24in) 610 590.9 597.3 590.9 581.5 575 560.8 548.1 532.2 518 505.3 490.9",
    "650mm(26in) 660 640.9 644.2 634.6 - - - - - - - -",
    "700mm(28in) 711 691.9 695.2 685.6 679.2 - - - - - - -",
    "750mm(30in) 762 742.9 746.2 736.6 730.2 - - - - - - -",
    "800mm(32in) 813 793.9 797.2 787.6 781.2 778 - - - - - -",
    "850mm(34in) 864 844.9 848.2 838.6 832.2 829 - - - - - -",
    "900mm(36in) 914 894.9 898.2 888.6 882.2 875.9 - - - - - -",
    "1050mm(42in) 1067 1047.9 - - - - - - - - - -",
};

// Same layout and size order as the millimetre rows, with every diameter in inches.
const std::vector<std::string> kInchRows = {
    "6mm(1/8in) 0.406 0.269 - - - 0.269 - 0.216 - - - -",
    "8mm(1/4in) 0.539 0.363 - - - 0.363 - 0.302 - - - -",
    "10mm(3/8in) 0.673 0.491 - - - 0.491 - 0.421 - - - -",
    "15mm(1/2in) 0.839 0.62 - - - 0.62 - 0.546 - - - 0.462",
    "20mm(3/4in) 1.051 0.825 - - - 0.825 - 0.743 - - - 0.613",
    "25mm(1in) 1.315 1.049 - - - 1.049 - 0.957 - - - 0.815",
    "32mm(1.25in) 1.661 1.381 - - - 1.381 - 1.28 - - - 1.161",
    "40mm(1.5in) 1.902 1.612 - - - 1.612 - 1.502 - - - 1.339",
    "50mm(2in) 2.374 2.066 - - - 2.066 - 1.938 - - - 1.686",
    "65mm(2.5in) 2.874 2.468 - - - 2.468 - 2.322 - - - 2.124",
    "80mm(3in) 3.5 3.068 - - - 3.068 - 2.9 - - - 2.624",
    "90mm(3.5in) 4 3.548 - - - 3.548 - 3.364 - - - -",
    "100mm(4in) 4.5 4.026 - - - 4.026 - 3.826 - 3.609 - 3.438",
    "125mm(5in) 5.563 5.047 - - - 5.047 - 4.813 - 4.563 - 4.313",
    "150mm(6in) 6.626 6.066 - - - 6.066 - 5.762 - 5.502 - 5.188",
    "200mm(8in) 8.626 7.982 - 8.126 8.072 7.982 7.814 7.626 7.438 7.188 7.002 6.814",
    "250mm(10in) 10.752 10.022 - 10.252 10.138 10.022 9.752 9.564 9.314 9.064 8.752 8.502",
    "300mm(12in) 12.752 12.002 - 12.252 12.092 11.94 11.628 11.376 11.064 10.752 10.502 10.128",
    "350mm(14in) 14 13.25 13.5 13.376 13.25 13.124 12.812 12.5 12.124 11.812 11.5 11.188",
    "400mm(16in) 16 15.25 15.5 15.376 15.25 15 14.688 14.312 13.938 13.562 13.124 12.812",
    "450mm(18in) 18 17.242 17.492 17.369 17.116 16.869 16.492 16.116 15.68 15.242 14.869 14.43",
    "500mm(20in) 20 19.25 19.5 19.25 19 18.812 18.376 17.938 17.438 17 16.5 16.062",
    "550mm(22in) 22 21.257 21.508 21.257 21.008 - 20.257 19.757 19.257 18.761 18.257 17.757",
    "600mm(24in) 24 23.265 23.516 23.265 22.892 22.639 22.078 21.578 20.954 20.392 19.892 19.328",
    "650mm(26in) 26 25.234 25.361 24.984 - - - - - - - -",
    "700mm(28in) 28 27.242 27.369 26.992 26.742 - - - - - - -",
    "750mm(30in) 30 29.25 29.376 29 28.75 - - - - - - -",
    "800mm(32in) 32 31.257 31.384 31 30.757 30.631 - - - - - -",
    "850mm(34in) 34 33.265 33.392 33.016 32.765 32.639 - - - - - -",
    "900mm(36in) 36 35.234 35.361 34.984 34.734 34.484 - - - - - -",
    "1050mm(42in) 42 41.257 - - - - - - - - - -",
};

// Splits on runs of whitespace; the size texts contain no spaces, so each size stays a single
// cell.
std::vector<std::string> cells(const std::string& row)
{
    std::istringstream in(row);
    std::vector<std::string> out;
    for (std::string c; in >> c;) out.push_back(c);
    return out;
}

// Compares each lookup with the table text through shell::fullText, so a stored value must print
// as exactly the text in the row. Cells after the OD are taken in kPipeSchedules order.
void checkTable(PipeUnit unit, const std::vector<std::string>& rows)
{
    // Row r is compared with kPipeSizes[r], so the rows must match that list one to one, in order.
    ASSERT_EQ(rows.size(), kPipeSizes.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        const auto c = cells(rows[r]);
        // Thirteen cells: the size, the OD, then one cell for each entry of kPipeSchedules.
        ASSERT_EQ(c.size(), 13u) << rows[r];
        const std::string& size = c[0];
        EXPECT_EQ(size, kPipeSizes[r]);
        const auto od = pipeOutsideDiameter(size, unit);
        ASSERT_TRUE(od.has_value()) << size;
        EXPECT_EQ(shell::fullText(*od), c[1]) << size << " OD";
        for (size_t k = 0; k < kPipeSchedules.size(); ++k) {
            const auto id = pipeInsideDiameter(size, kPipeSchedules[k], unit);
            // A dash means the lookup must return no value at all, rather than any diameter.
            if (c[k + 2] == "-") {
                EXPECT_FALSE(id.has_value()) << size << " schedule " << kPipeSchedules[k];
            } else {
                ASSERT_TRUE(id.has_value()) << size << " schedule " << kPipeSchedules[k];
                EXPECT_EQ(shell::fullText(*id), c[k + 2]) << size << " schedule " << kPipeSchedules[k];
            }
        }
    }
}

}  // namespace

TEST(PipeSchedule, MillimetreTableCellByCell) { checkTable(PipeUnit::Millimetre, kMillimetreRows); }

TEST(PipeSchedule, InchTableCellByCell) { checkTable(PipeUnit::Inch, kInchRows); }

TEST(PipeSchedule, BothUnitsHaveTheSame181Pairs)
{
    // Counts each size and schedule pair that has an inside diameter. Each pair must exist in both
    // units or in neither, and there must be 181 in all.
    int pairs = 0;
    for (auto size : kPipeSizes) {
        for (auto sch : kPipeSchedules) {
            const bool mm = pipeInsideDiameter(size, sch, PipeUnit::Millimetre).has_value();
            const bool in = pipeInsideDiameter(size, sch, PipeUnit::Inch).has_value();
            EXPECT_EQ(mm, in) << size << " " << sch;
            pairs += mm ? 1 : 0;
        }
    }
    EXPECT_EQ(pairs, 181);
}

// Structural checks that catch a mistyped literal: each ID below the OD,
// IDs falling strictly along schedules 10 to 160, Std equal to the schedule
// it coincides with, and the two units agreeing to their last digits.
TEST(PipeSchedule, RowsAreConsistent)
{
    // Reads the stored rows directly; a non-positive ID marks a missing cell and is skipped.
    for (PipeUnit unit : {PipeUnit::Millimetre, PipeUnit::Inch}) {
        const auto& table = pipeScheduleTable(unit);
        for (size_t r = 0; r < table.size(); ++r) {
            const auto& row = table[r];
            // previous starts at the OD. Std, at index 0, is checked only against the OD and never
            // updates previous, so the strict fall runs over schedules 10 to 160 alone, stepping
            // over gaps.
            double previous = row.od;
            for (size_t k = 0; k < row.id.size(); ++k) {
                if (row.id[k] <= 0) continue;
                EXPECT_LT(row.id[k], row.od) << kPipeSizes[r];
                if (k >= 1) {
                    EXPECT_LT(row.id[k], previous) << kPipeSizes[r] << " " << kPipeSchedules[k];
                    previous = row.id[k];
                }
            }
            // Finds the numbered column through pipeScheduleIndex, so the check follows schedule
            // names, not fixed column positions.
            auto equalTo = [&](const char* sch) {
                return row.id[0] == row.id[static_cast<size_t>(pipeScheduleIndex(sch))];
            };
            // Rows 0 to 16 run from 6mm(1/8in) to 250mm(10in), where Std equals schedule 40.
            // 300mm(12in), 450mm(18in) and the rows from 650mm(26in) up are not checked for a
            // match.
            if (r <= 16) {
                EXPECT_TRUE(equalTo("40")) << kPipeSizes[r];
            }
            // Rows 18 and 19 are 350mm(14in) and 400mm(16in), where Std equals schedule 30.
            if (r == 18 || r == 19) {
                EXPECT_TRUE(equalTo("30")) << kPipeSizes[r];
            }
            // Rows 21 to 23 are 500mm(20in) to 600mm(24in), where Std equals schedule 20.
            if (r >= 21 && r <= 23) {
                EXPECT_TRUE(equalTo("20")) << kPipeSizes[r];
            }
        }
    }
    const auto& mm = pipeScheduleTable(PipeUnit::Millimetre);
    const auto& in = pipeScheduleTable(PipeUnit::Inch);
    for (size_t r = 0; r < mm.size(); ++r) {
        // ODs must agree within 0.02 in. For example, 6mm(1/8in) gives 10.3 / 25.4 = 0.4055
        // against 0.406.
        EXPECT_NEAR(mm[r].od / 25.4, in[r].od, 0.02) << kPipeSizes[r];
        // 11 is the number of schedule columns, Std through 160.
        for (size_t k = 0; k < 11; ++k) {
            if (mm[r].id[k] <= 0) continue;
            // These two cells are exempt from the 0.006 in cross-unit check, and CellsOfNote pins
            // both of their values in each unit instead. For 800mm(32in) schedule 20, 787.6 / 25.4
            // = 31.008 against 31.
            const bool knownDifference = (kPipeSizes[r] == "15mm(1/2in)" && kPipeSchedules[k] == "80") ||
                                         (kPipeSizes[r] == "800mm(32in)" && kPipeSchedules[k] == "20");
            if (!knownDifference) {
                EXPECT_NEAR(mm[r].id[k] / 25.4, in[r].id[k], 0.006) << kPipeSizes[r] << " " << k;
            }
        }
    }
}

TEST(PipeSchedule, LookupIsWholeTextAndCaseSensitive)
{
    struct Case {
        const char* size;
        const char* schedule;
        bool sizeFound;
        bool idFound;
    };
    // Lookup matches the whole size and schedule text, case included. "std", a leading space or an
    // empty schedule finds no ID, and a size whose cell is a dash still finds its OD. A size that
    // is not found gives neither OD nor ID.
    const Case cases[] = {
        {"50mm(2in)", "40", true, true},
        {"50mm(2in)", "Std", true, true},
        {"50mm(2in)", "std", true, false},
        {"50mm(2in)", " 40", true, false},
        {"50mm(2in)", "", true, false},
        {"550mm(22in)", "40", true, false},
        {"1050mm(42in)", "10", true, false},
        {"6mm(1/8in)", "10", true, false},
        {"50 mm(2in)", "40", false, false},
        {"(2in)", "40", false, false},
        {"", "40", false, false},
        {"50MM(2IN)", "40", false, false},
    };
    for (const auto& c : cases) {
        // Both units must give the same found or not-found answer for each case.
        for (PipeUnit unit : {PipeUnit::Millimetre, PipeUnit::Inch}) {
            EXPECT_EQ(pipeOutsideDiameter(c.size, unit).has_value(), c.sizeFound) << c.size;
            EXPECT_EQ(pipeInsideDiameter(c.size, c.schedule, unit).has_value(), c.idFound)
                << c.size << " / " << c.schedule;
        }
    }
}

TEST(PipeSchedule, CellsOfNote)
{
    using shell::fullText;
    // Pins the printed form of awkward cells: the two cells exempt from the cross-unit check, Std
    // differing from schedule 40 at 300mm(12in), and whole numbers such as 21, 73, 4, 15, 31 and
    // 1067, which print without a decimal point.
    EXPECT_EQ(fullText(*pipeInsideDiameter("15mm(1/2in)", "80", PipeUnit::Millimetre)), "13.8");
    EXPECT_EQ(fullText(*pipeInsideDiameter("15mm(1/2in)", "80", PipeUnit::Inch)), "0.546");
    EXPECT_EQ(fullText(*pipeInsideDiameter("800mm(32in)", "20", PipeUnit::Millimetre)), "787.6");
    EXPECT_EQ(fullText(*pipeInsideDiameter("800mm(32in)", "20", PipeUnit::Inch)), "31");
    EXPECT_EQ(fullText(*pipeInsideDiameter("300mm(12in)", "Std", PipeUnit::Millimetre)), "304.8");
    EXPECT_EQ(fullText(*pipeInsideDiameter("300mm(12in)", "40", PipeUnit::Millimetre)), "303.3");
    EXPECT_EQ(fullText(*pipeInsideDiameter("300mm(12in)", "Std", PipeUnit::Inch)), "12.002");
    EXPECT_EQ(fullText(*pipeInsideDiameter("300mm(12in)", "40", PipeUnit::Inch)), "11.94");
    EXPECT_EQ(fullText(*pipeInsideDiameter("20mm(3/4in)", "Std", PipeUnit::Millimetre)), "21");
    EXPECT_EQ(fullText(*pipeOutsideDiameter("65mm(2.5in)", PipeUnit::Millimetre)), "73");
    EXPECT_EQ(fullText(*pipeOutsideDiameter("90mm(3.5in)", PipeUnit::Inch)), "4");
    EXPECT_EQ(fullText(*pipeInsideDiameter("400mm(16in)", "40", PipeUnit::Inch)), "15");
    EXPECT_EQ(fullText(*pipeOutsideDiameter("1050mm(42in)", PipeUnit::Millimetre)), "1067");
    EXPECT_EQ(fullText(*pipeOutsideDiameter("6mm(1/8in)", PipeUnit::Inch)), "0.406");
}
