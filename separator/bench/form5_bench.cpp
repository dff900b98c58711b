// One rating of the horizontal vapour-liquid separator on the model.
#include <benchmark/benchmark.h>

#include "separator/form5.h"
#include "separator/forms.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"

// Times only form5Calculate. The program, the script UI and all inputs are set up once before the
// loop, so each iteration rates the same separator.
static void BM_Form5Calculate(benchmark::State& state)
{
    shell::ScriptUi ui;
    auto program = makeSeparatorProgram(ui);
    shell::Form& f = program->form("Form5");
    const char* inputs[][2] = {
        {"gasFlow", "5000"},    {"gasDensity", "20"},    {"gasViscosity", "0.012"}, {"oilFlow", "30000"},
        {"oilDensity", "800"},  {"oilViscosity", "2"},   {"gasDroplet", "150"},     {"inletVelocity", "6000"},
        {"outletVelocity", "3600"}, {"oilVelocity", "1"}, {"kValue", "0.12"},       {"vesselId", "1500"},
        {"vesselLength", "4500"}, {"hhshutOil", "1200"}, {"hlevelOil", "1000"},     {"nlevelOil", "700"},
        {"llevelOil", "300"},   {"llshutOil", "200"},
    };
    for (const auto& [box, text] : inputs) f.setText(box, text);
    // The basis option is chosen before the loop. Reading gasReq after each run keeps the result
    // from being optimised away.
    f.click("Option1");
    for (auto _ : state) {
        separator::form5Calculate(f);
        benchmark::DoNotOptimize(f.text("gasReq"));
    }
}
BENCHMARK(BM_Form5Calculate);
