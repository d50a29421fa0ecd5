#pragma once
// What the two programs of the JACK damaged-answer test share: the editor's client name and the
// programs the instrument holds.
//
// The instrument answers every read of kDamagedId with its data piece carrying a byte with bit 7
// set in its middle, so the editor's MIDI input cuts that SysEx off; it never answers the open of
// kSilentId. The editor receives kDamagedId to kAfterDamagedId, declines to ask again, and is told
// that the instrument's answer came damaged, the rest of the range not asked for; then it receives
// kSilentId, declines again, and is told that no answer came.

namespace damaged_answer_jack {

inline constexpr const char* kEditorClient = "zr5-damaged-editor";
inline constexpr int kDamagedId = 1025;
inline constexpr int kAfterDamagedId = 1026;
inline constexpr int kSilentId = 1027;
inline constexpr int kSeed = 3;  // of the programs the instrument holds

}  // namespace damaged_answer_jack
