// Angle: plane angle; "minute" and "second" are of arc here.
#include "conversion/tables/all.h"

namespace conversion {

const CategoryTable& angleTable()
{
    static const CategoryTable table{
        "Angle",
        {"degree", "grad", "minute", "radian", "revolution", "second"},
        {
            // from degree
            {"*1", "/0.9", "*60", "*0.0174533", "/360", "*3600"},
            // from grad
            {"*0.9", "*1", "*54", "*0.015707963", "*0.0025", "*3240"},
            // from minute
            {"/60", "/54", "*1", "*0.000290888", "/360 /60", "*60"},
            // from radian
            {"*57.29578", "*63.661977", "*3437.74677", "*1", "*0.15915494", "*206264.8062"},
            // from revolution
            {"*360", "*400", "*21600", "*6.2831853", "*1", "*1296000"},
            // from second
            {"/3600", "/3240", "/60", "*4.8481e-6", "*7.716e-7", "*1"},
        },
    };
    return table;
}

}  // namespace conversion
