// A window opened from another, one opening after the other as a user would make them: from a
// window that is not modal it keeps no parent and its flags as made; from a modal window, or from a
// window above one, it takes that window as parent and becomes a window of the dialog kind with its
// other flags kept; opened from a plain window again it has its own flags back; opened from itself
// or from a window above it, it stays as it is. And it goes with the modal window at the latest.

#include "widgets/windows/window_above_opener.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>

#include <memory>

namespace {

TEST(WindowAboveOpenerTest, AWindowTakesAModalOpenerAsParentAndGoesBackToItsOwnFlagsAfter) {
    QWidget plain;
    auto modal = std::make_unique<QWidget>(nullptr, Qt::Window);
    modal->setWindowModality(Qt::ApplicationModal);
    auto* aboveModal = new QWidget(modal.get(), Qt::Dialog);  // a window the modal one opened
    QPointer<QWidget> opened =
        new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const Qt::WindowFlags own = opened->windowFlags();  // as Qt completed them
    const Qt::WindowFlags above = (own & ~Qt::WindowType_Mask) | Qt::Dialog;
    QWidget* part = new QWidget(modal.get());  // a part of the modal window: its window opens

    const struct {
        const char* name;
        QWidget* opener;
        QWidget* parent;
        Qt::WindowFlags flags;
    } openings[] = {
        {"from a plain window", &plain, nullptr, own},
        {"from none", nullptr, nullptr, own},
        {"from a part of a modal window", part, modal.get(), above},
        {"from itself", opened.data(), modal.get(), above},
        {"from the plain window again", &plain, nullptr, own},
        {"from a window above the modal one", aboveModal, aboveModal, above},
    };
    for (const auto& opening : openings) {
        SCOPED_TRACE(opening.name);
        Widgets::openAbove(*opened, opening.opener);
        EXPECT_EQ(opened->parentWidget(), opening.parent);
        EXPECT_EQ(opened->windowFlags(), opening.flags);
        EXPECT_TRUE(opened->isWindow());
    }
    Widgets::openAbove(*aboveModal, opened.data());
    EXPECT_EQ(aboveModal->parentWidget(), modal.get()) << "a window opened from a window above it stays where it is";

    modal.reset();
    EXPECT_TRUE(opened.isNull()) << "the window goes with the modal window";
}

}  // namespace
