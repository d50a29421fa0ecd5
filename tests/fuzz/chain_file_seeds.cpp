// The seeds of the chain file target: chains in edit whose segments' packed bytes spell the
// record's tags where the old readers cut them (a box its own end tag, the base in its name field
// or its packed bytes the base's end tag, a box the next box's start tag and the record's end
// tag), a plain chain, a chain of sixteen boxes and one whose second box has no segment.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "chain_input.h"
#include "codec/midi_codec.h"
#include "file_seeds.h"
#include "model/parameters/effect_parameter_description.h"
#include "platform/data/byte_buffer.h"

namespace fuzz {

namespace {

namespace fs = std::filesystem;
namespace In = chain_input;
using platform::ByteBuffer;

struct Box {
    bool absent = false;
    int words = 12;
    std::string packed;
};

struct Chain {
    std::string name = std::string("Seed Chain").append(10, '\0');
    int count = 2;
    int extra = 30;
    std::string packed;
    std::vector<Box> boxes;
};

std::string packed(const ByteBuffer& block) { return MIDI_codec_Module::Data_Pack_NoF7(block).toString(); }

// A base block with every modulation row empty and the preset ids 100, 101, ... of its boxes.
std::string basePacked(int count, int extra) {
    ByteBuffer block(In::baseBlockLength(count, extra));
    for (std::size_t i = effect_parameters::kModulationStart; i < In::kCountByte - 1; ++i) block.setU8(i, 255);
    block.setU8(In::kCountByte, static_cast<std::uint8_t>(count));
    for (int box = 0; box < count; ++box) {
        const auto at = static_cast<std::size_t>(effect_parameters::kPresetIdsByte + 2 * box);
        block.setU16(at, static_cast<std::uint16_t>(100 + box));
    }
    return packed(block);
}

Box box(int algorithm, int words) {
    ByteBuffer block(In::boxBlockLength(words));
    block.setU16(2, static_cast<std::uint16_t>(algorithm));
    block.setU16(In::kWordCountByte, static_cast<std::uint16_t>(words));
    for (int w = 0; w < words; ++w) {
        block.setU16(6 + 2 * static_cast<std::size_t>(w), static_cast<std::uint16_t>(w * 37));
    }
    return {false, words, packed(block)};
}

Chain chainOf(int count) {
    Chain chain;
    chain.count = count;
    chain.packed = basePacked(count, chain.extra);
    for (int b = 0; b < count; ++b) chain.boxes.push_back(box(3 + b, 12 + b));
    return chain;
}

// The packed bytes with those from `at` on replaced by the text's (packed bytes are any 7-bit bytes).
void spell(std::string& bytes, std::size_t at, const std::string& text) { bytes.replace(at, text.size(), text); }

std::string inputOf(const Chain& chain) {
    std::string input = chain.name;
    input += static_cast<char>(chain.count);
    input += static_cast<char>(chain.extra);
    input += chain.packed;
    for (const Box& b : chain.boxes) {
        input += static_cast<char>(b.absent ? 1 : 0);
        input += static_cast<char>(b.words);
        input += b.packed;
    }
    return input;
}

void write(const fs::path& folder, const std::string& name, const Chain& chain) {
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary) << inputOf(chain);
}

// Past the packed bytes that hold a box block's word count.
constexpr std::size_t kAfterBoxHead = 8;

}  // namespace

void chainFileSeeds(const fs::path& folder) {
    write(folder, "plain", chainOf(2));
    write(folder, "sixteen-boxes", chainOf(16));
    Chain leftOut = chainOf(2);
    leftOut.boxes[1].absent = true;
    write(folder, "box-left-out", leftOut);

    Chain ownEnd = chainOf(2);
    spell(ownEnd.boxes[0].packed, kAfterBoxHead, "<FXBX*Data00");
    spell(ownEnd.boxes[1].packed, kAfterBoxHead + 2, "<FXBX*Data01");
    write(folder, "box-spells-its-end-tag", ownEnd);

    Chain nameEnd = chainOf(1);
    nameEnd.name = std::string("<FXCh*Data").append(10, ' ');
    write(folder, "base-name-spells-end-tag", nameEnd);

    Chain baseEnd = chainOf(1);
    spell(baseEnd.packed, 16, "<FXCh*Data");
    write(folder, "base-spells-end-tag", baseEnd);

    Chain recordTags = chainOf(2);
    spell(recordTags.boxes[0].packed, kAfterBoxHead, "FXBX*Data>01");
    spell(recordTags.boxes[1].packed, kAfterBoxHead, "<FX***Data0000");
    write(folder, "boxes-spell-record-tags", recordTags);
}

}  // namespace fuzz
