// One Calculate of the NORSOK form (SI, 60 C) and one of the pH dialog.
#include <benchmark/benchmark.h>

#include "corrosion/forms.h"
#include "shell/core/program.h"

// Startup and input entry happen once outside the timed loop, so each iteration measures only one
// Calculate click on Form1 and reading its uninhibited rate.
static void BM_CorrosionNorsokCalculate(benchmark::State& state)
{
    shell::ScriptUi ui;
    auto program = makeCorrosionProgram(ui);
    program->start();
    shell::Form& f = program->form("Form1");
    const std::pair<const char*, const char*> inputs[] = {
        {"pressure", "900"}, {"temperature", "60"}, {"cdioxide", "2"}, {"hsulphide", "50"},
        {"life", "20"},      {"valueph", "4.5"},    {"shear", "10"},
    };
    for (const auto& [box, text] : inputs) f.setText(box, text);
    for (auto _ : state) {
        f.click("Calculate");
        // Using the result text keeps the compiler from discarding the read.
        benchmark::DoNotOptimize(f.text("wnoinhrate"));
    }
}
BENCHMARK(BM_CorrosionNorsokCalculate);

static void BM_CorrosionPhCalculate(benchmark::State& state)
{
    shell::ScriptUi ui;
    auto program = makeCorrosionProgram(ui);
    program->start();
    shell::Form& f = program->form("Form1");
    f.setText("pressure", "5000");
    f.setText("temperature", "50");
    f.setText("cdioxide", "3");
    // Opens the pH dialog from Form1 and selects Option1 once. The loop then times only the
    // dialog's calculation button.
    f.click("phcalc");
    shell::Form& d = program->form("Phvalue");
    d.click("Option1");
    for (auto _ : state) {
        d.click("phcalculation");
        benchmark::DoNotOptimize(d.text("calcph"));
    }
}
BENCHMARK(BM_CorrosionPhCalculate);
