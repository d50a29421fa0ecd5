#pragma once
// What a sending port takes, for the queue in front of it (paced_output.h): the longest piece it
// takes as one event, and whether it takes one more piece now.
//
// ALSA and CoreMIDI take what they are handed, or refuse it (and the queue offers it again): they
// take everything as it comes (takesEverything()).
//
// RtMidi's JACK output is different: it keeps what it is handed in a ring of 16 KiB, which its
// client empties once a cycle into the port's buffer for that cycle and drops, without a word,
// whatever the buffer cannot hold. The buffer's size is the server's (jackd1 gives 2 KiB a cycle
// unless started with a larger one). What the client empties in one cycle is what was handed
// since it last emptied the ring: late in the cycle before, and in this cycle before the client
// ran. So a JACK port is handed, over any two consecutive cycles of the server, no more than the
// buffer (and the ring) holds, counting each event's own bytes in the buffer: whenever the client
// runs, what it empties then fits the buffer. A message that fits the buffer goes whole in one
// cycle; after a cycle that was handed much, the next is handed little.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

class PortIntake {
public:
    virtual ~PortIntake() = default;
    // The longest piece the port takes as one event.
    virtual std::size_t largestPiece() const = 0;
    // Whether the port takes a piece of `bytes` now, beside what it was handed already.
    virtual bool takes(std::size_t bytes) = 0;
    // The port was handed a piece of `bytes`.
    virtual void handed(std::size_t bytes) = 0;
    // How long the queue waits before it looks again while pieces wait.
    virtual int retryMs() const = 0;
};

std::unique_ptr<PortIntake> takesEverything();

class JackCycleIntake final : public PortIntake {
public:
    // RtMidi's ring, and the bytes the buffer spends on each event and on its own header
    // (jackd1 spends 12 and 20, JACK 2 a little more).
    static constexpr std::size_t kRingBytes = 16384;
    static constexpr std::size_t kEventBytes = 16;
    static constexpr std::size_t kHeaderBytes = 64;

    // Which cycle of the server it is now: counts up by one a cycle (by more when cycles pass
    // unseen).
    using Cycle = std::function<std::uint64_t()>;

    // bufferBytes: the port's buffer for one cycle, as the server gives it; cycleMs the cycle's
    // length, rounded up.
    JackCycleIntake(std::size_t bufferBytes, int cycleMs, Cycle cycle);

    std::size_t largestPiece() const override { return budget_ - kEventBytes; }
    bool takes(std::size_t bytes) override;
    void handed(std::size_t bytes) override;
    int retryMs() const override { return retryMs_; }
    // What the port is handed at most over two consecutive cycles, the events' own bytes counted.
    std::size_t bytesPerTwoCycles() const { return budget_; }

    // The cycles counted from a frame clock that moves on by `frames` once a cycle and wraps
    // round (the server's frame time at the start of its cycle).
    static Cycle cyclesOfFrames(std::function<std::uint32_t()> frameTime, std::uint32_t frames);

private:
    void follow();

    std::size_t budget_;
    int retryMs_;
    Cycle cycle_;
    std::uint64_t current_ = 0;
    std::size_t used_ = 0;      // handed in the current cycle
    std::size_t usedBefore_ = 0;  // handed in the cycle before it
};

}  // namespace platform
