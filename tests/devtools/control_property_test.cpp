// The control property window: made only through its accessor, with the one two-column list the
// Part lays out.

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTreeWidget>

#include "devtools/control_property_window.h"

namespace {

// Follows the window through one life: none exists at first, STSprop makes a hidden one and hands
// out the same one again, its fixed layout is read, and closing it leaves none behind.
TEST(ControlPropertyWindow, OneEmptyTwoColumnListFillsTheWindow) {
    // Has to come before the first STSprop call, which makes the window.
    EXPECT_EQ(Devtools::ControlPropertyWindow::existing(), nullptr);
    Devtools::ControlPropertyWindow& window = Devtools::STSprop();
    EXPECT_EQ(&Devtools::STSprop(), &window) << "one instance";
    EXPECT_FALSE(window.isVisible()) << "made, not shown";
    EXPECT_EQ(window.windowTitle(), "Control Property");
    EXPECT_EQ(window.size(), QSize(271, 394));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "not resizable";
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    QTreeWidget* list = window.LB();
    EXPECT_EQ(list->geometry(), QRect(0, 0, 271, 394));
    EXPECT_EQ(list->columnCount(), 2);
    EXPECT_EQ(list->columnWidth(0), 200);
    EXPECT_TRUE(list->isHeaderHidden());
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(list->header()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_NE(list->frameShape(), QFrame::NoFrame);

    window.close();
    // The test runs no event loop, so the deferred deletion that closing asks for is carried out
    // by hand; until then the window object would still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Devtools::ControlPropertyWindow::existing(), nullptr) << "closing discards it";
}

}  // namespace
