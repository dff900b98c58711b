// One sizing of each liquid-liquid separator on the model.
#include <benchmark/benchmark.h>

#include "separator/forms.h"
#include "separator/liquid_liquid.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"

namespace {

// Writes the thirteen inputs shared by both liquid-liquid forms. The boxes are found by name on
// whichever form is passed.
void fill(shell::Form& f)
{
    const char* inputs[][2] = {
        {"lightFlow", "20000"},   {"lightDensity", "800"},  {"lightViscosity", "1.5"}, {"heavyFlow", "30000"},
        {"heavyDensity", "1000"}, {"heavyViscosity", "0.8"}, {"valueConstant", "1880"}, {"retentionTime", "15"},
        {"interfaceFlow", "100"}, {"velocity1", "1"},        {"velocity2", "1"},        {"velocity3", "3"},
        {"vesselId", "3000"},
    };
    for (const auto& [box, text] : inputs) f.setText(box, text);
}

}  // namespace

// Times form6Calculate on one fill. Reading inletDia after each run keeps the computation alive.
static void BM_Form6Calculate(benchmark::State& state)
{
    shell::ScriptUi ui;
    auto program = makeSeparatorProgram(ui);
    shell::Form& f = program->form("Form6");
    fill(f);
    for (auto _ : state) {
        separator::form6Calculate(f);
        benchmark::DoNotOptimize(f.text("inletDia"));
    }
}
BENCHMARK(BM_Form6Calculate);

// Same inputs as the Form6 benchmark but on Form8, so the two timings compare like for like. The
// diaCheck result is read after each run.
static void BM_Form8Calculate(benchmark::State& state)
{
    shell::ScriptUi ui;
    auto program = makeSeparatorProgram(ui);
    shell::Form& f = program->form("Form8");
    fill(f);
    for (auto _ : state) {
        separator::form8Calculate(f);
        benchmark::DoNotOptimize(f.text("diaCheck"));
    }
}
BENCHMARK(BM_Form8Calculate);
