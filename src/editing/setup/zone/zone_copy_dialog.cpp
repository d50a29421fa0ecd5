/*
 * Copies a zone of a stored setup into one zone of the setup in edit, and can put the target back
 * as it was. GridShowType fills the list, GridAction keeps the chosen setup in FromPN and labels
 * the buttons, and ButL_Click takes that zone's block, gives it the channel to keep and passes it
 * to PasteMe, which Cancel uses too. ShowMe has to run first, since it sets the mode, the target
 * ToL and the fallback channel the presses rely on. ZoneM and getback come from the base window;
 * the code here reads and clears ZoneM but does not fill it.
 */
#include "editing/setup/zone/zone_copy_dialog.h"

#include <algorithm>
#include <cstdio>

#include "codec/object_kinds.h"
#include "editing/core/state/editing_state.h"
#include "editing/core/views/window_keys.h"
#include "editing/setup/base/setup_list_captions.h"
#include "editing/setup/zone/zone_paste.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/acknowledge_continuation.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_program.h"
#include "model/program/stored_object_lookup.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/stored_setup.h"
#include "model/speech/speech_module.h"
#include "model/core/value_write_keys.h"

// Supplies the write key that Set_Zone takes; as the class is defined in this source file, other
// files cannot call its key().
class value_writers::ZoneCopyDialog {
public:
    static value_write_keys::SetupBlocks key() { return {}; }
};

