#pragma once
// One stored object of an image queued on the current send spool through its own Spool_Object,
// whatever its kind: the bulk sends walk many kinds with one call. Answers the problem that refused the object (an id the store
// cannot hold), none when it was queued or skipped (absent, or unchanged with changedOnly).

#include "editing/files/stored_object_sending.h"
#include "model/objects/store/object_store.h"
#include "platform/dialogs/problem.h"

namespace ObjectQueueing {

inline platform::Outcome queue(const ObjProgramClass& program, int id, bool changedOnly) {
    return StoredObjectSending::Spool_Object(program, id, changedOnly);
}
inline platform::Outcome queue(const ObjSetupClass& setup, int id, bool changedOnly) {
    return StoredObjectSending::Spool_Object(setup, id, changedOnly);
}
inline platform::Outcome queue(const ObjFXChainClass& chain, int id, bool changedOnly) {
    return StoredObjectSending::Spool_Object(chain, id, changedOnly);
}
// Effect presets are never part of a bulk send.
inline platform::Outcome queue(const ObjFXPresetClass& /*preset*/, int /*id*/, bool /*changedOnly*/) { return {}; }
template <class Object>
platform::Outcome queue(const Object& object, int id, bool changedOnly) {
    // A small object is queued, or skipped when absent or unchanged; it is never refused.
    (void)StoredObjectSending::Spool_Object(object, id, changedOnly);
    return {};
}

}  // namespace ObjectQueueing
