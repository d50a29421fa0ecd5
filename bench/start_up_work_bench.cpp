// The editor's start-up work with the largest data folder (everything but the splash timer's
// fixed wait, programs/editor_start_up.cpp) against a minimal Qt program that shows a main window
// of the editor's size with a menu bar and a line of text, painted and idle
// (programs/minimal_qt_window.cpp). The whole start-up, in CPU time, is held against the whole
// minimal program, with the largest data folder and in an empty preferences folder (no data to
// read: what the start-up steps and the main window cost by themselves), at the screen's own scale
// and at scale 2 (QT_SCALE_FACTOR=2 for every program of the run: the editor has no scale setting
// of its own and follows Qt's). The offscreen platform's screen holds 1600 by 1000 of the
// programs' pixels at either scale (its own size, 800 by 600, would cut the editor's main window
// to the screen, with scroll bars, as no desktop the editor is made for would). At scale 1 the start-up is also shown in parts, each against its
// baseline: the steps before the load against the minimal program's QApplication set-up; the
// load (tick 1) against read() of the same files into fresh memory in a fresh process
// (programs/read_files.cpp); the main window (ticks 2 to 7) against the minimal program's making,
// showing and painting its window; and the editor's peak memory, idle with the main window up,
// against the minimal program's plus twice the folder's size. Beside the rows with targets, the
// minimal program showing the main window's words in its fonts (main_window_text.h) is held against
// the plain one (the floor the main window's text sets before any of the editor's own work), and
// the empty-folder start against it (what the editor's own work adds). Where an X display is there,
// the whole start-up and the text floor are measured on it as well (on_the_display.h), on its own
// screen. Each program runs as its own process, in turns, in the same run.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_support.h"
#include "largest_data_folder.h"
#include "on_the_display.h"
#include "paired_ratio.h"

namespace {

constexpr int kRuns = 9;
constexpr double kCpuTarget = 2;         // times the minimal Qt program's CPU time, largest folder
constexpr double kEmptyCpuTarget = 1.5;  // the same, empty data folder

using Environment = std::vector<std::string>;

// The children's settings at a scale: the offscreen platform with a screen of 1600 by 1000
// scaled pixels (the file of its description lies in the run's preferences folder), and Qt's
// scale factor where it is not 1.
Environment atScale(int scale) {
    const std::filesystem::path file =
        bench::privatePreferences() / ("offscreen-screen-" + std::to_string(scale) + ".json");
    std::ofstream(file) << R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": )" << 1600 * scale
                        << R"(, "height": )" << 1000 * scale << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    Environment environment{"QT_QPA_PLATFORM=offscreen:configfile=" + file.string()};
    if (scale != 1) environment.push_back("QT_SCALE_FACTOR=" + std::to_string(scale));
    return environment;
}

// One start-up of the editor in an empty preferences folder of its own, removed afterwards.
bench::Figures emptyFolderStart(const Environment& environment) {
    const std::filesystem::path empty = bench::privatePreferences() / "empty-start";
    std::filesystem::create_directories(empty);
    Environment withEmpty = environment;
    withEmpty.push_back("XDG_CONFIG_HOME=" + empty.string());
    bench::Figures figures = bench::runFigures("zr5_bench_start_up", {}, withEmpty);
    std::filesystem::remove_all(empty);
    return figures;
}

// The medians of the programs' figures over runs taken in turns, so that a change in the
// machine's load falls on all of them. The read() baseline runs only where `files` names some.
struct StartUpFigures {
    bench::Figures editor;
    bench::Figures empty;
    bench::Figures minimal;
    bench::Figures minimalWithText;
    bench::Figures read;

