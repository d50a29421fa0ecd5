#pragma once
// Sizes of the program blocks and the helpers that turn a program section payload (7-in-8 packed,
// ending in F7) into a block and back.

#include <cstddef>
#include <string>
#include <string_view>

#include "codec/object_kinds.h"
#include "platform/data/byte_buffer.h"
#include "platform/dialogs/problem.h"

namespace ProgramSections {

constexpr std::size_t kCommonBlockLength = 133;
constexpr std::size_t kOrganBlockLength = 92;
constexpr std::size_t kLayerBlockLength = 318;

// The blocks of the info pages and of their entry table: a head of 4 bytes (version, entry count);
// then per info page a head of 8 bytes (bytes 6-7 its text length) and the text, per table entry
// 4 bytes.
constexpr std::size_t kBlockHead = 4;
constexpr std::size_t kInfoEntryHead = 8;
constexpr std::size_t kTableEntry = 4;
// In a section of the info pages or of the table the block follows a head of 4 bytes.
constexpr std::size_t kTransferHead = 4;

// The data bytes of a packed payload, read up to (not including) its first F7 byte.
platform::ByteBuffer UnpackPayload(const platform::ByteBuffer& packed);
// The block packed 7-in-8 with its F7, .
platform::ByteBuffer PackPayload(const platform::ByteBuffer& block);

// Success when the block holds at least `needed` bytes; otherwise the problem that the received
// section (named by `what`) was refused.
[[nodiscard]] platform::Outcome LongEnough(const platform::ByteBuffer& block, std::size_t needed, const std::string& what);

}  // namespace ProgramSections
