// The let-down calculation behind CALCULATE, through the test driver.
//
// Worked by hand, methane picked from the list (Pc 4640.7, Tc 190.7,
// w 0.0115, A 1.702, B 0.009081, C -2.164E-06, D 0), inlet 10000 kPag and
// 25 C, outlet 0 kPag:
//   T0 = 298.15; Cp0 = (1.702 + 0.009081*298.15 - 2.164e-6*298.15^2) * 8.314
//      = 35.06126
//   kappa = 0.37464 + 1.54226*0.0115 - 0.26992*0.0115^2 = 0.3923403
//   ac = 8.314^2 * 0.45724 * 190.7^2 / 4640.7 = 247.67499
//   b  = 0.0778 * 8.314 * 190.7 / 4640.7 = 0.02658011
//   step = 10000 / 49 = 204.0816327
//   point 0: P 10101.3, T 298.15, Tr 1.563440, Pr 2.176676;
//     s = 1 + 0.3923403*(1 - 1.563440^0.5) = 0.7017...; a = ac s^2;
//     A = a P / (8.314 T)^2, B = b P / (8.314 T); Dis > 0, Cardano:
//     Z = 0.8293369; at 297.15 K: Z_low = 0.8271212
//   Vr = Z Tr / Pr; Lee-Kesler simple fluid: X = -1.6502026
//   Cp = 35.06126 - 8.314 * (1 - 0.0115) * (-1.6502026) = 48.62327
//   mu = (298.15^2 * 8.314 / 48.62327) / 10101.3 * (0.8293369 - 0.8271212)
//      = 0.00333407 K/kPa; dT = mu * step = 0.6804227
//   Temp(1) starts at 297.4695773 K, Press(1) at 9897.2183673 kPaa.
// The whole profiles below come from an independent working of the same
// steps (rows read back with 15 significant digits, shown to one decimal).
#include <gtest/gtest.h>

#include "test_util.h"

using joule_thomson::pressName;
using joule_thomson::tempName;
using joule_thomson::testing::runDriver;

