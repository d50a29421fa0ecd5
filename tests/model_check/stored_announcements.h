#pragma once
// What the run's store announced of the objects of one kind, for the agreement that every write of a
// stored object is announced: a fingerprint of each object, read when the run starts and read again
// whenever the store announces that object (Subject::StoredObject). This is no window: the windows
// that show stored objects follow these announcements, and those the worlds keep open are read on
// their screens. It catches what they cannot, a stored object written beside the store at an id no
// open window lists, or in bytes no window shows.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "codec/object_kinds.h"
#include "model/core/change_hub.h"
#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_object_changes.h"

namespace model_check {

class StoredAnnouncements {
public:
    // The objects of `kind` from id `first` to `last` (the kind's last id when none is given).
    explicit StoredAnnouncements(ObjectKinds::Kind kind, int first = 0, std::optional<int> last = std::nullopt)
        : kind_(kind), first_(first), last_(last) {}

    // Reads every object of the range afresh and follows the store's announcements from now on.
    void followFromNow() {
        heard_.reset();
        announced_.clear();
        const ZR5Class* store = editState().ZR5OBJ;
        const int kindLast = store == nullptr ? -1 : visitArray(*store, kind_, [](const auto& cells) { return cells.lastId(); });
        lastRead_ = std::min(last_.value_or(kindLast), kindLast);
        announced_.resize(static_cast<std::size_t>(std::max(lastRead_ - first_ + 1, 0)));
        for (int id = first_; id <= lastRead_; ++id) read(id);
        heard_ = changeHub().subscribe({Subject::StoredObject}, [this](const Change& change) {
            if (change.parameter != kAny && change.parameter != ObjectKinds::row(kind_).objectCode) return;
            if (change.value != kAny) return read(change.value);
            for (int id = first_; id <= lastRead_; ++id) read(id);
        });
    }
    void stop() { heard_.reset(); }

    // The first object whose bytes differ from what the store last announced of it, with its name
    // now and as announced; `what` names the kind in the words the disagreement answers.
    std::optional<std::string> firstUnannounced(const char* what) const {
        for (int id = first_; id <= lastRead_; ++id) {
            const Announced& was = announced_[static_cast<std::size_t>(id - first_)];
            if (was.fingerprint != fingerprintAt(id))
                return std::string("stored ") + what + " " + std::to_string(id) + " is \"" + nameAt(id) +
                       "\" but was last announced as \"" + was.name +
                       "\" (changed without the store's announcement): the windows that follow the store show it as it was";
        }
        return std::nullopt;
    }

private:
    struct Announced {
        std::uint64_t fingerprint = 0;
        std::string name;  // as the windows show it
    };
    // The object at `id` handed to `visit`, or nothing beyond the kind's last id.
    template <class Visit>
    auto withObject(int id, Visit visit) const {
        const ZR5Class* store = editState().ZR5OBJ;
        return visitArray(*store, kind_, [&](const auto& cells) {
            return id > cells.lastId() ? decltype(visit(cells[0])){} : visit(cells[id]);
        });
    }
    std::uint64_t fingerprintAt(int id) const {
        if (editState().ZR5OBJ == nullptr) return 0;
        return withObject(id, [](const auto& object) -> std::uint64_t {
            return object.DATA.empty() ? 0 : StoredObjects::HashOf(object.DATA) ^ object.DATA.size();
        });
    }
    std::string nameAt(int id) const {
        if (editState().ZR5OBJ == nullptr) return {};
        return withObject(id, [](const auto& object) -> std::string {
            if constexpr (requires { object.Name(); }) return ShownName::of(object.Name());
            return {};
        });
    }
    void read(int id) {
        if (id >= first_ && id <= lastRead_) announced_[static_cast<std::size_t>(id - first_)] = {fingerprintAt(id), nameAt(id)};
    }

    ObjectKinds::Kind kind_;
    int first_;
    std::optional<int> last_;
    int lastRead_ = -1;
    std::vector<Announced> announced_;  // by id from first_
    Subscription heard_;
};

// A mutation for tests: the last byte of the first stored object of the kind that holds one,
// changed beside the store (through a const_cast of what the store hands out to read, the write a
// key cannot stop), so that no announcement tells it and no window that lists the object shows the
// byte. Answers what it did, in words.
inline std::string writeLastByteBesideTheStore(ObjectKinds::Kind kind, const char* what) {
    ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr) return "no store\n";
    return visitArray(std::as_const(*store), kind, [what](const auto& cells) {
        for (int id = 0; id <= cells.lastId(); ++id) {
            if (cells[id].DATA.empty()) continue;
            auto& data = const_cast<platform::ByteBuffer&>(cells[id].DATA);
            const std::size_t last = data.size() - 1;
            data.setU8(last, static_cast<std::uint8_t>(data.u8(last) ^ 1));
            return std::string("stored ") + what + " " + std::to_string(id) + "'s last byte changed beside the store\n";
        }
        return std::string("no stored ") + what + " to change beside the store\n";
    });
}

}  // namespace model_check
