#include "widgets/windows/window_parts_reach.h"

#include <QLayout>
#include <QPoint>
#include <QSize>
#include <QVariant>
#include <QWidget>

namespace Widgets {

namespace {

// What a part remembers: the holder's size when the part last moved or changed size (or was first
// seen), its far edges then, and on which axes it follows the holder.
constexpr const char* kSeenRoom = "reachSeenRoom";
constexpr const char* kSeenFar = "reachSeenFar";
constexpr const char* kFollows = "reachFollows";
constexpr const char* kWholeAtOpening = "reachWholeAtOpening";

// Whether the part follows the holder on one axis. A part that moved its far edge the way the
// holder's size changed since it last moved follows; one that moved it the other way stands; one
// that did not move, or moved while the holder kept its size, keeps what it was. A part past the
// holder stands (until it is seen following again), so that a part that keeps a least size of its
// own is reached.
bool followsOnAxis(bool followed, int roomBefore, int room, int farBefore, int far) {
    if (room != roomBefore && far != farBefore) followed = (far > farBefore) == (room > roomBefore);
    return followed && far <= room;
}

// Sets the part's note where it changed (each setting is an event to the part).
void note(QWidget& part, const char* name, const QVariant& value) {
    if (part.property(name) != value) part.setProperty(name, value);
}

// Notes the part's look and answers the room it needs on each axis (0 where it follows, or where it
// never showed whole as the window opened). The holder's size is noted with the part's edges only
// when the part moves: a window lays its parts out after its size changed, and a look between the
// two must not lose the change.
QSize partNeed(QWidget& part, QSize room, bool opening) {
    const QPoint far = part.geometry().bottomRight() + QPoint(1, 1);
    QPoint whole = part.property(kWholeAtOpening).toPoint();
    if (opening) {
        whole = {whole.x() != 0 || far.x() <= room.width() ? 1 : 0, whole.y() != 0 || far.y() <= room.height() ? 1 : 0};
        note(part, kWholeAtOpening, whole);
    }
    QPoint follows(0, 0);
    const QVariant seenRoom = part.property(kSeenRoom);
    const bool moved = !seenRoom.isValid() || part.property(kSeenFar).toPoint() != far;
    if (seenRoom.isValid()) {
        const QSize before = seenRoom.toSize();
        const QPoint farBefore = part.property(kSeenFar).toPoint();
        const QPoint followed = part.property(kFollows).toPoint();
        follows.setX(followsOnAxis(followed.x() != 0, before.width(), room.width(), farBefore.x(), far.x()) ? 1 : 0);
        follows.setY(followsOnAxis(followed.y() != 0, before.height(), room.height(), farBefore.y(), far.y()) ? 1 : 0);
    }
    if (moved) {
        note(part, kSeenRoom, room);
        note(part, kSeenFar, far);
    }
    note(part, kFollows, follows);
    return {follows.x() != 0 || whole.x() == 0 ? 0 : far.x(), follows.y() != 0 || whole.y() == 0 ? 0 : far.y()};
}

}  // namespace

QSize partsReach(QWidget& holder, bool opening) {
    // Parts under a layout are the layout's to place: its least size is what they need.
    if (holder.layout() != nullptr) return {0, 0};
    QSize reach(0, 0);
    for (QObject* child : holder.children()) {
        if (!child->isWidgetType()) continue;
        auto& part = *static_cast<QWidget*>(child);
        if (part.isWindow() || part.isHidden()) continue;
        reach = reach.expandedTo(partNeed(part, holder.size(), opening));
    }
    return reach;
}

}  // namespace Widgets
