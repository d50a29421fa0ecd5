#include "midi/ports/route_copies.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "platform/events/timer.h"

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

// Every message the instrument sends is keyed, a dump of 1400 bytes too, on a clean route as well:
// the bytes are mixed eight at a time, each step folding the high bits down so that every byte
// reaches every bit of the key.
RouteCopies::Key RouteCopies::keyOf(const platform::ByteBuffer& message) {
    std::uint64_t hash = kFnvOffset;
    const std::uint8_t* bytes = message.data();
    const std::size_t size = message.size();
    std::size_t at = 0;
    const auto mix = [&hash](std::uint64_t word) {
        hash = (hash ^ word) * kFnvPrime;
        hash ^= hash >> 29;
    };
    for (; at + sizeof(std::uint64_t) <= size; at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + at, sizeof word);
        mix(word);
    }
    for (; at < size; ++at) mix(bytes[at]);
    return {hash, size};
}

bool RouteCopies::isCopy(const platform::ByteBuffer& message, bool mayBeNew) {
    lastOwed_.reset();
    if (times_ <= 1) return false;
    const Key key = keyOf(message);
    for (Owed* generation : {&older_, &owed_}) {
        const auto found = generation->find(key);
        if (found == generation->end()) continue;
        const std::uint64_t order = found->second.order;
        const int came = found->second.cameEach(found->second.came + 1);
        if (mayBeNew && fewerBefore(order, came)) break;
        ++found->second.came;
        lastCopy_ = LastCopy{key, uncopied_, lastCopyAt_};
        copyCame(found->second.takenAt);
        if (!found->second.name.empty()) ++named_[found->second.name].arrivals;
        if (--found->second.count == 0) {
            generation->erase(found);
            allCopiesCame();
        }
        forgetOwedBefore(order, came);
        return true;
    }
    owe(key);
    return false;
}

// A copy of a message taken at `takenAt` came now: the route's copies take at least that long.
void RouteCopies::copyCame(std::int64_t takenAt) {
    uncopied_ = 0;
    lastCopyAt_ = platform::nowMs();
    longestCopyMs_ = std::max(longestCopyMs_, lastCopyAt_ - takenAt);
}

void RouteCopies::copyCameWithin(std::int64_t ms) {
    if (longestCopyMs_ < 0) longestCopyMs_ = ms;
}

int RouteCopies::copyWaitMs() const {
    if (longestCopyMs_ < 0) return kOwedMs;
    // A server delivers in cycles: a copy may come a cycle later than the one seen, and two that
    // came in one cycle show no distance at all.
    const std::int64_t wait = longestCopyMs_ + std::max<std::int64_t>(longestCopyMs_, kMarginMs) + kMarginMs;
    return static_cast<int>(std::min<std::int64_t>(wait, kOwedMs));
}

// Whether a message taken before `order` got fewer than `came` copies.
bool RouteCopies::fewerBefore(std::uint64_t order, int came) const {
    for (const Owed* generation : {&older_, &owed_}) {
        for (const auto& [key, copies] : *generation)
            if (copies.order < order && copies.cameEach() < came) return true;
    }
    return false;
}

// The `came`-th copy of the message taken at `order` came: the messages taken before it that had
// fewer copies came fewer times than it (each route keeps the instrument's order, so the route that
// brought this copy brought theirs before). A message owed for longer than a copy wait shows
// nothing of the kind: its copy was overdue before this one came (the copies had stopped then),
// and it counts as the aging would count it.
void RouteCopies::forgetOwedBefore(std::uint64_t order, int came) {
    bool fewer = false;
    const std::int64_t overdueBefore = platform::nowMs() - copyWaitMs();
    Owed overdue;
    for (Owed* generation : {&older_, &owed_}) {
        for (auto it = generation->begin(); it != generation->end();) {
            if (it->second.order >= order || it->second.cameEach() >= came) {
                ++it;
                continue;
            }
            if (it->second.takenAt < overdueBefore) overdue.insert(*it);
            else fewer = true;
            it = generation->erase(it);
        }
    }
    forgetCopiesOwed(overdue);
    if (fewer && !std::exchange(partial_, true)) tell();
}

void RouteCopies::owe(const Key& key) {
    OwedCopies& owed = owed_[key];
    if (owed.count == 0) {
        owed.order = ++taken_;
        owed.takenAt = platform::nowMs();
    }
    owed.count += times_ - 1;
    ++owed.messages;
    lastOwed_ = {key, times_ - 1};
    startAging();
}

