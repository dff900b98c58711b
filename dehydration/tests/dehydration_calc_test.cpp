// TEG dehydration design through the test driver: SI and English, packing
// and trays, both stop messages, and the inputs that make steps fail.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "dehydration/program.h"
#include "dehydration/teg_form.h"
#include "tools/formdriver/shell_target.h"

namespace {

// Drives the TEG dehydration calculation through the form driver with scripted input and checks
// the result boxes against values worked by hand. runDriver starts a fresh program for each script
// and splits the driver's output into message-box texts and control texts. script() writes the
// lines in a fixed order: the optional English-unit click, the optional column internal, the box
// assignments, and then the Calculate clicks. with() lays changed inputs over a base set. The
// Golden cases check every result after one click and again after two. The other tests cover the
// two stop messages, where boxes written before the stop keep their raw 15-digit values and later
// boxes stay empty, and edge inputs such as zero, text, negative or unmatched values. DriverRun
// keys controls as "Form1.box", and operator[] returns a "<missing box>" marker for an absent key
// so that a failed expectation names the box.
struct DriverRun {
    std::map<std::string, std::string> controls;
    std::vector<std::string> messages;
    int failures = 0;
    std::string operator[](const std::string& box) const
    {
        const auto it = controls.find("Form1." + box);
        return it == controls.end() ? "<missing " + box + ">" : it->second;
    }
};

// Each call builds a new program through shellTarget, so no form state carries over between runs;
// failures is the count that runScript returns for the whole script.
DriverRun runDriver(const std::string& script)
{
    auto target = driver::shellTarget(&makeDehydrationProgram);
    std::istringstream in(script);
    std::ostringstream out, err;
    DriverRun run;
    run.failures = driver::runScript(*target, in, out, err);
    std::istringstream lines(out.str());
    std::string line;
    while (std::getline(lines, line)) {
        // rfind at position 0 is a prefix test; substr(9) strips the nine characters of "message:
        // ", leaving the box text as the driver escaped it.
        if (line.rfind("message: ", 0) == 0) {
            run.messages.push_back(line.substr(9));
            continue;
        }
        // The split is at the first '=', so a control text that itself contains '=' is kept whole.
        // Lines without '=' are dropped, and a control printed twice keeps its last text.
        const auto eq = line.find('=');
        if (eq != std::string::npos) run.controls[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return run;
}

using Boxes = std::vector<std::pair<std::string, std::string>>;

// A gas of 100000 Sm3/h at 7000 kPag and 30 C, MW 18, dried to 100 mg/Sm3.
const Boxes kSiBase = {
    {"flow", "100000"}, {"pressure", "7000"},      {"intemp", "30"},  {"molwt", "18"},
    {"moisture", "100"}, {"flashpress", "400"},    {"flashret", "10"}, {"apptemp", "5"},
    {"recirculation", "0.025"}, {"glytemp", "150"}, {"heatflux", "60000"}, {"heatden", "2"},
};

// Replaces the text of every entry whose box matches and appends boxes the base lacks, so the
// script assigns the base boxes in their order and the new ones after. For example, with(kSiBase,
// {{"moisture", "40"}}) still has 12 entries, with moisture now 40.
Boxes with(Boxes base, const Boxes& changes)
{
    for (const auto& [box, text] : changes) {
        bool found = false;
        for (auto& [b, t] : base)
            if (b == box) {
                t = text;
                found = true;
            }
        if (!found) base.emplace_back(box, text);
    }
    return base;
}

// The unit click comes before the inputs so that the calculation reads them as English values. A
// null internal writes no Combo1 line, which leaves the form's default. Each click adds its own
// Calculate line, so clicks = 2 runs the calculation twice on the same boxes.
std::string script(bool english, const char* internal, const Boxes& inputs, int clicks = 1)
{
    std::string s;
    if (english) s += "click Form1.CEngUnit\n";
    if (internal) s += std::string("Form1.Combo1=") + internal + "\n";
    for (const auto& [box, text] : inputs) s += "Form1." + box + "=" + text + "\n";
    for (int i = 0; i < clicks; ++i) s += "click Form1.Calculate\n";
    return s;
}

// The driver prints message boxes with their line breaks escaped, so the expected constants go
// through the same escapeLines before comparison.
std::string escaped(const char* message) { return driver::escapeLines(message); }

// expected holds box name and exact displayed text pairs; boxes it does not name are not checked.
struct Case {
    const char* name;
    bool english;
    const char* internal;  // nullptr: the form's "Structured packing"
    Boxes inputs;
    Boxes expected;
};

// SiPacking worked by hand, each box written as 15 digits and read back:
//   T = 303 K, P = 7101.3 kPa; vappress = 10^(7.97 - 1668.2/257.8) x 101.3/760
//   = 4.2421 kPa; water 0.05974 mol %; Peng-Robinson of methane-water:
//   Z = 0.873197482115516, satwater = 518.628589017399 mg/Sm3
//   mwfactor: (1.0353 - 0.0252) + (-0.000324 + 0.00054 - 0.0004) x 30
//   = 1.00458 > 1, so 1; pressfactor = exp(0.142026) = 1.15260661594194
//   inmoisture = 597.774742906419 (shown 598)
//   dew search: W(1.5 C) <= 100 < W(2 C), reqdew 1.5; dewpoint = 1.5 - 5 - 2 = -5.5
//   waterrem = 497.774742906419 x 100000 / 1E6 = 49.7774742906419 (49.8)
//   watereff = 497.77.../597.77... = 0.832712905343251 (0.833); depression 35.5
//   band estimates all below 98.5 (98 % line at 30 C is -6.342 C): leanconc 98.5
//   circulation = 49.7774742906419 x 0.025 = 1.24443685726605 (1.244)
//   stilldia = 210 x 1.24443685726605^0.5 = 234.264 (234.3)
//   concfactor = 7.1732 - 0.0618 x 98.5 = 1.086; maxeff1 = 0.75967, maxeff15 = 0.85829:
//   1.5 theoretical stages; packing: htpacking 2.25, height1 4.75 (4.8)
//   tegdensity 1116.51; gasdensity = 7101.3 x (18/22.4)/101.3 x 273/303/0.873197 = 58.0415
//   massflux = 329 (58.0415 x 1058.4685)^0.5 = 81601.4785591216 (81601.5)
//   ... and so on to the duties 392, 416, 177 MJ/h.
const Case kCases[] = {
    {"SiPacking", false, nullptr, kSiBase,
     {{"inmoisture", "598"}, {"waterrem", "49.8"}, {"dewpoint", "-5.5"}, {"watereff", "0.833"},
      {"depression", "35.5"}, {"leanconc", "98.5"}, {"circulation", "1.244"}, {"thestage", "1.5"},
      {"actstage", "0"}, {"htpacking", "2.25"}, {"massflux", "81601.5"}, {"refluxtemp", "38"},
      {"colindia", "1.09"}, {"height1", "4.8"}, {"flaindia", "0.743"}, {"length", "1.486"},
      {"retemp", "204"}, {"stilldia", "234.3"}, {"coilarea", "3466.36"}, {"fireod", "0.617"},
      {"firelength", "3.71"}, {"stripping", "0"}, {"strstage", "0"}, {"rebduty", "392"},
      {"glyduty", "416"}, {"gasduty", "177"}}},
    {"SiPackingStripping", false, nullptr, with(kSiBase, {{"moisture", "40"}, {"recirculation", "0.05"}}),
     {{"inmoisture", "598"}, {"waterrem", "55.8"}, {"dewpoint", "-18"}, {"watereff", "0.933"},
      {"depression", "48"}, {"leanconc", "99.02"}, {"circulation", "2.789"}, {"thestage", "2"},
      {"actstage", "0"}, {"htpacking", "3"}, {"massflux", "81601.5"}, {"refluxtemp", "38"},
      {"colindia", "1.09"}, {"height1", "5.5"}, {"flaindia", "0.967"}, {"length", "1.934"},
      {"retemp", "204"}, {"stilldia", "350.7"}, {"coilarea", "3836.65"}, {"fireod", "0.821"},
      {"firelength", "5.01"}, {"stripping", "2.42"}, {"strstage", "2"}, {"rebduty", "705"},
      {"glyduty", "923"}, {"gasduty", "406"}}},
    {"SiTray508", false, dehydration::kTray508, with(kSiBase, {{"moisture", "50"}}),
     {{"inmoisture", "598"}, {"waterrem", "54.8"}, {"dewpoint", "-15"}, {"watereff", "0.916"},
      {"depression", "45"}, {"leanconc", "98.76"}, {"circulation", "1.369"}, {"thestage", "2.5"},
      {"actstage", "10"}, {"htpacking", "0"}, {"massflux", "38196.4"}, {"refluxtemp", "38"},
      {"colindia", "1.593"}, {"height1", "7.6"}, {"flaindia", "0.767"}, {"length", "1.534"},
      {"retemp", "204"}, {"stilldia", "245.7"}, {"coilarea", "3814.83"}, {"fireod", "0.646"},
      {"firelength", "3.89"}, {"stripping", "1.56"}, {"strstage", "2"}, {"rebduty", "431"},
      {"glyduty", "457"}, {"gasduty", "196"}}},
    // 80 MMscfd at 1000 psig and 90 F, to 3 lb/MMscf: results in English
    // units, the inputs back as typed, the reflux temperature unformatted.
    {"English", true, nullptr,
     {{"flow", "80"}, {"pressure", "1000"}, {"intemp", "90"}, {"molwt", "19"}, {"moisture", "3"},
      {"flashpress", "400"}, {"flashret", "10"}, {"apptemp", "10"}, {"recirculation", "4"},
      {"glytemp", "300"}, {"heatflux", "10000"}, {"heatden", "5000"}},
     {{"inmoisture", "43"}, {"waterrem", "132.3"}, {"dewpoint", "3.1"}, {"watereff", "0.93"},
      {"depression", "86.9"}, {"leanconc", "99.01"}, {"circulation", "529.67"}, {"thestage", "2.5"},
      {"actstage", "0"}, {"htpacking", "12.303"}, {"massflux", "16907"}, {"refluxtemp", "104.4"},
      {"colindia", "3.55"}, {"height1", "20.5"}, {"flaindia", "2.85"}, {"length", "5.7"},
      {"retemp", "400"}, {"stilldia", "11.7"}, {"coilarea", "657.76"}, {"fireod", "1.24"},
      {"firelength", "15.41"}, {"stripping", "0.32"}, {"strstage", "2"}, {"rebduty", "545739"},
      {"glyduty", "611804"}, {"gasduty", "282696"}, {"flow", "80"}, {"pressure", "1000"},
      {"intemp", "90"}, {"moisture", "3"}, {"apptemp", "10"}, {"recirculation", "4"},
      {"glytemp", "300"}, {"heatflux", "10000"}, {"heatden", "5000"}, {"flashpress", "400"},
      {"molwt", "19"}, {"flashret", "10"}}},
};

// The test name comes from Case::name, so each name must be unique and a valid identifier.
class Golden : public ::testing::TestWithParam<Case> {};

TEST_P(Golden, ResultsAsWorkedByHand)
{
    const Case& c = GetParam();
    // One Calculate click must give no script failure and no message box. Every expected box must
    // match as text, which checks the rounding as well as the value.
    const DriverRun run = runDriver(script(c.english, c.internal, c.inputs));
    EXPECT_EQ(run.failures, 0);
    EXPECT_TRUE(run.messages.empty());
    for (const auto& [box, text] : c.expected) EXPECT_EQ(run[box], text) << box;
}

TEST_P(Golden, SecondClickGivesTheSame)
{
    const Case& c = GetParam();
    // A second Calculate on the same boxes must reproduce the first. In the English case the
    // inputs shown back as typed are what the second click reads, so the second result equals the
    // first.
    const DriverRun run = runDriver(script(c.english, c.internal, c.inputs, 2));
    for (const auto& [box, text] : c.expected) EXPECT_EQ(run[box], text) << box;
}

INSTANTIATE_TEST_SUITE_P(Dehydration, Golden, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DehydrationStops, EfficiencyBeyondThreeStagesStopsUnformatted)
{
    // Dried to 30 mg/Sm3 with a 3 C approach: efficiency 0.9498 against
    // maxeff3 = 0.94677 at 99.1 wt%.
    const DriverRun run = runDriver(script(false, nullptr, with(kSiBase, {{"moisture", "30"}, {"apptemp", "3"}})));
    // ASSERT stops the test before messages[0] is indexed when no message appeared.
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0], escaped(dehydration::kEfficiencyMessage));
    const Boxes expected = {
        {"inmoisture", "597.774742906419"}, {"waterrem", "56.7774742906419"}, {"dewpoint", "-19.5"},
        {"watereff", "0.949813871602975"},  {"depression", "49.5"},          {"leanconc", "99.1012531884219"},
        {"circulation", "1.41943685726605"}, {"stilldia", "250.194255340591"}, {"retemp", "204"},
        // Nothing after the message ran.
        {"thestage", ""}, {"actstage", ""}, {"htpacking", ""}, {"massflux", ""}, {"rebduty", ""},
        {"gasduty", ""}, {"stripping", ""}, {"refluxtemp", ""},
    };
    for (const auto& [box, text] : expected) EXPECT_EQ(run[box], text) << box;
}

TEST(DehydrationStops, RefluxTooLowStopsAfterTheGlycolExchanger)
{
    // Raising the glycol temperature to the regenerator from 150 to 200 C is the only change. The
    // stage, packing, flux and duty boxes up to the glycol/glycol exchanger are filled
    // unformatted, and the gas/glycol duty and the fire-tube boxes stay empty.
    const DriverRun run = runDriver(script(false, nullptr, with(kSiBase, {{"glytemp", "200"}})));
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0], escaped(dehydration::kRefluxMessage));
    const Boxes expected = {
        {"thestage", "1.5"},     {"htpacking", "2.25"},  {"height1", "4.75"},
        {"massflux", "81601.4785591216"}, {"colindia", "1.09019167319945"},
        {"rebduty", "173.043513735428"},  {"glyduty", "630.381697068049"}, {"refluxtemp", "38"},
        {"gasduty", ""}, {"coilarea", ""}, {"fireod", ""}, {"flaindia", ""}, {"stripping", ""},
    };
    for (const auto& [box, text] : expected) EXPECT_EQ(run[box], text) << box;
}

