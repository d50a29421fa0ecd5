/*
 * Puts whole layer blocks into a channel's program in edit, and starts or ends the removal of
 * layers and zones. An insertion is a raised layer count followed by an ordinary paste into the
 * new last slot, so Insert_Layer runs through Paste_Layer_Fun_One. Removal depends on
 * MIDI_Module::OnLine(): off line the deletion runs at once, on line a progress window opens and
 * the deletion comes later. For a zone that later half is End_Remove_Zone, and SetupWin_NoDump is
 * the state held between the two.
 */
#include "editing/layer/layer_paste.h"

#include <string>

#include "codec/object_kinds.h"
#include "codec/sysex_frame.h"
#include "editing/core/state/editing_state.h"
#include "editing/layer/layer_deletion.h"
#include "editing/setup/zone/setup_zone_editing.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/windows/transfer_windows.h"
#include "midi/transfer/spool/edit_buffer_sends.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/stored_program.h"
#include "model/setup/setup_in_edit.h"

// Holds the key to the program in edit's blocks (model/core/value_write_keys.h): its layer count.
class value_writers::LayerPaste {
public:
    static value_write_keys::ProgramBlocks key() { return {}; }
};

namespace Paste_Module_Layer {

namespace {

std::string numbered(const char* what, int index) { return what + std::to_string(index + 1); }

// Sets `program` to null on failure, so callers must test the outcome before using it. The channel
// is compared with 0..15 first because the array is indexed without a check.
platform::Outcome findProgram(int channel, ZR5ProgClass*& program) {
    program = channel >= 0 && channel <= 15 ? editState().ZR5EDIT[static_cast<std::size_t>(channel)].get() : nullptr;
    if (program == nullptr) return platform::Outcome::failed(numbered("MIDI channel ", channel) + " has no program in edit.");
    return {};
}

}  // namespace

platform::Outcome Paste_Layer_Fun_One(int channel, int layer, int op, const platform::ByteBuffer& block) {
    // Tested before the channel and the layer, so an empty copy buffer answers success even where
    // the channel has no program.
    if (block.size() < kLeastBlock) return {};
    ZR5ProgClass* program = nullptr;
    if (platform::Outcome found = findProgram(channel, program); !found) return found;
    if (layer < 0 || layer >= ObjectKinds::kLayers) return platform::Outcome::failed(numbered("Layer ", layer) + " does not exist!");
    if (platform::Outcome sent = Sent_Module::Send_Edit_Layer(channel, layer, block, op); !sent) return sent;
    program->Set_Summary(channel, layer);
    return {};
}

platform::Outcome Insert_Layer(int channel, const platform::ByteBuffer& block) {
    ZR5ProgClass* program = nullptr;
    if (platform::Outcome found = findProgram(channel, program); !found) return found;
    const int count = program->ProgramLayerNo;
    // A count of 31 still passes: it becomes 32 and the new layer takes index 31.
    if (count > ObjectKinds::kLayers - 1) return platform::Outcome::failed("Cannot insert more layers!");
    // The block is judged before the count rises: no layer, no new slot.
    if (block.size() < kLeastBlock) return {};
    // A block of 50 to 317 bytes is refused with a text, while a shorter one has already ended
    // silently above.
    if (block.size() < static_cast<std::size_t>(LayerIntClass::kBlockSize)) {
        return platform::Outcome::failed("The layer data is too short (" + std::to_string(block.size()) +
                                         " bytes) and was not inserted.");
    }
    program->SetLayerCount(value_writers::LayerPaste::key(), count + 1);
    platform::Outcome outcome = Sent_Module::Send_Edit_ProgCom(channel, {}, DumpFrame::kStatusEdit, true);
    // `count` still holds the number from before the rise, which is the index of the new slot:
    // with 3 layers the count becomes 4 and the block goes to index 3. Outcomes are added up, so
    // the last common block goes out even when an earlier send failed.
    outcome += Paste_Layer_Fun_One(channel, count, DumpFrame::kStatusEdit, block);
    outcome += Sent_Module::Send_Edit_ProgCom(channel, {}, DumpFrame::kStatusEdit, true);
    return outcome;
}

platform::Outcome Remove_Layer(int channel, int layer) {
    ZR5ProgClass* program = nullptr;
    if (platform::Outcome found = findProgram(channel, program); !found) return found;
    // Comes before the range test, so a program of one layer gives this text for whatever index is
    // passed.
    if (program->ProgramLayerNo == 1) return platform::Outcome::failed(numbered("Layer ", layer) + " cannot be removed!");
    if (layer < 0 || layer >= program->ProgramLayerNo) {
        return platform::Outcome::failed(numbered("Layer ", layer) + " does not exist!");
    }
    if (!MIDI_Module::OnLine()) return DeleteLayer(*program, channel, layer);
    TransferWindows::view().ShowRecR(kRemoveLayerCode, kRemoveLayerKind, channel, layer, 0);
    return {};
}

platform::Outcome Remove_Zone(int zone) {
    const ZR5SetupClass& setup = editState().ZR5SET;
    if (setup.NoOfZones == 1) return platform::Outcome::failed(numbered("Zone ", zone) + " cannot be removed!");
    if (zone < 0 || zone >= setup.NoOfZones) return platform::Outcome::failed(numbered("Zone ", zone) + " does not exist!");
    if (!MIDI_Module::OnLine()) return SetupZoneEditing::Delete_Zone(zone);
    // Raised after every early return, so that a refusal or an off-line deletion leaves no hold
    // behind.
    editingState().SetupWin_NoDump = true;
    TransferWindows::view().ShowRecR(kRemoveZoneCode, kRemoveZoneKind, 0, zone, 0);
    return {};
}

platform::Outcome End_Remove_Zone(int zone, bool fetched) {
    editingState().SetupWin_NoDump = false;
    // A fetch that failed is no problem of its own here: the zone stays and the answer is success.
    if (!fetched) return {};
    return SetupZoneEditing::Delete_Zone(zone);
}

// Reads and clears in one step, so of two calls in a row after a hold began the first answers true
// and the second false.
bool TakeSetupWindowHold() {
    const bool held = editingState().SetupWin_NoDump;
    editingState().SetupWin_NoDump = false;
    return held;
}

platform::ByteBuffer Initial_Layer() {
    ObjProgramClass initial;
    initial.Constructor();
    initial.NEW_Program();
    // The default layer is the template's second; a template of one layer gives its only one (its
    // second slot would be the bytes after the last layer, no layer at all).
    return initial.GET_Layer(initial.FUN_Layer_Count() > 1 ? 1 : 0);
}

}  // namespace Paste_Module_Layer
