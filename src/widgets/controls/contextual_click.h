#pragma once
// The platform's contextual click: the right button, or the left button with the Control key
// (which Qt reports as the Meta modifier on the Mac).

#include <QMouseEvent>

namespace Widgets {

inline bool isContextualClick(const QMouseEvent& event) {
#ifdef Q_OS_MACOS
    constexpr Qt::KeyboardModifier control = Qt::MetaModifier;
#else
    constexpr Qt::KeyboardModifier control = Qt::ControlModifier;
#endif
    return event.button() == Qt::RightButton ||
           (event.button() == Qt::LeftButton && event.modifiers().testFlag(control));
}

}  // namespace Widgets
