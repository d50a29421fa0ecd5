// The replies of a receive transfer: the info of an opened object (its name is kept by id and, by
// what the transfer is for, the object's data are read, the next name is asked for, or a deleted
// object is read again), and its data (each stretch is checked, appended to the object being
// assembled and, once the object is whole, the object goes into the object store by its kind), and
// the editor's store as a receive reads and empties it.

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "codec/midi_codec.h"
#include "codec/object_kinds.h"
#include "midi/protocol/exchange/acknowledge_continuation.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/protocol/exchange/windows/transfer_windows.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"

// Holds the key to the store's cells (model/core/value_write_keys.h), a stored program's among
// them: a received object taken into its cell, a cell a received range did not bring emptied.
class value_writers::ObjectReplies {
public:
    static value_write_keys::StoredObjects key() { return {}; }
};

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
    store->Song.write(value_writers::ObjectReplies::key(), id).ReName(ByteBuffer::fromString(name));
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
    oNameBytes[Ob_ID] = nameBlock.toString();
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
        if (Ob_Type == OM::kKindSong) renameSong(Ob_ID, NameBytes(Ob_ID));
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

namespace {

// An object that came this many bytes short of its announced size is not stored, whatever its
// kind (a truncated song or sample would take the place of a whole one), and the user is told.
constexpr long kRefusedShortfall = 2;

// How a notice names the kinds whose objects have a least length, and one object of the kind.
struct LeastWords {
    ObjectKinds::Kind kind;
    const char* name;
    const char* one;
};
constexpr LeastWords kLeastWords[] = {
    {ObjectKinds::Kind::Program, "Program", "a program"},
    {ObjectKinds::Kind::Setup, "Multi", "a multi"},
    {ObjectKinds::Kind::FXChain, "FX chain", "an FX chain"},
};

// The editor's store array of an object kind, handed to `visit`; false without it (no store, or
// effect presets and unknown kinds, which the store does not keep by id).
template <typename Visit>
bool visitStoreCells(int kind, Visit visit) {
    const std::optional<ObjectKinds::Kind> found = ObjectKinds::kindOfObjectCode(kind);
    ZR5Class* store = editState().ZR5OBJ;
    if (!found || *found == ObjectKinds::Kind::FXPreset || store == nullptr) return false;
    return visitArray(*store, *found, visit);
}

// Why an object too short for its kind was not taken.
std::string tooShort(ObjectKinds::Kind kind, int id, std::size_t length) {
    for (const LeastWords& words : kLeastWords) {
        if (words.kind != kind) continue;
        return std::string(words.name) + " ID# " + std::to_string(id) + " was not taken: it is damaged (" +
               std::to_string(length) + " bytes, " + words.one + " has at least " +
               std::to_string(leastLengthOf(kind)) + ").";
    }
    return "Object ID# " + std::to_string(id) + " was not taken: it is damaged (" + std::to_string(length) + " bytes).";
}

// Puts the object into the store array of its kind; the problem when there is no such id in the
// store, or when the object would be too short to be one of its kind (the cell keeps what it held).
platform::Outcome put(ObjectKinds::Kind kind, int id, const ByteBuffer& data, const ByteBuffer& name) {
    const platform::Outcome noSuchId =
        platform::Outcome::failed("Object ID# " + std::to_string(id) + " was not taken: no such id in the store");
    ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr) return noSuchId;
    return visitArray(*store, kind, [&](auto& cells) {
        if (!cells.contains(id)) return noSuchId;
        std::remove_cvref_t<decltype(cells(id))> made;
        made.PUT(data, name);
        if (!fitsKind(kind, made.DATA.size())) return platform::Outcome::failed(tooShort(kind, id, made.DATA.size()));
        cells.write(value_writers::ObjectReplies::key(), id).PUT(data, name);
        return platform::Outcome{};
    });
}

}  // namespace

bool IOClass::Holds(int kind, int id) const {
    return visitStoreCells(kind, [id](auto& cells) { return cells.contains(id) && !cells(id).DATA.empty(); });
}

void IOClass::Clean_Object(int kind, int id) const {
    (void)visitStoreCells(kind, [id](auto& cells) {
        if (cells.contains(id)) cells.clear(value_writers::ObjectReplies::key(), id);
        return true;
    });
}

