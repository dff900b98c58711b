// K-value dialog: openers, Calculate K, hand-back and Cancel, driven the way
// a user drives them (through the test driver where values matter).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "separator/forms.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"
#include "separator/tests/drive.h"

using septest::drive;
using Outcome = septest::Outcome;

namespace {

// Opens the dialog from Form5 in SI or English with a length, picks a type.
std::string openFromForm5(bool si, const std::string& length, int option)
{
    // The dialog only opens from Form5's Command1, so the script first opens Form5 through the MDI
    // menu.
    std::string s = "click MDIForm1.CTwoPhVapLiq\n";
    // English is chosen on Form5 before the length is typed, so the length is read in inches and
    // the dialog opens with psig, ft/s and in.
    if (!si) s += "click Form5.CEngUnit\n";
    s += "Form5.vesselLength=" + length + "\nclick Form5.Command1\n";
    // Option 0 checks no type; the "no type" case below shows K then falls back to 0.046, the same
    // value as salt and caustic.
    if (option > 0) s += "GPSA.Option" + std::to_string(option) + ".checked=1\n";
    // Only the opening part of the script is returned; callers append the pressure, check boxes
    // and button clicks, and drive runs the whole text.
    return s;
}

}  // namespace

// K = (((K0 x Fp) x f1) x f2) x f3, /0.3048 in English; kValue shows the
// unrounded double in 15 digits.
TEST(GpsaCalculateK, BaseKByTypeLengthAndPressure)
{
    // Length and pressure are raw box texts, so empty and non-numeric entries can be tried; k is
    // the exact text expected in kValue.
    struct Case {
        const char* what;
        bool si;
        const char* length;
        int option;
        const char* pressure;
        const char* k;
    } cases[] = {
        // 0.135 x (3048 / 3048)^0.56
        {"horizontal at 10 ft", true, "3048", 1, "", "0.135"},
        // 0.135 x (4500/3048)^0.56 = 0.16791..., Fp(1000) = 0.01 x 10^(2.216 - 0.0871 ln 1000 / 2.3026) = 0.900952
        {"horizontal with pressure", true, "4500", 1, "1000", "0.151281592920841"},
        {"vertical just short", true, "1523.9", 2, "", "0.05"},
        {"vertical at 1524", true, "1524", 2, "", "0.08"},
        {"spherical", true, "1000", 3, "", "0.08"},
        {"wet steam", true, "1000", 4, "", "0.076"},
        {"vacuum", true, "1000", 5, "", "0.061"},
        {"salt and caustic", true, "1000", 6, "", "0.046"},
        {"no type", true, "1000", 0, "", "0.046"},
        // Below 300 kPag no adjustment; at 300 the log form: Fp = 1.00056230085
        {"just below 300 kPag", true, "3048", 1, "299.99", "0.135"},
        {"at 300 kPag", true, "3048", 1, "300", "0.13507591061475"},
        // Fp(8000) = 0.751697425842
        {"8000 kPag", true, "3048", 1, "8000", "0.1014791524887"},
        // Empty length: horizontal K0 not computed (0); vertical's failed test takes 0.05.
        {"horizontal, empty length", true, "", 1, "500", "0"},
        // 0.05 x Fp(500) = 0.05 x 0.957020486
        {"vertical, empty length", true, "", 2, "500", "0.0478510243150452"},
        {"empty pressure", true, "3048", 1, "", "0.135"},
        {"text pressure", true, "3048", 1, "high", "0.135"},
        // English: 120 in = 3048 mm; 0.135 / 0.3048
        {"horizontal 120 in", false, "120", 1, "", "0.442913385826772"},
        {"vertical 60 in", false, "60", 2, "", "0.26246719160105"},
        {"vertical 59.99 in", false, "59.99", 2, "", "0.164041994750656"},
        // 43.52 psig x 6.893 = 299.98 kPag: no adjustment; 43.53 psig = 300.05 kPag: log form
        {"just below 300 kPag in psig", false, "120", 1, "43.52", "0.442913385826772"},
        {"just above 300 kPag in psig", false, "120", 1, "43.53", "0.443155709197155"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The pressure line is always written, even when empty, so each case sets the box itself;
        // Command1 is Calculate K.
        const Outcome r = drive(openFromForm5(c.si, c.length, c.option) + "GPSA.pressure=" + c.pressure +
                            "\nclick GPSA.Command1\n");
        EXPECT_EQ(r["GPSA.kValue"], c.k);
        // No case, not even a text pressure or an empty length, raises a message box.
        EXPECT_TRUE(r.messages.empty());
    }
}

TEST(GpsaCalculateK, ServiceFactorsMultiplyInTurn)
{
    // 0.135 x Fp(2000) = 0.135 x 0.848168518651; x 0.7 x 0.5 x 0.75
    Outcome r = drive(openFromForm5(true, "3048", 1) +
                  "GPSA.pressure=2000\nGPSA.Check1.checked=1\nGPSA.Check2.checked=1\nGPSA.Check3.checked=1\n"
                  "click GPSA.Command1\n");
    // Traced: 0.135 x 0.848168518651 = 0.11450275, x 0.7 = 0.08015193, x 0.5 = 0.04007596, x 0.75
    // = 0.03005697.
    EXPECT_EQ(r["GPSA.kValue"], "0.0300569718796955");
    // English, 200 in, 300 psig (2067.9 kPag), no demister pad only
    r = drive(openFromForm5(false, "200", 1) + "GPSA.pressure=300\nGPSA.Check2.checked=1\nclick GPSA.Command1\n");
    // Only Check2 is set, so the single 0.5 factor applies before the English division by 0.3048.
    EXPECT_EQ(r["GPSA.kValue"], "0.249312100180862");
}

TEST(GpsaOpeners, EachOpenerSetsUnitsAndLength)
{
    struct Case {
        const char* menu;
        const char* form;
        const char* lengthBox;
    } cases[] = {
        {"CThreePhFloodedWeir", "Form1", "weir"},     {"CThreePhNonfloodedWeir", "Form3", "weir"},
        {"CThreePhBoot", "Form4", "vesselLength"},    {"CTwoPhVapLiq", "Form5", "vesselLength"},
        {"CVapLiqVertical", "Form7", "vesselLength"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        const std::string f = c.form;
        // Form1 and Form3 hand their weir box to the dialog as the length, while the other openers
        // hand over vesselLength.
        Outcome r = drive(std::string("click MDIForm1.") + c.menu + "\n" + f + "." + c.lengthBox + "=2500\n" +
                      "click " + f + ".Command1\n");
        EXPECT_EQ(r["GPSA.prUnit"], "kPag");
        EXPECT_EQ(r["GPSA.kUnit"], "m/s");
        EXPECT_EQ(r["GPSA.lengthUnit"], "mm");
        // The SI length arrives as the typed text, unchanged.
        EXPECT_EQ(r["GPSA.sepLength"], "2500");
        // The second run switches the opener to English before typing, and the length is again
        // copied verbatim ("98.4"), with no conversion.
        r = drive(std::string("click MDIForm1.") + c.menu + "\nclick " + f + ".CEngUnit\n" + f + "." + c.lengthBox +
                  "=98.4\nclick " + f + ".Command1\n");
        EXPECT_EQ(r["GPSA.prUnit"], "psig");
        EXPECT_EQ(r["GPSA.kUnit"], "ft/s");
        EXPECT_EQ(r["GPSA.lengthUnit"], "in");
        EXPECT_EQ(r["GPSA.sepLength"], "98.4");
    }
}

TEST(GpsaOpeners, ReopeningKeepsEverythingButUnitsAndLength)
{
    // Typed in SI, reopened from an English form: the pressure stays as typed
    // and is then read in psig.
    const Outcome r = drive(openFromForm5(true, "3048", 1) +
                        "GPSA.pressure=2000\nGPSA.Check1.checked=1\nclick GPSA.Command1\nclick GPSA.Command2\n"
                        "click MDIForm1.CVapLiqVertical\nclick Form7.CEngUnit\nForm7.vesselLength=120\n"
                        "click Form7.Command1\n");
    // Reopening does not reset the pressure, so the 2000 typed in SI is read as 2000 psig at the
    // next Calculate K.
    EXPECT_EQ(r["GPSA.pressure"], "2000");
    EXPECT_EQ(r["GPSA.Option1.checked"], "1");
    EXPECT_EQ(r["GPSA.Check1.checked"], "1");
    EXPECT_EQ(r["GPSA.sepLength"], "120");
    EXPECT_EQ(r["GPSA.prUnit"], "psig");
    // The last K (SI) stays until Calculate K runs again: 0.135 x 0.848168518651 x 0.7
    EXPECT_EQ(r["GPSA.kValue"], "0.0801519250125213");
}

TEST(GpsaHandBack, OkWritesRoundedKIntoAllFiveForms)
{
    // English horizontal at 120 in gives 0.442913385826772 before OK (Command3) hands it back.
    const Outcome r = drive(openFromForm5(false, "120", 1) + "click GPSA.Command1\nclick GPSA.Command3\n");
    // All five opener forms receive the value, whichever form opened the dialog.
    for (const char* f : {"Form1", "Form3", "Form4", "Form5", "Form7"}) {
        SCOPED_TRACE(f);
        EXPECT_EQ(r[std::string(f) + ".kValue"], "0.443");  // 0.442913... to three decimals
    }
    // Form6 and Form9 are not hand-back targets and get no kValue entry at all.
    EXPECT_FALSE(r.has("Form6.kValue"));
    EXPECT_FALSE(r.has("Form9.kValue"));
}

TEST(GpsaHandBack, FormatsTheTextOfTheBox)
{
    struct Case {
        const char* k;
        const char* handed;
    } cases[] = {
        {"0.5", "0.5"}, {"0.12345", "0.123"}, {"0.1235", "0.124"}, {"0.0004", "0"}, {"", "0"}, {"abc", "0"},
        {"12abc", "12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        // The kValue box is typed directly, without Calculate K, so the hand-back formats whatever
        // text the box holds.
        const Outcome r = drive(openFromForm5(true, "3048", 1) + "GPSA.kValue=" + c.k + "\nclick GPSA.Command3\n");
        // In these cases, text with no leading number hands back 0, a leading number survives
        // ("12abc" gives 12), and values round to three decimals (0.0004 gives 0).
        EXPECT_EQ(r["Form5.kValue"], c.handed);
        EXPECT_EQ(r["Form1.kValue"], c.handed);
    }
}

TEST(GpsaHandBack, NeverOpenedTargetsAreCreatedHiddenAndShowTheValueLater)
{
    // The program is driven directly instead of through drive so the test can ask whether a form
    // exists and whether it is visible.
    shell::ScriptUi ui;
    auto program = makeSeparatorProgram(ui);
    program->start();
    program->form("MDIForm1").click("CTwoPhVapLiq");
    shell::Form& form5 = program->form("Form5");
    form5.setText("vesselLength", "3048");
    form5.click("Command1");
    shell::Form& gpsa = program->form("GPSA");
    EXPECT_TRUE(gpsa.visible());
    gpsa.click("Option1");
    gpsa.click("Command1");
    // Before OK, Form3, Form4 and Form7 have never been created.
    for (const char* f : {"Form3", "Form4", "Form7"}) EXPECT_EQ(program->existing(f), nullptr) << f;
    gpsa.click("Command3");
    // OK hides the dialog and leaves the MDI frame visible.
    EXPECT_FALSE(gpsa.visible());
    EXPECT_TRUE(program->form("MDIForm1").visible());
    for (const char* f : {"Form3", "Form4", "Form7"}) {
        SCOPED_TRACE(f);
        shell::Form* target = program->existing(f);
        ASSERT_NE(target, nullptr);
        // OK creates the missing targets hidden and only writes their kValue.
        EXPECT_FALSE(target->visible());
        EXPECT_EQ(target->text("kValue"), "0.135");
    }
    // Opening Form4 later shows the value that was written while it was hidden.
    program->form("MDIForm1").click("CThreePhBoot");
    EXPECT_TRUE(program->form("Form4").visible());
    EXPECT_EQ(program->form("Form4").text("kValue"), "0.135");
    // The whole sequence raises no message.
    EXPECT_TRUE(ui.messages.empty());
}

TEST(GpsaHandBack, CancelWritesNothing)
{
    const Outcome r = drive(openFromForm5(true, "3048", 1) +
                        "Form5.kValue=0.2\nForm1.kValue=0.3\nclick GPSA.Command1\nclick GPSA.Command2\n");
    EXPECT_EQ(r["Form5.kValue"], "0.2");
    EXPECT_EQ(r["Form1.kValue"], "0.3");
    // Cancel creates no target form, unlike OK.
    EXPECT_FALSE(r.has("Form3.kValue"));
    // The dialog keeps its own calculated K after Cancel.
    EXPECT_EQ(r["GPSA.kValue"], "0.135");
}

TEST(GpsaDesign, ControlsAndReferenceTable)
{
    shell::ScriptUi ui;
    auto program = makeSeparatorProgram(ui);
    // start() is not called here; the form's design state is read as it is built.
    shell::Form& g = program->form("GPSA");
    EXPECT_EQ(g.caption(), "GPSA K Value");
    EXPECT_EQ(g.spec().kind, shell::WindowKind::Child);
    EXPECT_EQ(g.spec().width, 8280);
    EXPECT_EQ(g.spec().height, 6585);
    // Unit labels and the input boxes start empty until an opener or Calculate K fills them.
    const std::map<std::string, std::string> texts = {
        {"Frame1", "Calculations"}, {"Command1", "Calculate K"}, {"Command2", "Cancel"}, {"Command3", "OK"},
        {"Label1", "GPSA K VALUES (FIG 7-9)"}, {"Label39", "Type of Separator"}, {"Option1", "Horizontal"},
        {"Option2", "Vertical"}, {"Option3", "Spherical"}, {"Option4", "Wet Steam"},
        {"Option5", "Vapour Under Vacuum"}, {"Option6", "Salt and Caustic Evaporators"}, {"Label40", "Pressure"},
        {"Label43", "Dimension"}, {"Label41", "Check Service"}, {"Check1", "Glycol Amine Solutions"},
        {"Check2", "No Demister Pad"}, {"Check3", "Compressor Suction/ Expander Inlet"},
        {"Label42", "Design K Value"}, {"prUnit", ""}, {"lengthUnit", ""}, {"kUnit", ""}, {"pressure", ""},
        {"sepLength", ""}, {"kValue", ""}, {"Label2", "SEPARATOR TYPE"}, {"Label3", "K-Factor"}, {"Label4", "m/s"},
        {"Label5", "ft/s"}, {"Label6", "Horizontal"}, {"Label13", "0.12 to 0.15"}, {"Label14", "0.39 to 0.49"},
        {"Label7", "Vertical"}, {"Label15", "0.05 to 0.11"}, {"Label16", "0.16 to 0.36"}, {"Label8", "Spherical"},
        {"Label17", "0.05 to 0.11"}, {"Label18", "0.16 to 0.36"}, {"Label9", "Wet steam"}, {"Label19", "0.076"},
        {"Label20", "0.25"}, {"Label10", "Most vapours under vacuum"}, {"Label21", "0.061"}, {"Label22", "0.20"},
        {"Label11", "Salt and Caustic Evaporators"}, {"Label23", "0.046"}, {"Label24", "0.15"},
        {"Label12", "Pressure adjustment - % of design value"}, {"Label25", "Atmospheric"},
        {"Label26", "1000 kPag (145 psig)"}, {"Label27", "2000 kPag (290 psig)"}, {"Label28", "4000 kPag (580 psig)"},
        {"Label29", "8000 kPag (1161 psig)"}, {"Label30", "100"}, {"Label31", "90"}, {"Label32", "85"},
        {"Label33", "80"}, {"Label34", "75"}, {"Label35", "NOTES"},
        {"Label36", "a)  For glycol and amine solutions, multiply K by 0.6 to 0.8"},
        {"Label37",
         "b)  Typically use one-half of the above K value for approximate sizing of vertical separator without wire "
         "demisters"},
        {"Label38", "c)  For compressor suction scrubbers and expander inlet separators multiply K by 0.7 to 0.8"},
    };
    for (const auto& [name, text] : texts) EXPECT_EQ(g.text(name), text) << name;
    // No type option is checked at design time, and all six sit in Frame1.
    for (int k = 1; k <= 6; ++k) {
        const auto& o = g.control("Option" + std::to_string(k));
        EXPECT_EQ(o.spec.parent, "Frame1");
        EXPECT_FALSE(o.checked);
    }
    // sepLength and kValue have a red background, while pressure has no background colour set.
    const shell::Rgb red{255, 128, 128};
    EXPECT_EQ(g.control("sepLength").spec.back, red);
    EXPECT_EQ(g.control("kValue").spec.back, red);
    EXPECT_FALSE(g.control("pressure").spec.back.has_value());
    // These inputs, checks, the Calculate K button and prUnit share Frame1 with the type options.
    for (const char* c : {"pressure", "sepLength", "kValue", "Check1", "Check2", "Check3", "Command1", "prUnit"})
        EXPECT_EQ(g.control(c).spec.parent, "Frame1") << c;
}
