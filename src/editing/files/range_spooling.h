#pragma once
// Sending every present object of one kind within an id range of an object image (the object store
// itself, or an image read from a file). Each spooler makes a new send spool, queues the objects
// from `first` to `last` in ascending order through their Spool_Object (with the changed-only flag:
// only objects whose bytes differ from the object store's), and starts the spool with the transmit
// dialog. Ids outside the kind's array, and id 0, are skipped. A range without anything to send
// opens no window. While another transfer is being sent nothing is queued: each answers
// Write_Module::kSpoolBusyText, for the caller to tell.
//
// The object store takes each object's bytes when the instrument has acknowledged its save.

#include "codec/object_kinds.h"
#include "platform/dialogs/problem.h"

class ZR5Class;

namespace Write_Module {

// The spooler of any kind, on the kind's store array; each Spool*_ALL below is this call for its
// kind. Effect presets have no range send: nothing is queued and no window opens.
platform::Outcome SpoolKind_ALL(ZR5Class& image, ObjectKinds::Kind kind, int first, int last, bool changedOnly);
// The queueing of SpoolKind_ALL without the start: the new spool (Write_Module::CurrentSpool()) holds
// the range's messages, for the caller to start or to drop.
platform::Outcome QueueKind_ALL(ZR5Class& image, ObjectKinds::Kind kind, int first, int last, bool changedOnly);

platform::Outcome SpoolAlg_ALL(ZR5Class& image, int first, int last, bool changedOnly);
platform::Outcome SpoolFXChain_ALL(ZR5Class& image, int first, int last, bool changedOnly);
// Programs: the last id of the range is spooled with the grid refresh, so the program grid is
// redrawn once, after the last program, when that program is present.
platform::Outcome SpoolProgram_ALL(ZR5Class& image, int first, int last, bool changedOnly);
platform::Outcome SpoolSetup_ALL(ZR5Class& image, int first, int last, bool changedOnly);
platform::Outcome SpoolPattVel_ALL(ZR5Class& image, int first, int last, bool changedOnly);
platform::Outcome SpoolPattInt_ALL(ZR5Class& image, int first, int last, bool changedOnly);
platform::Outcome SpoolPattShift_ALL(ZR5Class& image, int first, int last, bool changedOnly);
platform::Outcome SpoolSong_ALL(ZR5Class& image, int first, int last, bool changedOnly);
platform::Outcome SpoolSample_ALL(ZR5Class& image, int first, int last, bool changedOnly);
platform::Outcome SpoolKeyMap_ALL(ZR5Class& image, int first, int last, bool changedOnly);

}  // namespace Write_Module
