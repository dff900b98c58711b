// One rating each of the non-flooded weir (Form3) and boot (Form4)
// three-phase separators on the model.
#include <benchmark/benchmark.h>

#include <utility>

#include "separator/forms.h"
#include "separator/three_phase.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"

namespace {

using Inputs = std::pair<const char*, const char*>;

// Phase properties, droplet sizes, velocities and vessel size, shared by the weir and boot
// ratings.
const Inputs kPhases[] = {
    {"gasFlow", "10000"},   {"gasDensity", "25"},   {"gasViscosity", "0.012"}, {"oilFlow", "40000"},
    {"oilDensity", "820"},  {"oilViscosity", "2.5"}, {"waterFlow", "30000"},   {"waterDensity", "1000"},
    {"waterViscosity", "0.8"}, {"gasDroplet", "150"}, {"oilDroplet", "200"},   {"waterDroplet", "500"},
    {"inletVelocity", "6000"}, {"outletVelocity", "3600"}, {"oilVelocity", "1"}, {"waterVelocity", "1.5"},
    {"kValue", "0.12"},     {"vesselId", "2400"},   {"vesselLength", "7500"},
};

// Builds a program, writes the shared inputs and then the twelve inputs of the form. The own set
// is written second, so it would override any name they shared. Only the calculate call is timed,
// and oilReq is read after each run.
void rate(benchmark::State& state, const char* form, const Inputs (&own)[12], void (*calculate)(shell::Form&))
{
    shell::ScriptUi ui;
    auto program = makeSeparatorProgram(ui);
    shell::Form& f = program->form(form);
    for (const auto& [box, text] : kPhases) f.setText(box, text);
    for (const auto& [box, text] : own) f.setText(box, text);
    for (auto _ : state) {
        calculate(f);
        benchmark::DoNotOptimize(f.text("oilReq"));
    }
}

// Weir position, weir height and the ten oil and water levels for Form3.
const Inputs kWeir[12] = {
    {"weir", "4800"},       {"weirHeight", "1500"}, {"hhshutOil", "1400"},    {"hlevelOil", "1300"},
    {"nlevelOil", "1100"},  {"llevelOil", "800"},   {"llshutOil", "600"},     {"hhshutWater", "1000"},
    {"hlevelWater", "900"}, {"nlevelWater", "700"}, {"llevelWater", "500"},   {"llshutWater", "300"},
};

// Boot size and levels for Form4. Its water levels are measured from the boot tangent line, so
// they sit below the oil levels.
const Inputs kBoot[12] = {
    {"bootId", "1500"},      {"bootHeight", "1500"}, {"hhshutOil", "1700"},    {"hlevelOil", "1500"},
    {"nlevelOil", "1200"},   {"llevelOil", "800"},   {"llshutOil", "600"},     {"hhshutWater", "1200"},
    {"hlevelWater", "1000"}, {"nlevelWater", "800"}, {"llevelWater", "400"},   {"llshutWater", "200"},
};

// Rates Form3 through nonfloodedWeirCalculate with the weir inputs.
void BM_NonfloodedWeirCalculate(benchmark::State& state)
{
    rate(state, "Form3", kWeir, &separator::nonfloodedWeirCalculate);
}

// Rates Form4 through bootCalculate with the boot inputs.
void BM_BootCalculate(benchmark::State& state)
{
    rate(state, "Form4", kBoot, &separator::bootCalculate);
}

}  // namespace

// Registered at file scope, while the functions themselves stay in the unnamed namespace.
BENCHMARK(BM_NonfloodedWeirCalculate);
BENCHMARK(BM_BootCalculate);
