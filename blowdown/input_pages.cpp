// Input pages Form1, Form2 and Form3: the section data and 20 time rows of
// gas data, the page buttons, the data files and the input data sheets.
#include <array>

#include "blowdown/forms.h"
#include "shell/core/common.h"

namespace blowdown {

using namespace shell;

namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr const char* kHeading =
    "VALVE OUTLET METAL TEMPERATURE CALCULATION DURING DEPRESSURING OPERATION (ABOVE GROUND PIPE)";
constexpr const char* kSpHeatUnit = "kJ/(kg.\u00b0C)";
constexpr const char* kDegC = "\u00b0C";

// These names line up by index with kArrayLabels and kArrayUnits. Their order is also the order of
// the six values of each time row in the data file and of the columns of the input sheet.
constexpr const char* kArrays[] = {"flow", "time", "temp", "spheat", "cond", "visc"};
constexpr const char* kArrayLabels[] = {"Mass flow rate", "Time", "Temperature", "Fluid specific heat",
                                        "Fluid thermal conductivity", "Fluid viscosity"};
constexpr const char* kArrayUnits[] = {"kg/h", "second", kDegC, kSpHeatUnit, "W/(m.\u00b0C)", "cP"};

// Default times in seconds for pages 1 to 3. Each page starts with the previous page's last time
// (28, then 90) because row 0 of pages 2 and 3 holds the row carried over from the page before.
const std::array<std::array<const char*, kRows>, 3> kTimes = {{
    {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "12", "14", "16", "18", "20", "22", "24", "26", "28"},
    {"28", "30", "32", "34", "36", "38", "40", "42", "44", "46", "48", "50", "52", "54", "56", "58", "60", "70", "80",
     "90"},
    {"90", "105", "120", "135", "150", "200", "250", "300", "350", "400", "450", "500", "550", "600", "650", "700",
     "750", "800", "850", "900"},
}};

// Section fields of each page, in the order of its data file.
std::vector<std::string> sectionFields(int page)
{
    // Page 1 gets 12 fields and pages 2 and 3 get 13, since they hold separate start and end metal
    // temperatures. pageLayout and the section tab order both follow this order.
    std::vector<std::string> f = {"system", "description", "pressure", "molwt", "pipeid", "pipeod",
                                  "length", "metaldensity", "metalspheat"};
    if (page == 1) {
        f.push_back("initemp");
    } else {
        f.push_back("initemp1");
        f.push_back("initemp2");
    }
    f.push_back("comp");
    f.push_back("converge");
    return f;
}

// Page buttons: the CALCULATE button and where the three others lead.
struct PageButtons {
    const char* calculate;
    struct Nav {
        const char* name;
        const char* caption;
        const char* target;
    } nav[3];  // bottom row, left to right
};

// Indexed by page - 1, so page must be 1 to 3. Button names differ by page (CALCULATE is Command4
// on page 2), and makeInputPage wires its handlers through this table instead of fixed names.
const PageButtons& buttonsOf(int page)
{
    static const PageButtons b[3] = {
        {"Command1",
         {{"Command2", "INPUT 2 OF 3", "Form2"}, {"Command3", "INPUT 3 OF 3", "Form3"}, {"Command4", "RESULT", "Form4"}}},
        {"Command4",
         {{"Command3", "INPUT 1 OF 3", "Form1"}, {"Command2", "INPUT 3 OF 3", "Form3"}, {"Command1", "RESULT", "Form4"}}},
        {"Command1",
         {{"Command3", "INPUT 1 OF 3", "Form1"}, {"Command4", "INPUT 2 OF 3", "Form2"}, {"Command2", "RESULT", "Form4"}}},
    };
    return b[page - 1];
}

std::string formName(int page) { return "Form" + std::to_string(page); }

FormSpec pageSpec(int page)
{
    FormSpec s;
    s.name = formName(page);
    s.caption = "Brassik - Rev A";
    s.kind = WindowKind::Child;
    s.width = 12960;
    s.height = 7680;
    s.back = Rgb{255, 255, 255};
    s.closeBox = false;  // a page is only ever hidden: it holds the study for the whole run

    // Page 1 puts the section in Frame2 and the rows in Frame1; pages 2 and 3 swap the two names.
    const bool first = page == 1;
    const std::string sectionFrame = first ? "Frame2" : "Frame1";
    const std::string rowFrame = first ? "Frame1" : "Frame2";

    // Label names: Label1 is the heading, the page label is Label47 on page 1
    // and Label2 on pages 2 and 3; the others are numbered from there.
    int next = first ? 2 : 3;
    // Hands out label numbers in creation order. On page 1 it jumps over 47, so Label46 is
    // followed by Label48, because Label47 is already the page label.
    auto labelName = [&] {
        if (first && next == 47) ++next;
        return "Label" + std::to_string(next++);
    };

    std::vector<ControlSpec> labels, open, locked;
    labels.push_back(label("Label1", kHeading, 120, 120, 10920, 255).boldFont());
    labels.push_back(label(first ? "Label47" : "Label2", "INPUT PAGE " + std::to_string(page) + " OF 3", 120, 420,
                           3000, 255)
                         .boldFont());
    labels.push_back(frame(sectionFrame, "Input 1", 120, 720, 12720, 1980).fg(kRed));
    labels.push_back(frame(rowFrame, "Input 2", 120, 2760, 12720, 4260).fg(kRed));

    // Section fields: the two descriptions on the top line, the others in
    // three columns of label, unit and box.
    struct Field {
        const char* box;
        const char* caption;
        const char* unit;
        const char* value;
        int column, row;
    };
    const char* spHeatCaption = page == 3 ? "Sp heat, pipe material" : "Sp. heat, pipe material";
    const char* convergeCaption = page == 2 ? "Convengence accuracy" : "Convergence accuracy";
    // column and row place each field in the three-column grid. value is the box's starting text,
    // and only page 1 gets defaults for length, density and specific heat.
    std::vector<Field> fields = {
        {"pressure", "Pressure D/S of RO", "kPag", "", 0, 0},
        {"molwt", "Fluid molecular weight", "", "", 0, 1},
        {"pipeid", "Pipe ID", "m", "", 0, 2},
        {"pipeod", "Pipe OD", "m", "", 0, 3},
        {"length", "Length of pipe section", "m", first ? "50" : "", 1, 0},
        {"metaldensity", "Density, pipe material", "kg/m\u00b3", first ? "7800" : "", 1, 1},
        {"metalspheat", spHeatCaption, kSpHeatUnit, first ? "0.473" : "", 1, 2},
    };
    if (first) {
        fields.push_back({"initemp", "Initial temp, pipe material", kDegC, "", 1, 3});
        fields.push_back({"comp", "Compressibility of gas", "", "1", 2, 0});
        fields.push_back({"converge", convergeCaption, "%", "1", 2, 1});
    } else {
        fields.push_back({"initemp1", "Pipe material temp, start", kDegC, "", 1, 3});
        fields.push_back({"initemp2", "Pipe material temp, end", kDegC, "", 2, 0});
        fields.push_back({"comp", "Compressibility of gas", "", "", 2, 1});
        fields.push_back({"converge", convergeCaption, "%", "", 2, 2});
    }

    // On pages 2 and 3 every section box is locked and light red, because CALCULATE of the
    // previous page fills them. On page 1 only boxes with a default value are tinted light orange.
    auto sectionBox = [&](std::string name, std::string value, int x, int y, int w) {
        auto b = textBox(std::move(name), value, x, y, w, 285).in(sectionFrame);
        if (!first) return b.lockedBox().bg(LightRed);
        return value.empty() ? b : b.bg(LightOrange);
    };
    labels.push_back(label(labelName(), "Section description", 120, 300, 1800, 255).in(sectionFrame));
    labels.push_back(label(labelName(), "Fluid description", 6480, 300, 1560, 255).in(sectionFrame));
    std::vector<ControlSpec> section = {sectionBox("system", "", 1980, 270, 4380),
                                        sectionBox("description", "", 8100, 270, 4440)};
    for (const auto& f : fields) {
        // Example: comp on page 1 is column 2, row 0, so x0 = 8520 and y = 690, and its box sits
        // at x = 11580.
        const int x0 = 120 + f.column * 4200;
        const int y = 690 + f.row * 315;
        labels.push_back(label(labelName(), f.caption, x0, y + 30, 2220, 255).in(sectionFrame));
        // molwt and comp have no unit, so they get no unit label, and every label after them is
        // numbered one lower than it would be with a unit.
        if (*f.unit) labels.push_back(label(labelName(), f.unit, x0 + 2250, y + 30, 780, 255).in(sectionFrame));
        section.push_back(sectionBox(f.box, f.value, x0 + 3060, y, 1020));
    }
    // Data-file order for the tab order.
    std::vector<ControlSpec> sectionOrdered;
    // Each field of sectionFields matches exactly one box here, so the section boxes are reordered
    // into data-file order with none lost.
    for (const auto& name : sectionFields(page))
        for (const auto& c : section)
            if (c.name == name) sectionOrdered.push_back(c);

    // Time rows: two blocks of ten columns, one line per array.
    labels.push_back(label(labelName(), "Description", 120, 270, 2000, 255).boldFont().in(rowFrame));
    labels.push_back(label(labelName(), "Unit", 2160, 270, 1000, 255).boldFont().in(rowFrame));
    // Page 3 gets no second Description heading, so its later label numbers differ from those on
    // page 2.
    if (page != 3) labels.push_back(label(labelName(), "Description", 120, 2340, 2000, 255).boldFont().in(rowFrame));
    for (int block = 0; block < 2; ++block) {
        const int y0 = block == 0 ? 570 : 2640;
        for (int a = 0; a < 6; ++a) {
            labels.push_back(label(labelName(), kArrayLabels[a], 120, y0 + a * 270 + 15, 2000, 255).in(rowFrame));
            labels.push_back(label(labelName(), kArrayUnits[a], 2160, y0 + a * 270 + 15, 1020, 255).in(rowFrame));
        }
    }
    for (int a = 0; a < 6; ++a) {
        const bool isTime = std::string_view(kArrays[a]) == "time";
        for (int r = 0; r < kRows; ++r) {
            // Rows 0 to 9 form the upper block and rows 10 to 19 the lower one. Row 13 of temp (a
            // = 2) lands at x = 6030, y = 2640 + 540 = 3180.
            const int x = 3240 + (r % 10) * 930;
            const int y = (r < 10 ? 570 : 2640) + a * 270;
            const std::string value = isTime ? kTimes[page - 1][r] : "";
            auto box = textBox(element(kArrays[a], r), value, x, y, 900, 270).in(rowFrame);
            // On pages 2 and 3, row 0 of every array receives the last row of the page before, so
            // it is locked and kept out of the open group.
            if (!first && r == 0)
                locked.push_back(box.lockedBox().bg(LightRed));
            else
                open.push_back(value.empty() ? box : box.bg(LightOrange));
        }
    }

    const PageButtons& b = buttonsOf(page);
    std::vector<ControlSpec> buttons = {button(b.calculate, "CALCULATE", 11280, 240, 1560, 420)};
    for (int k = 0; k < 3; ++k)
        buttons.push_back(button(b.nav[k].name, b.nav[k].caption, 1200 + k * 4200, 7140, 2160, 420));

    // Keyboard order: what the user types first (on pages 2 and 3 the open
    // rows; the carried-over boxes come last), each array row 0 to 19.
    using Group = const std::vector<ControlSpec>*;
    const std::vector<Group> groups = first ? std::vector<Group>{&sectionOrdered, &open, &buttons}
                                            : std::vector<Group>{&open, &buttons, &sectionOrdered, &locked};
    // Labels and frames come first in the control list but never enter tabOrder; only the grouped
    // boxes and buttons are listed there.
    s.controls = labels;
    for (const auto* g : groups) {
        append(s.controls, *g);
        for (const auto& c : *g) s.tabOrder.push_back(c.name);
    }
    // The controls from calcMenus are appended after the loop, so none of them joins the tab
    // order. The unit menu is turned off.
    CalcMenuCaptions menus;
    menus.unitMenuShown = false;
    append(s.controls, calcMenus(menus));
    return s;
}

}  // namespace

