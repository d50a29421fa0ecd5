// An answer that may yet prove the copy of an earlier one (acknowledgement_reading.h): the next
// message leaves at once, but the answered message's work waits until its answer stands. A later
// message answered confirms it; the last message's waits as long as its refusal could take; a
// refusal that shows it a copy stops the transfer at its message.

#include <algorithm>
#include <utility>

#include "midi/protocol/exchange/acknowledgement_reading.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/transfer/spool/send_spool.h"
#include "platform/events/timer.h"

void SpoolClass::confirmEarlier() {
    if (const auto index = std::exchange(unconfirmed_, std::nullopt)) answerWork(*index);
}

// The transfer ends, or the time for a refusal passed: the answer taken last stands.
void SpoolClass::standUnconfirmed() {
    protocolState().arrivals.send().confirmed();
    confirmEarlier();
}

void SpoolClass::awaitConfirmation() {
    if (!confirmTimer_) {
        confirmTimer_ = platform::makeTimer();
        confirmTimer_->setAction([this] { confirmationDue(); });
    }
    const std::int64_t due = protocolState().arrivals.send().confirmedAt();
    confirmTimer_->setPeriod(static_cast<int>(std::max<std::int64_t>(1, due - platform::nowMs())));
    confirmTimer_->setMode(platform::Timer::Mode::Single);
}

// No refusal came for the last message in time: its answer stands, and the transfer is complete.
void SpoolClass::confirmationDue() {
    if (!Running() || !unconfirmed_) return;
    standUnconfirmed();
    if (!Running()) return;
    Write_Module::spoolProgress().SetValue(Count());
    Finish();
}

// The message answered last was refused: the transfer stops at it, as at any refusal once the
// answer time-out has passed; its work never runs.
void SpoolClass::refusedUnconfirmed(const platform::ByteBuffer& message) {
    inFlight_ = *std::exchange(unconfirmed_, std::nullopt);
    pointer_ = *inFlight_ + 1;
    if (confirmTimer_) confirmTimer_->setMode(platform::Timer::Mode::Off);
    if (heldTimer_) heldTimer_->setMode(platform::Timer::Mode::Off);
    if (SpoolReplies::IsRefusal(message)) showStatus(SpoolReplies::RefusalText(message));
    if (answerTimer_ && answerTimer_->mode() == platform::Timer::Mode::Off) answerTimer_->setMode(platform::Timer::Mode::Single);
}