namespace {

// One let-down run and its expected outcome: the inputs typed into Form1 and the fifty pressure
// and temperature texts the rows must show afterwards, compared as exact strings.
struct ProfileCase {
    const char* gas;  // "" : no pick, the start-up texts of the property boxes
    const char* inpress;
    const char* intemp;
    const char* outpress;
    // True where the run must leave the liquid-phase note in Label29, false where Label29 must be
    // empty.
    bool note;
    // Index i is the text expected in Press(i); Press(0) is the inlet gauge pressure plus 101.3
    // and Press(49) the outlet plus 101.3, as in 10000 -> 10101.3 and 0 -> 101.3.
    const char* press[50];
    // Temp(i) in degrees Celsius to one decimal with a zero decimal left off, so Temp(0) repeats
    // the inlet temperature, e.g. "25".
    const char* temp[50];
};

// The second case repeats the methane inputs without a pick and expects the same rows, so the
// start-up box texts, which differ from the picked methane row in the B and C constants, must not
// move any row at one decimal. The nitrogen case has the outlet above the inlet, so its pressures
// and temperatures rise down the column.
const ProfileCase kProfiles[] = {
    {"Methane", "10000", "25", "0", false,
     {"10101.3", "9897.2", "9693.1", "9489.1", "9285", "9080.9", "8876.8", "8672.7", "8468.6", "8264.6", "8060.5", "7856.4", "7652.3", "7448.2", "7244.2", "7040.1", "6836", "6631.9", "6427.8", "6223.7", "6019.7", "5815.6", "5611.5", "5407.4", "5203.3", "4999.3", "4795.2", "4591.1", "4387", "4182.9", "3978.9", "3774.8", "3570.7", "3366.6", "3162.5", "2958.4", "2754.4", "2550.3", "2346.2", "2142.1", "1938", "1734", "1529.9", "1325.8", "1121.7", "917.6", "713.5", "509.5", "305.4", "101.3"},
     {"25", "24.3", "23.6", "22.9", "22.2", "21.5", "20.7", "20", "19.2", "18.4", "17.7", "16.8", "16", "15.2", "14.4", "13.5", "12.6", "11.7", "10.8", "9.9", "9", "8", "7.1", "6.1", "5.1", "4.1", "3.1", "2", "1", "-0.1", "-1.2", "-2.3", "-3.4", "-4.6", "-5.7", "-6.9", "-8.1", "-9.3", "-10.5", "-11.7", "-13", "-14.2", "-15.5", "-16.8", "-18.1", "-19.4", "-20.8", "-22.1", "-23.5", "-24.9"}},
    {"", "10000", "25", "0", false,
     {"10101.3", "9897.2", "9693.1", "9489.1", "9285", "9080.9", "8876.8", "8672.7", "8468.6", "8264.6", "8060.5", "7856.4", "7652.3", "7448.2", "7244.2", "7040.1", "6836", "6631.9", "6427.8", "6223.7", "6019.7", "5815.6", "5611.5", "5407.4", "5203.3", "4999.3", "4795.2", "4591.1", "4387", "4182.9", "3978.9", "3774.8", "3570.7", "3366.6", "3162.5", "2958.4", "2754.4", "2550.3", "2346.2", "2142.1", "1938", "1734", "1529.9", "1325.8", "1121.7", "917.6", "713.5", "509.5", "305.4", "101.3"},
     {"25", "24.3", "23.6", "22.9", "22.2", "21.5", "20.7", "20", "19.2", "18.4", "17.7", "16.8", "16", "15.2", "14.4", "13.5", "12.6", "11.7", "10.8", "9.9", "9", "8", "7.1", "6.1", "5.1", "4.1", "3.1", "2", "1", "-0.1", "-1.2", "-2.3", "-3.4", "-4.6", "-5.7", "-6.9", "-8.1", "-9.3", "-10.5", "-11.7", "-13", "-14.2", "-15.5", "-16.8", "-18.1", "-19.4", "-20.8", "-22.1", "-23.5", "-24.9"}},
    {"n-Pentane", "200", "25", "0", true,
     {"301.3", "297.2", "293.1", "289.1", "285", "280.9", "276.8", "272.7", "268.6", "264.6", "260.5", "256.4", "252.3", "248.2", "244.2", "240.1", "236", "231.9", "227.8", "223.7", "219.7", "215.6", "211.5", "207.4", "203.3", "199.3", "195.2", "191.1", "187", "182.9", "178.9", "174.8", "170.7", "166.6", "162.5", "158.4", "154.4", "150.3", "146.2", "142.1", "138", "134", "129.9", "125.8", "121.7", "117.6", "113.5", "109.5", "105.4", "101.3"},
     {"25", "24.9", "24.8", "24.7", "24.5", "24.4", "24.3", "24.2", "24.1", "24", "23.9", "23.8", "23.6", "23.5", "23.4", "23.3", "23.2", "23.1", "23", "22.9", "22.8", "22.7", "22.6", "22.4", "22.3", "22.2", "22.1", "22", "21.9", "21.8", "21.7", "21.6", "21.5", "21.4", "21.3", "21.2", "21.1", "21", "20.9", "20.8", "20.7", "20.6", "20.5", "20.4", "20.3", "20.2", "20.1", "20", "19.9", "19.8"}},
    {"Carbon dioxide", "5000", "40", "1000", true,
     {"5101.3", "5019.7", "4938", "4856.4", "4774.8", "4693.1", "4611.5", "4529.9", "4448.2", "4366.6", "4285", "4203.3", "4121.7", "4040.1", "3958.4", "3876.8", "3795.2", "3713.5", "3631.9", "3550.3", "3468.6", "3387", "3305.4", "3223.7", "3142.1", "3060.5", "2978.9", "2897.2", "2815.6", "2734", "2652.3", "2570.7", "2489.1", "2407.4", "2325.8", "2244.2", "2162.5", "2080.9", "1999.3", "1917.6", "1836", "1754.4", "1672.7", "1591.1", "1509.5", "1427.8", "1346.2", "1264.6", "1182.9", "1101.3"},
     {"40", "39", "38.1", "37.1", "36.1", "35.1", "34.2", "33.2", "32.2", "31.1", "30.1", "29.1", "28.1", "27", "26", "24.9", "23.9", "22.8", "21.7", "20.6", "19.6", "18.5", "17.4", "16.3", "15.2", "14", "12.9", "11.8", "10.7", "9.5", "8.4", "7.3", "6.1", "5", "3.8", "2.6", "1.5", "0.3", "-0.8", "-2", "-3.2", "-4.4", "-5.6", "-6.7", "-7.9", "-9.1", "-10.3", "-11.5", "-12.7", "-13.9"}},
    {"Nitrogen", "100", "0", "2000", false,
     {"201.3", "240.1", "278.9", "317.6", "356.4", "395.2", "434", "472.7", "511.5", "550.3", "589.1", "627.8", "666.6", "705.4", "744.2", "782.9", "821.7", "860.5", "899.3", "938", "976.8", "1015.6", "1054.4", "1093.1", "1131.9", "1170.7", "1209.5", "1248.2", "1287", "1325.8", "1364.6", "1403.3", "1442.1", "1480.9", "1519.7", "1558.4", "1597.2", "1636", "1674.8", "1713.5", "1752.3", "1791.1", "1829.9", "1868.6", "1907.4", "1946.2", "1985", "2023.7", "2062.5", "2101.3"},
     {"0", "0.1", "0.2", "0.4", "0.5", "0.6", "0.7", "0.8", "1", "1.1", "1.2", "1.3", "1.4", "1.6", "1.7", "1.8", "1.9", "2", "2.1", "2.3", "2.4", "2.5", "2.6", "2.7", "2.8", "3", "3.1", "3.2", "3.3", "3.4", "3.5", "3.6", "3.8", "3.9", "4", "4.1", "4.2", "4.3", "4.4", "4.5", "4.6", "4.7", "4.9", "5", "5.1", "5.2", "5.3", "5.4", "5.5", "5.6"}},
    {"Hydrogen sulphide", "3000", "80", "500", true,
     {"3101.3", "3050.3", "2999.3", "2948.2", "2897.2", "2846.2", "2795.2", "2744.2", "2693.1", "2642.1", "2591.1", "2540.1", "2489.1", "2438", "2387", "2336", "2285", "2234", "2182.9", "2131.9", "2080.9", "2029.9", "1978.9", "1927.8", "1876.8", "1825.8", "1774.8", "1723.7", "1672.7", "1621.7", "1570.7", "1519.7", "1468.6", "1417.6", "1366.6", "1315.6", "1264.6", "1213.5", "1162.5", "1111.5", "1060.5", "1009.5", "958.4", "907.4", "856.4", "805.4", "754.4", "703.3", "652.3", "601.3"},
     {"80", "79.4", "78.8", "78.1", "77.5", "76.9", "76.3", "75.6", "75", "74.4", "73.8", "73.1", "72.5", "71.9", "71.2", "70.6", "70", "69.3", "68.7", "68.1", "67.4", "66.8", "66.1", "65.5", "64.9", "64.2", "63.6", "62.9", "62.3", "61.6", "61", "60.3", "59.7", "59", "58.4", "57.7", "57.1", "56.4", "55.7", "55.1", "54.4", "53.8", "53.1", "52.4", "51.8", "51.1", "50.5", "49.8", "49.1", "48.5"}},
    {"Propane", "1500", "60", "0", true,
     {"1601.3", "1570.7", "1540.1", "1509.5", "1478.9", "1448.2", "1417.6", "1387", "1356.4", "1325.8", "1295.2", "1264.6", "1234", "1203.3", "1172.7", "1142.1", "1111.5", "1080.9", "1050.3", "1019.7", "989.1", "958.4", "927.8", "897.2", "866.6", "836", "805.4", "774.8", "744.2", "713.5", "682.9", "652.3", "621.7", "591.1", "560.5", "529.9", "499.3", "468.6", "438", "407.4", "376.8", "346.2", "315.6", "285", "254.4", "223.7", "193.1", "162.5", "131.9", "101.3"},
     {"60", "59.5", "59", "58.6", "58.1", "57.6", "57.2", "56.7", "56.2", "55.8", "55.3", "54.8", "54.4", "53.9", "53.5", "53", "52.6", "52.1", "51.7", "51.2", "50.8", "50.3", "49.9", "49.5", "49", "48.6", "48.2", "47.7", "47.3", "46.9", "46.4", "46", "45.6", "45.2", "44.8", "44.3", "43.9", "43.5", "43.1", "42.7", "42.3", "41.9", "41.5", "41", "40.6", "40.2", "39.8", "39.4", "39", "38.6"}},
};

// Builds the driver script with one assignment per line: the gas pick first when there is one,
// then the three inputs, then the click on CALCULATE (Command1).
std::string script(const ProfileCase& c)
{
    std::string s;
    // An empty gas string writes no Combo1 line, so no pick runs and the property boxes keep their
    // start-up texts.
    if (*c.gas) s += std::string("Form1.Combo1=") + c.gas + "\n";
    s += std::string("Form1.Inpress=") + c.inpress + "\n";
    s += std::string("Form1.Intemp=") + c.intemp + "\n";
    s += std::string("Form1.Outpress=") + c.outpress + "\n";
    s += "click Form1.Command1\n";
    return s;
}

// Compared with Label29 character for character, including the two spaces after the full stop.
constexpr const char* kNote = "Note-1: Liquid phase detected.  Results may not be accurate.";

}  // namespace

