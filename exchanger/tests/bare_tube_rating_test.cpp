// The bare-tube rating through the test driver: golden cases in SI and
// English units for every fluid type of both sides, the checks and their
// messages, and the errors-ignored behaviour of the click.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "exchanger/bare_tube.h"
#include "shell/core/numtext.h"
#include "shell/core/program.h"
#include "test_util.h"

using exchanger::testing::BareTubeInputs;
using exchanger::testing::runDriver;

namespace {

// One row of the golden table: the fluid type picked for each side, whether English units are on,
// the boxes typed in order, and the text each listed box must show afterwards.
struct GoldenCase {
    const char* name;
    const char* tubeType;
    const char* shellType;
    // True puts the run in English units, so the case's inputs and expected texts are in Btu/h,
    // in, ft, °F and lb/h.
    bool english;
    // Box name and text, typed in this order. Fluid property boxes are listed only where the
    // chosen type opens them.
    std::vector<std::pair<std::string, std::string>> inputs;
    // Results plus the inputs read back. Typed inputs must keep their text, while property boxes
    // show rounded values: a Cond vertical side whose specific heat box held N/A shows 0. Hairpin
    // and vapor viscosity are not listed.
    std::vector<std::pair<std::string, std::string>> expected;
};

// Worked by hand from the rating's formulas, step by step in double
// precision with every box written as 15 significant digits and read back.
// Case "water_water" (SI, water on both sides):
//   tube T = (20 + 40)/2 = 30 C: mu = exp(-3.82684 + 609.2462/(30 + 138.8927)) = 0.802885965 cP,
//     rho = 1000.5 - 0.0691 x 30 - 0.0036 x 900 = 995.187, cp = 4.17970 kJ/(kg C)
//   annulus T = 70 C: mu = 0.402407886, rho = 978.023, cp = 4.1961
//   duty checks: 20 x 4.1797 x 4300/3600 = 99.848 kW (0.15 %), 20 x 4.1961 x 4300/3600 = 100.24 kW (0.24 %)
//   LMTD: dT1 = |80 - 40| = 40 = dT2 = |60 - 20|, so 40 without a logarithm
//   At = 0.7854 x 0.035^2 = 9.621150E-4 m2, u = 4300/995.187/3600/At = 1.24748196 m/s
//   Re = 0.035 x u x 995.187 x 1000/0.802885965 = 54119.42 ("54119")
//   hi = 1 x 4280 x (0.00488 x 303 - 1) x u^0.8/0.035^0.2 = 4780.4257, hio = hi x 35/42 = 3983.688
//   annulus Aa = 0.7854 (0.062^2 - 0.042^2) = 1.633632E-3 m2, De = (62^2 - 42^2)/42/1000 = 0.0495238 m, De' = 0.02 m
//   overall: Rw = 42/45000 ln(42/35), U = 1/(1/ho + 1/hio + Rw + 0.0002 + 0.0002) = 942.4,
//   A = 2 x 2 x 6 x 3.1416 x 0.042 = 3.1667 m2 ("3.2"), overdesign = 100 (A U 40/1000 - 100)/100 = 19.4
const GoldenCase kGolden[] = {
    {"water_water", "Water", "Water", false,
     {{"duty", "100"}, {"tubeindia", "35"}, {"tubeoutdia", "42"}, {"shellindia", "62"}, {"length", "6"}, {"hairpin", "2"}, {"metalcond", "45"}, {"tubetempin", "20"}, {"tubetempout", "40"}, {"sheltempin", "80"}, {"sheltempout", "60"}, {"tubeflow", "4300"}, {"shelflow", "4300"}, {"tubefouling", "0.0002"}, {"shelfouling", "0.0002"}},
     {{"tubevisc", "0.803"}, {"tubeviscmet", "0.803"}, {"tubedensity", "995.19"}, {"tubespheat", "4.18"}, {"shelvisc", "0.402"}, {"shelviscmet", "0.402"}, {"sheldensity", "978.02"}, {"shelspheat", "4.2"}, {"tubenre", "54119"}, {"tpdropnre", "54119"}, {"tubehi", "4780.4"}, {"tubehio", "3983.7"}, {"tubeff", "0.0246"}, {"tubeprdrop", "16.306"}, {"shelnre", "89983"}, {"spdropnre", "36339"}, {"shelho", "4168.4"}, {"shelff", "0.0268"}, {"shelprdrop", "9.893"}, {"lmtd", "40"}, {"overallu", "942.4"}, {"surarea", "3.2"}, {"overdes", "19.4"}, {"duty", "100"}, {"tubeindia", "35"}, {"tubeoutdia", "42"}, {"shellindia", "62"}, {"length", "6"}, {"metalcond", "45"}, {"tubetempin", "20"}, {"tubetempout", "40"}, {"sheltempin", "80"}, {"sheltempout", "60"}, {"tubeflow", "4300"}, {"shelflow", "4300"}, {"tubefouling", "0.0002"}, {"shelfouling", "0.0002"}}},
    {"other_tube_turbulent", "Other fluid", "Water", false,
     {{"duty", "100"}, {"tubeindia", "35"}, {"tubeoutdia", "42"}, {"shellindia", "62"}, {"length", "6"}, {"hairpin", "2"}, {"metalcond", "45"}, {"tubetempin", "20"}, {"tubetempout", "80"}, {"sheltempin", "120"}, {"sheltempout", "90"}, {"tubeflow", "3000"}, {"shelflow", "2833"}, {"tubevisc", "0.5"}, {"tubeviscmet", "0.6"}, {"tubedensity", "800"}, {"tubespheat", "2"}, {"tubecond", "0.13"}, {"tubefouling", "0.0002"}, {"shelfouling", "0.0002"}},
     {{"tubevisc", "0.5"}, {"tubeviscmet", "0.6"}, {"tubedensity", "800"}, {"tubespheat", "2"}, {"shelvisc", "0.265"}, {"shelviscmet", "0.265"}, {"sheldensity", "953.55"}, {"shelspheat", "4.24"}, {"tubenre", "60630"}, {"tpdropnre", "60630"}, {"tubehi", "1262.1"}, {"tubehio", "1051.7"}, {"tubeff", "0.0243"}, {"tubeprdrop", "9.768"}, {"shelnre", "90096"}, {"spdropnre", "36385"}, {"shelho", "3818.6"}, {"shelff", "0.0268"}, {"shelprdrop", "4.404"}, {"lmtd", "53.6"}, {"overallu", "560.9"}, {"surarea", "3.2"}, {"overdes", "-4.8"}, {"duty", "100"}, {"tubeindia", "35"}, {"tubeoutdia", "42"}, {"shellindia", "62"}, {"length", "6"}, {"metalcond", "45"}, {"tubetempin", "20"}, {"tubetempout", "80"}, {"sheltempin", "120"}, {"sheltempout", "90"}, {"tubeflow", "3000"}, {"shelflow", "2833"}, {"tubecond", "0.13"}, {"tubefouling", "0.0002"}, {"shelfouling", "0.0002"}}},
    {"other_laminar_transition", "Other fluid", "Other fluid", false,
     {{"duty", "9.33333333333333"}, {"tubeindia", "35"}, {"tubeoutdia", "42"}, {"shellindia", "62"}, {"length", "6"}, {"hairpin", "3"}, {"metalcond", "45"}, {"tubetempin", "90"}, {"tubetempout", "50"}, {"sheltempin", "20"}, {"sheltempout", "40"}, {"tubeflow", "400"}, {"shelflow", "884"}, {"tubevisc", "5"}, {"shelvisc", "3"}, {"tubeviscmet", "7"}, {"shelviscmet", "2.5"}, {"tubedensity", "850"}, {"sheldensity", "870"}, {"tubespheat", "2.1"}, {"shelspheat", "1.9"}, {"tubecond", "0.12"}, {"shelcond", "0.14"}, {"tubefouling", "0.0002"}, {"shelfouling", "0.0002"}},
     {{"tubevisc", "5"}, {"tubeviscmet", "7"}, {"tubedensity", "850"}, {"tubespheat", "2.1"}, {"shelvisc", "3"}, {"shelviscmet", "2.5"}, {"sheldensity", "870"}, {"shelspheat", "1.9"}, {"tubenre", "808"}, {"tpdropnre", "808"}, {"tubehi", "24.9"}, {"tubehio", "20.8"}, {"tubeff", "0.0792"}, {"tubeprdrop", "0.762"}, {"shelnre", "2481"}, {"spdropnre", "1002"}, {"shelho", "68.3"}, {"shelff", "0.072"}, {"shelprdrop", "1.76"}, {"lmtd", "39.2"}, {"overallu", "15.8"}, {"surarea", "4.8"}, {"overdes", "-68.5"}, {"duty", "9.33333333333333"}, {"tubeindia", "35"}, {"tubeoutdia", "42"}, {"shellindia", "62"}, {"length", "6"}, {"metalcond", "45"}, {"tubetempin", "90"}, {"tubetempout", "50"}, {"sheltempin", "20"}, {"sheltempout", "40"}, {"tubeflow", "400"}, {"shelflow", "884"}, {"tubecond", "0.12"}, {"shelcond", "0.14"}, {"tubefouling", "0.0002"}, {"shelfouling", "0.0002"}}},
    {"cond_vertical_tube", "Cond vertical", "Water", false,
     {{"duty", "120"}, {"tubeindia", "35"}, {"tubeoutdia", "42"}, {"shellindia", "62"}, {"length", "6"}, {"hairpin", "2"}, {"metalcond", "45"}, {"tubetempin", "130"}, {"tubetempout", "130"}, {"sheltempin", "30"}, {"sheltempout", "70"}, {"tubeflow", "200"}, {"shelflow", "2583"}, {"tubevisc", "0.18"}, {"tubeviscmet", "0.2"}, {"tubedensity", "930"}, {"tubecond", "0.68"}, {"tubefouling", "0.0002"}, {"shelfouling", "0.0002"}, {"tubevapden", "1.5"}, {"tubevapvis", "0.013"}},
     {{"tubevisc", "0.18"}, {"tubeviscmet", "0.2"}, {"tubedensity", "930"}, {"tubespheat", "0"}, {"shelvisc", "0.548"}, {"shelviscmet", "0.548"}, {"sheldensity", "988.05"}, {"shelspheat", "4.18"}, {"tubenre", "11228"}, {"tpdropnre", "155462"}, {"tubehi", "13741.3"}, {"tubehio", "8500"}, {"tubeff", "0.0225"}, {"tubeprdrop", "21.713"}, {"shelnre", "39692"}, {"spdropnre", "16029"}, {"shelho", "2351.8"}, {"shelff", "0.0321"}, {"shelprdrop", "4.15"}, {"lmtd", "78.3"}, {"overallu", "898.5"}, {"surarea", "3.2"}, {"overdes", "85.7"}, {"duty", "120"}, {"tubeindia", "35"}, {"tubeoutdia", "42"}, {"shellindia", "62"}, {"length", "6"}, {"metalcond", "45"}, {"tubetempin", "130"}, {"tubetempout", "130"}, {"sheltempin", "30"}, {"sheltempout", "70"}, {"tubeflow", "200"}, {"shelflow", "2583"}, {"tubecond", "0.68"}, {"tubefouling", "0.0002"}, {"shelfouling", "0.0002"}, {"tubevapden", "1.5"}}},
    {"cond_horizontal_tube", "Cond horizontal", "Other fluid", false,
     {{"duty", "120"}, {"tubeindia", "35"}, {"tubeoutdia", "42"}, {"shellindia", "62"}, {"length", "6"}, {"hairpin", "2"}, {"metalcond", "45"}, {"tubetempin", "130"}, {"tubetempout", "130"}, {"sheltempin", "30"}, {"sheltempout", "70"}, {"tubeflow", "200"}, {"shelflow", "2584"}, {"tubevisc", "0.18"}, {"shelvisc", "0.7"}, {"tubeviscmet", "0.2"}, {"shelviscmet", "0.6"}, {"tubedensity", "930"}, {"sheldensity", "990"}, {"tubespheat", "4.25"}, {"shelspheat", "4.18"}, {"tubecond", "0.68"}, {"shelcond", "0.62"}, {"tubefouling", "0.0002"}, {"shelfouling", "0.0002"}, {"tubevapden", "1.5"}, {"tubevapvis", "0.013"}},
     {{"tubevisc", "0.18"}, {"tubeviscmet", "0.2"}, {"tubedensity", "930"}, {"tubespheat", "4.25"}, {"shelvisc", "0.7"}, {"shelviscmet", "0.6"}, {"sheldensity", "990"}, {"shelspheat", "4.18"}, {"tubenre", "0"}, {"tpdropnre", "155462"}, {"tubehi", "14227.4"}, {"tubehio", "8500"}, {"tubeff", "0.0225"}, {"tubeprdrop", "21.713"}, {"shelnre", "31085"}, {"spdropnre", "12554"}, {"shelho", "2149.2"}, {"shelff", "0.0341"}, {"shelprdrop", "4.374"}, {"lmtd", "78.3"}, {"overallu", "867.2"}, {"surarea", "3.2"}, {"overdes", "79.2"}, {"duty", "120"}, {"tubeindia", "35"}, {"tubeoutdia", "42"}, {"shellindia", "62"}, {"length", "6"}, {"metalcond", "45"}, {"tubetempin", "130"}, {"tubetempout", "130"}, {"sheltempin", "30"}, {"sheltempout", "70"}, {"tubeflow", "200"}, {"shelflow", "2584"}, {"tubecond", "0.68"}, {"shelcond", "0.62"}, {"tubefouling", "0.0002"}, {"shelfouling", "0.0002"}, {"tubevapden", "1.5"}}},
    {"cond_vertical_annulus", "Water", "Cond vertical", false,
     {{"duty", "90"}, {"tubeindia", "35"}, {"tubeoutdia", "42"}, {"shellindia", "62"}, {"length", "6"}, {"hairpin", "2"}, {"metalcond", "45"}, {"tubetempin", "25"}, {"tubetempout", "60"}, {"sheltempin", "140"}, {"sheltempout", "140"}, {"tubeflow", "2215"}, {"shelflow", "150"}, {"shelvisc", "0.2"}, {"shelviscmet", "0.25"}, {"sheldensity", "920"}, {"shelcond", "0.68"}, {"tubefouling", "0.0002"}, {"shelfouling", "0.0002"}, {"shelvapden", "2"}, {"shelvapvis", "0.014"}},
     {{"tubevisc", "0.626"}, {"tubeviscmet", "0.626"}, {"tubedensity", "991.06"}, {"tubespheat", "4.18"}, {"shelvisc", "0.2"}, {"shelviscmet", "0.25"}, {"sheldensity", "920"}, {"shelspheat", "0"}, {"tubenre", "35745"}, {"tpdropnre", "35745"}, {"tubehi", "3180.7"}, {"tubehio", "2650.6"}, {"tubeff", "0.026"}, {"tubeprdrop", "4.547"}, {"shelnre", "6316"}, {"spdropnre", "36436"}, {"shelho", "3100.7"}, {"shelff", "0.0268"}, {"shelprdrop", "5.884"}, {"lmtd", "96.4"}, {"overallu", "787.4"}, {"surarea", "3.2"}, {"overdes", "167.2"}, {"duty", "90"}, {"tubeindia", "35"}, {"tubeoutdia", "42"}, {"shellindia", "62"}, {"length", "6"}, {"metalcond", "45"}, {"tubetempin", "25"}, {"tubetempout", "60"}, {"sheltempin", "140"}, {"sheltempout", "140"}, {"tubeflow", "2215"}, {"shelflow", "150"}, {"shelcond", "0.68"}, {"tubefouling", "0.0002"}, {"shelfouling", "0.0002"}, {"shelvapden", "2"}}},
    {"cond_horizontal_annulus", "Water", "Cond horizontal", false,
     {{"duty", "90"}, {"tubeindia", "35"}, {"tubeoutdia", "42"}, {"shellindia", "62"}, {"length", "6"}, {"hairpin", "2"}, {"metalcond", "45"}, {"tubetempin", "25"}, {"tubetempout", "60"}, {"sheltempin", "140"}, {"sheltempout", "140"}, {"tubeflow", "2215"}, {"shelflow", "150"}, {"shelvisc", "0.2"}, {"shelviscmet", "0.25"}, {"sheldensity", "920"}, {"shelcond", "0.68"}, {"tubefouling", "0.0002"}, {"shelfouling", "0.0002"}, {"shelvapden", "2"}, {"shelvapvis", "0.014"}},
     {{"tubevisc", "0.626"}, {"tubeviscmet", "0.626"}, {"tubedensity", "991.06"}, {"tubespheat", "4.18"}, {"shelvisc", "0.2"}, {"shelviscmet", "0.25"}, {"sheldensity", "920"}, {"shelspheat", "0"}, {"tubenre", "35745"}, {"tpdropnre", "35745"}, {"tubehi", "3180.7"}, {"tubehio", "2650.6"}, {"tubeff", "0.026"}, {"tubeprdrop", "4.547"}, {"shelnre", "0"}, {"spdropnre", "36436"}, {"shelho", "8500"}, {"shelff", "0.0268"}, {"shelprdrop", "5.884"}, {"lmtd", "96.4"}, {"overallu", "938.9"}, {"surarea", "3.2"}, {"overdes", "218.6"}, {"duty", "90"}, {"tubeindia", "35"}, {"tubeoutdia", "42"}, {"shellindia", "62"}, {"length", "6"}, {"metalcond", "45"}, {"tubetempin", "25"}, {"tubetempout", "60"}, {"sheltempin", "140"}, {"sheltempout", "140"}, {"tubeflow", "2215"}, {"shelflow", "150"}, {"shelcond", "0.68"}, {"tubefouling", "0.0002"}, {"shelfouling", "0.0002"}, {"shelvapden", "2"}}},
    {"english_water_water", "Water", "Water", true,
     {{"duty", "340000"}, {"tubeindia", "1.38"}, {"tubeoutdia", "1.66"}, {"shellindia", "2.469"}, {"length", "20"}, {"hairpin", "2"}, {"metalcond", "26"}, {"tubetempin", "68"}, {"tubetempout", "104"}, {"sheltempin", "176"}, {"sheltempout", "140"}, {"tubeflow", "9458"}, {"shelflow", "9421"}, {"tubefouling", "0.001"}, {"shelfouling", "0.001"}},
     {{"tubevisc", "0.803"}, {"tubeviscmet", "0.803"}, {"tubedensity", "62.13"}, {"tubespheat", "1"}, {"shelvisc", "0.402"}, {"shelviscmet", "0.402"}, {"sheldensity", "61.05"}, {"shelspheat", "1"}, {"tubenre", "53915"}, {"tpdropnre", "53915"}, {"tubehi", "838.1"}, {"tubehio", "696.7"}, {"tubeff", "0.0246"}, {"tubeprdrop", "2.368"}, {"shelnre", "89078"}, {"spdropnre", "35812"}, {"shelho", "705.6"}, {"shelff", "0.0269"}, {"shelprdrop", "1.311"}, {"lmtd", "72"}, {"overallu", "171.4"}, {"surarea", "34.8"}, {"overdes", "26.2"}, {"duty", "340000"}, {"tubeindia", "1.38"}, {"tubeoutdia", "1.66"}, {"shellindia", "2.469"}, {"length", "20"}, {"metalcond", "26"}, {"tubetempin", "68"}, {"tubetempout", "104"}, {"sheltempin", "176"}, {"sheltempout", "140"}, {"tubeflow", "9458"}, {"shelflow", "9421"}, {"tubefouling", "0.001"}, {"shelfouling", "0.001"}}},
    {"english_cond_horizontal", "Cond horizontal", "Other fluid", true,
     {{"duty", "400000"}, {"tubeindia", "1.38"}, {"tubeoutdia", "1.66"}, {"shellindia", "2.469"}, {"length", "20"}, {"hairpin", "3"}, {"metalcond", "26"}, {"tubetempin", "266"}, {"tubetempout", "266"}, {"sheltempin", "86"}, {"sheltempout", "158"}, {"tubeflow", "420"}, {"shelflow", "5555"}, {"tubevisc", "0.18"}, {"shelvisc", "0.7"}, {"tubeviscmet", "0.2"}, {"shelviscmet", "0.6"}, {"tubedensity", "58"}, {"sheldensity", "61.8"}, {"tubespheat", "1.01"}, {"shelspheat", "1"}, {"tubecond", "0.39"}, {"shelcond", "0.36"}, {"tubefouling", "0.0005"}, {"shelfouling", "0.001"}, {"tubevapden", "0.094"}, {"tubevapvis", "0.013"}},
     {{"tubevisc", "0.18"}, {"tubeviscmet", "0.2"}, {"tubedensity", "58"}, {"tubespheat", "1.01"}, {"shelvisc", "0.7"}, {"shelviscmet", "0.6"}, {"sheldensity", "61.8"}, {"shelspheat", "1"}, {"tubenre", "0"}, {"tpdropnre", "147868"}, {"tubehi", "2919.4"}, {"tubehio", "1496.9"}, {"tubeff", "0.0225"}, {"tubeprdrop", "4.257"}, {"shelnre", "30194"}, {"spdropnre", "12139"}, {"shelho", "359.5"}, {"shelff", "0.0343"}, {"shelprdrop", "0.841"}, {"lmtd", "140.9"}, {"overallu", "168.6"}, {"surarea", "52.2"}, {"overdes", "209.8"}, {"duty", "400000"}, {"tubeindia", "1.38"}, {"tubeoutdia", "1.66"}, {"shellindia", "2.469"}, {"length", "20"}, {"metalcond", "26"}, {"tubetempin", "266"}, {"tubetempout", "266"}, {"sheltempin", "86"}, {"sheltempout", "158"}, {"tubeflow", "420"}, {"shelflow", "5555"}, {"tubecond", "0.39"}, {"shelcond", "0.36"}, {"tubefouling", "0.0005"}, {"shelfouling", "0.001"}, {"tubevapden", "0.094"}}},
    {"both_condensing_organic", "Cond horizontal", "Cond vertical", false,
     {{"duty", "50"}, {"tubeindia", "26.6"}, {"tubeoutdia", "33.4"}, {"shellindia", "52.5"}, {"length", "4"}, {"hairpin", "1"}, {"metalcond", "16"}, {"tubetempin", "120"}, {"tubetempout", "120"}, {"sheltempin", "60"}, {"sheltempout", "60"}, {"tubeflow", "300"}, {"shelflow", "250"}, {"tubevisc", "0.3"}, {"shelvisc", "0.25"}, {"tubeviscmet", "0.35"}, {"shelviscmet", "0.3"}, {"tubedensity", "600"}, {"sheldensity", "620"}, {"tubespheat", "2.5"}, {"tubecond", "0.12"}, {"shelcond", "0.11"}, {"tubefouling", "0.0003"}, {"shelfouling", "0.0003"}, {"tubevapden", "10"}, {"shelvapden", "12"}, {"tubevapvis", "0.009"}, {"shelvapvis", "0.0095"}},
     {{"tubevisc", "0.3"}, {"tubeviscmet", "0.35"}, {"tubedensity", "600"}, {"tubespheat", "2.5"}, {"shelvisc", "0.25"}, {"shelviscmet", "0.3"}, {"sheldensity", "620"}, {"shelspheat", "0"}, {"tubenre", "0"}, {"tpdropnre", "443204"}, {"tubehi", "1464.8"}, {"tubehio", "1166.6"}, {"tubeff", "0.023"}, {"tubeprdrop", "10.567"}, {"shelnre", "10589"}, {"spdropnre", "108350"}, {"shelho", "281.3"}, {"shelff", "0.0221"}, {"shelprdrop", "1.363"}, {"lmtd", "60"}, {"overallu", "182.2"}, {"surarea", "0.8"}, {"overdes", "-81.6"}, {"duty", "50"}, {"tubeindia", "26.6"}, {"tubeoutdia", "33.4"}, {"shellindia", "52.5"}, {"length", "4"}, {"metalcond", "16"}, {"tubetempin", "120"}, {"tubetempout", "120"}, {"sheltempin", "60"}, {"sheltempout", "60"}, {"tubeflow", "300"}, {"shelflow", "250"}, {"tubecond", "0.12"}, {"shelcond", "0.11"}, {"tubefouling", "0.0003"}, {"shelfouling", "0.0003"}, {"tubevapden", "10"}, {"shelvapden", "12"}}},
    {"laminar_film_and_shear", "Cond vertical", "Cond horizontal", false,
     {{"duty", "50"}, {"tubeindia", "26.6"}, {"tubeoutdia", "33.4"}, {"shellindia", "52.5"}, {"length", "4"}, {"hairpin", "1"}, {"metalcond", "16"}, {"tubetempin", "120"}, {"tubetempout", "120"}, {"sheltempin", "60"}, {"sheltempout", "60"}, {"tubeflow", "20"}, {"shelflow", "900"}, {"tubevisc", "0.3"}, {"shelvisc", "0.25"}, {"tubeviscmet", "0.35"}, {"shelviscmet", "0.3"}, {"tubedensity", "600"}, {"sheldensity", "620"}, {"tubespheat", "2.5"}, {"tubecond", "0.12"}, {"shelcond", "0.11"}, {"tubefouling", "0.0003"}, {"shelfouling", "0.0003"}, {"tubevapden", "10"}, {"shelvapden", "3"}, {"tubevapvis", "0.009"}, {"shelvapvis", "0.0095"}},
     {{"tubevisc", "0.3"}, {"tubeviscmet", "0.35"}, {"tubedensity", "600"}, {"tubespheat", "2.5"}, {"shelvisc", "0.25"}, {"shelviscmet", "0.3"}, {"sheldensity", "620"}, {"shelspheat", "0"}, {"tubenre", "886"}, {"tpdropnre", "29547"}, {"tubehi", "772.1"}, {"tubehio", "614.9"}, {"tubeff", "0.0276"}, {"tubeprdrop", "0.054"}, {"shelnre", "0"}, {"spdropnre", "390061"}, {"shelho", "812.7"}, {"shelff", "0.0187"}, {"shelprdrop", "61.776"}, {"lmtd", "60"}, {"overallu", "254.3"}, {"surarea", "0.8"}, {"overdes", "-74.4"}, {"duty", "50"}, {"tubeindia", "26.6"}, {"tubeoutdia", "33.4"}, {"shellindia", "52.5"}, {"length", "4"}, {"metalcond", "16"}, {"tubetempin", "120"}, {"tubetempout", "120"}, {"sheltempin", "60"}, {"sheltempout", "60"}, {"tubeflow", "20"}, {"shelflow", "900"}, {"tubecond", "0.12"}, {"shelcond", "0.11"}, {"tubefouling", "0.0003"}, {"shelfouling", "0.0003"}, {"tubevapden", "10"}, {"shelvapden", "3"}}},
    {"horizontal_tube_turbulent_steps", "Cond horizontal", "Cond horizontal", false,
     {{"duty", "50"}, {"tubeindia", "26.6"}, {"tubeoutdia", "33.4"}, {"shellindia", "52.5"}, {"length", "4"}, {"hairpin", "1"}, {"metalcond", "16"}, {"tubetempin", "120"}, {"tubetempout", "120"}, {"sheltempin", "60"}, {"sheltempout", "60"}, {"tubeflow", "3000"}, {"shelflow", "250"}, {"tubevisc", "0.12"}, {"shelvisc", "0.25"}, {"tubeviscmet", "0.35"}, {"shelviscmet", "0.3"}, {"tubedensity", "900"}, {"sheldensity", "620"}, {"tubespheat", "2.5"}, {"tubecond", "0.5"}, {"shelcond", "0.11"}, {"tubefouling", "0.0003"}, {"shelfouling", "0.0003"}, {"tubevapden", "4"}, {"shelvapden", "12"}, {"tubevapvis", "0.009"}, {"shelvapvis", "0.0095"}},
     {{"tubevisc", "0.12"}, {"tubeviscmet", "0.35"}, {"tubedensity", "900"}, {"tubespheat", "2.5"}, {"shelvisc", "0.25"}, {"shelviscmet", "0.3"}, {"sheldensity", "620"}, {"shelspheat", "0"}, {"tubenre", "0"}, {"tpdropnre", "4432040"}, {"tubehi", "56639.3"}, {"tubehio", "8500"}, {"tubeff", "0.0226"}, {"tubeprdrop", "2605.948"}, {"shelnre", "0"}, {"spdropnre", "108350"}, {"shelho", "1272.7"}, {"shelff", "0.0221"}, {"shelprdrop", "1.363"}, {"lmtd", "60"}, {"overallu", "505.4"}, {"surarea", "0.8"}, {"overdes", "-49.1"}, {"duty", "50"}, {"tubeindia", "26.6"}, {"tubeoutdia", "33.4"}, {"shellindia", "52.5"}, {"length", "4"}, {"metalcond", "16"}, {"tubetempin", "120"}, {"tubetempout", "120"}, {"sheltempin", "60"}, {"sheltempout", "60"}, {"tubeflow", "3000"}, {"shelflow", "250"}, {"tubecond", "0.5"}, {"shelcond", "0.11"}, {"tubefouling", "0.0003"}, {"shelfouling", "0.0003"}, {"tubevapden", "4"}, {"shelvapden", "12"}}},
};

// The 0 in tubenre or shelnre for a horizontally condensing side is the empty box rounded, since
// that path leaves the box alone. A condensing side with no specific heat raises no duty message.
// For example, other_laminar_transition's duty 9.33333333333333 is the tube side's 400 x 2.1 x
// 40/3600 kW to fifteen digits. The annulus gives 884 x 1.9 x 20/3600 = 9.331 kW, 0.02 % off.
class BareTubeGolden : public ::testing::TestWithParam<GoldenCase> {};

// One run per golden case. The driver script types the case and clicks Calculate, and no message
// means every check passed.
TEST_P(BareTubeGolden, MatchesHandWorkedResults)
{
    // The current row; its fields are copied into the inputs the script is built from.
    const GoldenCase& c = GetParam();
    BareTubeInputs in;
    in.tubeType = c.tubeType;
    in.shellType = c.shellType;
    in.english = c.english;
    // The boxes are copied whole, so the typing order follows the table.
    in.boxes = c.inputs;
    // script() already holds the Calculate click. Tests that append another click get a second
    // rating on the same form.
    const auto run = runDriver(in.script());
    // Zero failures are expected; run.errors is printed when there are any.
    EXPECT_EQ(run.failures, 0) << run.errors;
    // The streamed front() is evaluated only when the check fails, that is when messages is
    // non-empty.
    EXPECT_TRUE(run.messages.empty()) << run.messages.front();
    // run["Form.box"] reads the final text of a box; each mismatch names the case and the box.
    for (const auto& [box, text] : c.expected) EXPECT_EQ(run["Form2." + box], text) << c.name << ": " << box;
}

// The case name becomes the test's suffix, so names must stay unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, BareTubeGolden, ::testing::ValuesIn(kGolden),
                         [](const auto& info) { return std::string(info.param.name); });

