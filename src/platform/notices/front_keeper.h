#pragma once
// Brings a window to the front above the windows that open while it shows news, without
// activating it.
//
// A window system stacks a window on top when it maps it, and a window that asks to be activated
// as it opens is activated (and raised) only once it is mapped, after the program's event loop has
// turned. So a raise at once, or at the next turn alone, can end under a window that the same
// user action opens, the next click of a double click, or the user's next window. bringToFront()
// raises the window when the event loop next turns, after the windows the running action shows,
// and once more as each window that is still opening then, or that opens later, is first exposed,
// and as each window that was there before is activated again; until the user has seen what the
// window shows: it was activated (the user turned to it) or it hid. A frameless picker the user types into and a modal window, which the user must answer
// first, open above it. Several calls within one turn raise it once.

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <vector>

class QWidget;

namespace platform {

class FrontKeeper final : public QObject {
public:
    explicit FrontKeeper(QWidget& window);
    ~FrontKeeper() override;
    FrontKeeper(const FrontKeeper&) = delete;
    FrontKeeper& operator=(const FrontKeeper&) = delete;

    void bringToFront();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void raiseNow();
    // Raises the window again once the window system has shown `widget`, a window still opening.
    void watchWhileOpening(QWidget& widget);
    void stopWatchingShows();

    QWidget& window_;
    bool raisePending_ = false;
    bool watchingShows_ = false;  // from bringToFront() until the user has seen the window
    std::vector<QPointer<QWindow>> exposing_;
};

}  // namespace platform
