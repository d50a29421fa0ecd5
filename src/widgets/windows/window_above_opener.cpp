#include "widgets/windows/window_above_opener.h"

#include <QVariant>
#include <QWidget>

namespace Widgets {

namespace {

constexpr char kOwnFlags[] = "windowFlagsOfItsOwn";

// The window that holds `window` as a child window, or null for a window without a parent.
QWidget* parentWindow(const QWidget& window) {
    QWidget* parent = window.parentWidget();
    return parent != nullptr ? parent->window() : nullptr;
}

// Whether the window is modal or stands above a modal window through its parents.
bool aboveModal(const QWidget& window) {
    for (const QWidget* w = &window; w != nullptr; w = parentWindow(*w)) {
        if (w->isModal()) return true;
    }
    return false;
}

// Whether `above` is `window` or stands above it through its parents.
bool isOrAbove(const QWidget& above, const QWidget& window) {
    for (const QWidget* w = &above; w != nullptr; w = parentWindow(*w)) {
        if (w == &window) return true;
    }
    return false;
}

// The flags the window was made with, kept the first time it is given a parent here.
Qt::WindowFlags ownFlags(QWidget& window) {
    const QVariant kept = window.property(kOwnFlags);
    if (kept.isValid()) return Qt::WindowFlags::fromInt(kept.toInt());
    window.setProperty(kOwnFlags, static_cast<int>(window.windowFlags().toInt()));
    return window.windowFlags();
}

// Its own flags, but a plain window above a parent is of the dialog kind: the window manager keeps
// only such windows (X11's transient windows) above the window they belong to.
Qt::WindowFlags flagsAbove(QWidget& window, bool withParent) {
    const Qt::WindowFlags own = ownFlags(window);
    if (!withParent || (own & Qt::WindowType_Mask) != Qt::Window) return own;
    return (own & ~Qt::WindowType_Mask) | Qt::Dialog;
}

}  // namespace

void openAbove(QWidget& window, QWidget* opener) {
    QWidget* host = opener != nullptr ? opener->window() : nullptr;
    if (host != nullptr && isOrAbove(*host, window)) return;
    if (host != nullptr && !aboveModal(*host)) host = nullptr;
    if (window.parentWidget() == host) return;
    window.setParent(host, flagsAbove(window, host != nullptr));  // hidden until it is shown again
}

}  // namespace Widgets
