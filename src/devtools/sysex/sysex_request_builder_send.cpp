/*
 * Gives both SysEx builders the opening of a message, the data-byte test and the last step, in
 * which any refusal text stops the send.
 */
#include "devtools/sysex/sysex_request_builder_send.h"

#include "codec/sysex_frame.h"
#include "editing/core/channel_messages.h"
#include "editing/core/instrument/instrument_sends.h"
#include "platform/dialogs/dialogs.h"

namespace SysexBuilderSend {

platform::ByteBuffer Start() { return {0xF0, static_cast<std::uint8_t>(Model_Module::kMakerId)}; }

// MIDI data bytes have seven bits, so a row of 128 fails.
bool IsDataByte(const std::optional<int>& row) { return row && *row >= 0 && *row <= 0x7F; }

bool SendOrRefuse(const platform::ByteBuffer& message, const std::string& refusal) {
    if (!refusal.empty()) {
        platform::dialogs().message(refusal);
        return false;
    }
    ChannelMessages::SendSysex(true, message);
    return true;
}

}  // namespace SysexBuilderSend
