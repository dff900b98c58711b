// Heat Transfer Coefficient: unit names in list order and the steps of every ordered pair.
// Constants between the Btu, calorie and joule/watt families are rounded each
// way on its own, so a pair and its reverse are not exact reciprocals.
#include "conversion/tables/all.h"

namespace conversion {

const CategoryTable& heatTransferCoefficientTable()
{
    static const CategoryTable table{
        "Heat Transfer Coefficient",
        {
            "Btu/(h.ft^2.F)",
            "Btu/(s.ft^2.F)",
            "cal/(h.cm^2.C)",
            "cal/(h.m^2.C)",
            "cal/(s.cm^2.C)",
            "cal/(s.m^2.C)",
            "kcal/(h.m^2.C)",
            "kJ/(h.m^2.C)",
            "kW/(m^2.K)",
            "W/(m^2.K)",
        },
        {
            {
                // from Btu/(h.ft^2.F)
                "*1",                        // Btu/(h.ft^2.F)
                "/3600",                     // Btu/(s.ft^2.F)
                "*0.488251",                 // cal/(h.cm^2.C)
                "*4882.51",                  // cal/(h.m^2.C)
                "*0.488251 /3600",           // cal/(s.cm^2.C)
                "*4882.51 /3600",            // cal/(s.m^2.C)
                "*4.88251",                  // kcal/(h.m^2.C)
                "*20.44175",                 // kJ/(h.m^2.C)
                "*0.005678263",              // kW/(m^2.K)
                "*5.678263",                 // W/(m^2.K)
            },
            {
                // from Btu/(s.ft^2.F)
                "*3600",                     // Btu/(h.ft^2.F)
                "*1",                        // Btu/(s.ft^2.F)
                "*0.488251 *3600",           // cal/(h.cm^2.C)
                "*4882.51 *3600",            // cal/(h.m^2.C)
                "*0.488251",                 // cal/(s.cm^2.C)
                "*4882.51",                  // cal/(s.m^2.C)
                "*4.88251 *3600",            // kcal/(h.m^2.C)
                "*20.44175 *3600",           // kJ/(h.m^2.C)
                "*0.005678263 *3600",        // kW/(m^2.K)
                "*5.678263 *3600",           // W/(m^2.K)
            },
            {
                // from cal/(h.cm^2.C)
                "*2.048127",                 // Btu/(h.ft^2.F)
                "*0.000568924",              // Btu/(s.ft^2.F)
                "*1",                        // cal/(h.cm^2.C)
                "*10000",                    // cal/(h.m^2.C)
                "/3600",                     // cal/(s.cm^2.C)
                "*10000 /3600",              // cal/(s.m^2.C)
                "*10",                       // kcal/(h.m^2.C)
                "*41.8673",                  // kJ/(h.m^2.C)
                "*0.01163",                  // kW/(m^2.K)
                "*11.63",                    // W/(m^2.K)
            },
            {
                // from cal/(h.m^2.C)
                "*2.048127 /10000",          // Btu/(h.ft^2.F)
                "*0.000568924 /10000",       // Btu/(s.ft^2.F)
                "/10000",                    // cal/(h.cm^2.C)
                "*1",                        // cal/(h.m^2.C)
                "/3600 /10000",              // cal/(s.cm^2.C)
                "/3600",                     // cal/(s.m^2.C)
                "*10 /10000",                // kcal/(h.m^2.C)
                "*41.8673 /10000",           // kJ/(h.m^2.C)
                "*0.01163 /10000",           // kW/(m^2.K)
                "*11.63 /10000",             // W/(m^2.K)
            },
            {
                // from cal/(s.cm^2.C)
                "*2.048127 *3600",           // Btu/(h.ft^2.F)
                "*0.000568924 *3600",        // Btu/(s.ft^2.F)
                "*3600",                     // cal/(h.cm^2.C)
                "*10000 *3600",              // cal/(h.m^2.C)
                "*1",                        // cal/(s.cm^2.C)
                "*10000",                    // cal/(s.m^2.C)
                "*10 *3600",                 // kcal/(h.m^2.C)
                "*41.8673 *3600",            // kJ/(h.m^2.C)
                "*0.01163 *3600",            // kW/(m^2.K)
                "*11.63 *3600",              // W/(m^2.K)
            },
            {
                // from cal/(s.m^2.C)
                "*2.048127 *3600 /10000",    // Btu/(h.ft^2.F)
                "*0.000568924 *3600 /10000", // Btu/(s.ft^2.F)
                "*3600 /10000",              // cal/(h.cm^2.C)
                "*3600",                     // cal/(h.m^2.C)
                "/10000",                    // cal/(s.cm^2.C)
                "*1",                        // cal/(s.m^2.C)
                "*10 *3600 /10000",          // kcal/(h.m^2.C)
                "*41.8673 *3600 /10000",     // kJ/(h.m^2.C)
                "*0.01163 *3600 /10000",     // kW/(m^2.K)
                "*11.63 *3600 /10000",       // W/(m^2.K)
            },
            {
                // from kcal/(h.m^2.C)
                "/4.88251",                  // Btu/(h.ft^2.F)
                "/3600 /4.88251",            // Btu/(s.ft^2.F)
                "*0.1",                      // cal/(h.cm^2.C)
                "*1000",                     // cal/(h.m^2.C)
                "*0.1 /3600",                // cal/(s.cm^2.C)
                "/3.6",                      // cal/(s.m^2.C)
                "*1",                        // kcal/(h.m^2.C)
                "*4.18673",                  // kJ/(h.m^2.C)
                "*0.001163",                 // kW/(m^2.K)
                "*1.163",                    // W/(m^2.K)
            },
            {
                // from kJ/(h.m^2.C)
                "*0.04892",                  // Btu/(h.ft^2.F)
                "*1.35887e-05",              // Btu/(s.ft^2.F)
                "*0.023885",                 // cal/(h.cm^2.C)
                "*238.85",                   // cal/(h.m^2.C)
                "*6.63471e-06",              // cal/(s.cm^2.C)
                "*0.0663471",                // cal/(s.m^2.C)
                "*0.23885",                  // kcal/(h.m^2.C)
                "*1",                        // kJ/(h.m^2.C)
                "/3600",                     // kW/(m^2.K)
                "/3.6",                      // W/(m^2.K)
            },
            {
                // from kW/(m^2.K)
                "*176.11",                   // Btu/(h.ft^2.F)
                "*0.04892",                  // Btu/(s.ft^2.F)
                "*85.986",                   // cal/(h.cm^2.C)
                "*859860",                   // cal/(h.m^2.C)
                "*0.023885",                 // cal/(s.cm^2.C)
                "*238.85",                   // cal/(s.m^2.C)
                "*859.86",                   // kcal/(h.m^2.C)
                "*3600",                     // kJ/(h.m^2.C)
                "*1",                        // kW/(m^2.K)
                "*1000",                     // W/(m^2.K)
            },
            {
                // from W/(m^2.K)
                "*176.11 /1000",             // Btu/(h.ft^2.F)
                "*0.04892 /1000",            // Btu/(s.ft^2.F)
                "*85.986 /1000",             // cal/(h.cm^2.C)
                "*859860 /1000",             // cal/(h.m^2.C)
                "*0.023885 /1000",           // cal/(s.cm^2.C)
                "*238.85 /1000",             // cal/(s.m^2.C)
                "*859.86 /1000",             // kcal/(h.m^2.C)
                "*3600 /1000",               // kJ/(h.m^2.C)
                "/1000",                     // kW/(m^2.K)
                "*1",                        // W/(m^2.K)
            },
        },
    };
    return table;
}

}  // namespace conversion
