// One Calculate of the shell-and-tube form: condensing in horizontal tubes
// and on the shell side (both ten-step marches), SI units.
#include <benchmark/benchmark.h>

#include "exchanger/forms.h"
#include "shell/core/program.h"

static void BM_TamsoltShellTubeCalculate(benchmark::State& state)
{
    shell::ScriptUi ui;
    auto program = makeTamsoltProgram(ui);
    program->start();
    shell::Form& f = program->form("Form4");
    f.pickText("Combo1", "Cond horizontal");
    f.pickText("Combo2", "Cond horizontal");
    const std::pair<const char*, const char*> inputs[] = {
        {"duty", "1000"},       {"shellindia", "590.6"}, {"length", "4.88"},     {"tubeindia", "15.75"},
        {"tubeoutdia", "19.05"}, {"passes", "2"},        {"tube", "324"},        {"tubeflow", "5000"},
        {"shelflow", "3000"},   {"tubetempin", "60"},    {"tubetempout", "60"},  {"sheltempin", "120"},
        {"sheltempout", "120"}, {"tubedenin", "700"},    {"tubevisin", "0.25"},  {"tubespin", "2.4"},
        {"tubecondin", "0.12"}, {"tubevdenin", "15"},    {"tubevvisin", "0.011"}, {"sheldenin", "900"},
        {"shelvisin", "0.3"},   {"shelcondin", "0.15"},  {"shelvdenin", "8"},    {"shelvvisin", "0.012"},
        {"tubefouling", "0.0002"}, {"shelfouling", "0.0002"},
    };
    for (auto _ : state) {
        for (const auto& [box, text] : inputs) f.setText(box, text);
        f.click("Calculate");
        benchmark::DoNotOptimize(f.text("overdes"));
    }
}
BENCHMARK(BM_TamsoltShellTubeCalculate);
