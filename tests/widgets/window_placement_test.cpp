// Every window of the program opens inside the screen's available area, wherever it was asked to
// show, while menus and other pop-ups place themselves.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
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

TEST_F(WindowPlacementTest, APopUpIsLeftWhereItWasAsked) {
    QWidget popup(nullptr, Qt::Popup);
    popup.resize(300, 200);
    popup.move(1500, 950);
    popup.show();
    ASSERT_NE(popup.screen(), nullptr);
    EXPECT_FALSE(popup.screen()->availableGeometry().contains(popup.geometry())) << "still past the edge";
}

}  // namespace
