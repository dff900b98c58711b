// How the three calculations treat empty, odd and extreme inputs: a step
// that fails is skipped and its box keeps its text, the rounding pass shows
// "0" for a box still empty, and nothing ever shows NaN or infinity.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "shell/core/numtext.h"
#include "vessel/tests/driver_util.h"

namespace {

using Expect = std::vector<std::pair<const char*, const char*>>;

// The 28 result boxes that the Horizontal and Vertical forms share by name. Keys are the form
// name, a dot and the box. The random-input test also uses this list as the result set of both
// forms.
const std::vector<std::string> kGridBoxes = {
    "vol1",     "vol2",     "volume",     "totvol1",  "totvol2",  "totvol",      "wtarea1",     "wtarea2",
    "wtareaint", "totarea1", "totarea2",  "totareaint", "dryarea1", "dryarea2",  "dryareaint",  "wtarea3",
    "wtarea4",  "wtareaext", "totarea3",  "totarea4", "totareaext", "dryarea3", "dryarea4",    "dryareaext",
    "weightshell", "weightdish", "weighttotal", "weighthydro"};

// Checks only the boxes named in expect, so a case lists just the boxes its point rests on and
// leaves the rest unchecked. The box name is streamed into each failure so the message shows which
// box differed.
void expectAll(const vessel_test::Run& run, const std::string& form, const Expect& expect)
{
    for (const auto& [box, text] : expect) EXPECT_EQ(run[form + "." + box], text) << box;
}

// Half-full horizontal vessel, with height1 half the diameter. It has no head or material line, so
// the head text stays whatever the form starts with and the density is typed. Each line ends in a
// newline so a test can append more script lines.
const char* kHalfHorizontal =
    "Horizontal.diameter=2000\nHorizontal.length=5000\nHorizontal.height1=1000\nHorizontal.thickness=10\n"
    "Horizontal.density=7817\n";
// The vertical counterpart. It has the inputs of the vertical half-full golden case, except that
// the density is typed instead of picked. Boxes a test leaves readable therefore match that case,
// such as totareaint 11.593 and weighthydro 3386.
const char* kHalfVertical =
    "Vertical.diameter=1000\nVertical.length=3000\nVertical.height1=500\nVertical.thickness=8\n"
    "Vertical.density=7817\n";

}  // namespace

// A fresh form runs every step on empty inputs. Each result box ends as "0", the inputs are not
// written back as "0", and no message box is raised.
TEST(HorizontalCalculation, EmptyFormGivesZerosAndKeepsItsInputs)
{
    const auto run = vessel_test::runScript("click Horizontal.Command1\n");
    for (const auto& b : kGridBoxes) EXPECT_EQ(run["Horizontal." + b], "0") << b;
    for (const char* b : {"diameter", "length", "height1", "thickness", "density"})
        EXPECT_EQ(run[std::string("Horizontal.") + b], "") << b;
    EXPECT_TRUE(run.messages.empty());
}

TEST(HorizontalCalculation, ZeroLengthKeepsTheHeadWetAreasOfTheLastRun)
{
    // With L = 0 the shell areas are 0 and the head wet-area steps divide by
    // zero: wtarea2 and wtarea4 keep their last texts (2.168, 2.212), and
    // the steps that read them go on from those texts:
    // dryarea4 = 4.4231536 - 2.212 = 2.2111536 -> 2.211.
    const auto run = vessel_test::runScript(std::string(kHalfHorizontal) +
                                            "click Horizontal.Command1\nHorizontal.length=0\n"
                                            "click Horizontal.Command1\n");
    // The shell terms are 0 for L = 0, while the head results are recomputed or carried over.
    // totvol 2.094 is only the two heads, 2 x 1.047, and wtareaext 4.424 is 2 x the kept 2.212.
    expectAll(run, "Horizontal",
              {{"vol1", "0"},       {"vol2", "0.524"},      {"volume", "1.047"},     {"totvol1", "0"},
               {"totvol2", "1.047"}, {"totvol", "2.094"},    {"wtarea1", "0"},        {"wtarea2", "2.168"},
               {"wtareaint", "4.336"}, {"totarea1", "0"},    {"totarea2", "4.336"},   {"totareaint", "8.672"},
               {"dryarea1", "0"},    {"dryarea2", "2.168"},  {"dryareaint", "4.336"}, {"wtarea3", "0"},
               {"wtarea4", "2.212"}, {"wtareaext", "4.424"}, {"totarea3", "0"},       {"totarea4", "4.423"},
               {"totareaext", "8.846"}, {"dryarea3", "0"},  {"dryarea4", "2.211"},   {"dryareaext", "4.422"},
               {"weightshell", "0"}, {"weightdish", "359"}, {"weighttotal", "719"},  {"weighthydro", "2813"}});
    // The length box is rewritten from the parsed number, which here gives the text "0".
    EXPECT_EQ(run["Horizontal.length"], "0");
}

