#pragma once
// Hands a window's key presses to the shared window key handler (editing/core/views/window_keys.h): the
// windows that share it call these from keyPressEvent and keyReleaseEvent.

#include <functional>
#include <string>

class QKeyEvent;
class QWidget;

namespace Win_Manage_Module {
class KeyWindow;
}

namespace WindowKeyEvents {

// The key's text as the handler reads it: Return "\r", Enter "\x03", Escape "\x1b", the arrows
// "\x1c".."\x1f", otherwise the text typed (empty for keys that type nothing).
std::string keyText(const QKeyEvent& event);

// Runs the handler for window with its two integers; accepts the event when it is handled, and
// ignores it (so that it goes on to the parent) otherwise or when the key types nothing.
bool keyDown(QWidget& window, int a, int b, QKeyEvent& event);

// The same with a handler of the window's own: it is given the window (closed through its close
// event), the key's text and whether the key is the close shortcut, and answers whether it handled it.
using KeyHandler = std::function<bool(Win_Manage_Module::KeyWindow&, const std::string& key, bool closeShortcut)>;
bool keyDown(QWidget& window, QKeyEvent& event, const KeyHandler& handler);

// Hands the key to the computer-keyboard piano alone, for windows that play every key.
void toPiano(const QKeyEvent& event);

// A released key ends the note it played on the computer-keyboard piano.
void keyUp(const QKeyEvent& event);

}  // namespace WindowKeyEvents
