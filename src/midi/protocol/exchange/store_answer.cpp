#include "midi/protocol/exchange/store_answer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/notices/request_refusal.h"
#include "midi/protocol/exchange/request_transaction.h"

namespace StoreAnswer {

namespace {

void forget(StoreWait* wait) { std::erase(protocolState().storeWaits, wait); }

}  // namespace

StoreWait::~StoreWait() { Cancel(); }

void StoreWait::Start(int type, int id, int c, const std::string& what, Done done, int e) {
    Cancel();
    type_ = type;
    id_ = id;
    c_ = c;
    e_ = e;
    what_ = what;
    done_ = std::move(done);
    waiting_ = true;
    protocolState().storeWaits.push_back(this);
    timer_ = platform::makeTimer();
    timer_->setPeriod(RequestTransaction::kAnswerTimeoutMs);
    timer_->setAction([this] { end(platform::Problem{NotStoredText(what_, id_, RequestTransaction::kNoAnswerText)}); });
    timer_->setMode(platform::Timer::Mode::Single);
}

void StoreWait::Cancel() {
    if (timer_) timer_->setMode(platform::Timer::Mode::Off);
    done_ = nullptr;
    if (!waiting_) return;
    waiting_ = false;
    forget(this);
}

bool StoreWait::Take(const DumpFrame::Header& header) {
    if (!waiting_ || header.domain != type_ || header.id != id_ || header.mode != c_ || header.segment != 0 ||
        header.instance != e_) {
        return false;
    }
    if (header.status == DumpFrame::kStatusAcknowledge) {
        end({});
    } else {
        endSoon(platform::Problem{NotStoredText(what_, id_, DumpFrame::ErrorReplyText(header))});
    }
    return true;
}

// The refusal is taken inside the handling of incoming data, where a message box does not open:
// the wait ends now and its outcome is told a moment later, over the dialog that waited.
void StoreWait::endSoon(const platform::Outcome& outcome) {
    waiting_ = false;
    forget(this);
    timer_->setAction([this, outcome] { end(outcome); });
    timer_->setPeriod(kTellDelayMs);
    timer_->setMode(platform::Timer::Mode::Single);
}

void StoreWait::end(const platform::Outcome& outcome) {
    Done done = std::move(done_);
    Cancel();
    if (done) done(outcome);
}

void StoreWait::Cut(const std::string& why) {
    if (waiting_) end(platform::Outcome::failed(NotStoredText(what_, id_, why)));
}

void CutAll(const std::string& why) {
    // Each end takes its wait off the list, and its outcome may end (destroy) another: only those
    // still listed are cut.
    const std::vector<StoreWait*> waits = protocolState().storeWaits;
    for (StoreWait* wait : waits)
        if (std::find(protocolState().storeWaits.begin(), protocolState().storeWaits.end(), wait) !=
            protocolState().storeWaits.end())
            wait->Cut(why);
}

std::string NotStoredText(const std::string& what, int id, const std::string& why) {
    return what + " not stored under ID# " + std::to_string(id) + ": " + why;
}

bool FrameAnswer(const DumpFrame::Header& header) {
    const std::vector<StoreWait*>& waits = protocolState().storeWaits;
    return !waits.empty() && waits.back()->Take(header);
}

}  // namespace StoreAnswer
