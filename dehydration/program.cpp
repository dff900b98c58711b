/*
 * Builds the dehydration program: a Program subclass whose start opens the main window and the
 * design form, plus factories that makeProgram registers under each form name. The main window's
 * load handler also shows Form1, the TEG design form. Help is a compact about box, and Project is
 * a top-level project details form.
 */
#include "dehydration/program.h"

#include "dehydration/teg_form.h"
#include "shell/core/common.h"

namespace dehydration {

using namespace shell;

namespace {

// Only start is overridden; every form comes from the factories registered in makeProgram.
class DehydrationProgram : public Program {
public:
    explicit DehydrationProgram(Ui& ui) : Program(kTitle, ui) {}

    // The start-up form Form1 is a child of MDIForm1: the main window opens
    // first and its Load shows the design form.
    void start() override
    {
        show("MDIForm1");
        show("Form1");
    }
};

}  // namespace

std::unique_ptr<Form> makeMainWindow(Program& program)
{
    FormSpec spec;
    spec.name = "MDIForm1";
    spec.caption = kCaption;
    spec.kind = WindowKind::Main;
    spec.width = 10470;
    spec.height = 10890;
    spec.back = Rgb{192, 255, 255};
    spec.maximized = true;
    auto form = std::make_unique<Form>(program, std::move(spec));
    Program& p = program;
    // Holds the Program by reference and shows Form1 whenever the main window loads.
    form->onLoad([&p] { p.show("Form1"); });
    return form;
}

std::unique_ptr<Form> makeHelpBox(Program& program)
{
    return makeAboutBox(program, {.title = "TEG Dehydration", .layout = AboutLayout::Compact});
}

// The form names given here are the ones that show, form and existing look up later, so they must
// match the names in each form's spec.
std::unique_ptr<Program> makeProgram(Ui& ui)
{
    auto p = std::make_unique<DehydrationProgram>(ui);
    p->define("MDIForm1", makeMainWindow);
    p->define("Form1", makeTegForm);
    p->define("Help", makeHelpBox);
    // A lambda adapts the shared project form factory, which also takes a window kind, to the
    // one-argument factory that define expects.
    p->define("Project", [](Program& pr) { return makeProjectForm(pr, WindowKind::TopLevel); });
    return p;
}

}  // namespace dehydration

// Global entry point used by the benchmark; it only forwards to dehydration::makeProgram.
std::unique_ptr<shell::Program> makeDehydrationProgram(shell::Ui& ui) { return dehydration::makeProgram(ui); }
