#pragma once
// Events and looks the drawn-widget tests share: a mouse event sent straight to a widget, a wheel
// turn, and how many colours a screenshot holds (a blank picture has one).

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <set>

namespace widget_events {

inline void mouse(QWidget& w, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(at), QPointF(at), button, held, modifiers);
    QApplication::sendEvent(&w, &event);
}

inline void press(QWidget& w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    mouse(w, QEvent::MouseButtonPress, at, button);
}
inline void release(QWidget& w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    mouse(w, QEvent::MouseButtonRelease, at, button);
}
inline void drag(QWidget& w, QPoint at) {
    mouse(w, QEvent::MouseMove, at);
}
inline void hover(QWidget& w, QPoint at) {
    QMouseEvent event(QEvent::MouseMove, QPointF(at), QPointF(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
}

// A wheel turn at `at` by a vertical angle delta; returns whether the widget took it.
inline bool wheel(QWidget& w, QPoint where, int angleDeltaY) {
    const QPointF point(where);
    QWheelEvent event(point, point, QPoint(), QPoint(0, angleDeltaY), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    event.setAccepted(false);
    QApplication::sendEvent(&w, &event);
    return event.isAccepted();
}

inline std::size_t colourCount(const QImage& image) {
    std::set<QRgb> colours;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) colours.insert(argb.pixel(x, y));
    }
    return colours.size();
}

}  // namespace widget_events
