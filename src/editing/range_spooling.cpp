/*
 * Queues a range of stored objects of one kind for sending and starts the transfer. The entry
 * points name a kind, SpoolKind_ALL finds its array in the given image, and spoolRange opens a
 * spool, queues object by object and starts it. The objects come from the image passed in, not
 * from the edit state.
 */
#include "editing/range_spooling.h"

#include <algorithm>
#include <type_traits>

#include "editing/stored_object_sending.h"
#include "midi/transfer/send_spool.h"
#include "model/object_store.h"

namespace Write_Module {

namespace {

using ObjectKinds::Kind;

// Queues one object: the last program of the range carries the grid refresh. An object that is not
// queued (unchanged, or refused and told) is skipped and the range goes on.
void spoolOne(const ObjProgramClass& program, int id, int last, bool changedOnly) {
    (void)StoredObjectSending::Spool_Object(program, id, id == last, changedOnly);
}
// For a program both overloads match equally well, and the non-template one above wins; the other
// kinds land here, where the range's end has no use.
template <class Object>
void spoolOne(const Object& object, int id, int /*last*/, bool changedOnly) {
    (void)StoredObjectSending::Spool_Object(object, id, changedOnly);
}

// Queues the objects of one array from `first` to `last`, then starts.
template <class Object>
void spoolRange(ObjectArray<Object>& objects, int first, int last, bool changedOnly) {
    // Must come before the queueing; when no new spool is granted, nothing is queued or started.
    if (!NewSpool()) return;
    // Ids are held to 1..lastId, so first 0 and last 5 in an array ending at 3 visits 1, 2 and 3.
    const int from = std::max(first, 1);
    const int to = std::min(last, objects.lastId());
    for (int id = from; id <= to; ++id) spoolOne(objects[id], id, last, changedOnly);
    CurrentSpool().Start(SpoolClass::kStartLarge);
}

}  // namespace

void SpoolKind_ALL(ZR5Class& image, Kind kind, int first, int last, bool changedOnly) {
    visitArray(image, kind, [&](auto& objects) {
        // Chosen at compile time per array type. Programs are named apart because their
        // Spool_Object call carries the extra refresh argument; a kind that meets neither
        // condition does nothing and opens no spool.
        if constexpr (requires { StoredObjectSending::Spool_Object(objects[0], 0, changedOnly); } ||
                      std::is_same_v<std::remove_cvref_t<decltype(objects[0])>, ObjProgramClass>) {
            spoolRange(objects, first, last, changedOnly);
        }
    });
}

// Like the wrappers below, this fixes only the kind. Each call asks for a spool of its own, so two
// calls do not share one queue.
void SpoolAlg_ALL(ZR5Class& image, int first, int last, bool changedOnly) {
    SpoolKind_ALL(image, Kind::Alg, first, last, changedOnly);
}
void SpoolFXChain_ALL(ZR5Class& image, int first, int last, bool changedOnly) {
    SpoolKind_ALL(image, Kind::FXChain, first, last, changedOnly);
}
void SpoolProgram_ALL(ZR5Class& image, int first, int last, bool changedOnly) {
    SpoolKind_ALL(image, Kind::Program, first, last, changedOnly);
}
void SpoolSetup_ALL(ZR5Class& image, int first, int last, bool changedOnly) {
    SpoolKind_ALL(image, Kind::Setup, first, last, changedOnly);
}
void SpoolPattVel_ALL(ZR5Class& image, int first, int last, bool changedOnly) {
    SpoolKind_ALL(image, Kind::PatVel, first, last, changedOnly);
}
void SpoolPattInt_ALL(ZR5Class& image, int first, int last, bool changedOnly) {
    SpoolKind_ALL(image, Kind::PatInt, first, last, changedOnly);
}
void SpoolPattShift_ALL(ZR5Class& image, int first, int last, bool changedOnly) {
    SpoolKind_ALL(image, Kind::PatShift, first, last, changedOnly);
}
void SpoolSong_ALL(ZR5Class& image, int first, int last, bool changedOnly) {
    SpoolKind_ALL(image, Kind::Song, first, last, changedOnly);
}
void SpoolSample_ALL(ZR5Class& image, int first, int last, bool changedOnly) {
    SpoolKind_ALL(image, Kind::Sample, first, last, changedOnly);
}
void SpoolKeyMap_ALL(ZR5Class& image, int first, int last, bool changedOnly) {
    SpoolKind_ALL(image, Kind::KeyMap, first, last, changedOnly);
}

}  // namespace Write_Module
