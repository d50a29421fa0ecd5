// The about window: the credits' scroll and wrap, its layout over the splash picture, and how it
// closes (press, keys, deactivation).

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QScrollArea>
#include <QScrollBar>

#include <cstdlib>
#include <string>

#include "app/start/about_credits.h"
#include "app/start/about_window.h"
#include "app/start/qt_app_windows.h"
#include "app_fixture.h"
#include "widgets/windows/window_scrolling.h"

namespace {

using app::AboutWindow;
using app_test::AppTest;

TEST(AboutCreditsScroll, LinesRiseOnePixelPerTickAndWrapAfterFifteenPerLine) {
    AboutCredits::Scroll scroll;
    ASSERT_EQ(scroll.NSS().size(), 23U);
    EXPECT_EQ(scroll.NSS().front(), "");
    EXPECT_EQ(scroll.Baseline(0), 25);
    EXPECT_EQ(scroll.Baseline(1), 41);
    scroll.Advance();
    EXPECT_EQ(scroll.Baseline(0), 24);
    EXPECT_EQ(scroll.Baseline(1), 40);
    for (int tick = 1; tick < 330; ++tick) scroll.Advance();
    EXPECT_EQ(scroll.g3(), 330);
    EXPECT_EQ(scroll.Baseline(22), 47);  // the last name is still in view when the list starts again
    scroll.Advance();
    EXPECT_EQ(scroll.g3(), 0);
}

class AboutWindowTest : public AppTest {
protected:
    AboutWindow& opened() {
        app::showAboutWindow("Velmarin");
        AboutWindow* window = app::aboutWindow();
        EXPECT_NE(window, nullptr);
        return *window;
    }

    static void key(QWidget& window, int code, const QString& text = {}) {
        QKeyEvent down(QEvent::KeyPress, code, Qt::NoModifier, text);
        QApplication::sendEvent(&window, &down);
    }
};

TEST_F(AboutWindowTest, OpensAtThePictureSizeWithItsLabelsMovedAndTicksEvery120Ms) {
    QImage picture(600, 400, QImage::Format_RGB32);
    picture.fill(QColor(20, 60, 120));
    ASSERT_TRUE(picture.save(QString::fromStdString((platform::resourcesFolder() / "splash_new.png").string())));

    AboutWindow& window = opened();
    EXPECT_EQ(window.size(), QSize(600, 400));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.VerLab().text(), "Version Velmarin");
    EXPECT_EQ(window.VerLab().geometry(), QRect(9, 7, 204, 16));
    EXPECT_EQ(window.Regfff().text(), "Credits:");
    EXPECT_EQ(window.Regfff().geometry(), QRect(341, 90, 61, 16));
    EXPECT_EQ(window.Credlab(), QRect(332, 110, 166, 138));

    EXPECT_TRUE(window.PIC().isNull());
    clock.advance(119);
    EXPECT_TRUE(window.PIC().isNull());
    clock.advance(1);
    ASSERT_EQ(window.PIC().size(), QSize(166, 138));
    EXPECT_EQ(window.credits().g3(), 1);
    EXPECT_EQ(window.PIC().pixelColor(150, 130), QColor(20, 60, 120));  // the backdrop under the area
    clock.advance(120 * 4);
    EXPECT_EQ(window.credits().g3(), 5);

    const QImage shot = window.grab().toImage();
    EXPECT_EQ(shot.size(), QSize(600, 400));
    if (const char* folder = std::getenv("ZR5_SHOTS")) shot.save(QString(folder) + "/aboutwin.png");
}

