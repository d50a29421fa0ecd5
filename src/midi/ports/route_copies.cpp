#include "midi/ports/route_copies.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr std::uint64_t kFnvOffset = 14695981039346656037ULL;
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;

std::string timesWord(int times) {
    static const std::array<const char*, 4> words{"once", "once", "twice", "three times"};
    return times < static_cast<int>(words.size()) ? words.at(static_cast<std::size_t>(times))
                                                  : std::to_string(times) + " times";
}

std::string routesWord(int times) {
    static const std::array<const char*, 4> words{"no", "one route", "two routes", "three routes"};
    return times < static_cast<int>(words.size()) ? words.at(static_cast<std::size_t>(times))
                                                  : std::to_string(times) + " routes";
}

}  // namespace

RouteCopies::Key RouteCopies::keyOf(const platform::ByteBuffer& message) {
    std::uint64_t hash = kFnvOffset;
    for (const std::uint8_t byte : message) hash = (hash ^ byte) * kFnvPrime;
    return {hash, message.size()};
}

bool RouteCopies::isCopy(const platform::ByteBuffer& message) {
    if (times_ <= 1) return false;
    const Key key = keyOf(message);
    for (Owed* generation : {&older_, &owed_}) {
        const auto found = generation->find(key);
        if (found == generation->end()) continue;
        ++copiesSinceAging_;
        const std::uint64_t order = found->second.order;
        if (--found->second.count == 0) generation->erase(found);
        forgetOwedBefore(order);
        return true;
    }
    owe(key);
    return false;
}

// A copy of the message taken at `order` came: the messages taken before it that are still owed
// copies came fewer times than it (a second route keeps the instrument's order).
void RouteCopies::forgetOwedBefore(std::uint64_t order) {
    bool fewer = false;
    for (Owed* generation : {&older_, &owed_}) {
        for (auto it = generation->begin(); it != generation->end();) {
            if (it->second.order >= order) {
                ++it;
                continue;
            }
            fewer = true;
            it = generation->erase(it);
        }
    }
    if (fewer && !std::exchange(partial_, true)) tell();
}

void RouteCopies::owe(const Key& key) {
    OwedCopies& owed = owed_[key];
    if (owed.count == 0) owed.order = ++taken_;
    owed.count += times_ - 1;
    startAging();
}

void RouteCopies::startAging() {
    if (!aging_) {
        aging_ = platform::makeTimer();
        aging_->setPeriod(kOwedMs);
        aging_->setAction([this] { age(); });
    }
    if (aging_->mode() == platform::Timer::Mode::Off) aging_->setMode(platform::Timer::Mode::Multiple);
}

// A copy owed since before the last tick has not come within a time-out: it is owed no longer. When
// it is owed to a named answer taken since the route was learnt, and not one copy came meanwhile
// on a route that passes every message again, its copies have stopped coming (on one that passes
// only some, what it does not pass is never copied; the copies of what came before the learning
// are taken as messages of their own and owed copies that never come).
void RouteCopies::age() {
    const bool uncopied = copiesSinceAging_ == 0 && std::any_of(older_.begin(), older_.end(), [](const auto& entry) {
        return entry.second.named;
    });
    copiesSinceAging_ = 0;
    older_ = std::move(owed_);
    owed_.clear();
    if (older_.empty() && aging_) aging_->setMode(platform::Timer::Mode::Off);
    if (uncopied && times_ > 1 && !partial_) turnSingle();
}

void RouteCopies::markNamed(const Key& key) {
    for (Owed* generation : {&owed_, &older_})
        if (const auto found = generation->find(key); found != generation->end()) found->second.named = true;
}

void RouteCopies::turnSingle() {
    times_ = 1;
    partial_ = false;
    refusalTimes_ = 0;
    refusalsMore_ = false;
    turnedSingle_ = true;
    forgetOwed();
    tell();
}

void RouteCopies::asked(const std::string& name) { ++named_[name].asked; }

bool RouteCopies::answered(const std::string& name, const platform::ByteBuffer& message) {
    Named& named = named_[name];
    const Key key = keyOf(message);
    if (named.answered < named.asked) {
        ++named.answered;
        named.run = named.copies == 0 && named.last == key ? named.run + 1 : 1;
        named.last = key;
        named.timesAtLast = times_;
        named.copies = 0;
        named.order = ++taken_;
        markNamed(key);
        return false;
    }
    if (named.answered == 0 || !(named.last == key)) return false;  // unasked, or another answer
    // The copies the router takes by their bytes never come here: those that do are more than the
    // route was known to bring when the answers came, shared among the askings that these bytes
    // answered in a row. A late copy of an answer from before the route was learnt is only a copy.
    ++named.copies;
    const int times = named.timesAtLast + (named.copies + named.run - 1) / named.run;
    if (times <= times_) return true;
    if (named.timesAtLast == 1 && cameOnceBefore(named)) partial_ = true;
    learn(times);
    return true;
}

// A named answer taken before `named`, while every message was thought to come once, came once
// where `named` came again.
bool RouteCopies::cameOnceBefore(const Named& named) const {
    return std::any_of(named_.begin(), named_.end(), [&named](const auto& entry) {
        const Named& other = entry.second;
        return other.answered > 0 && other.order < named.order && other.timesAtLast == 1 && other.copies == 0;
    });
}

void RouteCopies::learn(int times) {
    if (times <= times_) return;
    times_ = times;
    learnt_ = true;
    turnedSingle_ = false;
    if (refusalsMore_) refusalTimes_ = times_;
    // The copies of what came before are not known one by one: whoever decided on them waits the
    // time-out and asks again (the protocol's transfers do), and nothing is owed meanwhile.
    forgetOwed();
    tell();
}

bool RouteCopies::takeLearnt() { return std::exchange(learnt_, false); }

int RouteCopies::refusalTimes() const {
    if (refusalTimes_ > 0) return refusalTimes_;
    return partial_ ? 1 : times_;
}

void RouteCopies::refusalsComeOnce() {
    if (!refusalsMore_) refusalTimes_ = 1;
}

void RouteCopies::refusalsComeMoreThanOnce() {
    refusalsMore_ = true;
    refusalTimes_ = std::max(times_, 2);
}

void RouteCopies::forget() {
    const bool known = times_ > 1 || turnedSingle_;
    times_ = 1;
    learnt_ = false;
    partial_ = false;
    turnedSingle_ = false;
    refusalTimes_ = 0;
    refusalsMore_ = false;
    named_.clear();
    forgetOwed();
    if (known) tell();
}

void RouteCopies::forgetOwed() {
    owed_.clear();
    older_.clear();
    copiesSinceAging_ = 0;
    if (aging_) aging_->setMode(platform::Timer::Mode::Off);
}

void RouteCopies::tell() const {
    if (changed_) changed_();
}

std::string RouteCopies::words() const {
    if (times_ <= 1) return {};
    if (partial_) {
        return "Some messages from the instrument arrive " + timesWord(times_) +
               ": another route to the editor's input passes some of them again.";
    }
    return "Every message from the instrument arrives " + timesWord(times_) + ": " + routesWord(times_) +
           " connect it to the editor's input.";
}

std::string RouteCopies::noticeWords() const {
    if (turnedSingle_) return "Every message from the instrument arrives once now: one route connects it to the editor's input.";
    return words();
}
