// The info reply of an opened object: its name is kept by id and, by what the transfer is for,
// the object's data are read, the next name is asked for, or a deleted object is read again.

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "codec/object_kinds.h"
#include "midi/protocol/exchange/acknowledge_continuation.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/protocol/exchange/windows/transfer_windows.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"

using platform::ByteBuffer;
namespace OM = ObjectMessages;

namespace {

// The progress window's code that reads one object of a kind again after a delete.
int readAgainCode(int kind) {
    static const std::array<std::pair<int, int>, 7> codes{{
        {OM::kKindProgram, TransferWindows::kReadProgram},
        {OM::kKindSetup, TransferWindows::kReadSetup},
        {OM::kKindEffectChain, TransferWindows::kReadEffectChain},
        {OM::kKindSong, 509},
        {OM::kKindIntonation, 503},
        {OM::kKindVelocityPattern, 505},
        {OM::kKindShiftPattern, 504},
    }};
    for (const auto& [k, code] : codes)
        if (k == kind) return code;
    return 0;
}

void renameSong(int id, const std::string& name) {
    ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr || !store->Song.contains(id)) return;
    store->Song(id).ReName(ByteBuffer::fromString(name));
}

}  // namespace

void IOClass::Resp_Info(const ByteBuffer& message) {
    openUnanswered_ = false;
    rereadAsked_ = false;
    const int reading = Expected_Size > 0 ? Ob_ID : -1;  // the object whose stretches are on their way
    Ob_Type = static_cast<int>(OM::readGroups(message, OM::kKindByte, 2));
    Ob_ID = static_cast<int>(OM::readGroups(message, OM::kIdByte, 2));
    Ob_Len = OM::readGroups(message, OM::kOffsetByte, 3);
    ByteBuffer nameBlock = message.mid(OM::kInfoNameByte, ObjectKinds::kNameLength);
    oName[Ob_ID] = Opcode_Module::TrimSpaceName(nameBlock);
    const int answered = Ob_ID;

    switch (Action_Type) {
    case OM::kActionReadRange:
    case OM::kActionReadOne:
        // The open of the object being read, sent again after a silence, has the read go on from the
        // first byte not yet received: a stretch asked for before may still come. Any other object is
        // assembled from an empty buffer.
        if (reading != Ob_ID || Expected_Size != Ob_Len) RecBlock.clear();
        Expected_Size = Ob_Len;
        if (Ob_Len == 0) {
            continueTransfer();  // an empty object: nothing to read
        } else {
            readNextStretch();
        }
        break;
    case OM::kActionListNames:
        if (Ob_Type == OM::kKindSong) renameSong(Ob_ID, Name(Ob_ID));
        openNext(nextId(Ob_ID));
        break;
    case OM::kActionDelete:
        if (const int code = readAgainCode(Ob_Type); code != 0) TransferWindows::view().ShowRecR(code, -1, 0, 0, Ob_ID);
        return;
    default: break;
    }
    if (!Controls_ON) return;
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", answered);
    showStatus(std::string("Receiving... ") + digits + "  " + Name(answered));
    if (PBar != nullptr) PBar->SetValue(answered - Range_Lo);
}
