// Force: unit names in list order and the steps of every ordered pair.
// Standard gravity 9.80665 and the avoirdupois ounce (28.349523 g, 0.278014 N)
// with their shifts; the newton row is the millinewton row then x1000, the
// pound-force row the ounce-force row then x16.
#include "conversion/tables/all.h"

namespace conversion {

const CategoryTable& forceTable()
{
    static const CategoryTable table{
        "Force",
        {
            "dyne",
            "gm-force",
            "kg-force",
            "kilonewton",
            "millinewton",
            "newton",
            "ounce-force",
            "pound-force",
        },
        {
            // from "dyne"
            {
                "*1",                        // to "dyne"
                "*0.00101972",               // to "gm-force"
                "*0.00101972 /1000",         // to "kg-force"
                "*1e-8",                     // to "kilonewton"
                "*0.01",                     // to "millinewton"
                "*1e-5",                     // to "newton"
                "*3.59694e-5",               // to "ounce-force"
                "*3.59694e-5 /16",           // to "pound-force"
            },
            // from "gm-force"
            {
                "*980.665",                  // to "dyne"
                "*1",                        // to "gm-force"
                "*0.001",                    // to "kg-force"
                "*9.80665e-6",               // to "kilonewton"
                "*9.80665",                  // to "millinewton"
                "*9.80665 /1000",            // to "newton"
                "*0.035273962",              // to "ounce-force"
                "*0.035273962 /16",          // to "pound-force"
            },
            // from "kg-force"
            {
                "*980665",                   // to "dyne"
                "*1000",                     // to "gm-force"
                "*1",                        // to "kg-force"
                "*0.00980665",               // to "kilonewton"
                "*9.80665 *1000",            // to "millinewton"
                "*9.80665",                  // to "newton"
                "*0.035273962 *1000",        // to "ounce-force"
                "*0.035273962 /16 *1000",    // to "pound-force"
            },
            // from "kilonewton"
            {
                "*100000000",                // to "dyne"
                "*101971.621",               // to "gm-force"
                "*101.971621",               // to "kg-force"
                "*1",                        // to "kilonewton"
                "*1000000",                  // to "millinewton"
                "*1000",                     // to "newton"
                "*3596.943102",              // to "ounce-force"
                "*3596.943102 /16",          // to "pound-force"
            },
            // from "millinewton"
            {
                "*100",                      // to "dyne"
                "*0.101971621",              // to "gm-force"
                "*0.000101971621",           // to "kg-force"
                "*1e-6",                     // to "kilonewton"
                "*1",                        // to "millinewton"
                "*0.001",                    // to "newton"
                "*0.003596943102",           // to "ounce-force"
                "*0.003596943102 /16",       // to "pound-force"
            },
            // from "newton"
            {
                "*100 *1000",                // to "dyne"
                "*0.101971621 *1000",        // to "gm-force"
                "*0.000101971621 *1000",     // to "kg-force"
                "*1e-6 *1000",               // to "kilonewton"
                "*1 *1000",                  // to "millinewton"
                "*1",                        // to "newton"
                "*0.003596943102 *1000",     // to "ounce-force"
                "*0.003596943102 /16 *1000", // to "pound-force"
            },
            // from "ounce-force"
            {
                "*27801.385",                // to "dyne"
                "*28.349523",                // to "gm-force"
                "*28.349523 /1000",          // to "kg-force"
                "*0.000278014",              // to "kilonewton"
                "*278.014",                  // to "millinewton"
                "*0.278014",                 // to "newton"
                "*1",                        // to "ounce-force"
                "*1 /16",                    // to "pound-force"
            },
            // from "pound-force"
            {
                "*27801.385 *16",            // to "dyne"
                "*28.349523 *16",            // to "gm-force"
                "*28.349523 /1000 *16",      // to "kg-force"
                "*0.000278014 *16",          // to "kilonewton"
                "*278.014 *16",              // to "millinewton"
                "*0.278014 *16",             // to "newton"
                "*1 *16",                    // to "ounce-force"
                "*1",                        // to "pound-force"
            },
        },
    };
    return table;
}

}  // namespace conversion