TEST(DehydrationStops, EnglishInputsComeBackAfterAStop)
{
    Boxes inputs = {{"flow", "80"}, {"pressure", "1000"}, {"intemp", "90"}, {"molwt", "19"}, {"moisture", "3"},
                    {"flashpress", "400"}, {"flashret", "10"}, {"apptemp", "10"}, {"recirculation", "0.5"},
                    {"glytemp", "300"}, {"heatflux", "10000"}, {"heatden", "5000"}};
    // The recirculation of 0.5 is too low for the English case, so the efficiency message stops
    // the click. Even so, every input must come back exactly as typed, and the reboiler
    // temperature shows 400 against 204 in SI.
    const DriverRun run = runDriver(script(true, nullptr, inputs));
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0], escaped(dehydration::kEfficiencyMessage));
    for (const auto& [box, text] : inputs) EXPECT_EQ(run[box], text) << box;
    EXPECT_EQ(run["retemp"], "400");
}

TEST(DehydrationEdges, ZeroRecirculationGivesTheMessage)
{
    // Zero recirculation gives zero circulation and so no achievable efficiency above the required
    // 0.833, which stops the click with the efficiency message.
    const DriverRun run = runDriver(script(false, nullptr, with(kSiBase, {{"recirculation", "0"}})));
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0], escaped(dehydration::kEfficiencyMessage));
}

