// The run's computer-keyboard piano: the window keys play it, its texts show in the status window,
// and a key let go anywhere in the application, or the application losing the keyboard, leaves no
// note sounding.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/composition/computer_key_piano.h"
#include "app_fixture.h"
#include "editing/core/views/window_keys.h"
#include "midi/ports/midi_osx_output.h"
#include "midi/ports/midi_send.h"
#include "ui/transaction/status_window.h"

namespace computer_key_piano_test {
namespace {

struct ClosingNothing final : Win_Manage_Module::KeyWindow {
    void Close() override {}
};

class ComputerKeyPianoTest : public app_test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        MIDI_OSX_Module::setSendTap([this](const platform::ByteBuffer& message, bool) {
            std::string bytes;
            for (std::size_t i = 0; i < message.size(); ++i) bytes += (i ? " " : "") + std::to_string(message.u8(i));
            sent.push_back(bytes);
        });
        MIDI_Module::Set_OnOffLine(true);
        piano.attach();
    }
    void TearDown() override {
        piano.detach();
        if (StatusWindow::StatWin* open = StatusWindow::openStatWin()) open->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MIDI_OSX_Module::setSendTap({});
        AppTest::TearDown();
    }
    // A key typed into a window that hands it to the shared window key handler.
    void typeInto(const std::string& key) {
        ClosingNothing window;
        EXPECT_TRUE(Win_Manage_Module::Win_Key_Down(window, 0, 0, key));
    }
    // A release that reaches a widget which does nothing with it.
    static void release(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                        bool autoRepeat = false) {
        QWidget somewhere;
        QKeyEvent event(QEvent::KeyRelease, key, modifiers, text, autoRepeat);
        QCoreApplication::sendEvent(&somewhere, &event);
    }

    std::vector<std::string> sent;
    ComputerKeyPiano piano;
};

TEST_F(ComputerKeyPianoTest, KeysOfAnyWindowPlayAndAReleaseAnywhereEndsTheNote) {
    editState().MIDI_CH = 2;
    editState().MIDIVolume = 90;
    typeInto("z");
    typeInto("m");
    release(Qt::Key_Z, "z", Qt::NoModifier, true);  // auto-repeat: the key is still down
    EXPECT_EQ(sent, (std::vector<std::string>{"146 60 90", "146 71 90"}));
    release(Qt::Key_Z, "Z", Qt::ShiftModifier);  // let go with Shift down
    typeInto("q");
    EXPECT_EQ(sent, (std::vector<std::string>{"146 60 90", "146 71 90", "130 60 90"}));
}

TEST_F(ComputerKeyPianoTest, LosingTheKeyboardEndsEverySoundingKey) {
    typeInto("z");
    typeInto("'");
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &deactivate);
    release(Qt::Key_Z, "z");  // the release comes later, or never
    EXPECT_EQ(sent, (std::vector<std::string>{"144 60 100", "176 64 127", "128 60 100"}));
}

TEST_F(ComputerKeyPianoTest, ThePlayersTextsShowInTheStatusWindow) {
    typeInto("p");
    StatusWindow::StatWin* window = StatusWindow::openStatWin();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Stat->text(), "Octave 4");
    typeInto("u");
    EXPECT_EQ(StatusWindow::openStatWin(), window);
    EXPECT_EQ(window->Stat->text(), "Note Velocity: 95");
    if (const char* folder = std::getenv("ZR5_SHOTS")) window->grab().save(QString(folder) + "/status_window.png");
    clock.advance(1000);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace computer_key_piano_test
