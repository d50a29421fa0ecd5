/*
 * Names the Qt application, attaches the process-wide views and window rules once the base class
 * is built, and wraps the delivery of each event in a catch that reports the error to the user.
 */
#include "app/main_window/application.h"

#include <exception>
#include <string>

#include "app/main_window/composition_root.h"
#include "app/main_window/quit_key.h"
#include "editing/core/instrument/midi_port_choices.h"
#include "platform/dialogs/dialogs.h"
#include "widgets/windows/window_keys_everywhere.h"
#include "widgets/windows/window_placement.h"

namespace app {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("ZR5N Editor");
    setOrganizationName("ZR5N Editor");
    AttachProcessViews();
    Widgets::keepEveryWindowOnScreen();
    Widgets::answerKeysInEveryWindow();
    answerQuitKeyInEveryWindow();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        platform::dialogs().message(std::string("An error occurred: ") + error.what());
    } catch (...) {
        platform::dialogs().message("An unknown error occurred.");
    }
    // Reached only after an exception: the event counts as not handled, and the event loop can go
    // on.
    return false;
}

}  // namespace app
