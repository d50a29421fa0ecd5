/*
 * Gathers announced object changes and hands them to one action per round. The hub callback
 * filters a change by kind, drops repeats and posts a single flush to the event loop. That flush
 * passes the gathered list to the action. Callback and flush hold only weak references to the
 * shared state.
 */
#include "model/objects/store/stored_object_follower.h"

#include <algorithm>
#include <utility>

#include "platform/events/event_loop.h"

StoredObjectFollower::StoredObjectFollower(std::vector<int> kinds, Action action)
    : state_(std::make_shared<State>()) {
    state_->kinds = std::move(kinds);
    state_->action = std::move(action);
    subscription_ = changeHub().subscribe({Subject::StoredObject}, [weak = std::weak_ptr<State>(state_)](const Change& change) {
        if (const auto state = weak.lock()) take(state, change);
    });
}

StoredObjectFollower::~StoredObjectFollower() {
    subscription_.reset();
    if (state_) state_->action = nullptr;
}

void StoredObjectFollower::take(const std::shared_ptr<State>& state, const Change& change) {
    const std::vector<int>& kinds = state->kinds;
    if (!kinds.empty() && std::find(kinds.begin(), kinds.end(), change.parameter) == kinds.end()) return;
    // The 32-bit cast stops a negative value from sign-extending into the kind's half; kind 2 with
    // id 5 gives 0x200000005.
    const std::uint64_t key = (static_cast<std::uint64_t>(change.parameter) << 32) | static_cast<std::uint32_t>(change.value);
    if (state->gatheredKeys.insert(key).second) state->gathered.push_back({change.parameter, change.value});
    if (state->posted) return;
    state->posted = true;
    platform::eventLoop().post([weak = std::weak_ptr<State>(state)] {
        if (const auto living = weak.lock()) flush(*living);
    });
}

void StoredObjectFollower::flush(State& state) {
    // Reset before the action runs, so a change announced from inside it posts a fresh round.
    state.posted = false;
    std::vector<StoredObjectId> changed = std::exchange(state.gathered, {});
    state.gatheredKeys.clear();
    if (!changed.empty() && state.action) state.action(changed);
}
