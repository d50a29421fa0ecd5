// The baseline of the start-up benchmark: a minimal Qt program that sets up its QApplication,
// then opens a main window of the editor's size (1009 by 640) with a menu bar of menus like the
// editor's and a line of text, lets it be shown and painted (so that a font is loaded and text
// drawn, as in any program that shows words), and prints its CPU time and peak memory, and the
// two parts: "app" (the process's start through the QApplication set-up) and "window" (the window
// made, shown and painted). It ends without tearing anything down, as the editor's start-up
// measurement does. Given "--main-window-text", the window shows the editor's main window's words
// in its fonts (main_window_text.h) in place of the one line: the floor that text sets.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <cstdlib>
#include <cstring>

#include "main_window_text.h"
#include "process_figures.h"

namespace {

struct MenuRows {
    const char* title;
    const char* items[5];  // "-" a separator; nullptr ends the menu early
};

constexpr MenuRows kMenus[] = {
    {"&File", {"Open...", "Save As...", "-", "Preferences", "Exit"}},
    {"&Edit", {"Copy", "Paste", "-", "Undo", "Redo"}},
    {"&Mode", {"Program", "Setup", nullptr, nullptr, nullptr}},
    {"M&IDI", {"Receive", "Send", "-", "MIDI Set-up", nullptr}},
    {"Effec&ts", {"Effects", "Mixer", nullptr, nullptr, nullptr}},
    {"&Options", {"Speech", "Tooltips", "-", "Colours", nullptr}},
    {"&View", {"Full Screen", nullptr, nullptr, nullptr, nullptr}},
    {"&Help", {"Version", "About", nullptr, nullptr, nullptr}},
};

void addMenus(QMenuBar& bar) {
    for (const MenuRows& rows : kMenus) {
        QMenu* menu = bar.addMenu(QString::fromLatin1(rows.title));
        for (const char* item : rows.items) {
            if (!item) break;
            if (item[0] == '-') {
                menu->addSeparator();
            } else {
                menu->addAction(QString::fromLatin1(item));
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    bench_child::spawnedAt();
    QApplication application(argc, argv);
    const bench_child::Mark afterApplication = bench_child::mark();
    QMainWindow window;
    addMenus(*window.menuBar());
    const bool mainWindowText = argc > 1 && std::strcmp(argv[1], "--main-window-text") == 0;
    if (mainWindowText) {
        window.setCentralWidget(new bench_child::MainWindowText(&window));
    } else {
        window.setCentralWidget(new QLabel("Not Connected", &window));
    }
    window.resize(1009, 640);
    window.show();
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    const bench_child::Mark afterWindow = bench_child::mark();
    bench_child::printFigures(bench_child::sinceStart("app", afterApplication) +
                              bench_child::part("window", afterApplication, afterWindow) +
                              bench_child::sinceStart("all", afterWindow));
    std::_Exit(0);
}
