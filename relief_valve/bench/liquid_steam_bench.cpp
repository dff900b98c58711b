// One Calculate of the liquid form (viscosity loop, SI) and of the steam
// form (English units, converted in place and back).
#include <benchmark/benchmark.h>

#include "relief_valve/forms.h"
#include "shell/core/program.h"

// Opens Form5 from the main window; the six inputs are written again on every iteration, so the
// timed work is those writes plus one Calculate.
static void BM_QuenridLiquidCalculate(benchmark::State& state)
{
    shell::ScriptUi ui;
    auto program = makeQuenridProgram(ui);
    program->start();
    program->form("MDIForm1").click("CLiquid");
    shell::Form& f = program->form("Form5");
    const std::pair<const char*, const char*> inputs[] = {
        {"massflow", "7259"}, {"spgr", "0.9"}, {"viscosity", "20"}, {"setpress", "1000"},
        {"backpress", "0"},   {"overpress", "10"},
    };
    for (auto _ : state) {
        for (const auto& [box, text] : inputs) f.setText(box, text);
        f.click("calculate");
        // DoNotOptimize keeps the read of the area result from being dropped.
        benchmark::DoNotOptimize(f.text("area"));
    }
}
BENCHMARK(BM_QuenridLiquidCalculate);

// Switches Form7 to English units before typing, so the values are entered in English units.
static void BM_QuenridSteamCalculate(benchmark::State& state)
{
    shell::ScriptUi ui;
    auto program = makeQuenridProgram(ui);
    program->start();
    program->form("MDIForm1").click("CSteam");
    shell::Form& f = program->form("Form7");
    f.click("CEngUnit");
    const std::pair<const char*, const char*> inputs[] = {
        {"massflow", "20000"}, {"setpress", "150"}, {"temp", "400"}, {"backpress", "10"}, {"overpress", "10"},
    };
    // The inputs are written once, outside the loop, so each iteration times Calculate alone.
    for (const auto& [box, text] : inputs) f.setText(box, text);
    for (auto _ : state) {
        f.click("calculate");
        benchmark::DoNotOptimize(f.text("area"));
    }
}
BENCHMARK(BM_QuenridSteamCalculate);
