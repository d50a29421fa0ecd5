#pragma once
// Deleting a stored object by kind and id, in the instrument and in the editor's object store.
//
// COM_Delete takes the object's dump type byte and sends the dump frame F0 07 model device type
// bank number 20 00 00 12 F7, arming the read-back continuation 3000 + type. COM_Delete_OBJ takes
// the object-message kind code, asks "Delete <label><id>   <name>?" first (Cancel is the default)
// and sends the object-message delete. The kinds, with type byte and kind code, are those of the
// object kinds table: programs, algorithms, songs, shift, velocity and intonation patterns, setups,
// effect chains, key maps and samples.
//
// The store entry is emptied, and the windows that list the kind are refreshed, only once the
// instrument has acknowledged the delete; a refusal or silence leaves the entry as it was and is
// told on the notice channel (PendingDelete). Off line the entry is emptied at once and nothing is
// sent. COM_Delete asks before deleting a factory program or setup (ids 1 to 1023) or a factory
// algorithm (1 to 1024).
//
// An id below 1 does nothing. Refused, with nothing sent and nothing asked, for the caller to tell:
// a kind outside the table, an id beyond the kind's store, and a delete while a transfer with the
// instrument is running or another delete waits for its answer (Write_Module::kSpoolBusyText).

#include "codec/object_kinds.h"
#include "platform/dialogs/problem.h"

namespace Master_Module {

platform::Outcome COM_Delete(int type, int id);
platform::Outcome COM_Delete_OBJ(int kind, int id);

// Before its question, COM_Delete_OBJ announces Subject::MainWindowNoDump: the main window's next
// activation, once the question has gone, sends nothing. The windows that list the deleted kind
// (the bank grids, the song chooser, the pattern editors) follow the store's announcement of the
// emptied object and list it again.

}  // namespace Master_Module
