#include "jack_app_editor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include <cstdio>
#include <filesystem>

#include "app/app_object.h"
#include "app/app_windows.h"
#include "app/application.h"
#include "app/main_window.h"
#include "app/program_start.h"
#include "app/qt_app_windows.h"
#include "app/splash_window.h"
#include "jack_instrument_program.h"
#include "midi/transport.h"
#include "model/change_hub.h"
#include "platform/folders.h"
#include "platform/midi_client.h"

namespace jack_app {

namespace {

bool started = false;

// The instrument program ends on MIDI Stop; the port stays open until the message has left.
void endInstrument() {
    if (transport().outport) transport().outport->send(jack_instrument::kStop);
    QElapsedTimer clock;
    clock.start();
    runUntil([&] { return clock.elapsed() > 300; });
}

}  // namespace

void PrintedDialogs::message(const std::string& text) { std::printf("editor: message box: %s\n", text.c_str()); }

int PrintedDialogs::question(const std::string& text, const std::vector<std::string>&) {
    std::printf("editor: question: %s\n", text.c_str());
    return 0;
}

bool runUntil(const std::function<bool()>& done, int patienceMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > patienceMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return true;
}

bool startAndShowMainWindow(const std::string& what) {
    started = AppStart::startProgram({});
    if (!check(started, "the program starts")) return false;
    const bool shown = runUntil([] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<app::MainWindow*>(widget) != nullptr && widget->isVisible()) return true;
        return false;
    });
    return check(shown, what);
}

int runEditor(int argc, char** argv, const char* clientName, const std::function<bool()>& steps,
              const std::function<void()>& release) {
    if (const auto status = jack_editor::probe(argc, argv)) return *status;

    app::Application application(argc, argv);
    platform::setExecutableFolder(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));
    platform::setMidiClient(platform::makeRtMidiClient(clientName, platform::MidiApi::Jack));
    if (!platform::midiClient().available()) {
        std::printf("editor: FAILED: no JACK MIDI: %s\n", platform::midiClient().status().c_str());
        return 1;
    }
    PrintedDialogs dialogs;
    platform::setDialogs(&dialogs);
    app::QtAppWindows windows;
    changeHub().attach<app::AppWindows>(&windows);

    const bool passed = steps();

    endInstrument();
    if (started) app::App().Event_Close();
    app::resetSplashWindow();
    app::releaseVMAIN();
    if (release) release();
    changeHub().detach<app::AppWindows>(&windows);
    platform::setDialogs(nullptr);
    platform::setMidiClient(nullptr);
    std::printf("editor: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}

}  // namespace jack_app