// Through a whole cycle of the scroll, no credit line is cut: the area's edges show the backdrop
// only (a line comes in and goes out whole, and no name is wider than the area), while a name
// always shows between them.
TEST_F(AboutWindowTest, TheCreditsShowWholeLinesOnlyThroughTheWholeScroll) {
    AboutWindow& window = opened();
    const int cycle = AboutCredits::kWrapPerLine * 22 + 1;
    for (int tick = 0; tick < cycle; ++tick) {
        clock.advance(AboutWindow::kScrollMs);
        const QImage& pic = window.PIC();
        ASSERT_EQ(pic.size(), QSize(166, 138));
        const QColor backdrop = pic.pixelColor(0, 0);
        int cutAt = -1;
        for (int x = 0; x < pic.width() && cutAt < 0; ++x) {
            if (pic.pixelColor(x, 0) != backdrop || pic.pixelColor(x, pic.height() - 1) != backdrop) cutAt = x;
        }
        for (int y = 0; y < pic.height() && cutAt < 0; ++y) {
            if (pic.pixelColor(pic.width() - 1, y) != backdrop) cutAt = y;
        }
        ASSERT_EQ(cutAt, -1) << "a line cut at the edge, offset " << window.credits().g3() - 1;
        int rowsWithText = 0;
        for (int y = 0; y < pic.height(); ++y) {
            for (int x = 0; x < pic.width(); ++x) {
                if (pic.pixelColor(x, y) != backdrop) {
                    ++rowsWithText;
                    break;
                }
            }
        }
        ASSERT_GT(rowsWithText, 0) << "offset " << window.credits().g3() - 1;
    }
}

// The region the window is asked to paint again.
class PaintedRegion : public QObject {
public:
    QRegion region;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// On a screen smaller than the window, the window scrolls, and each tick repaints the credits area
// where it stands in the scrolled window, whole: a tick that repaints the area's unscrolled place
// leaves fragments of earlier lines on the screen beside the new ones.
TEST_F(AboutWindowTest, ScrolledEachTickRepaintsTheCreditsAreaWhereItStands) {
    AboutWindow& window = opened();
    window.setFixedSize(300, 200);  // as a screen of 800 x 600 pixels at scale 2 gives it
    Widgets::scrollWhenCut(window);
    QScrollArea* scroll = Widgets::windowScroll(window);
    ASSERT_NE(scroll, nullptr);
    for (const QPoint by : {QPoint(0, 0), QPoint(100, 0), QPoint(60, 14), QPoint(30, 7)}) {
        scroll->horizontalScrollBar()->setValue(by.x());
        scroll->verticalScrollBar()->setValue(by.y());
        ASSERT_EQ(Widgets::scrolledBy(window), by);
        QApplication::processEvents();
        PaintedRegion painted;
        window.installEventFilter(&painted);
        clock.advance(AboutWindow::kScrollMs);
        QApplication::processEvents();
        window.removeEventFilter(&painted);
        const QRect shown = window.Credlab().translated(-by) & window.rect();
        EXPECT_EQ(painted.region.intersected(shown), QRegion(shown)) << "scrolled by " << by.x() << ", " << by.y();
    }
}

TEST_F(AboutWindowTest, WithoutThePictureItKeepsItsDesignSize) {
    EXPECT_EQ(opened().size(), QSize(AboutWindow::kDesignWidth, AboutWindow::kDesignHeight));
}

TEST_F(AboutWindowTest, EscapeClosesAndANoteKeyLeavesItOpen) {
    AboutWindow& window = opened();
    key(window, Qt::Key_A, "a");
    EXPECT_TRUE(window.isVisible());
    key(window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(AboutWindowTest, APressClosesAtOnce) {
    AboutWindow& window = opened();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 100), QPointF(100, 100), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &press);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(AboutWindowTest, LosingTheFocusClosesItAfter100Ms) {
    AboutWindow& window = opened();
    ASSERT_FALSE(window.isActiveWindow());  // nothing is active offscreen: the change reads as a loss
    QEvent change(QEvent::ActivationChange);
    QApplication::sendEvent(&window, &change);
    clock.advance(99);
    EXPECT_TRUE(window.isVisible());
    clock.advance(1);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(AboutWindowTest, TheAboutCommandOpensOneWindow) {
    app::QtAppWindows qtWindows;
    qtWindows.Show("AboutWin");
    AboutWindow* first = app::aboutWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    qtWindows.Show("AboutWin");
    EXPECT_EQ(app::aboutWindow(), first);
}

}  // namespace
