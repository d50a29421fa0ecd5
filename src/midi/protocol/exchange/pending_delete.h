#pragma once
// A delete sent to the instrument and not yet answered. The editor's copy of the object changes
// only when the instrument agrees: its acknowledgement runs the sender's action (emptying the
// store entry); a refusal, or no answer within RequestTransaction::kAnswerTimeoutMs, leaves the
// copy as it was and is told once on the notice channel ("Object ID# 130 was not deleted: " and
// why). One delete waits at a time.
//
// Deletes go in two message families: the dump frame with operation 0x12 (type byte, id) is
// answered by a frame that repeats its header with a status; the object-message delete (kind code,
// id) by a data acknowledge naming the same kind and id, or by a refusal. A refusal saying that the
// instrument does not hold the object counts as agreement. The receive side hands every such reply
// here first.

#include <functional>
#include <optional>
#include <string>

#include "codec/sysex_frame.h"
#include "platform/data/byte_buffer.h"

namespace PendingDelete {

struct Awaited {
    bool objectFamily = false;  // the object-message delete; else the dump frame
    int code = 0;               // the type byte (dump frame) or the kind code (object message)
    int id = 0;
    std::function<void()> onDeleted;  // runs once the instrument has deleted the object
    std::optional<int> otherAnswered;  // the id an acknowledge named meanwhile, of another object
};

// Sends the delete message and waits for its answer.
void Send(Awaited awaited, const platform::ByteBuffer& message);
// True while a delete waits for its answer.
bool Waiting();
// The waiting delete ends unanswered, for `why` (the instrument's port went away).
void Cut(const std::string& why);

// A dump-frame reply: true when it answers the waiting delete (which then ends: deleted on status
// 0, else refused).
bool FrameAnswer(const DumpFrame::Header& header);
// An object message (a data acknowledge or a refusal): true when it answers the waiting delete.
bool ObjectAnswer(const platform::ByteBuffer& message);

}  // namespace PendingDelete