// The arrival isCopy has just taken, and owed copies, was a copy after all: it owes none.
void RouteCopies::unowe(const Key& key) {
    if (!lastOwed_ || !(lastOwed_->first == key)) return;
    if (const auto found = owed_.find(key); found != owed_.end()) {
        found->second.count -= lastOwed_->second;
        if (found->second.count <= 0) owed_.erase(found);
    }
    lastOwed_.reset();
}

void RouteCopies::startAging() {
    if (!aging_) {
        aging_ = platform::makeTimer();
        aging_->setAction([this] { age(); });
    }
    if (aging_->mode() != platform::Timer::Mode::Off) return;
    aging_->setPeriod(copyWaitMs());
    aging_->setMode(platform::Timer::Mode::Multiple);
}

// A copy owed since before the last tick has not come within a copy wait: it is owed no longer.
// One that does not come shows nothing by itself (a route may pass only some messages again, and
// which is told only by a later copy): the copies have stopped once many messages went uncopied
// and no copy came for a whole answer time-out. Likewise one route of several has gone once many
// messages came short of their copies and not one got them all for an answer time-out: every
// message arrives as often as the most of them did.
void RouteCopies::age() {
    forgetCopiesOwed(older_);
    older_ = std::move(owed_);
    owed_.clear();
    aging_->setPeriod(copyWaitMs());
    const bool manyUncopied = times_ > 1 && uncopied_ >= kQuietMessages;
    const bool manyShort = times_ > 2 && short_ >= kQuietMessages;
    // With many messages uncopied or short the route is watched on until a copy comes, or all of a
    // message's, or the time-out passes.
    if (older_.empty() && !manyUncopied && !manyShort) aging_->setMode(platform::Timer::Mode::Off);
    const std::int64_t now = platform::nowMs();
    if (manyUncopied && now - lastCopyAt_ >= kOwedMs) return turnSingle();
    if (manyShort && now - lastFullAt_ >= kOwedMs) fallTo(mostCame_ + 1);
}

// The copies still owed in `owed` are owed no longer: a message none of whose copies came is
// uncopied, one that got some of them came short.
void RouteCopies::forgetCopiesOwed(Owed& owed) {
    for (const auto& [key, copies] : owed) {
        if (copies.came == 0) {
            uncopied_ += std::max(1, copies.messages);  // each message with these bytes went uncopied
            continue;
        }
        ++short_;
        mostCame_ = std::max(mostCame_, copies.came);
    }
    owed.clear();
}

// A message got every copy owed: the route passes it as often as it is known to.
void RouteCopies::allCopiesCame() {
    short_ = 0;
    mostCame_ = 0;
    lastFullAt_ = platform::nowMs();
}

// One route of several went: every message arrives `times` times now, and the words say so.
void RouteCopies::fallTo(int times) {
    times_ = times;
    if (refusalTimes_ > times_) refusalTimes_ = times_;
    resetOwed();
    tell();
}

void RouteCopies::markNamed(const Key& key, const std::string& name) {
    for (Owed* generation : {&owed_, &older_})
        if (const auto found = generation->find(key); found != generation->end()) found->second.name = name;
}

void RouteCopies::turnSingle() {
    times_ = 1;
    partial_ = false;
    refusalTimes_ = 0;
    refusalsMore_ = false;
    refusalsMixed_ = false;
    refusalsCounted_ = true;
    turnedSingle_ = true;
    turnedSingleAt_ = platform::nowMs();
    resetOwed();
    tell();
}

void RouteCopies::asked(const std::string& name) { ++named_[name].asked; }

bool RouteCopies::answered(const std::string& name, const platform::ByteBuffer& message) {
    Named& named = named_[name];
    const Key key = keyOf(message);
    if (named.answered < named.asked) {
        ++named.answered;
        const bool again = !named.copied && named.last == key;
        named.run = again ? named.run + 1 : 1;
        named.arrivals = again ? named.arrivals + 1 : 1;
        named.last = key;
        named.timesAtLast = times_;
        named.copied = false;
        named.takenAt = platform::nowMs();
        named.order = ++taken_;
        markNamed(key, name);
        return false;
    }
    if (named.answered == 0 || !(named.last == key)) return false;  // unasked, or another answer
    // Every arrival of these bytes is counted, the copies the router took by their bytes too: the
    // routes are as many as the arrivals that the askings these bytes answered in a row share.
    // A late copy of an answer from before the route was learnt is only a copy.
    ++named.arrivals;
    named.copied = true;
    copyCame(named.takenAt);
    unowe(key);
    const int times = (named.arrivals + named.run - 1) / named.run;
    if (times <= times_) return true;
    if (named.timesAtLast == 1 && cameOnceBefore(named)) partial_ = true;
    const bool first = times_ == 1;
    learn(times);
    if (first) oweTakenSince(named.takenAt, times);
    return true;
}

