#pragma once
// Where the receive side hands the replies to a send spool that is being sent
// (protocolState().SendSpoolON): the spool (transfer/send_spool.h) defines these entries, the
// receivers of this folder call them, so the receive side needs no part of the spool itself.

#include "platform/byte_buffer.h"

namespace Write_Module {

// The replies the receive side hands to the current spool while it is being sent; anything else
// changes nothing. A dump-family acknowledgement, error code, and an object message.
void SpoolAcknowledged(const platform::ByteBuffer& reply);
void SpoolError(const platform::ByteBuffer& reply);
void SpoolObjectReply(const platform::ByteBuffer& message);

}  // namespace Write_Module
