// Golden cases of the three vessel calculations, run through the test
// driver as a user would: type the inputs, choose the unit system, head type
// and material, press Calculate, read every result box.
//
// The expected texts were worked from the step lists of the calculations
// with pi = 3.14159, each intermediate box written with 15 significant
// digits and read back, and every result rounded once at the end. Anchors
// that can be checked by hand:
//   horizontal, D 2 m, L 5 m, half full: theta = 180, f = 0.5,
//     vol1 = 0.5 x pi/4 x 2^2 x 5 = 7.853975 -> "7.854";
//     totvol2 (elliptical, R 1 m) = (2 pi)/6 = 1.04719666... -> "1.047";
//     totarea2 = 4.336 x 1^2; wtarea2 = 4.336 x 15.70795 / 31.4159 = 2.168;
//     weightshell = (31.4159 + 31.730059) / 2 x 1.05 x 0.01 x 7817 = 2591.46 -> "2591";
//     weighthydro = 3310.40098664835 + 17.8023433333333 x 1000 = 21112.74 -> "21113".
//   vertical, D 1 m, h 0.5 m: vol1 = 0.5 x (1 x pi/4) = 0.392699 -> "0.393",
//     wtarea1 = pi x 1 x 0.5 = 1.570795 -> "1.571".
//   inclined, angle 0, Lf 4 m of 10 m: Vf = pi/4 x 1 x 4 = 3.14159 -> "3.142", 40 %;
//     angle 90: wet area pi x 1 x 4 + pi x 1 / 2 = 14.137.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "vessel/tests/driver_util.h"

