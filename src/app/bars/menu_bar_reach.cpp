/*
 * Lets the main window's menu bar serve other windows and tells a press on the bar from work in
 * the window. One object reacts to each change of the focus window and lends the bar's shortcut
 * actions to the active window. The other filters the application's events, but only between
 * Watch(true) and the first press or key that counts.
 */
#include "app/bars/menu_bar_reach.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>
#include <QWindow>

namespace app {

SharedMenuShortcuts::SharedMenuShortcuts(QMenuBar& bar) : QObject(&bar), bar_(bar) {
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { windowActivated(); });
}

bool SharedMenuShortcuts::TakesShortcuts(const QWidget& window, const QMenuBar& bar) {
    return window.isWindow() && window.windowType() == Qt::Window && &window != bar.window() &&
           window.findChild<QMenuBar*>() == nullptr;
}

// The commands with a shortcut, added once to the window in front when it takes them; a window
// that goes takes its list of actions with it, the actions stay the bar's.
void SharedMenuShortcuts::windowActivated() {
    QWidget* window = QApplication::activeWindow();
    if (window == nullptr || !TakesShortcuts(*window, bar_)) return;
    const QList<QAction*> held = window->actions();
    for (QAction* action : bar_.findChildren<QAction*>()) {
        // An action that opens a menu is passed over, and the check against the held actions keeps
        // repeated activation from adding one again.
        if (action->menu() == nullptr && !action->shortcut().isEmpty() && !held.contains(action)) {
            window->addAction(action);
        }
    }
}

MenuBarPress::MenuBarPress(QMainWindow& window, std::function<void()> workIn)
    : QObject(&window), window_(window), workIn_(std::move(workIn)) {}

bool MenuBarPress::PointerOnBar() const {
    const QMenuBar* bar = window_.menuBar();
    return bar->isVisible() && bar->rect().contains(bar->mapFromGlobal(QCursor::pos()));
}

void MenuBarPress::Watch(bool on) {
    if (on == watching_) return;
    watching_ = on;
    if (on) {
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
    }
}

bool MenuBarPress::eventFilter(QObject* watched, QEvent* event) {
    const bool input = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress;
    const auto* widget = input ? qobject_cast<QWidget*>(watched) : nullptr;
    const QMenuBar* bar = window_.menuBar();
    // An open menu is a popup and so a window of its own, which the first comparison already
    // leaves out; the bar and its child widgets need the other two.
    if (widget != nullptr && widget->window() == &window_ && widget != bar && !bar->isAncestorOf(widget)) {
        // The watch ends before the callback runs, so the callback may start a new one.
        Watch(false);
        workIn_();
    }
    // The event is only observed and goes on to its receiver.
    return false;
}

}  // namespace app
