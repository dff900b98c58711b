// Mass: unit names in list order and the steps of every ordered pair.
// Built on the carat: 3.08647 grain, 0.2 gram, 141.74746 carat to the ounce,
// 31751.466 carat to the stone.
#include "conversion/tables/all.h"

namespace conversion {

const CategoryTable& massTable()
{
    static const CategoryTable table{
        "Mass",
        {
            "carat",
            "grain",
            "gram",
            "kilogram",
            "microgram",
            "milligram",
            "ounce",
            "pound",
            "stone",
            "tonne(metric)",
        },
        {
            {
                // from carat
                "*1",                         // carat
                "*3.08647",                   // grain
                "*0.2",                       // gram
                "*0.0002",                    // kilogram
                "*200000",                    // microgram
                "*200",                       // milligram
                "/141.74746",                 // ounce
                "/141.74746 /16",             // pound
                "/31751.466",                 // stone
                "*2e-07",                     // tonne(metric)
            },
            {
                // from grain
                "/3.08647",                   // carat
                "*1",                         // grain
                "*0.2 /3.08647",              // gram
                "*0.0002 /3.08647",           // kilogram
                "*200000 /3.08647",           // microgram
                "*200 /3.08647",              // milligram
                "/141.74746 /3.08647",        // ounce
                "/141.74746 /16 /3.08647",    // pound
                "/31751.466 /3.08647",        // stone
                "*2e-07 /3.08647",            // tonne(metric)
            },
            {
                // from gram
                "*5",                         // carat
                "*3.08647 *5",                // grain
                "*1",                         // gram
                "*0.0002 *5",                 // kilogram
                "*200000 *5",                 // microgram
                "*200 *5",                    // milligram
                "*5 /141.74746",              // ounce
                "*5 /141.74746 /16",          // pound
                "*5 /31751.466",              // stone
                "*2e-07 *5",                  // tonne(metric)
            },
            {
                // from kilogram
                "*5000",                      // carat
                "*3.08647 *5000",             // grain
                "*1000",                      // gram
                "*1",                         // kilogram
                "*200000 *5000",              // microgram
                "*200 *5000",                 // milligram
                "*5000 /141.74746",           // ounce
                "*5000 /141.74746 /16",       // pound
                "*5000 /31751.466",           // stone
                "*2e-07 *5000",               // tonne(metric)
            },
            {
                // from microgram
                "/200000",                    // carat
                "*3.08647 /200000",           // grain
                "*0.2 /200000",               // gram
                "*0.0002 /200000",            // kilogram
                "*1",                         // microgram
                "*200 /200000",               // milligram
                "/141.74746 /200000",         // ounce
                "/141.74746 /16 /200000",     // pound
                "/31751.466 /200000",         // stone
                "*2e-07 /200000",             // tonne(metric)
            },
            {
                // from milligram
                "*5 /1000",                   // carat
                "*3.08647 *5 /1000",          // grain
                "/1000",                      // gram
                "*0.0002 *5 /1000",           // kilogram
                "*200000 *5 /1000",           // microgram
                "*1",                         // milligram
                "*5 /141.74746 /1000",        // ounce
                "*5 /141.74746 /16 /1000",    // pound
                "*5 /31751.466 /1000",        // stone
                "*2e-07 *5 /1000",            // tonne(metric)
            },
            {
                // from ounce
                "*141.74746",                 // carat
                "*3.08647 *141.74746",        // grain
                "*0.2 *141.74746",            // gram
                "*0.0002 *141.74746",         // kilogram
                "*200000 *141.74746",         // microgram
                "*200 *141.74746",            // milligram
                "*1",                         // ounce
                "/16",                        // pound
                "/31751.466 *141.74746",      // stone
                "*2e-07 *141.74746",          // tonne(metric)
            },
            {
                // from pound
                "*141.74746 *16",             // carat
                "*3.08647 *141.74746 *16",    // grain
                "*0.2 *141.74746 *16",        // gram
                "*0.0002 *141.74746 *16",     // kilogram
                "*200000 *141.74746 *16",     // microgram
                "*200 *141.74746 *16",        // milligram
                "*16",                        // ounce
                "*1",                         // pound
                "/31751.466 *141.74746 *16",  // stone
                "*2e-07 *16 *141.74746",      // tonne(metric)
            },
            {
                // from stone
                "*31751.466",                 // carat
                "*3.08647 *31751.466",        // grain
                "*0.2 *31751.466",            // gram
                "*0.0002 *31751.466",         // kilogram
                "*200000 *31751.466",         // microgram
                "*200 *31751.466",            // milligram
                "/141.74746 *31751.466",      // ounce
                "/141.74746 /16 *31751.466",  // pound
                "*1",                         // stone
                "*2e-07 *31751.466",          // tonne(metric)
            },
            {
                // from tonne(metric)
                "*5000 *1000",                // carat
                "*3.08647 *5000 *1000",       // grain
                "*1000 *1000",                // gram
                "*1000",                      // kilogram
                "*200000 *5000 *1000",        // microgram
                "*200 *5000 *1000",           // milligram
                "*5000 /141.74746 *1000",     // ounce
                "*5000 /141.74746 /16 *1000", // pound
                "*5000 /31751.466 *1000",     // stone
                "*1",                         // tonne(metric)
            },
        },
    };
    return table;
}

}  // namespace conversion
