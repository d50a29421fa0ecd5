#pragma once
// Where the receive side hands the replies to a send spool that is being sent
// (protocolState().SendSpoolON). The spool (transfer/send_spool.h) lies above this folder: the
// transport (midi/transport.cpp) puts its entries here when it is made, so the receivers of this
// folder reach the spool without any part of it.

#include "platform/data/byte_buffer.h"

namespace Write_Module {

// The replies the receive side hands to the current spool while it is being sent; anything else
// changes nothing. A dump-family acknowledgement, error code, an object message, and a message the
// inbound router took for a copy (the spool judges whether it answers what is in flight). An entry
// left empty takes nothing.
struct SpoolReplyEntries {
    void (*acknowledged)(const platform::ByteBuffer& reply) = nullptr;
    void (*error)(const platform::ByteBuffer& reply) = nullptr;
    void (*objectReply)(const platform::ByteBuffer& message) = nullptr;
    void (*takenForCopy)(const platform::ByteBuffer& message) = nullptr;
};

}  // namespace Write_Module
