// Light: unit names in list order and the steps of every ordered pair.
// Built on the flame: 4 ft-candle and 43.055642 lux; lux and m-candle are one unit.
#include "conversion/tables/all.h"

namespace conversion {

const CategoryTable& lightTable()
{
    static const CategoryTable table{
        "Light",
        {
            "flame",
            "ft-candle",
            "lux",
            "m-candle",
        },
        {
            {
                // from flame
                "*1",            // flame
                "*4",            // ft-candle
                "*43.055642",    // lux
                "*43.055642",    // m-candle
            },
            {
                // from ft-candle
                "*0.25",         // flame
                "*1",            // ft-candle
                "*43.055642 /4", // lux
                "*43.055642 /4", // m-candle
            },
            {
                // from lux
                "/43.055642",    // flame
                "*4 /43.055642", // ft-candle
                "*1",            // lux
                "*1",            // m-candle
            },
            {
                // from m-candle
                "/43.055642",    // flame
                "*4 /43.055642", // ft-candle
                "*1",            // lux
                "*1",            // m-candle
            },
        },
    };
    return table;
}

}  // namespace conversion
