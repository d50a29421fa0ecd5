/*
 * Converts section payloads between their packed form and plain blocks, and checks an unpacked
 * block's length before a caller stores it.
 */
#include "model/program_sections.h"

#include "codec/midi_codec.h"

namespace ProgramSections {

platform::ByteBuffer UnpackPayload(std::string_view packed) {
    // With no end byte, find gives npos and substr keeps the whole text.
    const std::size_t end = packed.find(static_cast<char>(MIDI_codec_Module::kEndOfExclusive));
    return MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(packed.substr(0, end)));
}

std::string PackPayload(const platform::ByteBuffer& block) {
    return MIDI_codec_Module::Data_Pack(block).toString();
}

// Longer blocks pass too. Callers must test this before assigning, or the message's "unchanged"
// would be untrue.
platform::Outcome LongEnough(const platform::ByteBuffer& block, std::size_t needed, const std::string& what) {
    if (block.size() >= needed) return {};
    return platform::Outcome::failed("The " + what + " received holds " + std::to_string(block.size()) +
                                     " bytes instead of " + std::to_string(needed) +
                                     ". It was not taken; the program is unchanged.");
}

}  // namespace ProgramSections
