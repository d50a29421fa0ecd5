#pragma once
// Sizes of the edit-buffer replies whose sections have a fixed length (whole messages, F0 to F7).
// A reply of another size is not applied (FIFOClass::SendAgain).

#include <cstddef>

#include "codec/object_kinds.h"

namespace ObjectReceiveBuffers {

constexpr std::size_t kProgramCommonReply = 184;  // 20 name bytes + 133-byte block packed
constexpr std::size_t kProgramLayerReply = 376;   // 318-byte block packed
constexpr std::size_t kProgramOrganReply = 118;   // 92-byte block packed
constexpr std::size_t kSetupBaseReply = 63;       // 20 name bytes + 27-byte block packed
constexpr std::size_t kSetupEffectsReply = 377;   // 319-byte block packed

// Segments (byte 8) of program, setup and master replies.
enum ProgramSegment { kCommon = 0, kLayer = 1, kOrgan = 2, kLayerSummary = 3, kInfoPages = 4, kParameterTable = 5 };
enum SetupSegment { kSetupBase = 0, kSetupEffects = 1, kZone = 2, kZoneSummary = 3 };
enum MasterSegment { kMasterMidi = 0, kMasterEffects = 1, kMasterEdit = 2, kMasterVolumePan = 3 };

// Layer counts 1..32 and zone counts 1..16 are what a whole-object read can ask for.
constexpr int kMaxLayers = ObjectKinds::kLayers;
constexpr int kMaxZones = ObjectKinds::kZones;

}  // namespace ObjectReceiveBuffers
