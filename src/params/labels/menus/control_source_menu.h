#pragma once
// The menu of control sources: the value menu of every layer parameter whose value names the
// control that drives one of the layer's modulation inputs. Three direct choices, thirteen
// sub-menus by kind of source and a few direct choices below them. Each entry's tag is the
// instrument's number of the source; a sub-menu head is no choice.
//
// With `GlobalOnly` the menu leaves out the 26 sources that belong to one voice (key, velocity,
// per-voice random, envelopes, LFO and functions 1 and 3, ...), for the parameters that only a
// program-level source can drive.

#include <optional>
#include <vector>

#include "platform/dialogs/dialogs.h"

namespace Layer_Module {

// The menu as data, built anew on every call.
std::vector<platform::MenuItem> ControlSourceMenu(bool GlobalOnly);

// Shows the menu at the pointer, where the caller's position (x, y) was taken: the number of the
// source chosen, or nothing when the menu is closed without a choice ("OFF" is the choice 0).
std::optional<int> PopMenuAltContol(int x, int y, bool GlobalOnly);

}  // namespace Layer_Module
