/*
 * Gathers the writes of stored objects into rounds. note fingerprints a cell before its first
 * write and posts one settle, which compares the noted cells with their fingerprints and notifies
 * the change hub of those that differ. The marks, the kept fingerprints and the count describe one
 * round and are emptied together. note has to run before the write, because the fingerprint it is
 * given points at the bytes to hash.
 */
#include "model/objects/store/stored_object_changes.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "model/core/change_hub.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/object_store_state.h"
#include "platform/events/event_loop.h"

namespace StoredObjects {

namespace {

constexpr std::uint64_t kPrime = 1099511628211ULL;
constexpr std::uint64_t kBasis = 14695981039346656037ULL;

std::uint64_t mixed(std::uint64_t hash, std::uint64_t word) {
    hash = (hash ^ word) * kPrime;
    // A multiply carries differences only towards higher bits; the shift brings them back down.
    return hash ^ (hash >> 29);
}

// memcpy reads a word at any alignment; its value follows the machine's byte order.
std::uint64_t wordAt(const std::uint8_t* bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, 8);
    return word;
}

}  // namespace

std::uint64_t HashOf(const platform::ByteBuffer& data) {
    // FNV-1a with a shift, over four lanes of eight bytes at a time (the lanes do not wait on
    // each other's multiply), then the lanes, the words left, the tail and the length.
    const std::uint8_t* bytes = data.data();
    const std::size_t size = data.size();
    std::array<std::uint64_t, 4> lanes{kBasis, kBasis + 1, kBasis + 2, kBasis + 3};
    std::size_t at = 0;
    // For 75 bytes: two passes take 64, the word loop takes 8 and the byte loop the last 3.
    for (; at + 32 <= size; at += 32) {
        for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
            lanes[lane] = mixed(lanes[lane], wordAt(bytes + at + 8 * lane));
        }
    }
    std::uint64_t hash = kBasis;
    for (const std::uint64_t lane : lanes) hash = mixed(hash, lane);
    for (; at + 8 <= size; at += 8) hash = mixed(hash, wordAt(bytes + at));
    for (; at < size; ++at) hash = (hash ^ bytes[at]) * kPrime;
    return (hash ^ size) * kPrime;
}

}  // namespace StoredObjects

StoredObjectChanges::StoredObjectChanges(const ZR5Class& store) : store_(store) {}

StoredObjectChanges::~StoredObjectChanges() { *alive_ = false; }

bool StoredObjectChanges::isNoted(ObjectKinds::Kind kind, int id) const {
    const std::vector<bool>& cells = notedCells_[static_cast<std::size_t>(kind)];
    return id >= 0 && static_cast<std::size_t>(id) < cells.size() && cells[static_cast<std::size_t>(id)];
}

bool StoredObjectChanges::wantsNote(ObjectKinds::Kind kind, int id) const {
    return objectStoreState().ZR5OBJ == &store_ && changeHub().isHeard(Subject::StoredObject) && !isNoted(kind, id);
}

void StoredObjectChanges::note(ObjectKinds::Kind kind, int id, const StoredObjects::Fingerprint& before) {
    // wantsNote does not turn a negative id away, so it is dropped here before it can index the
    // marks.
    if (id < 0 || isNoted(kind, id)) return;
    std::vector<bool>& cells = notedCells_[static_cast<std::size_t>(kind)];
    if (static_cast<std::size_t>(id) >= cells.size()) {
        // Sized for the kind's whole id range at once, or further when the id lies beyond it.
        cells.resize(static_cast<std::size_t>(std::max(ObjectKinds::row(kind).storeLastId, id)) + 1);
    }
    cells[static_cast<std::size_t>(id)] = true;
    ++notedCount_;
    // A cell left out here is read back by changed as length 0 without the factory flag.
    if (before.length > 0 || before.rom) {
        before_[cellKey(kind, id)] = {before.length, before.rom, before.length > 0 ? StoredObjects::HashOf(*before.data) : 0};
    }
    if (posted_) return;
    posted_ = true;
    platform::eventLoop().post([this, alive = std::weak_ptr<bool>(alive_)] {
        if (const auto living = alive.lock(); living && *living) settle();
    });
}

bool StoredObjectChanges::changed(ObjectKinds::Kind kind, int id) const {
    const auto kept = before_.find(cellKey(kind, id));
    const Before was = kept != before_.end() ? kept->second : Before{0, false, 0};
    // store_ is const, so this reads the cell without counting as a write.
    return visitArray(store_, kind, [&](const auto& array) {
        const StoredObjects::Fingerprint now = StoredObjects::FingerprintOf(array[id]);
        if (now.length != was.length || now.rom != was.rom) return true;
        // Two empty cells are equal without a hash.
        return now.length > 0 && StoredObjects::HashOf(*now.data) != was.hash;
    });
}

void StoredObjectChanges::settle() {
    // Cleared first, so that a write made by a listener below posts a settle of its own.
    posted_ = false;
    if (notedCount_ == 0) return;
    // The round ends before anyone hears of it: a listener that writes a cell starts the next one.
    std::vector<std::pair<ObjectKinds::Kind, int>> changedCells;
    // Where nobody listens for stored objects any more, the cells are not compared.
    const bool announces = objectStoreState().ZR5OBJ == &store_ && changeHub().isHeard(Subject::StoredObject);
    for (const ObjectKinds::KindRow& row : ObjectKinds::kRows) {
        std::vector<bool>& cells = notedCells_[static_cast<std::size_t>(row.kind)];
        for (std::size_t id = 0; id < cells.size(); ++id) {
            if (!cells[id]) continue;
            // Only the mark is cleared; the vector keeps its size for the next round.
            cells[id] = false;
            if (announces && changed(row.kind, static_cast<int>(id))) changedCells.emplace_back(row.kind, static_cast<int>(id));
        }
    }
    // Emptied only after the loop, since changed looks up the old fingerprints here.
    before_.clear();
    notedCount_ = 0;
    for (const auto& [kind, id] : changedCells) {
        changeHub().notify({Subject::StoredObject, kAny, kAny, ObjectKinds::row(kind).objectCode, id});
    }
}
