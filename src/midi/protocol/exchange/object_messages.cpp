/*
 * Builds the outgoing object messages and reads number fields back out of received ones. Each
 * builder starts from head, which writes the family header with kind and id, then appends its own
 * fields in wire order and the closing F7. Numbers pass through group, seven bits at a time, so no
 * number field can contain a status byte. The builders return the message and send nothing; model
 * and device ids are taken from the codec state at the moment of the call.
 */
#include "midi/protocol/exchange/object_messages.h"

#include <algorithm>
#include <cstdint>

#include "codec/codec_state.h"
#include "codec/midi_codec.h"
#include "codec/sysex_frame.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/request_repeat.h"
#include "model/core/name_fields.h"

using platform::ByteBuffer;

namespace {
// Two groups of seven bits hold 0 to 16383, so a sum reduced by this fits its field whole.
constexpr int kChecksumModulus = 16384;

// The seven low bits of a number's group; a negative number counts as 0.
int group(long value, int shift) { return value < 0 ? 0 : static_cast<int>((value >> shift) & 0x7F); }

using ObjectMessages::appendThreeGroups;
using ObjectMessages::appendTwoGroups;
using ObjectMessages::head;

// The 18-byte name field: the name's first 16 bytes, NUL padded, as they may travel in SysEx.
std::string nameField(const std::string& name) { return MacModule::SendableName(MacModule::FixName(name)); }

}  // namespace

namespace ObjectMessages {

int ChunkSizeOut() {
    return protocolState().Chunk_Size_OUT > 0 ? protocolState().Chunk_Size_OUT : ObjectModule::kDefaultChunkSizeOut;
}

// Id 1154 is 9 * 128 + 2 and goes out as the bytes 2, 9; 16384 would go out as 0, 0.
void appendTwoGroups(platform::ByteBuffer& message, long value) {
    message.append(static_cast<std::uint8_t>(group(value, 0)));
    message.append(static_cast<std::uint8_t>(group(value, 7)));
}

// 20000 goes out as 32, 28, 1 (32 + 28 * 128 + 1 * 16384); the largest number that fits is
// 2097151.
void appendThreeGroups(platform::ByteBuffer& message, long value) {
    appendTwoGroups(message, value);
    message.append(static_cast<std::uint8_t>(group(value, 14)));
}

platform::ByteBuffer head(int op, int kind, int id) {
    platform::ByteBuffer message;
    message.append(static_cast<std::uint8_t>(MIDI_codec_Module::kStartOfExclusive));
    message.append(static_cast<std::uint8_t>(Model_Module::kMakerId));
    message.append(static_cast<std::uint8_t>(codecState().Model_ID & 0x7F));
    message.append(static_cast<std::uint8_t>(codecState().Device_ID & 0x7F));
    message.append(static_cast<std::uint8_t>(DumpFrame::kObjectMessage));
    message.append(static_cast<std::uint8_t>(op));
    message.append(std::uint8_t{0});
    appendTwoGroups(message, kind);
    appendTwoGroups(message, id);
    return message;
}

long readGroups(const platform::ByteBuffer& message, std::size_t position, int count) {
    long value = 0;
    // Starts at the last byte, the most significant group: 2, 9 gives 9, then 9 * 128 + 2 = 1154.
    for (int g = count - 1; g >= 0; --g) value = value * 128 + (message.u8(position + static_cast<std::size_t>(g)) & 0x7F);
    return value;
}

}  // namespace ObjectMessages

int IOClass::MakeCheckSum(const ByteBuffer& packed) {
    long sum = 0;
    for (const std::uint8_t byte : packed.bytes()) sum += byte;
    return static_cast<int>(sum % kChecksumModulus);
}

// The head takes 11 bytes, offset and length three each, so the packed bytes begin at 17, where
// kPackedByte expects them; checksum and F7 bring the overhead to kDataOverhead, 20.
platform::ByteBuffer IOClass::Format_Object(const ByteBuffer& chunk, int offset, int kind, int id) const {
    const ByteBuffer packed = MIDI_codec_Module::Data_Pack_NoF7(chunk);
    platform::ByteBuffer message = head(ObjectMessages::kOpData, kind, id);
    appendThreeGroups(message, offset);
    appendThreeGroups(message, static_cast<long>(chunk.size()));
    message.append(packed);
    // Summed over the packed bytes as they travel, not over the chunk, although the length field
    // above counts the unpacked bytes.
    appendTwoGroups(message, MakeCheckSum(packed));
    message.append(static_cast<std::uint8_t>(MIDI_codec_Module::kEndOfExclusive));
    return message;
}

platform::ByteBuffer IOClass::PPREPARE_OBJECT(int kind, int id, int size, const std::string& name) const {
    platform::ByteBuffer message = head(ObjectMessages::kOpPrepare, kind, id);
    appendThreeGroups(message, size);
    message.append(nameField(kind == ObjectMessages::kKindAlgorithm ? std::string("Alg") : name));
    message.append(static_cast<std::uint8_t>(MIDI_codec_Module::kEndOfExclusive));
    return message;
}

platform::ByteBuffer IOClass::SAVE_OBJECT(int kind, int id) const {
    platform::ByteBuffer message = head(ObjectMessages::kOpSave, kind, id);
    message.append(static_cast<std::uint8_t>(MIDI_codec_Module::kEndOfExclusive));
    return message;
}

platform::ByteBuffer IOClass::SAVE_OBJECT_AS(int kind, int id, const std::string& name) const {
    platform::ByteBuffer message = head(ObjectMessages::kOpSaveAs, kind, id);
    message.append(nameField(name));
    message.append(static_cast<std::uint8_t>(MIDI_codec_Module::kEndOfExclusive));
    return message;
}
