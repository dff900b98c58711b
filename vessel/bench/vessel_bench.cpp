// One Calculate of each vessel form on its model (no windows).
#include <benchmark/benchmark.h>

#include "shell/core/program.h"
#include "shell/core/ui.h"
#include "vessel/forms.h"

namespace {

// The program is built on a ScriptUi, so no window opens. The inputs are typed once before the
// timed loop, so only calculate is measured.
void BM_VesselHorizontalCalculate(benchmark::State& state)
{
    shell::ScriptUi ui;
    auto program = makeVesselProgram(ui);
    auto& f = program->as<vessel::HorizontalForm>("Horizontal");
    f.setText("length", "5000");
    f.setText("diameter", "2000");
    f.setText("height1", "700");
    f.setText("thickness", "10");
    f.setText("density", "7817");
    for (auto _ : state) {
        f.calculate();  // the inputs come back as typed, so every pass is alike
        // DoNotOptimize on the result text keeps each pass's output from being thrown away.
        benchmark::DoNotOptimize(f.text("weighthydro"));
    }
}
BENCHMARK(BM_VesselHorizontalCalculate);

void BM_VesselVerticalCalculate(benchmark::State& state)
{
    shell::ScriptUi ui;
    auto program = makeVesselProgram(ui);
    // Same inputs as the horizontal form, with a smaller vessel.
    auto& f = program->as<vessel::VerticalForm>("Vertical");
    f.setText("length", "3000");
    f.setText("diameter", "1000");
    f.setText("height1", "500");
    f.setText("thickness", "8");
    f.setText("density", "7817");
    for (auto _ : state) {
        f.calculate();
        benchmark::DoNotOptimize(f.text("weighthydro"));
    }
}
BENCHMARK(BM_VesselVerticalCalculate);

void BM_VesselInclinedCalculate(benchmark::State& state)
{
    shell::ScriptUi ui;
    auto program = makeVesselProgram(ui);
    // The inclined form takes other inputs (tlength, angle), has no density, and is read through
    // "area".
    auto& f = program->as<vessel::InclinedForm>("Inclined");
    f.setText("tlength", "10");
    f.setText("diameter", "1000");
    f.setText("angle", "10");
    f.setText("length", "4");
    for (auto _ : state) {
        f.calculate();
        benchmark::DoNotOptimize(f.text("area"));
    }
}
BENCHMARK(BM_VesselInclinedCalculate);

}  // namespace
