// File > Print of Form1: the inputs, the gas's properties and the fifty-point
// temperature profile, printed as the boxes and labels show them.
#include "joule_thomson/forms.h"

namespace joule_thomson {

// The body is written at fixed heights 250 apart: four input rows from 1000, eight property rows
// from 2000, the results heading at 4500, the column heading at 5000, twenty-five profile rows
// from 5250 and the note at 11750.
void printProfile(shell::Form& f)
{
    // The form is captured by reference and read through f.text inside, so the sheet gets the
    // texts the boxes hold when it is filled, not when the lambda is built.
    auto rows = [&f](shell::Sheet& s) {
        // Column 15 holds the caption, 60 the label shown beside the box on the form and 85 the
        // box's own text.
        s.at(0, 1000).tab(15).text("Name of the component").tab(60).text(f.text("Label2"));
        s.newLine();
        s.at(0, 1250).tab(15).text("Inlet pressure").tab(60).text(f.text("Label15")).tab(85).text(f.text("Inpress"));
        s.newLine();
        s.at(0, 1500).tab(15).text("Inlet temperature").tab(60).text(f.text("Label16")).tab(85).text(f.text("Intemp"));
        s.newLine();
        s.at(0, 1750).tab(15).text("Outlet pressure").tab(60).text(f.text("Label17")).tab(85).text(f.text("Outpress"));
        s.newLine();
        // Each pair is a caption and the box whose text goes in column 85; these rows leave column
        // 60 empty.
        const std::pair<const char*, const char*> props[] = {
            {"Critical pressure (kPaa)", "Critpress"},
            {"Critical temperature (K)", "Crittemp"},
            {"Molecular weight", "Molwt"},
            {"Acentric factor", "Acenfact"},
            {"Const A (specific heat calculation)", "Consta"},
            {"Const B (specific heat calculation)", "Constb"},
            {"Const C (specific heat calculation)", "Constc"},
            {"Const D (specific heat calculation)", "Constd"},
        };
        double y = 2000;
        for (const auto& [description, box] : props) {
            s.at(0, y).tab(15).text(description).tab(85).text(f.text(box));
            s.newLine();
            y += 250;
        }

        s.at(0, 4500).tab(30).text("RESULTS - OUTLET TEMPERATURE AS A FUNCTION OF OUTLET PRESSURE");
        s.newLine();
        s.at(0, 5000)
            .tab(15)
            .text("Pressure (KPaa)")
            .tab(40)
            .text("Temperature (\u00B0C)")
            .tab(65)
            .text("Pressure (kPaa)")
            .tab(90)
            .text("Temperature (\u00B0C)");
        s.newLine();
        // Row r prints point r on the left and point r + 25 on the right, so r = 0 pairs Press(0)
        // with Press(25) and r = 24 pairs Press(24) with Press(49) at 5250 + 6000 = 11250.
        for (int r = 0; r < 25; ++r) {
            s.at(0, 5250 + 250.0 * r)
                .tab(15)
                .text(f.text(pressName(r)))
                .tab(40)
                .text(f.text(tempName(r)))
                .tab(65)
                .text(f.text(pressName(r + 25)))
                .tab(90)
                .text(f.text(tempName(r + 25)));
            s.newLine();
        }
        // Label29 is printed whether or not it holds text.
        s.at(0, 11750).tab(15).text(f.text("Label29"));
        s.newLine();
    };
    shell::printReport(f, reportStyle(), shell::titleLine(10, f.text("Label1")), rows);
}

}  // namespace joule_thomson