// For every case the run must end without failures or messages, all fifty rows must match, Label29
// must follow the note flag, and no Press(50) or Temp(50) control may exist, so the grid holds
// exactly indices 0 to 49.
TEST(VentrixCalculation, ProfilesOfTheLetDown)
{
    for (const auto& c : kProfiles) {
        // The trace names the gas and the three inputs, so a failure inside the loop shows which
        // case it came from.
        SCOPED_TRACE(std::string(c.gas) + " " + c.inpress + " " + c.intemp + " " + c.outpress);
        const auto run = runDriver(script(c));
        // The driver's error text is shown only when the check fails.
        EXPECT_EQ(run.failures, 0) << run.errors;
        EXPECT_TRUE(run.messages.empty());
        for (int i = 0; i < 50; ++i) {
            // The row index is streamed so a mismatch names its row.
            EXPECT_EQ(run["Form1." + pressName(i)], c.press[i]) << i;
            EXPECT_EQ(run["Form1." + tempName(i)], c.temp[i]) << i;
        }
        EXPECT_EQ(run["Form1.Label29"], c.note ? kNote : "");
        EXPECT_EQ(run.controls.count("Form1.Press(50)"), 0u);
        EXPECT_EQ(run.controls.count("Form1.Temp(50)"), 0u);
    }
}

