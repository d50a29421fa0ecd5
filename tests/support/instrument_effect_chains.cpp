/*
 * Edits a chain by a round trip through the store: editChain unpacks its sections, a handler
 * changes the block and the boxes, and putEditChain packs them all again. The box count follows
 * from the box vector when the chain is stored, but the preset ids live in the block, so a handler
 * that moves boxes must move the ids as well. Enter, leave and bypass commands leave the chain
 * alone and go only to boxCommands.
 */
#include "support/instrument_effect_chains.h"

#include <cstdint>

#include "support/simulated_instrument.h"

namespace sim {

namespace {

constexpr int kDomainEffectChain = 13;
constexpr int kFirstBoxSegment = 16;
constexpr int kMostBoxes = 16;
constexpr std::size_t kChainName = 20;

enum BoxCommand {
    kEnter = 0x12,
    kLeave = 0x13,
    kInsert = 0x23,
    kDelete = 0x24,
    kBypass = 0x25,
    kUnbypass = 0x26,
    kBoxChange = 0x48,
};

SectionKey baseKey(int chain) { return {kDomainEffectChain, 0, 0, 0, chain}; }
SectionKey boxKey(int chain, int box) { return {kDomainEffectChain, 0, 0, kFirstBoxSegment + box, chain}; }

// Drops the closing F7 before unpacking; the check for an empty payload keeps size() - 1 from
// wrapping round.
Bytes unpackedSection(const Bytes& payload) {
    if (payload.empty()) return {};
    return unpack7(payload.mid(0, payload.size() - 1));
}

// Grows a block too short for the id. Preset 300 of box 1 puts 1 into byte 204 and 44 into byte
// 205.
void setPreset(Bytes& block, int box, int preset) {
    const std::size_t at = kChainPresetByte + 2 * static_cast<std::size_t>(box);
    if (block.size() < at + 2) block.resize(at + 2);
    block.setU8(at, static_cast<std::uint8_t>((preset >> 8) & 0xFF));
    block.setU8(at + 1, static_cast<std::uint8_t>(preset & 0xFF));
}

// A new box: zero bytes but its word count (bytes 4 and 5), which counts the words behind the
// first six bytes.
Bytes emptyBox(std::size_t length) {
    Bytes box(length);
    box.setU16(4, static_cast<std::uint16_t>((length - 6) / 2));
    return box;
}

constexpr int kProgramChainObject = 7;
constexpr int kFirstProgramChain = 32;
constexpr int kBoxParameterKind = 4;

}  // namespace

std::vector<int> EffectChain::presets() const {
    std::vector<int> out;
    for (std::size_t n = 0; n < boxes.size(); ++n) {
        const std::size_t p = kChainPresetByte + 2 * n;
        // -1 stands for a box whose id would lie past the end of the block.
        out.push_back(block.size() < p + 2 ? -1 : at(block, p) * 256 + at(block, p + 1));
    }
    return out;
}

void putEditChain(InstrumentStore& store, int chain, const EffectChain& parts) {
    // All sixteen possible box sections go first; otherwise a chain cut from three boxes to two
    // would leave its old third box in the store.
    for (int box = 0; box < kMostBoxes; ++box) store.sections.erase(boxKey(chain, box));
    Bytes block = parts.block;
    // 234 bytes give room for sixteen two-byte ids from byte 202 on.
    if (block.size() < kChainBlockLength) block.resize(kChainBlockLength);
    block.setU8(kChainBoxCountByte, static_cast<std::uint8_t>(parts.boxes.size()));
    store.sections[baseKey(chain)] = join({nameField(parts.name, kChainName), packedSection(block)});
    for (std::size_t box = 0; box < parts.boxes.size(); ++box)
        store.sections[boxKey(chain, static_cast<int>(box))] = packedSection(parts.boxes[box]);
}

std::optional<EffectChain> editChain(const InstrumentStore& store, int chain) {
    const auto base = store.sections.find(baseKey(chain));
    if (base == store.sections.end() || base->second.size() <= kChainName) return std::nullopt;
    EffectChain parts;
    parts.name = nameOf(base->second.mid(0, kChainName));
    parts.block = unpackedSection(slice(base->second, kChainName));
    if (parts.block.size() <= kChainBoxCountByte) return std::nullopt;
    const int count = at(parts.block, kChainBoxCountByte);
    for (int box = 0; box < count && box < kMostBoxes; ++box) {
        const auto found = store.sections.find(boxKey(chain, box));
        // A missing section becomes an empty box instead of being left out, so that later boxes
        // keep their positions and their preset ids.
        parts.boxes.push_back(found == store.sections.end() ? Bytes{} : unpackedSection(found->second));
    }
    return parts;
}

// True means the command was taken, even when it names no existing chain or box and so changes
// nothing.
bool SimulatedInstrument::takeBoxCommand(const Bytes& m) {
    if (m.size() < 8) return false;
    const int command = at(m, 4);
    const int channel = at(m, 5);
    const int chain = at(m, 6);
    if (command == kEnter || command == kLeave) {
        (command == kEnter ? boxCommands.entered : boxCommands.left).push_back(chain);
        return true;
    }
    if (m.size() < 9) return false;
    const int box = at(m, 7);
    std::optional<EffectChain> parts = editChain(store, chain);
    const auto boxes = [&] { return parts ? static_cast<int>(parts->boxes.size()) : 0; };
    switch (command) {
    case kInsert:
        // A position equal to the box count is allowed and appends. A full chain ignores the
        // command and sends no acknowledgement.
        if (!parts || box > boxes() || boxes() >= kMostBoxes) return true;
        {
            // Read before the box is added, since presets() returns one id per box. Inserting at 1
            // turns ids 5, 9 into 5, 0, 9, and the loop below writes them all back.
            std::vector<int> presets = parts->presets();
            presets.insert(presets.begin() + box, 0);
            parts->boxes.insert(parts->boxes.begin() + box, emptyBox(parts->boxes.empty() ? 8 : parts->boxes[0].size()));
            for (std::size_t n = 0; n < presets.size(); ++n) setPreset(parts->block, static_cast<int>(n), presets[n]);
        }
        putEditChain(store, chain, *parts);
        answer(frame(FrameHeader{kInsert, 0, channel, 0, chain, 0}, 0));
        return true;
    case kDelete:
        if (!parts || box >= boxes()) return true;
        {
            std::vector<int> presets = parts->presets();
            presets.erase(presets.begin() + box);
            parts->boxes.erase(parts->boxes.begin() + box);
            // The slot behind the last remaining box keeps its old id, which presets() no longer
            // reads.
            for (std::size_t n = 0; n < presets.size(); ++n) setPreset(parts->block, static_cast<int>(n), presets[n]);
        }
        putEditChain(store, chain, *parts);
        return true;
    case kBypass: boxCommands.bypassed.insert({chain, box}); return true;
    case kUnbypass: boxCommands.bypassed.erase({chain, box}); return true;
    case kBoxChange:
        if (!parts || box >= boxes() || m.size() < 11) return true;
        // The message carries the id in 7-bit halves, the block in 8-bit ones: 2 and 44 make 300,
        // stored as 1 and 44.
        setPreset(parts->block, box, at(m, 8) * 128 + at(m, 9));
        putEditChain(store, chain, *parts);
        return true;
    default: return false;
    }
}

bool SimulatedInstrument::applyBoxParameterChange(const ParameterChange& change) {
    if (change.object != kProgramChainObject || change.first != kBoxParameterKind) return false;
    const int chain = kFirstProgramChain + change.sub;
    // Noted before the chain is looked up, so the value is kept even if no box can take it.
    boxParameters[{chain, change.second, change.third}] = change.value;
    std::optional<EffectChain> parts = editChain(store, chain);
    if (!boxParameterByte || !parts || change.second < 0 || change.second >= static_cast<int>(parts->boxes.size()))
        return true;
    Bytes& box = parts->boxes[static_cast<std::size_t>(change.second)];
    const std::optional<std::size_t> byte = boxParameterByte(box, change.third);
    if (!byte || *byte + 2 > box.size()) return true;
    // The mask keeps the low 16 bits, so -1 is stored as 0xFFFF.
    box.setU16(*byte, static_cast<std::uint16_t>(change.value & 0xFFFF));
    putEditChain(store, chain, *parts);
    return true;
}

}  // namespace sim