// Built once on first use. Each page's fields are its section fields, then for each row the six
// arrays in kArrays order: flow(0), time(0), ... visc(0), flow(1), and so on. That gives 132
// fields for page 1 and 133 for pages 2 and 3. at() throws std::out_of_range for a page outside 1
// to 3.
const DataFileLayout& pageLayout(int page)
{
    static const std::array<DataFileLayout, 3> layouts = [] {
        std::array<DataFileLayout, 3> l;
        for (int p = 1; p <= 3; ++p) {
            DataFileLayout& d = l[p - 1];
            d.ext = "m0" + std::to_string(p);
            d.fields = sectionFields(p);
            for (int r = 0; r < kRows; ++r)
                for (const char* a : kArrays) d.fields.push_back(element(a, r));
            d.projectLines = true;
        }
        return l;
    }();
    return layouts.at(static_cast<size_t>(page - 1));
}

// The handlers hold a raw pointer to the page, so they depend on the Form owned by the returned
// unique_ptr staying alive. A navigation button shows its target before it hides this page.
std::unique_ptr<Form> makeInputPage(Program& program, int page)
{
    auto form = std::make_unique<Form>(program, pageSpec(page));
    Form* f = form.get();
    const PageButtons& b = buttonsOf(page);
    f->onClick(b.calculate, [f, page] { calculatePage(*f, page); });
    for (const auto& nav : b.nav) {
        // Copied into a std::string so the lambda holds its own target name.
        const std::string target = nav.target;
        f->onClick(nav.name, [f, target] {
            f->program().show(target);
            f->program().hide(f->name());
        });
    }
    f->onClick("COpen", [f, page] { openDataFile(*f, pageLayout(page)); });
    f->onClick("CSave", [f, page] { saveDataFile(*f, pageLayout(page)); });
    f->onClick("CPrint", [f, page] { printInputSheet(*f, page); });
    f->onClick("CExit", [f] { returnToMain(*f); });
    return form;
}

