#pragma once
// The developer object window, listening while it is open: each program, setup or effect chain
// received whole is handed to it with the bytes that arrived and whether the store took them.

#include "model/core/change_hub.h"
#include "platform/data/byte_buffer.h"

class DebugObjectView {
public:
    virtual ~DebugObjectView() = default;
    virtual void ObjectReceived(const platform::ByteBuffer& received, bool stored) = 0;
};
// Listening while the window is open (Subject::DebugObjectReceived).
[[nodiscard]] Subscription Listen(DebugObjectView& window);
