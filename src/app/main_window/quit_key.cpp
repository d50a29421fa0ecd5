#include "app/main_window/quit_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>

#include "app/bars/menu_bar_model.h"
#include "app/main_window/app_object.h"
#include "app/main_window/qt_menu_bar.h"
#include "platform/dialogs/qt_modal_loop.h"

namespace app {

namespace {

constexpr const char* kExitItem = "FileExit";

bool modalStands() {
    return QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr ||
           platform::innermostModalLoop() != nullptr;
}

// The key is Exit's shortcut, as the application's menu bar shows it; an Exit the bar hides has none.
bool isExitShortcut(const QKeyEvent& key) {
    const MenuBarModel::Item* exit = App().MenuBar().find(kExitItem);
    if (exit == nullptr || !exit->visible || !exit->enabled || exit->shortcut.empty()) return false;
    return QKeySequence(key.keyCombination()) == shortcutSequence(exit->shortcut);
}

}  // namespace

bool answerQuitKey(QKeyEvent& key) {
    if (key.isAccepted() || key.isAutoRepeat() || !isExitShortcut(key) || modalStands()) return false;
    key.accept();
    chooseMenuItem(kExitItem);
    return true;
}

}  // namespace app
