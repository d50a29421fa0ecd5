#pragma once
// What the program librarian does to one program at a time: renaming a bank or a library program,
// sending a program into the edit buffer of a channel, writing a librarian record to a bank slot,
// sending one to the edit buffer, and selecting a slot's program.
//
// On line a change that reaches the instrument goes through the send spool, and the object store
// follows once the instrument has acknowledged it, so a transfer that fails leaves the local copy as
// it was. Off line nothing is sent and the local copy (the store's program, the channel's program in
// edit) changes at once; the result says so, for the window to tell the user that nothing was sent.
// Factory programs (ids 1 to 1023) are never renamed or overwritten.

#include <string>

#include "platform/dialogs/problem.h"

class ObjProgramClass;
class Patch_Obj;

namespace LibrarianProgramSends {
inline constexpr int kSlotsPerBank = 128;

// What became of an off-line change, told after the off-line text (InstrumentLink::OffLineText).
inline constexpr const char* kKeptInEditor = "The change is kept in the editor.";

// "Factory program ID# <id> cannot be renamed." and "... cannot be overwritten."
std::string FactoryRenameRefusal(int id);
std::string FactoryWriteRefusal(int id);

struct [[nodiscard]] Result {
    platform::Outcome outcome;  // the problem that stopped it, for the caller to tell
    bool offline = false;       // the local copy changed and nothing was sent
};

// The stored program `id` takes the typed name (printable ASCII, any other character "?", cut at 20
// bytes, the rest NUL). On line the renamed program is written to the instrument under `id`; off
// line the store's program takes the name. Refused with a message for a factory id; an id the store
// has no program for, or an empty program, changes nothing.
Result RenameBankProgram(int id, const std::string& name);
// The library program `index` (0-based) of the category takes the name; nothing is sent and the
// library is marked changed. An entry outside the category changes nothing. A name that holds the
// end tag of a library record is refused with a message, and the program keeps its name.
[[nodiscard]] platform::Outcome RenameLibraryProgram(int category, int index, const std::string& name);

// The stored program `id` goes into the edit buffer of `channel`, then the program editor of that
// channel opens. Nothing for an id without a program or an empty one; a refused send opens no editor.
Result Edit_BankProg(int id, int channel);
// The library program goes into the edit buffer of `channel`; nothing for an empty program.
Result Edit_LibProg(const ObjProgramClass& program, int channel);

// The record written to program id bank x 128 + slot + 1. Nothing for an empty record; refused
// with a message for a slot outside 0 to 127, an id outside the store, a factory id, or a record
// that holds no program.
Result LibSend_Write_Patch(const Patch_Obj& record, int bank, int slot);
// The record into the edit buffer of the current channel; `flag` is not used.
Result LibSend_Edit_Patch(const Patch_Obj& record, bool flag);
// Selects program id bank x 128 + slot + 1 on the current channel. Refused with a message for a
// slot outside 0 to 127 or an id outside the store.
platform::Outcome LSelectPrg(int bank, int slot);

}  // namespace LibrarianProgramSends
