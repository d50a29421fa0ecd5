#pragma once
// A write dialog's wait for the instrument's answer to its store command (a program, setup or
// effect chain in edit stored under an id): success when the instrument stored the object, else
// why not (a refusal, or no answer in time). Destroying the wait gives it up.

#include <functional>
#include <memory>
#include <string>

#include "platform/dialogs/problem.h"

namespace StoreAnswer {
class StoreWait;
}

class StoreAnswerWait {
public:
    using Done = std::function<void(const platform::Outcome&)>;

    StoreAnswerWait();
    ~StoreAnswerWait();
    StoreAnswerWait(const StoreAnswerWait&) = delete;
    StoreAnswerWait& operator=(const StoreAnswerWait&) = delete;

    // Waits for the answer to the store command of SysEx type `type` under `id`, whose third header
    // field was `c` (a program's channel, else 0) and whose fifth was `e` (the chain in edit of an
    // effect chain store, else 0); `what` names the object in the failure text. A wait still running
    // is given up first, silently.
    void Start(int type, int id, int c, const std::string& what, Done done, int e = 0);
    // Gives the wait up: its Done never runs.
    void Cancel();
    [[nodiscard]] bool Waiting() const;

private:
    std::unique_ptr<StoreAnswer::StoreWait> wait_;
};
