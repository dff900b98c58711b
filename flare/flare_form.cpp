/*
 * Lays out and runs the Calbrek flare-stack form. spec places the approach list, the INPUT DETAILS
 * and RESULTS frames, the procedure text and the menus, and the constructor binds each menu item
 * and button to a method. calculate reads the unit system from the caption of Label19 and the
 * approach from Label31. It rewrites the input boxes in place into SI, fills the result boxes step
 * by step from those boxes, then calls roundResults and inputsBack to show everything in the units
 * of the captions again. The boxes are the only working state, so each step reads what an earlier
 * step wrote, and the order of steps matters.
 */
#include "flare/flare_form.h"

#include <functional>
#include <utility>

#include "correlations/flare_gas.h"
#include "shell/core/numtext.h"
#include "shell/core/program.h"
#include "shell/core/units.h"

namespace flare {

using namespace shell;
namespace uf = UnitFactors;

namespace {

// Background of the two flame-centre boxes, the only inputs that calculate may overwrite with a
// computed value.
constexpr Rgb kFlameCentre{255, 192, 128};
constexpr const char* kKwM2 = "kW/m\u00b2";
constexpr const char* kBtuFt2 = "Btu/h/ft\u00b2";

// English factors of the flare form.
constexpr double kBtuLbPerMjKg = 429.93;    // heating value
// Each English factor is used both ways: calculate divides by it and inputsBack multiplies, so
// 20636.6 Btu/lb becomes 48 MJ/kg and then 20636.6 again; the radiation factor works the same way
// between Btu/h/ft² and kW/m².
constexpr double kBtuHFt2PerKwM2 = 317;     // radiation
// Used only in step 4 of calculate, after every input has been turned into SI.
constexpr double kDiameterConstant = 3.23e-05;  // stack diameter at a design Mach number, SI

}  // namespace

// Built anew on each call and handed to the Form base by the constructor.
FormSpec FlareForm::spec()
{
    FormSpec s;
    s.name = "Form1";
    s.caption = kTitle;
    s.kind = WindowKind::Child;
    s.width = 10230;
    s.height = 9720;

    // One numeric input row of Frame1 (rows every 240 twips from 1320).
    auto inDesc = [](std::string name, std::string caption, int top) {
        return label(std::move(name), std::move(caption), 240, top, 2355, 255).in("Frame1");
    };
    auto inUnit = [](std::string name, std::string caption, int top) {
        return label(std::move(name), std::move(caption), 2640, top, 915, 255).in("Frame1");
    };
    auto inBox = [](std::string name, std::string text, int top) {
        return textBox(std::move(name), std::move(text), 3600, top, 855, 285).in("Frame1");
    };
    // Result rows use the same three columns as input rows (240 for the description, 2640 for the
    // unit, 3600 for the box), only inside Frame2 instead of Frame1.
    auto resDesc = [](std::string name, std::string caption, int top) {
        return label(std::move(name), std::move(caption), 240, top, 2355, 255).in("Frame2");
    };
    auto resUnit = [](std::string name, std::string caption, int top) {
        return label(std::move(name), std::move(caption), 2640, top, 915, 255).in("Frame2");
    };
    auto resBox = [](std::string name, std::string text, int top) {
        // resultBox takes no text, so a starting text such as the N/A of concpara and thrust is
        // set afterwards.
        auto c = resultBox(std::move(name), 3600, top, 855, 285).in("Frame2");
        c.text = std::move(text);
        return c;
    };
    // row(15), the last input, stands at 4920 inside the 5415-high Frame1; resRow(8), the stack
    // height, stands at 2280 inside the 2775-high Frame2.
    auto row = [](int i) { return 1320 + 240 * i; };
    auto resRow = [](int i) { return 360 + 240 * i; };

    // Table order is the tab order: Calculate stands between the radiation
    // factor and the flame centres, Clear after them.
    s.controls = {
        label("Label1", "CALBREK", 1680, 240, 3855, 255).boldFont().centered(),
        label("Label30", "Approach", 5640, 480, 855, 255),
        comboBox("Combo1", kSimple, 6720, 480, 1695, 315),
        label("Label31", kSimple, 8520, 480, 1695, 255),
        // The picture stands at its own size; the control spans the free
        // area left of the frames.
        image("Image1", "Stack.gif", 240, 720, 5040, 6240),

        frame("Frame1", "INPUT DETAILS", 5400, 960, 4695, 5415),
        label("Label28", "Stack Tag number", 240, 240, 1515, 255).in("Frame1"),
        textBox("tag1", "", 1800, 240, 2655, 285).in("Frame1"),
        label("Label29", "Stack description", 240, 480, 1515, 255).in("Frame1"),
        textBox("description", "", 1800, 480, 2655, 285).in("Frame1"),
        label("Label2", "DESCRIPTION", 240, 960, 1500, 255).boldFont().in("Frame1"),
        label("Label3", "UNIT", 2640, 960, 735, 255).boldFont().in("Frame1"),
        label("Label4", "VALUE", 3480, 960, 855, 255).boldFont().in("Frame1"),
        inDesc("Label5", "Flow rate", row(0)),
        inUnit("Label19", "kg/h", row(0)),
        inBox("massflow", "", row(0)),
        inDesc("Label6", "Flowing temperature", row(1)),
        inUnit("Label20", "C", row(1)),
        inBox("temp", "", row(1)),
        inDesc("Label49", "Ambient temperature", row(2)),
        inUnit("Label50", "C", row(2)),
        inBox("ambtemp", "N/A", row(2)),
        inDesc("Label7", "Molecular weight", row(3)),
        inBox("molwt", "", row(3)),
        inDesc("Label8", "Compressibility factor", row(4)),
        inBox("compress", "", row(4)),
        inDesc("Label9", "Ratio of specific heats", row(5)),
        inBox("spheatratio", "", row(5)),
        inDesc("Label10", "Flare tip pressure", row(6)),
        inUnit("Label21", "kPaa", row(6)),
        inBox("tippress", "", row(6)),
        inDesc("Label11", "Maximum allowable radiation", row(7)),
        inUnit("Label22", kKwM2, row(7)),
        inBox("radiation", "", row(7)),
        inDesc("Label12", "Horizontal distance, R", row(8)),
        inUnit("Label23", "m", row(8)),
        inBox("hordist", "", row(8)),
        inDesc("Label13", "Design wind velocity", row(9)),
        inUnit("Label24", "m/s", row(9)),
        inBox("windvel", "", row(9)),
        inDesc("Label32", "Lower explosive limit, CL", row(10)),
        inUnit("Label33", "mole frac", row(10)),
        inBox("lowexplosive", "N/A", row(10)),
        inDesc("Label14", "Design Mach number", row(11)),
        inBox("mach", "", row(11)),
        inDesc("Label15", "Heating value", row(12)),
        inUnit("Label25", "MJ/kg", row(12)),
        inBox("heatvalue", "", row(12)),
        inDesc("Label16", "Radiation factor", row(13)),
        inBox("radfact", "", row(13)),
        button("Calculate", "Calculate", 6480, 0, 975, 375),
        inDesc("Label17", "Vertical flame centre, yc", row(14)),
        inUnit("Label26", "m", row(14)),
        inBox("flamecenver", "0", row(14)).bg(kFlameCentre),
        inDesc("Label18", "Horizontal flame centre, xc", row(15)),
        inUnit("Label27", "m", row(15)),
        inBox("flamecenhor", "0", row(15)).bg(kFlameCentre),
        button("Clear", "Clear", 7560, 0, 975, 375),

        frame("Frame2", "RESULTS", 5400, 6480, 4695, 2775),
        resDesc("Label34", "Heat release", resRow(0)),
        resUnit("Label43", "W", resRow(0)),
        resBox("heatrelease", "", resRow(0)),
        resDesc("Label35", "Flame length, L", resRow(1)),
        resUnit("Label44", "m", resRow(1)),
        resBox("flamelength", "", resRow(1)),
        resDesc("Label36", "Flare stack diameter, d", resRow(2)),
        resUnit("Label45", "m", resRow(2)),
        resBox("stackdia", "", resRow(2)),
        resDesc("Label37", "Flare tip exit velocity", resRow(3)),
        resUnit("Label46", "m/s", resRow(3)),
        resBox("tipvelocity", "", resRow(3)),
        resDesc("Label38", "Flame distortion factor, U", resRow(4)),
        resBox("distortion", "", resRow(4)),
        resDesc("Label39", "Concentration parameter, CL'", resRow(5)),
        resBox("concpara", "N/A", resRow(5)),
        resDesc("Label40", "Thrust parameter, djR", resRow(6)),
        resBox("thrust", "N/A", resRow(6)),
        resDesc("Label41", "Minimum distance, D", resRow(7)),
        resUnit("Label47", "m", resRow(7)),
        resBox("mindist", "", resRow(7)),
        resDesc("Label42", "Flare stack height, H", resRow(8)),
        resUnit("Label48", "m", resRow(8)),
        resBox("stackheight", "", resRow(8)),

        label("Label51", "PROCEDURE", 240, 7080, 4932, 255).boldFont(),
        label("Label52", "1.  Enter project details through Project Details menu", 240, 7320, 4932, 255),
        label("Label53", "2.  Select proper unit (default unit is SI) and proper Approach", 240, 7560, 4932, 255),
        label("Label54",
              "3.  Enter values (frame INPUT DETAILS) except the values of yc and xc.  Default values of yc and xc "
              "are zero and are used to estimate yc and xc.  Use Tab key for data entry",
              240, 7800, 4932, 600),
        label("Label55",
              "4.  Calculate and check back the calculated values of yc and xc from the available graphs.  Enter "
              "new values of yc and xc (if required)",
              240, 8400, 4932, 480),
        label("Label56",
              "5.  The values of yc and xc will not be calculated if any value is entered.  Values of yc and xc "
              "will only be calculated if values are entered as zero.",
              240, 8880, 4932, 615),
    };
    // The common calculation menus come first, then the Project Details and Help menus of this
    // form.
    append(s.controls, calcMenus());
    append(s.controls, {
                           menu("CDetails", "Project Details"),
                           menuItem("CDetails", "CProject", "Project", "Ctrl+D"),
                           menu("CHelp1", "Help"),
                           menuItem("CHelp1", "CHelp", "Help", "Ctrl+H"),
                       });
    // The result boxes are tab stops too, after Clear, in the order of the RESULTS frame.
    s.tabOrder = {
        "Combo1", "tag1", "description", "massflow", "temp", "ambtemp", "molwt", "compress", "spheatratio",
        "tippress", "radiation", "hordist", "windvel", "lowexplosive", "mach", "heatvalue", "radfact",
        "Calculate", "flamecenver", "flamecenhor", "Clear",
        "heatrelease", "flamelength", "stackdia", "tipvelocity", "distortion", "concpara", "thrust", "mindist",
        "stackheight",
    };
    return s;
}

const DataFileLayout& FlareForm::layout()
{
    // The 18 boxes read and written by Open and Save: every input, the two flame centres included.
    // No result box and neither Combo1 nor Label31 is in the list.
    static const DataFileLayout l{"flr",
                                  {"tag1", "description", "massflow", "temp", "ambtemp", "molwt", "compress",
                                   "spheatratio", "tippress", "radiation", "hordist", "windvel", "lowexplosive",
                                   "mach", "heatvalue", "radfact", "flamecenver", "flamecenhor"},
                                  true,
                                  {}};
    return l;
}

const std::vector<UnitCaption>& FlareForm::unitCaptions()
{
    // Each entry gives a label with its SI and its English caption. Label19 must keep kg/h as its
    // SI caption, because calculate tells the unit system from that exact text. Boxes with no
    // unit, such as molwt or mach, have no entry.
    static const std::vector<UnitCaption> t = {
        {"Label19", "kg/h", "lb/h"},   {"Label20", "C", "F"},      {"Label21", "kPaa", "psia"},
        {"Label22", kKwM2, kBtuFt2},   {"Label23", "m", "ft"},     {"Label24", "m/s", "ft/s"},
        {"Label25", "MJ/kg", "Btu/lb"}, {"Label26", "m", "ft"},    {"Label27", "m", "ft"},
        {"Label43", "W", "Btu/h"},     {"Label44", "m", "ft"},     {"Label45", "m", "ft"},
        {"Label46", "m/s", "ft/s"},    {"Label47", "m", "ft"},     {"Label48", "m", "ft"},
        {"Label50", "C", "F"},
    };
    return t;
}

FlareForm::FlareForm(Program& program) : Form(program, spec())
{
    // Until an approach is picked from the list, Label31 holds kSimple from the spec, and
    // calculate treats that as the simple approach.
    onLoad([this] {
        // The picture comes from the image control's file; then the list.
        addItem("Combo1", kSimple);
        addItem("Combo1", kBandS);
    });
    // Picking an approach changes only captions and boxes; nothing is recalculated until
    // Calculate.
    onClick("Combo1", [this] { chooseApproach(); });
    onClick("CSIUnit", [this] { applyUnitSystem(*this, unitCaptions(), true); });
    onClick("CEngUnit", [this] { applyUnitSystem(*this, unitCaptions(), false); });
    onClick("Clear", [this] { clear(); });
    onClick("Calculate", [this] { calculate(); });
    onClick("CExit", [this] { returnToMain(*this); });
    onClick("CProject", [this] { this->program().show("Project"); });
    onClick("CHelp", [this] { this->program().show("Help"); });
    onClick("COpen", [this] { openDataFile(*this, layout()); });
    onClick("CSave", [this] { saveDataFile(*this, layout()); });
    onClick("CPrint", [this] { print(); });
}

void FlareForm::chooseApproach()
{
    // Label31 mirrors the choice, because calculate and the printed report read the label, not the
    // list.
    setText("Label31", text("Combo1"));
    const std::string& approach = text("Label31");
    // The simple approach locks the lower explosive limit and ambient temperature and marks them
    // N/A, along with the B and S results. It clears the flame length and distortion boxes that it
    // will fill. B and S does the reverse. A text matching neither leaves every box as it was.
    if (approach == kSimple) {
        setLocked("lowexplosive", true);
        setText("lowexplosive", "N/A");
        setText("concpara", "N/A");
        setText("thrust", "N/A");
        setText("flamelength", "");
        setLocked("ambtemp", true);
        setText("ambtemp", "N/A");
        setText("distortion", "");
    } else if (approach == kBandS) {
        setLocked("lowexplosive", false);
        setText("lowexplosive", "");
        setText("concpara", "");
        setText("thrust", "");
        setText("flamelength", "N/A");
        setLocked("ambtemp", false);
        setText("ambtemp", "");
        setText("distortion", "N/A");
    }
}

void FlareForm::clear()
{
    // Every input is emptied, ambtemp and lowexplosive included whatever the approach, while
    // Combo1, Label31 and the result boxes keep their text.
    for (const char* box : {"tag1", "description", "massflow", "temp", "ambtemp", "molwt", "compress", "spheatratio",
                            "tippress", "radiation", "hordist", "windvel", "lowexplosive", "mach", "heatvalue",
                            "radfact"})
        setText(box, "");
    // Back to 0, so the next Calculate computes both flame centres again.
    setText("flamecenver", "0");
    setText("flamecenhor", "0");
}

void FlareForm::calculate()
{
    // Rewrites a box with a function of its own value; a box that is no
    // number keeps its text.
    auto rewrite = [this](const char* box, const std::function<Num(Num)>& f) { setFull(box, f(num(box))); };
    // The unit test compares Label19 with kg/h exactly, so any other caption, not only lb/h, takes
    // the English branches here and in roundResults and inputsBack.
    const Num kelvin(uf::KelvinOffset);
    const Num ft(uf::MPerFt);
    const Num pi(uf::Pi4);

    // 1. Unit system from the flow-rate caption.
    const bool si = text("Label19") == "kg/h";

    // 2. Inputs to SI in place (temperatures to K).
    if (si) {
        // Multiplying by 1 still sends each SI box through num and setFull, so both branches
        // rewrite the same set of boxes.
        auto same = [](Num x) { return x * Num(1); };
        auto toK = [kelvin](Num x) { return x + kelvin; };
        rewrite("massflow", same);
        rewrite("heatvalue", same);
        rewrite("temp", toK);
        rewrite("ambtemp", toK);
        rewrite("tippress", same);
        rewrite("windvel", same);
        rewrite("radiation", same);
        rewrite("hordist", same);
        rewrite("flamecenver", same);
        rewrite("flamecenhor", same);
    } else {
        // For example, 212 F gives (212 - 32) / 1.8 = 100, plus the Kelvin offset.
        auto fToK = [kelvin](Num x) { return (x - Num(32)) / Num(1.8) + kelvin; };
        auto feet = [ft](Num x) { return x * ft; };
        rewrite("massflow", [](Num x) { return x * Num(uf::KgPerLb); });
        rewrite("heatvalue", [](Num x) { return x / Num(kBtuLbPerMjKg); });
        rewrite("temp", fToK);
        rewrite("ambtemp", fToK);
        rewrite("tippress", [](Num x) { return x * Num(uf::KpaPerPsi); });
        rewrite("windvel", feet);
        rewrite("radiation", [](Num x) { return x / Num(kBtuHFt2PerKwM2); });
        rewrite("hordist", feet);
        // The flame centres are converted here but not in inputsBack; roundResults turns them back
        // into feet along with the other lengths.
        rewrite("flamecenver", feet);
        rewrite("flamecenhor", feet);
    }

    // 3. Approach from its caption; anything but the simple one is B and S.
    const bool simple = text("Label31") == kSimple;

    // 4. Stack diameter for the design Mach number, m.
    {
        // s = sqrt(T·Z / k / MW) with T in K, and d = sqrt(s · W · 3.23e-05 / P / Mach) with W in
        // kg/h and P in kPaa, so a higher design Mach number gives a narrower stack.
        const Num s = pow(num("temp") * num("compress") / num("spheatratio") / num("molwt"), Num(0.5));
        setFull("stackdia", pow(s * num("massflow") * Num(kDiameterConstant) / num("tippress") / num("mach"), Num(0.5)));
    }
    // 5. Heat release, W (HV in MJ/kg, W in kg/h).
    setFull("heatrelease", num("heatvalue") * (num("massflow") * Num(1000)) / Num(3.6));
    // 6. Flame length, m.
    if (simple) setFull("flamelength", exp(Num(0.4562) * log(num("heatrelease")) - Num(5.3603)));
    // 7. Tip exit velocity from the actual volume flow, m/s.
    {
        // qv comes from correlations::molarVolumeFlow of mass flow, temperature, molecular weight
        // and tip pressure. The velocity is 4·qv / (pi · d²), using the diameter written in step
        // 4, so that step must run first.
        const Num qv = correlations::molarVolumeFlow(num("massflow"), num("temp"), num("molwt"), num("tippress"));
        setFull("tipvelocity", Num(4) * qv / pi / pow(num("stackdia"), Num(2)));
    }

    // Only the simple approach fills the distortion factor and uses the flame length, which step 6
    // also writes only in this case.
    if (simple) {
        // 8.1 Flame distortion by wind.
        setFull("distortion", num("windvel") / num("tipvelocity"));
        // The fits keep their working values at 0 when they cannot be
        // evaluated (no wind, no flame length): the flame centre is then 0.
        Num u, flame;
        set(u, num("distortion"));
        set(flame, num("flamelength"));
        // 8.2 Vertical flame centre.
        if (when(num("flamecenver") == Num(0))) {
            // Runs only while the box holds 0; any other value, typed or left by an earlier run,
            // is kept as yc.
            Num fy, yc;
            set(fy, Num(0.0178) / u + (Num(0.1267) / pow(u, Num(0.5)) - Num(0.0392)) - Num(0.003) / pow(u, Num(1.5)));
            set(yc, flame * fy / Num(2));
            setFull("flamecenver", yc);
        }
        // 8.3 Horizontal flame centre.
        if (when(num("flamecenhor") == Num(0))) {
            // fx is the reciprocal of the whole bracket, and xc is half of the flame length times
            // fx, as yc is above.
            Num fx, xc;
            set(fx, pow(Num(0.0038) / pow(u, Num(1.5)) + (Num(0.1067) / pow(u, Num(0.5)) + Num(0.9402) - Num(0.0165) / u),
                        Num(-1)));
            set(xc, flame * fx / Num(2));
            setFull("flamecenhor", xc);
        }
    } else {
        // 9. Concentration and thrust parameters.
        const Num uj = num("tipvelocity");
        const Num uw = num("windvel");
        const Num d = num("stackdia");
        const Num mw = num("molwt");
        // CL' = MW / 29 · uj / uw · CL and djR = sqrt(MW · Ta / Tj) · uj / uw · d, with both
        // temperatures already in K from step 2.
        setFull("concpara", mw / Num(29) * (uj / uw * num("lowexplosive")));
        setFull("thrust", pow(mw * num("ambtemp") / num("temp"), Num(0.5)) * (uj / uw * d));

        // 10. Flame centre from the fits in t (m) and ln CL'.
        const Num t = num("thrust");
        // c is ln CL' and lnT is ln djR. The vertical fit is chosen by t: 400 and above, 10 up to
        // 400, or below 10. For t = 100 the middle branch gives exp(a·c² − 0.42·c + 0.9731·ln 100
        // − 1.1158).
        const Num c = log(num("concpara"));
        const Num lnT = log(t);
        if (when(num("flamecenver") == Num(0))) {
            if (when(t >= Num(400))) {
                const Num a = Num(-2e-07) * pow(t, Num(2)) + Num(6e-05) * t - Num(0.4304);
                const Num b = Num(3e-07) * pow(t, Num(2)) + Num(0.0013) * t + Num(4.2069);
                setFull("flamecenver", exp(a * c + b));
            } else if (when(t >= Num(10))) {
                const Num a = Num(6e-08) * pow(t, Num(2)) - Num(5e-05) * t - Num(0.0119);
                const Num b = Num(0.9731) * lnT - Num(1.1158);
                setFull("flamecenver", exp(a * pow(c, Num(2)) - Num(0.42) * c + b));
            } else {
                const Num b = Num(0.9504) * lnT - Num(0.9679);
                setFull("flamecenver", exp(Num(-0.3) * c + b));
            }
        }
        // The horizontal fit has only two ranges, split at t = 10; a, b and e are chosen first,
        // and the single exp below uses them.
        if (when(num("flamecenhor") == Num(0))) {
            Num a, b, e;
            if (when(t >= Num(10))) {
                a = Num(-0.0382) * lnT + Num(0.0368);
                b = Num(0.0522) * pow(lnT, Num(2)) - Num(0.4859) * lnT - Num(0.5487);
                e = lnT - Num(2.4125);
            } else {
                a = Num(0.0133) * lnT - Num(0.0887);
                b = Num(0.1106) * lnT - Num(1.6518);
                e = Num(1.2209) * lnT - Num(2.7643);
            }
            setFull("flamecenhor", exp(a * pow(c, Num(2)) + b * c + e));
        }
    }

    // 11. Minimum distance from the flame centre, m (heat release in kW).
    {
        // qk is the heat release of step 5 in kW. For example, HV 48 MJ/kg and W 50000 kg/h give
        // 48 · 50000 / 3.6 ≈ 666667 kW, against 6.67e8 W in heatrelease.
        const Num qk = num("heatvalue") * num("massflow") / Num(3.6);
        // D = sqrt(F · Q / (4 · pi · K)), with Q in kW and K the allowable radiation in kW/m².
        setFull("mindist", pow(qk * num("radfact") / (Num(4) * pi * num("radiation")), Num(0.5)));
    }

    // 12. The point must lie within the minimum distance of the flame centre.
    const Num reach = num("hordist") - num("flamecenhor");
    // reach is R less xc: R = 60 m and xc = 10 m give 50 m. When D is below reach there is no
    // stack height, so D = 40 shows the message. The early return still runs the last two steps,
    // so the boxes are not left in SI.
    if (when(num("mindist") - reach < Num(0))) {
        message("Horizontal distance is too high\nReduce horizontal distance");
        // The results so far are shown rounded and in the units of their
        // captions; the stack height keeps what it showed.
        roundResults(si, false);
        inputsBack(si);
        return;
    }

    // 13. Stack height below the flame centre.
    {
        const Num dist = num("mindist");
        // H = sqrt(D² − reach²) − yc. With D = 100 and reach = 50, sqrt(7500) ≈ 86.6, less yc.
        const Num rise = pow(pow(dist, Num(2)) - pow(reach, Num(2)), Num(0.5));
        setFull("stackheight", rise - num("flamecenver"));
    }

    // 14. Results rounded (and converted in English units).
    roundResults(si, true);
    // 15. Inputs back to the units of their captions.
    inputsBack(si);
}

// Results are still in SI when this runs, so it must come before any other rewrite of them; the
// flame centres count among them and are converted back here.
void FlareForm::roundResults(bool si, bool withStackHeight)
{
    struct Result {
        const char* box;
        const char* pattern;
        double factor;  // English: x factor; -1: metres to feet; 0: no conversion
    };
    const Result results[] = {
        {"stackdia", "0.000", -1},  {"flamelength", "0.0", -1}, {"heatrelease", "0", uf::BtuHPerW},
        {"tipvelocity", "0.00", -1}, {"distortion", "0.000", 0}, {"flamecenver", "0.000", -1},
        {"flamecenhor", "0.000", -1}, {"concpara", "0.000", 0},  {"thrust", "0.00", -1},
        {"mindist", "0.0", -1},      {"stackheight", "0.0", -1},
    };
    for (const auto& r : results) {
        if (!withStackHeight && std::string_view(r.box) == "stackheight") continue;
        // In SI, and for distortion and concpara in either system, only the text is reformatted,
        // with no unit conversion.
        if (si || r.factor == 0) {
            setText(r.box, formatResultText(text(r.box), r.pattern));
        } else if (r.factor < 0) {
            // Lengths and velocities: metres to feet.
            show(r.box, num(r.box) / Num(uf::MPerFt), r.pattern);
        } else {
            // Heat release is the only positive factor: W times uf::BtuHPerW.
            show(r.box, num(r.box) * Num(r.factor), r.pattern);
        }
    }
}

// Undoes step 2 of calculate for the eight converted inputs. The flame centres are left to
// roundResults, so adding them here would convert them twice.
void FlareForm::inputsBack(bool si)
{
    auto rewrite = [this](const char* box, const std::function<Num(Num)>& f) { setFull(box, f(num(box))); };
    const Num kelvin(uf::KelvinOffset);
    if (si) {
        auto same = [](Num x) { return x * Num(1); };
        auto toC = [kelvin](Num x) { return x - kelvin; };
        rewrite("massflow", same);
        rewrite("heatvalue", same);
        rewrite("temp", toC);
        rewrite("ambtemp", toC);
        rewrite("tippress", same);
        rewrite("windvel", same);
        rewrite("radiation", same);
        rewrite("hordist", same);
    } else {
        // For example, 100 above the Kelvin offset gives 100 · 1.8 + 32 = 212 F.
        auto kToF = [kelvin](Num x) { return (x - kelvin) * Num(1.8) + Num(32); };
        auto feet = [](Num x) { return x / Num(uf::MPerFt); };
        rewrite("massflow", [](Num x) { return x / Num(uf::KgPerLb); });
        rewrite("heatvalue", [](Num x) { return x * Num(kBtuLbPerMjKg); });
        rewrite("temp", kToF);
        rewrite("ambtemp", kToF);
        rewrite("tippress", [](Num x) { return x / Num(uf::KpaPerPsi); });
        rewrite("windvel", feet);
        rewrite("radiation", [](Num x) { return x * Num(kBtuHFt2PerKwM2); });
        rewrite("hordist", feet);
    }
}

void FlareForm::print()
{
    // This form supplies only the title line and, through reportRows, the rows of the report.
    printReport(*this, ReportStyle{}, titleLine(30, "                 CALBREK      "), [this](Sheet& s) { reportRows(s); });
}

void FlareForm::reportRows(Sheet& s)
{
    // Description at column 15, unit caption at 60, value at 85.
    const ReportRows row(s, *this);
    // Lines stand 250 apart. The first three are written directly because tag and description have
    // no unit, and their text goes in the unit column at 60.
    s.at(0, 1000).tab(15).text("DESCRIPTION").tab(60).text("UNIT").tab(85).text("VALUE");
    s.newLine();
    s.at(0, 1250).tab(15).text("Stack Tag number").tab(60).text(text("tag1"));
    s.newLine();
    s.at(0, 1500).tab(15).text("Stack description").tab(60).text(text("description"));
    s.newLine();
    // Each row takes a y, a description, the unit label or nullptr for none, and the control whose
    // text is printed, so values appear in the units the form shows.
    row(1750, "Flow rate", "Label19", "massflow");
    row(2000, "Flowing temperature", "Label20", "temp");
    row(2250, "Ambient temperature", "Label50", "ambtemp");
    row(2500, "Gas molecular weight", nullptr, "molwt");
    row(2750, "Gas compressibility factor", nullptr, "compress");
    row(3000, "Ratio of specific heats", nullptr, "spheatratio");
    row(3250, "Flare tip pressure", "Label21", "tippress");
    row(3500, "Maximum allowable radiation", "Label22", "radiation");
    row(3750, "Horizontal distance, R", "Label23", "hordist");
    row(4000, "Design wind velocity", "Label24", "windvel");
    row(4250, "Lower explosive limit, CL", "Label33", "lowexplosive");
    row(4500, "Design Mach number", nullptr, "mach");
    row(4750, "Heating value", "Label25", "heatvalue");
    row(5000, "Radiation factor, F", nullptr, "radfact");
    row(5250, "Vertical flame centre, yc", "Label26", "flamecenver");
    row(5500, "Horizontal flame centre, xc", "Label27", "flamecenhor");

    s.at(0, 9000).tab(60).text("R E S U L T S");
    s.newLine();
    // The approach is printed from Label31, the same caption calculate reads.
    row(9250, "Approach", nullptr, "Label31");
    row(9500, "Heat release", "Label43", "heatrelease");
    row(9750, "Flame length", "Label44", "flamelength");
    row(10000, "Flare stack diameter", "Label45", "stackdia");
    row(10250, "Flare tip velocity", "Label46", "tipvelocity");
    row(10500, "Flame distortion, U", nullptr, "distortion");
    row(10750, "Concentration parameter", nullptr, "concpara");
    row(11000, "Thrust parameter", nullptr, "thrust");
    row(11250, "Minimum distance, D", "Label47", "mindist");
    row(11500, "Minimum stack height", "Label48", "stackheight");
}

std::unique_ptr<Form> makeFlareForm(Program& program) { return std::make_unique<FlareForm>(program); }

}  // namespace flare
