// The cost of writing a text into a one-line box of a form window: a
// number, and a 65,536-letter line of a binary data file, which must cost no
// more than a few numbers. Offscreen unless a platform is named.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>

#include "shell/core/form.h"
#include "shell/core/program.h"
#include "shell/qt/qt_ui.h"

namespace {

// A form of two boxes on a real (offscreen) window, the focus in the other.
struct BoxWindow {
    shell::qt::QtUi ui;
    std::unique_ptr<shell::Program> program = std::make_unique<shell::Program>("Bench", ui);
    BoxWindow()
    {
        program->define("F", [](shell::Program& p) {
            shell::FormSpec s{"F", "Bench"};
            s.kind = shell::WindowKind::TopLevel;
            s.width = 4000;
            s.height = 1500;
            s.controls = {shell::textBox("other", "", 240, 240, 855, 285), shell::textBox("box", "", 240, 720, 855, 285)};
            return std::make_unique<shell::Form>(p, std::move(s));
        });
        program->show("F");
        QApplication::processEvents();
    }
    ~BoxWindow()
    {
        ui.shutdown();
        program.reset();
    }
};

// Writes the two texts into the box in turn, so every write changes it.
void writeInTurn(benchmark::State& state, const std::string& a, const std::string& b)
{
    BoxWindow w;
    shell::Form& f = w.program->form("F");
    bool first = true;
    for (auto _ : state) {
        f.setText("box", first ? a : b);
        first = !first;
    }
}

std::string digits(size_t length, int from)
{
    std::string s(length, '0');
    for (size_t i = 0; i < length; ++i) s[i] = static_cast<char>('0' + (from + i) % 10);
    return s;
}

void BM_BoxTextNumber(benchmark::State& state) { writeInTurn(state, "1234.567", "2345.678"); }
BENCHMARK(BM_BoxTextNumber);

void BM_BoxTextLongLine(benchmark::State& state) { writeInTurn(state, digits(65536, 0), digits(65536, 1)); }
BENCHMARK(BM_BoxTextLongLine);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
