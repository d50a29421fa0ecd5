#pragma once
// The key handler most editor and tool windows share, and the step code of a key.
//
// Keys are given as their text; its first byte is the key's code: 3 Enter, 13 Return, 27 Escape,
// 28..31 the left, right, up and down arrows (control_keys.h), otherwise the character typed.
// Escape and the close shortcut (Command+W; Ctrl+W where there is no Command key) close the window;
// Return, Enter and the arrows work the active parameter control when it lies in the window that
// got the key (params/control/control_state.h); every other key goes to the computer-keyboard piano.

#include <string>

namespace Key_Piano_Module {

// The computer-keyboard piano of the play tools, installed by whoever plays it. Without one, the
// keys it would take do nothing.
class KeyPiano {
public:
    virtual ~KeyPiano() = default;
    virtual void PlayNoteON(const std::string& key) = 0;
    // The key is let go: a note it started ends.
    virtual void PlayNoteOFF(const std::string& key) = 0;
};
// The piano from now on (nullptr: none), and the one installed.
void installKeyPiano(KeyPiano* piano);
KeyPiano* installedKeyPiano();

}  // namespace Key_Piano_Module

namespace Win_Manage_Module {

// The window that got the key.
class KeyWindow {
public:
    virtual ~KeyWindow() = default;
    virtual void Close() = 0;
};

// Handles a key-down of window; a and b go unchanged to the active control (the current channel
// and layer, 0 and the current zone, or 0 and 0, by window). closeShortcut: the key came with the
// platform's close modifier (Command, or Ctrl). True when the key is handled: always, unless the
// active control's handler says otherwise.
bool Win_Key_Down(KeyWindow& window, int a, int b, const std::string& key, bool closeShortcut = false);

}  // namespace Win_Manage_Module

namespace Declaration_Module {

// The step code of a key for the windows that handle some keys themselves: 100 Return or Enter,
// 999 Escape, -1 left or down, +1 right or up, -999 any other key (and the empty text).
inline constexpr int kStepPick = 100;
inline constexpr int kStepClose = 999;
inline constexpr int kStepOther = -999;
int Select_Key(const std::string& key);

}  // namespace Declaration_Module
