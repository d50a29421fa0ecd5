#pragma once
// A watcher of the SysEx traffic with the instrument (the SysEx monitor while it is open): told of
// each message handed to the instrument output and of each whole message received, on the event
// loop. It only notes the message and returns.

#include "model/core/change_hub.h"
#include "platform/data/byte_buffer.h"

class SysexTrafficTap {
public:
    virtual ~SysexTrafficTap() = default;
    virtual void SysexSent(const platform::ByteBuffer& message) = 0;
    virtual void SysexReceived(const platform::ByteBuffer& message) = 0;
};
struct TapListening {
    Subscription sent, received;
};
[[nodiscard]] TapListening Listen(SysexTrafficTap& tap);
