#include "widgets/windows/window_above_opener.h"

#include <QWidget>

namespace Widgets {

namespace {

// The window that holds `window` as a child window, or null for a window without a parent.
QWidget* windowAbove(const QWidget& window) {
    QWidget* parent = window.parentWidget();
    return parent != nullptr ? parent->window() : nullptr;
}

// Whether the window is modal or stands above a modal window through its parents.
bool aboveModal(const QWidget& window) {
    for (const QWidget* w = &window; w != nullptr; w = windowAbove(*w)) {
        if (w->isModal()) return true;
    }
    return false;
}

// Whether `above` is `window` or stands above it through its parents.
bool isOrAbove(const QWidget& above, const QWidget& window) {
    for (const QWidget* w = &above; w != nullptr; w = windowAbove(*w)) {
        if (w == &window) return true;
    }
    return false;
}

}  // namespace

void openAbove(QWidget& window, QWidget* opener) {
    QWidget* host = opener != nullptr ? opener->window() : nullptr;
    if (host != nullptr && isOrAbove(*host, window)) return;
    if (host != nullptr && !aboveModal(*host)) host = nullptr;
    if (window.parentWidget() == host) return;
    window.setParent(host, window.windowFlags());  // hidden until it is shown again
}

}  // namespace Widgets
