// One Calculate of the finned-tube form: condensing in horizontal tubes (the
// ten-step march), air in the finned annulus, SI units.
#include <benchmark/benchmark.h>

#include "exchanger/forms.h"
#include "shell/core/program.h"

static void BM_TamsoltFinnedTubeCalculate(benchmark::State& state)
{
    shell::ScriptUi ui;
    auto program = makeTamsoltProgram(ui);
    program->start();
    program->form("MDIForm1").click("CDoubfin");
    shell::Form& f = program->form("Form3");
    f.pickText("Combo1", "Cond horizontal");
    const std::pair<const char*, const char*> inputs[] = {
        {"duty", "30"},          {"tubeindia", "35"},      {"tubeoutdia", "42"},     {"shellindia", "78"},
        {"length", "6"},         {"hairpin", "2"},         {"tubetempin", "20"},     {"tubetempout", "30"},
        {"sheltempin", "120"},   {"sheltempout", "60"},    {"tubeflow", "500"},      {"shelflow", "1800"},
        {"tubevisc", "0.3"},     {"tubeviscmet", "0.3"},   {"tubedensity", "600"},   {"tubespheat", "2.2"},
        {"tubecond", "0.1"},     {"tubevapden", "20"},     {"tubevapvis", "0.01"},   {"shelvisc", "0.02"},
        {"shelviscmet", "0.021"}, {"sheldensity", "1"},    {"shelspheat", "1"},      {"shelcond", "0.03"},
        {"tubefouling", "0.0002"}, {"shelfouling", "0.0003"}, {"finnumber", "24"},   {"finthick", "0.9"},
        {"finheight", "12.7"},
    };
    for (auto _ : state) {
        for (const auto& [box, text] : inputs) f.setText(box, text);
        f.click("Calculate");
        benchmark::DoNotOptimize(f.text("overdes"));
    }
}
BENCHMARK(BM_TamsoltFinnedTubeCalculate);
