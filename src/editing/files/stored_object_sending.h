#pragma once
// Whole-object sends of the stored objects: programs, setups and effect chains
// (stored_object_sending.cpp), and the small objects (small_object_sending.cpp). Each keeps the
// name of its operation; the object comes first.
//
// An object goes on the send spool as one whole object of the object-message family (prepare, its
// bytes after the name in chunks, save) under the caption: kind word, the id in at least four
// digits, a blank and the object's name. The object store follows what the instrument holds: the
// store's object at the id takes the sent bytes (or, for a send of user data, takes them as its
// working copy) once the instrument has acknowledged the save message, not when the object is
// queued, so a failed or cancelled transfer leaves the store as it was.

#include "platform/dialogs/problem.h"

class ObjProgramClass;
class ObjSetupClass;
class ObjFXChainClass;
class ObjKeyMapClass;
class ObjSampleClass;
class ObjPatShiftClass;
class ObjPatVelClass;
class ObjPatIntClass;
class ObjSongClass;
class ObjAlgClass;
class ObjFXPresetClass;

namespace StoredObjectSending {

// --- stored programs, setups and effect chains: each answers the problem that refused the send,
// for the caller to tell; an empty object (or, with onlyIfChanged, an unchanged one) is not queued,
// which is no problem ---
// Queues the object for id on the send spool; with onlyIfChanged, only when it differs from the
// store's object at id. An id the store cannot hold is refused ("Cannot send an object to ID# " id
// "!"). The store takes the bytes once the instrument has acknowledged them, and announces the
// change itself: no send repaints a window.
platform::Outcome Spool_Object(const ObjProgramClass& program, int id, bool onlyIfChanged);
platform::Outcome Spool_Object(const ObjSetupClass& setup, int id, bool onlyIfChanged);
platform::Outcome Spool_Object(const ObjFXChainClass& chain, int id, bool onlyIfChanged);
// Queues the object; the store's object at id takes these bytes as its working copy once the
// instrument has acknowledged the save.
platform::Outcome Spool_Object_USER(const ObjProgramClass& program, int id);
platform::Outcome Spool_Object_USER(const ObjSetupClass& setup, int id);
platform::Outcome Spool_Object_USER(const ObjFXChainClass& chain, int id);
// Sends the object by itself (newSpool: on a new spool; refused with Write_Module::kSpoolBusyText
// while a spool is being sent).
platform::Outcome Send_ROM(const ObjProgramClass& program, int id, bool newSpool);
platform::Outcome Send_ROM(const ObjSetupClass& setup, int id, bool newSpool);
platform::Outcome Send_ROM(const ObjFXChainClass& chain, int id, bool newSpool);
// Sends the chain on a new spool; refused while a spool is being sent, nothing for an empty chain.
platform::Outcome SendMe(const ObjFXChainClass& chain, int id);

// --- small objects ---
// Queues the object for the instrument under `id` on the send spool (Write_Module::SendSpool),
// unless it is empty, `id` lies outside the store (0 to 5120) or, with `onlyIfChanged`, the object
// store holds the same bytes there.
// The store takes the bytes once the instrument has acknowledged the save. True when queued.
// An algorithm travels whole with no name; a song only when it holds more than 100 bytes.
[[nodiscard]] bool Spool_Object(const ObjKeyMapClass& object, int id, bool onlyIfChanged);
[[nodiscard]] bool Spool_Object(const ObjSampleClass& object, int id, bool onlyIfChanged);
[[nodiscard]] bool Spool_Object(const ObjPatShiftClass& object, int id, bool onlyIfChanged);
[[nodiscard]] bool Spool_Object(const ObjPatVelClass& object, int id, bool onlyIfChanged);
[[nodiscard]] bool Spool_Object(const ObjPatIntClass& object, int id, bool onlyIfChanged);
[[nodiscard]] bool Spool_Object(const ObjSongClass& object, int id, bool onlyIfChanged);
[[nodiscard]] bool Spool_Object(const ObjAlgClass& object, int id, bool onlyIfChanged);
// An effect preset is always queued when present, whatever the store holds ("FX Preset: " caption).
[[nodiscard]] bool Spool_Object(const ObjFXPresetClass& object, int id);
// Queues the algorithm as Spool_Object(id, false) does; once the save is acknowledged the store's
// algorithm at id takes the bytes as its working copy (mDATA, only 24 bytes), its DATA unchanged.
[[nodiscard]] bool Spool_Object_USER(const ObjAlgClass& object, int id);
// Sends the object at once on a new spool with the small progress window. An object that does not
// pass its gate (empty; a song of 100 bytes or fewer) sends nothing and leaves the spool there; an
// id outside the store is refused ("Cannot send an object to ID# " id "!"), and so is a new spool
// while one is being sent (Write_Module::kSpoolBusyText), so a running transfer is never lost.
platform::Outcome SendMe(const ObjKeyMapClass& object, int id);
platform::Outcome SendMe(const ObjSampleClass& object, int id);
platform::Outcome SendMe(const ObjPatShiftClass& object, int id);
platform::Outcome SendMe(const ObjPatVelClass& object, int id);
platform::Outcome SendMe(const ObjPatIntClass& object, int id);
platform::Outcome SendMe(const ObjSongClass& object, int id);
platform::Outcome SendMe(const ObjAlgClass& object, int id);
platform::Outcome SendMe(const ObjFXPresetClass& object, int id);

}  // namespace StoredObjectSending
