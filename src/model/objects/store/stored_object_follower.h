#pragma once
// Follows the store's announcement of changed objects (Subject::StoredObject) for a window that
// shows stored objects of some kinds: the announcements of one round are gathered, and the
// window's action runs once after them with the objects that changed, in the order announced.
// So a receive of two thousand programs redraws a grid once, not two thousand times.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "model/core/change_hub.h"

struct StoredObjectId {
    int kind = 0;  // the object kind code
    int id = 0;
    bool operator==(const StoredObjectId&) const = default;
};

class StoredObjectFollower {
public:
    using Action = std::function<void(const std::vector<StoredObjectId>& changed)>;

    StoredObjectFollower() = default;
    // Follows the kinds given by their object codes (none: every kind).
    StoredObjectFollower(std::vector<int> kinds, Action action);
    StoredObjectFollower(StoredObjectFollower&&) noexcept = default;
    StoredObjectFollower& operator=(StoredObjectFollower&&) noexcept = default;
    ~StoredObjectFollower();

private:
    struct State {
        std::vector<int> kinds;
        Action action;
        std::vector<StoredObjectId> gathered;
        std::unordered_set<std::uint64_t> gatheredKeys;
        bool posted = false;
    };
    static void take(const std::shared_ptr<State>& state, const Change& change);
    static void flush(State& state);
    std::shared_ptr<State> state_;  // a posted flush outliving the follower finds it gone
    Subscription subscription_;
};
