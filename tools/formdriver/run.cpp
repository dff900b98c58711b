/*
 * Runs a script on a target with string streams in place of the console, then parses the printed
 * output back into a Run. The output is read line by line, and the message and focus prefixes are
 * tested before any '=' split. A message or focus text that holds '=' is therefore never taken for
 * a control.
 */
#include "tools/formdriver/run.h"

#include <sstream>

namespace driver {

std::string Run::operator[](const std::string& key) const
{
    const auto it = controls.find(key);
    return it == controls.end() ? "<missing " + key + ">" : it->second;
}

Run run(Target& target, const std::string& script)
{
    std::istringstream in(script);
    std::ostringstream out, err;
    Run r;
    r.failures = runScript(target, in, out, err);
    r.errors = err.str();
    r.raw = out.str();
    std::istringstream lines(r.raw);
    for (std::string line; std::getline(lines, line);) {
        constexpr std::string_view kMessage = "message: ";
        if (line.rfind(kMessage, 0) == 0) {
            r.messages.push_back(line.substr(kMessage.size()));
            continue;
        }
        constexpr std::string_view kFocus = "focus:";
        if (line.rfind(kFocus, 0) == 0) {
            // "focus:" alone gives "". Otherwise the space after the colon is skipped, so "focus:
            // Form1.Text1" gives "Form1.Text1".
            r.focus = line.size() > kFocus.size() ? line.substr(kFocus.size() + 1) : std::string();
            continue;
        }
        const auto eq = line.find('=');
        // The split is at the first '=', so a control text may itself hold '='. A key printed
        // twice keeps its last value.
        if (eq != std::string::npos) r.controls[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return r;
}

Run run(ProgramFactory factory, const std::string& script)
{
    auto target = shellTarget(factory);
    return run(*target, script);
}

}  // namespace driver
