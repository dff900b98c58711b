// formdriver PROGRAM < script
//
// Script lines (blank lines and lines starting with # are skipped):
//   FORM.CONTROL=TEXT        type into a box, set a caption, pick a combo/list entry
//   FORM.CONTROL.checked=1   check an option button or check box (its Click runs)
//   click FORM.CONTROL       click a button, option, check box or menu item
//   answer TEXT / answer     the next input box or file dialog returns TEXT / is cancelled
//   tab                      the Tab key in the active form (the visible form shown last):
//                            the focus moves to the next control of its keyboard order
// Output: one "message: TEXT" line per message box, then "focus: FORM.CONTROL"
// (where the focus is at the end; "focus: FORM" when that form has nothing to
// focus, "focus:" when no form is shown), then FORM.CONTROL=TEXT for every
// control of every form that exists (and FORM.CONTROL.checked=0|1 for options
// and check boxes).
#include <iostream>
#include <string>

#include "tools/formdriver/shell_target.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: formdriver PROGRAM < script\n"
                     "script lines: FORM.CONTROL=TEXT | FORM.CONTROL.checked=0|1 | click FORM.CONTROL |\n"
                     "              answer [TEXT] | tab\n"
                     "programs:";
        for (const auto& p : driver::programs()) std::cerr << ' ' << p.name;
        std::cerr << '\n';
        return 2;
    }
    const std::string name = argv[1];
    for (const auto& p : driver::programs()) {
        if (p.name == name) {
            auto target = p.make();
            const int failures = driver::runScript(*target, std::cin, std::cout, std::cerr);
            return failures == 0 ? 0 : 1;
        }
    }
    std::cerr << "formdriver: no program " << name << '\n';
    return 2;
}
