#pragma once
// What a received effect block of the setup in edit keeps while the editor's own send of that
// block waits (editing/setup/base/setup_eq_send.h): the EQ, compressor and bar bytes of the setup as
// edited, which the waiting send is about to put on the instrument. The rest of the block is taken
// as received.
//
// The editing layer installs the one SendHold at start-up (SetupEqSend::Install); with none
// installed no send waits.

#include "platform/data/byte_buffer.h"

namespace SetupEqSendHold {

class SendHold {
public:
    virtual ~SendHold() = default;
    virtual bool waiting() const = 0;
};

// The hold asked from now on (nullptr: none).
void install(const SendHold* hold);

// Whether a send of the setup in edit's effect block waits.
bool waiting();

// The effect bytes an edit of the EQ, compressor or bar writes: from the EQ's first field (its
// high byte) to Mode.
inline constexpr int kFirstHeldByte = 188;
inline constexpr int kLastHeldByte = 284;

// Copies those bytes of `edited` into `received`, as far as both blocks hold them.
void keepEditedBytes(platform::ByteBuffer& received, const platform::ByteBuffer& edited);

}  // namespace SetupEqSendHold
