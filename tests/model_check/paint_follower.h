#pragma once
// What a widget showed on screen, as the readers of the model check's windows take it: a follower
// lets each paint event of its widget through to the widget first (it draws), then the reader
// records, from the widget's own account of what it drew, what that paint took to the screen
// (`painted`, with the region the paint covered). A place of the widget takes what was drawn in it
// only from a paint that covered the whole of its visible part (`covers`). What a reader keeps is
// what the screen last showed, not what the widget or the store would give now: a widget that is
// not painted again after what it shows changed still shows the earlier picture.

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QPointer>
#include <QRegion>

namespace model_check {

template <class Widget>
class PaintFollower : public QObject {
public:
    QPointer<Widget> widget;

    // Follows the widget's paints from now, nothing recorded yet; the widget is asked to paint whole.
    void follow(Widget& shown) {
        forget();
        widget = &shown;
        shown.installEventFilter(this);
        shown.update();
    }
    // Follows no widget any more; what its paints showed is forgotten.
    void forget() {
        if (widget != nullptr) widget->removeEventFilter(this);
        widget = nullptr;
        forgetPainted();
    }

    // Whether a paint of `region` took the whole of a place's visible part `place` to the screen
    // (never so for a place that shows nothing).
    static bool covers(const QRegion& region, const QRegion& place) {
        return !place.isEmpty() && region.intersected(place) == place;
    }

protected:
    // Records what the widget showed once a paint of `region` drew it.
    virtual void painted(const QRegion& region) = 0;
    virtual void forgetPainted() = 0;

    bool eventFilter(QObject* watched, QEvent* event) final {
        if (watched != widget || event->type() != QEvent::Paint) return false;
        const QRegion region = static_cast<QPaintEvent&>(*event).region();
        static_cast<QObject*>(widget.data())->event(event);  // the widget paints first
        painted(region);
        return true;
    }
};

}  // namespace model_check
