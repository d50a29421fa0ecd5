/*
 * Keeps two registries: views listed by kind, and listeners filed in one bucket per subject.
 * subscribe() hands back a Subscription that carries the listener's id and removes it on reset().
 * notify() first collects the ids of the matching listeners from the change's own bucket and the
 * Any bucket, then looks each one up again before calling it, so listeners may subscribe or
 * unsubscribe during the call.
 */
#include "model/core/change_hub.h"

#include <algorithm>
#include <array>

namespace {

// kAny is a wildcard only in the key: a change that itself carries kAny matches just the keys with
// kAny in that field.
bool fieldMatches(int keyField, int value) { return keyField == kAny || keyField == value; }

}  // namespace

bool ChangeKey::matches(const Change& change) const {
    return (subject == Subject::Any || subject == change.subject) && fieldMatches(channel, change.channel) &&
           fieldMatches(layer, change.layer) && fieldMatches(parameter, change.parameter);
}

Subscription::Subscription(Subscription&& other) noexcept : hub_(other.hub_), id_(other.id_) {
    // The emptied handle's reset() now does nothing; otherwise it would remove the listener the
    // new handle holds.
    other.hub_ = nullptr;
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // The listener held so far is removed first, since its id is about to be overwritten and
        // nothing else here could unsubscribe it.
        reset();
        hub_ = other.hub_;
        id_ = other.id_;
        other.hub_ = nullptr;
    }
    return *this;
}

// Harmless to repeat, as the hub pointer is cleared. The hub must still exist when a filled handle
// is reset.
void Subscription::reset() {
    if (hub_ != nullptr) hub_->unsubscribe(id_);
    hub_ = nullptr;
}

// Attaching a view again leaves it at its old place, so it does not become the latest().
void ChangeHub::attachRaw(const Kind& kind, void* view) {
    auto& list = views_[kind];
    if (std::find(list.begin(), list.end(), view) == list.end()) list.push_back(view);
}

void ChangeHub::detachRaw(const Kind& kind, void* view) {
    auto found = views_.find(kind);
    if (found == views_.end()) return;
    auto& list = found->second;
    list.erase(std::remove(list.begin(), list.end(), view), list.end());
}

void* ChangeHub::latest(const Kind& kind) const {
    auto found = views_.find(kind);
    return found == views_.end() || found->second.empty() ? nullptr : found->second.back();
}

// Returns a copy, so a caller can walk it while views are attached or detached; isAttached() tells
// whether one is still there.
std::vector<void*> ChangeHub::attachedSnapshot(const Kind& kind) const {
    auto found = views_.find(kind);
    return found == views_.end() ? std::vector<void*>{} : found->second;
}

bool ChangeHub::isAttached(const Kind& kind, void* view) const {
    auto found = views_.find(kind);
    return found != views_.end() && std::find(found->second.begin(), found->second.end(), view) != found->second.end();
}

// Ids only rise and are appended, so every bucket stays sorted by id. Both placeOf() and the merge
// in notify() depend on that order.
Subscription ChangeHub::subscribe(ChangeKey key, std::function<void(const Change&)> listener) {
    const std::uint64_t id = nextId_++;
    const auto at = static_cast<std::size_t>(key.subject);
    if (subscribers_.size() <= at) subscribers_.resize(at + 1);
    subscribers_[at].push_back({id, key, std::make_shared<std::function<void(const Change&)>>(std::move(listener))});
    return Subscription(this, id);
}

namespace {

// Binary search for the first entry whose id is not below the wanted one; the caller must still
// check that the id is equal.
template <class Bucket>
auto placeOf(Bucket& bucket, std::uint64_t id) {
    return std::lower_bound(bucket.begin(), bucket.end(), id, [](const auto& each, std::uint64_t wanted) {
        return each.id < wanted;
    });
}

}  // namespace

// The id does not tell the subject, so each bucket is searched. An unknown id changes nothing.
void ChangeHub::unsubscribe(std::uint64_t id) {
    for (Bucket& each : subscribers_) {
        const auto found = placeOf(each, id);
        if (found != each.end() && found->id == id) {
            each.erase(found);
            return;
        }
    }
}

const ChangeHub::Bucket* ChangeHub::bucket(Subject subject) const {
    const auto at = static_cast<std::size_t>(subject);
    return at < subscribers_.size() ? &subscribers_[at] : nullptr;
}

const ChangeHub::Subscriber* ChangeHub::find(Subject subject, std::uint64_t id) const {
    const Bucket* named = bucket(subject);
    if (named == nullptr) return nullptr;
    const auto found = placeOf(*named, id);
    return found != named->end() && found->id == id ? &*found : nullptr;
}

void ChangeHub::notify(const Change& change) const {
    // The matching subscribers of the two buckets, merged into subscription order. A change has
    // few listeners: they are gathered on the stack, and only a longer list takes memory.
    struct Heard {
        Subject subject;
        std::uint64_t id;
    };
    constexpr std::size_t kOnStack = 16;
    std::array<Heard, kOnStack> near{};
    std::vector<Heard> more;
    std::size_t count = 0;
    static const Bucket none;
    const Bucket* everything = bucket(Subject::Any);
    // A change with subject Any would find the same bucket twice and call its listeners twice,
    // hence the null.
    const Bucket* own = change.subject == Subject::Any ? nullptr : bucket(change.subject);
    const Bucket& a = everything != nullptr ? *everything : none;
    const Bucket& b = own != nullptr ? *own : none;
    auto i = a.begin();
    auto j = b.begin();
    while (i != a.end() || j != b.end()) {
        // Takes the lower id of the two: ids 1 and 5 in one bucket and 3 in the other are visited
        // as 1, 3, 5.
        const bool fromA = j == b.end() || (i != a.end() && i->id < j->id);
        const Subscriber& each = fromA ? *i++ : *j++;
        if (!each.key.matches(change)) continue;
        // Ids are noted instead of pointers, because a listener that subscribes or unsubscribes
        // can move the bucket's entries.
        const Heard heard{each.key.subject, each.id};
        if (count < kOnStack)
            near[count] = heard;
        else
            more.push_back(heard);
        ++count;
    }
    for (std::size_t k = 0; k < count; ++k) {
        // The seventeenth listener, k = 16, is the first in the vector.
        const Heard& each = k < kOnStack ? near[k] : more[k - kOnStack];
        const Subscriber* subscriber = find(each.subject, each.id);
        // Removed by an earlier listener of this same change. One added meanwhile is not in the
        // list and hears only later changes.
        if (subscriber == nullptr) continue;
        auto listener = subscriber->listener;  // kept alive while it runs, even if it unsubscribes
        (*listener)(change);
    }
}

// nextId_ is left to count on, so a Subscription from before the reset cannot remove a listener
// added after it.
void ChangeHub::reset() {
    views_.clear();
    subscribers_.clear();
}

ChangeHub& changeHub() {
    static ChangeHub hub;
    return hub;
}

void resetChangeHub() { changeHub().reset(); }
