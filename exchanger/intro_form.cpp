// Introduction page Form1: the fluid types of the two double-pipe forms and
// a note on subcooling. Static text only.
#include "exchanger/forms.h"

namespace exchanger {

namespace {
// Red marks the title and the finned-tube notes, blue the bare-tube notes and the subcooling note.
constexpr shell::Rgb kRed{255, 0, 0};
constexpr shell::Rgb kBlue{0, 0, 255};
constexpr const char* kFont = "MS Sans Serif";
// Every note uses this face and size; only the title adds bold.
constexpr double kPoints = 9.75;
}  // namespace

std::unique_ptr<shell::Form> makeIntroForm(shell::Program& program)
{
    using namespace shell;
    // Every note ends at x 9015, so its width is 9015 minus its left edge: a note at 360 is 8655
    // wide, one at 600 is 8415. Height 255 fits one line; the longer notes pass 495.
    auto note = [](std::string name, std::string text, int x, int y, Rgb colour, int h = 255) {
        return label(std::move(name), std::move(text), x, y, 9015 - x, h).font(kFont, kPoints).fg(colour);
    };

    FormSpec spec;
    spec.name = "Form1";
    spec.caption = "Heat Exchanger";
    spec.kind = WindowKind::Child;
    spec.width = 9135;
    spec.height = 5295;
    // Labels follow page order, not name order: Label8 comes last at y 4440, below the finned-tube
    // notes, so the y values and not the names set the layout.
    spec.controls = {
        note("Label1", "GENERAL NOTES", 360, 240, kRed).boldFont(),
        note("Label2",
             "1.   For bare tube echanger type of fluids can be used (both tube and shell side) are as follows:", 360,
             600, kBlue),
        note("Label3", "a)  Water :  different equations used to calculate film coefficient for water ", 600, 960,
             kBlue),
        note("Label4", "b)  Other fluid: other fluid means a fluid (liquid or gas) that does not change phase", 600,
             1320, kBlue),
        note("Label5",
             "c)  Cond vertical:  means the film coefficient is calculated for condensing fluid (including steam) in "
             "vertical surface",
             600, 1680, kBlue, 495),
        note("Label6",
             "d)  Cond horizontal:  means the film coefficient is calculated for condensing fluid (including steam) "
             "in horizontal surface",
             600, 2280, kBlue, 495),
        note("Label7", "2.  For finned tube exchanger type of fluids can be used are as follows:", 360, 3000, kRed),
        note("Label9", "a)  In tube side all type of fluids (as indicated above) can be used", 600, 3360, kRed),
        note("Label10",
             "b)  It is assumed that only non-condensing vapors will be used in shell side, since high film "
             "coefficient reduces the fin efficiency significantly.",
             600, 3720, kRed, 495),
        note("Label8",
             "3.   It is assumed that the condensed fluid is not subcooled.  Any subcooling effect is to be "
             "calculated separately",
             360, 4440, kBlue, 495),
    };
    // No handlers are attached; the form only shows the notes.
    return std::make_unique<Form>(program, std::move(spec));
}

}  // namespace exchanger
