// Form1: the Joule-Thomson let-down of one pure gas. Gas list and property
// boxes, the pressure column that follows the two pressure inputs, the
// calculation with the Peng-Robinson equation of state and the Lee-Kesler
// simple-fluid heat-capacity departure, and the printed profile.
#include <optional>

#include "correlations/peng_robinson.h"
#include "joule_thomson/forms.h"
#include "shell/core/numtext.h"
#include "shell/core/units.h"

namespace joule_thomson {

using shell::Num;
using shell::set;
using shell::when;

// Row i of the result grid, i from 0 to 49; controlTable, keyboardOrder and the handlers must all
// build the same names.
std::string pressName(int i) { return "Press(" + std::to_string(i) + ")"; }
std::string tempName(int i) { return "Temp(" + std::to_string(i) + ")"; }

namespace {

constexpr shell::Rgb kRed{255, 0, 0};
constexpr shell::Rgb kWhite{255, 255, 255};

// Left edges of the result grid's five blocks: pressure boxes, temperature
// boxes and the rule on the block's right.
struct Block {
    const char* pressLabel;
    const char* tempLabel;
    int pressHeading, tempHeading, pressLeft, tempLeft, rule;
};
// Block k holds rows 10k to 10k+9, so block 2 shows rows 20 to 29; the headings and boxes of each
// block start at the x values given here.
constexpr std::array<Block, 5> kBlocks = {{
    {"Label18", "Label19", 480, 1440, 480, 1560, 2640},
    {"Label21", "Label22", 2760, 3720, 2760, 3840, 4800},
    {"Label23", "Label24", 5040, 6120, 5040, 6240, 7200},
    {"Label25", "Label26", 7440, 8400, 7440, 8520, 9480},
    {"Label27", "Label28", 9600, 10560, 9600, 10680, 11640},
}};

std::vector<shell::ControlSpec> controlTable()
{
    using namespace shell;
    std::vector<ControlSpec> c = {
        menu("CFile", "File"),
        menuItem("CFile", "CPrint", "Print", "Ctrl+P"),
        menu("CDetails", "Project Details"),
        menuItem("CDetails", "CProject", "Project"),
        menu("CHelp1", "Help"),
        menuItem("CHelp1", "CHelp", "Help"),
        label("Label1", "JOULE THOMSON TEMPERATURE CALCULATION OF PURE SINGLE COMPONENT USING PR EQUATION OF STATE",
              1920, 240, 9015, 255)
            .fg(kRed),
        frame("Frame1", "INPUT FRAME", 240, 720, 12855, 1815).fg(kRed).bg(kWhite),
        comboBox("Combo1", "Methane", 240, 360, 1695, 315).in("Frame1"),
        textBox("Inpress", "", 2400, 840, 855, 285).in("Frame1"),
        textBox("Intemp", "", 2400, 1080, 855, 285).in("Frame1"),
        textBox("Outpress", "0", 2400, 1320, 855, 285).in("Frame1").bg(LightOrange),
        button("Command1", "CALCULATE", 11760, 120, 1215, 375),
        label("Label2", "Methane", 2040, 360, 1455, 255).in("Frame1"),
    };
    // The eight gas-property boxes under their centred headings.
    struct Property {
        const char* heading;
        int hl, ht, hw, hh;
        const char* text;
        const char* box;
        int boxLeft;
        const char* start;
    };
    // The starting texts show before any pick in Combo1; pickComponent overwrites all eight boxes
    // from componentTable.
    const Property props[] = {
        {"Label3", 3720, 360, 1335, 495, "Critical Pressure (kPaa)", "Critpress", 3960, "4640.7"},
        {"Label4", 5160, 360, 1335, 495, "Critical Temperature (K)", "Crittemp", 5280, "190.7"},
        {"Label5", 6600, 360, 975, 495, "Molecular Weight", "Molwt", 6600, "16.04"},
        {"Label6", 7680, 360, 975, 495, "Acentric Factor", "Acenfact", 7800, "0.0115"},
        {"Label8", 8880, 600, 855, 255, "Const A", "Consta", 8880, "1.702"},
        {"Label9", 9840, 600, 855, 255, "Const B", "Constb", 9840, "0.00908"},
        {"Label10", 10800, 600, 855, 255, "Const C", "Constc", 10800, "-0.00000216"},
        {"Label11", 11760, 600, 855, 255, "Const D", "Constd", 11760, "0"},
    };
    c.push_back(label("Label7", "Constants for Specific Heat Calculation", 9120, 360, 3135, 255).in("Frame1").centered());
    for (const auto& p : props)
        c.push_back(label(p.heading, p.text, p.hl, p.ht, p.hw, p.hh).in("Frame1").centered());
    for (const auto& p : props) {
        auto box = resultBox(p.box, p.boxLeft, 960, 855, 285).in("Frame1");
        box.text = p.start;
        c.push_back(box);
    }
    c.push_back(label("Label12", "Inlet pressure", 240, 840, 1095, 255).in("Frame1"));
    c.push_back(label("Label13", "Inlet temperature", 240, 1080, 1335, 255).in("Frame1"));
    c.push_back(label("Label14", "Outlet pressure", 240, 1320, 1215, 255).in("Frame1"));
    c.push_back(label("Label15", "kPag", 1680, 840, 615, 255).in("Frame1"));
    c.push_back(label("Label16", "\u00B0C", 1680, 1080, 615, 255).in("Frame1"));
    c.push_back(label("Label17", "kPag", 1680, 1320, 615, 255).in("Frame1"));

    c.push_back(frame("Frame2", "RESULT FRAME", 240, 2640, 12855, 4695).fg(kRed).bg(kWhite));
    c.push_back(label("Label20", "OUTLET TEMPERATURE AS A FUNCTION OF OUTLET PRESSURE", 2640, 240, 6015, 255)
                    .in("Frame2")
                    .boldFont()
                    .fg(kRed));
    for (int k = 0; k < 5; ++k) {
        const Block& b = kBlocks[static_cast<size_t>(k)];
        c.push_back(label(b.pressLabel, "Pressure (kPaa)", b.pressHeading, 600, 855, 495).in("Frame2").centered());
        c.push_back(label(b.tempLabel, "Temperature (\u00B0C)", b.tempHeading, 600, 975, 495).in("Frame2").centered());
    }
    // Each block's ten pressure boxes, then its ten temperature boxes; a box
    // 285 high every 240 twips, so neighbours overlap by 45.
    for (int k = 0; k < 5; ++k) {
        const Block& b = kBlocks[static_cast<size_t>(k)];
        for (int j = 0; j < 10; ++j)
            c.push_back(resultBox(pressName(10 * k + j), b.pressLeft, 1200 + 240 * j, 855, 285).in("Frame2"));
        for (int j = 0; j < 10; ++j)
            c.push_back(resultBox(tempName(10 * k + j), b.tempLeft, 1200 + 240 * j, 855, 285).in("Frame2"));
    }
    c.push_back(line("Line1", 360, 480, 11640, 480).in("Frame2"));
    c.push_back(line("Line2", 360, 3720, 11640, 3720).in("Frame2"));
    c.push_back(line("Line3", 360, 480, 360, 3720).in("Frame2"));
    for (int k = 0; k < 5; ++k) {
        const int x = kBlocks[static_cast<size_t>(k)].rule;
        // The block rules are named Line4 to Line8, after the three frame lines Line1 to Line3.
        c.push_back(line("Line" + std::to_string(4 + k), x, 480, x, 3720).in("Frame2"));
    }
    // Empty at start; calculate clears it and writes kLiquidNote when a point's cubic has three
    // real roots.
    c.push_back(label("Label29", "", 360, 3960, 4695, 255).in("Frame2").fg(kRed));
    return c;
}

// Keyboard order: the gas and the three process inputs, CALCULATE, the
// property boxes left to right, then the grid a block at a time, each
// block's pressures before its temperatures.
std::vector<std::string> keyboardOrder()
{
    std::vector<std::string> order = {"Combo1", "Inpress", "Intemp", "Outpress", "Command1"};
    for (const char* box : kPropertyBoxes) order.emplace_back(box);
    for (int k = 0; k < 5; ++k) {
        for (int j = 0; j < 10; ++j) order.push_back(pressName(10 * k + j));
        for (int j = 0; j < 10; ++j) order.push_back(tempName(10 * k + j));
    }
    return order;
}

// A row's own text shown to one decimal; a text that is no number counts 0.
void showRowText(shell::Form& f, const std::string& name)
{
    // readNumber gives no value for a text that does not parse, and that case falls back to 0.0.
    const auto v = shell::readNumber(f.text(name));
    f.setText(name, shell::formatResult(v ? *v : 0.0, "0.0"));
}

// The closed-form roots of one cubic Z^3 + k2 Z^2 + k1 Z + k0. Every value
// is kept from point to point: a step that fails leaves what the previous
// point put there.
struct Cubic {
    Num k2, k1, k0, p, q, dis;
    Num r, cphi, phi, m, y1, y2, y3, z1, z2, z3, zm;
    Num uArg, u, vArg, v;

