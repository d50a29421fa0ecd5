#include "midi/protocol/exchange/owed_answers.h"

#include <algorithm>

#include "midi/protocol/exchange/request_transaction.h"

void OwedAnswers::sent(const OwedRequest& request) {
    List& list = *owed_;
    OwedRequest stamped = request;
    stamped.sentAt = platform::lastMidiMoment();
    list.push_back({stamped, platform::makeTimer()});
    const auto at = std::prev(list.end());
    at->expiry->setPeriod(RequestTransaction::kAnswerTimeoutMs);
    // An answer not come within the time-out is owed no longer. The timer is the entry's own, so
    // its action runs only while the entry is in the list.
    at->expiry->setAction([&list, at] { list.erase(at); });
    at->expiry->setMode(platform::Timer::Mode::Single);
}

namespace {

// The answer being handled could answer the request: it was sent before the answer arrived.
bool answerable(const OwedRequest& request) { return platform::arrivedAfter(request.sentAt); }

}  // namespace

std::optional<OwedRequest> OwedAnswers::settleOldest() {
    // The list is in the order sent: the first request sent before the answer came is the oldest.
    if (owed_->empty() || !answerable(owed_->front().request)) return std::nullopt;
    return take(owed_->begin());
}

std::optional<OwedRequest> OwedAnswers::settle(int op, int kind, int id, long offset) {
    const auto found = std::find_if(owed_->begin(), owed_->end(), [&](const Owed& owed) {
        const OwedRequest& request = owed.request;
        const bool place = offset < 0 || request.offset < 0 || request.offset == offset;
        return request.op == op && request.kind == kind && request.id == id && place && answerable(request);
    });
    if (found == owed_->end()) return std::nullopt;
    // The instrument answers in the order it was asked: a request sent before the one answered
    // now and still owed will get no answer any more (it was lost on the way).
    owed_->erase(owed_->begin(), found);
    return take(found);
}

std::optional<OwedRequest> OwedAnswers::take(List::iterator at) {
    const OwedRequest request = at->request;
    owed_->erase(at);
    return request;
}
