// One CALCULATE of the Joule-Thomson form: fifty points of the let-down.
#include <benchmark/benchmark.h>

#include "joule_thomson/forms.h"
#include "shell/core/ui.h"

static void BM_VentrixCalculate(benchmark::State& state)
{
    shell::ScriptUi ui;
    auto program = makeVentrixProgram(ui);
    program->start();
    shell::Form& f = program->form("Form1");
    f.pick("Combo1", 0);
    f.type("Inpress", "10000");
    f.type("Intemp", "25");
    for (auto _ : state) {
        joule_thomson::calculate(f);
        benchmark::DoNotOptimize(f.text("Temp(49)"));
    }
}
BENCHMARK(BM_VentrixCalculate);
