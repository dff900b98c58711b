// A script run through the driver, read back for tests: every control's
// text by "FORM.CONTROL" and every message as printed.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/formdriver/shell_target.h"

namespace driver {

struct Run {
    std::map<std::string, std::string> controls;  // "Form6.area" -> "1327.79"
    std::vector<std::string> messages;            // line feeds printed as the two characters "\n"
    std::string focus;                            // "Form7.gasFlow": where the focus is at the end
    int failures = 0;                             // script lines that could not be carried out
    std::string errors;                           // what the driver said about them
    std::string raw;                              // the whole output

    std::string operator[](const std::string& key) const;  // "<missing KEY>" for no such control
    bool has(const std::string& key) const { return controls.count(key) != 0; }
};

Run run(Target& target, const std::string& script);
Run run(ProgramFactory factory, const std::string& script);

}  // namespace driver
