// The baseline of the start-up benchmark: a minimal Qt program that opens one window of the
// splash window's size, lets it be shown and painted, and prints its CPU time and peak memory.
// It ends without tearing anything down, as the editor's start-up measurement does.

#include <QApplication>
#include <QWidget>

#include <cstdlib>

#include "process_figures.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(500, 377);
    window.show();
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    bench_child::printFigures();
    std::_Exit(0);
}
