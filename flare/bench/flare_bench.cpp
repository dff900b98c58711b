// One Calculate of the Calbrek flare form (simple approach, SI).
#include <benchmark/benchmark.h>

#include "flare/program.h"
#include "shell/core/program.h"

// Program start and the twelve fixed inputs stay outside the timed loop, which measures one
// Calculate per iteration.
static void BM_CalbrekCalculate(benchmark::State& state)
{
    shell::ScriptUi ui;
    auto program = makeCalbrekProgram(ui);
    program->start();
    shell::Form& f = program->form("Form1");
    const std::pair<const char*, const char*> inputs[] = {
        {"massflow", "50000"}, {"temp", "50"},       {"molwt", "25"},     {"compress", "0.95"},
        {"spheatratio", "1.25"}, {"tippress", "110"}, {"radiation", "6.31"}, {"hordist", "60"},
        {"windvel", "8.9"},    {"mach", "0.5"},      {"heatvalue", "48"}, {"radfact", "0.3"},
    };
    for (const auto& [box, text] : inputs) f.setText(box, text);
    for (auto _ : state) {
        // The flame centre is computed only from 0.
        f.setText("flamecenver", "0");
        // Both centres go back to 0 on each pass because Calculate writes its computed centres
        // into these boxes.
        f.setText("flamecenhor", "0");
        f.click("Calculate");
        // Reading stackheight inside DoNotOptimize keeps the result in use on every iteration.
        benchmark::DoNotOptimize(f.text("stackheight"));
    }
}
BENCHMARK(BM_CalbrekCalculate);
