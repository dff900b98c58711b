// One Calculate of each two-phase form and of the integration form (SI).
#include <benchmark/benchmark.h>

#include <string>

#include "relief_valve/forms.h"
#include "shell/core/program.h"

namespace {

// Starts the program, clicks the given main-window item and returns the named form; the reference
// stays valid only while the program lives.
shell::Form& openForm(shell::Program& program, const char* item, const char* form)
{
    program.start();
    program.form("MDIForm1").click(item);
    return program.form(form);
}

// Type 2 two-phase form, its inputs rewritten before each Calculate.
void BM_QuenridType2Calculate(benchmark::State& state)
{
    shell::ScriptUi ui;
    auto program = makeQuenridProgram(ui);
    shell::Form& f = openForm(*program, "CType2", "Form2");
    const std::pair<const char*, const char*> inputs[] = {{"massflow", "10000"}, {"twophspvol", "0.05"},
                                                          {"setpress", "1000"},  {"lowspvol", "0.06"},
                                                          {"backpress", "50"},   {"overpress", "10"}};
    for (auto _ : state) {
        for (const auto& [box, text] : inputs) f.setText(box, text);  // Calculate rewrites them
        f.click("calculate");
        benchmark::DoNotOptimize(f.text("area"));
    }
}
BENCHMARK(BM_QuenridType2Calculate);

// Type 1 form with seven inputs, rewritten each iteration like the Type 2 benchmark.
void BM_QuenridType1Calculate(benchmark::State& state)
{
    shell::ScriptUi ui;
    auto program = makeQuenridProgram(ui);
    shell::Form& f = openForm(*program, "CType1", "Form3");
    const std::pair<const char*, const char*> inputs[] = {{"massflow", "20000"}, {"liqdensity", "800"},
                                                          {"setpress", "1000"},  {"bubbpress", "1000"},
                                                          {"lowdensity", "650"}, {"backpress", "50"},
                                                          {"overpress", "10"}};
    for (auto _ : state) {
        for (const auto& [box, text] : inputs) f.setText(box, text);
        f.click("calculate");
        benchmark::DoNotOptimize(f.text("area"));
    }
}
BENCHMARK(BM_QuenridType1Calculate);

// The inputs are set once; only Calculate is timed.
void BM_QuenridIntegrationCalculate(benchmark::State& state)
{
    shell::ScriptUi ui;
    auto program = makeQuenridProgram(ui);
    shell::Form& f = openForm(*program, "CType3", "Form9");
    f.setText("massflow", "20000");
    f.setText("setpress", "1000");
    f.setText("backpress", "50");
    // Densities start at 500 and fall by 5 % per point: 500, 475, 451.25 and so on, for the 24
    // boxes volume(0) to volume(23).
    double rho = 500;
    // std::to_string writes a double with six decimals, e.g. "475.000000".
    for (int i = 0; i < 24; ++i, rho *= 0.95) f.setText("volume(" + std::to_string(i) + ")", std::to_string(rho));
    for (auto _ : state) {
        f.click("calculate");
        benchmark::DoNotOptimize(f.text("area"));
    }
}
BENCHMARK(BM_QuenridIntegrationCalculate);

}  // namespace
