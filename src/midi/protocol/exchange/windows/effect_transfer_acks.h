#pragma once
// The acknowledgements of a move or a paste of an effect box: each step is sent after the
// instrument has taken the one before. An acknowledgement moves the operation on only when it
// answers a message the box buffer sent (same domain, bank, program, segment and instance; the
// channel and status bytes are not compared), and by one step at most.

#include <optional>

#include "platform/data/byte_buffer.h"

namespace Error_Handlers {

// What a box buffer keeps of the steps it sent (absent until sent) and the steps it can send next.
class BoxBuffer {
public:
    virtual ~BoxBuffer() = default;
    std::optional<platform::ByteBuffer> Err_Mess_A;     // the first box of a move, or the pasted box
    std::optional<platform::ByteBuffer> Err_Mess_B;     // the second box of a move
    std::optional<platform::ByteBuffer> Err_Mess_Base;  // the chain base after a move or a paste
    int ToBX_A = 0;                                     // the two positions of a move
    int ToBX_B = 0;
    virtual void Exchange_Send_Box_B() {}
    virtual void Exchange_Send_Base() {}
    virtual void Paste_Send_Box() {}
    virtual void Paste_Send_Base() {}
};

// The effect transfer dialog: its operation, and opening it again for an operation.
class TransferDialog {
public:
    virtual ~TransferDialog() = default;
    int FlagX = 0;
    virtual void ReceiveFX(int /*flag*/, int /*a*/, int /*b*/) {}
};

// True when bytes 4, 5, 6, 8 and 9 of both messages agree; false when nothing was kept or either
// message is too short to hold them.
bool CompareERR(const platform::ByteBuffer& received, const std::optional<platform::ByteBuffer>& kept);

// Move (operation 111): first box taken -> second box; second box taken -> chain base; chain base
// taken -> the dialog opens again with 113 for the two new positions.
void Handle_Err_ExchangeFX(const platform::ByteBuffer& ack, BoxBuffer& exchange, TransferDialog& dialog);
// Paste, box sent (114): the pasted box taken -> operation 116 and the chain base is sent.
void Handle_Err_Paste_BaseFX(const platform::ByteBuffer& ack, BoxBuffer& copy, TransferDialog& dialog);
// Paste, base sent (116): the chain base taken -> the dialog opens again with operation 0.
void Handle_Err_BoxPasted_FX(const platform::ByteBuffer& ack, BoxBuffer& copy, TransferDialog& dialog);
// Every acknowledgement passes here; it changes nothing.
void Receive_ACK(const platform::ByteBuffer& ack);

}  // namespace Error_Handlers
