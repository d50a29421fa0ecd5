#pragma once
// What the two programs of the JACK setup editor test share: the editor's client name, the setup in
// edit the simulated instrument holds, the program chosen for its first zone, and the EQ band the
// test turns.
//
// The editor program starts the real application (main window offscreen) on the instrument's
// ports, switches to setup mode with the mode bar's SETUP button and opens the setup editor with the
// Multi editor command, which asks for the setup's base and first zone. It then opens the program
// chooser from the zone's "Program Assign" control (the request the zone page's control makes) and
// picks a program: the zone's program, MIDI Bank and MIDI Program changes go out, each once. The
// editor's "EQ + Comp" page button opens the EQ and compressor window, which asks for the effect
// block; a wheel step down on the Bass "Gain" knob sends nothing at once and, after the 100 ms
// gather, the whole effect block once, with the gain as a 16-bit pair. The setup browser's first
// zone strip then shows the chosen program, from the summary the instrument answers. Last, the
// Setup window's Write stores the setup in edit under factory id 5; the instrument refuses every
// object open, so the read-back fails; Cancel and closing the Setup window leave the program
// running. The editor ends the instrument with MIDI Stop; the instrument program checks that
// exactly those changes and that one effect block came, that its setup in edit holds them, and that
// it holds the Multi under id 5.

#include <cstddef>
#include <cstdint>
#include <string>

#include "jack_instrument_program.h"
#include "setup_jack_zone.h"
#include "support/instrument_objects.h"
#include "support/simulated_instrument.h"

namespace setup_editor_jack {

inline constexpr const char* kEditorClient = "zr5-setup-editor";

inline const std::string kSetupName = "Jack Multi";
inline constexpr int kZone = 0;
inline constexpr int kZones = 2;
inline constexpr int kOldProgram = 5;
inline constexpr int kChosenProgram = 127;  // bank 0, number 127
inline const std::string kChosenName = "Glass Choir";
inline constexpr int kChosenBank = kChosenProgram / 128;
inline constexpr int kChosenNumber = kChosenProgram % 128;
inline constexpr int kChosenNumberSent = kChosenNumber - 1;  // a MIDI Program goes out one lower

// Zone parameter changes: object 5, the zone as sub-object, address (0, 0, third).
inline constexpr int kZoneObject = 5;
inline constexpr int kProgramThird = 14;
inline constexpr int kMidiBankThird = 8;
inline constexpr int kMidiProgramThird = 9;

// The effect block: Mode (item 284) on SETUP shows the EQ panel; the Bass "Gain" (setup parameter
// 2191) sits at item 191, its high byte at 190; a Treble "Gain" of 5 shows that the block goes whole.
inline constexpr std::size_t kModeItem = 284;
inline constexpr int kBassGain = 2191;
inline constexpr std::size_t kBassGainItem = 191;
inline constexpr std::size_t kTrebleGainItem = 197;
inline constexpr int kTurnedGain = -1;  // one wheel step down from 0

inline sim::Bytes effectBlock() {
    sim::Bytes block(sim::kSetupEffectsLength);
    block.setU8(kModeItem, 1);
    block.setU8(kTrebleGainItem, 5);
    return block;
}

// The block the instrument should hold after the edit: the gain -1 as FF FF.
inline sim::Bytes editedEffectBlock() {
    sim::Bytes block = effectBlock();
    block.setU8(kBassGainItem - 1, 0xFF);
    block.setU8(kBassGainItem, 0xFF);
    return block;
}

// A zone on MIDI channel `channel` over keys low..high playing `program`.
inline sim::Bytes zone(int channel, int low, int high, int program) {
    sim::Bytes z = setup_jack::keyZone(channel, low, high);
    const std::size_t at = *sim::zoneProgramAt(z);
    z.setU8(at, static_cast<std::uint8_t>(program >> 8));
    z.setU8(at + 1, static_cast<std::uint8_t>(program & 0xFF));
    return z;
}

inline sim::SetupMemory setup() {
    sim::SetupParts parts;
    parts.name = kSetupName;
    parts.effects = effectBlock();
    parts.zones = {zone(1, 0, 59, kOldProgram), zone(2, 60, 127, kOldProgram)};
    return sim::SetupMemory(parts);
}

// F0 07 model device 0B id-high id-low mode segment instance function ...: a frame of the setup in
// edit's section `segment` with that function (0 a request, 1 data sent to it).
inline bool isSetupFrame(const sim::Bytes& m, int segment, int function) {
    return m.size() >= 12 && m.u8(0) == 0xF0 && m.u8(1) == sim::kMaker && m.u8(2) == sim::kFrameModel &&
           m.u8(4) == 11 && m.u8(5) == 0 && m.u8(6) == 0 && m.u8(7) == 0 && m.u8(8) == segment && m.u8(9) == 0 &&
           m.u8(10) == function;
}

inline constexpr int kBaseSegment = 0, kEffectsSegment = 1, kZoneSegment = 2, kSummarySegment = 3;

// The id the Multi is written to: a factory id, so that the editor asks before writing over it.
inline constexpr int kWrittenId = 5;

}  // namespace setup_editor_jack
