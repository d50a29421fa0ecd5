#pragma once
// The controller slider window ("Controls"), as the core sees it: while it is open it subscribes to
// Subject::SliderControl and redraws a common parameter of the controller group on its panel when it
// hears one; that subscription is also how the core knows the window is open.

#include "model/core/change_hub.h"

namespace Declaration_Module {

// Slid_Win: true while the controller slider window is open (it listens for SliderControl).
inline bool Slid_Win() { return changeHub().isSubscribed(Subject::SliderControl); }

}  // namespace Declaration_Module
