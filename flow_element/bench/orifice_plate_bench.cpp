/*
 * Times calculateOrificePlate on Form2 of the Morlune program. Untimed setup builds the program on
 * a scripted UI, clicks CCorner on the main window and fills nine Form2 inputs. Each timed pass
 * reruns the calculation on that same form and rewrites its result boxes.
 */
#include <benchmark/benchmark.h>

#include <utility>

#include "flow_element/orifice_plate.h"
#include "shell/core/program.h"
#include "shell/core/ui.h"

std::unique_ptr<shell::Program> makeMorluneProgram(shell::Ui&);

static void BM_OrificePlateCalculate(benchmark::State& state)
{
    shell::ScriptUi ui;
    auto p = makeMorluneProgram(ui);
    p->form("MDIForm1").click("CCorner");
    shell::Form& f = p->form("Form2");
    const std::pair<const char*, const char*> inputs[] = {{"massflow", "10000"}, {"minFlow", "5000"}, {"pipeDia", "102.26"},
                          {"pressure", "500"}, {"prDrop", "25"}, {"density", "5"}, {"temperature", "50"},
                          {"viscosity", "0.012"}, {"spheatratio", "1.3"}};
    for (const auto& [box, v] : inputs) f.setText(box, v);
    for (auto _ : state) flow_element::calculateOrificePlate(f);
}
BENCHMARK(BM_OrificePlateCalculate);
