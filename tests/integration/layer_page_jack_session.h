#pragma once
// What the two programs of the JACK layer edit test share: the editor's client name, the
// three-layer program in edit the simulated instrument holds on the current channel, the level
// edits of its second layer and the controller messages they send.
//
// The editor program starts the real application (main window offscreen) on the instrument's
// ports, receives the program by opening the program common page with the Edit menu command, then
// opens the layer page of layer 2 and waits until it is the active window and its requests have
// brought that layer and its algorithm in. It points at the OUTPUT panel's level slider and presses
// the Up key twice (each press steps the level by one and sends exactly its parameter change), then
// edits the level through its descriptor once outside the level's range (nothing is sent or
// stored) and once off line (stored, not sent), and ends the instrument with MIDI Stop. The instrument program
// checks the requests, the controller messages byte for byte, and that of its layers only layer 2
// changed, and only by the level the last on-line edit set.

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

// The program in edit on the channel: three layers with their own levels.
inline sim::ProgramMemory program() {
    sim::ProgramParts parts = sim::sampleProgram(83, static_cast<int>(kLayerNames.size()));
    parts.name = kProgramName;
    for (std::size_t k = 0; k < parts.layers.size(); ++k)
        parts.layers[k].setU8(kLevelByte, static_cast<std::uint8_t>(kLevelsBefore[k]));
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
