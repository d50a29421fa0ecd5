#pragma once
// What the two programs of the JACK range transfer test share: the editor's client name, what the
// simulated instrument holds, and the message that ends the instrument's program.
//
// The editor receives one bank of programs through the receive dialog's logic, sends the same bank
// back through the transmit dialog's logic ("Send Bank"), then receives a song whose open the
// instrument never answers. Then it receives eight programs twice more: from an instrument that
// answers each message after the editor's repeat time-out, then from one that answers each
// message two times; each time all eight are taken and no question is left standing. Then it
// receives four programs of which the instrument holds the second and the fourth, refusing the
// others as empty slots, every answer late, then every answer twice, then late and twice; each time
// both stored ones are taken, the empty ones stay empty and the notices say what was taken. Then
// it sends the bank again over the doubled route, and the instrument refuses the save of its
// middle program: the send stops there and names the refusal. Then the route's copies come 50 ms
// after their first, and the editor connects again as at start, learning it from the identity
// reply's copy: it receives eight programs of which the instrument holds three, and sends the bank
// again with the same save refused. It receives the same eight over a route that passes only the
// refusals again, the editor holding the three already, and over three routes. Last, it receives the eight programs once more, and the
// instrument's program closes its ports and ends at the open of the fifth: the receive ends at
// once, says that the port went away, asks nothing, and keeps the four that came. The instrument
// program checks that the bank's programs came back, one whole object after another, and that each
// send with the refused save sent nothing after it.

#include <cstdint>
#include <vector>

#include "support/instrument_samples.h"
#include "support/simulated_instrument.h"

