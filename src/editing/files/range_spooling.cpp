/*
 * Queues the objects of one kind within an id range of an image on a new send spool, and starts
 * that spool unless the caller wants to do so. The named senders pass their kind to SpoolKind_ALL,
 * which queues through QueueKind_ALL and then starts; the queueing picks the kind's array and
 * walks it one object at a time. The steps share the current spool, so it has to be renewed before
 * the first object and started after the last. Refusals are gathered in the returned outcome and
 * do not stop the walk.
 */
#include "editing/files/range_spooling.h"

#include <algorithm>
#include <type_traits>

#include "editing/files/stored_object_sending.h"
#include "midi/transfer/spool/send_spool.h"
#include "model/objects/store/object_store.h"

namespace Write_Module {

namespace {

using ObjectKinds::Kind;

// Queues one object. An object that is not queued (unchanged, or refused) is skipped and the range
// goes on; a refusal is answered.
platform::Outcome spoolOne(const ObjProgramClass& program, int id, bool changedOnly) {
    return StoredObjectSending::Spool_Object(program, id, changedOnly);
}
platform::Outcome spoolOne(const ObjSetupClass& setup, int id, bool changedOnly) {
    return StoredObjectSending::Spool_Object(setup, id, changedOnly);
}
platform::Outcome spoolOne(const ObjFXChainClass& chain, int id, bool changedOnly) {
    return StoredObjectSending::Spool_Object(chain, id, changedOnly);
}
// Chosen for types without an overload above, as a plain function wins over a template on an equal
// match. Spool_Object answers a bool for these types, and false means skipped, so it is dropped
// and not turned into a refusal.
template <class Object>
platform::Outcome spoolOne(const Object& object, int id, bool changedOnly) {
    // A small object is queued, or skipped when empty or unchanged; it is never refused.
    (void)StoredObjectSending::Spool_Object(object, id, changedOnly);
    return {};
}

// Queues the objects of one array from `first` to `last` on a new spool; answers the refusals.
template <class Object>
platform::Outcome queueRange(const ObjectArray<Object>& objects, int first, int last, bool changedOnly) {
    // Leaves before the walk when no new spool is given, so nothing is added to a transfer already
    // being sent.
    platform::Outcome outcome = NewSpool();
    if (!outcome) return outcome;
    // Both ends are inclusive and cut to the array: 0 to 3 walks 1, 2, 3. If `first` lies above
    // the cut end, the loop does not run and the new spool stays empty.
    const int from = std::max(first, 1);
    const int to = std::min(last, objects.lastId());
    for (int id = from; id <= to; ++id) outcome += spoolOne(objects[id], id, changedOnly);
    return outcome;
}

}  // namespace

platform::Outcome QueueKind_ALL(ZR5Class& image, Kind kind, int first, int last, bool changedOnly) {
    platform::Outcome outcome;
    visitArray(image, kind, [&](auto& objects) {
        // Asks at compile time whether the type has a Spool_Object taking the changed-only flag;
        // objects[0] is not evaluated here. Effect presets have only the form without the flag, so
        // for them no spool is made and the empty outcome is returned.
        if constexpr (requires { StoredObjectSending::Spool_Object(objects[0], 0, changedOnly); } ||
                      std::is_same_v<std::remove_cvref_t<decltype(objects[0])>, ObjProgramClass>) {
            outcome = queueRange(objects, first, last, changedOnly);
        }
    });
    return outcome;
}

platform::Outcome SpoolKind_ALL(ZR5Class& image, Kind kind, int first, int last, bool changedOnly) {
    const platform::Outcome outcome = QueueKind_ALL(image, kind, first, last, changedOnly);
    // Started whatever the outcome says, so one refused object does not hold back the others that
    // were queued.
    CurrentSpool().Start(SpoolClass::kStartLarge);  // nothing when the spool is busy or empty
    return outcome;
}

// This sender and those below differ only in the kind they pass. Equal ends send at most one
// object: 12 to 12 looks at id 12 alone.
platform::Outcome SpoolAlg_ALL(ZR5Class& image, int first, int last, bool changedOnly) {
    return SpoolKind_ALL(image, Kind::Alg, first, last, changedOnly);
}
platform::Outcome SpoolFXChain_ALL(ZR5Class& image, int first, int last, bool changedOnly) {
    return SpoolKind_ALL(image, Kind::FXChain, first, last, changedOnly);
}
platform::Outcome SpoolProgram_ALL(ZR5Class& image, int first, int last, bool changedOnly) {
    return SpoolKind_ALL(image, Kind::Program, first, last, changedOnly);
}
platform::Outcome SpoolSetup_ALL(ZR5Class& image, int first, int last, bool changedOnly) {
    return SpoolKind_ALL(image, Kind::Setup, first, last, changedOnly);
}
platform::Outcome SpoolPattVel_ALL(ZR5Class& image, int first, int last, bool changedOnly) {
    return SpoolKind_ALL(image, Kind::PatVel, first, last, changedOnly);
}
platform::Outcome SpoolPattInt_ALL(ZR5Class& image, int first, int last, bool changedOnly) {
    return SpoolKind_ALL(image, Kind::PatInt, first, last, changedOnly);
}
platform::Outcome SpoolPattShift_ALL(ZR5Class& image, int first, int last, bool changedOnly) {
    return SpoolKind_ALL(image, Kind::PatShift, first, last, changedOnly);
}
platform::Outcome SpoolSong_ALL(ZR5Class& image, int first, int last, bool changedOnly) {
    return SpoolKind_ALL(image, Kind::Song, first, last, changedOnly);
}
platform::Outcome SpoolSample_ALL(ZR5Class& image, int first, int last, bool changedOnly) {
    return SpoolKind_ALL(image, Kind::Sample, first, last, changedOnly);
}
platform::Outcome SpoolKeyMap_ALL(ZR5Class& image, int first, int last, bool changedOnly) {
    return SpoolKind_ALL(image, Kind::KeyMap, first, last, changedOnly);
}

}  // namespace Write_Module
