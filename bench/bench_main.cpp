// The benchmark runner: Google Benchmark's own run, then the table of paired figures. The run's
// private preferences folder is made first (before any thread starts, for its removal guard) and
// removed at the end, also when a benchmark's work failed.

#include <benchmark/benchmark.h>

#include <exception>
#include <iostream>

#include "bench_support.h"
#include "paired_ratio.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::privatePreferences();
    int status = 0;
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& error) {
        std::cerr << "The benchmark run stopped: " << error.what() << '\n';
        status = 1;
    }
    benchmark::Shutdown();
    bench::printPairs();
    bench::removePrivatePreferences();
    return status;
}