    bool complete(bool withRead) const {
        return !editor.empty() && !empty.empty() && !minimal.empty() && !minimalWithText.empty() &&
               (!withRead || !read.empty());
    }
};

StartUpFigures measure(const Environment& environment, const std::vector<std::string>& files) {
    std::vector<bench::Figures> editorRuns;
    std::vector<bench::Figures> emptyRuns;
    std::vector<bench::Figures> minimalRuns;
    std::vector<bench::Figures> textRuns;
    std::vector<bench::Figures> readRuns;
    for (int i = 0; i < kRuns; ++i) {
        editorRuns.push_back(bench::runFigures("zr5_bench_start_up", {}, environment));
        minimalRuns.push_back(bench::runFigures("zr5_bench_minimal_qt", {}, environment));
        textRuns.push_back(bench::runFigures("zr5_bench_minimal_qt", {"--main-window-text"}, environment));
        if (!files.empty()) readRuns.push_back(bench::runFigures("zr5_bench_read_files", files));
        emptyRuns.push_back(emptyFolderStart(environment));
    }
    return {bench::medians(editorRuns), bench::medians(emptyRuns), bench::medians(minimalRuns),
            bench::medians(textRuns), bench::medians(readRuns)};
}

double ms(bench::Figures& figures, const std::string& name) { return figures[name] * 1000; }

// The two rows with targets: the whole start-up's CPU time against the minimal program's; then the
// text floor and what the editor's own work adds to it.
void reportWholeCpu(benchmark::State& state, StartUpFigures& figures, const std::string& scale) {
    const std::string baseline = "minimal Qt main window, menus, text" + scale;
    bench::reportPair(state, {"start-up work, CPU (largest folder)" + scale, baseline,
                              ms(figures.editor, "all_cpu_s"), ms(figures.minimal, "all_cpu_s"), kCpuTarget, "ms",
                              "largest"});
    bench::reportPair(state, {"start-up work, CPU (empty data folder)" + scale, baseline,
                              ms(figures.empty, "all_cpu_s"), ms(figures.minimal, "all_cpu_s"), kEmptyCpuTarget, "ms",
                              "empty"});
    const std::string withText = "the same with the main window's words in its fonts" + scale;
    bench::reportPair(state, {"  minimal Qt program with the main window's words in its fonts" + scale, baseline,
                              ms(figures.minimalWithText, "all_cpu_s"), ms(figures.minimal, "all_cpu_s"), 0, "ms",
                              "text_floor"});
    bench::reportPair(state, {"  start-up work, CPU (empty data folder)" + scale, withText, ms(figures.empty, "all_cpu_s"),
                              ms(figures.minimalWithText, "all_cpu_s"), 0, "ms", "empty_over_text"});
}

}  // namespace

static void BM_StartUpWorkVsBaselines(benchmark::State& state) {
    const bench::DataFolderFiles& folder = bench::largestDataFolder();
    StartUpFigures figures;
    for (auto _ : state) {
        figures = measure(atScale(1), bench::filesTheLoadReads(folder));
        state.SetIterationTime(figures.editor["all_cpu_s"]);
    }
    if (!figures.complete(true)) {
        state.SkipWithError("a helper program did not run");
        return;
    }
    bench::Figures& editor = figures.editor;
    bench::Figures& minimal = figures.minimal;
    bench::reportPair(state, {"start-up before the load, CPU", "minimal Qt program, QApplication set-up",
                              ms(editor, "before_load_cpu_s"), ms(minimal, "app_cpu_s"), 0, "ms", "before_load"});
    bench::reportFigure("  of it: process start and application object", ms(editor, "app_cpu_s"), "ms");
    bench::reportFigure("  of it: start-up steps and splash window", ms(editor, "steps_cpu_s"), "ms");
    bench::reportPair(state, {"start-up data-folder load (tick 1), CPU", "read() into fresh memory, fresh process",
                              ms(editor, "load_cpu_s"), ms(figures.read, "read_cpu_s"), 0, "ms", "load"});
    bench::reportFigure("  of it: page faults", editor["load_faults"], "faults");
    bench::reportPair(state, {"start-up main window (ticks 2-7), CPU", "minimal Qt program, its window shown",
                              ms(editor, "main_window_cpu_s"), ms(minimal, "window_cpu_s"), 0, "ms", "main_window"});
    reportWholeCpu(state, figures, "");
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

static void BM_StartUpWorkAtScale2(benchmark::State& state) {
    bench::largestDataFolder();
    StartUpFigures figures;
    for (auto _ : state) {
        figures = measure(atScale(2), {});
        state.SetIterationTime(figures.editor["all_cpu_s"]);
    }
    if (!figures.complete(false)) {
        state.SkipWithError("a helper program did not run");
        return;
    }
    bench::reportPair(state, {"start-up main window (ticks 2-7), CPU, scale 2", "minimal Qt program, its window, scale 2",
                              ms(figures.editor, "main_window_cpu_s"), ms(figures.minimal, "window_cpu_s"), 0, "ms",
                              "main_window"});
    reportWholeCpu(state, figures, ", scale 2");
}
BENCHMARK(BM_StartUpWorkAtScale2)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

static void BM_StartUpWorkOnTheDisplay(benchmark::State& state) {
    bench::largestDataFolder();
    StartUpFigures figures;
    for (auto _ : state) {
        figures = measure(bench::onTheDisplay(), {});
        state.SetIterationTime(figures.editor["all_cpu_s"]);
    }
    if (!figures.complete(false)) {
        state.SkipWithError("a helper program did not run on the X display");
        return;
    }
    reportWholeCpu(state, figures, ", X display");
}
[[maybe_unused]] static const bool kStartUpOnTheDisplay =
    bench::registerOnTheDisplay("BM_StartUpWorkOnTheDisplay", &BM_StartUpWorkOnTheDisplay);
