#pragma once
// The store's own announcement of every change of a stored object.
//
// Whoever changes a stored object of the run's store (editState().ZR5OBJ) reaches its cell for
// writing (ObjectArray's non-const access, clear, unmake, clearAll); that first reach in a round
// keeps a fingerprint of the object as it was and hands the event loop one settle. The settle
// compares each cell reached with what it was and announces each one that changed, once (a cell
// that was empty keeps only its mark, so a load into an empty store costs a bit a cell). A write
// while nobody listens for stored objects (the start-up's load, before any window is open) is not
// noted, and a round that ends while nobody listens compares nothing: a window that comes to
// listen later reads the store as it opens, with those writes in it.
//
//   Change{Subject::StoredObject, kAny, kAny, parameter = the kind's object code, value = the id}
//
// So a receive, an acknowledged send, a file load, a library write, a delete or a paste is
// announced without any of them saying so, a cell only read through a writable reference is not,
// and an object changed many times in a round is announced once. The windows that show stored
// objects follow this one announcement (StoredObjectFollower gathers a round's announcements into
// one redraw). A store that is not the run's (the factory image, loader and librarian images)
// announces nothing and keeps no fingerprints.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "codec/object_kinds.h"
#include "platform/data/byte_buffer.h"

class ZR5Class;

namespace StoredObjects {

// What a cell held, as much as tells a change: the length of its bytes, their hash and the factory
// flag (equal objects, equal fingerprints). Lengths that differ tell a change without the hash, so
// the hash is only made when the lengths are equal.
struct Fingerprint {
    std::size_t length = 0;
    bool rom = false;
    const platform::ByteBuffer* data = nullptr;  // read only while the fingerprint is made or compared
};
std::uint64_t HashOf(const platform::ByteBuffer& data);

template <class Object>
    requires requires(const Object& object) { object.DATA; }
Fingerprint FingerprintOf(const Object& object) {
    if constexpr (requires { object.ROM; }) {
        return {object.DATA.size(), object.ROM, &object.DATA};
    } else {
        return {object.DATA.size(), false, &object.DATA};
    }
}

}  // namespace StoredObjects

class StoredObjectChanges {
public:
    explicit StoredObjectChanges(const ZR5Class& store);
    ~StoredObjectChanges();
    StoredObjectChanges(const StoredObjectChanges&) = delete;
    StoredObjectChanges& operator=(const StoredObjectChanges&) = delete;

    // Whether a write of this cell must be noted: the store is the run's, someone listens for
    // stored objects, and the cell was not noted in this round yet.
    bool wantsNote(ObjectKinds::Kind kind, int id) const;
    // Keeps what the cell held before its first write of the round; the first note of a round
    // hands the event loop the settle.
    void note(ObjectKinds::Kind kind, int id, const StoredObjects::Fingerprint& before);
    // Announces each cell noted in the round whose object is not what it was, kind by kind in the
    // order of the kinds and by ascending id, and ends the round. The event loop runs it; a caller
    // that must have the announcements at once may run it first (the posted one then finds nothing).
    void settle();

private:
    // What a noted cell held when it was not empty (an empty one is the common case of a load and
    // keeps nothing but its mark).
    struct Before {
        std::size_t length;
        bool rom;
        std::uint64_t hash;
    };
    static std::uint64_t cellKey(ObjectKinds::Kind kind, int id) {
        return (static_cast<std::uint64_t>(kind) << 32) | static_cast<std::uint32_t>(id);
    }
    bool isNoted(ObjectKinds::Kind kind, int id) const;
    // Whether the cell's object is not what the round noted.
    bool changed(ObjectKinds::Kind kind, int id) const;

    const ZR5Class& store_;
    // Which cells of each kind are noted in this round, by id (made at the kind's first note).
    std::array<std::vector<bool>, ObjectKinds::kKindCount> notedCells_;
    std::unordered_map<std::uint64_t, Before> before_;  // the noted cells that were not empty
    std::size_t notedCount_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // a posted settle outliving the store does nothing
    bool posted_ = false;
};
