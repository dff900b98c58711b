// One Calculate of the bare-tube form: water in the tube, condensing
// horizontally in the annulus (the ten-step march), SI units.
#include <benchmark/benchmark.h>

#include "exchanger/forms.h"
#include "shell/core/program.h"

static void BM_TamsoltBareTubeCalculate(benchmark::State& state)
{
    shell::ScriptUi ui;
    auto program = makeTamsoltProgram(ui);
    program->start();
    program->form("MDIForm1").click("CDoubbare");
    shell::Form& f = program->form("Form2");
    f.pickText("Combo2", "Cond horizontal");
    const std::pair<const char*, const char*> inputs[] = {
        {"duty", "90"},          {"tubeindia", "35"},     {"tubeoutdia", "42"},    {"shellindia", "62"},
        {"length", "6"},         {"hairpin", "2"},        {"tubetempin", "25"},    {"tubetempout", "60"},
        {"sheltempin", "140"},   {"sheltempout", "140"},  {"tubeflow", "2213"},    {"shelflow", "150"},
        {"shelvisc", "0.2"},     {"shelviscmet", "0.25"}, {"sheldensity", "920"},  {"shelcond", "0.68"},
        {"shelvapden", "2"},     {"shelvapvis", "0.014"}, {"tubefouling", "0.0002"}, {"shelfouling", "0.0002"},
    };
    for (auto _ : state) {
        for (const auto& [box, text] : inputs) f.setText(box, text);
        f.click("Calculate");
        benchmark::DoNotOptimize(f.text("overdes"));
    }
}
BENCHMARK(BM_TamsoltBareTubeCalculate);
