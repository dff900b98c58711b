// Acceleration: cm/s^2 to mm/s^2; free fall is 9.806806 m/s^2.
#include "conversion/tables/all.h"

namespace conversion {

const CategoryTable& accelerationTable()
{
    static const CategoryTable table{
        "Acceleration",
        {"cm/s^2", "free fall (g)", "ft/s^2", "m/s^2", "mm/s^2"},
        {
            // from cm/s^2
            {"*1", "*0.0010197", "*0.01 /0.3048", "*0.01", "*10"},
            // from free fall (g)
            {"*980.6806", "*1", "*32.17456", "*9.806806", "*9806.806"},
            // from ft/s^2
            {"*30.48", "*0.03108046", "*1", "*0.3048", "*304.8"},
            // from m/s^2
            {"*100", "/9.806806", "/0.3048", "*1", "*1000"},
            // from mm/s^2
            {"*0.1", "*0.00010197", "*0.00328084", "*0.001", "*1"},
        },
    };
    return table;
}

}  // namespace conversion
