// How the simulated instrument's faults change its answers and when they go out: cut or grown,
// with a status byte inside, about another object, twice, held back, late, preceded by an object nobody asked for, or never
// once it has gone away.

#include "support/simulated_instrument.h"

#include <algorithm>
#include <utility>

namespace sim {

namespace {

constexpr std::size_t kFrameLength = 12;  // a dump frame without payload
constexpr std::size_t kObjectIdByte = 9;  // the id of an object message, in 2 groups
constexpr int kObjectFamily = 0x5A;

Bytes withByte(const Bytes& message, std::size_t i, int value) {
    Bytes byte;
    put(byte, value);
    return spliced(message, i, 1, byte);
}

// A note-off status byte put in at the middle of the message: what follows it up to the F7 reads as
// its data bytes.
constexpr int kStatusInside = 0x85;

Bytes withStatusInside(const Bytes& message) {
    Bytes status;
    put(status, kStatusInside);
    return spliced(message, message.size() / 2, 0, status);
}

Bytes resized(const Bytes& message, int change) {
    const std::size_t end = message.size() - 1;
    if (change > 0) return spliced(message, end, 0, Bytes(static_cast<std::size_t>(change)));
    const std::size_t cut = std::min(end - 1, static_cast<std::size_t>(-change));
    return spliced(message, end - cut, cut, Bytes());
}

bool carriesObjectId(int op) { return op == kOpData || op == kOpDataAck || op == kOpInfo; }

FrameHeader headerOf(const Bytes& m) {
    return {at(m, 4), at(m, 5) * 128 + at(m, 6), at(m, 7), at(m, 8), at(m, 9), at(m, 10)};
}

// The frame header of the object next to the one h names: a program or setup in edit of the next
// channel, a stored one of the next number.
FrameHeader nextOf(FrameHeader h) {
    if (h.id == 0 && h.mode >= 0 && h.mode < kChannels) {
        h.mode = (h.mode + 1) % kChannels;
    } else {
        h.id = h.id / 128 * 128 + (h.id + 1) % 128;
    }
    return h;
}

}  // namespace

void SimulatedInstrument::answer(Bytes message) {
    message = misshapen(std::move(message));
    if (fault_ && fault_->action == FaultAction::Delay) return delayed_.push_back(std::move(message));
    if (fault_ && fault_->action == FaultAction::Late) return late_.push_back(std::move(message));
    sendOut(message);
    if (fault_ && fault_->action == FaultAction::Twice) sendOut(message);
}

Bytes SimulatedInstrument::misshapen(Bytes message) const {
    if (!fault_ || message.size() < 2) return message;
    if (fault_->action == FaultAction::WrongSize) return resized(message, fault_->sizeChange);
    if (fault_->action == FaultAction::OtherId) return namingAnother(std::move(message));
    if (fault_->action == FaultAction::StatusInside) return withStatusInside(message);
    return message;
}

Bytes SimulatedInstrument::namingAnother(Bytes m) const {
    if (m.size() < kFrameLength || at(m, 1) != kMaker) return m;  // identity replies name no object
    if (at(m, 4) == kObjectFamily) {
        if (!carriesObjectId(at(m, 5))) return m;
        Bytes id;
        putGroups(id, getGroups(m, kObjectIdByte, 2) + 1, 2);
        return spliced(m, kObjectIdByte, 2, id);
    }
    const FrameHeader next = nextOf(headerOf(m));
    return withByte(withByte(m, 6, next.id % 128), 7, next.mode);
}

void SimulatedInstrument::sendOut(const Bytes& message) {
    if (gone_) return;
    if (answerLagMs <= 0) return sendNow(message);
    std::erase_if(lateTimers_, [](const std::unique_ptr<platform::Timer>& t) { return t->mode() == platform::Timer::Mode::Off; });
    std::unique_ptr<platform::Timer> timer = platform::makeTimer();
    timer->setPeriod(answerLagMs);
    timer->setAction([this, message] {
        if (!gone_) sendNow(message);
    });
    timer->setMode(platform::Timer::Mode::Single);
    lateTimers_.push_back(std::move(timer));
}

void SimulatedInstrument::sendNow(const Bytes& message) {
    answers.push_back(message);
    if (!output_) return;
    output_(message);
    if (doubledRoute && (!doubles || doubles(message))) sendCopy(message);
}

// The copies go on their way even once the instrument has gone: they were sent before. Route k
// brings its copy k * copyLagMs later, plus its jitter, never before its copy of an earlier message.
void SimulatedInstrument::sendCopy(const Bytes& message) {
    const std::int64_t now = platform::nowMs();
    routeDue_.resize(static_cast<std::size_t>(std::max(copies, 0)) + 1, 0);
    for (int k = 1; k <= copies; ++k) {
        if (copyLagMs <= 0 && copyJitterMs <= 0) {
            output_(message);
            continue;
        }
        jitterSeed = jitterSeed * 1103515245U + 12345U;
        const int jitter = copyJitterMs > 0 ? static_cast<int>((jitterSeed >> 16) % static_cast<unsigned>(copyJitterMs + 1)) : 0;
        std::int64_t& due = routeDue_[static_cast<std::size_t>(k)];
        due = std::max(due, now + k * copyLagMs + jitter);
        std::unique_ptr<platform::Timer> timer = platform::makeTimer();
        timer->setPeriod(static_cast<int>(due - now));
        timer->setAction([this, message] {
            if (output_) output_(message);
        });
        timer->setMode(platform::Timer::Mode::Single);
        copyTimers_.push_back(std::move(timer));
    }
}

void SimulatedInstrument::releaseDelayed() {
    std::vector<Bytes> held;
    held.swap(delayed_);
    for (const Bytes& message : held) sendOut(message);
}

void SimulatedInstrument::sendUnaskedObject(const Bytes& m, MessageKind kind) {
    switch (kind) {
    case MessageKind::Identity:
    case MessageKind::Command: return;  // these name no object
    case MessageKind::SectionRequest:
    case MessageKind::SectionData:
    case MessageKind::StoreCommand:
    case MessageKind::DeleteCommand: {
        const FrameHeader next = nextOf(headerOf(m));
        if (const auto section = sectionFor(next)) answer(frame(next, 1, *section));
        return;
    }
    default: {
        if (m.size() < kObjectIdByte + 2) return;
        const int type = getGroups(m, 7, 2);
        const int id = getGroups(m, kObjectIdByte, 2) + 1;
        if (const StoredObject* object = store.object(type, id))
            readObject(type, id, 0, static_cast<int>(object->body.size()));
    }
    }
}

void SimulatedInstrument::sendLate(int milliseconds) {
    if (late_.empty()) return;
    std::unique_ptr<platform::Timer> timer = platform::makeTimer();
    timer->setPeriod(milliseconds);
    timer->setAction([this, batch = std::exchange(late_, {})] {
        for (const Bytes& message : batch) sendOut(message);
    });
    timer->setMode(platform::Timer::Mode::Single);
    lateTimers_.push_back(std::move(timer));
}

void SimulatedInstrument::goAway() {
    gone_ = true;
    delayed_.clear();
    lateTimers_.clear();
    if (whenGone) whenGone();
}

}  // namespace sim
