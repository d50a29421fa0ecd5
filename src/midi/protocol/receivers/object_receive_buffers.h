#pragma once
// Sizes of the edit-buffer replies whose sections have a fixed length (whole messages, F0 to F7).
// A reply of another size is not applied (FIFOClass::SendAgain).

#include <cstddef>

#include "codec/object_kinds.h"
#include "codec/sysex_frame.h"

namespace ObjectReceiveBuffers {

constexpr std::size_t kProgramCommonReply = 184;  // 20 name bytes + 133-byte block packed
constexpr std::size_t kProgramLayerReply = 376;   // 318-byte block packed
constexpr std::size_t kProgramOrganReply = 118;   // 92-byte block packed
constexpr std::size_t kSetupBaseReply = 63;       // 20 name bytes + 27-byte block packed
constexpr std::size_t kSetupEffectsReply = 377;   // 319-byte block packed

// Segments (byte 8) of program, setup and master replies.
enum ProgramSegment {
    kCommon = DumpFrame::kSegmentProgramCommon,
    kLayer = DumpFrame::kSegmentLayer,
    kOrgan = DumpFrame::kSegmentOrgan,
    kLayerSummary = DumpFrame::kSegmentLayerSummary,
    kInfoPages = DumpFrame::kSegmentInfo,
    kParameterTable = DumpFrame::kSegmentTable,
};
enum SetupSegment {
    kSetupBase = DumpFrame::kSegmentSetupBase,
    kSetupEffects = DumpFrame::kSegmentSetupEffects,
    kZone = DumpFrame::kSegmentZone,
    kZoneSummary = DumpFrame::kSegmentZoneSummary,
};
enum MasterSegment { kMasterMidi = 0, kMasterEffects = 1, kMasterEdit = 2, kMasterVolumePan = 3 };

}  // namespace ObjectReceiveBuffers
