#pragma once
// Whether the layer page is open: the page attaches itself as the navigation commands' view of the
// layer page while it is open (the Edit menu's Rename item depends on it).

#include "editing/core/views/navigation_views.h"
#include "model/core/change_hub.h"

namespace Declaration_Module {

// LAYR_Win: true while the layer page is open.
inline bool LAYR_Win() { return changeHub().isOpen<CommandModule::LayerPageWindow>(); }

}  // namespace Declaration_Module
