#pragma once
// Counts the paint events a widget gets while the counter lives: a test tells by it that a window
// drew itself again.

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace test_support {

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
    int paints = 0;
};

}  // namespace test_support
