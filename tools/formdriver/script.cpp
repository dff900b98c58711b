/*
 * Carries out a script one line at a time, each line becoming one call on the Target, and then
 * prints what the target ends with. A line that fails to parse, or whose target call throws, is
 * counted and reported on err with its line number, and the script goes on. After the last line
 * come the messages, then the focus line, then every control from dump. This is the order run()
 * parses. escapeLines keeps every message and control text on one output line.
 */
#include <istream>
#include <ostream>
#include <stdexcept>

#include "tools/formdriver/shell_target.h"

namespace driver {

// For example "a\r\nb" is printed as the six characters a, backslash, r, backslash, n, b.
std::string escapeLines(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out.push_back(c);
    }
    return out;
}

namespace {

// "FORM.CONTROL" -> form, control (the control may hold dots: "Form1.Press(3)")
bool splitName(const std::string& s, std::string& form, std::string& control)
{
    // The split is at the first dot, so "Form1.Press(3)" gives "Form1" and "Press(3)". The names
    // "x", ".x" and "x." are rejected because the form or the control would be empty.
    const auto dot = s.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == s.size()) return false;
    form = s.substr(0, dot);
    control = s.substr(dot + 1);
    return true;
}

// Only CR and LF are stripped from the end. Trailing spaces stay and become part of a value.
void trimRight(std::string& s)
{
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n')) s.pop_back();
}

}  // namespace

int runScript(Target& target, std::istream& script, std::ostream& out, std::ostream& err)
{
    int failures = 0;
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        // Blank and comment lines are counted too, so the line numbers in errors match the script
        // file.
        ++number;
        trimRight(line);
        const auto first = line.find_first_not_of(" \t");
        // Leading blanks are only used to find empty and comment lines. The commands below are
        // matched on the whole line as it stands.
        if (first == std::string::npos || line[first] == '#') continue;
        try {
            std::string form, control;
            if (line.rfind("click ", 0) == 0) {
                if (!splitName(line.substr(6), form, control)) throw std::invalid_argument("bad click");
                target.click(form, control);
            } else if (line == "tab") {
                target.tab();
            } else if (line == "answer") {
                target.answer(std::nullopt);
            } else if (line.rfind("answer ", 0) == 0) {
                target.answer(line.substr(7));
            } else {
                const auto eq = line.find('=');
                if (eq == std::string::npos || !splitName(line.substr(0, eq), form, control))
                    throw std::invalid_argument("not FORM.CONTROL=TEXT");
                const std::string value = line.substr(eq + 1);
                constexpr std::string_view checked = ".checked";
                // For example "Form1.Option1.checked=1" splits into control "Option1.checked",
                // which is cut to "Option1". Only "1", "True" and "true" mean checked; "0", "yes"
                // or anything else means unchecked.
                if (control.size() > checked.size() && control.ends_with(checked)) {
                    control.resize(control.size() - checked.size());
                    target.setChecked(form, control, value == "1" || value == "True" || value == "true");
                } else {
                    target.set(form, control, value);
                }
            }
        } catch (const std::exception& e) {
            ++failures;
            err << "formdriver: line " << number << ": " << line << ": " << e.what() << '\n';
        }
    }
    for (const auto& m : target.messages()) out << "message: " << escapeLines(m) << '\n';
    const std::string focus = target.focus();
    // With no focus the line is "focus:" with no trailing space.
    out << "focus:" << (focus.empty() ? "" : " ") << focus << '\n';
    for (const auto& [key, text] : target.dump()) out << key << '=' << escapeLines(text) << '\n';
    return failures;
}

}  // namespace driver
