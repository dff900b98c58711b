// Density: unit names in list order and the steps of every ordered pair.
// The ounce and pound rows carry their own rounded quotients of the base
// numbers 160.35591, 133.52381, 62.42769 and 0.0361273 per gm/cm^3, so a pair
// and its reverse need not multiply to exactly 1. The kg/cm^3, kg/m^3, mg/cm^3
// and mg/m^3 rows take two steps (through gm/cm^3), their own pair included.
#include "conversion/tables/all.h"

namespace conversion {

const CategoryTable& densityTable()
{
    static const CategoryTable table{
        "Density",
        {
            "gm/cm^3",
            "gm/m^3",
            "kg/cm^3",
            "kg/m^3",
            "mg/cm^3",
            "mg/m^3",
            "ounce/gallon(E)",
            "ounce/gallon(US)",
            "pound/ft^3",
            "pound/in^3",
        },
        {
            // from "gm/cm^3"
            {
                "*1",                  // to "gm/cm^3"
                "*1000000",            // to "gm/m^3"
                "*0.001",              // to "kg/cm^3"
                "*1000",               // to "kg/m^3"
                "*1000",               // to "mg/cm^3"
                "*1e9",                // to "mg/m^3"
                "*160.35591",          // to "ounce/gallon(E)"
                "*133.52381",          // to "ounce/gallon(US)"
                "*62.42769",           // to "pound/ft^3"
                "*0.0361273",          // to "pound/in^3"
            },
            // from "gm/m^3"
            {
                "*1e-6",               // to "gm/cm^3"
                "*1",                  // to "gm/m^3"
                "*1e-9",               // to "kg/cm^3"
                "*0.001",              // to "kg/m^3"
                "*0.001",              // to "mg/cm^3"
                "*1000",               // to "mg/m^3"
                "*160.35591 /1000000", // to "ounce/gallon(E)"
                "*133.52381 /1000000", // to "ounce/gallon(US)"
                "*62.42769 /1000000",  // to "pound/ft^3"
                "*0.0361273 /1000000", // to "pound/in^3"
            },
            // from "kg/cm^3"
            {
                "*1000",               // to "gm/cm^3"
                "*1e9",                // to "gm/m^3"
                "*0.001 *1000",        // to "kg/cm^3"
                "*1000 *1000",         // to "kg/m^3"
                "*1000 *1000",         // to "mg/cm^3"
                "*1e9 *1000",          // to "mg/m^3"
                "*160.35591 *1000",    // to "ounce/gallon(E)"
                "*133.52381 *1000",    // to "ounce/gallon(US)"
                "*62.42769 *1000",     // to "pound/ft^3"
                "*0.0361273 *1000",    // to "pound/in^3"
            },
            // from "kg/m^3"
            {
                "*1 *0.001",           // to "gm/cm^3"
                "*1000000 *0.001",     // to "gm/m^3"
                "*0.001 *0.001",       // to "kg/cm^3"
                "*1000 *0.001",        // to "kg/m^3"
                "*1000 *0.001",        // to "mg/cm^3"
                "*1e9 *0.001",         // to "mg/m^3"
                "*160.35591 *0.001",   // to "ounce/gallon(E)"
                "*133.52381 *0.001",   // to "ounce/gallon(US)"
                "*62.42769 *0.001",    // to "pound/ft^3"
                "*0.0361273 *0.001",   // to "pound/in^3"
            },
            // from "mg/cm^3"
            {
                "*1 *0.001",           // to "gm/cm^3"
                "*1000000 *0.001",     // to "gm/m^3"
                "*0.001 *0.001",       // to "kg/cm^3"
                "*1000 *0.001",        // to "kg/m^3"
                "*1000 *0.001",        // to "mg/cm^3"
                "*1e9 *0.001",         // to "mg/m^3"
                "*160.35591 *0.001",   // to "ounce/gallon(E)"
                "*133.52381 *0.001",   // to "ounce/gallon(US)"
                "*62.42769 *0.001",    // to "pound/ft^3"
                "*0.0361273 *0.001",   // to "pound/in^3"
            },
            // from "mg/m^3"
            {
                "*1 *1e-9",            // to "gm/cm^3"
                "*1000000 *1e-9",      // to "gm/m^3"
                "*0.001 *1e-9",        // to "kg/cm^3"
                "*1000 *1e-9",         // to "kg/m^3"
                "*1000 *1e-9",         // to "mg/cm^3"
                "*1e9 *1e-9",          // to "mg/m^3"
                "*160.35591 *1e-9",    // to "ounce/gallon(E)"
                "*133.52381 *1e-9",    // to "ounce/gallon(US)"
                "*62.42769 *1e-9",     // to "pound/ft^3"
                "*0.0361273 *1e-9",    // to "pound/in^3"
            },
            // from "ounce/gallon(E)"
            {
                "*0.006236128",        // to "gm/cm^3"
                "*6236.128123",        // to "gm/m^3"
                "*6.23613e-6",         // to "kg/cm^3"
                "*6.236128123",        // to "kg/m^3"
                "*6.236128123",        // to "mg/cm^3"
                "*6236128.123",        // to "mg/m^3"
                "*1",                  // to "ounce/gallon(E)"
                "*0.832671587",        // to "ounce/gallon(US)"
                "*0.389307073",        // to "pound/ft^3"
                "*0.000225294",        // to "pound/in^3"
            },
            // from "ounce/gallon(US)"
            {
                "*0.007489301",        // to "gm/cm^3"
                "*7489.300972",        // to "gm/m^3"
                "*7.4893e-6",          // to "kg/cm^3"
                "*7.489300972",        // to "kg/m^3"
                "*7.489300972",        // to "mg/cm^3"
                "*7489300.972",        // to "mg/m^3"
                "*1.200953673",        // to "ounce/gallon(E)"
                "*1",                  // to "ounce/gallon(US)"
                "*0.467539759",        // to "pound/ft^3"
                "*0.000270568",        // to "pound/in^3"
            },
            // from "pound/ft^3"
            {
                "*0.016018533",        // to "gm/cm^3"
                "*16018.5328",         // to "gm/m^3"
                "*1.6018533e-5",       // to "kg/cm^3"
                "*16.0185328",         // to "kg/m^3"
                "*16.0185328",         // to "mg/cm^3"
                "*16018532.8",         // to "mg/m^3"
                "*2.568666404",        // to "ounce/gallon(E)"
                "*2.13885553",         // to "ounce/gallon(US)"
                "*1",                  // to "pound/ft^3"
                "*0.000578706",        // to "pound/in^3"
            },
            // from "pound/in^3"
            {
                "*27.67989858",        // to "gm/cm^3"
                "*27679898.58",        // to "gm/m^3"
                "*0.02767989858",      // to "kg/cm^3"
                "*27679.89858",        // to "kg/m^3"
                "*27679.89858",        // to "mg/cm^3"
                "*2.7679898581e10",    // to "mg/m^3"
                "*4438.635326",        // to "ounce/gallon(E)"
                "*3695.925519",        // to "ounce/gallon(US)"
                "*1727.992128",        // to "pound/ft^3"
                "*1",                  // to "pound/in^3"
            },
        },
    };
    return table;
}

}  // namespace conversion
