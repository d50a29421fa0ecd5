// The Qt side of the shared window key handler.

#include "widgets/windows/window_key_events.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

#include "editing/core/views/window_keys.h"
#include "params/control/control_keys.h"

namespace WindowKeyEvents {

namespace {

// Closing runs the window's close event; a window deleted on close goes only later, after the key.
class ClosingWindow final : public Win_Manage_Module::KeyWindow {
public:
    explicit ClosingWindow(QWidget& window) : window_(window) {}
    void Close() override { window_.close(); }

private:
    QWidget& window_;
};

// The string holds exactly one character whatever the code, so a control code such as 13 gives a
// text of length 1 that passes the empty checks below.
std::string codeText(int code) { return std::string(1, static_cast<char>(code)); }

}  // namespace

// The named keys are told apart by key code, not by their text, so Return and the keypad's Enter
// stay two different keys for the handler.
std::string keyText(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return: return codeText(ControlKeys::kReturn);
        case Qt::Key_Enter: return codeText(ControlKeys::kEnter);
        case Qt::Key_Escape: return codeText(ControlKeys::kEscape);
        case Qt::Key_Left: return codeText(ControlKeys::kLeft);
        case Qt::Key_Right: return codeText(ControlKeys::kRight);
        case Qt::Key_Up: return codeText(ControlKeys::kUp);
        case Qt::Key_Down: return codeText(ControlKeys::kDown);
        default: return event.text().toStdString();
    }
}

// The two integers go to the shared handler unchanged; the overload below decides the key text and
// the event's acceptance.
bool keyDown(QWidget& window, int a, int b, QKeyEvent& event) {
    return keyDown(window, event, [a, b](Win_Manage_Module::KeyWindow& closing, const std::string& key, bool close) {
        return Win_Manage_Module::Win_Key_Down(closing, a, b, key, close);
    });
}

bool keyDown(QWidget& window, QKeyEvent& event, const KeyHandler& handler) {
    const bool closeShortcut = event.matches(QKeySequence::Close);
    // The close shortcut types nothing; the handler reads it as "w" with the modifier.
    const std::string key = closeShortcut ? std::string("w") : keyText(event);
    // A key such as Shift alone ends here, before the handler is called.
    if (key.empty()) {
        event.ignore();
        return false;
    }
    // Lives on the stack for this one call, so a handler must not keep the reference.
    ClosingWindow closing(window);
    const bool handled = handler(closing, key, closeShortcut);
    event.setAccepted(handled);
    return handled;
}

void toPiano(const QKeyEvent& event) {
    const std::string key = keyText(event);
    if (key.empty()) return;
    // With no piano installed the key is dropped; the event's accepted state is untouched either
    // way.
    if (auto* piano = Key_Piano_Module::installedKeyPiano()) piano->PlayNoteON(key);
}

void keyUp(const QKeyEvent& event) {
    // A held key can send repeated releases while it is still down; acting on them would cut the
    // note short.
    if (event.isAutoRepeat()) return;
    const std::string key = event.text().toStdString();
    if (key.empty()) return;
    if (auto* piano = Key_Piano_Module::installedKeyPiano()) piano->PlayNoteOFF(key);
}

}  // namespace WindowKeyEvents
