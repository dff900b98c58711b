// Pressure: unit names in list order and the steps of every ordered pair.
// Built on the atmosphere: 1.01325 bar, 29.9213 inch mercury, 1.0332 kg/cm^2,
// 101.325 kPa, 760 mm mercury (= torr), 14.696 lb/in^2.
#include "conversion/tables/all.h"

namespace conversion {

const CategoryTable& pressureTable()
{
    static const CategoryTable table{
        "Pressure",
        {
            "atmosphere",
            "bar",
            "inch mercury",
            "kg/cm^2",
            "kg/m^2",
            "kilopascal",
            "megapascal",
            "millibar",
            "mm mercury",
            "lb/ft^2",
            "lb/in^2",
            "torr",
        },
        {
            {
                // from atmosphere
                "*1",                          // atmosphere
                "*1.01325",                    // bar
                "*29.9213",                    // inch mercury
                "*1.0332",                     // kg/cm^2
                "*10332",                      // kg/m^2
                "*101.325",                    // kilopascal
                "*0.101325",                   // megapascal
                "*1013.25",                    // millibar
                "*760",                        // mm mercury
                "*14.696 *144",                // lb/ft^2
                "*14.696",                     // lb/in^2
                "*760",                        // torr
            },
            {
                // from bar
                "/1.01325",                    // atmosphere
                "*1",                          // bar
                "*29.9213 /1.01325",           // inch mercury
                "*1.0332 /1.01325",            // kg/cm^2
                "*10332 /1.01325",             // kg/m^2
                "*101.325 /1.01325",           // kilopascal
                "*0.101325 /1.01325",          // megapascal
                "*1013.25 /1.01325",           // millibar
                "*760 /1.01325",               // mm mercury
                "*14.696 *144 /1.01325",       // lb/ft^2
                "*14.696 /1.01325",            // lb/in^2
                "*760 /1.01325",               // torr
            },
            {
                // from inch mercury
                "/29.9213",                    // atmosphere
                "*1.01325 /29.9213",           // bar
                "*1",                          // inch mercury
                "*1.0332 /29.9213",            // kg/cm^2
                "*10332 /29.9213",             // kg/m^2
                "*101.325 /29.9213",           // kilopascal
                "*0.101325 /29.9213",          // megapascal
                "*1013.25 /29.9213",           // millibar
                "*760 /29.9213",               // mm mercury
                "*14.696 *144 /29.9213",       // lb/ft^2
                "*14.696 /29.9213",            // lb/in^2
                "*760 /29.9213",               // torr
            },
            {
                // from kg/cm^2
                "/1.0332",                     // atmosphere
                "*1.01325 /1.0332",            // bar
                "*29.9213 /1.0332",            // inch mercury
                "*1",                          // kg/cm^2
                "*10332 /1.0332",              // kg/m^2
                "*101.325 /1.0332",            // kilopascal
                "*0.101325 /1.0332",           // megapascal
                "*1013.25 /1.0332",            // millibar
                "*760 /1.0332",                // mm mercury
                "*14.696 *144 /1.0332",        // lb/ft^2
                "*14.696 /1.0332",             // lb/in^2
                "*760 /1.0332",                // torr
            },
            {
                // from kg/m^2
                "/1.0332 /10000",              // atmosphere
                "*1.01325 /1.0332 /10000",     // bar
                "*29.9213 /1.0332 /10000",     // inch mercury
                "/10000",                      // kg/cm^2
                "*1",                          // kg/m^2
                "*101.325 /1.0332 /10000",     // kilopascal
                "*0.101325 /1.0332 /10000",    // megapascal
                "*1013.25 /1.0332 /10000",     // millibar
                "*760 /1.0332 /10000",         // mm mercury
                "*14.696 *144 /1.0332 /10000", // lb/ft^2
                "*14.696 /1.0332 /10000",      // lb/in^2
                "*760 /1.0332 /10000",         // torr
            },
            {
                // from kilopascal
                "/101.325",                    // atmosphere
                "*0.01",                       // bar
                "*29.9213 /101.325",           // inch mercury
                "*1.0332 /101.325",            // kg/cm^2
                "*10332 /101.325",             // kg/m^2
                "*1",                          // kilopascal
                "*0.001",                      // megapascal
                "*10",                         // millibar
                "*760 /101.325",               // mm mercury
                "*14.696 *144 /101.325",       // lb/ft^2
                "*14.696 /101.325",            // lb/in^2
                "*760 /101.325",               // torr
            },
            {
                // from megapascal
                "/101.325 *1000",              // atmosphere
                "*0.01 *1000",                 // bar
                "*29.9213 /101.325 *1000",     // inch mercury
                "*1.0332 /101.325 *1000",      // kg/cm^2
                "*10332 /101.325 *1000",       // kg/m^2
                "*1000",                       // kilopascal
                "*1",                          // megapascal
                "*10 *1000",                   // millibar
                "*760 /101.325 *1000",         // mm mercury
                "*14.696 *144 /101.325 *1000", // lb/ft^2
                "*14.696 /101.325 *1000",      // lb/in^2
                "*760 /101.325 *1000",         // torr
            },
            {
                // from millibar
                "/101.325 /10",                // atmosphere
                "*0.01 /10",                   // bar
                "*29.9213 /101.325 /10",       // inch mercury
                "*1.0332 /101.325 /10",        // kg/cm^2
                "*10332 /101.325 /10",         // kg/m^2
                "/10",                         // kilopascal
                "*0.001 /10",                  // megapascal
                "*1",                          // millibar
                "*760 /101.325 /10",           // mm mercury
                "*14.696 *144 /101.325 /10",   // lb/ft^2
                "*14.696 /101.325 /10",        // lb/in^2
                "*760 /101.325 /10",           // torr
            },
            {
                // from mm mercury
                "/760",                        // atmosphere
                "*1.01325 /760",               // bar
                "*29.9213 /760",               // inch mercury
                "*1.0332 /760",                // kg/cm^2
                "*10332 /760",                 // kg/m^2
                "*101.325 /760",               // kilopascal
                "*0.101325 /760",              // megapascal
                "*1013.25 /760",               // millibar
                "*1",                          // mm mercury
                "*14.696 *144 /760",           // lb/ft^2
                "*14.696 /760",                // lb/in^2
                "*1",                          // torr
            },
            {
                // from lb/ft^2
                "/144 /14.696",                // atmosphere
                "*1.01325 /144 /14.696",       // bar
                "*29.9213 /144 /14.696",       // inch mercury
                "*1.0332 /144 /14.696",        // kg/cm^2
                "*10332 /144 /14.696",         // kg/m^2
                "*101.325 /144 /14.696",       // kilopascal
                "*0.101325 /144 /14.696",      // megapascal
                "*1013.25 /144 /14.696",       // millibar
                "*760 /144 /14.696",           // mm mercury
                "*1",                          // lb/ft^2
                "*14.696 /144 /14.696",        // lb/in^2
                "*760 /144 /14.696",           // torr
            },
            {
                // from lb/in^2
                "/14.696",                     // atmosphere
                "*1.01325 /14.696",            // bar
                "*29.9213 /14.696",            // inch mercury
                "*1.0332 /14.696",             // kg/cm^2
                "*10332 /14.696",              // kg/m^2
                "*101.325 /14.696",            // kilopascal
                "*0.101325 /14.696",           // megapascal
                "*1013.25 /14.696",            // millibar
                "*760 /14.696",                // mm mercury
                "*144",                        // lb/ft^2
                "*1",                          // lb/in^2
                "*760 /14.696",                // torr
            },
            {
                // from torr
                "/760",                        // atmosphere
                "*1.01325 /760",               // bar
                "*29.9213 /760",               // inch mercury
                "*1.0332 /760",                // kg/cm^2
                "*10332 /760",                 // kg/m^2
                "*101.325 /760",               // kilopascal
                "*0.101325 /760",              // megapascal
                "*1013.25 /760",               // millibar
                "*1",                          // mm mercury
                "*14.696 *144 /760",           // lb/ft^2
                "*14.696 /760",                // lb/in^2
                "*1",                          // torr
            },
        },
    };
    return table;
}

}  // namespace conversion
