#include "widgets/windows/window_placement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#include "platform/notices/qt_notice_window.h"
#include "widgets/windows/window_scrolling.h"

namespace Widgets {

namespace {

// The frame most window managers draw, kept free while the window's own frame is not known yet.
constexpr QMargins kUnknownFrame{4, 30, 4, 4};

const QScreen* screenOf(const QWidget& window) {
    const QScreen* screen = window.screen();
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

// Whether the window manager has told the window's frame (none is known before the window is
// mapped, nor on a platform without frames).
bool frameKnown(const QWidget& window) { return window.frameGeometry() != window.geometry(); }

bool frameless(const QWidget& window) { return window.windowFlags().testFlag(Qt::FramelessWindowHint); }

// The frame around the window's inside: none for a window without one, else the frame the window
// manager drew, or room for one while it is not known.
QMargins frameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    if (frameless(window)) return {};
    if (!frameKnown(window)) return kUnknownFrame;
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

// The area the window's inside may take: the available area less the frame around it.
QRect innerArea(const QWidget& window, const QScreen& screen) {
    return screen.availableGeometry().marginsRemoved(frameOf(window));
}

QRect availableArea(const QWidget& window) {
    const QScreen* screen = screenOf(window);
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

// The window's size made no larger than the area, its least size lowered to fit (what its layout
// needs kept, so that a window cut by the area scrolls).
void fitSize(QWidget& window, const QRect& area) {
    const QSize most = area.size().expandedTo(QSize(1, 1));
    rememberLaidOutSize(window);
    window.setMinimumSize(window.minimumSize().boundedTo(most));
    const QSize fitted = window.size().boundedTo(most);
    if (fitted != window.size()) window.resize(fitted);
}

// Moves the window (by its frame's corner, as move() places a top-level window) so that its inside
// lies in the area, its corner at `inside` or as near as the area allows.
void placeInside(QWidget& window, QPoint inside) {
    const QMargins frame = frameOf(window);
    const QPoint placed = placedInside(availableArea(window), frame, inside, window.size());
    const QPoint corner(placed.x() - frame.left(), placed.y() - frame.top());
    if (corner != window.pos()) window.move(corner);
}

QPoint centred(const QWidget& window, const QRect& area) {
    return {area.left() + (area.width() - window.width()) / 2, area.top() + (area.height() - window.height()) / 2};
}

bool leftAlone(const QWidget& window) {
    return (window.windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)) != 0;
}

// Where the window is now, kept inside the area.
void keepWhereItIs(QWidget& window) {
    const QScreen* screen = screenOf(window);
    if (screen == nullptr || leftAlone(window)) return;
    const QRect area = innerArea(window, *screen);
    fitSize(window, area);
    placeInside(window, window.geometry().topLeft());
}

// A window manager may place a new window elsewhere than the program asked, after the window
// showed: every move the window system reports in the first moments (the frame then known) is
// checked once more. The check ends when the window hides or after those moments, so a window the
// user moves later stays where the user put it.
class PlacementCheck final : public QObject {
public:
    static constexpr const char* kName = "placementCheck";

    explicit PlacementCheck(QWidget& window) : QObject(&window), window_(window), frameKnown_(frameKnown(window)) {
        setObjectName(kName);
        window.installEventFilter(this);
        QTimer::singleShot(kCheckMs, this, [this] { end(); });
    }

protected:
    // A window manager that puts the window just where it was asked reports no move: the window
    // is checked again once it paints with its frame known, the frame it was placed without.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_) return false;
        if (event->type() == QEvent::Move && event->spontaneous()) {
            keepWhereItIs(window_);
        } else if (event->type() == QEvent::Paint && !frameKnown_ && frameKnown(window_)) {
            frameKnown_ = true;
            keepWhereItIs(window_);
        } else if (event->type() == QEvent::Hide) {
            end();
        }
        return false;
    }

private:
    static constexpr int kCheckMs = 2000;

    void end() {
        window_.removeEventFilter(this);
        setParent(nullptr);  // a showing that follows gets a check of its own
        deleteLater();
    }

    QWidget& window_;
    bool frameKnown_;
};

// Watches every object of the application for a window that shows.
class EveryWindowOnScreen final : public QObject {
public:
    static constexpr const char* kName = "everyWindowOnScreen";

