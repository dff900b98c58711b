// Brassik: main window, instructions page and start-up.
#include "blowdown/forms.h"

#include "shell/core/common.h"

namespace blowdown {

namespace {

// A Program subclass whose only change is the order in which windows open at start-up.
class Brassik : public shell::Program {
public:
    // Passes kTitle on to Program together with the UI.
    explicit Brassik(shell::Ui& ui) : Program(kTitle, ui) {}

    // The start-up page Form1 is a child of MDIForm1: the main window opens
    // first and its Load shows the instructions; page 1 then opens in front.
    void start() override
    {
        // Reversing these two calls would show the child page before its main window.
        show("MDIForm1");
        show("Form1");
    }
};

// Text colours of the instruction lines, which alternate between blue and red.
constexpr shell::Rgb kBlue{0, 0, 255};
constexpr shell::Rgb kRed{255, 0, 0};

}  // namespace

// Example: element("temp", 19) gives "temp(19)", the name under which every control-array box is
// created and looked up.
std::string element(std::string_view array, int i) { return std::string(array) + "(" + std::to_string(i) + ")"; }

// The main window carries only menus. Its handlers capture the program by reference, so the
// program has to outlive the form.
std::unique_ptr<shell::Form> makeMainWindow(shell::Program& program)
{
    using namespace shell;
    FormSpec spec;
    spec.name = "MDIForm1";
    spec.caption = "Brassik - Rev A";
    spec.kind = WindowKind::Main;
    spec.width = 13200;
    spec.height = 8600;
    spec.maximized = true;
    // Two menus with one item each: CBrassik opens input page 1 and CProject opens the project
    // form.
    spec.controls = {
        menu("CDepres", "Brassik"),
        menuItem("CDepres", "CBrassik", "Brassik"),
        menu("CDetails", "Project Details"),
        menuItem("CDetails", "CProject", "Project"),
    };
    auto form = std::make_unique<Form>(program, std::move(spec));
    Form* f = form.get();
    Program& p = program;
    f->onLoad([&p] { p.show("Form5"); });
    f->onClick("CBrassik", [&p] { p.show("Form1"); });
    // Project is the form registered in makeProgram through the shared makeProjectForm.
    f->onClick("CProject", [&p] { p.show("Project"); });
    return form;
}

// Stacks the lines from top to bottom starting at y = 120. An entry's position in lines, not its
// label name, sets its place and colour, so Label20 sits between Label17 and Label18.
std::unique_ptr<shell::Form> makeInstructions(shell::Program& program)
{
    using namespace shell;
    struct Line {
        const char* name;
        const char* text;
    } const lines[] = {
        {"Label1", "VALVE OUTLET METAL TEMPERATURE CALCULATION DURING DEPRESSURING OPERATION (ABOVE GROUND PIPE)"},
        {"Label2",
         "This program has been developed to calculate the minimum metal temperature of the tail pipe during "
         "depressuring operation.  Following points explain the calculation methodology."},
        {"Label3", "1.  The program uses 3 input files and 1 result file.  The input files are to be operated in a "
                   "sequence."},
        {"Label4", "2.  Program calulates the tail pipe metal temperature just after the pressure reduction and at a "
                   "distance (default distance is 50m)."},
        {"Label5", "3.  Fluid flow rates and other physical properties with time to be established through simulation "
                   "package."},
        {"Label6", "4.  The calculation is based on initial 15 minutes (900 seconds) with a default time interval.  The "
                   "time interval can be changed, if required."},
        {"Label7", "5.  The program calculates the fluid density based on entered back pressure, fluid molecular weight "
                   "and compressibility."},
        {"Label8", "6.  The program uses certain convergence accuracy (default 1%).  The program generates message if "
                   "the accuracy is too low - in such case accuracy needs to be increased."},
        {"Label9", "7.  Each input page has 20 inputs.  Last calculated result of one input page is used as first input "
                   "parameter of the next page."},
        {"Label10", "SEQUENCE OF OPERATION"},
        {"Label11", "a)  From this page open \"Project\" under \"Project Details\" - enter details - OK."},
        {"Label12", "b)  Open \"Brassik\" page under \"Brassik\""},
        {"Label13", "c)  Input page 1 of 3 opens.  Enter all values.  There are some default values in the program - "
                    "these values can be changed if required.  An existing file can be opened using the \"File\" "
                    "menu."},
        {"Label14", "d)  \"Calculate\".  If required, the results can be seen in the \"Result\" page."},
        {"Label15", "e)  After calculation, click \"Input 2 of 3\".  The next input page will open.  Some values in "
                    "input page 2 are available from input page 1 page.  These values can not be changed."},
        {"Label16", "f)  Enter all values (or open an existing file) and then \"Calculate\".  If required, the results "
                    "can be seen in the \"Result\" page."},
        {"Label17", "g)  After calculation, click \"Input 3 of 3\" and repeat the process as indicated before."},
        {"Label20", "h)  Once all calculations done, open the \"Result\" page.  All calculated values will be "
                    "available.  Click \"Calculate\" to get minimum metal temperatures for start and end of the pipe "
                    "section."},
        {"Label18", "i)  Each input page has 4 file menues \"Open\", \"Save\", \"Print\" and \"Exit\"."},
        {"Label19", "j)  The result page has 2 file menues \"Print\" and \"Exit\"."},
    };
    FormSpec spec;
    spec.name = "Form5";
    spec.caption = "Brassik - Rev A";
    spec.kind = WindowKind::Child;
    spec.width = 10200;
    spec.back = Rgb{255, 255, 255};
    constexpr int kWidth = 9840;
    constexpr int kCharsPerLine = 100;  // 9.75 pt over the label width
    int y = 120;
    // position counts the lines placed so far, and 0 marks the heading.
    int position = 0;
    for (const auto& l : lines) {
        const std::string text = l.text;
        // The heading is bold and centred and always takes a fixed 375-unit step.
        if (position == 0) {
            spec.controls.push_back(label(l.name, text, 120, y, kWidth, 255).boldFont().size(8.25).centered());
            y += 375;
        } else {
            // The row count is the text length divided by 100, rounded up. A 230-character line
            // takes 3 rows, is 810 high, and moves y down by 870.
            const int rows = static_cast<int>((text.size() + kCharsPerLine - 1) / kCharsPerLine);
            const int h = 270 * rows;
            // Odd positions are blue and even ones red, so the colours alternate from Label2 on.
            auto c = label(l.name, text, 120, y, kWidth, h).size(9.75).fg(position % 2 == 1 ? kBlue : kRed);
            // The SEQUENCE OF OPERATION heading is bold and moved 120 units further down to set it
            // apart from the points above it.
            if (std::string_view(l.name) == "Label10") {
                c = c.boldFont();
                y += 120;
                // top is reset because the label was built at the old y, before the extra gap was
                // added.
                c.top = y;
            }
            spec.controls.push_back(c);
            y += h + 60;
        }
        ++position;
    }
    // The window height follows the last line plus a 120-unit margin.
    spec.height = y + 120;
    return std::make_unique<Form>(program, std::move(spec));
}

// Registers a factory under each window name. Form1 to Form3 share makeInputPage and differ only
// in the page number, and start decides which windows open first.
std::unique_ptr<shell::Program> makeProgram(shell::Ui& ui)
{
    auto p = std::make_unique<Brassik>(ui);
    p->define("MDIForm1", makeMainWindow);
    p->define("Form5", makeInstructions);
    p->define("Form1", [](shell::Program& pr) { return makeInputPage(pr, 1); });
    p->define("Form2", [](shell::Program& pr) { return makeInputPage(pr, 2); });
    p->define("Form3", [](shell::Program& pr) { return makeInputPage(pr, 3); });
    p->define("Form4", makeResultPage);
    p->define("Project", [](shell::Program& pr) { return shell::makeProjectForm(pr, shell::WindowKind::TopLevel); });
    return p;
}

}  // namespace blowdown

// Returns the Brassik instance as a plain shell::Program.
std::unique_ptr<shell::Program> makeBrassikProgram(shell::Ui& ui) { return blowdown::makeProgram(ui); }
