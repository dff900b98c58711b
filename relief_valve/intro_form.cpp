// Introduction page Form1: what each menu item sizes, notes and the
// operating procedure. Static text only.
#include "relief_valve/forms.h"

namespace relief_valve {

namespace {
// Text colours of the page: kBlack for headings and the two horizontal rules, kRed for the
// description of each sizing type, and kBlue for the notes and the procedure steps.
constexpr shell::Rgb kBlack{0, 0, 0};
constexpr shell::Rgb kRed{255, 0, 0};
constexpr shell::Rgb kBlue{0, 0, 255};
}  // namespace

// Builds the whole introduction page as a FormSpec of labels and two shapes and hands it to a
// plain Form. No click handler is registered here, so the page only displays text.
std::unique_ptr<shell::Form> makeIntroForm(shell::Program& program)
{
    using namespace shell;
    // The three lambdas differ only in styling. Each forwards name, text and position to label()
    // with a default height of 255, which fits one line. Multi-line blocks pass a taller h, such
    // as 495, 555 or 675.
    auto heading = [](std::string name, std::string text, int x, int y, int w, int h = 255) {
        return label(std::move(name), std::move(text), x, y, w, h).boldFont().fg(kBlack);
    };
    auto described = [](std::string name, std::string text, int x, int y, int w, int h = 255) {
        return label(std::move(name), std::move(text), x, y, w, h).fg(kRed);
    };
    auto note = [](std::string name, std::string text, int x, int y, int w, int h = 255) {
        return label(std::move(name), std::move(text), x, y, w, h).fg(kBlue);
    };

    // A white child window. Its width and height are in the same units as the control positions
    // below: the widest heading starts at 600 and is 8865 wide, so it ends at 9465.
    FormSpec spec;
    spec.name = "Form1";
    spec.caption = "Design of PRV - Rev C";
    spec.kind = WindowKind::Child;
    spec.width = 9585;
    spec.height = 8730;
    spec.back = Rgb{255, 255, 255};
    // Layout: service names sit in a left column at x 240, one row per service, 360 apart. The
    // two-phase types nest a second column at 1800 and their examples a third pair of columns at
    // 2760 and 3840. The notes and the procedure start below the rules at y 5760 and 7560.
    spec.controls = {
        heading("Label1", "DESIGN OF LIQUID, VAPOR AND TWO PHASE PRESSURE RELIEVING VALVE - API 520 (2008)", 600, 120,
                8865),
        heading("Label2", "LIQUID", 240, 600, 1455),
        described("Label3", "When the fluid is in liquid state at the inlet and outlet of the PRV", 1800, 600, 7665),
        heading("Label4", "VAPOUR", 240, 960, 1455),
        described("Label5", "When the fluid is in vapour state at the inlet and outlet of the PRV.", 1800, 960, 7665),
        heading("Label6", "STEAM", 240, 1320, 1455),
        described("Label7", "Design of PRV for steam service.", 1800, 1320, 7665),
        heading("Label8", "TWO PHASE", 240, 1680, 1455),

        heading("Label9", "Type-1 (OMEGA)", 1800, 1680, 855, 495),
        described("Label10",
                  "Subcooled (including saturated) liquid enters the PRV and flashes. No condensable vapour or "
                  "noncondensable gas is present. Calculation follows Section C.2.3 of API 520 (2008).",
                  2760, 1680, 6705, 675),
        heading("Label11", "Example:", 2760, 2400, 975),
        described("Label12", "Subcooled propane enters PRV and flashes.", 3840, 2400, 5625),

        heading("Label13", "Type-2 (OMEGA)", 1800, 2760, 855, 495),
        described("Label14", "All other cases. Calculation follows Section C.2.2 of API 520 (2008).", 2760, 2760,
                  6705, 495),
        heading("Label15", "Example 1:", 2760, 3360, 975),
        described("Label16",
                  "A saturated liquid/vapour propane system; the liquid propane flashes. No non-condensable gas "
                  "(Note 1) is present.",
                  3840, 3360, 5625, 555),
        heading("Label17", "Example 2:", 2760, 3960, 975),
        described("Label18",
                  "Highly subcooled (Note 2) propane with nitrogen (non-condensable gas, Note 1). The propane "
                  "does not flash.",
                  3840, 3960, 5625, 555),
        heading("Label19", "Example 3:", 2760, 4560, 975),
        described("Label20", "A saturated liquid/vapour propane system with nitrogen. The liquid propane flashes.",
                  3840, 4560, 5625, 555),

        heading("Label21", "Type-3 (INTEGRATION)", 1560, 5160, 2175),
        described("Label22",
                  "For all cases, by numerical integration. Calculation follows Section C.2.1 of API 520 (2008) "
                  "(Note 3).",
                  3840, 5160, 5625, 555),

        // Thick rules, three pixels.
        shape("Shape1", 0, 5760, 9600, 45).bg(kBlack),
        heading("Label23", "Notes:", 120, 5880, 975),
        note("Label24",
             "1. Noncondensable gas is a gas that is not easily condensed under normal process conditions. "
             "Common examples are air, oxygen, nitrogen, hydrogen, carbon dioxide, carbon monoxide and "
             "hydrogen sulphide.",
             840, 6120, 8625, 675),
        note("Label25", "2. The term highly subcooled means the liquid does not flash passing through the PRV.", 840,
             6840, 8625),
        note("Label26", "3. Two phase, Type 3 procedure can also be used for single liquid or vapour phase PRV sizing.",
             840, 7200, 8625),
        shape("Shape2", 0, 7560, 9600, 45).bg(kBlack),

        heading("Label27", "PROCEDURE", 120, 7680, 1455),
        note("Label28", "1.  Enter project details through Project Details menu.", 480, 7920, 3960),
        note("Label29", "2.  Select type of calculations.", 4440, 7920, 4935),
        note("Label30", "3.  Select proper unit (default unit is SI).", 480, 8160, 3855),
        note("Label31", "4.  Enter values (frame INPUT DETAILS) - use Tab key.", 4440, 8160, 4935),
        note("Label32", "5.  Calculate", 480, 8400, 3855),
        note("Label33", "6.  File menu will allow to Open, Save and Print a file.", 4440, 8400, 4935),
    };
    // The spec is moved into the Form, so it must not be read after this line.
    return std::make_unique<Form>(program, std::move(spec));
}

}  // namespace relief_valve