TEST(HorizontalCalculation, LevelsOutsideTheShell)
{
    // Above the diameter or below 0 the angle and fraction steps fail: the
    // shell holds nothing and nothing is wet; the head volume has no bound
    // (D 2 m, R 1 m, elliptical): h 2.4 m: pi/4 x (5.76 - 13.824/3) = 0.905;
    // h 3 m = 1.5 D: 0; h -0.5 m: pi/4 x (0.25 + 0.125/3) = 0.229.
    struct Case {
        const char* height;
        const char* vol2;
        const char* volume;
    };
    // Each case pairs a typed height with its head and total volume. volume is 2 x vol2 because
    // vol1 stays 0: 2 x 0.905 = 1.81 and 2 x 0.229 = 0.458.
    const Case cases[] = {{"2400", "0.905", "1.81"}, {"3000", "0", "0"}, {"-500", "0.229", "0.458"}};
    for (const auto& c : cases) {
        const auto run = vessel_test::runScript(std::string(kHalfHorizontal) + "Horizontal.height1=" + c.height +
                                                "\nclick Horizontal.Command1\n");
        // dryarea1 31.416 is the whole shell, pi x 2 x 5, since nothing is wet. totvol 17.802
        // equals the half-full golden total, so the total steps do not depend on the level.
        expectAll(run, "Horizontal",
                  {{"vol1", "0"}, {"vol2", c.vol2}, {"volume", c.volume}, {"wtarea1", "0"}, {"wtarea2", "0"},
                   {"wtareaint", "0"}, {"wtarea3", "0"}, {"wtarea4", "0"}, {"wtareaext", "0"},
                   {"dryarea1", "31.416"}, {"totvol", "17.802"}});
        // An out-of-range height still parses as a number, so it comes back in the same text.
        EXPECT_EQ(run["Horizontal.height1"], c.height);
    }
}

TEST(HorizontalCalculation, HeightThatIsNotANumber)
{
    // r = h / D fails and stays 0, so theta and f are 0 and the shell is
    // empty; the head's partial volume reads the height and fails.
    const auto run =
        vessel_test::runScript(std::string(kHalfHorizontal) + "Horizontal.height1=abc\nclick Horizontal.Command1\n");
    // Only the level steps fail. totvol, dryareaint 40.088 (the whole inner area) and weighthydro
    // 21113 equal the half-full golden case, since none of those steps reads the height.
    expectAll(run, "Horizontal",
              {{"vol1", "0"}, {"vol2", "0"}, {"volume", "0"}, {"totvol", "17.802"}, {"wtareaint", "0"},
               {"dryareaint", "40.088"}, {"weighthydro", "21113"}});
    // Unreadable text is left as typed rather than replaced by "0".
    EXPECT_EQ(run["Horizontal.height1"], "abc");
}

TEST(HorizontalCalculation, AnyOtherHeadTextIsHemispherical)
{
    // Reference run with the head set to Hemispherical; every other head text is compared against
    // it box by box.
    const auto hemi = vessel_test::runScript(std::string(kHalfHorizontal) +
                                             "Horizontal.Combo1=Hemispherical\nclick Horizontal.Command1\n");
    // The head text is matched exactly. A lower-case spelling, a trailing space, an empty text and
    // another head name all fall to the hemispherical branch.
    for (const char* text : {"elliptical", "Elliptical ", "", "Torispherical"}) {
        const auto run = vessel_test::runScript(std::string(kHalfHorizontal) + "Horizontal.Combo1=" + text +
                                                "\nclick Horizontal.Command1\n");
        for (const auto& b : kGridBoxes) EXPECT_EQ(run["Horizontal." + b], hemi["Horizontal." + b]) << text << b;
    }
    // Pins the reference as hemispherical: 6.283 is 2 x pi x 1^2 for R 1 m, where the elliptical
    // head gives 4.336.
    EXPECT_EQ(hemi["Horizontal.totarea2"], "6.283");
}

