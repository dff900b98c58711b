/*
 * Times one press of Calculate on the two-phase form, once for each correlation that Label3 can
 * select. A shared helper builds the program behind a scripted UI, sets the method text, fills a
 * rising line with fittings, a reducer and an expander, and repeats only calculate(). The outlet
 * pressure is read on each pass.
 */
#include <benchmark/benchmark.h>

#include "hydraulics/hydraulics_program.h"
#include "hydraulics/two_phase.h"
#include "shell/core/ui.h"

// One Calculate of the two-phase form for each method: a rising line with
// fittings, a reducer and an expander.
static void twoPhaseCalculate(benchmark::State& state, const char* method)
{
    shell::ScriptUi ui;
    auto program = makeHydraulicsProgram(ui);
    auto& f = program->as<hydraulics::TwoPhaseForm>("Form4");
    // The form picks its correlation from this label's text, so the only difference between the
    // two benchmarks is this string.
    f.setText("Label3", method);
    const std::pair<const char*, const char*> inputs[] = {
        {"vapFlow", "5000"},     {"liqFlow", "20000"},      {"pressure", "1000"},  {"vapDensity", "12"},
        {"liqDensity", "800"},   {"vapViscosity", "0.012"}, {"liqViscosity", "1.5"}, {"surTension", "25"},
        {"length", "100"},       {"elevation", "10"},       {"roughness", "0.0457"}, {"pipeId", "102.3"},
        {"reducer", "77.9"},     {"expander", "154.1"},     {"welded3", "4"},      {"gateFull", "2"},
    };
    for (const auto& [box, text] : inputs) f.setText(box, text);
    for (auto _ : state) {
        f.calculate();
        benchmark::DoNotOptimize(f.text("outPressure"));
    }
}
// Each wrapper registers one method under its own benchmark name.
static void BM_TwoPhaseBeggsBrill(benchmark::State& state) { twoPhaseCalculate(state, "Type1"); }
static void BM_TwoPhaseMukherjeeBrill(benchmark::State& state) { twoPhaseCalculate(state, "Type2"); }
BENCHMARK(BM_TwoPhaseBeggsBrill);
BENCHMARK(BM_TwoPhaseMukherjeeBrill);
