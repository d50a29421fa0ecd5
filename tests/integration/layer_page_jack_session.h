#pragma once
// What the two programs of the JACK layer edit test share: the editor's client name, the
// three-layer program in edit the simulated instrument holds on the current channel, the edits of
// its second layer (its level, the amplitude envelope's first breakpoint and LFO 1's minimum rate)
// and the controller messages they send.
//
// The editor program starts the real application (main window offscreen) on the instrument's
// ports, receives the program by opening the program common page with the Edit menu command, then
// opens the layer page of layer 2 and waits until it is the active window and its requests have
// brought that layer and its algorithm in. It points at the OUTPUT panel's level slider and presses
// the Up key twice (each press steps the level by one and sends exactly its parameter change), then
// edits the level through its descriptor once outside the level's range (nothing is sent or
// stored). It drags the first breakpoint of the AMP envelope graphic straight up in two moves (each
// move sends the attack level's change) and turns the wheel one notch over LFO 1's Min Rate knob.
// Off line it edits the level, drags the breakpoint and turns the knob once more (each stored, none
// sent), and ends the instrument with MIDI Stop. The instrument program checks the requests, the
// controller messages byte for byte and as the parameter changes it reads from them, and that of
// its layers only layer 2 changed, and only by the level the last on-line edit set (the level is
// the one layer parameter the simulated instrument keeps).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "jack_instrument_program.h"
#include "jack_program_summary.h"
#include "support/instrument_samples.h"

namespace layer_page_jack {

inline constexpr const char* kEditorClient = "zr5-layer-page-editor";

inline constexpr int kChannel = 0;  // the current channel at start
inline const std::string kProgramName = "Layered Choir";
inline const std::array<std::string, 3> kLayerNames{"Choir Low", "Choir Air", "Choir High"};

inline constexpr int kLayer = 1;    // the layer edited: layer 2 on screen
inline constexpr int kLevel = 76;   // layer parameter "Level", -96 to 24 dB
inline constexpr int kLevelByte = 208;  // the layer byte that holds it, signed
inline constexpr std::array<int, 3> kLevelsBefore{-3, -6, -9};  // of each layer
inline constexpr int kLevelFirst = -5;   // layer 2's -6 stepped up once
inline constexpr int kLevelSecond = -4;  // and once more
inline constexpr std::array<int, 2> kOutOfRange{25, -97};  // one past each end
inline constexpr int kLevelOffLine = -20;

// The level's parameter change: object 2 (layer), sub-object 1 (the layer), address (11, 0, 1),
// value + 8192 in two seven-bit parts: -5 is 8187 = 63 x 128 + 123.
inline const std::vector<sim::Bytes> kFirstChange{
    {0xB0, 110, 2}, {0xB0, 111, 1}, {0xB0, 112, 11}, {0xB0, 113, 0}, {0xB0, 114, 1}, {0xB0, 118, 63}, {0xB0, 119, 123},
};
// The same parameter right after: channel, object, sub-object and the first two address parts are
// those just sent, so only the third part and the value follow; -4 is 8188 = 63 x 128 + 124.
inline const std::vector<sim::Bytes> kSecondChange{{0xB0, 114, 1}, {0xB0, 118, 63}, {0xB0, 119, 124}};

// The amplitude envelope's first breakpoint: its level is layer parameter 35 ("AMP Env Att 1 %", 0
// to 100 %, a signed byte at 84 of the layer), address (9, 0, 1). The graphic counts one pixel of
// pointer travel as one percent.
inline constexpr int kAttackLevel = 35;
inline constexpr int kAttackLevelByte = 84;
inline constexpr int kAttackBefore = 40;  // of layer 2
inline constexpr std::array<int, 2> kAttackRaises{7, 5};  // the drag's two moves up, in pixels each
inline constexpr int kAttackFirst = 47;
inline constexpr int kAttackSecond = 52;
inline constexpr int kAttackOffLineRaise = 8;
inline constexpr int kAttackOffLine = 60;
// The AMP envelope's mode, bit 0 of layer byte 62: 0 shows the graphic, 1 hides it.
inline constexpr int kAmpModeByte = 62;

// After the level's changes only the first address part is new: 9, then the third part and the
// value, 47 + 8192 = 8239 = 64 x 128 + 47.
inline const std::vector<sim::Bytes> kAttackFirstChange{{0xB0, 112, 9}, {0xB0, 114, 1}, {0xB0, 118, 64}, {0xB0, 119, 47}};
inline const std::vector<sim::Bytes> kAttackSecondChange{{0xB0, 114, 1}, {0xB0, 118, 64}, {0xB0, 119, 52}};

// LFO 1's Min Rate: layer parameter 96 (-4 to 184, byte 43 of the layer, which holds 0 to 184 as
// they stand), address (5, 0, 1). A wheel notch toward the user raises it by one.
inline constexpr int kLfoMinRate = 96;
inline constexpr int kLfoMinRateByte = 43;
inline constexpr int kLfoBefore = 20;  // of layer 2
inline constexpr int kLfoTurned = 21;
inline constexpr int kLfoOffLine = 22;
// After the attack level's changes the first address part is new again; 21 + 8192 = 64 x 128 + 21.
inline const std::vector<sim::Bytes> kLfoChange{{0xB0, 112, 5}, {0xB0, 114, 1}, {0xB0, 118, 64}, {0xB0, 119, 21}};

// Every controller message of the on-line edits, in order.
inline std::vector<sim::Bytes> onLineChanges() {
    std::vector<sim::Bytes> all;
    for (const auto* run : {&kFirstChange, &kSecondChange, &kAttackFirstChange, &kAttackSecondChange, &kLfoChange})
        all.insert(all.end(), run->begin(), run->end());
    return all;
}

// The program in edit on the channel: three layers with their own levels; layer 2 with the attack
// level and LFO 1 Min Rate above, and its AMP envelope shown as drawn.
inline sim::ProgramMemory program() {
    sim::ProgramParts parts = sim::sampleProgram(83, static_cast<int>(kLayerNames.size()));
    parts.name = kProgramName;
    for (std::size_t k = 0; k < parts.layers.size(); ++k)
        parts.layers[k].setU8(kLevelByte, static_cast<std::uint8_t>(kLevelsBefore[k]));
    sim::Bytes& edited = parts.layers[static_cast<std::size_t>(kLayer)];
    edited.setU8(kAttackLevelByte, static_cast<std::uint8_t>(kAttackBefore));
    edited.setU8(kLfoMinRateByte, static_cast<std::uint8_t>(kLfoBefore));
    edited.setU8(kAmpModeByte, static_cast<std::uint8_t>(edited.u8(kAmpModeByte) & 0xFE));
    return sim::ProgramMemory(parts);
}

// The algorithm of the edited layer, as the instrument answers a request of it: 24 bytes (block
// structure 0, its five stages unconnected: 10 in bytes 5 to 14) packed 7-in-8, then F7; kept
// under the algorithm domain (5), edit buffer of the channel, segment 1.
inline sim::Bytes algorithm() {
    sim::Bytes bytes(24);
    for (std::size_t i = 5; i <= 14; ++i) bytes.setU8(i, 10);
    return sim::packedSection(bytes);
}
inline const sim::SectionKey kAlgorithmKey{5, 0, kChannel, 1, kLayer};

inline sim::Bytes layerSummary() { return jack_program::layerSummary({kLayerNames.begin(), kLayerNames.end()}); }

}  // namespace layer_page_jack
