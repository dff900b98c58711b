// Liquid-liquid separators (Form6 horizontal, Form8 vertical): sizing
// through the test driver on cases worked by hand, the messages and the
// telling failures, and the forms' own handlers (units, Clear, Cancel,
// Suggestion buttons).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "separator/tests/drive.h"

using septest::drive;
using septest::Outcome;

namespace {

const char* const kInputs[] = {"lightFlow",     "lightDensity",  "lightViscosity", "heavyFlow", "heavyDensity",
                               "heavyViscosity", "valueConstant", "retentionTime",  "interfaceFlow", "velocity1",
                               "velocity2",     "velocity3",     "vesselId"};
const char* const kResults[] = {"vesselLength", "ratio", "inletDia", "oilDia", "waterDia"};

using Values = std::vector<std::pair<std::string, std::string>>;

std::string opener(const std::string& form)
{
    return form == "Form6" ? "click MDIForm1.CTwoPhLiqLiq\n" : "click MDIForm1.CLiqLiqVertical\n";
}

// Script: open the form, pick the unit system, type the thirteen inputs
// (in the order of kInputs), Calculate.
std::string sizing(const std::string& form, const std::vector<std::string>& inputs, bool english)
{
    std::string s = opener(form);
    if (english) s += "click " + form + ".CEngUnit\n";
    for (size_t i = 0; i < inputs.size(); ++i) s += form + "." + kInputs[i] + "=" + inputs[i] + "\n";
    return s + "click " + form + ".Command3\n";
}

// A menu item's check mark as the driver prints it (only set marks are listed).
std::string mark(const Outcome& r, const std::string& key) { return r.has(key) ? r[key] : "0"; }

void expectResults(const Outcome& r, const std::string& form, const Values& want)
{
    for (const auto& [box, text] : want) EXPECT_EQ(r[form + "." + box], text) << form << "." << box;
}

const std::string kRatioMessage = "Length diameter ratio is more than 4\nIt is preferable to increase diameter";
const std::string kNoUnitMessage = "Select proper unit before calculation";
std::string diameterMessage(const std::string& dmin)
{
    return "Required minimum diameter is " + dmin + "\nIncrease vessel diameter";
}
const std::string kTooSmall = "Vessel diameter is less than minimum diameter";

// Horizontal, SI, free liquids; the retention length decides.
//   QL = 20000 / 800 x 24 = 600 m3/day, QH = 30000 / 1000 x 24 = 720, QT = 1320
//   LL = 600 / 1880 x 1000 x 1000000 x 1.5 / 2000 / (1000 - 800) = 1196.81 mm
//   LH = 720 / 1880 x 1000 x 1000000 x 0.8 / 2000 / 200 = 765.96 mm; LI = 0 (interface flow 0)
//   A = (2000 / 1000)^2 x 0.7854 = 3.1416 m2; V = 1320 x 15 / 1440 = 13.75 m3
//   LR = 13.75 x 1000 / 3.1416 = 4376.75 mm > 1196.81 -> "4376.8"
//   ratio = 4376.8 / 2000 = 2.1884 -> "2.188" (no message)
//   inlet = 1000 x (1320 / 24 / 3600 / 3 x 1.2732)^0.5 = 80.52 -> "80.5"
//   oil   = 1000 x (600 / 24 / 3600 / 1 x 1.2732)^0.5 = 94.03 -> "94"
//   water = 1000 x (720 / 24 / 3600 / 1 x 1.2732)^0.5 = 103.00 -> "103"
const std::vector<std::string> kCaseA = {"20000", "800", "1.5", "30000", "1000", "0.8", "1880",
                                         "15",    "0",   "1",   "1",     "3",    "2000"};

}  // namespace

