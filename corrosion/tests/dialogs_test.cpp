// pH, wall shear stress and hydraulic diameter dialogs, and the pipe-size
// dialog's hand-back.
#include <gtest/gtest.h>

#include "shell/core/program.h"
#include "test_util.h"

using corrosion::testing::runDriver;

// pH by the NORSOK model, worked with the same constants in plain doubles:
// SI 100 kPag, 20 C, 100 % CO2: p = 2.013 bar, T_K = 293, T_F = 68;
// H = exp(-4.8 - 3934.4/293 + 941290.2/293^2), A = 55.5084 H, K1, K2, Kw,
// Ksp, phi = 10^(2.013 (0.0031 - 1.4/293)); B = A K0 K1 p c phi / 100 + Kw;
// damped Newton from 0.001 to 0.01 %: [H+] = 1.8816e-4 -> pH 3.725;
// with FeCO3 saturation 5.029.
TEST(PhDialog, CondensedAndFormationWater)
{
    // Form1 inputs, the Phvalue water option button, a bicarbonate typed after the option, and the
    // expected calculated and FeCO3-saturated pH. The formation-water case expects satph 0.
    struct Case {
        const char *pressure, *temperature, *co2;
        const char* option;
        const char* bicarbonate;  // typed after the option (formation water)
        const char *calcph, *satph;
    } const cases[] = {
        {"100", "20", "100", "Option1", nullptr, "3.725", "5.029"},
        {"10000", "100", "5", "Option1", nullptr, "3.907", "4.714"},
        {"5000", "50", "3", "Option1", nullptr, "3.97", "5.106"},
        {"2000", "40", "3", "Option2", "10", "5.946", "0"},
        // 80 C takes the low-temperature Henry constant, 80.5 C the other.
        {"100", "80", "10", "Option1", nullptr, "4.496", "5.609"},
        {"100", "80.5", "10", "Option1", nullptr, "4.503", "5.615"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pressure) + " " + c.temperature);
        // phcalc opens Phvalue from Form1's values. The option is clicked before bicarbonate is
        // typed, because clicking an option resets that box. phok copies calcph back into
        // Form1.valueph.
        std::string s = std::string("Form1.pressure=") + c.pressure + "\nForm1.temperature=" + c.temperature +
                        "\nForm1.cdioxide=" + c.co2 + "\nclick Form1.phcalc\nclick Phvalue." + c.option + "\n";
        if (c.bicarbonate) s += std::string("Phvalue.bicarbonate=") + c.bicarbonate + "\n";
        s += "click Phvalue.phcalculation\nclick Phvalue.phok\n";
        const auto r = runDriver(s);
        EXPECT_EQ(r.failures, 0) << r.errors;
        EXPECT_EQ(r["Phvalue.calcph"], c.calcph);
        EXPECT_EQ(r["Phvalue.satph"], c.satph);
        EXPECT_EQ(r["Form1.valueph"], c.calcph);
        EXPECT_TRUE(r.messages.empty());
    }
}

TEST(PhDialog, OptionsResetBoxesAndUnitsFollowTheForm)
{
    shell::ScriptUi ui;
    auto p = makeCorrosionProgram(ui);
    p->start();
    shell::Form& f = p->form("Form1");
    // In English units Phvalue copies the typed pressure text unchanged and shows psig and °F. It
    // opens as a top-level window.
    f.click("CEngUnit");
    f.setText("pressure", "500");
    f.click("phcalc");
    shell::Form& d = p->form("Phvalue");
    EXPECT_TRUE(d.visible());
    EXPECT_EQ(d.spec().kind, shell::WindowKind::TopLevel);
    EXPECT_EQ(d.text("pressure"), "500");
    EXPECT_EQ(d.text("Label6"), "psig");
    EXPECT_EQ(d.text("Label7"), "\u00b0F");
    // Option2 (formation water) enables bicarbonate, shows ionic 0.856 and hides satph. Option1
    // resets bicarbonate to 0, disables it and shows satph again.
    d.click("Option2");
    EXPECT_TRUE(d.control("bicarbonate").enabled);
    EXPECT_EQ(d.text("ionic"), "0.856");
    EXPECT_FALSE(d.control("satph").visible);
    EXPECT_EQ(d.text("Label32"), "Formation water");
    d.setText("bicarbonate", "12");
    d.click("Option1");
    EXPECT_EQ(d.text("bicarbonate"), "0");
    EXPECT_FALSE(d.control("bicarbonate").enabled);
    EXPECT_TRUE(d.control("satph").visible);
    // Cancel writes nothing back.
    f.setText("valueph", "5");
    d.setText("calcph", "4");
    d.click("phcancel");
    EXPECT_EQ(f.text("valueph"), "5");
    EXPECT_FALSE(d.visible());
    // Empty inputs never crash and show numbers.
    f.setText("pressure", "");
    f.setText("temperature", "");
    f.setText("cdioxide", "");
    f.click("phcalc");
    d.click("phcalculation");
    EXPECT_EQ(d.text("calcph").find("nan"), std::string::npos);
}

