// The shared window key handler and the step code of a key.

#include "editing/core/views/window_keys.h"

#include <optional>

#include "model/core/installed_pointer.h"
#include "params/control/control_focus.h"
#include "params/control/control_keys.h"
#include "params/control/parameter_control.h"
#include "params/parameter_state.h"

namespace {

using Declaration_Module::kStepClose;
using Declaration_Module::kStepOther;
using Declaration_Module::kStepPick;

int codeOf(const std::string& key) { return key.empty() ? -1 : static_cast<unsigned char>(key.front()); }

bool isW(int code) { return code == 'W' || code == 'w'; }

// The step code of a key, or 999 for Escape, or -999 for a key that is no step.
int stepOf(int code) {
    switch (code) {
        case ControlKeys::kEnter:
        case ControlKeys::kReturn: return kStepPick;
        case ControlKeys::kEscape: return kStepClose;
        case ControlKeys::kLeft:
        case ControlKeys::kDown: return -1;
        case ControlKeys::kRight:
        case ControlKeys::kUp: return 1;
        default: return kStepOther;
    }
}

}  // namespace

namespace Key_Piano_Module {

void installKeyPiano(KeyPiano* piano) { InstalledPointer<KeyPiano>::install(piano); }
KeyPiano* installedKeyPiano() { return InstalledPointer<KeyPiano>::get(); }

}  // namespace Key_Piano_Module

namespace Win_Manage_Module {

bool Win_Key_Down(KeyWindow& window, int a, int b, const std::string& key, bool closeShortcut) {
    const int code = codeOf(key);
    // The close shortcut closes, and the key still goes on: "w" is no note key, so nothing sounds.
    if (closeShortcut && isW(code)) window.Close();
    switch (stepOf(code)) {
        case kStepClose: window.Close(); return true;
        case kStepOther:
            if (auto* piano = Key_Piano_Module::installedKeyPiano()) piano->PlayNoteON(key);
            return true;
        default: {
            // The control under the pointer in another window is not this window's to work.
            StSVirPRGCont* active = activeInInputWindow();
            if (active == nullptr) return true;
            // A key that goes to a control gives it the focus, as a press would.
            ControlFocus::focus(*active, a, b, nullptr);
            return active->EH_KeyDown(a, b, code);
        }
    }
}

}  // namespace Win_Manage_Module

namespace Declaration_Module {

int Select_Key(const std::string& key) { return stepOf(codeOf(key)); }

}  // namespace Declaration_Module
