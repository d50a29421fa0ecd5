#pragma once
// The layer parameter chooser: a pop-up menu of 19 pages, each a sub-menu of layer parameters
// captioned with their catalogue names (layer_parameter_catalogue.h), from which a parameter column
// of the layer mixer or the layer table takes the parameter it shows. The pages "LFO 2" and "ASR 2"
// hold the single entry "Program GLB" while the channel's program in edit has its globals on.
// The chooser relies on the catalogue being filled by the window that opens it.

#include <optional>
#include <vector>

#include "platform/dialogs/dialogs.h"

namespace GEN_StrLayer_Module {

// Tag of the "Program GLB" entries: no parameter.
inline constexpr int kProgramGlobalTag = -1;

// The menu as it stands now for the channel: built afresh on each call. A channel outside 0..15, or
// one without a program in edit, counts as globals off.
std::vector<platform::MenuItem> layerParameterMenu(int channel);

// Shows the menu and answers the layer parameter number chosen; nothing when the menu is closed
// without a choice or "Program GLB" is chosen. The column of the caller does not change the menu.
std::optional<int> PopLayParNo(int channel, int column);

}  // namespace GEN_StrLayer_Module
