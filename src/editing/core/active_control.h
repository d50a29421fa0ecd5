#pragma once
// The control the keys and the mouse wheel edit: the one the pointer is over. A window makes its
// control the active one when the pointer enters it and lets it go when the pointer leaves. The
// control is active in the window the input went to then, and keys reach it only in that window.

class StSVirPRGCont;

namespace ActiveControl {

// `control` becomes the active control.
void Take(StSVirPRGCont* control);
// The control already held stays the one edited, active again (the pointer is back over it).
void TakeAgain();
// No control is active.
void Release();

}  // namespace ActiveControl
