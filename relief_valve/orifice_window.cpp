// Table window "Standard Orifice Sizes": the API 526 letters with effective
// and actual (Farris) areas. Display only; OK hides it.
#include <string>

#include "relief_valve/forms.h"

namespace relief_valve {

namespace {

// The cells as the table shows them (actual in2 with three decimals).
struct Cells {
    // The cells are kept as text, so the table shows exactly these digits. They are file-local,
    // and sizing reads rv::orificeTable instead.
    const char* letter;
    const char* effMm2;
    const char* effIn2;
    const char* actMm2;
    const char* actIn2;
};
// Fourteen letters, D to T, one per table row in this order.
constexpr Cells kCells[] = {
    {"D", "70.97", "0.11", "96.77", "0.15"},
    {"E", "126.46", "0.196", "145.16", "0.225"},
    {"F", "198.06", "0.307", "239.35", "0.371"},
    {"G", "324.52", "0.503", "360.64", "0.559"},
    {"H", "506.45", "0.785", "563.22", "0.873"},
    {"J", "830.32", "1.287", "922.58", "1.430"},
    {"K", "1185.8", "1.838", "1317.42", "2.042"},
    {"L", "1840.64", "2.853", "2045.16", "3.170"},
    {"M", "2322.58", "3.6", "2580.64", "4.000"},
    {"N", "2799.99", "4.34", "3110.96", "4.822"},
    {"P", "4116.12", "6.38", "4572.25", "7.087"},
    {"Q", "7129.02", "11.05", "7916.11", "12.270"},
    {"R", "10322.56", "16", "11470.94", "17.780"},
    {"T", "16774.16", "26", "18670.93", "28.940"},
};

}  // namespace

std::unique_ptr<shell::Form> makeOrificeWindow(shell::Program& program)
{
    using namespace shell;
    FormSpec spec;
    spec.name = "Orifice";
    spec.caption = "Standard Orifice Sizes";
    spec.kind = WindowKind::Child;
    spec.width = 6540;
    spec.height = 8715;
    auto& c = spec.controls;
    c.push_back(label("Label1", "STANDARD ORIFICE SIZES", 360, 120, 3855, 255).boldFont());
    c.push_back(button("Command1", "OK", 5520, 0, 735, 375));
    spec.tabOrder = {"Command1"};

    // Ruling: frame, header and unit rows, one rule under every data row.
    int n = 0;
    // Each call appends a line named Line1, Line2, and so on, in call order.
    auto rule = [&](int x1, int y1, int x2, int y2) { c.push_back(line("Line" + std::to_string(++n), x1, y1, x2, y2)); };
    // The outer frame spans x 240 to 6240 and y 480 to 6960.
    rule(240, 480, 6240, 480);
    rule(240, 6960, 6240, 6960);
    rule(240, 480, 240, 6960);
    rule(6240, 480, 6240, 6960);
    // Rules below the heading row (1440) and below the unit row (1920).
    rule(240, 1440, 6240, 1440);
    rule(240, 1920, 6240, 1920);
    // Thirteen rules from 2280 to 6600. With the bottom edge at 6960, each of the 14 data rows has
    // a rule beneath it.
    for (int y = 2280; y <= 6600; y += 360) rule(240, y, 6240, y);
    // The lines at 2160 and 4200 separate the letter, effective and actual columns. From the unit
    // row down, 3120 and 5160 split mm² from in².
    rule(2160, 480, 2160, 6960);
    rule(4200, 480, 4200, 6960);
    rule(3120, 1440, 3120, 6960);
    rule(5160, 1440, 5160, 6960);

    c.push_back(label("Label2", "Orifice Designation", 360, 600, 1695, 735).boldFont().centered());
    c.push_back(label("Label3", "Effective orifice area (Note 1)", 2400, 600, 1695, 735).boldFont().centered());
    c.push_back(label("Label4", "Actual orifice area (Note 2)", 4320, 600, 1815, 735).boldFont().centered());
    const int columns[] = {2280, 3240, 4320, 5280};
    const char* units[] = {"mm\u00b2", "in\u00b2", "mm\u00b2", "in\u00b2"};
    // Label1 to Label4 are already used, so numbering continues from Label5. The units take Label5
    // to Label8, the 70 cells Label9 to Label78, and the notes Label79 to Label81.
    int k = 4;
    for (int i = 0; i < 4; ++i)
        c.push_back(label("Label" + std::to_string(++k), units[i], columns[i], 1560, 735, 255).boldFont().centered());

    int row = 0;
    for (const Cells& cell : kCells) {
        // Row 0 sits at 2040 and row 13 at 2040 + 13·360 = 6720.
        const int y = 2040 + 360 * row++;
        c.push_back(label("Label" + std::to_string(++k), cell.letter, 720, y, 735, 255).boldFont().centered());
        const char* values[] = {cell.effMm2, cell.effIn2, cell.actMm2, cell.actIn2};
        for (int i = 0; i < 4; ++i)
            c.push_back(label("Label" + std::to_string(++k), values[i], columns[i], y, 735, 255).centered());
    }

    c.push_back(label("Label" + std::to_string(++k), "Notes:", 240, 7200, 1455, 255).fg({0, 0, 0}));
    c.push_back(label("Label" + std::to_string(++k), "1.  Effective orifice area is based on API  526", 240, 7560,
                      6135, 255)
                    .fg({255, 0, 0}));
    c.push_back(label("Label" + std::to_string(++k),
                      "2.  Actual orifice area is based on Farris Catalogue. This may vary from vendor to vendor.",
                      240, 7920, 6135, 495)
                    .fg({0, 0, 255}));

    auto form = std::make_unique<Form>(program, std::move(spec));
    Form* f = form.get();
    // The handler captures the raw pointer, so the Form owned by the returned unique_ptr must
    // outlive it. OK only hides the window by name; it does not destroy it.
    f->onClick("Command1", [f] { f->program().hide("Orifice"); });
    return form;
}

}  // namespace relief_valve
