#pragma once
// What the two programs of the JACK algorithm write test share: the editor's client name, the
// two-layer program in edit the simulated instrument holds on the current channel (layer 2 uses
// algorithm 12), that layer's algorithm in the edit buffer, the user id it is written to and the
// controller messages of the write.
//
// The editor program starts the real application (main window offscreen) on the instrument's
// ports, receives the program by opening the program common page, opens the layer page of layer 2
// (which brings that layer and its algorithm in), and then, with the algorithm windows in front,
// chooses the Edit menu's "Write Alg": the Write Algorithm dialog proposes the layer's algorithm id
// 12; the user scrolls its grid to id 1500, clicks that row and presses Write. The write sends
// exactly two parameter changes: the store command of the layer's algorithm under 1500 (object 11,
// the layer, address 0 0 7) and the layer's algorithm id (layer parameter 300, address 10 0 26).
// The editor then finds algorithm 1500 in its store as the instrument answers it, and ends the
// instrument with MIDI Stop. The instrument program checks the controller messages byte for byte
// and as parameter changes, that it now holds the layer's algorithm as stored algorithm 1500 and
// that layer 2 of its program in edit uses algorithm 1500.

#include <cstdint>
#include <string>
#include <vector>

#include "jack_instrument_program.h"
#include "jack_program_summary.h"
#include "support/instrument_samples.h"

namespace algorithm_write_jack {

inline constexpr const char* kEditorClient = "zr5-algorithm-write-editor";

inline constexpr int kChannel = 0;
inline const std::string kProgramName = "Glass Harp";
inline const std::vector<std::string> kLayerNames{"Harp Body", "Harp Glass"};
inline constexpr int kLayer = 1;           // layer 2 on screen
inline constexpr int kAlgorithmBefore = 12;  // the algorithm id layer 2 uses
inline constexpr int kWrittenId = 1500;      // a user id

// The layer bytes of the algorithm id: the high byte at 158, the low byte at 160.
inline constexpr int kAlgorithmIdHigh = 158;
inline constexpr int kAlgorithmIdLow = 160;

// 1500 + 8192 = 9692 = 75 x 128 + 92. Each change names a new object, so each carries its full
// address: object, sub-object (the layer), the three address parts, then the value.
inline const std::vector<sim::Bytes> kWriteChanges{
    {0xB0, 110, 11}, {0xB0, 111, 1}, {0xB0, 112, 0},  {0xB0, 113, 0}, {0xB0, 114, 7},  {0xB0, 118, 75}, {0xB0, 119, 92},
    {0xB0, 110, 2},  {0xB0, 111, 1}, {0xB0, 112, 10}, {0xB0, 113, 0}, {0xB0, 114, 26}, {0xB0, 118, 75}, {0xB0, 119, 92},
};

// The program in edit on the channel: two layers, layer 2 using algorithm 12.
inline sim::ProgramMemory program() {
    sim::ProgramParts parts = sim::sampleProgram(91, static_cast<int>(kLayerNames.size()));
    parts.name = kProgramName;
    sim::Bytes& layer = parts.layers[static_cast<std::size_t>(kLayer)];
    layer.setU8(kAlgorithmIdHigh, static_cast<std::uint8_t>(kAlgorithmBefore / 256));
    layer.setU8(kAlgorithmIdLow, static_cast<std::uint8_t>(kAlgorithmBefore % 256));
    return sim::ProgramMemory(parts);
}

// Layer 2's algorithm in the edit buffer: 24 bytes (block structure 0, its five stages
// unconnected: 10 in bytes 5 to 14, and 3 in byte 20 to tell it from others) packed 7-in-8, then F7;
// kept under the algorithm domain (5), edit buffer of the channel, segment 1.
inline sim::Bytes algorithmBytes() {
    sim::Bytes bytes(24);
    for (std::size_t i = 5; i <= 14; ++i) bytes.setU8(i, 10);
    bytes.setU8(20, 3);
    return bytes;
}
inline sim::Bytes algorithm() { return sim::packedSection(algorithmBytes()); }
inline const sim::SectionKey kAlgorithmKey{5, 0, kChannel, 1, kLayer};
// Where the instrument keeps a stored algorithm: domain 5, the id, mode 32 (stored), segment 0.
inline const sim::SectionKey kWrittenKey{5, kWrittenId, 32, 0, 0};

inline sim::Bytes layerSummary() { return jack_program::layerSummary(kLayerNames); }

}  // namespace algorithm_write_jack
