// The requests of the object-message engine: opening and reading objects, the three range
// requests that start a receive transfer, the delete message, and emptying an object of the
// editor's store.

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

#include "codec/object_kinds.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/protocol/exchange/route_learning.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"

using ObjectMessages::appendThreeGroups;
using ObjectMessages::head;

namespace {

constexpr char kSysexEnd = static_cast<char>(0xF7);

// The editor's store array of an object kind, handed to `visit`; false without it (no store, or
// effect presets and unknown kinds, which the store does not keep by id).
template <typename Visit>
bool visitStoreCells(int kind, Visit visit) {
    const std::optional<ObjectKinds::Kind> found = ObjectKinds::kindOfObjectCode(kind);
    ZR5Class* store = editState().ZR5OBJ;
    if (!found || *found == ObjectKinds::Kind::FXPreset || store == nullptr) return false;
    return visitArray(*store, *found, visit);
}

platform::ByteBuffer openMessage(int kind, int id) {
    platform::ByteBuffer message = head(ObjectMessages::kOpOpen, kind, id);
    message.append(static_cast<std::uint8_t>(kSysexEnd));
    return message;
}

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

}  // namespace ObjectMessages

std::string IOClass::Name(int id) const {
    const auto found = oName.find(id);
    return found == oName.end() ? std::string() : found->second;
}

std::string IOClass::Open_Object(int kind, int id) {
    RepeatReqCancel = false;
    if (!Receive_ON) return "";
    if (id > Range_Hi) {
        endAtLastObject();
        RepeatReqestCancel();
        return "Done";
    }
    mOb_Type = Ob_Type;
    mOb_ID = Ob_ID;
    // The same open while its answer is still awaited is that request sent again.
    const bool again = openUnanswered_ && openedId_ == id && openedKind_ == kind;
    if (!again) otherAnswered_ = -1;
    openedId_ = id;
    openedKind_ = kind;
    openUnanswered_ = true;
    owe(ObjectMessages::kOpOpen, kind, id, again);
    RouteLearning::Asked(RouteLearning::InfoName(kind, id));
    MIDI_Module::Send_sysex(true, openMessage(kind, id));
    return "";
}

std::string IOClass::Open_Object_Test(int kind, int id) const {
    const platform::ByteBuffer message = openMessage(kind, id);
    MIDI_Module::Send_sysex(true, message);
    std::string text;
    for (const std::uint8_t byte : message) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", byte);
        text += hex;
        text += "  ";
    }
    return text;
}

std::string IOClass::Get_Opened_Obj(long offset, long length) {
    Ob_Offs = offset;
    platform::ByteBuffer message = head(ObjectMessages::kOpRead, Ob_Type, Ob_ID);
    appendThreeGroups(message, offset);
    appendThreeGroups(message, length);
    message.append(static_cast<std::uint8_t>(kSysexEnd));
    owe(ObjectMessages::kOpRead, Ob_Type, Ob_ID, false);
    RouteLearning::Asked(RouteLearning::DataName(Ob_Type, Ob_ID, offset, length));
    MIDI_Module::Send_sysex(true, message);
    return "";
}

void IOClass::startRange(int action, int kind, int first, int last, long offset, long length) {
    Receive_ON = true;
    Ob_ID = first;
    Ob_Type = kind;
    Ob_Offs = offset;
    RQ_Len = length;
    Range_Lo = first;
    Range_Hi = last;
    Expected_Size = 0;
    RecBlock.clear();
    takenIds_.clear();
    emptyIds_.clear();
    givenUpIds_.clear();
    refusedIds_.clear();
    notRead_.clear();
    confirmRound_ = 0;
    lastRefused_ = -1;
    askedCount_ = 0;
    answerCount_ = 0;
    settled_ = false;
    settling_ = false;
    refusalCopyMissed_ = false;
    rereadAsked_ = false;
    rereadAfterCopies_ = false;
    revisit_.clear();
    revisiting_ = false;
    waitingForCopies_ = false;
    refusalsTaken_ = false;
    protocolState().arrivals.transferStarts();
    rangeKind_ = kind;
    cut_ = false;
    otherAnswered_ = -1;
    SlowAnswers = 0;
    EndProblem.clear();
    // A range of one id has a bar of one step, not none: a bar from 0 to 0 shows as full (or busy)
    // while nothing has arrived.
    if (Controls_ON && PBar != nullptr) PBar->SetMaximum(std::max(Range_Hi - Range_Lo, 1));
    Action_Type = action;
    // The first open is timed like every later request, so that a silent instrument ends the
    // transfer instead of leaving it waiting.
    openNext(Ob_ID);
}

void IOClass::REQUEST_ROM_BANK(int kind, int first, int last, long offset, long length) {
    startRange(ObjectMessages::kActionReadRange, kind, first, last, offset, length);
}

void IOClass::REQUEST_ROM_BANK_NAME(int kind, int first, int last, long offset, long length) {
    startRange(ObjectMessages::kActionListNames, kind, first, last, offset, length);
}

void IOClass::REQUEST_ROM_ONE(int kind, int first, int last, long offset, long length) {
    startRange(ObjectMessages::kActionReadOne, kind, first, last, offset, length);
}

platform::ByteBuffer IOClass::DELETE_OBJECT(int kind, int id) {
    Action_Type = ObjectMessages::kActionDelete;
    deletedKind_ = kind;
    deletedId_ = id;
    platform::ByteBuffer message = head(ObjectMessages::kOpDelete, kind, id);
    message.append(static_cast<std::uint8_t>(kSysexEnd));
    return message;
}

bool IOClass::Holds(int kind, int id) const {
    return visitStoreCells(kind, [id](auto& cells) { return cells.contains(id) && !cells(id).DATA.empty(); });
}

void IOClass::Clean_Object(int kind, int id) const {
    (void)visitStoreCells(kind, [id](auto& cells) {
        if (cells.contains(id)) cells.clear(id);
        return true;
    });
}
