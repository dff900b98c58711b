// Lookup dialogs of the liquid-liquid separators: the settling constant C
// by kind of dispersion (GPSA Fig 7-17) and the retention time and
// interface flow by kind of service (GPSA Fig 7-18). Each OK hands its
// values, rounded to one decimal, to both Form6 and Form8.
#include <iterator>
#include <string>

#include "separator/forms.h"
#include "separator/liquid_liquid.h"
#include "shell/core/common.h"
#include "shell/core/numtext.h"

namespace separator {

using namespace shell;

namespace {

constexpr Rgb kRed{255, 0, 0};

// Forms that take the liquid-liquid dialogs' values, in the order written.
constexpr const char* kTargets[] = {"Form6", "Form8"};

struct Dispersion {
    const char* option;
    const char* caption;
    const char* droplet;  // micron
    const char* constant;  // C
};
constexpr Dispersion kDispersions[] = {
    {"Option1", "Free liquids", "200", "1880"},
    {"Option2", "Loose emulsion", "150", "1060"},
    {"Option3", "Moderate emulsion", "100", "470"},
    {"Option4", "Tight emulsion", "60", "170"},
};

struct Service {
    const char* option;
    const char* caption;
    const char* range;  // min
    const char* time;   // middle of the range, min
    bool interface;     // glycol and amine: an interface flow of 100 m/day (328 ft/day)
};
constexpr Service kServices[] = {
    {"Option1", "HC/water below 0.85 density", "3 to 5", "4", false},
    {"Option2", "HC/water above 0.85 density and above 38C (100F)", "5 to 10", "7.5", false},
    {"Option3", "HC/water above 0.85 density and 27C (80F)", "10 to 20", "15", false},
    {"Option4", "HC/water above 0.85 density and 15C (60F)", "20 to 30", "25", false},
    {"Option5", "Ethylene glycol/hydrocarbon", "20 to 60", "40", true},
    {"Option6", "Amine/hydrocarbon", "20 to 30", "25", true},
    {"Option7", "38C (100F) and above (coalescer HC/water)", "5 to 10", "7.5", false},
    {"Option8", "27C (80F) coalescer HC/water", "10 to 20", "15", false},
    {"Option9", "15C (60F) coalescer HC/water", "20 to 30", "25", false},
    {"Option10", "Caustic/ propane", "30 to 45", "37.5", false},
    {"Option11", "Caustic/ heavy gasoline", "30 to 90", "60", false},
};

FormSpec constantSpec()
{
    FormSpec s{"Constant", "Calculation of Constant", WindowKind::Child, 5760, 2520};
    const int h = 255;
    s.controls = {
        frame("Frame1", "GPSA FIG 7-17", 120, 120, 4200, 2340).fg(kRed),
        label("Label1", "Droplet size, micron", 120, 1590, 2160, h).in("Frame1"),
        label("Label2", "Value of constant, C", 120, 1950, 2160, h).in("Frame1"),
    };
    int y = 300;
    for (const auto& d : kDispersions) {
        s.controls.push_back(option(d.option, d.caption, 120, y, 3000, h).in("Frame1"));
        s.tabOrder.push_back(d.option);
        y += 300;
    }
    s.controls.push_back(lookupBox("dropletSize", 2400, 1560, 1215, 285).in("Frame1"));
    s.controls.push_back(lookupBox("valueConstant", 2400, 1920, 1215, 285).in("Frame1"));
    s.controls.push_back(button("Command1", "OK", 4500, 180, 1095, 375));
    s.controls.push_back(button("Command2", "Cancel", 4500, 660, 1095, 375));
    // Keyboard order: the dispersions, the two values, OK, Cancel.
    s.tabOrder.insert(s.tabOrder.end(), {"dropletSize", "valueConstant", "Command1", "Command2"});
    return s;
}

FormSpec retentionSpec()
{
    FormSpec s{"Retention", "Retention Time Calculation", WindowKind::Child, 7560, 5820};
    const int h = 255, rangeX = 5160;
    s.controls = {
        button("Command1", "OK", 120, 120, 1095, 375),
        button("Command2", "Cancel", 1320, 120, 1095, 375),
        frame("Frame1", "GPSA FIG 7-18", 120, 660, 7320, 5040).fg(kRed),
        label("Label4", "Retention Time, min", rangeX, 300, 2040, h).in("Frame1").boldFont(),
        label("Label1", "Average retention time,   min", 120, 4170, 3600, h).in("Frame1"),
        label("Label2", "Interface flow", 120, 4530, 2400, h).in("Frame1"),
        label("Label3", "", 3960, 4530, 1095, h).in("Frame1"),
    };
    // Ranges Label5 to Label15, one on each option's row.
    for (size_t k = 0; k < std::size(kServices); ++k)
        s.controls.push_back(label("Label" + std::to_string(5 + k), kServices[k].range, rangeX,
                                   720 + 300 * static_cast<int>(k), 2040, h)
                                 .in("Frame1"));
    for (size_t k = 0; k < std::size(kServices); ++k) {
        s.controls.push_back(
            option(kServices[k].option, kServices[k].caption, 120, 720 + 300 * static_cast<int>(k), 4920, h)
                .in("Frame1"));
        s.tabOrder.push_back(kServices[k].option);
    }
    s.controls.push_back(lookupBox("retentionTime", rangeX, 4140, 1095, 285).in("Frame1"));
    s.controls.push_back(lookupBox("interfaceFlow", rangeX, 4500, 1095, 285).in("Frame1"));
    s.controls.push_back(button("Command3", "Calculate", 120, 240, 1335, 375).in("Frame1"));
    // Keyboard order: the services, the two values, OK, Cancel, and
    // Calculate last although it stands at the top of the frame.
    s.tabOrder.insert(s.tabOrder.end(), {"retentionTime", "interfaceFlow", "Command1", "Command2", "Command3"});
    return s;
}

}  // namespace

void retentionCalculate(Form& d)
{
    // The first service set decides; Option11 and no choice take the last branch.
    for (size_t k = 0; k + 1 < std::size(kServices); ++k) {
        const Service& sv = kServices[k];
        if (!d.checked(sv.option)) continue;
        d.setText("retentionTime", sv.time);
        if (sv.interface)
            d.setText("interfaceFlow", d.text("Label3") == "m/day" ? "100" : "328");
        else
            d.setText("interfaceFlow", "0");
        return;
    }
    d.setText("retentionTime", "60");
    d.setText("interfaceFlow", "0");
}

std::unique_ptr<Form> makeConstant(Program& program)
{
    auto form = std::make_unique<Form>(program, constantSpec());
    Form* f = form.get();
    for (const auto& d : kDispersions) {
        f->onClick(d.option, [f, d] {
            f->setText("dropletSize", d.droplet);
            f->setText("valueConstant", d.constant);
        });
    }
    f->onClick("Command1", [f] {
        Program& p = f->program();
        p.show("MDIForm1");
        const std::string c = formatResultText(f->text("valueConstant"), "0.0");
        for (const char* target : kTargets) p.form(target).setText("valueConstant", c);
        p.hide(f->name());
    });
    f->onClick("Command2", [f] { returnToMain(*f); });
    return form;
}

std::unique_ptr<Form> makeRetention(Program& program)
{
    auto form = std::make_unique<Form>(program, retentionSpec());
    Form* f = form.get();
    f->onClick("Command3", [f] { retentionCalculate(*f); });
    f->onClick("Command1", [f] {
        Program& p = f->program();
        p.show("MDIForm1");
        for (const char* target : kTargets) {
            p.form(target).setText("retentionTime", formatResultText(f->text("retentionTime"), "0.0"));
            p.form(target).setText("interfaceFlow", formatResultText(f->text("interfaceFlow"), "0.0"));
        }
        p.hide(f->name());
    });
    f->onClick("Command2", [f] { returnToMain(*f); });
    return form;
}

}  // namespace separator
