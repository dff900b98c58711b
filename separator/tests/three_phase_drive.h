// Driver scripts for the non-flooded weir (Form3) and boot (Form4) forms:
// the 31 inputs in data-file order, a calculation in either unit system.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "separator/tests/drive.h"

namespace septest {

using Values = std::vector<std::pair<std::string, std::string>>;

struct ThreePhaseForm {
    const char* name;     // "Form3"
    const char* menu;     // main-window item that shows it
    const char* dim3;     // third and fourth dimension boxes
    const char* dim4;
    const char* ext;      // data-file extension
};

inline const ThreePhaseForm kNonflooded{"Form3", "CThreePhNonfloodedWeir", "weir", "weirHeight", "s02"};
inline const ThreePhaseForm kBoot{"Form4", "CThreePhBoot", "bootId", "bootHeight", "s03"};

// The 31 inputs in the order of the data file (K value after the phases).
inline std::vector<std::string> fileOrder(const ThreePhaseForm& f)
{
    return {"gasFlow",       "gasDensity",     "gasViscosity", "oilFlow",      "oilDensity",  "oilViscosity",
            "waterFlow",     "waterDensity",   "waterViscosity", "gasDroplet", "oilDroplet",  "waterDroplet",
            "inletVelocity", "outletVelocity", "oilVelocity",  "waterVelocity", "kValue",     "vesselId",
            "vesselLength",  f.dim3,           f.dim4,         "hhshutOil",    "hlevelOil",   "nlevelOil",
            "llevelOil",     "llshutOil",      "hhshutWater",  "hlevelWater",  "nlevelWater", "llevelWater",
            "llshutWater"};
}

// Builds one script line "<form>.<box>=<text>" per value, pairing v[i] with the i-th box of
// fileOrder, so a shorter v sets only the leading boxes and leaves the rest as the form has them.
inline std::string setInputs(const ThreePhaseForm& f, const std::vector<std::string>& v)
{
    const auto order = fileOrder(f);
    std::string s;
    for (size_t i = 0; i < v.size(); ++i) s += std::string(f.name) + "." + order[i] + "=" + v[i] + "\n";
    return s;
}

// Opens the form, picks the unit system, runs `before`, types the inputs
// and presses Calculate.
inline std::string rating(const ThreePhaseForm& f, const std::vector<std::string>& v, bool english,
                          const std::string& before = "")
{
    // The menu click opens the form. The unit click is scripted only for English, so with english
    // false the form stays in whatever system it starts in.
    std::string s = std::string("click MDIForm1.") + f.menu + "\n";
    if (english) s += std::string("click ") + f.name + ".CEngUnit\n";
    // `before` runs after the unit choice and ahead of the inputs, so its steps see the chosen
    // units and come before any box is typed. Command2 comes last and triggers the calculation.
    return s + before + setInputs(f, v) + "click " + f.name + ".Command2\n";
}

// Takes v by value and returns the edited copy. Each change replaces the value at the position of
// its box in fileOrder, and names not in the list are ignored; with(v, kBoot, {{"bootId", "800"}})
// replaces v[19].
inline std::vector<std::string> with(std::vector<std::string> v, const ThreePhaseForm& f,
                                     const std::vector<std::pair<std::string, std::string>>& changes)
{
    const auto order = fileOrder(f);
    for (const auto& [box, text] : changes)
        for (size_t i = 0; i < order.size(); ++i)
            if (order[i] == box) v[i] = text;
    return v;
}

// Reads each wanted box from the outcome under its qualified name, e.g. "Form4.bootHeight", and
// streams the box name so a failing comparison says which box differed.
inline void expectResults(const Outcome& r, const ThreePhaseForm& f, const Values& want)
{
    for (const auto& [box, text] : want) EXPECT_EQ(r[std::string(f.name) + "." + box], text) << box;
}

inline const std::string kExceeds = "Required residence time exceeds actual";
inline const std::string kVelocityExceeded = "Actual velocity exceeds K velocity";

// Joins the entries with "\n" and adds no trailing newline; an empty list gives an empty string.
inline std::string lines(const std::vector<std::string>& l)
{
    std::string s;
    for (const auto& x : l) s += (s.empty() ? "" : "\n") + x;
    return s;
}

inline const std::string kOilInWaterMessage =
    lines({"Required oil residence time exceeds actual residence time", "Following suggestions recommended",
           "1.  Increase vessel diameter", "2.  Increase water NIL level", "3.  Increase oil in water droplet size"});
inline const std::string kWaterInOilLong =
    lines({"Required water residence time exceeds actual residence time", "Following suggestions recommended",
           "1.  Increase vessel diameter", "2.  Increase condensate NLL level", "3.  Reduce water NIL level",
           "4.  Increase water in oil droplet size"});

}  // namespace septest
