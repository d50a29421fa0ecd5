#pragma once
// The application's menu bar as the other windows reach it. On the Mac the bar stands over every
// window; elsewhere it is the main window's, so two things are done for the editor windows in
// front to keep what the bar does there:
// - SharedMenuShortcuts: the bar's commands are added to every window that shows no bar of its own
//   when it becomes active, so that their shortcuts (Ctrl+S Write, Ctrl+N Rename, ...) act in it.
//   A window with a bar of its own (the loaders, the librarian, the template kit, the spoken
//   interface) and every dialog keep to their own keys, but for the quit key, which every window
//   answers (main_window/quit_key.h).
// - MenuBarPress: a press on the main window's bar brings the main window to the front without
//   the user working in it; the window asks whether the pointer stood on its bar when it became
//   active, and while it waits for the user to work in it, the watch tells it of the first press
//   or key in the window itself (not on its bar or in its menus).

#include <QObject>

#include <functional>

class QEvent;
class QMainWindow;
class QMenuBar;
class QWidget;

namespace app {

class SharedMenuShortcuts final : public QObject {
public:
    // Belongs to the bar and goes with it.
    explicit SharedMenuShortcuts(QMenuBar& bar);

    // Whether a window takes the bar's shortcuts: a plain window, not the bar's own, without a bar.
    static bool TakesShortcuts(const QWidget& window, const QMenuBar& bar);

private:
    void windowActivated();

    QMenuBar& bar_;
};

class MenuBarPress final : public QObject {
public:
    // Belongs to the window; `workIn` is told once per watch.
    MenuBarPress(QMainWindow& window, std::function<void()> workIn);

    // Whether the pointer stands on the window's menu bar.
    bool PointerOnBar() const;
    // Starts or ends the watch for the first press or key in the window itself.
    void Watch(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMainWindow& window_;
    std::function<void()> workIn_;
    bool watching_ = false;
};

}  // namespace app
