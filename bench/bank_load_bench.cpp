// A program bank of 128 programs loaded from its bank file into the store with every editor window
// open, the windows following the store's announcement with their repaints, against the least such
// a load can cost: the load up to its repaints (the parse, the store's write, the windows' follow)
// and one paint of what it repainted, each measured in the same run. The parse of the same bank text
// and the same load before the windows open are shown beside them. In the editor started as a helper
// program (programs/bank_load_with_every_window.cpp), its CPU time; also on the X display where one
// is there (on_the_display.h).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench_support.h"
#include "largest_data_folder.h"
#include "on_the_display.h"
#include "paired_ratio.h"

namespace {

// The load with every window following it, of the floor: its parse, store write and follow, and one
// paint of the widgets it changed. Every widget the load repaints shows something that changed, so
// what is over the floor is the cost of how the windows come to their repaints.
constexpr double kTarget = 1.2;
constexpr int kChildRuns = 3;

void loadEveryWindow(benchmark::State& state, const std::vector<std::string>& environment, const std::string& where) {
    bench::largestDataFolder();  // every window lists the folder's programs
    bench::Figures figures;
    for (auto _ : state) {
        std::vector<bench::Figures> runs;
        for (int i = 0; i < kChildRuns; ++i) {
            runs.push_back(bench::runFigures("zr5_bench_bank_load_windows", {}, environment));
        }
        figures = bench::medians(runs);
        state.SetIterationTime(figures.count("load_cpu_us") != 0 ? figures["load_cpu_us"] / 1e6 : 0);
    }
    if (figures.count("announced") == 0 || figures["announced"] <= 0) {
        state.SkipWithError("the editor with every window open did not run or the load changed nothing");
        return;
    }
    const int windows = static_cast<int>(figures["windows"]);
    const double floorMs = (figures["before_repaints_cpu_us"] + figures["repaint_cpu_us"]) / 1000;
    const std::string job = "a 128-program bank file taken into the store and its repaints, every editor window open (" +
                            std::to_string(windows) + " windows), CPU" + where;
    bench::reportPair(state, {job,
                              "the floor: the load up to its repaints (parse, store, follow) and one paint of what "
                              "it repainted",
                              figures["load_cpu_us"] / 1000, floorMs, kTarget, "ms"});
    bench::reportPair(state, {"  the same load, CPU" + where, "the parse of the same bank text", figures["load_cpu_us"] / 1000,
                              figures["parse_cpu_us"] / 1000, 0, "ms", "parse"});
    bench::reportFigure("  the load, wall" + where, figures["load_wall_us"] / 1000, "ms");
    bench::reportFigure("  the load with no window open (only the main window), CPU" + where,
                        figures["no_window_load_cpu_us"] / 1000, "ms");
    bench::reportFigure("  the load with no window open (only the main window), wall" + where,
                        figures["no_window_load_wall_us"] / 1000, "ms");
    bench::reportFigure("  the parse, wall" + where, figures["parse_wall_us"] / 1000, "ms");
    bench::reportFigure("  the load up to its repaints (the windows' follow done, no pixel painted), CPU" + where,
                        figures["before_repaints_cpu_us"] / 1000, "ms");
    bench::reportFigure("  the repaints of one load alone (the same regions, nothing changed), CPU" + where,
                        figures["repaint_cpu_us"] / 1000, "ms");
    bench::reportFigure("  one stored program changed (as its receive stores it), with its repaints, CPU" + where,
                        figures["one_program_cpu_us"] / 1000, "ms");
    char counts[160];
    std::snprintf(counts, sizeof counts, "%.0f programs announced, %.1f widgets painted, %.0f pixels painted",
                  figures["announced"], figures["paints_per_load"], figures["painted_pixels"]);
    bench::reportNote("a bank file load with every editor window open" + where + ": " + counts + " for one load");
    state.counters["windows"] = windows;
    state.counters["paints_per_load"] = figures["paints_per_load"];
}

}  // namespace

static void BM_ProgramBankLoadEveryWindowVsParse(benchmark::State& state) { loadEveryWindow(state, {}, ""); }
BENCHMARK(BM_ProgramBankLoadEveryWindowVsParse)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

static void BM_ProgramBankLoadEveryWindowOnTheDisplayVsParse(benchmark::State& state) {
    loadEveryWindow(state, bench::onTheDisplay(), ", X display");
}
[[maybe_unused]] static const bool kBankLoadOnTheDisplay = bench::registerOnTheDisplay(
    "BM_ProgramBankLoadEveryWindowOnTheDisplayVsParse", &BM_ProgramBankLoadEveryWindowOnTheDisplayVsParse);
