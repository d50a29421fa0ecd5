/*
 * Drives the small status window through ShowStatus on a hand-moved clock: how long it stays, what
 * a new message does to it, where its keys go and what it paints. The fixture installs the clock
 * and a key recorder before each test, and the tests reach the window through openStatWin, which
 * gives null once it has closed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>

#include <string>
#include <vector>

#include "editing/core/views/window_keys.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "platform/events/timer.h"
#include "ui/transaction/status_window.h"

namespace {

using StatusWindow::openStatWin;
using StatusWindow::ShowStatus;
using StatusWindow::StatWin;

struct RecordingPiano : Key_Piano_Module::KeyPiano {
    void PlayNoteON(const std::string& key) override { played.push_back(key); }
    void PlayNoteOFF(const std::string&) override {}
    std::vector<std::string> played;
};

class StatusWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setTimerFactory(&clock);
        Key_Piano_Module::installKeyPiano(&piano);
    }
    // Both hooks were given addresses of fixture members, so they are taken back before those
    // members are destroyed.
    void TearDown() override {
        Key_Piano_Module::installKeyPiano(nullptr);
        platform::setTimerFactory(nullptr);
    }
    // Carries out the deletions Qt has queued, as no event loop runs here to do it.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // With no window open this is a null string, so a text comparison fails instead of
    // dereferencing null.
    static QString shown() { return openStatWin() ? openStatWin()->Stat->text() : QString(); }

    platform::ManualClock clock;
    RecordingPiano piano;
};

TEST_F(StatusWindowTest, MessagesWithinTheSecondKeepOneWindowThatClosesASecondAfterTheLast) {
    ShowStatus("Note Velocity: 90");
    StatWin* window = openStatWin();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->size(), QSize(275, 20));
    EXPECT_EQ(window->Stat->geometry(), QRect(15, 1, 240, 20));

    // The second of these comes 1000 ms after the first message: had the close time not restarted
    // at 500 ms, the window would be gone by then.
    for (const char* text : {"Note Velocity: 100", "Note Velocity: 110"}) {
        clock.advance(500);
        ShowStatus(text);
        EXPECT_EQ(openStatWin(), window);
        EXPECT_EQ(shown(), text);
    }
    // Counted from the last message, at 1000 ms: still open at 1999, closed at 2000.
    clock.advance(999);
    EXPECT_TRUE(window->isVisible());
    clock.advance(1);
    EXPECT_EQ(openStatWin(), nullptr);
}

// Qt deletes a closed window only on a later turn of the event loop; a message before that must
// not show the dying window.
TEST_F(StatusWindowTest, AMessageAfterClosingShowsAFreshWindowWithTheNewText) {
    ShowStatus("Octave 3");
    clock.advance(1000);
    ShowStatus("Octave 4");
    flushDeletes();
    ASSERT_NE(openStatWin(), nullptr);
    EXPECT_TRUE(openStatWin()->isVisible());
    EXPECT_EQ(shown(), "Octave 4");
    clock.advance(999);
    EXPECT_TRUE(openStatWin()->isVisible());
}

TEST_F(StatusWindowTest, KeysGoToTheSharedHandlerAndActivationForcesAFullAddress) {
    ShowStatus("Sustain ON");
    StatWin& window = *openStatWin();
    // A nonzero value set after the window is shown, so the zero below can only come from the
    // activation.
    transport().NRPN_1 = 9;
    window.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window.isActiveWindow());
    EXPECT_EQ(transport().NRPN_1, 0);
    EXPECT_TRUE(window.hasFocus());

    QKeyEvent note(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, "z");
    QApplication::sendEvent(&window, &note);
    EXPECT_EQ(piano.played, std::vector<std::string>{"z"});
    EXPECT_TRUE(window.isVisible());

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
    QApplication::sendEvent(&window, &escape);
    EXPECT_EQ(openStatWin(), nullptr);
}

TEST_F(StatusWindowTest, PaintsTheDarkBoxWithTheCyanLine) {
    ShowStatus("Note Velocity: 127");
    const QImage image = openStatWin()->grab().toImage();
    image.save("/tmp/status_window.png");
    // Left of the label, which starts at x 15, so no text can cover this pixel.
    EXPECT_EQ(image.pixelColor(2, 2), QColor(0x19, 0x1A, 0x1C));
    bool cyan = false;
    for (int x = 0; x < image.width() && !cyan; ++x)
        for (int y = 0; y < image.height() && !cyan; ++y) cyan = image.pixelColor(x, y) == QColor(0, 255, 255);
    EXPECT_TRUE(cyan);
}

}  // namespace
