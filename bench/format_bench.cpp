/*
 * Times four shell core number routines: formatting a result with a pattern, the full text of a
 * small value, reading a number padded with spaces, and Num arithmetic with sqrt and pow. The
 * formatting and arithmetic loops change their input slightly on every iteration.
 */
#include <benchmark/benchmark.h>

#include "shell/core/num.h"
#include "shell/core/numtext.h"

static void BM_FormatResult(benchmark::State& state)
{
    double x = 1234.56789;
    for (auto _ : state) {
        benchmark::DoNotOptimize(shell::formatResult(x, "0.000"));
        x += 0.001;
    }
}
BENCHMARK(BM_FormatResult);

static void BM_FullText(benchmark::State& state)
{
    double x = 4.62962962962963E-05;
    for (auto _ : state) {
        benchmark::DoNotOptimize(shell::fullText(x));
        x *= 1.0000001;
    }
}
BENCHMARK(BM_FullText);

static void BM_ReadNumber(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(shell::readNumber(" -1234.5678E-3 "));
}
BENCHMARK(BM_ReadNumber);

static void BM_NumArithmetic(benchmark::State& state)
{
    shell::Num a = 3.5, b = 1.25;
    for (auto _ : state) {
        shell::Num v = shell::sqrt(a * b + a / b) - shell::pow(b, 0.333333);
        benchmark::DoNotOptimize(v);
        a = a + 1e-9;
    }
}
BENCHMARK(BM_NumArithmetic);
