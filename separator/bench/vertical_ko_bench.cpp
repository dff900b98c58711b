// One rating each of the vertical separator and of the knock-out drum on the model.
#include <benchmark/benchmark.h>

#include "separator/forms.h"
#include "separator/ko_drum.h"
#include "separator/vertical_vl.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"

// Times form7Calculate with the inputs set once before the loop. The K value is 0.1, and the oil
// levels run higher than in the horizontal benchmark. minDiameter is read after each run.
static void BM_Form7Calculate(benchmark::State& state)
{
    shell::ScriptUi ui;
    auto program = makeSeparatorProgram(ui);
    shell::Form& f = program->form("Form7");
    const char* inputs[][2] = {
        {"gasFlow", "5000"},       {"gasDensity", "20"},    {"gasViscosity", "0.012"}, {"oilFlow", "30000"},
        {"oilDensity", "800"},     {"oilViscosity", "2"},   {"gasDroplet", "150"},     {"inletVelocity", "6000"},
        {"outletVelocity", "3600"}, {"oilVelocity", "1"},   {"kValue", "0.1"},         {"vesselId", "1500"},
        {"vesselLength", "4500"},  {"hhshutOil", "2000"},   {"hlevelOil", "1700"},     {"nlevelOil", "1200"},
        {"llevelOil", "500"},      {"llshutOil", "300"},
    };
    for (const auto& [box, text] : inputs) f.setText(box, text);
    for (auto _ : state) {
        separator::form7Calculate(f);
        benchmark::DoNotOptimize(f.text("minDiameter"));
    }
}
BENCHMARK(BM_Form7Calculate);

// Times form9Calculate. Its inputs omit the K value that the Form7 run sets but otherwise match
// it; the levels are lower.
static void BM_Form9Calculate(benchmark::State& state)
{
    shell::ScriptUi ui;
    auto program = makeSeparatorProgram(ui);
    shell::Form& f = program->form("Form9");
    const char* inputs[][2] = {
        {"gasFlow", "5000"},       {"gasDensity", "20"},    {"gasViscosity", "0.012"}, {"oilFlow", "30000"},
        {"oilDensity", "800"},     {"oilViscosity", "2"},   {"gasDroplet", "150"},     {"inletVelocity", "6000"},
        {"outletVelocity", "3600"}, {"oilVelocity", "1"},   {"vesselId", "1500"},      {"vesselLength", "4500"},
        {"hhshutOil", "1200"},     {"hlevelOil", "1000"},   {"nlevelOil", "700"},      {"llevelOil", "300"},
        {"llshutOil", "200"},
    };
    for (const auto& [box, text] : inputs) f.setText(box, text);
    for (auto _ : state) {
        separator::form9Calculate(f);
        // Label52 is the result read after each run so that the calculation is not optimised away.
        benchmark::DoNotOptimize(f.text("Label52"));
    }
}
BENCHMARK(BM_Form9Calculate);
