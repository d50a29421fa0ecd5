#pragma once
// The SysEx command builder's messages: F0 07 model device domain, the first k data bytes and F7
// (6 + k bytes, k 0..6), each byte the selected row of its field. The model, device and domain
// fields are checked in that order, then the data fields the message carries; the first without a
// row (or with a row outside 0..127) is refused with its own message and nothing is sent.
//
// A data field without a row is refused ("Select Data n!") rather than sent as 0: the message would
// otherwise carry a byte the developer never chose.

#include <array>
#include <optional>
#include <string>

#include "platform/data/byte_buffer.h"

namespace SysexCommandBuilder {

constexpr int kDataFields = 6;

// The selected row of each field; nothing where the field has none.
struct Selections {
    std::optional<int> model, device, domain;
    std::array<std::optional<int>, kDataFields> data;
};

struct Composition {
    platform::ByteBuffer message;  // empty when refused
    std::string refusal;           // empty when composed
};
// The message of the button that sends `dataBytes` data bytes (0..6; any other count is refused).
[[nodiscard]] Composition Compose(const Selections& fields, int dataBytes);

// PushB_Action of button member `dataBytes`: sends the composed message through the SysEx sender
// with the copy flag, or shows the refusal in a message box and sends nothing. True when it sent.
bool SendCommand(const Selections& fields, int dataBytes);

}  // namespace SysexCommandBuilder
