// The first load of the largest data folder in a fresh process, as the start-up's tick 1 runs it
// (programs/data_folder_first_load.cpp), against read() of the same files into freshly allocated
// memory in a fresh process (programs/read_files.cpp), both timed inside the child around that work
// only, both from the page cache. The two programs take turns, so that a change in the machine's
// load falls on both. A first load pays for the first touch of the memory the store fills (page
// faults); a load repeated in one process would reuse memory freed by the one before and hide it.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_support.h"
#include "codec/object_kinds.h"
#include "largest_data_folder.h"
#include "paired_ratio.h"

namespace {

constexpr int kRuns = 7;
constexpr double kLoadTarget = 1.5;    // times the plain read into fresh memory
constexpr double kSplashTickMs = 180;  // the load runs within one tick of the splash timer

}  // namespace

static void BM_DataFolderFirstLoadVsRead(benchmark::State& state) {
    const bench::DataFolderFiles& folder = bench::largestDataFolder();
    const std::vector<std::string> files = bench::filesTheLoadReads(folder);
    bench::Figures load;
    bench::Figures read;
    for (auto _ : state) {
        std::vector<bench::Figures> loadRuns;
        std::vector<bench::Figures> readRuns;
        for (int i = 0; i < kRuns; ++i) {
            loadRuns.push_back(bench::runFigures("zr5_bench_first_load"));
            readRuns.push_back(bench::runFigures("zr5_bench_read_files", files));
        }
        load = bench::medians(loadRuns);
        read = bench::medians(readRuns);
        state.SetIterationTime(load["load_wall_s"]);
    }
    if (load.empty() || read.empty()) {
        state.SkipWithError("a helper program did not run, or its load or read failed");
        return;
    }
    if (load["programs"] < ObjectKinds::row(ObjectKinds::Kind::Program).bankTextLastId) {
        state.SkipWithError("the load did not fill every program of the largest folder");
        return;
    }
    const double megabytes = read["bytes"] / 1e6;
    const double loadWallMs = load["load_wall_s"] * 1000;
    bench::reportPair(state, {"first data-folder load, CPU (largest folder)", "read() into fresh memory, fresh process",
                              load["load_cpu_s"] * 1000, read["read_cpu_s"] * 1000, kLoadTarget});
    bench::reportPair(state,
                      {"  the same load, wall", "  the same read(), wall", loadWallMs, read["read_wall_s"] * 1000, 0, "ms", "wall"});
    bench::reportPair(state, {"  the same load, page faults", "  the same read(), page faults", load["load_faults"],
                              read["read_faults"], 0, "faults", "faults"});
    bench::reportFigure("first data-folder load per MB, wall", loadWallMs / megabytes, "ms");
    bench::reportFigure("first data-folder load, wall (largest folder)", loadWallMs, "ms", kSplashTickMs,
                        "one splash tick");
    bench::reportNote("The first load and read() each ran " + std::to_string(kRuns) + " times, each in a process of its own; " +
                      std::to_string(files.size()) + " files, " + std::to_string(static_cast<long>(megabytes * 1000)) +
                      " kB (the data folder and the factory resources the load reads).");
    state.counters["folder_MB"] = megabytes;
    state.counters["load_hwm_MB"] = load["hwm_kb"] / 1024;
}
BENCHMARK(BM_DataFolderFirstLoadVsRead)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
