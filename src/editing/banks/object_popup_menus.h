#pragma once
// The two pop-up menus of the small object kinds (intonation tables, songs, key maps, effect
// chains, sample settings, shift and velocity patterns), by object-message kind code.
//
// The transfer menu opens the receive or the transmit dialog for the whole kind. The edit menu
// acts on one stored object: Copy puts a copy of its bytes into the kind's own copy buffer
// (CopyBuffers, held by editingState(); never the system clipboard), Paste puts the buffer over
// the object, Delete deletes it (Master_Module::COM_Delete_OBJ, which asks first).
//
// Paste asks before it overwrites. Sample settings are never sent and the stored object takes the
// buffer at once; off line every kind is taken at once and nothing is sent. On line the buffer is
// sent under the object's id and the stored object takes it once the instrument has acknowledged
// it, so the store never holds what the instrument does not; a buffer that cannot be sent (an
// empty object, a song of 100 bytes or fewer) or a send that is refused changes nothing, and the
// result says why.
//
// The menus open at the mouse; the callers' screen positions are where the mouse is.

#include <optional>

#include "editing/core/state/object_copy_buffers.h"
#include "model/objects/store/stored_effect_chain.h"
#include "model/small_objects/small_objects.h"
#include "model/small_objects/small_objects_song.h"
#include "platform/dialogs/problem.h"

namespace ObjectSelect_Module {

// The edit menu's items.
inline constexpr int kCopy = 1;
inline constexpr int kPaste = 2;
inline constexpr int kDelete = 3;

// The item chosen (-1: no menu, or dismissed) and the problem the action met, for the caller to
// show. A declined Paste or Delete is no problem.
struct EditChoice {
    int item = -1;
    platform::Outcome outcome;
};

// Shows "Receive <word> Data" / "Send <word> Data" and opens the chosen dialog with the kind's
// dialog code. The id has no effect; a kind outside the seven shows nothing.
void PopSubObjMIDI(int kind, int id, int x, int y);

// Shows "Copy <name>", "Paste <buffer's name>" (only while the kind's buffer holds an object),
// "-", "Delete <name>" for stored object `id`, and does the chosen item. No menu for an id below 1,
// beyond the kind's store, or a kind outside the seven.
[[nodiscard]] EditChoice PopSubObjEdit(int kind, int id, int x, int y);

}  // namespace ObjectSelect_Module