namespace {

using Expect = std::vector<std::pair<const char*, const char*>>;

// One horizontal or vertical case: the typed input texts, the unit choice and the expected text of
// each result box. VerticalCase reuses it because both forms take the same inputs and boxes.
struct HorizontalCase {
    const char* name;
    // When true, the script clicks CEngUnit before typing, so the numbers are read under English
    // captions and the material list fills English densities.
    bool english;
    // An empty material means no list pick and a typed density. Otherwise the pick must write
    // exactly density, which checkVessel checks in both cases.
    const char *diameter, *length, *height, *thickness, *dishedEnd, *material, *density;
    // Box and rounded-text pairs; only the listed boxes are checked.
    Expect results;
};
using VerticalCase = HorizontalCase;

// An inclined case: filledLength goes into the length box and tlength is the total length. The
// form has no head, material or density.
struct InclinedCase {
    const char* name;
    bool english;
    const char *tlength, *diameter, *height, *angle, *filledLength;
    Expect results;
};

// Horizontal results count two heads. volume = vol1 + 2 x vol2 (7.854 + 2 x 0.524, 8.901 from
// unrounded parts). totvol = totvol1 + 2 x totvol2 (15.708 + 2.094 = 17.802). weighttotal =
// weightshell + 2 x weightdish (2591.46 + 2 x 359.47 = 3310.4). In SI, weighthydro = weighttotal +
// totvol x 1000: 3765 + 17802 = 21567 in the empty copper case. Empty cases show dry areas equal
// to the totals, full cases show 0, and the hemispherical head volume is twice the elliptical,
// 2.094 against 1.047.
const HorizontalCase kHorizontalCases[] = {
    {"SiHalfElliptical", false, "2000", "5000", "1000", "10", "Elliptical", "Mild Steel", "7817",
     {{"vol1", "7.854"}, {"vol2", "0.524"}, {"volume", "8.901"}, {"totvol1", "15.708"}, {"totvol2", "1.047"}, {"totvol", "17.802"}, {"wtarea1", "15.708"}, {"wtarea2", "2.168"}, {"wtareaint", "20.044"}, {"totarea1", "31.416"}, {"totarea2", "4.336"}, {"totareaint", "40.088"}, {"dryarea1", "15.708"}, {"dryarea2", "2.168"}, {"dryareaint", "20.044"}, {"wtarea3", "15.865"}, {"wtarea4", "2.212"}, {"wtareaext", "20.288"}, {"totarea3", "31.73"}, {"totarea4", "4.423"}, {"totareaext", "40.576"}, {"dryarea3", "15.865"}, {"dryarea4", "2.212"}, {"dryareaext", "20.288"}, {"weightshell", "2591"}, {"weightdish", "359"}, {"weighttotal", "3310"}, {"weighthydro", "21113"}}},
    {"SiFullHemispherical", false, "2000", "5000", "2000", "10", "Hemispherical", "Stainless Steel", "7817",
     {{"vol1", "15.708"}, {"vol2", "2.094"}, {"volume", "19.897"}, {"totvol1", "15.708"}, {"totvol2", "2.094"}, {"totvol", "19.897"}, {"wtarea1", "31.416"}, {"wtarea2", "6.283"}, {"wtareaint", "43.982"}, {"totarea1", "31.416"}, {"totarea2", "6.283"}, {"totareaint", "43.982"}, {"dryarea1", "0"}, {"dryarea2", "0"}, {"dryareaint", "0"}, {"wtarea3", "31.73"}, {"wtarea4", "6.409"}, {"wtareaext", "44.549"}, {"totarea3", "31.73"}, {"totarea4", "6.409"}, {"totareaext", "44.549"}, {"dryarea3", "0"}, {"dryarea4", "0"}, {"dryareaext", "0"}, {"weightshell", "2591"}, {"weightdish", "521"}, {"weighttotal", "3633"}, {"weighthydro", "23530"}}},
    {"SiEmptyElliptical", false, "2000", "5000", "0", "10", "Elliptical", "Copper", "8890",
     {{"vol1", "0"}, {"vol2", "0"}, {"volume", "0"}, {"totvol1", "15.708"}, {"totvol2", "1.047"}, {"totvol", "17.802"}, {"wtarea1", "0"}, {"wtarea2", "0"}, {"wtareaint", "0"}, {"totarea1", "31.416"}, {"totarea2", "4.336"}, {"totareaint", "40.088"}, {"dryarea1", "31.416"}, {"dryarea2", "4.336"}, {"dryareaint", "40.088"}, {"wtarea3", "0"}, {"wtarea4", "0"}, {"wtareaext", "0"}, {"totarea3", "31.73"}, {"totarea4", "4.423"}, {"totareaext", "40.576"}, {"dryarea3", "31.73"}, {"dryarea4", "4.423"}, {"dryareaext", "40.576"}, {"weightshell", "2947"}, {"weightdish", "409"}, {"weighttotal", "3765"}, {"weighthydro", "21567"}}},
    {"SiQuarterHemispherical", false, "1500", "4200", "375", "12", "Hemispherical", "", "7850",
     {{"vol1", "1.451"}, {"vol2", "0.138"}, {"volume", "1.727"}, {"totvol1", "7.422"}, {"totvol2", "0.884"}, {"totvol", "9.189"}, {"wtarea1", "6.597"}, {"wtarea2", "1.178"}, {"wtareaint", "8.953"}, {"totarea1", "19.792"}, {"totarea2", "3.534"}, {"totareaint", "26.86"}, {"dryarea1", "13.195"}, {"dryarea2", "2.356"}, {"dryareaint", "17.907"}, {"wtarea3", "6.703"}, {"wtarea4", "1.216"}, {"wtareaext", "9.135"}, {"totarea3", "20.109"}, {"totarea4", "3.648"}, {"totareaext", "27.405"}, {"dryarea3", "13.406"}, {"dryarea4", "2.432"}, {"dryareaext", "18.27"}, {"weightshell", "1973"}, {"weightdish", "355"}, {"weighttotal", "2684"}, {"weighthydro", "11873"}}},
    {"SiPartElliptical", false, "2400", "6000", "1700", "16", "Elliptical", "Monel", "8970",
     {{"vol1", "20.558"}, {"vol2", "1.438"}, {"volume", "23.433"}, {"totvol1", "27.143"}, {"totvol2", "1.81"}, {"totvol", "30.762"}, {"wtarea1", "28.808"}, {"wtarea2", "3.976"}, {"wtareaint", "36.76"}, {"totarea1", "45.239"}, {"totarea2", "6.244"}, {"totareaint", "57.727"}, {"dryarea1", "16.431"}, {"dryarea2", "2.268"}, {"dryareaint", "20.966"}, {"wtarea3", "29.192"}, {"wtarea4", "4.083"}, {"wtareaext", "37.358"}, {"totarea3", "45.842"}, {"totarea4", "6.411"}, {"totareaext", "58.665"}, {"dryarea3", "16.65"}, {"dryarea4", "2.329"}, {"dryareaext", "21.307"}, {"weightshell", "6863"}, {"weightdish", "954"}, {"weighttotal", "8770"}, {"weighthydro", "39532"}}},
    {"EngPartElliptical", true, "24", "10", "6", "0.5", "Elliptical", "Mild Steel", "488",
     {{"vol1", "6.142"}, {"vol2", "0.164"}, {"volume", "6.469"}, {"totvol1", "31.416"}, {"totvol2", "1.047"}, {"totvol", "33.51"}, {"wtarea1", "20.944"}, {"wtarea2", "1.445"}, {"wtareaint", "23.835"}, {"totarea1", "62.832"}, {"totarea2", "4.336"}, {"totareaint", "71.504"}, {"dryarea1", "41.888"}, {"dryarea2", "2.891"}, {"dryareaint", "47.669"}, {"wtarea3", "21.817"}, {"wtarea4", "1.568"}, {"wtareaext", "24.953"}, {"totarea3", "65.45"}, {"totarea4", "4.705"}, {"totareaext", "74.86"}, {"dryarea3", "43.633"}, {"dryarea4", "3.137"}, {"dryareaext", "49.906"}, {"weightshell", "1369"}, {"weightdish", "97"}, {"weighttotal", "1562"}, {"weighthydro", "3654"}}},
    {"EngFullHemispherical", true, "24", "10", "24", "0.5", "Hemispherical", "Aluminium", "169",
     {{"vol1", "31.416"}, {"vol2", "2.094"}, {"volume", "35.605"}, {"totvol1", "31.416"}, {"totvol2", "2.094"}, {"totvol", "35.605"}, {"wtarea1", "62.832"}, {"wtarea2", "6.283"}, {"wtareaint", "75.398"}, {"totarea1", "62.832"}, {"totarea2", "6.283"}, {"totareaint", "75.398"}, {"dryarea1", "0"}, {"dryarea2", "0"}, {"dryareaint", "0"}, {"wtarea3", "65.45"}, {"wtarea4", "6.817"}, {"wtareaext", "79.085"}, {"totarea3", "65.45"}, {"totarea4", "6.817"}, {"totareaext", "79.085"}, {"dryarea3", "0"}, {"dryarea4", "0"}, {"dryareaext", "0"}, {"weightshell", "474"}, {"weightdish", "48"}, {"weighttotal", "571"}, {"weighthydro", "2794"}}},
    {"EngEmptyHemispherical", true, "36", "8", "0", "0.375", "Hemispherical", "", "490",
     {{"vol1", "0"}, {"vol2", "0"}, {"volume", "0"}, {"totvol1", "56.549"}, {"totvol2", "7.069"}, {"totvol", "70.686"}, {"wtarea1", "0"}, {"wtarea2", "0"}, {"wtareaint", "0"}, {"totarea1", "75.398"}, {"totarea2", "14.137"}, {"totareaint", "103.672"}, {"dryarea1", "75.398"}, {"dryarea2", "14.137"}, {"dryareaint", "103.672"}, {"wtarea3", "0"}, {"wtarea4", "0"}, {"wtareaext", "0"}, {"totarea3", "76.969"}, {"totarea4", "14.732"}, {"totareaext", "106.433"}, {"dryarea3", "76.969"}, {"dryarea4", "14.732"}, {"dryareaext", "106.433"}, {"weightshell", "1225"}, {"weightdish", "232"}, {"weighttotal", "1689"}, {"weighthydro", "6102"}}},
};
// Vertical results count one head in the liquid. volume = vol1 + vol2 (0.393 + 0.131 = 0.524) and
// wtareaint = wtarea1 + wtarea2 (1.571 + 1.084 = 2.655), while totvol adds both heads (2.356 + 2 x
// 0.131 = 2.618). wtarea2 equals totarea2 even at height 0, and dryarea2 also keeps it, so
// SiFullShellElliptical still shows dryarea2 3.512. In SI, weighthydro = weighttotal + totvol x
// 1000: 768 + 2618 = 3386, where weighttotal = 624 + 2 x 72.
const VerticalCase kVerticalCases[] = {
    {"SiHalfElliptical", false, "1000", "3000", "500", "8", "Elliptical", "Mild Steel", "7817",
     {{"vol1", "0.393"}, {"vol2", "0.131"}, {"volume", "0.524"}, {"totvol1", "2.356"}, {"totvol2", "0.131"}, {"totvol", "2.618"}, {"wtarea1", "1.571"}, {"wtarea2", "1.084"}, {"wtareaint", "2.655"}, {"totarea1", "9.425"}, {"totarea2", "1.084"}, {"totareaint", "11.593"}, {"dryarea1", "7.854"}, {"dryarea2", "1.084"}, {"dryareaint", "8.938"}, {"wtarea3", "1.596"}, {"wtarea4", "1.119"}, {"wtareaext", "2.715"}, {"totarea3", "9.576"}, {"totarea4", "1.119"}, {"totareaext", "11.813"}, {"dryarea3", "7.98"}, {"dryarea4", "1.119"}, {"dryareaext", "9.099"}, {"weightshell", "624"}, {"weightdish", "72"}, {"weighttotal", "768"}, {"weighthydro", "3386"}}},
    {"SiEmptyHemispherical", false, "1000", "3000", "0", "8", "Hemispherical", "Gold", "19318",
     {{"vol1", "0"}, {"vol2", "0.262"}, {"volume", "0.262"}, {"totvol1", "2.356"}, {"totvol2", "0.262"}, {"totvol", "2.88"}, {"wtarea1", "0"}, {"wtarea2", "1.571"}, {"wtareaint", "1.571"}, {"totarea1", "9.425"}, {"totarea2", "1.571"}, {"totareaint", "12.566"}, {"dryarea1", "9.425"}, {"dryarea2", "1.571"}, {"dryareaint", "10.996"}, {"wtarea3", "0"}, {"wtarea4", "1.621"}, {"wtareaext", "1.621"}, {"totarea3", "9.576"}, {"totarea4", "1.621"}, {"totareaext", "12.818"}, {"dryarea3", "9.576"}, {"dryarea4", "1.621"}, {"dryareaext", "11.197"}, {"weightshell", "1542"}, {"weightdish", "259"}, {"weighttotal", "2060"}, {"weighthydro", "4939"}}},
    {"SiFullShellElliptical", false, "1800", "4500", "4500", "12", "Elliptical", "", "7850",
     {{"vol1", "11.451"}, {"vol2", "0.763"}, {"volume", "12.215"}, {"totvol1", "11.451"}, {"totvol2", "0.763"}, {"totvol", "12.978"}, {"wtarea1", "25.447"}, {"wtarea2", "3.512"}, {"wtareaint", "28.959"}, {"totarea1", "25.447"}, {"totarea2", "3.512"}, {"totareaint", "32.471"}, {"dryarea1", "0"}, {"dryarea2", "3.512"}, {"dryareaint", "3.512"}, {"wtarea3", "25.786"}, {"wtarea4", "3.606"}, {"wtareaext", "29.393"}, {"totarea3", "25.786"}, {"totarea4", "3.606"}, {"totareaext", "32.999"}, {"dryarea3", "0"}, {"dryarea4", "3.606"}, {"dryareaext", "3.606"}, {"weightshell", "2534"}, {"weightdish", "352"}, {"weighttotal", "3238"}, {"weighthydro", "16216"}}},
    {"EngPartHemispherical", true, "48", "120", "60", "0.375", "Hemispherical", "Stainless Steel", "488",
     {{"vol1", "62.832"}, {"vol2", "16.755"}, {"volume", "79.587"}, {"totvol1", "125.664"}, {"totvol2", "16.755"}, {"totvol", "159.174"}, {"wtarea1", "62.832"}, {"wtarea2", "25.132"}, {"wtareaint", "87.964"}, {"totarea1", "125.664"}, {"totarea2", "25.132"}, {"totareaint", "175.928"}, {"dryarea1", "62.832"}, {"dryarea2", "25.132"}, {"dryareaint", "87.964"}, {"wtarea3", "63.814"}, {"wtarea4", "25.924"}, {"wtareaext", "89.737"}, {"totarea3", "127.627"}, {"totarea4", "25.924"}, {"totareaext", "179.474"}, {"dryarea3", "63.814"}, {"dryarea4", "25.924"}, {"dryareaext", "89.737"}, {"weightshell", "2028"}, {"weightdish", "409"}, {"weighttotal", "2845"}, {"weighthydro", "12783"}}},
    {"EngEmptyElliptical", true, "12", "36", "0", "0.25", "Elliptical", "Iron", "492",
     {{"vol1", "0"}, {"vol2", "0.131"}, {"volume", "0.131"}, {"totvol1", "2.356"}, {"totvol2", "0.131"}, {"totvol", "2.618"}, {"wtarea1", "0"}, {"wtarea2", "1.084"}, {"wtareaint", "1.084"}, {"totarea1", "9.425"}, {"totarea2", "1.084"}, {"totareaint", "11.593"}, {"dryarea1", "9.425"}, {"dryarea2", "1.084"}, {"dryareaint", "10.509"}, {"wtarea3", "0"}, {"wtarea4", "1.176"}, {"wtareaext", "1.176"}, {"totarea3", "9.817"}, {"totarea4", "1.176"}, {"totareaext", "12.17"}, {"dryarea3", "9.817"}, {"dryarea4", "1.176"}, {"dryareaext", "10.994"}, {"weightshell", "104"}, {"weightdish", "12"}, {"weighttotal", "128"}, {"weighthydro", "291"}}},
};
const InclinedCase kInclinedCases[] = {
    {"SiWedgeShort", false, "10", "1000", "0", "10", "2", {{"tvolume", "7.854"}, {"fvolume", "0.227"}, {"pvolume", "2.895"}, {"tarea", "31.416"}, {"area", "1.125"}}},
    // LT 5.671283889239059, I 0.2273450633429799, Vw 2.2271060941993173
    {"SiWedgeTransition", false, "10", "1000", "0", "10", "4", {{"tvolume", "7.854"}, {"fvolume", "0.794"}, {"pvolume", "10.11"}, {"tarea", "31.416"}, {"area", "4.5"}}},
    // LT 5.671283889239059, I 0.5034026981781994, Vw 2.2271060941993173
    {"SiBeyondTransition", false, "10", "1000", "0", "10", "8", {{"tvolume", "7.854"}, {"fvolume", "4.056"}, {"pvolume", "51.644"}, {"tarea", "31.416"}, {"area", "16.362"}}},
    // LT 5.671283889239059, I 0.5034026981781994, Vw 2.2271060941993173
    {"SiFilledBeyondTotal", false, "10", "1000", "0", "10", "12", {{"tvolume", "7.854"}, {"fvolume", "7.198"}, {"pvolume", "91.644"}, {"tarea", "31.416"}, {"area", "28.928"}}},
    // LT 5.671283889239059, I 0.5034026981781994, Vw 2.2271060941993173
    {"SiFilledZero", false, "10", "1000", "0", "10", "0", {{"tvolume", "7.854"}, {"fvolume", "0"}, {"pvolume", "0"}, {"tarea", "31.416"}, {"area", "0"}}},
    // LT 5.671283889239059, I 0.0, Vw 2.2271060941993173
    {"SiHeightBelowHalf", false, "10", "1000", "300", "10", "2", {{"tvolume", "7.854"}, {"fvolume", "6.639"}, {"pvolume", "84.532"}, {"tarea", "31.416"}, {"area", "26.983"}}},
    // LT 5.671283889239059, I 1.0220687978678067, Vw 2.2271060941993173
    {"SiHeightHalf", false, "10", "1000", "500", "10", "2", {{"tvolume", "7.854"}, {"fvolume", "7.351"}, {"pvolume", "93.59"}, {"tarea", "31.416"}, {"area", "29.154"}}},
    // LT 5.671283889239059, I 0.5034026981781994, Vw 2.2271060941993173
    {"SiHeightAboveHalf", false, "10", "1000", "700", "10", "7", {{"tvolume", "7.854"}, {"fvolume", "7.698"}, {"pvolume", "98.019"}, {"tarea", "31.416"}, {"area", "30.602"}}},
    // LT 5.671283889239059, I 0.1555785111417552, Vw 2.2271060941993173
    {"SiHeightFull", false, "10", "1000", "1000", "10", "2", {{"tvolume", "7.854"}, {"fvolume", "7.854"}, {"pvolume", "100"}, {"tarea", "31.416"}, {"area", "31.416"}}},
    // LT 5.671283889239059, I 0.0, Vw 2.2271060941993173
    {"SiHeightAboveDiameter", false, "10", "1000", "1200", "10", "2", {{"tvolume", "7.854"}, {"fvolume", "7.854"}, {"pvolume", "100"}, {"tarea", "31.416"}, {"area", "31.054"}}},
    // LT 5.671283889239059, I -0.0, Vw 2.2271060941993173
    {"SiHeightNegative", false, "10", "1000", "-100", "10", "2", {{"tvolume", "7.854"}, {"fvolume", "0"}, {"pvolume", "0"}, {"tarea", "31.416"}, {"area", "20.47"}}},
    // LT 5.671283889239059, I 0.0, Vw 2.2271060941993173
    {"SiLevel", false, "10", "1000", "0", "0", "4", {{"tvolume", "7.854"}, {"fvolume", "3.142"}, {"pvolume", "40"}, {"tarea", "31.416"}, {"area", "12.566"}}},
    // LT 0, I 0.0, Vw 0
    {"SiLevelPositiveHeight", false, "10", "1000", "400", "0", "4", {{"tvolume", "7.854"}, {"fvolume", "7.854"}, {"pvolume", "100"}, {"tarea", "31.416"}, {"area", "31.416"}}},
    // LT 0, I 0.0, Vw 0
    {"SiUpright", false, "10", "1000", "0", "90", "4", {{"tvolume", "7.854"}, {"fvolume", "3.142"}, {"pvolume", "40"}, {"tarea", "31.416"}, {"area", "14.137"}}},
    // LT 5.616602794580388e-07, I 4.985490158148915e-08, Vw 2.2056328966782248e-07
    {"SiUprightHeight", false, "10", "1000", "300", "90", "4", {{"tvolume", "7.854"}, {"fvolume", "7.854"}, {"pvolume", "100"}, {"tarea", "31.416"}, {"area", "30.646"}}},
    // LT 5.616602794580388e-07, I 1.0122142672579164e-07, Vw 2.2056328966782248e-07
    {"SiSteep", false, "25", "1500", "0", "30", "1.5", {{"tvolume", "44.179"}, {"fvolume", "0.561"}, {"pvolume", "1.271"}, {"tarea", "117.81"}, {"area", "2.356"}}},
    // LT 2.598077334674239, I 0.5188821655309113, Vw 2.295588873892287
    {"EngWedgeShort", true, "10", "12", "0", "10", "2", {{"tvolume", "7.854"}, {"fvolume", "0.227"}, {"pvolume", "2.895"}, {"tarea", "31.416"}, {"area", "1.125"}}},
    // LT 5.671283889239059, I 0.2273450633429799, Vw 2.2271060941993173
    {"EngHeight", true, "40", "36", "9", "5", "2", {{"tvolume", "282.743"}, {"fvolume", "204.853"}, {"pvolume", "72.452"}, {"tarea", "376.991"}, {"area", "285.75"}}},
    // LT 34.29016923168557, I 63.456314886904494, Vw 121.19135935114244
    {"EngBeyondTransition", true, "40", "36", "0", "5", "30", {{"tvolume", "282.743"}, {"fvolume", "80.123"}, {"pvolume", "28.338"}, {"tarea", "376.991"}, {"area", "124.156"}}},
    // LT 34.29016923168557, I 27.393422097020615, Vw 121.19135935114244
};

// Inputs as a user types them; a material picked from the list fills the
// density (in the unit system then shown), otherwise the density is typed.
std::string vesselScript(const char* form, const HorizontalCase& c)
{
    // Builds the user's steps in order. The unit switch comes first, so the captions and the
    // material list already show the chosen system when the inputs are typed and the material
    // picked.
    const std::string f = form;
    std::string s;
    if (c.english) s += "click " + f + ".CEngUnit\n";
    s += f + ".length=" + c.length + "\n";
    s += f + ".diameter=" + c.diameter + "\n";
    s += f + ".height1=" + c.height + "\n";
    s += f + ".thickness=" + c.thickness + "\n";
    s += f + ".Combo1=" + c.dishedEnd + "\n";
    // A non-empty material is picked from the list, which fills density; an empty one types
    // density instead.
    if (*c.material)
        s += f + ".Combo2=" + c.material + "\n";
    else
        s += f + ".density=" + c.density + "\n";
    // Ends with one Calculate click, and the boxes are read after it.
    s += "click " + f + ".Command1\n";
    return s;
}

// Runs one case and compares every listed box. A failed ASSERT inside this plain function returns
// from here only, so the calling loop goes on with the next case.
void checkVessel(const char* form, const HorizontalCase& c)
{
    SCOPED_TRACE(std::string(form) + " " + c.name);
    const auto run = vessel_test::runScript(vesselScript(form, c));
    // A failed script step would leave the boxes meaningless, so this case stops here.
    ASSERT_EQ(run.failures, 0);
    // A valid case raises no message box.
    EXPECT_TRUE(run.messages.empty());
    const std::string f = std::string(form) + ".";
    EXPECT_EQ(run[f + "density"], c.density);  // the material list wrote it, or it was typed
    for (const auto& [box, text] : c.results) EXPECT_EQ(run[f + box], text) << box;
    // The lengths come back in the units they were typed in.
    EXPECT_EQ(run[f + "diameter"], c.diameter);
    EXPECT_EQ(run[f + "length"], c.length);
    EXPECT_EQ(run[f + "height1"], c.height);
    EXPECT_EQ(run[f + "thickness"], c.thickness);
}

}  // namespace