TEST(DehydrationEdges, ZeroRecirculationAndNegativeEfficiencyGivesOneStage)
{
    // Outlet moisture above the inlet: negative efficiency below the zero limits.
    const DriverRun run =
        runDriver(script(false, nullptr, with(kSiBase, {{"recirculation", "0"}, {"moisture", "700"}})));
    // A negative efficiency passes the limit checks, so no message appears and the stage count
    // falls to 1, with 1.5 m of packing.
    EXPECT_TRUE(run.messages.empty());
    EXPECT_EQ(run["thestage"], "1");
    EXPECT_EQ(run["actstage"], "0");  // packing writes 0 actual stages
    EXPECT_EQ(run["htpacking"], "1.5");
}

TEST(DehydrationEdges, FireTubeWithZeroDensityOrFlux)
{
    // A zero heat density still gives a finite fire-tube O.D. of 0.02. A zero flux only zeroes the
    // length, and the O.D. stays at the base 0.617, so the O.D. does not depend on the flux.
    DriverRun run = runDriver(script(false, nullptr, with(kSiBase, {{"heatden", "0"}})));
    EXPECT_EQ(run["fireod"], "0.02");
    run = runDriver(script(false, nullptr, with(kSiBase, {{"heatflux", "0"}})));
    EXPECT_EQ(run["firelength"], "0");
    EXPECT_EQ(run["fireod"], "0.617");
}

