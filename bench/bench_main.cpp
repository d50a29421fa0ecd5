// The benchmark runner: Google Benchmark's own run, then the table of paired figures.

#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "paired_ratio.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::printPairs();
    bench::removePrivatePreferences();
    return 0;
}
