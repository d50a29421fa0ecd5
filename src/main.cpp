// The program's entry point: the application object, MIDI, then the first window.

#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/application.h"
#include "app/first_window.h"
#include "midi/midi_osx_ports.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/midi_client.h"

int main(int argc, char** argv) {
    app::Application application(argc, argv);
    // ZR5_QUIT_AFTER_MS lets scripts check that the program starts and quits cleanly; it also ends
    // any message box shown during start-up.
    if (const char* quitAfter = std::getenv("ZR5_QUIT_AFTER_MS")) {
        QTimer::singleShot(std::atoi(quitAfter), &application, &QCoreApplication::quit);
    }
    platform::setExecutableFolder(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));

    app::FirstWindow window;
    window.show();
    platform::setMidiClient(platform::makeRtMidiClient("ZR5N Editor"));
    QTimer::singleShot(0, &window, [&window] {
        MIDI_OSX_Module::Initialize_MIDI_OSX();
        window.showMidiStatus();
    });

    const int result = application.exec();
    const std::string closeError = MIDI_OSX_Module::KillMIDI_OSX();
    if (!closeError.empty()) platform::dialogs().message(closeError);
    platform::setMidiClient(nullptr);
    return result;
}
