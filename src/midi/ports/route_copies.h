#pragma once
// How many times each message from the instrument reaches the editor's input. Routes that deliver
// every message twice or more (two ports of one instrument both connected, a merger, a loop through
// another program) are common, and a copy may come at any distance after its first, before or after
// the editor's next request. So a copy is known by what it says and by what came before it, never
// by when it comes.
//
// Until told otherwise the route delivers each message once. The protocol counts, by name, the
// requests it sends and the answers that come (asked, answered): a named answer that arrives again,
// more often than it was asked for, shows that the route delivers every message that many times,
// and the program learns it (the MIDI status says so, and the notices once). From then on every
// message taken is owed that many copies less one: an arrival with the bytes of a message still owed
// a copy is that copy and goes no further (isCopy). When two answers say the same (two
// acknowledgements of one object) the second is taken once the first one's copies have come, so
// every answer is taken as many times as the instrument sent it, in its order. A refusal names
// nothing: the router leaves its copies to the transfer that took it, which counts them as they
// come while it asks on where the route passes every message alike (passesEveryMessageAlike), and
// else waits for them before its next request (refusalCopies).
//
// A route may pass some messages again and not others (a merger that drops what its buffer cannot
// hold, a loop that passes only some kinds). A second route delivers in the order the instrument
// sent, so a copy of a message that arrives while one taken before it is still owed a copy shows
// that the earlier one came once: its copies are owed no longer, and the route is known as partial.
// Copies are awaited no longer than this route's copies have been seen to take since the connect
// (the longest distance seen between a message and its copy, with a margin of a few server
// cycles): a copy owed is forgotten once that has passed twice. A copy that does not come shows
// nothing by itself, since a route may pass only some messages again; when many messages went
// uncopied and not one copy came for a whole answer time-out, the route has turned single (a
// cable was pulled): every message is taken as it comes again, and the notices say so. So one of
// several routes has gone when many messages came short of their copies and not one got them all
// for an answer time-out: the count falls to what the messages brought. The number
// of routes is learnt only from the arrivals of a named answer that no repeat of its asking
// explains (an asking sent twice is answered twice on each route), counted whether the router took
// them for copies or not, so that a copy that comes after its debt was forgotten teaches nothing.
// What was learnt is forgotten when the instrument is asked anew who it is (the route may have
// changed).

#include <cstddef>
#include <cstdint>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/data/byte_buffer.h"
#include "platform/events/timer.h"

class RouteCopies {
public:
    // `changed` is called whenever what is known of the route changes (how many times messages
    // arrive, whether every message does, or that the copies stopped): the MIDI status follows.
    explicit RouteCopies(std::function<void()> changed = {}) : changed_(std::move(changed)) {}

    // The longest a copy is awaited: the instrument's answer time-out
    // (RequestTransaction::kAnswerTimeoutMs, which the protocol holds equal to it).
    static constexpr int kOwedMs = 4000;
    // What a copy may come later than the latest copy seen so far: that distance again (at least
    // kMarginMs), and a few server cycles more.
    static constexpr int kMarginMs = 30;
    // A route's copies have stopped once this many messages' copies did not come, and none came
    // for an answer time-out (one of several routes has gone once this many came short).
    static constexpr int kQuietMessages = 8;

    // How long a copy is awaited: the longest distance seen between a message and its copy since
    // the connect, with its margin; the answer time-out while no copy has been seen.
    int copyWaitMs() const;
    // A transfer took a copy of a message taken at `takenAt` (a refusal's, which names nothing).
    void copySeen(std::int64_t takenAt) { copyCame(takenAt); }
    // A copy came no later than `ms` after its first, though which arrival it was is not known:
    // the longest distance while none is known.
    void copyCameWithin(std::int64_t ms);

    // How many times each message arrives: 1 until a copy shows more.
    int times() const { return times_; }
    // Some message came more than once since the connect, and the copies have not stopped since.
    bool copiesSeen() const { return times_ > 1 || partial_ || (longestCopyMs_ >= 0 && !singleSinceLastCopy()); }

