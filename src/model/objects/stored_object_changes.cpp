/*
 * Announces stored cells whose content really changed, once per event loop round. A note records a
 * cell's fingerprint from before a write, and the first note of a round posts settle(). That
 * compares each noted cell with its current content and notifies the change hub only where the two
 * differ.
 */
#include "model/objects/stored_object_changes.h"

#include <cstring>
#include <utility>

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/object_store.h"
#include "platform/events/event_loop.h"

namespace StoredObjects {

std::uint64_t Fingerprint(const platform::ByteBuffer& data, bool rom) {
    // FNV-1a over eight bytes at a time, then the tail, the length and the flag.
    constexpr std::uint64_t kPrime = 1099511628211ULL;
    std::uint64_t hash = 14695981039346656037ULL;
    const std::uint8_t* bytes = data.data();
    const std::size_t size = data.size();
    std::size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + at, 8);
        hash = (hash ^ word) * kPrime;
        // Multiplication carries differences only upwards; the shift brings high bits back into
        // the low ones.
        hash ^= hash >> 29;
    }
    for (; at < size; ++at) hash = (hash ^ bytes[at]) * kPrime;
    // Mixing in the length separates buffers that differ only in trailing zero bytes.
    hash = (hash ^ size) * kPrime;
    return (hash ^ (rom ? 1U : 0U)) * kPrime;
}

}  // namespace StoredObjects

StoredObjectChanges::StoredObjectChanges(const ZR5Class& store) : store_(store) {}

StoredObjectChanges::~StoredObjectChanges() { *alive_ = false; }

bool StoredObjectChanges::wantsNote(ObjectKinds::Kind kind, int id) const {
    return editState().ZR5OBJ == &store_ && !notedCells_.contains(cellKey(kind, id));
}

void StoredObjectChanges::note(ObjectKinds::Kind kind, int id, std::uint64_t before) {
    // The first note of a round wins, so a cell written from A to B and back to A compares equal
    // and is not announced.
    if (!notedCells_.insert(cellKey(kind, id)).second) return;
    noted_.push_back({kind, id, before});
    if (posted_) return;
    posted_ = true;
    platform::eventLoop().post([this, alive = std::weak_ptr<bool>(alive_)] {
        if (const auto living = alive.lock(); living && *living) settle();
    });
}

void StoredObjectChanges::settle() {
    posted_ = false;
    // The round ends before anyone hears of it: a listener that writes a cell starts the next one.
    std::vector<Noted> noted = std::exchange(noted_, {});
    notedCells_.clear();
    // If another store has become the current one meanwhile, the round is dropped unannounced.
    if (editState().ZR5OBJ != &store_) return;
    for (const Noted& cell : noted) {
        const std::uint64_t now = visitArray(store_, cell.kind, [&](const auto& array) {
            return StoredObjects::FingerprintOf(array[cell.id]);
        });
        if (now == cell.before) continue;
        changeHub().notify({Subject::StoredObject, kAny, kAny, ObjectKinds::row(cell.kind).objectCode, cell.id});
    }
}
