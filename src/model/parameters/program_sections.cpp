/*
 * Cuts a received payload at its end byte before the codec unpacks it, packs blocks for the way
 * back, and words the refusal of a block that is too short.
 */
#include "model/parameters/program_sections.h"

#include "codec/midi_codec.h"

namespace ProgramSections {

platform::ByteBuffer UnpackPayload(const platform::ByteBuffer& packed) {
    // Without an F7 the scan reaches the end and the payload is unpacked whole.
    std::size_t end = 0;
    while (end < packed.size() && packed.u8(end) != MIDI_codec_Module::kEndOfExclusive) ++end;
    return MIDI_codec_Module::Data_Unpack(end == packed.size() ? packed : packed.mid(0, end));
}

platform::ByteBuffer PackPayload(const platform::ByteBuffer& block) { return MIDI_codec_Module::Data_Pack(block); }

platform::Outcome LongEnough(const platform::ByteBuffer& block, std::size_t needed, const std::string& what) {
    if (block.size() >= needed) return {};
    return platform::Outcome::failed("The " + what + " received holds " + std::to_string(block.size()) +
                                     " bytes instead of " + std::to_string(needed) +
                                     ". It was not taken; the program is unchanged.");
}

}  // namespace ProgramSections
