/*
 * Screens what goes into an object write: the target number and the name bytes. Typed text is
 * reduced to one printable byte per character, while a finished payload gets its name field
 * rewritten in a copy. The functions share no state and need no order of calls.
 */
#include "midi/transfer/objects/write_checks.h"

#include <algorithm>
#include <cstdint>

#include "midi/transfer/objects/object_writes.h"
#include "model/core/name_fields.h"

namespace WriteChecks {

platform::Outcome IdAccepted(int id, int lastId) {
    if (id < 1) return platform::Outcome::failed(Write_Module::kIdZeroText);
    if (id > lastId) return platform::Outcome::failed("Cannot save object with ID# " + std::to_string(id) + "!");
    return {};
}

namespace {

// The length of the UTF-8 sequence that starts with `lead`; 0 for a byte that cannot start one.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    // Continuation bytes land here, and so do 0xC0, 0xC1 and 0xF5 upward, which no valid UTF-8
    // contains.
    return 0;
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::string TypedName(const std::string& utf8) {
    std::string name;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t length = sequenceLength(lead);
        // The size test also keeps the continuation loop inside the string: E2 82 at the very end
        // becomes two "?", whereas a complete C3 A9 becomes one.
        if (length == 0 || i + length > utf8.size()) length = 1;  // a stray byte stands for itself
        for (std::size_t k = 1; k < length; ++k) {
            if (!isContinuation(static_cast<unsigned char>(utf8[i + k]))) {
                length = 1;
                break;
            }
        }
        name += (length == 1 && lead >= 0x20 && lead <= 0x7E) ? static_cast<char>(lead) : '?';
        i += length;
    }
    return name;
}

platform::ByteBuffer WithSendableName(const platform::ByteBuffer& payload, std::size_t length) {
    platform::ByteBuffer out = payload;
    const std::size_t n = std::min(length, out.size());
    const std::string name = MacModule::SendableName(out.str(0, n));
    // Relies on SendableName returning at least n characters; the payload keeps its length.
    for (std::size_t i = 0; i < n; ++i) out.setU8(i, static_cast<std::uint8_t>(name[i]));
    return out;
}

}  // namespace WriteChecks
