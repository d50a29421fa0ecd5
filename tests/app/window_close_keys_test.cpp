// Every window the menus open, the dialogs shown without a modal loop among them, closes with Escape and with the close shortcut:
// the loaders, the transfer dialogs, the spoken interface and the developer windows as the editors.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <set>

#include "app_fixture.h"
#include "loaders/loader_window.h"
#include "ui/range/range_transfer_windows.h"
#include "ui/write/write_program_dialog.h"
#include "widgets/windows/window_keys_everywhere.h"

namespace {

class WindowCloseKeysTest : public app_test::QtWindowsTest<true> {
protected:
    void SetUp() override {
        QtWindowsTest::SetUp();
        Widgets::answerKeysInEveryWindow();
    }
    void TearDown() override {
        delete QCoreApplication::instance()->findChild<QObject*>("keysInEveryWindow", Qt::FindDirectChildrenOnly);
        QtWindowsTest::TearDown();
    }

    // The window that opening shows, which was not shown before.
    static QWidget* opened(const std::function<void()>& open) {
        std::set<QWidget*> before;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) before.insert(w);
        }
        open();
        QApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && before.count(w) == 0 && w->windowType() != Qt::Popup) return w;
        }
        return nullptr;
    }

    // The key as the user presses it: on the part that has the focus, else on the window; then the
    // moments a window takes to close go by.
    void pressIn(QWidget& window, int key, Qt::KeyboardModifiers modifiers) {
        QWidget* focus = QApplication::focusWidget();
        QWidget& target = focus != nullptr && window.isAncestorOf(focus) ? *focus : window;
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(&target, &event);
        clock.advance(kClosingMs);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static constexpr int kClosingMs = 2000;
};

TEST_F(WindowCloseKeysTest, EscapeAndTheCloseShortcutCloseEveryWindowTheMenusOpen) {
    const auto item = [](const char* name) { return [name] { (void)app::App().HandleMenu(name); }; };
    const struct {
        const char* window;
        std::function<void()> open;
    } rows[] = {
        {"Object Loader", [] { ZR5_Loader::instance().show(); }},
        {"Receive", [] { RangeDialogs::M_REC_ShowMe(0, 0); }},
        {"Transmit", [] { RangeDialogs::M_TRN_ShowMe(0, 0); }},
        {"ZR5 for ROZ", item("ZR5forROZ")},
        {"Preferences", item("FilePreferences")},
        {"DebugFX", item("DebugDebugFX")},
        {"NRPN Monitor", item("DebugNRPNMonitor")},
        {"NRPN Sliders", item("DebugNRPNSliders")},
        {"NRPN-O-Rama", item("DebugNRPNORama")},
        {"Sys-Ex-O-Rama", item("DebugSysExORama")},
        {"Sys-Ex-Com-O-Rama", item("DebugSysExComORama")},
        {"Debug Window", item("DebugToolsMaster")},
        {"Debug Master", item("DebugDebugMaster")},
        {"Object IO", item("DebugObjectIO")},
        {"QPN I/O Test", item("DebugQPNIOTest")},
    };
    for (const auto& row : rows) {
        for (const bool escape : {true, false}) {
            QPointer<QWidget> window = opened(row.open);
            ASSERT_NE(window, nullptr) << row.window;
            escape ? pressIn(*window, Qt::Key_Escape, Qt::NoModifier) : pressIn(*window, Qt::Key_W, Qt::ControlModifier);
            EXPECT_TRUE(window.isNull() || !window->isVisible()) << row.window << (escape ? ", Escape" : ", Ctrl+W");
        }
    }
}

// A text field in focus keeps the keys it types and edits with, and the close shortcut still
// closes its window, pressed as the user does: through the platform's shortcut handling first.
TEST_F(WindowCloseKeysTest, TheCloseShortcutClosesAWindowWhoseTextFieldHasTheFocus) {
    const struct {
        const char* field;
        std::function<QWidget*(QWidget&)> make;
    } fields[] = {
        {"a line edit", [](QWidget& w) { return new QLineEdit("name", &w); }},
        {"a text box", [](QWidget& w) { return new QPlainTextEdit("text", &w); }},
        {"a number box", [](QWidget& w) { return new QSpinBox(&w); }},
        {"an editable list",
         [](QWidget& w) {
             auto* box = new QComboBox(&w);
             box->setEditable(true);
             return box;
         }},
        // It searches its entries for what a key types, and the shortcut types a character.
        {"a list box",
         [](QWidget& w) {
             auto* box = new QComboBox(&w);
             box->addItems({"Base 1", "Base 2"});
             return box;
         }},
    };
    for (const auto& f : fields) {
        for (const bool dialog : {false, true}) {
            const std::unique_ptr<QWidget> window =
                dialog ? std::make_unique<QDialog>() : std::make_unique<QWidget>(nullptr, Qt::Window);
            QWidget* field = f.make(*window);
            window->show();
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
            field->setFocus();
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
            EXPECT_FALSE(window->isVisible()) << f.field << (dialog ? " in a dialog" : " in a window");
        }
    }
}

// The windows that open with the focus in a field close with the shortcut pressed at once.
TEST_F(WindowCloseKeysTest, WindowsOpeningWithTheFocusInAFieldCloseWithTheShortcut) {
    WritePRG::Dialog writeProgram;
    const struct {
        const char* window;
        std::function<void()> open;
    } rows[] = {
        {"Write Program", [&writeProgram] { writeProgram.Open(1, 0, "Concert Piano", 0); }},
        {"NRPN-O-Rama", [] { (void)app::App().HandleMenu("DebugNRPNORama"); }},
    };
    for (const auto& row : rows) {
        QPointer<QWidget> window = opened(row.open);
        ASSERT_NE(window, nullptr) << row.window;
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QWidget* field = QApplication::focusWidget();
        ASSERT_TRUE(field != nullptr && window->isAncestorOf(field)) << row.window;
        QTest::keyClick(field, Qt::Key_W, Qt::ControlModifier);
        clock.advance(kClosingMs);
        EXPECT_TRUE(window.isNull() || !window->isVisible()) << row.window << ", focus in " << field->metaObject()->className();
    }
}

}  // namespace
