#pragma once
// The table of a per-layer state of every channel, as the editing state records solo and mute
// (layer/layer_solo_mute.h sends and shows them).

#include <array>

#include "codec/object_kinds.h"

namespace Layer_Module {

constexpr int kSoloMuteChannelRows = 17;  // channels 0..15, and a row 16 that no call reaches
constexpr int kSoloMuteLayers = ObjectKinds::kLayers;

using LayerStates = std::array<std::array<int, kSoloMuteLayers>, kSoloMuteChannelRows>;

}  // namespace Layer_Module