// The water/water case, changed as each test needs.
BareTubeInputs waterWater()
{
    // Copies the water_water inputs. The fluid types and units keep BareTubeInputs' defaults, and
    // each test changes what it needs.
    BareTubeInputs in;
    in.boxes = kGolden[0].inputs;
    return in;
}

// Replaces the text of the first entry for box, keeping its place in the typing order. A box not
// yet listed is typed last.
void setBox(BareTubeInputs& in, const std::string& box, const std::string& text)
{
    for (auto& [b, t] : in.boxes)
        if (b == box) {
            t = text;
            return;
        }
    in.boxes.emplace_back(box, text);
}

}  // namespace

// A duty balance off by more than 3 % on either side shows a message and stops the rating before
// its results.
TEST(BareTubeRating, HeatBalanceChecksStopTheRating)
{
    struct Case {
        const char* name;
        const char* box;
        const char* text;
        const char* message;
    };
    // Annulus case: 20 x 4.1961 x 4500/3600 = 104.9 kW, 4.9 % over 100.
    const Case cases[] = {
        // Tube side 4 % short: 4128 kg/h gives 95.85 kW against 100.
        {"tube", "tubeflow", "4128", "Difference between tube side duty and exchanger duty\\nis more than 3%. Check input data."},
        {"annulus", "shelflow", "4500", "Difference between shell side duty and exchanger duty\\nis more than 3%. Check input data."},
    };
    for (const auto& c : cases) {
        auto in = waterWater();
        setBox(in, c.box, c.text);
        // The script clicks Calculate once itself and once more here. Each click gives its own
        // message, two in all.
        const auto run = runDriver(in.script() + "click Form2.Calculate\n");
        ASSERT_EQ(run.messages.size(), 2u) << c.name;
        // Each message holds a backslash and an n, as two characters, where the line break stands.
        EXPECT_EQ(run.messages[0], c.message) << c.name;
        // No result is computed; the water properties are, and they are rounded.
        EXPECT_EQ(run["Form2.lmtd"], "0") << c.name;
        EXPECT_EQ(run["Form2.overallu"], "0") << c.name;
        EXPECT_EQ(run["Form2.tubevisc"], "0.803") << c.name;
    }
}

