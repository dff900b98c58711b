// Torque: unit names in list order and the steps of every ordered pair.
// Built on the dyne-cm: 980.665 to the gmf-cm, 847387.9 to the ouncef-ft.
#include "conversion/tables/all.h"

namespace conversion {

const CategoryTable& torqueTable()
{
    static const CategoryTable table{
        "Torque",
        {
            "dyne-cm",
            "gmf-cm",
            "kgf-m",
            "kiloNewton-m",
            "megaNewton-m",
            "milliNewton-m",
            "Newton-m",
            "ouncef-ft",
            "poundf-ft",
            "poundf-in",
        },
        {
            {
                // from dyne-cm
                "*1",                                   // dyne-cm
                "/980.665",                             // gmf-cm
                "/98066500",                            // kgf-m
                "/10000000000",                         // kiloNewton-m
                "/10000000000000",                      // megaNewton-m
                "/10000",                               // milliNewton-m
                "/10000000",                            // Newton-m
                "/847387.9",                            // ouncef-ft
                "/847387.9 /16",                        // poundf-ft
                "*12 /847387.9 /16",                    // poundf-in
            },
            {
                // from gmf-cm
                "*980.665",                             // dyne-cm
                "*1",                                   // gmf-cm
                "/98066500 *980.665",                   // kgf-m
                "*980.665 /10000000000",                // kiloNewton-m
                "*980.665 /10000000000000",             // megaNewton-m
                "*980.665 /10000",                      // milliNewton-m
                "*980.665 /10000000",                   // Newton-m
                "*980.665 /847387.9",                   // ouncef-ft
                "*980.665 /847387.9 /16",               // poundf-ft
                "*12 /847387.9 /16 *980.665",           // poundf-in
            },
            {
                // from kgf-m
                "*98066500",                            // dyne-cm
                "*100000",                              // gmf-cm
                "*1",                                   // kgf-m
                "*0.00980665",                          // kiloNewton-m
                "*9.80665e-06",                         // megaNewton-m
                "*9806.65",                             // milliNewton-m
                "*9.80665",                             // Newton-m
                "*98066500 /847387.9",                  // ouncef-ft
                "*98066500 /847387.9 /16",              // poundf-ft
                "*12 *98066500 /847387.9 /16",          // poundf-in
            },
            {
                // from kiloNewton-m
                "*10000000000",                         // dyne-cm
                "*10000000000 /980.665",                // gmf-cm
                "*10000000000 /98066500",               // kgf-m
                "*1",                                   // kiloNewton-m
                "*0.001",                               // megaNewton-m
                "*1000000",                             // milliNewton-m
                "*1000",                                // Newton-m
                "*10000000000 /847387.9",               // ouncef-ft
                "*10000000000 /847387.9 /16",           // poundf-ft
                "*12 *10000000000 /847387.9 /16",       // poundf-in
            },
            {
                // from megaNewton-m
                "*10000000000 *1000",                   // dyne-cm
                "*10000000000 *1000 /980.665",          // gmf-cm
                "*10000000000 *1000 /98066500",         // kgf-m
                "*1000",                                // kiloNewton-m
                "*1",                                   // megaNewton-m
                "*1000000 *1000",                       // milliNewton-m
                "*1000 *1000",                          // Newton-m
                "*10000000000 *1000 /847387.9",         // ouncef-ft
                "*10000000000 *1000 /847387.9 /16",     // poundf-ft
                "*12 *10000000000 *1000 /847387.9 /16", // poundf-in
            },
            {
                // from milliNewton-m
                "*10000",                               // dyne-cm
                "*10000 /980.665",                      // gmf-cm
                "*10000 /98066500",                     // kgf-m
                "/1000000",                             // kiloNewton-m
                "/1000000000",                          // megaNewton-m
                "*1",                                   // milliNewton-m
                "/1000",                                // Newton-m
                "*10000 /847387.9",                     // ouncef-ft
                "*10000 /847387.9 /16",                 // poundf-ft
                "*10000 *12 /847387.9 /16",             // poundf-in
            },
            {
                // from Newton-m
                "*10000 *1000",                         // dyne-cm
                "*10000 *1000 /980.665",                // gmf-cm
                "*10000 *1000 /98066500",               // kgf-m
                "/1000",                                // kiloNewton-m
                "/1000000",                             // megaNewton-m
                "*1000",                                // milliNewton-m
                "*1",                                   // Newton-m
                "*10000 *1000 /847387.9",               // ouncef-ft
                "*10000 *1000 /847387.9 /16",           // poundf-ft
                "*10000000 *12 /847387.9 /16",          // poundf-in
            },
            {
                // from ouncef-ft
                "*847387.9",                            // dyne-cm
                "*847387.9 /980.665",                   // gmf-cm
                "*847387.9 /98066500",                  // kgf-m
                "*847387.9 /10000000000",               // kiloNewton-m
                "*847387.9 /10000000000000",            // megaNewton-m
                "*847387.9 /10000",                     // milliNewton-m
                "*847387.9 /10000000",                  // Newton-m
                "*1",                                   // ouncef-ft
                "/16",                                  // poundf-ft
                "*12 /16",                              // poundf-in
            },
            {
                // from poundf-ft
                "*847387.9 *16",                        // dyne-cm
                "*847387.9 *16 /980.665",               // gmf-cm
                "*847387.9 *16 /98066500",              // kgf-m
                "*847387.9 *16 /10000000000",           // kiloNewton-m
                "*847387.9 *16 /10000000000000",        // megaNewton-m
                "*847387.9 *16 /10000",                 // milliNewton-m
                "*847387.9 *16 /10000000",              // Newton-m
                "*16",                                  // ouncef-ft
                "*1",                                   // poundf-ft
                "*12",                                  // poundf-in
            },
            {
                // from poundf-in
                "*847387.9 *16 /12",                    // dyne-cm
                "*847387.9 *16 /980.665 /12",           // gmf-cm
                "*847387.9 *16 /98066500 /12",          // kgf-m
                "*847387.9 *16 /10000000000 /12",       // kiloNewton-m
                "*847387.9 *16 /10000000000000 /12",    // megaNewton-m
                "*847387.9 *16 /10000 /12",             // milliNewton-m
                "*847387.9 *16 /10000000 /12",          // Newton-m
                "*16 /12",                              // ouncef-ft
                "/12",                                  // poundf-ft
                "*1",                                   // poundf-in
            },
        },
    };
    return table;
}

}  // namespace conversion
