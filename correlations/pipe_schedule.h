// Pipe schedule: outside diameter by nominal pipe size and inside diameter
// by size and wall schedule (ASME B36.10M wrought steel pipe), in a
// millimetre table and a separate inch table. The inch table is its own
// data, not the millimetre table divided by 25.4: a few cells differ in
// their last digit (1/2 in schedule 80 is 13.8 mm but 0.546 in).
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace correlations {

enum class PipeUnit { Millimetre, Inch };

// The nominal sizes, in table order (also the pipe-size dialog's list).
inline constexpr std::array<std::string_view, 31> kPipeSizes = {
    "6mm(1/8in)",  "8mm(1/4in)",  "10mm(3/8in)",  "15mm(1/2in)",  "20mm(3/4in)",  "25mm(1in)",    "32mm(1.25in)",
    "40mm(1.5in)", "50mm(2in)",   "65mm(2.5in)",  "80mm(3in)",    "90mm(3.5in)",  "100mm(4in)",   "125mm(5in)",
    "150mm(6in)",  "200mm(8in)",  "250mm(10in)",  "300mm(12in)",  "350mm(14in)",  "400mm(16in)",  "450mm(18in)",
    "500mm(20in)", "550mm(22in)", "600mm(24in)",  "650mm(26in)",  "700mm(28in)",  "750mm(30in)",  "800mm(32in)",
    "850mm(34in)", "900mm(36in)", "1050mm(42in)",
};

// The schedules, in column order.
inline constexpr std::array<std::string_view, 11> kPipeSchedules = {
    "Std", "10", "20", "30", "40", "60", "80", "100", "120", "140", "160",
};

struct PipeScheduleRow {
    double od;
    std::array<double, 11> id;  // by schedule column; <= 0: no pipe of that schedule
};

const std::array<PipeScheduleRow, 31>& pipeScheduleTable(PipeUnit unit);

// Index of a size or schedule text, compared whole and case-sensitive; -1 if none.
int pipeSizeIndex(std::string_view size);
int pipeScheduleIndex(std::string_view schedule);

std::optional<double> pipeOutsideDiameter(std::string_view size, PipeUnit unit);
// Empty when the size does not exist or has no pipe of that schedule.
std::optional<double> pipeInsideDiameter(std::string_view size, std::string_view schedule, PipeUnit unit);

}  // namespace correlations