TEST(BareTubeRating, DutyDeviationOfExactlyThreePercentPasses)
{
    // Other fluid, cp 1, 10 C rise: Q = 10 x 1 x W/3600. W = 37080 gives
    // 103 kW, exactly 3 % over 100 kW; 37081 is just over.
    auto in = waterWater();
    // Other fluid on the tube side, so the typed cp of 1 is used as it stands.
    in.tubeType = "Other fluid";
    for (auto [b, t] : std::vector<std::pair<std::string, std::string>>{
             {"tubetempin", "20"}, {"tubetempout", "30"}, {"tubevisc", "1"}, {"tubeviscmet", "1"},
             {"tubedensity", "1000"}, {"tubespheat", "1"}, {"tubecond", "0.5"}, {"tubeflow", "37080"}})
        setBox(in, b, t);
    // 103 kW against 100 passes: a deviation of exactly 3 % is allowed.
    EXPECT_TRUE(runDriver(in.script()).messages.empty());
    // 37081 x 10/3600 = 103.0028 kW, just over 3 %.
    setBox(in, "tubeflow", "37081");
    const auto run = runDriver(in.script());
    ASSERT_EQ(run.messages.size(), 1u);
    // Only the first 31 characters are compared, which is enough to tell the tube-side message
    // from the shell-side one.
    EXPECT_EQ(run.messages[0].substr(0, 31), "Difference between tube side du");
}

