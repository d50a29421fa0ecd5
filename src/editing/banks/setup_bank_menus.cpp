/*
 * Builds the setup bank's pop-up menus and carries out the tags chosen in them. The item functions
 * pair texts with tags, the PopUp functions show them, and a callback passes the chosen tag to one
 * of two handlers: one for the whole bank, one for a single setup. The two tag sets overlap in
 * number, so a tag means something only together with its handler: 5 loads a bank file in
 * HandlerPopUpSetupBank and deletes a setup in HandlerPopUpSetupInBank.
 */
#include "editing/banks/setup_bank_menus.h"

#include "codec/object_kinds.h"
#include "editing/banks/bank_menu_support.h"
#include "editing/banks/object_deleting.h"
#include "editing/banks/object_popup_menus.h"
#include "editing/banks/program_bank_menus.h"
#include "editing/core/state/editing_state.h"
#include "editing/program/commands/stored_object_commands.h"
#include "files/banks/bank_files.h"
#include "files/records/record_readers.h"
#include "model/core/window_openers.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/views/transfer_window_views.h"
#include "platform/dialogs/dialogs.h"

// Holds the key to the store's cells (model/core/value_write_keys.h): the setups initialized.
class value_writers::SetupBankMenus {
public:
    static value_write_keys::StoredObjects key() { return {}; }
};

namespace Menu_Module {

namespace {

constexpr int kSetupTransferKind = 8;
constexpr int kSetupDeleteKind = 155;

// Only the first copied setup is looked at. No copy at all and a first copy that is an empty
// string look the same to the caller.
std::string firstSetupCopy() {
    const auto& copies = editingState().Copy_Setup;
    return copies.empty() ? std::string{} : copies.front();
}

}  // namespace

// Mixes both tag sets: 4 and 3 are per-setup tags, 5 to 7 are bank tags. PopUpSetupFile tells them
// apart by number, so no bank entry in this menu may use 3 or 4.
std::vector<platform::MenuItem> SetupFileItems() {
    return {
        {"Load/Write Setup Arrangement from File", kStpLoadFile},
        {"Save Setup Arrangement As...", kStpSaveAs},
        platform::kMenuSeparator,
        {"Load Setup Bank Data", kSetupLoadBankFile},
        {"Save Setup Bank Data", kSetupSaveBankFile},
        platform::kMenuSeparator,
        {kInitializeSetupsText, kSetupInitialize},
    };
}

std::vector<platform::MenuItem> SetupMIDIItems() {
    return {{"Receive Setup All  Data", kSetupReceiveAll}, platform::kMenuSeparator, {"Send Setup All Data ", kSetupSendAll}};
}

std::vector<platform::MenuItem> SetupInBankItems(int id) {
    const std::string label = EntryLabel(id, StoredSetupName(id));
    const std::string copy = firstSetupCopy();
    std::vector<platform::MenuItem> items{{"Copy " + label, kStpCopy}};
    if (copy.empty()) {
        // Shown disabled, with tag 0, which HandlerPopUpSetupInBank answers by doing nothing.
        items.push_back({"Paste/Write Setup", 0, false});
    } else {
        items.push_back({"Paste/Write: " + CopiedName(copy), kStpPaste});
    }
    items.push_back({"Rename " + label, kStpRename});
    items.push_back(platform::kMenuSeparator);
    items.push_back({"Load/Write Setup from File", kStpLoadFile});
    items.push_back({"Save " + label + " " + "As...", kStpSaveAs});
    items.push_back(platform::kMenuSeparator);
    items.push_back({"Delete " + label, kStpDelete});
    return items;
}

platform::Outcome PopUpSetupFile(int /*x*/, int /*y*/) {
    // Copied into the callback by value, so a change of the current setup while the menu is open
    // does not redirect the choice.
    const int setup = editState().CUR_SetNo;
    return showPopUp(SetupFileItems(), [setup](int tag) {
        // These two must be caught first: passed on to the bank handler, tag 3 would open the
        // window that sends all setups.
        if (tag == kStpLoadFile || tag == kStpSaveAs) {
            return HandlerPopUpSetupInBank(tag, setup, StoredSetupName(setup));
        }
        return HandlerPopUpSetupBank(tag);
    });
}

platform::Outcome PopUpSetupMIDI(int /*x*/, int /*y*/) {
    // No sorting of tags is needed here, as both entries carry bank tags; 3 means "send all" in
    // this menu.
    return showPopUp(SetupMIDIItems(), [](int tag) { return HandlerPopUpSetupBank(tag); });
}

platform::Outcome PopUpSetupInBank(int id, int /*x*/, int /*y*/) {
    const std::vector<platform::MenuItem> items = SetupInBankItems(id);
    SetMainNoDump();
    // The id is fixed when the menu opens, while the name is looked up again once an entry is
    // chosen.
    return showPopUp(items, [id](int tag) { return HandlerPopUpSetupInBank(tag, id, StoredSetupName(id)); });
}

// Cases that only open a window or clear the setups break and give the empty outcome; the two file
// cases return the outcome of the file work.
platform::Outcome HandlerPopUpSetupBank(int tag) {
    switch (tag) {
        case kSetupReceiveAll: callEach(&TransferWindowViews::M_REC_ShowMe, kSetupTransferKind, 0, 1); break;
        case kSetupSendAll: callEach(&TransferWindowViews::M_TRN_ShowMe, kSetupTransferKind, 0); break;
        // What the file could not give or take is the problem to show: a refused bank changed nothing.
        case kSetupLoadBankFile: return ZR5_File_Module::LoadTo_Bank_Setup(true, "", true).outcome;
        case kSetupSaveBankFile: return ZR5_File_Module::Save_Bank_Obj(ZR5_File_Module::kSetupBankFile, true, "").outcome;
        case kSetupInitialize:
            // InitializeSetupBank asks nothing itself, so this question is what stands between the
            // menu entry and the loss of the setups in the editor.
            if (AskYes(kInitializeSetupsText + "?\rAll Multis 1 to 2560 are emptied in the editor.",
                       kInitializeSetupsText)) {
                InitializeSetupBank();
            }
            break;
        case kSetupObjectLoader: openWindows(&WindowOpeners::SetupLoader_ShowMeX, editState().CUR_SetNo); break;
        default: break;
    }
    return {};
}

platform::Outcome HandlerPopUpSetupInBank(int tag, int id, const std::string& /*name*/) {
    switch (tag) {
        case kStpCopy:
        // Copy and paste share one call and the tag tells it which is meant, so the values of
        // kStpCopy and kStpPaste matter beyond this menu.
        case kStpPaste: return Win_Manage_Module::Editor_ROM_Functions(Win_Manage_Module::kKindSetup, tag, id);
        case kStpSaveAs: openWindows(&WindowOpeners::SetupLoader_SaveSetup, id); return {};
        case kStpLoadFile: openWindows(&WindowOpeners::SetupLoader_LoadSetup, id); return {};
        case kStpDelete: return Master_Module::COM_Delete_OBJ(kSetupDeleteKind, id);
        case kStpRename: openWindows(&WindowOpeners::RenameSetup, id); return {};
        default: return {};
    }
}

void InitializeSetupBank() {
    ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr) return;
    // The contains test is part of the loop condition: clearing ends at the first id the array
    // does not contain, even before the last listed id.
    for (int id = 1; id <= ObjectKinds::kListedLastId && store->Setup.contains(id); ++id) {
        // Clearing a cell requires the write key, which is why the key class above exists.
        store->Setup.clear(value_writers::SetupBankMenus::key(), id);
    }
}

}  // namespace Menu_Module
