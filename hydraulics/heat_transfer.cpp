/*
 * Computes an overall heat-transfer resistance for a gas line as the sum of inside film, pipe
 * wall, coating and surroundings resistances. spec() builds the layout from row tables, and the
 * constructor binds the combos and buttons. load fills the combos from the static conductivity
 * tables, and each pick writes the matching conductivity in SI or English by siDiameter().
 * calculate shows every intermediate result and re-reads several of them from their boxes, so the
 * rounding of shown text feeds the later steps. OK copies the shown total and the surrounding
 * temperature into Form3's boxes and returns to MDIForm1.
 */
#include "hydraulics/heat_transfer.h"

#include "correlations/exchanger.h"
#include "correlations/hydraulics.h"
#include "dialogs/pipe_size_dialog.h"
#include "shell/core/units.h"

namespace hydraulics {

using namespace shell;
namespace uf = shell::UnitFactors;

namespace {

// Regime bounds on the shown Reynolds number; laminar Nusselt number.
constexpr double kLaminarBound = 2100;
// A shown Re from 2100 up to 3000 inclusive is treated as turbulent at exactly Re = 3000 in
// calculate.
constexpr double kTurbulentBound = 3000;
constexpr double kLaminarNusselt = 3.66;
// Default coating thickness (mm or in) when none is given.
constexpr const char* kDefaultCoating = "0.001";
// Water and air property fits against temperature in C.
constexpr double kWaterConductivitySlope = 0.0009;
constexpr double kWaterConductivity0 = 0.5937;
// Air viscosity is exp(A + B / (C - t)); at 20 C, B / 170.225 = 0.2901, and exp(-4.0739) gives
// about 0.0170.
constexpr double kAirVogelA = -4.364;
constexpr double kAirVogelB = 49.375;
constexpr double kAirVogelC = 190.225;
// Air conductivity k = 0.00007 t + 0.0241; at 20 C that is 0.0255.
constexpr double kAirConductivitySlope = 0.00007;
constexpr double kAirConductivity0 = 0.0241;
// Divided by the molar volume at the ice point, 22.4 in SI or 359 in English, to give air density
// at atmospheric pressure.
constexpr double kAirMolWt = 29;
// W/(m C) to Btu/(h ft F) as this calculation writes it.
constexpr double kBtuPerW = 0.5779;
// Water density in the English outside Reynolds number, lb/ft3.
constexpr double kWaterDensityEng = 62.4;
constexpr double kWaterPrandtlExponent = 0.333;

// Hilpert constants of a cylinder in cross flow, by the outside Reynolds
// number; a band's upper bound belongs to it.
struct CrossFlowBand {
    // Comparisons use <=, so an outside Re of exactly 40 takes the second band; the last band's
    // upTo of 0 is never read.
    double upTo;  // inclusive; the last band takes everything above
    double cAir, cWater, m;
};
// For example, an outside Re of 1000 passes 4 and 40 and stops at 4000, giving C = 0.615 for air,
// 0.683 for water and m = 0.466.
constexpr CrossFlowBand kCrossFlow[] = {
    {4, 0.891, 0.989, 0.33},
    {40, 0.821, 0.911, 0.385},
    {4000, 0.615, 0.683, 0.466},
    {40000, 0.174, 0.193, 0.618},
    {0, 0.0239, 0.0266, 0.805},
};
// Returns the first band whose bound is at or above re, otherwise the last band; above 40000 gives
// C 0.0239 or 0.0266 and m 0.805.
const CrossFlowBand& crossFlowBand(Num re)
{
    // Stops one short so the last band is only reached as the fallback.
    for (size_t i = 0; i + 1 < std::size(kCrossFlow); ++i)
        if (when(re <= Num(kCrossFlow[i].upTo))) return kCrossFlow[i];
    return kCrossFlow[std::size(kCrossFlow) - 1];
}

}  // namespace

// Each entry holds a name, an SI conductivity in W/(m C) and an English one, all as text; the
// table is built on the first call and returned by reference.
const std::vector<Conductivity>& HeatTransferDialog::pipeMaterials()
{
    static const std::vector<Conductivity> table = {
        {"Carbon steel", "48.5", "28.03"}, {"Ductile iron", "52", "30.05"}, {"Aluminum", "199", "115"},
        {"Copper", "380", "219.61"},       {"HDPE", "0.36", "0.21"},        {"PVC", "0.17", "0.098"},
        {"Concrete", "1.1", "0.636"},
    };
    return table;
}

// "No insulation" carries conductivity 0; pickInsulation pairs it with a thin coating thickness.
const std::vector<Conductivity>& HeatTransferDialog::insulations()
{
    static const std::vector<Conductivity> table = {
        {"No insulation", "0", "0"},
        {"Asphalt", "0.29", "0.17"},
        {"Concrete (insulating)", "1.1", "0.636"},
        {"Concrete (weight)", "0.04", "0.023"},
        {"Glass fibre", "0.25", "0.144"},
        {"Neoprene", "0.19", "0.11"},
        {"HDPE", "0.36", "0.21"},
        {"PVC", "0.17", "0.098"},
        {"Polyurethane foam", "0.035", "0.02"},
    };
    return table;
}

const std::vector<Conductivity>& HeatTransferDialog::soils()
{
    static const std::vector<Conductivity> table = {
        {"Peat (dry)", "0.17", "0.098"},          {"Peat (wet)", "0.54", "0.312"},
        {"Peat (icy)", "1.89", "1.09"},           {"Sandy soil (dry)", "0.56", "0.324"},
        {"Sandy soil (moist)", "0.96", "0.56"},   {"Sandy soil (soaked)", "2.16", "1.25"},
        {"Clay soil (dry)", "0.44", "0.254"},     {"Clay soil (moist)", "0.78", "0.451"},
        {"Clay soil (wet)", "1.3", "0.751"},      {"Clay soil (frozen)", "2.51", "1.45"},
        {"Gravel", "1.1", "0.64"},                {"Gravel (sandy)", "2.51", "1.45"},
        {"Limestone", "1.3", "0.75"},             {"Sandstone", "1.86", "1.08"},
        {"Ice (0C)", "2.2", "1.27"},              {"Ice (-40C)", "2.66", "1.54"},
        {"Snow (loose)", "0.16", "0.092"},        {"Snow (hard packed)", "0.95", "0.55"},
    };
    return table;
}

// Builds two frames, an input row for each entry of rows, the Calculate, OK and Cancel buttons,
// and a result row for each entry of results.
FormSpec HeatTransferDialog::spec()
{
    FormSpec s;
    s.name = "Heattransfer";
    s.caption = "Calculation of Overall Heat Transfer Coefficient";
    s.width = 10410;
    s.height = 7305;
    auto& c = s.controls;
    c = {
        frame("Frame1", "INPUT DETAILS", 120, 600, 6015, 6585),
        frame("Frame2", "RESULTS", 6240, 600, 4050, 2775),
    };
    // Typed rows get an editable box, Copied rows a locked light-red box, Lookup rows a lookup
    // box, and Combo rows a drop-down list.
    enum How { Typed, Copied, Lookup, Combo };
    struct Row {
        const char* captionLabel;
        const char* caption;
        const char* control;
        How how;
        const char* unitLabel;
        const char* unit;
    };
    // Rows 300 apart; the soil row two lines high.
    const Row rows[] = {
        {"Label1", "Thermal conductivity of fluid", "kfluid", Typed, "Label12", "W/(m-C)"},
        {"Label25", "Mass flow", "massFlow", Copied, "Label30", "kg/h"},
        {"Label26", "Pressure", "pressure", Copied, "Label31", "kPag"},
        {"Label27", "Temperature", "temperature", Copied, "Label32", "C"},
        {"Label28", "Molecular weight", "molWt", Copied, nullptr, nullptr},
        {"Label29", "Compressibility", "compressibility", Copied, nullptr, nullptr},
        {"Label2", "Specific heat of fluid", "spheat", Copied, "Label13", "kJ/(kg-C)"},
        {"Label3", "Viscosity of fluid", "viscosity", Copied, "Label14", "cP"},
        {"Label4", "Pipe ID", "pipeId", Lookup, "Label15", "mm"},
        {"Label5", "Pipe OD", "pipeOd", Lookup, "Label16", "mm"},
        {"Label6", "Pipe material", "Combo1", Combo, nullptr, nullptr},
        {"Label7", "Pipe material thermal conductivity", "kpipe", Lookup, "Label17", "W/(m-C)"},
        {"Label8", "Insulation material", "Combo2", Combo, nullptr, nullptr},
        {"Label9", "Insulation material thermal conductivity", "kcoating", Lookup, "Label18", "(W/m-C)"},
        {"Label10", "Coating thickness", "coatthick", Typed, "Label19", "mm"},
        {"Label11", "Pipe installation", "Combo3", Combo, nullptr, nullptr},
        {"Label20", "Temperature of surrounding", "surtemp", Typed, "Label23", "C"},
        {"Label21", "", "Combo4", Combo, nullptr, nullptr},
        {"Label22", "", "ksoil", Lookup, "Label24", "W/(m-C)"},
        {"Label47", "", "depth", Typed, "Label48", "m"},
        {"Label49", "", "survelocity", Typed, "Label50", "m/s"},
    };
    // Row i starts at 240 + 285 i; rows after index 17 (Combo4, whose caption takes two lines)
    // move a further 150 down, so ksoil at 18 starts at 5520 instead of 5370.
    auto topOf = [](int i) { return 240 + 285 * i + (i > 17 ? 150 : 0); };
    // Controls first, in tab order; Get pipe ID/OD before the diameters.
    int i = 0;
    for (const auto& r : rows) {
        const int top = topOf(i++);
        const std::string name = r.control;
        // The button is 540 high and starts at the pipeId row (2520), so it spans both the pipe ID
        // and pipe OD rows, 285 apart.
        if (name == "pipeId") c.push_back(button("dia", "Get pipe ID/OD", 2865, top, 1170, 540).in("Frame1"));
        switch (r.how) {
        case Typed:
            c.push_back(textBox(r.control, "", 4080, top, 1095, 270).in("Frame1"));
            break;
        case Copied:
            c.push_back(textBox(r.control, "", 4080, top, 1095, 270).lockedBox().bg(LightRed).in("Frame1"));
            break;
        case Lookup:
            c.push_back(lookupBox(r.control, 4080, top, 1095, 270).in("Frame1"));
            break;
        case Combo:
            c.push_back(comboBox(r.control, "Select", 3000, top, 2175, 315).in("Frame1"));
            break;
        }
    }
    c.push_back(button("calculate", "Calculate", 6600, 120, 1095, 375));
    c.push_back(button("ok", "OK", 7800, 120, 1095, 375));
    c.push_back(button("cancel", "Cancel", 9000, 120, 1095, 375));
    // A second pass over the same rows adds the captions and unit labels after every input
    // control.
    i = 0;
    for (const auto& r : rows) {
        const int top = topOf(i++);
        const std::string name = r.control;
        // Captions are narrower beside combos, which start at 3000, and beside the diameter rows,
        // where the Get pipe ID/OD button starts at 2865; Combo4's caption is 435 high for its two
        // lines.
        const int height = name == "Combo4" ? 435 : 255;
        const int width = r.how == Combo ? 2835 : (name == "pipeId" || name == "pipeOd") ? 2715 : 3915;
        c.push_back(label(r.captionLabel, r.caption, 120, top, width, height).in("Frame1"));
        if (r.unitLabel) c.push_back(label(r.unitLabel, r.unit, 5220, top, 735, 255).in("Frame1"));
    }

    struct Result {
        const char* captionLabel;
        const char* caption;
        const char* box;
        const char* unitLabel;
        const char* unit;
    };
    const Result results[] = {
        {"Label33", "Reynolds' number", "reynoldNo", nullptr, nullptr},
        {"Label34", "Prandtl number", "prandtlNo", nullptr, nullptr},
        {"Label35", "Film coefficient", "hfilm", "Label36", "W/(m\u00b2-C)"},
        {"Label37", "Film resistance", "rfilm", "Label42", "(m-C)/W"},
        {"Label38", "Resistance of pipe", "rpipe", "Label43", "(m-C)/W"},
        {"Label39", "Resistance of coatings", "rcoating", "Label44", "(m-C)/W"},
        {"Label40", "Resistance of environment", "renv", "Label45", "(m-C)/W"},
        {"Label41", "Total resistance", "coefficient", "Label46", "(m-C)/W"},
    };
    // Result rows stack 285 apart inside Frame2, starting at 240.
    int top = 240;
    for (const auto& r : results) {
        c.push_back(resultBox(r.box, 2280, top, 855, 270).in("Frame2"));
        c.push_back(label(r.captionLabel, r.caption, 120, top, 2115, 255).in("Frame2"));
        if (r.unitLabel) c.push_back(label(r.unitLabel, r.unit, 3180, top, 795, 255).in("Frame2"));
        top += 285;
    }

    // Keyboard order: what the user types or picks, Calculate and OK; then
    // Cancel, the boxes filled from the gas line and from the material
    // lists, and the results.
    s.tabOrder = {
        "kfluid", "dia", "pipeId", "pipeOd", "Combo1", "Combo2", "coatthick", "Combo3", "surtemp", "Combo4",
        "ksoil", "depth", "survelocity", "calculate", "ok", "cancel",
        "massFlow", "pressure", "temperature", "molWt", "compressibility", "spheat", "viscosity",
        "kpipe", "kcoating",
    };
    // The result boxes come last in keyboard order, in the order of results.
    for (const auto& r : results) s.tabOrder.push_back(r.box);
    return s;
}

// Binds load, the four combos, the pipe size button and the three command buttons.
HeatTransferDialog::HeatTransferDialog(Program& program) : Form(program, spec())
{
    onLoad([this] { load(); });
    onClick("Combo1", [this] { pickPipe(); });
    onClick("Combo2", [this] { pickInsulation(); });
    onClick("Combo3", [this] { pickInstallation(); });
    onClick("Combo4", [this] { pickSoil(); });
    // Opens the pipe size dialog with !siDiameter(), so it follows the diameter units of this
    // dialog.
    onClick("dia", [this] { dialogs::openPipeSizeDialog(this->program(), !siDiameter()); });
    onClick("calculate", [this] { calculate(); });
    onClick("ok", [this] { ok(); });
    // Cancel returns to MDIForm1 without copying anything to the gas line form.
    onClick("cancel", [this] {
        this->program().show("MDIForm1");
        this->program().hide("Heattransfer");
    });
}

// "Others" is added to the pipe, insulation and soil lists but has no table entry, so lookUp turns
// it into "0"; Combo3 only gets the three places.
void HeatTransferDialog::load()
{
    auto fill = [this](const char* combo, const std::vector<Conductivity>& table, bool others) {
        for (const auto& e : table) addItem(combo, std::string(e.name));
        if (others) addItem(combo, "Others");
    };
    fill("Combo1", pipeMaterials(), true);
    fill("Combo2", insulations(), true);
    for (const char* place : {"Buried", "Submerged", "Above ground"}) addItem("Combo3", place);
    fill("Combo4", soils(), true);
}

// Returns the SI or English text of the first entry with the chosen name, by siDiameter(); any
// other choice, such as "Others", gives "0".
std::string HeatTransferDialog::lookUp(const std::vector<Conductivity>& table, std::string_view choice) const
{
    for (const auto& e : table)
        if (e.name == choice) return std::string(siDiameter() ? e.si : e.eng);
    return "0";
}

void HeatTransferDialog::pickPipe() { setText("kpipe", lookUp(pipeMaterials(), text("Combo1"))); }

void HeatTransferDialog::pickInsulation()
{
    setText("kcoating", lookUp(insulations(), text("Combo2")));
    // No insulation: a thin layer, 0.001 mm or 0.00004 in.
    if (text("Combo2") == "No insulation") setText("coatthick", siDiameter() ? "0.001" : "0.00004");
}

void HeatTransferDialog::pickSoil() { setText("ksoil", lookUp(soils(), text("Combo4"))); }

// The soil row captions are blank in spec and set only here. Buried enables the soil list, clears
// conductivity and depth and marks velocity N/A; any other place does the reverse.
void HeatTransferDialog::pickInstallation()
{
    if (text("Combo3") == "Buried") {
        setText("Label21", "Type of soil (only for buried pipe)");
        setText("Label22", "Soil thermal conductivity");
        setText("Label47", "Depth of buried pipe");
        setText("Label49", "");
        setEnabled("Combo4", true);
        setText("ksoil", "");
        setText("depth", "");
        setText("survelocity", "N/A");
    } else {
        setText("Label21", "");
        setText("Label22", "");
        setText("Label47", "");
        setText("Label49", "Velocity of surrounding fluid");
        setEnabled("Combo4", false);
        setText("ksoil", "N/A");
        setText("depth", "N/A");
        setText("survelocity", "");
    }
}

// Copies the shown total resistance and the surrounding temperature as text into the boxes of the
// same names on Form3.
void HeatTransferDialog::ok()
{
    Program& p = program();
    p.show("MDIForm1");
    Form& gas = p.form("Form3");
    gas.setText("coefficient", text("coefficient"));
    gas.setText("surtemp", text("surtemp"));
    p.hide("Heattransfer");
}

void HeatTransferDialog::calculate()
{
    const Num pi = uf::Pi4;

    // Coating thickness: empty, zero or not a number becomes 0.001.
    if (text("coatthick").empty())
        setText("coatthick", kDefaultCoating);
    else if (when(num("coatthick") == Num(0.0)))
        setText("coatthick", kDefaultCoating);

    // Working values of this press; an unset one counts 0.
    Num area, density, volumeFlow, velocity, reynolds, prandtl, diameterFactor, film, rFilm, rPipe, coated, rCoating;
    Num rEnv, total;

    // Flow units decide the density, Reynolds and film formulas below; diameter units decide the
    // looked-up conductivities.
    const bool si = siFlow();
    const Num id = num("pipeId");
    const Num od = num("pipeOd");
    const Num t = num("temperature");
    const Num p = num("pressure");
    const Num mw = num("molWt");
    const Num mu = num("viscosity");
    const Num k = num("kfluid");

    // Gas flow at the pipe's conditions.
    if (si) {
        set(area, (pi / Num(4.0)) * pow(id / Num(uf::MetricThousand), Num(2.0)));
        set(density, ((((Num(uf::KelvinOffset) / (t + Num(uf::KelvinOffset))) * (p + Num(uf::AtmKpa))) *
                       (mw / Num(22.4))) /
                      Num(uf::AtmKpa)) /
                         num("compressibility"));
    } else {
        set(area, (pi / Num(4.0)) * pow(id / Num(uf::InPerFt), Num(2.0)));
        set(density, ((((Num(uf::RankineIce) / (t + Num(uf::RankineOffset))) * (p + Num(uf::AtmPsi))) *
                       (mw / Num(359.0))) /
                      Num(uf::AtmPsi)) /
                         num("compressibility"));
    }
    set(volumeFlow, num("massFlow") / density);
    set(velocity, (volumeFlow / area) / Num(uf::SecPerHour));
    // The density above is ideal gas divided by Z: molar mass over the ice-point molar volume,
    // scaled by gauge plus atmospheric pressure over atmospheric and by ice-point over absolute
    // temperature. Volume flow is mass flow over density, and velocity divides by area and seconds
    // per hour.
    const auto lineUnits = si ? correlations::LineUnits::SI : correlations::LineUnits::English;
    set(reynolds, correlations::pipeReynolds(id, velocity, density, mu, lineUnits));
    set(prandtl, correlations::prandtlNumber(mu, num("spheat"), k,
                                             si ? correlations::ExchangerUnits::SI
                                                : correlations::ExchangerUnits::English));
    // Re is shown with no decimals and Pr with three, and the film step reads them back at that
    // precision.
    show("reynoldNo", reynolds, "0");
    show("prandtlNo", prandtl, "0.000");

    // Inside film from the shown Re and Pr: laminar Nu 3.66, turbulent
    // Sieder-Tate; the transition band is taken at Re = 3000.
    set(diameterFactor, (si ? Num(uf::MetricThousand) : Num(uf::InPerFt)) / id);
    // Read back from the box, so Re is the rounded whole number.
    const Num re = num("reynoldNo");
    // Laminar: h = 3.66 k / d, with d in m or ft through diameterFactor; for k 0.03 and ID 100 mm,
    // h = 3.66 × 0.03 × 10 = 1.098.
    if (when(re < Num(kLaminarBound))) {
        set(film, (Num(kLaminarNusselt) * k) * diameterFactor);
    } else if (when(re > Num(kTurbulentBound))) {
        set(film, (correlations::siederTateTurbulentNusselt(re, num("prandtlNo")) * k) * diameterFactor);
    } else {
        // In the transition band the shown Re is replaced by 3000, and Sieder-Tate is evaluated
        // there.
        setText("reynoldNo", "3000");
        set(film, (correlations::siederTateTurbulentNusselt(num("reynoldNo"), num("prandtlNo")) * k) *
                      diameterFactor);
    }
    // rFilm uses the shown h; for h shown as "1.10" and ID 100 mm, rFilm = 1000 / (100 × 1.10) =
    // 9.09091.
    show("hfilm", film, "0.00");

    // Resistances per unit length times pi: 1 / (h d) and ln(d2/d1) / (2 k).
    set(rFilm, (si ? Num(uf::MetricThousand) : Num(uf::InPerFt)) / (id * num("hfilm")));
    show("rfilm", rFilm, "0.00000");
    set(rPipe, log(od / id) / (Num(2.0) * num("kpipe")));
    // Wall: ln(OD/ID) / (2 k); for 114.3 over 100 in carbon steel, 0.13366 / 97 = 0.00138.
    show("rpipe", rPipe, "0.00000");
    set(coated, od + Num(2.0) * num("coatthick"));
    set(rCoating, log(coated / od) / (Num(2.0) * num("kcoating")));
    // The coated diameter is the OD plus two thicknesses, in the diameter units, and it sets the
    // outside diameter for the surroundings.
    show("rcoating", rCoating, "0.00000");

    // Environment, on the coated diameter.
    const std::string place = text("Combo3");
    const Num ts = num("surtemp");
    const Num u = num("survelocity");
    // tc is the surrounding temperature in C for the property fits; English input is converted
    // from F.
    Num tc;
    if (si)
        set(tc, ts);
    else
        set(tc, (ts - Num(uf::FOffset)) / Num(uf::FPerC));
    // x = (2z + sqrt(4z² - d²)) / d, so rEnv = ln(x) / (2 ksoil); for z 1 m, d 0.2 m and ksoil
    // 1.1, x = 19.95 and rEnv = 1.3605.
    if (place == "Buried") {
        // Shape factor of a cylinder at depth z below an isothermal surface.
        Num dm, z, x;
        set(dm, coated / (si ? Num(uf::MetricThousand) : Num(uf::InPerFt)));
        set(z, num("depth"));
        set(x, (Num(2.0) * z + pow(Num(4.0) * pow(z, Num(2.0)) - pow(dm, Num(2.0)), Num(0.5))) / dm);
        set(rEnv, log(x) / (Num(2.0) * num("ksoil")));
    } else if (place == "Submerged") {
        // Water in cross flow: Nu = C Re^m Pr^0.333.
        Num muW, kW, reO, prO;
        set(muW, correlations::vogelViscosity(correlations::kWaterVogelA, correlations::kWaterVogelB,
                                               correlations::kWaterVogelC, tc));
        // The SI outside Re puts mm × 1000 / cP, which takes water density as 1000 kg/m3, since
        // the mm and cP scalings cancel.
        if (si) {
            set(kW, Num(kWaterConductivitySlope) * tc + Num(kWaterConductivity0));
            set(reO, ((coated * u) * Num(uf::MetricThousand)) / muW);
            set(prO, (Num(uf::KjKgCPerBtuLbF) * muW) / kW);
        } else {
            set(kW, (Num(kWaterConductivitySlope) * tc + Num(kWaterConductivity0)) * Num(kBtuPerW));
            set(reO, (((coated / Num(uf::InPerFt)) * u) * Num(kWaterDensityEng)) / (Num(uf::LbFtSPerCp) * muW));
            set(prO, (Num(uf::LbFtHPerCp) * muW) / kW);
        }
        // Since h d = Nu k, the outside resistance is 1 / (Nu k) and the diameter cancels.
        const CrossFlowBand& band = crossFlowBand(reO);
        set(rEnv, Num(1.0) / (((kW * Num(band.cWater)) * pow(reO, Num(band.m))) *
                              pow(prO, Num(kWaterPrandtlExponent))));
    } else {
        // Air at atmospheric pressure in cross flow: Nu = C Re^m.
        Num muA, kA, rhoA, reO;
        set(muA, exp(Num(kAirVogelA) + Num(kAirVogelB) / (Num(kAirVogelC) - tc)));
        // Air density uses ts in the chosen units with the matching offset, not tc; the SI Re
        // cancels mm against cP in the same way as for water.
        if (si) {
            set(kA, Num(kAirConductivitySlope) * tc + Num(kAirConductivity0));
            set(rhoA, (Num(kAirMolWt) / Num(22.4)) * (Num(uf::KelvinOffset) / (ts + Num(uf::KelvinOffset))));
            set(reO, ((coated * u) * rhoA) / muA);
        } else {
            set(kA, (Num(kAirConductivitySlope) * tc + Num(kAirConductivity0)) * Num(kBtuPerW));
            set(rhoA, (Num(kAirMolWt) / Num(359.0)) * (Num(uf::RankineIce) / (ts + Num(uf::RankineOffset))));
            set(reO, (((coated / Num(uf::InPerFt)) * u) * rhoA) / (Num(uf::LbFtSPerCp) * muA));
        }
        // Same bands as water, with the air constant and no Prandtl factor.
        const CrossFlowBand& band = crossFlowBand(reO);
        set(rEnv, Num(1.0) / ((kA * Num(band.cAir)) * pow(reO, Num(band.m))));
    }
    show("renv", rEnv, "0.00000");

    // Total of the four resistances as shown.
    set(total, ((num("renv") + num("rcoating")) + num("rpipe")) + num("rfilm"));
    // The total adds the four values as shown to five decimals and is shown to four; OK copies
    // this shown text.
    show("coefficient", total, "0.0000");
}

// Creates the dialog bound to program.
std::unique_ptr<Form> makeHeatTransferDialog(Program& program)
{
    return std::make_unique<HeatTransferDialog>(program);
}

}  // namespace hydraulics