// Equal temperatures at one end of the exchanger give a message and no LMTD.
TEST(BareTubeRating, TerminalTemperatureMessages)
{
    // Shell inlet equal to tube outlet, the other pair different.
    auto in = waterWater();
    // Both sides condense, and only the temperature message appears, not a duty-balance one.
    in.tubeType = "Cond vertical";
    in.shellType = "Cond vertical";
    for (auto [b, t] : std::vector<std::pair<std::string, std::string>>{
             {"tubetempin", "100"}, {"tubetempout", "100"}, {"sheltempin", "100"}, {"sheltempout", "50"}})
        setBox(in, b, t);
    auto run = runDriver(in.script());
    ASSERT_EQ(run.messages.size(), 1u);
    // Shell inlet 100 equals tube outlet 100, while shell outlet 50 differs from tube inlet 100.
    EXPECT_EQ(run.messages[0], "Shell inlet and tube outlet temperture can not be the same.\\nCheck input data.");
    // The message stops the rating before the LMTD, whose empty box rounds to 0.
    EXPECT_EQ(run["Form2.lmtd"], "0");

    // Swapped: shell outlet 100 now equals tube inlet 100, while shell inlet 50 differs from tube
    // outlet 100.
    setBox(in, "sheltempin", "50");
    setBox(in, "sheltempout", "100");
    run = runDriver(in.script());
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0], "Shell outlet and tube inlet temperture can not be the same.\\nCheck input data.");
}