// Shear stress, SI (5000 kPag, 50 C, MW 20, Z 0.9, water 1000, oil 800,
// gas 0.01 cP, water viscosity computed, oil 2 cP, 5 + 1 m/s, 200 mm, 30 %):
//   rho_g = 5101.3 x 20/22.4 / 101.3 x 273 / 323 / 0.9 = 42.2251
//   lambda = 1/6; rho_L = 0.7 x 800 + 300 = 860; rho_m = 143.33 + 35.19 = 178.521
//   mu_w = exp(609.246/188.89 - 3.827) = 0.54793; oil-continuous (0.3 < 0.5):
//   a_o = 1.187 (1 - (1/7.06)^0.4) = 0.6617, eps_o = 0.3/(0.5/a_o) = 0.39702,
//   mu_oe = 2 (1 + eps/(1.187 - eps))^2.5 = 5.3516
//   mu_m = 5.3516/6 + 0.01 x 5/6 = 0.90027
//   f = 0.001375 (1 + (20000 x 0.046/200 + 1e6 x 0.90027/178.521/6/200)^0.33) = 0.0041935
//   tau = 36 x 0.0041935 x 178.521 / 2 = 13.475 Pa
TEST(ShearDialog, GoldenCases)
{
    // A viscwater of "0" makes the dialog compute the water viscosity, which is 0.548 cP at 50 °C.
    // A 30 % water cut is oil-continuous and 70 % is water-continuous, and both give a mixed
    // velocity of 5 + 1 = 6.
    struct Case {
        const char* watercut;
        const char* viscwater;
        const char *dengas, *denmixed, *viscwaterOut, *viscliq, *fricfact, *shear;
    } const cases[] = {
        {"30", "0", "42.225", "178.521", "0.548", "5.352", "0.0042", "13.475"},
        {"70", "0", "42.225", "191.854", "0.548", "2.298", "0.0039", "13.465"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.watercut);
        // Form1's Command1 opens Shearstress with Form1's pressure and temperature copied in.
        // Return writes the shear stress back into Form1.shear.
        std::string s =
            "Form1.pressure=5000\nForm1.temperature=50\nclick Form1.Command1\n"
            "Shearstress.molwt=20\nShearstress.compress=0.9\nShearstress.denwater=1000\nShearstress.denoil=800\n"
            "Shearstress.viscgas=0.01\nShearstress.viscoil=2\nShearstress.velgas=5\nShearstress.velliq=1\n"
            "Shearstress.pipeid=200\nShearstress.viscwater=";
        s += std::string(c.viscwater) + "\nShearstress.watercut=" + c.watercut +
             "\nclick Shearstress.Calculate\nclick Shearstress.Return\n";
        const auto r = runDriver(s);
        EXPECT_EQ(r.failures, 0) << r.errors;
        EXPECT_EQ(r["Shearstress.dengas"], c.dengas);
        EXPECT_EQ(r["Shearstress.denmixed"], c.denmixed);
        EXPECT_EQ(r["Shearstress.velmixed"], "6");
        EXPECT_EQ(r["Shearstress.viscwater"], c.viscwaterOut);
        EXPECT_EQ(r["Shearstress.viscliq"], c.viscliq);
        EXPECT_EQ(r["Shearstress.fricfact"], c.fricfact);
        EXPECT_EQ(r["Shearstress.shear"], c.shear);
        EXPECT_EQ(r["Shearstress.pressure"], "5000");
        EXPECT_EQ(r["Shearstress.temperature"], "50");
        EXPECT_EQ(r["Form1.shear"], c.shear);
    }
}

TEST(ShearDialog, InversionPointGivesMaximumRelativeViscosity)
{
    const auto r = runDriver(
        "Form1.pressure=5000\nForm1.temperature=50\nclick Form1.Command1\n"
        "Shearstress.molwt=20\nShearstress.compress=0.9\nShearstress.denwater=1000\nShearstress.denoil=800\n"
        "Shearstress.viscgas=0.01\nShearstress.viscoil=2\nShearstress.velgas=5\nShearstress.velliq=1\n"
        "Shearstress.pipeid=200\nShearstress.viscwater=0.6\nShearstress.watercut=50\nclick Shearstress.Calculate\n");
    // At a 50 % water cut the relative viscosity peaks at 7.06, so viscliq = 7.06 × 2 cP oil =
    // 14.12.
    EXPECT_EQ(r["Shearstress.viscliq"], "14.12");  // 7.06 x 2
}

