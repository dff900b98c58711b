/*
 * Times the CALCULATE of Brassik's input page 1. The section and 20 rows of flow, temperature and
 * gas properties are filled once, and each iteration clicks Command1, page 1's CALCULATE button,
 * on the same inputs.
 */
#include <benchmark/benchmark.h>

#include "blowdown/forms.h"
#include "shell/core/ui.h"

namespace {

void PageCalculation(benchmark::State& state)
{
    shell::ScriptUi ui;
    auto program = makeBrassikProgram(ui);
    program->start();
    shell::Form& f = program->form("Form1");
    f.setText("pressure", "500");
    f.setText("molwt", "18");
    f.setText("pipeid", "0.2");
    f.setText("pipeod", "0.22");
    f.setText("initemp", "20");
    for (int r = 0; r < blowdown::kRows; ++r) {
        f.setText(blowdown::element("flow", r), std::to_string(30000 - 1000 * r));
        // The argument is a double, so std::to_string writes six decimals, as "-30.500000" for row
        // 19.
        f.setText(blowdown::element("temp", r), std::to_string(-40 + 0.5 * r));
        f.setText(blowdown::element("spheat", r), "2.1");
        f.setText(blowdown::element("cond", r), "0.03");
        f.setText(blowdown::element("visc", r), "0.011");
    }
    for (auto _ : state) f.click("Command1");
}
BENCHMARK(PageCalculation);

}  // namespace
