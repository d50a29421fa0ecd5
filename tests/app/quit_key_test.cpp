// The quit shortcut in every window: pressed as the user presses it (the window's shortcuts first,
// then the part in focus), it chooses File > Exit once (which asks first), in the main window, in a
// window that takes the main bar's shortcuts, in each window with a menu bar of its own and in one
// whose parts take every key; a modal window standing, another key and a key held down leave it
// alone.

#include "app/main_window/quit_key.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>

#include "app_fixture.h"
#include "loaders/arrangement_loader_window.h"
#include "loaders/loader_window.h"
#include "platform/dialogs/qt_modal_loop.h"
#include "widgets/windows/window_keys_everywhere.h"

namespace {

// A window that takes every key it is given, as the windows that play the computer-keyboard piano do.
class TakesEveryKey final : public QWidget {
protected:
    void keyPressEvent(QKeyEvent* event) override { event->accept(); }
};

class QuitKeyTest : public app_test::QtWindowsTest<false> {
protected:
    void SetUp() override {
        QtWindowsTest::SetUp();
        Widgets::answerKeysInEveryWindow();
        app::answerQuitKeyInEveryWindow();
        editState().Pref_StartUp[2] = 0;  // Exit asks first
    }
    void TearDown() override {
        for (const char* watch : {"quitKeyInEveryWindow", "keysInEveryWindow"}) {
            delete QCoreApplication::instance()->findChild<QObject*>(watch, Qt::FindDirectChildrenOnly);
        }
        QtWindowsTest::TearDown();
    }

    // The window in front once the events of its showing are through.
    static QWidget* inFront() {
        for (int i = 0; i < 10; ++i) QApplication::processEvents();
        return QApplication::activeWindow();
    }

    static QWidget* activated(QWidget& window) {
        window.show();
        window.activateWindow();
        for (int i = 0; i < 10 && QApplication::activeWindow() != &window; ++i) QApplication::processEvents();
        return QApplication::activeWindow();
    }

    // The key as the window system hands it on: to the shortcuts of the active window, then to the
    // part in focus, else to the window.
    static void press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier,
                      bool held = false) {
        QWidget* focus = QApplication::focusWidget();
        QWidget* target = focus != nullptr && focus->window() == &window ? focus : &window;
        if (!held) return QTest::keyClick(target, key, modifiers);
        QKeyEvent repeat(QEvent::KeyPress, key, modifiers, QString(), true);
        QApplication::sendEvent(target, &repeat);
    }

    // Exit asked once, and cancelled: the test's application runs on.
    int quitAsked() {
        const auto asked = std::count(dialogs.questions.begin(), dialogs.questions.end(), "Quit the ZR5N Editor?");
        dialogs.questions.clear();
        dialogs.questionAnswers = {1};
        return static_cast<int>(asked);
    }
};

TEST_F(QuitKeyTest, TheQuitKeyAsksToQuitOnceFromEveryKindOfWindow) {
    qtWindows.Show("VMAIN");
    const auto shown = [this](const char* name) {
        return [this, name]() -> QWidget* {
            qtWindows.Show(name);
            return inFront();
        };
    };
    const struct {
        const char* window;
        std::function<QWidget*()> open;
    } rows[] = {
        {"the main window", shown("VMAIN")},
        {"a window taking the main bar's shortcuts", shown("MasterTab")},
        {"Preferences", shown("PrefWin")},
        {"the Program Loader (a bar of its own)",
         [] {
             ProgramLoader::instance().ShowMeX(0, 1);
             return &static_cast<QWidget&>(ProgramLoader::instance());
         }},
        {"the Object Loader (a bar of its own)", [] { return &static_cast<QWidget&>(ZR5_Loader::instance()); }},
        {"the Programs Manager (a bar of its own, parts that play the piano)", shown("Prg_LIB")},
        {"the Template Design Kit (a bar of its own, parts that play the piano)", shown("TKit")},
        {"a window taking every key, a text field in focus",
         [] {
             auto* window = new TakesEveryKey;
             window->setAttribute(Qt::WA_DeleteOnClose);
             (new QLineEdit(window))->setFocus();
             return window;
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.window);
        QPointer<QWidget> window = row.open();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(activated(*window), window.data());
        (void)quitAsked();
        press(*window, Qt::Key_Q);
        EXPECT_EQ(quitAsked(), 1);
        if (window.isNull()) continue;
        // Each part of the window that takes the focus leaves the key to the quit.
        for (QWidget* part : window->findChildren<QWidget*>()) {
            if (part->focusPolicy() == Qt::NoFocus || !part->isVisibleTo(window)) continue;
            part->setFocus();
            if (QApplication::focusWidget() != part) continue;
            SCOPED_TRACE(part->metaObject()->className());
            press(*window, Qt::Key_Q);
            EXPECT_EQ(quitAsked(), 1);
        }
        if (!window.isNull() && qobject_cast<app::MainWindow*>(window.data()) == nullptr) window->close();
    }
}

TEST_F(QuitKeyTest, AModalWindowAnotherKeyOrAKeyHeldDownLeaveTheQuitAlone) {
    qtWindows.Show("Prg_LIB");
    QWidget* window = inFront();
    ASSERT_NE(window, nullptr);
    (void)quitAsked();

    press(*window, Qt::Key_A);
    EXPECT_EQ(quitAsked(), 0) << "another key";
    press(*window, Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(quitAsked(), 0) << "another modifier";
    press(*window, Qt::Key_Q, Qt::ControlModifier, true);
    EXPECT_EQ(quitAsked(), 0) << "the key held down";

    platform::runModalLoop(*window, [&] { press(*window, Qt::Key_Q); });
    EXPECT_EQ(quitAsked(), 0) << "a modal loop running";

    QWidget dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    press(*window, Qt::Key_Q);
    press(dialog, Qt::Key_Q);
    EXPECT_EQ(quitAsked(), 0) << "a modal dialog standing";
    dialog.hide();

    QMenu popup;
    popup.addAction("Entry");
    popup.popup(QPoint(10, 10));
    press(popup, Qt::Key_Q);
    EXPECT_EQ(quitAsked(), 0) << "a pop-up menu standing";
    popup.hide();

    press(*window, Qt::Key_Q);
    EXPECT_EQ(quitAsked(), 1) << "nothing standing any more";
}

}  // namespace
