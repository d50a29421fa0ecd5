// A window given less room than its layout scrolls over the whole of it, and one that fits keeps
// its parts where they stand, with no scroll area between them and the window.

#include "widgets/windows/window_scrolling.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

#include "platform/notices/notices.h"
#include "widgets/windows/window_placement.h"

namespace {

class WindowScrollingTest : public ::testing::Test {
protected:
    void SetUp() override { Widgets::keepEveryWindowOnScreen(); }
    void TearDown() override {
        delete QCoreApplication::instance()->findChild<QObject*>("everyWindowOnScreen", Qt::FindDirectChildrenOnly);
    }
};

// A window that lays its parts out again at its size: a list over its whole height and an "OK"
// kept at its bottom right follow it, a button at its top right stands where it was put.
class ReflowingWindow final : public QWidget {
public:
    explicit ReflowingWindow(QWidget* parent = nullptr) : QWidget(parent, Qt::Window) {
        Widgets::reflowsToItsSize(*this);
        setMinimumSize(200, 150);
        standing->setGeometry(600, 20, 90, 24);
        resize(700, 500);
    }
    QLabel* list = new QLabel("list", this);
    QLabel* ok = new QLabel("OK", this);
    QLabel* standing = new QLabel("standing", this);

protected:
    void resizeEvent(QResizeEvent* /*event*/) override {
        list->setGeometry(0, 0, 300, height());
        ok->setGeometry(width() - 60, height() - 24, 50, 20);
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
        std::unique_ptr<QWidget> made;
        QLabel* corner = nullptr;
        if (c.reflows) {
            auto reflowing = std::make_unique<ReflowingWindow>();
            reflowing->standing->hide();
            corner = reflowing->ok;
            made = std::move(reflowing);
        } else {
            made = std::make_unique<QWidget>(nullptr, Qt::Window);
            made->setMinimumSize(64, 64);
            corner = new QLabel("corner", made.get());
            corner->setGeometry(620, 470, 80, 30);
            made->resize(700, 500);
        }
        QWidget& window = *made;
        if (c.reflows) window.setMinimumSize(300, 200);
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

// A window that lays its parts out again scrolls once a part that stands where it was put is cut,
// however low its least size: the parts that follow its size ask for no room, so it scrolls no
// further than the standing part, and only while that part is cut.
TEST_F(WindowScrollingTest, AWindowThatLaysItsPartsOutScrollsToThePartsThatStandStill) {
    ReflowingWindow window;
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(Widgets::windowScroll(window), nullptr) << "at the size it was made for";

    window.resize(500, 400);
    QApplication::processEvents();
    QScrollArea* scroll = Widgets::windowScroll(window);
    ASSERT_NE(scroll, nullptr);
    EXPECT_GE(scrollReach(*scroll).width(), 690);
    EXPECT_TRUE(scrolledIntoView(*scroll, *window.standing));
    EXPECT_LE(scroll->widget()->minimumHeight(), 400) << "the list and OK follow the height";
    EXPECT_TRUE(scrolledIntoView(*scroll, *window.ok));

    // Made larger, then smaller again: the content follows down to the standing part's edge.
    window.resize(800, 600);
    QApplication::processEvents();
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
    window.resize(720, 300);
    QApplication::processEvents();
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0) << "nothing stands below the height";
    EXPECT_LE(scroll->widget()->width(), 720);
    window.resize(650, 300);
    QApplication::processEvents();
    EXPECT_GE(scrollReach(*scroll).width(), 690);
    EXPECT_TRUE(scrolledIntoView(*scroll, *window.standing));
}

// A part that lay past the window's edge as the window was made (a panel shown only when the window
// is made wider) is the window's design: the window does not scroll to it.
TEST_F(WindowScrollingTest, APartPastTheEdgeAsTheWindowWasMadeIsLeftThere) {
    ReflowingWindow window;
    auto* wider = new QLabel("shown when wider", &window);
    wider->setGeometry(720, 20, 200, 24);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(Widgets::windowScroll(window), nullptr);
    window.resize(690, 500);
    QApplication::processEvents();
    EXPECT_EQ(Widgets::windowScroll(window), nullptr);
}

// A dialog laid out by a QLayout, larger than the screen, scrolls over its whole layout, its OK at
// the far right within reach.
TEST_F(WindowScrollingTest, ADialogLaidOutByALayoutScrollsBelowItsLeastSizeAtAnyScale) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* wide = new QLabel("wide");
    wide->setMinimumSize(1800, 300);
    auto* button = new QPushButton("OK");
    layout->addWidget(wide);
    layout->addWidget(button, 0, Qt::AlignRight);
    dialog.show();
    QApplication::processEvents();
    ASSERT_TRUE(dialog.screen()->availableGeometry().contains(dialog.geometry()));
    QScrollArea* scroll = Widgets::windowScroll(dialog);
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->widget()->layout(), layout);
    EXPECT_GE(scrollReach(*scroll).width(), 1800);
    EXPECT_GE(wide->width(), 1800) << "the layout keeps its parts at their least size";
    EXPECT_TRUE(scrolledIntoView(*scroll, *button)) << "the far corner";
}

// The notice window made narrower than a small screen at scale two leaves it does not scroll: its
// message column takes the width the window has, and a notice wider than that wraps within its
// row, whole, with nothing of it past the window's right edge.
TEST_F(WindowScrollingTest, TheNoticeWindowMadeNarrowWrapsItsNoticesToItsWidthWithoutScrolling) {
    platform::setNotices(nullptr);
    const QString text = "No web browser could open this address, and every word of this notice is read in the"
                         " window, however narrow the screen leaves it.";
    platform::notices().add(text.toStdString());
    QWidget* window = nullptr;
    for (QWidget* shown : QApplication::topLevelWidgets()) {
        if (shown->objectName() == "noticeWindow") window = shown;
    }
    ASSERT_NE(window, nullptr);
    QApplication::processEvents();
    window->resize(150, 200);  // narrower than the message column's header caption
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(Widgets::windowScroll(*window), nullptr);
    auto* list = window->findChild<QTreeWidget*>();
    ASSERT_NE(list, nullptr);
    const QHeaderView& header = *list->header();
    const int columnEnd = header.sectionPosition(1) + header.sectionSize(1);
    EXPECT_LE(list->viewport()->mapTo(window, QPoint(columnEnd, 0)).x(), window->width())
        << "the message column runs past the window";
    const QRect row = list->visualItemRect(list->topLevelItem(0));
    const QRect needed = list->fontMetrics().boundingRect(QRect(0, 0, header.sectionSize(1) - 8, 100000),
                                                          Qt::TextWordWrap, text);
    EXPECT_GT(list->fontMetrics().horizontalAdvance(text), header.sectionSize(1)) << "the notice wraps here";
    EXPECT_GE(row.height(), needed.height()) << "the row is too low for the notice's lines";
    window->hide();
}

}  // namespace
