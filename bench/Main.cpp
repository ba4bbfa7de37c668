/*
 * Runs the chosen benchmarks first, since the closing table holds only what they reported.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/Budget.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    Bench::PrintBudgets();
}
