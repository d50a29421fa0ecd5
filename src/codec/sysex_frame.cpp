/*
 * Builds outgoing dump frames and takes received ones apart by fixed byte positions. The model and
 * device bytes come from the shared codecState(), so the same call can give a different frame, and
 * IsInstrumentMessage a different answer, once that state changes. Each reader checks the length
 * before it indexes.
 */
#include "codec/sysex_frame.h"

#include <iterator>
#include "codec/codec_state.h"

namespace Model_Module {

platform::ByteBuffer Dump_Print(int id, int domain, int mode, int segment, int instance,
                                const platform::ByteBuffer& payload, int function) {
    // The id is split into two 7-bit bytes: 300 becomes bank 2 and program 44.
    const int header[] = {0xF0,
                          kMakerId,
                          codecState().Model_ID,
                          codecState().Device_ID,
                          domain,
                          id / 128,
                          id - 128 * (id / 128),
                          mode,
                          segment,
                          instance,
                          function};
    platform::ByteBuffer frame;
    // F0 goes in apart from the loop, because the 7-bit mask would turn it into 70 hex.
    frame.append(static_cast<std::uint8_t>(header[0]));
    // Every header byte after F0 is a MIDI data byte: only its low 7 bits travel.
    for (std::size_t i = 1; i < std::size(header); ++i) frame.append(static_cast<std::uint8_t>(header[i] & 0x7F));
    frame.append(payload);
    return frame;
}

}  // namespace Model_Module

namespace DumpFrame {

std::optional<Header> ReadHeader(const platform::ByteBuffer& message) {
    if (message.size() < kRequestLength) return std::nullopt;
    Header header;
    header.domain = message.u8(4);
    // Reverses the split made in Dump_Print: 2 * 128 + 44 gives 300 again.
    header.id = message.u8(5) * 128 + message.u8(6);
    header.mode = message.u8(7);
    header.segment = message.u8(8);
    header.instance = message.u8(9);
    header.status = message.u8(10);
    return header;
}

platform::ByteBuffer SectionText(const platform::ByteBuffer& message) {
    // Returning early also keeps the unsigned subtraction below from wrapping on a short message.
    if (message.size() <= kHeaderLength) return {};
    return message.mid(kHeaderLength, message.size() - kHeaderLength);
}

bool IsInstrumentMessage(const platform::ByteBuffer& message) {
    return message.size() >= 3 && message.u8(1) == Model_Module::kMakerId &&
           message.u8(2) == codecState().Model_ID;
}

bool IsIdentityReply(const platform::ByteBuffer& message) {
    // Byte 2, the device, is not compared, so a reply from any device number passes.
    return message.size() >= kIdentityReplyLength && message.u8(1) == 0x7E && message.u8(3) == 0x06;
}

// The result -1 cannot be mistaken for a maker, as a byte is 0..255. Whether the message is an
// identity reply is not tested here.
int IdentityReplyMaker(const platform::ByteBuffer& message) { return message.size() > 5 ? message.u8(5) : -1; }

std::string ErrorReplyText(const Header& header) {
    return "Error  ID#" + std::to_string(header.id) + " D: " + std::to_string(header.domain) +
           " M: " + std::to_string(header.mode) + " S: " + std::to_string(header.segment) +
           " I: " + std::to_string(header.instance) + " F: " + std::to_string(header.status);
}

}  // namespace DumpFrame