// When both ends have equal temperatures no message appears. dT1 = dT2 = 0 gives an LMTD of 0, and
// overdesign = 100 (A U 0/1000 - 100)/100 = -100.
TEST(BareTubeRating, BothDifferencesZeroGiveZeroLmtdAndMinusHundredOverdesign)
{
    auto in = waterWater();
    in.tubeType = "Cond vertical";
    in.shellType = "Cond vertical";
    for (auto [b, t] : std::vector<std::pair<std::string, std::string>>{
             {"tubetempin", "100"}, {"tubetempout", "100"}, {"sheltempin", "100"}, {"sheltempout", "100"},
             {"tubeflow", "200"}, {"tubevisc", "0.3"}, {"tubeviscmet", "0.3"}, {"tubedensity", "900"},
             {"tubecond", "0.6"}, {"tubevapden", "1"}, {"tubevapvis", "0.01"}, {"shelflow", "200"},
             {"shelvisc", "0.3"}, {"shelviscmet", "0.3"}, {"sheldensity", "900"}, {"shelcond", "0.6"},
             {"shelvapden", "1"}, {"shelvapvis", "0.01"}})
        setBox(in, b, t);
    const auto run = runDriver(in.script());
    EXPECT_TRUE(run.messages.empty());
    EXPECT_EQ(run["Form2.lmtd"], "0");
    EXPECT_EQ(run["Form2.overdes"], "-100");
    // The specific heat boxes showed "N/A": the rounding writes "0".
    EXPECT_EQ(run["Form2.tubespheat"], "0");
    EXPECT_EQ(run["Form2.shelspheat"], "0");
    // Typed property values come back through the same rounding unchanged, as 0.6 and 1.
    EXPECT_EQ(run["Form2.tubecond"], "0.6");
    EXPECT_EQ(run["Form2.tubevapden"], "1");
}

