/*
 * Times one press of Calculate on the liquid-line form. The program is built behind a scripted UI
 * and every input box is filled once, including each fitting count, the valve Cv, the reducer and
 * the expander. The loop then repeats only calculate() and reads the total drop.
 */
#include <benchmark/benchmark.h>

#include "hydraulics/hydraulics_program.h"
#include "hydraulics/liquid_line.h"
#include "shell/core/ui.h"

// One Calculate of the liquid-line form, turbulent, with every fitting
// term, reducer, expander and control valve in use.
static void BM_LiquidLineCalculate(benchmark::State& state)
{
    shell::ScriptUi ui;
    auto program = makeHydraulicsProgram(ui);
    auto& f = program->as<hydraulics::LiquidLineForm>("Form2");
    const std::pair<const char*, const char*> inputs[] = {
        {"massFlow", "36000"}, {"density", "998"},   {"viscosity", "1.1"},  {"length", "150"},
        {"elevation", "12"},   {"roughness", "0.046"}, {"pipeId", "102.3"}, {"valveCv", "120"},
        {"reducer", "77.9"},   {"expander", "128.2"}, {"addDrop", "10"},    {"factor", "1.2"},
        {"welded3", "4"},      {"tee", "1"},          {"gateFull", "2"},    {"checkSwing", "1"},
        {"entrance", "1"},     {"exit1", "1"},        {"additionalk", "0.5"},
    };
    // Each pair is box name and text, typed as a user would; the form parses the text on every
    // calculate().
    for (const auto& [box, text] : inputs) f.setText(box, text);
    for (auto _ : state) {
        f.calculate();
        // Reading a result box each pass keeps the calculation from being optimised away.
        benchmark::DoNotOptimize(f.text("dropTotal"));
    }
}
BENCHMARK(BM_LiquidLineCalculate);
