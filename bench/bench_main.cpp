// The benchmark runner: Google Benchmark's own run, then the table of paired figures. The run's
// private preferences folder is made first (before any thread starts, for its removal guard) and
// removed at the end, also when a benchmark's work failed. The MIDI layer's run state is made
// before any benchmark, as the program makes it: its parts are joined only when it is (the inbound
// router behind the ports' input, the replies behind the send spool), and a benchmark that reaches
// a part first would otherwise get that part alone, unjoined.

#include <benchmark/benchmark.h>

#include <exception>
#include <iostream>

#include "bench_support.h"
#include "midi/transport.h"
#include "paired_ratio.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::privatePreferences();
    (void)transport();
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
