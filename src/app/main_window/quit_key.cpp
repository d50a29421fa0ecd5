#include "app/main_window/quit_key.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>

#include "app/bars/menu_bar_model.h"
#include "app/main_window/app_object.h"
#include "app/main_window/qt_menu_bar.h"
#include "platform/dialogs/qt_modal_loop.h"

namespace app {

namespace {

constexpr const char* kExitItem = "FileExit";
constexpr const char* kQuitWatchName = "quitKeyInEveryWindow";

bool modalStands() {
    return QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr ||
           platform::innermostModalLoop() != nullptr;
}

// The key is Exit's shortcut, as the application's menu bar shows it; an Exit the bar hides has none.
bool isExitShortcut(const QKeyEvent& key) {
    if (!appExists()) return false;
    const MenuBarModel::Item* exit = App().MenuBar().find(kExitItem);
    if (exit == nullptr || !exit->visible || !exit->enabled || exit->shortcut.empty()) return false;
    return QKeySequence(key.keyCombination()) == shortcutSequence(exit->shortcut);
}

// Sees every key press before the part it goes to: the quit key goes no further once answered.
class QuitKeyInEveryWindow final : public QObject {
public:
    explicit QuitKeyInEveryWindow(QObject& application) : QObject(&application) {
        setObjectName(kQuitWatchName);
        application.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return event->type() == QEvent::KeyPress && watched->isWidgetType() &&
               answerQuitKey(*static_cast<QKeyEvent*>(event));
    }
};

}  // namespace

bool answerQuitKey(QKeyEvent& key) {
    if (key.isAutoRepeat() || !isExitShortcut(key) || modalStands()) return false;
    key.accept();
    chooseMenuItem(kExitItem);
    return true;
}

void answerQuitKeyInEveryWindow() {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) return;
    if (application->findChild<QObject*>(kQuitWatchName, Qt::FindDirectChildrenOnly) != nullptr) return;
    new QuitKeyInEveryWindow(*application);
}

}  // namespace app