// The English values are converted only for the pass, and the boxes keep what was typed.
TEST(BareTubeRating, EnglishPassLeavesTheInputsAsTyped)
{
    auto in = waterWater();
    in.english = true;
    // 3 in and 100 F are 76.2 mm and 37.78 C during the pass.
    for (auto [b, t] : std::vector<std::pair<std::string, std::string>>{
             {"tubeindia", "3"}, {"tubetempin", "100"}, {"tubetempout", "100.5"}, {"tubeflow", "1e6"}})
        setBox(in, b, t);
    const auto run = runDriver(in.script());
    ASSERT_EQ(run.messages.size(), 1u);  // the heat balance fails: results are not touched
    EXPECT_EQ(run["Form2.tubeindia"], "3");
    EXPECT_EQ(run["Form2.tubetempin"], "100");
    EXPECT_EQ(run["Form2.tubetempout"], "100.5");
    // "1e6" comes back as "1000000". 1e6 lb/h would be about 453592 kg/h, so this is the typed
    // value rewritten in plain form, not a converted one.
    EXPECT_EQ(run["Form2.tubeflow"], "1000000");
    // The tube side carries 1e6 x 1 x 0.5 = 500000 Btu/h against a duty of 100, which is why the
    // balance fails.
    EXPECT_EQ(run["Form2.duty"], "100");
    EXPECT_EQ(run["Form2.lmtd"], "0");
}

