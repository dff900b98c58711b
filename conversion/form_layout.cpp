/*
 * Holds the fixed description of the converter window: 23 categories with their option button,
 * input box and units, the control definitions with positions in twips and tab indices, and the
 * lines of the about box. Each list is a function-local static, built on the first call and then
 * returned by reference, so callers can keep the reference. buildControls reads categories() to
 * add one option button per category and takes its place from kOptionPlaces at the same index, so
 * both lists must keep the same length.
 */
#include "conversion/form_layout.h"

#include "shell/core/contact.h"

namespace conversion {

const std::vector<CategoryDef>& categories()
{
    // clickCategory copies these unit texts into both lists, and a list click copies the chosen
    // one into Label3 or Label4. BoxTable::find compares those label texts exactly against the
    // units of the category step tables, so a spelling that differs there leaves Text2 unchanged.
    static const std::vector<CategoryDef> list{
        {"Option1", "Acceleration", "Text1", {"cm/s^2", "free fall (g)", "ft/s^2", "m/s^2", "mm/s^2"}},
        {"Option2", "Angle", "Text1", {"degree", "grad", "minute", "radian", "revolution", "second"}},
        {"Option3", "Area", "Text1",
         {"acre", "cm^2", "ft^2", "hectare", "in^2", "km^2", "m^2", "mile^2", "mm^2", "perch", "square", "yard^2"}},
        {"Option4", "Computer", "Text1",
         {"bit", "byte", "exabyte", "gigabyte", "kilobyte", "megabyte", "nibble", "petabyte", "terabyte", "yottabyte",
          "zettabyte"}},
        {"Option5", "Concentration", "Text3",
         {"kmole/m^3", "micromole/cm^3", "micromole/litre", "millimole/cm^3", "millimole/litre", "millimole/m^3",
          "mole/cm^3", "mole/litre", "mole/m^3"}},
        {"Option6", "Density", "Text3",
         {"gm/cm^3", "gm/m^3", "kg/cm^3", "kg/m^3", "mg/cm^3", "mg/m^3", "ounce/gallon(E)", "ounce/gallon(US)",
          "pound/ft^3", "pound/in^3"}},
        {"Option7", "Distance", "Text3",
         {"angstrom", "cm", "dm", "furlong", "ft", "in", "km", "lightyear", "m", "micrometer", "mil", "mile", "mm",
          "nanometer", "nautical mile", "parsec", "yard"}},
        {"Option8", "Energy", "Text4",
         {"Btu", "calorie", "erg", "gigajoule", "gmf-cm", "hp-hr", "joule", "kilocalorie", "kilojoule", "kW-hr", "N-m",
          "lbf-ft", "W-hr"}},
        {"Option9", "Flow", "Text4",
         {"barrel/day", "barrel/h", "cm^3/h", "cm^3/s", "ft^3/h", "ft^3/s", "gallon(E)/day", "gallon(E)/h",
          "gallon(E)/min", "gallon(E)/s", "gallon(US)/day", "gallon(US)/h", "gallon(US)/min", "gallon(US)/s", "lit/h",
          "lit/s", "m^3/day", "m^3/h", "m^3/s", "ml/h", "ml/s", "ounce/h", "ounce/s"}},
        {"Option10", "Force", "Text4",
         {"dyne", "gm-force", "kg-force", "kilonewton", "millinewton", "newton", "ounce-force", "pound-force"}},
        {"Option11", "Heat Transfer Coefficient", "Text5",
         {"Btu/(h.ft^2.F)", "Btu/(s.ft^2.F)", "cal/(h.cm^2.C)", "cal/(h.m^2.C)", "cal/(s.cm^2.C)", "cal/(s.m^2.C)",
          "kcal/(h.m^2.C)", "kJ/(h.m^2.C)", "kW/(m^2.K)", "W/(m^2.K)"}},
        {"Option12", "Light", "Text5", {"flame", "ft-candle", "lux", "m-candle"}},
        {"Option13", "Mass", "Text5",
         {"carat", "grain", "gram", "kilogram", "microgram", "milligram", "ounce", "pound", "stone", "tonne(metric)"}},
        {"Option14", "Power", "Text6", {"Btu/h", "Btu/min", "cal/min", "HP", "kcal/h", "kcal/min", "kW", "lb-ft/min", "W"}},
        {"Option15", "Pressure", "Text6",
         {"atmosphere", "bar", "inch mercury", "kg/cm^2", "kg/m^2", "kilopascal", "megapascal", "millibar",
          "mm mercury", "lb/ft^2", "lb/in^2", "torr"}},
        {"Option16", "Speed", "Text6",
         {"cm/h", "cm/s", "ft/h", "ft/s", "km/h", "km/s", "knot", "m/h", "m/s", "mile/h", "mile/s"}},
        {"Option17", "Surface Tension", "Text7", {"dyne/cm", "milliN/m", "N/m", "poundal/ft"}},
        {"Option18", "Temperature", "Text7", {"deg C", "deg F", "deg K", "deg R"}},
        {"Option19", "Thermal Conductivity", "Text7",
         {"Btu/(h.ft.F)", "Btu/(s.ft.F)", "cal/(h.cm.C)", "cal/(h.m.C)", "cal/(s.cm.C)", "cal/(s.m.C)", "kcal/(h.m.C)",
          "kJ/(h.m.C)", "kW/(m.K)", "W/(m.K)"}},
        {"Option20", "Time", "Text7",
         {"century", "day", "decade", "fortnight", "hour", "leap year", "millennium", "millisecond", "minute", "month",
          "second", "week", "year"}},
        {"Option21", "Torque", "Text8",
         {"dyne-cm", "gmf-cm", "kgf-m", "kiloNewton-m", "megaNewton-m", "milliNewton-m", "Newton-m", "ouncef-ft",
          "poundf-ft", "poundf-in"}},
        {"Option22", "Viscosity", "Text8",
         {"centiPoise", "gm/(cm.s)", "kg/(m.h)", "lb/(ft.h)", "lb/(ft.s)", "milliNewton.s/m^2", "milliPascle.s",
          "Newton.s/m^2", "Pascle.s", "Poise"}},
        {"Option23", "Volume", "Text8",
         {"barrel", "cm^3", "ft^3", "in^3", "m^3", "yd^3", "cup", "drop", "gallon(E)", "gallon(US)", "litre",
          "microlitre", "millilitre", "ounce(E)", "ounce(US)", "pint(E)", "pint(US)", "tablespoon", "teaspoon"}},
    };
    return list;
}

namespace {

// Option buttons: three columns from left 360, 2640 and 5160, rows 240 twips
// apart from top 360, all 255 high; widths fit each caption.
struct OptionPlace {
    // Left and top are measured inside Frame1, the container that each option button is given.
    int left, top, width;
};
// Index i places categories()[i]. Entries 0 to 7 fill the first column, 8 to 15 the second and 16
// to 22 the third, so Option9 at index 8 sits at left 2640, top 360.
constexpr OptionPlace kOptionPlaces[23] = {
    {360, 360, 1455},  {360, 600, 975},   {360, 840, 855},   {360, 1080, 1095}, {360, 1320, 1575}, {360, 1560, 975},
    {360, 1800, 1095}, {360, 2040, 975},  {2640, 360, 975},  {2640, 600, 855},  {2640, 840, 2175}, {2640, 1080, 735},
    {2640, 1320, 735}, {2640, 1560, 975}, {2640, 1800, 975}, {2640, 2040, 975}, {5160, 360, 1575}, {5160, 600, 1455},
    {5160, 840, 1935}, {5160, 1080, 855}, {5160, 1320, 975}, {5160, 1560, 1095}, {5160, 1800, 975},
};

std::vector<ControlDef> buildControls()
{
    using K = ControlKind;
    // Each definition reads name, kind, container, left, top, width, height, tab index and
    // caption. An empty container means the form itself.
    std::vector<ControlDef> c;
    // Tab index 44 is the highest in the form, so the Help button comes last in the focus chain.
    c.push_back({"Command1", K::Button, "", 6600, 0, 735, 375, 44, "Help"});
    c.push_back({"Frame1", K::Frame, "", 120, 360, 7575, 2415, 0, "Sub Gropus"});
    const auto& cats = categories();
    for (std::size_t i = 0; i < cats.size(); ++i) {
        const OptionPlace& p = kOptionPlaces[i];
        // Tab indices 2 to 24 follow the category order, directly after Text1 at 1.
        c.push_back({cats[i].option, K::Option, "Frame1", p.left, p.top, p.width, 255, static_cast<int>(i) + 2,
                     cats[i].caption});
    }
    // Frames and labels hold tab indices but focusChain drops them, so only List1 (26) and List2
    // (28) of this group take the focus.
    c.push_back({"Frame2", K::Frame, "", 120, 2880, 3495, 2415, 25, "Input"});
    c.push_back({"List1", K::List, "Frame2", 120, 240, 3135, 2010, 26, ""});
    c.push_back({"Frame3", K::Frame, "", 3960, 2880, 3735, 2415, 27, "Output"});
    c.push_back({"List2", K::List, "Frame3", 120, 240, 3495, 2010, 28, ""});
    c.push_back({"Label1", K::Label, "", 240, 5400, 975, 255, 29, "Input Value"});
    // Tab index 1 is the lowest, so the constructor's first pass down the focus chain gives Text1
    // the focus.
    c.push_back({"Text1", K::Text, "", 1920, 5400, 2295, 285, 1, ""});
    // Text3 to Text8 share Text1's rectangle, and a category click leaves only that category's box
    // visible. Their tab indices are 31 + i, which gives 34 to 39 (Text3 at 34).
    for (int i = 3; i <= 8; ++i)
        c.push_back({"Text" + std::to_string(i), K::Text, "", 1920, 5400, 2295, 285, 31 + i, ""});
    // Label3 and Label4 start empty and are written by the list click handlers. Their texts form
    // the pair that the Change handler looks up.
    c.push_back({"Label3", K::Label, "", 4320, 5400, 2535, 255, 32, ""});
    c.push_back({"Label2", K::Label, "", 240, 5760, 1095, 255, 30, "Output Value"});
    // Text2 receives each converted result or "0". It has tab index 31 and takes the focus like
    // the input boxes.
    c.push_back({"Text2", K::Text, "", 1920, 5760, 2295, 285, 31, ""});
    c.push_back({"Label4", K::Label, "", 4320, 5760, 2535, 255, 33, ""});
    c.push_back({"Label5", K::Label, "", 240, 6120, 855, 255, 40, "Procedure"});
    c.push_back({"Label6", K::Label, "", 1200, 6120, 6375, 255, 41,
                 "1.  Select a Sub Group, units available will appear in both Input and Output boxes."});
    c.push_back({"Label7", K::Label, "", 1200, 6360, 6375, 255, 42,
                 "2.  Highlight units in Input box (to be converted from) and Output box (to be converted to)."});
    c.push_back({"Label8", K::Label, "", 1200, 6600, 6615, 255, 43,
                 "3.  Enter the value in the Input Value text box, output values will be calculated automatically."});
    return c;
}

}  // namespace

const std::vector<ControlDef>& formControls()
{
    // ConverterForm keeps pointers into this vector (Control::def), so it must not change after
    // the first call.
    static const std::vector<ControlDef> list = buildControls();
    return list;
}

const std::vector<AboutLine>& aboutLines()
{
    // The last line takes its text from shell::kContactLine, so only that constant needs changing
    // to update the contact shown.
    static const std::vector<AboutLine> list{
        {"Label1", "Conversion", 120, 1935, 375, 12, true},
        {"Label2", "Version 5.01", 480, 1335, 255, 8.25, true},
        {"Label3", "For further information and feed back", 840, 2775, 255, 8.25, false},
        {"Label4", "please contact", 1080, 2415, 255, 8.25, false},
        {"Label5", std::string(shell::kContactLine), 1440, 1575, 255, 8.25, false},
    };
    return list;
}

}  // namespace conversion