ReportStyle inputSheetStyle(int page)
{
    ReportStyle s;
    s.fontSize = 9;
    s.grid = GridKind::Standard;
    // The page number is placed in the banner, so page 2 gives "...S H E E T 2 O F 3 ******".
    s.inputBanner = "****** I N P U T   D A T A  S H E E T " + std::to_string(page) + " O F 3 ******";
    s.inputBannerColumn = 50;
    s.inputBannerY = 750;
    s.dateLineY = 15250;
    s.dateOnly = true;
    return s;
}

// Lines sit 250 units apart. On page 1, y stays 3250, so compressibility prints at 3500,
// convergence at 3750, the table heading at 4250 and row 19 at 9500. Pages 2 and 3 print one more
// temperature, which pushes everything below it down by 250, so they end at 9750.
void printInputSheet(Form& page, int pageNumber)
{
    const bool first = pageNumber == 1;
    printReport(
        page, inputSheetStyle(pageNumber),
        titleLine(8, page.text("Label1")),
        [&page, first](Sheet& s) {
            auto row = [&](double y, const char* caption, const std::string& value) {
                s.setY(y);
                s.tab(15).text(caption).tab(80).text(value);
                s.newLine();
            };
            row(1000, "System description", page.text("system"));
            row(1250, "Fluid description", page.text("description"));
            row(1500, "Pressure D/S of RO, kPag", page.text("pressure"));
            row(1750, "Fluid molecualr weight", page.text("molwt"));
            row(2000, "Pipe ID, m", page.text("pipeid"));
            row(2250, "Pipe OD, m", page.text("pipeod"));
            row(2500, "Pipe length, m", page.text("length"));
            row(2750, "Density of pipe material, kg/m\u00b3", page.text("metaldensity"));
            row(3000, "Specific heat of pipe material, kJ/(kg.\u00b0C)", page.text("metalspheat"));
            double y = 3250;
            if (first) {
                row(y, "Initial metal temperature, \u00b0C", page.text("initemp"));
            } else {
                row(y, "Initial metal temperature, start of section, \u00b0C", page.text("initemp1"));
                y += 250;
                row(y, "Initial metal temperature, end of section, \u00b0C", page.text("initemp2"));
            }
            row(y + 250, "Fluid compressibility", page.text("comp"));
            row(y + 500, "Convergence accuracy, %", page.text("converge"));
            const double head = y + 1000;  // one line left empty
            // Tab positions of the six table columns, matching kArrays and kArrayUnits by index.
            const int cols[] = {15, 35, 55, 75, 95, 115};
            const char* headings[] = {"Mass flow", "Time", "Temperature", "Sp. heat", "Conductivity", "Viscosity"};
            s.setY(head);
            for (int c = 0; c < 6; ++c) s.tab(cols[c]).text(headings[c]);
            s.newLine();
            s.setY(head + 250);
            for (int c = 0; c < 6; ++c) s.tab(cols[c]).text(kArrayUnits[c]);
            s.newLine();
            for (int i = 0; i < kRows; ++i) {
                s.setY(head + 500 + 250.0 * i);
                for (int c = 0; c < 6; ++c) s.tab(cols[c]).text(page.text(element(kArrays[c], i)));
                s.newLine();
            }
        });
}

}  // namespace blowdown
