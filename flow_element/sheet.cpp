// The flow-element report sheet shared by both calculation forms.
#include "flow_element/forms.h"

namespace flow_element {

using namespace shell;

// Builds the report style for both flow-element forms. The input banner is cleared because the
// title callback below prints a short banner of its own as row 1. lastRow tells the Morlune grid
// where to stop.
ReportStyle flowElementStyle(int lastRow)
{
    ReportStyle s;
    s.fontSize = 10;
    s.grid = GridKind::Morlune;
    s.inputBanner.clear();  // printed as row 1 by the title
    s.dateLineY = 15400;
    s.morluneLastRow = lastRow;
    return s;
}

void printFlowElementReport(Form& form, const std::string& title, int lastRow,
                            const std::function<void(Sheet&)>& rows)
{
    printReport(
        form, flowElementStyle(lastRow),
        [title](Sheet& s) {
            s.tab(50).text(title);
            s.newLine();
            s.tab(3).number(1).tab(50).text(kShortInputBanner);
            s.newLine();
        },
        rows);
}

namespace {
// Row 2 sits at 1000 and each later row is 300 lower. So row 5 lands at 1900, row 17 at 5500 and
// row 44 at 13600.
double rowY(int row) { return 1000 + 300.0 * (row - 2); }
}  // namespace

// The cursor moves to the row's own y first, so rows may be printed out of order or skipped. An
// empty unit leaves column 60 blank.
void printRow(Sheet& s, int row, const std::string& description, const std::string& unit, const std::string& value)
{
    s.at(0, rowY(row));
    s.tab(3).number(row).tab(15).text(description);
    if (!unit.empty()) s.tab(60).text(unit);
    s.tab(85).text(value);
    s.newLine();
}

void printResultsBanner(Sheet& s, int row)
{
    s.at(0, rowY(row));
    s.tab(3).number(row).tab(50).text(kResultsBanner);
    s.newLine();
}

}  // namespace flow_element
