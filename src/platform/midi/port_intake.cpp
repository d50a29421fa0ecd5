/*
 * Decides how much a port may be handed now. One intake sets no limit; the other keeps a byte
 * budget over the current cycle and the one before, moving its two sums on whenever the cycle
 * count has changed.
 */
#include "platform/midi/port_intake.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace platform {

namespace {

class EverythingIntake final : public PortIntake {
public:
    std::size_t largestPiece() const override { return std::numeric_limits<std::size_t>::max(); }
    bool takes(std::size_t) override { return true; }
    void handed(std::size_t) override {}
    int retryMs() const override { return 10; }
};

// The smallest buffer the budget works with: its header and two short events.
constexpr std::size_t kLeastBuffer = JackCycleIntake::kHeaderBytes + 2 * (JackCycleIntake::kEventBytes + 16);

}  // namespace

std::unique_ptr<PortIntake> takesEverything() {
    return std::make_unique<EverythingIntake>();
}

// A buffer of 2048 bytes gives a budget of 1984 and a largest piece of 1968. The lower bound on
// the buffer keeps both subtractions from wrapping below zero.
JackCycleIntake::JackCycleIntake(std::size_t bufferBytes, int cycleMs, Cycle cycle)
    : budget_(std::min(std::max(bufferBytes, kLeastBuffer) - kHeaderBytes, kRingBytes)),
      retryMs_(std::clamp(cycleMs / 4, 1, 10)),
      cycle_(std::move(cycle)) {
    current_ = cycle_();
}

JackCycleIntake::Cycle JackCycleIntake::cyclesOfFrames(std::function<std::uint32_t()> frameTime,
                                                       std::uint32_t frames) {
    frames = std::max<std::uint32_t>(frames, 1);
    return [frameTime = std::move(frameTime), frames, last = std::optional<std::uint32_t>(),
            count = std::uint64_t{0}]() mutable {
        const std::uint32_t now = frameTime();
        if (last) count += static_cast<std::uint32_t>(now - *last) / frames;  // unsigned: across the wrap too
        last = now;
        return count;
    };
}

void JackCycleIntake::follow() {
    const std::uint64_t now = cycle_();
    if (now == current_) return;
    // From cycle 5 to 6 the sum moves back one place; from 5 to 7 a whole cycle passed with
    // nothing handed, so it counts as 0.
    usedBefore_ = now == current_ + 1 ? used_ : 0;
    current_ = now;
    used_ = 0;
}

bool JackCycleIntake::takes(std::size_t bytes) {
    follow();
    // With a budget of 1984, a piece of 1000 bytes costs 1016, which leaves room for one of 952 in
    // the next cycle.
    return usedBefore_ + used_ + bytes + kEventBytes <= budget_;
}

void JackCycleIntake::handed(std::size_t bytes) {
    follow();
    used_ += bytes + kEventBytes;
}

}  // namespace platform
