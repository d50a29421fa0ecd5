#pragma once
// What the two SysEx builders share of a message: its first two bytes (F0 and the maker byte 07),
// its end, the test that a selected row is a MIDI data byte, and the send or the refusal.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/data/byte_buffer.h"

namespace SysexBuilderSend {

constexpr std::uint8_t kEnd = 0xF7;

// F0 07.
platform::ByteBuffer Start();

// A selected row that can stand in a SysEx message: there is one and it is 0..127.
bool IsDataByte(const std::optional<int>& row);

// An empty refusal sends the message at once through the SysEx sender with the copy flag;
// otherwise the refusal is shown in a message box and nothing is sent. True when it sent.
bool SendOrRefuse(const platform::ByteBuffer& message, const std::string& refusal);

}  // namespace SysexBuilderSend