TEST(Form6Sizing, WorkedCases)
{
    struct Case {
        const char* what;
        std::vector<std::string> inputs;
        bool english;
        Values results;
        std::vector<std::string> messages;
    } cases[] = {
        {"SI, retention length decides",
         kCaseA,
         false,
         {{"vesselLength", "4376.8"}, {"ratio", "2.188"}, {"inletDia", "80.5"}, {"oilDia", "94"}, {"waterDia", "103"}},
         {}},
        // Tight emulsion (C 170) in a 1000 mm vessel: LL = 600/170 x 1E9 x 1.5/1000/200 = 26470.59 mm
        // beats LR = (1320 x 5/1440) x 1000/0.7854 = 5835.67; ratio 26.471 > 4.
        {"SI, light-phase settling decides, ratio above 4",
         {"20000", "800", "1.5", "30000", "1000", "0.8", "170", "5", "0", "1", "1", "3", "1000"},
         false,
         {{"vesselLength", "26470.6"},
          {"ratio", "26.471"},
          {"inletDia", "80.5"},
          {"oilDia", "94"},
          {"waterDia", "103"}},
         {kRatioMessage}},
        // Interface: Qmax = QH = 60000/1050 x 24 = 1371.43 m3/day; LI = 1371.43/100 x 1E6/1500 = 9142.86 mm
        // beats LH = 2156.33 and LR = 1783.24.
        {"SI, interface length decides on the larger (heavy) flow",
         {"5000", "850", "1", "60000", "1050", "0.5", "1060", "3", "100", "1.2", "0.9", "2.5", "1500"},
         false,
         {{"vesselLength", "9142.9"},
          {"ratio", "6.095"},
          {"inletDia", "94.4"},
          {"oilDia", "41.6"},
          {"waterDia", "149.9"}},
         {kRatioMessage}},
        // English: QL = 40000 x 0.02832/50 x 24 = 543.744 m3/day, QH = 90000 x 0.02832/62.4 x 24 = 980.31;
        // LI = 980.31/0.02832/328 x 12 x 12/60 = 253.28 in beats LR = (1524.05 x 10/0.02832/1440) x 12/19.635
        // = 228.40 in; inlet = (1000/25.4) x (1524.05/24/3600/(8 x 0.3048) x 1.2732)^0.5 = 3.78 in.
        {"English, interface length decides, two decimals",
         {"40000", "50", "1.2", "90000", "62.4", "0.7", "1880", "10", "328", "3", "3", "8", "60"},
         true,
         {{"vesselLength", "253.28"},
          {"ratio", "4.221"},
          {"inletDia", "3.78"},
          {"oilDia", "3.69"},
          {"waterDia", "4.95"}},
         {kRatioMessage}},
        // English settling: LL = 543.744/170 x 62.43 x 1E6 x 3/(48 x 25.4)/(62.4 - 50)/25.4 = 1560.02 in.
        {"English, settling length decides",
         {"40000", "50", "3", "90000", "62.4", "0.7", "170", "5", "0", "3", "3", "8", "48"},
         true,
         {{"vesselLength", "1560.02"},
          {"ratio", "32.5"},
          {"inletDia", "3.78"},
          {"oilDia", "3.69"},
          {"waterDia", "4.95"}},
         {kRatioMessage}},
        // Heavy density below the light one: LL and LH turn negative; the retention length
        // 1380 x 15/1440 x 1000/3.1416 = 4575.69 mm stands.
        {"SI, inverted densities leave the retention length",
         {"20000", "1000", "1.5", "30000", "800", "0.8", "470", "15", "0", "1", "1", "3", "2000"},
         false,
         {{"vesselLength", "4575.7"},
          {"ratio", "2.288"},
          {"inletDia", "82.3"},
          {"oilDia", "84.1"},
          {"waterDia", "115.2"}},
         {}},
        // No C and no light flow: QH = 24 m3/day, LR = (24 x 188.496/1440) x 1000/0.7854
        // = 4000.0000000000005 -> "4000", ratio exactly "4": no message; oil nozzle of a zero flow "0".
        {"SI, ratio of exactly 4 gives no message",
         {"0", "800", "1", "1000", "1000", "1", "", "188.496", "0", "1", "1", "1", "1000"},
         false,
         {{"vesselLength", "4000"},
          {"ratio", "4"},
          {"inletDia", "18.8"},
          {"oilDia", "0"},
          {"waterDia", "18.8"}},
         {}},
        {"SI, ratio just above 4 gives the message",
         {"0", "800", "1", "1000", "1000", "1", "", "188.55", "0", "1", "1", "1", "1000"},
         false,
         {{"vesselLength", "4001.1"}, {"ratio", "4.001"}, {"oilDia", "0"}},
         {kRatioMessage}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome r = drive(sizing("Form6", c.inputs, c.english));
        expectResults(r, "Form6", c.results);
        EXPECT_EQ(r.messages, c.messages);
    }
}

TEST(Form8Sizing, WorkedCases)
{
    struct Case {
        const char* what;
        std::vector<std::string> inputs;
        bool english;
        Values results;
        std::vector<std::string> messages;
    } cases[] = {
        // dL = (1E6 x (600 x 1.5 x 1000/1880/(1000 - 800)/0.785))^0.5 = 1746.19 mm <= 2000: "OK".
        // Height = (1320 x 15/1440) x 1000/3.1416 = 4376.75 -> "4376.8"; ratio 4376.8/2000 -> "2.188".
        {"SI, vessel wide enough",
         kCaseA,
         false,
         {{"diaCheck", "OK"},
          {"vesselLength", "4376.8"},
          {"ratio", "2.188"},
          {"inletDia", "80.5"},
          {"oilDia", "94"},
          {"waterDia", "103"}},
         {}},
        // dL = (1E6 x (600 x 1.5 x 1000/170/200/0.785))^0.5 = 5806.935 mm beats dH = 4645.55 and
        // dI = 1000 x (720 x 1.2732/100)^0.5 = 3027.71; the message carries it unrounded.
        {"SI, settling diameter exceeds the vessel",
         {"20000", "800", "1.5", "30000", "1000", "0.8", "170", "15", "100", "1", "1", "3", "1000"},
         false,
         {{"diaCheck", kTooSmall},
          {"vesselLength", "17507"},
          {"ratio", "17.507"},
          {"inletDia", "80.5"},
          {"oilDia", "94"},
          {"waterDia", "103"}},
         {diameterMessage("5806.93504072963")}},
        {"SI, interface diameter exceeds the vessel",
         {"5000", "850", "1", "60000", "1050", "0.5", "1060", "3", "100", "1.2", "0.9", "2.5", "1500"},
         false,
         {{"diaCheck", kTooSmall},
          {"vesselLength", "1783.2"},
          {"ratio", "1.189"},
          {"inletDia", "94.4"},
          {"oilDia", "41.6"},
          {"waterDia", "149.9"}},
         {diameterMessage("4178.63955988412")}},
        // English: dI = (980.31 x 1.2732/(328 x 0.3048))^0.5 x (1000/25.4) = 139.108 in > 60;
        // A = (60/12)^2 x 0.7854 x 0.0929 = 1.82409 m2, V = 1524.05 x 10/1440 = 10.5837 m3,
        // height = 10.5837 x 1000/1.82409/25.4 = 228.43 in, one decimal: "228.4".
        {"English, interface diameter exceeds the vessel",
         {"40000", "50", "1.2", "90000", "62.4", "0.7", "1880", "10", "328", "3", "3", "8", "60"},
         true,
         {{"diaCheck", kTooSmall},
          {"vesselLength", "228.4"},
          {"ratio", "3.807"},
          {"inletDia", "3.78"},
          {"oilDia", "3.69"},
          {"waterDia", "4.95"}},
         {diameterMessage("139.107773778718")}},
        {"English, vessel wide enough",
         {"40000", "50", "1.2", "90000", "62.4", "0.7", "1880", "10", "328", "3", "3", "8", "150"},
         true,
         {{"diaCheck", "OK"}, {"vesselLength", "36.5"}, {"ratio", "0.243"}, {"inletDia", "3.78"}},
         {}},
        // English settling: dL = (1E6 x (543.744 x 3 x 62.43/170/12.4/0.785))^0.5 x (1/25.4) = 308.852 in.
        {"English, settling diameter exceeds the vessel",
         {"40000", "50", "3", "90000", "62.4", "0.7", "170", "5", "0", "3", "3", "8", "30"},
         true,
         {{"diaCheck", kTooSmall}, {"vesselLength", "456.9"}, {"ratio", "15.23"}},
         {diameterMessage("308.852190182173")}},
        // No C: dmin is dI = 1000 x (24 x 1.2732/30.5568)^0.5 = 1000 exactly, equal to the vessel: "OK".
        {"SI, vessel equal to the minimum diameter",
         {"0", "800", "1", "1000", "1000", "1", "", "10", "30.5568", "1", "1", "1", "1000"},
         false,
         {{"diaCheck", "OK"}, {"vesselLength", "212.2"}, {"ratio", "0.212"}, {"oilDia", "0"}},
         {}},
        // A negative interface flow leaves the interface out: with no C dmin is 0.
        {"SI, negative interface flow and no C",
         {"0", "800", "1", "1000", "1000", "1", "", "10", "-5", "1", "1", "1", "1000"},
         false,
         {{"diaCheck", "OK"}, {"vesselLength", "212.2"}},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome r = drive(sizing("Form8", c.inputs, c.english));
        expectResults(r, "Form8", c.results);
        EXPECT_EQ(r.messages, c.messages);
    }
}

TEST(LiquidLiquidSizing, EmptyUnitCaptionStopsWithAMessage)
{
    for (const std::string form : {"Form6", "Form8"}) {
        SCOPED_TRACE(form);
        std::string s = sizing(form, kCaseA, false);
        s += form + ".vesselId=1000\n" + form + ".Label14=\nclick " + form + ".Command3\n";
        const Outcome r = drive(s);
        ASSERT_EQ(r.messages.size(), 1u);
        EXPECT_EQ(r.messages.back(), kNoUnitMessage);
        EXPECT_EQ(r[form + ".vesselLength"], "4376.8");  // unchanged from the first Calculate
        EXPECT_EQ(r[form + ".ratio"], "2.188");
    }
}

TEST(LiquidLiquidSizing, AnyOtherUnitCaptionRunsTheEnglishBranch)
{
    // "LB/HR" is not "kg/hr": the English branch, as with lb/hr.
    for (const std::string form : {"Form6", "Form8"}) {
        SCOPED_TRACE(form);
        std::string caption = opener(form) + form + ".Label14=KG/HR\n";
        std::string eng = opener(form) + "click " + form + ".CEngUnit\n";
        const std::vector<std::string> in = {"40000", "50", "1.2", "90000", "62.4", "0.7", "1880",
                                             "10",    "328", "3",  "3",     "8",    "60"};
        for (size_t i = 0; i < in.size(); ++i) {
            caption += form + "." + kInputs[i] + "=" + in[i] + "\n";
            eng += form + "." + kInputs[i] + "=" + in[i] + "\n";
        }
        const Outcome a = drive(caption + "click " + form + ".Command3\n");
        const Outcome b = drive(eng + "click " + form + ".Command3\n");
        for (const char* box : kResults) EXPECT_EQ(a[form + "." + box], b[form + "." + box]) << box;
        EXPECT_EQ(a[form + ".inletDia"], "3.78");
    }
}

TEST(LiquidLiquidSizing, FailedStepsKeepTheirBoxes)
{
    // A second Calculate with velocity2 empty and velocity1 zero: those nozzles keep the
    // first results, the inlet nozzle is recomputed (velocity3 now 1.5).
    for (const std::string form : {"Form6", "Form8"}) {
        SCOPED_TRACE(form);
        std::string s = sizing(form, kCaseA, false);
        s += form + ".velocity1=0\n" + form + ".velocity2=\n" + form + ".velocity3=1.5\nclick " + form +
             ".Command3\n";
        const Outcome r = drive(s);
        EXPECT_EQ(r[form + ".oilDia"], "94");
        EXPECT_EQ(r[form + ".waterDia"], "103");
        // 1000 x (1320/24/3600/1.5 x 1.2732)^0.5 = 113.87
        EXPECT_EQ(r[form + ".inletDia"], "113.9");
    }
}

TEST(LiquidLiquidSizing, EverythingEmpty)
{
    // Form6: every length is 0, so the vessel length shows "0"; the ratio step fails
    // (0 over an empty diameter), the empty ratio box is no number, and the message shows;
    // the nozzles fail and stay empty.
    Outcome r = drive(opener("Form6") + "click Form6.Command3\n");
    EXPECT_EQ(r["Form6.vesselLength"], "0");
    EXPECT_EQ(r["Form6.ratio"], "");
    for (const char* box : {"inletDia", "oilDia", "waterDia"}) EXPECT_EQ(r[std::string("Form6.") + box], "") << box;
    EXPECT_EQ(r.messages, std::vector<std::string>{kRatioMessage});

    // Form8: the empty diameter fails the check, so the message comes with dmin 0; the
    // area fails, so the height and ratio keep their texts.
    r = drive(opener("Form8") + "click Form8.Command3\n");
    EXPECT_EQ(r["Form8.diaCheck"], kTooSmall);
    EXPECT_EQ(r.messages, std::vector<std::string>{diameterMessage("0")});
    for (const char* box : kResults) EXPECT_EQ(r[std::string("Form8.") + box], "") << box;
}

TEST(LiquidLiquidSizing, Form8WithoutDiameterOrRetention)
{
    // After a full Calculate: vesselId empty -> the message with the computed dmin, the
    // height and ratio keep the old texts, the nozzles are written.
    std::string s = sizing("Form8", kCaseA, false);
    s += "Form8.vesselId=\nForm8.velocity3=1.5\nclick Form8.Command3\n";
    Outcome r = drive(s);
    EXPECT_EQ(r.messages, std::vector<std::string>{diameterMessage("1746.19404926176")});
    EXPECT_EQ(r["Form8.diaCheck"], kTooSmall);
    EXPECT_EQ(r["Form8.vesselLength"], "4376.8");
    EXPECT_EQ(r["Form8.ratio"], "2.188");
    EXPECT_EQ(r["Form8.inletDia"], "113.9");

    // vesselId "0": dmin exceeds it; the area is 0, the height step fails.
    r = drive(sizing("Form8", kCaseA, false) + "Form8.vesselId=0\nclick Form8.Command3\n");
    EXPECT_EQ(r["Form8.vesselLength"], "4376.8");
    EXPECT_EQ(r["Form8.diaCheck"], kTooSmall);

    // retentionTime empty: V is unset, the height and the ratio read "0".
    r = drive(sizing("Form8", kCaseA, false) + "Form8.retentionTime=\nclick Form8.Command3\n");
    EXPECT_EQ(r["Form8.vesselLength"], "0");
    EXPECT_EQ(r["Form8.ratio"], "0");
    EXPECT_EQ(r["Form8.diaCheck"], "OK");
}

TEST(LiquidLiquidSizing, Form6MissingInputs)
{
    // No C: the settling lengths drop out; interface flow empty counts as 0; the
    // retention length 4376.75 stands.
    std::vector<std::string> in = kCaseA;
    in[6] = "";
    in[8] = "";
    Outcome r = drive(sizing("Form6", in, false));
    EXPECT_EQ(r["Form6.vesselLength"], "4376.8");
    EXPECT_TRUE(r.messages.empty());

    // No retention time: LR is 0 and the settling length 1196.81 decides.
    in = kCaseA;
    in[7] = "";
    r = drive(sizing("Form6", in, false));
    EXPECT_EQ(r["Form6.vesselLength"], "1196.8");
    EXPECT_EQ(r["Form6.ratio"], "0.598");

    // Equal densities: the settling steps divide by zero and drop out.
    in = kCaseA;
    in[4] = "800";
    r = drive(sizing("Form6", in, false));
    EXPECT_EQ(r["Form6.vesselLength"], "4973.6");  // QH = 900: 1500 x 15/1440 x 1000/3.1416 = 4973.58
}

TEST(LiquidLiquidForms, UnitItemsRewriteCaptionsOnly)
{
    const char* const labels[] = {"Label14", "Label15", "Label16", "Label17", "Label18", "Label19", "Label20",
                                  "Label21", "Label29", "Label30", "Label31", "Label32", "Label33"};
    const char* const si[] = {"kg/hr", "kg/m³", "cP", "min", "m/day", "m/s", "m/s",
                              "m/s",   "mm",    "mm", "mm",  "mm",    "mm"};
    const char* const eng[] = {"lb/hr", "lb/ft³", "cP", "min", "ft/day", "ft/s", "ft/s",
                               "ft/s",  "in",     "in", "in",  "in",     "in"};
    for (const std::string form : {"Form6", "Form8"}) {
        SCOPED_TRACE(form);
        Outcome r = drive(opener(form) + form + ".lightFlow=123\n");
        for (size_t i = 0; i < std::size(labels); ++i) EXPECT_EQ(r[form + "." + labels[i]], si[i]) << labels[i];
        EXPECT_EQ(mark(r, form + ".CSIUnit.checked"), "0");
        EXPECT_EQ(mark(r, form + ".CEngUnit.checked"), "0");

        r = drive(opener(form) + form + ".lightFlow=123\nclick " + form + ".CEngUnit\n");
        for (size_t i = 0; i < std::size(labels); ++i) EXPECT_EQ(r[form + "." + labels[i]], eng[i]) << labels[i];
        EXPECT_EQ(mark(r, form + ".CEngUnit.checked"), "1");
        EXPECT_EQ(mark(r, form + ".CSIUnit.checked"), "0");
        EXPECT_EQ(r[form + ".lightFlow"], "123");

        r = drive(opener(form) + "click " + form + ".CEngUnit\nclick " + form + ".CSIUnit\n");
        for (size_t i = 0; i < std::size(labels); ++i) EXPECT_EQ(r[form + "." + labels[i]], si[i]) << labels[i];
        EXPECT_EQ(mark(r, form + ".CSIUnit.checked"), "1");
        EXPECT_EQ(mark(r, form + ".CEngUnit.checked"), "0");
    }
}

TEST(LiquidLiquidForms, ClearEmptiesTheInputsOnly)
{
    for (const std::string form : {"Form6", "Form8"}) {
        SCOPED_TRACE(form);
        const Outcome r = drive(sizing(form, kCaseA, false) + "click " + form + ".CEngUnit\nclick " + form +
                                ".Command4\n");
        for (const char* box : kInputs) EXPECT_EQ(r[form + "." + box], "") << box;
        EXPECT_EQ(r[form + ".vesselLength"], "4376.8");
        EXPECT_EQ(r[form + ".waterDia"], "103");
        EXPECT_EQ(r[form + ".Label14"], "lb/hr");
        if (form == "Form8") {
            EXPECT_EQ(r["Form8.diaCheck"], "OK");
        }
    }
}

TEST(LiquidLiquidForms, CancelAndExitHideAndKeep)
{
    for (const std::string form : {"Form6", "Form8"}) {
        for (const char* how : {"Command5", "CExit"}) {
            SCOPED_TRACE(form + " " + how);
            const Outcome r = drive(opener(form) + form + ".vesselId=1500\nclick " + form + "." + how + "\n" +
                                    opener(form));
            EXPECT_EQ(r[form + ".vesselId"], "1500");
        }
    }
}

TEST(LiquidLiquidForms, SuggestionButtonsOpenTheDialogs)
{
    // Retention's interface-flow unit follows the opener's mass-flow unit.
    Outcome r = drive(opener("Form6") + "click Form6.Command1\n");
    EXPECT_EQ(r["Retention.Label3"], "m/day");
    r = drive(opener("Form6") + "click Form6.CEngUnit\nclick Form6.Command1\n");
    EXPECT_EQ(r["Retention.Label3"], "ft/day");
    r = drive(opener("Form8") + "click Form8.CEngUnit\nclick Form8.Command1\nclick Form8.CSIUnit\n"
                                "click Form8.Command1\n");
    EXPECT_EQ(r["Retention.Label3"], "m/day");
    // Constant is shown with nothing preset.
    r = drive(opener("Form8") + "click Form8.Command2\n");
    EXPECT_EQ(r["Constant.valueConstant"], "");
    EXPECT_EQ(r["Constant.dropletSize"], "");
}
