#pragma once
// The SysEx request builder's message: twelve bytes in the places of the dump frame's header,
// F0 07 model device domain bank program mode segment instance function F7, each byte the selected
// row of its field. A field without a selected row (or with a row outside 0..127) is refused with
// its own message, the first in the order below, and nothing is sent.

#include <optional>
#include <string>

#include "platform/data/byte_buffer.h"

namespace SysexRequestBuilder {

// The selected row of each field; nothing where the field has none.
struct Selections {
    std::optional<int> model, device, domain, bank, program, mode, segment, instance, function;
};

// The message, or the refusal that names the first field without a row.
struct Composition {
    platform::ByteBuffer message;  // empty when refused
    std::string refusal;           // empty when composed
};
[[nodiscard]] Composition Compose(const Selections& fields);

// PushButton1_Action: sends the composed message through the SysEx sender with the copy flag, or
// shows the refusal in a message box and sends nothing. True when it sent.
bool SendRequest(const Selections& fields);

}  // namespace SysexRequestBuilder