TEST(ShearDialog, LiquidVelocityMustBePositive)
{
    // Zero, negative, empty and non-numeric velocities each raise exactly one message. The click
    // then stops with pipeid left unrounded and no shear shown.
    for (const char* v : {"0", "-1", "", "x"}) {
        SCOPED_TRACE(v);
        const auto r = runDriver(std::string("Form1.pressure=5000\nclick Form1.Command1\nShearstress.velliq=") + v +
                                 "\nShearstress.pipeid=200.12345\nclick Shearstress.Calculate\n");
        ASSERT_EQ(r.messages.size(), 1u);
        EXPECT_EQ(r.messages[0], "Liquid velocity must be > 0");
        EXPECT_EQ(r["Shearstress.pipeid"], "200.12345");
        EXPECT_EQ(r["Shearstress.shear"], "");
    }
}

TEST(ShearDialog, EnglishUnitsConvertAndComeBack)
{
    // 725.2 psig = 5000.04 kPag; 122 F = 50 C; lb/ft3 and ft/s from SI; the
    // pressure comes back rounded to whole psig.
    const auto r = runDriver(
        "click Form1.CEngUnit\nForm1.pressure=725.2\nForm1.temperature=122\nclick Form1.Command1\n"
        "Shearstress.molwt=20\nShearstress.compress=0.9\nShearstress.denwater=62.43\nShearstress.denoil=49.94\n"
        "Shearstress.viscgas=0.01\nShearstress.viscoil=2\nShearstress.velgas=16.4\nShearstress.velliq=3.28\n"
        "Shearstress.pipeid=7.874\nShearstress.watercut=30\nclick Shearstress.Calculate\n");
    EXPECT_EQ(r["Shearstress.Label17"], "psig");
    EXPECT_EQ(r["Shearstress.Label36"], "lb/ft\u00b3");
    // Pressure comes back as whole psig, 725. The mixed velocity is 16.4 + 3.28 = 19.68 ft/s.
    EXPECT_EQ(r["Shearstress.pressure"], "725");
    EXPECT_EQ(r["Shearstress.temperature"], "122");
    EXPECT_EQ(r["Shearstress.velmixed"], "19.68");
    EXPECT_EQ(r["Shearstress.dengas"], "2.636");  // 42.225 kg/m3 / 16.019
}

// Hydraulic diameter: 100 mm pipe, 10 mm liquid: x = 0.1, theta = 73.74 deg,
// A = (pi/4) D^2 F, P = pi D theta/360, 4A/P = 0.0254 m.
TEST(HydraulicDiameter, PartlyFilledPipe)
{
    // The English case sets the unit captions directly, so hydrodia takes its units from those
    // labels. In SI, 4A/P at a 0.1 depth ratio is 0.254 D, and the same ratio for a 100 in pipe
    // gives 25.4 in = 2.117 ft.
    struct Case {
        const char *depth, *pipe;
        bool english;
        const char* result;
    } const cases[] = {
        {"10", "100", false, "0.025"}, {"20", "100", false, "0.048"}, {"50", "100", false, "0.1"},
        {"70", "100", false, "0.1"},   {"10", "100", true, "2.117"},  {"10", "", false, "0"},
        {"0", "100", false, "0"},      {"-5", "100", false, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.depth) + "/" + c.pipe);
        shell::ScriptUi ui;
        auto p = makeCorrosionProgram(ui);
        p->start();
        shell::Form& h = p->form("hydrodia");
        if (c.english) {
            h.setText("Label4", "in");
            h.setText("Label5", "in");
            h.setText("Label7", "ft");
        }
        h.setText("liqdepth", c.depth);
        h.setText("pipeid", c.pipe);
        h.click("Command2");
        EXPECT_EQ(h.text("hdiameter"), c.result);
        // Command3 copies the result into Form3.hdiameter and hides hydrodia even though Form3
        // never opened it.
        h.click("Command3");
        EXPECT_EQ(p->form("Form3").text("hdiameter"), c.result);
        EXPECT_FALSE(h.visible());
    }
}

TEST(PipeSizeHandBack, WritesBothDialogs)
{
    shell::ScriptUi ui;
    auto p = makeCorrosionProgram(ui);
    p->start();
    // Shearstress's Command1 opens the pipe-size dialog in mm. ok rounds 154.0512 to 154.051 and
    // writes it into both Shearstress and hydrodia, then hides Diameter and hydrodia.
    p->form("Form1").click("Command1");
    p->form("Shearstress").click("Command1");
    shell::Form& d = p->form("Diameter");
    EXPECT_TRUE(d.visible());
    EXPECT_EQ(d.text("Label8"), "mm");
    d.setText("pipeId", "154.0512");
    d.click("ok");
    EXPECT_EQ(p->form("Shearstress").text("pipeid"), "154.051");
    EXPECT_EQ(p->form("hydrodia").text("pipeid"), "154.051");
    EXPECT_FALSE(p->form("hydrodia").visible());
    EXPECT_FALSE(d.visible());
    // English: the pipe-size dialog works in inches.
    p->form("Form1").click("CEngUnit");
    p->form("Form1").click("Command1");
    p->form("Shearstress").click("Command1");
    EXPECT_EQ(d.text("Label8"), "in");
    EXPECT_EQ(d.text("Label9"), "in");
}
