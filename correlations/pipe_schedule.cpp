/*
 * Holds two fixed 31-row tables of outside and inside diameters, one in millimetres and one in
 * inches, and looks them up by text. A size text picks the row through its position in kPipeSizes,
 * and a schedule text picks the column through its position in kPipeSchedules. pipeScheduleTable
 * picks the table by unit. Both tables must therefore keep rows in kPipeSizes order and id columns
 * in kPipeSchedules order, or every lookup silently returns another pipe. Cells without a pipe
 * hold kNone, and pipeInsideDiameter turns them into an empty result. Every listed size has an
 * outside diameter.
 */
#include "correlations/pipe_schedule.h"

namespace correlations {

namespace {

// The emptiness test is id <= kNone, so any zero or negative cell reads as "no pipe". Real
// diameters must therefore stay positive.
constexpr double kNone = 0;  // no pipe of that size and schedule

// Columns: OD, then ID for Std, 10, 20, 30, 40, 60, 80, 100, 120, 140, 160.
constexpr std::array<PipeScheduleRow, 31> kMillimetres = {{
    {10.3, {6.8, kNone, kNone, kNone, 6.8, kNone, 5.5, kNone, kNone, kNone, kNone}},  // 6mm(1/8in)
    {13.7, {9.2, kNone, kNone, kNone, 9.2, kNone, 7.7, kNone, kNone, kNone, kNone}},  // 8mm(1/4in)
    {17.1, {12.5, kNone, kNone, kNone, 12.5, kNone, 10.7, kNone, kNone, kNone, kNone}},  // 10mm(3/8in)
    {21.3, {15.8, kNone, kNone, kNone, 15.8, kNone, 13.8, kNone, kNone, kNone, 11.7}},  // 15mm(1/2in)
    {26.7, {21.0, kNone, kNone, kNone, 21.0, kNone, 18.9, kNone, kNone, kNone, 15.6}},  // 20mm(3/4in)
    {33.4, {26.6, kNone, kNone, kNone, 26.6, kNone, 24.3, kNone, kNone, kNone, 20.7}},  // 25mm(1in)
    {42.2, {35.1, kNone, kNone, kNone, 35.1, kNone, 32.5, kNone, kNone, kNone, 29.5}},  // 32mm(1.25in)
    {48.3, {40.9, kNone, kNone, kNone, 40.9, kNone, 38.1, kNone, kNone, kNone, 34.0}},  // 40mm(1.5in)
    {60.3, {52.5, kNone, kNone, kNone, 52.5, kNone, 49.2, kNone, kNone, kNone, 42.8}},  // 50mm(2in)
    {73.0, {62.7, kNone, kNone, kNone, 62.7, kNone, 59.0, kNone, kNone, kNone, 53.9}},  // 65mm(2.5in)
    {88.9, {77.9, kNone, kNone, kNone, 77.9, kNone, 73.7, kNone, kNone, kNone, 66.6}},  // 80mm(3in)
    {101.6, {90.1, kNone, kNone, kNone, 90.1, kNone, 85.4, kNone, kNone, kNone, kNone}},  // 90mm(3.5in)
    {114.3, {102.3, kNone, kNone, kNone, 102.3, kNone, 97.2, kNone, 91.7, kNone, 87.3}},  // 100mm(4in)
    {141.3, {128.2, kNone, kNone, kNone, 128.2, kNone, 122.2, kNone, 115.9, kNone, 109.5}},  // 125mm(5in)
    {168.3, {154.1, kNone, kNone, kNone, 154.1, kNone, 146.4, kNone, 139.8, kNone, 131.8}},  // 150mm(6in)
    {219.1, {202.7, kNone, 206.4, 205.0, 202.7, 198.5, 193.7, 188.9, 182.6, 177.9, 173.1}},  // 200mm(8in)
    {273.1, {254.6, kNone, 260.4, 257.5, 254.6, 247.7, 242.9, 236.6, 230.2, 222.3, 215.9}},  // 250mm(10in)
    {323.9, {304.8, kNone, 311.2, 307.1, 303.3, 295.4, 288.9, 281.0, 273.1, 266.7, 257.3}},  // 300mm(12in)
    {355.6, {336.5, 342.9, 339.8, 336.5, 333.3, 325.4, 317.5, 307.9, 300.0, 292.1, 284.2}},  // 350mm(14in)
    {406.4, {387.3, 393.7, 390.6, 387.3, 381.0, 373.1, 363.5, 354.0, 344.5, 333.3, 325.4}},  // 400mm(16in)
    {457.0, {437.9, 444.3, 441.2, 434.7, 428.5, 418.9, 409.3, 398.3, 387.1, 377.7, 366.5}},  // 450mm(18in)
    {508.0, {488.9, 495.3, 488.9, 482.6, 477.8, 466.8, 455.6, 442.9, 431.8, 419.1, 408.0}},  // 500mm(20in)
    {559.0, {539.9, 546.3, 539.9, 533.6, kNone, 514.5, 501.8, 489.1, 476.5, 463.7, 451.0}},  // 550mm(22in)
    {610.0, {590.9, 597.3, 590.9, 581.5, 575.0, 560.8, 548.1, 532.2, 518.0, 505.3, 490.9}},  // 600mm(24in)
    {660.0, {640.9, 644.2, 634.6, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone}},  // 650mm(26in)
    {711.0, {691.9, 695.2, 685.6, 679.2, kNone, kNone, kNone, kNone, kNone, kNone, kNone}},  // 700mm(28in)
    {762.0, {742.9, 746.2, 736.6, 730.2, kNone, kNone, kNone, kNone, kNone, kNone, kNone}},  // 750mm(30in)
    {813.0, {793.9, 797.2, 787.6, 781.2, 778.0, kNone, kNone, kNone, kNone, kNone, kNone}},  // 800mm(32in)
    {864.0, {844.9, 848.2, 838.6, 832.2, 829.0, kNone, kNone, kNone, kNone, kNone, kNone}},  // 850mm(34in)
    {914.0, {894.9, 898.2, 888.6, 882.2, 875.9, kNone, kNone, kNone, kNone, kNone, kNone}},  // 900mm(36in)
    {1067.0, {1047.9, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone}},  // 1050mm(42in)
}};

// Row i must describe the same nominal size as row i of kMillimetres and of kPipeSizes. The
// trailing size comments are there to check that alignment by eye.
constexpr std::array<PipeScheduleRow, 31> kInches = {{
    {0.406, {0.269, kNone, kNone, kNone, 0.269, kNone, 0.216, kNone, kNone, kNone, kNone}},  // 6mm(1/8in)
    {0.539, {0.363, kNone, kNone, kNone, 0.363, kNone, 0.302, kNone, kNone, kNone, kNone}},  // 8mm(1/4in)
    {0.673, {0.491, kNone, kNone, kNone, 0.491, kNone, 0.421, kNone, kNone, kNone, kNone}},  // 10mm(3/8in)
    {0.839, {0.62, kNone, kNone, kNone, 0.62, kNone, 0.546, kNone, kNone, kNone, 0.462}},  // 15mm(1/2in)
    {1.051, {0.825, kNone, kNone, kNone, 0.825, kNone, 0.743, kNone, kNone, kNone, 0.613}},  // 20mm(3/4in)
    {1.315, {1.049, kNone, kNone, kNone, 1.049, kNone, 0.957, kNone, kNone, kNone, 0.815}},  // 25mm(1in)
    {1.661, {1.381, kNone, kNone, kNone, 1.381, kNone, 1.28, kNone, kNone, kNone, 1.161}},  // 32mm(1.25in)
    {1.902, {1.612, kNone, kNone, kNone, 1.612, kNone, 1.502, kNone, kNone, kNone, 1.339}},  // 40mm(1.5in)
    {2.374, {2.066, kNone, kNone, kNone, 2.066, kNone, 1.938, kNone, kNone, kNone, 1.686}},  // 50mm(2in)
    {2.874, {2.468, kNone, kNone, kNone, 2.468, kNone, 2.322, kNone, kNone, kNone, 2.124}},  // 65mm(2.5in)
    {3.5, {3.068, kNone, kNone, kNone, 3.068, kNone, 2.9, kNone, kNone, kNone, 2.624}},  // 80mm(3in)
    {4.0, {3.548, kNone, kNone, kNone, 3.548, kNone, 3.364, kNone, kNone, kNone, kNone}},  // 90mm(3.5in)
    {4.5, {4.026, kNone, kNone, kNone, 4.026, kNone, 3.826, kNone, 3.609, kNone, 3.438}},  // 100mm(4in)
    {5.563, {5.047, kNone, kNone, kNone, 5.047, kNone, 4.813, kNone, 4.563, kNone, 4.313}},  // 125mm(5in)
    {6.626, {6.066, kNone, kNone, kNone, 6.066, kNone, 5.762, kNone, 5.502, kNone, 5.188}},  // 150mm(6in)
    {8.626, {7.982, kNone, 8.126, 8.072, 7.982, 7.814, 7.626, 7.438, 7.188, 7.002, 6.814}},  // 200mm(8in)
    {10.752, {10.022, kNone, 10.252, 10.138, 10.022, 9.752, 9.564, 9.314, 9.064, 8.752, 8.502}},  // 250mm(10in)
    {12.752, {12.002, kNone, 12.252, 12.092, 11.94, 11.628, 11.376, 11.064, 10.752, 10.502, 10.128}},  // 300mm(12in)
    {14.0, {13.25, 13.5, 13.376, 13.25, 13.124, 12.812, 12.5, 12.124, 11.812, 11.5, 11.188}},  // 350mm(14in)
    {16.0, {15.25, 15.5, 15.376, 15.25, 15.0, 14.688, 14.312, 13.938, 13.562, 13.124, 12.812}},  // 400mm(16in)
    {18.0, {17.242, 17.492, 17.369, 17.116, 16.869, 16.492, 16.116, 15.68, 15.242, 14.869, 14.43}},  // 450mm(18in)
    {20.0, {19.25, 19.5, 19.25, 19.0, 18.812, 18.376, 17.938, 17.438, 17.0, 16.5, 16.062}},  // 500mm(20in)
    {22.0, {21.257, 21.508, 21.257, 21.008, kNone, 20.257, 19.757, 19.257, 18.761, 18.257, 17.757}},  // 550mm(22in)
    {24.0, {23.265, 23.516, 23.265, 22.892, 22.639, 22.078, 21.578, 20.954, 20.392, 19.892, 19.328}},  // 600mm(24in)
    {26.0, {25.234, 25.361, 24.984, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone}},  // 650mm(26in)
    {28.0, {27.242, 27.369, 26.992, 26.742, kNone, kNone, kNone, kNone, kNone, kNone, kNone}},  // 700mm(28in)
    {30.0, {29.25, 29.376, 29.0, 28.75, kNone, kNone, kNone, kNone, kNone, kNone, kNone}},  // 750mm(30in)
    {32.0, {31.257, 31.384, 31.0, 30.757, 30.631, kNone, kNone, kNone, kNone, kNone, kNone}},  // 800mm(32in)
    {34.0, {33.265, 33.392, 33.016, 32.765, 32.639, kNone, kNone, kNone, kNone, kNone, kNone}},  // 850mm(34in)
    {36.0, {35.234, 35.361, 34.984, 34.734, 34.484, kNone, kNone, kNone, kNone, kNone, kNone}},  // 900mm(36in)
    {42.0, {41.257, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone}},  // 1050mm(42in)
}};

}  // namespace

// Both tables have static storage, so the returned reference stays valid for the whole program.
const std::array<PipeScheduleRow, 31>& pipeScheduleTable(PipeUnit unit)
{
    // Any unit other than Millimetre selects the inch table.
    return unit == PipeUnit::Millimetre ? kMillimetres : kInches;
}

// The search is linear over the 31 sizes and compares the whole text byte for byte. "15mm" or
// "15mm(1/2in) " finds nothing, and only "15mm(1/2in)" gives 3.
int pipeSizeIndex(std::string_view size)
{
    for (size_t i = 0; i < kPipeSizes.size(); ++i)
        if (kPipeSizes[i] == size) return static_cast<int>(i);
    // Callers must test for -1 before using the result as an index.
    return -1;
}

// The search compares the whole text exactly, so "40" gives column 4 while "Sch 40" or "std" gives
// -1.
int pipeScheduleIndex(std::string_view schedule)
{
    for (size_t i = 0; i < kPipeSchedules.size(); ++i)
        if (kPipeSchedules[i] == schedule) return static_cast<int>(i);
    return -1;
}

std::optional<double> pipeOutsideDiameter(std::string_view size, PipeUnit unit)
{
    const int row = pipeSizeIndex(size);
    // An unknown size gives an empty result. The outside diameter needs no schedule, so it exists
    // for every listed size.
    if (row < 0) return std::nullopt;
    // row is known to be non-negative here, so the cast keeps its value.
    return pipeScheduleTable(unit)[static_cast<size_t>(row)].od;
}

std::optional<double> pipeInsideDiameter(std::string_view size, std::string_view schedule, PipeUnit unit)
{
    const int row = pipeSizeIndex(size);
    const int col = pipeScheduleIndex(schedule);
    // Either lookup failing returns empty before any indexing.
    if (row < 0 || col < 0) return std::nullopt;
    // For example, "300mm(12in)" with "40" in millimetres reads row 17, column 4 and gives 303.3.
    // The same size with "Std" reads column 0 and gives 304.8.
    const double id = pipeScheduleTable(unit)[static_cast<size_t>(row)].id[static_cast<size_t>(col)];
    // For example, "15mm(1/2in)" with "10" reads row 3, column 1, which holds kNone, so the result
    // is empty.
    if (id <= kNone) return std::nullopt;
    return id;
}

}  // namespace correlations
