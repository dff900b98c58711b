// Viscosity: unit names in list order and the steps of every ordered pair.
// Built on the centiPoise: 3.6 kg/(m.h) and 2.42 lb/(ft.h) to the centiPoise.
#include "conversion/tables/all.h"

namespace conversion {

const CategoryTable& viscosityTable()
{
    static const CategoryTable table{
        "Viscosity",
        {
            "centiPoise",
            "gm/(cm.s)",
            "kg/(m.h)",
            "lb/(ft.h)",
            "lb/(ft.s)",
            "milliNewton.s/m^2",
            "milliPascle.s",
            "Newton.s/m^2",
            "Pascle.s",
            "Poise",
        },
        {
            {
                // from centiPoise
                "*1",                 // centiPoise
                "*0.01",              // gm/(cm.s)
                "*3.6",               // kg/(m.h)
                "*2.42",              // lb/(ft.h)
                "*2.42 /3600",        // lb/(ft.s)
                "*1",                 // milliNewton.s/m^2
                "*1",                 // milliPascle.s
                "*0.001",             // Newton.s/m^2
                "*0.001",             // Pascle.s
                "*0.01",              // Poise
            },
            {
                // from gm/(cm.s)
                "*100",               // centiPoise
                "*1",                 // gm/(cm.s)
                "*360",               // kg/(m.h)
                "*242",               // lb/(ft.h)
                "*242 /3600",         // lb/(ft.s)
                "*100",               // milliNewton.s/m^2
                "*100",               // milliPascle.s
                "*0.1",               // Newton.s/m^2
                "*0.1",               // Pascle.s
                "*1",                 // Poise
            },
            {
                // from kg/(m.h)
                "/3.6",               // centiPoise
                "*0.01 /3.6",         // gm/(cm.s)
                "*1",                 // kg/(m.h)
                "*2.42 /3.6",         // lb/(ft.h)
                "*2.42 /3600 /3.6",   // lb/(ft.s)
                "/3.6",               // milliNewton.s/m^2
                "/3.6",               // milliPascle.s
                "*0.001 /3.6",        // Newton.s/m^2
                "*0.001 /3.6",        // Pascle.s
                "*0.01 /3.6",         // Poise
            },
            {
                // from lb/(ft.h)
                "/2.42",              // centiPoise
                "*0.01 /2.42",        // gm/(cm.s)
                "*3.6 /2.42",         // kg/(m.h)
                "*1",                 // lb/(ft.h)
                "/3600",              // lb/(ft.s)
                "/2.42",              // milliNewton.s/m^2
                "/2.42",              // milliPascle.s
                "*0.001 /2.42",       // Newton.s/m^2
                "*0.001 /2.42",       // Pascle.s
                "*0.01 /2.42",        // Poise
            },
            {
                // from lb/(ft.s)
                "*3600 /2.42",        // centiPoise
                "*0.01 *3600 /2.42",  // gm/(cm.s)
                "*3.6 *3600 /2.42",   // kg/(m.h)
                "*3600",              // lb/(ft.h)
                "*1",                 // lb/(ft.s)
                "*3600 /2.42",        // milliNewton.s/m^2
                "*3600 /2.42",        // milliPascle.s
                "*0.001 *3600 /2.42", // Newton.s/m^2
                "*0.001 *3600 /2.42", // Pascle.s
                "*0.01 *3600 /2.42",  // Poise
            },
            {
                // from milliNewton.s/m^2
                "*1",                 // centiPoise
                "*0.01",              // gm/(cm.s)
                "*3.6",               // kg/(m.h)
                "*2.42",              // lb/(ft.h)
                "*2.42 /3600",        // lb/(ft.s)
                "*1",                 // milliNewton.s/m^2
                "*1",                 // milliPascle.s
                "*0.001",             // Newton.s/m^2
                "*0.001",             // Pascle.s
                "*0.01",              // Poise
            },
            {
                // from milliPascle.s
                "*1",                 // centiPoise
                "*0.01",              // gm/(cm.s)
                "*3.6",               // kg/(m.h)
                "*2.42",              // lb/(ft.h)
                "*2.42 /3600",        // lb/(ft.s)
                "*1",                 // milliNewton.s/m^2
                "*1",                 // milliPascle.s
                "*0.001",             // Newton.s/m^2
                "*0.001",             // Pascle.s
                "*0.01",              // Poise
            },
            {
                // from Newton.s/m^2
                "*1000",              // centiPoise
                "*10",                // gm/(cm.s)
                "*3600",              // kg/(m.h)
                "*2420",              // lb/(ft.h)
                "*2420 /3600",        // lb/(ft.s)
                "*1000",              // milliNewton.s/m^2
                "*1000",              // milliPascle.s
                "*1",                 // Newton.s/m^2
                "*1",                 // Pascle.s
                "*10",                // Poise
            },
            {
                // from Pascle.s
                "*1000",              // centiPoise
                "*10",                // gm/(cm.s)
                "*3600",              // kg/(m.h)
                "*2420",              // lb/(ft.h)
                "*2420 /3600",        // lb/(ft.s)
                "*1000",              // milliNewton.s/m^2
                "*1000",              // milliPascle.s
                "*1",                 // Newton.s/m^2
                "*1",                 // Pascle.s
                "*10",                // Poise
            },
            {
                // from Poise
                "*100",               // centiPoise
                "*1",                 // gm/(cm.s)
                "*360",               // kg/(m.h)
                "*242",               // lb/(ft.h)
                "*242 /3600",         // lb/(ft.s)
                "*100",               // milliNewton.s/m^2
                "*100",               // milliPascle.s
                "/10",                // Newton.s/m^2
                "/10",                // Pascle.s
                "*1",                 // Poise
            },
        },
    };
    return table;
}

}  // namespace conversion