TEST(HorizontalCalculation, RepeatableAndRestoresTheTypedInputs)
{
    // The typed texts carry a trailing ".0", a leading zero and a leading space, yet parse to the
    // same numbers as plain digits.
    const auto once = vessel_test::runScript(
        "Horizontal.diameter=2000.0\nHorizontal.length=05000\nHorizontal.height1= 700\nHorizontal.thickness=10\n"
        "Horizontal.density=7817\nclick Horizontal.Command1\n");
    const auto twice = vessel_test::runScript(
        "Horizontal.diameter=2000.0\nHorizontal.length=05000\nHorizontal.height1= 700\nHorizontal.thickness=10\n"
        "Horizontal.density=7817\nclick Horizontal.Command1\nclick Horizontal.Command1\n");
    // A second click on the same readable inputs gives identical results, so no step picks up a
    // result box left by the previous run.
    for (const auto& b : kGridBoxes) EXPECT_EQ(once["Horizontal." + b], twice["Horizontal." + b]) << b;
    // written back as the plain text of their numbers
    EXPECT_EQ(once["Horizontal.diameter"], "2000");
    EXPECT_EQ(once["Horizontal.length"], "5000");
    EXPECT_EQ(once["Horizontal.height1"], "700");
}

TEST(HorizontalCalculation, UnitChangeReinterpretsTheTypedNumbers)
{
    // Typed under SI captions, calculated under English ones: 24 in, 10 ft.
    const auto run = vessel_test::runScript(
        "Horizontal.diameter=24\nHorizontal.length=10\nHorizontal.height1=24\nHorizontal.thickness=0.5\n"
        "Horizontal.density=169\nclick Horizontal.CEngUnit\nclick Horizontal.Command1\n");
    // totvol1 = pi/4 x 2^2 x 10 = 31.4159 ft3; full: vol1 = totvol1
    EXPECT_EQ(run["Horizontal.totvol1"], "31.416");
    // height1 24 in equals the 24 in diameter, so the shell is full.
    EXPECT_EQ(run["Horizontal.vol1"], "31.416");
    // A full shell leaves no dry inner area.
    EXPECT_EQ(run["Horizontal.dryareaint"], "0");
    // The unit switch changes how the number is read, not the typed text.
    EXPECT_EQ(run["Horizontal.diameter"], "24");
}

TEST(VerticalCalculation, UnreadableInputsSkipTheirSteps)
{
    struct Case {
        const char* box;
        Expect expect;
    };
    // Each case empties one input on a fresh form. With height1 empty, the boxes of the failed
    // level steps stay 0, while the level-free totals and weights equal the vertical golden half
    // case. With density empty, only the weights fail.
    const Case cases[] = {
        {"height1",
         {{"vol1", "0"}, {"vol2", "0.131"}, {"volume", "0"}, {"totvol", "2.618"}, {"wtarea1", "0"},
          {"wtarea2", "1.084"}, {"wtareaint", "0"}, {"totareaint", "11.593"}, {"dryarea1", "0"}, {"dryareaint", "0"},
          {"wtarea3", "0"}, {"wtareaext", "0"}, {"dryarea3", "0"}, {"dryareaext", "0"}, {"totareaext", "11.813"},
          {"weightshell", "624"}, {"weightdish", "72"}, {"weighttotal", "768"}, {"weighthydro", "3386"}}},
        // The working radii stay 0: the head areas come out 0.
        {"diameter",
         {{"vol1", "0"}, {"vol2", "0"}, {"totvol", "0"}, {"totarea2", "0"}, {"wtarea2", "0"}, {"dryarea2", "0"},
          {"totarea4", "0"}, {"wtarea4", "0"}, {"dryarea4", "0"}, {"weightdish", "0"}, {"weighthydro", "0"}}},
        {"thickness",
         {{"volume", "0.524"}, {"wtareaint", "2.655"}, {"dryareaint", "8.938"}, {"wtarea3", "0"}, {"totarea3", "0"},
          {"totarea4", "0"}, {"wtarea4", "0"}, {"dryarea4", "0"}, {"weightshell", "0"}, {"weightdish", "0"},
          {"weighthydro", "0"}}},
        {"density",
         {{"volume", "0.524"}, {"wtareaext", "2.715"}, {"dryareaext", "9.099"}, {"weightshell", "0"},
          {"weightdish", "0"}, {"weighttotal", "0"}, {"weighthydro", "0"}}},
    };
    for (const auto& c : cases) {
        // Labels every failure with the input emptied in that case.
        SCOPED_TRACE(c.box);
        const auto run = vessel_test::runScript(std::string(kHalfVertical) + "Vertical." + c.box +
                                                "=\nclick Vertical.Command1\n");
        expectAll(run, "Vertical", c.expect);
        // The emptied input stays empty rather than being written back as "0".
        EXPECT_EQ(run[std::string("Vertical.") + c.box], "");
    }
}

