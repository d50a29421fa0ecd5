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
// ran. So a JACK port is handed, in each of the server's cycles, no more than half of what the
// buffer (and the ring) holds, counting each event's own bytes in the buffer: two cycles' worth
// then still fit one buffer, whenever the client runs.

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

    // Which cycle of the server it is now: changes once a cycle.
    using Cycle = std::function<std::uint64_t()>;

    // bufferBytes: the port's buffer for one cycle, as the server gives it; cycleMs the cycle's
    // length, rounded up.
    JackCycleIntake(std::size_t bufferBytes, int cycleMs, Cycle cycle);

    std::size_t largestPiece() const override { return budget_ - kEventBytes; }
    bool takes(std::size_t bytes) override;
    void handed(std::size_t bytes) override;
    int retryMs() const override { return retryMs_; }
    // What the port is handed at most in one cycle, the events' own bytes counted.
    std::size_t bytesPerCycle() const { return budget_; }

private:
    void follow();

    std::size_t budget_;
    int retryMs_;
    Cycle cycle_;
    std::uint64_t current_ = 0;
    std::size_t used_ = 0;
};

}  // namespace platform
