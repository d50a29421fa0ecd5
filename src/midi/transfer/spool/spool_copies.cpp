#include "midi/transfer/spool/spool_copies.h"

#include <algorithm>
#include <iterator>
#include <utility>

void SpoolCopies::start() {
    taken_.clear();
    heldBack_.reset();
    copiesShown_ = false;
    passedOnce_ = false;
}

void SpoolCopies::taken(const platform::ByteBuffer& answer) {
    heldBack_.reset();
    if (taken_.size() >= kKept) taken_.erase(taken_.begin());
    taken_.push_back({answer, 0});
}

bool SpoolCopies::takenForCopy(const platform::ByteBuffer& message, bool answersInFlight, int times) {
    if (!answersInFlight) {
        copyCame(message, times);
        return false;
    }
    if (passedOnce_ || earlierCameOnce(message, times)) return true;
    heldBack_ = message;
    return false;
}

// A copy belongs to the earliest answer with its bytes that still misses copies: each route
// delivers in order.
void SpoolCopies::copyCame(const platform::ByteBuffer& message, int times) {
    const auto owner = std::find_if(taken_.begin(), taken_.end(), [&](const Answer& answer) {
        return answer.copies < times - 1 && answer.bytes == message;
    });
    if (owner == taken_.end()) return;
    ++owner->copies;
    copiesShown_ = true;
    passedOnce_ = false;
}

// Every route has delivered an answer taken after the last one with these bytes: that one's missing
// copies would have come before.
bool SpoolCopies::earlierCameOnce(const platform::ByteBuffer& message, int times) const {
    const auto last = std::find_if(taken_.rbegin(), taken_.rend(), [&](const Answer& answer) { return answer.bytes == message; });
    if (last == taken_.rend()) return false;
    return std::any_of(last.base(), taken_.end(), [times](const Answer& answer) { return answer.copies >= times - 1; });
}

std::optional<platform::ByteBuffer> SpoolCopies::timedOut() {
    if (heldBack_ && !copiesShown_) passedOnce_ = true;
    return std::exchange(heldBack_, std::nullopt);
}
