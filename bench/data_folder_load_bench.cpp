// The first load of the largest data folder in a fresh process, as the start-up's tick 1 runs it
// (programs/data_folder_first_load.cpp), against read() of the same files in a fresh process
// (programs/read_files.cpp): into one block of huge pages, the least the first touch of that much
// memory can cost (the target's baseline), and into freshly allocated ordinary pages. All are timed
// inside the child around that work only, all from the page cache. The programs take turns, so that
// a change in the machine's load falls on all, in an order reversed from one round to the next (the
// load goes first and last in turn); a first round, not counted, brings the files, the programs and
// their libraries into the page cache for all alike. A read() of 26 MB takes a few milliseconds, so
// one preemption or one slow huge page moves a single run by half: the medians are taken over many
// rounds. A first load pays for the first touch of the memory the store fills (page faults); a load
// repeated in one process would reuse memory freed by the one before and hide it.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_support.h"
#include "codec/object_kinds.h"
#include "largest_data_folder.h"
#include "paired_ratio.h"

namespace {

constexpr int kRuns = 21;  // rounds counted, after one not counted
constexpr double kLoadTarget = 3;      // times the read into one block of huge pages, wall and CPU
constexpr double kSplashTickMs = 180;  // the load runs within one tick of the splash timer

}  // namespace

static void BM_DataFolderFirstLoadVsRead(benchmark::State& state) {
    const bench::DataFolderFiles& folder = bench::largestDataFolder();
    const std::vector<std::string> files = bench::filesTheLoadReads(folder);
    bench::Figures load;
    bench::Figures huge;
    bench::Figures fresh;
    std::vector<std::string> intoHuge{"--into=huge"};
    std::vector<std::string> intoFresh{"--into=fresh"};
    intoHuge.insert(intoHuge.end(), files.begin(), files.end());
    intoFresh.insert(intoFresh.end(), files.begin(), files.end());
    for (auto _ : state) {
        const std::vector<bench::Figures> middles = bench::mediansInTurns(
            kRuns, 1,
            {[] { return bench::runFigures("zr5_bench_first_load"); },
             [&] { return bench::runFigures("zr5_bench_read_files", intoHuge); },
             [&] { return bench::runFigures("zr5_bench_read_files", intoFresh); }});
        load = middles[0];
        huge = middles[1];
        fresh = middles[2];
        state.SetIterationTime(load["load_wall_s"]);
    }
    if (load.empty() || huge.empty() || fresh.empty()) {
        state.SkipWithError("a helper program did not run, or its load or read failed");
        return;
    }
    if (load["programs"] < ObjectKinds::row(ObjectKinds::Kind::Program).bankTextLastId) {
        state.SkipWithError("the load did not fill every program of the largest folder");
        return;
    }
    const double megabytes = huge["bytes"] / 1e6;
    const double loadWallMs = load["load_wall_s"] * 1000;
    const double loadCpuMs = load["load_cpu_s"] * 1000;
    const std::string hugeRead = "read() into one huge-page block, fresh process";
    bench::reportPair(state, {"first data-folder load (largest folder), wall", hugeRead, loadWallMs,
                              huge["read_wall_s"] * 1000, kLoadTarget, "ms", "wall"});
    bench::reportPair(state, {"  the same load, CPU", "  the same read(), CPU", loadCpuMs, huge["read_cpu_s"] * 1000,
                              kLoadTarget, "ms", "cpu"});
    bench::reportPair(state, {"  the same load, page faults", "  the same read(), page faults", load["load_faults"],
                              huge["read_faults"], 0, "faults", "faults"});
    const std::string freshRead = "read() into fresh 4 KB pages, fresh process";
    bench::reportPair(state, {"  the same load, wall", freshRead, loadWallMs, fresh["read_wall_s"] * 1000, 0, "ms",
                              "fresh_wall"});
    bench::reportPair(state, {"  the same load, CPU", "  the same read(), CPU", loadCpuMs, fresh["read_cpu_s"] * 1000,
                              0, "ms", "fresh_cpu"});
    bench::reportPair(state, {"  the same load, page faults", "  the same read(), page faults", load["load_faults"],
                              fresh["read_faults"], 0, "faults", "fresh_faults"});
    bench::reportFigure("first data-folder load per MB, wall", loadWallMs / megabytes, "ms");
    bench::reportFigure("first data-folder load, wall (largest folder)", loadWallMs, "ms", kSplashTickMs,
                        "one splash tick");
    bench::reportNote("The first load and both read()s each ran " + std::to_string(kRuns) +
                      " times after a round not counted, taking turns, each in a process of its own (medians); " + std::to_string(files.size()) +
                      " files, " + std::to_string(static_cast<long>(megabytes * 1000)) +
                      " kB (the data folder and the factory resources the load reads).");
    bench::reportNote("The huge-page block was " +
                      std::string(huge["hugetlb"] > 0 ? "mapped from the huge-page pool"
                                                      : "advised for transparent huge pages") +
                      "; " + std::to_string(static_cast<long>(huge["huge_kb"])) + " kB of it were huge pages.");
    state.counters["folder_MB"] = megabytes;
    state.counters["load_hwm_MB"] = load["hwm_kb"] / 1024;
}
BENCHMARK(BM_DataFolderFirstLoadVsRead)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
