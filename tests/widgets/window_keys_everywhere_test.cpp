// The keys every window answers: the close keys close a window that leaves them unused, Return presses the default button, and Tab shows where the focus went.

#include "widgets/windows/window_keys_everywhere.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPushButton>

#include <functional>
#include <memory>

namespace {

// Keys are pressed on a child part that leaves them unused, so Qt offers them to its parents up to
// the window, and the application-wide answer deals with what is left. That answer is shared
// state: SetUp installs it and TearDown removes it, so each test runs with its own. What a test
// reads back is whether the event was accepted, whether the window is still visible, how often a
// button or handler ran, or where the focus ring lies. The small window classes stand for windows
// that handle some of these keys themselves.
class WindowKeysEverywhereTest : public ::testing::Test {
protected:
    void SetUp() override { Widgets::answerKeysInEveryWindow(); }
    void TearDown() override {
        // The answering object is a direct child of the application and is found by its name;
        // deleting null does nothing if there is none.
        delete QCoreApplication::instance()->findChild<QObject*>("keysInEveryWindow", Qt::FindDirectChildrenOnly);
    }
};

// A key pressed on a part of the window, which the part leaves unused.
bool pressOnPart(QWidget& part, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // sendEvent delivers at once and, while the key stays ignored, goes on to the parent widgets,
    // so the accepted flag tells whether any of them took it.
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&part, &event);
    return event.isAccepted();
}

// A window that uses Escape itself (to leave a mode, say).
class EscapeUser final : public QWidget {
public:
    EscapeUser() : QWidget(nullptr, Qt::Window) {}
    int escapes = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Other keys stay ignored, so the close shortcut still closes this window although Escape
        // does not.
        if (event->key() != Qt::Key_Escape) return event->ignore();
        ++escapes;
        event->accept();
    }
};

// A window that closes itself on the close shortcut, and whose closing the user refuses.
class RefusingCloser final : public QWidget {
public:
    RefusingCloser() : QWidget(nullptr, Qt::Window) {}
    int asked = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // The window tries to close and still leaves the event ignored, so to the application-wide
        // answer the key looks unused.
        if (event->matches(QKeySequence::Close)) close();
        event->ignore();
    }
    void closeEvent(QCloseEvent* event) override {
        ++asked;
        // Ignoring the close event makes close() fail and keeps the window visible; asked counts
        // the attempts.
        event->ignore();
    }
};