TEST(BareTubeRating, CaptionOtherThanInRunsInSi)
{
    // A caption "In" is not the English key: no conversion at all.
    auto in = waterWater();
    std::string script = in.script();
    // Inserted before the Calculate click so the caption changes first. find must succeed, as
    // insert at npos throws std::out_of_range.
    script.insert(script.find("click Form2.Calculate"), "Form2.Label27=In\n");
    const auto run = runDriver(script);
    // The same results as the SI golden water case.
    EXPECT_EQ(run["Form2.overdes"], "19.4");
    EXPECT_EQ(run["Form2.tubeindia"], "35");
}

TEST(BareTubeRating, FailedResultsKeepThePreviousClick)
{
    // After a good click, an empty flow: everything that depends on it keeps
    // its text, and the next rounding leaves it as shown.
    auto in = waterWater();
    std::string script = in.script();
    // Empties the shell flow and clicks again; the first click in script() ran with the full
    // inputs.
    script += "Form2.shelflow=\nclick Form2.Calculate\n";
    const auto run = runDriver(script);
    ASSERT_EQ(run.messages.size(), 1u);  // Q unset counts 0: the annulus is 100 % off
    // Both values are the first click's results, left in place by the failed second run.
    EXPECT_EQ(run["Form2.shelho"], "4168.4");
    EXPECT_EQ(run["Form2.overdes"], "19.4");
    // Unlike the result boxes, the emptied input is not rounded to 0 and stays empty.
    EXPECT_EQ(run["Form2.shelflow"], "");
}