void IOClass::Receive_Load(const ByteBuffer& message) {
    const std::size_t size = message.size();
    Ob_Offs = OM::readGroups(message, OM::kOffsetByte, 3);
    Ob_Len = OM::readGroups(message, OM::kLengthByte, 3);
    const ByteBuffer packed = message.mid(OM::kPackedByte, size - OM::kDataOverhead);
    if (MakeCheckSum(packed) != OM::readGroups(message, size - 3, 2)) return refuseObject("bad checksum");
    if (Ob_Offs != static_cast<long>(RecBlock.size())) return refuseObject("data at the wrong offset");
    if (static_cast<long>(RecBlock.size()) + Ob_Len > Expected_Size) return refuseObject("more data than its size");

    const ByteBuffer decoded = MIDI_codec_Module::Data_Unpack(packed);
    const long taken = std::min(Ob_Len, static_cast<long>(decoded.size()));
    RecBlock.append(decoded.mid(0, static_cast<std::size_t>(taken)));
    const long assembled = static_cast<long>(RecBlock.size());
    if (assembled == Expected_Size || taken < Ob_Len) {
        // Whole, or the instrument sent less than it announced: the object ends here.
        return objectComplete(RecBlock, Expected_Size - assembled);
    }
    if (Controls_ON) showStatus(statusText_ + "-");
    readNextStretch();
}

void IOClass::objectComplete(const ByteBuffer& data, long shortfall) {
    const ByteBuffer object = data;
    const int id = Ob_ID;
    const long expected = Expected_Size;
    Expected_Size = 0;  // a late duplicate reply finds no object being read
    const bool cameShort = shortfall >= kRefusedShortfall;
    if (cameShort) EndProblem = Name(id) + "exp Len " + std::to_string(expected) + " rec size: " + std::to_string(object.size());
    const bool stored = storeObject(object, shortfall);
    showInDebugWindow(object, stored);
    continueTransfer();
    if (cameShort) reportProblem(Name(id) + "exp Len " + std::to_string(expected) + " rec size: " + std::to_string(object.size()));
}

bool IOClass::storeObject(const ByteBuffer& data, long shortfall) {
    const ByteBuffer name = ByteBuffer::fromString(NameBytes(Ob_ID));
    const ByteBuffer none;
    if (shortfall >= kRefusedShortfall) return false;
    const std::optional<ObjectKinds::Kind> kind = ObjectKinds::kindOfObjectCode(Ob_Type);
    if (!kind) return false;  // a kind the store does not keep
    // An algorithm is always 24 bytes: one of any other length is damaged and not taken.
    if (*kind == ObjectKinds::Kind::Alg && data.size() != ObjAlgClass::kLength) {
        EndProblem = "Algorithm ID# " + std::to_string(Ob_ID) + " was not taken: it is damaged (" +
                     std::to_string(data.size()) + " bytes, an algorithm has " + std::to_string(ObjAlgClass::kLength) +
                     ").";
        reportProblem(EndProblem);
        return false;
    }
    // Algorithms are stored without the name of their info reply.
    const platform::Outcome stored = put(*kind, Ob_ID, data, *kind == ObjectKinds::Kind::Alg ? none : name);
    if (!stored) {
        EndProblem = stored.text();
        reportProblem(stored.text());
        return false;
    }
    // Each object is counted once, however often it was asked for, and is not empty.
    if (std::find(takenIds_.begin(), takenIds_.end(), Ob_ID) == takenIds_.end()) takenIds_.push_back(Ob_ID);
    forgetDecision(Ob_ID);
    return true;
}

// A program, setup or effect chain received whole is shown in the developer object window while
// that window is open: the bytes that arrived, and whether the store took them (a refused object
// is never shown as the bytes the store kept from before).
Subscription Listen(DebugObjectView& window) {
    return changeHub().subscribe({Subject::DebugObjectReceived}, [&window](const Change& c) {
        if (const ByteBuffer* received = Passing<ByteBuffer>::current()) window.ObjectReceived(*received, c.value != 0);
    });
}

void IOClass::showInDebugWindow(const ByteBuffer& received, bool stored) const {
    const bool shown = Ob_Type == OM::kKindProgram || Ob_Type == OM::kKindSetup || Ob_Type == OM::kKindEffectChain;
    if (!shown || !changeHub().isSubscribed(Subject::DebugObjectReceived)) return;
    const Passing<ByteBuffer> held(received);
    changeHub().notify({Subject::DebugObjectReceived, kAny, kAny, kAny, stored ? 1 : 0});
}

void IOClass::refuseObject(const std::string& why) {
    EndProblem = "Object ID# " + std::to_string(Ob_ID) + " was not taken: " + why;
    givenUpIds_.push_back(Ob_ID);
    reportRefusal(EndProblem);
    Expected_Size = 0;
    RecBlock.clear();
    continueTransfer();
}
