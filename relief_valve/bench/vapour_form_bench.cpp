// One Calculate of the vapour relief-valve form (critical flow, SI).
#include <benchmark/benchmark.h>

#include "relief_valve/forms.h"
#include "shell/core/program.h"

// Opens Form6, writes its eight inputs once outside the loop and times repeated Calculate clicks;
// DoNotOptimize keeps each area read.
static void BM_QuenridVapourCalculate(benchmark::State& state)
{
    shell::ScriptUi ui;
    auto program = makeQuenridProgram(ui);
    program->start();
    program->form("MDIForm1").click("CVapour");
    shell::Form& f = program->form("Form6");
    const std::pair<const char*, const char*> inputs[] = {
        {"massflow", "10000"}, {"setpress", "1000"}, {"backpress", "50"}, {"temp", "100"},
        {"molwt", "20"},       {"compress", "0.9"},  {"spheatratio", "1.3"}, {"overpress", "10"},
    };
    for (const auto& [box, text] : inputs) f.setText(box, text);
    for (auto _ : state) {
        f.click("calculate");
        benchmark::DoNotOptimize(f.text("area"));
    }
}
BENCHMARK(BM_QuenridVapourCalculate);
