#pragma once
// Waiting for the instrument's answer to a store command (a program, setup or effect chain in edit
// stored under an id). The instrument answers the command with a frame that repeats its header
// and carries a status: 0 when it stored the object, an error code when it refused. The write
// dialogs report a refusal, or no answer within RequestTransaction::kAnswerTimeoutMs, as a
// failure; only an acknowledgement lets their write go on.
//
// A StoreWait is listed in the protocol's state while it waits (the latest last); the receive side
// offers every acknowledgement or error frame to the latest first (FrameAnswer).

#include <functional>
#include <memory>
#include <string>

#include "codec/sysex_frame.h"
#include "platform/dialogs/problem.h"
#include "platform/events/timer.h"

namespace StoreAnswer {

class StoreWait {
public:
    // The outcome: success when the instrument stored the object, else why not.
    using Done = std::function<void(const platform::Outcome&)>;

    StoreWait() = default;
    ~StoreWait();
    StoreWait(const StoreWait&) = delete;
    StoreWait& operator=(const StoreWait&) = delete;

    // Waits for the answer to the store command of SysEx type `type` under `id`, whose third
    // header field was `c` (a program's channel, else 0) and whose fifth was `e` (the chain in edit
    // of an effect chain store, else 0). `what` names the object in the failure text ("Program",
    // "Multi"). A wait still running is given up first, silently.
    void Start(int type, int id, int c, const std::string& what, Done done, int e = 0);
    // Gives the wait up: its Done never runs (not even for a refusal taken but not yet told).
    void Cancel();
    bool Waiting() const { return waiting_; }
    // Ends the wait at once as a failure for `why` (the instrument's port went away).
    void Cut(const std::string& why);

    // A frame of the instrument: true when it answers this wait (which then ends).
    bool Take(const DumpFrame::Header& header);

private:
    static constexpr int kTellDelayMs = 1;

    void end(const platform::Outcome& outcome);
    void endSoon(const platform::Outcome& outcome);

    bool waiting_ = false;
    int type_ = 0;
    int id_ = 0;
    int c_ = 0;
    int e_ = 0;
    std::string what_;
    Done done_;
    std::unique_ptr<platform::Timer> timer_;
};

// The text of a store the instrument did not make: "<what> not stored under ID# <id>: " and why.
std::string NotStoredText(const std::string& what, int id, const std::string& why);

// Every store wait under way ends as a failure for `why`.
void CutAll(const std::string& why);

// Offers a received acknowledgement or error frame to the waiting store; true when it answered it.
bool FrameAnswer(const DumpFrame::Header& header);

}  // namespace StoreAnswer