// A non-numeric duty skips the balance check and the overdesign, yet the LMTD and U are computed
// as in the water case.
TEST(BareTubeRating, NonNumericDutyGivesNoHeatBalanceMessage)
{
    auto in = waterWater();
    setBox(in, "duty", "abc");
    const auto run = runDriver(in.script());
    EXPECT_TRUE(run.messages.empty());
    EXPECT_EQ(run["Form2.lmtd"], "40");
    EXPECT_EQ(run["Form2.overallu"], "942.4");
    EXPECT_EQ(run["Form2.overdes"], "0");  // never computed: the empty box rounds to 0
    // The duty box keeps its typed text.
    EXPECT_EQ(run["Form2.duty"], "abc");
}

TEST(BareTubeRating, HorizontalCondensingKeepsTheHtcReynoldsNumber)
{
    auto in = waterWater();
    std::string script = in.script();
    // Water first, then the tube side condenses horizontally: tubenre stays.
    script += "Form2.Combo1=Cond horizontal\n";
    for (auto [b, t] : std::vector<std::pair<std::string, std::string>>{
             {"tubetempin", "130"}, {"tubetempout", "130"}, {"sheltempin", "30"}, {"sheltempout", "70"},
             {"tubeflow", "200"}, {"tubevisc", "0.18"}, {"tubeviscmet", "0.2"}, {"tubedensity", "930"},
             {"tubespheat", "4.25"}, {"tubecond", "0.68"}, {"tubevapden", "1.5"}, {"tubevapvis", "0.013"},
             {"duty", "120"}, {"shelflow", "2574"}})
        script += "Form2." + b + "=" + t + "\n";
    script += "click Form2.Calculate\n";
    const auto run = runDriver(script);
    EXPECT_TRUE(run.messages.empty()) << run.messages.front();
    // 54119 is the water run's htc Reynolds number, left in the box by the condensing run.
    EXPECT_EQ(run["Form2.tubenre"], "54119");
    // The pressure-drop Reynolds number and hio match the cond_horizontal_tube golden case, which
    // has the same tube inputs.
    EXPECT_EQ(run["Form2.tpdropnre"], "155462");
    EXPECT_EQ(run["Form2.tubehio"], "8500");
}

// singleText writes at most seven significant digits, and a failed Num gives "0".
TEST(BareTubeRating, SingleText)
{
    using shell::singleText;
    // 14227.4140625 keeps seven digits: 14227.41.
    EXPECT_EQ(singleText(14227.4140625), "14227.41");
    // 0.1 prints with no trailing binary digits.
    EXPECT_EQ(singleText(0.1), "0.1");
    EXPECT_EQ(singleText(8500), "8500");
    EXPECT_EQ(singleText(0), "0");
    // Eight integer digits are too many, so 12345678 takes the E+ form with seven digits:
    // 1.234568E+07.
    EXPECT_EQ(singleText(12345678), "1.234568E+07");
    EXPECT_EQ(singleText(shell::Num::failed()), "0");
}
