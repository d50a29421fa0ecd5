/*
 * Cuts messages into pieces, queues them and hands them on from the front. Sending, the timer and
 * flushing share one drain loop, which stops when the intake has no room or the port refuses a
 * piece. Only ticks advance the refusal time, so many sends in a row do not use up the port's
 * patience.
 */
#include "platform/midi/paced_output.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "platform/notices/notices.h"

namespace platform {

namespace {

void sleepFor(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace

PacedOutput::PacedOutput(std::string portName, std::unique_ptr<PortIntake> intake, Hand hand, Wait wait)
    : portName_(std::move(portName)),
      intake_(std::move(intake)),
      hand_(std::move(hand)),
      wait_(wait ? std::move(wait) : Wait(&sleepFor)) {}

PacedOutput::~PacedOutput() = default;

void PacedOutput::send(const MidiMessage& message) {
    // At least 1, since a step of 0 would never end the loop. With a largest piece of 100, a
    // message of 250 bytes becomes pieces of 100, 100 and 50.
    const std::size_t largest = std::max<std::size_t>(intake_->largestPiece(), 1);
    for (std::size_t offset = 0; offset < message.size(); offset += largest)
        queue_.push_back({message.mid(offset, std::min(largest, message.size() - offset)), offset == 0});
    drain();
    keepTicking();
}

void PacedOutput::drain() {
    while (!queue_.empty()) {
        // A reference into the queue: its size must be read before pop_front() destroys the piece.
        const MidiMessage& piece = queue_.front().bytes;
        if (!intake_->takes(piece.size())) return;
        const std::string why = hand_(piece);
        if (!why.empty()) return refused(why);
        refusedForMs_ = -1;
        intake_->handed(piece.size());
        queue_.pop_front();
    }
}

void PacedOutput::tick() {
    // Added before draining, so that a refusal in this tick is judged with the time waited
    // included.
    if (refusedForMs_ >= 0) refusedForMs_ += intake_->retryMs();
    drain();
    if (idle() && timer_) timer_->setMode(Timer::Mode::Off);
}

void PacedOutput::keepTicking() {
    if (idle()) return;
    if (!timer_) {
        timer_ = makeTimer();
        timer_->setAction([this] { tick(); });
        timer_->setPeriod(intake_->retryMs());
    }
    if (timer_->mode() == Timer::Mode::Off) timer_->setMode(Timer::Mode::Multiple);
}

void PacedOutput::refused(const std::string& why) {
    if (refusedForMs_ < 0) {
        refusedForMs_ = 0;
        notices().add("The MIDI port \"" + portName_ + "\" did not take a message (" + why +
                      "); it is offered again.");
    }
    if (refusedForMs_ >= kRefusalPatienceMs) dropAll("the port kept refusing them (" + why + ")");
}

std::size_t PacedOutput::messagesQueued() const {
    const auto firsts = std::count_if(queue_.begin(), queue_.end(), [](const Piece& p) { return p.first; });
    // With the last two pieces of one message and a whole message queued, one first piece is
    // counted and the begun message adds one, giving 2.
    const bool begun = !queue_.empty() && !queue_.front().first;  // a message partly sent
    return static_cast<std::size_t>(firsts) + (begun ? 1 : 0);
}

void PacedOutput::dropAll(const std::string& what) {
    // Counted before clear() empties the queue.
    const std::size_t lost = messagesQueued();
    clear();
    notices().add(std::to_string(lost) + (lost == 1 ? " MIDI message" : " MIDI messages") + " to \"" + portName_ +
                  "\" could not be sent: " + what + ".");
}

void PacedOutput::flush() {
    drain();
    int waited = 0;
    while (!queue_.empty()) {
        if (waited >= kFlushLimitMs) return dropAll("the port closed first");
        wait_(intake_->retryMs());
        waited += intake_->retryMs();
        // tick() rather than drain(), so refusals age here too: a port that refuses throughout
        // reaches its patience limit before the flush limit.
        tick();
    }
}

void PacedOutput::clear() {
    queue_.clear();
    refusedForMs_ = -1;
    if (timer_) timer_->setMode(Timer::Mode::Off);
}

}  // namespace platform
