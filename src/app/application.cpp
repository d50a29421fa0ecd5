#include "app/application.h"

#include <exception>
#include <string>

#include "midi/protocol/identity.h"
#include "model/change_hub.h"
#include "platform/dialogs.h"

namespace app {

namespace {

// A refused instrument model ends the program (exit code 0) once the user has been told.
class ExitOnRefusal : public Identity_Module::ApplicationQuit {
public:
    void QuitApplication() override { QCoreApplication::exit(0); }
};

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("ZR5N Editor");
    setOrganizationName("ZR5N Editor");
    static ExitOnRefusal exitOnRefusal;
    changeHub().attach<Identity_Module::ApplicationQuit>(&exitOnRefusal);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        platform::dialogs().message(std::string("An error occurred: ") + error.what());
    } catch (...) {
        platform::dialogs().message("An unknown error occurred.");
    }
    return false;
}

}  // namespace app
