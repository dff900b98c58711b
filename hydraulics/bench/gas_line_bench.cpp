/*
 * Times one press of Calculate on the gas-line form and one on the heat-transfer dialog. Each
 * benchmark builds the program behind a scripted UI and types fixed inputs into named boxes once.
 * It then repeats only calculate() and reads one result box on each pass, so the loop measures the
 * calculation alone and not the setup.
 */
#include <benchmark/benchmark.h>

#include "hydraulics/gas_line.h"
#include "hydraulics/heat_transfer.h"
#include "hydraulics/hydraulics_program.h"
#include "shell/core/ui.h"

// One Calculate of the gas-line form: forward over 50 segments with heat
// exchange through a resistance, a reducer and an expander.
static void BM_GasLineCalculate(benchmark::State& state)
{
    shell::ScriptUi ui;
    auto program = makeHydraulicsProgram(ui);
    // as<> gives the concrete form type, so calculate() can be called directly instead of through
    // a button click.
    auto& f = program->as<hydraulics::GasLineForm>("Form3");
    // The march runs forward from the entered inlet state only when Label31 reads "Type1".
    f.setText("Label31", "Type1");
    const std::pair<const char*, const char*> inputs[] = {
        {"massFlow", "2000"},   {"pressure", "9000"},  {"temperature", "40"}, {"molWt", "18"},
        {"compressibility", "0.9"}, {"spheat", "2.2"}, {"viscosity", "0.012"}, {"length", "150000"},
        {"roughness", "0.046"}, {"pipeId", "102.3"},   {"reducer", "77.9"},   {"expander", "154.1"},
        {"welded3", "4"},       {"gateFull", "2"},     {"surtemp", "5"},
    };
    for (const auto& [box, text] : inputs) f.setText(box, text);
    // The gas-line march reads its heat-transfer resistance from this box of the dialog. The
    // heat-load box keeps its initial "0", so each segment exchanges heat with the 5-degree
    // surroundings.
    program->form("Heattransfer").setText("coefficient", "2.5");
    for (auto _ : state) {
        f.calculate();
        // pressure1 is written last in the march, and only when no segment stops it early.
        benchmark::DoNotOptimize(f.text("pressure1"));
    }
}
BENCHMARK(BM_GasLineCalculate);

// One Calculate of the heat-transfer dialog, buried pipe.
static void BM_HeatTransferCalculate(benchmark::State& state)
{
    shell::ScriptUi ui;
    auto program = makeHydraulicsProgram(ui);
    auto& h = program->as<hydraulics::HeatTransferDialog>("Heattransfer");
    const std::pair<const char*, const char*> inputs[] = {
        {"massFlow", "10000"}, {"pressure", "5000"}, {"temperature", "40"}, {"molWt", "18"},
        {"compressibility", "0.9"}, {"spheat", "2.2"}, {"viscosity", "0.012"}, {"kfluid", "0.035"},
        {"pipeId", "102.3"},   {"pipeOd", "114.3"}, {"kpipe", "48.5"},     {"kcoating", "0.035"},
        {"coatthick", "50"},   {"surtemp", "5"},    {"ksoil", "1.3"},      {"depth", "1.2"},
    };
    // Selects the buried-pipe case in Combo3 before the inputs are typed.
    h.pickText("Combo3", "Buried");
    for (const auto& [box, text] : inputs) h.setText(box, text);
    for (auto _ : state) {
        h.calculate();
        // coefficient is the result box that the gas-line march later reads as its resistance.
        benchmark::DoNotOptimize(h.text("coefficient"));
    }
}
BENCHMARK(BM_HeatTransferCalculate);
