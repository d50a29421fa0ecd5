#pragma once
// Given the room a 800 x 600 screen at twice the size leaves it (narrower and lower than it is), the
// window scrolls, and its main buttons stay in view below the scrolled part: whole inside the
// window, outside the scroll area and not under it.

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "widgets/windows/window_scrolling.h"

namespace test_support {

inline void expectButtonsInViewWhenNarrowed(QWidget& window, std::initializer_list<QPushButton*> buttons) {
    Widgets::rememberLaidOutSize(window);  // as every window of the program does as it shows
    window.setMinimumSize(0, 0);
    window.resize(std::min(window.width(), 396), std::min(window.height(), 270));
    Widgets::scrollWhenCut(window);  // as the program's windows do whenever they change size
    QApplication::processEvents();
    const QScrollArea* scroll = Widgets::windowScroll(window);
    ASSERT_NE(scroll, nullptr) << "narrower than its parts, the window scrolls";
    for (QPushButton* button : buttons) {
        SCOPED_TRACE(button->text().toStdString());
        EXPECT_FALSE(scroll->isAncestorOf(button)) << "outside the scrolled part";
        EXPECT_TRUE(window.rect().contains(button->geometry()));
        EXPECT_FALSE(scroll->geometry().intersects(button->geometry()));
    }
}

}  // namespace test_support
