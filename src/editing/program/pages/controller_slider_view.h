#pragma once
// The controller slider window ("Controls"), as the core sees it: while it is open it redraws a
// common parameter of the controller group on its panel from the store's announcement of the key
// (Subject::ProgramCommon), all of them when the current channel's program is shown again or
// another channel becomes current, and listens for Subject::ControllerSlidersOpen, which nobody
// announces: that subscription is how the core knows the window is open.

#include "model/core/change_hub.h"

namespace Declaration_Module {

// Slid_Win: true while the controller slider window is open (it listens for ControllerSlidersOpen).
inline bool Slid_Win() { return changeHub().isSubscribed(Subject::ControllerSlidersOpen); }

}  // namespace Declaration_Module