// Checks rows traced in the hand working above: Temp(1) = 297.4695773 - 273.15 = 24.3195773 shows
// "24.3", and Press(10) = 10101.3 - 10 * 204.0816327 = 8060.4836733 shows "8060.5".
TEST(VentrixCalculation, MethaneRowsNamedInTheWorkedCase)
{
    const auto run = runDriver("Form1.Combo1=Methane\nForm1.Inpress=10000\nForm1.Intemp=25\nForm1.Outpress=0\n"
                               "click Form1.Command1\n");
    // Pairs of row index and expected (pressure, temperature) texts; rows 48 and 49 pin the end,
    // where Press(49) lands on the outlet, 0 + 101.3.
    const std::pair<int, std::pair<const char*, const char*>> rows[] = {
        {0, {"10101.3", "25"}}, {1, {"9897.2", "24.3"}}, {10, {"8060.5", "17.7"}},
        {48, {"305.4", "-23.5"}}, {49, {"101.3", "-24.9"}},
    };
    for (const auto& [i, expected] : rows) {
        EXPECT_EQ(run["Form1." + pressName(i)], expected.first) << i;
        EXPECT_EQ(run["Form1." + tempName(i)], expected.second) << i;
    }
    // Methane at these inputs raises no liquid-phase note.
    EXPECT_EQ(run["Form1.Label29"], "");
}