    // Shifting Z = y - k2/3 turns the cubic into y^3 + p y + q = 0; dis = (q/2)^2 + (p/3)^3
    // selects the root form: dis at or below 0 gives three real roots, above 0 gives one.
    void coefficients(Num A, Num B)
    {
        const auto c = correlations::cubicCoefficients(A, B);
        set(k2, c.c2);
        set(k1, c.c1);
        set(k0, c.c0);
        set(p, (3 * k1 - shell::pow(k2, 2)) / 3);
        set(q, (2 * shell::pow(k2, 3) - 9 * k1 * k2 + 27 * k0) / 27);
        set(dis, shell::pow(q / 2, 2) + shell::pow(p / 3, 3));
    }

    // Three real roots: the largest, by the trigonometric form.
    Num largestRoot()
    {
        using shell::UnitFactors::Pi4;
        using shell::UnitFactors::Pi5;
        set(r, shell::pow(shell::pow(shell::abs(p), 3) / 27, 0.5));
        set(cphi, (-q / 2) / r);
        // arctan form of the arc cosine
        if (when(cphi < 0))
            set(phi, shell::atn(shell::sqrt(1 - shell::pow(cphi, 2)) / cphi) + Pi5);
        else
            set(phi, shell::atn(shell::sqrt(1 - shell::pow(cphi, 2)) / cphi));
        set(m, shell::pow(shell::abs(p / 3), 0.5));
        set(y1, 2 * m * shell::cos(phi / 3));
        set(y2, -2 * m * shell::cos((phi + Pi4) / 3));
        set(y3, -2 * m * shell::cos((phi - Pi4) / 3));
        set(z1, y1 - k2 / 3);
        set(z2, y2 - k2 / 3);
        set(z3, y3 - k2 / 3);
        set(zm, when(z1 > z2) ? z1 : z2);
        // This is the largest of the three roots, which is the vapour-like compressibility.
        return when(zm > z3) ? zm : z3;
    }

