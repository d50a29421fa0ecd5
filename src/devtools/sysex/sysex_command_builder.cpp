/*
 * Turns the selected rows into one SysEx message, or into the text that says why not. Compose
 * checks the count, then the fields, and only then appends bytes; SendCommand passes both results
 * on to the shared send step.
 */
#include "devtools/sysex/sysex_command_builder.h"

#include <cstdint>

#include "devtools/sysex/sysex_request_builder_send.h"

namespace SysexCommandBuilder {

namespace {

// Fields count from 0 and the texts from 1: field 0 gives "Select Data 1!".
std::string dataRefusal(int field) { return "Select Data " + std::to_string(field + 1) + "!"; }

// The refusal of the first field without a data byte, or nothing.
std::string refusalOf(const Selections& fields, int dataBytes) {
    if (!SysexBuilderSend::IsDataByte(fields.model)) return "Select Model!";
    if (!SysexBuilderSend::IsDataByte(fields.device)) return "Select Dev!";
    if (!SysexBuilderSend::IsDataByte(fields.domain)) return "Select Doml!";
    // Relies on Compose having limited dataBytes to the array's size. Fields past the count are
    // not looked at, so they may stay unselected.
    for (int n = 0; n < dataBytes; ++n) {
        if (!SysexBuilderSend::IsDataByte(fields.data[static_cast<std::size_t>(n)])) return dataRefusal(n);
    }
    return {};
}

}  // namespace

Composition Compose(const Selections& fields, int dataBytes) {
    // Must come before refusalOf, which indexes the data array up to this count.
    if (dataBytes < 0 || dataBytes > kDataFields) return {{}, "No such message"};
    std::string refusal = refusalOf(fields, dataBytes);
    if (!refusal.empty()) return {{}, std::move(refusal)};
    platform::ByteBuffer message = SysexBuilderSend::Start();
    for (const std::optional<int>& byte : {fields.model, fields.device, fields.domain}) {
        // Dereferencing is valid because refusalOf has already turned away a field without a
        // value. With model 66, device 0, domain 3 and one data byte 5, the message is F0 07 42 00
        // 03 05 F7.
        message.append(static_cast<std::uint8_t>(*byte));
    }
    for (int n = 0; n < dataBytes; ++n) message.append(static_cast<std::uint8_t>(*fields.data[static_cast<std::size_t>(n)]));
    message.append(SysexBuilderSend::kEnd);
    return {message, {}};
}

bool SendCommand(const Selections& fields, int dataBytes) {
    const Composition composed = Compose(fields, dataBytes);
    return SysexBuilderSend::SendOrRefuse(composed.message, composed.refusal);
}

}  // namespace SysexCommandBuilder
