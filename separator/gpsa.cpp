// K-value dialog: the design K factor of a gas-liquid separator after the
// chart of GPSA Fig 7-9 (type, length, pressure adjustment, service
// factors), handed to every separator form that rates on a K velocity.
#include <string>

#include "separator/forms.h"
#include "shell/core/common.h"
#include "shell/core/numtext.h"
#include "shell/core/units.h"

namespace separator {

using namespace shell;

namespace {

// Forms that take the K value, in the order they are written.
constexpr const char* kTargets[] = {"Form1", "Form3", "Form4", "Form5", "Form7"};

// Builds the dialog's layout. The labels on the left are a fixed reference table and are never
// read back. The Calculations frame holds what calculateK reads: six options, the pressure and
// sepLength boxes, three check boxes and the unit captions. The kValue box is where the result
// goes and where OK reads it from. The prUnit, lengthUnit and kUnit captions start empty; openGpsa
// fills them.
FormSpec gpsaSpec()
{
    // The window's width and height use the same units as the control positions and sizes below.
    FormSpec s{"GPSA", "GPSA K Value", WindowKind::Child, 8280, 6585};
    // A shared height for every single-line label and option. The one multi-line note gives its
    // own height.
    const int h = 255;
    s.controls = {
        label("Label1", "GPSA K VALUES (FIG 7-9)", 240, 120, 3960, h).boldFont(),
        button("Command2", "Cancel", 6000, 120, 975, 375),
        button("Command3", "OK", 7080, 120, 975, 375),

        // Reference table
        label("Label2", "SEPARATOR TYPE", 120, 600, 2280, h).boldFont(),
        label("Label3", "K-Factor", 2280, 480, 1800, h).boldFont().centered(),
        label("Label4", "m/s", 2280, 720, 900, h).centered(),
        label("Label5", "ft/s", 3180, 720, 900, h).centered(),
        label("Label6", "Horizontal", 120, 1020, 2160, h),
        label("Label7", "Vertical", 120, 1260, 2160, h),
        label("Label8", "Spherical", 120, 1500, 2160, h),
        label("Label9", "Wet steam", 120, 1740, 2160, h),
        label("Label10", "Most vapours under vacuum", 120, 1980, 2160, h),
        label("Label11", "Salt and Caustic Evaporators", 120, 2220, 2160, h),
        label("Label13", "0.12 to 0.15", 2280, 1020, 900, h).centered(),
        label("Label14", "0.39 to 0.49", 3180, 1020, 900, h).centered(),
        label("Label15", "0.05 to 0.11", 2280, 1260, 900, h).centered(),
        label("Label16", "0.16 to 0.36", 3180, 1260, 900, h).centered(),
        label("Label17", "0.05 to 0.11", 2280, 1500, 900, h).centered(),
        label("Label18", "0.16 to 0.36", 3180, 1500, 900, h).centered(),
        label("Label19", "0.076", 2280, 1740, 900, h).centered(),
        label("Label20", "0.25", 3180, 1740, 900, h).centered(),
        label("Label21", "0.061", 2280, 1980, 900, h).centered(),
        label("Label22", "0.20", 3180, 1980, 900, h).centered(),
        label("Label23", "0.046", 2280, 2220, 900, h).centered(),
        label("Label24", "0.15", 3180, 2220, 900, h).centered(),

        // Pressure adjustment table
        label("Label12", "Pressure adjustment - % of design value", 120, 2640, 3840, h).boldFont(),
        label("Label25", "Atmospheric", 120, 2940, 2040, h),
        label("Label26", "1000 kPag (145 psig)", 120, 3180, 2040, h),
        label("Label27", "2000 kPag (290 psig)", 120, 3420, 2040, h),
        label("Label28", "4000 kPag (580 psig)", 120, 3660, 2040, h),
        label("Label29", "8000 kPag (1161 psig)", 120, 3900, 2040, h),
        label("Label30", "100", 2280, 2940, 900, h).centered(),
        label("Label31", "90", 2280, 3180, 900, h).centered(),
        label("Label32", "85", 2280, 3420, 900, h).centered(),
        label("Label33", "80", 2280, 3660, 900, h).centered(),
        label("Label34", "75", 2280, 3900, 900, h).centered(),

        // Notes
        label("Label35", "NOTES", 120, 4920, 1200, h).boldFont(),
        label("Label36", "a)  For glycol and amine solutions, multiply K by 0.6 to 0.8", 120, 5220, 8040, h),
        label("Label37",
              "b)  Typically use one-half of the above K value for approximate sizing of vertical separator "
              "without wire demisters",
              120, 5460, 8040, 480)
            .multi(),
        label("Label38", "c)  For compressor suction scrubbers and expander inlet separators multiply K by 0.7 to 0.8",
              120, 5940, 8040, h),

        // Calculations
        frame("Frame1", "Calculations", 4200, 600, 3960, 4200),
        button("Command1", "Calculate K", 2280, 240, 1560, 375).in("Frame1"),
        label("Label39", "Type of Separator", 120, 300, 2040, h).in("Frame1").boldFont(),
        option("Option1", "Horizontal", 120, 600, 1800, h).in("Frame1"),
        option("Option2", "Vertical", 120, 840, 1800, h).in("Frame1"),
        option("Option3", "Spherical", 120, 1080, 1800, h).in("Frame1"),
        option("Option4", "Wet Steam", 120, 1320, 1800, h).in("Frame1"),
        option("Option5", "Vapour Under Vacuum", 120, 1560, 2400, h).in("Frame1"),
        option("Option6", "Salt and Caustic Evaporators", 120, 1800, 3000, h).in("Frame1"),
        label("Label40", "Pressure", 120, 2160, 1200, h).in("Frame1"),
        textBox("pressure", "", 1440, 2130, 1215, 285).in("Frame1"),
        label("prUnit", "", 2760, 2160, 900, h).in("Frame1"),
        label("Label43", "Dimension", 120, 2520, 1200, h).in("Frame1"),
        textBox("sepLength", "", 1440, 2490, 1215, 285).in("Frame1").bg(LightRed),
        label("lengthUnit", "", 2760, 2520, 900, h).in("Frame1"),
        label("Label41", "Check Service", 120, 2880, 2040, h).in("Frame1").boldFont(),
        checkBox("Check1", "Glycol Amine Solutions", 120, 3120, 3600, h).in("Frame1"),
        checkBox("Check2", "No Demister Pad", 120, 3360, 3600, h).in("Frame1"),
        checkBox("Check3", "Compressor Suction/ Expander Inlet", 120, 3600, 3600, h).in("Frame1"),
        label("Label42", "Design K Value", 120, 3900, 1320, h).in("Frame1"),
        textBox("kValue", "", 1440, 3870, 1215, 285).in("Frame1").bg(LightRed),
        label("kUnit", "", 2760, 3900, 900, h).in("Frame1"),
    };
    // Keyboard order: the inputs top to bottom, Calculate K, the two
    // buttons as they stand, then the K value.
    s.tabOrder = {"Option1",  "Option2",  "Option3", "Option4",  "Option5",  "Option6", "pressure",
                  "sepLength", "Check1",  "Check2",  "Check3",   "Command1", "Command2", "Command3", "kValue"};
    return s;
}

// Works out K from the dialog's controls. The unit system comes from the prUnit caption that
// openGpsa writes, so "kPag" means SI inputs and "psig" means English. It converts the length to
// mm and the pressure to kPag, then takes a base K in m/s. That K is multiplied by the pressure
// factor and the three service factors. For English it is converted to ft/s at the end.
void calculateK(Form& f)
{
    // The two flags test the caption's exact text. If the caption holds anything else, both are
    // false and neither the length nor the pressure box is read.
    const bool kpag = f.text("prUnit") == "kPag";
    const bool psig = f.text("prUnit") == "psig";

    // 1. Separator length in mm.
    Num length;
    if (kpag) set(length, f.num("sepLength"));
    // English lengths are in inches and become mm here. For example, 120 in becomes 3048 mm.
    if (psig) set(length, f.num("sepLength") * UnitFactors::MmPerIn);

    // 2. Base K in m/s; the first option set decides.
    Num k0;
    // Horizontal K grows with length as 0.135·(L/3048)^0.56. At L = 3048 mm the ratio is 1, so k0
    // = 0.135 m/s. At 6096 mm the factor is 2^0.56 ≈ 1.474, so k0 ≈ 0.199 m/s. If no option is
    // checked, the chain ends in the last else and uses 0.046.
    if (f.checked("Option1"))
        set(k0, Num(0.135) * pow(length / 3048, 0.56));
    else if (f.checked("Option2")) {
        // Vertical separators take a step rather than a curve: below 1524 mm k0 is 0.05, and from
        // 1524 mm up it is 0.08.
        if (when(length < 1524))
            set(k0, 0.05);
        else
            set(k0, 0.08);
    } else if (f.checked("Option3"))
        set(k0, 0.08);
    else if (f.checked("Option4"))
        set(k0, 0.076);
    else if (f.checked("Option5"))
        set(k0, 0.061);
    else
        set(k0, 0.046);

    // 3. Service factors.
    const Num f1 = f.checked("Check1") ? 0.7 : 1.0;
    // Without a demister, K is halved. The glycol/amine factor of 0.7 lies inside the 0.6 to 0.8
    // range in note a.
    const Num f2 = f.checked("Check2") ? 0.5 : 1.0;
    // The suction/expander factor of 0.75 lies inside the 0.7 to 0.8 range in note c. The three
    // factors multiply, so all three checked give 0.7·0.5·0.75 = 0.2625.
    const Num f3 = f.checked("Check3") ? 0.75 : 1.0;

    // 4. Pressure adjustment, in kPag; none below 300 kPag.
    Num pressure;
    // The pressure is worked in kPag; psig is multiplied by kPa per psi.
    if (kpag) set(pressure, f.num("pressure"));
    if (psig) set(pressure, f.num("pressure") * UnitFactors::KpaPerPsi);
    // fp = 0.01·10^e. Below 300 kPag, e = 2, which makes fp = 1. Above that, dividing ln p by
    // 2.3026 gives close to log10 p. At 1000 kPag, e = 2.216 − 0.0871·3 = 1.955 and fp ≈ 0.90,
    // matching the table's 90%. At 300 kPag the formula gives e ≈ 2.0002, so the switch barely
    // jumps.
    Num e;
    if (when(pressure < 300))
        set(e, 2);
    else
        set(e, ((Num(-0.0871) * log(pressure)) / 2.3026) + 2.216);
    // Always a fraction of the design value: 1 at low pressure, and smaller as the pressure rises.
    Num fp;
    set(fp, Num(0.01) * pow(10, e));

    // 5. K in m/s, in ft/s for English.
    Num k;
    set(k, (((k0 * fp) * f1) * f2) * f3);
    // An m/s value divided by 0.3048 m per ft gives ft/s. For example, 0.135 m/s becomes about
    // 0.443 ft/s.
    if (psig) set(k, k / 0.3048);

    // 6. Unrounded; OK rounds it when handing it on.
    f.setFull("kValue", k);
}

}  // namespace

// Wires the dialog's three buttons. Command1 recomputes K into kValue. Command3 (OK) shows the
// main window and rounds the kValue text to three decimals. It writes that same text into the
// kValue box of each form in kTargets, then hides the dialog. Command2 (Cancel) returns to the
// main window without handing K on.
std::unique_ptr<Form> makeGpsa(Program& program)
{
    auto form = std::make_unique<Form>(program, gpsaSpec());
    // The Form stays at the same heap address after the unique_ptr is returned. The lambdas are
    // stored on that same form, so the raw pointer they capture names it for as long as they can
    // run.
    Form* f = form.get();
    f->onClick("Command1", [f] { calculateK(*f); });
    f->onClick("Command3", [f] {
        Program& p = f->program();
        p.show("MDIForm1");
        const std::string k = formatResultText(f->text("kValue"), "0.000");
        // A form is reached here by its name, so any form added to kTargets must be one the
        // program registers under that name.
        for (const char* target : kTargets) p.form(target).setText("kValue", k);
        p.hide("GPSA");
    });
    f->onClick("Command2", [f] { returnToMain(*f); });
    return form;
}

// Prepares the dialog for one opener. The unit captions it writes are what calculateK tests. The
// length text is copied as it stands, so the opener must pass a length in the unit chosen by si.
void openGpsa(Program& program, bool si, const std::string& sepLength)
{
    program.show("GPSA");
    Form& g = program.form("GPSA");
    // These exact strings, "kPag" and "psig", are the ones calculateK compares against, so the two
    // must change together.
    g.setText("prUnit", si ? "kPag" : "psig");
    g.setText("kUnit", si ? "m/s" : "ft/s");
    g.setText("lengthUnit", si ? "mm" : "in");
    g.setText("sepLength", sepLength);
}

}  // namespace separator