TEST(DehydrationEdges, UnknownInternalLeavesContactorHeight)
{
    // Label16 set from a data file to a text of no list entry.
    const DriverRun run = runDriver("Form1.Label16=Bubble caps\n" + script(false, nullptr, kSiBase));
    EXPECT_EQ(run["massflux"], "0");
    EXPECT_EQ(run["colindia"], "0");
    EXPECT_EQ(run["htpacking"], "0");  // never written: empty, formatted to 0
    EXPECT_EQ(run["height1"], "0");
    EXPECT_EQ(run["actstage"], "6");
    EXPECT_EQ(run["rebduty"], "392");
}

TEST(DehydrationEdges, TraySpacingsSetTheHeight)
{
    // With moisture 50 each tray spacing gives 10 actual stages, so the column height grows only
    // with the spacing: 7.6, 8.6 and 10.1 m.
    const std::pair<const char*, const char*> trays[] = {
        {dehydration::kTray508, "7.6"}, {dehydration::kTray610, "8.6"}, {dehydration::kTray762, "10.1"}};
    for (const auto& [internal, height] : trays) {
        const DriverRun run = runDriver(script(false, internal, with(kSiBase, {{"moisture", "50"}})));
        EXPECT_EQ(run["Label16"], internal);
        EXPECT_EQ(run["actstage"], "10");
        EXPECT_EQ(run["height1"], height) << internal;
        EXPECT_EQ(run["htpacking"], "0");
    }
}

