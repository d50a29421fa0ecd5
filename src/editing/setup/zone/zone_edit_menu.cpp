/*
 * Builds the zone edit menu and carries out the command chosen from it. PopUpEdit shows the items
 * of EditItems and hands the chosen code to HandlerPopUpEdit, which the spoken list can also call
 * directly. The commands take their zone block from the initial setup or from the copy buffer,
 * then either write it over a zone or append it through Insert_Zone; whatever needs a window goes
 * through zoneEditSteps(). Each command fetches and checks what it needs before it changes the
 * setup, and a failed step ends it with that step's problem.
 */
#include "editing/setup/zone/zone_edit_menu.h"

#include "codec/object_kinds.h"
#include "codec/tagged_records.h"
#include "editing/core/state/copy_buffer_labels.h"
#include "editing/core/state/editing_state.h"
#include "editing/setup/zone/setup_zone_editing.h"
#include "editing/setup/zone/zone_paste.h"
#include "midi/transfer/sections/setup_in_edit_sends.h"
#include "model/core/window_openers.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/setup_parameter_description.h"
#include "model/setup/stored_setup.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "model/core/value_write_keys.h"

// Supplies the write key that initialize passes to Set_Zone; as the class is defined in this
// source file, other files cannot call its key().
class value_writers::ZoneEditMenu {
public:
    static value_write_keys::SetupBlocks key() { return {}; }
};