    // A whole SysEx message from the instrument input. True when it is a copy of a message taken
    // before that is still owed one (it is taken no further); otherwise it is taken, and owed
    // times() - 1 copies from now on. `mayBeNew`: the instrument may have sent these bytes again
    // (the acknowledgement of a send, which two messages may get alike): taken for a copy, it would
    // show that messages taken before it came fewer times, so it is taken as a new message instead,
    // and shows nothing.
    bool isCopy(const platform::ByteBuffer& message, bool mayBeNew = false);

    // A message that names nothing was taken while every message is thought to arrive once: kept a
    // while, so that once a named answer's copy shows that the route delivers more, the messages
    // taken since that answer are owed their copies too (their copies come after it).
    void takenOnce(const platform::ByteBuffer& message);

    // The arrival isCopy() took last for a copy, with these bytes, was the instrument's own answer
    // after all (a send found so): the message it was taken for came once, and no copy came then.
    void notACopy(const platform::ByteBuffer& message);

    // A request that a named answer answers went out (again).
    void asked(const std::string& name);
    // A named answer arrived, with these bytes. True when it is a copy: it arrived again after the
    // answer to every asking of its name had come, with the bytes of the last of them. A copy of an
    // answer that came while the route was known as it is now shows one route more: times() grows
    // and the route is told (learnt).
    bool answered(const std::string& name, const platform::ByteBuffer& message);
    // Whether answered() learnt more since the last call (asked once by whoever acts on it).
    bool takeLearnt();
    // How many copies of a refusal are to come. A refusal names nothing, so its copies are not
    // taken by their bytes but by the transfer that waits for them before its next request. As many
    // as of every message while the route passes every message alike; none on a route that passes
    // only some (partial()) or once a refusal's copies were awaited in vain (refusalsCome), until
    // a named answer contradicted what a refusal decided (refusalsComeMoreThanOnce): from then on the
    // copies are awaited at every refusal, since some refusals come more than once. Once a refusal
    // awaited so came once, the route passes some refusals again and not others: none is awaited
    // from then on, and each copy taken for another request's refusal is found by the named answer
    // that follows it.
    int refusalCopies() const { return refusalTimes() - 1; }
    // The route passes every message more than once and alike, refusals too: every copy counted
    // comes.
    bool passesEveryMessageAlike() const { return times_ > 1 && !partial_ && refusalTimes() == times_ && refusalsCounted_; }
    // Some copies of a refusal counted so did not come: refusals are awaited from now on.
    void refusalCopiesMissedCount() { refusalsCounted_ = false; }
    // A refusal's copies were awaited, and it came `times` times in all (fewer than awaited).
    void refusalsCome(int times);
    void refusalsComeMoreThanOnce();
    // The route passes some messages more often than others: a message taken before another got
    // fewer copies than that other one.
    bool partial() const { return partial_; }

    // The instrument is asked anew who it is: the route may have changed. Each message once, and no
    // count kept, until a copy shows more.
    void forget();
    // The copies owed so far are owed no longer: a transfer waited as long as copies take.
    void forgetOwed();

