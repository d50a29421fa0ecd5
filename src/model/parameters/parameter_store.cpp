/*
 * Routes each read and write of a keyed value to the DomainValues bound for the key's domain; the
 * store holds no values itself. An edit passes through set, which checks the range, writes,
 * notifies the change hub and then runs the domain's listeners. Values taken or announced skip the
 * range check and the listeners and reach only the hub. A domain must be bound first: until then
 * reads give nothing and writes give NoDomain.
 */
#include "model/parameters/parameter_store.h"

#include <algorithm>
#include <array>
#include <utility>

namespace parameter_store {

Listening::Listening(Listening&& other) noexcept : store_(std::exchange(other.store_, nullptr)), id_(other.id_) {}

Listening& Listening::operator=(Listening&& other) noexcept {
    if (this != &other) {
        // Ends the listening this token already holds; overwriting its id first would leave that
        // listener registered with no token to end it.
        reset();
        store_ = std::exchange(other.store_, nullptr);
        id_ = other.id_;
    }
    return *this;
}

void Listening::reset() {
    if (store_ != nullptr) std::exchange(store_, nullptr)->unlisten(id_);
}

void ParameterStore::bind(int domain, DomainValues* values) {
    // Dropping the old entry first keeps at most one per domain, so the first match in bound() is
    // the only one.
    std::erase_if(bound_, [&](const Bound& b) { return b.domain == domain; });
    if (values != nullptr) bound_.push_back({domain, values});
}

DomainValues* ParameterStore::bound(int domain) const {
    for (const Bound& b : bound_) {
        if (b.domain == domain) return b.values;
    }
    return nullptr;
}

std::optional<int> ParameterStore::value(const Key& key) const {
    const DomainValues* values = bound(key.domain);
    return values != nullptr ? values->read(key) : std::nullopt;
}

std::optional<parameter_facts::Range> ParameterStore::range(const Key& key) const {
    const DomainValues* values = bound(key.domain);
    return values != nullptr ? values->range(key) : std::nullopt;
}

Stored ParameterStore::set(const Key& key, int value, Fit fit) {
    DomainValues* values = bound(key.domain);
    if (values == nullptr) return Stored::NoDomain;
    ++counts_.checked;
    const std::optional<parameter_facts::Range> r = values->range(key);
    // With a range of 0 to 127, 130 becomes 127 under Hold and is refused under Refuse. Hold
    // cannot rescue a parameter marked kNoRange: contains() rejects whatever the clamp gives.
    if (r && fit == Fit::Hold) value = std::clamp(value, r->min, r->max);
    if (!r || !r->contains(value)) return Stored::OutOfRange;
    if (!values->write(key, value)) return Stored::NoPlace;
    ++counts_.written;
    changeHub().notify(values->changeOf(key, value));
    // The domain's listeners as the edit was taken, by id (on the stack; only a longer list takes
    // memory): a listener may end its own or another's listening meanwhile, and one ended before
    // its turn is passed over.
    constexpr std::size_t kOnStack = 8;
    std::array<std::uint64_t, kOnStack> near{};
    std::vector<std::uint64_t> more;
    std::size_t count = 0;
    for (const Heard& each : listeners_) {
        if (each.domain != key.domain) continue;
        if (count < kOnStack)
            near[count] = each.id;
        else
            more.push_back(each.id);
        ++count;
    }
    for (std::size_t k = 0; k < count; ++k) {
        // With ten listeners, k 0 to 7 read near and k 8 and 9 read more[0] and more[1].
        const std::uint64_t id = k < kOnStack ? near[k] : more[k - kOnStack];
        // Searched afresh by id on each turn, since a listener that adds or ends listenings can
        // shift or reallocate listeners_.
        const auto found =
            std::find_if(listeners_.begin(), listeners_.end(), [id](const Heard& h) { return h.id == id; });
        if (found == listeners_.end()) continue;
        const std::shared_ptr<Listener> listener = found->listener;  // kept alive while it runs
        (*listener)(key, value);
    }
    return Stored::Taken;
}

Stored ParameterStore::take(const Key& key, int value) {
    DomainValues* values = bound(key.domain);
    if (values == nullptr) return Stored::NoDomain;
    if (!values->taken(key, value)) return Stored::NoPlace;
    ++counts_.written;
    announceArrival(values->changeOf(key, value));
    return Stored::Taken;
}

void ParameterStore::announce(const Key& key) const {
    const DomainValues* values = bound(key.domain);
    if (values == nullptr) return;
    if (const std::optional<int> v = values->read(key)) announceArrival(values->changeOf(key, *v));
}

void ParameterStore::announceArrival(const Change& change) const {
    // A count rather than a flag, so an announcement nested in another does not clear the state
    // early; Done lowers it even if notify throws.
    ++arrivals_;
    struct Done {
        int& count;
        ~Done() { --count; }
    } done{arrivals_};
    changeHub().notify(change);
}

Listening ParameterStore::listen(int domain, Listener listener) {
    const std::uint64_t id = nextId_++;
    listeners_.push_back({id, domain, std::make_shared<Listener>(std::move(listener))});
    // The token keeps a plain pointer to this store, so the store must outlive it.
    return Listening(this, id);
}

void ParameterStore::unlisten(std::uint64_t id) {
    std::erase_if(listeners_, [&](const Heard& h) { return h.id == id; });
}

void ParameterStore::reset() {
    bound_.clear();
    listeners_.clear();
    // nextId_ is left running, so a token from before the reset cannot end a listener added after
    // it.
    counts_ = {};
}

ParameterStore& parameterStore() {
    static ParameterStore store;
    return store;
}

}  // namespace parameter_store
