// What the object-message engine asks and what it holds: the reads of an opened object and the
// answers they are owed, the repeat time-out of a request, the delete message, the names kept by id.

#include <cstdint>
#include <string>

#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/request_repeat.h"
#include "midi/protocol/exchange/route_learning.h"
#include "platform/events/timer.h"

using platform::ByteBuffer;
using ObjectMessages::appendThreeGroups;
using ObjectMessages::head;

namespace {

constexpr char kSysexEnd = static_cast<char>(0xF7);

}  // namespace

namespace ObjectMessages {

std::string NackName(int reason) {
    for (const NackReason& known : kNackReasons)
        if (known.code == reason) return known.name;
    return "Nack_" + std::to_string(reason);
}

std::string NackWords(int reason) {
    for (const NackReason& known : kNackReasons)
        if (known.code == reason) return known.words;
    return "the instrument refused it with code " + std::to_string(reason);
}

std::string NackWordsOfSend(int reason) {
    for (const NackReason& known : kNackReasons)
        if (known.code == reason) return known.sentWords;
    return NackWords(reason);
}

}  // namespace ObjectMessages

std::string IOClass::Name(int id) const {
    const auto found = oName.find(id);
    return found == oName.end() ? std::string() : found->second;
}

std::string IOClass::NameBytes(int id) const {
    const auto found = oNameBytes.find(id);
    return found == oNameBytes.end() ? std::string() : found->second;
}

void IOClass::owe(int op, int kind, int id, bool again, long offset) {
    ArrivalReading& arrivals = protocolState().arrivals;
    if (!again) requestSerial_ = arrivals.nextSerial();
    ++askedCount_;
    sendsOfRequest_ = again ? sendsOfRequest_ + 1 : 1;
    arrivals.owe({op, kind, id, requestSerial_, 0, offset});
}

std::string IOClass::Get_Opened_Obj(long offset, long length) {
    Ob_Offs = offset;
    platform::ByteBuffer message = head(ObjectMessages::kOpRead, Ob_Type, Ob_ID);
    appendThreeGroups(message, offset);
    appendThreeGroups(message, length);
    message.append(static_cast<std::uint8_t>(kSysexEnd));
    owe(ObjectMessages::kOpRead, Ob_Type, Ob_ID, false, offset);
    RouteLearning::Asked(RouteLearning::DataName(Ob_Type, Ob_ID, offset, length));
    MIDI_Module::Send_sysex(true, message);
    return "";
}

// Asks for the next stretch of the object being read, from the first byte not yet received, and
// arms the repeat time-out for it.
void IOClass::readNextStretch() {
    const long chunk = protocolState().Chunk_Size_IN > 0 ? protocolState().Chunk_Size_IN : ObjectModule::kDefaultChunkSizeIn;
    const long received = static_cast<long>(RecBlock.size());
    MES = Get_Opened_Obj(received, std::min(chunk, Expected_Size - received));
    RepeatReqest();
}

void IOClass::RepeatReqest() {
    RepeatReq = true;
    if (RepeatReqCancel) {
        RepeatReqCancel = false;
        RepeatReq = false;
        return;
    }
    ClockWin::TimerRR().setMode(platform::Timer::Mode::Single);
}

// The request waiting now is answered or no longer awaited: an answer of it that came damaged
// before is no longer news.
void IOClass::RepeatReqestCancel() {
    answerDamaged_ = false;
    if (!RepeatReq) return;
    RepeatReq = false;
    ClockWin::StopTimerRR();
}

platform::ByteBuffer IOClass::DELETE_OBJECT(int kind, int id) {
    Action_Type = ObjectMessages::kActionDelete;
    deletedKind_ = kind;
    deletedId_ = id;
    platform::ByteBuffer message = head(ObjectMessages::kOpDelete, kind, id);
    message.append(static_cast<std::uint8_t>(kSysexEnd));
    return message;
}