// The first click fills every box. Emptying height1 and clicking again leaves the level boxes at
// the first run's values, the vertical golden half case, where a fresh form would show 0.
TEST(VerticalCalculation, ALaterFailureKeepsTheEarlierResults)
{
    const auto run = vessel_test::runScript(std::string(kHalfVertical) +
                                            "click Vertical.Command1\nVertical.height1=\nclick Vertical.Command1\n");
    expectAll(run, "Vertical",
              {{"vol1", "0.393"}, {"volume", "0.524"}, {"wtarea1", "1.571"}, {"wtareaint", "2.655"},
               {"dryarea1", "7.854"}, {"wtarea3", "1.596"}, {"dryareaext", "9.099"}, {"weighthydro", "3386"}});
}

TEST(VerticalCalculation, ZerosNeverFailAStep)
{
    const auto run = vessel_test::runScript(
        "Vertical.diameter=0\nVertical.length=0\nVertical.height1=0\nVertical.thickness=0\nVertical.density=0\n"
        "click Vertical.Command1\n");
    // With every input 0 each step still succeeds and rounds to "0". In the horizontal form, by
    // contrast, L = 0 makes the head wet-area steps divide by zero.
    for (const auto& b : kGridBoxes) EXPECT_EQ(run["Vertical." + b], "0") << b;
    // The zero is written back as the text "0".
    EXPECT_EQ(run["Vertical.diameter"], "0");
}

TEST(VerticalCalculation, LevelsBeyondTheShellAreNotCapped)
{
    // h 4 m in a 3 m shell: vol1 = 4 x pi/4 = 3.14159 > totvol1 2.356; the dry
    // shell area turns negative: pi x 3 - pi x 4 = -3.14159.
    const auto run =
        vessel_test::runScript(std::string(kHalfVertical) + "Vertical.height1=4000\nclick Vertical.Command1\n");
    EXPECT_EQ(run["Vertical.vol1"], "3.142");
    EXPECT_EQ(run["Vertical.dryarea1"], "-3.142");
    // The head volume stays the full bottom head, 0.131, whatever the level.
    EXPECT_EQ(run["Vertical.vol2"], "0.131");
    const auto low =
        vessel_test::runScript(std::string(kHalfVertical) + "Vertical.height1=-500\nclick Vertical.Command1\n");
    // Below the bottom, the shell terms go negative: -0.5 x pi/4 = -0.393 and -pi x 1 x 0.5 =
    // -1.571.
    EXPECT_EQ(low["Vertical.vol1"], "-0.393");
    EXPECT_EQ(low["Vertical.wtarea1"], "-1.571");
}