// Each case runs in its own program through runScript, so no box text passes from one case to the
// next.
TEST(HorizontalGolden, LevelsHeadsAndUnits)
{
    for (const auto& c : kHorizontalCases) checkVessel("Horizontal", c);
}

TEST(VerticalGolden, LevelsHeadsAndUnits)
{
    for (const auto& c : kVerticalCases) checkVessel("Vertical", c);
}

TEST(InclinedGolden, FilledLengthAndHeightCases)
{
    // Inputs are typed in the order the .v02 file lists its boxes, then Calculate is clicked once.
    for (const auto& c : kInclinedCases) {
        SCOPED_TRACE(c.name);
        std::string s;
        if (c.english) s += "click Inclined.CEngUnit\n";
        s += std::string("Inclined.tlength=") + c.tlength + "\n";
        s += std::string("Inclined.diameter=") + c.diameter + "\n";
        s += std::string("Inclined.height1=") + c.height + "\n";
        s += std::string("Inclined.angle=") + c.angle + "\n";
        s += std::string("Inclined.length=") + c.filledLength + "\n";
        s += "click Inclined.calculate\n";
        const auto run = vessel_test::runScript(s);
        ASSERT_EQ(run.failures, 0);
        EXPECT_TRUE(run.messages.empty());
        for (const auto& [box, text] : c.results) EXPECT_EQ(run[std::string("Inclined.") + box], text) << box;
        // diameter and height1 come back exactly as typed, in the units they were typed in.
        EXPECT_EQ(run["Inclined.diameter"], c.diameter);
        EXPECT_EQ(run["Inclined.height1"], c.height);
    }
}

