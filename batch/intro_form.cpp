// Notes window Form1: what the calculation assumes. Static text only.
#include "batch/forms.h"

namespace batch {

namespace {
// Notes alternate colour by number: odd-numbered notes are red and even-numbered ones blue.
constexpr shell::Rgb kRed{255, 0, 0};
constexpr shell::Rgb kBlue{0, 0, 255};
}  // namespace

std::unique_ptr<shell::Form> makeIntroForm(shell::Program& program)
{
    using namespace shell;
    // Note n becomes control "Label" + (n + 2) with the text "n.  " before it, so notes 1 to 10
    // fill Label3 to Label12 after the heading Label1 and Label2. All notes share x 480 and width
    // 12180; only y, height and colour vary.
    auto note = [](int n, std::string text, int y, int h, Rgb colour) {
        return label("Label" + std::to_string(n + 2), std::to_string(n) + ".  " + std::move(text), 480, y, 12180, h)
            .font("MS Sans Serif", 9.75)
            .fg(colour);
    };
    // The name must stay "Form1": the main window's Load handler shows the notes by that name, and
    // the program defines this factory under it.
    FormSpec spec;
    spec.name = "Form1";
    spec.caption = "Dorvane A";
    spec.kind = WindowKind::Child;
    spec.width = 13140;
    spec.height = 8265;
    spec.back = Rgb{255, 255, 255};
    // Each note starts 60 units below the end of the one before. Note 1 covers 1200 to 1500, so
    // note 2 starts at 1560 and, being 780 high, ends at 2340, just before note 3 at 2400. Heights
    // are 300 for one line and 540 or 780 for longer texts.
    spec.controls = {
        label("Label1", "GENERAL DISCUSSIONS AND NOTES", 240, 240, 12660, 375).boldFont().size(12).centered(),
        label("Label2", "NOTES:", 240, 840, 2000, 300).boldFont().font("MS Sans Serif", 9.75),
        note(1, "The calculation is divided into 5 sections.", 1200, 300, kRed),
        note(2,
             "The medium viscosity is computed from 3 temperature points.  They should cover the whole range, "
             "including the temperature of the heating or cooling fluid.  For example, when the medium is heated "
             "from 5 to 90 \u00b0C with steam at 120 \u00b0C, give the three viscosities at temperatures from "
             "5 \u00b0C to 120 \u00b0C.",
             1560, 780, kBlue),
        note(3,
             "Intermediate densities, specific heats and thermal conductivities of the medium are interpolated on "
             "a straight line.",
             2400, 300, kRed),
        note(4,
             "Steam or any hot liquid can be used for heating.  Steam is taken at its condensing temperature with no "
             "sub-cooling of the condensate, so its inlet and outlet temperatures are the same (negligible pressure "
             "drop).",
             2760, 540, kBlue),
        note(5, "Steam has a constant film coefficient.", 3360, 300, kRed),
        note(6, "A jacket is taken to be at least as high as the medium.", 3720, 300, kBlue),
        note(7, "With a jacket, the area can be computed with a jacketed or a non-jacketed dished end.", 4080, 300,
             kRed),
        note(8,
             "The height of a coil is not checked: the designer must check that the coil with all its turns is no "
             "higher than the medium.",
             4440, 540, kBlue),
        note(9,
             "Average properties of the heating or cooling fluid are to be entered.  They are taken as constant "
             "with temperature, and its viscosity correction factor is 1.0.",
             5040, 540, kRed),
        note(10,
             "The heating or cooling liquid is taken to be turbulent (Reynolds number above 10000).  The designer "
             "should check this by hand.",
             5640, 540, kBlue),
    };
    return std::make_unique<Form>(program, std::move(spec));
}

}  // namespace batch
