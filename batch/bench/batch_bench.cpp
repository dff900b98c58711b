// One Calculate of the batch form: heating with steam through a coil.
#include <benchmark/benchmark.h>

#include "batch/forms.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"

// Times only the Calculate click. Setup opens the form and fills its inputs once, outside the
// timed loop.
static void BM_DorvaneCalculate(benchmark::State& state)
{
    shell::ScriptUi ui;
    auto program = makeDorvaneProgram(ui);
    program->start();
    // Form2 is looked up only after this click on the main window's CCalculation entry, which is
    // expected to open it.
    program->form("MDIForm1").click("CCalculation");
    shell::Form& f = program->form("Form2");
    const std::pair<const char*, const char*> inputs[] = {
        {"Vesselid", "2000"},  {"Vesselod", "2020"},   {"Mediumht", "1500"},   {"Medtempin", "20"},
        {"Medtempout", "80"},  {"Medtemp1", "20"},     {"Medtemp2", "60"},     {"Medtemp3", "120"},
        {"Medvisc1", "10"},    {"Medvisc2", "4"},      {"Medvisc3", "1.5"},    {"Meddenin", "1000"},
        {"Meddenout", "960"},  {"Medspheatin", "4.1"}, {"Medspheatout", "4.2"}, {"Medcondin", "0.6"},
        {"Medcondout", "0.65"}, {"Fouling", "0.0003"}, {"Agidia", "700"},      {"Agirpm", "6000"},
        {"Tempin", "150"},     {"Coilid", "52"},       {"Coilod", "60"},       {"Coildia", "1500"},
        {"Coilturn", "12"},
    };
    // The combos stay at their starting choices, so the case is heating with steam through a coil
    // stirred by a turbine.
    for (const auto& [box, text] : inputs) f.setText(box, text);
    for (auto _ : state) {
        f.click("Calculate");
        // Reading Tottime on each pass keeps the result in use.
        benchmark::DoNotOptimize(f.text("Tottime"));
    }
}
BENCHMARK(BM_DorvaneCalculate);
