/*
 * Starts the real application against a JACK instrument in another process, runs a test's steps on
 * it and takes it down again. The three run functions nest: the setup editor's run wraps the
 * connected run, which wraps runEditor, each handing its steps and release inward as lambdas.
 * Waiting goes through runUntil, which also pumps Qt's events, since no exec() loop runs here. A
 * failed step becomes a false result, so the teardown in runEditor is reached whether or not the
 * steps passed.
 */
#include "jack_app_editor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/banks/setup_bank_panel.h"
#include "app/bars/main_bar_actions.h"
#include "app/bars/mode_bar.h"
#include "app/main_window/app_object.h"
#include "app/main_window/application.h"
#include "app/main_window/main_window.h"
#include "app/shell/app_windows.h"
#include "app/start/program_start.h"
#include "app/start/qt_app_windows.h"
#include "app/start/splash_window.h"
#include "editors/setup/setup_editor_window.h"
#include "jack_instrument_program.h"
#include "jack_program_summary.h"
#include "midi/ports/midi_osx_ports.h"
#include "midi/ports/midi_settings_file.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/edit_state.h"
#include "platform/data/folders.h"
#include "platform/midi/midi_client.h"
#include "platform/notices/notices.h"
#include "support/instrument_ports.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/panels/drawn_labels.h"
#include "widgets/widget_events.h"

