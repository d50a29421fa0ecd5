// The program's entry point: the Qt application, the platform's MIDI client, then the start-up
// sequence, the event loop and the shut-down.

#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/main_window/application.h"
#include "app/main_window/main_window.h"
#include "app/shell/app_windows.h"
#include "app/start/program_start.h"
#include "app/start/qt_app_windows.h"
#include "app/start/splash_window.h"
#include "model/core/window_views.h"
#include "platform/data/folders.h"
#include "platform/dialogs/dialogs.h"
#include "platform/events/quit_signals.h"
#include "platform/midi/incoming_data_scope.h"
#include "platform/midi/midi_client.h"
#include "platform/notices/notices.h"
#include "ui/midi_setup/midi_setup_window.h"

namespace {

// A run that nobody watches: messages go to the standard error stream, questions take their
// default answer and pop-up menus are dismissed, so that nothing waits for a user. A message about
// incoming data is printed the first time it comes; its repeats are counted and printed once, with
// their count, at the end of the run.
class UnattendedDialogs final : public platform::Dialogs {
public:
    void message(const std::string& text) override {
        if (platform::handlingIncomingData()) {
            incomingNotices_.add(text);
        } else {
            std::cerr << text << '\n';
        }
    }
    int question(const std::string& text, const std::vector<std::string>&) override {
        std::cerr << text << '\n';
        return 0;
    }
    std::optional<int> popupMenu(const std::vector<platform::MenuItem>&) override { return std::nullopt; }

private:
    platform::StderrNotices incomingNotices_;
};

std::vector<std::string> argumentsOf(int argc, char** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    app::Application application(argc, argv);
    platform::setExecutableFolder(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));
    // SIGTERM, SIGINT and SIGHUP quit through the normal shut-down; SIGPIPE is ignored, so that a
    // JACK server that stops does not end the program. Set up before MIDI opens.
    // A quit signal and an unattended run's timer end the run at once, whether a message box is
    // open or the main loop runs yet (AppStart::quitNow), and ask no window first, whereas quit()
    // would send each window a close event (and the main window asks the user).
    const platform::QuitSignals quitSignals(&AppStart::quitNow);
    platform::setMidiClient(platform::makeRtMidiClient("ZR5N Editor"));

    // ZR5_QUIT_AFTER_MS lets scripts check that the program starts and quits cleanly; such a run is
    // unattended.
    UnattendedDialogs unattended;
    if (const char* quitAfter = std::getenv("ZR5_QUIT_AFTER_MS")) {
        platform::setDialogs(&unattended);
        QTimer::singleShot(std::atoi(quitAfter), &application, &AppStart::quitNow);
    }

    app::QtAppWindows windows;
    WindowViews<app::AppWindows>::opened(windows);
    const int status = AppStart::Main(AppStart::parseArguments(argumentsOf(argc, argv)));

    app::resetSplashWindow();
    app::releaseVMAIN();
    MidiSetup::releaseMIDI_IO();
    WindowViews<app::AppWindows>::closed(windows);
    platform::setDialogs(nullptr);
    platform::setMidiClient(nullptr);
    return status;
}
