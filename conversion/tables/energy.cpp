// Energy: unit names in list order and the steps of every ordered pair.
// Most pairs run through the Btu (1055.06 J): multiply by the output unit's
// count per Btu, then divide by the input unit's. Fifteen pairs from
// gigajoule, joule, N-m, kW-hr and W-hr are single exact decimal steps, so the
// kilowatt-hour and watt-hour have a slightly different size through the Btu.
#include "conversion/tables/all.h"

namespace conversion {

const CategoryTable& energyTable()
{
    static const CategoryTable table{
        "Energy",
        {
            "Btu",
            "calorie",
            "erg",
            "gigajoule",
            "gmf-cm",
            "hp-hr",
            "joule",
            "kilocalorie",
            "kilojoule",
            "kW-hr",
            "N-m",
            "lbf-ft",
            "W-hr",
        },
        {
            // from "Btu"
            {
                "*1",                       // to "Btu"
                "*251.99",                  // to "calorie"
                "*1.05506e10",              // to "erg"
                "*1.05506e-6",              // to "gigajoule"
                "*10758575.59",             // to "gmf-cm"
                "*0.000393",                // to "hp-hr"
                "*1055.06",                 // to "joule"
                "*0.25199",                 // to "kilocalorie"
                "*1.05506",                 // to "kilojoule"
                "*0.00029307",              // to "kW-hr"
                "*1055.06",                 // to "N-m"
                "*778.17",                  // to "lbf-ft"
                "*0.29307",                 // to "W-hr"
            },
            // from "calorie"
            {
                "/251.99",                  // to "Btu"
                "*1",                       // to "calorie"
                "*1.05506e10 /251.99",      // to "erg"
                "*1.05506e-6 /251.99",      // to "gigajoule"
                "*10758575.59 /251.99",     // to "gmf-cm"
                "*0.000393 /251.99",        // to "hp-hr"
                "*1055.06 /251.99",         // to "joule"
                "*0.25199 /251.99",         // to "kilocalorie"
                "*1.05506 /251.99",         // to "kilojoule"
                "*0.00029307 /251.99",      // to "kW-hr"
                "*1055.06 /251.99",         // to "N-m"
                "*778.17 /251.99",          // to "lbf-ft"
                "*0.29307 /251.99",         // to "W-hr"
            },
            // from "erg"
            {
                "/1.05506e10",              // to "Btu"
                "*251.99 /1.05506e10",      // to "calorie"
                "*1",                       // to "erg"
                "*1.05506e-6 /1.05506e10",  // to "gigajoule"
                "*10758575.59 /1.05506e10", // to "gmf-cm"
                "*0.000393 /1.05506e10",    // to "hp-hr"
                "*1055.06 /1.05506e10",     // to "joule"
                "*0.25199 /1.05506e10",     // to "kilocalorie"
                "*1.05506 /1.05506e10",     // to "kilojoule"
                "*0.00029307 /1.05506e10",  // to "kW-hr"
                "*1055.06 /1.05506e10",     // to "N-m"
                "*778.17 /1.05506e10",      // to "lbf-ft"
                "*0.29307 /1.05506e10",     // to "W-hr"
            },
            // from "gigajoule"
            {
                "/1.05506e-6",              // to "Btu"
                "*251.99 /1.05506e-6",      // to "calorie"
                "*1.05506e10 /1.05506e-6",  // to "erg"
                "*1",                       // to "gigajoule"
                "*10758575.59 /1.05506e-6", // to "gmf-cm"
                "*0.000393 /1.05506e-6",    // to "hp-hr"
                "*1e9",                     // to "joule"
                "*0.25199 /1.05506e-6",     // to "kilocalorie"
                "*1000000",                 // to "kilojoule"
                "*0.00029307 /1.05506e-6",  // to "kW-hr"
                "*1e9",                     // to "N-m"
                "*778.17 /1.05506e-6",      // to "lbf-ft"
                "*0.29307 /1.05506e-6",     // to "W-hr"
            },
            // from "gmf-cm"
            {
                "/10758575.59",             // to "Btu"
                "*251.99 /10758575.59",     // to "calorie"
                "*1.05506e10 /10758575.59", // to "erg"
                "*1.05506e-6 /10758575.59", // to "gigajoule"
                "*1",                       // to "gmf-cm"
                "*0.000393 /10758575.59",   // to "hp-hr"
                "*1055.06 /10758575.59",    // to "joule"
                "*0.25199 /10758575.59",    // to "kilocalorie"
                "*1.05506 /10758575.59",    // to "kilojoule"
                "*0.00029307 /10758575.59", // to "kW-hr"
                "*1055.06 /10758575.59",    // to "N-m"
                "*778.17 /10758575.59",     // to "lbf-ft"
                "*0.29307 /10758575.59",    // to "W-hr"
            },
            // from "hp-hr"
            {
                "/0.000393",                // to "Btu"
                "*251.99 /0.000393",        // to "calorie"
                "*1.05506e10 /0.000393",    // to "erg"
                "*1.05506e-6 /0.000393",    // to "gigajoule"
                "*10758575.59 /0.000393",   // to "gmf-cm"
                "*1",                       // to "hp-hr"
                "*1055.06 /0.000393",       // to "joule"
                "*0.25199 /0.000393",       // to "kilocalorie"
                "*1.05506 /0.000393",       // to "kilojoule"
                "*0.00029307 /0.000393",    // to "kW-hr"
                "*1055.06 /0.000393",       // to "N-m"
                "*778.17 /0.000393",        // to "lbf-ft"
                "*0.29307 /0.000393",       // to "W-hr"
            },
            // from "joule"
            {
                "/1055.06",                 // to "Btu"
                "*251.99 /1055.06",         // to "calorie"
                "*10000000",                // to "erg"
                "*1.05506e-6 /1055.06",     // to "gigajoule"
                "*10758575.59 /1055.06",    // to "gmf-cm"
                "*0.000393 /1055.06",       // to "hp-hr"
                "*1",                       // to "joule"
                "*0.25199 /1055.06",        // to "kilocalorie"
                "*1.05506 /1055.06",        // to "kilojoule"
                "*0.00029307 /1055.06",     // to "kW-hr"
                "*1",                       // to "N-m"
                "*778.17 /1055.06",         // to "lbf-ft"
                "*0.29307 /1055.06",        // to "W-hr"
            },
            // from "kilocalorie"
            {
                "/0.25199",                 // to "Btu"
                "*251.99 /0.25199",         // to "calorie"
                "*1.05506e10 /0.25199",     // to "erg"
                "*1.05506e-6 /0.25199",     // to "gigajoule"
                "*10758575.59 /0.25199",    // to "gmf-cm"
                "*0.000393 /0.25199",       // to "hp-hr"
                "*1055.06 /0.25199",        // to "joule"
                "*1",                       // to "kilocalorie"
                "*1.05506 /0.25199",        // to "kilojoule"
                "*0.00029307 /0.25199",     // to "kW-hr"
                "*1055.06 /0.25199",        // to "N-m"
                "*778.17 /0.25199",         // to "lbf-ft"
                "*0.29307 /0.25199",        // to "W-hr"
            },
            // from "kilojoule"
            {
                "/1.05506",                 // to "Btu"
                "*251.99 /1.05506",         // to "calorie"
                "*1.05506e10 /1.05506",     // to "erg"
                "*1.05506e-6 /1.05506",     // to "gigajoule"
                "*10758575.59 /1.05506",    // to "gmf-cm"
                "*0.000393 /1.05506",       // to "hp-hr"
                "*1055.06 /1.05506",        // to "joule"
                "*0.25199 /1.05506",        // to "kilocalorie"
                "*1",                       // to "kilojoule"
                "*0.00029307 /1.05506",     // to "kW-hr"
                "*1055.06 /1.05506",        // to "N-m"
                "*778.17 /1.05506",         // to "lbf-ft"
                "*0.29307 /1.05506",        // to "W-hr"
            },
            // from "kW-hr"
            {
                "/0.00029307",              // to "Btu"
                "*251.99 /0.00029307",      // to "calorie"
                "*3.6e13",                  // to "erg"
                "*1.05506e-6 /0.00029307",  // to "gigajoule"
                "*10758575.59 /0.00029307", // to "gmf-cm"
                "*0.000393 /0.00029307",    // to "hp-hr"
                "*3600000",                 // to "joule"
                "*0.25199 /0.00029307",     // to "kilocalorie"
                "*3600",                    // to "kilojoule"
                "*1",                       // to "kW-hr"
                "*3600000",                 // to "N-m"
                "*778.17 /0.00029307",      // to "lbf-ft"
                "*0.29307 /0.00029307",     // to "W-hr"
            },
            // from "N-m"
            {
                "/1055.06",                 // to "Btu"
                "*251.99 /1055.06",         // to "calorie"
                "*1.05506e10 /1055.06",     // to "erg"
                "*1.05506e-6 /1055.06",     // to "gigajoule"
                "*10758575.59 /1055.06",    // to "gmf-cm"
                "*0.000393 /1055.06",       // to "hp-hr"
                "*1",                       // to "joule"
                "*0.25199 /1055.06",        // to "kilocalorie"
                "*1.05506 /1055.06",        // to "kilojoule"
                "*0.00029307 /1055.06",     // to "kW-hr"
                "*1",                       // to "N-m"
                "*778.17 /1055.06",         // to "lbf-ft"
                "*0.29307 /1055.06",        // to "W-hr"
            },
            // from "lbf-ft"
            {
                "/778.17",                  // to "Btu"
                "*251.99 /778.17",          // to "calorie"
                "*1.05506e10 /778.17",      // to "erg"
                "*1.05506e-6 /778.17",      // to "gigajoule"
                "*10758575.59 /778.17",     // to "gmf-cm"
                "*0.000393 /778.17",        // to "hp-hr"
                "*1055.06 /778.17",         // to "joule"
                "*0.25199 /778.17",         // to "kilocalorie"
                "*1.05506 /778.17",         // to "kilojoule"
                "*0.00029307 /778.17",      // to "kW-hr"
                "*1055.06 /778.17",         // to "N-m"
                "*1",                       // to "lbf-ft"
                "*0.29307 /778.17",         // to "W-hr"
            },
            // from "W-hr"
            {
                "/0.29307",                 // to "Btu"
                "*251.99 /0.29307",         // to "calorie"
                "*3.6e10",                  // to "erg"
                "*3.6e-6",                  // to "gigajoule"
                "*10758575.59 /0.29307",    // to "gmf-cm"
                "*0.000393 /0.29307",       // to "hp-hr"
                "*3600",                    // to "joule"
                "*0.25199 /0.29307",        // to "kilocalorie"
                "*3.6",                     // to "kilojoule"
                "*0.00029307 /0.29307",     // to "kW-hr"
                "*3600",                    // to "N-m"
                "*778.17 /0.29307",         // to "lbf-ft"
                "*1",                       // to "W-hr"
            },
        },
    };
    return table;
}

}  // namespace conversion