    explicit EveryWindowOnScreen(QObject& application) : QObject(&application) {
        setObjectName(kName);
        application.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!isOrdinaryWindow(*watched)) return false;
        auto& window = *static_cast<QWidget*>(watched);
        switch (event->type()) {
            case QEvent::Show:
                keepOnScreen(window);
                scrollWhenCutLater(window);
                break;
            case QEvent::Resize:
                // A window the program sizes anew once it shows stays inside the screen too (the
                // window manager keeps a size the user gives it).
                if (window.isVisible() && !event->spontaneous()) keepWhereItIs(window);
                scrollWhenCut(window, false);
                scrollWhenCutLater(window);
                break;
            // A part made on a scrolling window joins its content once it is made whole.
            case QEvent::ChildAdded:
                if (windowScroll(window) != nullptr) {
                    QTimer::singleShot(0, &window, [&window] { scrollWhenCut(window); });
                }
                break;
            default: break;
        }
        return false;
    }
};

}  // namespace

bool isOrdinaryWindow(const QObject& object) {
    if (!object.isWidgetType()) return false;
    const auto& widget = static_cast<const QWidget&>(object);
    if (!widget.isWindow()) return false;
    const Qt::WindowType type = widget.windowType();
    // A tool window with a title bar is a window the user moves about; a frameless one is a picker.
    if (type == Qt::Tool) return !widget.windowFlags().testFlag(Qt::FramelessWindowHint);
    return type == Qt::Window || type == Qt::Dialog;
}

void keepEveryWindowOnScreen() {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) return;
    if (application->findChild<QObject*>(EveryWindowOnScreen::kName, Qt::FindDirectChildrenOnly) != nullptr) return;
    new EveryWindowOnScreen(*application);
    // The notice window's list takes the window's width at any size: it scrolls its rows itself.
    platform::whenNoticeWindowMade(&reflowsToItsSize);
}

void keepOnScreen(QWidget& window) {
    const QScreen* screen = screenOf(window);
    // A full-screen or maximized window is where the window manager put it.
    if (screen == nullptr || leftAlone(window)) return;
    const QRect area = innerArea(window, *screen);
    fitSize(window, area);
    const bool placed = window.testAttribute(Qt::WA_Moved);
    placeInside(window, placed ? window.geometry().topLeft() : centred(window, area));
    if (window.findChild<QObject*>(PlacementCheck::kName, Qt::FindDirectChildrenOnly) == nullptr) {
        new PlacementCheck(window);
    }
    scrollWhenCut(window);
}

QPoint placedInside(const QRect& area, const QMargins& frame, QPoint corner, QSize size) {
    const QRect inner = area.marginsRemoved(frame);
    const int x = std::clamp(corner.x(), inner.left(), std::max(inner.left(), inner.right() + 1 - size.width()));
    const int y = std::clamp(corner.y(), inner.top(), std::max(inner.top(), inner.bottom() + 1 - size.height()));
    return {x, y};
}

void placeFramelessOnScreen(QWidget& window, const QRect& place) {
    const QScreen* screen = QGuiApplication::screenAt(place.topLeft());
    if (screen == nullptr) screen = screenOf(window);
    const QRect area = screen != nullptr ? screen->availableGeometry() : place;
    window.setGeometry(QRect(placedInside(area, {}, place.topLeft(), place.size()), place.size()));
}

void centreOnScreen(QWidget& window) {
    const QScreen* screen = screenOf(window);
    if (screen == nullptr) return;
    const QRect area = innerArea(window, *screen);
    fitSize(window, area);
    placeInside(window, centred(window, area));
}

}  // namespace Widgets
