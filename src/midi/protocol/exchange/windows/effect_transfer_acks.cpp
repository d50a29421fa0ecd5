/*
 * Steps a box move or paste forward by matching an incoming acknowledgement against the kept
 * copies of sent messages: a match triggers the next send or reopens the dialog, and one that
 * matches nothing changes nothing.
 */
#include "midi/protocol/exchange/windows/effect_transfer_acks.h"

#include <array>
#include <cstddef>

namespace Error_Handlers {

namespace {

constexpr std::array<std::size_t, 5> kComparedBytes{4, 5, 6, 8, 9};  // domain, bank, program, segment, instance

}  // namespace

bool CompareERR(const platform::ByteBuffer& received, const std::optional<platform::ByteBuffer>& kept) {
    if (!kept) return false;
    // The last index must stay the largest: 9 + 1 = 10 bytes then cover each read in the loop.
    const std::size_t needed = kComparedBytes.back() + 1;
    if (received.size() < needed || kept->size() < needed) return false;
    for (const std::size_t i : kComparedBytes) {
        if (received.u8(i) != kept->u8(i)) return false;
    }
    return true;
}

void Handle_Err_ExchangeFX(const platform::ByteBuffer& ack, BoxBuffer& exchange, TransferDialog& dialog) {
    if (CompareERR(ack, exchange.Err_Mess_A)) {
        exchange.Exchange_Send_Box_B();
    } else if (CompareERR(ack, exchange.Err_Mess_B)) {
        exchange.Exchange_Send_Base();
    } else if (CompareERR(ack, exchange.Err_Mess_Base)) {
        dialog.ReceiveFX(113, exchange.ToBX_A, exchange.ToBX_B);
    }
}

void Handle_Err_Paste_BaseFX(const platform::ByteBuffer& ack, BoxBuffer& copy, TransferDialog& dialog) {
    if (!CompareERR(ack, copy.Err_Mess_A)) return;
    // Set before the send, so that whatever runs during the call already finds the dialog in
    // operation 116.
    dialog.FlagX = 116;
    copy.Paste_Send_Base();
}

void Handle_Err_BoxPasted_FX(const platform::ByteBuffer& ack, BoxBuffer& copy, TransferDialog& dialog) {
    if (CompareERR(ack, copy.Err_Mess_Base)) dialog.ReceiveFX(0, 0, 0);
}

void Receive_ACK(const platform::ByteBuffer& /*ack*/) {}

}  // namespace Error_Handlers