namespace Setup_Menu_Module {

namespace {

constexpr int kOneChannelByte = 4;  // ZoneSumValues: the zone's MIDI channel (byte 3)

std::string zoneLabel(int zone) { return "Zone " + std::to_string(zone + 1); }

ZR5SetupClass& setup() { return editState().ZR5SET; }

// The MIDI channel of zone `zone` of the setup in edit: its block's channel byte, or, before the
// block has arrived whole, the channel shown on the zone page.
int zoneChannel(int zone) {
    // A 0 here means that the block gives no channel yet, which is possible because channels count
    // from 1.
    const int fromBlock = setup().ZoneSumValues(zone)[kOneChannelByte];
    if (fromBlock != 0) return fromBlock;
    return New_SetupModule::SetupValue(zone, setup_parameters::kChannel);
}

// Zone 0 of the initial setup; empty while that stored setup holds no data.
platform::ByteBuffer initialZone() {
    const ZR5Class* store = editState().ZR5OBJ;
    // Both tests come before the indexing below, so a missing store or setup ends as an empty
    // block, which the callers turn into the noInitialZone message.
    if (store == nullptr || !store->Setup.contains(kInitialSetupId)) return {};
    const ObjSetupClass& initial = store->Setup[kInitialSetupId];
    return initial.OK() ? initial.GET_ZONE(0) : platform::ByteBuffer();
}

platform::Outcome noInitialZone() {
    return platform::Outcome::failed("The initial setup (" + std::to_string(kInitialSetupId) +
                                     ") holds no data: the zone was not changed.");
}

// The zone block held by the zone copy buffer, or why there is none.
platform::Outcome copiedZone(platform::ByteBuffer& block) {
    // The buffer holds the zone as text, which is unpacked into bytes here. The caller's block is
    // meaningful only when the outcome is a success: an empty buffer leaves it untouched and
    // unreadable text leaves it empty.
    const std::string& buffer = editingState().Copy_Zone;
    if (buffer.empty()) return platform::Outcome::failed("No zone has been copied.");
    block = platform::ByteBuffer::fromString(ZR5_File_Module::U_Format_DATA(buffer));
    if (block.empty()) return platform::Outcome::failed("The copied zone could not be read.");
    return {};
}

platform::Outcome markChanged(platform::Outcome outcome) {
    // A successful outcome tests true, so a refused or failed command does not mark the setup
    // changed.
    if (outcome) editState().SetupHasChanged = 1;
    return outcome;
}

platform::Outcome paste(int zone) {
    platform::ByteBuffer block;
    if (platform::Outcome copied = copiedZone(block); !copied) return copied;
    // The zone's present channel is read before the paste and passed beside the block, since the
    // block still carries the channel of the zone it was copied from.
    return Paste_Module_Zone::Paste_Zone_Fun_One(zone, 1, zoneChannel(zone), block);
}

platform::Outcome initialize(int zone) {
    const platform::ByteBuffer block = initialZone();
    if (block.empty()) return noInitialZone();
    if (zone < 0 || zone >= setup().NoOfZones) return platform::Outcome::failed(zoneLabel(zone) + " does not exist!");
    // The block must be in the setup before the send, which is given just the zone number. A
    // refusal returns here, with nothing sent and the changed mark left alone.
    if (platform::Outcome taken = setup().Set_Zone(value_writers::ZoneEditMenu::key(), zone, block); !taken) return taken;
    SetupInEditSends::Send_Edit_SetupZone(zone, SetupInEditSends::kStatusEdit);
    editState().SetupHasChanged = 1;
    return {};
}

platform::Outcome addNew() {
    const platform::ByteBuffer block = initialZone();
    if (block.empty()) return noInitialZone();
    return SetupZoneEditing::Insert_Zone(block);
}

platform::Outcome pasteAdd() {
    platform::ByteBuffer block;
    if (platform::Outcome copied = copiedZone(block); !copied) return copied;
    return SetupZoneEditing::Insert_Zone(block);
}

// The spoken interface's paste window on the zone, once for each of its flags set.
void showSpokenPaste(int spoken, const char* mode, int zone) {
    for (int flag = 0; flag < spoken; ++flag) openWindows(&WindowOpeners::WinCopyROZ_ShowMeS, mode, zone);
}

platform::Outcome pasteFrom(int zone) {
    // SpokenFlagsSet gives a count, not a yes or no: with two flags set the spoken window is
    // opened twice, and the zone dialog is passed over.
    if (const int spoken = editState().SpokenFlagsSet(); spoken > 0) {
        showSpokenPaste(spoken, "P", zone);
        return markChanged({});
    }
    return markChanged(zoneEditSteps().ShowZoneDialog("P", zone, zoneChannel(zone)));
}

platform::Outcome import() {
    // Tested before anything else, so that a full setup is refused without a dialog being asked
    // for.
    if (setup().NoOfZones >= ObjectKinds::kZones) return platform::Outcome::failed("Cannot insert more zones!");
    const int spoken = editState().SpokenFlagsSet();
    if (spoken == 0) {
        // Asked before addNew, because a zone appended for a dialog that cannot open would be left
        // behind in the setup. The spoken route does not use that dialog and skips the question.
        if (platform::Outcome there = zoneEditSteps().ZoneDialogThere(); !there) return there;
    }
    if (platform::Outcome added = addNew(); !added) return added;
    // Read after the append, so it is the new zone: going from 5 to 6 zones gives index 5.
    const int zone = setup().NoOfZones - 1;
    if (spoken > 0) {
        showSpokenPaste(spoken, "A", zone);
        return {};
    }
    // CUR_Zone is also read after the append, when the new zone has become the current one.
    return zoneEditSteps().ShowZoneDialog("A", zone, zoneChannel(editState().CUR_Zone));
}

}  // namespace

std::vector<platform::MenuItem> EditItems(int zone) {
    const std::string label = zoneLabel(zone);
    std::vector<platform::MenuItem> items{{"Copy " + label, kCopyZone}};
    const std::string& buffer = editingState().Copy_Zone;
    if (buffer.empty()) {
        // With an empty buffer the disabled entry stands alone and "Paste-Add Zone" is left out,
        // so neither paste command can be chosen from the menu.
        items.push_back({"Paste", kNoCommand, false});
    } else {
        items.push_back({"Paste Zone " + Copy_Module::BufferLabel(buffer), kPasteZone});
        items.push_back({"Paste-Add Zone ", kPasteAddZone});
    }
    items.push_back({"-"});
    items.push_back({"Paste Zone From Other Setup", kPasteFromOtherSetup});
    items.push_back({"Import Zone", kImportZone});
    items.push_back({"Add New Zone ", kAddNewZone});
    items.push_back({"-"});
    items.push_back({"Remove " + label, kRemoveZone});
    items.push_back({"-"});
    items.push_back({"Initialize " + label, kInitializeZone});
    return items;
}

platform::Outcome HandlerPopUpEdit(int zone, int code) {
    switch (code) {
    // CopyZone returns nothing, so this command reports success whatever happens in the copy.
    case kCopyZone: zoneEditSteps().CopyZone(zone); return {};
    case kPasteZone: return paste(zone);
    case kInitializeZone: return initialize(zone);
    case kRemoveZone: return zoneEditSteps().RemoveZone(zone);
    case kAddNewZone: return addNew();
    case kPasteAddZone: return pasteAdd();
    case kImportZone: return import();
    case kPasteFromOtherSetup: return pasteFrom(zone);
    default: return {};
    }
}

platform::Outcome PopUpEdit(int zone, int /*x*/, int /*y*/) {
    const std::optional<int> chosen = platform::dialogs().popupMenu(EditItems(zone));
    // A dismissed menu gives no value, which has to be tested before the code is read; both cases
    // count as success.
    if (!chosen || *chosen == kNoCommand) return {};
    return HandlerPopUpEdit(zone, *chosen);
}

}  // namespace Setup_Menu_Module
