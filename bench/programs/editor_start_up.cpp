// The editor's start-up work without the splash timer's fixed wait: the program's own start
// (early start-up, the editor start-up steps, the splash window), then the splash timer's seven
// ticks called one after another (tick 1 loads the data folder of the preferences folder, tick 7
// shows the main window), with the events of each handled in between. Prints the CPU time, the
// peak memory once the main window is up and idle, and the CPU time of each part; then ends
// without the quit's save.
//
// MIDI is the off-line client, so the measurement opens no port on a MIDI service that may run on
// the machine.

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_windows.h"
#include "app/application.h"
#include "app/program_start.h"
#include "app/qt_app_windows.h"
#include "app/splash_window.h"
#include "model/change_hub.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/midi_client.h"
#include "platform/midi_offline_client.h"
#include "print_dialogs.h"
#include "process_figures.h"

namespace {

void handleEvents() {
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
}

std::string figure(const char* name, double seconds) {
    char text[64];
    std::snprintf(text, sizeof text, " %s=%.6f", name, seconds);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    app::Application application(argc, argv);
    platform::setExecutableFolder(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));
    platform::setMidiClient(std::make_unique<platform::OfflineMidiClient>("Benchmark: no MIDI"));
    bench::PrintDialogs dialogs;
    platform::setDialogs(&dialogs);
    app::QtAppWindows windows;
    changeHub().attach<app::AppWindows>(&windows);

    const double atStart = bench_child::cpuSeconds();
    if (!AppStart::startProgram({})) return 1;
    handleEvents();
    const double afterSteps = bench_child::cpuSeconds();
    app::SplashWindow* splash = app::splashWindow();
    if (!splash) return 1;
    splash->sequence().Timer3().setMode(platform::Timer::Mode::Off);
    double afterLoad = afterSteps;
    for (int tick = 1; tick <= app::Intr::kShowMainTick; ++tick) {
        splash->sequence().Timer3_Action();
        handleEvents();
        if (tick == app::Intr::kLoadTick) afterLoad = bench_child::cpuSeconds();
    }
    const double afterMain = bench_child::cpuSeconds();
    bench_child::printFigures(figure("process_start_s", atStart) + figure("steps_and_splash_s", afterSteps - atStart) +
                              figure("load_s", afterLoad - afterSteps) + figure("main_window_s", afterMain - afterLoad));
    std::_Exit(0);
}
