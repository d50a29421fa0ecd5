#pragma once
// A page's wait for the reply to the request it makes when it becomes active: the program common
// page asks for the common block of the current channel's program, the layer page for the current
// layer. On line the wait starts with the request and the reply's display ends it; when no reply
// comes within RequestTransaction::kAnswerTimeoutMs the page's status line says
// RequestTransaction::kNoAnswerText, so the user knows that the page shows the editor's own copy.
// Off line no request leaves and nothing waits.
//
// The status line is the view attached to the change hub as PageStatusLine (the application's);
// without one the text goes to the notice channel, as a transfer's without a status label does.

#include <memory>

#include "editing/core/transfer_status.h"
#include "platform/timer.h"

namespace PageAnswer {

// Where a page says that no reply came.
class PageStatusLine : public StatusLabel {};

class Wait {
public:
    Wait();
    // The request has left: on line the wait starts (again) from now.
    void Expect();
    // The reply is shown: the wait ends.
    void Arrived();

private:
    std::unique_ptr<platform::Timer> timer_;
};

}  // namespace PageAnswer
