#pragma once
// A user who leaves a standing question (whether to ask the instrument again) open for a while
// before answering it: long enough for a late answer to come and withdraw it first. Tests call
// look() between steps of their clock.

#include <cstddef>
#include <cstdint>

#include "platform/dialogs/dialogs.h"
#include "platform/events/timer.h"

namespace test_support {

class PatientUser {
public:
    PatientUser(platform::ScriptedDialogs& dialogs, const platform::ManualClock& clock, int patienceMs, int button)
        : dialogs_(dialogs), clock_(clock), patienceMs_(patienceMs), button_(button) {}

    // Answers the standing question once it has stood patienceMs; a new question starts the wait anew.
    void look() {
        if (dialogs_.standing().empty()) return;
        if (dialogs_.questions.size() != asked_) {
            asked_ = dialogs_.questions.size();
            since_ = clock_.now();
        } else if (clock_.now() - since_ >= patienceMs_) {
            dialogs_.answerStanding(button_);
        }
    }

private:
    platform::ScriptedDialogs& dialogs_;
    const platform::ManualClock& clock_;
    int patienceMs_;
    int button_;
    std::size_t asked_ = 0;  // the questions asked when the one standing was first seen
    std::int64_t since_ = 0;
};

}  // namespace test_support
