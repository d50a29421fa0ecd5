#include "editing/banks/object_deleting.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "codec/codec_state.h"
#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "codec/sysex_frame.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/acknowledge_continuation.h"
#include "midi/protocol/exchange/pending_delete.h"
#include "midi/transfer/spool/send_spool.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "platform/dialogs/message_window.h"

// Holds the key to the store's cells (model/core/value_write_keys.h): a deleted object's cell emptied.
class value_writers::ObjectDeleting {
public:
    static value_write_keys::StoredObjects key() { return {}; }
};

namespace Master_Module {

namespace {

using ObjectKinds::Kind;

// The kinds that can be deleted, with the label of the question.
struct Deletable {
    Kind kind;
    const char* label;
};
constexpr std::array<Deletable, 10> kDeletable{{
    {Kind::Program, "Program: "},
    {Kind::Alg, "Alg ID: "},
    {Kind::Song, "Song: : "},
    {Kind::PatShift, "Shift Pattern:  "},
    {Kind::PatVel, "Velocity Pattern: "},
    {Kind::Setup, "Setup "},
    {Kind::FXChain, "FX Chain:  "},
    {Kind::PatInt, "Intonation Table: "},
    {Kind::KeyMap, "KeyMap: "},
    {Kind::Sample, "Sample: "},
}};

// The last factory id of the kinds whose factory objects COM_Delete asks about.
std::optional<int> lastFactoryId(Kind kind) {
    switch (kind) {
        case Kind::Program: return Loader_declar::Bank_ROM_Prg_end();
        case Kind::Setup: return Loader_declar::Bank_ROM_Mlt_end();
        case Kind::Alg: return 1024;
        default: return std::nullopt;
    }
}

template <class Code>
const Deletable* deletable(Code code) {
    const auto found = std::find_if(kDeletable.begin(), kDeletable.end(), [&](const Deletable& d) { return code(d.kind); });
    return found == kDeletable.end() ? nullptr : &*found;
}

const Deletable* byType(int type) {
    return deletable([type](Kind kind) { return ObjectKinds::row(kind).dumpType == type; });
}
const Deletable* byCode(int code) {
    return deletable([code](Kind kind) { return ObjectKinds::row(kind).objectCode == code; });
}

// The algorithm window redraws its grid; the windows that list the other kinds follow the store's
// announcement of the emptied object.
void refresh(Kind kind) {
    if (kind == Kind::Alg) changeHub().notify({Subject::AlgorithmGridShown});
}

void emptyEntry(Kind kind, int id) {
    if (ZR5Class* store = editState().ZR5OBJ) {
        visitArray(*store, kind, [id](auto& objects) { objects.clear(value_writers::ObjectDeleting::key(), id); });
    }
    refresh(kind);
}

// Refuses what cannot be deleted now: an id beyond the store, a running transfer or a delete that
// waits for its answer.
platform::Outcome deletableNow(Kind kind, int id) {
    if (id > ZR5Class::lastIdOf(kind)) {
        return platform::Outcome::failed("Cannot delete object ID# " + std::to_string(id) + "!");
    }
    if (transport().SendSpoolON || transport().I_O_I.Receive_ON || PendingDelete::Waiting()) {
        return platform::Outcome::failed(Write_Module::kSpoolBusyText);
    }
    return {};
}

bool confirmed(const std::string& question) { return MsgWin::Ask(question) == MsgWin::kYes; }

std::string storedName(Kind kind, int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr) return "";
    std::string name = visitArray(*store, kind, [id](const auto& objects) { return objects[id].Name(); });
    // A name field of NUL bytes only is no name in a question.
    return name.substr(0, name.find('\0'));
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Sends the delete and empties the entry when the instrument agrees; off line, at once.
void deleteObject(Kind kind, int id, bool objectFamily, int code, const platform::ByteBuffer& message) {
    if (!MIDI_Module::OnLine()) return emptyEntry(kind, id);
    PendingDelete::Send({objectFamily, code, id, [kind, id] { emptyEntry(kind, id); }, std::nullopt}, message);
}

}  // namespace

platform::Outcome COM_Delete(int type, int id) {
    if (id < 1) return {};
    const Deletable* target = byType(type);
    if (target == nullptr) return platform::Outcome::failed("Cannot delete objects of type " + std::to_string(type) + "!");
    if (auto now = deletableNow(target->kind, id); !now) return now;
    const auto factory = lastFactoryId(target->kind);
    if (factory && id <= *factory &&
        !confirmed("ID# " + DecimalText::padded(id, 4) + " is a factory object. Delete it?")) {
        return {};
    }
    platform::ByteBuffer message;
    for (const int byte : {0xF0, 0x07, codecState().Model_ID, codecState().Device_ID, type, id / 128, id % 128,
                           DumpFrame::kModeStored, 0x00, 0x00, 0x12, 0xF7}) {
        message.append(static_cast<std::uint8_t>(byte));
    }
    if (MIDI_Module::OnLine()) Opcode_Module::Arm(Opcode_Module::kReadDeleted + type, message);
    deleteObject(target->kind, id, false, type, message);
    return {};
}

platform::Outcome COM_Delete_OBJ(int kind, int id) {
    if (id < 1) return {};
    const Deletable* target = byCode(kind);
    if (target == nullptr) return platform::Outcome::failed("Cannot delete objects of kind " + std::to_string(kind) + "!");
    if (auto now = deletableNow(target->kind, id); !now) return now;
    const std::string number = DecimalText::padded(id, 4);
    const std::string description = target->kind == Kind::Alg
                                        ? target->label + number + "  Alg"
                                        : target->label + number + "   " + storedName(target->kind, id);
    changeHub().notify({Subject::MainWindowNoDump});
    if (!confirmed("Delete " + trimmed(description) + "?")) return {};
    deleteObject(target->kind, id, true, kind, transport().I_O_I.DELETE_OBJECT(kind, id));
    return {};
}

}  // namespace Master_Module
