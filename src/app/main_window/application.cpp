#include "app/main_window/application.h"

#include <QKeyEvent>

#include <exception>
#include <string>

#include "app/main_window/composition_root.h"
#include "app/main_window/quit_key.h"
#include "editing/core/instrument/midi_port_choices.h"
#include "platform/dialogs/dialogs.h"
#include "widgets/windows/window_keys_everywhere.h"
#include "widgets/windows/window_placement.h"

namespace app {

namespace {

// A key press in delivery. A window may hand a key on inside its own delivery: the quit key is
// answered once, when the outermost delivery is over.
class KeyDelivery {
public:
    KeyDelivery() { ++count(); }
    ~KeyDelivery() { --count(); }
    KeyDelivery(const KeyDelivery&) = delete;
    KeyDelivery& operator=(const KeyDelivery&) = delete;
    bool outermost() const { return count() == 1; }

private:
    static int& count() {
        static int deliveries = 0;
        return deliveries;
    }
};

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("ZR5N Editor");
    setOrganizationName("ZR5N Editor");
    AttachProcessViews();
    Widgets::keepEveryWindowOnScreen();
    Widgets::answerKeysInEveryWindow();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        if (event->type() != QEvent::KeyPress) return QApplication::notify(receiver, event);
        const KeyDelivery delivery;
        const bool handled = QApplication::notify(receiver, event);
        if (delivery.outermost() && answerQuitKey(*static_cast<QKeyEvent*>(event))) return true;
        return handled;
    } catch (const std::exception& error) {
        platform::dialogs().message(std::string("An error occurred: ") + error.what());
    } catch (...) {
        platform::dialogs().message("An unknown error occurred.");
    }
    return false;
}

}  // namespace app