TEST(InclinedGolden, EnglishInputsGiveTheSameNumbersAsTheirSiTwins)
{
    // 12 in is 1 ft as 1000 mm is 1 m: the same figures, in ft3 and ft2.
    const auto si = vessel_test::runScript(
        "Inclined.tlength=10\nInclined.diameter=1000\nInclined.angle=10\nInclined.length=2\nclick Inclined.calculate\n");
    // The English run switches units before typing, as vesselScript does.
    const auto eng = vessel_test::runScript(
        "click Inclined.CEngUnit\nInclined.tlength=10\nInclined.diameter=12\nInclined.angle=10\nInclined.length=2\n"
        "click Inclined.calculate\n");
    for (const char* box : {"tvolume", "fvolume", "pvolume", "tarea", "area"})
        EXPECT_EQ(si[std::string("Inclined.") + box], eng[std::string("Inclined.") + box]) << box;
    // After the switch, the volume and area captions show feet.
    EXPECT_EQ(eng["Inclined.Label13"], "ft³");
    EXPECT_EQ(eng["Inclined.Label21"], "ft²");
}

// Filled lengths from well below to past the 10 m total must give strictly rising volumes. 5.6 and
// 6 lie on either side of the LT value 5.671 listed with the golden cases.
TEST(InclinedGolden, LongerFilledLengthFillsMore)
{
    // Starting below 0 lets the first volume, even 0, pass the strict check.
    double last = -1;
    for (const char* lf : {"0.5", "2", "2.9", "4", "5.6", "6", "9", "11", "14"}) {
        const auto run = vessel_test::runScript(std::string("Inclined.tlength=10\nInclined.diameter=1000\n"
                                                            "Inclined.angle=10\nInclined.length=") +
                                                lf + "\nclick Inclined.calculate\n");
        // A non-numeric result text makes std::stod throw, which fails the test.
        const double v = std::stod(run["Inclined.fvolume"]);
        // The check is strict, so a flat stretch between two lengths fails as well as a drop.
        EXPECT_GT(v, last) << lf;
        last = v;
    }
    // (14 - 5.6713) x pi/4 + 2.2271 = 8.768 m3 > 7.854 m3: past 100 %, accepted
    EXPECT_GT(last, 7.854);
}
