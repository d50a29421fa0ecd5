#pragma once
// The copy buffers filled from the editor's own objects, and the record layouts their readers rely
// on. Every record begins with the object's name in a 20-byte field (cut to 20 bytes, or padded),
// which the paste labels show; then:
//   a program: one byte, its main category, then its data-file record (the stored program's
//     record under its id, or the program in edit's own record, a packed part per block, under
//     id 0); blank padding;
//   a setup: the stored setup's data-file record; blank padding;
//   an effect chain: the chain's data-file record (index 0 for a chain model); blank padding;
//   a layer or a zone: the block in the copy-buffer wrapper (nothing when the block is 20 bytes
//     or shorter); NUL padding.
// A list buffer (programs, setups, effect chains) is a vector: a copy with `reset` set starts a new
// list, otherwise the record is appended. Nothing is stored for an object that is not there (an
// empty store cell, a program in edit without a common block, an id, channel or zone out of range):
// the buffer keeps what it held.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/data/byte_buffer.h"
#include "platform/dialogs/problem.h"

namespace Copy_Module {

// The length of the program's category byte, after the name field (ObjectKinds::kNameLength) that
// starts every record.
inline constexpr std::size_t kCategoryBytes = 1;

// The record of the stored program `id` (id not 0), else of the program in edit of `channel`;
// empty when there is no such program.
std::string Format_Program_Fun(int channel, int id);
// The record of the stored setup `id`; empty when it holds nothing.
std::string Format_Setup_Fun(int id);
// The record of the chain model `chain` (id 0) or of the stored effect chain `id`; empty when it
// holds nothing.
std::string Format_FXChain_Fun(int chain, int id);
// The layer and zone record of a name and a block.
std::string Format_Block_Fun(const std::string& name, const platform::ByteBuffer& block);

// The stored program `id` (id not 0), else the program in edit of `channel`.
void Copy_Program_Fun(int channel, int id, bool reset);
// The stored setup `id`.
void Copy_Setup_Fun(int id, bool reset);
// The chain model `chain` (id 0), else the stored effect chain `id`. A chain model whose record
// would not read back as it is (see FXChainClass::RecordReadsBack) is refused with a message.
platform::Outcome Copy_FXChain_Fun(int chain, int id, bool reset);
// The zone record of name and block replaces the zone copy buffer.
void Copy_Zone_Fun(const std::string& name, const platform::ByteBuffer& block);
// Zone `zone` of the setup in edit, under its name "Zone n"; an empty zone stores nothing.
void Copy_Zone_Fun(int zone);
// A program's common block, packed as it is sent, replaces the common copy buffer.
void Copy_ProgCom_Fun(const std::string& text);
// The effects block of the setup in edit, packed as it is sent (what the EQ copy buffer takes).
std::string Copy_SetFX_Fun();

// The readers' side: the data-file record inside a program or a setup record (after the name
// field, and after the program's category byte), so that a name that happens to hold a record tag
// is never read as one. Empty when the entry is too short.
std::string_view ProgramRecordText(std::string_view entry);
std::string_view SetupRecordText(std::string_view entry);

}  // namespace Copy_Module