TEST_F(WindowKeysEverywhereTest, AWindowThatRefusedToCloseIsAskedOnce) {
    RefusingCloser window;
    auto* part = new QCheckBox("part", &window);
    window.show();
    pressOnPart(*part, Qt::Key_W, Qt::ControlModifier);
    // A second attempt by the application-wide answer, after the window's own, would make this 2.
    EXPECT_EQ(window.asked, 1);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(WindowKeysEverywhereTest, TheCloseKeysCloseEveryWindowThatLeavesThemUnused) {
    struct WindowCase {
        const char* window;
        std::function<std::unique_ptr<QWidget>()> make;
        bool escapeCloses;
        bool closeShortcutCloses;
    };
    const WindowCase cases[] = {
        {"a plain window", [] { return std::make_unique<QWidget>(nullptr, Qt::Window); }, true, true},
        {"a dialog shown without a modal loop", [] { return std::make_unique<QDialog>(); }, true, true},
        {"a window with a menu bar", [] { return std::make_unique<QMainWindow>(); }, true, true},
        {"a window using Escape", [] { return std::make_unique<EscapeUser>(); }, false, true},
        // Both cancel it.
        {"a modal dialog",
         [] {
             auto dialog = std::make_unique<QDialog>();
             dialog->setModal(true);
             return dialog;
         },
         true, true},
        {"a window keeping its close keys",
         [] {
             auto window = std::make_unique<QWidget>(nullptr, Qt::Window);
             Widgets::keepCloseKeys(*window);
             return window;
         },
         false, false},
    };
    for (const WindowCase& c : cases) {
        for (const bool escape : {true, false}) {
            // Each key gets a fresh window, since the press before may have closed the last one:
            // six cases and two keys make twelve windows.
            const std::unique_ptr<QWidget> window = c.make();
            auto* part = new QCheckBox("part", window.get());
            window->show();
            escape ? pressOnPart(*part, Qt::Key_Escape) : pressOnPart(*part, Qt::Key_W, Qt::ControlModifier);
            const bool closes = escape ? c.escapeCloses : c.closeShortcutCloses;
            EXPECT_EQ(window->isVisible(), !closes) << c.window << (escape ? ", Escape" : ", Ctrl+W");
            if (auto* user = dynamic_cast<EscapeUser*>(window.get()); user != nullptr && escape) {
                // One delivery exactly: the window took Escape itself and it was not sent to it
                // again.
                EXPECT_EQ(user->escapes, 1);
            }
        }
    }
}

TEST_F(WindowKeysEverywhereTest, ReturnPressesTheDefaultButtonOfAWindowAndOfADialog) {
    for (const bool dialog : {false, true}) {
        const std::unique_ptr<QWidget> window =
            dialog ? std::make_unique<QDialog>() : std::make_unique<QWidget>(nullptr, Qt::Window);
        auto* other = new QPushButton("Other", window.get());
        // In a dialog push buttons are auto-default at first, and one of those could become the
        // default when the dialog is shown. Switching it off leaves OK as the only candidate.
        other->setAutoDefault(false);
        auto* ok = new QPushButton("OK", window.get());
        ok->setAutoDefault(false);
        ok->setDefault(true);
        auto* part = new QCheckBox("part", window.get());
        int okPressed = 0;
        int otherPressed = 0;
        QObject::connect(ok, &QPushButton::clicked, [&okPressed] { ++okPressed; });
        QObject::connect(other, &QPushButton::clicked, [&otherPressed] { ++otherPressed; });
        window->show();
        // QDialog presses its default button itself, while a plain QWidget has no such handling,
        // so the plain window depends on the application-wide answer. Return and Enter each click
        // once, which gives the 2 below.
        EXPECT_TRUE(pressOnPart(*part, Qt::Key_Return)) << dialog;
        EXPECT_TRUE(pressOnPart(*part, Qt::Key_Enter)) << dialog;
        EXPECT_EQ(okPressed, 2) << dialog;
        EXPECT_EQ(otherPressed, 0) << dialog;
    }
}

TEST_F(WindowKeysEverywhereTest, TheFocusShowsWhereTabMovesItAndNotWhereAClickPutIt) {
    QWidget window(nullptr, Qt::Window);
    window.resize(300, 200);
    auto* first = new QWidget(&window);
    auto* second = new QWidget(&window);
    for (QWidget* part : {first, second}) part->setFocusPolicy(Qt::StrongFocus);
    first->setGeometry(20, 20, 60, 30);
    second->setGeometry(120, 80, 60, 30);
    window.show();
    window.activateWindow();
    // A widget has focus only in the active window, and activation arrives through the event loop.
    // Without it the hasFocus checks below would say nothing about the ring, hence the ASSERT.
    QApplication::processEvents();
    ASSERT_TRUE(window.isActiveWindow());

    first->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(Widgets::focusRing(), nullptr) << "a click shows no ring";
    pressOnPart(*first, Qt::Key_Tab);
    ASSERT_TRUE(second->hasFocus());
    const QWidget* ring = Widgets::focusRing();
    ASSERT_NE(ring, nullptr);
    // The ring has the window as parent, like the part, so both geometries share coordinates; it
    // must enclose the part and be larger than it.
    EXPECT_TRUE(ring->geometry().contains(second->geometry()));
    EXPECT_FALSE(second->geometry().contains(ring->geometry()));
    EXPECT_EQ(ring->parentWidget(), &window);

    second->move(150, 100);
    EXPECT_TRUE(Widgets::focusRing()->geometry().contains(second->geometry())) << "the ring follows its part";
    second->setGeometry(150, 0, 60, 200);
    // The ring reaches 2 pixels beyond the part: 150 - 2 = 148 and 60 + 4 = 64. Vertically that
    // would be -2 to 202, which is cut to the window's 0 to 200.
    EXPECT_EQ(Widgets::focusRing()->geometry(), QRect(148, 0, 64, 200)) << "inside the window where it has no room";
    first->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(Widgets::focusRing(), nullptr);

    // A part that frames its own control in focus (a drawn panel) gets no ring of its own, and Tab
    // to it takes the ring from the part before.
    Widgets::drawsItsOwnFocus(*second);
    // With two parts in the focus chain, Backtab from the first wraps round to the second. No ring
    // was showing before this, so it only proves that none appears.
    pressOnPart(*first, Qt::Key_Backtab);
    ASSERT_TRUE(second->hasFocus());
    EXPECT_EQ(Widgets::focusRing(), nullptr);
    // Tab wraps back to the first part and brings its ring up, so that the next Tab can show the
    // ring being taken away.
    pressOnPart(*second, Qt::Key_Tab);
    ASSERT_TRUE(first->hasFocus());
    ASSERT_NE(Widgets::focusRing(), nullptr);
    pressOnPart(*first, Qt::Key_Tab);
    EXPECT_EQ(Widgets::focusRing(), nullptr);
}

}  // namespace
