#pragma once
// The instrument's refusal of a request that no transfer of its own takes: a dump frame answered
// with an error status, or an object message answered with a refusal. The receive side announces it
// (Subject::RequestRefused) and every listening RefusalHearer hears the reason (the refusal's name,
// or a dump error's status line "Error  ID#..."), so that a window waiting for what it asked for
// stops waiting at once and says why nothing came.

#include <string>

#include "model/core/change_hub.h"

namespace RequestRefusal {

// A listener that listens while it waits for an answer.
class RefusalHearer {
public:
    virtual ~RefusalHearer() = default;
    virtual void Refused(const std::string& why) = 0;
};
[[nodiscard]] Subscription Listen(RefusalHearer& hearer);

// Tells each listening hearer the reason.
void Tell(const std::string& why);

}  // namespace RequestRefusal
