/*
 * Holds one waiting delete in the protocol state and sees it through to one outcome. Send fills
 * the slot and arms the time-out before the message goes out. FrameAnswer and ObjectAnswer compare
 * a reply with the slot, and both of them, Cut and the timer finish through end(), which empties
 * it.
 */
#include "midi/protocol/exchange/pending_delete.h"

#include <utility>

#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "platform/events/timer.h"
#include "platform/notices/notices.h"

namespace PendingDelete {

namespace {

namespace OM = ObjectMessages;

void tellNotDeleted(int id, const std::string& why) {
    platform::notices().add("Object ID# " + std::to_string(id) + " was not deleted: " + why);
}

// The waiting delete ends; its action runs when the instrument deleted the object.
void end(bool deleted, const std::string& why = {}) {
    if (!protocolState().pendingDelete) return;
    // The slot is emptied and the timer stopped before the action runs, so an action that sends
    // another delete keeps its own wait and time-out.
    Awaited awaited = std::move(*protocolState().pendingDelete);
    protocolState().pendingDelete.reset();
    if (protocolState().deleteTimer) protocolState().deleteTimer->setMode(platform::Timer::Mode::Off);
    if (deleted) {
        if (awaited.onDeleted) awaited.onDeleted();
    } else {
        tellNotDeleted(awaited.id, why);
    }
}

}  // namespace

void Send(Awaited awaited, const platform::ByteBuffer& message) {
    protocolState().pendingDelete = std::move(awaited);
    protocolState().deleteTimer = platform::makeTimer();
    protocolState().deleteTimer->setPeriod(RequestTransaction::kAnswerTimeoutMs);
    protocolState().deleteTimer->setAction([] {
        // Read before end() clears the slot: the text depends on whether an acknowledge named
        // another object meanwhile.
        const std::optional<int> other = protocolState().pendingDelete ? protocolState().pendingDelete->otherAnswered : std::nullopt;
        const int asked = protocolState().pendingDelete ? protocolState().pendingDelete->id : 0;
        end(false, other ? RequestTransaction::AnsweredForAnotherText(*other, asked) : RequestTransaction::kNoAnswerText);
    });
    protocolState().deleteTimer->setMode(platform::Timer::Mode::Single);
    // An object delete is answered by an acknowledge or a refusal, which names nothing: owed.
    if (protocolState().pendingDelete->objectFamily) {
        ArrivalReading& arrivals = protocolState().arrivals;
        arrivals.owe({OM::kOpDelete, protocolState().pendingDelete->code, protocolState().pendingDelete->id, arrivals.nextSerial()});
    }
    MIDI_Module::Send_sysex(true, message);
}

bool Waiting() { return protocolState().pendingDelete.has_value(); }

void Cut(const std::string& why) { end(false, why); }

// Domain, id, stored mode, segment 0 and instance 0 must all match; otherwise the wait goes on and
// the caller keeps the frame.
bool FrameAnswer(const DumpFrame::Header& header) {
    const auto& awaited = protocolState().pendingDelete;
    if (!awaited || awaited->objectFamily || header.domain != awaited->code || header.id != awaited->id ||
        header.mode != DumpFrame::kModeStored || header.segment != 0 || header.instance != 0) {
        return false;
    }
    if (header.status == DumpFrame::kStatusAcknowledge) {
        end(true);
    } else {
        end(false, DumpFrame::ErrorReplyText(header));
    }
    return true;
}

bool ObjectAnswer(const platform::ByteBuffer& message) {
    const auto& awaited = protocolState().pendingDelete;
    if (!awaited || !awaited->objectFamily || message.size() <= OM::kKindByte) return false;
    const int op = message.u8(OM::kOpByte);
    // A refusal carries no kind or id to compare, so one that arrives here while an object delete
    // waits is taken as its answer.
    if (op == OM::kOpRefusal) {
        const int reason = message.u8(OM::kReasonByte);
        // The instrument does not hold the object: the editor's copy goes too.
        if (reason == OM::kNackObjectNotFound) {
            end(true);
        } else {
            end(false, OM::NackWords(reason));
        }
        return true;
    }
    if (op != OM::kOpDataAck || message.size() < OM::kIdByte + 3) return false;
    if (OM::readGroups(message, OM::kKindByte, 2) != awaited->code || OM::readGroups(message, OM::kIdByte, 2) != awaited->id) {
        // Kept for the time-out text only; the wait goes on. With 130 asked and 131 acknowledged,
        // this holds 131 and the message is left to the caller.
        protocolState().pendingDelete->otherAnswered = static_cast<int>(OM::readGroups(message, OM::kIdByte, 2));
        return false;
    }
    end(true);
    return true;
}

}  // namespace PendingDelete