void RouteCopies::notACopy(const platform::ByteBuffer& message) {
    if (!lastCopy_ || !(lastCopy_->key == keyOf(message))) return;
    uncopied_ = lastCopy_->uncopiedBefore + 1;
    lastCopyAt_ = lastCopy_->lastCopyAtBefore;
    lastCopy_.reset();
    startAging();
}

void RouteCopies::takenOnce(const platform::ByteBuffer& message) {
    const std::int64_t now = platform::nowMs();
    while (takenCount_ > 0 && (takenCount_ >= kTakenKept || now - takenAt(0).at > kOwedMs)) {
        takenFirst_ = (takenFirst_ + 1) % kTakenKept;
        --takenCount_;
    }
    takenOnce_.at((takenFirst_ + takenCount_) % kTakenKept) = {keyOf(message), now};
    ++takenCount_;
}

// The route delivers every message `times` times, learnt from a copy of an answer taken at `since`:
// each message taken after it arrives that often, its first arrival included.
void RouteCopies::oweTakenSince(std::int64_t since, int times) {
    std::unordered_map<Key, int, KeyHash> arrivals;
    for (std::size_t i = 0; i < takenCount_; ++i)
        if (takenAt(i).at >= since) ++arrivals[takenAt(i).key];
    for (std::size_t i = 0; i < takenCount_; ++i) {
        const Taken& taken = takenAt(i);
        if (taken.at < since) continue;
        int& came = arrivals[taken.key];
        if (came <= 0) continue;
        OwedCopies& owed = owed_[taken.key];
        if (owed.count == 0) {
            owed.order = ++taken_;
            owed.takenAt = taken.at;
        }
        owed.count += std::max(0, times - came);
        ++owed.messages;
        if (owed.count == 0) owed_.erase(taken.key);
        came = 0;
    }
    takenCount_ = 0;
    startAging();
}

// A named answer taken shortly before `named` (no longer before it than its copy took, so that the
// route that brought the copy was there already), while every message was thought to come once,
// came once where `named` came again.
bool RouteCopies::cameOnceBefore(const Named& named) const {
    const std::int64_t since = 2 * named.takenAt - platform::nowMs();
    return std::any_of(named_.begin(), named_.end(), [&named, since](const auto& entry) {
        const Named& other = entry.second;
        return other.answered > 0 && other.order < named.order && other.takenAt >= since && other.timesAtLast == 1 &&
               !other.copied && other.arrivals <= other.run;
    });
}

void RouteCopies::learn(int times) {
    if (times <= times_) return;
    times_ = times;
    learnt_ = true;
    allCopiesCame();
    turnedSingle_ = false;
    if (refusalsMore_) refusalTimes_ = times_;
    // The copies of what came before are not owed one by one: a named one's arrivals are counted
    // by its name, and whoever decided on a nameless one asks again (the protocol's transfers do).
    tell();
}

bool RouteCopies::takeLearnt() { return std::exchange(learnt_, false); }

int RouteCopies::refusalTimes() const {
    if (refusalsMixed_) return 1;
    if (refusalTimes_ > 0) return refusalTimes_;
    return partial_ ? 1 : times_;
}

void RouteCopies::refusalsCome(int times) {
    // Once refusals were shown to come more than once, one that came once shows that the route
    // passes only some of them again: none is awaited from then on (a copy taken for a later
    // request's refusal is found by the named answer after it).
    if (refusalsMore_ && times < 2) refusalsMixed_ = true;
    refusalTimes_ = times;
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
    refusalsMixed_ = false;
    named_.clear();
    longestCopyMs_ = -1;
    takenCount_ = 0;
    lastCopy_.reset();
    resetOwed();
    if (known) tell();
}

// A transfer waited for the copies owed: those that did not come count as uncopied, and the route
// is watched on while many went so.
void RouteCopies::forgetOwed() {
    forgetCopiesOwed(owed_);
    forgetCopiesOwed(older_);
    const bool watched = (times_ > 1 && uncopied_ >= kQuietMessages) || (times_ > 2 && short_ >= kQuietMessages);
    if (aging_ && !watched) aging_->setMode(platform::Timer::Mode::Off);
}

void RouteCopies::resetOwed() {
    owed_.clear();
    older_.clear();
    uncopied_ = 0;
    short_ = 0;
    mostCame_ = 0;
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
