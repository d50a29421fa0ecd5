#pragma once
// The program, setup and zone copy buffers filled from the editor's own objects. Each entry begins
// with the object's name in a 20-byte field (cut, or padded with NUL bytes), as the Edit menu's
// paste labels show it; then comes its record:
//   a program: the stored program's record, id 0 when it comes from a program in edit (in the
//     stored form of its bytes);
//   a setup: the stored setup's record;
//   a zone: the zone block in the copy-buffer wrapper;
//   an effect chain: the chain's data-file record (id 0 for the chain in edit).
// A program or setup entry is appended to its buffer (reset: the buffer is emptied first). Nothing
// is stored for an object that is not there (an empty store cell, an id or channel out of range).

#include <string>

namespace Copy_Module {

// The stored program `id` (id not 0), else the program in edit of `channel`.
void Copy_Program_Fun(int channel, int id, bool reset);
// The stored setup `id`.
void Copy_Setup_Fun(int id, bool reset);
// Zone `zone` of the setup in edit replaces the zone copy buffer.
void Copy_Zone_Fun(int zone);
// The stored effect chain `id` (id not 0), else the chain in edit `chain`: its name field and its
// data-file record.
void Copy_FXChain_Fun(int chain, int id, bool reset);
// A program's common block, packed as it is sent, replaces the common copy buffer.
void Copy_ProgCom_Fun(const std::string& text);

}  // namespace Copy_Module
