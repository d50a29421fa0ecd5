// Modal loops with their windows held: a window closed under nested loops goes only after the
// outer one, a window whose code opened the loop goes after it whether or not it was the active
// window, a window shown again meanwhile lives on, and a made dialog goes with its scope.

#include "platform/dialogs/qt_modal_loop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace platform {
namespace {

// A window that deletes itself on close, active as an editor window is when it opens a dialog.
QWidget* activeWindow() {
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->activateWindow();
    for (int turn = 0; turn < 200 && QApplication::activeWindow() != window; ++turn) QApplication::processEvents();
    return window;
}

// Runs `inside` from the dialog's modal loop, then ends the loop.
void runDialog(QWidget* parent, const std::function<void()>& inside) {
    ModalDialog<QDialog> dialog(parent);
    QTimer::singleShot(0, dialog.get(), [&] {
        inside();
        if (dialog) dialog->done(QDialog::Rejected);
    });
    dialog.exec();
}

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

TEST(ModalLoopTest, AWindowClosedUnderNestedLoopsGoesAfterTheOuterOne) {
    QPointer<QWidget> window = activeWindow();
    QPointer<QDialog> outer;
    bool innerRan = false;
    runDialog(window, [&] {
        outer = qobject_cast<QDialog*>(innermostModalLoop());
        runDialog(nullptr, [&] {
            innerRan = true;
            window->close();
            flushDeletes();
        });
        QApplication::processEvents();
        EXPECT_TRUE(window) << "the outer loop still holds the window";
        EXPECT_TRUE(outer) << "its dialog, a child of the window, lives on";
    });
    EXPECT_TRUE(innerRan);
    EXPECT_TRUE(outer.isNull()) << "the made dialog went with its scope";
    EXPECT_TRUE(window);
    QApplication::processEvents();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(innermostModalLoop(), nullptr);
}

// The code under a loop may belong to a window that is not the active one: a window just shown,
// whose activation the window system has not brought yet, or one whose timer opened the loop. The
// window is closed from inside the loop; it must outlive the loop, since its code goes on after it.
TEST(ModalLoopTest, AWindowThatIsNotActiveOutlivesTheLoopItsCodeOpened) {
    QPointer<QWidget> active = activeWindow();
    QPointer<QWidget> opener = new QWidget;  // shown, not active
    opener->setAttribute(Qt::WA_DeleteOnClose);
    opener->show();
    ASSERT_NE(QApplication::activeWindow(), opener.data());
    bool aliveAfterTheLoop = false;
    QTimer::singleShot(0, opener.data(), [&] {
        runDialog(nullptr, [&] {
            opener->close();
            flushDeletes();
            QApplication::processEvents();
        });
        aliveAfterTheLoop = !opener.isNull();
    });
    while (!aliveAfterTheLoop && opener) QApplication::processEvents();
    EXPECT_TRUE(aliveAfterTheLoop) << "the window went while its own code ran under the loop";
    QApplication::processEvents();
    EXPECT_TRUE(opener.isNull()) << "the window goes once the loop has ended";
    active->close();
    QApplication::processEvents();
}

TEST(ModalLoopTest, AWindowShownAgainUnderTheLoopLivesOnAndGoesAtItsNextClose) {
    QPointer<QWidget> window = activeWindow();
    runDialog(window, [&] {
        window->close();
        flushDeletes();
        window->show();
    });
    QApplication::processEvents();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    window->close();
    QApplication::processEvents();
    EXPECT_TRUE(window.isNull());
}

}  // namespace
}  // namespace platform
