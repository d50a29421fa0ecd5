#pragma once
// Brings a window to the front above the windows that open with it, without activating it.
//
// A window system stacks a window on top when it maps it, and a window that asks to be activated
// as it opens is activated (and raised) only once it is mapped, after the program's event loop has
// turned. So a raise at once, or at the next turn alone, can end under a window that the same
// user action opens, or the next click of a double click. bringToFront() raises the window when
// the event loop next turns, after the windows the running action shows, and once more as each
// window that is still opening then, or that opens within kOpeningMs, is first exposed. Several
// calls within one turn raise it once.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <vector>

class QWidget;

namespace platform {

class FrontKeeper final : public QObject {
public:
    // How long after bringToFront() a window that opens still opens under the window.
    static constexpr int kOpeningMs = 1000;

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
    QTimer opening_;  // runs while windows that show are watched
    bool watchingShows_ = false;
    std::vector<QPointer<QWindow>> exposing_;
};

}  // namespace platform
