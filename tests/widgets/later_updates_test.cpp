// Repaint requests gathered over an edit: none is lost (each widget asked paints its area once the
// posted event is handled, in the same pass, a request asked twice once), a widget destroyed
// before the handling or a window destroyed while another paints is passed over, a paint may ask
// again, and a widget not shown asks nothing but is painted whole once shown.

#include "widgets/windows/later_updates.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

namespace {

class PaintCounter : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;
    QRegion painted;
    std::function<void()> whilePainting;  // run once, at the next paint

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        painted += event->region();
        if (whilePainting) std::exchange(whilePainting, nullptr)();
    }
};

struct LaterWindow {
    QWidget window;
    PaintCounter* left = new PaintCounter(&window);
    PaintCounter* right = new PaintCounter(&window);

    LaterWindow() {
        window.resize(200, 100);
        left->setGeometry(0, 0, 100, 100);
        right->setGeometry(100, 0, 100, 100);
        window.show();
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        for (PaintCounter* each : {left, right}) {
            each->paints = 0;
            each->painted = {};
        }
    }
};

TEST(LaterUpdates, EveryWidgetAskedPaintsItsAreaInThePassThatHandlesThePostedEvent) {
    LaterWindow shown;
    const QRect leftArea(10, 10, 20, 20);
    const QRect rightArea(5, 50, 30, 10);
    Widgets::updateLater(*shown.left, leftArea);
    Widgets::updateLater(*shown.right, rightArea);
    Widgets::updateLater(*shown.left, leftArea);
    Widgets::updateLater(*shown.left, QRect());  // empty: nothing asked
    EXPECT_EQ(shown.left->paints + shown.right->paints, 0);  // nothing painted while the edit runs
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(shown.left->paints, 1);
    EXPECT_EQ(shown.right->paints, 1);
    EXPECT_TRUE(shown.left->painted.contains(leftArea));
    EXPECT_TRUE(shown.right->painted.contains(rightArea));
    // Asked again after the handling: posted and painted again.
    Widgets::updateLater(*shown.right, rightArea);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(shown.right->paints, 2);
}

TEST(LaterUpdates, AWidgetDestroyedBeforeTheHandlingIsPassedOver) {
    LaterWindow shown;
    Widgets::updateLater(*shown.left, QRect(0, 0, 10, 10));
    Widgets::updateLater(*shown.right, QRect(0, 0, 10, 10));
    delete shown.left;
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(shown.right->paints, 1);
}

TEST(LaterUpdates, AWindowDestroyedWhileAnotherPaintsIsPassedOverAndAPaintMayAskAgain) {
    LaterWindow first;
    auto second = std::make_unique<LaterWindow>();
    first.left->whilePainting = [&] {
        second.reset();                                             // a window gone before its turn
        Widgets::updateLater(*first.right, QRect(0, 0, 10, 10));  // asked again from within a paint
    };
    Widgets::updateLater(*first.left, QRect(0, 0, 10, 10));
    Widgets::updateLater(*second->left, QRect(0, 0, 10, 10));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(first.left->paints, 1);
    QCoreApplication::sendPostedEvents();  // the request made while painting, in the next pass
    EXPECT_EQ(first.right->paints, 1);
}

TEST(LaterUpdates, AWidgetNotShownAsksNothingAndIsPaintedWholeOnceShown) {
    LaterWindow shown;
    shown.right->hide();
    Widgets::updateLater(*shown.right, QRect(0, 0, 10, 10));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(shown.right->paints, 0);
    shown.right->show();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(shown.right->paints, 1);
    EXPECT_TRUE(shown.right->painted.contains(shown.right->rect()));
}

}  // namespace
