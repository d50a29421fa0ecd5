#pragma once
// Builders of whole stored programs for the tests of the stored program: every block filled with
// recognisable bytes, the info pages and table made from their entries.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "codec/midi_codec.h"
#include "model/objects/store/stored_program.h"
#include "platform/data/byte_buffer.h"

namespace stored_program_fixtures {

using platform::ByteBuffer;

inline ByteBuffer seeded(std::size_t length, unsigned seed) {
    std::mt19937 random(seed);
    ByteBuffer block(length);
    for (std::size_t i = 0; i < length; ++i) block.setU8(i, static_cast<std::uint8_t>(random() & 0xFF));
    return block;
}

// A tagged section of a data-file record: the start tag, the payload, the end tag.
inline std::string section(const std::string& start, const std::string& end, const ByteBuffer& payload) {
    return start + payload.toString() + end;
}

// The transfer form of an info block or table: a 4-byte length header, the block, packed with F7.
inline ByteBuffer transferForm(const ByteBuffer& block) {
    const auto length = block.size();
    ByteBuffer framed{0, 0, static_cast<std::uint8_t>(length / 256), static_cast<std::uint8_t>(length % 256)};
    framed.append(block);
    return MIDI_codec_Module::Data_Pack(framed);
}

inline std::string nameField(const std::string& name) { return name + std::string(20 - name.size(), '\0'); }

// An info block (version 0, 3) with one entry per text; entry heads carry the 16-bit text length.
inline ByteBuffer infoBlock(const std::vector<std::string>& texts) {
    const auto count = texts.size();
    ByteBuffer block{0, 3, static_cast<std::uint8_t>(count / 256), static_cast<std::uint8_t>(count % 256)};
    for (const std::string& text : texts) {
        block.append(ByteBuffer{9, 8, 7, 6, 5, 4, static_cast<std::uint8_t>(text.size() / 256),
                                static_cast<std::uint8_t>(text.size() % 256)});
        block.append(text);
    }
    return block;
}

// A virtual parameter table (version 0, 1) of `entries` 4-byte entries.
inline ByteBuffer tableBlock(int entries) {
    ByteBuffer block{0, 1, static_cast<std::uint8_t>(entries / 256), static_cast<std::uint8_t>(entries % 256)};
    block.append(seeded(4 * static_cast<std::size_t>(entries), 77));
    return block;
}

struct ProgramSpec {
    std::string name = "Test Program";
    int layers = 2;
    ByteBuffer info = infoBlock({"hello", ""});
    ByteBuffer table = tableBlock(2);
    std::uint8_t organFlag = 7;  // byte 157; 120 makes an organ program
    unsigned seed = 1;
};

inline ByteBuffer commonBlock(const ProgramSpec& spec) {
    ByteBuffer common = seeded(ObjProgramClass::kCommonLength, spec.seed);
    common.setStr(0, std::string("ZR5\x03\x03", 5));
    common.setU8(35, static_cast<std::uint8_t>(spec.layers));
    common.setU8(132, spec.organFlag);
    return common;
}

inline ByteBuffer layerBlock(unsigned seed) {
    ByteBuffer layer = seeded(ObjProgramClass::kLayerLength, 1000 + seed);
    layer.setStr(290, nameField("Layer " + std::to_string(seed)));
    return layer;
}

inline ByteBuffer arpBlock(unsigned seed) { return seeded(34, 500 + seed); }
inline ByteBuffer padBlock(unsigned seed) { return seeded(22, 600 + seed); }

// A whole program in the stored layout; the byte between the layers and the info block is 0.
inline ByteBuffer wholeProgram(const ProgramSpec& spec = {}) {
    ByteBuffer data = ByteBuffer::fromString(nameField(spec.name));
    data.append(std::string("ZR5\x04\x05", 5));
    data.append(commonBlock(spec));
    data.append(seeded(ObjProgramClass::kQH7Length - 1, spec.seed + 100));
    for (int k = 0; k < spec.layers; ++k) data.append(layerBlock(spec.seed * 40 + static_cast<unsigned>(k)));
    data.append(std::uint8_t{0});
    data.append(spec.info);
    data.append(spec.table);
    data.append(arpBlock(spec.seed));
    data.append(padBlock(spec.seed));
    return data;
}

inline ObjProgramClass programOf(const ByteBuffer& data) {
    ObjProgramClass program;
    program.CopyFrom(data);
    return program;
}

}  // namespace stored_program_fixtures