// Each point's temperature change is mu times the pressure step, so with a zero step every row
// repeats Press(0) and the inlet temperature.
TEST(VentrixCalculation, FlatProfilesWhenThereIsNoStep)
{
    // press and temp are the single texts all fifty rows must show; in the "outlet empty" case the
    // typed -10.04 comes back as "-10" after the one-decimal rounding.
    struct Case {
        const char* name;
        const char* script;
        const char* press;
        const char* temp;
    } const cases[] = {
        // Equal pressures: the step is zero.
        {"equal", "Form1.Inpress=3000\nForm1.Intemp=20\nForm1.Outpress=3000\n", "3101.3", "20"},
        // Outlet not a number: the step stays zero.
        {"outlet text", "Form1.Inpress=3000\nForm1.Intemp=20\nForm1.Outpress=abc\n", "3101.3", "20"},
        {"outlet empty", "Form1.Inpress=500\nForm1.Intemp=-10.04\nForm1.Outpress=\n", "601.3", "-10"},
        // Inlet not a number after a fill: Press(0) keeps its shown text.
        {"inlet text", "Form1.Inpress=5000\nForm1.Intemp=30\nForm1.Inpress=x\n", "5101.3", "30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No gas is picked, so these runs use the start-up property texts.
        const auto run = runDriver(std::string(c.script) + "click Form1.Command1\n");
        for (int i = 0; i < 50; ++i) {
            EXPECT_EQ(run["Form1." + pressName(i)], c.press) << i;
            EXPECT_EQ(run["Form1." + tempName(i)], c.temp) << i;
        }
    }
}

TEST(VentrixCalculation, InletTemperatureNotANumberLeavesTheTemperatureRows)
{
    // Before any run the rows are empty: every temperature step fails and
    // the rows keep their texts; the pressures are still written.
    const auto run = runDriver("Form1.Inpress=1000\nForm1.Intemp=abc\nclick Form1.Command1\n");
    // Press(0) = 1000 + 101.3, and Press(49) = 0 + 101.3 from Outpress's start text "0".
    EXPECT_EQ(run["Form1.Press(0)"], "1101.3");
    EXPECT_EQ(run["Form1.Press(49)"], "101.3");
    for (int i = 0; i < 50; ++i) EXPECT_EQ(run["Form1." + tempName(i)], "") << i;
    // A run whose temperature steps all fail writes no note either.
    EXPECT_EQ(run["Form1.Label29"], "");
}

TEST(VentrixCalculation, SecondRunWithoutInletTemperatureStartsFromTheShownCelsiusText)
{
    // Temp(0) keeps "25" from the first run and is read as 25 K; Cp0 is zero.
    const auto run = runDriver(
        "Form1.Combo1=Methane\nForm1.Inpress=1000\nForm1.Intemp=25\nclick Form1.Command1\n"
        "Form1.Intemp=\nclick Form1.Command1\n");
    EXPECT_EQ(run["Form1.Temp(0)"], "-248.2");  // 25 - 273.15 to one decimal
    // Inpress still holds 1000 from the first run, so Press(0) stays at 1000 + 101.3.
    EXPECT_EQ(run["Form1.Press(0)"], "1101.3");
    // Starting from 25 K, the second run still writes a text into every row.
    for (int i = 0; i < 50; ++i) EXPECT_NE(run["Form1." + tempName(i)], "") << i;
}

TEST(VentrixCalculation, NoteIsClearedByTheNextRun)
{
    // The n-Pentane run sets the note; the methane run after it, with Intemp still 25 and Outpress
    // at its start text 0, must clear Label29.
    const auto run = runDriver(
        "Form1.Combo1=n-Pentane\nForm1.Inpress=200\nForm1.Intemp=25\nclick Form1.Command1\n"
        "Form1.Combo1=Methane\nForm1.Inpress=10000\nclick Form1.Command1\n");
    EXPECT_EQ(run["Form1.Label29"], "");
    // Methane's 24.3 from the profile table shows the second run used the new pick and inlet.
    EXPECT_EQ(run["Form1.Temp(1)"], "24.3");
}

TEST(VentrixCalculation, PressureEditsAfterARunKeepTemperaturesAndNote)
{
    // Typing Inpress after a run refills only the pressure column.
    const auto run = runDriver(
        "Form1.Combo1=n-Pentane\nForm1.Inpress=200\nForm1.Intemp=25\nclick Form1.Command1\n"
        "Form1.Inpress=5000\n");
    EXPECT_EQ(run["Form1.Label29"], kNote);
    // 5101.3 - 5000/49 = 4999.26, shown as "4999.3", as in the pressure-step worked example.
    EXPECT_EQ(run["Form1.Press(1)"], "4999.3");
    // n-Pentane's temperature from the earlier run is kept, like the note.
    EXPECT_EQ(run["Form1.Temp(1)"], "24.9");
}

// Every script is clicked twice, so the second run starts from whatever texts the first wrote into
// the rows; then every control's text is searched for the substrings nan and inf.
TEST(VentrixCalculation, BadInputsNeverShowNaNOrInfinity)
{
    // Extremes of the inputs: magnitudes of 1E300, a negative gauge inlet, -273.15 C (T0 = -273.15
    // + 273.15 = 0 K), a temperature below that, inlet and outlet of -101.3 gauge (0 absolute at
    // both ends), very large pressure and temperature together, and a heavy gas picked at high
    // pressure and low temperature.
    const char* scripts[] = {
        "Form1.Inpress=1E300\nForm1.Intemp=25\nForm1.Outpress=-1E300\n",
        "Form1.Inpress=-500\nForm1.Intemp=25\nForm1.Outpress=0\n",
        "Form1.Inpress=100\nForm1.Intemp=-273.15\nForm1.Outpress=0\n",
        "Form1.Inpress=100\nForm1.Intemp=-400\nForm1.Outpress=0\n",
        "Form1.Inpress=-101.3\nForm1.Intemp=25\nForm1.Outpress=-101.3\n",
        "Form1.Inpress=1E15\nForm1.Intemp=1E15\nForm1.Outpress=0\n",
        "Form1.Combo1=n-Heptane\nForm1.Inpress=50000\nForm1.Intemp=-150\nForm1.Outpress=0\n",
    };
    for (const char* s : scripts) {
        SCOPED_TRACE(s);
        const auto run = runDriver(std::string(s) + "click Form1.Command1\nclick Form1.Command1\n");
        for (const auto& [key, text] : run.controls) {
            EXPECT_EQ(text.find("nan"), std::string::npos) << key;
            EXPECT_EQ(text.find("inf"), std::string::npos) << key;
        }
    }
}