    // One real root, by Cardano's form.
    Num cardanoRoot()
    {
        // The real cube root of a negative value comes from its magnitude, so -8 gives -2; a
        // fractional power of a negative base would not be real.
        auto cubeRoot = [](Num s) {
            return when(s < 0) ? -shell::pow(shell::abs(s), 1.0 / 3) : shell::pow(s, 1.0 / 3);
        };
        set(uArg, -q / 2 + shell::pow(dis, 0.5));
        set(u, cubeRoot(uArg));
        set(vArg, -q / 2 - shell::pow(dis, 0.5));
        set(v, cubeRoot(vArg));
        // This undoes the shift to y, turning the depressed-cubic root back into Z.
        return u + v - k2 / 3;
    }
};

// Lee-Kesler simple fluid.
constexpr double b1 = 0.1181193, b2 = 0.265728, b3 = 0.15479, b4 = 0.030323;
constexpr double c1 = 0.0236744, c2 = 0.0186984, c4 = 0.042724;
constexpr double d1 = 1.55488e-5, d2 = 6.23689e-5;
constexpr double beta = 0.65392, gamma = 0.060167;
// R multiplies the Cp/R of the component texts, so cp0, cp and mu all use its units.
constexpr double R = 8.314;

}  // namespace

// The absolute pressure column runs from Inpress + AtmKpa down to Outpress + AtmKpa in 49 equal
// steps. For example, Inpress 10000 and Outpress 0 give a step of about 204.08, so each row is
// about 204.08 below the one above it.
void refillPressures(shell::Form& f)
{
    using shell::UnitFactors::AtmKpa;
    Num step;  // empty counts 0
    set(step, (f.num("Inpress") - f.num("Outpress")) / 49);
    f.setFull(pressName(0), f.num("Inpress") + AtmKpa);
    for (int i = 0; i < kRows; ++i) {
        // Row i+1 is derived before showRowText rounds row i to one decimal.
        if (i < kRows - 1) f.setFull(pressName(i + 1), f.num(pressName(i)) - step);
        showRowText(f, pressName(i));
    }
}

// Label2 mirrors the pick. A name not in componentTable leaves the eight property boxes as they
// were.
void pickComponent(shell::Form& f)
{
    f.setText("Label2", f.text("Combo1"));
    const std::string& name = f.text("Label2");
    for (const auto& c : componentTable()) {
        if (name != c.name) continue;
        for (size_t k = 0; k < kPropertyBoxes.size(); ++k) f.setText(kPropertyBoxes[k], c.texts[k]);
        return;
    }
}

// Starting from the inlet state, this walks the 49 pressure steps. At each point it solves PR for
// Z at T and at T - 1 K, takes dZ/dT from their difference, forms Cp from cp0 and the Lee-Kesler
// departure weighted by the acentric factor, and lowers T by mu times the step.
void calculate(shell::Form& f)
{
    using shell::pow;
    using shell::UnitFactors::AtmKpa;
    using shell::UnitFactors::KelvinOffsetExact;

    // The note is cleared so that it reflects only this run.
    f.setText("Label29", "");

    // Set-up values: zero unless their step succeeds.
    Num cp0, kappa, ac, b, n, step;
    // cp0 comes from the inlet temperature alone and is reused at every point.
    const Num t0 = f.num("Intemp") + KelvinOffsetExact;
    set(cp0, (f.num("Consta") + f.num("Constb") * t0 + f.num("Constc") * pow(t0, 2) + f.num("Constd") * pow(t0, -2)) *
                 R);
    const auto eos = correlations::componentConstants(f.num("Crittemp"), f.num("Critpress"), f.num("Acenfact"));
    set(kappa, eos.kappa);
    set(ac, eos.ac);
    set(b, eos.b);
    set(n, 49);
    set(step, (f.num("Inpress") - f.num("Outpress")) / n);
    // During the loop, the rows hold absolute kPa and kelvin; each temperature row is turned into
    // °C only after the next row has been derived from it.
    f.setFull(pressName(0), f.num("Inpress") + AtmKpa);
    f.setFull(tempName(0), f.num("Intemp") + KelvinOffsetExact);

    // Values overwritten at every point; a failed step keeps the last point's.
    Num s, a, A, B, sLow, aLow, aDimLow, bDimLow;
    // Both cubics keep their members from the previous point, so a step that fails leaves that
    // point's value in place.
    Cubic cubic, cubicLow;

    for (int i = 0; i < kRows; ++i) {
        const std::string pRow = pressName(i);
        const std::string tRow = tempName(i);
        // The next pressure row is filled before this row is rounded, as in refillPressures.
        if (i < kRows - 1) f.setFull(pressName(i + 1), f.num(pRow) - step);
        // Row 0 is in kelvin from the set-up, and each later row was set in kelvin by the previous
        // iteration.
        const Num T = f.num(tRow);  // K
        const Num P = f.num(pRow);  // kPaa
        const Num tc = f.num("Crittemp");
        const Num pc = f.num("Critpress");

        // Per-point values: zero unless their step succeeds.
        Num tr, pr, z, tLow, trLow, zLow, vr;
        Num t1, t2, t3, t4, t5, t6, t7, bLK, cLK, dLK, e, dPdT, dPdV, x0, x, xw, cp, dZdT, mu, dT;

        set(tr, T / tc);
        set(pr, P / pc);
        set(s, 1 + kappa * (1 - pow(tr, 0.5)));
        set(a, ac * pow(s, 2));
        const auto ab = correlations::dimensionlessConstants(a, b, P, T);
        set(A, ab.A);
        set(B, ab.B);
        cubic.coefficients(A, B);
        // Three real roots take the largest and raise the liquid note. The 1 K lower cubic below
        // uses a strict test, so its dis of exactly 0 goes to Cardano without a note.
        if (when(cubic.dis <= 0)) {
            f.setText("Label29", kLiquidNote);
            set(z, cubic.largestRoot());
        } else {
            set(z, cubic.cardanoRoot());
        }

        // The same cubic 1 K lower at the same pressure, for dZ/dT.
        set(tLow, T - 1);
        set(trLow, tLow / tc);
        set(sLow, 1 + kappa * (1 - pow(trLow, 0.5)));
        set(aLow, ac * pow(sLow, 2));
        const auto abLow = correlations::dimensionlessConstants(aLow, b, P, tLow);
        set(aDimLow, abLow.A);
        set(bDimLow, abLow.B);
        cubicLow.coefficients(aDimLow, bDimLow);
        if (when(cubicLow.dis < 0))
            set(zLow, cubicLow.largestRoot());
        else
            set(zLow, cubicLow.cardanoRoot());

        // Lee-Kesler simple-fluid departure at the reduced volume of the PR Z.
        set(vr, z * tr / pr);
        // g is gamma / vr^2 and ex is exp(-g); both read vr when called, so they always see this
        // point's reduced volume.
        const auto g = [&] { return gamma / pow(vr, 2); };
        const auto ex = [&] { return shell::exp(-gamma / pow(vr, 2)); };
        set(t1, (b1 + b3 / pow(tr, 2) + 2 * b4 / pow(tr, 3)) / vr);
        set(t2, c1 / pow(vr, 2));
        set(t3, d1 / pow(vr, 5));
        set(t4, (beta + g()) * ex());
        set(t5, 3 * beta + (5 - 2 * (beta + g())) * g());
        set(bLK, b1 - b2 / tr - b3 / pow(tr, 2) - b4 / pow(tr, 3));
        set(cLK, c1 - c2 / tr);
        set(dLK, d1 + d2 / tr);
        set(e, c4 / (2 * pow(tr, 3) * gamma) * (beta + 1 - (beta + 1 + g()) * ex()));
        set(t6, 1 + 2 * bLK / vr + 3 * cLK / pow(vr, 2) + 6 * dLK / pow(vr, 5));
        set(t7, 2 * (b3 + 3 * b4 / tr) / pow(tr, 2) / vr);
        set(dPdT, (1 + t1 + t2 + t3 - 2 * c4 * t4 / (pow(tr, 3) * pow(vr, 2))) / vr);
        set(dPdV, -(tr / pow(vr, 2)) * (t6 + c4 / (pow(tr, 3) * pow(vr, 2)) * t5 * ex()));
        set(x0, -t7 + 6 * e);
        set(x, tr * pow(dPdT, 2) / dPdV + 1 + x0);
        set(xw, Num(f.num("Acenfact")) * (-x) + x);
        set(cp, cp0 - R * xw);
        set(dZdT, z - zLow);
        set(mu, (pow(T, 2) * R / cp) / P * dZdT);  // K/kPa
        set(dT, mu * step);
        // mu in K/kPa times the step in kPa gives the temperature drop. For example, 0.005 K/kPa
        // times 204.08 kPa gives about 1.02 K, so the next row is T - 1.02.
        if (i < kRows - 1) f.setFull(tempName(i + 1), T - dT);
        showRowText(f, pRow);
        // This is the only conversion of the row to °C, and it happens after T has been used for
        // the next row.
        f.show(tRow, T - KelvinOffsetExact, "0.0");
    }
}

// This builds Form1 from the control table and keyboard order and wires the handlers. Each handler
// captures the form pointer or the program by reference.
std::unique_ptr<shell::Form> makeJouleThomsonForm(shell::Program& program)
{
    using namespace shell;
    FormSpec spec;
    spec.name = "Form1";
    spec.caption = "Ventrix - A";
    spec.kind = WindowKind::Child;
    spec.width = 13590;
    spec.height = 7620;
    spec.back = kWhite;
    spec.controls = controlTable();
    spec.tabOrder = keyboardOrder();
    auto form = std::make_unique<Form>(program, std::move(spec));
    Form* f = form.get();
    Program& p = program;
    // The combo list is filled on load in componentTable order, and each pick looks up that same
    // table.
    f->onLoad([f] {
        for (const auto& c : componentTable()) f->addItem("Combo1", c.name);
    });
    f->onClick("Combo1", [f] { pickComponent(*f); });
    // A change to either pressure refills the whole absolute pressure column.
    f->onChange("Inpress", [f] { refillPressures(*f); });
    f->onChange("Outpress", [f] { refillPressures(*f); });
    f->onClick("Command1", [f] { calculate(*f); });
    f->onClick("CPrint", [f] { printProfile(*f); });
    // The project dialog and the help box are opened by the names makeProgram defines.
    f->onClick("CProject", [&p] { p.show("Project"); });
    f->onClick("CHelp", [&p] { p.show("Help"); });
    return form;
}

}  // namespace joule_thomson
