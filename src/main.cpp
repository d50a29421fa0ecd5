// The program's entry point: the application object, then the first window.

#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "app/application.h"
#include "app/first_window.h"
#include "platform/folders.h"
#include "platform/midi_client.h"

int main(int argc, char** argv) {
    app::Application application(argc, argv);
    platform::setExecutableFolder(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));
    platform::setMidiClient(platform::makeRtMidiClient("ZR5N Editor"));

    app::FirstWindow window;
    window.show();

    // ZR5_QUIT_AFTER_MS lets scripts check that the program starts and quits cleanly.
    if (const char* quitAfter = std::getenv("ZR5_QUIT_AFTER_MS")) {
        QTimer::singleShot(std::atoi(quitAfter), &application, &QCoreApplication::quit);
    }
    const int result = application.exec();
    platform::setMidiClient(nullptr);
    return result;
}
