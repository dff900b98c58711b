// The separator program: main window, start-up, introduction page, about
// box, project details and the picture windows; the calculation forms and
// dialogs live in their own files.
#include <utility>
#include <vector>

#include "separator/forms.h"
#include "separator/internal.h"
#include "shell/core/common.h"

namespace separator {

using namespace shell;

namespace {

// A Program subclass whose only override is the start-up order of the windows.
class SeparatorProgram : public Program {
public:
    // Registers under the program name Separator.
    explicit SeparatorProgram(Ui& ui) : Program("Separator", ui) {}

    // Form1 is the start-up form; being a child it brings up the frame
    // first, whose Load shows the introduction page. Form1 ends up active.
    void start() override
    {
        show("MDIForm1");
        show("Form1");
    }
};

// One menu item: the parent menu control, the item's own control name, and the name of the window
// its click shows.
struct MenuEntry {
    const char* menu;
    const char* item;
    const char* shows;
};

const std::vector<MenuEntry>& mainMenu()
{
    // makeMainWindow reads this list twice, once to add the items and once to wire their clicks.
    // The items are added in the order listed here.
    static const std::vector<MenuEntry> entries = {
        {"CHorizontal", "CThreePhFloodedWeir", "Form1"},
        {"CHorizontal", "CThreePhNonfloodedWeir", "Form3"},
        {"CHorizontal", "CThreePhBoot", "Form4"},
        {"CHorizontal", "CTwoPhVapLiq", "Form5"},
        {"CHorizontal", "CTwoPhLiqLiq", "Form6"},
        {"CHorizontal", "CKoDrumApi", "Form9"},
        {"CVertical", "CVapLiqVertical", "Form7"},
        {"CVertical", "CLiqLiqVertical", "Form8"},
        {"CDetails", "CProject", "Project"},
        {"CHelp1", "CHelp", "Help"},
    };
    return entries;
}

// Builds a child window holding one image and one OK button. OK hides the window by its own name.
std::unique_ptr<Form> pictureWindow(Program& program, std::string name, std::string caption, int width, int height,
                                    std::string file, int imageLeft, int imageTop, ControlSpec ok)
{
    FormSpec s{std::move(name), std::move(caption), WindowKind::Child, width, height};
    // The picture stands at its own size from its top-left corner; its area
    // keeps the left margin on the right and at the bottom too.
    s.controls = {
        image("Image1", std::move(file), imageLeft, imageTop, width - 2 * imageLeft, height - imageTop - imageLeft),
        std::move(ok),
    };
    // Only the OK button takes part in the tab order.
    s.tabOrder = {"Command1"};
    auto form = std::make_unique<Form>(program, std::move(s));
    Form* f = form.get();
    // f is taken from the unique_ptr before it is returned, so the handler keeps a plain pointer
    // to the form that the caller ends up owning.
    f->onClick("Command1", [f] { f->program().hide(f->name()); });
    return form;
}

}  // namespace

std::unique_ptr<Form> makeMainWindow(Program& program)
{
    // The main window, named MDIForm1, which start() shows first.
    FormSpec s{"MDIForm1", "Separator Rev B", WindowKind::Main, 11880, 8190};
    s.sizable = true;
    s.maximized = true;  // the three-phase forms are larger than the designed client area
    s.controls = {
        menu("CHorizontal", "Horizontal"),
        menu("CVertical", "Vertical"),
        menu("CDetails", "Project Details"),
        menu("CHelp1", "Help"),
    };
    // An item's caption is its control name without the leading C.
    for (const auto& e : mainMenu()) {
        const std::string item = e.item;
        // Example: CThreePhBoot gets the caption ThreePhBoot.
        s.controls.push_back(menuItem(e.menu, item, item.substr(1)));
    }
    auto form = std::make_unique<Form>(program, std::move(s));
    Form* f = form.get();
    // The clicks are wired in a second pass because the handlers need the Form, which exists only
    // after the spec is moved into its constructor.
    for (const auto& e : mainMenu()) {
        // The target name is copied into a std::string so the lambda owns its own copy.
        const std::string shows = e.shows;
        f->onClick(e.item, [f, shows] { f->program().show(shows); });
    }
    // Loading the main window shows the introduction page, Form2.
    f->onLoad([f] { f->program().show("Form2"); });
    return form;
}

std::unique_ptr<Form> makeIntroduction(Program& program)
{
    // The introduction page has no caption and no handlers; it holds only labels and two rules.
    FormSpec s{"Form2", "", WindowKind::Child, 11400, 7560};
    // Three columns: headings at 240, item names at 720 and their text at 2880. Rows sit 240
    // apart, with 360 between groups.
    const int heading = 240, item = 720, text = 2880;
    const int itemWidth = 2100, textWidth = 8400, h = 255;
    s.controls = {
        label("Label1", "This Program has been developed to design both horizontal and vertical separators", heading,
              240, 10800, h),
        label("Label2", "HORIZONTAL SEPARATORS", heading, 600, 4000, h).boldFont(),

        label("Label3", "= ThreePhFloodedWeir", item, 960, itemWidth, h),
        label("Label4", "Three phase separator with a flooded weir, for high gas, water and oil flow rates.", text,
              960, textWidth, h),
        label("Label5", "The oil normal liquid level (NLL) must lie above the weir height.", text, 1200, textWidth, h),

        label("Label6", "= ThreePhNonfloodedWeir", item, 1560, itemWidth, h),
        label("Label7", "Three phase separator with a weir that is not flooded, for high gas and water flow rates",
              text, 1560, textWidth, h),
        label("Label8", "with a low oil flow rate.", text, 1800, textWidth, h),
        label("Label9", "The oil NLL must lie below the weir height.", text, 2040, textWidth, h),

        label("Label10", "= ThreePhBoot", item, 2280, itemWidth, h),
        label("Label11", "Three phase separator with a water boot, for high gas and oil flow rates with a low water",
              text, 2280, textWidth, h),
        label("Label12", "flow rate.", text, 2520, textWidth, h),

        label("Label13", "= TwoPhVapLiq", item, 2760, itemWidth, h),
        label("Label14", "Two phase vapour liquid separator. Where two liquid phases are separated together,", text,
              2760, textWidth, h),
        label("Label15", "use the properties of the mixed liquid.", text, 3000, textWidth, h),

        label("Label16", "= TwoPhLiqLiq", item, 3360, itemWidth, h),
        label("Label17", "Two phase liquid liquid horizontal separator, designed on residence time; the interface",
              text, 3360, textWidth, h),
        label("Label18", "level is best kept at the centre of the vessel.", text, 3600, textWidth, h),

        label("Label19", "=  KoDrumApi", item, 4080, itemWidth, h),
        label("Label20", "Two phase vapour liquid horizontal knock-out drum as per API 521, designed on the droplet",
              text, 4080, textWidth, h),
        label("Label21", "settling velocity; its adequacy is not checked against the K velocity.", text, 4320,
              textWidth, h),

        label("Label22", "VERTICAL SEPARATORS", heading, 4680, 4000, h).boldFont(),
        label("Label23", "= VapLiqVertical", item, 5040, itemWidth, h),
        label("Label24", "This is two phase vapour liquid separator", text, 5040, textWidth, h),
        label("Label25", "= LiqLiqVertical", item, 5280, itemWidth, h),
        label("Label26", "This is two phase liquid liquid separator", text, 5280, textWidth, h),

        line("Line1", 240, 5640, 11160, 5640),
        line("Line2", 240, 5760, 11160, 5760),

        label("Label27", "How to operate individual dialog box?", heading, 5880, 8000, h),
        label("Label28", "- Select unit.  The design can use SI and English unit", item, 6120, 9000, h),
        label("Label29", "- Use Tab key for data entry", item, 6360, 9000, h),
        label("Label30", "- A sub-dialog has been added to calculate K value using GPSA method", item, 6600, 9000, h),
        label("Label31", "- After data entry, press calculate.  Review warnings if any", item, 6840, 9000, h),
        label("Label32", "- After calulation  go to 'File' menu to print the result", item, 7080, 9000, h),
    };
    return std::make_unique<Form>(program, std::move(s));
}

std::unique_ptr<Form> makeAbout(Program& program)
{
    return makeAboutBox(program, {.title = "Separator Design - Rev B"});
}

std::unique_ptr<Form> makeFloodedWeirPicture(Program& program)
{
    // This name matches the picture that Form1's Configuration button shows.
    return pictureWindow(program, "threePhFw", "Flooded Weir", 11520, 9870, "FloodedWeir.gif", 360, 720,
                         button("Command1", "OK", 9960, 240, 855, 375));
}

std::unique_ptr<Form> makeNonfloodedWeirPicture(Program& program)
{
    return pictureWindow(program, "ThreePhNfw", "Non-flooded Weir", 11490, 9840, "NonfloodedWeir.gif", 240, 720,
                         button("Command1", "OK", 9720, 120, 855, 375));
}

std::unique_ptr<Form> makeBootPicture(Program& program)
{
    return pictureWindow(program, "boot", "Boot Configuration", 11490, 9840, "Boot.gif", 240, 600,
                         button("Command1", "OK", 9720, 120, 735, 375));
}

// Every window is created through a factory registered under its name. The show calls elsewhere
// (menu entries, Configuration buttons, dialog hand-backs) use these names, so a rename here must
// match them.
std::unique_ptr<Program> makeProgram(Ui& ui)
{
    auto p = std::make_unique<SeparatorProgram>(ui);
    p->define("MDIForm1", makeMainWindow);
    p->define("Form2", makeIntroduction);
    p->define("Help", makeAbout);
    // makeProjectForm takes a window kind, so a lambda fixes it to a child window.
    p->define("Project", [](Program& pr) { return makeProjectForm(pr, WindowKind::Child); });
    p->define("threePhFw", makeFloodedWeirPicture);
    p->define("ThreePhNfw", makeNonfloodedWeirPicture);
    p->define("boot", makeBootPicture);
    p->define("Form1", makeForm1);
    p->define("Form3", makeForm3);
    p->define("Form4", makeForm4);
    p->define("Form5", makeForm5);
    p->define("Form6", makeForm6);
    p->define("Form7", makeForm7);
    p->define("Form8", makeForm8);
    p->define("Form9", makeForm9);
    p->define("GPSA", makeGpsa);
    p->define("Constant", makeConstant);
    p->define("Retention", makeRetention);
    return p;
}

}  // namespace separator

// An entry point outside the namespace that forwards to separator::makeProgram.
std::unique_ptr<shell::Program> makeSeparatorProgram(shell::Ui& ui) { return separator::makeProgram(ui); }
