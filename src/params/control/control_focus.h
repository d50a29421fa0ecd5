#pragma once
// Which drawn parameter control has the focus. A panel draws many controls into one picture, so the
// platform's focus only reaches the panel: the panel (or a widget that shows one control) tells
// this tracker which of its controls takes the focus, by a press, a wheel turn, a step key or Tab.
// Taking it calls the control's EH_GotFocus (its announcement and focus frame); the control that
// had it gets EH_LostFocus (its plain look back).
//
// Each holder names itself with an owner token, so that a panel losing the platform's focus takes
// the focus only from its own control. A holder that shows the focus itself (a panel draws the
// frame into its own picture) is told when its control loses the focus, whoever takes it: the
// control's new look is drawn by then, and the new one's too.

#include <functional>

class StSVirPRGCont;

namespace ControlFocus {

// Gives the focus to control, drawn and edited for channel and layer; nothing when it has it (its
// owner stays). A null owner: no holder will release it; the next control to take the focus does.
// whenLost is called once the control has lost the focus again (not when its owner forgets it).
void focus(StSVirPRGCont& control, int channel, int layer, const void* owner, std::function<void()> whenLost = {});
// The control that has the focus loses it, when owner gave it.
void release(const void* owner);
// The owner goes away: forgets its focused control without calling it (it may be gone too).
void forget(const void* owner);
// The control that has the focus, or nullptr.
const StSVirPRGCont* focused();

}  // namespace ControlFocus
