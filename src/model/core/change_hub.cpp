#include "model/core/change_hub.h"

#include <algorithm>

namespace {

bool fieldMatches(int keyField, int value) { return keyField == kAny || keyField == value; }

}  // namespace

bool ChangeKey::matches(const Change& change) const {
    return (subject == Subject::Any || subject == change.subject) && fieldMatches(channel, change.channel) &&
           fieldMatches(layer, change.layer) && fieldMatches(parameter, change.parameter);
}

Subscription::Subscription(Subscription&& other) noexcept : hub_(other.hub_), id_(other.id_) {
    other.hub_ = nullptr;
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        reset();
        hub_ = other.hub_;
        id_ = other.id_;
        other.hub_ = nullptr;
    }
    return *this;
}

void Subscription::reset() {
    if (hub_ != nullptr) hub_->unsubscribe(id_);
    hub_ = nullptr;
}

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

std::vector<void*> ChangeHub::attachedSnapshot(const Kind& kind) const {
    auto found = views_.find(kind);
    return found == views_.end() ? std::vector<void*>{} : found->second;
}

bool ChangeHub::isAttached(const Kind& kind, void* view) const {
    auto found = views_.find(kind);
    return found != views_.end() && std::find(found->second.begin(), found->second.end(), view) != found->second.end();
}

Subscription ChangeHub::subscribe(ChangeKey key, std::function<void(const Change&)> listener) {
    const std::uint64_t id = nextId_++;
    subscribers_.push_back({id, key, std::make_shared<std::function<void(const Change&)>>(std::move(listener))});
    return Subscription(this, id);
}

void ChangeHub::unsubscribe(std::uint64_t id) {
    std::erase_if(subscribers_, [id](const Subscriber& each) { return each.id == id; });
}

const ChangeHub::Subscriber* ChangeHub::find(std::uint64_t id) const {
    auto found = std::find_if(subscribers_.begin(), subscribers_.end(), [id](const Subscriber& each) { return each.id == id; });
    return found == subscribers_.end() ? nullptr : &*found;
}

void ChangeHub::notify(const Change& change) const {
    std::vector<std::uint64_t> ids;
    for (const auto& each : subscribers_) {
        if (each.key.matches(change)) ids.push_back(each.id);
    }
    for (std::uint64_t id : ids) {
        const Subscriber* subscriber = find(id);
        if (subscriber == nullptr) continue;
        auto listener = subscriber->listener;  // kept alive while it runs, even if it unsubscribes
        (*listener)(change);
    }
}

void ChangeHub::reset() {
    views_.clear();
    subscribers_.clear();
}

ChangeHub& changeHub() {
    static ChangeHub hub;
    return hub;
}

void resetChangeHub() { changeHub().reset(); }
