#pragma once
// What the two programs of the JACK effect chain editor test share: the editor's client name, the
// program in edit and its Aux 1 effect chain that the simulated instrument holds, the move and
// the parameter edit the editor makes and the bytes they send.
//
// The editor program starts the real application (main window offscreen) on the instrument's
// ports, opens the program common page by its Edit menu command, shows the program's effects with
// "Prog FX" and presses the Aux 1 chain's value, which opens the effect chain chooser; its "EDIT"
// opens the effect chain editor on the chain, which enters box editing, asks for the chain and
// shows its three boxes. The second box's menu ("Edit") is answered with "Move Up": the editor
// asks for the chain base and both boxes, sends them back exchanged with the base, each once the
// last was acknowledged, and reads both boxes again; the rack then shows the boxes in their new
// order. A wheel step on the first box's first parameter sends exactly its parameter change. The
// editor is closed without saving: the leave command goes out once. The editor then ends the
// instrument with MIDI Stop: the instrument program checks that its chain holds the boxes in the
// order the editor showed, the box parameter edited, and box editing entered and left once.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "jack_instrument_program.h"
#include "jack_program_summary.h"
#include "support/instrument_effect_chains.h"
#include "support/instrument_samples.h"
#include "support/simulated_instrument.h"

namespace effect_chain_jack {

inline constexpr const char* kEditorClient = "zr5-effect-chain-editor";

inline constexpr int kChannel = 0;  // the current channel at start
inline const std::string kProgramName = "Chain Keys";
inline const std::vector<std::string> kLayerNames{"Tines"};

inline constexpr int kChain = 32;        // the program's Aux 1 chain
inline constexpr int kChainObject = 7;   // its parameter changes: object 7, sub-object 0
inline constexpr int kChainSub = 0;
inline const std::string kChainName = "Rack Three";

// Each box: its preset id and its effect (algorithm), and the value of its parameter words.
struct BoxSpec {
    int preset;
    int algorithm;
    int words;
};
inline constexpr std::array<BoxSpec, 3> kBoxes{{{101, 1, 30}, {102, 5, 40}, {103, 7, 50}}};

// The box menu's "Move Up" on the second box exchanges the first two.
inline constexpr int kMovedBox = 1;
inline const std::vector<int> kPresetsAfterMove{102, 101, 103};

// The edited parameter: the first parameter of the first box after the move.
inline constexpr int kEditedBox = 0;
inline constexpr int kEditedIndex = 0;
inline constexpr int kBoxParameterKind = 4;

inline constexpr std::size_t kBaseLength = 238;  // whole groups of seven: packing keeps the length
inline constexpr std::size_t kBoxLength = 84;

inline sim::Bytes boxBlock(const BoxSpec& spec) {
    sim::Bytes block(kBoxLength);
    block.setU16(2, static_cast<std::uint16_t>(spec.algorithm));
    block.setU16(4, static_cast<std::uint16_t>((kBoxLength - 6) / 2));
    for (std::size_t at = 6; at + 1 < kBoxLength; at += 2) block.setU16(at, static_cast<std::uint16_t>(spec.words));
    return block;
}

// The chain block: every modulation row empty, three boxes and their presets.
inline sim::Bytes chainBlock(const std::vector<int>& presets) {
    sim::Bytes block(kBaseLength);
    for (std::size_t row = 0; row < 15; ++row)
        for (std::size_t i = 0; i < 4; ++i) block.setU8(50 + 10 * row + i, 255);
    block.setU8(sim::kChainBoxCountByte, static_cast<std::uint8_t>(presets.size()));
    for (std::size_t n = 0; n < presets.size(); ++n)
        block.setU16(sim::kChainPresetByte + 2 * n, static_cast<std::uint16_t>(presets[n]));
    return block;
}

inline sim::EffectChain chain() {
    sim::EffectChain parts;
    parts.name = kChainName;
    std::vector<int> presets;
    for (const BoxSpec& spec : kBoxes) {
        presets.push_back(spec.preset);
        parts.boxes.push_back(boxBlock(spec));
    }
    parts.block = chainBlock(presets);
    return parts;
}

// A dump frame of the chain in edit on the channel: segment 0 the base, 16 + n box n; function 0
// a request, 1 a section sent, 5 the base of an exchange.
inline sim::Bytes chainFrame(int segment, int function, const sim::Bytes& payload = sim::Bytes{0xF7}) {
    sim::Bytes m;
    for (const int b : {0xF0, sim::kMaker, sim::kFrameModel, 0x00, 0x0D, 0x00, 0x00, kChannel, segment, kChain, function})
        sim::put(m, b);
    m.append(payload);
    return m;
}

// What the move sends, in order: the chain base and the two boxes asked for, the boxes sent back
// exchanged and the base with their presets exchanged, then the base and both boxes asked for again.
inline std::vector<sim::Bytes> moveMessages() {
    const sim::EffectChain before = chain();
    const sim::Bytes base = sim::join({sim::nameField(kChainName, 20), sim::packedSection(chainBlock(kPresetsAfterMove))});
    return {chainFrame(0, 0),
            chainFrame(16 + kMovedBox - 1, 0),
            chainFrame(16 + kMovedBox, 0),
            chainFrame(16 + kMovedBox - 1, 1, sim::packedSection(before.boxes[kMovedBox])),
            chainFrame(16 + kMovedBox, 1, sim::packedSection(before.boxes[kMovedBox - 1])),
            chainFrame(0, 5, base),
            chainFrame(0, 0),
            chainFrame(16 + kMovedBox - 1, 0),
            chainFrame(16 + kMovedBox, 0)};
}

// The box commands: enter and leave box editing of the chain on the channel.
inline sim::Bytes boxCommand(int command) {
    sim::Bytes m;
    for (const int b : {0xF0, sim::kMaker, sim::kFrameModel, 0x00, command, kChannel, kChain, 0xF7}) sim::put(m, b);
    return m;
}
inline const sim::Bytes kEnter = boxCommand(0x12);
inline const sim::Bytes kLeave = boxCommand(0x13);

inline sim::ProgramMemory program() {
    sim::ProgramParts parts = sim::sampleProgram(57, static_cast<int>(kLayerNames.size()));
    parts.name = kProgramName;
    return sim::ProgramMemory(parts);
}
inline sim::Bytes layerSummary() { return jack_program::layerSummary(kLayerNames); }
inline const sim::SectionKey kSummaryKey = jack_program::summaryKey(kChannel);

}  // namespace effect_chain_jack
