#pragma once
// What the two programs of the JACK master EQ test share: the editor's client name, the master
// effects block the simulated instrument holds, the fields the test turns and the parameter changes
// they make.
//
// The editor program starts the real application (main window offscreen) on the instrument's
// ports and opens "Master  EQ and Compressor" with the mode bar's "EQ + COMP" button; the window,
// active, asks for the master effects section and shows it. One wheel step up on the Bass "Gain"
// knob (-1 to 0: the high byte of its pair turns from FF to 00) and one on the Low Band "Ratio"
// knob each send exactly their master parameter change. Someone then sets the Low Band "Attack" on
// the instrument's panel (a test cue); the window is closed with its close button and opened again
// with the mode bar's button, asks for the section again and shows both edits as the instrument
// holds them, and the panel's Attack. Off line, a step on the Bass "Gain" changes the shown value
// and sends nothing. The editor ends the instrument with MIDI Stop; the instrument program checks
// that exactly the two changes came, in order, that the section was asked for twice, and what its
// master effects block holds.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "jack_instrument_program.h"
#include "support/instrument_objects.h"
#include "support/simulated_instrument.h"

namespace master_eq_jack {

inline constexpr const char* kEditorClient = "zr5-master-eq";

// The master effects block: laid out as a setup's effect block.
inline constexpr std::size_t kBlockLength = sim::kSetupEffectsLength;

// Each field is a signed pair: its high byte (0, or FF when negative) before its low byte, which
// lies at the field's number.
struct Field {
    int number;
    int section;  // of the parameter-change address (object 15, sub-object 0, section, 0, third)
    int third;
};
inline constexpr Field kBassGain{191, 3, 4};
inline constexpr Field kLowRatio{251, 5, 13};
inline constexpr int kLowAttack = 245;  // set on the instrument's panel

inline constexpr int kOldBassGain = -1;
inline constexpr int kEditedBassGain = 0;
inline constexpr int kOffLineBassGain = 1;  // stepped off line: the instrument never hears of it
inline constexpr int kOldLowRatio = 40;
inline constexpr int kEditedLowRatio = 41;
inline constexpr int kOldLowAttack = 12;
inline constexpr int kPanelLowAttack = 77;

inline constexpr int kMasterEffectsObject = 15;

inline sim::ParameterChange masterChange(const Field& f, int value) {
    return {0, kMasterEffectsObject, 0, f.section, 0, f.third, value};
}

// Every parameter change the editor sends, in order.
inline std::vector<sim::ParameterChange> expectedChanges() {
    return {masterChange(kBassGain, kEditedBassGain), masterChange(kLowRatio, kEditedLowRatio)};
}

inline void putPair(sim::Bytes& block, int field, int value) {
    block.setU8(static_cast<std::size_t>(field - 1), value < 0 ? 0xFF : 0x00);
    block.setU8(static_cast<std::size_t>(field), static_cast<std::uint8_t>(value & 0xFF));
}

inline sim::Bytes effectsBlock() {
    sim::Bytes block(kBlockLength);
    putPair(block, kBassGain.number, kOldBassGain);
    putPair(block, kLowRatio.number, kOldLowRatio);
    putPair(block, kLowAttack, kOldLowAttack);
    return block;
}

// The block the instrument should hold at the end: both edits and the panel's Attack.
inline sim::Bytes editedEffectsBlock() {
    sim::Bytes block = effectsBlock();
    putPair(block, kBassGain.number, kEditedBassGain);
    putPair(block, kLowRatio.number, kEditedLowRatio);
    putPair(block, kLowAttack, kPanelLowAttack);
    return block;
}

// F0 07 model device 04 00 00 00 01 00 00 F7: the request for the master effects section.
inline bool asksForMasterEffects(const sim::Bytes& m) {
    return m.size() == 12 && m.u8(0) == 0xF0 && m.u8(1) == sim::kMaker && m.u8(2) == sim::kFrameModel &&
           m.u8(4) == 4 && m.u8(5) == 0 && m.u8(6) == 0 && m.u8(7) == 0 && m.u8(8) == sim::kMasterEffects &&
           m.u8(9) == 0 && m.u8(10) == 0 && m.u8(11) == 0xF7;
}

}  // namespace master_eq_jack
