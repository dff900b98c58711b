// Surface Tension: unit names in list order and the steps of every ordered pair.
// Built on the dyne/cm: 453.515 dyne/cm to the poundal/ft, 1000 to the N/m.
#include "conversion/tables/all.h"

namespace conversion {

const CategoryTable& surfaceTensionTable()
{
    static const CategoryTable table{
        "Surface Tension",
        {
            "dyne/cm",
            "milliN/m",
            "N/m",
            "poundal/ft",
        },
        {
            {
                // from dyne/cm
                "*1",             // dyne/cm
                "*1",             // milliN/m
                "*0.001",         // N/m
                "/453.515",       // poundal/ft
            },
            {
                // from milliN/m
                "*1",             // dyne/cm
                "*1",             // milliN/m
                "*0.001",         // N/m
                "/453.515",       // poundal/ft
            },
            {
                // from N/m
                "*1000",          // dyne/cm
                "*1000",          // milliN/m
                "*1",             // N/m
                "*1000 /453.515", // poundal/ft
            },
            {
                // from poundal/ft
                "*453.515",       // dyne/cm
                "*453.515",       // milliN/m
                "*0.453515",      // N/m
                "*1",             // poundal/ft
            },
        },
    };
    return table;
}

}  // namespace conversion
