#include "midi/ports/route_copies.h"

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
        if (--found->second == 0) generation->erase(found);
        return true;
    }
    owe(key);
    return false;
}

void RouteCopies::owe(const Key& key) {
    owed_[key] += times_ - 1;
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

// A copy owed since before the last tick has not come within a time-out: it is owed no longer.
void RouteCopies::age() {
    older_ = std::move(owed_);
    owed_.clear();
    if (older_.empty() && aging_) aging_->setMode(platform::Timer::Mode::Off);
}

void RouteCopies::asked(const std::string& name) { ++named_[name].asked; }

bool RouteCopies::answered(const std::string& name, const platform::ByteBuffer& message) {
    Named& named = named_[name];
    const Key key = keyOf(message);
    if (named.answered < named.asked) {
        ++named.answered;
        named.last = key;
        named.timesAtLast = times_;
        return false;
    }
    if (named.answered == 0 || !(named.last == key)) return false;  // unasked, or another answer
    // The copies owed of an answer that came while the route was known as now were all taken: this
    // one is more. A copy of an answer from before the route was learnt is only a copy.
    if (named.timesAtLast == times_) learn(times_ + 1);
    return true;
}

void RouteCopies::learn(int times) {
    if (times <= times_) return;
    times_ = times;
    learnt_ = true;
    // The copies of what came before are not known one by one: whoever decided on them waits the
    // time-out and asks again (the protocol's transfers do), and nothing is owed meanwhile.
    forgetOwed();
}

bool RouteCopies::takeLearnt() { return std::exchange(learnt_, false); }

void RouteCopies::forget() {
    times_ = 1;
    learnt_ = false;
    refusalsOnce_ = false;
    named_.clear();
    forgetOwed();
}

void RouteCopies::forgetOwed() {
    owed_.clear();
    older_.clear();
    if (aging_) aging_->setMode(platform::Timer::Mode::Off);
}

std::string RouteCopies::words() const {
    if (times_ <= 1) return {};
    return "Every message from the instrument arrives " + timesWord(times_) + ": " + routesWord(times_) +
           " connect it to the editor's input.";
}
