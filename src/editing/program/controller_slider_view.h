#pragma once
// The controller slider window ("Controls"), as the core sees it: it attaches this marker to the
// change hub while it is open, and redraws a common parameter of the controller group on its panel
// when it hears Subject::SliderControl.

#include "model/change_hub.h"

namespace ProgComm_Module {

class ControllerSliderView {};

}  // namespace ProgComm_Module

namespace Declaration_Module {

// Slid_Win: true while the controller slider window is open.
inline bool Slid_Win() { return changeHub().isOpen<ProgComm_Module::ControllerSliderView>(); }

}  // namespace Declaration_Module
