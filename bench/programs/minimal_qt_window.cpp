// The baseline of the start-up benchmark: a minimal Qt program that sets up its QApplication,
// then opens one window of the splash window's size, lets it be shown and painted, and prints its
// CPU time and peak memory, and the two parts: "app" (the process's start through the
// QApplication set-up) and "window" (the window made, shown and painted). It ends without tearing
// anything down, as the editor's start-up measurement does.

#include <QApplication>
#include <QWidget>

#include <cstdlib>

#include "process_figures.h"

int main(int argc, char** argv) {
    bench_child::spawnedAt();
    QApplication application(argc, argv);
    const bench_child::Mark afterApplication = bench_child::mark();
    QWidget window;
    window.resize(500, 377);
    window.show();
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    const bench_child::Mark afterWindow = bench_child::mark();
    bench_child::printFigures(bench_child::sinceStart("app", afterApplication) +
                              bench_child::part("window", afterApplication, afterWindow) +
                              bench_child::sinceStart("all", afterWindow));
    std::_Exit(0);
}
