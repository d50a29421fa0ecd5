// Every window of the program opens inside the screen's available area, wherever it was asked to
// show, while menus and other pop-ups place themselves.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include "widgets/windows/window_placement.h"

namespace {

class WindowPlacementTest : public ::testing::Test {
protected:
    void SetUp() override { Widgets::keepEveryWindowOnScreen(); }
    void TearDown() override {
        delete QCoreApplication::instance()->findChild<QObject*>("everyWindowOnScreen", Qt::FindDirectChildrenOnly);
    }
};

TEST_F(WindowPlacementTest, AWindowAskedToShowPastAnEdgeOpensInsideTheScreen) {
    struct Case {
        QPoint place;
        QSize size;
    };
    const Case cases[] = {
        {{1400, 900}, {700, 500}},  // past the right and bottom edges
        {{-300, -200}, {400, 300}},  // past the left and top
        {{100, 100}, {2200, 1400}},  // larger than the screen
    };
    for (const Case& c : cases) {
        QDialog dialog;
        dialog.resize(c.size);
        dialog.move(c.place);
        dialog.show();
        ASSERT_NE(dialog.screen(), nullptr);
        const QRect area = dialog.screen()->availableGeometry();
        EXPECT_TRUE(area.contains(dialog.geometry())) << c.place.x() << "," << c.place.y();
    }
}

// The rule on an 800 x 600 area with the frame a window manager draws (a 20-pixel title bar, a
// 5-pixel bottom edge) and with no frame: the whole frame stays inside.
TEST(WindowPlacementRule, AWindowStandsWhereAskedWhereItsWholeFrameFitsElseJustInsideTheArea) {
    const QRect area(0, 0, 800, 600);
    const QMargins frame(1, 20, 1, 5);
    const struct {
        const char* name;
        QMargins frame;
        QPoint corner;
        QSize size;
        QPoint placed;
    } cases[] = {
        {"fits where asked", frame, {100, 80}, {400, 300}, {100, 80}},
        {"fits to the pixel", frame, {399, 295}, {400, 300}, {399, 295}},
        {"its bottom edge a pixel past", frame, {399, 296}, {400, 300}, {399, 295}},
        {"past the right and bottom", frame, {700, 500}, {400, 300}, {399, 295}},
        {"its title bar past the top", frame, {-50, 5}, {400, 300}, {1, 20}},
        {"as high as the area less the frame", frame, {0, 0}, {798, 575}, {1, 20}},
        {"larger than the area", frame, {300, 300}, {1000, 700}, {1, 20}},
        {"no frame, past the right and bottom", {}, {700, 590}, {292, 20}, {508, 580}},
        {"no frame, fits at the corner", {}, {508, 580}, {292, 20}, {508, 580}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QPoint placed = Widgets::placedInside(area, c.frame, c.corner, c.size);
        EXPECT_EQ(placed, c.placed);
        if (c.size.width() <= 798 && c.size.height() <= 575) {
            EXPECT_TRUE(area.contains(QRect(placed, c.size).marginsAdded(c.frame)));
        }
    }
}

// A window the program makes larger after it showed (its rows filled in, its panel opened) stays
// inside the screen, its title bar and bottom edge with it; the size it asked for is scrolled.
TEST_F(WindowPlacementTest, AWindowMadeLargerAfterItShowedStaysInsideTheScreenAtAnyScale) {
    QDialog dialog;
    dialog.resize(300, 200);
    dialog.show();
    ASSERT_NE(dialog.screen(), nullptr);
    const QRect area = dialog.screen()->availableGeometry();
    dialog.move(area.left() + 40, area.bottom() - 260);
    const struct {
        const char* name;
        QSize size;
    } cases[] = {
        {"taller, past the bottom", {300, 320}},
        {"wider, past the right", {area.width() - 20, 240}},
        {"larger than the screen", {area.width() + 200, area.height() + 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialog.resize(c.size);
        QCoreApplication::processEvents();
        EXPECT_TRUE(area.contains(dialog.frameGeometry()))
            << dialog.frameGeometry().x() << "," << dialog.frameGeometry().y() << " " << dialog.width() << "x"
            << dialog.height();
        EXPECT_GT(dialog.geometry().top(), area.top()) << "room for the title bar";
    }
}

TEST_F(WindowPlacementTest, APopUpIsLeftWhereItWasAsked) {
    QWidget popup(nullptr, Qt::Popup);
    popup.resize(300, 200);
    popup.move(1500, 950);
    popup.show();
    ASSERT_NE(popup.screen(), nullptr);
    EXPECT_FALSE(popup.screen()->availableGeometry().contains(popup.geometry())) << "still past the edge";
}

}  // namespace
