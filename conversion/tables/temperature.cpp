// Temperature: unit names in list order and the steps of every ordered pair.
// Readings on four scales, so the chains carry offsets (32, 273.15, 459.67,
// 491.67) applied in the order listed.
#include "conversion/tables/all.h"

namespace conversion {

const CategoryTable& temperatureTable()
{
    static const CategoryTable table{
        "Temperature",
        {
            "deg C",
            "deg F",
            "deg K",
            "deg R",
        },
        {
            {
                // from deg C
                "*1",               // deg C
                "*1.8 +32",         // deg F
                "+273.15",          // deg K
                "*1.8 +491.67",     // deg R
            },
            {
                // from deg F
                "-32 /1.8",         // deg C
                "*1",               // deg F
                "-32 /1.8 +273.15", // deg K
                "+459.67",          // deg R
            },
            {
                // from deg K
                "-273.15",          // deg C
                "*1.8 -459.67",     // deg F
                "*1",               // deg K
                "*1.8",             // deg R
            },
            {
                // from deg R
                "/1.8 -273.15",     // deg C
                "-459.67",          // deg F
                "/1.8",             // deg K
                "*1",               // deg R
            },
        },
    };
    return table;
}

}  // namespace conversion
