// The Qt side of the shared window key handler: key events become the handler's key texts, the
// close shortcut and Escape close the window, other keys reach the piano and their release ends
// the note.

#include "widgets/windows/window_key_events.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <string>
#include <vector>

#include "editing/core/views/window_keys.h"
#include "model/core/change_hub.h"

namespace {

// Hand-built key events go straight to keyText, keyDown and keyUp, and a recording piano,
// installed for the length of each test, keeps in order the key texts that reach it. The tests
// then compare its two lists, the returned flag and the window's visibility. The lists grow
// through a whole test, so a later check also holds the earlier keys.
struct RecordingPiano : Key_Piano_Module::KeyPiano {
    void PlayNoteON(const std::string& key) override { played.push_back(key); }
    void PlayNoteOFF(const std::string& key) override { released.push_back(key); }
    std::vector<std::string> played;
    std::vector<std::string> released;
};

class WindowKeyEventsTest : public ::testing::Test {
protected:
    WindowKeyEventsTest() { Key_Piano_Module::installKeyPiano(&piano); }
    // The installed pointer is to a member of this fixture, so it is taken back here, before the
    // member is destroyed.
    ~WindowKeyEventsTest() override { Key_Piano_Module::installKeyPiano(nullptr); }
    RecordingPiano piano;
};

TEST_F(WindowKeyEventsTest, KeysBecomeTheTextsTheHandlerReads) {
    const struct {
        int key;
        QString text;
        std::string want;
    } cases[] = {
        {Qt::Key_Return, "\r", "\r"},   {Qt::Key_Enter, "\r", "\x03"}, {Qt::Key_Escape, "\x1b", "\x1b"},
        {Qt::Key_Left, "", "\x1c"},     {Qt::Key_Right, "", "\x1d"},   {Qt::Key_Up, "", "\x1e"},
        {Qt::Key_Down, "", "\x1f"},     {Qt::Key_Z, "z", "z"},         {Qt::Key_Shift, "", ""},
    };
    // The key code can outweigh the event's text: Key_Enter carries "\r" like Key_Return but
    // becomes "\x03", and the arrows, which carry no text, get one each.
    for (const auto& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, Qt::NoModifier, c.text);
        EXPECT_EQ(WindowKeyEvents::keyText(event), c.want) << c.key;
    }
}

TEST_F(WindowKeyEventsTest, CloseShortcutAndEscapeCloseTheWindowANoteKeyPlays) {
    QWidget window;
    window.show();
    QKeyEvent note(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, "z");
    EXPECT_TRUE(WindowKeyEvents::keyDown(window, 0, 0, note));
    EXPECT_TRUE(note.isAccepted());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(piano.played, std::vector<std::string>{"z"});

    // Ctrl+W carries the control character "\x17", yet the piano is handed "w". The close key is
    // passed to the piano and closes the window as well.
    QKeyEvent close(QEvent::KeyPress, Qt::Key_W, Qt::ControlModifier, "\x17");
    ASSERT_TRUE(close.matches(QKeySequence::Close));
    EXPECT_TRUE(WindowKeyEvents::keyDown(window, 0, 0, close));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(piano.played, (std::vector<std::string>{"z", "w"}));  // "w" plays nothing on the piano

    window.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
    EXPECT_TRUE(WindowKeyEvents::keyDown(window, 0, 0, escape));
    EXPECT_FALSE(window.isVisible());

    QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_FALSE(WindowKeyEvents::keyDown(window, 0, 0, shift));  // types nothing: passed on

    const QKeyEvent release(QEvent::KeyRelease, Qt::Key_Z, Qt::NoModifier, "z");
    // The last argument marks an auto-repeat release, as a held key sends; it must not end the
    // note, so only one "z" is recorded.
    const QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Z, Qt::NoModifier, "z", true);
    WindowKeyEvents::keyUp(repeat);
    WindowKeyEvents::keyUp(release);
    EXPECT_EQ(piano.released, std::vector<std::string>{"z"});
}

}  // namespace
