#pragma once
// A page's wait for the reply to the request it makes when it becomes active: the layer page asks
// for the current layer. It is the editor windows' answer wait (editing/core/instrument/
// answer_wait.h) on the pages' status place: when no reply comes in time the status line says
// TransferStatus::NoAnswerText(), and the reply shown takes it back.
//
// The status line is the view attached to the change hub as PageStatusLine (the application's);
// without one the text goes to the notice channel, as a transfer's without a status label does, and
// a text taken back goes nowhere.

#include "editing/core/instrument/answer_wait.h"
#include "model/views/transaction_views.h"

namespace PageAnswer {

// Where a page says that no reply came; an empty text takes it back.
class PageStatusLine : public StatusLabel {};

// The pages' status place: the attached PageStatusLine, else the notice channel.
StatusLabel& pageStatusPlace();

class Wait : public AnswerWait::Wait {
public:
    Wait() : AnswerWait::Wait(pageStatusPlace()) {}
};

}  // namespace PageAnswer