TEST(InclinedCalculation, EmptyAndOddInputs)
{
    struct Case {
        const char* box;
        const char* text;
        Expect expect;
    };
    // The base inputs equal the golden SiWedgeShort case (fvolume 0.227, pvolume 2.895, area
    // 1.125), so each case shows how one changed box moves the results. An empty height1 comes
    // back as "0", an unreadable one stays as typed, and an empty diameter stays empty.
    const Case cases[] = {
        {"diameter", "",
         {{"tvolume", "0"}, {"fvolume", "0"}, {"pvolume", "0"}, {"tarea", "0"}, {"area", "0"}, {"diameter", ""}}},
        {"tlength", "",
         {{"tvolume", "0"}, {"fvolume", "0.227"}, {"pvolume", "0"}, {"tarea", "0"}, {"area", "1.125"}}},
        {"length", "", {{"tvolume", "7.854"}, {"fvolume", "0"}, {"pvolume", "0"}, {"area", "0"}}},
        // tan, sin and cos stay 0: the full sections over the filled length
        {"angle", "", {{"fvolume", "1.571"}, {"pvolume", "20"}, {"area", "6.283"}}},
        // the height tests fail and the calculation runs as for height 0
        {"height1", "x",
         {{"fvolume", "0.227"}, {"pvolume", "2.895"}, {"area", "1.125"}, {"height1", "x"}}},
        {"height1", "", {{"fvolume", "0.227"}, {"pvolume", "2.895"}, {"height1", "0"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + "=" + c.text);
        std::string s = "Inclined.tlength=10\nInclined.diameter=1000\nInclined.angle=10\nInclined.length=2\n";
        // The case line follows the base lines, so it replaces that box's base text before
        // Calculate.
        s += std::string("Inclined.") + c.box + "=" + c.text + "\nclick Inclined.calculate\n";
        expectAll(vessel_test::runScript(s), "Inclined", c.expect);
    }
}

TEST(InclinedCalculation, PositiveHeightIgnoresTheFilledLength)
{
    std::string last;
    // Filled lengths below, between and past the base value, plus an empty and an unreadable text.
    for (const char* lf : {"", "1", "3", "25", "junk"}) {
        const auto run = vessel_test::runScript(std::string("Inclined.tlength=10\nInclined.diameter=1000\n"
                                                            "Inclined.angle=10\nInclined.height1=300\n"
                                                            "Inclined.length=") +
                                                lf + "\nclick Inclined.calculate\n");
        const std::string all = run["Inclined.fvolume"] + "|" + run["Inclined.area"];
        // The first run has nothing to compare against, so it only seeds last.
        if (!last.empty()) {
            EXPECT_EQ(all, last) << lf;
        }
        last = all;
    }
    // The shared result equals the golden SiHeightBelowHalf case, whose filled length is 2.
    EXPECT_EQ(last, "6.639|26.983");
}

// Random and extreme texts in every input: no crash, and every result box
// holds a plain number.
TEST(VesselCalculations, NoInputMakesNanOrInfinity)
{
    // The texts include empty, signed zero, values near the double range limits, 1e400 which
    // overflows a double, words, padded and malformed numbers, and angle-like values. Each step
    // thus meets unreadable, zero and huge operands.
    const std::vector<std::string> texts = {"",     "0",    "-0",   "1",     "-3",    "1000",   "2000.0", "1e308",
                                            "-1e308", "1E-320", "abc", " 12 ", "3.5.6", "nan",    "inf",    "1e400",
                                            "0.0001", "999999999999999", "-1e-9", "90",   "180",    "57.2958"};
    struct FormCase {
        const char* form;
        std::vector<const char*> inputs;
        const char* calculate;
        std::vector<std::string> results;
    };
    const FormCase forms[] = {
        {"Horizontal", {"diameter", "length", "height1", "thickness", "density"}, "Command1", kGridBoxes},
        {"Vertical", {"diameter", "length", "height1", "thickness", "density"}, "Command1", kGridBoxes},
        {"Inclined", {"tlength", "diameter", "height1", "angle", "length"}, "calculate",
         {"tvolume", "fvolume", "pvolume", "tarea", "area"}},
    };
    // A fixed seed draws the same texts on every run, so a failing script repeats exactly.
    std::mt19937 rng(7);
    for (const auto& fc : forms) {
        for (int trial = 0; trial < 150; ++trial) {
            std::string s;
            // Odd trials switch to English units first, so each form is tried under both systems.
            if (trial % 2) s += std::string("click ") + fc.form + ".CEngUnit\n";
            for (const char* in : fc.inputs) s += std::string(fc.form) + "." + in + "=" + texts[rng() % texts.size()] + "\n";
            s += std::string("click ") + fc.form + "." + fc.calculate + "\n";
            // The second click starts from the first run's result texts, covering steps that go on
            // from a box left in place by a failed step.
            s += std::string("click ") + fc.form + "." + fc.calculate + "\n";
            const auto run = vessel_test::runScript(s);
            // The driver counts script failures; ASSERT ends the whole test at the first trial
            // that has any.
            ASSERT_EQ(run.failures, 0);
            for (const auto& r : fc.results) {
                const std::string& t = run[std::string(fc.form) + "." + r];
                // Each result must parse with shell::readNumber. The message carries the form, the
                // box, its text and the full script, so the case can be replayed.
                EXPECT_TRUE(shell::readNumber(t).has_value()) << fc.form << "." << r << "=" << t << "\n" << s;
            }
        }
    }
}
