// Result page Form4: the 60 rows of time and metal temperatures that the
// input pages write, the two minima and the result report.
#include <optional>

#include "blowdown/forms.h"
#include "shell/core/common.h"
#include "shell/core/numtext.h"

namespace blowdown {

using namespace shell;

namespace {

constexpr const char* kHeading = "RESULTS OF THE MINIMUM METAL TEMPERATURE CALCULATION";

FormSpec resultSpec()
{
    FormSpec s;
    s.name = "Form4";
    s.caption = "Results";
    s.kind = WindowKind::Child;
    s.width = 12960;
    s.height = 7920;
    s.back = Rgb{255, 255, 255};
    // The result boxes of all three pages live here, so the page is only hidden and the rows
    // persist; see makeResultPage.
    s.closeBox = false;  // hidden, never destroyed: it holds the rows of all three pages

    // Label1's text is also the printed report's title, because printResultReport reads it back
    // with results.text("Label1"), so editing kHeading changes both.
    s.controls.push_back(label("Label1", kHeading, 120, 120, 12720, 255).boldFont().centered());
    const char* timeHeadings[] = {"Time, second", "Time, second", "Time. second"};
    const char* tempHeadings[] = {"Metal temperature, \u00b0C", "Metal temperature,\u00b0C",
                                  "Metal temperature, \u00b0C"};
    // Label numbering starts at 2 because Label1 is the heading. The three groups take Label2 to
    // Label13, and the two minima captions appended below become Label14 and Label15.
    int next = 2;
    auto labelName = [&] { return "Label" + std::to_string(next++); };
    for (int g = 0; g < 3; ++g) {
        // Each group is 4260 wide, so group 0 starts at x 120, group 1 at 4380 and group 2 at
        // 8640.
        const int x0 = 120 + g * 4260;
        s.controls.push_back(label(labelName(), timeHeadings[g], x0, 480, 1140, 495).centered());
        s.controls.push_back(label(labelName(), tempHeadings[g], x0 + 1200, 480, 2820, 255).centered());
        s.controls.push_back(label(labelName(), "Start of section", x0 + 1200, 750, 1380, 255).centered());
        s.controls.push_back(label(labelName(), "End of section", x0 + 2640, 750, 1380, 255).centered());
    }
    for (const char* array : {"time", "starttemp", "endtemp"}) {
        const std::string a = array;
        // The column offsets and widths match the headings above. Time sits at the group's left
        // edge and is 1140 wide; start sits at +1200 and end at +2640, both 1380 wide.
        const int dx = a == "time" ? 0 : a == "starttemp" ? 1200 : 2640;
        const int w = a == "time" ? 1140 : 1380;
        for (int i = 0; i < kResultRows; ++i) {
            const int x = 120 + (i / kRows) * 4260 + dx;
            const int y = 1050 + (i % kRows) * 285;
            s.controls.push_back(resultBox(element(a, i), x, y, w, 285));
        }
    }
    append(s.controls, {
        label(labelName(), "Minimum metal temperature at the start of the section, \u00b0C", 120, 6900, 4560, 255),
        resultBox("startmin", 4740, 6870, 1200, 285),
        label(labelName(), "Minimum metal temperature at the end of the section, \u00b0C", 120, 7260, 4560, 255),
        resultBox("endmin", 4740, 7230, 1200, 285),
        button("Command4", "CALCULATE", 6120, 6960, 1560, 420),
        button("Command1", "INPUT 1 OF 3", 7800, 6960, 1620, 420),
        button("Command2", "INPUT 2 OF 3", 9540, 6960, 1620, 420),
        button("Command3", "INPUT 3 OF 3", 11280, 6960, 1620, 420),
    });
    append(s.controls, {menu("CFile", "File"), menuItem("CFile", "CPrint", "Print", "Ctrl+P"),
                        menuItem("CFile", "CExit", "Exit", "Ctrl+X")});
    // Nothing to type here: the buttons first, then the rows a group at a
    // time (time, start, end across each row), then the two minima.
    s.tabOrder = {"Command4", "Command1", "Command2", "Command3"};
    for (int i = 0; i < kResultRows; ++i)
        for (const char* array : {"time", "starttemp", "endtemp"}) s.tabOrder.push_back(element(array, i));
    s.tabOrder.push_back("startmin");
    s.tabOrder.push_back("endmin");
    return s;
}

// The minimum of one array into its box. A row that holds no number (a page
// not yet calculated) is left out; with no number at all the box is emptied.
void minimumOf(Form& results, const char* array, const char* box)
{
    // any records whether a number has been seen yet. The box itself holds the running minimum,
    // and its text is parsed again on each later row.
    bool any = false;
    for (int i = 0; i < kResultRows; ++i) {
        const auto r = readNumber(results.text(element(array, i)));
        if (!r) continue;
        if (!any) {
            // The first number overwrites whatever the box held, so a stale or typed value (the
            // tests preset -999) never takes part.
            results.setText(box, fullText(*r));
            any = true;
            continue;
        }
        // A box text that does not parse is replaced by the row. An equal row rewrites the same
        // value. Example: rows 5, -1, -10 set the box to 5, then -1, then -10; the comparison is
        // numeric, so -10 wins even though "-1" sorts first as text.
        const auto m = readNumber(results.text(box));
        if (m && *r > *m) continue;
        results.setText(box, fullText(*r));
    }
    if (!any) results.setText(box, "");
}

}  // namespace

// Both minima are rebuilt from the current row texts on each call, so repeated clicks give the
// same result.
void calculateMinima(Form& results)
{
    minimumOf(results, "starttemp", "startmin");
    minimumOf(results, "endtemp", "endmin");
}

std::unique_ptr<Form> makeResultPage(Program& program)
{
    auto form = std::make_unique<Form>(program, resultSpec());
    // f stays valid after the unique_ptr is returned and moved, because moving a unique_ptr does
    // not move the Form it owns.
    Form* f = form.get();
    f->onClick("Command4", [f] { calculateMinima(*f); });
    // Command1 to Command3 each show their input page (Form1 to Form3) and then hide Form4; the
    // page name is copied into a std::string for the capture.
    for (auto [button, target] : {std::pair{"Command1", "Form1"}, {"Command2", "Form2"}, {"Command3", "Form3"}}) {
        const std::string to = target;
        f->onClick(button, [f, to] {
            f->program().show(to);
            f->program().hide("Form4");
        });
    }
    f->onClick("CPrint", [f] { printResultReport(*f); });
    f->onClick("CExit", [f] { returnToMain(*f); });
    return form;
}

// The y values are in the same units as printResultReport's setY calls. The banner sits at column
// 70 on y 750, above the first parameter line at 1000, and the date line at 15250 is below the
// minima at 12500 and 12750.
ReportStyle resultReportStyle()
{
    ReportStyle s;
    s.fontSize = 9;
    s.grid = GridKind::Standard;
    s.inputBanner = "****** R E S U L T S ******";
    s.inputBannerColumn = 70;
    s.inputBannerY = 750;
    s.dateLineY = 15250;
    s.dateOnly = true;
    return s;
}

void printResultReport(Form& results)
{
    // The parameter lines in the report are read from Form1's boxes only, even for rows that pages
    // 2 and 3 computed.
    Form& page1 = results.program().form("Form1");
    printReport(
        results, resultReportStyle(),
        titleLine(30, results.text("Label1")),
        [&results, &page1](Sheet& s) {
            // Each parameter line is placed at an explicit y, with the caption at tab 15 and the
            // value at tab 80. Lines run 250 apart from 1000 to 3750.
            auto row = [&](double y, const char* caption, const std::string& value) {
                s.setY(y);
                s.tab(15).text(caption).tab(80).text(value);
                s.newLine();
            };
            row(1000, "System description", page1.text("system"));
            row(1250, "Fluid description", page1.text("description"));
            row(1500, "Pressure D/S of RO, kPag", page1.text("pressure"));
            row(1750, "Fluid molecualr weight", page1.text("molwt"));
            row(2000, "Pipe ID, m", page1.text("pipeid"));
            row(2250, "Pipe OD, m", page1.text("pipeod"));
            row(2500, "Pipe length, m", page1.text("length"));
            row(2750, "Density of pipe material, kg/m\u00b3", page1.text("metaldensity"));
            row(3000, "Specific heat of pipe material, kJ/(kg.\u00b0C)", page1.text("metalspheat"));
            row(3250, "Initial metal temperature, \u00b0C", page1.text("initemp"));
            row(3500, "Fluid compressibility", page1.text("comp"));
            row(3750, "Convergence accuracy, %", page1.text("converge"));

            // The six columns are 20 tabs apart and hold two time/start/end blocks: rows 0 to 29
            // on the left and rows 30 to 59 on the right.
            const int cols[] = {15, 35, 55, 75, 95, 115};
            const char* headings[] = {"Time", "Temp start", "Temp end", "Time", "Temp start", "Temp end"};
            const char* units[] = {"second", "\u00b0C", "\u00b0C", "second", "\u00b0C", "\u00b0C"};
            s.setY(4250);
            for (int c = 0; c < 6; ++c) s.tab(cols[c]).text(headings[c]);
            s.newLine();
            s.setY(4500);
            for (int c = 0; c < 6; ++c) s.tab(cols[c]).text(units[c]);
            s.newLine();
            for (int i = 0; i < 30; ++i) {
                s.setY(4750 + 250.0 * i);
                s.tab(15).text(results.text(element("time", i)));
                s.tab(35).text(results.text(element("starttemp", i)));
                s.tab(55).text(results.text(element("endtemp", i)));
                s.tab(75).text(results.text(element("time", i + 30)));
                s.tab(95).text(results.text(element("starttemp", i + 30)));
                s.tab(115).text(results.text(element("endtemp", i + 30)));
                s.newLine();
            }
            s.setY(12500);
            s.tab(15).text("Minimum metal temp, start of section,\u00b0C").tab(80).text(results.text("startmin"));
            s.newLine();
            s.setY(12750);
            s.tab(15).text("Minimum metal temp, end of section,\u00b0C").tab(80).text(results.text("endmin"));
            s.newLine();
        });
}

}  // namespace blowdown
