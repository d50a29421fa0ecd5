/*
 * Runs the two pop-up menus of seven small object kinds. PopSubObjMIDI looks the kind up in a
 * table and has the transfer windows open the matching dialog. PopSubObjEdit pairs the kind with
 * its store array and copy buffer, and editMenu then builds the menu, checks the choice and
 * copies, pastes or deletes. The copy buffers live in the shared editing state, so a copy made in
 * one call can be pasted in a later one.
 */
#include "editing/banks/object_popup_menus.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "editing/banks/object_deleting.h"
#include "editing/core/state/editing_state.h"
#include "editing/files/stored_object_sending.h"
#include "midi/ports/midi_send.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/views/transfer_window_views.h"
#include "platform/dialogs/dialogs.h"

// Holds the key to the store's cells (model/core/value_write_keys.h): a copied object pasted off line.
class value_writers::ObjectPopupMenus {
public:
    static value_write_keys::StoredObjects key() { return {}; }
};

namespace ObjectSelect_Module {

namespace {

// The kind's word in the transfer menu and the code of its receive and transmit dialogs.
struct TransferKind {
    int code;
    const char* word;
    int dialog;
};

// Rows are found by code, so their order is free. The codes are the same seven that PopSubObjEdit
// handles.
constexpr std::array<TransferKind, 7> kTransferKinds{{
    {ObjectKinds::kKindIntonation, "Intonation Table", 475},
    {ObjectKinds::kKindSong, "Songs", 405},
    {ObjectKinds::kKindKeyMap, "Keymaps", 480},
    {ObjectKinds::kKindEffectChain, "FX Chains", 13},
    {ObjectKinds::kKindSample, "Samples", 481},
    {ObjectKinds::kKindShiftPattern, "Shift Pattern", 455},
    {ObjectKinds::kKindVelocityPattern, "Velocity Pattern", 465},
}};

constexpr int kReceive = 1;
constexpr int kSend = 2;

// A name as menus and questions show it: up to its first NUL byte.
template <class Object>
std::string shownName(const Object& object) {
    const std::string name = object.Name();
    // Without a NUL, find gives npos and substr keeps the whole name. A name stored as "Bass"
    // followed by four NUL bytes is shown as "Bass".
    return name.substr(0, name.find('\0'));
}

// Whether a send would carry the object: it holds bytes, and a song holds song data.
template <class Object>
bool sendable(const Object& object) {
    // An empty OKD answer means that the song can be sent. unsendableText makes the same test on
    // the type, so the refusal fits the check that failed.
    if constexpr (requires { object.OKD(); }) {
        return object.OKD().empty();
    } else {
        return object.OK();
    }
}

template <class Object>
std::string unsendableText(const Object& object) {
    if constexpr (requires { object.OKD(); }) {
        return "Nothing was pasted: the song " + shownName(object) + " holds no song data to send to the instrument.";
    } else {
        return "Nothing was pasted: the copied object holds no data to send to the instrument.";
    }
}

// Puts the buffer over the stored object of that id once the user agrees (see the header for when
// the store takes it); the cell is reached for writing only then, after the question.
template <class Object>
platform::Outcome paste(ObjectArray<Object>& cells, const Object& copy, int id, bool sentToInstrument) {
    const std::string question = "Paste " + shownName(copy) + " over ID# " + DecimalText::padded(id, 4) + "   " +
                                 shownName(std::as_const(cells)[id]) + "?";
    // The answer is compared with the button's index, so 1 is Yes. Cancel (0) and other results
    // leave the object as it was and count as no problem.
    if (platform::dialogs().question(question, {"Cancel", "Yes"}) != 1) return {};
    // For a kind that is not sent, the connection does not matter. This path does not test
    // sendable, so the buffer's bytes are taken as they are.
    if (!sentToInstrument || !MIDI_Module::OnLine()) {
        cells.write(value_writers::ObjectPopupMenus::key(), id).CopyFrom(copy.DATA);
        return {};
    }
    if (!sendable(copy)) return platform::Outcome::failed(unsendableText(copy));
    return StoredObjectSending::SendMe(copy, id);
}

template <class Object>
EditChoice editMenu(int kind, int id, ObjectArray<Object> ZR5Class::*array, std::optional<Object> CopyBuffers::*buffer,
                    bool sentToInstrument) {
    ZR5Class* store = editState().ZR5OBJ;
    // The order matters: the store must be known to exist before its array is reached, and the
    // array must hold the id before the name is read below.
    if (id < 1 || store == nullptr || !(store->*array).contains(id)) return {};
    std::optional<Object>& copy = editingState().objectCopies.*buffer;
    const std::string name = shownName((store->*array)[id]);

    std::vector<platform::MenuItem> items{{"Copy " + name, kCopy}};
    if (copy) items.push_back({"Paste " + shownName(*copy), kPaste});
    items.push_back({"-", 0});
    items.push_back({"Delete " + name, kDelete});
    const std::optional<int> chosen = platform::dialogs().popupMenu(items);
    // Lets through Copy, Delete, and Paste with a filled buffer. The switch below relies on this
    // when it dereferences copy and when its default stands for Delete.
    if (!chosen || (*chosen != kCopy && *chosen != kDelete && !(*chosen == kPaste && copy))) return {};

    // The item is set before the action runs, so it still names Paste or Delete when the user then
    // declines the question.
    EditChoice choice{*chosen, {}};
    switch (*chosen) {
        case kCopy:
            // An earlier copy is replaced by a new object before the bytes go in.
            copy.emplace();
            copy->CopyFrom((store->*array)[id].DATA);
            break;
        case kPaste: choice.outcome = paste(store->*array, *copy, id, sentToInstrument); break;
        default: choice.outcome = Master_Module::COM_Delete_OBJ(kind, id); break;
    }
    return choice;
}

}  // namespace

void PopSubObjMIDI(int kind, int /*id*/, int /*x*/, int /*y*/) {
    const auto found = std::find_if(kTransferKinds.begin(), kTransferKinds.end(),
                                    [kind](const TransferKind& k) { return k.code == kind; });
    if (found == kTransferKinds.end()) return;
    const std::string word = found->word;
    const std::optional<int> chosen =
        platform::dialogs().popupMenu({{"Receive " + word + " Data", kReceive}, {"Send " + word + " Data", kSend}});
    // An empty optional equals neither tag, so a dismissed menu opens nothing.
    if (chosen == kReceive) callEach(&TransferWindowViews::M_REC_ShowMe, found->dialog, 0, 0);
    if (chosen == kSend) callEach(&TransferWindowViews::M_TRN_ShowMe, found->dialog, 0);
}

EditChoice PopSubObjEdit(int kind, int id, int /*x*/, int /*y*/) {
    switch (kind) {
        case ObjectKinds::kKindIntonation:
            return editMenu(kind, id, &ZR5Class::Patt_Int, &CopyBuffers::Copy_PatInt, true);
        case ObjectKinds::kKindSong: return editMenu(kind, id, &ZR5Class::Song, &CopyBuffers::Copy_Song, true);
        case ObjectKinds::kKindKeyMap: return editMenu(kind, id, &ZR5Class::KeyMap, &CopyBuffers::Copy_KeyMap, true);
        case ObjectKinds::kKindEffectChain:
            return editMenu(kind, id, &ZR5Class::FXXChain, &CopyBuffers::Copy_FXCR, true);
        case ObjectKinds::kKindSample: return editMenu(kind, id, &ZR5Class::Sample, &CopyBuffers::Copy_Sample, false);
        case ObjectKinds::kKindShiftPattern:
            return editMenu(kind, id, &ZR5Class::Patt_Shift, &CopyBuffers::Copy_PatShift, true);
        case ObjectKinds::kKindVelocityPattern:
            return editMenu(kind, id, &ZR5Class::Patt_Vel, &CopyBuffers::Copy_PatVel, true);
        default: return {};
    }
}

}  // namespace ObjectSelect_Module