namespace jack_app {

namespace {

// Set by startAndShowMainWindow and read by runEditor, which closes the program only when it came
// up; steps that fail before the start leave it false.
bool started = false;

// The instrument program ends on MIDI Stop; the port stays open until the message has left.
void endInstrument() {
    if (transport().outport) transport().outport->send(jack_instrument::kStop);
    QElapsedTimer clock;
    clock.start();
    runUntil([&] { return clock.elapsed() > 300; });
}

// Asks for the list anew on each round, so a port that appears late is still found. When several
// endpoints match, the last one listed wins; the result is empty once the patience runs out.
std::optional<platform::MidiEndpoint> findEndpoint(const std::function<std::vector<platform::MidiEndpoint>()>& list,
                                                   const std::string& port) {
    std::optional<platform::MidiEndpoint> found;
    runUntil([&] {
        for (const platform::MidiEndpoint& endpoint : list())
            if (endpoint.name == port && endpoint.model.rfind(sim::kInstrumentClient, 0) == 0) found = endpoint;
        return found.has_value();
    });
    return found;
}

}  // namespace

void PrintedDialogs::message(const std::string& text) { std::printf("editor: message box: %s\n", text.c_str()); }

int PrintedDialogs::question(const std::string& text, const std::vector<std::string>&) {
    std::printf("editor: question: %s\n", text.c_str());
    return 0;
}

// The condition is tested before the clock, so one that already holds returns true without
// handling any event. The patience is looked at only between rounds: a handler that blocks inside
// processEvents is not cut short by it.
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

bool saveInstrumentPorts() {
    platform::MidiClient& client = platform::midiClient();
    const auto source = findEndpoint([&] { return client.sources(); }, sim::kInstrumentOutput);
    const auto destination = findEndpoint([&] { return client.destinations(); }, sim::kInstrumentInput);
    if (!check(source && destination, "the instrument's ports are listed")) return false;
    std::string settings = "0\n0\n0\n" + MIDI_OSX_Module::displayName(*source) + "\n\n" +
                           MIDI_OSX_Module::displayName(*destination) + "\n";
    for (int line = 7; line <= 24; ++line) settings += "off\n";
    // An empty result from the write means success; otherwise it is not empty and the check fails.
    return check(platform::writeFileAtomic(MIDI_Module::midiSettingsFile(), settings).empty(),
                 "the MIDI settings are written");
}

bool showsConnected() {
    StatClass& status = *app::VMAIN().MidiStat();
    const bool connected = runUntil([&] { return status.mCaption.startsWith(QString::fromStdString(kConnectedText)); });
    if (!connected) std::printf("editor: the MIDI status shows \"%s\"\n", status.mCaption.toStdString().c_str());
    return check(connected && editState().offline, "the main window shows the instrument as connected");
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

bool startConnected() {
    return saveInstrumentPorts() && startAndShowMainWindow("the splash gives way to the main window") &&
           showsConnected();
}

int runEditor(int argc, char** argv, const char* clientName, const std::function<bool()>& steps,
              const std::function<void()>& release) {
    // A probe is answered before the application or any JACK client is made.
    if (const auto status = jack_editor::probe(argc, argv)) return *status;

    app::Application application(argc, argv);
    // applicationDirPath needs the application object, so this comes after its construction.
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

    // Sent on failure too, so that the instrument need not wait out its own time limit, and before
    // the close, because it goes out through the program's own port.
    endInstrument();
    if (started) app::App().Event_Close();
    app::resetSplashWindow();
    app::releaseVMAIN();
    if (release) release();
    // The hub and the platform hold bare pointers to the locals windows and dialogs, so both are
    // taken back before these go out of scope, but after the windows that may still use them are
    // gone.
    changeHub().detach<app::AppWindows>(&windows);
    platform::setDialogs(nullptr);
    platform::setMidiClient(nullptr);
    std::printf("editor: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}

int runOnLine(int argc, char** argv, const char* clientName, const std::function<bool(SentMessages&)>& steps,
              const std::function<void()>& release) {
    return runEditor(
        argc, argv, clientName,
        [&] {
            if (!startConnected()) return false;
            // Made only once the instrument shows as connected, so the traffic of the start is not
            // among the messages the steps look through.
            SentMessages sent;
            return steps(sent);
        },
        release);
}

int runSetupEditorOnLine(int argc, char** argv, const char* clientName,
                         const std::function<bool(SentMessages&)>& steps, const std::function<void()>& release) {
    return runOnLine(
        argc, argv, clientName,
        [&](SentMessages& sent) {
            platform::StderrNotices printed;
            platform::setNotices(&printed);
            const bool passed = steps(sent);
            // Taken back before printed goes out of scope, hence the result kept in a variable
            // first.
            platform::setNotices(nullptr);
            return passed;
        },
        [&] {
            if (release) release();
            releaseSetupWin();
            // Carries out pending deleteLater calls, which processEvents leaves undone, while the
            // application still exists.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
}

// Any growth in the message count restarts the quiet time: with one message 400 ms after the call,
// it returns after about 900 ms. Traffic that never pauses for half a second makes it false when
// the patience ends.
bool settles(const SentMessages& sent) {
    std::size_t seen = sent.messages.size();
    QElapsedTimer quiet;
    quiet.start();
    return runUntil([&] {
        if (sent.messages.size() != seen) {
            seen = sent.messages.size();
            quiet.restart();
        }
        return quiet.elapsed() > 500;
    });
}

// Searches everything recorded so far, so a request made in an earlier step counts as well.
bool askedForProgramSection(const SentMessages& sent, int channel, int segment) {
    return sent.any([&](const platform::ByteBuffer& m) { return jack_program::isEditRequest(m, 2, channel, segment); });
}

void click(QWidget& w) {
    const QPoint middle(w.width() / 2, w.height() / 2);
    widget_events::press(w, middle);
    widget_events::release(w, middle);
}

SetupBankCon& setupBrowser() { return *static_cast<SetupBankCon*>(app::VMAIN().SetupBank()); }

bool opensTheSetupEditorInSetupMode() {
    click(*app::VMAIN().MainBar()->ButM(app::MainBarActions::kModeSetup));
    bool passed = check(runUntil([] { return editState().ZR5_Mode == 1 && setupBrowser().isVisible(); }),
                        "the SETUP button puts the editor in setup mode with the setup browser in view");
    const bool handled = app::App().HandleMenu("SETUPEDITZones");
    const bool shown = runUntil([] { return SetupWinExists() && SetupWin().isVisible() && SetupWin().isActiveWindow(); });
    // The check stands before passed so that it runs and reports even when the mode change has
    // already failed.
    return check(handled && shown, "the Multi editor command opens the setup editor, active") && passed;
}

}  // namespace jack_app