namespace range_jack {

inline constexpr const char* kEditorClient = "zr5-range-editor";
inline const sim::Bytes kStop{0xFC};  // MIDI Stop: the instrument program ends

inline constexpr int kBank = 8;                              // ids 1025 to 1152
inline const std::vector<int> kBankPrograms{1025, 1100, 1152};  // the bank's first and last ids too
inline constexpr int kBankSize = 128;                        // the opens of one bank receive
inline constexpr int kSilentSong = 5;                        // its open is never answered

inline sim::ProgramMemory bankProgram(int id) { return sim::ProgramMemory(sim::sampleProgram(id % 100, 2)); }

// The eight programs received from a slow instrument and from one that repeats itself; the
// instrument takes them on at the late cue. Long enough to be read in two stretches.
inline constexpr int kEightFirst = 1025;
inline constexpr int kEightLast = 1032;
inline sim::ProgramMemory eightProgram(int id) { return sim::ProgramMemory(sim::sampleProgram(id % 100, 7)); }
// From the late cue on every answer comes this late (past the editor's repeat time-out of one
// second); from the twice cue on every answer comes two times.
inline const sim::Bytes kLateCue{0xFA};   // MIDI Start
inline const sim::Bytes kTwiceCue{0xFB};  // MIDI Continue
inline constexpr int kLateMs = 1300;  // before the second time-out of the same request, at two seconds

// Four programs of which the instrument holds the second and the fourth: from the slots cue on it
// refuses the others as a bad type or id (as the real instrument refuses an empty slot) and answers
// every message this late (past the repeat time-out, within the answer time-out).
inline constexpr int kSlotsFirst = 1033;
inline constexpr int kSlotsLast = 1036;
inline const std::vector<int> kSlotsHeld{1034, 1036};
inline sim::ProgramMemory slotProgram(int id) { return sim::ProgramMemory(sim::sampleProgram(id % 100 + 50, 2)); }
inline const sim::Bytes kSlotsCue{0xF0, sim::kTestMaker, 0x10, 0xF7};
inline constexpr int kSlotsLateMs = 2000;
// The same slots over a doubled route (every message of the instrument arrives twice, in the same
// cycle), answered at once, and late as well.
inline const sim::Bytes kSlotsTwiceCue{0xF0, sim::kTestMaker, 0x12, 0xF7};
inline const sim::Bytes kSlotsLateTwiceCue{0xF0, sim::kTestMaker, 0x13, 0xF7};

// From the refused-save cue on every message of the instrument arrives twice, and it refuses the
// save of the bank's middle program (it has no memory free for it): the send of the bank stops
// there and says so. The saves of the first send of the bank are the ones the instrument checks.
inline const sim::Bytes kRefusedSaveCue{0xF0, sim::kTestMaker, 0x14, 0xF7};
inline constexpr int kRefusedSave = 1100;

// From a copies-apart cue on every message of the instrument arrives twice, the copy kCopyLagMs
// after its first (a second route of another latency), so that a copy may come after the editor's
// next request. From the slots-apart cue it holds kApartHeld of kApartFirst to kApartLast and
// refuses the others as empty slots; from the refused-save-apart cue it refuses the save of
// kRefusedSave as at the refused-save cue.
inline constexpr int kCopyLagMs = 50;
inline constexpr int kApartFirst = 1153;
inline constexpr int kApartLast = 1160;
inline const std::vector<int> kApartHeld{1154, 1157, 1160};
inline sim::ProgramMemory apartProgram(int id) { return sim::ProgramMemory(sim::sampleProgram(id % 100 + 20, 3)); }
inline const sim::Bytes kSlotsApartCue{0xF0, sim::kTestMaker, 0x15, 0xF7};
inline const sim::Bytes kRefusedSaveApartCue{0xF0, sim::kTestMaker, 0x16, 0xF7};
// The same slots over a route that passes only the refusals again, each copy kCopyLagMs after its
// first (the identity reply, the infos and the data come once); and over three routes, every
// message three times, kThreeRoutesLagMs apart, the identity reply too.
inline const sim::Bytes kOnlyRefusalsApartCue{0xF0, sim::kTestMaker, 0x17, 0xF7};
inline const sim::Bytes kThreeRoutesCue{0xF0, sim::kTestMaker, 0x18, 0xF7};
inline constexpr int kThreeRoutesLagMs = 20;

// A receive of 64 slots of programs of four layers, every third one stored, read in pieces of
// kWidePieceBytes: first over a clean route, then over one that passes every message twice, each
// copy kCopyLagMs after its first, learnt at the connect. The doubled receive takes no longer than
// kWideSlowerAtMost times the clean one.
inline constexpr int kWideFirst = 1281;
inline constexpr int kWideLast = 1344;
inline constexpr int kWidePieceBytes = 300;
inline constexpr double kWideSlowerAtMost = 2.5;
inline sim::ProgramMemory wideProgram(int id) { return sim::ProgramMemory(sim::sampleProgram(id % 100 + 60, 4)); }
inline const sim::Bytes kWideCleanCue{0xF0, sim::kTestMaker, 0x19, 0xF7};
inline const sim::Bytes kWideDoubledCue{0xF0, sim::kTestMaker, 0x1A, 0xF7};
// Sixteen programs sent over a route that passes only the acknowledgements and refusals again,
// each copy the cue's distance after its first (kAckCopyLagsMs, a few of them in the band where a
// copy of the prepare's acknowledgement comes just after the save left), the save of the last
// refused: the send says so each time.
inline constexpr int kAckSendFirst = 1345;
inline constexpr int kAckSendLast = 1360;
inline const std::vector<int> kAckCopyLagsMs{10, 18, 24, 28, 30};
inline constexpr std::uint8_t kAckCopiesCueByte = 0x1B;
inline sim::Bytes ackCopiesCue(int lagMs) { return {0xF0, sim::kTestMaker, kAckCopiesCueByte, static_cast<std::uint8_t>(lagMs), 0xF7}; }
// The same sixteen sent over a clean route to an instrument that acknowledges a save with what it
// says of the save only (shape 0), then to one that acknowledges it with the bytes of the last
// piece's acknowledgement (shape 1): the second send takes at most kShapedSlowerAtMost times the
// first.
inline constexpr std::uint8_t kSaveShapeCueByte = 0x1C;
inline sim::Bytes saveShapeCue(int shape) { return {0xF0, sim::kTestMaker, kSaveShapeCueByte, static_cast<std::uint8_t>(shape), 0xF7}; }
inline constexpr double kShapedSlowerAtMost = 1.5;
// Every message twice, each copy kEveryFiveLagMs after its first, the identity reply too: the
// editor says the route passes every message twice, from the connect on.
inline constexpr int kEveryFiveLagMs = 5;
inline const sim::Bytes kEveryFiveCue{0xF0, sim::kTestMaker, 0x1D, 0xF7};

// From the gone cue on the instrument answers at once, holds the eight programs, and at the open
// of the fifth (kEightFirst + kGoneAtOpen) its program closes its ports and ends.
inline const sim::Bytes kGoneCue{0xF0, sim::kTestMaker, 0x11, 0xF7};
inline constexpr int kGoneAtOpen = 4;

}  // namespace range_jack
