// Concentration: unit names in list order and the steps of every ordered pair.
// Every pair is one multiplication by a power of ten (amount per volume, with
// the litre a thousandth and the cubic centimetre a millionth of a cubic metre).
#include "conversion/tables/all.h"

namespace conversion {

const CategoryTable& concentrationTable()
{
    static const CategoryTable table{
        "Concentration",
        {
            "kmole/m^3",
            "micromole/cm^3",
            "micromole/litre",
            "millimole/cm^3",
            "millimole/litre",
            "millimole/m^3",
            "mole/cm^3",
            "mole/litre",
            "mole/m^3",
        },
        {
            // from "kmole/m^3"
            {
                "*1",       // to "kmole/m^3"
                "*1000",    // to "micromole/cm^3"
                "*1000000", // to "micromole/litre"
                "*1",       // to "millimole/cm^3"
                "*1000",    // to "millimole/litre"
                "*1000000", // to "millimole/m^3"
                "*0.001",   // to "mole/cm^3"
                "*1",       // to "mole/litre"
                "*1000",    // to "mole/m^3"
            },
            // from "micromole/cm^3"
            {
                "*0.001",   // to "kmole/m^3"
                "*1",       // to "micromole/cm^3"
                "*1000",    // to "micromole/litre"
                "*0.001",   // to "millimole/cm^3"
                "*1",       // to "millimole/litre"
                "*1000",    // to "millimole/m^3"
                "*1e-6",    // to "mole/cm^3"
                "*0.001",   // to "mole/litre"
                "*1",       // to "mole/m^3"
            },
            // from "micromole/litre"
            {
                "*1e-6",    // to "kmole/m^3"
                "*0.001",   // to "micromole/cm^3"
                "*1",       // to "micromole/litre"
                "*1e-6",    // to "millimole/cm^3"
                "*0.001",   // to "millimole/litre"
                "*1",       // to "millimole/m^3"
                "*1e-9",    // to "mole/cm^3"
                "*1e-6",    // to "mole/litre"
                "*0.001",   // to "mole/m^3"
            },
            // from "millimole/cm^3"
            {
                "*1",       // to "kmole/m^3"
                "*1000",    // to "micromole/cm^3"
                "*1000000", // to "micromole/litre"
                "*1",       // to "millimole/cm^3"
                "*1000",    // to "millimole/litre"
                "*1000000", // to "millimole/m^3"
                "*0.001",   // to "mole/cm^3"
                "*1",       // to "mole/litre"
                "*1000",    // to "mole/m^3"
            },
            // from "millimole/litre"
            {
                "*0.001",   // to "kmole/m^3"
                "*1",       // to "micromole/cm^3"
                "*1000",    // to "micromole/litre"
                "*0.001",   // to "millimole/cm^3"
                "*1",       // to "millimole/litre"
                "*1000",    // to "millimole/m^3"
                "*1e-6",    // to "mole/cm^3"
                "*0.001",   // to "mole/litre"
                "*1",       // to "mole/m^3"
            },
            // from "millimole/m^3"
            {
                "*1e-6",    // to "kmole/m^3"
                "*0.001",   // to "micromole/cm^3"
                "*1",       // to "micromole/litre"
                "*1e-6",    // to "millimole/cm^3"
                "*0.001",   // to "millimole/litre"
                "*1",       // to "millimole/m^3"
                "*1e-9",    // to "mole/cm^3"
                "*1e-6",    // to "mole/litre"
                "*0.001",   // to "mole/m^3"
            },
            // from "mole/cm^3"
            {
                "*1000",    // to "kmole/m^3"
                "*1000000", // to "micromole/cm^3"
                "*1e9",     // to "micromole/litre"
                "*1000",    // to "millimole/cm^3"
                "*1000000", // to "millimole/litre"
                "*1e9",     // to "millimole/m^3"
                "*1",       // to "mole/cm^3"
                "*1000",    // to "mole/litre"
                "*1000000", // to "mole/m^3"
            },
            // from "mole/litre"
            {
                "*1",       // to "kmole/m^3"
                "*1000",    // to "micromole/cm^3"
                "*1000000", // to "micromole/litre"
                "*1",       // to "millimole/cm^3"
                "*1000",    // to "millimole/litre"
                "*1000000", // to "millimole/m^3"
                "*0.001",   // to "mole/cm^3"
                "*1",       // to "mole/litre"
                "*1000",    // to "mole/m^3"
            },
            // from "mole/m^3"
            {
                "*0.001",   // to "kmole/m^3"
                "*1",       // to "micromole/cm^3"
                "*1000",    // to "micromole/litre"
                "*0.001",   // to "millimole/cm^3"
                "*1",       // to "millimole/litre"
                "*1000",    // to "millimole/m^3"
                "*1e-6",    // to "mole/cm^3"
                "*0.001",   // to "mole/litre"
                "*1",       // to "mole/m^3"
            },
        },
    };
    return table;
}

}  // namespace conversion