    // While the route delivers messages more than once, the sentence that says so; "" else.
    std::string words() const;
    // What the notices say of the route: words(), or, once its copies stopped coming, that every
    // message arrives once now.
    std::string noticeWords() const;

private:
    struct Key {
        std::uint64_t hash = 0;
        std::size_t size = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const { return static_cast<std::size_t>(key.hash ^ key.size); }
    };
    struct OwedCopies {
        int count = 0;
        std::uint64_t order = 0;  // when the oldest message still owed them was taken
        std::int64_t takenAt = 0; // and at what time
        int came = 0;             // the copies of it that came
        int messages = 0;         // the messages with these bytes it was owed for
        std::string name;         // the named answer of a request it is, if any
        // How many copies the earliest of those messages has had at least: each route brings the
        // copies of the earlier message first.
        int cameEach() const { return cameEach(came); }
        int cameEach(int copies) const { return messages > 1 ? (copies + messages - 1) / messages : copies; }
    };
    using Owed = std::unordered_map<Key, OwedCopies, KeyHash>;
    struct Named {
        int asked = 0;
        int answered = 0;
        Key last;             // the bytes of the answer to the last asking
        int timesAtLast = 1;  // times() when that answer came
        int run = 0;          // how many askings in a row these bytes answered
        int arrivals = 0;     // how often these bytes arrived in that run, copies included
        bool copied = false;  // a copy of them came beyond what the route was known to bring
        std::int64_t takenAt = 0;
        std::uint64_t order = 0;
    };

    static Key keyOf(const platform::ByteBuffer& message);
    void learn(int times);
    void oweTakenSince(std::int64_t since, int times);
    bool cameOnceBefore(const Named& named) const;
    void forgetOwedBefore(std::uint64_t order, int came);
    bool fewerBefore(std::uint64_t order, int came) const;
    void markNamed(const Key& key, const std::string& name);
    void copyCame(std::int64_t takenAt);
    void turnSingle();
    void forgetCopiesOwed(Owed& owed);
    void allCopiesCame();
    void fallTo(int times);
    int refusalTimes() const;
    void tell() const;
    void owe(const Key& key);
    void unowe(const Key& key);
    void resetOwed();
    void startAging();
    void age();

    std::function<void()> changed_;
    int times_ = 1;
    bool learnt_ = false;
    bool partial_ = false;
    bool turnedSingle_ = false;
    int refusalTimes_ = 0;  // as learnt from refusals themselves; 0: as every message
    bool refusalsMore_ = false;
    bool refusalsMixed_ = false;  // refusals came more than once and once: none is awaited
    bool refusalsCounted_ = true;  // refusals' copies are counted while a transfer asks on
    std::uint64_t taken_ = 0;         // the messages taken so far, in order
    int uncopied_ = 0;                // the messages whose copies did not come since the last copy
    int short_ = 0;                   // the messages that got some of their copies since one got all
    int mostCame_ = 0;                // and the most copies one of them got
    std::int64_t lastFullAt_ = 0;     // when a message last got every copy owed
    std::int64_t lastCopyAt_ = 0;
    std::int64_t turnedSingleAt_ = 0;
    // The copies stopped (turnSingle) and none came since: the route shows no copy any more.
    bool singleSinceLastCopy() const { return turnedSingle_ && lastCopyAt_ <= turnedSingleAt_; }
    std::int64_t longestCopyMs_ = -1; // the longest distance seen since the connect; -1: none
    std::optional<std::pair<Key, int>> lastOwed_;  // the arrival isCopy last owed copies, and how many
    struct LastCopy {
        Key key;
        int uncopiedBefore = 0;
        std::int64_t lastCopyAtBefore = 0;
    };
    std::optional<LastCopy> lastCopy_;  // the arrival isCopy last took for a copy, and what it changed
    // The copies owed, in two generations: a copy owed since before the last tick of the aging timer
    // is in older_, and is forgotten at the next one (so after one to two copy waits).
    Owed owed_;
    Owed older_;
    std::unique_ptr<platform::Timer> aging_;
    std::map<std::string, Named> named_;
    struct Taken {
        Key key;
        std::int64_t at = 0;
    };
    // The latest messages takenOnce() kept, oldest first from takenFirst_: a ring of fixed room, so
    // that keeping one (for every message on a clean route) never allocates.
    static constexpr std::size_t kTakenKept = 64;
    std::array<Taken, kTakenKept> takenOnce_{};
    std::size_t takenFirst_ = 0;
    std::size_t takenCount_ = 0;
    const Taken& takenAt(std::size_t i) const { return takenOnce_.at((takenFirst_ + i) % kTakenKept); }
};
