#pragma once
// What the window tests share: where a screenshot goes, and a click (press then release) on a
// button or at a point of a widget.

#include <QDir>
#include <QPoint>
#include <QString>
#include <QWidget>

#include "widgets/widget_events.h"

namespace window_clicks {

// The screenshot file `name` beside the resources folder (ZR5_RESOURCES), else in the current folder.
inline QString shotPath(const QString& name) {
    const QByteArray resources = qgetenv("ZR5_RESOURCES");
    const QString folder = resources.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(resources) + "/..";
    return QDir(folder).absoluteFilePath(name);
}

inline void clickAt(QWidget& w, QPoint at) {
    widget_events::press(w, at);
    widget_events::release(w, at);
}

// A click near a button's top left corner, inside even the smallest button.
inline void click(QWidget& b) { clickAt(b, {5, 5}); }

}  // namespace window_clicks
