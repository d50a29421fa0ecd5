#pragma once
// The factory effect presets and effect chains.
//
// Preset i holds the default box of effect algorithm i under the algorithm's name. A chain holds
// its name, its chain block (LFOs, ASRs and functions at rest, the modulation rows, the box count)
// and one record per box: the box's preset id and the preset's box data.

#include <utility>
#include <vector>

#include "model/objects/store/small_objects_fx_preset.h"
#include "model/objects/store/stored_effect_chain.h"

namespace content {

std::vector<std::pair<int, ObjFXPresetClass>> factoryEffectPresets();
std::vector<std::pair<int, ObjFXChainClass>> factoryEffectChains();

}  // namespace content
