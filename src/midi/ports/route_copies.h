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
// nothing: the router leaves its copies to the transfer that took it, which waits for them before
// its next request (refusalCopies).
//
// Copies owed are forgotten after the answer time-out (a route may double only some messages), and
// what was learnt is forgotten when the instrument is asked anew who it is (the route may have
// changed).

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/data/byte_buffer.h"
#include "platform/events/timer.h"

class RouteCopies {
public:
    // How long a copy is owed at least (and at most twice as long): the instrument's answer
    // time-out (RequestTransaction::kAnswerTimeoutMs, which the protocol holds equal to it).
    static constexpr int kOwedMs = 4000;

    // How many times each message arrives: 1 until a copy shows more.
    int times() const { return times_; }

    // A whole SysEx message from the instrument input. True when it is a copy of a message taken
    // before that is still owed one (it is taken no further); otherwise it is taken, and owed
    // times() - 1 copies from now on.
    bool isCopy(const platform::ByteBuffer& message);

    // A request that a named answer answers went out (again).
    void asked(const std::string& name);
    // A named answer arrived, with these bytes. True when it is a copy: it arrived again after the
    // answer to every asking of its name had come, with the bytes of the last of them. A copy of an
    // answer that came while the route was known as it is now shows one route more: times() grows
    // and the route is told (learnt).
    bool answered(const std::string& name, const platform::ByteBuffer& message);
    // Whether answered() learnt more since the last call (asked once by whoever acts on it).
    bool takeLearnt();
    // How many copies of a refusal are to come (times() - 1); none once a refusal's copies were
    // awaited in vain (refusalsComeOnce: the route doubles only some messages). A refusal names
    // nothing, so its copies are not taken by their bytes but by the transfer that waits for them
    // before its next request.
    int refusalCopies() const { return refusalsOnce_ ? 0 : times_ - 1; }
    void refusalsComeOnce() { refusalsOnce_ = true; }

    // The instrument is asked anew who it is: the route may have changed. Each message once, and no
    // count kept, until a copy shows more.
    void forget();
    // The copies owed so far are owed no longer: a transfer waited the time-out for them.
    void forgetOwed();

    // While the route delivers every message more than once, the sentence that says so; "" else.
    std::string words() const;

private:
    struct Key {
        std::uint64_t hash = 0;
        std::size_t size = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const { return static_cast<std::size_t>(key.hash ^ key.size); }
    };
    using Owed = std::unordered_map<Key, int, KeyHash>;
    struct Named {
        int asked = 0;
        int answered = 0;
        Key last;             // the bytes of the answer to the last asking
        int timesAtLast = 1;  // times() when that answer came
    };

    static Key keyOf(const platform::ByteBuffer& message);
    void learn(int times);
    void owe(const Key& key);
    void startAging();
    void age();

    int times_ = 1;
    bool learnt_ = false;
    bool refusalsOnce_ = false;
    // The copies owed, in two generations: a copy owed since before the last tick of the aging timer
    // is in older_, and is forgotten at the next one (so after one to two answer time-outs).
    Owed owed_;
    Owed older_;
    std::unique_ptr<platform::Timer> aging_;
    std::map<std::string, Named> named_;
};
