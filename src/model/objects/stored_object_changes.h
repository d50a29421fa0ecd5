#pragma once
// The store's own announcement of every change of a stored object.
//
// Whoever changes a stored object of the run's store (editState().ZR5OBJ) reaches its cell for
// writing (ObjectArray's non-const access, clear, unmake, clearAll); that first reach in a round
// keeps a fingerprint of the object as it was and hands the event loop one settle. The settle
// compares each cell reached with what it was and announces each one that changed, once:
//
//   Change{Subject::StoredObject, kAny, kAny, parameter = the kind's object code, value = the id}
//
// So a receive, an acknowledged send, a file load, a library write, a delete or a paste is
// announced without any of them saying so, a cell only read through a writable reference is not,
// and an object changed many times in a round is announced once. The windows that show stored
// objects follow this one announcement (StoredObjectFollower gathers a round's announcements into
// one redraw). A store that is not the run's (the factory image, loader and librarian images)
// announces nothing and keeps no fingerprints.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "codec/object_kinds.h"
#include "platform/data/byte_buffer.h"

class ZR5Class;

namespace StoredObjects {

// A fingerprint of the bytes and the factory flag of an object (equal objects, equal fingerprints).
std::uint64_t Fingerprint(const platform::ByteBuffer& data, bool rom);

template <class Object>
    requires requires(const Object& object) { object.DATA; }
std::uint64_t FingerprintOf(const Object& object) {
    if constexpr (requires { object.ROM; }) {
        return Fingerprint(object.DATA, object.ROM);
    } else {
        return Fingerprint(object.DATA, false);
    }
}

}  // namespace StoredObjects

class StoredObjectChanges {
public:
    explicit StoredObjectChanges(const ZR5Class& store);
    ~StoredObjectChanges();
    StoredObjectChanges(const StoredObjectChanges&) = delete;
    StoredObjectChanges& operator=(const StoredObjectChanges&) = delete;

    // Whether a write of this cell must be noted: the store is the run's, and the cell was not
    // noted in this round yet.
    bool wantsNote(ObjectKinds::Kind kind, int id) const;
    // Keeps what the cell held before its first write of the round; the first note of a round
    // hands the event loop the settle.
    void note(ObjectKinds::Kind kind, int id, std::uint64_t before);
    // Announces each cell noted in the round whose object is not what it was, in the order they
    // were noted, and ends the round. The event loop runs it; a caller that must have the
    // announcements at once may run it first (the posted one then finds nothing).
    void settle();
    // Whether a round has cells noted and not settled.
    bool pending() const { return !noted_.empty(); }

private:
    struct Noted {
        ObjectKinds::Kind kind;
        int id;
        std::uint64_t before;
    };
    static std::uint64_t cellKey(ObjectKinds::Kind kind, int id) {
        return (static_cast<std::uint64_t>(kind) << 32) | static_cast<std::uint32_t>(id);
    }

    const ZR5Class& store_;
    std::vector<Noted> noted_;
    std::unordered_set<std::uint64_t> notedCells_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // a posted settle outliving the store does nothing
    bool posted_ = false;
};
