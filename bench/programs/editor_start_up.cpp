// The editor's start-up work without the splash timer's fixed wait: the program's own start
// (early start-up, the editor start-up steps, the splash window), then the splash timer's seven
// ticks called one after another (tick 1 loads the data folder of the preferences folder, tick 7
// shows the main window), with the events of each handled in between. Prints the CPU time, the
// peak memory once the main window is up and idle, and the CPU time, wall time and page faults of
// each part: "app" (the process's start through the application object), "steps" (the start-up
// steps and the splash window), "before_load" (both), "load" (tick 1), "main_window" (ticks 2 to 7)
// and "all"; then ends without the quit's save.
//
// MIDI is the off-line client, so the measurement opens no port on a MIDI service that may run on
// the machine.

#include <cstdlib>

#include "app/shell/data_folder_load.h"
#include "app/start/program_start.h"
#include "editor_application.h"
#include "process_figures.h"

int main(int argc, char** argv) {
    bench_child::spawnedAt();
    bench_child::EditorApplication application(argc, argv);

    const bench_child::Mark afterApplication = bench_child::mark();
    if (!AppStart::startProgram({})) return 1;
    bench_child::handleEvents();
    const bench_child::Mark afterSteps = bench_child::mark();
    bench_child::Mark afterLoad = afterSteps;
    const bool shown = bench_child::runSplashTicks([&afterLoad](int tick) {
        if (tick == app::Intr::kLoadTick) afterLoad = bench_child::mark();
    });
    if (!shown) return 1;
    const bench_child::Mark afterMain = bench_child::mark();
    if (!app::dataFolderLoaded()) return 1;
    bench_child::printFigures(bench_child::sinceStart("app", afterApplication) +
                              bench_child::part("steps", afterApplication, afterSteps) +
                              bench_child::sinceStart("before_load", afterSteps) +
                              bench_child::part("load", afterSteps, afterLoad) +
                              bench_child::part("main_window", afterLoad, afterMain) +
                              bench_child::sinceStart("all", afterMain));
    std::_Exit(0);
}
