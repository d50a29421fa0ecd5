// The editor's start-up work with the largest data folder (everything but the splash timer's
// fixed wait) against a minimal Qt program that opens one window, each run as its own process in
// the same run; and the editor's peak memory, idle with the main window up, against the minimal
// program's plus twice the folder's size.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench_support.h"
#include "largest_data_folder.h"
#include "paired_ratio.h"

namespace {

constexpr int kRuns = 5;
constexpr double kCpuTarget = 4;  // times the minimal Qt program's CPU time

using Figures = std::map<std::string, double>;

// The name=value figures of a helper program's line.
Figures parse(const std::string& line) {
    Figures figures;
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
        const auto equals = word.find('=');
        if (equals != std::string::npos) figures[word.substr(0, equals)] = std::stod(word.substr(equals + 1));
    }
    return figures;
}

// One run of a helper program: its figures, or none when it did not run.
Figures runOnce(const std::string& program) {
    return parse(bench::runChild(bench::executableFolder() / program, "XDG_CONFIG_HOME", bench::privatePreferences()));
}

// The median of each figure over runs; empty when the program did not run.
Figures medians(const std::vector<Figures>& runs) {
    std::map<std::string, std::vector<double>> values;
    for (const Figures& figures : runs) {
        for (const auto& [name, value] : figures) values[name].push_back(value);
    }
    Figures middle;
    for (auto& [name, all] : values) {
        std::sort(all.begin(), all.end());
        middle[name] = all[all.size() / 2];
    }
    return middle;
}

}  // namespace

static void BM_StartUpWorkVsMinimalQt(benchmark::State& state) {
    const bench::DataFolderFiles& folder = bench::largestDataFolder();
    bench::privatePreferences();
    Figures editor;
    Figures minimal;
    for (auto _ : state) {
        // The two programs take turns, so that a change in the machine's load falls on both.
        std::vector<Figures> editorRuns;
        std::vector<Figures> minimalRuns;
        for (int i = 0; i < kRuns; ++i) {
            editorRuns.push_back(runOnce("zr5_bench_start_up"));
            minimalRuns.push_back(runOnce("zr5_bench_minimal_qt"));
        }
        editor = medians(editorRuns);
        minimal = medians(minimalRuns);
        state.SetIterationTime(editor["cpu_s"]);
    }
    if (editor.empty() || minimal.empty()) {
        state.SkipWithError("a helper program did not run");
        return;
    }
    bench::reportPair(state, {"start-up work, CPU (largest folder)", "minimal Qt program, one window",
                              editor["cpu_s"] * 1000, minimal["cpu_s"] * 1000, kCpuTarget});
    bench::reportFigure("  of it: process start to start-up", editor["process_start_s"] * 1000, "ms");
    bench::reportFigure("  of it: start-up steps and splash", editor["steps_and_splash_s"] * 1000, "ms");
    bench::reportFigure("  of it: data-folder load (tick 1)", editor["load_s"] * 1000, "ms");
    bench::reportFigure("  of it: main window (tick 7)", editor["main_window_s"] * 1000, "ms");
    const double folderMb = static_cast<double>(folder.bytes) / 1e6;
    const double limitMb = minimal["hwm_kb"] / 1024 + 2 * folderMb;
    bench::reportFigure("minimal Qt program, peak memory (VmHWM)", minimal["hwm_kb"] / 1024, "MB");
    bench::reportFigure("editor idle with the largest folder, VmHWM", editor["hwm_kb"] / 1024, "MB", limitMb,
                        "minimal Qt + 2 x folder");
    state.counters["editor_hwm_MB"] = editor["hwm_kb"] / 1024;
    state.counters["minimal_hwm_MB"] = minimal["hwm_kb"] / 1024;
}
BENCHMARK(BM_StartUpWorkVsMinimalQt)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
