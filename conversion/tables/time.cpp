// Time: unit names in list order and the steps of every ordered pair.
// Built on 36525 days to the century: a year of 365.25 days, a leap year of four
// years, a month of a twelfth year.
#include "conversion/tables/all.h"

namespace conversion {

const CategoryTable& timeTable()
{
    static const CategoryTable table{
        "Time",
        {
            "century",
            "day",
            "decade",
            "fortnight",
            "hour",
            "leap year",
            "millennium",
            "millisecond",
            "minute",
            "month",
            "second",
            "week",
            "year",
        },
        {
            {
                // from century
                "*1",                           // century
                "*36525",                       // day
                "*10",                          // decade
                "*36525 /14",                   // fortnight
                "*36525 *24",                   // hour
                "*25",                          // leap year
                "*0.1",                         // millennium
                "*36525 *24 *3600 *1000",       // millisecond
                "*36525 *24 *60",               // minute
                "*1200",                        // month
                "*36525 *24 *3600",             // second
                "*36525 /7",                    // week
                "*100",                         // year
            },
            {
                // from day
                "/36525",                       // century
                "*1",                           // day
                "*10 /36525",                   // decade
                "/14",                          // fortnight
                "*24",                          // hour
                "*25 /36525",                   // leap year
                "*0.1 /36525",                  // millennium
                "*24 *3600 *1000",              // millisecond
                "*24 *60",                      // minute
                "*1200 /36525",                 // month
                "*24 *3600",                    // second
                "/7",                           // week
                "*100 /36525",                  // year
            },
            {
                // from decade
                "/10",                          // century
                "*36525 /10",                   // day
                "*1",                           // decade
                "*36525 /140",                  // fortnight
                "*36525 *24 /10",               // hour
                "*25 /10",                      // leap year
                "*0.1 /10",                     // millennium
                "*36525 *24 *3600 *100",        // millisecond
                "*36525 *24 *6",                // minute
                "*120",                         // month
                "*36525 *24 *360",              // second
                "*36525 /7 /10",                // week
                "*10",                          // year
            },
            {
                // from fortnight
                "*14 /36525",                   // century
                "*14",                          // day
                "*10 *14 /36525",               // decade
                "*1",                           // fortnight
                "*24 *14",                      // hour
                "*25 *14 /36525",               // leap year
                "*0.1 *14 /36525",              // millennium
                "*24 *3600 *1000 *14",          // millisecond
                "*24 *60 *14",                  // minute
                "*1200 *14 /36525",             // month
                "*24 *3600 *14",                // second
                "*14 /7",                       // week
                "*100 *14 /36525",              // year
            },
            {
                // from hour
                "/36525 /24",                   // century
                "/24",                          // day
                "*10 /36525 /24",               // decade
                "/14 /24",                      // fortnight
                "*1",                           // hour
                "*25 /36525 /24",               // leap year
                "*0.1 /36525 /24",              // millennium
                "*3600 *1000",                  // millisecond
                "*60",                          // minute
                "*1200 /36525 /24",             // month
                "*3600",                        // second
                "/7 /24",                       // week
                "*100 /36525 /24",              // year
            },
            {
                // from leap year
                "/25",                          // century
                "*36525 /25",                   // day
                "*10 /25",                      // decade
                "*36525 /14 /25",               // fortnight
                "*36525 *24 /25",               // hour
                "*1",                           // leap year
                "*0.1 /25",                     // millennium
                "*36525 *24 *3600 *1000 /25",   // millisecond
                "*36525 *24 *60 /25",           // minute
                "*1200 /25",                    // month
                "*36525 *24 *3600 /25",         // second
                "*36525 /7 /25",                // week
                "*100 /25",                     // year
            },
            {
                // from millennium
                "*10",                          // century
                "*365250",                      // day
                "*100",                         // decade
                "*365250 /14",                  // fortnight
                "*365250 *24",                  // hour
                "*250",                         // leap year
                "*1",                           // millennium
                "*36525 *24 *3600 *10000",      // millisecond
                "*36525 *24 *600",              // minute
                "*12000",                       // month
                "*36525 *24 *36000",            // second
                "*365250 /7",                   // week
                "*1000",                        // year
            },
            {
                // from millisecond
                "/36525 /24 /3600 /1000",       // century
                "/24 /3600 /1000",              // day
                "*10 /36525 /24 /3600 /1000",   // decade
                "/14 /24 /3600 /1000",          // fortnight
                "/3600 /1000",                  // hour
                "*25 /36525 /24 /3600 /1000",   // leap year
                "*0.1 /36525 /24 /3600 /1000",  // millennium
                "*1",                           // millisecond
                "*60 /3600 /1000",              // minute
                "*1200 /36525 /24 /3600 /1000", // month
                "/1000",                        // second
                "/7 /24 /3600 /1000",           // week
                "*100 /36525 /24 /3600 /1000",  // year
            },
            {
                // from minute
                "/36525 /24 /60",               // century
                "/24 /60",                      // day
                "*10 /36525 /24 /60",           // decade
                "/14 /24 /60",                  // fortnight
                "/60",                          // hour
                "*25 /36525 /24 /60",           // leap year
                "*0.1 /36525 /24 /60",          // millennium
                "*3600 *1000 /60",              // millisecond
                "*1",                           // minute
                "*1200 /36525 /24 /60",         // month
                "*3600 /60",                    // second
                "/7 /24 /60",                   // week
                "*100 /36525 /24 /60",          // year
            },
            {
                // from month
                "/1200",                        // century
                "*36525 /1200",                 // day
                "*10 /1200",                    // decade
                "*36525 /14 /1200",             // fortnight
                "*36525 *24 /1200",             // hour
                "*25 /1200",                    // leap year
                "*0.1 /1200",                   // millennium
                "*36525 *24 *3600 *1000 /1200", // millisecond
                "*36525 *24 *60 /1200",         // minute
                "*1",                           // month
                "*36525 *24 *3600 /1200",       // second
                "*36525 /7 /1200",              // week
                "*100 /1200",                   // year
            },
            {
                // from second
                "/36525 /24 /60 /60",           // century
                "/24 /60 /60",                  // day
                "*10 /36525 /24 /60 /60",       // decade
                "/14 /24 /60 /60",              // fortnight
                "/60 /60",                      // hour
                "*25 /36525 /24 /60 /60",       // leap year
                "*0.1 /36525 /24 /60 /60",      // millennium
                "*3600 *1000 /60 /60",          // millisecond
                "/60",                          // minute
                "*1200 /36525 /24 /60 /60",     // month
                "*1",                           // second
                "/7 /24 /60 /60",               // week
                "*100 /36525 /24 /60 /60",      // year
            },
            {
                // from week
                "*7 /36525",                    // century
                "*7",                           // day
                "*10 *7 /36525",                // decade
                "*7 /14",                       // fortnight
                "*24 *7",                       // hour
                "*25 /36525 *7",                // leap year
                "*0.1 /36525 *7",               // millennium
                "*24 *3600 *1000 *7",           // millisecond
                "*24 *60 *7",                   // minute
                "*1200 /36525 *7",              // month
                "*24 *3600 *7",                 // second
                "*1",                           // week
                "*100 /36525 *7",               // year
            },
            {
                // from year
                "/100",                         // century
                "*36525 /100",                  // day
                "*10 /100",                     // decade
                "*36525 /1400",                 // fortnight
                "*36525 *24 /100",              // hour
                "*25 /100",                     // leap year
                "*0.1 /100",                    // millennium
                "*36525 *24 *3600 *10",         // millisecond
                "*36525 *24 *60 /100",          // minute
                "*12",                          // month
                "*36525 *24 *36",               // second
                "*36525 /7 /100",               // week
                "*1",                           // year
            },
        },
    };
    return table;
}

}  // namespace conversion
