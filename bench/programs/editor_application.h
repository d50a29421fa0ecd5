#pragma once
// What the helper programs that run the editor share: its Qt application with the off-line MIDI
// client (so no port of a MIDI service that may run on the machine is opened), dialogs that print,
// and the program's Qt windows attached; and the splash's ticks called one after another without
// the splash timer's fixed wait (tick 1 loads the data folder of the preferences folder, tick 7
// shows the main window).

#include <QApplication>

#include <filesystem>
#include <functional>
#include <memory>

#include "app/main_window/application.h"
#include "app/shell/app_windows.h"
#include "app/start/qt_app_windows.h"
#include "app/start/splash_window.h"
#include "model/core/change_hub.h"
#include "platform/data/folders.h"
#include "platform/dialogs/dialogs.h"
#include "platform/midi/midi_client.h"
#include "platform/midi/midi_offline_client.h"
#include "print_dialogs.h"

namespace bench_child {

inline void handleEvents() {
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
}

class EditorApplication {
public:
    EditorApplication(int& argc, char** argv) : application_(argc, argv) {
        platform::setExecutableFolder(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));
        platform::setMidiClient(std::make_unique<platform::OfflineMidiClient>("Benchmark: no MIDI"));
        platform::setDialogs(&dialogs_);
        changeHub().attach<app::AppWindows>(&windows_);
    }
    EditorApplication(const EditorApplication&) = delete;
    EditorApplication& operator=(const EditorApplication&) = delete;

private:
    app::Application application_;
    bench::PrintDialogs dialogs_;
    app::QtAppWindows windows_;
};

// The splash's ticks after the program's start, the events of each handled, then `afterTick` told
// the tick; false when there is no splash window.
inline bool runSplashTicks(const std::function<void(int)>& afterTick = {}) {
    app::SplashWindow* splash = app::splashWindow();
    if (!splash) return false;
    splash->sequence().Timer3().setMode(platform::Timer::Mode::Off);
    for (int tick = 1; tick <= app::Intr::kShowMainTick; ++tick) {
        splash->sequence().Timer3_Action();
        handleEvents();
        if (afterTick) afterTick(tick);
    }
    return true;
}

}  // namespace bench_child
