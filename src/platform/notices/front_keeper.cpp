#include "platform/notices/front_keeper.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

// A window of the program's own whose stacking the window system decides: not a pop-up, tool tip
// or splash, nor the kept window itself.
bool ownWindow(const QWidget& widget, const QWidget& kept) {
    const Qt::WindowType type = widget.windowType();
    return &widget != &kept && widget.isWindow() && type != Qt::Popup && type != Qt::ToolTip &&
           type != Qt::SplashScreen;
}

// A window that opens above the kept one: a frameless tool window (a picker the user types into)
// or a modal window.
bool opensAbove(const QWidget& widget) {
    const bool picker = widget.windowType() == Qt::Tool && widget.windowFlags().testFlag(Qt::FramelessWindowHint);
    return picker || widget.isModal();
}

}  // namespace

FrontKeeper::FrontKeeper(QWidget& window) : window_(window) {}

FrontKeeper::~FrontKeeper() { stopWatchingShows(); }

void FrontKeeper::bringToFront() {
    if (!watchingShows_) qApp->installEventFilter(this);
    watchingShows_ = true;
    if (raisePending_) return;
    raisePending_ = true;
    QTimer::singleShot(0, this, [this] {
        raisePending_ = false;
        raiseNow();
        // Windows that the action showed before the notice came and the window system has yet to show.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (ownWindow(*widget, window_) && !opensAbove(*widget) && widget->isVisible()) watchWhileOpening(*widget);
    });
}

void FrontKeeper::raiseNow() {
    if (window_.isVisible()) window_.raise();
}

void FrontKeeper::watchWhileOpening(QWidget& widget) {
    QWindow* handle = widget.windowHandle();
    if (handle == nullptr || handle->isExposed()) return;
    std::erase_if(exposing_, [](const QPointer<QWindow>& w) { return w.isNull(); });
    if (std::find(exposing_.begin(), exposing_.end(), handle) != exposing_.end()) return;
    exposing_.emplace_back(handle);
    handle->installEventFilter(this);
}

void FrontKeeper::stopWatchingShows() {
    if (watchingShows_) qApp->removeEventFilter(this);
    watchingShows_ = false;
    for (const QPointer<QWindow>& handle : exposing_)
        if (handle) handle->removeEventFilter(this);
    exposing_.clear();
}

bool FrontKeeper::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == &window_ && (type == QEvent::WindowActivate || type == QEvent::Hide)) {
        stopWatchingShows();  // seen: the windows that open from now on are the user's next ones
    } else if (type == QEvent::WindowActivate && watched->isWidgetType()) {
        // A window that was there before comes to the front as it is activated again (a modal
        // question it ran has gone, the user clicked it): the window system raises it on
        // activation, so the unseen window is raised once more above it.
        const auto& widget = *static_cast<QWidget*>(watched);
        if (ownWindow(widget, window_) && !opensAbove(widget)) raiseNow();
    } else if (type == QEvent::Show && watched->isWidgetType()) {
        auto& widget = *static_cast<QWidget*>(watched);
        if (ownWindow(widget, window_) && !opensAbove(widget)) watchWhileOpening(widget);
    } else if ((type == QEvent::Expose || type == QEvent::Hide) && watched->isWindowType()) {
        auto* handle = static_cast<QWindow*>(watched);
        // An expose event also tells that a window went out of sight; only its coming counts.
        if (type == QEvent::Hide || handle->isExposed()) {
            if (std::find(exposing_.begin(), exposing_.end(), handle) != exposing_.end()) {
                handle->removeEventFilter(this);
                std::erase(exposing_, QPointer<QWindow>(handle));
                // Shown by the window system, which has also been asked to activate it if it asked.
                if (type == QEvent::Expose) raiseNow();
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace platform
