// One Calculate of the TEG dehydration design form (SI, structured packing).
#include <benchmark/benchmark.h>

#include "dehydration/program.h"
#include "shell/core/program.h"

// Builds and starts the program once, outside the timed loop, so each iteration measures only a
// Calculate click and the gasduty read.
static void BM_DehydrationCalculate(benchmark::State& state)
{
    shell::ScriptUi ui;
    auto program = makeDehydrationProgram(ui);
    program->start();
    shell::Form& f = program->form("Form1");
    const std::pair<const char*, const char*> inputs[] = {
        {"flow", "100000"}, {"pressure", "7000"},     {"intemp", "30"},      {"molwt", "18"},
        {"moisture", "100"}, {"flashpress", "400"},   {"flashret", "10"},    {"apptemp", "5"},
        {"recirculation", "0.025"}, {"glytemp", "150"}, {"heatflux", "60000"}, {"heatden", "0.1"},
    };
    // SI inputs with no English flow caption, so Calculate never converts the boxes in place.
    // Every iteration therefore starts from the same inputs and does the same work.
    for (const auto& [box, text] : inputs) f.setText(box, text);
    for (auto _ : state) {
        f.click("Calculate");
        // Reading the result and passing it to DoNotOptimize keeps the click's work from being
        // dropped by the optimiser.
        benchmark::DoNotOptimize(f.text("gasduty"));
    }
}
BENCHMARK(BM_DehydrationCalculate);
