// A window given less room than its layout scrolls over the whole of it, and one that fits keeps
// its parts where they stand, with no scroll area between them and the window.

#include "widgets/windows/window_scrolling.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "widgets/windows/window_placement.h"

namespace {

class WindowScrollingTest : public ::testing::Test {
protected:
    void SetUp() override { Widgets::keepEveryWindowOnScreen(); }
    void TearDown() override {
        delete QCoreApplication::instance()->findChild<QObject*>("everyWindowOnScreen", Qt::FindDirectChildrenOnly);
    }
};

// The part shows inside the window once the scroll area has brought it into view.
bool scrolledIntoView(QScrollArea& scroll, QWidget& part) {
    scroll.ensureWidgetVisible(&part, 0, 0);
    QWidget* window = part.window();
    const QRect shown(part.mapTo(window, QPoint(0, 0)), part.size());
    return scroll.geometry().contains(shown);
}

// How much the scroll area can show, over its whole range.
QSize scrollReach(const QScrollArea& scroll) {
    return {scroll.viewport()->width() + scroll.horizontalScrollBar()->maximum(),
            scroll.viewport()->height() + scroll.verticalScrollBar()->maximum()};
}

TEST_F(WindowScrollingTest, AWindowLargerThanTheScreenScrollsOverItsWholeLayoutAtAnyScale) {
    QWidget window(nullptr, Qt::Window);
    window.setFixedSize(1500, 1300);
    auto* first = new QLabel("first", &window);
    first->setGeometry(0, 0, 60, 20);
    auto* last = new QLabel("last", &window);
    last->setGeometry(1420, 1270, 80, 30);
    auto* hidden = new QLabel("hidden", &window);
    hidden->hide();
    window.show();
    QApplication::processEvents();

    ASSERT_TRUE(window.screen()->availableGeometry().contains(window.geometry()));
    QScrollArea* scroll = Widgets::windowScroll(window);
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->geometry(), window.rect());
    const QSize reach = scrollReach(*scroll);
    EXPECT_GE(reach.width(), 1500);
    EXPECT_GE(reach.height(), 1300);
    EXPECT_TRUE(scrolledIntoView(*scroll, *last)) << "the far corner";
    EXPECT_EQ(last->mapTo(&window, QPoint(0, 0)) + Widgets::scrolledBy(window), last->pos())
        << "what the window paints itself moves back by as much";
    EXPECT_TRUE(scrolledIntoView(*scroll, *first)) << "and back";
    EXPECT_EQ(last->geometry(), QRect(1420, 1270, 80, 30)) << "the parts keep their places in the content";
    EXPECT_TRUE(hidden->isHidden()) << "a hidden part stays hidden";
    EXPECT_EQ(Widgets::scrolledBy(window), QPoint(0, 0));

    // A part made on the window later joins the content.
    auto* late = new QLabel("late", &window);
    late->setGeometry(1400, 20, 90, 20);
    late->show();
    QApplication::processEvents();
    EXPECT_TRUE(scroll->widget()->isAncestorOf(late));
    EXPECT_TRUE(scrolledIntoView(*scroll, *late));
}

TEST_F(WindowScrollingTest, AWindowThatFitsKeepsItsPartsOnTheWindowItself) {
    QWidget window(nullptr, Qt::Window);
    window.setFixedSize(600, 420);
    auto* row = new QLabel("row", &window);
    row->setGeometry(40, 35 + 20 * 3, 100, 18);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(Widgets::windowScroll(window), nullptr);
    EXPECT_EQ(row->parentWidget(), &window);
    EXPECT_EQ(row->mapTo(&window, QPoint(0, 0)), QPoint(40, 95));
}

// Made smaller by hand than it opened, a window whose parts stand at fixed places scrolls however
// small a least size it allows; a window that lays its parts out again scrolls only below its least
// size.
TEST_F(WindowScrollingTest, AWindowMadeSmallerByHandScrollsBelowTheSizeItsPartsNeed) {
    struct SizeCase {
        bool reflows;
        QSize madeBy;
        bool scrolls;
    };
    const SizeCase cases[] = {
        {false, {400, 300}, true}, {false, {700, 300}, true}, {false, {800, 600}, false},
        {true, {400, 300}, false}, {true, {250, 300}, true},
    };
    for (const SizeCase& c : cases) {
        QWidget window(nullptr, Qt::Window);
        window.setMinimumSize(c.reflows ? QSize(300, 200) : QSize(64, 64));
        if (c.reflows) Widgets::reflowsToItsSize(window);
        auto* corner = new QLabel("corner", &window);
        corner->setGeometry(620, 470, 80, 30);
        window.resize(700, 500);
        window.show();
        QApplication::processEvents();
        window.setMinimumSize(200, 64);  // a window may lower its least size after it opened
        window.resize(c.madeBy);
        QApplication::processEvents();
        QScrollArea* scroll = Widgets::windowScroll(window);
        EXPECT_EQ(scroll != nullptr, c.scrolls) << c.reflows << " " << c.madeBy.width() << "x" << c.madeBy.height();
        if (scroll == nullptr || c.reflows) continue;
        EXPECT_GE(scrollReach(*scroll).width(), 700);
        EXPECT_GE(scrollReach(*scroll).height(), 500);
        EXPECT_TRUE(scrolledIntoView(*scroll, *corner));
    }

    // Made larger by hand and shown again, a window still scrolls only below the size it opened at.
    QWidget window(nullptr, Qt::Window);
    window.setMinimumSize(64, 64);
    window.resize(700, 500);
    window.show();
    window.resize(900, 700);
    window.hide();
    window.show();
    window.resize(750, 550);
    QApplication::processEvents();
    EXPECT_EQ(Widgets::windowScroll(window), nullptr);
    EXPECT_EQ(Widgets::laidOutSize(window), QSize(700, 500));
}

// A main window made smaller by hand than the size its panels are laid out for scrolls its
// central widget under the menu bar; made large again, the content follows the window.
TEST_F(WindowScrollingTest, AMainWindowMadeSmallerThanItsLayoutScrollsUnderItsBar) {
    QMainWindow window;
    window.menuBar()->addMenu("File");
    auto* canvas = new QWidget;
    auto* status = new QLabel("the status at the bottom right", canvas);
    window.setCentralWidget(canvas);
    window.setMinimumSize(300, 200);
    window.resize(700, 500);
    window.show();
    QApplication::processEvents();
    Widgets::setLaidOutSize(window, window.size());
    EXPECT_EQ(Widgets::windowScroll(window), nullptr) << "it fits";
    status->setGeometry(canvas->width() - 220, canvas->height() - 20, 210, 18);

    window.resize(400, 300);
    QApplication::processEvents();
    QScrollArea* scroll = Widgets::windowScroll(window);
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(window.centralWidget(), scroll);
    EXPECT_EQ(scroll->widget(), canvas);
    EXPECT_GE(scrollReach(*scroll).height(), 500 - window.menuBar()->height());
    EXPECT_GE(scrollReach(*scroll).width(), 700);
    EXPECT_TRUE(scrolledIntoView(*scroll, *status));

    window.resize(900, 600);
    QApplication::processEvents();
    EXPECT_EQ(canvas->size(), scroll->viewport()->size()) << "room enough: the content is the window's";
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
}

}  // namespace
