// The quit shortcut in a window other than the main one: left unused by the window that has the
// keyboard, it chooses File > Exit (which asks first); a key the window used, another key and any
// modal window standing leave it alone.

#include "app/main_window/quit_key.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>

#include "app_fixture.h"
#include "platform/dialogs/qt_modal_loop.h"

namespace {

using app_test::AppTest;

// A window that uses Ctrl+Q itself.
class KeepsTheQuitKey final : public QWidget {
protected:
    void keyPressEvent(QKeyEvent* event) override { event->accept(); }
};

class QuitKeyTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        app::NewAppInstance(false);
        app::ApplicationAddMenuHandlers();
        app::App().setMenuBar(app::MenuBarAppZRN());
        editState().Pref_StartUp[2] = 0;  // Exit asks first
        dialogs.questionAnswers = {1};    // and is cancelled, the test's application running on
    }

    // The key as the window system hands it to the part in focus, then to the quit key.
    bool press(QWidget& part, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(&part, &event);
        return app::answerQuitKey(event);
    }

    bool exitAsked() const {
        return std::count(dialogs.questions.begin(), dialogs.questions.end(), "Quit the ZR5N Editor?") == 1;
    }
};

TEST_F(QuitKeyTest, TheQuitKeyLeftUnusedInAnyWindowAsksToQuitUnlessAModalWindowStands) {
    const struct {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> window;
        Qt::Key key;
        bool underAModalLoop;
        bool asks;
    } cases[] = {
        {"a window with a text field in focus", [] { return std::make_unique<QWidget>(); }, Qt::Key_Q, false, true},
        {"a window that uses the key", [] { return std::make_unique<KeepsTheQuitKey>(); }, Qt::Key_Q, false, false},
        {"another key", [] { return std::make_unique<QWidget>(); }, Qt::Key_A, false, false},
        {"a modal loop running", [] { return std::make_unique<QWidget>(); }, Qt::Key_Q, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.questions.clear();
        std::unique_ptr<QWidget> window = c.window();
        auto* field = new QLineEdit(window.get());
        window->show();
        bool answered = false;
        const auto pressIt = [&] { answered = press(*field, c.key, Qt::ControlModifier); };
        if (c.underAModalLoop) {
            platform::runModalLoop(*window, pressIt);
        } else {
            pressIt();
        }
        EXPECT_EQ(answered, c.asks);
        EXPECT_EQ(exitAsked(), c.asks);
    }
}

}  // namespace
