#pragma once
// A window's wait for the answer to the request it makes for the object or section it shows. On
// line the wait starts with the request (Expect); when no answer comes within
// RequestTransaction::kAnswerTimeoutMs the window's status place says
// RequestTransaction::kNoAnswerText, so the user knows that the window shows the editor's own copy.
// The answer (Arrived) ends the wait and, when the text was said, takes it back with an empty text.
// Off line no request leaves and nothing waits.
//
// Every editor window that asks for what it shows keeps one wait per thing it asks for and hands it
// its status place; a window with several waits gives each the same place (the text goes once the
// last unanswered request is answered: see Waits).

#include <functional>
#include <memory>

#include "editing/core/instrument/transfer_status.h"
#include "model/views/transaction_views.h"
#include "platform/events/timer.h"

namespace AnswerWait {

class Wait {
public:
    // `place` must outlive the wait.
    explicit Wait(StatusLabel& place);
    ~Wait();
    Wait(Wait&&) noexcept;
    Wait& operator=(Wait&&) noexcept;

    // The request has left: on line the wait starts (again) from now; off line nothing waits.
    void Expect();
    // The answer is shown: the wait ends and the no-answer text, if it was said, goes.
    void Arrived();
    // The no-answer text, if it was said, goes, and the wait goes on: the window asks anew, and
    // its next time-out says it again.
    void Retract();
    // The window stops waiting without an answer (it closes): nothing more is said.
    void Cancel();

    // A request is out and unanswered (the time-out may already have passed).
    bool Waiting() const;
    // The time-out passed with no answer, and the text is shown.
    bool Told() const;

private:
    struct State;
    std::unique_ptr<State> state_;  // where the timer's action finds it, however the wait moves
};

// The text of a status place that several waits share: it says no answer while any of them has
// told it, and is cleared once none has. Hand it to each wait as their place.
class SharedPlace final : public StatusLabel {
public:
    explicit SharedPlace(StatusLabel& place) : place_(place) {}
    void SetText(const std::string& text) override;

private:
    StatusLabel& place_;
    int told_ = 0;
};

// A status place found each time a wait speaks, for a window that makes its place after its logic
// (or closes before it): `find` answers the place, or nullptr when there is none to say it in.
class LatePlace final : public StatusLabel {
public:
    explicit LatePlace(std::function<StatusLabel*()> find) : find_(std::move(find)) {}
    void SetText(const std::string& text) override {
        if (StatusLabel* place = find_()) place->SetText(text);
    }

private:
    std::function<StatusLabel*()> find_;
};

}  // namespace AnswerWait