namespace ZoneCopyModel {

namespace {

using ObjectKinds::kEditBuffer;
constexpr std::size_t kLeastCapture = 10;  // a captured zone gives its channel from this length on

std::string programName(int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    // The id is tested with contains before Program is indexed, so a missing store or an id it
    // does not hold gives an empty name.
    if (store == nullptr || !store->Program.contains(id)) return {};
    return ShownName::of(store->Program[id].Name());
}

platform::ByteBuffer targetZone(int zone) {
    if (zone < 0 || zone >= ObjectKinds::kZones) return {};
    return editState().ZR5SET.DAT_Z[static_cast<std::size_t>(zone)];
}

// The import's continuation: once the instrument has acknowledged the zone, the last zone of the
// setup in edit takes the channel kept for new zones. Nothing is sent off line, so nothing is armed.
void armZoneChannel() {
    if (!MIDI_Module::OnLine()) return;
    ProtocolState& p = protocolState();
    // ACK_VALUE[0] is the zone and ACK_VALUE[1] its channel. The new zone is already counted here:
    // a setup that grew from 5 to 6 zones gives index 5.
    p.ACK_OPCODE = Opcode_Module::kZoneChannel;
    p.ACK_VALUE[0] = editState().ZR5SET.NoOfZones - 1;
    p.ACK_VALUE[1] = editState().MSC_channel;
}

}  // namespace

WinCopyZoneModel::WinCopyZoneModel(CommandModule::ObjectGrid& grid) : grid_(grid) {}

void WinCopyZoneModel::ShowMe(const std::string& mode, int zone, int channel) {
    TypeX = mode;
    ToL = zone;
    midi_Ch = channel;
    ZoneM = {};
    atOpen_ = {};
    if (mode == "P") {
        title = "Paste Zone From...";
        cancelVisible = true;
        // The editor's copy must be taken before a press overwrites the zone, and getback is
        // raised ahead of the request so that the reply finds it set.
        atOpen_ = targetZone(zone);
        getback = true;
        (void)DumpReq_Module::ASK_SETUP_ZONE(kEditBuffer, zone);
    } else if (mode == "A") {
        title = "Import Zone From...";
        cancelVisible = false;
        getback = false;
    }
}

// GridMode and modeCaption are left naming the next mode, not the one shown, so repeated calls
// with GridMode go round 0, 1, 2, 0. After mode 0 has listed the found setups, the caption reads
// "A...Z" and GridMode is 1.
void WinCopyZoneModel::GridShowType(int mode) {
    switch (mode) {
        case 0:
            CommandModule::FillList_Object(ObjectKinds::kKindSetup, grid_, editingState().SortList, "Found:", false);
            modeCaption = "A...Z";
            GridMode = 1;
            break;
        case 1:
            CommandModule::FillList_Object(ObjectKinds::kKindSetup, grid_, editingState().SortList, "Sorted A...Z:", true);
            modeCaption = "All";
            GridMode = 2;
            break;
        case 2:
            grid_.ChangeMode(0, {0}, ObjectKinds::kListedLastId, "All Setups:");
            modeCaption = "Found";
            GridMode = 0;
            break;
        default: break;
    }
}

int WinCopyZoneModel::OfferedZones(int id) {
    const ObjSetupClass* setup = StoredObjects::wholeSetup(id);
    if (setup == nullptr) return 0;
    // The count comes from stored data and limits what the 16 buttons offer: a stored 20 gives 16,
    // a negative count 0.
    return std::clamp(setup->FUN_Zone_Count(), 0, ObjectKinds::kZones);
}

std::string WinCopyZoneModel::ButtonCaption(int zone, int program) {
    const int number = zone + 1;
    char id[16];
    std::snprintf(id, sizeof id, "%04d", program);
    // Zone index 2 with program 37 gives "3", four blanks, "0037", two blanks and the name;
    // dropping one blank from zone 10 on keeps the ids in line.
    return std::to_string(number) + (number < 10 ? "    " : "   ") + id + "  " + programName(program);
}

void WinCopyZoneModel::GridAction(int id) {
    if (id < 1) return;
    FromPN = id;
    for (ZoneButton& button : buttons) button.pressed = false;
    const ObjSetupClass* setup = StoredObjects::wholeSetup(id);
    if (setup == nullptr) {
        for (ZoneButton& button : buttons) button.visible = false;
        return;
    }
    spoken = "Setup " + std::to_string(id) + "  " + ShownName::of(setup->Name());
    Speech_Module::Talk(spoken);
    const int shown = OfferedZones(id);
    // Runs over all the buttons, not just those shown, so that the ones left from a setup with
    // more zones are hidden.
    for (int l = 0; l < ObjectKinds::kZones; ++l) {
        ZoneButton& button = buttons[static_cast<std::size_t>(l)];
        button.visible = l < shown;
        if (button.visible) button.caption = ButtonCaption(l, setup->FUN_Zone_Program(l));
    }
}

std::string WinCopyZoneModel::SpGrid_GetCaption(int id, int column) const {
    return SetupListCaptions::caption(id, column);
}

// Of the checks made here, only the one for a chosen setup gives a message; a setup no longer
// found, a zone not offered or a short block returns an empty outcome with nothing pasted.
platform::Outcome WinCopyZoneModel::ButL_Click(int g) {
    if (FromPN == 0) return platform::Outcome::failed("Select Setup!");
    if (g < 0 || g >= ObjectKinds::kZones) return {};
    for (int i = 0; i < ObjectKinds::kZones; ++i) buttons[static_cast<std::size_t>(i)].pressed = i == g;
    const ObjSetupClass* setup = StoredObjects::wholeSetup(FromPN);
    if (setup == nullptr || g >= OfferedZones(FromPN)) return {};
    platform::ByteBuffer copy = setup->GET_ZONE(g);
    if (copy.size() < kLeastZone) return {};
    // The channel given to ShowMe is the fallback, and the target zone's own channel replaces it
    // once captured: with midi_Ch 5 and a captured 7, the zone is pasted with 7.
    copy.setU8(kChannelByte, static_cast<std::uint8_t>(midi_Ch & 0xFF));
    if (ZoneM.size() > kLeastCapture) copy.setU8(kChannelByte, ZoneM.u8(kChannelByte));

    ZR5SetupClass preview;
    // A scratch setup works out the summary, so the setup in edit is untouched until PasteMe. If
    // it refuses the block, the earlier summary stays and the paste is still tried.
    if (preview.Set_Zone(value_writers::ZoneCopyDialog::key(), g, copy)) {
        summary = preview.ZoneSumValues(g);
        summaryVisible = true;
    }
    return PasteMe(copy);
}

platform::Outcome WinCopyZoneModel::PasteMe(const platform::ByteBuffer& block) {
    if (block.size() < kLeastZone) return {};
    // The display that follows this send shows the pasted zone, never the zone as it was; a reply
    // still on its way is taken when it comes.
    const bool waiting = getback;
    getback = false;
    // Armed ahead of the send, so that the acknowledgement finds the continuation in place.
    if (TypeX != "P") armZoneChannel();
    platform::Outcome sent = Paste_Module_Zone::Paste_Zone_Fun_One(ToL, 1, block.u8(kChannelByte), block);
    getback = waiting;
    return sent;
}

platform::Outcome WinCopyZoneModel::Cancel() {
    // Held in a local because both sources are cleared before PasteMe runs; with them cleared, a
    // second Cancel finds nothing to write back.
    const platform::ByteBuffer earlier = !ZoneM.empty() ? ZoneM : atOpen_;
    if (TypeX != "P" || earlier.size() < kLeastZone) return {};
    ZoneM = {};
    atOpen_ = {};
    return PasteMe(earlier);
}

KeyResult WinCopyZoneModel::KeyDown(const std::string& key) {
    return Declaration_Module::Select_Key(key) == Declaration_Module::kStepClose ? KeyResult::Close : KeyResult::NotHandled;
}

}  // namespace ZoneCopyModel
