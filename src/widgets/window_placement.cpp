#include "widgets/window_placement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace Widgets {

namespace {

// The frame most window managers draw, kept free while the window's own frame is not known yet.
constexpr QMargins kUnknownFrame{4, 30, 4, 4};

const QScreen* screenOf(const QWidget& window) {
    const QScreen* screen = window.screen();
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

QMargins frameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    if (frame == inner) return kUnknownFrame;
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

// The area the window's inside may take: the available area less the frame around it.
QRect innerArea(const QWidget& window, const QScreen& screen) {
    return screen.availableGeometry().marginsRemoved(frameOf(window));
}

// The window's size made no larger than the area, its least size lowered to fit.
void fitSize(QWidget& window, const QRect& area) {
    const QSize most = area.size().expandedTo(QSize(1, 1));
    window.setMinimumSize(window.minimumSize().boundedTo(most));
    const QSize fitted = window.size().boundedTo(most);
    if (fitted != window.size()) window.resize(fitted);
}

// Moves the window (by its frame's corner, as move() places a top-level window) so that its inside
// lies in the area, its corner at `inside` or as near as the area allows.
void placeInside(QWidget& window, const QRect& area, QPoint inside) {
    const QMargins frame = frameOf(window);
    const int x = std::clamp(inside.x(), area.left(), std::max(area.left(), area.right() + 1 - window.width()));
    const int y = std::clamp(inside.y(), area.top(), std::max(area.top(), area.bottom() + 1 - window.height()));
    window.move(x - frame.left(), y - frame.top());
}

QPoint centred(const QWidget& window, const QRect& area) {
    return {area.left() + (area.width() - window.width()) / 2, area.top() + (area.height() - window.height()) / 2};
}

}  // namespace

void keepOnScreen(QWidget& window) {
    const QScreen* screen = screenOf(window);
    // A full-screen or maximized window is where the window manager put it.
    if (screen == nullptr || (window.windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized))) return;
    const QRect area = innerArea(window, *screen);
    fitSize(window, area);
    const bool placed = window.testAttribute(Qt::WA_Moved);
    placeInside(window, area, placed ? window.geometry().topLeft() : centred(window, area));
}

void centreOnScreen(QWidget& window) {
    const QScreen* screen = screenOf(window);
    if (screen == nullptr) return;
    const QRect area = innerArea(window, *screen);
    fitSize(window, area);
    placeInside(window, area, centred(window, area));
}

}  // namespace Widgets
