// The vessel program: main window with its menus, the introduction page,
// the about box and the project details; the calculation forms live in
// their own files.
#include "vessel/forms.h"

namespace vessel {

using namespace shell;

namespace {

// The program object for the vessel forms; start opens the frame window and then the introduction
// page.
class VesselProgram : public Program {
public:
    explicit VesselProgram(Ui& ui) : Program("Vessel", ui) {}

    // Form1 is the start-up form; as a child window it brings up the frame
    // first, whose Load shows it.
    void start() override
    {
        show("MDIForm1");
        show("Form1");
    }
};

// Builds an introduction label in the given colour, a fixed 8.25-point font and multi-line
// wrapping. The bold font is added only when the flag is set, so the same builder serves both
// headings and body text.
ControlSpec introLabel(std::string name, std::string caption, int l, int t, int w, int h, Rgb colour, bool bold)
{
    auto c = label(std::move(name), std::move(caption), l, t, w, h).fg(colour).font("MS Sans Serif", 8.25).multi();
    return bold ? c.boldFont() : c;
}

// The same note is shown under both the Horizontal and the Vertical headings, as Label4 and Label9
// on the introduction page.
constexpr const char* kHorizontalNote =
    "Calculates both filled and total volume of the vessel.  This also calculates the internal and external "
    "surface area.  External wet surface area is the surface area upto the actual liquid height calculated based "
    "on outer diameter of the vessel.";

}  // namespace

// Builds the maximised main frame that cannot be moved, with the Vessel, Project Details and Help
// menus. The form is handed back to the program, while its handlers hold a raw pointer to it.
std::unique_ptr<Form> makeMainWindow(Program& program)
{
    FormSpec s{"MDIForm1", "Vessel Rev B", WindowKind::Main, 11880, 8190};
    s.sizable = true;
    s.maximized = true;
    s.movable = false;
    s.back = Rgb{192, 255, 255};
    s.controls = {
        menu("CVessel", "Vessel"),
        menuItem("CVessel", "CHorizontal", "Horizontal", "Ctrl+O"),
        menuItem("CVessel", "CInclined", "Inclined", "Ctrl+I"),
        menuItem("CVessel", "CVertical", "Vertical", "Ctrl+V"),
        menu("CDetails", "Project Details"),
        menuItem("CDetails", "CProject", "Project", "Ctrl+D"),
        menu("CHelp1", "Help"),
        menuItem("CHelp1", "CHelp", "Help", "Ctrl+H"),
    };
    auto form = std::make_unique<Form>(program, std::move(s));
    Form* f = form.get();
    // Loading the frame also shows the introduction page. start calls show("Form1") again after
    // this.
    f->onLoad([f] { f->program().show("Form1"); });
    // The item name is the form name with a leading C, so "Horizontal" becomes "CHorizontal",
    // matching the menu items above. Each form name must also match one registered in
    // makeVesselProgram.
    for (const char* name : {"Horizontal", "Inclined", "Vertical"}) {
        const std::string item = std::string("C") + name;
        // The name is copied into a std::string so that each handler keeps its own form name.
        const std::string shows = name;
        f->onClick(item, [f, shows] {
            f->program().show(shows);
            // The introduction is hidden while a calculation form is open. The Inclined form's
            // Cancel shows it again.
            f->program().hide("Form1");
        });
    }
    f->onClick("CProject", [f] { f->program().show("Project"); });
    f->onClick("CHelp", [f] { f->program().show("Help"); });
    return form;
}

// A static page with no handlers: the program title, one note per vessel kind and the seven-step
// procedure between two rules.
std::unique_ptr<Form> makeIntroduction(Program& program)
{
    FormSpec s{"Form1", "Vessel Rev B", WindowKind::Child, 8820, 6120};
    s.movable = false;
    s.back = White;
    s.left = 45;
    s.top = 435;
    s.controls = {
        introLabel("Label1", "VOLUME AND SURFACE AREA CALCULATION FOR HORIZONTAL, INCLINED AND VERTICAL VESSLES", 1920,
                   240, 4575, 375, Red, true),
        introLabel("Label2",
                   "This program has been developed to calculate volume and surface area of horizontal, inclined and "
                   "vertical vessels",
                   1440, 840, 5175, 495, Red, true)
            .centered(),
        introLabel("Label3", "Horizontal", 240, 1440, 975, 255, Blue, true),
        introLabel("Label4", kHorizontalNote, 1560, 1440, 6855, 615, Blue, false),
        introLabel("Label5", "Inclined", 240, 2280, 975, 255, Blue, true),
        introLabel("Label6",
                   "This is designed to calculate volume and surface area of an inclined pipe, e.g. Slug Catcher.  The "
                   "calculation excludes any dished end and calculates only for internal diameters.",
                   1560, 2280, 6855, 495, Blue, false),
        introLabel("Label7", "Vertical", 240, 3000, 975, 255, Blue, true),
        introLabel("Label9", kHorizontalNote, 1560, 3000, 6855, 615, Blue, false),
        line("Line1", 0, 3720, 8880, 3720),
        line("Line2", 0, 3840, 8880, 3840),
        introLabel("Label10", "PROCEDURE", 240, 3960, 1215, 255, Red, true),
        introLabel("Label11", "1.  Enter project details through Project Details menu.", 480, 4320, 3855, 255, Red,
                   false),
        introLabel("Label12", "2.  Select type of calculation (Horizontal, Inclined, Vertical).", 480, 4560, 4215, 255,
                   Blue, false),
        introLabel("Label13", "3.  Select proper unit (default unit is SI).", 480, 4800, 2895, 255, Red, false),
        introLabel("Label14", "4.  Enter values - use Tab key for data entry.", 480, 5040, 3255, 255, Blue, false),
        introLabel("Label15", "5.  Select type of dished end and material of construction (if required).", 480, 5280,
                   4935, 255, Red, false),
        introLabel("Label16", "6.  Calculate.", 480, 5520, 1455, 255, Blue, false),
        introLabel("Label17", "7.  File menu will allow to Open, Save and Print a file", 480, 5760, 3855, 255, Red,
                   false),
    };
    return std::make_unique<Form>(program, std::move(s));
}

// The about box comes from the shell. Each entry in lineNames pairs by position with the entry in
// lineWidths.
std::unique_ptr<Form> makeHelpBox(Program& program)
{
    return shell::makeAboutBox(program, {.title = "Vessel - Rev B",
                                         .titleLeft = 1920,
                                         .titleWidth = 1935,
                                         .lineNames = {"Label3", "Label4", "Label5"},
                                         .lineWidths = {3015, 1215, 1695}});
}

// A fixed table of nine materials with two numbers each. It is built once on first call and
// returned by reference. Mild Steel and Stainless Steel carry the same numbers.
const std::array<Material, 9>& materials()
{
    static const std::array<Material, 9> list = {{
        {"Aluminium", 2704, 169},
        {"Copper", 8890, 550},
        {"Gold", 19318, 1206},
        {"Iron", 7881, 492},
        {"Mild Steel", 7817, 488},
        {"Monel", 8970, 560},
        {"Nichrome", 8490, 530},
        {"Platinum", 21465, 1340},
        {"Stainless Steel", 7817, 488},
    }};
    return list;
}

// The shared print layout for the calculation forms, with a 9-point font, the vessel grid and the
// input banner at column 50. The Inclined form passes it to printReport.
ReportStyle reportStyle()
{
    ReportStyle style;
    style.fontSize = 9;
    style.grid = GridKind::Vessel;
    style.inputBanner = kInputBanner;
    style.inputBannerColumn = 50;
    style.inputBannerY = 750;
    style.dateLineY = 15400;
    return style;
}

}  // namespace vessel

// Registers each form under the name that show and hide use. Main and introduction use the
// builders above, Help the about box, and the three calculation forms are built from their
// classes.
std::unique_ptr<shell::Program> makeVesselProgram(shell::Ui& ui)
{
    using namespace vessel;
    auto p = std::make_unique<VesselProgram>(ui);
    p->define("MDIForm1", makeMainWindow);
    p->define("Form1", makeIntroduction);
    p->define("Help", vessel::makeHelpBox);
    // The project details form is made by the shell as a top-level window rather than as a child
    // of the frame.
    p->define("Project", [](shell::Program& pr) { return shell::makeProjectForm(pr, shell::WindowKind::TopLevel); });
    p->define<HorizontalForm>("Horizontal");
    p->define<VerticalForm>("Vertical");
    p->define<InclinedForm>("Inclined");
    return p;
}
