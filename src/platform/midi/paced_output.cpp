#include "platform/midi/paced_output.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "platform/notices/notices.h"

namespace platform {

namespace {

constexpr std::int64_t kTickMicros = std::int64_t{PacedOutput::kTickMs} * 1000;

void sleepFor(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace

PacedOutput::PacedOutput(std::string portName, std::size_t largestPiece, Hand hand, Wait wait)
    : portName_(std::move(portName)),
      largestPiece_(std::max<std::size_t>(largestPiece, 1)),
      hand_(std::move(hand)),
      wait_(wait ? std::move(wait) : Wait(&sleepFor)),
      credit_(kTickMicros) {}

PacedOutput::~PacedOutput() = default;

bool PacedOutput::idle() const {
    return queue_.empty() && credit_ >= kTickMicros;
}

void PacedOutput::send(const MidiMessage& message) {
    for (std::size_t offset = 0; offset < message.size(); offset += largestPiece_)
        queue_.push_back({message.mid(offset, std::min(largestPiece_, message.size() - offset)), offset == 0});
    drain();
    keepTicking();
}

void PacedOutput::drain() {
    while (!queue_.empty() && credit_ > 0) {
        const std::string why = hand_(queue_.front().bytes);
        if (!why.empty()) return refused(why);
        refusedForMs_ = -1;
        credit_ -= static_cast<std::int64_t>(queue_.front().bytes.size()) * kMicrosPerByte;
        queue_.pop_front();
    }
}

void PacedOutput::tick() {
    credit_ = std::min(credit_ + kTickMicros, kTickMicros);
    if (refusedForMs_ >= 0) refusedForMs_ += kTickMs;
    drain();
    if (idle() && timer_) timer_->setMode(Timer::Mode::Off);
}

void PacedOutput::keepTicking() {
    if (idle()) return;
    if (!timer_) {
        timer_ = makeTimer();
        timer_->setAction([this] { tick(); });
        timer_->setPeriod(kTickMs);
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
    const bool begun = !queue_.empty() && !queue_.front().first;  // a message partly sent
    return static_cast<std::size_t>(firsts) + (begun ? 1 : 0);
}

void PacedOutput::dropAll(const std::string& what) {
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
        wait_(kTickMs);
        waited += kTickMs;
        tick();
    }
}

void PacedOutput::clear() {
    queue_.clear();
    refusedForMs_ = -1;
    credit_ = kTickMicros;
    if (timer_) timer_->setMode(Timer::Mode::Off);
}

}  // namespace platform
