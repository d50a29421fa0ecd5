#include "app/application.h"

#include <exception>
#include <string>

#include "app/composition_root.h"
#include "editing/core/midi_port_choices.h"
#include "platform/dialogs.h"
#include "widgets/window_keys_everywhere.h"
#include "widgets/window_placement.h"

namespace app {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("ZR5N Editor");
    setOrganizationName("ZR5N Editor");
    AttachProcessViews();
    Widgets::keepEveryWindowOnScreen();
    Widgets::answerKeysInEveryWindow();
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