TEST(DehydrationEdges, MolecularWeightBelow17SkipsTheCorrelation)
{
    // 30 C: the correlation gives 1.0353 - 0.0014 M + (...) 30, above 1 for
    // M = 17 and 18, below 1 for heavier gases.
    EXPECT_EQ(runDriver(script(false, nullptr, with(kSiBase, {{"molwt", "16.9"}})))["inmoisture"], "598");
    EXPECT_EQ(runDriver(script(false, nullptr, with(kSiBase, {{"molwt", "17"}})))["inmoisture"], "598");
    // M = 25: (1.0353 - 0.035) + (-0.000625 + 0.00075 - 0.0004) x 30 = 0.99205
    // inmoisture = 0.99205 x 518.628589017399 x 1.15260661594194 = 593.02
    EXPECT_EQ(runDriver(script(false, nullptr, with(kSiBase, {{"molwt", "25"}})))["inmoisture"], "593");
}

TEST(DehydrationEdges, EmptyFormNeverHangsOrShowsNan)
{
    // Every box is empty. The check scans all printed controls for "nan" and "inf", and the
    // reboiler temperature shows 204 with no inputs at all.
    const DriverRun run = runDriver("click Form1.Calculate\n");
    for (const auto& [key, text] : run.controls) {
        EXPECT_EQ(text.find("nan"), std::string::npos) << key;
        EXPECT_EQ(text.find("inf"), std::string::npos) << key;
    }
    EXPECT_EQ(run["retemp"], "204");
}

TEST(DehydrationEdges, TextInputsNeverHang)
{
    // Unparsable moisture and negative pressure may give any numbers, but none may be NaN.
    const DriverRun run = runDriver(script(false, nullptr, with(kSiBase, {{"moisture", "abc"}, {"pressure", "-200"}})));
    for (const auto& [key, text] : run.controls) EXPECT_EQ(text.find("nan"), std::string::npos) << key;
    // Negative moisture means an outlet above the inlet content of 597.77 mg/Sm3, giving an
    // efficiency above 1.
    const DriverRun neg = runDriver(script(false, nullptr, with(kSiBase, {{"moisture", "-5"}})));
    // No dew point down to -100 C: the box is never written, and the
    // efficiency above 1 stops the click before the formats.
    EXPECT_EQ(neg["dewpoint"], "");
    EXPECT_EQ(neg["watereff"], "1.00836435473284");  // 602.774742906419 / 597.774742906419
}

TEST(DehydrationEdges, FlashPressureChangesNothing)
{
    // A flash pressure of 99999 against 400 leaves the moisture, concentration, duty and flash
    // separator size boxes identical, so flashpress feeds none of them.
    const DriverRun a = runDriver(script(false, nullptr, kSiBase));
    const DriverRun b = runDriver(script(false, nullptr, with(kSiBase, {{"flashpress", "99999"}})));
    for (const char* box : {"inmoisture", "leanconc", "rebduty", "flaindia", "length", "coilarea"})
        EXPECT_EQ(a[box], b[box]) << box;
}

}  // namespace
