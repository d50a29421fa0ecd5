// The editor's start-up work with the largest data folder (everything but the splash timer's
// fixed wait, programs/editor_start_up.cpp) in three parts, each against its baseline: the steps
// before the load against a minimal Qt program's QApplication set-up (programs/minimal_qt_window.cpp);
// the load (tick 1) against read() of the same files into fresh memory in a fresh process
// (programs/read_files.cpp); the main window (ticks 2 to 7) against the minimal program's showing
// its one window. Then the whole against the whole minimal program, and the editor's peak memory,
// idle with the main window up, against the minimal program's plus twice the folder's size. The
// same start-up in an empty preferences folder (no data to read) against the whole minimal program
// shows what the start-up steps and the main window cost by themselves. Each program runs as its
// own process, in turns, in the same run.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench_support.h"
#include "largest_data_folder.h"
#include "paired_ratio.h"

namespace {

constexpr int kRuns = 5;
constexpr double kCpuTarget = 4;       // times the minimal Qt program's CPU time, largest folder
constexpr double kEmptyCpuTarget = 3;  // the same, empty data folder

// One start-up of the editor in an empty preferences folder of its own, removed afterwards.
bench::Figures emptyFolderStart() {
    const std::filesystem::path empty = bench::privatePreferences() / "empty-start";
    std::filesystem::create_directories(empty);
    bench::Figures figures = bench::runFigures("zr5_bench_start_up", {}, {"XDG_CONFIG_HOME=" + empty.string()});
    std::filesystem::remove_all(empty);
    return figures;
}

double ms(bench::Figures& figures, const std::string& name) { return figures[name] * 1000; }

}  // namespace

static void BM_StartUpWorkVsBaselines(benchmark::State& state) {
    const bench::DataFolderFiles& folder = bench::largestDataFolder();
    const std::vector<std::string> files = bench::filesTheLoadReads(folder);
    bench::Figures editor;
    bench::Figures minimal;
    bench::Figures read;
    bench::Figures empty;
    for (auto _ : state) {
        // The programs take turns, so that a change in the machine's load falls on all of them.
        std::vector<bench::Figures> editorRuns;
        std::vector<bench::Figures> minimalRuns;
        std::vector<bench::Figures> readRuns;
        std::vector<bench::Figures> emptyRuns;
        for (int i = 0; i < kRuns; ++i) {
            editorRuns.push_back(bench::runFigures("zr5_bench_start_up"));
            minimalRuns.push_back(bench::runFigures("zr5_bench_minimal_qt"));
            readRuns.push_back(bench::runFigures("zr5_bench_read_files", files));
            emptyRuns.push_back(emptyFolderStart());
        }
        editor = bench::medians(editorRuns);
        minimal = bench::medians(minimalRuns);
        read = bench::medians(readRuns);
        empty = bench::medians(emptyRuns);
        state.SetIterationTime(editor["all_cpu_s"]);
    }
    if (editor.empty() || minimal.empty() || read.empty() || empty.empty()) {
        state.SkipWithError("a helper program did not run");
        return;
    }
    bench::reportPair(state, {"start-up before the load, CPU", "minimal Qt program, QApplication set-up",
                              ms(editor, "before_load_cpu_s"), ms(minimal, "app_cpu_s"), 0, "ms", "before_load"});
    bench::reportFigure("  of it: process start and application object", ms(editor, "app_cpu_s"), "ms");
    bench::reportFigure("  of it: start-up steps and splash window", ms(editor, "steps_cpu_s"), "ms");
    bench::reportPair(state, {"start-up data-folder load (tick 1), CPU", "read() into fresh memory, fresh process",
                              ms(editor, "load_cpu_s"), ms(read, "read_cpu_s"), 0, "ms", "load"});
    bench::reportFigure("  of it: page faults", editor["load_faults"], "faults");
    bench::reportPair(state, {"start-up main window (ticks 2-7), CPU", "minimal Qt program, its window shown",
                              ms(editor, "main_window_cpu_s"), ms(minimal, "window_cpu_s"), 0, "ms", "main_window"});
    bench::reportPair(state, {"start-up work, CPU (largest folder)", "minimal Qt program, one window", ms(editor, "all_cpu_s"),
                              ms(minimal, "all_cpu_s"), kCpuTarget});
    bench::reportPair(state, {"start-up work, CPU (empty data folder)", "minimal Qt program, one window",
                              ms(empty, "all_cpu_s"), ms(minimal, "all_cpu_s"), kEmptyCpuTarget, "ms", "empty"});
    bench::reportPair(state, {"start-up work, wall from the process's start", "minimal Qt program, the same",
                              ms(editor, "all_wall_s"), ms(minimal, "all_wall_s"), 0, "ms", "wall"});
    const double folderMb = static_cast<double>(folder.bytes) / 1e6;
    const double limitMb = minimal["hwm_kb"] / 1024 + 2 * folderMb;
    bench::reportFigure("minimal Qt program, peak memory (VmHWM)", minimal["hwm_kb"] / 1024, "MB");
    bench::reportFigure("editor idle with the largest folder, VmHWM", editor["hwm_kb"] / 1024, "MB", limitMb,
                        "minimal Qt + 2 x folder");
    state.counters["editor_hwm_MB"] = editor["hwm_kb"] / 1024;
    state.counters["minimal_hwm_MB"] = minimal["hwm_kb"] / 1024;
}
BENCHMARK(BM_StartUpWorkVsBaselines)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
